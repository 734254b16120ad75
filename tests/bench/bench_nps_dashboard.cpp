// The NPS dashboard with a big year, against the stand-in server (in
// process, on loopback). Prints figures; run by hand, not a CTest suite:
//   bench/nps-bench.sh [build-dir] [runs]
// - 100,000 answers in one year from the demo's NPS members: each of the
//   tab's queries (score, staff ranking, latest answers; goal 500 ms on one
//   core) and the whole tab; the answers list: the answer and the first
//   rows painted after it (goal 200 ms), and the GUI thread's longest hold.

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

#include <QDateEdit>

namespace {

using namespace DashBench;

constexpr int kNpsBenchRows = 100000;
constexpr qint64 kNpsBenchFirstId = 80000000;

class NPSDashboardBench : public DCTest::TStandInFixture {};

TEST_F(NPSDashboardBench, AYearOf100000Answers) {
    const int runs = qMax(1, qEnvironmentVariableIntValue("DASHBOARD_BENCH_RUNS"));
    FrameworkTest::UseDemoCompanyAndClub();
    const QDate end = TDateTime::Today().Date();
    const TDateTime begin = TDateTime::FromDate(end.addMonths(-12)), last = TDateTime::FromDate(end).AddMs(TDateTime::MsPerDay - 1);
    int members = 0;
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        const QList<qint64> keys = ServerKit::AllKeys(
            st, QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" WHERE c.\"CustomCod\" LIKE 'NPS%' ORDER BY m.\"Id\""));
        const qint64 answer = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"SurResp\" WHERE \"Score\" IS NOT NULL ORDER BY \"Id\" LIMIT 1"));
        members = int(keys.size());
        if (keys.isEmpty() || answer <= 0) {
            st.Commit();
            return;
        }
        QString memberOf = QStringLiteral("CASE n.i % %1").arg(keys.size());
        for (int k = 0; k < keys.size(); ++k) memberOf += QStringLiteral(" WHEN %1 THEN %2").arg(k).arg(keys[k]);
        memberOf += QStringLiteral(" END");
        const QString at = QStringLiteral("%1 + (n.i * 7919 % 365) * 86400000 + (n.i % 600) * 60000").arg(begin.Ms());
        DashBenchCopy(st, {QStringLiteral("SurResp")}, answer,
                      {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kNpsBenchFirstId)},
                       {QStringLiteral("MemberId"), memberOf},
                       {QStringLiteral("Score"), QStringLiteral("n.i * 13 % 11")},
                       {QStringLiteral("Submitted"), at},
                       {QStringLiteral("Created"), at}},
                      kNpsBenchRows);
        st.Commit();
    });
    ASSERT_GT(members, 0) << "the demo's NPS members";
    std::printf("seed: %d answers of %d members in a year in %.0f ms\n", kNpsBenchRows, members, double(seed.elapsed()));

    const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    std::vector<double> score, staff, latest, call, tabAll, answers, painted, held;
    TBenchGuiHold hold;
    for (int run = 0; run < runs; ++run) {
        TDBClientDashBoard client;
        auto time = [](std::vector<double>& aInto, const std::function<void()>& aCall) {
            QElapsedTimer t;
            t.start();
            aCall();
            aInto.push_back(double(t.nsecsElapsed()) / 1e6);
        };
        time(score, [&] { client.GetNPSScore(begin, last, company, -9999999, QString(), 1, false); });
        time(staff, [&] { client.GetNPSTopStaffScore(begin, last, company, -9999999, QString(), 1, false, 5); });
        time(latest, [&] { client.GetNPSTopSurveyRespLight(begin, last, company, -9999999, QString(), 1, false); });
        time(call, [&] { client.GetNPSSurveyResp(begin, last, company, -9999999, -9999999, -9999997, QString(), 1, false, -9999999); });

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
        tabAll.push_back(double(t.nsecsElapsed()) / 1e6);

        // The answers list of the year.
        const TFrameFilterParams p = NPSRules::TabRecord(begin, last, -9999999, QStringLiteral("Todos"), QString(), false);
        TFrameDashboardCenterNPSDetailsSurveyResp list(nullptr, p, {}, {});
        list.resize(1366, 768);
        list.show();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(120000));
        hold.Start();
        QElapsedTimer clock;
        clock.start();
        int resets = 0;
        auto c = QObject::connect(list.ViewModel()->Rows(), &QAbstractItemModel::modelReset, &list, [&] { ++resets; });
        list.mtvFilter->btnResults()->click();
        const qint64 answered = BenchTurnUntil(clock, [&] { return resets > 0 && TTaskRunner::Outstanding() == 0; });
        ASSERT_GE(answered, 0) << "no answer";
        list.grdData->grab();
        painted.push_back(double(clock.nsecsElapsed() - answered) / 1e6);
        answers.push_back(double(answered) / 1e6);
        QObject::disconnect(c);
        EXPECT_GE(list.ViewModel()->RowCount(), kNpsBenchRows);
        held.push_back(hold.Stop());
    }
    DashBenchPrint("score and levels (100,000 answers)", score, 500);
    DashBenchPrint("trainers ranking", staff, 500);
    DashBenchPrint("latest twenty answers", latest, 500);
    DashBenchPrint("answers list: the call alone (100,000 rows)", call, 2000);
    DashBenchPrint("tab: refreshed to every panel shown", tabAll, 1500);
    DashBenchPrint("answers list: asked to answered", answers, 2000);
    DashBenchPrint("answers list: answered to first rows painted", painted, 200);
    DashBenchPrint("GUI thread held at most", held, 50);
}

}  // namespace
