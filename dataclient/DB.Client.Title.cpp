/*
 * Offers the personal titles as typed read, save and delete calls. The record type appears twice
 * for a read, as the template argument of the helper and as ResultClass in the constant, and both
 * must name TTitle. ClientClass presents the operations and a way to create the client to code
 * that works from the table.
 */
#include "DB.Client.Title.h"

namespace TitleOps {

// Designated initializers must follow the order in which the fields are declared, so keep Name,
// Params, Result, ResultClass.
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TTitle::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TTitle::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace TitleOps

const TDBClientClass& TDBClientTitle::ClientClass() {
    static const TDBClientClass k{"TDBClientTitle", "TSMTitle",
                                 {&TitleOps::kGet, &TitleOps::kGetAll, &TitleOps::kSaveUpdate, &TitleOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientTitle>()); }};
    return k;
}

TTitle* TDBClientTitle::Get(qint32 Id) {
    return CallObject<TTitle>(TitleOps::kGet, {Id});
}

std::unique_ptr<TDBList<TTitle>> TDBClientTitle::GetAll() {
    return CallList<TTitle>(TitleOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientTitle::SaveUpdate(const TTitle* DBObject) {
    return CallResponse(TitleOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientTitle::Delete(const TTitle* DBObject) {
    return CallResponse(TitleOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
