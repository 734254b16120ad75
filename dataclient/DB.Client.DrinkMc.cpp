/*
 * Maps four calls on TDrinkMc records to constant operations, which ClientClass registers under
 * the TSMDrinkMc name. Reading goes through CallObject or CallList, and writing through
 * CallResponse, which returns the outcome in a response the caller owns. Arguments must follow the
 * order of the parameters declared in the operation.
 */
#include "DB.Client.DrinkMc.h"

namespace DrinkMcOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TDrinkMc::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TDrinkMc::StaticMeta};
// ResultClass is null for the two writing operations: their methods use CallResponse, which is
// given no result type and yields a TSysResponseTest.
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace DrinkMcOps

const TDBClientClass& TDBClientDrinkMc::ClientClass() {
    static const TDBClientClass k{"TDBClientDrinkMc", "TSMDrinkMc",
                                 {&DrinkMcOps::kGet, &DrinkMcOps::kGetAll, &DrinkMcOps::kSaveUpdate, &DrinkMcOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDrinkMc>()); }};
    return k;
}

TDrinkMc* TDBClientDrinkMc::Get(qint32 Id) {
    return CallObject<TDrinkMc>(DrinkMcOps::kGet, {Id});
}

std::unique_ptr<TDBList<TDrinkMc>> TDBClientDrinkMc::GetAll() {
    return CallList<TDrinkMc>(DrinkMcOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientDrinkMc::SaveUpdate(const TDrinkMc* DBObject) {
    return CallResponse(DrinkMcOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientDrinkMc::Delete(const TDrinkMc* DBObject) {
    return CallResponse(DrinkMcOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
