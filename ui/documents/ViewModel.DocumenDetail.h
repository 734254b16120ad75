#pragma once
// One issued document in full: a sales document (invoice, invoice-receipt,
// credit note) or a receipt, read in its detail form; its cancellation with
// a reason; the three staff credited on an invoice's lines. Every server
// call is a job of Tasks(); a newer load replaces an older one. The choices
// the screen makes over the loaded kind (which options are enabled, what a
// refusal shows) are the static rules below.

#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include "DB.Client.Engine.h"

#include <QString>

class TInvoiceView;
class TPaymentView;
class TDBObject;

enum class TDocumenDetailKind { None, Invoice, Payment };

// The options menu's entries, enabled or not.
struct TDocumenDetailMenu {
    bool Staff = false;
    bool Cancel = false;
    bool Receipt = false;
    bool CreditNote = false;
    bool Printing = false;  // print options, print, e-mail
    bool Options = false;   // the menu's button
    bool ReceiptShown = true;  // a settled invoice does not offer a receipt at all
};

// What a choice of "Emitir nota de crédito" or "Emitir recibo" leads to.
enum class TDocumenDetailAction { Open, ComingSoon, NoPermission, FullySettled, Nothing };

// A staff picker's value: -9999997 and no text when none.
struct TDocumenDetailStaff {
    qint32 Id = 0;
    QString Description;
};

// The lines of a sales document.
class TDocumenDetailItemModel : public TGridModel {
    Q_OBJECT
public:
    explicit TDocumenDetailItemModel(QObject* aParent = nullptr);
    int RowCount() const override;
    QVariant Value(int aRow, int aField) const override;
    void SetView(TInvoiceView* aView);

private:
    TInvoiceView* FView = nullptr;
};

// The documents a receipt settled.
class TDocumenDetailSettledModel : public TGridModel {
    Q_OBJECT
public:
    explicit TDocumenDetailSettledModel(QObject* aParent = nullptr);
    int RowCount() const override;
    QVariant Value(int aRow, int aField) const override;
    void SetView(TPaymentView* aView);

private:
    TPaymentView* FView = nullptr;
};

// Amounts of the fiscal documents' screens, one way on a screen: the
// settings' PrinterRound format with the desktop's separators (read when
// the screen's models are made), for the grids and the totals alike.
struct TDocumentMoney {
    explicit TDocumentMoney(QString aFormat);
    // The settings' format now ("0.00" when they hold none).
    static TDocumentMoney FromSettings();
    QString Text(double aValue) const;
    // A grid column of amounts in this format.
    TGridField Field(const QString& aName, const QString& aLabel, int aWidth) const;
    QString Format;
};

class TViewModelDocumenDetail : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint32 kNone = -9999997;

    explicit TViewModelDocumenDetail(QObject* aParent = nullptr);
    ~TViewModelDocumenDetail() override;

    // ---- loading: a TInvoice/TInvoiceView or TPayment/TPaymentView; other
    // records and null load nothing (the kind becomes None).
    static TDocumenDetailKind KindOf(const TDBObject* aDocumen, qint32* aId = nullptr);
    void Load(TDBObject* aDocumen);
    void LoadById(TDocumenDetailKind aKind, qint32 aId);
    // Reads the document on display again.
    void Reload();
    TDocumenDetailKind Kind() const { return FKind; }
    QString ClassName() const;
    qint32 DocumentId() const { return FId; }
    // The customer of the loaded document; 0 when none.
    qint32 EntityId() const;
    // Loading a view of one kind empties the other kind's lines.
    void SetInvoiceView(TDBOwned<TInvoiceView> aView);
    void SetPaymentView(TDBOwned<TPaymentView> aView);
    TInvoiceView* InvoiceView() const { return FInvoiceView.get(); }
    TPaymentView* PaymentView() const { return FPaymentView.get(); }
    TDocumenDetailItemModel* ItemModel() const { return FItemModel; }
    TDocumenDetailSettledModel* SettledModel() const { return FSettledModel; }
    // One more copy printed (the print options then propose the next one).
    void AddIssued();
    int Issued() const;

    // ---- header texts of the loaded document (empty when none)
    QString DocumentName() const;
    QString DocumentNo() const;
    QString DocumentDate() const;
    QString StatusDescription() const;
    QString StatusUserName() const;
    QString CompanyBusinessName() const;
    QString CompanyName() const;
    QString EntityName() const;
    QString TaxRegistrationNr() const;
    QString EntityCode() const;
    double TaxHoldAmount() const;
    double NetTotal() const;
    double DiscountTotal() const;
    double TaxAmount() const;
    double GrossTotal() const;
    double PendingValue() const;
    // The totals' texts, as the lines show their amounts.
    QString MoneyText(double aValue) const { return FMoney.Text(aValue); }

    // ---- rules
    // aPendingValue: what the invoice still has to be paid (0: settled, as a
    // "Fatura-recibo" is from its issue).
    static TDocumenDetailMenu MenuRules(TDocumenDetailKind aKind, bool aIsForSupplie, const TDocumenDetailMenu& aCurrent,
                                        double aPendingValue = 1);
    // Nothing left to pay, to the cent.
    static bool IsSettled(double aPendingValue);
    static TDocumenDetailAction CreditNoteAction(bool aIsForSupplie, bool aHasPermission, double aGrossTotal);
    static TDocumenDetailAction ReceiptAction(bool aHasPermission, double aPendingValue);
    // The text a refused cancellation or staff save shows.
    static QString RefusalText(const QString& aServerText);

    // ---- cancellation and staff (jobs); Cancelled / StaffSaved follow, with
    // the text to show when refused; the document is read again when accepted.
    void Cancel(qint32 aCompanyId, const QString& aReason);
    void LoadInvItemEntity();
    TDocumenDetailStaff SaleMan() const { return FSaleMan; }
    TDocumenDetailStaff Trainer() const { return FTrainer; }
    TDocumenDetailStaff Nutrio() const { return FNutrio; }
    qint32 GetSaleManId() const { return FSaleMan.Id; }
    qint32 GetTrainerId() const { return FTrainer.Id; }
    qint32 GetNutrioId() const { return FNutrio.Id; }
    // A picked person (id > 0) replaces the value; anything else keeps it.
    void SetSaleMan(qint32 aId, const QString& aName);
    void SetTrainer(qint32 aId, const QString& aName);
    void SetNutrio(qint32 aId, const QString& aName);
    void UpdateEntities();

signals:
    void Loaded();
    void LoadFailed(const QString& aText);
    void Cancelled(bool aAccepted, const QString& aText);
    void StaffChanged();
    void StaffSaved(bool aAccepted, const QString& aText);
    void ActionFailed(const QString& aText);

private:
    TDocumenDetailKind FKind = TDocumenDetailKind::None;
    qint32 FId = 0;
    TDBOwned<TInvoiceView> FInvoiceView;
    TDBOwned<TPaymentView> FPaymentView;
    TDocumenDetailItemModel* FItemModel;
    TDocumenDetailSettledModel* FSettledModel;
    TDocumenDetailStaff FSaleMan, FTrainer, FNutrio;
    TDocumentMoney FMoney = TDocumentMoney::FromSettings();
};
