/*
 * Turns one dashboard query into task counts by state and shapes them for the tab's donut,
 * categories chart and staff grid. LoadData fixes the query and a matching filter record from the
 * tab's filters, runs the query in a job, copies the answer into plain parts and hands parts and
 * record on together. The panels' helpers then work on those parts without querying again. A click
 * on a panel takes the record of the load and narrows or widens it by state, category or staff
 * member, so that the detail opens on the same club and period.
 */
#include "ViewModel.DashboardCenter.TaskXV2.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Helpers.h"
#include "Dashboard.Kit.h"
#include "Enum.Translator.h"
#include "EnumHelper.h"
#include "Sys.Connection.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Sys.WidgetLogic.h"
#include "SysMisc.h"
#include "ViewModel.CalendarV2.h"

#include <QSet>

#include <algorithm>

// ---------------------------------------------------------------- the parts

TTaskXCounts TTaskXCounts::Of(const TTaskXDashboardBase* r) {
    // Serves the totals as well as the category and staff rows, which are passed in as the same
    // base type. A null record gives the default counts.
    TTaskXCounts c;
    if (!r) return c;
    c.Open = r->TotalOpen(), c.OpenExp = r->TotalOpenExp(), c.Scheduled = r->TotalScheduled(), c.ScheduledExp = r->TotalScheduledExp();
    c.Done = r->TotalDone(), c.DoneExp = r->TotalDoneExp(), c.Canceled = r->TotalCanceled(), c.CanceledExp = r->TotalCanceledExp();
    return c;
}

// Expired tasks are held apart from the others of their state, so the full count adds both: Open 5
// and OpenExp 2 give 7 here and 2 from Expired. A state outside the four counts as 0.
int TTaskXCounts::All(int aState) const {
    switch (aState) {
    case int(TTaskXStatus::tstOpen): return Open + OpenExp;
    case int(TTaskXStatus::tstDone): return Done + DoneExp;
    case int(TTaskXStatus::tstCanceled): return Canceled + CanceledExp;
    case int(TTaskXStatus::tstScheduled): return Scheduled + ScheduledExp;
    default: return 0;
    }
}

int TTaskXCounts::Expired(int aState) const {
    switch (aState) {
    case int(TTaskXStatus::tstOpen): return OpenExp;
    case int(TTaskXStatus::tstDone): return DoneExp;
    case int(TTaskXStatus::tstCanceled): return CanceledExp;
    case int(TTaskXStatus::tstScheduled): return ScheduledExp;
    default: return 0;
    }
}

// Copies everything needed into values, because the dashboard record is released as soon as
// GetTaskXDashboard returns. A null dashboard gives parts without rows, and null entries in its
// lists are skipped.
TTaskXDashboardParts TTaskXDashboardParts::Of(const TTaskXDashboard* aDashboard) {
    TTaskXDashboardParts p;
    if (!aDashboard) return p;
    p.Base = TTaskXCounts::Of(aDashboard->TaskXDashboardBase());
    for (const TTaskXDashboardType* t : aDashboard->TaskXDashboardType())
        if (t) p.Types << TTaskXTypeRow{t->EventTpId(), t->EventTitle(), t->EventColor(), TTaskXCounts::Of(t)};
    for (const TTaskXDashboardEntityStaff* s : aDashboard->TaskXDashEntityStaffList())
        if (s)
            p.Staff << TTaskXStaffRow{s->EntityId(), s->EntityName(), s->EntityTypeId(), s->EntityPhotoId(), s->EntityPhotoRV(),
                                      TTaskXCounts::Of(s)};
    return p;
}

// ---------------------------------------------------------------- the tab

TViewModelDashboardCenterTaskXV2::TViewModelDashboardCenterTaskXV2(QObject* aParent) : TViewModelBase(aParent) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    FClubId = settings.ClubId();
    FClubName = settings.ClubName();
    FSelectViewId = int(TDashboardTaskXDate::dtdTaskDeadLine);
    FSelectViewDesc = TEnumTranslator::Translate(TDashboardTaskXDate::dtdTaskDeadLine);
    // The permission is read once, here, and decides the starting staff filter: everyone with it,
    // the session's own entity without it.
    FStaffSectionEnabled = TSysVarPermissions::HasRolesUIPermission(WiderPermission);
    if (FStaffSectionEnabled) {
        FStaff = TTaskXStaffFilter{AllId, NoneId, QStringLiteral("Todos"), QStringLiteral("Todos")};
    } else {
        // Without the wider permission a staff member sees his own tasks.
        const auto& session = TSysConnection::GetInstance();
        SetEntityAt(session.EntityId(), session.Name(), session.EntityTypeId());
    }
}

TViewModelDashboardCenterTaskXV2::~TViewModelDashboardCenterTaskXV2() = default;

void TViewModelDashboardCenterTaskXV2::SetClubEnumBinding(qint64 aId, const QString& aName) {
    FClubId = aId;
    FClubName = aId == AllId ? QStringLiteral("Todos") : aName;
}

void TViewModelDashboardCenterTaskXV2::SetSelectViewEnumBinding(int aId, const QString& aDescription) {
    FSelectViewId = aId;
    FSelectViewDesc = aDescription;
}

// Two names are kept: the plain one goes into the filter record, while Name is the display form,
// which also depends on the entity type. Set them together here, or the two drift apart.
void TViewModelDashboardCenterTaskXV2::SetEntityAt(qint64 aId, const QString& aName, int aEntityTypeId) {
    FStaff.Id = aId;
    FStaff.EntityTypeId = aEntityTypeId;
    FStaff.ShortName = aName;
    FStaff.Name = DisplayName(aName, aEntityTypeId);
}

QList<int> TViewModelDashboardCenterTaskXV2::StaffEntityTypes() {
    return {int(TEntityType::etSaleman), int(TEntityType::etTrainer), int(TEntityType::etNutrio), int(TEntityType::etManager)};
}

QString TViewModelDashboardCenterTaskXV2::DisplayName(const QString& aName, int aEntityTypeId) {
    return TViewModelCalendarV2::StaffFilterName(aName, aEntityTypeId);
}

// From the first day of last month to the last millisecond of this month. On 15 January 2024 that
// is 1 December 2023 00:00 to 31 January 2024 23:59:59.999; stepping from the first of the month
// avoids day clipping and month lengths.
std::pair<TDateTime, TDateTime> TViewModelDashboardCenterTaskXV2::DefaultPeriod(const TDateTime& aNow) {
    const QDate today = aNow.Date();
    const QDate first(today.year(), today.month(), 1);
    return {TDateTime::FromDate(first.addMonths(-1)), TDateTime::FromDate(first.addMonths(1)).AddMs(-1)};
}

QString TViewModelDashboardCenterTaskXV2::PeriodRefusal(const TDateTime& aStart, const TDateTime& aEnd) {
    return DashboardHelpers::PeriodRefusal(aStart, aEnd);
}

// The detail's counterpart of Query: club, date kind, period and staff must be the same in both,
// or a detail would list other tasks than the ones counted. The panels start from this record and
// change only their own part of it.
TFrameFilterParams TViewModelDashboardCenterTaskXV2::FilterRecord(const TDateTime& aStart, const TDateTime& aEnd) const {
    TFrameFilterParams p;
    p.CalendarViewId = 4;  // the agenda's task list
    p.ClubId = int(FClubId);
    p.ClubName = FClubName;
    p.StartDate = aStart;
    p.EndDate = aEnd;
    p.SelectViewId = FSelectViewId;
    p.SelectViewDesc = FSelectViewDesc;
    p.EntityId = int(FStaff.Id);
    p.EntityName = FStaff.ShortName;
    p.EntityTypeEnum = FStaff.EntityTypeId;
    p.EntityRBId = int(AllId);
    p.EntityRBName = QString();
    p.EntityRBEntityTypeId = 0;
    return p;
}

// A copy of the filters by value, so the job reads nothing from the view model while the user goes
// on changing them.
TViewModelDashboardCenterTaskXV2::TQuery TViewModelDashboardCenterTaskXV2::Query(const TDateTime& aStart, const TDateTime& aEnd) const {
    TQuery q;
    q.CompanyId = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    q.ClubId = qint32(FClubId);
    q.DashboardTaskXDate = FSelectViewId;
    q.StartDate = aStart;
    q.EndDate = aEnd;
    q.EntityIdAT = qint32(FStaff.Id);
    q.EntityTypeId = FStaff.EntityTypeId;
    return q;
}

// Runs inside the job and touches no member: the client is created for this one call, and the
// result is copied before the record is released.
TTaskXDashboardParts TViewModelDashboardCenterTaskXV2::GetTaskXDashboard(const TQuery& q) {
    TDBClientDashBoard client;
    const TDBOwned<TTaskXDashboard> d =
        client.GetTaskXDashboard_V2(q.CompanyId, q.ClubId, q.DashboardTaskXDate, q.StartDate, q.EndDate, q.EntityIdAT, q.EntityTypeId);
    return TTaskXDashboardParts::Of(d.get());
}

void TViewModelDashboardCenterTaskXV2::LoadData(const TDateTime& aStart, const TDateTime& aEnd, const QSet<QString>& aKnownPhotos,
                                                std::function<void(TParts, const TFrameFilterParams&)> aDone,
                                                std::function<void(const QString&)> aFailed, std::function<void()> aFinally) {
    // Query, record and demo mode are all taken before the job starts. A filter changed during the
    // load therefore affects neither, and the record handed to aDone describes the rows that come
    // with it.
    const TQuery query = Query(aStart, aEnd);
    const TFrameFilterParams record = FilterRecord(aStart, aEnd);
    const bool demo = TSysVarSettingsVantor::GetInstance().DemoMode();
    // Held in shared pointers for the callbacks below, which test the function inside before
    // calling it: aDone and aFailed may be empty.
    auto done = std::make_shared<decltype(aDone)>(std::move(aDone));
    auto failed = std::make_shared<decltype(aFailed)>(std::move(aFailed));
    Tasks().Run(
        QStringLiteral("load"),
        [query, aKnownPhotos, demo] {
            auto parts = std::make_shared<TTaskXDashboardParts>(GetTaskXDashboard(query));
            // The portraits come in the job, each once: never while the grid paints.
            QList<TDashboardPhotos::TWanted> wanted;
            // The same three fields as in PhotoName, which the grid uses to name a row's portrait.
            // Change one and the other must follow, or the names no longer match.
            for (const TTaskXStaffRow& r : parts->Staff) wanted << TDashboardPhotos::TWanted{r.EntityId, r.EntityPhotoId, r.EntityPhotoRV};
            parts->Photos = TDashboardPhotos::Fetch(wanted, aKnownPhotos, demo);
            // The parts are shared as const from here on; the photos had to be added before this
            // point.
            return TParts(std::move(parts));
        },
        [this, done, record](TParts&& aParts) {
            // Set before aDone runs, so the stored parts and the ones handed over are the same
            // object.
            FDashboard = aParts;
            if (*done) (*done)(FDashboard, record);
        },
        [this, failed](const QString& aError) {
            // Empty parts rather than null, and not the previous ones: after a failure no figures
            // of an earlier filter remain here.
            FDashboard = std::make_shared<const TTaskXDashboardParts>();
            if (*failed) (*failed)(aError);
        },
        std::move(aFinally));
}

// ---------------------------------------------------------------- the state donut

namespace TaskXStatusPanel {

// Widens a record to all states and all categories, -9999999 being the id for "all" in both.
// Period, club and staff stay as they came; the record is taken by value, so the caller's own is
// unchanged.
TFrameFilterParams AllTasksRecord(TFrameFilterParams p, int aGrouping) {
    p.Grouping = aGrouping;
    p.TaskStatusId = -9999999;
    p.TaskStatusDesc = QStringLiteral("Todos");
    p.TaskTypeId = -9999999;
    p.TaskTypeDesc = QStringLiteral("Todas");
    p.ProspectFollowUp = false;
    return p;
}

const QList<TLegendRow>& LegendRows() {
    // Built on the first call and kept, so the titles stay in the language of that moment. The
    // order matters: Slices draws the ring in it.
    static const QList<TLegendRow> rows = {
        {"rcLengendRow1", TEnumTranslator::Translate(TTaskXStatus::tstOpen), QStringLiteral("#FF2692EF"), int(TTaskXStatus::tstOpen)},
        {"rcLengendRow2", TEnumTranslator::Translate(TTaskXStatus::tstScheduled), QStringLiteral("#FFFFC300"), int(TTaskXStatus::tstScheduled)},
        {"rcLengendRow3", TEnumTranslator::Translate(TTaskXStatus::tstDone), QStringLiteral("#FF57565C"), int(TTaskXStatus::tstDone)},
        {"rcLengendRow4", TEnumTranslator::Translate(TTaskXStatus::tstCanceled), QStringLiteral("#FFC70039"), int(TTaskXStatus::tstCanceled)},
    };
    return rows;
}

// Turns the counts into stretches of a 0 to 100 ring, each starting where the one before ended.
// Open 2, scheduled 1, done 1 and canceled 4 of 8 give 0-25, 25-37.5, 37.5-50 and 50-100. A state
// without tasks still gets its slice, normally of no width, so slices and legend rows keep the
// same index.
QList<TSlice> Slices(const TTaskXCounts& aCounts) {
    QList<TSlice> out;
    const double total = aCounts.Total();
    // No tasks, no slices; this also keeps the division below from a zero total.
    if (total <= 0) return out;
    double at = 0;
    const QList<TLegendRow>& rows = LegendRows();
    for (int i = 0; i < rows.size(); ++i) {
        const double count = aCounts.All(rows[i].State);
        // The last slice closes the ring.
        const double end = i + 1 == rows.size() ? 100.0 : at + count * 100.0 / total;
        out << TSlice{at, end, rows[i].Color, rows[i].Title, count};
        at = end;
    }
    return out;
}

QString Subtitle(int aCount, int aExpired) { return QStringLiteral("%1 (%2 Expiradas)").arg(aCount).arg(aExpired); }

TFrameFilterParams DetailsRecord(TFrameFilterParams p) {
    return AllTasksRecord(std::move(p), int(TGroupColumnsDashboardTaskXDetail::gcdtdTaskStatus));
}

// A click on one legend row: like AllTasksRecord grouped by state, but held to the one state,
// whose title is translated again from its number.
TFrameFilterParams RowRecord(TFrameFilterParams p, int aState) {
    p.Grouping = int(TGroupColumnsDashboardTaskXDetail::gcdtdTaskStatus);
    p.TaskStatusId = aState;
    p.TaskStatusDesc = TEnumTranslator::Translate(TTaskXStatus(aState));
    p.TaskTypeId = -9999999;
    p.TaskTypeDesc = QStringLiteral("Todas");
    p.ProspectFollowUp = false;
    return p;
}

}  // namespace TaskXStatusPanel

// ---------------------------------------------------------------- the categories chart

TViewModelDashboardCenterTaskXTaskTypeV2::TViewModelDashboardCenterTaskXTaskTypeV2(QObject* aParent)
    : TViewModelBase(aParent), FStatusId(int(TTaskXStatus::tstOpen)), FStatusDesc(TEnumTranslator::Translate(TTaskXStatus::tstOpen)) {}

// Only stores the state for the detail records. Sorted and Plot take the state as an argument, so
// the caller has to pass the new one and draw again.
void TViewModelDashboardCenterTaskXTaskTypeV2::SetTaskStatusFilterEnumBinding1(int aTaskStatusId, const QString& aTaskStatusDescription) {
    FStatusId = aTaskStatusId;
    FStatusDesc = aTaskStatusDescription;
}

// Canceled is left out: for it Key gives -1, Sorted keeps the order and Plot draws bars of length
// 0.
QList<int> TViewModelDashboardCenterTaskXTaskTypeV2::States() {
    return {int(TTaskXStatus::tstOpen), int(TTaskXStatus::tstScheduled), int(TTaskXStatus::tstDone)};
}

int TViewModelDashboardCenterTaskXTaskTypeV2::Key(const TTaskXTypeRow& aRow, int aState) {
    if (!States().contains(aState)) return -1;
    return aRow.Counts.All(aState);
}

// Fewest tasks first; equal counts go by title from Z to A. A with 3, B with 5 and C with 3 come
// out as C, A, B.
QList<TTaskXTypeRow> TViewModelDashboardCenterTaskXTaskTypeV2::Sorted(QList<TTaskXTypeRow> aRows, int aState) {
    // Without this return every key would be -1 and the rows would be reordered by title alone.
    if (!States().contains(aState)) return aRows;
    std::stable_sort(aRows.begin(), aRows.end(), [aState](const TTaskXTypeRow& a, const TTaskXTypeRow& b) {
        const int ka = Key(a, aState), kb = Key(b, aState);
        if (ka != kb) return ka < kb;
        return QString::compare(a.EventTitle, b.EventTitle, Qt::CaseSensitive) > 0;
    });
    return aRows;
}

// Bar i belongs to row i of aSorted, so BarRecord must be given the same list in the same order as
// the chart was drawn from.
TBarPlot TViewModelDashboardCenterTaskXTaskTypeV2::Plot(const QList<TTaskXTypeRow>& aSorted, int aState) {
    TBarPlot plot;
    plot.Horizontal = true;
    plot.ValueLabels = true;
    plot.BoldCategories = false;
    TBarSeriesPlot series;
    series.Name = QStringLiteral("srsTaskXType");
    series.Color = QColor(DefaultColor);
    double largest = 0;
    for (const TTaskXTypeRow& r : aSorted) {
        // Key's -1 for a state the chart does not offer becomes a bar of length 0.
        const double value = std::max(0, Key(r, aState));
        // The chart's category axis keeps one of equal labels: two categories
        // of one title differ by a trailing blank.
        QString label = QStringLiteral(" ") + r.EventTitle;
        while (plot.Categories.contains(label)) label += QLatin1Char(' ');
        // Three categories titled "Visita" become " Visita" with none, one and two trailing
        // blanks. The label is therefore no key back to the category; use the bar's index.
        plot.Categories << label;
        series.Values << value;
        // A category without a colour (or with none readable) is drawn grey.
        // "#RRGGBB" is opaque, as the colour picker writes it.
        const std::optional<QRgb> colour = TColorText::TextToColor(TColorText::FormatColorText(r.EventColor.trimmed(), false));
        series.BarColors << (colour ? QColor::fromRgba(*colour) : QColor(DefaultColor));
        largest = std::max(largest, value);
    }
    plot.Series.push_back(series);
    plot.ValueMin = 0;
    // Leaves 15% free beyond the longest bar: a largest count of 20 gives an axis up to 23. With
    // nothing to show the axis ends at 1, since a range from 0 to 0 could not be scaled.
    plot.ValueMax = largest > 0 ? largest * 1.15 : 1;
    return plot;
}

// Keeps the state chosen in the chart and opens all categories, grouped by category. Period, club
// and staff come from the record passed in.
TFrameFilterParams TViewModelDashboardCenterTaskXTaskTypeV2::DetailsRecord(TFrameFilterParams p) const {
    p.Grouping = int(TGroupColumnsDashboardTaskXDetail::gcdtdTaskType);
    p.TaskStatusId = FStatusId;
    p.TaskStatusDesc = FStatusDesc;
    p.ProspectFollowUp = false;
    p.TaskTypeId = -9999999;
    return p;
}

TFrameFilterParams TViewModelDashboardCenterTaskXTaskTypeV2::BarRecord(TFrameFilterParams p, const QList<TTaskXTypeRow>& aSorted,
                                                                       int aIndex) const {
    p = DetailsRecord(p);
    // An index outside the rows leaves the category at "all", so the result is the same as
    // DetailsRecord.
    if (aIndex >= 0 && aIndex < aSorted.size()) p.TaskTypeId = int(aSorted[aIndex].EventTpId);
    return p;
}

// ---------------------------------------------------------------- the staff grid

TViewModelDashboardCenterTaskXEntityIdATV2::TViewModelDashboardCenterTaskXEntityIdATV2(QObject* aParent) : TViewModelBase(aParent) {}

// LinkRecord looks rows up here by number, so the list must be in the order the grid shows.
void TViewModelDashboardCenterTaskXEntityIdATV2::SetSourceList(QList<TTaskXStaffRow> aRows) { FRows = std::move(aRows); }

// Copies the matching row into the current entity; an id not found leaves the previous one in
// place. LinkRecord takes its id from FRows itself, so a match is certain there.
void TViewModelDashboardCenterTaskXEntityIdATV2::GetEntity(qint64 aId) {
    for (const TTaskXStaffRow& r : FRows)
        if (r.EntityId == aId) {
            FEntityId = r.EntityId;
            FEntityType = r.EntityTypeId;
            FEntityName = r.EntityName;
        }
}

QString TViewModelDashboardCenterTaskXEntityIdATV2::NameCalc(const TTaskXStaffRow& aRow) {
    // This text is both the link's caption and its target, so a clicked link carries, for example,
    // "12 Tarefas" and not the staff member. The row has to be known from elsewhere.
    const QString total = QString::number(aRow.Counts.Total()) + QStringLiteral(" Tarefas");
    // The name is escaped because the cell is rich text: a "<" in it would otherwise be read as
    // markup. Both arguments go into one arg call, which fills the places in a single pass, so a
    // "%2" inside a name is not replaced.
    return QStringLiteral("<p><b><span style=\"font-size:14px\">%1</span></b>&nbsp;&nbsp;<br><a href=\"%2\"><font color=\"#266BA6\">%2</font></a></p>")
        .arg(TSysMisc::GetFirstLastName(aRow.EntityName).toHtmlEscaped(), total);
}

// Column numbers run from 0 to 3 in the same order as the states in CountOf: column 1 is
// CircleScheduled here and the scheduled tasks there. Change both arrays together; other columns
// give an empty name and a count of 0.
QString TViewModelDashboardCenterTaskXEntityIdATV2::CircleName(int aColumn) {
    static const char* const names[] = {"CircleOpen", "CircleScheduled", "CircleDone", "CircleCanceled"};
    return aColumn >= 0 && aColumn < 4 ? QString::fromLatin1(names[aColumn]) : QString();
}

int TViewModelDashboardCenterTaskXEntityIdATV2::CountOf(const TTaskXStaffRow& aRow, int aColumn) {
    static const int states[] = {int(TTaskXStatus::tstOpen), int(TTaskXStatus::tstScheduled), int(TTaskXStatus::tstDone),
                                 int(TTaskXStatus::tstCanceled)};
    return aColumn >= 0 && aColumn < 4 ? aRow.Counts.All(states[aColumn]) : 0;
}

QString TViewModelDashboardCenterTaskXEntityIdATV2::PhotoName(const TTaskXStaffRow& aRow, bool aDemoMode) {
    return TDashboardPhotos::NameOf(TDashboardPhotos::TWanted{aRow.EntityId, aRow.EntityPhotoId, aRow.EntityPhotoRV}, aDemoMode);
}

TFrameFilterParams TViewModelDashboardCenterTaskXEntityIdATV2::LinkRecord(const TFrameFilterParams& aRecord, int aRow) {
    // Starts from a blank record and copies field by field, so whatever is not listed here falls
    // back to its default. A field added to the tab's record must be added here too if the detail
    // needs it.
    TFrameFilterParams p;
    p.StartDate = aRecord.StartDate;
    p.EndDate = aRecord.EndDate;
    p.CalendarViewId = aRecord.CalendarViewId;
    p.SelectViewId = aRecord.SelectViewId;
    p.SelectViewDesc = aRecord.SelectViewDesc;
    p.ClubId = aRecord.ClubId;
    p.ClubName = aRecord.ClubName;
    p.EntityId = aRecord.EntityId;
    p.EntityTypeEnum = aRecord.EntityTypeEnum;
    p.EntityName = aRecord.EntityName;
    p.EntityRBId = aRecord.EntityRBId;
    p.EntityRBName = aRecord.EntityRBName;
    p.EntityRBEntityTypeId = aRecord.EntityRBEntityTypeId;
    p = TaskXStatusPanel::AllTasksRecord(p, int(TGroupColumnsDashboardTaskXDetail::gcdtdNonGrouped));
    // Without a valid row the staff filter of the tab stays in force.
    if (aRow < 0 || aRow >= FRows.size()) return p;
    const qint64 id = FRows[aRow].EntityId;
    // Id 0 is the row of tasks without a responsible person. It gets a record of its own with a
    // fixed caption instead of the row's name and type.
    if (id == 0) {
        p.EntityId = 0;
        p.EntityTypeEnum = 0;
        p.EntityName = QStringLiteral("Sem Responsável");
    } else if (id != -9999999) {
        // Also changes the view model's current entity, so the last row opened stays selected
        // after the call.
        GetEntity(id);
        p.EntityId = int(FEntityId);
        p.EntityTypeEnum = FEntityType;
        p.EntityName = FEntityName;
    }
    return p;
}

TFrameFilterParams TViewModelDashboardCenterTaskXEntityIdATV2::DetailsRecord(TFrameFilterParams p) {
    // All states and categories, one group per staff member; the staff filter in the record is
    // left as it is.
    return TaskXStatusPanel::AllTasksRecord(std::move(p), int(TGroupColumnsDashboardTaskXDetail::gcdtdTaskEntityAT));
}
