#pragma once
// The document engine's data access over the data clients. Each call opens
// its own connection (or uses the one given), nothing is caught. The last
// document type, series and company read are kept, so a run of documents of
// the same kind reads them once.

#include "Invoice.h"

#include <memory>

class TDBClientAccount;
class TDBClientCompany;
class TDBClientDocSct;
class TDBClientDocSett;
class TDBClientInvoice;
class TDBClientPayMech;
class TDBClientTax;
class TDBClientTaxHold;
class TRestConnection;

class TInvoiceClient : public iInvoice {
public:
    // PRestInstance is not owned; none: every call opens its own connection.
    explicit TInvoiceClient(TRestConnection* PRestInstance = nullptr);
    ~TInvoiceClient() override;
    TInvoiceClient(const TInvoiceClient&) = delete;
    TInvoiceClient& operator=(const TInvoiceClient&) = delete;

    TDocSett* GetDocSett(qint32 aId) override;
    TDocSct* GetDocSct(qint32 aId) override;
    // The computer's local date and time.
    TDateTime GetDocumentDate() override;
    // The signed-in user of the session.
    qint32 GetUserXId() override;
    TAddress* GetCompanyAddress(qint32 aCompanyId) override;

    std::shared_ptr<ISysResponseTest> SaveInvoice(qint32 aCompanyId, TInvoice& aInvoice, bool aSignWithHash,
                                                  bool& aUserConfirmation, qint32 aDebitId) override;
    std::shared_ptr<ISysResponseTest> SaveInvoiceAndPayment(qint32 aCompanyId, TInvoice& aInvoice,
                                                            const TDBList<TAccMov>& aAccMovList, bool aSignWithHash,
                                                            bool& aUserConfirmation, qint32 aDebitId) override;
    std::shared_ptr<ISysResponseTest> CancelInvoice(qint32 aCompanyId, qint32 aInvoiceId, const QString& aReason) override;
    TInvoice* GetInvoice(qint32 aInvoiceId) override;
    std::unique_ptr<TDBList<TInvoice>> GetAllInvoiceByEntity(qint32 aEntityId) override;
    std::unique_ptr<TDBList<TInvoice>> GetAllInvoice(qint32 aDocSctId, qint32 aDocSettId) override;
    std::shared_ptr<ISysResponseTest> DeleteInvoice(TInvoice& aInvoice) override;
    // The whole catalogue, detailed.
    std::unique_ptr<TDBList<TTax>> GetTaxList() override;
    TPayMech* GetPayMech(qint32 aId) override;
    TAccount* GetAccount(qint32 aId) override;
    TTaxHold* GetTaxHold(qint32 aId) override;
    TDBOwned<TInvoicePrintView> GetInvoiceForPrint(qint32 aId, qint32 aIssued) override;
    TDBOwnedList<TInvoiceView> GetInvoicesBy(qint32 aDebitId) override;
    TDBOwned<TInvoiceView> GetInvoiceForDetail(qint32 aId) override;
    // No server operation stands behind it: answers no response record.
    std::shared_ptr<ISysResponseTest> CloseDocumentWhithHash(qint32 aDocSctId, qint32 aDocSettId, qint32 aDocumentYear,
                                                             qint32 aStartDocumentNr, qint32 aEndDocumentNr,
                                                             bool aOnlyValidate) override;

private:
    TDocSct* fDocSct = nullptr;
    TDocSett* fDocSett = nullptr;
    TCompany* fCompany = nullptr;
    std::unique_ptr<TDBClientDocSct> FDBCliDocSct;
    std::unique_ptr<TDBClientDocSett> FDBCliDocSett;
    std::unique_ptr<TDBClientCompany> FDBCliCompany;
    std::unique_ptr<TDBClientInvoice> FDBCliInvoice;
    std::unique_ptr<TDBClientTax> FDBCliTax;
    std::unique_ptr<TDBClientPayMech> FDBCliPayMech;
    std::unique_ptr<TDBClientAccount> FDBCliAccount;
    std::unique_ptr<TDBClientTaxHold> FDBCliTaxHold;
    TRestConnection* FRestInstance;
};
