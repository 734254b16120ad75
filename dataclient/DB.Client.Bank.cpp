#include "DB.Client.Bank.h"

namespace BankOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TBank::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TBank::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetBy{.Name = "GetBy", .Params = {{"aBankCode", TDBArgKind::String, true}}, .Result = TDBResultKind::Object, .ResultClass = &TBank::StaticMeta};

}  // namespace BankOps

const TDBClientClass& TDBClientBank::ClientClass() {
    static const TDBClientClass k{"TDBClientBank", "TSMBank",
                                 {&BankOps::kGet, &BankOps::kGetAll, &BankOps::kSaveUpdate, &BankOps::kDelete, &BankOps::kGetBy},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientBank>()); }};
    return k;
}

TBank* TDBClientBank::Get(qint32 Id) {
    return CallObject<TBank>(BankOps::kGet, {Id});
}

std::unique_ptr<TDBList<TBank>> TDBClientBank::GetAll() {
    return CallList<TBank>(BankOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientBank::SaveUpdate(const TBank* DBObject) {
    return CallResponse(BankOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientBank::Delete(const TBank* DBObject) {
    return CallResponse(BankOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TBank* TDBClientBank::GetBy(const QString& aBankCode) {
    return CallObject<TBank>(BankOps::kGetBy, {aBankCode});
}
