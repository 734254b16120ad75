// The bookings analysis over a month of 40,000 bookings, against the
// stand-in server (in process, on loopback). Prints figures; run by hand,
// not a CTest suite:
//   bench/class-analyses-bench.sh [build-dir] [runs]
// - "Ver resultados" to the list and its summary answered (goal 1 s);
// - from the answer to the first rows painted (goal 200 ms);
// - a sort by the client column to its rows painted (goal 300 ms);
// - the GUI thread's longest hold while it loads.

#include "BenchGuiHold.h"
#include "DashboardBench.h"
#include "DataClientStandIn.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.Views.h"
#include "Frame.GroupClasses.DailyClassesPresences.DashBoard.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.GroupClasses.DailyClassesPresences.DashBoard.h"

#include <QEventLoop>
#include <QTimer>

namespace {

constexpr int kAnalysesSchedules = 40;
constexpr int kAnalysesDays = 31;
constexpr int kAnalysesPerClass = 33;  // 40 x 31 x 33 = 40,920 bookings
constexpr qint64 kAnalysesSchedule = 71000000;
constexpr qint64 kAnalysesDaily = 72000000;
constexpr qint64 kAnalysesBooking = 73000000;


class ClassAnalysesBench : public DCTest::TStandInFixture {};

TEST_F(ClassAnalysesBench, AMonthOfFortyThousandBookings) {
    const int runs = qMax(1, qEnvironmentVariableIntValue("CLASS_ANALYSES_BENCH_RUNS"));
    FrameworkTest::UseDemoCompanyAndClub();
    const qint64 club = TSysVarSettingsVantor::GetInstance().ClubId();
    const QDate first(2025, 10, 1);
    const int bookings = kAnalysesSchedules * kAnalysesDays * kAnalysesPerClass;
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        const DashBench::TDashBenchClassKeys keys = DashBench::DashBenchClassKeys(st, club);
        ASSERT_TRUE(keys.Valid());
        DashBench::DashBenchSeedSeason(st, club, keys, {kAnalysesSchedules, kAnalysesDays, first, kAnalysesSchedule, kAnalysesDaily, 40});
        // Members' bookings with every state and a few problems; a guest in fifty.
        DashBench::DashBenchCopy(st, {QStringLiteral("DaiClaP")}, keys.Booking,
                                 {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kAnalysesBooking)},
                                  {QStringLiteral("DaiClaId"), QStringLiteral("%1 + n.i / %2").arg(kAnalysesDaily).arg(kAnalysesPerClass)},
                                  {QStringLiteral("EntityId"), DashBench::DashBenchCase(QStringLiteral("n.i"), keys.Members)},
                                  {QStringLiteral("Canceled"), QStringLiteral("CASE WHEN n.i % 20 = 0 THEN 1 ELSE 0 END")},
                                  {QStringLiteral("ValidTicket"), QStringLiteral("CASE WHEN n.i % 20 = 0 OR n.i % 25 = 0 THEN 0 ELSE 1 END")},
                                  {QStringLiteral("ConfirmedTicket"), QStringLiteral("n.i % 4")},
                                  {QStringLiteral("AvailabilityExceeded"), QStringLiteral("CASE WHEN n.i % 25 = 0 THEN 1 ELSE 0 END")},
                                  {QStringLiteral("GuestName"), QStringLiteral("CASE WHEN n.i % 50 = 1 THEN 'Convidado ' || n.i ELSE NULL END")},
                                  {QStringLiteral("MemberScoreSubmitted"), QStringLiteral("n.i % 6")}},
                                 bookings);
        st.Commit();
    });
    std::printf("seed: %d classes, %d bookings in %.0f ms\n", kAnalysesSchedules * kAnalysesDays, bookings, double(seed.elapsed()));

    // Each call alone, asked to answered and decoded.
    {
        const qint32 all = -9999999;
        const TDateTime from = TDateTime::FromDate(first), to = TDateTime::FromDate(first.addDays(kAnalysesDays - 1));
        const TDateTime t0 = TDateTime::FromTime(0, 0), t1 = TDateTime::FromTime(23, 59, 59, 999);
        std::vector<double> listCall, summaryCall;
        for (int run = 0; run < runs; ++run) {
            TDBClientDashBoard client;
            QElapsedTimer t;
            t.start();
            const auto rows = client.GetDailyClassesPresencesDashboard(from, to, t0, t1, all, all, qint32(club), all, all, all, all, 0, all, all, all);
            listCall.push_back(double(t.nsecsElapsed()) / 1e6);
            ASSERT_TRUE(rows);
            EXPECT_EQ(int(rows->Count()), bookings);
            t.restart();
            const auto summary =
                client.GetDailyClassesPresencesDashboardSummary(from, to, t0, t1, all, all, qint32(club), all, all, all, all, 0, all, all, all);
            summaryCall.push_back(double(t.nsecsElapsed()) / 1e6);
            ASSERT_TRUE(summary);
            EXPECT_EQ(summary->CountPresences(), bookings);
        }
        DashBench::DashBenchPrint("bookings: the list call alone", listCall, 1000);
        DashBench::DashBenchPrint("bookings: the summary call alone", summaryCall, 1000);
    }

    TFrameFilterParams p;
    p.StartDate = TDateTime::FromDate(first);
    p.EndDate = TDateTime::FromDate(first.addDays(kAnalysesDays - 1));
    p.EndTime = TDateTime::FromTime(23, 59, 59, 999);
    p.ClubId = int(club);
    p.ClassXId = p.ClassTpId = p.TrainerId = p.DayWkId = p.DaiClaId = p.EntityId = -9999999;
    p.TicketTypeId = 0;
    TFrameGroupClassesDailyClassesPresencesDashBoard list(nullptr, p, {}, {});
    list.resize(1366, 768);
    list.show();
    ASSERT_TRUE(FrameworkTest::WaitForTasks(120000));
    TViewModelGroupClassesDailyClassesPresencesDashBoard* vm = list.ViewModel();
    std::vector<double> answers, painted, sorted, held;
    TBenchGuiHold hold;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        hold.Start();
        // Waits in an event loop, not a spinning one: the program, its worker
        // and the in-process server share the one core the bench is pinned to.
        qint64 answered = -1;
        QEventLoop wait;
        auto c = QObject::connect(vm->Rows(), &QAbstractItemModel::modelReset, &list, [&] {
            answered = clock.nsecsElapsed();
            wait.quit();
        });
        QTimer::singleShot(120000, &wait, &QEventLoop::quit);
        list.mtvFilter->btnResults()->click();
        wait.exec();
        ASSERT_GE(answered, 0) << "no answer";
        ASSERT_TRUE(FrameworkTest::WaitForTasks(120000));
        list.grdData->grab();
        const qint64 paintedAt = clock.nsecsElapsed();
        QObject::disconnect(c);
        held.push_back(hold.Stop());
        EXPECT_EQ(vm->RowCount(), bookings);
        EXPECT_EQ(vm->SummaryRecord().CountPresences(), vm->RowCount());
        answers.push_back(double(answered) / 1e6);
        painted.push_back(double(paintedAt - answered) / 1e6);
        // The client column, as a click on its caption sorts it.
        QElapsedTimer so;
        so.start();
        list.grdData->ClickHeader(TViewModelGroupClassesDailyClassesPresencesDashBoard::pfMemberName);
        list.grdData->grab();
        sorted.push_back(double(so.nsecsElapsed()) / 1e6);
    }
    DashBench::DashBenchPrint("bookings: asked to answered (list and summary)", answers, 1000);
    DashBench::DashBenchPrint("bookings: answered to first rows painted", painted, 200);
    DashBench::DashBenchPrint("bookings: a sort by the client to rows painted", sorted, 300);
    DashBench::DashBenchPrint("bookings: GUI thread held at most", held, 50);
}

}  // namespace
