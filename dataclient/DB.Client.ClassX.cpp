#include "DB.Client.ClassX.h"

namespace ClassXOps {

const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response};
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TClassX::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TClassX::StaticMeta};
const TDBClientOp kGetAllEnabled{.Name = "GetAllEnabled", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TClassX::StaticMeta};
const TDBClientOp kGetByDescription{.Name = "GetByDescription", .Params = {{"aDescription", TDBArgKind::String, true}}, .Result = TDBResultKind::List, .ResultClass = &TClassX::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response};
const TDBClientOp kInsertAllProdCla{.Name = "InsertAllProdCla", .Params = {{"aClassXId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
const TDBClientOp kDeleteAllProdCla{.Name = "DeleteAllProdCla", .Params = {{"aClassXId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};

}  // namespace ClassXOps

const TDBClientClass& TDBClientClassX::ClientClass() {
    static const TDBClientClass k{"TDBClientClassX", "TSMClassX",
                                 {&ClassXOps::kDelete, &ClassXOps::kGet, &ClassXOps::kGetAll, &ClassXOps::kGetAllEnabled, &ClassXOps::kGetByDescription, &ClassXOps::kSaveUpdate, &ClassXOps::kInsertAllProdCla, &ClassXOps::kDeleteAllProdCla},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientClassX>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientClassX::Delete(const TClassX* DBObject) {
    return CallResponse(ClassXOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TClassX* TDBClientClassX::Get(qint32 Id, bool Detailed) {
    return CallObject<TClassX>(ClassXOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TClassX>> TDBClientClassX::GetAll() {
    return CallList<TClassX>(ClassXOps::kGetAll, {});
}

std::unique_ptr<TDBList<TClassX>> TDBClientClassX::GetAllEnabled() {
    return CallList<TClassX>(ClassXOps::kGetAllEnabled, {});
}

std::unique_ptr<TDBList<TClassX>> TDBClientClassX::GetByDescription(const QString& aDescription) {
    return CallList<TClassX>(ClassXOps::kGetByDescription, {aDescription});
}

std::unique_ptr<TSysResponseTest> TDBClientClassX::SaveUpdate(const TClassX* DBObject) {
    return CallResponse(ClassXOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientClassX::InsertAllProdCla(qint32 aClassXId) {
    return CallResponse(ClassXOps::kInsertAllProdCla, {aClassXId});
}

std::unique_ptr<TSysResponseTest> TDBClientClassX::DeleteAllProdCla(qint32 aClassXId) {
    return CallResponse(ClassXOps::kDeleteAllProdCla, {aClassXId});
}
