#include "DB.Client.InvSeCu.h"

namespace {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TInvSeCu::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TInvSeCu::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetAllEnable{.Name = "GetAllEnable", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TInvSeCu::StaticMeta};

}  // namespace

const TDBClientClass& TDBClientInvSeCu::ClientClass() {
    static const TDBClientClass k{"TDBClientInvSeCu", "TSMInvSeCu",
                                 {&kGet, &kGetAll, &kSaveUpdate, &kDelete, &kGetAllEnable},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientInvSeCu>()); }};
    return k;
}

TInvSeCu* TDBClientInvSeCu::Get(qint32 Id) {
    return CallObject<TInvSeCu>(kGet, {Id});
}

std::unique_ptr<TDBList<TInvSeCu>> TDBClientInvSeCu::GetAll() {
    return CallList<TInvSeCu>(kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientInvSeCu::SaveUpdate(const TInvSeCu* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientInvSeCu::Delete(const TInvSeCu* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TInvSeCu>> TDBClientInvSeCu::GetAllEnable() {
    return CallList<TInvSeCu>(kGetAllEnable, {});
}
