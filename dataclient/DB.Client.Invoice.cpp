#include "DB.Client.Invoice.h"

namespace InvoiceOps {

const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}}, TDBResultKind::Object, &TInvoice::StaticMeta};
const TDBClientOp kGetAllInvoiceByEntity{"GetAllInvoiceByEntity", {{"aEntityId", TDBArgKind::Int32}}, TDBResultKind::List, &TInvoice::StaticMeta};
const TDBClientOp kGetAllInvoice{"GetAllInvoice", {{"aDocSctId", TDBArgKind::Int32}, {"aDocSettId", TDBArgKind::Int32}}, TDBResultKind::List, &TInvoice::StaticMeta};
const TDBClientOp kSaveInvoice{"SaveInvoice", {{"aCompanyId", TDBArgKind::Int32}, {"aInvoice", TDBArgKind::Object}, {"aSignWithHash", TDBArgKind::Boolean}, {"aUserConfirmation", TDBArgKind::Boolean}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveInvoiceAndPayment{"SaveInvoiceAndPayment", {{"aCompanyId", TDBArgKind::Int32}, {"aInvoice", TDBArgKind::Object}, {"aAccMovList", TDBArgKind::List}, {"aSignWithHash", TDBArgKind::Boolean}, {"aUserConfirmation", TDBArgKind::Boolean}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kCancelInvoice{"CancelInvoice", {{"aCompanyId", TDBArgKind::Int32}, {"aInvoiceId", TDBArgKind::Int32}, {"aReason", TDBArgKind::String, true}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kDeleteInvoice{.Name = "DeleteInvoice", .Params = {{"aInvoice", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta, .ServerMethod = "Delete"};
const TDBClientOp kGetInvoiceForPrint{"GetInvoiceForPrint", {{"aId", TDBArgKind::Int32}, {"aIssued", TDBArgKind::Int32}}, TDBResultKind::CallerObject, &TInvoicePrintView::StaticMeta};
const TDBClientOp kGetInvoiceForDetail{"GetInvoiceForDetail", {{"aId", TDBArgKind::Int32}}, TDBResultKind::CallerObject, &TInvoiceView::StaticMeta};
const TDBClientOp kGetInvoicesBy{"GetInvoicesBy", {{"aDebitId", TDBArgKind::Int32}}, TDBResultKind::CallerList, &TInvoiceView::StaticMeta};
const TDBClientOp kConvertToCredit{"ConvertToCredit", {{"aCompanyId", TDBArgKind::Int32}, {"aCreditNoteView", TDBArgKind::Object}, {"aSignWithHash", TDBArgKind::Boolean}, {"aUserConfirmation", TDBArgKind::Boolean}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};

}  // namespace InvoiceOps

const TDBClientClass& TDBClientInvoice::ClientClass() {
    static const TDBClientClass cls{"TDBClientInvoice", "TSMInvoice",
                                    {&InvoiceOps::kGet, &InvoiceOps::kGetAllInvoiceByEntity, &InvoiceOps::kGetAllInvoice, &InvoiceOps::kSaveInvoice, &InvoiceOps::kSaveInvoiceAndPayment, &InvoiceOps::kCancelInvoice, &InvoiceOps::kDeleteInvoice, &InvoiceOps::kGetInvoiceForPrint, &InvoiceOps::kGetInvoiceForDetail, &InvoiceOps::kGetInvoicesBy, &InvoiceOps::kConvertToCredit},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientInvoice>()); }};
    return cls;
}

TInvoice* TDBClientInvoice::Get(qint32 Id) {
    return CallObject<TInvoice>(InvoiceOps::kGet, {Id});
}

std::unique_ptr<TDBList<TInvoice>> TDBClientInvoice::GetAllInvoiceByEntity(qint32 aEntityId) {
    return CallList<TInvoice>(InvoiceOps::kGetAllInvoiceByEntity, {aEntityId});
}

std::unique_ptr<TDBList<TInvoice>> TDBClientInvoice::GetAllInvoice(qint32 aDocSctId, qint32 aDocSettId) {
    return CallList<TInvoice>(InvoiceOps::kGetAllInvoice, {aDocSctId, aDocSettId});
}

std::unique_ptr<TSysResponseTest> TDBClientInvoice::SaveInvoice(qint32 aCompanyId, const TInvoice* aInvoice, bool aSignWithHash, bool aUserConfirmation) {
    return CallResponse(InvoiceOps::kSaveInvoice, {aCompanyId, static_cast<const TDBObject*>(aInvoice), aSignWithHash, aUserConfirmation});
}

std::unique_ptr<TSysResponseTest> TDBClientInvoice::SaveInvoiceAndPayment(qint32 aCompanyId, const TInvoice* aInvoice, const TDBList<TAccMov>& aAccMovList, bool aSignWithHash, bool aUserConfirmation) {
    return CallResponse(InvoiceOps::kSaveInvoiceAndPayment, {aCompanyId, static_cast<const TDBObject*>(aInvoice), static_cast<const TDBListBase*>(&aAccMovList), aSignWithHash, aUserConfirmation});
}

std::unique_ptr<TSysResponseTest> TDBClientInvoice::CancelInvoice(qint32 aCompanyId, qint32 aInvoiceId, const QString& aReason) {
    return CallResponse(InvoiceOps::kCancelInvoice, {aCompanyId, aInvoiceId, aReason});
}

std::unique_ptr<TSysResponseTest> TDBClientInvoice::DeleteInvoice(const TInvoice* aInvoice) {
    return CallResponse(InvoiceOps::kDeleteInvoice, {static_cast<const TDBObject*>(aInvoice)});
}

TDBOwned<TInvoicePrintView> TDBClientInvoice::GetInvoiceForPrint(qint32 aId, qint32 aIssued) {
    return CallOwned<TInvoicePrintView>(InvoiceOps::kGetInvoiceForPrint, {aId, aIssued});
}

TDBOwned<TInvoiceView> TDBClientInvoice::GetInvoiceForDetail(qint32 aId) {
    return CallOwned<TInvoiceView>(InvoiceOps::kGetInvoiceForDetail, {aId});
}

TDBOwnedList<TInvoiceView> TDBClientInvoice::GetInvoicesBy(qint32 aDebitId) {
    return CallOwnedList<TInvoiceView>(InvoiceOps::kGetInvoicesBy, {aDebitId});
}

std::unique_ptr<TSysResponseTest> TDBClientInvoice::ConvertToCredit(qint32 aCompanyId, const TCreditNoteView* aCreditNoteView, bool aSignWithHash, bool aUserConfirmation) {
    return CallResponse(InvoiceOps::kConvertToCredit, {aCompanyId, static_cast<const TDBObject*>(aCreditNoteView), aSignWithHash, aUserConfirmation});
}
