#include "DB.Client.AIVer.h"

namespace {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TAIVer::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TAIVer::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace

const TDBClientClass& TDBClientAIVer::ClientClass() {
    static const TDBClientClass k{"TDBClientAIVer", "TSMAIVer",
                                 {&kGet, &kGetAll, &kSaveUpdate, &kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientAIVer>()); }};
    return k;
}

TAIVer* TDBClientAIVer::Get(qint32 Id) {
    return CallObject<TAIVer>(kGet, {Id});
}

std::unique_ptr<TDBList<TAIVer>> TDBClientAIVer::GetAll() {
    return CallList<TAIVer>(kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientAIVer::SaveUpdate(const TAIVer* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientAIVer::Delete(const TAIVer* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}
