/*
 * Turns typed calls on withholding-tax records into operations described by constants. A method
 * passes its constant and an argument list to CallObject, CallList or CallResponse, and that
 * helper has to fit the constant's Result kind. ClientClass gathers the same constants in one
 * table, beside a factory for the client.
 */
#include "DB.Client.TaxHold.h"

namespace TaxHoldOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TTaxHold::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TTaxHold::StaticMeta};
// A Response operation has no record class to name, hence the nullptr; the reply is a
// TSysResponseTest.
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace TaxHoldOps

const TDBClientClass& TDBClientTaxHold::ClientClass() {
    // Built once, on the first call; the reference handed out stays valid until the program ends.
    static const TDBClientClass k{"TDBClientTaxHold", "TSMTaxHold",
                                 {&TaxHoldOps::kGet, &TaxHoldOps::kGetAll, &TaxHoldOps::kSaveUpdate, &TaxHoldOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientTaxHold>()); }};
    return k;
}

TTaxHold* TDBClientTaxHold::Get(qint32 Id) {
    return CallObject<TTaxHold>(TaxHoldOps::kGet, {Id});
}

std::unique_ptr<TDBList<TTaxHold>> TDBClientTaxHold::GetAll() {
    return CallList<TTaxHold>(TaxHoldOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientTaxHold::SaveUpdate(const TTaxHold* DBObject) {
    return CallResponse(TaxHoldOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientTaxHold::Delete(const TTaxHold* DBObject) {
    return CallResponse(TaxHoldOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
