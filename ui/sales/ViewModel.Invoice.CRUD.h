#pragma once
// The view model of a sale: the one document being built, the payment
// movements of the payment panel, the billing group of the chosen customer
// and that customer's balance. Every change of the document goes through the
// document engine, on the GUI thread; every server read runs in a job of
// Tasks() and the engine is given what the job read.
//
// Refusals of the engine (a started document, the club and quota rules)
// reach the caller as EDocumentError with the user's text; the document is
// then as it was.

#include "Document.h"
#include "Document.Invoice.h"
#include "Record.Changes.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TInvoiceDecor;

// How a group's owner is found (pure, for the table tests): the list sorted
// by customer code, members billed to another record make that record the
// owner, a member billed to nobody is its own owner; later entries win.
struct TBillingGroupOwner {
    bool IsOwnerGroup = true;
    qint64 OwnerCustomId = 0;
};

class TViewModelInvoiceCRUD : public TViewModelBase, public iObserver, public iAddObject {
    Q_OBJECT
public:
    // Makes the data access a job reads through (each job its own); the
    // engine keeps one made at construction. Default: the server's.
    using TInvoiceAccessMaker = std::function<std::shared_ptr<iInvoice>()>;
    explicit TViewModelInvoiceCRUD(QObject* aParent = nullptr, TInvoiceAccessMaker aAccess = {});
    ~TViewModelInvoiceCRUD() override;

    // What a save or a cancellation announces (Record.Changes.h): a sales
    // document unless the owner writes other documents (a supplier's).
    void SetAnnouncedKind(TRecordChangeKind aKind) { FAnnouncedKind = aKind; }

    TDocumentInvoice& DocInvoice() { return *FDocInvoice; }
    TInvoice* Invoice() const { return FInvoice; }
    TInvoiceDecor* InvoiceDecor() const { return FInvoiceDecor; }
    // None for a document loaded with GetInvoice.
    TDBList<TAccMov>* AccMovList() const { return FAccMovList.get(); }
    const TDBList<TCustom>* CustomBiGroupList() const { return FCustomBiGroupList.get(); }
    bool IsOwnerGroup() const { return FIsOwnerGroup; }
    qint64 OwnerCustomId() const { return FOwnerCustomId; }
    double EntityBalance() const { return FEntityBalance; }
    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }

    // iObserver: passed to the screen's observer.
    void Update(TStateObj aStateObj) override;
    void ChangeOpenStatus() {}

    // ---- the document
    // Starts a new document of that series and type once the job has read
    // them (and the club of the signed-in user, the first time). aDone gets
    // an empty text, or the error's; the current document stays on failure.
    using TDoneProc = std::function<void(const QString& aError)>;
    void NewInvoice(qint32 aDocSctorId, qint32 aDocSettingId, TDoneProc aDone = {});
    // Loads a stored document; on none the current document stays.
    void GetInvoice(qint32 aInvoiceId, std::function<void(TInvoice*)> aDone);

    // The field of the billing data a refusal is about (the screen shows it).
    enum class TSaveField { None, TaxNumber };
    struct TSaveOutcome {
        bool Success = false;
        QString Message;
        qint32 InvoiceId = 0;
        std::shared_ptr<ISysResponseTest> Response;
        TSaveField Field = TSaveField::None;
    };
    // The tax number the document will be issued to (the billing customer's,
    // for a member billed to another record), its blanks taken out, against
    // the rule the server keeps (TSysMisc::TaxNumberRefusal, by the
    // document's country; the final consumer's number passes): "O NIF
    // 123456780 não é válido.", or empty. Every save asks it first and
    // sends nothing when it refuses (TSaveField::TaxNumber).
    QString BillingTaxNumberRefusal();
    using TSaveProc = std::function<void(const TSaveOutcome&)>;
    // The three saves: a member billed to another record is first made the
    // document's customer (read in a job), then the engine saves in a job.
    // SaveInvoice sends no movements; the others send AccMovList.
    void SaveInvoice(qint32 aCompanyId, bool aUserConfirmation, bool aSignWithHash, TSaveProc aDone);
    void SaveInvoiceAndPayment(qint32 aCompanyId, bool aUserConfirmation, bool aSignWithHash, TSaveProc aDone);
    void SaveInvoiceAndPayment2(qint32 aCompanyId, bool aUserConfirmation, bool aSignWithHash, TSaveProc aDone) {
        SaveInvoiceAndPayment(aCompanyId, aUserConfirmation, aSignWithHash, std::move(aDone));
    }
    void CancelInvoice(qint32 aCompanyId, qint32 aInvoiceId, const QString& aReason, TSaveProc aDone);

    // ---- the customer
    // Reads the customer, its billing group and its balance in one job (the
    // newest choice wins), then makes it the customer of the document.
    // aDone gets the refusal's text or an empty one.
    void AddEntityToInvoice(qint64 aEntityId, TDoneProc aDone = {});
    void AddEntityViewToInvoice(qint64 aEntityId, TDoneProc aDone = {}) { AddEntityToInvoice(aEntityId, std::move(aDone)); }
    void LoadBalanceByEntity(qint64 aEntityId, TDoneProc aDone = {});
    // The customer read (kept alive by the view model) made the document's:
    // group owner from aGroup, then the engine. GUI thread.
    void ApplyCustomer(TEntity* aEntity, const TDBList<TCustom>* aGroup);
    static TBillingGroupOwner OwnerOfGroup(const TDBList<TCustom>* aGroup, qint64 aCustomId);

    // ---- lines
    // Price and quantity by the value's class, appended, the club checked.
    void AddObject(TDBObject* aValue) override;
    static void PriceAndQuantityOf(const TDBObject* aValue, double& aPrice, double& aQuantity);
    // A member's open quota, or a pending product, read whole in a job (the
    // plan or the product with its tax and clubs, the member with its
    // discount) and then offered to AddObject. aDone gets the refusal's text
    // or an empty one.
    void AddQuota(qint64 aPerPayId, TDoneProc aDone = {});
    void AddPendingProduct(qint64 aPenProdId, TDoneProc aDone = {});
    bool IsItemAlreadyAdded(const TDBObject* aObject) const;
    void RemoveObject(TInvItem* aValue);
    void RemoveAllObject();
    // Applies the values of aValue (a line or a copy of one) to its line.
    TInvItem* EditObject(const TInvItem* aValue);
    QList<qint64> GetPerPayIdList() const;

    // ---- payment movements (nothing for a document from GetInvoice)
    // The mechanism and account as the payment panel read them (no server call).
    TAccMov* AddAccCashMov(const TPayMech* aPayMech, const TAccount* aAccount);
    void CalcAccCashMov(const TPaymentAccCashMov::TOnCalcAccCashMov& aOnCalPayMech);
    void RemovePayMech(TAccMov* aAccMov);
    void ClearPayMech();
    qint8 AccountMovement() const;
    double AmountDue() const;

    // The billing customer's data of a member billed to another record,
    // written onto the customer read for it (pure, GUI thread).
    static void CopyBillingData(TCustom& aRead, const TCustom& aOnMember);

signals:
    // A new or loaded document is current.
    void InvoiceChanged();
    // The customer, its group or its balance changed.
    void CustomerChanged();

private:
    class TAccess;
    void Rebind(TInvoice* aInvoice);
    void Save(qint32 aCompanyId, bool aUserConfirmation, bool aSignWithHash, bool aWithPayment, TSaveProc aDone);
    void AddRead(std::shared_ptr<void> aOwner, TDBObject* aValue, const TDoneProc& aDone);
    // aTouched: the customers the sale's announcement names.
    void RunSave(qint32 aCompanyId, bool aUserConfirmation, bool aSignWithHash, bool aWithPayment, const QList<qint64>& aTouched,
                 TSaveProc aDone);
    // The document's customer, the holder it is billed to and its billing group.
    QList<qint64> SaleCustomers() const;

    TInvoiceAccessMaker FMakeAccess;
    TRecordChangeKind FAnnouncedKind = TRecordChangeKind::Document;
    std::shared_ptr<TAccess> FAccess;
    std::shared_ptr<TDocumentInvoice> FDocInvoice;
    TInvoice* FInvoice = nullptr;
    TInvoiceDecor* FInvoiceDecor = nullptr;
    std::shared_ptr<TDBList<TAccMov>> FAccMovList;
    std::unique_ptr<TDBList<TCustom>> FCustomBiGroupList;
    bool FIsOwnerGroup = true;
    qint64 FOwnerCustomId = 0;
    double FEntityBalance = 0;
    TClub* FClubLogin = nullptr;
    iObserver* FiObserver = nullptr;
    // What jobs read and the document points into, kept for the view model's life.
    std::shared_ptr<std::vector<std::shared_ptr<void>>> FKept = std::make_shared<std::vector<std::shared_ptr<void>>>();
    bool FTaxesPrefetched = false;
};
