#include "DB.Client.Tax.h"

namespace TaxOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TTax::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {{"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TTax::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace TaxOps

const TDBClientClass& TDBClientTax::ClientClass() {
    static const TDBClientClass k{"TDBClientTax", "TSMTax",
                                 {&TaxOps::kGet, &TaxOps::kGetAll, &TaxOps::kSaveUpdate, &TaxOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientTax>()); }};
    return k;
}

TTax* TDBClientTax::Get(qint32 Id, bool Detailed) {
    return CallObject<TTax>(TaxOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TTax>> TDBClientTax::GetAll(bool Detailed) {
    return CallList<TTax>(TaxOps::kGetAll, {Detailed});
}

std::unique_ptr<TSysResponseTest> TDBClientTax::SaveUpdate(const TTax* DBObject) {
    return CallResponse(TaxOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientTax::Delete(const TTax* DBObject) {
    return CallResponse(TaxOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
