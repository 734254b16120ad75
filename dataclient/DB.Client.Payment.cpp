#include "DB.Client.Payment.h"

namespace PaymentOps {

const TDBClientOp kGetPaymentForPrint{"GetPaymentForPrint", {{"aId", TDBArgKind::Int32}, {"aIssued", TDBArgKind::Int32}}, TDBResultKind::CallerObject, &TPaymentPrintView::StaticMeta};
const TDBClientOp kGetPaymentForDetail{"GetPaymentForDetail", {{"aId", TDBArgKind::Int32}}, TDBResultKind::CallerObject, &TPaymentView::StaticMeta};
const TDBClientOp kCancelPayment{"CancelPayment", {{"aCompanyId", TDBArgKind::Int32}, {"aPaymentId", TDBArgKind::Int32}, {"aReason", TDBArgKind::String, true}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kNewPayment{"NewPayment", {{"aPaymentItemViewList", TDBArgKind::List}, {"aAccMovList", TDBArgKind::List}, {"aDocSctId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aEntityId", TDBArgKind::Int32}, {"aGuid", TDBArgKind::String, true}, {"aUserConfirmation", TDBArgKind::Boolean}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};

}  // namespace PaymentOps

const TDBClientClass& TDBClientPayment::ClientClass() {
    static const TDBClientClass cls{"TDBClientPayment", "TSMPayment",
                                    {&PaymentOps::kGetPaymentForPrint, &PaymentOps::kGetPaymentForDetail, &PaymentOps::kCancelPayment, &PaymentOps::kNewPayment},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientPayment>()); }};
    return cls;
}

TDBOwned<TPaymentPrintView> TDBClientPayment::GetPaymentForPrint(qint32 aId, qint32 aIssued) {
    return CallOwned<TPaymentPrintView>(PaymentOps::kGetPaymentForPrint, {aId, aIssued});
}

TDBOwned<TPaymentView> TDBClientPayment::GetPaymentForDetail(qint32 aId) {
    return CallOwned<TPaymentView>(PaymentOps::kGetPaymentForDetail, {aId});
}

std::unique_ptr<TSysResponseTest> TDBClientPayment::CancelPayment(qint32 aCompanyId, qint32 aPaymentId, const QString& aReason) {
    return CallResponse(PaymentOps::kCancelPayment, {aCompanyId, aPaymentId, aReason});
}

std::unique_ptr<TSysResponseTest> TDBClientPayment::NewPayment(const TDBList<TPaymentItemView>& aPaymentItemViewList, const TDBList<TAccMov>& aAccMovList, qint32 aDocSctId, qint32 aCompanyId, qint32 aClubId, qint32 aEntityId, const QString& aGuid, bool aUserConfirmation) {
    return CallResponse(PaymentOps::kNewPayment, {static_cast<const TDBListBase*>(&aPaymentItemViewList), static_cast<const TDBListBase*>(&aAccMovList), aDocSctId, aCompanyId, aClubId, aEntityId, aGuid, aUserConfirmation});
}
