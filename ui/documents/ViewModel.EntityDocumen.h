#pragma once
// The documents of one entity (a member, a company customer or a supplier)
// for its documents tab: the rows of the state the user picked, each sales
// document followed by the receipts that settle it; the balance of its
// current account as a coloured text; and the two current-account reports
// ("Conta Corrente" and "Histórico de Conta Corrente") made by the report
// server and handed to a preview as private temporary files.

#include "ViewModel.Base.h"

#include "Enum.Helper.Client.h"
#include "Sys.DateTime.h"
#include "Sys.PrintedFile.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TDBClientDocumen;
class TDBObject;
class TDocumentView;
class TGridModel;
template <typename T>
class TDBList;

class TViewModelEntityDocumen : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint32 AllClubs = -9999999;
    static inline const QString PrintError = QStringLiteral("Ocorreu um erro ao imprimir!");
    static inline const QString BalanceNegativeColor = QStringLiteral("#C70039");
    static inline const QString BalanceColor = QStringLiteral("#232B31");

    using TPreview = std::function<void(std::shared_ptr<TPrintedFile>)>;
    using TDone = std::function<void(bool aOk, const QString& aError)>;

    explicit TViewModelEntityDocumen(QObject* aParent = nullptr);
    ~TViewModelEntityDocumen() override;

    // --- rules (pure) ----------------------------------------------------------
    static bool PassesState(const TDocumentView& aRow, TEntityDocumenStatus aState, const QDate& aToday);
    // "<font color=...>Saldo (EUR): <b>-0.01</b></font>"
    static QString BalanceText(double aBalance, const QString& aCurrency);
    static QString BalanceTextColor(double aBalance) { return aBalance < 0 ? BalanceNegativeColor : BalanceColor; }
    static QString PayLimitDesc(const TDocumentView& aRow, const QDate& aToday);
    static QString DetailLink(const TDocumentView& aRow, const QString& aLinkColor);
    // The tab's rows of a state: a sales document that fails the state test
    // goes with the payment rows that follow it (PayCount, clamped to the
    // payment rows that really follow); cancelled payments stay with amounts
    // 0 (every row's amounts 0 for edsCanceled). Amounts are changed in place.
    static QList<TDocumentView*> FilterRows(const QList<TDocumentView*>& aRows, TEntityDocumenStatus aState, const QDate& aToday);
    // The payment rows that may follow row aIndex as its receipts.
    static int FollowingPayments(const QList<TDocumentView*>& aRows, int aIndex);

    struct TReportFilter {
        qint32 CompanyId = 0;
        qint32 ClubId = AllClubs;
        TDateTime Begin;
        TDateTime End;
    };
    struct TCurrentAccount {
        QList<TDocumentView*> Rows;
        double Total = 0;
        double Pending = 0;
    };
    // The "Conta Corrente" rows: sales documents of the company (and club),
    // of the period, of a state (the session's date for edsExpired), sorted
    // by date then id, with the signed totals.
    static TCurrentAccount CurrentAccountRows(const QList<TDocumentView*>& aRows, TEntityDocumenStatus aState,
                                              const TReportFilter& aFilter, const QDate& aSessionDate);
    struct THistory {
        QList<TDocumentView*> Rows;
        double Opening = 0;
        double Credit = 0;
        double Debit = 0;
        double Accumulated = 0;
    };
    // The "Histórico de Conta Corrente" ledger: a payment's rows merged into
    // one, cancelled rows and rows after the end left out, a running balance
    // from the first row; rows before the begin make the opening balance.
    static THistory HistoryRows(const QList<TDocumentView*>& aRows, const TReportFilter& aFilter);

    // --- state -------------------------------------------------------------------
    TGridModel* Rows() const;
    const QList<TDocumentView*>& DocumentList() const { return FRows; }
    double Balance() const { return FBalance; }
    QString BalanceHtml() const { return FBalanceHtml; }
    qint32 GetClubId() const { return FClubId; }
    QString GetClubName() const { return FClubId == AllClubs ? QString() : FClubName; }
    void SetClub(qint32 aId, const QString& aName);
    // The ids of the ticked rows, in list order, with their kind.
    struct TTicked {
        qint32 DocumenId = 0;
        bool IsInvoice = true;
        QString DocumentNo;
    };
    QList<TTicked> Ticked() const;
    void SetAllTicked(bool aTicked);

    // --- server ------------------------------------------------------------------
    // Balance and rows; aDone on the GUI thread (the rows are then bound).
    void GetDocumentByEntity(qint32 aEntityId, TEntityDocumenStatus aState, TDone aDone);
    void ClearDocuments();
    // The balance alone; aDone gets it.
    void GetBalanceByEntity(qint32 aEntityId, std::function<void(bool, double, const QString&)> aDone);
    // A stub of the listed document (a TInvoiceView or TPaymentView carrying
    // its id) and its club; nullptr and club 0 when not listed.
    TDBObject* GetDocumenByDocumenId(qint32 aDocumentId, qint32& aClubId);

    struct TReportArgs {
        TEntityDocumenStatus State = TEntityDocumenStatus::edsAll;
        QString Title, ClubName, EntityName, CustomCod, TaxPayNumber;
        qint32 EntityId = 0;
        TReportFilter Filter;
    };
    void GetEntityDocumen(const TReportArgs& aArgs, TPreview aPreview, TDone aDone);
    void GetEntityDocumenHistory(const TReportArgs& aArgs, TPreview aPreview, TDone aDone);

signals:
    void BalanceChanged();

private:
    class TRowsModel;
    void SetBalance(double aBalance);
    void RunReport(const TReportArgs& aArgs, bool aHistory, TPreview aPreview, TDone aDone);

    QList<TDocumentView*> FRows;
    std::shared_ptr<TDBList<TDocumentView>> FList;
    std::shared_ptr<TDBClientDocumen> FClient;
    TRowsModel* FModel;
    double FBalance = 0;
    QString FBalanceHtml;
    qint32 FClubId;
    QString FClubName;
};
