#pragma once
// The payment panel of a sale, without widgets: the totals it shows, the
// till and the payment mechanisms it reads, the withholding it adds to the
// document, the due date it writes and the rules its buttons follow. The
// movements themselves and the save belong to the panel's host
// (iAccountMovement).

#include "AccMov.Shortcuts.h"
#include "Enum.Helper.Client.Filters.h"
#include "Sys.DateTime.h"
#include "Sys.FormatSettings.h"
#include "ViewModel.Base.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class TAccCash;
class TDBClientAccCash;
class TDBClientPayMech;
class TDocumen;
class TPayMech;
class TTaxHold;

// The figures the panel's summary and withholding overlay show (the
// totals object of the payment panel; other screens have their own).
class TAccMovObjForBinding : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString TotalAmountReceivedDesc READ TotalAmountReceivedDesc)
    Q_PROPERTY(QString TotalChangeDesc READ TotalChangeDesc)
    Q_PROPERTY(QString GrossTotalDesc READ GrossTotalDesc)
public:
    using QObject::QObject;
    double TotalAmountReceived = 0;
    double TotalChange = 0;
    double FTotalGrossTotal = 0;
    QString DocHoldDescription;
    double DocHoldTaxpercent = 0;
    double DocHoldTaxAmount = 0;

    double GrossTotal() const { return FTotalGrossTotal; }
    QString TotalAmountReceivedDesc() const { return TFormatSettings::FixedText(TotalAmountReceived); }
    QString TotalChangeDesc() const { return TFormatSettings::FixedText(TotalChange); }
    QString GrossTotalDesc() const { return TFormatSettings::FixedText(FTotalGrossTotal); }
    QString DocHoldTaxAmountDesc() const { return TFormatSettings::FixedText(DocHoldTaxAmount); }
};

class TViewModelAccMov : public TViewModelBase {
    Q_OBJECT
public:
    // The panel's tabs, in the order of its tab control.
    enum class TPanelTab { Payment = 0, PayTerm = 1, Client = 2, OtherInfo = 3, Confirmation = 4 };
    // What the footer button does on a tab.
    enum class TFooterAction { Confirm, ClearPayMech, None };
    struct TFooter {
        QString Caption;  // empty: footer hidden
        bool SummaryVisible = true;
        bool CloseVisible = true;
        TFooterAction Action = TFooterAction::None;
    };
    static TFooter FooterFor(TPanelTab aTab, bool aPayLater);
    static QString TabCaption(TPanelTab aTab);

    explicit TViewModelAccMov(QObject* aParent = nullptr);
    ~TViewModelAccMov() override;

    TDocumen* Documen() const { return FDocumen; }
    TAccMovObjForBinding* ObjForBinding() const { return FObjForBinding; }
    TAccCash* AccCash() const { return FAccCash; }
    const std::vector<TPayMech*>& PayMechList() const { return FPayMechList; }
    // The mechanism of that id among those read (nullptr: none).
    const TPayMech* PayMechById(qint64 aId) const;
    TPayMechShortcuts Shortcuts() const { return SortPayMechShortcuts(FPayMechList); }

    // Reads the till of that user in that company and club and the
    // mechanisms enabled for the point of sale, then takes the document.
    // aDone gets an empty text, or the error's.
    using TDoneProc = std::function<void(const QString& aError)>;
    void Load(TDocumen* aDocumen, qint32 aCompanyID, qint32 aUserXId, qint32 aClubID, TDoneProc aDone);
    // The document the panel pays; the summary starts from it, with the
    // withholding row it already carries.
    void SetDocumen(TDocumen* aDocumen);
    void RefreshObject(double aAmountReceived, double aAmount, double aChange);

    // ---- payment terms
    void RefreshPaymentLimit(const TDateTime& aDate);
    bool CheckIfCashPayment() const;
    TDateTime GetDocumentDate() const;
    // Empty when a payment for later may be due then; else why not.
    QString PayLaterDateRefusal(const TDateTime& aDate) const;
    static QString PayTermHelp(bool aPayLater);

    // ---- the received amount, in cents: at least the amount due and more than 0.
    bool ReceivedPasses() const;
    static bool ReceivedPasses(double aReceived, double aGrossTotal, double aTaxHold);
    static QString ReceivedRefusal() { return QStringLiteral("O valor recebido tem de ser maior ou igual ao valor do documento"); }

    // ---- withholding
    bool HasTaxHold() const;
    qint64 TaxHoldId() const;
    QString TaxHoldDescription() const;
    void SetTaxHoldId(const TTaxHold* aObj);
    // Empty when the row was added (or no reason was chosen: nothing
    // changes); else why the amount was refused.
    QString AddTaxHoldToInvoice(double aTaxAmount);
    void RemoveTaxHoldFromInvoice();

    // ---- finishing
    // The print options of a finishing option: the receipt printer or A4 by
    // the settings, or e-mail.
    static TPrinterFilter PrintOptions(bool aEmail, bool aActivePOSPrinter, int aNumberCopiesInvoice);
    // Whether the document's customer can be sent the document.
    bool CanSendMail() const;

signals:
    void TotalsChanged();

private:
    TDocumen* FDocumen = nullptr;
    TAccMovObjForBinding* FObjForBinding;
    TAccCash* FAccCash = nullptr;
    std::vector<TPayMech*> FPayMechList;
    std::shared_ptr<void> FLoaded;  // the clients that own the till and the mechanisms
    std::unique_ptr<TTaxHold> FTaxHold;
};
