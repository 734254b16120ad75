/*
 * Loads a dashboard's rows on a worker thread, sorts and sums them there, and hands the result to
 * the grid models on the view model's side. The rows model holds bare pointers whose lifetime
 * hangs on FOwner, so whatever replaces or drops the owner must first take the rows from the
 * model. Load() copies the sort rule and the summary function into its job, and Show() is the one
 * place where a result or a failure is put on display. A click on a header re-sorts the rows
 * already loaded, without a new query. The bindings hold the filter values by name, and a name not
 * set reads as the "all" choice.
 */
#include "ViewModel.DashboardList.h"

#include "DB.Schema.Views.h"
#include "Frame.FilterParams.h"
#include "Sys.Math.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <QThreadPool>

#include <algorithm>

namespace DashboardList {

// Case matters here: "Z" sorts before "a".
int CompareText(const QString& aLeft, const QString& aRight) { return QString::compare(aLeft, aRight, Qt::CaseSensitive); }

// The link's target is the bare id, which LinkedMemberId() reads back: id 42 with code "A&B" gives
// href "42" and the text "A&amp;B". Colour and code go in through one arg() call, so a "%3" inside
// a code is not taken for a placeholder.
QString MemberLink(qint64 aId, const QString& aCode) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>")
        .arg(aId)
        .arg(TSysVarSettingsVantor::GetInstance().GridLinkColor().toHtmlEscaped(), aCode.toHtmlEscaped());
}

qint64 LinkedMemberId(const QString& aHref) {
    bool ok = false;
    const qint64 id = aHref.trimmed().toLongLong(&ok);
    // 0 stands for no member: " 42 " gives 42, while "0", "-5" and "abc" give 0.
    return ok && id > 0 ? id : 0;
}

// Each amount is turned into cents before it is added, so rounding errors of doubles do not pile
// up over a long list: 0.10 and 0.20 add 10 and 20.
void TCents::Add(double aAmount) { FCents += TSysMath::ToCents(aAmount); }

QString SearchKey(const QString& aText) { return TSysMisc::RemoveAccent(aText).toLower(); }

// The TId objects are made in aArena, so the arena has to outlive the use of the list. Order and
// duplicates of aIds are kept.
std::unique_ptr<TDBList<TId>> IdList(const QList<qint64>& aIds, TObjectArena& aArena) {
    auto list = std::make_unique<TDBList<TId>>();
    for (qint64 id : aIds) {
        auto* t = aArena.Make<TId>();
        t->SetId(qint32(id));
        list->Add(t);
    }
    return list;
}

std::pair<bool, QString> AnswerOf(const std::unique_ptr<TSysResponseTest>& aResponse) {
    // No response at all counts as a failure without a message.
    if (!aResponse) return {false, QString()};
    return {aResponse->Success(), aResponse->MessageX()};
}

}  // namespace DashboardList

namespace {

// Load(), CancelLoad() and IsLoading() must name the same channel to speak of the same job.
const QString kDashboardLoadChannel = QStringLiteral("load");

// Sorts by one of two rules. With Ranks and Then set, Ranks is called once for the whole list and
// must return one number per row, in row order; Then decides between equal ranks. Otherwise Less
// compares the rows directly and must be set. Load() runs this on a worker, so the column's
// functions must not touch the GUI.
void DashboardSortList(QList<TDBObject*>& aRows, const TDashboardSortColumn& aColumn, bool aDescending) {
    if (aColumn.Ranks && aColumn.Then) {
        const std::vector<qint64> ranks = aColumn.Ranks(aRows);
        std::vector<std::pair<qint64, TDBObject*>> ranked;
        ranked.reserve(size_t(aRows.size()));
        for (qsizetype i = 0; i < aRows.size(); ++i) ranked.emplace_back(ranks[size_t(i)], aRows[i]);
        std::stable_sort(ranked.begin(), ranked.end(), [&aColumn](const auto& a, const auto& b) {
            if (a.first != b.first) return a.first < b.first;
            return aColumn.Then(*a.second, *b.second);
        });
        for (qsizetype i = 0; i < aRows.size(); ++i) aRows[i] = ranked[size_t(i)].second;
    } else {
        std::stable_sort(aRows.begin(), aRows.end(), [&aColumn](const TDBObject* a, const TDBObject* b) { return aColumn.Less(*a, *b); });
    }
    // Descending is the ascending order reversed.
    if (aDescending) std::reverse(aRows.begin(), aRows.end());
}

}  // namespace

// ---------------------------------------------------------------- rows

TDashboardRowsModel::TDashboardRowsModel(QList<TGridField> aFields, TCell aCell, TCheck aCheck, QObject* aParent)
    : TGridModel(std::move(aFields), aParent), FCell(std::move(aCell)), FCheck(std::move(aCheck)) {}

// Takes the pointers, not the objects; the caller keeps the rows alive until the next SetRows().
void TDashboardRowsModel::SetRows(QList<TDBObject*> aRows) {
    FRows = std::move(aRows);
    Reload();
}

QVariant TDashboardRowsModel::Value(int aRow, int aField) const {
    const TDBObject* r = Row(aRow);
    return r && FCell ? FCell(*r, aField) : QVariant();
}

bool TDashboardRowsModel::SetChecked(int aRow, int aField, bool aChecked) {
    TDBObject* r = Row(aRow);
    // A missing row, a list without a check function or a field other than the check column
    // changes nothing and reports false.
    if (!r || !FCheck || aField != CheckField()) return false;
    FCheck(*r, aChecked);
    return true;
}

// A group number wins over a group key function; with neither, or without a row, the base model
// forms the key.
QString TDashboardRowsModel::GroupKey(int aRow, int aField) const {
    const TDBObject* r = Row(aRow);
    if (r && FGroupNumberOf) return QString::number(FGroupNumberOf(*r, aField));
    return r && FGroupKeyOf ? FGroupKeyOf(*r, aField) : TGridModel::GroupKey(aRow, aField);
}

qint64 TDashboardRowsModel::GroupNumber(int aRow, int aField) const {
    const TDBObject* r = Row(aRow);
    return r && FGroupNumberOf ? FGroupNumberOf(*r, aField) : 0;
}

// Gives the first check column, or -1 when the list has none; the selection methods below test for
// that.
int TDashboardRowsModel::CheckField() const {
    for (int i = 0; i < Fields().size(); ++i)
        if (Fields().at(i).Kind == TGridFieldKind::Check) return i;
    return -1;
}

// ---------------------------------------------------------------- view model

TDashboardListViewModel::TDashboardListViewModel(QList<TGridField> aFields, TDashboardRowsModel::TCell aCell,
                                                 TDashboardRowsModel::TCheck aCheck, QList<TGridField> aSummaryFields,
                                                 TSummary aSummary, QObject* aParent)
    : TViewModelBase(aParent),
      FRows(new TDashboardRowsModel(std::move(aFields), std::move(aCell), std::move(aCheck), this)),
      FSummary(new TGridTableModel(std::move(aSummaryFields), this)),
      FSummaryOf(std::move(aSummary)) {
    // Shows the totals of an empty list before the first load, so the summary function must cope
    // with no rows.
    if (FSummaryOf) FSummary->SetRows({FSummaryOf({})});
}

// FOwner is destroyed with the members, but the rows model, a child object, lives on until the
// QObject base deletes it. Emptying it here keeps it from holding pointers to freed rows.
TDashboardListViewModel::~TDashboardListViewModel() { FRows->SetRows({}); }

void TDashboardBindings::Set(const QString& aName, int aId, const QString& aDescription, const QString& aEnumName) {
    FValues.insert(aName, TEnumForBinding(aId, aDescription, QString(), aEnumName));
}

// The result points into FValues; do not keep it across a Set(). Null means the name was not set.
const TEnumForBinding* TDashboardBindings::Find(const QString& aName) const {
    const auto it = FValues.constFind(aName);
    return it == FValues.constEnd() ? nullptr : &it.value();
}

int TDashboardBindings::Id(const QString& aName) const {
    const TEnumForBinding* b = Find(aName);
    return b ? b->Id() : DashboardList::kAll;
}

QString TDashboardBindings::Text(const QString& aName) const {
    const TEnumForBinding* b = Find(aName);
    return b ? b->Description() : DashboardList::AllText;
}

// Copies just the fields named in FRecordBindings; a listed name without a branch here is skipped,
// so a new binding needs its own branch.
void TDashboardListViewModel::SetBindingsFromRecord(const TFrameFilterParams& p) {
    for (const QString& name : std::as_const(FRecordBindings)) {
        if (name == QLatin1String("Club")) SetBinding(name, int(p.ClubId), p.ClubName);
        else if (name == QLatin1String("ClassX")) SetBinding(name, int(p.ClassXId), p.ClassXDesc);
        else if (name == QLatin1String("ClassTp")) SetBinding(name, int(p.ClassTpId), p.ClassTpDesc);
        else if (name == QLatin1String("Trainer")) SetBinding(name, int(p.TrainerId), p.TrainerName);
        else if (name == QLatin1String("DayOfWeekX")) SetBinding(name, int(p.DayWkId), p.DayWkDesc, QStringLiteral("TDayOfWeekX"));
        else if (name == QLatin1String("EnrolledInClass"))
            SetBinding(name, int(p.EnrolledInClassId), p.EnrolledInClassDesc, QStringLiteral("TEnrolledInClass"));
        else if (name == QLatin1String("TicketType")) SetBinding(name, int(p.TicketTypeId), p.TicketTypeDesc, QStringLiteral("TTicketType"));
    }
}

void TDashboardListViewModel::SetEntityBinding(const QString& aName, const TDBObject* aEntity) {
    const auto* person = dynamic_cast<const TEntityView*>(aEntity);
    // Null, or an object that is not a TEntityView, puts the filter back to "all".
    if (!person) {
        SetBinding(aName, DashboardList::kAll, QString());
        return;
    }
    const auto* customer = dynamic_cast<const TCustomView*>(person);
    // A customer's text starts with the code: code "1234" and name "Ann" give "1234 Ann".
    SetBinding(aName, int(person->Id()), customer ? customer->CustomCod() + QLatin1Char(' ') + person->Name() : person->Name());
}

// Starts the query on a worker and returns at once. On success the rows are shown before aDone
// runs, so the callback finds them in the model; on failure the list is emptied before aFailed.
// Each of the three callbacks may be empty.
void TDashboardListViewModel::Load(TQuery aQuery, std::function<void()> aDone, std::function<void(const QString&)> aFailed,
                                   std::function<void()> aFinally) {
    // The job sorts as the list is sorted now: a copy of the column's rule.
    const TDashboardSortColumn* column = FSortLoads ? SortColumn(FSortField) : nullptr;
    // A copy, because the found column points into FSortColumns, which SetSortTable() may replace
    // while the job runs.
    std::optional<TDashboardSortColumn> sort;
    if (column) sort = *column;
    const bool descending = FSortDescending;
    struct TResult {
        TDashboardLoaded Loaded;
        std::optional<QVariantList> SummaryRow;
    };
    // With a server summary row set, the job gets an empty summary function and adds nothing up;
    // Show() then builds the row from the server's own summary.
    Tasks().Run(
        kDashboardLoadChannel,
        [aQuery = std::move(aQuery), sort, descending, summaryOf = FServerSummaryRow ? TSummary() : FSummaryOf] {
            TResult r;
            r.Loaded = aQuery();
            if (sort) DashboardSortList(r.Loaded.Rows, *sort, descending);
            // The summary of a long list is the worker's to add up, not the GUI thread's.
            if (summaryOf) r.SummaryRow = summaryOf(r.Loaded.Rows);
            return r;
        },
        [this, aDone](TResult&& r) {
            Show(std::move(r.Loaded.Owner), std::move(r.Loaded.Rows), r.Loaded.Summary, std::move(r.SummaryRow));
            if (aDone) aDone();
        },
        [this, aFailed](const QString& aText) {
            // No rows and a zero summary, never the previous list.
            Show(nullptr, {}, nullptr);
            if (aFailed) aFailed(aText);
        },
        [aFinally] {
            if (aFinally) aFinally();
        });
}

// Puts a result on display; the order of the steps matters. The model must have the new rows
// before the old owner is let go, since until then it still points at the old ones. OwnerChanged()
// runs while aOwner still holds the new data, before it is moved into FOwner.
void TDashboardListViewModel::Show(std::shared_ptr<void> aOwner, QList<TDBObject*> aRows, const void* aSummary,
                                   std::optional<QVariantList> aSummaryRow) {
    FAllSelected = false;
    OwnerChanged(aOwner);
    FServerSummary = aSummary;
    FRows->SetRows(std::move(aRows));
    // The old rows go after the model let them go, on a worker: a long
    // list's are a hundred thousand objects (made on a worker too, and
    // touched by nothing else once the model has let them go).
    if (std::shared_ptr<void> old = std::exchange(FOwner, std::move(aOwner)))
        TTaskRunner::Pool().start([old = std::move(old)]() mutable { old.reset(); });
    // The server's row comes first, then the row the worker added up, and last a count made here.
    // A failed load brings no worker's row, so the count here runs over an empty list.
    if (FServerSummaryRow) FSummary->SetRows({FServerSummaryRow(FServerSummary)});
    else if (aSummaryRow) FSummary->SetRows({std::move(*aSummaryRow)});
    else if (FSummaryOf) FSummary->SetRows({FSummaryOf(FRows->RowList())});
}

// aRow must accept null, because a failed load leaves no server summary. It is called at once, so
// the summary line changes without waiting for a load.
void TDashboardListViewModel::SetServerSummaryRow(std::function<QVariantList(const void*)> aRow) {
    FServerSummaryRow = std::move(aRow);
    FSummary->SetRows({FServerSummaryRow(FServerSummary)});
}

void TDashboardListViewModel::CancelLoad() { Tasks().Cancel(kDashboardLoadChannel); }

bool TDashboardListViewModel::IsLoading() const {
    // Tasks() has no const form, hence the cast; asking changes nothing.
    return const_cast<TDashboardListViewModel*>(this)->Tasks().IsRunning(kDashboardLoadChannel);
}

void TDashboardListViewModel::SortRows(QList<TDBObject*>& aRows) const {
    const TDashboardSortColumn* column = SortColumn(FSortField);
    if (column) DashboardSortList(aRows, *column, FSortDescending);
}

// The rows come ordered by the server, so later loads keep the query's order. Field and direction
// are noted so that a first click on that same column reverses it instead of repeating the order
// already shown.
void TDashboardListViewModel::SetServerOrder(const QString& aField, bool aDescending) {
    FSortLoads = false;
    FSortField = aField;
    FSortDescending = aDescending;
}

void TDashboardListViewModel::SetSortTable(QList<TDashboardSortColumn> aColumns) { FSortColumns = std::move(aColumns); }

// The pointer is good until SetSortTable() replaces the table. An empty or unlisted field gives
// null, which callers take as "leave the order alone".
const TDashboardSortColumn* TDashboardListViewModel::SortColumn(const QString& aField) const {
    if (aField.isEmpty()) return nullptr;
    for (const TDashboardSortColumn& c : FSortColumns)
        if (c.Field == aField) return &c;
    return nullptr;
}

// A new column starts ascending and the same one again turns round: clicks on A, A, B give A
// ascending, A descending, B ascending. A column outside the sort table leaves order and
// remembered sort as they were, and returns false.
bool TDashboardListViewModel::SortByColumn(const QString& aField) {
    const TDashboardSortColumn* column = SortColumn(aField);
    QList<TDBObject*> rows = FRows->RowList();
    if (column) {
        if (aField == FSortField) {
            FSortDescending = !FSortDescending;
        } else {
            FSortField = aField;
            FSortDescending = false;
        }
        SortRows(rows);
    }
    FRows->SetRows(std::move(rows));
    return column != nullptr;
}

int TDashboardListViewModel::GetCountSelected() const { return FRows->CheckField() < 0 ? 0 : FRows->CheckedCount(FRows->CheckField()); }

// The flag is set even when the list has no check column; Show() clears it with the next result.
void TDashboardListViewModel::SetAllSelected(bool aSelected) {
    FAllSelected = aSelected;
    if (FRows->CheckField() >= 0) FRows->SetAllChecked(FRows->CheckField(), aSelected);
}

QList<TSendRecipient> TDashboardListViewModel::Recipients(int aMailingType, const TRecipientOf& aRecipientOf) const {
    QList<TSendRecipient> out;
    const int check = FRows->CheckField();
    if (check < 0 || !aRecipientOf) return out;
    for (int r = 0; r < FRows->RowCount(); ++r) {
        if (!FRows->Value(r, check).toBool()) continue;
        // aRecipientOf may give nothing for a row, so the result can be shorter than
        // GetCountSelected().
        if (auto recipient = aRecipientOf(*FRows->Row(r), aMailingType)) out << *recipient;
    }
    return out;
}

// Makes a member with just its id set, without a query. The collector owns it until the view model
// dies, so the caller must not delete it; each call adds another object.
TMemberView* TDashboardListViewModel::GetMemberForOpen(qint64 aMemberId) {
    auto member = std::make_unique<TMemberView>();
    member->SetId(aMemberId);
    return GarbageCollector().Add(std::move(member));
}
