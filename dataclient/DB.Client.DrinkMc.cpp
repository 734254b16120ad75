#include "DB.Client.DrinkMc.h"

namespace {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TDrinkMc::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TDrinkMc::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace

const TDBClientClass& TDBClientDrinkMc::ClientClass() {
    static const TDBClientClass k{"TDBClientDrinkMc", "TSMDrinkMc",
                                 {&kGet, &kGetAll, &kSaveUpdate, &kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDrinkMc>()); }};
    return k;
}

TDrinkMc* TDBClientDrinkMc::Get(qint32 Id) {
    return CallObject<TDrinkMc>(kGet, {Id});
}

std::unique_ptr<TDBList<TDrinkMc>> TDBClientDrinkMc::GetAll() {
    return CallList<TDrinkMc>(kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientDrinkMc::SaveUpdate(const TDrinkMc* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientDrinkMc::Delete(const TDrinkMc* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}
