/*
 * Reads, saves and deletes discounts through the server class TSMDiscoun. Each method passes its
 * arguments unchanged, together with its operation record, to the call that fits the result: an
 * object, a list or a response. The lists differ in their record and flags, not in any filtering
 * or sorting done here.
 */
#include "DB.Client.Discoun.h"

namespace DiscounOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TDiscoun::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {{"aDisable", TDBArgKind::Boolean}, {"aSingleDiscount", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TDiscoun::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetAllOrderByPerc{.Name = "GetAllOrderByPerc", .Params = {{"aDisable", TDBArgKind::Boolean}, {"aSingleDiscount", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TDiscoun::StaticMeta};
// Ordering by percentage is a flag here, where GetAll and GetAllOrderByPerc are two separate
// operations. It also takes a discount type but has no aSingleDiscount.
const TDBClientOp kGetAll2{.Name = "GetAll2", .Params = {{"aEnabled", TDBArgKind::Boolean}, {"aOrderByPerc", TDBArgKind::Boolean}, {"aDiscountTypeId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TDiscoun::StaticMeta};

}  // namespace DiscounOps

const TDBClientClass& TDBClientDiscoun::ClientClass() {
    // The class keeps pointers to the records, so these must live as long as it does; both have
    // static storage duration.
    static const TDBClientClass k{"TDBClientDiscoun", "TSMDiscoun",
                                 {&DiscounOps::kGet, &DiscounOps::kGetAll, &DiscounOps::kSaveUpdate, &DiscounOps::kDelete, &DiscounOps::kGetAllOrderByPerc, &DiscounOps::kGetAll2},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDiscoun>()); }};
    return k;
}

TDiscoun* TDBClientDiscoun::Get(qint32 Id) {
    return CallObject<TDiscoun>(DiscounOps::kGet, {Id});
}

std::unique_ptr<TDBList<TDiscoun>> TDBClientDiscoun::GetAll(bool aDisable, bool aSingleDiscount) {
    // The values go out as they come, without negation: GetAll(true, false) passes true, then
    // false.
    return CallList<TDiscoun>(DiscounOps::kGetAll, {aDisable, aSingleDiscount});
}

std::unique_ptr<TSysResponseTest> TDBClientDiscoun::SaveUpdate(const TDiscoun* DBObject) {
    return CallResponse(DiscounOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientDiscoun::Delete(const TDiscoun* DBObject) {
    return CallResponse(DiscounOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TDiscoun>> TDBClientDiscoun::GetAllOrderByPerc(bool aDisable, bool aSingleDiscount) {
    return CallList<TDiscoun>(DiscounOps::kGetAllOrderByPerc, {aDisable, aSingleDiscount});
}

std::unique_ptr<TDBList<TDiscoun>> TDBClientDiscoun::GetAll2(bool aEnabled, bool aOrderByPerc, qint32 aDiscountTypeId) {
    // Two adjacent flags of the same type: swapping them would still compile, but would change
    // which discounts come back and how they are ordered.
    return CallList<TDiscoun>(DiscounOps::kGetAll2, {aEnabled, aOrderByPerc, aDiscountTypeId});
}
