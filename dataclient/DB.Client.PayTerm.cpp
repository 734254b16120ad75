#include "DB.Client.PayTerm.h"

namespace PayTermOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TPayTerm::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TPayTerm::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace PayTermOps

const TDBClientClass& TDBClientPayTerm::ClientClass() {
    static const TDBClientClass k{"TDBClientPayTerm", "TSMPayTerm",
                                 {&PayTermOps::kGet, &PayTermOps::kGetAll, &PayTermOps::kSaveUpdate, &PayTermOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientPayTerm>()); }};
    return k;
}

TPayTerm* TDBClientPayTerm::Get(qint32 Id) {
    return CallObject<TPayTerm>(PayTermOps::kGet, {Id});
}

std::unique_ptr<TDBList<TPayTerm>> TDBClientPayTerm::GetAll() {
    return CallList<TPayTerm>(PayTermOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientPayTerm::SaveUpdate(const TPayTerm* DBObject) {
    return CallResponse(PayTermOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientPayTerm::Delete(const TPayTerm* DBObject) {
    return CallResponse(PayTermOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
