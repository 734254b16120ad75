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

QString AnalysesCase(const QString& aOf, const QList<qint64>& aIds) {
    QString c = QStringLiteral("CASE %1 % %2").arg(aOf).arg(aIds.size());
    for (int i = 0; i < aIds.size(); ++i) c += QStringLiteral(" WHEN %1 THEN %2").arg(i).arg(aIds[i]);
    return c + QStringLiteral(" END");
}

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
        const qint64 schedule = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"SchClas\" WHERE \"ClubId\" = ? ORDER BY \"Id\""), {club});
        const qint64 daily = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"DaiCla\" ORDER BY \"Id\""));
        const qint64 booking = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"DaiClaP\" ORDER BY \"Id\""));
        const QList<qint64> modalities = ServerKit::AllKeys(st, QStringLiteral("SELECT \"Id\" FROM \"ClassX\" ORDER BY \"Id\" LIMIT 8"));
        const QList<qint64> trainers = ServerKit::AllKeys(st, QStringLiteral("SELECT \"Id\" FROM \"Trainer\" ORDER BY \"Id\" LIMIT 7"));
        const QList<qint64> members = ServerKit::AllKeys(st, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 200"));
        ASSERT_TRUE(schedule > 0 && daily > 0 && booking > 0 && !modalities.isEmpty() && !trainers.isEmpty() && !members.isEmpty());
        const QString hour = QStringLiteral("((n.i % %1) % 14) * 3600000").arg(kAnalysesSchedules);
        // Every-day schedules, one start an hour from 07:00.
        DashBench::DashBenchCopy(st, {QStringLiteral("SchClas")}, schedule,
                                 {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kAnalysesSchedule)},
                                  {QStringLiteral("DayWkId"), QStringLiteral("0")},
                                  {QStringLiteral("Enabled"), QStringLiteral("1")},
                                  {QStringLiteral("ClassStart"), QStringLiteral("%1 + %2").arg(TDateTime::FromTime(7, 0).Ms()).arg(hour)},
                                  {QStringLiteral("ClassEnd"), QStringLiteral("%1 + %2").arg(TDateTime::FromTime(7, 50).Ms()).arg(hour)},
                                  {QStringLiteral("Availability"), QStringLiteral("40")},
                                  {QStringLiteral("ClassXId"), AnalysesCase(QStringLiteral("n.i"), modalities)},
                                  {QStringLiteral("TrainerId"), AnalysesCase(QStringLiteral("n.i"), trainers)},
                                  {QStringLiteral("ClubId"), QString::number(club)}},
                                 kAnalysesSchedules);
        const QString day = QStringLiteral("(%1 + (n.i / %2) * 86400000)").arg(TDateTime::FromDate(first).Ms()).arg(kAnalysesSchedules);
        const QString k = QStringLiteral("(n.i % %1)").arg(kAnalysesSchedules);
        DashBench::DashBenchCopy(st, {QStringLiteral("DaiCla")}, daily,
                                 {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kAnalysesDaily)},
                                  {QStringLiteral("SchClasId"), QStringLiteral("%1 + %2").arg(kAnalysesSchedule).arg(k)},
                                  {QStringLiteral("ClassStart"), QStringLiteral("%1 + 25200000 + (%2 % 14) * 3600000").arg(day, k)},
                                  {QStringLiteral("ClassEnd"), QStringLiteral("%1 + 28200000 + (%2 % 14) * 3600000").arg(day, k)},
                                  {QStringLiteral("Canceled"), QStringLiteral("0")},
                                  {QStringLiteral("Substitution"), QStringLiteral("0")},
                                  {QStringLiteral("Availability"), QStringLiteral("40")},
                                  {QStringLiteral("ClassXId"), AnalysesCase(k, modalities)},
                                  {QStringLiteral("TrainerId"), AnalysesCase(k, trainers)},
                                  {QStringLiteral("ClubId"), QString::number(club)}},
                                 kAnalysesSchedules * kAnalysesDays);
        // Members' bookings with every state and a few problems; a guest in fifty.
        DashBench::DashBenchCopy(st, {QStringLiteral("DaiClaP")}, booking,
                                 {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kAnalysesBooking)},
                                  {QStringLiteral("DaiClaId"), QStringLiteral("%1 + n.i / %2").arg(kAnalysesDaily).arg(kAnalysesPerClass)},
                                  {QStringLiteral("EntityId"), AnalysesCase(QStringLiteral("n.i"), members)},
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
