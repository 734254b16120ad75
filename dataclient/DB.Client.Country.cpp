#include "DB.Client.Country.h"

namespace CountryOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TCountry::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {{"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TCountry::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace CountryOps

const TDBClientClass& TDBClientCountry::ClientClass() {
    static const TDBClientClass k{"TDBClientCountry", "TSMCountry",
                                 {&CountryOps::kGet, &CountryOps::kGetAll, &CountryOps::kSaveUpdate, &CountryOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientCountry>()); }};
    return k;
}

TCountry* TDBClientCountry::Get(qint32 Id, bool Detailed) {
    return CallObject<TCountry>(CountryOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TCountry>> TDBClientCountry::GetAll(bool Detailed) {
    return CallList<TCountry>(CountryOps::kGetAll, {Detailed});
}

std::unique_ptr<TSysResponseTest> TDBClientCountry::SaveUpdate(const TCountry* DBObject) {
    return CallResponse(CountryOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientCountry::Delete(const TCountry* DBObject) {
    return CallResponse(CountryOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
