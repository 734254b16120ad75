/*
 * Maps four typed methods onto operations of the server class TSMAIVer. Each constant gives an
 * operation's name, parameters and result kind, and the method below passes its arguments in that
 * same order. Reads name TAIVer as result class, while saving and deleting answer with a response
 * and name none.
 */
#include "DB.Client.AIVer.h"

namespace AIVerOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TAIVer::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TAIVer::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace AIVerOps

const TDBClientClass& TDBClientAIVer::ClientClass() {
    static const TDBClientClass k{"TDBClientAIVer", "TSMAIVer",
                                 {&AIVerOps::kGet, &AIVerOps::kGetAll, &AIVerOps::kSaveUpdate, &AIVerOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientAIVer>()); }};
    return k;
}

TAIVer* TDBClientAIVer::Get(qint32 Id) {
    return CallObject<TAIVer>(AIVerOps::kGet, {Id});
}

std::unique_ptr<TDBList<TAIVer>> TDBClientAIVer::GetAll() {
    return CallList<TAIVer>(AIVerOps::kGetAll, {});
}

// The cast hands the record over as its TDBObject base, matching the Object kind declared for the
// parameter. The outcome is in the returned response, which the caller owns.
std::unique_ptr<TSysResponseTest> TDBClientAIVer::SaveUpdate(const TAIVer* DBObject) {
    return CallResponse(AIVerOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientAIVer::Delete(const TAIVer* DBObject) {
    return CallResponse(AIVerOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
