#include "DebitSummaryDecor.h"
#include "Sys.FormatSettings.h"

#include "DB.Schema.Views.h"


namespace {

// "%.2f": two decimals with the user's decimal separator.
QString SummaryMoney(double aValue) { return TFormatSettings::FixedText(aValue); }
QString SummaryCount(int aValue) { return QString::number(aValue); }

}  // namespace

TDebitSummaryDecor::TDebitSummaryDecor(TDebitSummary* aSummary, iObserver* aObserver) : FSummary(aSummary), FObserver(aObserver) {
    RegisterObserver(FObserver);
}

TDebitSummaryDecor::~TDebitSummaryDecor() { RemoveObserver(FObserver); }

QString TDebitSummaryDecor::RequestedCollection() const {
    if (FSummary->RequestedCollection().IsZero()) return QStringLiteral("COBRANÇA:...");
    return QStringLiteral("COBRANÇA: %1").arg(FSummary->RequestedCollection().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")));
}
QString TDebitSummaryDecor::PerPayCount() const { return QStringLiteral("QUOTAS: %1").arg(FSummary->PerPayCount()); }
QString TDebitSummaryDecor::MemberCount() const { return SummaryCount(FSummary->MemberCount()); }
QString TDebitSummaryDecor::Amount() const { return SummaryMoney(FSummary->Amount()); }
QString TDebitSummaryDecor::DebItemCount() const { return SummaryCount(FSummary->DebItemCount()); }
QString TDebitSummaryDecor::WaitingReturnTransactions() const { return SummaryCount(FSummary->WaitingReturnTransactions()); }
QString TDebitSummaryDecor::AcceptedTransactions() const { return SummaryCount(FSummary->AcceptedTransactions()); }
QString TDebitSummaryDecor::AcceptedAmount() const { return SummaryMoney(FSummary->AcceptedAmount()); }
QString TDebitSummaryDecor::RejectedTransactions() const { return SummaryCount(FSummary->RejectedTransactions()); }
QString TDebitSummaryDecor::RejectedAmount() const { return SummaryMoney(FSummary->RejectedAmount()); }
QString TDebitSummaryDecor::InvoiceCount() const { return SummaryCount(FSummary->InvoiceCount()); }
QString TDebitSummaryDecor::InvoiceAmount() const { return SummaryMoney(FSummary->InvoiceAmount()); }
QString TDebitSummaryDecor::CreditNoteCount() const { return SummaryCount(FSummary->CreditNoteCount()); }
QString TDebitSummaryDecor::CreditNoteAmount() const { return SummaryMoney(FSummary->CreditNoteAmount()); }
QString TDebitSummaryDecor::RevokedAmount() const { return SummaryMoney(FSummary->RevokedAmount()); }
QString TDebitSummaryDecor::WatingInvoiceAmount() const {
    return SummaryMoney(FSummary->AcceptedAmount() - FSummary->InvoiceAmount() + FSummary->CreditNoteAmount());
}
