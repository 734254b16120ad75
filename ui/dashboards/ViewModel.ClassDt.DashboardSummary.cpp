/*
 * Builds the grid of weekly class slots and the queries that fill it. Each column is a position in
 * one field table: the base class asks a cell function for the value at that position, and a sort
 * table keyed by the same field names orders the loaded rows on a click. The pickers live in named
 * bindings, all but the club starting at the value for all. A load copies those bindings into a
 * closure, so a picker changed afterwards counts from the next query built.
 */
#include "ViewModel.ClassDt.DashboardSummary.h"

#include "DB.Client.SchCEnt.h"
#include "DB.Schema.Views.h"
#include "Dashboard.ClassGroups.Rules.h"
#include "Sys.VarSettingsVantor.h"

namespace {

using TSlotRow = TSchCEntSubscribersDetailed;

// The position of each column in SlotFields, in the same order. SlotCell gets that position as its
// field number, so a column inserted, moved or removed in one list must change in the other too,
// or cells show under the wrong caption.
enum TSlotField { sfShortDesc, sfDescription, sfDay, sfStart, sfClassX, sfSeason, sfStudio, sfTrainer, sfPlaces, sfEnrolled };

QList<TGridField> SlotFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    return {{QStringLiteral("ClassDtShortDesc"), QStringLiteral("Abrev."), 100, left, TGridFieldKind::Html},
            {QStringLiteral("ClassDtDescription"), QStringLiteral("Turma"), 200, left},
            {QStringLiteral("DayOfTheWeek"), QStringLiteral("Dia da semana"), 95, left},
            {QStringLiteral("ClassStart"), QStringLiteral("Hora de início"), 90, left},
            {QStringLiteral("ClassXDescription"), QStringLiteral("Modalidade"), 180, left},
            {QStringLiteral("SeasonDescription"), QStringLiteral("Época"), 150, left},
            {QStringLiteral("StudioDescription"), QStringLiteral("Estúdio"), 145, left},
            {QStringLiteral("TrainerName"), QStringLiteral("Professor"), 130, left},
            {QStringLiteral("Availability"), QStringLiteral("Lotação"), 80, right, TGridFieldKind::Integer},
            {QStringLiteral("NrOfSubscribers"), QStringLiteral("Inscritos"), 80, right, TGridFieldKind::Integer}};
}

// The cast is unchecked. It holds because the query below puts nothing but TSlotRow objects into
// the loaded rows.
const TSlotRow& SlotOf(const TDBObject& aRow) { return static_cast<const TSlotRow&>(aRow); }

// The sort key of the start hour. The zero-padded 24-hour text sorts as the time does, so 09:30:00
// comes before 10:00:00, and it keeps the seconds that the visible cell drops.
QString SlotTime(const TSlotRow& r) { return r.ClassStart().Time().toString(QStringLiteral("HH:mm:ss")); }

QVariant SlotCell(const TDBObject& aRow, int aField) {
    const TSlotRow& r = SlotOf(aRow);
    switch (aField) {
    case sfShortDesc: return ClassGroupsRules::PaddedLink(r.SchClasId(), r.ClassDtShortDesc());
    case sfDescription: return r.ClassDtDescription();
    case sfDay: return r.DayOfTheWeek();
    case sfStart: return r.ClassStart().Time().toString(QStringLiteral("HH:mm"));
    case sfClassX: return r.ClassXDescription();
    case sfSeason: return r.SeasonDescription();
    case sfStudio: return r.StudioDescription();
    case sfTrainer: return r.TrainerName();
    case sfPlaces: return r.Availability();
    case sfEnrolled: return r.NrOfSubscribers();
    default: return {};
    }
}

// Ascending by a first key, then a second (texts by their code units).
template <typename TFirst, typename TThen>
TDashboardSortColumn SlotSort(const char* aField, TFirst aFirst, TThen aThen) {
    // The second key decides just when the first ones are equal: two slots on the same weekday,
    // sorted by DayOfTheWeek, fall back to their start hour. Rows equal on both keys answer false
    // both ways round, which a sort needs from its comparison. The key functions are captured by
    // value because the comparison outlives this call.
    return {QString::fromLatin1(aField), [aFirst, aThen](const TDBObject& a, const TDBObject& b) {
                const TSlotRow& l = SlotOf(a);
                const TSlotRow& r = SlotOf(b);
                const auto lf = aFirst(l), rf = aFirst(r);
                if (lf != rf) return lf < rf;
                return aThen(l) < aThen(r);
            }};
}

// Texts compared as the sort keys are: ordinal, case-sensitive.
struct TSlotText {
    QString Text;
    bool operator<(const TSlotText& o) const { return DashboardList::CompareText(Text, o.Text) < 0; }
    bool operator!=(const TSlotText& o) const { return Text != o.Text; }
};

TSlotText SlotShort(const TSlotRow& r) { return {r.ClassDtShortDesc()}; }
TSlotText SlotGroup(const TSlotRow& r) { return {r.ClassDtDescription()}; }
TSlotText SlotStart(const TSlotRow& r) { return {SlotTime(r)}; }
// Sorts by the weekday's number, since its name would put the days in alphabetical order.
int SlotDay(const TSlotRow& r) { return r.DayOfTheWeekId(); }
// A constant second key, for a column that has no tie-break: rows with the same group description
// compare as equal.
int SlotNothing(const TSlotRow&) { return 0; }

}  // namespace

TViewModelClassDtDashboardSummary::TViewModelClassDtDashboardSummary(QObject* aParent)
    : TDashboardListViewModel(SlotFields(), &SlotCell, {}, {}, {}, aParent) {
    // The club starts at the one in the settings, so a first load covers that club and not all of
    // them.
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetBinding(Club, int(settings.ClubId()), settings.ClubName());
    SetBinding(ClassX, ClassGroupsRules::kAll, QStringLiteral("Todas"));
    SetBinding(Trainer, ClassGroupsRules::kAll, QStringLiteral("Todos"));
    SetBinding(Season, ClassGroupsRules::kAll, QStringLiteral("Todas"));
    SetBinding(Studio, ClassGroupsRules::kAll, QStringLiteral("Todos"));
    SetBinding(DayOfWeekX, ClassGroupsRules::kAll, QStringLiteral("Todos os dias"), QStringLiteral("TDayOfWeekX"));
    SetBinding(ClassDt, ClassGroupsRules::kAll, QStringLiteral("Todas"));
    // Each name must match a field name in SlotFields. All ten columns have an entry, and most of
    // the text and number columns break ties by the group's description.
    SetSortTable({
        SlotSort("ClassDtShortDesc", &SlotShort, &SlotDay),
        SlotSort("ClassXDescription", [](const TSlotRow& r) { return TSlotText{r.ClassXDescription()}; }, &SlotGroup),
        SlotSort("DayOfTheWeek", &SlotDay, &SlotStart),
        SlotSort("ClassStart", &SlotStart, &SlotDay),
        SlotSort("ClassDtDescription", &SlotGroup, &SlotNothing),
        SlotSort("TrainerName", [](const TSlotRow& r) { return TSlotText{r.TrainerName()}; }, &SlotGroup),
        SlotSort("SeasonDescription", [](const TSlotRow& r) { return TSlotText{r.SeasonDescription()}; }, &SlotGroup),
        SlotSort("StudioDescription", [](const TSlotRow& r) { return TSlotText{r.StudioDescription()}; }, &SlotGroup),
        SlotSort("Availability", [](const TSlotRow& r) { return r.Availability(); }, &SlotGroup),
        SlotSort("NrOfSubscribers", [](const TSlotRow& r) { return r.NrOfSubscribers(); }, &SlotGroup),
    });
    // No caption is named so: the first click on any column sorts ascending.
    SetServerOrder(QStringLiteral("SchClasId.ClubId.Name"), false);
}

void TViewModelClassDtDashboardSummary::SetTrainer(int aId, const QString& aName) { SetBinding(Trainer, aId, aName); }

int TViewModelClassDtDashboardSummary::GetDayOfWeekEnumBinding() const { return ClassGroupsRules::DayFilter(BindingId(DayOfWeekX)); }

TDashboardListViewModel::TQuery TViewModelClassDtDashboardSummary::GetSchCEntSubscribersNumber(bool aEnabled) const {
    // Every picker value is read here, when the query is built, and copied into the closure. The
    // closure doesn't touch the view model, so it can run later or elsewhere without seeing
    // half-changed pickers.
    return [club = BindingId(Club), season = BindingId(Season), trainer = BindingId(Trainer), studio = BindingId(Studio),
            classX = BindingId(ClassX), classDt = BindingId(ClassDt), day = GetDayOfWeekEnumBinding(), aEnabled] {
        TDBClientSchCEnt client;
        // The rows are handed on as raw pointers, so the list that owns them travels along as
        // Owner and must live as long as they are shown. A null answer gives a load with no rows.
        auto owned = std::make_shared<TDBOwnedList<TSlotRow>>(
            client.GetSchCEntSubscribersNumber(club, season, trainer, studio, classX, classDt, day, aEnabled));
        TDashboardLoaded loaded;
        if (*owned)
            for (TSlotRow* r : **owned) loaded.Rows << r;
        loaded.Owner = owned;
        return loaded;
    };
}

const TSchCEntSubscribersDetailed* TViewModelClassDtDashboardSummary::Row(int aRow) const {
    return static_cast<const TSchCEntSubscribersDetailed*>(Rows()->Row(aRow));
}
