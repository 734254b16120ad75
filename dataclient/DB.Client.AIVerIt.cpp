#include "DB.Client.AIVerIt.h"

namespace {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TAIVerIt::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TAIVerIt::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetByAIVerAndType{.Name = "GetByAIVerAndType", .Params = {{"aAIVerId", TDBArgKind::Int32}, {"aAIPromptType", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TAIVerIt::StaticMeta};

}  // namespace

const TDBClientClass& TDBClientAIVerIt::ClientClass() {
    static const TDBClientClass k{"TDBClientAIVerIt", "TSMAIVerIt",
                                 {&kGet, &kGetAll, &kSaveUpdate, &kDelete, &kGetByAIVerAndType},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientAIVerIt>()); }};
    return k;
}

TAIVerIt* TDBClientAIVerIt::Get(qint32 Id) {
    return CallObject<TAIVerIt>(kGet, {Id});
}

std::unique_ptr<TDBList<TAIVerIt>> TDBClientAIVerIt::GetAll() {
    return CallList<TAIVerIt>(kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientAIVerIt::SaveUpdate(const TAIVerIt* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientAIVerIt::Delete(const TAIVerIt* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TAIVerIt* TDBClientAIVerIt::GetByAIVerAndType(qint32 aAIVerId, qint32 aAIPromptType) {
    return CallObject<TAIVerIt>(kGetByAIVerAndType, {aAIVerId, aAIPromptType});
}
