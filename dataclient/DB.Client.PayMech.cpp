/*
 * Reads, saves and deletes TPayMech records and offers three lists of them. Each method names a
 * constant and hands it, with its arguments, to the base-class helper for that kind of result.
 * ClientClass gathers the constants into the description of the client.
 */
#include "DB.Client.PayMech.h"

namespace PayMechOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TPayMech::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TPayMech::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
// Has the same shape as kGetAll and kGetEnabledForPOS: no parameters and a list of TPayMech. Only
// Name tells the three apart, so a wrong constant in a method would compile and return records of
// the right type.
const TDBClientOp kGetEnabled{.Name = "GetEnabled", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TPayMech::StaticMeta};
const TDBClientOp kGetEnabledForPOS{.Name = "GetEnabledForPOS", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TPayMech::StaticMeta};

}  // namespace PayMechOps

const TDBClientClass& TDBClientPayMech::ClientClass() {
    // Lists all six operations by address; the order here need not match the order of the methods.
    static const TDBClientClass k{"TDBClientPayMech", "TSMPayMech",
                                 {&PayMechOps::kGet, &PayMechOps::kGetAll, &PayMechOps::kSaveUpdate, &PayMechOps::kDelete, &PayMechOps::kGetEnabled, &PayMechOps::kGetEnabledForPOS},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientPayMech>()); }};
    return k;
}

TPayMech* TDBClientPayMech::Get(qint32 Id) {
    return CallObject<TPayMech>(PayMechOps::kGet, {Id});
}

std::unique_ptr<TDBList<TPayMech>> TDBClientPayMech::GetAll() {
    return CallList<TPayMech>(PayMechOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientPayMech::SaveUpdate(const TPayMech* DBObject) {
    return CallResponse(PayMechOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientPayMech::Delete(const TPayMech* DBObject) {
    // Passes the record as its TDBObject base, as SaveUpdate does; only the constant separates
    // saving from deleting.
    return CallResponse(PayMechOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TPayMech>> TDBClientPayMech::GetEnabled() {
    return CallList<TPayMech>(PayMechOps::kGetEnabled, {});
}

std::unique_ptr<TDBList<TPayMech>> TDBClientPayMech::GetEnabledForPOS() {
    // The selection is made by the operation itself, as no filter is sent and the result is
    // returned as received from CallList.
    return CallList<TPayMech>(PayMechOps::kGetEnabledForPOS, {});
}
