#include "DB.Client.PaySeCu.h"

namespace PaySeCuOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TPaySeCu::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TPaySeCu::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace PaySeCuOps

const TDBClientClass& TDBClientPaySeCu::ClientClass() {
    static const TDBClientClass k{"TDBClientPaySeCu", "TSMPaySeCu",
                                 {&PaySeCuOps::kGet, &PaySeCuOps::kGetAll, &PaySeCuOps::kSaveUpdate, &PaySeCuOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientPaySeCu>()); }};
    return k;
}

TPaySeCu* TDBClientPaySeCu::Get(qint32 Id) {
    return CallObject<TPaySeCu>(PaySeCuOps::kGet, {Id});
}

std::unique_ptr<TDBList<TPaySeCu>> TDBClientPaySeCu::GetAll() {
    return CallList<TPaySeCu>(PaySeCuOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientPaySeCu::SaveUpdate(const TPaySeCu* DBObject) {
    return CallResponse(PaySeCuOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientPaySeCu::Delete(const TPaySeCu* DBObject) {
    return CallResponse(PaySeCuOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
