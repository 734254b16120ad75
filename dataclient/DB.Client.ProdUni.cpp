#include "DB.Client.ProdUni.h"

namespace ProdUniOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TProdUni::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TProdUni::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace ProdUniOps

const TDBClientClass& TDBClientProdUni::ClientClass() {
    static const TDBClientClass k{"TDBClientProdUni", "TSMProdUni",
                                 {&ProdUniOps::kGet, &ProdUniOps::kGetAll, &ProdUniOps::kSaveUpdate, &ProdUniOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientProdUni>()); }};
    return k;
}

TProdUni* TDBClientProdUni::Get(qint32 Id) {
    return CallObject<TProdUni>(ProdUniOps::kGet, {Id});
}

std::unique_ptr<TDBList<TProdUni>> TDBClientProdUni::GetAll() {
    return CallList<TProdUni>(ProdUniOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientProdUni::SaveUpdate(const TProdUni* DBObject) {
    return CallResponse(ProdUniOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientProdUni::Delete(const TProdUni* DBObject) {
    return CallResponse(ProdUniOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
