#pragma once
// The server's figures of one collection run, as the wizard's summaries
// show them: every property a text, nothing written.

#include "Decor.h"

class TDebitSummary;

class TDebitSummaryDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString RequestedCollection READ RequestedCollection)
    Q_PROPERTY(QString PerPayCount READ PerPayCount)
    Q_PROPERTY(QString MemberCount READ MemberCount)
    Q_PROPERTY(QString Amount READ Amount)
    Q_PROPERTY(QString DebItemCount READ DebItemCount)
    Q_PROPERTY(QString WaitingReturnTransactions READ WaitingReturnTransactions)
    Q_PROPERTY(QString AcceptedTransactions READ AcceptedTransactions)
    Q_PROPERTY(QString AcceptedAmount READ AcceptedAmount)
    Q_PROPERTY(QString RejectedTransactions READ RejectedTransactions)
    Q_PROPERTY(QString RejectedAmount READ RejectedAmount)
    Q_PROPERTY(QString InvoiceCount READ InvoiceCount)
    Q_PROPERTY(QString InvoiceAmount READ InvoiceAmount)
    Q_PROPERTY(QString CreditNoteCount READ CreditNoteCount)
    Q_PROPERTY(QString CreditNoteAmount READ CreditNoteAmount)
    Q_PROPERTY(QString RevokedAmount READ RevokedAmount)
    Q_PROPERTY(QString WatingInvoiceAmount READ WatingInvoiceAmount)
public:
    TDebitSummaryDecor(TDebitSummary* aSummary, iObserver* aObserver);
    ~TDebitSummaryDecor() override;
    QString RequestedCollection() const;
    QString PerPayCount() const;
    QString MemberCount() const;
    QString Amount() const;
    QString DebItemCount() const;
    QString WaitingReturnTransactions() const;
    QString AcceptedTransactions() const;
    QString AcceptedAmount() const;
    QString RejectedTransactions() const;
    QString RejectedAmount() const;
    QString InvoiceCount() const;
    QString InvoiceAmount() const;
    QString CreditNoteCount() const;
    QString CreditNoteAmount() const;
    QString RevokedAmount() const;
    QString WatingInvoiceAmount() const;

private:
    TDebitSummary* FSummary;
    iObserver* FObserver;
};
