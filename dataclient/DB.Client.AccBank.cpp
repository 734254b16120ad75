/*
 * Maps six typed methods onto operations of the server class TSMAccBank. A constant describes each
 * operation, ClientClass lists the constants with a factory, and the methods pass their arguments
 * on in the declared order. Nothing is filtered here: which accounts count as enabled is left to
 * the server.
 */
#include "DB.Client.AccBank.h"

namespace AccBankOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TAccBank::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TAccBank::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetAllEnabledAccBank{.Name = "GetAllEnabledAccBank", .Params = {{"aCompanyID", TDBArgKind::Int32}, {"aClubID", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TAccBank::StaticMeta};
const TDBClientOp kGetFirstEnabledAccBank{.Name = "GetFirstEnabledAccBank", .Params = {{"aCompanyID", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TAccBank::StaticMeta};

}  // namespace AccBankOps

const TDBClientClass& TDBClientAccBank::ClientClass() {
    // Created on the first call and shared afterwards. It holds the addresses of the constants
    // above, which live as long as the program does.
    static const TDBClientClass k{"TDBClientAccBank", "TSMAccBank",
                                 {&AccBankOps::kGet, &AccBankOps::kGetAll, &AccBankOps::kSaveUpdate, &AccBankOps::kDelete, &AccBankOps::kGetAllEnabledAccBank, &AccBankOps::kGetFirstEnabledAccBank},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientAccBank>()); }};
    return k;
}

// Id and aDetailed must keep the order of kGet's parameters, as the values are sent without names
// here.
TAccBank* TDBClientAccBank::Get(qint32 Id, bool aDetailed) {
    return CallObject<TAccBank>(AccBankOps::kGet, {Id, aDetailed});
}

std::unique_ptr<TDBList<TAccBank>> TDBClientAccBank::GetAll() {
    return CallList<TAccBank>(AccBankOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientAccBank::SaveUpdate(const TAccBank* DBObject) {
    return CallResponse(AccBankOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientAccBank::Delete(const TAccBank* DBObject) {
    return CallResponse(AccBankOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

// Company comes before club; both are Int32, so the compiler would not notice an exchange.
std::unique_ptr<TDBList<TAccBank>> TDBClientAccBank::GetAllEnabledAccBank(qint32 aCompanyID, qint32 aClubID) {
    return CallList<TAccBank>(AccBankOps::kGetAllEnabledAccBank, {aCompanyID, aClubID});
}

// Takes the company alone and gives a single object, which stays with the client, unlike the list
// above, which the caller owns.
TAccBank* TDBClientAccBank::GetFirstEnabledAccBank(qint32 aCompanyID) {
    return CallObject<TAccBank>(AccBankOps::kGetFirstEnabledAccBank, {aCompanyID});
}
