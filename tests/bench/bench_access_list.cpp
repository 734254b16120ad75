// The access list of 200,000 passages of a month of 10,000 members on the
// stand-in server (in process). Prints its figures and fails when one
// misses its goal; run by hand (not a CTest suite):
//   bench/access-list-bench.sh [build-dir] [runs]
// - the server's answer (the call, timed from the client, decoding
//   included), cold (the server just started) and again (goal 2 s each),
//   every passage in it; a name filter of the answer (goal 300 ms);
// - the screen's list: the answer applied to the first rows painted (goal
//   200 ms) and a sort by name (goal 300 ms);
// - a card read at a device, answered (goal 20 ms: 50 reads a second).

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
#include "BenchSeed.h"
#include "DataClientStandIn.h"

#include "DB.Client.AccReq.h"
#include "FakeAccessProgram.h"
#include "Grid.View.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "ViewModel.AccReqAccesses.Details.Dashboard.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kPassages = 200000;
constexpr int kMembers = 10000;
const TDateTime kMonth = TDateTime::FromDate(2025, 3, 1);

// kMembers members and kPassages passages of March 2025 spread over them
// (a few daily, most a couple of times a week), straight into the table.
void ListAdd(TVantorService& aService) {
    aService.Store().Begin();
    BenchSeed::Members(aService.Store(), kMembers, BenchSeed::kFirstId, TDateTime::Now().Ms());
    aService.Store().Commit();
    QSqlDatabase db = aService.Store().Database();
    QSqlQuery q(db);
    auto scalar = [&](const QString& aSql) {
        q.exec(aSql);
        return q.next() ? q.value(0).toLongLong() : 0;
    };
    const qint64 base = scalar(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"AccReq\"")) + 1;
    const qint64 device = scalar(QStringLiteral("SELECT \"Id\" FROM \"AccDev\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 club = scalar(QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\" LIMIT 1"));

    const qint64 stepMs = 31LL * TDateTime::MsPerDay / kPassages;
    QSqlQuery ins(db);
    db.transaction();
    const QString sql = QStringLiteral(
                            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                            "INSERT INTO main.\"AccReq\" (\"Id\", \"CardNumber\", \"CheckIn\", \"BlockCheckIn\", \"ValidAccess\", \"Warning\", "
                            "\"RecVersion\", \"AccDevIdIn\", \"EntityId\", \"ClubId\") "
                            "SELECT %2 + n.i, '9' || n.i, %3 + n.i * %4, CASE n.i % 9 WHEN 0 THEN 1 ELSE 0 END, CASE n.i % 9 WHEN 0 THEN 0 ELSE 1 END, "
                            "CASE n.i % 9 WHEN 0 THEN 1 END, %3, %5, %6, %7 FROM n")
                            .arg(kPassages - 1)
                            .arg(base)
                            .arg(kMonth.Ms())
                            .arg(stepMs)
                            .arg(device)
                            .arg(QStringLiteral("(%1 + %2)").arg(BenchSeed::kFirstId).arg(BenchSeed::Skewed(QStringLiteral("n.i"), kMembers)))
                            .arg(club);
    if (!ins.exec(sql)) std::fprintf(stderr, "%s\n", qPrintable(ins.lastError().text()));
    ins.exec(QStringLiteral("UPDATE main.\"Sequences\" SET \"Value\" = (SELECT MAX(\"Id\") FROM \"AccReq\") WHERE \"Name\" = 'Id_AccReq'"));
    db.commit();
}

TAccReqQuery ListQuery() {
    TAccReqQuery q;
    q.BeginDate = kMonth;
    q.StartTime = TDateTime::FromTime(0, 0);
    q.EndDate = TDateTime::FromDate(2025, 3, 31);
    q.EndTime = TDateTime::FromTime(23, 59, 59);
    return q;
}

class AccessListBench : public DCTest::TStandInFixture {};

TEST_F(AccessListBench, AnswerPaintFilterSortAndReads) {
    const int runs = Bench::Runs("ACCESS_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
    const TAccReqQuery query = ListQuery();
    const TDateTime end = query.EndDate.AddMs(query.EndTime.MsOfDay());
    // The answer's rows are the client's: a named client outlives each list.
    auto call = [&](TDBClientAccReq& aClient) {
        return aClient.GetAllForDashBoard(-9999999, -9999999, -9999999, -9999999, kMonth, end, -9999999, -9999999, QString(), 1, false);
    };
    qint64 before = 0;
    {
        TDBClientAccReq client;
        const auto list = call(client);
        before = list ? list->Count() : 0;
    }
    RunOnServer([](TVantorService& s) { ListAdd(s); });

    Bench::TReport report(QStringLiteral("Access list: a month of 200,000 passages of 10,000 members, %1 runs").arg(runs));
    const QString cold = QStringLiteral("the stand-in's answer, cold (the server just started), the client's call"),
                  warm = QStringLiteral("the stand-in's answer again, the client's call"), filtered = QStringLiteral("a name filter of the answer"),
                  painted = QStringLiteral("the list: answer applied, first rows painted"), sorted = QStringLiteral("the list: a sort by name"),
                  read = QStringLiteral("a card read at a device, answered");
    report.Goal(cold, 2000);
    report.Goal(warm, 2000);
    report.Goal(filtered, 300);
    report.Goal(painted, 200);
    report.Goal(sorted, 300);
    report.Goal(read, 20);
    for (int run = 0; run < runs; ++run) {
        RestartServer();
        for (int n = 0; n < 2; ++n) {
            TDBClientAccReq client;
            const auto list = report.Time(n == 0 ? cold : warm, [&] { return call(client); });
            report.Count(QStringLiteral("passages of every answer"), before + kPassages, list ? list->Count() : -1);
            QList<TAccReq*> rows;
            if (list)
                for (TAccReq* r : *list) rows << r;
            if (n == 1) report.Time(filtered, [&] { return TViewModelAccReqAccessesDetailsDashboard::FillAccReqList(rows, QStringLiteral("silva"), false); });
        }
    }

    TViewModelAccReqAccessesDetailsDashboard vm;
    TDataGrid grid;
    grid.SetGridModel(vm.Rows());
    grid.resize(1366, 700);
    grid.show();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        bool started = false, shown = false;
        const auto connection = QObject::connect(vm.Rows(), &QAbstractItemModel::modelReset, [&] {
            if (vm.RowCount() == 0 || started) return;
            started = true;
            t.start();
            QTimer::singleShot(0, [&] {
                QPixmap shot(grid.size());
                grid.render(&shot);
                report.Add(painted, Bench::Ms(t));
                shown = true;
            });
        });
        vm.Load(TViewModelAccReqAccessesDetailsDashboard::SearchAccReq(query), {}, {}, {});
        ASSERT_TRUE(FrameworkTest::WaitUntil([&] { return shown; }, 120000));
        QObject::disconnect(connection);
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
        report.Time(sorted, [&] { vm.SortByColumn(QStringLiteral("EntityIdName")); });
    }

    // Card reads at a device, answered one after another.
    const qint64 device = Scalar(QStringLiteral("SELECT \"Id\" FROM \"AccDev\" ORDER BY \"Id\" LIMIT 1")).toLongLong();
    const QString card = Scalar(QStringLiteral("SELECT \"CardNumber\" FROM \"Ident\" ORDER BY \"Id\" LIMIT 1")).toString();
    FakeAccessProgram door;
    for (int i = 0; i < 20 * runs; ++i) report.Time(read, [&] { door.Present(card, device); });
    EXPECT_TRUE(report.Finish());
}

}  // namespace
