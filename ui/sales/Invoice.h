#pragma once
// What the document engine asks of the server: saving (with or without the
// payment's cash movements), cancelling, deleting and reading documents, and
// the catalogues a sale needs (taxes, payment mechanisms, cash accounts,
// withholding types).

#include "DB.Client.Engine.h"
#include "DB.Schema.Fwd.h"
#include "Document.h"

#include <QString>
#include <memory>

class ISysResponseTest;
class TInvoicePrintView;
class TInvoiceView;

// {1C42DE3D-156B-4549-A588-A7B3F3CB37B7}
inline constexpr char kIInvoiceIID[] = "{1C42DE3D-156B-4549-A588-A7B3F3CB37B7}";

class iInvoice : public iDocument {
public:
    // aUserConfirmation is sent as it stands; aDebitId is not sent.
    virtual std::shared_ptr<ISysResponseTest> SaveInvoice(qint32 aCompanyId, TInvoice& aInvoice, bool aSignWithHash,
                                                          bool& aUserConfirmation, qint32 aDebitId) = 0;
    virtual std::shared_ptr<ISysResponseTest> SaveInvoiceAndPayment(qint32 aCompanyId, TInvoice& aInvoice,
                                                                    const TDBList<TAccMov>& aAccMovList,
                                                                    bool aSignWithHash, bool& aUserConfirmation,
                                                                    qint32 aDebitId) = 0;
    virtual std::shared_ptr<ISysResponseTest> CancelInvoice(qint32 aCompanyId, qint32 aInvoiceId, const QString& aReason) = 0;
    // Objects read from the server stay owned by the implementation unless
    // the result says otherwise.
    virtual TInvoice* GetInvoice(qint32 aInvoiceId) = 0;
    virtual std::unique_ptr<TDBList<TInvoice>> GetAllInvoiceByEntity(qint32 aEntityId) = 0;
    virtual std::unique_ptr<TDBList<TInvoice>> GetAllInvoice(qint32 aDocSctId, qint32 aDocSettId) = 0;
    virtual std::shared_ptr<ISysResponseTest> DeleteInvoice(TInvoice& aInvoice) = 0;
    virtual std::unique_ptr<TDBList<TTax>> GetTaxList() = 0;
    virtual TPayMech* GetPayMech(qint32 aId) = 0;
    virtual TAccount* GetAccount(qint32 aId) = 0;
    virtual TTaxHold* GetTaxHold(qint32 aId) = 0;
    // Handed to the caller with everything decoded with them.
    virtual TDBOwned<TInvoicePrintView> GetInvoiceForPrint(qint32 aId, qint32 aIssued) = 0;
    virtual TDBOwnedList<TInvoiceView> GetInvoicesBy(qint32 aDebitId) = 0;
    virtual TDBOwned<TInvoiceView> GetInvoiceForDetail(qint32 aId) = 0;
    virtual std::shared_ptr<ISysResponseTest> CloseDocumentWhithHash(qint32 aDocSctId, qint32 aDocSettId,
                                                                     qint32 aDocumentYear, qint32 aStartDocumentNr,
                                                                     qint32 aEndDocumentNr, bool aOnlyValidate) = 0;
};
