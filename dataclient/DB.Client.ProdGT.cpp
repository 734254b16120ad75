#include "DB.Client.ProdGT.h"

namespace {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TProdGT::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TProdGT::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetByDescription{.Name = "GetByDescription", .Params = {{"aDescription", TDBArgKind::String, true}}, .Result = TDBResultKind::List, .ResultClass = &TProdGT::StaticMeta};

}  // namespace

const TDBClientClass& TDBClientProdGT::ClientClass() {
    static const TDBClientClass k{"TDBClientProdGT", "TSMProdGT",
                                 {&kGet, &kGetAll, &kSaveUpdate, &kDelete, &kGetByDescription},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientProdGT>()); }};
    return k;
}

TProdGT* TDBClientProdGT::Get(qint32 Id) {
    return CallObject<TProdGT>(kGet, {Id});
}

std::unique_ptr<TDBList<TProdGT>> TDBClientProdGT::GetAll() {
    return CallList<TProdGT>(kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientProdGT::SaveUpdate(const TProdGT* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientProdGT::Delete(const TProdGT* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TProdGT>> TDBClientProdGT::GetByDescription(const QString& aDescription) {
    return CallList<TProdGT>(kGetByDescription, {aDescription});
}
