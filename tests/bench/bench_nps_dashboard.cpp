// The NPS dashboard with a big year, against the stand-in server (in
// process, on loopback). Prints its figures and fails when one misses its
// goal; run by hand, not a CTest suite:
//   bench/nps-bench.sh [build-dir] [runs]
// - 100,000 answers in the last twelve months from 10,000 members (a few
//   every month, most a few times a year): each of the tab's queries
//   (score, staff ranking, latest answers; goal 500 ms on one core), the
//   answers list call alone (goal 2 s) and the whole tab (goal 1.5 s); the
//   answers list: a cold open (a new frame, the server just started) and a
//   reload, flat, asked to answered (goal 2 s) and answered to the first
//   rows painted (goal 200 ms); a reload grouped by the answer's level
//   (detractors, passives, promoters), the same goals, its groups as its
//   rows make them; the rows exact; the GUI thread's longest hold (goal 50 ms).

// The club type before the shared test helpers that cast to it.
#include "DB.Schema.h"
#include "DashboardBench.h"
#include "DataClientStandIn.h"

#include "DB.Client.DashBoard.h"
#include "Dashboard.NPS.Rules.h"
#include "Frame.DashboardCenter.NPS.Lists.h"
#include "Frame.DashboardCenter.NPS.h"
#include "Grid.View.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DashboardCenter.NPSDetailsSurveyResp.h"

#include <QComboBox>
#include <QDateEdit>
#include <QSet>

namespace {

constexpr int kNpsBenchRows = 100000;
constexpr int kNpsBenchMembers = 10000;
constexpr int kNpsByLevel = 4;  // the grouping by the answer's level
constexpr qint64 kNpsBenchFirstId = 80000000;

class NPSDashboardBench : public DCTest::TStandInFixture {};

TEST_F(NPSDashboardBench, AYearOf100000Answers) {
    const int runs = Bench::Runs("DASHBOARD_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
    const QDate end = TDateTime::Today().Date();
    const TDateTime begin = TDateTime::FromDate(end.addMonths(-12)), last = TDateTime::FromDate(end).AddMs(TDateTime::MsPerDay - 1);
    const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    auto answersCall = [&](TDBClientDashBoard& c) { return c.GetNPSSurveyResp(begin, last, company, -9999999, -9999999, -9999997, QString(), 1, false, -9999999); };
    qint64 before = 0;
    {
        TDBClientDashBoard c;
        const auto rows = answersCall(c);
        before = rows ? rows->Count() : 0;
    }
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        const qint64 answer = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"SurResp\" WHERE \"Score\" IS NOT NULL ORDER BY \"Id\" LIMIT 1"));
        ASSERT_GT(answer, 0) << "the demo has an answer to copy";
        const BenchSeed::TMembers m = BenchSeed::Members(st, kNpsBenchMembers, BenchSeed::kFirstId, TDateTime::Now().Ms());
        // Answers day by day over the year (keys follow the days), members skewed, scores 0 to 10.
        const QString at = QStringLiteral("%1 + %2 * 86400000 + (9 * 60 + n.i % 720) * 60000").arg(begin.Ms()).arg(BenchSeed::DayOf(QStringLiteral("n.i"), kNpsBenchRows, 365));
        BenchSeed::Copy(st, {QStringLiteral("SurResp")}, answer,
                        {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kNpsBenchFirstId)},
                         {QStringLiteral("MemberId"), m.KeyOf(BenchSeed::Skewed(QStringLiteral("n.i"), kNpsBenchMembers))},
                         {QStringLiteral("Score"), QStringLiteral("n.i * 13 % 11")},
                         {QStringLiteral("Submitted"), at},
                         {QStringLiteral("Created"), at}},
                        kNpsBenchRows);
        st.Commit();
    });
    ASSERT_FALSE(HasFatalFailure());

    Bench::TReport report(QStringLiteral("NPS tab: a year of 100,000 answers, %1 runs").arg(runs));
    report.Note(QStringLiteral("seed: %1 answers of %2 members in a year in %3 ms").arg(kNpsBenchRows).arg(kNpsBenchMembers).arg(seed.elapsed()));
    const QString score = QStringLiteral("tab: score and levels (100,000 answers), asked to answered"),
                  staff = QStringLiteral("tab: trainers ranking, asked to answered"), latest = QStringLiteral("tab: latest twenty answers, asked to answered"),
                  call = QStringLiteral("answers list: the call alone (100,000 rows), asked to answered and decoded"),
                  tabAll = QStringLiteral("tab: \"Atualizar\" to every panel shown");
    for (const QString& f : {score, staff, latest}) report.Goal(f, 500);
    report.Goal(call, 2000);
    report.Goal(tabAll, 1500);
    for (int run = 0; run < runs; ++run) {
        TDBClientDashBoard client;
        report.Time(score, [&] { client.GetNPSScore(begin, last, company, -9999999, QString(), 1, false); });
        report.Time(staff, [&] { client.GetNPSTopStaffScore(begin, last, company, -9999999, QString(), 1, false, 5); });
        report.Time(latest, [&] { client.GetNPSTopSurveyRespLight(begin, last, company, -9999999, QString(), 1, false); });
        const auto rows = report.Time(call, [&] { return answersCall(client); });
        report.Count(QStringLiteral("answers list: rows of the call"), before + kNpsBenchRows, rows ? rows->Count() : -1);

        // The tab: "Atualizar" to every panel shown.
        TFrameDashboardCenterNPS tab(nullptr, {}, {});
        tab.resize(1366, 768);
        tab.show();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(120000));
        tab.SetClub(-9999999, QStringLiteral("Todos"));
        QElapsedTimer t;
        t.start();
        tab.btnRefreshClick();
        ASSERT_GE(BenchTurnUntil(t, [&] { return !tab.IsLoadingData() && TTaskRunner::Outstanding() == 0; }), 0);
        report.Add(tabAll, Bench::Ms(t));
    }

    // The answers list of the year.
    DashBench::TList list;
    list.Name = QStringLiteral("answers");
    list.Open = [&] {
        const TFrameFilterParams p = NPSRules::TabRecord(begin, last, -9999999, QStringLiteral("Todos"), QString(), false);
        return std::unique_ptr<TDashboardListFrame>(new TFrameDashboardCenterNPSDetailsSurveyResp(nullptr, p, {}, {}));
    };
    list.Filter = [](TDashboardListFrame&) {};
    list.Rows = before + kNpsBenchRows;
    list.GroupedFirst = false;
    list.GroupedBy = QStringLiteral("Nível");
    list.Grouping = [](TDashboardListFrame& aFrame, bool aGrouped) {
        QComboBox* groups = static_cast<TFrameDashboardCenterNPSDetailsSurveyResp&>(aFrame).cmbColGroup;
        groups->setCurrentIndex(groups->findData(aGrouped ? TViewModelDashboardCenterNPSDetailsSurveyResp::GroupFieldOf(kNpsByLevel) : QStringLiteral("NoGroup")));
    };
    list.GroupsOf = [](TDashboardListFrame& aFrame) {
        QSet<QString> levels;
        for (const TDBObject* r : aFrame.ListViewModel()->Rows()->RowList())
            levels.insert(TViewModelDashboardCenterNPSDetailsSurveyResp::GroupValue(kNpsByLevel, static_cast<const TNPSSurveyResp&>(*r)));
        return qint64(levels.size());
    };
    DashBench::TGoals goals;
    goals.Answer = 2000;
    DashBench::Measure(report, list, runs, [] { RestartServer(); }, goals);
    EXPECT_TRUE(report.Finish());
}

}  // namespace
