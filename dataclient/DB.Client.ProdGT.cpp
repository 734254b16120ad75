#include "DB.Client.ProdGT.h"

namespace ProdGTOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TProdGT::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TProdGT::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetByDescription{.Name = "GetByDescription", .Params = {{"aDescription", TDBArgKind::String, true}}, .Result = TDBResultKind::List, .ResultClass = &TProdGT::StaticMeta};

}  // namespace ProdGTOps

const TDBClientClass& TDBClientProdGT::ClientClass() {
    static const TDBClientClass k{"TDBClientProdGT", "TSMProdGT",
                                 {&ProdGTOps::kGet, &ProdGTOps::kGetAll, &ProdGTOps::kSaveUpdate, &ProdGTOps::kDelete, &ProdGTOps::kGetByDescription},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientProdGT>()); }};
    return k;
}

TProdGT* TDBClientProdGT::Get(qint32 Id) {
    return CallObject<TProdGT>(ProdGTOps::kGet, {Id});
}

std::unique_ptr<TDBList<TProdGT>> TDBClientProdGT::GetAll() {
    return CallList<TProdGT>(ProdGTOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientProdGT::SaveUpdate(const TProdGT* DBObject) {
    return CallResponse(ProdGTOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientProdGT::Delete(const TProdGT* DBObject) {
    return CallResponse(ProdGTOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TProdGT>> TDBClientProdGT::GetByDescription(const QString& aDescription) {
    return CallList<TProdGT>(ProdGTOps::kGetByDescription, {aDescription});
}
