#include "DB.Client.PerPay.h"

namespace {

const TClassMeta* const kResponse = &TSysResponseTest::StaticMeta;

const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, kResponse};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, kResponse};
const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TPerPay::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {{"Detailed", TDBArgKind::Boolean}}, TDBResultKind::List, &TPerPay::StaticMeta};
const TDBClientOp kGetByEntity{"GetByEntity", {{"vEntityId", TDBArgKind::Int32}}, TDBResultKind::List, &TPerPay::StaticMeta};
const TDBClientOp kGetByEntityShort{"GetByEntityShort", {{"vEntityId", TDBArgKind::Int32}}, TDBResultKind::List, &TPerPay::StaticMeta};
const TDBClientOp kGetAllByEntity{"GetAllByEntity", {{"vEntityId", TDBArgKind::Int32}}, TDBResultKind::List, &TPerPay::StaticMeta};
const TDBClientOp kGetEnt_ProProjectionList{.Name = "GetEnt_ProProjectionList", .Params = {{"vEnt_ProId", TDBArgKind::Int32}},
                                            .Result = TDBResultKind::List, .ResultClass = &TPerPay::StaticMeta,
                                            .ServerMethod = "GetPerPayProjection"};
const TDBClientOp kBatchSaveUpdateByMemberId{"BatchSaveUpdateByMemberId", {{"aMemberId", TDBArgKind::Int32}}, TDBResultKind::Response, kResponse};
const TDBClientOp kDiscountProRata{"DiscountProRata", {{"aPerPay", TDBArgKind::Object}, {"aNewProRataStart", TDBArgKind::DateTime}}, TDBResultKind::Response, kResponse};
const TDBClientOp kDiscountPercentage{"DiscountPercentage", {{"aPerPay", TDBArgKind::Object}, {"aPercentage", TDBArgKind::Double}}, TDBResultKind::Response, kResponse};
const TDBClientOp kDiscountValue{"DiscountValue", {{"aPerPay", TDBArgKind::Object}, {"aValue", TDBArgKind::Double}}, TDBResultKind::Response, kResponse};
const TDBClientOp kGetBetween{"GetBetween",
                              {{"aEntityId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime},
                               {"aEagerPerProd", TDBArgKind::Boolean}, {"aEagerEntity", TDBArgKind::Boolean},
                               {"aWithCanceledPerProd", TDBArgKind::Boolean}},
                              TDBResultKind::List, &TPerPay::StaticMeta};
const TDBClientOp kGetPerPay{"GetPerPay",
                             {{"aPPStateId", TDBArgKind::Int32}, {"aBeginPerPay", TDBArgKind::DateTime},
                              {"aEndPerPay", TDBArgKind::DateTime}, {"aMemberStatusId", TDBArgKind::Int32},
                              {"aCompany", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32},
                              {"aSalemanId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32},
                              {"aNutrioId", TDBArgKind::Int32}, {"aPerProdId", TDBArgKind::Int32},
                              {"aPayMechId", TDBArgKind::Int32}, {"aProdGrpOrProdGtId", TDBArgKind::Int32},
                              {"aProdGrpFilter", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String},
                              {"aTagOperator", TDBArgKind::Int32}, {"aFilterPerPayDate", TDBArgKind::Int32},
                              {"aTagExclude", TDBArgKind::Boolean}, {"aCheckDocDate", TDBArgKind::Boolean},
                              {"aBeginDocDate", TDBArgKind::DateTime}, {"aEndDocDate", TDBArgKind::DateTime},
                              {"aEndOfAgreement", TDBArgKind::Boolean}},
                             TDBResultKind::List, &TPerPayView::StaticMeta};
const TDBClientOp kGetLatePaymentAmount{"GetLatePaymentAmount", {{"aMemberIdList", TDBArgKind::List}}, TDBResultKind::Scalar, nullptr};
const TDBClientOp kSetAuthorize{"SetAuthorize", {{"aPerPayId", TDBArgKind::Int32}, {"aRemarks", TDBArgKind::String}}, TDBResultKind::Response, kResponse};
const TDBClientOp kBatchSaveUpdateRenew{"BatchSaveUpdateRenew", {{"aEnt_ProId", TDBArgKind::Int32}}, TDBResultKind::Response, kResponse};
const TDBClientOp kGetItemPP{"GetItemPP", {{"aPerPayId", TDBArgKind::Int32}}, TDBResultKind::List, &TItemPP::StaticMeta};
const TDBClientOp kGetPerPayGroupByProduct{"GetPerPayGroupByProduct",
                                           {{"aPPStateId", TDBArgKind::Int32}, {"aBeginPerPay", TDBArgKind::DateTime},
                                            {"aEndPerPay", TDBArgKind::DateTime}, {"aMemberStatusId", TDBArgKind::Int32},
                                            {"aCompany", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}},
                                           TDBResultKind::List, &TPerPayGroupByProductView::StaticMeta};
const TDBClientOp kSetEndDate{"SetEndDate", {{"aPerPayId", TDBArgKind::Int32}, {"aNewEndDate", TDBArgKind::DateTime}}, TDBResultKind::Response, kResponse};
const TDBClientOp kBatchStateChanges{"BatchStateChanges",
                                     {{"aPerPayIdList", TDBArgKind::List}, {"aNewPPState", TDBArgKind::Int32}, {"aRemarks", TDBArgKind::String}},
                                     TDBResultKind::Response, kResponse};
const TDBClientOp kShiftRightPerPay{"ShiftRightPerPay", {{"aPerPayId", TDBArgKind::Int32}}, TDBResultKind::Response, kResponse};
const TDBClientOp kShiftRightAllPerPay{"ShiftRightAllPerPay",
                                       {{"aBeginDate", TDBArgKind::DateTime}, {"aNrOfDays", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}},
                                       TDBResultKind::Response, kResponse};
const TDBClientOp kBatchDiscountPercentage{"BatchDiscountPercentage", {{"aPerPayIdList", TDBArgKind::List}, {"aDiscount", TDBArgKind::Double}}, TDBResultKind::Response, kResponse};

const TDBListBase* AsList(const TDBListBase& aList) { return &aList; }

}  // namespace

const TDBClientClass& TDBClientPerPay::ClientClass() {
    static const TDBClientClass cls{"TDBClientPerPay", "TSMPerPay",
                                    {&kSaveUpdate, &kDelete, &kGet, &kGetAll, &kGetByEntity, &kGetByEntityShort, &kGetAllByEntity,
                                     &kGetEnt_ProProjectionList, &kBatchSaveUpdateByMemberId, &kDiscountProRata, &kDiscountPercentage,
                                     &kDiscountValue, &kGetBetween, &kGetPerPay, &kGetLatePaymentAmount, &kSetAuthorize,
                                     &kBatchSaveUpdateRenew, &kGetItemPP, &kGetPerPayGroupByProduct, &kSetEndDate,
                                     &kBatchStateChanges, &kShiftRightPerPay, &kShiftRightAllPerPay, &kBatchDiscountPercentage},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientPerPay>()); }};
    return cls;
}

std::unique_ptr<TSysResponseTest> TDBClientPerPay::SaveUpdate(const TPerPay* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientPerPay::Delete(const TPerPay* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TPerPay* TDBClientPerPay::Get(qint32 Id, bool Detailed) { return CallObject<TPerPay>(kGet, {Id, Detailed}); }

std::unique_ptr<TDBList<TPerPay>> TDBClientPerPay::GetAll(bool Detailed) { return CallList<TPerPay>(kGetAll, {Detailed}); }

std::unique_ptr<TDBList<TPerPay>> TDBClientPerPay::GetByEntity(qint32 vEntityId) {
    return CallList<TPerPay>(kGetByEntity, {vEntityId});
}

std::unique_ptr<TDBList<TPerPay>> TDBClientPerPay::GetByEntityShort(qint32 vEntityId) {
    return CallList<TPerPay>(kGetByEntityShort, {vEntityId});
}

std::unique_ptr<TDBList<TPerPay>> TDBClientPerPay::GetAllByEntity(qint32 vEntityId) {
    return CallList<TPerPay>(kGetAllByEntity, {vEntityId});
}

std::unique_ptr<TDBList<TPerPay>> TDBClientPerPay::GetEnt_ProProjectionList(qint32 vEnt_ProId) {
    return CallList<TPerPay>(kGetEnt_ProProjectionList, {vEnt_ProId});
}

std::unique_ptr<TSysResponseTest> TDBClientPerPay::BatchSaveUpdateByMemberId(qint32 aMemberId) {
    return CallResponse(kBatchSaveUpdateByMemberId, {aMemberId});
}

std::unique_ptr<TSysResponseTest> TDBClientPerPay::DiscountProRata(const TPerPay* aPerPay, TDateTime aNewProRataStart) {
    return CallResponse(kDiscountProRata, {static_cast<const TDBObject*>(aPerPay), aNewProRataStart});
}

std::unique_ptr<TSysResponseTest> TDBClientPerPay::DiscountPercentage(const TPerPay* aPerPay, double aPercentage) {
    return CallResponse(kDiscountPercentage, {static_cast<const TDBObject*>(aPerPay), aPercentage});
}

std::unique_ptr<TSysResponseTest> TDBClientPerPay::DiscountValue(const TPerPay* aPerPay, double aValue) {
    return CallResponse(kDiscountValue, {static_cast<const TDBObject*>(aPerPay), aValue});
}

std::unique_ptr<TDBList<TPerPay>> TDBClientPerPay::GetBetween(qint32 aEntityId, TDateTime aBeginDate, TDateTime aEndDate,
                                                              bool aEagerPerProd, bool aEagerEntity, bool aWithCanceledPerProd) {
    return CallList<TPerPay>(kGetBetween, {aEntityId, aBeginDate, aEndDate, aEagerPerProd, aEagerEntity, aWithCanceledPerProd});
}

std::unique_ptr<TDBList<TPerPayView>> TDBClientPerPay::GetPerPay(
    qint32 aPPStateId, TDateTime aBeginPerPay, TDateTime aEndPerPay, qint32 aMemberStatusId, qint32 aCompany, qint32 aClubId,
    qint32 aSalemanId, qint32 aTrainerId, qint32 aNutrioId, qint32 aPerProdId, qint32 aPayMechId, qint32 aProdGrpOrProdGtId,
    qint32 aProdGrpFilter, const QString& aTagNames, qint32 aTagOperator, qint32 aFilterPerPayDate, bool aTagExclude,
    bool aCheckDocDate, TDateTime aBeginDocDate, TDateTime aEndDocDate, bool aEndOfAgreement) {
    return CallList<TPerPayView>(kGetPerPay, {aPPStateId, aBeginPerPay, aEndPerPay, aMemberStatusId, aCompany, aClubId,
                                              aSalemanId, aTrainerId, aNutrioId, aPerProdId, aPayMechId, aProdGrpOrProdGtId,
                                              aProdGrpFilter, aTagNames, aTagOperator, aFilterPerPayDate, aTagExclude,
                                              aCheckDocDate, aBeginDocDate, aEndDocDate, aEndOfAgreement});
}

double TDBClientPerPay::GetLatePaymentAmount(const TDBList<TId>& aMemberIdList) {
    return CallScalar<double>(kGetLatePaymentAmount, {AsList(aMemberIdList)});
}

std::unique_ptr<TSysResponseTest> TDBClientPerPay::SetAuthorize(qint32 aPerPayId, const QString& aRemarks) {
    return CallResponse(kSetAuthorize, {aPerPayId, aRemarks});
}

std::unique_ptr<TSysResponseTest> TDBClientPerPay::BatchSaveUpdateRenew(qint32 aEnt_ProId) {
    return CallResponse(kBatchSaveUpdateRenew, {aEnt_ProId});
}

std::unique_ptr<TDBList<TItemPP>> TDBClientPerPay::GetItemPP(qint32 aPerPayId) {
    return CallList<TItemPP>(kGetItemPP, {aPerPayId});
}

std::unique_ptr<TDBList<TPerPayGroupByProductView>> TDBClientPerPay::GetPerPayGroupByProduct(
    qint32 aPPStateId, TDateTime aBeginPerPay, TDateTime aEndPerPay, qint32 aMemberStatusId, qint32 aCompany, qint32 aClubId) {
    return CallList<TPerPayGroupByProductView>(kGetPerPayGroupByProduct,
                                               {aPPStateId, aBeginPerPay, aEndPerPay, aMemberStatusId, aCompany, aClubId});
}

std::unique_ptr<TSysResponseTest> TDBClientPerPay::SetEndDate(qint32 aPerPayId, TDateTime aNewEndDate) {
    return CallResponse(kSetEndDate, {aPerPayId, aNewEndDate});
}

std::unique_ptr<TSysResponseTest> TDBClientPerPay::BatchStateChanges(const TDBList<TId>& aPerPayIdList, qint32 aNewPPState,
                                                                     const QString& aRemarks) {
    return CallResponse(kBatchStateChanges, {AsList(aPerPayIdList), aNewPPState, aRemarks});
}

std::unique_ptr<TSysResponseTest> TDBClientPerPay::ShiftRightPerPay(qint32 aPerPayId) {
    return CallResponse(kShiftRightPerPay, {aPerPayId});
}

std::unique_ptr<TSysResponseTest> TDBClientPerPay::ShiftRightAllPerPay(TDateTime aBeginDate, qint32 aNrOfDays, qint32 aClubId) {
    return CallResponse(kShiftRightAllPerPay, {aBeginDate, aNrOfDays, aClubId});
}

std::unique_ptr<TSysResponseTest> TDBClientPerPay::BatchDiscountPercentage(const TDBListBase& aPerPayIdList, double aDiscount) {
    return CallResponse(kBatchDiscountPercentage, {AsList(aPerPayIdList), aDiscount});
}
