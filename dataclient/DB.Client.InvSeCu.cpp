#include "DB.Client.InvSeCu.h"

namespace InvSeCuOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TInvSeCu::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TInvSeCu::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetAllEnable{.Name = "GetAllEnable", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TInvSeCu::StaticMeta};

}  // namespace InvSeCuOps

const TDBClientClass& TDBClientInvSeCu::ClientClass() {
    static const TDBClientClass k{"TDBClientInvSeCu", "TSMInvSeCu",
                                 {&InvSeCuOps::kGet, &InvSeCuOps::kGetAll, &InvSeCuOps::kSaveUpdate, &InvSeCuOps::kDelete, &InvSeCuOps::kGetAllEnable},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientInvSeCu>()); }};
    return k;
}

TInvSeCu* TDBClientInvSeCu::Get(qint32 Id) {
    return CallObject<TInvSeCu>(InvSeCuOps::kGet, {Id});
}

std::unique_ptr<TDBList<TInvSeCu>> TDBClientInvSeCu::GetAll() {
    return CallList<TInvSeCu>(InvSeCuOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientInvSeCu::SaveUpdate(const TInvSeCu* DBObject) {
    return CallResponse(InvSeCuOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientInvSeCu::Delete(const TInvSeCu* DBObject) {
    return CallResponse(InvSeCuOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TInvSeCu>> TDBClientInvSeCu::GetAllEnable() {
    return CallList<TInvSeCu>(InvSeCuOps::kGetAllEnable, {});
}
