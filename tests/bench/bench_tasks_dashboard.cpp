// The tasks tab over 50,000 tasks in a period, against the stand-in server
// (in process, on loopback). Prints its figures and fails when one misses its
// goal; run by hand, not a CTest suite:
//   bench/tasks-dashboard-bench.sh [build-dir] [runs]
// - the tab's query, asked to answered (goal 500 ms on one core);
// - from the answer to the three panels painted (goal 100 ms).

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
#include "DataClientStandIn.h"

#include "Frame.DashboardCenter.TaskXV2.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DashboardCenter.TaskXV2.h"

#include <QElapsedTimer>
#include <QSqlQuery>

namespace {

constexpr int kTasksBenchTasks = 50000;

class TasksDashboardBench : public DCTest::TStandInFixture {};

TEST_F(TasksDashboardBench, FiftyThousandTasksInAPeriod) {
    const int runs = Bench::Runs("TASKS_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
    const TDateTime start = TDateTime::FromDate(2027, 3, 1);
    // The period ends on the last millisecond of 30 April, so it covers 31 + 30 = 61 whole days,
    // the span the seeded deadlines are spread over.
    const TDateTime end = TDateTime::FromDate(2027, 4, 30).AddMs(TDateTime::MsPerDay - 1);
    qint64 before = 0;
    {
        TViewModelDashboardCenterTaskXV2 vm;
        vm.SetClubEnumBinding(TSysVarSettingsVantor::GetInstance().ClubId(), TSysVarSettingsVantor::GetInstance().ClubName());
        before = TViewModelDashboardCenterTaskXV2::GetTaskXDashboard(vm.Query(start, end)).Base.Total();
    }
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        const QList<qint64> staff =
            ServerKit::AllKeys(st, QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"EntityTypeId\" BETWEEN 4 AND 7 ORDER BY \"Id\""));
        const QList<qint64> types = ServerKit::AllKeys(st, QStringLiteral("SELECT \"Id\" FROM \"EventTp\" ORDER BY \"Id\" LIMIT 8"));
        const qint64 club = TSysVarSettingsVantor::GetInstance().ClubId();
        ASSERT_FALSE(staff.isEmpty());
        // Builds a CASE that deals the tasks out in turn and leaves one share unassigned: with 3
        // staff, n.i % 4 gives NULL for 0 and staff[0] to staff[2] for 1 to 3. The type below is
        // built the same way.
        QString who = QStringLiteral("CASE n.i % %1 WHEN 0 THEN NULL").arg(staff.size() + 1);
        for (int i = 0; i < staff.size(); ++i) who += QStringLiteral(" WHEN %1 THEN %2").arg(i + 1).arg(staff[i]);
        who += QStringLiteral(" END");
        QString type = QStringLiteral("CASE n.i % %1 WHEN 0 THEN NULL").arg(types.size() + 1);
        for (int i = 0; i < types.size(); ++i) type += QStringLiteral(" WHEN %1 THEN %2").arg(i + 1).arg(types[i]);
        type += QStringLiteral(" END");
        // Reserves a block of ids in one step: RETURNING gives the value after the addition, so a
        // sequence at 120 returns 50120 and the block runs from 121 to 50120.
        QSqlQuery& keys = st.Run(QStringLiteral("UPDATE main.\"Sequences\" SET \"Value\" = \"Value\" + ? WHERE \"Name\" = 'Id_TaskX' RETURNING \"Value\""),
                                 {kTasksBenchTasks});
        const qint64 last = keys.next() ? keys.value(0).toLongLong() : 0;
        keys.finish();
        const qint64 first = last - kTasksBenchTasks + 1;
        // The largest offsets, 60 days and 599 minutes, give 09:59 on 30 April, still inside the
        // period. The space after each modulo sign keeps QString::arg from taking it for a place
        // marker.
        const QString deadline = QStringLiteral("(%1 + (n.i % 61) * 86400000 + (n.i % 600) * 60000)").arg(start.Ms());
        // n counts from 0 to 49,999, so the ids end exactly at last. One task in four (n.i % 4 =
        // 1) is done, at 0, 12 or 24 hours after its deadline: task 1 after 12 hours, task 5 after
        // 24, task 9 at the deadline itself.
        st.Run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) "
                              "INSERT INTO main.\"TaskX\" (\"Id\", \"Description\", \"Created\", \"TaskStatusId\", \"SystemTask\", \"TaskTypeId\", "
                              "\"Deadline\", \"Done\", \"RecVersion\", \"TaskXStatusId\", \"TaskXVersion\", \"EntityIdAT\", \"ClubId\", \"EventTpId\") "
                              "SELECT %2 + n.i, 'bench ' || n.i, %3 - 86400000 * 3, CASE WHEN n.i % 4 = 1 THEN 1 ELSE 0 END, 0, 0, %3, "
                              "CASE WHEN n.i % 4 = 1 THEN %3 + (n.i % 3) * 43200000 ELSE NULL END, 0, n.i % 4, 1, %4, %5, %6 FROM n")
                   .arg(kTasksBenchTasks)
                   .arg(first)
                   .arg(deadline)
                   .arg(who)
                   .arg(club)
                   .arg(type),
               {})
            .finish();
        st.Commit();
    });
    std::printf("seed: %d tasks in %.0f ms\n", kTasksBenchTasks, double(seed.elapsed()));

    TViewModelDashboardCenterTaskXV2 vm;
    vm.SetClubEnumBinding(TSysVarSettingsVantor::GetInstance().ClubId(), TSysVarSettingsVantor::GetInstance().ClubName());
    const TViewModelDashboardCenterTaskXV2::TQuery query = vm.Query(start, end);
    Bench::TReport report(QStringLiteral("Tasks tab: 50,000 tasks in a period, %1 runs").arg(runs));
    const QString askedFig = QStringLiteral("the tab's query, asked to answered");
    report.Goal(askedFig, 500);
    const QString paintedFig = QStringLiteral("answer handed in to the panels painted");
    report.Goal(paintedFig, 100);
    TFrameDashboardCenterTaskXTaskStatusV2 status(nullptr, {});
    TFrameDashboardCenterTaskXTaskTypeV2 types(nullptr, {});
    TFrameDashboardCenterTaskXEntityIdATV2 staff(nullptr, {});
    for (QWidget* w : {static_cast<QWidget*>(&status), static_cast<QWidget*>(&types), static_cast<QWidget*>(&staff)}) {
        w->resize(600, 600);
        w->show();
    }
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        const TTaskXDashboardParts parts = TViewModelDashboardCenterTaskXV2::GetTaskXDashboard(query);
        report.Add(askedFig, double(t.nsecsElapsed()) / 1e6);
        report.Count(QStringLiteral("the period's tasks counted"), before + kTasksBenchTasks, parts.Base.Total());
        const TFrameFilterParams record = vm.FilterRecord(start, end);
        // Restarted once the filter record is built, so the figure holds just the refresh and the
        // painting; grab() paints at once instead of waiting for a paint event.
        t.restart();
        status.RefreshFrame(record, parts.Base);
        types.RefreshFrame(record, parts.Types);
        staff.RefreshFrame(record, parts.Staff);
        status.grab();
        types.grab();
        staff.grab();
        report.Add(paintedFig, double(t.nsecsElapsed()) / 1e6);
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
