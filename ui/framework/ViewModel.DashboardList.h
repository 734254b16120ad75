#pragma once
// The view-model half of every dashboard list (notes, pending documents and
// the lists that follow): the rows in a grid model, a one-row summary, the
// pickers' bindings, one load channel, the sort by a clicked column, the
// ticks and what the send panel and the member link need. A screen gives
// its fields, how a row's cell reads, its summary and its sortable columns;
// the query itself is the screen's, run here on a worker.
//
// Loads: the job queries, decodes, sorts by the current column and counts
// the summary; the GUI thread only swaps the rows. A newer load replaces an
// older one; a failed one leaves an empty list and a zero summary.

#include "DB.Proxy.h"
#include "Enum.Translator.h"
#include "Grid.Model.h"
#include "SendMailing.Recipient.h"
#include "ViewModel.Base.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TDBObject;
class TId;
class TMemberView;
class TObjectArena;
class TSysResponseTest;
struct TFrameFilterParams;

namespace DashboardList {
constexpr int kAll = -9999999;   // "Todos"
constexpr int kNone = -9999997;  // no value
inline const QString AllText = QStringLiteral("Todos");
inline QString SelectedText(int aTicked) { return QStringLiteral("(%1) Selecionados").arg(aTicked); }
// Texts in the order of their code units, case-sensitive: <0, 0, >0.
int CompareText(const QString& aLeft, const QString& aRight);
// The member code cell: a link to the member (aId) in the setting
// GridLinkColor, the code escaped.
QString MemberLink(qint64 aId, const QString& aCode);
// A link's target as a member id: 0 when it is not a number above 0.
qint64 LinkedMemberId(const QString& aHref);
// A text as the lists search it: without accents, in lower case.
QString SearchKey(const QString& aText);
// Ids as the server takes a list of them (made in aArena).
std::unique_ptr<TDBList<TId>> IdList(const QList<qint64>& aIds, TObjectArena& aArena);
// A server answer's success and message (none: a failure without text).
std::pair<bool, QString> AnswerOf(const std::unique_ptr<TSysResponseTest>& aResponse);
// Money added in whole cents of each amount (rounded half to even), so a
// total equals the amounts shown.
class TCents {
public:
    void Add(double aAmount);
    double Value() const { return double(FCents) / 100.0; }
    qint64 Cents() const { return FCents; }

private:
    qint64 FCents = 0;
};
}  // namespace DashboardList

// The rows of a list: view records, read through the screen's cell function.
class TDashboardRowsModel : public TGridModel {
    Q_OBJECT
public:
    using TCell = std::function<QVariant(const TDBObject& aRow, int aField)>;
    using TCheck = std::function<void(TDBObject& aRow, bool aChecked)>;
    // What tells a row's group apart where groups may share a caption (two
    // members of one name); none: the caption.
    using TGroupKeyOf = std::function<QString(const TDBObject& aRow, int aField)>;

    TDashboardRowsModel(QList<TGridField> aFields, TCell aCell, TCheck aCheck, QObject* aParent = nullptr);
    void SetRows(QList<TDBObject*> aRows);
    const QList<TDBObject*>& RowList() const { return FRows; }
    TDBObject* Row(int aRow) const { return aRow >= 0 && aRow < FRows.size() ? FRows[aRow] : nullptr; }
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;
    bool SetChecked(int aRow, int aField, bool aChecked) override;
    // The first check-box field (-1: none).
    int CheckField() const;
    void SetGroupKeyOf(TGroupKeyOf aKey) { FGroupKeyOf = std::move(aKey); }
    // The same as a number (a record's id; 0 for a row of none).
    using TGroupNumberOf = std::function<qint64(const TDBObject& aRow, int aField)>;
    void SetGroupNumberOf(TGroupNumberOf aNumber) { FGroupNumberOf = std::move(aNumber); }
    QString GroupKey(int aRow, int aField) const override;
    bool GroupsByNumber() const override { return bool(FGroupNumberOf); }
    qint64 GroupNumber(int aRow, int aField) const override;

private:
    QList<TDBObject*> FRows;
    TCell FCell;
    TCheck FCheck;
    TGroupKeyOf FGroupKeyOf;
    TGroupNumberOf FGroupNumberOf;
};

// One sortable column: ascending order of two rows by the column's value,
// ties broken by the screen's further keys.
struct TDashboardSortColumn {
    QString Field;
    std::function<bool(const TDBObject& aLeft, const TDBObject& aRight)> Less;
    // Optional, for long lists whose key is dear to compare (a collator):
    // the key as a rank per row, made once per sort (equal keys, equal
    // ranks), rows of one rank ordered by Then. Together they give Less's order.
    std::function<std::vector<qint64>(const QList<TDBObject*>& aRows)> Ranks = {};
    std::function<bool(const TDBObject& aLeft, const TDBObject& aRight)> Then = {};
};

// What a load's job hands back: the rows and what owns them.
struct TDashboardLoaded {
    std::shared_ptr<void> Owner;
    QList<TDBObject*> Rows;
    // A summary record the server sent with the rows (Owner keeps it).
    const void* Summary = nullptr;
};

namespace DashboardList {
// A sort column ascending by aKey of the row (TRow, as the list holds it),
// ties broken by the further texts in order (by code units).
template <typename TRow, typename TKey>
TDashboardSortColumn KeyThenTexts(const char* aField, TKey aKey, QList<QString (*)(const TRow&)> aThen) {
    return {QString::fromLatin1(aField), [aKey, aThen](const TDBObject& a, const TDBObject& b) {
                const auto& l = static_cast<const TRow&>(a);
                const auto& r = static_cast<const TRow&>(b);
                const auto lk = aKey(l), rk = aKey(r);
                if (lk != rk) return lk < rk;
                for (auto then : aThen) {
                    const int c = CompareText(then(l), then(r));
                    if (c != 0) return c < 0;
                }
                return false;
            }};
}

// The rows of a list call, kept with the data client that decoded them.
template <typename TClient, typename TRow>
TDashboardLoaded LoadedOf(std::shared_ptr<TClient> aClient, std::unique_ptr<TDBList<TRow>> aList) {
    struct TOwner {
        std::shared_ptr<TClient> Client;
        std::unique_ptr<TDBList<TRow>> List;
    };
    auto owner = std::make_shared<TOwner>(TOwner{std::move(aClient), std::move(aList)});
    TDashboardLoaded loaded;
    if (owner->List)
        for (TRow* r : *owner->List) loaded.Rows << r;
    loaded.Owner = owner;
    return loaded;
}
}  // namespace DashboardList

// The pickers' values by name: an id and its text (and, for enumeration
// pickers, the enumeration's name).
class TDashboardBindings {
public:
    void Set(const QString& aName, int aId, const QString& aDescription, const QString& aEnumName = QString());
    const TEnumForBinding* Find(const QString& aName) const;
    // -9999999 when the binding is missing.
    int Id(const QString& aName) const;
    // "Todos" when the binding is missing.
    QString Text(const QString& aName) const;

private:
    QHash<QString, TEnumForBinding> FValues;
};

class TDashboardListViewModel : public TViewModelBase {
    Q_OBJECT
public:
    // Runs on a worker: values only, its own data client (kept in Owner).
    using TQuery = std::function<TDashboardLoaded()>;
    // The summary row of a list of rows (an empty list gives the zeros).
    using TSummary = std::function<QVariantList(const QList<TDBObject*>& aRows)>;
    // A ticked row's recipient for a mailing type; none for a row without a member.
    using TRecipientOf = std::function<std::optional<TSendRecipient>(const TDBObject& aRow, int aMailingType)>;

    TDashboardListViewModel(QList<TGridField> aFields, TDashboardRowsModel::TCell aCell, TDashboardRowsModel::TCheck aCheck,
                            QList<TGridField> aSummaryFields, TSummary aSummary, QObject* aParent = nullptr);
    ~TDashboardListViewModel() override;

    TDashboardRowsModel* Rows() const { return FRows; }
    TGridTableModel* Summary() const { return FSummary; }
    int RowCount() const { return FRows->RowCount(); }

    // --- Filters: one binding per picker, by its name -----------------------
    TDashboardBindings& Bindings() { return FBindings; }
    void SetBinding(const QString& aName, int aId, const QString& aDescription, const QString& aEnumName = QString()) {
        FBindings.Set(aName, aId, aDescription, aEnumName);
    }
    const TEnumForBinding* Binding(const QString& aName) const { return FBindings.Find(aName); }
    int BindingId(const QString& aName) const { return FBindings.Id(aName); }
    QString BindingText(const QString& aName) const { return FBindings.Text(aName); }
    // The bindings a filter record fills (a list opened or refreshed with
    // one), of "Club", "ClassX", "ClassTp", "Trainer", "DayOfWeekX",
    // "EnrolledInClass" and "TicketType".
    void SetRecordBindings(QList<QString> aNames) { FRecordBindings = std::move(aNames); }
    // Each of them takes the record's id and text.
    virtual void SetBindingsFromRecord(const TFrameFilterParams& aRecord);
    // A person chosen for a binding: a customer shows "code name", others
    // their name; none (or not a person) clears it (-9999999, no text).
    void SetEntityBinding(const QString& aName, const TDBObject* aEntity);

    // --- Loads ----------------------------------------------------------------
    void Load(TQuery aQuery, std::function<void()> aDone, std::function<void(const QString&)> aFailed,
              std::function<void()> aFinally);
    void CancelLoad();
    bool IsLoading() const;
    // The rows of a load, as a job makes them: sorted by the current column.
    void SortRows(QList<TDBObject*>& aRows) const;

    // --- Sort by a clicked column ----------------------------------------------
    void SetSortTable(QList<TDashboardSortColumn> aColumns);
    // Whether the column sorted: a new column sorts ascending, the same one
    // flips; a column without an entry leaves the order. The rows are shown
    // again in every case.
    bool SortByColumn(const QString& aField);
    QString SortField() const { return FSortField; }
    // Lists whose loads keep the server's order: the column they count as
    // sorted by before any click (a click on it flips the order).
    void SetServerOrder(const QString& aField, bool aDescending);
    bool SortDescending() const { return FSortDescending; }

    // --- Ticks ------------------------------------------------------------------
    int GetCountSelected() const;
    // The header box: every row takes the new state.
    void SetAllSelected(bool aSelected);
    bool AllSelected() const { return FAllSelected; }
    QList<TSendRecipient> Recipients(int aMailingType, const TRecipientOf& aRecipientOf) const;

    // Lists whose server sends a summary with the rows (a TRecord in
    // TDashboardLoaded::Summary): the summary row is aRow of the shown
    // load's record, of aZero before any load and after a failure.
    template <typename TRecord>
    void SetServerSummary(QVariantList (*aRow)(const TRecord&), const TRecord& aZero) {
        SetServerSummaryRow([aRow, zero = &aZero](const void* aSummary) {
            return aRow(aSummary ? *static_cast<const TRecord*>(aSummary) : *zero);
        });
    }
    // The shown load's summary record (null: none).
    template <typename TRecord>
    const TRecord* ServerSummary() const {
        return static_cast<const TRecord*>(FServerSummary);
    }

    // A member view for the frame shortcut, kept until the view model goes.
    TMemberView* GetMemberForOpen(qint64 aMemberId);

protected:
    // The owner of the rows about to be shown (null: none), before the rows
    // model takes them.
    virtual void OwnerChanged(const std::shared_ptr<void>& aOwner) { Q_UNUSED(aOwner); }

private:
    const TDashboardSortColumn* SortColumn(const QString& aField) const;
    // aSummaryRow: the summary row made with the rows (none: made here).
    void Show(std::shared_ptr<void> aOwner, QList<TDBObject*> aRows, const void* aSummary, std::optional<QVariantList> aSummaryRow = std::nullopt);
    void SetServerSummaryRow(std::function<QVariantList(const void* aSummary)> aRow);

    TDashboardRowsModel* FRows;
    TGridTableModel* FSummary;
    TSummary FSummaryOf;
    std::function<QVariantList(const void*)> FServerSummaryRow;
    const void* FServerSummary = nullptr;
    std::shared_ptr<void> FOwner;
    TDashboardBindings FBindings;
    QList<QString> FRecordBindings;
    QList<TDashboardSortColumn> FSortColumns;
    QString FSortField;
    bool FSortDescending = false;
    bool FSortLoads = true;
    bool FAllSelected = false;
};
