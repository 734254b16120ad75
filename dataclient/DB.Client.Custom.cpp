/*
 * Turns typed customer calls into engine calls: each method picks its constant from CustomOps and
 * passes its parameters on in the declared order. The constant states the argument kinds and the
 * result kind, and the method's template argument states the C++ type, so the two have to be
 * changed together. No method keeps state or checks its input. Full TCustom records and the
 * TCustomView rows of the searches are separate result types.
 */
#include "DB.Client.Custom.h"

namespace CustomOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TCustom::StaticMeta};
const TDBClientOp kGetAllCustomerAggregates{.Name = "GetAllCustomerAggregates", .Params = {{"aCustomId", TDBArgKind::Int32}, {"aCustomIdBi", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TCustom::StaticMeta};
// The String parameters in this namespace all set the third field to true, while the other kinds
// leave it at its default. A new string parameter written without it would differ from its
// neighbours.
const TDBClientOp kGetByCustomerCode{.Name = "GetByCustomerCode", .Params = {{"aCustomerCode", TDBArgKind::String, true}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TCustom::StaticMeta};
const TDBClientOp kGetByName{.Name = "GetByName", .Params = {{"aName", TDBArgKind::String, true}}, .Result = TDBResultKind::List, .ResultClass = &TCustomView::StaticMeta};
// The first four parameters match those of kGetCountAllByGenericFilter in name, kind and order;
// only the page and sort parameters are extra. A change to the filter part belongs in both ops.
const TDBClientOp kGetAllByGenericFilter{.Name = "GetAllByGenericFilter", .Params = {{"aCustomFilter", TDBArgKind::String, true}, {"aSearchColumnForCustomId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aIncludeDisabled", TDBArgKind::Boolean}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}, {"aSortByList", TDBArgKind::List}}, .Result = TDBResultKind::List, .ResultClass = &TCustomView::StaticMeta};
const TDBClientOp kGetCountAllByGenericFilter{.Name = "GetCountAllByGenericFilter", .Params = {{"aCustomFilter", TDBArgKind::String, true}, {"aSearchColumnForCustomId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aIncludeDisabled", TDBArgKind::Boolean}}, .Result = TDBResultKind::Scalar, .ResultClass = nullptr};
const TDBClientOp kGetEntityByIban{.Name = "GetEntityByIban", .Params = {{"aIban", TDBArgKind::String, true}}, .Result = TDBResultKind::Scalar, .ResultClass = nullptr};
const TDBClientOp kGetEntityByTaxPayerNumber{.Name = "GetEntityByTaxPayerNumber", .Params = {{"aTaxPayerNumber", TDBArgKind::String, true}}, .Result = TDBResultKind::Scalar, .ResultClass = nullptr};
// Unlike the Response ops of the currency client, this one names a ResultClass as well.
const TDBClientOp kSetPayMech{.Name = "SetPayMech", .Params = {{"aCustomIdList", TDBArgKind::List}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};

}  // namespace CustomOps

const TDBClientClass& TDBClientCustom::ClientClass() {
    // The list holds addresses, not copies, which works because the ops are namespace-scope
    // constants that live as long as the program. Nothing ties the list to the definitions above
    // at compile time, so a new op has to be added by hand.
    static const TDBClientClass k{"TDBClientCustom", "TSMCustom",
                                 {&CustomOps::kGet, &CustomOps::kGetAllCustomerAggregates, &CustomOps::kGetByCustomerCode, &CustomOps::kGetByName, &CustomOps::kGetAllByGenericFilter, &CustomOps::kGetCountAllByGenericFilter, &CustomOps::kGetEntityByIban, &CustomOps::kGetEntityByTaxPayerNumber, &CustomOps::kSetPayMech},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientCustom>()); }};
    return k;
}

TCustom* TDBClientCustom::Get(qint32 Id, bool aDetailed) {
    return CallObject<TCustom>(CustomOps::kGet, {Id, aDetailed});
}

std::unique_ptr<TDBList<TCustom>> TDBClientCustom::GetAllCustomerAggregates(qint32 aCustomId, qint32 aCustomIdBi) {
    return CallList<TCustom>(CustomOps::kGetAllCustomerAggregates, {aCustomId, aCustomIdBi});
}

TCustom* TDBClientCustom::GetByCustomerCode(const QString& aCustomerCode, bool Detailed) {
    return CallObject<TCustom>(CustomOps::kGetByCustomerCode, {aCustomerCode, Detailed});
}

std::unique_ptr<TDBList<TCustomView>> TDBClientCustom::GetByName(const QString& aName) {
    return CallList<TCustomView>(CustomOps::kGetByName, {aName});
}

// The sort list is a reference, so its address is never null; an empty list is how a caller passes
// no sort entries. The cast drops the element type and leaves the base list pointer that goes with
// the List kind.
std::unique_ptr<TDBList<TCustomView>> TDBClientCustom::GetAllByGenericFilter(const QString& aCustomFilter, qint32 aSearchColumnForCustomId, qint32 aClubId, bool aIncludeDisabled, qint32 aNumberOfRecords, qint32 aPageIndex, const TDBList<TSortBy>& aSortByList) {
    return CallList<TCustomView>(CustomOps::kGetAllByGenericFilter, {aCustomFilter, aSearchColumnForCustomId, aClubId, aIncludeDisabled, aNumberOfRecords, aPageIndex, static_cast<const TDBListBase*>(&aSortByList)});
}

// Takes no page or sort arguments, so the same four filter values can be given here and to
// GetAllByGenericFilter.
qint32 TDBClientCustom::GetCountAllByGenericFilter(const QString& aCustomFilter, qint32 aSearchColumnForCustomId, qint32 aClubId, bool aIncludeDisabled) {
    return CallScalar<qint32>(CustomOps::kGetCountAllByGenericFilter, {aCustomFilter, aSearchColumnForCustomId, aClubId, aIncludeDisabled});
}

// The result is text, not a number or a TCustom: the op says only Scalar, and QString is chosen
// here.
QString TDBClientCustom::GetEntityByIban(const QString& aIban) {
    return CallScalar<QString>(CustomOps::kGetEntityByIban, {aIban});
}

QString TDBClientCustom::GetEntityByTaxPayerNumber(const QString& aTaxPayerNumber) {
    return CallScalar<QString>(CustomOps::kGetEntityByTaxPayerNumber, {aTaxPayerNumber});
}

std::unique_ptr<TSysResponseTest> TDBClientCustom::SetPayMech(const TDBList<TId>& aCustomIdList) {
    return CallResponse(CustomOps::kSetPayMech, {static_cast<const TDBListBase*>(&aCustomIdList)});
}
