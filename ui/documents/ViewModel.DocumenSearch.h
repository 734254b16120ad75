#pragma once
// The company's sales documents (or receipts) of a period for the list
// "Lista de Documentos": the filter and its picker values, the rows with
// their computed columns, the totals row (each document's amounts to cents,
// times its sign) and the sort by a clicked column. Loads and sorts share
// one job channel: the newest wins, a load drops a pending sort, and a sort
// orders an index that is swapped in on the GUI thread.

#include "ViewModel.Base.h"

#include "Enum.Helper.Client.Filters.h"
#include "Sys.DateTime.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TDBClientDocumen;
class TDBObject;
class TDocumen;
class TGridModel;
class TGridTableModel;
template <typename T>
class TDBList;


class TViewModelDocumenSearch : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint32 All = -9999999;
    static inline const QString CanceledText = QStringLiteral("Documento anulado");

    struct TPick {
        qint32 Id = All;
        QString Description;
    };
    // The totals, in cents.
    struct TDocumentSummary {
        int CountDocument = 0;
        qint64 DiscountTotal = 0;
        qint64 NetTotal = 0;
        qint64 TaxAmount = 0;
        qint64 GrossTotal = 0;
    };

    // Who may see every user's documents opens the list on all of them (a
    // manager looks for the day's sales); any other user on their own.
    static constexpr quint16 EveryUserPermission = 501;

    // What the list is filtered by, as the strip over it shows it: the
    // period always, then each filter that narrows the list. All but the
    // period can be cleared, the user too unless the screen locked it.
    enum class TFilterKind { Period, Club, Series, DocumentType, Receipts, Customer, User };
    struct TFilterChip {
        TFilterKind Kind = TFilterKind::Period;
        QString Text;
        bool Clearable = false;
        bool operator==(const TFilterChip&) const = default;
    };
    struct TShownFilter {
        TDateTime Begin, End;
        TPick Club, DocSct, InvSeCu, User;
        bool Receipts = false;
        int EntityFilterId = 1;  // TEntityFilter
        QString EntityFilterText;
        bool UserLocked = false;
    };
    static QList<TFilterChip> FilterChips(const TShownFilter& aFilter);

    explicit TViewModelDocumenSearch(QObject* aParent = nullptr);
    ~TViewModelDocumenSearch() override;

    // The user the list opens on (EveryUserPermission); a locked screen
    // (the sale's) stays on the signed-in user.
    void OpenOnUser(bool aLocked);
    bool IsUserLocked() const { return FUserLocked; }
    // The filter of the last search, as the strip shows it.
    QList<TFilterChip> ShownFilters() const { return FilterChips(FShown); }
    // A filter back to all, for the next search (the customer's text is the
    // screen's: it clears its own box). Nothing for the period or a locked user.
    void ClearFilter(TFilterKind aKind);

    // --- rules (pure) ------------------------------------------------------
    static qint64 Cents(double aValue);  // half to even
    static TDocumentSummary Summarize(const QList<TDocumen*>& aRows);
    static double Credit(const TDocumen& aDoc);
    static double Debit(const TDocumen& aDoc);
    static QString StatusIdDesc(const TDocumen& aDoc);
    static QString DocumentNoLink(const TDocumen& aDoc, const QString& aLinkColor);
    // The ascending order of a column (with its tie-break), as indexes.
    static std::vector<int> SortedIndex(const QList<TDocumen*>& aRows, const QString& aColumn);

    // --- state -------------------------------------------------------------
    TDocumenFilter& Filter() { return FFilter; }
    TGridModel* Rows() const;
    TGridTableModel* Summary() const { return FSummary; }
    const TDocumentSummary& Totals() const { return FTotals; }
    const QList<TDocumen*>& DocumentList() const { return FRows; }
    QString CurrentSortedColumn() const { return FSortColumn; }
    bool CurrentSortAscending() const { return FSortAscending; }
    // The last query's receipt flag and document type sent (for tests and the screen).
    bool LastPaySett() const { return FLastPaySett; }

    const TPick& Club() const { return FClub; }
    const TPick& User() const { return FUser; }
    const TPick& DocSct() const { return FDocSct; }
    const TPick& InvSeCu() const { return FInvSeCu; }
    const TPick& PaySett() const { return FPaySett; }
    void SetClub(qint32 aId, const QString& aName) { FClub = {aId, aName}; }
    void SetUser(qint32 aId, const QString& aName) { FUser = {aId, aName}; }
    void SetDocSct(qint32 aId, const QString& aName) { FDocSct = {aId, aName}; }
    void SetInvSeCu(qint32 aId, const QString& aName) { FInvSeCu = {aId, aName}; }
    void SetPaySett(qint32 aId, const QString& aName) { FPaySett = {aId, aName}; }
    qint32 GetClubId() const { return FClub.Id; }
    qint32 GetDocSctId() const { return FDocSct.Id; }
    qint32 GetDocSetId() const { return FInvSeCu.Id; }
    qint32 GetUserXId() const { return FUser.Id; }

    // The document of a row for the detail (an empty TInvoice or TPayment with
    // its id); nullptr for another row.
    TDBObject* GetDocumenForOpen(int aRow);

    // --- server ------------------------------------------------------------
    using TDone = std::function<void(bool aOk, const QString& aError)>;
    // aPaySett: receipts (the document type sent is then "all").
    void SearchDocumen(bool aPaySett, TDone aDone);
    // Orders by the column (the second click on it reverses).
    void SortByColumn(const QString& aColumn, TDone aDone);

private:
    class TRowsModel;
    struct THolder;
    TDocumenFilter FFilter;
    TPick FClub, FUser, FDocSct, FInvSeCu, FPaySett;
    std::shared_ptr<THolder> FHolder;  // client and list behind FRows
    QList<TDocumen*> FRows;
    TDocumentSummary FTotals;
    TRowsModel* FModel;
    TGridTableModel* FSummary;
    QString FSortColumn;
    bool FSortAscending = false;
    bool FLastPaySett = false;
    bool FUserLocked = false;
    TShownFilter FShown;
    void ShowTotals();
};
