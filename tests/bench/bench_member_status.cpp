// "Clientes por Estado" over 100,000 members, 60,000 of them active, against
// the stand-in server (in process, on loopback). Prints its figures and
// fails when one misses its goal; run by hand, not a CTest suite:
//   bench/member-status-bench.sh [build-dir] [runs]
// - the list call of the active members (filter 16) alone, asked to
//   answered and decoded (goal 1 s), every active member in it;
// - the screen: a cold open (a new frame, the server just started) and a
//   reload, flat, asked to answered (goal 1 s) and answered to the first rows
//   painted (goal 200 ms); a reload grouped by the day the state began
//   ("Data de início", one group a day over two years), the same goals, its
//   groups as its rows make them; the GUI thread's longest hold (goal 50 ms);
// - every row ticked by the header box (goal 50 ms).

#include "DB.Schema.h"
#include "DashboardBench.h"
#include "DataClientStandIn.h"

#include "DB.Client.DashBoard.h"
#include "Frame.DashboardCenter.Clients.MemberStatusDetails.h"
#include "Grid.View.h"
#include "Server.Service.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DashboardCenter.Clients.MemberStatusDetails.h"

#include <QSet>

namespace {

constexpr int kStatusMembers = 100000;
constexpr int kStatusByStartDay = 4;  // the grouping by the day the state began

class MemberStatusBench : public DCTest::TStandInFixture {};

TEST_F(MemberStatusBench, SixtyThousandActiveMembers) {
    const int runs = Bench::Runs("DASHBOARD_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
    const TDateTime now = TDateTime::Now();
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    TFrameFilterParams p;
    p.ClubId = p.SaleManId = p.TrainerId = p.NutrioId = -9999999;
    p.StartDate = TDateTime::FromDate(now.Year() - 20, 1, 1);
    p.EndDate = now;
    p.MemberStatusFilter = int(TMembersStatusFilter::msfTotalActiveMembers);
    auto call = [&](TDBClientDashBoard& c) {
        return c.GetStatusMembersViewSQL2(p.StartDate, p.EndDate, 1, qint32(settings.CompanyId()), -9999999, -9999999, -9999999, -9999999,
                                          p.MemberStatusFilter, true, false, QString(), 1, false, -9999999, 0, 0, false, false, false);
    };
    qint64 before = 0;
    {
        TDBClientDashBoard c;
        const auto rows = call(c);
        before = rows ? rows->Count() : 0;
    }
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        const qint64 member = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'CD001'"));
        const qint64 period = ServerKit::FirstKey(st, QStringLiteral("SELECT MIN(\"Id\") FROM \"MbrStat\" WHERE \"MemberId\" = ?"), {member});
        ASSERT_GT(member, 0);
        ASSERT_GT(period, 0);
        const QString id = QStringLiteral("%1 + n.i").arg(BenchSeed::kFirstId);
        // Six in ten active; the others suspended or cancelled; names as a club's.
        BenchSeed::CopyRecord(st, u"TMember", member,
                              {{QStringLiteral("Id"), id},
                               {QStringLiteral("Entity.Name"), BenchSeed::PersonName(QStringLiteral("n.i"))},
                               {QStringLiteral("Entity.Guid"), QStringLiteral("'status-bench-' || n.i")},
                               {QStringLiteral("Custom.CustomCod"), QStringLiteral("'SB' || n.i")},
                               {QStringLiteral("Member.GenderId"), QStringLiteral("n.i % 3")},
                               {QStringLiteral("Member.MemberStatusId"), QStringLiteral("CASE WHEN n.i % 10 < 6 THEN 1 WHEN n.i % 10 < 8 THEN 3 ELSE 4 END")}},
                              kStatusMembers);
        BenchSeed::Copy(st, {QStringLiteral("MbrStat")}, period,
                        {{QStringLiteral("Id"), id},
                         {QStringLiteral("MemberId"), id},
                         {QStringLiteral("MemberStatusId"), QStringLiteral("CASE WHEN n.i % 10 < 6 THEN 1 WHEN n.i % 10 < 8 THEN 3 ELSE 4 END")},
                         {QStringLiteral("StartStatus"), QStringLiteral("%1 - (n.i % 700) * %2").arg(now.Ms()).arg(TDateTime::MsPerDay)},
                         {QStringLiteral("EndStatus"), QStringLiteral("NULL")}},
                        kStatusMembers);
        st.Commit();
    });
    ASSERT_FALSE(HasFatalFailure());
    const qint64 active = kStatusMembers * 6 / 10;

    Bench::TReport report(QStringLiteral("Members by state: 100,000 members, 60,000 active, %1 runs").arg(runs));
    report.Note(QStringLiteral("seed: %1 members (%2 active) in %3 ms").arg(kStatusMembers).arg(active).arg(seed.elapsed()));
    const QString listCall = QStringLiteral("active members: the list call alone, asked to answered and decoded");
    report.Goal(listCall, 1000);
    for (int run = 0; run < runs; ++run) {
        TDBClientDashBoard c;
        const auto rows = report.Time(listCall, [&] { return call(c); });
        report.Count(QStringLiteral("active members: rows of the list call"), before + active, rows ? rows->Count() : -1);
    }

    DashBench::TList list;
    list.Name = QStringLiteral("active members");
    list.Open = [&] { return std::unique_ptr<TDashboardListFrame>(new TFrameDashboardCenterClientsMemberStatusDetails(nullptr, {}, p, {})); };
    list.Filter = [](TDashboardListFrame&) {};
    list.Rows = before + active;
    list.GroupedFirst = false;
    list.GroupedBy = QStringLiteral("Data de início");
    list.Grouping = [](TDashboardListFrame& aFrame, bool aGrouped) {
        static_cast<TFrameDashboardCenterClientsMemberStatusDetails&>(aFrame).ViewModel()->SetGroupByEnumBinding(aGrouped ? kStatusByStartDay : 0);
    };
    list.GroupsOf = [](TDashboardListFrame& aFrame) {
        QSet<QString> days;
        for (const TDBObject* r : aFrame.ListViewModel()->Rows()->RowList())
            days.insert(TViewModelDashboardCenterClientsMemberStatusDetails::GroupValue(static_cast<const TMemberStatusRegistrationView&>(*r),
                                                                                        kStatusByStartDay));
        return qint64(days.size());
    };
    DashBench::TGoals goals;
    goals.Answer = 1000;
    DashBench::Measure(report, list, runs, [] { RestartServer(); }, goals);

    const QString ticked = QStringLiteral("active members: every row ticked by the header box");
    report.Goal(ticked, 50);
    for (int run = 0; run < runs; ++run) {
        TFrameDashboardCenterClientsMemberStatusDetails f(nullptr, {}, p, {});
        f.resize(1366, 768);
        f.show();
        ASSERT_TRUE(FrameworkTest::WaitUntil([&f] { return !f.ViewModel()->IsLoading(); }, 600000));
        report.Time(ticked, [&] { f.grdData->Header()->ToggleAll(0); });
        report.Count(QStringLiteral("active members: rows ticked"), f.ViewModel()->RowCount(), f.ViewModel()->GetCountSelected());
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
