#pragma once
// One settlement: a receipt that pays, in one go, open documents of one
// entity by one or more payment mechanisms. It keeps the entity's pending
// documents still offered (a grid model), the documents in the receipt with
// what is paid of each, the receipt's totals, the payment movements (the
// split of Payment.AccCashMov) and the receipt's document type, and saves
// the whole receipt with one server call. Every server call is a job of
// Tasks(); the rest runs on the GUI thread.
//
// Totals: Total is the sum of what the receipt pays of each document;
// TaxHold the withholding that goes with it (a document paid in part takes
// H x v / P of its withholding H, to cents, ties to even); the amount due is
// Total - TaxHold. The same rule holds at a restart and after every edit.

#include "Grid.Model.h"
#include "Payment.AccCashMov.h"
#include "ViewModel.Base.h"

#include "DB.Proxy.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class TAccCash;
class TAccMov;
class TDBClientAccCash;
class TDBClientDocScSt;
class TDBClientDocumen;
class TDBClientPayMech;
class TDBObject;
class TDocScSt;
class TDocumentView;
class TPayMech;
class TPaymentItemView;

// The labels of the screen (the old binding object's properties).
struct TPaymentV2Totals {
    int DocSctId = 0;
    QString DocSctDesc;
    QString SettDescripAndDocSct;
    QString DocumentDate;
    QString Balance;
    QString Guid;
    double Total = 0;
    double GrossTotal = 0;
    double TaxHold = 0;
    double TotalAmountReceived = 0;
    double TotalChange = 0;
};

// The offer list: the entity's pending documents not yet in the receipt.
class TPaymentV2PendingModel : public TGridModel {
    Q_OBJECT
public:
    explicit TPaymentV2PendingModel(QObject* aParent = nullptr);
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;
    void SetRows(const QList<TDocumentView*>& aRows);
    TDocumentView* Row(int aRow) const { return aRow >= 0 && aRow < FRows.size() ? FRows.at(aRow) : nullptr; }

private:
    QList<TDocumentView*> FRows;
};

// Where a mechanism goes on the payment panel: its fixed button when both
// its type code and its key match, else the "Outro" list.
enum class TPaymentV2MechSlot { Money, BankTransfer, DebitCard, Other };

class TViewModelPaymentV2CRUD : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint32 kNoPayment = -9999997;

    explicit TViewModelPaymentV2CRUD(QObject* aParent = nullptr);
    ~TViewModelPaymentV2CRUD() override;

    // ---- loading (one job: till, balance, receipt type, mechanisms, offer list)
    // Restarts the settlement with aDocuments (TInvoiceView or TDocumentView;
    // the list and its objects stay the caller's) for the entity. Loaded()
    // or LoadFailed(text) follow.
    void Load(qint32 aEntityId, const QList<TDBObject*>& aDocuments, bool aIsForSupplie);
    qint32 EntityId() const { return FEntityId; }
    bool IsForSupplie() const { return FIsForSupplie; }

    // The text when the local options name no receipt (or settlement) type; empty when they do.
    static QString MissingSettingsText(bool aIsForSupplie, int aSector, int aSetting);

    // ---- the receipt
    // Restart: new Guid, today's date, no payment id, no movements; one item per document.
    void SetDocumen(const QList<TDBObject*>& aDocuments);
    // A pending document into the receipt; nullptr when it is there already.
    TPaymentItemView* AddMoreDocumen(TDocumentView* aDocumen);
    void RemovePaymentItem(TPaymentItemView* aItem);
    void RemovePendingDocumentFromList(qint32 aDocumentId);
    void RemoveAllPendingDocumentInPaymentList();
    // Totals from the items (see the header).
    void RefreshTotal();
    // The withholding that goes with what an item pays.
    static double ItemTaxHold(const TPaymentItemView& aItem);

    // ---- movements
    // A movement of the mechanism (from the loaded list) for what is still
    // due; nullptr when nothing is left. EPaymentError without mechanism or till.
    TAccMov* AddAccCashMov(qint32 aPayMechId);
    void RemoveCashMov(TAccMov* aCashMov);
    void ClearAccountMovement();
    // Rebooks the movements and updates received, change and total.
    void CalcAccCashMov();
    // The account-movement sign of the receipt's type.
    qint8 AccountMovementSign() const;

    static TPaymentV2MechSlot MechSlot(int aPayMcTyId, qint64 aId);
    static TPaymentV2MechSlot MechSlot(const TPayMech& aMech);

    // The received-amount check: received >= due (both to cents) and at least one document.
    static bool ReceivedCovers(double aGrossTotal, double aTaxHold, double aReceived, int aItemCount);
    bool ReceivedCovers() const;

    // ---- save (a job): Saved(success, message) or SaveFailed(text) follow.
    void SavePayment(qint32 aCompanyId, qint32 aClubId);
    bool IsSaving() const;
    qint32 PaymentId() const { return FPaymentId; }

    // ---- what the screen shows
    const TPaymentV2Totals& ObjForBinding() const { return FTotals; }
    QString GrossTotalDesc() const;
    QString TotalAmountReceivedDesc() const;
    QString TotalChangeDesc() const;
    QString Currency() const { return FCurrency; }
    const QList<TPaymentItemView*>& PaymentItemViewList() const { return FItems; }
    const QList<TDocumentView*>& PendingDocumentList() const { return FPending; }
    const QList<TDocumentView*>& PendingDocumentInPaymentList() const { return FPendingInPayment; }
    TPaymentV2PendingModel* PendingModel() const { return FPendingModel; }
    TDBList<TAccMov>& AccMovList() { return FAccMovList; }
    const QList<TPayMech*>& PayMechList() const { return FPayMechs; }
    TAccCash* AccCash() const { return FAccCash; }
    TDocScSt* DocScSt() const { return FDocScSt; }
    double EntityBalance() const { return FBalance; }

    // For the offline states of the gallery and the tests: a settlement
    // without a server (till, type and mechanisms given).
    void UseLoaded(TAccCash* aAccCash, TDocScSt* aDocScSt, const QList<TPayMech*>& aMechs, double aBalance);
    void SetPendingDocuments(const QList<TDocumentView*>& aDocuments);

signals:
    void Loaded();
    void LoadFailed(const QString& aText);
    void TotalsChanged();
    void PendingChanged();
    void Saved(bool aSuccess, const QString& aMessage);
    void SaveFailed(const QString& aText);

private:
    TPaymentItemView* NewItem();
    void SetTotalsFromItems();
    void NotifyTotals();

    QString FCurrency;
    TPaymentV2Totals FTotals;
    qint32 FPaymentId = kNoPayment;
    qint32 FEntityId = 0;
    bool FIsForSupplie = false;
    double FBalance = 0;
    std::vector<std::unique_ptr<TPaymentItemView>> FItemStore;
    QList<TPaymentItemView*> FItems;
    TDBList<TAccMov> FAccMovList;
    TPaymentAccCashMov FSplit;
    QList<TDocumentView*> FPending;
    QList<TDocumentView*> FPendingInPayment;
    QList<TPayMech*> FPayMechs;
    TAccCash* FAccCash = nullptr;
    TDocScSt* FDocScSt = nullptr;
    // What the loaded objects belong to.
    std::unique_ptr<TDBClientAccCash> FCashClient;
    std::unique_ptr<TDBClientDocScSt> FTypeClient;
    std::unique_ptr<TDBClientPayMech> FMechClient;
    std::unique_ptr<TDBClientDocumen> FDocumenClient;
    std::unique_ptr<TDBList<TPayMech>> FMechList;
    std::unique_ptr<TDBList<TDocumentView>> FPendingList;
    TPaymentV2PendingModel* FPendingModel;
};
