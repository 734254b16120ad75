/*
 * Loads, lists, saves and deletes warnings by pairing each method with a descriptor in WarningOps.
 * The descriptor fixes the name, parameters and result kind, and the method supplies the values in
 * the same order through the matching Call helper.
 */
#include "DB.Client.Warning.h"

namespace WarningOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TWarning::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TWarning::StaticMeta};
// The null ResultClass leaves the response type to CallResponse, which returns a TSysResponseTest.
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace WarningOps

// Built once on first use; an operation added above has to be listed here too to be part of the
// client's table.
const TDBClientClass& TDBClientWarning::ClientClass() {
    static const TDBClientClass k{"TDBClientWarning", "TSMWarning",
                                 {&WarningOps::kGet, &WarningOps::kGetAll, &WarningOps::kSaveUpdate, &WarningOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientWarning>()); }};
    return k;
}

TWarning* TDBClientWarning::Get(qint32 Id) {
    return CallObject<TWarning>(WarningOps::kGet, {Id});
}

std::unique_ptr<TDBList<TWarning>> TDBClientWarning::GetAll() {
    return CallList<TWarning>(WarningOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientWarning::SaveUpdate(const TWarning* DBObject) {
    return CallResponse(WarningOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientWarning::Delete(const TWarning* DBObject) {
    return CallResponse(WarningOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
