#include "DB.Client.Discoun.h"

namespace {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TDiscoun::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {{"aDisable", TDBArgKind::Boolean}, {"aSingleDiscount", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TDiscoun::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetAllOrderByPerc{.Name = "GetAllOrderByPerc", .Params = {{"aDisable", TDBArgKind::Boolean}, {"aSingleDiscount", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TDiscoun::StaticMeta};
const TDBClientOp kGetAll2{.Name = "GetAll2", .Params = {{"aEnabled", TDBArgKind::Boolean}, {"aOrderByPerc", TDBArgKind::Boolean}, {"aDiscountTypeId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TDiscoun::StaticMeta};

}  // namespace

const TDBClientClass& TDBClientDiscoun::ClientClass() {
    static const TDBClientClass k{"TDBClientDiscoun", "TSMDiscoun",
                                 {&kGet, &kGetAll, &kSaveUpdate, &kDelete, &kGetAllOrderByPerc, &kGetAll2},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDiscoun>()); }};
    return k;
}

TDiscoun* TDBClientDiscoun::Get(qint32 Id) {
    return CallObject<TDiscoun>(kGet, {Id});
}

std::unique_ptr<TDBList<TDiscoun>> TDBClientDiscoun::GetAll(bool aDisable, bool aSingleDiscount) {
    return CallList<TDiscoun>(kGetAll, {aDisable, aSingleDiscount});
}

std::unique_ptr<TSysResponseTest> TDBClientDiscoun::SaveUpdate(const TDiscoun* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientDiscoun::Delete(const TDiscoun* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TDiscoun>> TDBClientDiscoun::GetAllOrderByPerc(bool aDisable, bool aSingleDiscount) {
    return CallList<TDiscoun>(kGetAllOrderByPerc, {aDisable, aSingleDiscount});
}

std::unique_ptr<TDBList<TDiscoun>> TDBClientDiscoun::GetAll2(bool aEnabled, bool aOrderByPerc, qint32 aDiscountTypeId) {
    return CallList<TDiscoun>(kGetAll2, {aEnabled, aOrderByPerc, aDiscountTypeId});
}
