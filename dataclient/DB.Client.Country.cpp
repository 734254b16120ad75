#include "DB.Client.Country.h"

namespace {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TCountry::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {{"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TCountry::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace

const TDBClientClass& TDBClientCountry::ClientClass() {
    static const TDBClientClass k{"TDBClientCountry", "TSMCountry",
                                 {&kGet, &kGetAll, &kSaveUpdate, &kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientCountry>()); }};
    return k;
}

TCountry* TDBClientCountry::Get(qint32 Id, bool Detailed) {
    return CallObject<TCountry>(kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TCountry>> TDBClientCountry::GetAll(bool Detailed) {
    return CallList<TCountry>(kGetAll, {Detailed});
}

std::unique_ptr<TSysResponseTest> TDBClientCountry::SaveUpdate(const TCountry* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientCountry::Delete(const TCountry* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}
