// The access tab and its detail screens against the stand-in server: each
// absence tile's number is the rows of the list it opens, a week's entries
// per day are the access list's effective entries of each day and the hours
// add up to the day, a known pattern's weekly average, the top entries
// ranked, the sleepers, the range refused, and the message centre's absents
// as the program makes them.

#include "../ScreenStandIn.h"

#include "DB.Client.AccReq.h"
#include "DB.Schema.Views.h"
#include "Dashboard.TabMakers.h"
#include "Frame.AccReqAccesses.Absence.Dashboard.h"
#include "Frame.AccReqAccesses.Dashboard.h"
#include "Frame.AccReqAccesses.Details.Dashboard.h"
#include "Frame.AccReqAccesses.TopEnteries.Details.Dashboard.h"
#include "Frame.AccReqAccesses.WeeklyAverage.Dashboard.h"
#include "Frame.ContactList.h"
#include "Frame.DashboardCenter.AccReqAccesses.h"
#include "Frame.SearchParts.h"
#include "Grid.View.h"
#include "Screen.Callbacks.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Widgets.h"
#include "ViewModel.AccReqAccesses.Dashboard.h"
#include "ViewModel.AccReqAccesses.Details.Dashboard.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

// A Wednesday, mid-morning.
TDateTime AdDashNow() { return TDateTime::EncodeDateTime(2026, 3, 18, 10, 30); }
// The hour and minute count from midnight, so the 10:30 of AdDashNow drops out: AdDaysAgo(9, 23,
// 40) is 9 March 23:40 and AdDaysAgo(0, 8) is 08:00 of the fixed day itself.
TDateTime AdDaysAgo(int aDays, int aHour = 9, int aMinute = 0) { return AdDashNow().DatePart().AddDays(-aDays).AddHours(aHour).AddMinutes(aMinute); }

// Fixture for the access screens. Tests write members and passages straight into the server's
// store, then read them back through the client or a screen. Queries that take FTag see the test's
// own members alone and can be held to exact numbers; those without it also see other members, so
// they are compared with a second count or a lower bound.
class AccessDashboardsStandIn : public ScreenTest::TScreenStandIn {
protected:
    // The demo company and club are chosen before their ids are read, and the clock is fixed
    // before a test writes a passage or opens a screen, because every absence is measured from
    // that date.
    void SetUp() override {
        ScreenTest::TScreenStandIn::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
        TSysConnection::GetInstance().LoadClubList();
        TDateTime::SetClock([] { return AdDashNow(); });
        FClub = TSysVarSettingsVantor::GetInstance().ClubId();
        FCompany = TSysVarSettingsVantor::GetInstance().CompanyId();
        // The fixture object is new for each test but this counter lives as long as the process,
        // so the tags run #ADT1;, #ADT2; and so on. The closing semicolon keeps #ADT1; from being
        // found inside #ADT10;.
        static int run = 0;
        FTag = QStringLiteral("#ADT%1;").arg(++run);
    }
    // Waits for background tasks while the fixed clock still holds, so a late load does not read
    // another date. The wait is an EXPECT, so the clock and the base class are still put back when
    // it times out.
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks(20000));
        TDateTime::SetClock({});
        ScreenTest::TScreenStandIn::TearDown();
    }
    // A member of the club with the test's tag.
    qint64 Member(const QString& aName, int aStatus = 1, int aGender = 0) {
        // The bare member exists in two rows with the same id: status and gender go to Member,
        // club and tag to Entity. Without the second update neither a club filter nor a tag filter
        // would find the member.
        const qint64 id = DCTest::NewBareMember(aName);
        RunOnServer([&](TVantorService& s) {
            s.Store().Run(QStringLiteral("UPDATE main.\"Member\" SET \"MemberStatusId\" = ?, \"GenderId\" = ? WHERE \"Id\" = ?"), {aStatus, aGender, id}).finish();
            s.Store().Run(QStringLiteral("UPDATE main.\"Entity\" SET \"ClubId\" = ?, \"TagNames\" = ? WHERE \"Id\" = ?"), {FClub, FTag, id}).finish();
        });
        return id;
    }
    // Writes one passage at the given time. aValid 1 makes an effective entry with BlockCheckIn 0;
    // another value is stored as it is, with BlockCheckIn 1, which the tests use for a refused
    // passage.
    void Passage(qint64 aMember, const TDateTime& aAt, int aValid = 1) {
        RunOnServer([&](TVantorService& s) {
            // The request, its entity and its club are made in this arena, which ends with the
            // lambda, so the save has to happen inside it. The entity and the club carry just
            // their ids, enough to refer to rows that already exist.
            TObjectArena arena;
            auto* r = arena.Make<TAccReq>();
            r->SetCheckIn(aAt);
            r->SetBlockCheckIn(aValid == 1 ? 0 : 1);
            r->SetValidAccess(aValid);
            r->SetRecVersion(aAt);
            auto* e = arena.Make<TEntity>();
            e->SetId(aMember);
            r->SetEntityId(e);
            auto* c = arena.Make<TClub>();
            c->SetId(FClub);
            r->SetClubId(c);
            s.Store().Save(r);
        });
    }
    // Member ids in list order, so a comparison with a QList checks the order too. A null list
    // gives an empty one.
    static QList<int> Ids(const TDBList<TAccessAbsencesView>* aList) {
        QList<int> out;
        if (aList)
            for (const TAccessAbsencesView* r : *aList) out << r->MemberId();
        return out;
    }
    static TScreenArgs ArgsOf(const TFrameFilterParams& aParams) {
        TScreenArgs a;
        a.SetParams(aParams);
        return a;
    }
    // Works for frames that have ListViewModel(). A null frame gives false without waiting, so a
    // failed OpenScreen shows up in the caller's ASSERT. The model is waited for first and the
    // remaining tasks after it, up to 20 seconds each.
    template <typename TFrame>
    static bool Loaded(TFrame* aFrame) {
        return aFrame && WaitUntil([aFrame] { return !aFrame->ListViewModel()->IsLoading(); }, 20000) && WaitForTasks(20000);
    }
    int FClub = 0, FCompany = 0;
    QString FTag;
};

}  // namespace

// One member for each reason to be in or out of a tile. The tiles count the whole club, so the
// number on a tile is compared with the rows of its list, and the test's own members are checked
// by id.
TEST_F(AccessDashboardsStandIn, EachAbsenceTileCountsTheRowsOfTheListItOpens) {
    const qint64 week = Member(QStringLiteral("Ausente Semana"));
    // The older of two passages. Only the last entry sets the absence; if this one counted, the
    // member would show 20 days and leave the 7 day list.
    Passage(week, AdDaysAgo(20));
    // From 9 March 23:40 to 18 March 10:30 is 8 days and almost 11 hours, yet the absence is 9,
    // because calendar days are counted and not full periods of 24 hours.
    Passage(week, AdDaysAgo(9, 23, 40));  // late on its day: 9 days
    const qint64 month = Member(QStringLiteral("Ausente Mes"));
    Passage(month, AdDaysAgo(15, 8));
    const qint64 never = Member(QStringLiteral("Nunca Veio"));
    // His 10 days lie inside the 7 to 14 range, so it is the status alone that keeps him out.
    const qint64 suspended = Member(QStringLiteral("Suspenso Semana"), 3);
    Passage(suspended, AdDaysAgo(10));
    const qint64 refused = Member(QStringLiteral("So Bloqueado"));
    Passage(refused, AdDaysAgo(8), 0);  // a refused passage is no entry
    const qint64 today = Member(QStringLiteral("Veio Hoje"));
    Passage(today, AdDaysAgo(0, 8));

    // The tab, as the centre makes it, with callbacks that record what the tiles hand on.
    QList<TFrameFilterParams> opened;
    auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
    callbacks->ShowFrameAccReqAccessesAbsence = [&opened](const TFrameFilterParams& p) { opened << p; };
    const TDashboardTabMaker* maker = TDashboardTabMakers::Find(TTabsDashboardCenter::tdAccReq);
    ASSERT_TRUE(maker);
    TDashboardTabContext context;
    context.Host.DashboardCenter = callbacks;
    auto* page = new QWidget;
    FFrames.emplace_back(page);
    page->resize(1366, 900);
    // The lambda sets the parent just before the maker runs, so the tab is built inside the page.
    // The cast gives null if the maker returns another kind of frame, which the next check
    // catches.
    auto* tab = dynamic_cast<TFrameDashboardCenterAccReqAccesses*>((*maker)([&] {
        context.Parent = page;
        return context;
    }()));
    ASSERT_TRUE(tab);
    page->show();
    ASSERT_TRUE(WaitUntil([tab] { return !tab->IsLoading(); }, 20000) && WaitForTasks(20000));

    for (auto kind : {AccReqDashboards::TTile::fraraAbsent7Days, AccReqDashboards::TTile::fraraAbsent14Days}) {
        TFrameAccReqAccessesHeaderResumeDashboard* tile = tab->Tile(kind);
        ASSERT_TRUE(tile);
        // toInt gives 0 for text that is no number, so the label may be read only after the tab
        // has loaded.
        const int shown = tile->lblTitle()->text().toInt();
        QTest::mouseClick(tile->btnMore(), Qt::LeftButton);
        ASSERT_FALSE(opened.isEmpty());
        TScreenHost host;
        // The list opens with the very filter the tile handed on, the last one recorded, so a tile
        // that counts by one range and passes on another fails here.
        auto* list = OpenScreen<TFrameAccReqAccessesAbsenceDashboard>("TFrameAccReqAccessesAbsenceDashboard", host, ArgsOf(opened.back()),
                                                                      QSize(1366, 768));
        ASSERT_TRUE(Loaded(list));
        EXPECT_EQ(list->ViewModel()->RowCount(), shown) << int(kind);
        QList<int> ids;
        for (int i = 0; i < list->ViewModel()->RowCount(); ++i) ids << list->ViewModel()->Row(i)->MemberId();
        // The two lists do not overlap: the member with 9 days is in the first alone and the one
        // with 15 days in the second alone.
        const bool first = kind == AccReqDashboards::TTile::fraraAbsent7Days;
        EXPECT_EQ(ids.contains(int(week)), first);
        EXPECT_EQ(ids.contains(int(month)), !first);
        EXPECT_FALSE(ids.contains(int(suspended)));
        EXPECT_FALSE(ids.contains(int(refused)));
        EXPECT_FALSE(ids.contains(int(today)));
        EXPECT_FALSE(ids.contains(int(never)));
    }
    TDBClientAccReq client;
    // The tag leaves six members and the range one of them: 15 days is too long, today's entry too
    // recent, the suspended one has another status, and the last two have no effective entry at
    // all.
    const auto between = client.GetAccessAbsencesViewBetween(DashboardList::kAll, FClub, FCompany, 1, 7, 14, FTag, 1, false);
    ASSERT_TRUE(between);
    ASSERT_EQ(between->Count(), 1);
    EXPECT_EQ((*between)[0]->AbsenceDays(), 9);
    EXPECT_EQ((*between)[0]->LastCheckIn(), AdDaysAgo(9, 23, 40));
    // The summary is asked by club only: its count of today's entries is the day's effective passages.
    const TAccessAbsenceViewSummary* s = client.GetAccessAbsenceViewSummary(FClub, FCompany);
    ASSERT_TRUE(s);
    // The summary takes no tag, so the expected number comes from the store. The day is half open,
    // from midnight up to but not including the next midnight, and the times are compared in
    // milliseconds.
    const int todays = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"AccReq\" WHERE \"ValidAccess\" = 1 AND \"ClubId\" = ? AND \"CheckIn\" >= ? AND \"CheckIn\" < ?"),
                              {FClub, AdDashNow().DatePart().Ms(), AdDashNow().DatePart().AddDays(1).Ms()})
                           .toInt();
    EXPECT_EQ(s->AccessCount(), todays);
    // The passage at 08:00 today guarantees at least one, so the comparison above cannot pass on
    // two zeros.
    EXPECT_GE(s->AccessCount(), 1);
}

// The same period is asked three ways, per day, per hour and as the plain list of passages, and
// the three are added up by day. The entries are those of the whole club, hence totals against
// totals and not fixed numbers.
TEST_F(AccessDashboardsStandIn, AWeeksEntriesPerDayAreTheAccessListsEffectiveEntries) {
    const qint64 a = Member(QStringLiteral("Entradas A"), 1, 0), b = Member(QStringLiteral("Entradas B"), 1, 1);
    for (int d = 1; d <= 6; ++d) {
        // The hour moves with the day, from 08:00 yesterday to 13:00 six days ago, so the hourly
        // query has different hours to sort. The second member comes on even days only.
        Passage(a, AdDaysAgo(d, 7 + d));
        if (d % 2 == 0) Passage(b, AdDaysAgo(d, 18, 30));
    }
    Passage(a, AdDaysAgo(3, 23, 50));  // late in the day
    Passage(b, AdDaysAgo(3, 12), 0);    // refused: no entry
    // Seven whole days, from 12 March 00:00 to 18 March 23:59:59.999. The last millisecond matters
    // because an end at midnight would drop the entries of the final day.
    const TDateTime start = AdDaysAgo(6, 0), end = AdDaysAgo(0, 0).AddDays(1).AddMs(-1);
    TDBClientAccReq client;
    const auto days = client.GetAccessEntriesPerDayView(FClub, DashboardList::kAll, DashboardList::kAll, start, end, 1, 0, false);
    // Differs from the call above only in the argument before the last: 0 gives a row per day, 1 a
    // row per hour. The loops below check that by the start of each row, midnight for days and
    // minute 0 for hours.
    const auto hours = client.GetAccessEntriesPerDayView(FClub, DashboardList::kAll, DashboardList::kAll, start, end, 1, 1, false);
    const auto passages = client.GetAllForDashBoard(FClub, DashboardList::kAll, DashboardList::kAll, DashboardList::kAll, start, end, 1,
                                                    DashboardList::kAll, QString(), 1, false);
    ASSERT_TRUE(days && hours && passages);
    // Keyed by day. Comparing the hashes compares the keys as well, so a query that returned a row
    // with total 0 for a day without passages would fail, even though the sums agree.
    QHash<qint64, int> listed, perDay, perHourOfDay;
    for (const TAccReq* r : *passages) ++listed[r->CheckIn().DayIndex()];
    for (const TAccessEntriesPerDayView* r : *days) {
        EXPECT_EQ(r->CheckIn().MsOfDay(), 0);
        perDay[r->CheckIn().DayIndex()] += r->TotalCheckIn();
        // The shares are percentages and may add up to less than 100, but not to more.
        EXPECT_EQ(r->Male() + r->Female() <= 100, true);
    }
    for (const TAccessEntriesPerDayView* r : *hours) {
        EXPECT_EQ(r->CheckIn().Minute(), 0);
        perHourOfDay[r->CheckIn().DayIndex()] += r->TotalCheckIn();
    }
    EXPECT_EQ(perDay, listed);
    EXPECT_EQ(perHourOfDay, listed);
    // The weekday's short name, and the shares of a day of our own two members.
    for (const TAccessEntriesPerDayView* r : *days)
        if (r->CheckIn() == AdDaysAgo(1, 0)) {
            // One day before Wednesday 18 March 2026 is a Tuesday.
            EXPECT_EQ(r->WeekDay(), QStringLiteral("Ter"));
        }
    const auto ours = client.GetAccessEntriesPerDayView(FClub, DashboardList::kAll, DashboardList::kAll, AdDaysAgo(2, 0), AdDaysAgo(2, 23, 59), 1, 0, false);
    ASSERT_TRUE(ours);
    // Two days ago there is one entry by each of the two members, 09:00 and 18:30, so a total of 2
    // splits into 50 and 50. The -1 stays, and the checks fail, if no row has that total.
    int male = -1, female = -1;
    for (const TAccessEntriesPerDayView* r : *ours)
        if (r->TotalCheckIn() == 2) {
            male = r->Male();
            female = r->Female();
        }
    EXPECT_EQ(male, 50);
    EXPECT_EQ(female, 50);
    // Distinct days: a person once a day.
    const auto distinct = client.GetAccessEntriesPerDayView(FClub, DashboardList::kAll, DashboardList::kAll, AdDaysAgo(3, 0), AdDaysAgo(3, 23, 59), 1, 0, true);
    const auto all = client.GetAccessEntriesPerDayView(FClub, DashboardList::kAll, DashboardList::kAll, AdDaysAgo(3, 0), AdDaysAgo(3, 23, 59), 1, 0, false);
    ASSERT_TRUE(distinct && all && distinct->Count() == 1 && all->Count() == 1);
    // Three days ago the first member came at 10:00 and at 23:50: two entries, one person. The
    // refused passage at 12:00 counts in neither query. Taking the difference leaves room for
    // other people's entries on that day.
    EXPECT_EQ((*all)[0]->TotalCheckIn() - (*distinct)[0]->TotalCheckIn(), 1);

    // The panel draws the same days.
    TFrameAccReqAccessesDashboard panel(nullptr, {}, {}, {}, {});
    TFrameFilterParams p;
    p.ClubId = FClub;
    p.AccZoneId = p.AccDevId = DashboardList::kAll;
    p.AccReqMoveFilter = 1;
    p.StartDate = start;
    p.EndDate = end;
    panel.RefreshFrame(p);
    ASSERT_TRUE(WaitUntil([&panel] { return !panel.IsLoading(); }, 20000) && WaitForTasks(20000));
    ASSERT_EQ(panel.Bars().size(), 7);
    // The chart has a bar for each of the seven days, also for one without entries: value() gives
    // 0 for a day that is not in the list, and the bar must then be 0.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(panel.Bars()[i].Value, listed.value(start.DayIndex() + i)) << i;
}

// The period is 14 days, so each average is the number of entries divided by two weeks: 7 / 2 =
// 3.5, 3 / 2 = 1.5 and 1 / 2 = 0.5, one member for each of the three levels.
TEST_F(AccessDashboardsStandIn, WeeklyAveragesAndTopEntriesOfAKnownPattern) {
    const qint64 often = Member(QStringLiteral("Vem Sempre"));
    const qint64 twice = Member(QStringLiteral("Vem Duas"));
    const qint64 rare = Member(QStringLiteral("Vem Pouco"));
    // Two weeks: six entries, three, one; and a second entry on one day.
    for (int d : {1, 3, 5, 8, 10, 12}) Passage(often, AdDaysAgo(d));
    // The seventh entry, on a day that already has one. Counted by distinct days it disappears,
    // and the average falls from 3.5 to 6 / 2 = 3.0.
    Passage(often, AdDaysAgo(12, 19));
    for (int d : {2, 9, 11}) Passage(twice, AdDaysAgo(d));
    Passage(rare, AdDaysAgo(4));
    // If this one counted, the average would be 2 / 2 = 1.0 instead of 0.5.
    Passage(rare, AdDaysAgo(30));  // before the period
    const TDateTime start = AdDaysAgo(13, 0), end = AdDaysAgo(0, 23, 59);
    TDBClientAccReq client;
    const auto weekly = client.GetAccessWeekAverageByEntity(FClub, FCompany, start, end, DashboardList::kAll, FTag, 1, false, false);
    ASSERT_TRUE(weekly);
    ASSERT_EQ(weekly->Count(), 3);
    // The rows come with the highest average first, and the checks by index below depend on that
    // order.
    EXPECT_EQ((*weekly)[0]->EntityId(), often);
    EXPECT_DOUBLE_EQ((*weekly)[0]->AccessAverage(), 3.5);
    EXPECT_EQ((*weekly)[0]->Level(), QStringLiteral("3 ou mais por semana"));
    EXPECT_DOUBLE_EQ((*weekly)[1]->AccessAverage(), 1.5);
    EXPECT_EQ((*weekly)[1]->Level(), QStringLiteral("1 a 2 por semana"));
    EXPECT_DOUBLE_EQ((*weekly)[2]->AccessAverage(), 0.5);
    EXPECT_EQ((*weekly)[2]->Level(), QStringLiteral("Menos de 1 por semana"));
    const auto distinct = client.GetAccessWeekAverageByEntity(FClub, FCompany, start, end, DashboardList::kAll, FTag, 1, false, true);
    ASSERT_TRUE(distinct && distinct->Count() == 3);
    EXPECT_DOUBLE_EQ((*distinct)[0]->AccessAverage(), 3.0);
    // With 2 in place of kAll, the same call returns two of the three rows.
    const auto two = client.GetAccessWeekAverageByEntity(FClub, FCompany, start, end, 2, FTag, 1, false, false);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->Count(), 2);
    // The others, without the tag.
    const auto excluded = client.GetAccessWeekAverageByEntity(FClub, FCompany, start, end, DashboardList::kAll, FTag, 1, true, false);
    ASSERT_TRUE(excluded);
    for (const TAccessWeekAverageByEntity* r : *excluded) EXPECT_NE(r->EntityId(), often);

    const auto top = client.GetAccessCountByEntity(FClub, FCompany, start, end, DashboardList::kAll, FTag, 1, false, false);
    ASSERT_TRUE(top);
    QList<int> counts;
    for (const TAccessCountByEntity* r : *top) counts << r->AccessCount();
    // The ranking uses plain entry counts, so the second entry of one day is included in the 7.
    EXPECT_EQ(counts, QList<int>({7, 3, 1}));
    EXPECT_EQ((*top)[0]->EntityId(), often);

    // The screens as the shell opens them, with the tab's record.
    TFrameFilterParams p;
    // This filter has no tag, so the screens below show other members of the club as well. That is
    // why they are checked by a minimum of three rows and by the order of neighbours, where equal
    // counts are allowed.
    p.ClubId = FClub;
    p.ClubName = QStringLiteral("Clube");
    p.StartDate = start;
    p.EndDate = end;
    TScreenHost host;
    auto* screen = OpenScreen<TFrameAccReqAccessesWeeklyAverageDashboard>("TFrameAccReqAccessesWeeklyAverageDashboard", host,
                                                                           ArgsOf(p), QSize(1366, 768));
    ASSERT_TRUE(Loaded(screen));
    EXPECT_GE(screen->ViewModel()->RowCount(), 3);
    auto* ranked = OpenScreen<TFrameAccReqAccessesTopEnteriesDetailsDashboard>("TFrameAccReqAccessesTopEnteriesDetailsDashboard", host,
                                                                                ArgsOf(p), QSize(1366, 768));
    ASSERT_TRUE(Loaded(ranked));
    for (int i = 1; i < ranked->ViewModel()->RowCount(); ++i)
        EXPECT_GE(ranked->ViewModel()->Row(i - 1)->AccessCount(), ranked->ViewModel()->Row(i)->AccessCount());
    // The header box ticks every row; a load unticks it and the rows.
    ranked->grdData->Header()->ToggleAll(0);
    EXPECT_EQ(ranked->ListViewModel()->GetCountSelected(), ranked->ViewModel()->RowCount());
    EXPECT_EQ(ranked->btnSelected->text(), DashboardList::SelectedText(ranked->ViewModel()->RowCount()));
    ranked->RefreshFrame(p);
    ASSERT_TRUE(Loaded(ranked));
    EXPECT_FALSE(ranked->grdData->Header()->AllChecked(0));
    EXPECT_EQ(ranked->ListViewModel()->GetCountSelected(), 0);
    EXPECT_EQ(ranked->btnSelected->text(), QStringLiteral("(0) Selecionados"));
    // An end before the begin: refused, nothing asked.
    TFrameFilterParams back = p;
    back.StartDate = end;
    back.EndDate = start;
    ranked->RefreshFrame(back);
    // Read at once, without waiting: a refused refresh must not have started a load, and a wait
    // would hide one that had.
    EXPECT_FALSE(ranked->ListViewModel()->IsLoading());
    EXPECT_EQ(FrameworkTest::PopupText(*ranked, TfrFrame::TBasePopup::Info), AccReqDashboards::BadDates);
}

// Sleepers are members without a single effective entry, so one with only refused passages is
// still a sleeper. They are a separate query because an absence in days needs a last entry to
// count from.
TEST_F(AccessDashboardsStandIn, SleepersAreTheMembersWithoutEntriesAndABackwardsRangeIsRefused) {
    const qint64 never = Member(QStringLiteral("Dorminhoco"));
    const qint64 came = Member(QStringLiteral("Acordado"));
    Passage(came, AdDaysAgo(2));
    TDBClientAccReq client;
    const auto sleepers = client.GetAccessAbsencesViewBetweenSleepers(DashboardList::kAll, DashboardList::kAll, FCompany, DashboardList::kAll,
                                                                      QString(), 1, false);
    ASSERT_TRUE(sleepers);
    // Counts the same people directly in the store: entities of type 0 with no valid passage,
    // whose club belongs to the company or who have no club. The NULL case needs its own test
    // because IN does not match NULL.
    const int expected = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" WHERE e.\"EntityTypeId\" = 0 "
                                               "AND NOT EXISTS (SELECT 1 FROM \"AccReq\" r WHERE r.\"EntityId\" = m.\"Id\" AND r.\"ValidAccess\" = 1) "
                                               "AND (e.\"ClubId\" IS NULL OR e.\"ClubId\" IN (SELECT \"Id\" FROM \"Club\" WHERE \"CompanyId\" = ?))"),
                                {FCompany})
                             .toInt();
    EXPECT_EQ(sleepers->Count(), expected);
    const QList<int> ids = Ids(sleepers.get());
    EXPECT_TRUE(ids.contains(int(never)));
    EXPECT_FALSE(ids.contains(int(came)));
    // A zero date is how a row says that there was no entry.
    for (const TAccessAbsencesView* r : *sleepers) EXPECT_TRUE(r->LastCheckIn().IsZero());
    // Only the chosen member.
    const auto one = client.GetAccessAbsencesViewBetweenSleepers(int(never), DashboardList::kAll, FCompany, 0, QString(), 1, false);
    ASSERT_TRUE(one);
    EXPECT_EQ(Ids(one.get()), QList<int>({int(never)}));
    // From 20 to 10 days throws, while 1 to 0 below is accepted, because an upper value of 0 means
    // no limit and not a backwards range.
    EXPECT_ANY_THROW(client.GetAccessAbsencesViewBetween(DashboardList::kAll, FClub, FCompany, 1, 20, 10, QString(), 1, false));
    // No upper bound.
    const auto open = client.GetAccessAbsencesViewBetween(DashboardList::kAll, FClub, FCompany, 1, 1, 0, FTag, 1, false);
    ASSERT_TRUE(open);
    // The entry two days ago passes the minimum of 1. The other tagged member has no entry and
    // does not appear, even with the range open.
    EXPECT_EQ(Ids(open.get()), QList<int>({int(came)}));
}

TEST_F(AccessDashboardsStandIn, TheMessageCentresAbsentsLoadTheirDefaultsAndTheSleepers) {
    const qint64 fifteen = Member(QStringLiteral("Quinze Dias"));
    Passage(fifteen, AdDaysAgo(15));
    // Makes sure the sleepers' list has a row, since the link in row 0 is clicked at the end.
    Member(QStringLiteral("Sem Entradas Centro"));
    const TAbsentListMaker& maker = ProgramAbsentListMaker();
    ASSERT_TRUE(maker);
    QList<qint64> opened;
    TfrFrame* made = maker(nullptr, [&opened](TDBObject* aMember) { opened << DBObjectId(aMember); }, {});
    FFrames.emplace_back(made);
    auto* list = dynamic_cast<TFrameContactList*>(made);
    ASSERT_TRUE(list);
    made->resize(1366, 768);
    made->show();
    TDBClientAccReq client;
    // The defaults the list is expected to load by itself: the current club and exactly 15 days,
    // from 15 to 15. The member above falls on that day, so at least one row is expected.
    const auto expected = client.GetAccessAbsencesViewBetween(DashboardList::kAll, FClub, FCompany, 1, 15, 15, QString(), 1, false);
    ASSERT_TRUE(expected);
    // The frame starts its own load, so the wait is for the grid to reach the expected number of
    // rows.
    ASSERT_TRUE(WaitUntil([&] { return list->grdData->GridModel()->RowCount() == expected->Count(); }, 20000) && WaitForTasks(20000));
    EXPECT_TRUE(list->lblCount->text().startsWith(QString::number(expected->Count()) + QStringLiteral(" AUS")));
    auto* sleepers = made->findChild<QRadioButton*>(QStringLiteral("rbSleepers"));
    ASSERT_TRUE(sleepers);
    sleepers->click();
    list->mtvFilter->btnResults()->click();
    const auto none = client.GetAccessAbsencesViewBetweenSleepers(DashboardList::kAll, FClub, FCompany, 1, QString(), 1, false);
    ASSERT_TRUE(none);
    ASSERT_TRUE(WaitUntil([&] { return list->grdData->GridModel()->RowCount() == none->Count(); }, 20000) && WaitForTasks(20000));
    // The member link opens the member.
    list->grdData->ClickLink(0, QStringLiteral("CustomCod"));
    ASSERT_EQ(opened.size(), 1);
    // Holds only if the grid keeps the order of the query, as row 0 is compared with the first
    // sleeper.
    EXPECT_EQ(opened[0], (*none)[0]->MemberId());
}

TEST_F(AccessDashboardsStandIn, TheScreensRefuseBadPeriodsAndRangesAndNarrowToTheChosenMember) {
    const qint64 one = Member(QStringLiteral("Escolhido Um"));
    const qint64 two = Member(QStringLiteral("Outro Dois"));
    Passage(one, AdDaysAgo(20));
    Passage(two, AdDaysAgo(21));
    Passage(two, AdDaysAgo(3));
    // Saved after the entry of three days ago although it is older, so the last row written is not
    // the last entry. This member's absence stays 3 days, outside the range of 15 to 30 used
    // below.
    Passage(two, AdDaysAgo(5));

    // The tab: a period of more than 31 days loads nothing.
    const TDashboardTabMaker* maker = TDashboardTabMakers::Find(TTabsDashboardCenter::tdAccReq);
    ASSERT_TRUE(maker);
    auto* page = new QWidget;
    FFrames.emplace_back(page);
    TDashboardTabContext context;
    context.Parent = page;
    auto* tab = dynamic_cast<TFrameDashboardCenterAccReqAccesses*>((*maker)(context));
    ASSERT_TRUE(tab);
    page->show();
    ASSERT_TRUE(WaitUntil([tab] { return !tab->IsLoading(); }, 20000) && WaitForTasks(20000));
    // Thirty-two days before the end date, just past the limit. The button then has to refuse at
    // once, so the loading state is read without a wait.
    tab->dtpStartDate->setDate(tab->dtpEndDate->date().addDays(-32));
    tab->btnRefreshPeriod->click();
    EXPECT_FALSE(tab->IsLoading());
    EXPECT_EQ(FrameworkTest::PopupText(*tab, TfrFrame::TBasePopup::Info), AccReqDashboards::MonthTooLong);
    // Per hour the distinct-days switch is off and disabled.
    tab->PanelLaidOut(800, false);
    EXPECT_FALSE(tab->btnDistincAccessByDay->isEnabled());
    EXPECT_FALSE(tab->btnDistincAccessByDay->isChecked());

    // The absences: a backwards range refused; a chosen member alone.
    TFrameFilterParams p;
    p.ClubId = FClub;
    p.ClubName = QStringLiteral("Clube");
    p.MemberStatusId = 1;
    p.MemberStatusDesc = QStringLiteral("Ativo");
    // Zero here, with the range given by the two values below: 15 to 30 days, which takes in the
    // member with 20 days.
    p.AbsenceDays = 0;
    p.AbsenceDaysFrom = 15;
    p.AbsenceDaysTo = 30;
    TScreenHost host;
    qint64 opened = 0;
    host.FrameShortcut = [&opened](TDBObject* aMember) { opened = DBObjectId(aMember); };
    auto* absences = OpenScreen<TFrameAccReqAccessesAbsenceDashboard>("TFrameAccReqAccessesAbsenceDashboard", host, ArgsOf(p), QSize(1366, 768));
    ASSERT_TRUE(Loaded(absences));
    const int before = absences->ViewModel()->RowCount();
    EXPECT_GE(before, 1);
    absences->nbAbsenceDaysFrom->setValue(20);
    absences->nbAbsenceDaysTo->setValue(10);
    absences->mtvFilter->btnResults()->click();
    EXPECT_EQ(FrameworkTest::PopupText(*absences, TfrFrame::TBasePopup::Info), AccReqDashboards::BadRange);
    // A refused search leaves the rows of the previous one on the screen.
    EXPECT_EQ(absences->ViewModel()->RowCount(), before);
    // Both bounds go to 0 so that the range is gone and the chosen member alone decides the
    // result. Otherwise the refused 20 to 10 would still be in the boxes.
    absences->nbAbsenceDaysFrom->setValue(0);
    absences->nbAbsenceDaysTo->setValue(0);
    absences->EntityChosen(one, QStringLiteral("Escolhido Um"));
    absences->mtvFilter->btnResults()->click();
    ASSERT_TRUE(Loaded(absences));
    ASSERT_EQ(absences->ViewModel()->RowCount(), 1);
    EXPECT_EQ(absences->ViewModel()->Row(0)->MemberId(), one);
    EXPECT_EQ(absences->ViewModel()->Row(0)->AbsenceDays(), 20);
    absences->grdData->ClickLink(0, QStringLiteral("CustomCod"));
    EXPECT_EQ(opened, one);
    // "Sem entradas" sends no range.
    absences->CancelSearchEntity();
    absences->rbSleepers->click();
    EXPECT_FALSE(absences->nbAbsenceDaysFrom->isEnabled());
    // The query is read from the controls, before a search is run.
    EXPECT_TRUE(absences->CurrentQuery().Sleepers);

    // The weekly averages grouped by level: one group a level.
    TFrameFilterParams w = p;
    // From 19 February to 18 March, both included, is 28 days, or four whole weeks.
    w.StartDate = AdDaysAgo(27, 0);
    w.EndDate = AdDaysAgo(0, 23, 59);
    auto* weekly = OpenScreen<TFrameAccReqAccessesWeeklyAverageDashboard>("TFrameAccReqAccessesWeeklyAverageDashboard", host, ArgsOf(w), QSize(1366, 768));
    ASSERT_TRUE(Loaded(weekly));
    EXPECT_FALSE(weekly->IsGrouped());
    weekly->ViewModel()->SetGroupByEnumBinding(1);
    // The rows are loaded again after the grouping is chosen, and the grouped state is checked
    // only once that load is done.
    weekly->LoadData();
    ASSERT_TRUE(Loaded(weekly));
    ASSERT_TRUE(weekly->IsGrouped());
    QSet<QString> levels;
    for (int i = 0; i < weekly->ViewModel()->RowCount(); ++i) levels << weekly->ViewModel()->Row(i)->Level();
    // The expected number of groups comes from the levels present in the rows, so a level without
    // members must not have a group.
    EXPECT_EQ(weekly->grdData->GroupModel()->GroupCount(), levels.size());
    // A level's box ticks its members, the count follows.
    weekly->grdData->GroupModel()->SetGroupChecked(0, true);
    const QString level = weekly->grdData->GroupModel()->GroupText(0);
    int inLevel = 0;
    // The ticked number is compared with the rows whose level equals the group's text, which ties
    // the grid's groups to the selection kept in the view model.
    for (int i = 0; i < weekly->ViewModel()->RowCount(); ++i) inLevel += weekly->ViewModel()->Row(i)->Level() == level ? 1 : 0;
    EXPECT_EQ(weekly->ViewModel()->GetCountSelected(), inLevel);
}

// The demo's week of entries as each login sees it: every day of the chart
// counts the rows of the list its date opens, and each absence tile the rows
// of its list; the reception's figures are her clubs' only.
TEST_F(AccessDashboardsStandIn, EachLoginsChartDaysAndTilesCountTheRowsOfTheListsTheyOpen) {
    // The demo's last day of customers' entries in a club the reception
    // works in (the suite's own members left out).
    SignInAs(QStringLiteral("rececao@demo.vantor"));
    // The club list is loaded again after each sign-in, as the permissions asked below are those
    // of the login now in place.
    TSysConnection::GetInstance().LoadClubList();
    QStringList permitted;
    const qint64 lastClub = Scalar(QStringLiteral("SELECT MAX(\"Id\") FROM main.\"Club\"")).toLongLong();
    for (qint64 id = 1; id <= lastClub; ++id)
        if (TSysVarPermissions::HasClubsUIPermission(qint32(id))) permitted << QString::number(id);
    // The ids go into an IN list further down, which would be empty without this check.
    ASSERT_FALSE(permitted.isEmpty());
    // Passages of members tagged by these tests are left out, as they could be later than the
    // demo's own. COALESCE is needed because NULL NOT LIKE gives NULL, which would drop every
    // member without tags.
    const qint64 last = Scalar(QStringLiteral("SELECT MAX(r.\"CheckIn\") FROM main.\"AccReq\" r JOIN main.\"Entity\" e ON e.\"Id\" = r.\"EntityId\" "
                                              "WHERE e.\"EntityTypeId\" = 0 AND COALESCE(e.\"TagNames\", '') NOT LIKE '%#ADT%' AND r.\"ClubId\" IN (%1)")
                                   .arg(permitted.join(QLatin1Char(','))))
                            .toLongLong();
    // MAX over no rows is NULL and reads as 0 here.
    ASSERT_GT(last, 0);
    const TDateTime day = TDateTime::FromMs(last).DatePart();
    // Replaces the clock from SetUp, so that today is a day known to have entries, seen from
    // 23:00. TearDown resets it.
    TDateTime::SetClock([day] { return day.AddHours(23); });
    for (const char* login : {"gestor@demo.vantor", "rececao@demo.vantor"}) {
        SCOPED_TRACE(login);
        const bool reception = QByteArray(login).startsWith("rececao");
        SignInAs(QString::fromLatin1(login));
        FrameworkTest::UseDemoCompanyAndClub();
        TSysConnection::GetInstance().LoadClubList();
        QList<TFrameFilterParams> opened, absences;
        auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
        callbacks->ShowFrameAccReqAccessesDashboardDetail = [&opened](const TFrameFilterParams& p) { opened << p; };
        callbacks->ShowFrameAccReqAccessesAbsence = [&absences](const TFrameFilterParams& p) { absences << p; };
        TDashboardTabContext context;
        auto* page = new QWidget;
        FFrames.emplace_back(page);
        context.Parent = page;
        context.Host.DashboardCenter = callbacks;
        auto* tab = dynamic_cast<TFrameDashboardCenterAccReqAccesses*>((*TDashboardTabMakers::Find(TTabsDashboardCenter::tdAccReq))(context));
        ASSERT_TRUE(tab);
        page->resize(1366, 768);
        page->show();
        // The manager every club; the reception, denied one, her own (she is offered no "Todos").
        if (!reception) tab->ViewModel()->SetClubEnumBinding(TFrameFilterParams::AllId, QStringLiteral("Todos"));
        // Loads again with the club chosen above, so the figures read below belong to that choice
        // and not to the first load.
        tab->btnRefreshPeriod->click();
        ASSERT_TRUE(WaitUntil([tab] { return !tab->IsLoading(); }, 20000) && WaitForTasks(20000));
        TFrameAccReqAccessesDashboard* panel = tab->frmAccReqAccessesDashboard;
        const int days = panel->ViewModel()->RowCount();
        ASSERT_GT(days, 0);
        int total = 0;
        for (int row = 0; row < days; ++row) {
            const int counted = panel->ViewModel()->Row(row)->TotalCheckIn();
            total += counted;
            // Emptied for each row, so a size of 1 proves that this click opened exactly one list
            // and that front() is its filter.
            opened.clear();
            panel->grdData->ClickLink(row, QStringLiteral("CheckInLink"));
            ASSERT_EQ(opened.size(), 1);
            auto* list = OpenScreen<TFrameAccReqAccessesDetailsDashboard>("TFrameAccReqAccessesDetailsDashboard", TScreenHost(),
                                                                          ArgsOf(opened.front()), QSize(1366, 768));
            // Waits on ViewModel() directly, where the absence lists below go through Loaded and
            // ListViewModel().
            ASSERT_TRUE(list && WaitUntil([list] { return !list->ViewModel()->IsLoading(); }, 20000) && WaitForTasks(20000));
            EXPECT_EQ(list->ViewModel()->RowCount(), counted) << panel->ViewModel()->Row(row)->CheckIn().ToQDateTime().toString().toStdString();
        }
        // Without this, a period in which every day and every list were empty would pass.
        EXPECT_GT(total, 0);
        for (AccReqDashboards::TTile kind : {AccReqDashboards::TTile::fraraAbsent7Days, AccReqDashboards::TTile::fraraAbsent14Days}) {
            TFrameAccReqAccessesHeaderResumeDashboard* tile = tab->Tile(kind);
            ASSERT_TRUE(tile);
            absences.clear();
            tile->btnMoreClick();
            ASSERT_EQ(absences.size(), 1);
            auto* list = OpenScreen<TFrameAccReqAccessesAbsenceDashboard>("TFrameAccReqAccessesAbsenceDashboard", TScreenHost(),
                                                                          ArgsOf(absences.front()), QSize(1366, 768));
            ASSERT_TRUE(Loaded(list));
            // Compares the text itself and not its value, so a label that is blank or not a plain
            // number fails instead of reading as 0.
            EXPECT_EQ(QString::number(list->ViewModel()->RowCount()), tile->lblTitle()->text()) << int(kind);
        }
    }
}
