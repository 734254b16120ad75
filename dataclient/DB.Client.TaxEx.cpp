#include "DB.Client.TaxEx.h"

namespace TaxExOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TTaxEx::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TTaxEx::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace TaxExOps

const TDBClientClass& TDBClientTaxEx::ClientClass() {
    static const TDBClientClass k{"TDBClientTaxEx", "TSMTaxEx",
                                 {&TaxExOps::kGet, &TaxExOps::kGetAll, &TaxExOps::kSaveUpdate, &TaxExOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientTaxEx>()); }};
    return k;
}

TTaxEx* TDBClientTaxEx::Get(qint32 Id) {
    return CallObject<TTaxEx>(TaxExOps::kGet, {Id});
}

std::unique_ptr<TDBList<TTaxEx>> TDBClientTaxEx::GetAll() {
    return CallList<TTaxEx>(TaxExOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientTaxEx::SaveUpdate(const TTaxEx* DBObject) {
    return CallResponse(TaxExOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientTaxEx::Delete(const TTaxEx* DBObject) {
    return CallResponse(TaxExOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
