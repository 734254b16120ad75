// The access tab's and its detail screens' rules headless: the period
// checks, each tile's record, the bars per day and per day and hour (a row
// stamped at a time of day counts in its day), the links of the entries'
// grid, the tab's height, the sort cycles, the weekly averages' level ticks
// and recipients, and the absences' cells, sort table and recipients.

#include "AccReqDashboards.Rules.h"
#include "DB.Schema.Views.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.AccReqAccesses.Absence.Dashboard.h"
#include "ViewModel.AccReqAccesses.Dashboard.h"
#include "ViewModel.AccReqAccesses.TopEnteriesDetails.Dashboard.h"
#include "ViewModel.AccReqAccesses.WeeklyAverage.Dashboard.h"
#include "ViewModel.DashboardCenter.AccReqAccesses.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

using namespace AccReqDashboards;

// A moment in 2026: midnight of the day, then the hours and minutes added. AdDay(3, 7, 23, 59) is
// 7 March at 23:59, and without the last two arguments it is the day's first moment.
TDateTime AdDay(int aMonth, int aDay, int aHour = 0, int aMinute = 0) {
    return TDateTime::FromDate(2026, aMonth, aDay).AddHours(aHour).AddMinutes(aMinute);
}

// Builds the entry rows for the bar functions. The arena makes the rows and FRows holds plain
// pointers to them in the order added, so the helper has to outlive the use of what Rows()
// returns.
class TAdEntriesRows {
public:
    const TAccessEntriesPerDayView* Row(const TDateTime& aAt, int aTotal) {
        auto* r = FArena.Make<TAccessEntriesPerDayView>();
        r->SetCheckIn(aAt);
        r->SetTotalCheckIn(aTotal);
        FRows << r;
        return r;
    }
    const QList<const TAccessEntriesPerDayView*>& Rows() const { return FRows; }

private:
    TObjectArena FArena;
    QList<const TAccessEntriesPerDayView*> FRows;
};

}  // namespace

// The limit is on the distance between the two dates, not on the calendar days touched: 1 March to
// 1 April touches 32 days but is 31 apart, so it passes.
TEST(AccReqDashboardsRules, TabPeriodChecks) {
    struct TCase {
        TDateTime Start, End;
        QString Refusal;
    } cases[] = {
        {AdDay(3, 1), AdDay(4, 1), QString()},                  // 31 days apart: accepted
        {AdDay(3, 1), AdDay(4, 2), MonthTooLong},               // 32
        {AdDay(3, 2), AdDay(3, 1), EndBeforeStart},             // a day back
        {AdDay(3, 1, 18), AdDay(3, 1, 9), QString()},           // the same day, whatever the hours
        {AdDay(3, 1), AdDay(3, 7), QString()},
    };
    for (const TCase& c : cases) EXPECT_EQ(TabPeriodRefusal(c.Start, c.End), c.Refusal) << c.Start.Date().toString().toStdString();
    // The lists' check has its own refusal text and also accepts a period that starts and ends on
    // one day.
    EXPECT_EQ(ListPeriodRefusal(AdDay(3, 7), AdDay(3, 1)), BadDates);
    EXPECT_EQ(ListPeriodRefusal(AdDay(3, 1), AdDay(3, 1)), QString());
    // Equal ends are a valid range. A 0 as the upper end is exempt from the order check; without
    // that, 400 to 0 would be refused just as 16 to 15 is.
    EXPECT_EQ(RangeRefusal(16, 15), BadRange);
    EXPECT_EQ(RangeRefusal(15, 15), QString());
    EXPECT_EQ(RangeRefusal(400, 0), QString());  // no upper bound
}

// TileParams starts from the tab's record and changes what the tile's screen needs. The tab here
// holds a period that ended before today, and today has a time of day, so the test can tell which
// of the two a date came from.
TEST(AccReqDashboardsRules, EachTileHandsItsScreenItsRecord) {
    TFrameFilterParams tab;
    tab.ClubId = 2;
    tab.ClubName = QStringLiteral("Clube 2");
    tab.StartDate = AdDay(3, 1);
    tab.EndDate = AdDay(3, 7, 23, 59);
    tab.AbsenceDays = TFrameFilterParams::AllId;
    const TDateTime today = AdDay(3, 9, 15, 30);

    const TFrameFilterParams a7 = TileParams(TTile::fraraAbsent7Days, tab, today);
    EXPECT_EQ(a7.MemberStatusId, 1);
    EXPECT_EQ(a7.MemberStatusDesc, QStringLiteral("Ativo"));
    EXPECT_EQ(a7.AbsenceDaysFrom, 7);
    EXPECT_EQ(a7.AbsenceDaysTo, 14);
    // Not -9999999: the range reaches the absences screen.
    EXPECT_EQ(a7.AbsenceDays, 0);
    // The two absence ranges meet without overlapping: 7 to 14 days, then 15 to 30. A member
    // absent for 14 days belongs to the first tile, one absent for 15 to the second. The club
    // still comes from the tab.
    const TFrameFilterParams a14 = TileParams(TTile::fraraAbsent14Days, tab, today);
    EXPECT_EQ(a14.AbsenceDaysFrom, 15);
    EXPECT_EQ(a14.AbsenceDaysTo, 30);
    EXPECT_EQ(a14.ClubId, 2);

    const TFrameFilterParams block = TileParams(TTile::fraraAbsentBlock, tab, today);
    EXPECT_EQ(block.Block, 1);
    EXPECT_EQ(block.BlockType, 1);
    EXPECT_FALSE(block.ShowCreateDate);

    const TFrameFilterParams staff = TileParams(TTile::fraraAnalysisEnteriesStaff, tab, today);
    EXPECT_EQ(staff.StartDate, tab.StartDate);
    EXPECT_EQ(staff.EndDate, tab.EndDate);
    // The period stays the tab's, 1 to 7 March, but the times are built on today's date: 9 March
    // from 00:00 to 23:59:59.999, with the 15:30 dropped.
    EXPECT_EQ(staff.StartTime, AdDay(3, 9));
    EXPECT_EQ(staff.EndTime, AdDay(3, 10).AddMs(-1));
    EXPECT_EQ(staff.EntityTypeEnum, 5);
    EXPECT_EQ(staff.EntityTypeEnumDesc, QStringLiteral("Professor"));
    EXPECT_EQ(staff.EntityId, TFrameFilterParams::AllId);

    // These two screens take the tab's record unchanged. Comparing whole records also catches a
    // field altered by mistake, such as AbsenceDays, which must still be AllId here.
    for (TTile t : {TTile::fraraAbsentTopEnteries, TTile::fraraWeeklyAverage}) EXPECT_EQ(TileParams(t, tab, today), tab);

    EXPECT_EQ(PlacedTiles().size(), 6);
    EXPECT_EQ(LookOf(TTile::fraraAbsent7Days).Description, QStringLiteral("Ausentes há mais de 7 dias"));
    EXPECT_EQ(LookOf(TTile::fraraAbsentBlock).Value, QStringLiteral("Bloqueados"));
    // The counts differ so that a swap would show: the 7-day tile takes the first, 4, and the
    // 14-day tile the second, 9.
    EXPECT_EQ(TileCount(TTile::fraraAbsent7Days, 4, 9), 4);
    EXPECT_EQ(TileCount(TTile::fraraAbsent14Days, 4, 9), 9);
}

// The period runs from 9 to 15 March, seven days with both ends counted, and rows exist for three
// of them. The other four days still get a bar with 0, so a bar's index is its distance in days
// from the start.
TEST(AccReqDashboardsRules, DayBarsCountEveryCalendarDayOfThePeriod) {
    TAdEntriesRows f;
    f.Row(AdDay(3, 9), 5);
    f.Row(AdDay(3, 11, 14, 30), 3);  // a time of day: still its day
    f.Row(AdDay(3, 15), 2);
    const QList<TBar> bars = DayBars(f.Rows(), AdDay(3, 9), AdDay(3, 15, 23, 59));
    ASSERT_EQ(bars.size(), 7);
    EXPECT_EQ(bars.front().Label, QStringLiteral("9-03"));
    EXPECT_EQ(bars.back().Label, QStringLiteral("15-03"));
    const QList<int> values = {5, 0, 3, 0, 0, 0, 2};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(bars[i].Value, values[i]) << i;
    // Without rows there are no bars at all, rather than seven bars of 0, although the period is
    // as long as before.
    EXPECT_TRUE(DayBars({}, AdDay(3, 9), AdDay(3, 15)).isEmpty());
}

// The period crosses a month's end: seven days from 25 to 31 January and three in February, so 10
// times 24 gives 240 bars. A bar's index is the days since the start times 24, plus the hour.
TEST(AccReqDashboardsRules, HourBarsGiveEachDayItsTwentyFourHours) {
    TAdEntriesRows f;
    f.Row(AdDay(1, 25, 7), 4);
    f.Row(AdDay(2, 3, 23), 1);
    f.Row(AdDay(1, 31, 14, 20), 2);  // minutes into the hour
    const QList<TBar> bars = HourBars(f.Rows(), AdDay(1, 25), AdDay(2, 3, 23, 59));
    ASSERT_EQ(bars.size(), 240);
    EXPECT_EQ(bars[0].Label, QStringLiteral("0:00"));
    EXPECT_EQ(bars[23].Label, QStringLiteral("23:00"));
    EXPECT_EQ(bars[7].Value, 4);
    // 31 January is six days after the start, so 14:20 falls in bar 6 * 24 + 14 = 158.
    EXPECT_EQ(bars[6 * 24 + 14].Value, 2);
    EXPECT_EQ(bars[239].Value, 1);
    // The sum equals the rows' 4 + 1 + 2, which shows that no row was lost or counted twice.
    int total = 0;
    for (const TBar& b : bars) total += b.Value;
    EXPECT_EQ(total, 7);
}

// The second tick gives the step and the last one the top of the axis, the first multiple of the
// step that reaches the greatest bar: 23 with steps of 5 ends at 25, while 4 with steps of 1 ends
// at 4. A greatest bar of 0 still gets a tick at 1, so the axis keeps a length.
TEST(AccReqDashboardsRules, CountTicksAreWholeStepsUpToTheGreatestBar) {
    struct TCase {
        int Greatest, Step, Top;
    } cases[] = {{0, 1, 1}, {4, 1, 4}, {9, 2, 10}, {23, 5, 25}, {48, 10, 50}, {1234, 500, 1500}};
    for (const TCase& c : cases) {
        const auto ticks = CountTicks(c.Greatest);
        ASSERT_GE(ticks.size(), 2) << c.Greatest;
        EXPECT_EQ(ticks[1].second, c.Step) << c.Greatest;
        EXPECT_EQ(ticks.back().second, c.Top) << c.Greatest;
    }
}

// The record starts out narrowed to one person, 44, so the test can show that the links drop the
// person while the club, the zone and the distinct flag are kept.
TEST(AccReqDashboardsRules, DateLinksAndTheDetailGlyphOpenTheAccessList) {
    TFrameFilterParams p;
    p.ClubId = 2;
    p.AccZoneId = 3;
    p.AccReqMoveFilter = 1;
    p.DistincAccessByDay = true;
    p.StartDate = AdDay(3, 1);
    p.EndDate = AdDay(3, 15);
    p.EntityId = 44;
    p.EntityName = QStringLiteral("Ana");

    // For an hour, both dates are the clicked moment and the times bound the hour: 14:00 up to
    // 14:59:59.999, one millisecond before 15:00. The times are compared by their part of the day,
    // so the test leaves their date open.
    const TFrameFilterParams hour = DateLinkParams(p, AdDay(3, 12, 14), true);
    EXPECT_EQ(hour.StartDate, AdDay(3, 12, 14));
    EXPECT_EQ(hour.EndDate, AdDay(3, 12, 14));
    EXPECT_EQ(hour.StartTime.MsOfDay(), AdDay(3, 12, 14).MsOfDay());
    EXPECT_EQ(hour.EndTime.MsOfDay(), AdDay(3, 12, 15).MsOfDay() - 1);
    const TFrameFilterParams day = DateLinkParams(p, AdDay(3, 12), false);
    EXPECT_EQ(day.StartDate, AdDay(3, 12));
    // For a whole day the end date itself reaches the day's last millisecond, unlike the hour's,
    // which equals its start.
    EXPECT_EQ(day.EndDate, AdDay(3, 13).AddMs(-1));
    EXPECT_EQ(day.StartTime.MsOfDay(), 0);
    EXPECT_EQ(day.EndTime.MsOfDay(), TDateTime::MsPerDay - 1);
    // Both kinds of link must open the entries of all clients; a 44 left in the record would
    // narrow the list to one person.
    for (const TFrameFilterParams& q : {hour, day}) {
        EXPECT_EQ(q.EntityTypeEnum, 0);
        EXPECT_EQ(q.EntityTypeEnumDesc, QStringLiteral("Clientes"));
        EXPECT_EQ(q.EntityId, TFrameFilterParams::AllId);
        EXPECT_TRUE(q.EntityName.isEmpty());
        EXPECT_EQ(q.ClubId, 2);
        EXPECT_EQ(q.AccZoneId, 3);
        EXPECT_TRUE(q.DistincAccessByDay);
    }
    // The detail glyph keeps the whole period, 1 to 15 March, and takes its times from the moment
    // passed in: 20 March at 11:00 becomes that day from its first to its last millisecond.
    const TFrameFilterParams detail = DetailParams(p, AdDay(3, 20, 11));
    EXPECT_EQ(detail.StartDate, AdDay(3, 1));
    EXPECT_EQ(detail.EndDate, AdDay(3, 15));
    EXPECT_EQ(detail.StartTime, AdDay(3, 20));
    EXPECT_EQ(detail.EndTime, AdDay(3, 21).AddMs(-1));
    EXPECT_EQ(detail.EntityId, TFrameFilterParams::AllId);
    // The hour form shows the time after the date. In the day form the date fills the link's text,
    // which the angle brackets around it check.
    EXPECT_TRUE(CheckInLink(AdDay(3, 12, 14), true).contains(QStringLiteral("12-03-2026 14:00")));
    EXPECT_TRUE(CheckInLink(AdDay(3, 12, 14), false).contains(QStringLiteral(">12-03-2026<")));
}

// 840 is the tab's least height: panels of 472 and 752 both end there. A panel of 792 passes it
// and gives 846, which is 54 more than the panel.
TEST(AccReqDashboardsRules, TheTabGrowsWithThePanel) {
    EXPECT_EQ(PanelHeight(0), 472);
    EXPECT_EQ(TabHeight(PanelHeight(0)), 840);
    EXPECT_EQ(TabHeight(752), 840);
    EXPECT_EQ(TabHeight(792), 846);
}

TEST(AccReqDashboardsRules, TheTabStartsOnEffectiveEntriesOfTheSignedInClub) {
    // The settings are one object for the whole process, and the club is set before the view model
    // is made so that its starting choice can come from there.
    TSysVarSettingsVantor::GetInstance().SetClubId(3);
    TSysVarSettingsVantor::GetInstance().SetClubName(QStringLiteral("Clube 3"));
    TViewModelDashboardCenterAccReqAccesses vm;
    EXPECT_EQ(vm.ClubEnumBinding().Id(), 3);
    EXPECT_EQ(vm.AccessesEnumBinding().Id(), 1);
    EXPECT_EQ(vm.AccessesEnumBinding().Description(), QStringLiteral("Acessos efetivos"));
    EXPECT_EQ(vm.AccZoneEnumBinding().Id(), TFrameFilterParams::AllId);
    EXPECT_EQ(vm.AccDevEnumBinding().Description(), QStringLiteral("Todos"));
    EXPECT_EQ(vm.Summary().AbsenceCount7, 0);
    // Params widens the picked moments to whole days: 1 March at 10:00 goes back to midnight, and
    // 7 March at 9:00 goes on to that day's last millisecond.
    const TFrameFilterParams p = vm.Params({}, AdDay(3, 1, 10), AdDay(3, 7, 9), true);
    EXPECT_EQ(p.StartDate, AdDay(3, 1));
    EXPECT_EQ(p.EndDate, AdDay(3, 8).AddMs(-1));
    EXPECT_EQ(p.ClubId, 3);
    EXPECT_EQ(p.AccReqMoveFilter, 1);
    EXPECT_TRUE(p.DistincAccessByDay);
}

TEST(AccReqDashboardsRules, EntriesSortCyclesAndKeepDateOrderOnTies) {
    TViewModelAccReqAccessesDashboard vm;
    QAbstractItemModelTester tester(vm.Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    TObjectArena arena;
    QList<TDBObject*> rows;
    // Days 3 and 2 share the total 5 and are added with the later day first, so their order after
    // a sort by total shows how ties are settled.
    for (auto [day, total] : {std::pair{3, 5}, {1, 7}, {2, 5}}) {
        auto* r = arena.Make<TAccessEntriesPerDayView>();
        r->SetCheckIn(AdDay(3, day));
        r->SetTotalCheckIn(total);
        rows << r;
    }
    auto days = [&vm] {
        QList<int> out;
        for (int i = 0; i < vm.RowCount(); ++i) out << vm.Row(i)->CheckIn().Day();
        return out;
    };
    vm.Rows()->SetRows(rows);
    EXPECT_EQ(vm.SortField(), QStringLiteral("CheckInLink"));
    // The first click on the initial column sorts descending.
    EXPECT_TRUE(vm.SortByColumn(QStringLiteral("CheckInLink")));
    EXPECT_EQ(days(), QList<int>({3, 2, 1}));
    EXPECT_TRUE(vm.SortByColumn(QStringLiteral("TotalCheckIn")));
    EXPECT_EQ(days(), QList<int>({2, 3, 1}));  // equal totals in date order
    // The second click turns the whole ascending order round, ties included: day 1 with its 7
    // leads, and day 3 now stands before day 2.
    EXPECT_TRUE(vm.SortByColumn(QStringLiteral("TotalCheckIn")));
    EXPECT_EQ(days(), QList<int>({1, 3, 2}));
    EXPECT_EQ(vm.GetPeriodEnumBinding(), 0);
    vm.SetPeriodEnumBinding(1);
    EXPECT_TRUE(vm.PerHour());
    EXPECT_EQ(vm.BindingText(TViewModelAccReqAccessesDashboard::Period), QStringLiteral("Hora"));
}

namespace {

// The texts are derived from the id, so a test can tell whose contact it got: id 1 has code S1 and
// phone 910000001. A row with id 0 stands for no member but still has contacts, so only its id can
// keep it out of the recipients.
TAccessWeekAverageByEntity* AdWeekRow(TObjectArena& aArena, int aId, const char* aLevel, double aAverage, bool aConsent = true) {
    auto* r = aArena.Make<TAccessWeekAverageByEntity>();
    r->SetEntityId(aId);
    r->SetCustomCod(QStringLiteral("S%1").arg(aId));
    r->SetEntityName(QStringLiteral("Membro %1").arg(aId));
    r->SetCellPhone(QStringLiteral("91000000%1").arg(aId));
    r->SetEmail(QStringLiteral("m%1@exemplo.pt").arg(aId));
    r->SetAccessAverage(aAverage);
    r->SetLevel(QString::fromUtf8(aLevel));
    r->SetMarketingPromotionsAuth(aConsent);
    return r;
}

}  // namespace

TEST(AccReqDashboardsRules, WeeklyLevelsTickTheirRowsAndTheTickedReachThePanel) {
    TViewModelAccReqAccessesWeeklyAverageDashboard vm;
    QAbstractItemModelTester tester(vm.Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(vm.GetGroupByEnumBinding(), 0);
    EXPECT_EQ(vm.BindingText(TViewModelAccReqAccessesWeeklyAverageDashboard::GroupBy), QStringLiteral("Não Agrupar"));
    EXPECT_EQ(vm.BindingText(TViewModelAccReqAccessesWeeklyAverageDashboard::Tags), QStringLiteral("Incluir as etiquetas"));
    TObjectArena arena;
    const char* high = "3 ou mais por semana";
    const char* mid = "1 a 2 por semana";
    // Two rows per level: the upper level has one without a member, the lower one has a member
    // without marketing consent.
    vm.Rows()->SetRows({AdWeekRow(arena, 1, high, 4.0), AdWeekRow(arena, 0, high, 3.5), AdWeekRow(arena, 2, mid, 1.5, false), AdWeekRow(arena, 3, mid, 1.0)});
    vm.SetGroupByEnumBinding(1);
    EXPECT_TRUE(vm.GroupsByLevel());
    // Ticking works on rows, not members, so the count is 2 although one of them has no member and
    // is left out of the recipients below.
    vm.SelectRowsByGroup(1, QString::fromUtf8(high), true);
    EXPECT_EQ(vm.GetCountSelected(), 2);
    // The member-less row never reaches the panel; the others with the type's contact.
    const QList<TSendRecipient> sms = vm.Recipients(smtSms);
    ASSERT_EQ(sms.size(), 1);
    EXPECT_EQ(sms[0].Id, 1);
    EXPECT_EQ(sms[0].Contact, QStringLiteral("910000001"));
    // Ticks add up over the groups: four rows are ticked now, and the three with a member are
    // handed over in row order. Member 2 is among them despite the missing consent, which travels
    // as a flag and does not filter here.
    vm.SelectRowsByGroup(1, QString::fromUtf8(mid), true);
    const QList<TSendRecipient> email = vm.Recipients(smtEmailMarketing);
    ASSERT_EQ(email.size(), 3);
    EXPECT_EQ(email[1].Contact, QStringLiteral("m2@exemplo.pt"));
    EXPECT_FALSE(email[1].ContactIsCellphone);
    EXPECT_FALSE(email[1].MarketingPromotionsAuth);
    EXPECT_TRUE(vm.Recipients(smtWhatsApp)[0].ContactIsCellphone);
    // Unticking one level leaves the other's two rows ticked.
    vm.SelectRowsByGroup(1, QString::fromUtf8(high), false);
    EXPECT_EQ(vm.GetCountSelected(), 2);
    // Without grouping, every row.
    vm.SelectRowsByGroup(0, QString(), false);
    EXPECT_EQ(vm.GetCountSelected(), 0);
    EXPECT_EQ(vm.Rows()->Value(0, 5).toDouble(), 4.0);
}

TEST(AccReqDashboardsRules, TopEntriesRecipientsLeaveOutRowsWithoutAMember) {
    TViewModelAccReqAccessesTopEnteriesDetailsDashboard vm;
    TObjectArena arena;
    QList<TDBObject*> rows;
    // Both rows are ticked and have a phone, so the id of 0 is the one reason the second is left
    // out.
    for (int id : {7, 0}) {
        auto* r = arena.Make<TAccessCountByEntity>();
        r->SetEntityId(id);
        r->SetCustomCod(QStringLiteral("C%1").arg(id));
        r->SetCellPhone(QStringLiteral("912345678"));
        r->SetAccessCount(10 - id);
        r->SetIsSelected(true);
        rows << r;
    }
    vm.Rows()->SetRows(rows);
    const QList<TSendRecipient> push = vm.Recipients(smtAppNotification);
    ASSERT_EQ(push.size(), 1);
    EXPECT_EQ(push[0].Code, QStringLiteral("C7"));
    // The server ranks; no column sorts.
    EXPECT_FALSE(vm.SortByColumn(QStringLiteral("AccessCount")));
}

namespace {

// Consent follows the id, odd ids giving it and even ones not, and the code is padded to three
// digits, so id 4 becomes S004. aContact fills both the shown contact and the cell phone.
TAccessAbsencesView* AdAbsentRow(TObjectArena& aArena, int aId, const QString& aName, int aStatus, const TDateTime& aLast, int aDays,
                               const QString& aContact = QStringLiteral("912345678")) {
    auto* r = aArena.Make<TAccessAbsencesView>();
    r->SetMemberId(aId);
    r->SetMemberName(aName);
    r->SetCustomCod(QStringLiteral("S%1").arg(aId, 3, 10, QLatin1Char('0')));
    r->SetMemberStatusId(aStatus);
    r->SetLastCheckIn(aLast);
    r->SetAbsenceDays(aDays);
    r->SetContact(aContact);
    r->SetCellPhone(aContact);
    r->SetEmail(QStringLiteral("a%1@exemplo.pt").arg(aId));
    r->SetMarketingPromotionsAuth(aId % 2);
    return r;
}

}  // namespace

TEST(AccReqDashboardsRules, AbsenceCellsAndSortTable) {
    using TVM = TViewModelAccReqAccessesAbsenceDashboard;
    TObjectArena arena;
    // Has no last entry, and its stored 0 days must not read as absent for 0 days: the cells show
    // dots and an empty text instead.
    TAccessAbsencesView* sleeper = AdAbsentRow(arena, 1, QStringLiteral("Óscar"), 2, TDateTime(), 0, QStringLiteral("21 000"));
    TAccessAbsencesView* recent = AdAbsentRow(arena, 2, QStringLiteral("ana"), 1, AdDay(3, 1), 8);
    TAccessAbsencesView* older = AdAbsentRow(arena, 3, QStringLiteral("Bruno"), 3, AdDay(2, 10), 27);
    TAccessAbsencesView* gone = AdAbsentRow(arena, 4, QString(), 4, AdDay(2, 20), 17);

    EXPECT_EQ(TVM::LastCheckInDesc(*sleeper), QStringLiteral("..."));
    EXPECT_EQ(TVM::AbsenceDaysDesc(*sleeper), QString());
    EXPECT_EQ(TVM::LastCheckInDesc(*recent), QStringLiteral("01-03-2026"));
    EXPECT_EQ(TVM::AbsenceDaysDesc(*recent), QStringLiteral("8"));
    EXPECT_EQ(TVM::ContactCalc(QStringLiteral("912345678")), QStringLiteral("912345678"));
    EXPECT_EQ(TVM::ContactCalc(QStringLiteral("21 000")), QStringLiteral("<font color=\"#C70039\">21 000</font>"));
    EXPECT_EQ(TVM::IconMemberStatus(1), QStringLiteral("<IMG src=\"mstPaid\"><z>Ativo</z>"));
    EXPECT_EQ(TVM::IconMemberStatus(3), QStringLiteral("<IMG src=\"mstStandBy\"><z>Suspenso</z>"));
    EXPECT_EQ(TVM::IconMemberStatus(4), QStringLiteral("<IMG src=\"mstCanceled\"><z>Cancelado</z>"));
    // Status 2 has no icon cell but does have a sort text, and that text gives it a place when the
    // status column is sorted.
    EXPECT_EQ(TVM::IconMemberStatus(2), QString());
    EXPECT_EQ(TVM::StatusSortText(2), QStringLiteral("Pendente"));

    TVM vm;
    QAbstractItemModelTester tester(vm.Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(vm.GetMemberStatusEnumBinding(), 1);
    EXPECT_EQ(vm.BindingText(TVM::MemberStatus), QStringLiteral("Ativo"));
    // The starting status of 1 does not filter rows set directly: all four stay, whatever their
    // status.
    vm.Rows()->SetRows({sleeper, recent, older, gone});
    auto ids = [&vm] {
        QList<int> out;
        for (int i = 0; i < vm.RowCount(); ++i) out << vm.Row(i)->MemberId();
        return out;
    };
    EXPECT_EQ(ids(), QList<int>({1, 2, 3, 4}));  // the server's order until a click
    // The ascending orders are by id. The sleeper's 0 days would come first as a number but sorts
    // last, as an absent value: 8, 17 and 27 days give 2, 4, 3, and then 1. Statuses sort by their
    // text, not by their number.
    struct TCase {
        const char* Column;
        QList<int> Ascending;
    } cases[] = {
        {"MemberName", {2, 3, 1, 4}},        // a collator: case and accents aside; no name last
        {"LastCheckInDesc", {3, 4, 2, 1}},   // never entered last
        {"AbsenceDaysDesc", {2, 4, 3, 1}},
        {"IconMemberStatus", {2, 4, 1, 3}},  // Ativo, Cancelado, Pendente, Suspenso
        {"CustomCod", {1, 2, 3, 4}},
    };
    // A new column starts ascending and a second click gives the exact reverse, so rows without a
    // name or a last entry lead the descending order. Neighbouring cases must name different
    // columns, or the first click would already reverse.
    for (const TCase& c : cases) {
        EXPECT_TRUE(vm.SortByColumn(QString::fromLatin1(c.Column)));
        EXPECT_EQ(ids(), c.Ascending) << c.Column;
        EXPECT_TRUE(vm.SortByColumn(QString::fromLatin1(c.Column)));
        QList<int> reversed(c.Ascending.rbegin(), c.Ascending.rend());
        EXPECT_EQ(ids(), reversed) << c.Column << " twice";
    }
    EXPECT_FALSE(vm.SortByColumn(QStringLiteral("Nada")));

    // The name-or-code text.
    const QList<TAccessAbsencesView*> all{sleeper, recent, older, gone};
    // The text is looked for in the name and the code, with case and accents aside: "oscar" finds
    // "Óscar", and "S00" is in all four codes. The % stands for any run of letters, so "b%n" finds
    // Bruno. An empty text keeps every row, the nameless one too.
    EXPECT_EQ(TVM::FillAccessAbsencesList(all, QStringLiteral("oscar")).size(), 1);
    EXPECT_EQ(TVM::FillAccessAbsencesList(all, QStringLiteral("S00")).size(), 4);
    EXPECT_EQ(TVM::FillAccessAbsencesList(all, QStringLiteral("b%n")).size(), 1);
    EXPECT_EQ(TVM::FillAccessAbsencesList(all, QString()).size(), 4);

    // Recipients: the ticked rows with a member.
    recent->SetIsSelected(true);
    older->SetIsSelected(true);
    auto* none = AdAbsentRow(arena, 0, QStringLiteral("Sem membro"), 1, AdDay(3, 1), 8);
    none->SetIsSelected(true);
    // Of these four rows the sleeper is not ticked and the last has no member, which leaves
    // members 2 and 3 in that order. By their ids the first has no consent and the second has it.
    vm.Rows()->SetRows({sleeper, recent, older, none});
    const QList<TSendRecipient> email = vm.Recipients(smtEmailMarketing);
    ASSERT_EQ(email.size(), 2);
    EXPECT_EQ(email[0].Contact, QStringLiteral("a2@exemplo.pt"));
    EXPECT_FALSE(email[0].MarketingPromotionsAuth);
    EXPECT_TRUE(email[1].MarketingPromotionsAuth);
    EXPECT_EQ(vm.Recipients(smtSms)[1].Contact, QStringLiteral("912345678"));
}
