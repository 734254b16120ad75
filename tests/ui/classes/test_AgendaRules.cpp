// The agenda's rules without a server: the order of the event types, the
// category lists and their presets, the staff filter, titles and colours,
// the first hour shown, the moment a new item proposes, ids that do not fit,
// and the record a move sends.

#include "../framework/FrameworkTestUtil.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.Views.h"
#include "Sys.Exceptions.h"
#include "ViewModel.CalendarV2.h"

#include <gtest/gtest.h>

namespace {

using TTypes = QList<TCalendarEventType>;

// Reduces the types to their titles in order, so a failed comparison prints a readable list.
QStringList AgendaTitles(const TTypes& aTypes) {
    QStringList t;
    for (const auto& x : aTypes) t << x.Title;
    return t;
}

TEST(AgendaRules, EventTypesSortEnabledFirstByTitleWithTheLastGroupClassInFront) {
    // Sorted, the titles run C, Z aulas, a, b, then the disabled A, aa. Those of category 17 are
    // "Z aulas", "a" and "aa"; the last of them, "aa", moves to the front and the rest keep their
    // order.
    const TTypes types = {
        {1, QStringLiteral("b"), 3, {}, true},      {2, QStringLiteral("A"), -1, {}, false},
        {3, QStringLiteral("a"), 17, {}, true},     {4, QStringLiteral("Z aulas"), 17, {}, true},
        {5, QStringLiteral("C"), 9, {}, true},      {6, QStringLiteral("aa"), 17, {}, false},
    };
    // Ordinal: capitals before small letters; disabled after enabled; the
    // last category-17 type of that order ("aa", disabled) goes first.
    EXPECT_EQ(AgendaTitles(TViewModelCalendarV2::SortEventTypes(types)),
              (QStringList{"aa", "C", "Z aulas", "a", "b", "A"}));
    // Without group classes nothing moves to the front.
    const TTypes plain = {{1, QStringLiteral("b"), 3, {}, true}, {2, QStringLiteral("a"), 3, {}, false}};
    // "b" stays before "a" although its title sorts later, because being enabled counts before the
    // title.
    EXPECT_EQ(AgendaTitles(TViewModelCalendarV2::SortEventTypes(plain)), (QStringList{"b", "a"}));
}

TEST(AgendaRules, CategoryListsLeaveOutTheirCategoriesAndApplyPresets) {
    // One type for each category the rules treat specially, plus one without a category (id 6) and
    // a disabled one (id 7). Both lists are built from this same input, so their differences come
    // from the rules alone.
    const TTypes types = {
        {1, QStringLiteral("Aulas"), 17, {}, true},   {2, QStringLiteral("Disp."), 16, {}, true},
        {3, QStringLiteral("Ocupado"), 15, {}, true}, {4, QStringLiteral("Follow-up"), 11, {}, true},
        {5, QStringLiteral("PT"), 9, {}, true},       {6, QStringLiteral("Sem categoria"), -1, {}, true},
        {7, QStringLiteral("Antiga"), 3, {}, false},
    };
    // Gives the ids in row order, either of all rows or only of the checked ones; the first shows
    // what is listed, the second what starts selected.
    auto ids = [](const QList<TCalendarCategoryRow>& aRows, bool aCheckedOnly) {
        QList<qint64> out;
        for (const auto& r : aRows)
            if (!aCheckedOnly || r.Checked) out << r.Id;
        return out;
    };
    // Appointments: never availability; disabled only when shown; group classes unchecked when removed.
    EXPECT_EQ(ids(TViewModelCalendarV2::EventCategoryRows(types, false, false), false), (QList<qint64>{1, 3, 4, 5, 6}));
    // The second argument adds the disabled types: id 7 joins the list, while availability (id 2)
    // stays out.
    EXPECT_EQ(ids(TViewModelCalendarV2::EventCategoryRows(types, true, false), false), (QList<qint64>{1, 3, 4, 5, 6, 7}));
    // The third argument removes the group classes from the selection, so id 1 is missing from the
    // checked ids.
    EXPECT_EQ(ids(TViewModelCalendarV2::EventCategoryRows(types, false, true), true), (QList<qint64>{3, 4, 5, 6}));
    // Tasks: never busy, availability or group classes; presets check exactly what they name.
    struct TCase {
        // A type preset names a type by its id, not by its category; All means that no type is
        // preset.
        int TypePreset;
        bool FollowUp;
        QList<qint64> Checked;
    };
    // The presets add up: type 5 with follow-up checks 5 and also 4, the type of category 11.
    // Follow-up alone checks only 4, and with no preset every row is checked.
    for (const TCase& c : {TCase{CalendarIds::All, false, {4, 5, 6}}, TCase{5, true, {4, 5}}, TCase{CalendarIds::All, true, {4}},
                           TCase{6, false, {6}}}) {
        const auto rows = TViewModelCalendarV2::TaskCategoryRows(types, false, c.TypePreset, c.FollowUp);
        // The rows are the same for every preset; only the check marks change.
        EXPECT_EQ(ids(rows, false), (QList<qint64>{4, 5, 6}));
        EXPECT_EQ(ids(rows, true), c.Checked) << c.TypePreset << " " << c.FollowUp;
    }
}

TEST(AgendaRules, StaffChoicesGiveTheOwnerFiltersOfAppointmentsAndTasks) {
    // One staff choice and the two owner filters it must give, one for appointments and one for
    // tasks.
    struct TCase {
        TCalendarStaff Staff;
        TCalendarOwnerFilter Events;
        TCalendarOwnerFilter Tasks;
    };
    // Nobody becomes owner id 0, not the None value itself. Everyone gives All as the id in both,
    // but the entity type differs: All for appointments, None for tasks. A named person passes
    // through unchanged.
    const TCase cases[] = {
        {{CalendarIds::None, CalendarIds::None, QStringLiteral("Sem responsável")}, {0, CalendarIds::All}, {0, CalendarIds::All}},
        {{CalendarIds::All, CalendarIds::None, QStringLiteral("Todos")}, {CalendarIds::All, CalendarIds::All}, {CalendarIds::All, CalendarIds::None}},
        {{42, 5, QStringLiteral("P - Ana")}, {42, 5}, {42, 5}},
    };
    for (const TCase& c : cases) {
        const auto e = TViewModelCalendarV2::EventOwnerFilter(c.Staff);
        const auto t = TViewModelCalendarV2::TaskOwnerFilter(c.Staff);
        // Id and entity type are compared as a pair, so a failure shows both values together.
        EXPECT_EQ(std::pair(e.Id, e.EntityTypeId), std::pair(c.Events.Id, c.Events.EntityTypeId)) << c.Staff.Name.toStdString();
        EXPECT_EQ(std::pair(t.Id, t.EntityTypeId), std::pair(c.Tasks.Id, c.Tasks.EntityTypeId)) << c.Staff.Name.toStdString();
    }
    // The letter depends on the entity type: 5 gives "P - " and 4 gives "(C) ". With None as the
    // type the name stays bare.
    EXPECT_EQ(TViewModelCalendarV2::StaffFilterName(QStringLiteral("Ana Silva"), 5), QStringLiteral("P - Ana Silva"));
    EXPECT_EQ(TViewModelCalendarV2::StaffFilterName(QStringLiteral("Sem responsável"), CalendarIds::None), QStringLiteral("Sem responsável"));
    EXPECT_EQ(TViewModelCalendarV2::StaffChangeName(QStringLiteral("Rui"), 4), QStringLiteral("(C) Rui"));
}

// The same event, then the same task, gains one field at a time. Each step must override the one
// before, so the order of the setters is the order of precedence being tested.
TEST(AgendaRules, TitlesOfAppointmentsAndTaskSummaries) {
    TObjectArena arena;
    auto* e = arena.Make<TEventView>();
    // An event with neither title nor person falls back to this text.
    EXPECT_EQ(TViewModelCalendarV2::EventItemTitle(*e), QStringLiteral("Sem cliente"));
    e->SetTitle(QStringLiteral("Reunião"));
    EXPECT_EQ(TViewModelCalendarV2::EventItemTitle(*e), QStringLiteral("Reunião"));
    auto* m = arena.Make<TMemberView>();
    m->SetId(12);
    m->SetName(QStringLiteral("Ana Maria Costa Silva"));
    m->SetCustomCod(QStringLiteral("S00012"));
    // Type 0 uses the member's own code in front of the name, and the name is cut to first and
    // last: "Ana Maria Costa Silva" becomes "Ana Silva".
    m->SetEntityTypeId(0);
    e->SetEntityIdRB(m);
    EXPECT_EQ(TViewModelCalendarV2::EventItemTitle(*e), QStringLiteral("S00012 - Ana Silva"));
    auto* p = arena.Make<TProspecView>();
    p->SetId(57);
    p->SetName(QStringLiteral("Rui Lopes"));
    p->SetEntityTypeId(2);
    // Replaces the member. For type 2 the code is built from the id, so 57 gives "PRS57".
    e->SetEntityIdRB(p);
    EXPECT_EQ(TViewModelCalendarV2::EventItemTitle(*e), QStringLiteral("PRS57 - Rui Lopes"));

    auto* t = arena.Make<TTaskXResume>();
    t->SetEventTitle(QStringLiteral("Follow-up"));
    EXPECT_EQ(TViewModelCalendarV2::TaskItemTitle(*t), QStringLiteral("Follow-up"));
    // For a task the description wins over the event title, and the person set below wins over
    // both.
    t->SetDescription(QStringLiteral("Ligar"));
    EXPECT_EQ(TViewModelCalendarV2::TaskItemTitle(*t), QStringLiteral("Ligar"));
    t->SetEntityIdRB(57);
    t->SetEntityIdRBName(QStringLiteral("Rui Lopes"));
    t->SetEntityIdRBEntityTypeId(2);
    EXPECT_EQ(TViewModelCalendarV2::TaskItemTitle(*t), QStringLiteral("PRS57 - Rui Lopes"));
    EXPECT_EQ(TViewModelCalendarV2::MoreTasksText(1), QStringLiteral("+ 1 tarefa"));
    EXPECT_EQ(TViewModelCalendarV2::MoreTasksText(3), QStringLiteral("+ 3 tarefas"));
    // For type 2 the code passed in ("x") is ignored and the id decides.
    EXPECT_EQ(TViewModelCalendarV2::EntityCode(2, 57, QStringLiteral("x")), QStringLiteral("PRS57"));
    EXPECT_EQ(TViewModelCalendarV2::EntityPrompt(0), QStringLiteral("Nome ou código"));
    EXPECT_EQ(TViewModelCalendarV2::EntityPrompt(2), QStringLiteral("Nome"));
}

TEST(AgendaRules, ColoursConvertAndHalfTransparentOnlyFromFullOpacity) {
    // With eight digits the first two are the opacity, not the red; reading them as a colour would
    // shift every channel. Six digits mean fully opaque, and both "#" and "$" are accepted as the
    // prefix.
    EXPECT_EQ(TViewModelCalendarV2::StringToAlphaColor(QStringLiteral("#FF1E88E5")), QColor(0x1E, 0x88, 0xE5));
    EXPECT_EQ(TViewModelCalendarV2::StringToAlphaColor(QStringLiteral("#1E88E5")), QColor(0x1E, 0x88, 0xE5));
    EXPECT_EQ(TViewModelCalendarV2::StringToAlphaColor(QStringLiteral("$801E88E5")).alpha(), 0x80);
    // Text that is no hex colour gives an invalid colour, which callers can test for.
    EXPECT_FALSE(TViewModelCalendarV2::StringToAlphaColor(QStringLiteral("azul")).isValid());
    // Only the leading FF becomes 80; the prefix and the colour digits stay as they were. Without
    // opacity digits, as in the third check, the text comes back unchanged.
    EXPECT_EQ(TViewModelCalendarV2::HalfTransparentColor(QStringLiteral("#FFFFC107")), QStringLiteral("#80FFC107"));
    EXPECT_EQ(TViewModelCalendarV2::HalfTransparentColor(QStringLiteral("$FF00FF00")), QStringLiteral("$8000FF00"));
    EXPECT_EQ(TViewModelCalendarV2::HalfTransparentColor(QStringLiteral("#1E88E5")), QStringLiteral("#1E88E5"));
}

TEST(AgendaRules, ThePlannersStartAnHourBeforeNowButNeverBeforeMidnight) {
    const TDateTime day = TDateTime::FromDate(2026, 1, 5);
    EXPECT_EQ(TViewModelCalendarV2::FirstHourShown(day.AddMinutes(30)), 0);  // not 23:00 of the day shown
    // 10:15 less an hour is 9:15, of which only the hour counts: 9.
    EXPECT_EQ(TViewModelCalendarV2::FirstHourShown(day.AddHours(10).AddMinutes(15)), 9);
    EXPECT_EQ(TViewModelCalendarV2::FirstHourShown(day.AddHours(1)), 0);
}


// A new item with no time picked proposes the hour after now while the
// period shown holds today; a later (or earlier) week or day on screen gives
// its own day, at now's time.
TEST(AgendaRules, ANewItemProposesADayOfThePeriodShown) {
    const TDateTime now = TDateTime::FromDate(2026, 1, 7).AddHours(10).AddMinutes(20);  // a Wednesday
    // Week chooses the period tested against today: the whole week around Shown, or its day alone.
    const struct {
        TDateTime Shown;
        bool Week;
        TDateTime Proposed;
    } cases[] = {
        {TDateTime::FromDate(2026, 1, 7), true, now},                                    // this week, on today
        {TDateTime::FromDate(2026, 1, 11), true, now},                                   // this week's Sunday
        {TDateTime::FromDate(2026, 1, 14), true, TDateTime::FromDate(2026, 1, 14).AddHours(10).AddMinutes(20)},
        {TDateTime::FromDate(2025, 12, 31), true, TDateTime::FromDate(2025, 12, 31).AddHours(10).AddMinutes(20)},
        {TDateTime::FromDate(2026, 1, 7).AddHours(18), false, now},                      // today's day alone
        {TDateTime::FromDate(2026, 1, 8), false, TDateTime::FromDate(2026, 1, 8).AddHours(10).AddMinutes(20)},
        {TDateTime(), true, now},                                                        // nothing shown yet
    };
    // Now is Wednesday 7 January, so its week runs from the 5th to the 11th. Shown on the 11th
    // gives now itself, and on the 14th gives the 14th at 10:20. The time of day in Shown does not
    // count: the 7th at 18:00 still gives now.
    for (const auto& c : cases)
        EXPECT_EQ(TViewModelCalendarV2::NewItemMoment(now, c.Shown, c.Week), c.Proposed)
            << c.Shown.ToQDateTime().toString(Qt::ISODate).toStdString() << " " << c.Week;
}

// The record a move sends: a series keeps its last day and takes the new end
// time; a single appointment takes the new end; the studio link follows a drop.
TEST(AgendaRules, AMoveChangesACopyAsEachKindOfAppointmentNeeds) {
    TObjectArena arena;
    // A single appointment of one hour with a studio, so that both a changed end and a removed
    // studio can be seen.
    auto* single = arena.Make<TEventView>();
    single->SetStartEvent(TDateTime::EncodeDateTime(2026, 1, 5, 10, 0));
    single->SetEndEvent(TDateTime::EncodeDateTime(2026, 1, 5, 11, 0));
    single->SetDuration(60);
    auto* studio = arena.Make<TStudioView>();
    studio->SetId(3);
    studio->SetDescription(QStringLiteral("Estúdio 1"));
    single->SetStudioId(studio);
    // For a series the end holds two things: its date is the last day of the series and its time
    // is when each occurrence ends. A frequency other than 0 marks it as one.
    auto* series = arena.Make<TEventView>();
    series->SetStartEvent(TDateTime::EncodeDateTime(2026, 1, 7, 18, 0));
    series->SetEndEvent(TDateTime::EncodeDateTime(2099, 12, 31, 19, 0));
    series->SetDuration(60);
    series->SetEventFrequencyId(2);

    // From 14:30 to 16:00 is 90 minutes, against the 60 of both records, so an unchanged duration
    // would show.
    const TCalendarMove later{TDateTime::EncodeDateTime(2026, 1, 6, 14, 30), TDateTime::EncodeDateTime(2026, 1, 6, 16, 0)};
    {
        auto copy = TViewModelCalendarV2::CopyEvent(*single);
        // The move is applied to the copy, and a new studio record, when one is needed, comes from
        // that copy through the function passed in.
        TViewModelCalendarV2::ApplyMove(*copy.Event, later, [&copy] { return copy.NewStudio(); });
        EXPECT_EQ(copy.Event->StartEvent(), later.Start);
        EXPECT_EQ(copy.Event->EndEvent(), later.End);
        EXPECT_EQ(copy.Event->Duration(), 90);
        EXPECT_EQ(single->StartEvent(), TDateTime::EncodeDateTime(2026, 1, 5, 10, 0));  // the shown record stays
    }
    {
        auto copy = TViewModelCalendarV2::CopyEvent(*series);
        TViewModelCalendarV2::ApplyMove(*copy.Event, later, [&copy] { return copy.NewStudio(); });
        // The day stays 31 December 2099 and only the time moves from 19:00 to 16:00. Taking the
        // whole new end would finish the series on 6 January 2026.
        EXPECT_EQ(copy.Event->EndEvent(), TDateTime::EncodeDateTime(2099, 12, 31, 16, 0));
        EXPECT_EQ(copy.Event->Duration(), 90);
    }
    {
        // SetStudio tells a drop that decides the studio from a move that leaves it alone. The
        // copy starts with studio 3, so a null link afterwards shows that it was cleared.
        TCalendarMove none = later;
        none.SetStudio = true;
        none.StudioId = CalendarIds::None;
        auto copy = TViewModelCalendarV2::CopyEvent(*single);
        TViewModelCalendarV2::ApplyMove(*copy.Event, none, [&copy] { return copy.NewStudio(); });
        EXPECT_EQ(copy.Event->StudioId(), nullptr);  // never a studio -9999997
    }
    {
        TCalendarMove other = later;
        other.SetStudio = true;
        other.StudioId = 8;
        other.StudioName = QStringLiteral("Piscina");
        // The series has no studio to begin with, so the link has to be a new record filled with
        // the id and name of the drop.
        auto copy = TViewModelCalendarV2::CopyEvent(*series);
        TViewModelCalendarV2::ApplyMove(*copy.Event, other, [&copy] { return copy.NewStudio(); });
        ASSERT_NE(copy.Event->StudioId(), nullptr);
        EXPECT_EQ(copy.Event->StudioId()->Id(), 8);
        EXPECT_EQ(copy.Event->StudioId()->Description(), QStringLiteral("Piscina"));
    }
}

}  // namespace
