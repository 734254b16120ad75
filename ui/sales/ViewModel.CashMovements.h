#pragma once
// The cash desk of the signed-in user at the current club: one day's totals
// per user, movement type and payment mechanism; on today's date the manual
// movements (opening, deposit, outflow, closing) with an optional ticket; the
// day's summary on the receipt printer or as an A4/A5 PDF, and the day's
// detail as a PDF. Every server call runs in a job; one save at a time.
//
// The list rows (TCashListRow, FillCashList) serve the period summary too.

#include "DB.Client.Engine.h"
#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"
#include "EnumHelper.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QTemporaryDir;
class TAccCash;
class TDBClientAccCash;
class TDBClientAccMov;
class TPayMech;
class TPrinterFilter;

// What the day's and the period's panels share.
namespace CashPanels {
// The summary's rows of a period, and the till when it was not known yet.
struct TSummary {
    std::shared_ptr<TDBClientAccCash> CashClient;
    TAccCash* Cash = nullptr;
    std::shared_ptr<TDBOwnedList<TAccMovView>> List;
    // The till's movements of the last 31 days (read with the day only).
    std::shared_ptr<TDBOwnedList<TAccMovDetailedView>> Recent;
};
// On a worker: the signed-in user's till at the club when aNeedCash (else
// aKnownAccount), then the movements' summary from aStart to aEnd.
TSummary LoadSummary(bool aNeedCash, qint64 aKnownAccount, qint64 aCompany, qint64 aClub, qint64 aUser, bool aForAll, TDateTime aStart,
                     TDateTime aEnd);
// The owner-only folder of the prints (made on first use); empty when it
// cannot be made.
QString PrivateFolder(std::unique_ptr<QTemporaryDir>& aFolder);
// Writes a PDF into the folder under a free name ("name (2)"...); its
// path. Raises on failure.
QString WritePdf(const QString& aFolder, const QByteArray& aPdf, const QString& aName);
// A report server's answer written as a PDF under a free name; its path.
// A refusal, an answer without the document or a file that cannot be
// written raises the server's message or a print error.
QString ReportPdf(const TReportResponse* aReport, const QString& aFolder, const QString& aName);
// A day as the files' names show it.
QString FileDay(TDateTime aDate);
}  // namespace CashPanels

// One item of the cash list: its style (the look), the two texts and its height.
struct TCashListRow {
    QString Style;
    QString Text;
    QString Total;
    int Height = 34;
    bool operator==(const TCashListRow&) const = default;
};

// The rows of the extracts, the title and the total label.
struct TCashListFill {
    bool Filled = false;  // false: no list, nothing changes
    QString Title;
    QString Total;  // the first till's total; zero, in the settings' form, when none moved
    QList<TCashListRow> Rows;
};

// aPrefix: "Movimentos - " or "Resumo - ". Numbers as "0.00" in the
// program's number format.
TCashListFill FillCashList(const TDBList<TAccMovView>* aList, const QString& aAccountDescription, const QString& aPrefix,
                           const QString& aCurrencyCode);

class TCashMovListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum TRole { TotalRole = Qt::UserRole + 1, StyleRole };
    using QAbstractListModel::QAbstractListModel;
    void SetRows(QList<TCashListRow> aRows);
    const QList<TCashListRow>& Rows() const { return FRows; }
    int rowCount(const QModelIndex& aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& aIndex, int aRole = Qt::DisplayRole) const override;

private:
    QList<TCashListRow> FRows;
};

// The receipt printer's tickets of the cash desk: one movement (its ticket,
// then the drawer) and the summary of a day. Both run on a job's worker and
// raise on failure. The printing part's unless a test installs others.
struct TCashTicketPrinters {
    std::function<void(const TAccMovView& aView)> MovementTicket;
    std::function<void(const TDBList<TAccMovView>& aList)> SummaryTicket;
};

// What the till holds in one payment mechanism.
struct TCashHeld {
    qint64 PayMechId = 0;
    QString Description;
    double Amount = 0;
    bool operator==(const TCashHeld&) const = default;
};

class TViewModelCashMovements : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString Title = QStringLiteral("MOVIMENTOS DE CAIXA");
    static inline const QString NoMovements = QStringLiteral("Não existem movimentos");
    static inline const QString PrintError = QStringLiteral("Ocorreu um erro ao imprimir!");
    static inline const QString NoTicketPrinter =
        QStringLiteral("A impressora de talões não está ativa: ative-a nas definições ou escolha A4 ou A5.");
    static inline const QString EmptyReport = QStringLiteral("O servidor de relatórios não devolveu o documento. Tente imprimir de novo.");
    static void SetTicketPrinters(TCashTicketPrinters aPrinters);
    static TCashTicketPrinters TicketPrinters();

    explicit TViewModelCashMovements(QObject* aParent = nullptr);
    ~TViewModelCashMovements() override;

    TCashMovListModel* ListModel() const { return FListModel; }
    const TAccCash* AccCash() const { return FAccCash; }
    const TDBList<TAccMovView>* AccMovViewList() const { return FAccMovViewList ? FAccMovViewList->get() : nullptr; }
    const TAccMovView* AccMovView() const { return FAccMovView; }
    const TDBList<TAccMovDetailedView>* AccMovViewListHistory() const {
        return FAccMovViewListHistory ? FAccMovViewListHistory->get() : nullptr;
    }
    TCashListFill LastFill() const { return FLastFill; }

    // Movements are added only on today's date.
    static bool CanAddMovement(TDateTime aDate, TDateTime aNow);
    // The form's title and the credit/debit of an amount by movement type.
    static QString FormTitle(TAccMovType aType);
    static std::pair<double, double> CreditDebit(TAccMovType aType, double aAmount);
    // Money to cents, half to even.
    static double RoundAmount(double aAmount);
    // "Campos de preenchimento obrigatório: " and the missing fields, or empty.
    static QString MissingFields(const QString& aDescription, qint64 aPayMechId);
    // Whether the movement form holds nothing typed or chosen yet: a press
    // beside it closes it then; with something in it only its buttons or
    // Escape do, so a stray press loses nothing.
    static bool IsFormBlank(const QString& aDescription, double aValue, qint64 aPayMechId);
    // The print model: the options' when given, else by the receipt-printer switch.
    static TDocPrintModelType PrintModel(const TPrinterFilter* aParameters, bool aActivePOSPrinter);

    // What the till holds, per payment mechanism: its movements since the
    // last closing of that mechanism (a closing empties the mechanism it
    // closes), as the server counts what may be taken out of it; the
    // movements given in any order; in the order the holdings began since
    // those closings. Mechanisms holding nothing are left out.
    static QList<TCashHeld> HeldOf(const TDBList<TAccMovDetailedView>& aMovements);
    // "Em caixa: Numerário 120,00 EUR · MB Way 5,00 EUR" ("Em caixa: 0,00 EUR" when empty).
    static QString HeldText(const QList<TCashHeld>& aHeld, const QString& aCurrency);
    // The till's holding, read with each load of the day (the last 31 days'
    // movements, the longest period the server answers).
    const QList<TCashHeld>& Held() const { return FHeld; }
    double HeldIn(qint64 aPayMechId) const;
    // A closing takes what the till holds: the first mechanism holding money
    // (chosen here; the form lists them all), and the amount of the form's
    // mechanism.
    void ChooseClosingPayMech();

    // The form's payment mechanism (-9999997: none).
    qint64 GetPayMechId() const { return FPayMechId; }
    QString PayMechDescription() const { return FPayMechDescription; }
    void SetPayMech(const TPayMech* aPayMech);
    void CleanPayMech();

    // Loads the till (once) and the day's extract of aDate; aDone gets an
    // empty text or the error, the list model and LastFill are filled first.
    void LoadDay(TDateTime aDate, const QString& aPrefix, std::function<void(const QString& aError)> aDone);

    // Saves a movement of the day and reloads it; with aPrintTicket the
    // movement is printed (receipt printer or PDF to aPreview). aDone: saved,
    // and the server's message (a refusal) or the error of the print.
    struct TSaveOutcome {
        bool Saved = false;
        QString Message;       // a refusal of the server
        QString PrintError;    // the ticket or PDF failed after the save
    };
    void SaveUpdateAndReload(TDateTime aMovementDate, TAccMovType aType, const QString& aDescription, double aAmount,
                             bool aPrintTicket, std::function<void(const QString&)> aPreview,
                             std::function<void(const TSaveOutcome&)> aDone, std::function<void(const QString&)> aFailed);
    bool IsSaving() const;

    // The day's summary: on the receipt printer (dpmtPOS) or as a PDF.
    void PrintSummary(TDocPrintModelType aModel, std::function<void(const QString&)> aPreview,
                      std::function<void(const QString& aError)> aDone);
    // The day's detail as a PDF; aDone: an empty text, "Não existem
    // movimentos" or the error of the read or the print.
    void PrintDetail(TDateTime aDate, std::function<void(const QString&)> aPreview,
                     std::function<void(const QString& aError)> aDone);

    // Where the PDFs go: a private folder of this view model, gone with it.
    QString PdfFolder();

signals:
    void PayMechChanged();

private:
    TCashMovListModel* FListModel;
    std::shared_ptr<TDBClientAccCash> FDBClientAccCash;
    TAccCash* FAccCash = nullptr;
    std::shared_ptr<TDBOwnedList<TAccMovView>> FAccMovViewList;
    std::shared_ptr<TDBClientAccMov> FDBClientAccMov;  // owns FAccMovView
    TAccMovView* FAccMovView = nullptr;
    std::shared_ptr<TDBOwnedList<TAccMovDetailedView>> FAccMovViewListHistory;
    qint64 FPayMechId;
    QString FPayMechDescription;
    TCashListFill FLastFill;
    QList<TCashHeld> FHeld;
    std::unique_ptr<QTemporaryDir> FPdfFolder;
};
