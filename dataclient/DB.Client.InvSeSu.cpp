#include "DB.Client.InvSeSu.h"

namespace InvSeSuOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TInvSeSu::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TInvSeSu::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetAllEnable{.Name = "GetAllEnable", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TInvSeSu::StaticMeta};

}  // namespace InvSeSuOps

const TDBClientClass& TDBClientInvSeSu::ClientClass() {
    static const TDBClientClass k{"TDBClientInvSeSu", "TSMInvSeSu",
                                 {&InvSeSuOps::kGet, &InvSeSuOps::kGetAll, &InvSeSuOps::kSaveUpdate, &InvSeSuOps::kDelete, &InvSeSuOps::kGetAllEnable},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientInvSeSu>()); }};
    return k;
}

TInvSeSu* TDBClientInvSeSu::Get(qint32 Id) {
    return CallObject<TInvSeSu>(InvSeSuOps::kGet, {Id});
}

std::unique_ptr<TDBList<TInvSeSu>> TDBClientInvSeSu::GetAll() {
    return CallList<TInvSeSu>(InvSeSuOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientInvSeSu::SaveUpdate(const TInvSeSu* DBObject) {
    return CallResponse(InvSeSuOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientInvSeSu::Delete(const TInvSeSu* DBObject) {
    return CallResponse(InvSeSuOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TInvSeSu>> TDBClientInvSeSu::GetAllEnable() {
    return CallList<TInvSeSu>(InvSeSuOps::kGetAllEnable, {});
}
