/*
 * Maps five typed methods onto operations of the server class TSMAIVerIt. The constants hold name,
 * parameters and result kind, ClientClass lists them for the engine with a factory, and the
 * methods send their arguments in the declared order. Constant, list entry and method have to be
 * changed together.
 */
#include "DB.Client.AIVerIt.h"

namespace AIVerItOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TAIVerIt::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TAIVerIt::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetByAIVerAndType{.Name = "GetByAIVerAndType", .Params = {{"aAIVerId", TDBArgKind::Int32}, {"aAIPromptType", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TAIVerIt::StaticMeta};

}  // namespace AIVerItOps

const TDBClientClass& TDBClientAIVerIt::ClientClass() {
    static const TDBClientClass k{"TDBClientAIVerIt", "TSMAIVerIt",
                                 {&AIVerItOps::kGet, &AIVerItOps::kGetAll, &AIVerItOps::kSaveUpdate, &AIVerItOps::kDelete, &AIVerItOps::kGetByAIVerAndType},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientAIVerIt>()); }};
    return k;
}

TAIVerIt* TDBClientAIVerIt::Get(qint32 Id) {
    return CallObject<TAIVerIt>(AIVerItOps::kGet, {Id});
}

std::unique_ptr<TDBList<TAIVerIt>> TDBClientAIVerIt::GetAll() {
    return CallList<TAIVerIt>(AIVerItOps::kGetAll, {});
}

// The record travels as its TDBObject base, in line with the Object kind of the single parameter.
std::unique_ptr<TSysResponseTest> TDBClientAIVerIt::SaveUpdate(const TAIVerIt* DBObject) {
    return CallResponse(AIVerItOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientAIVerIt::Delete(const TAIVerIt* DBObject) {
    return CallResponse(AIVerItOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

// Both arguments are plain Int32 values, so swapping them would still compile and ask for another
// item: version 3 with type 1 must go as {3, 1}.
TAIVerIt* TDBClientAIVerIt::GetByAIVerAndType(qint32 aAIVerId, qint32 aAIPromptType) {
    return CallObject<TAIVerIt>(AIVerItOps::kGetByAIVerAndType, {aAIVerId, aAIPromptType});
}
