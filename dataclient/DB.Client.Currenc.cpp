/*
 * Describes the currency calls as op constants and pairs each with a thin method that hands its op
 * and arguments to the engine. The argument list must follow the op's Params in order and kind.
 * ClientClass gathers the ops, two class names and a factory into one static, built on first use.
 */
#include "DB.Client.Currenc.h"

namespace CurrencOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TCurrenc::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TCurrenc::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace CurrencOps

const TDBClientClass& TDBClientCurrenc::ClientClass() {
    static const TDBClientClass k{"TDBClientCurrenc", "TSMCurrenc",
                                 {&CurrencOps::kGet, &CurrencOps::kGetAll, &CurrencOps::kSaveUpdate, &CurrencOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientCurrenc>()); }};
    return k;
}

TCurrenc* TDBClientCurrenc::Get(qint32 Id) {
    return CallObject<TCurrenc>(CurrencOps::kGet, {Id});
}

std::unique_ptr<TDBList<TCurrenc>> TDBClientCurrenc::GetAll() {
    return CallList<TCurrenc>(CurrencOps::kGetAll, {});
}

// The cast presents the record as a base object pointer, to match the op's Object kind. A null
// DBObject stays null through the cast, since nothing here tests it.
std::unique_ptr<TSysResponseTest> TDBClientCurrenc::SaveUpdate(const TCurrenc* DBObject) {
    return CallResponse(CurrencOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientCurrenc::Delete(const TCurrenc* DBObject) {
    return CallResponse(CurrencOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
