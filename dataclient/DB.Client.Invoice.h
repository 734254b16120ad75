#pragma once
// Sales documents: reading, saving (alone or with their cash
// movements), cancelling, crediting and their detail and print views.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientInvoice : public TDBClientT<TDBClientInvoice> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TInvoice* Get(qint32 Id);
    std::unique_ptr<TDBList<TInvoice>> GetAllInvoiceByEntity(qint32 aEntityId);
    std::unique_ptr<TDBList<TInvoice>> GetAllInvoice(qint32 aDocSctId, qint32 aDocSettId);
    std::unique_ptr<TSysResponseTest> SaveInvoice(qint32 aCompanyId, const TInvoice* aInvoice, bool aSignWithHash, bool aUserConfirmation);
    std::unique_ptr<TSysResponseTest> SaveInvoiceAndPayment(qint32 aCompanyId, const TInvoice* aInvoice, const TDBList<TAccMov>& aAccMovList, bool aSignWithHash, bool aUserConfirmation);
    std::unique_ptr<TSysResponseTest> CancelInvoice(qint32 aCompanyId, qint32 aInvoiceId, const QString& aReason);
    std::unique_ptr<TSysResponseTest> DeleteInvoice(const TInvoice* aInvoice);
    TDBOwned<TInvoicePrintView> GetInvoiceForPrint(qint32 aId, qint32 aIssued);
    TDBOwned<TInvoiceView> GetInvoiceForDetail(qint32 aId);
    // The invoices of a direct-debit collection.
    TDBOwnedList<TInvoiceView> GetInvoicesBy(qint32 aDebitId);
    std::unique_ptr<TSysResponseTest> ConvertToCredit(qint32 aCompanyId, const TCreditNoteView* aCreditNoteView, bool aSignWithHash, bool aUserConfirmation);
};
