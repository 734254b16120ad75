#include "DB.Client.PaySeSu.h"

namespace PaySeSuOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TPaySeSu::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TPaySeSu::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace PaySeSuOps

const TDBClientClass& TDBClientPaySeSu::ClientClass() {
    static const TDBClientClass k{"TDBClientPaySeSu", "TSMPaySeSu",
                                 {&PaySeSuOps::kGet, &PaySeSuOps::kGetAll, &PaySeSuOps::kSaveUpdate, &PaySeSuOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientPaySeSu>()); }};
    return k;
}

TPaySeSu* TDBClientPaySeSu::Get(qint32 Id) {
    return CallObject<TPaySeSu>(PaySeSuOps::kGet, {Id});
}

std::unique_ptr<TDBList<TPaySeSu>> TDBClientPaySeSu::GetAll() {
    return CallList<TPaySeSu>(PaySeSuOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientPaySeSu::SaveUpdate(const TPaySeSu* DBObject) {
    return CallResponse(PaySeSuOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientPaySeSu::Delete(const TPaySeSu* DBObject) {
    return CallResponse(PaySeSuOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
