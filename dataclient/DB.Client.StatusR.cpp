/*
 * Reads, saves and deletes status reasons through the server class TSMStatusR, pairing one
 * operation record with each typed method.
 */
#include "DB.Client.StatusR.h"

namespace StatusROps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TStatusR::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {{"aMemberStatusReasonId", TDBArgKind::Int32}, {"aEnabled", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TStatusR::StaticMeta};
// Responses need no result class here, because CallResponse has TSysResponseTest as its fixed
// return type.
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace StatusROps

const TDBClientClass& TDBClientStatusR::ClientClass() {
    // Kept as a static so that the returned reference stays valid after the call; the lambda
    // creates a fresh client each time it is run.
    static const TDBClientClass k{"TDBClientStatusR", "TSMStatusR",
                                 {&StatusROps::kGet, &StatusROps::kGetAll, &StatusROps::kSaveUpdate, &StatusROps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientStatusR>()); }};
    return k;
}

TStatusR* TDBClientStatusR::Get(qint32 Id) {
    return CallObject<TStatusR>(StatusROps::kGet, {Id});
}

// Both filters go to the server as given. For example, GetAll(1, true) sends aMemberStatusReasonId
// 1, the cancellation reasons, with aEnabled true.
std::unique_ptr<TDBList<TStatusR>> TDBClientStatusR::GetAll(qint32 aMemberStatusReasonId, bool aEnabled) {
    return CallList<TStatusR>(StatusROps::kGetAll, {aMemberStatusReasonId, aEnabled});
}

std::unique_ptr<TSysResponseTest> TDBClientStatusR::SaveUpdate(const TStatusR* DBObject) {
    return CallResponse(StatusROps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientStatusR::Delete(const TStatusR* DBObject) {
    return CallResponse(StatusROps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
