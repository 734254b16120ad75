// The access list of 200,000 passages of a month on the stand-in server (in
// process): the server's answer (the call, timed from the client, decoding
// included), the first rows painted from the answer applied, a name filter
// and a sort of the rows, and the card reads the access program's fake gets
// answered a second. Prints the figures; goals 2,000 ms, 200 ms, 300 ms,
// 300 ms and 50 reads a second. Run by hand (not a CTest suite):
//   bench/access-list-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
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

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPassages = 200000;
const TDateTime kMonth = TDateTime::FromDate(2025, 3, 1);

void ListLine(const char* aName, std::vector<double> aTimes, int aGoal) {
    std::sort(aTimes.begin(), aTimes.end());
    std::printf("  %-40s min %8.1f  median %8.1f  max %8.1f  (goal %d)\n", aName, aTimes.front(), aTimes[aTimes.size() / 2],
                aTimes.back(), aGoal);
}

// kPassages passages of March 2025 spread over the members, straight into the table.
void ListAdd(TVantorService& aService) {
    QSqlDatabase db = aService.Store().Database();
    QSqlQuery q(db);
    auto scalar = [&](const QString& aSql) {
        q.exec(aSql);
        return q.next() ? q.value(0).toLongLong() : 0;
    };
    const qint64 base = scalar(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"AccReq\"")) + 1;
    const qint64 device = scalar(QStringLiteral("SELECT \"Id\" FROM \"AccDev\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 club = scalar(QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 people = scalar(QStringLiteral("SELECT COUNT(*) FROM \"Member\""));
    const qint64 stepMs = 31LL * TDateTime::MsPerDay / kPassages;
    QSqlQuery ins(db);
    db.transaction();
    const QString sql = QStringLiteral(
                            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1), "
                            "m(Id, k) AS (SELECT \"Id\", ROW_NUMBER() OVER (ORDER BY \"Id\") - 1 FROM \"Member\") "
                            "INSERT INTO \"AccReq\" (\"Id\", \"CardNumber\", \"CheckIn\", \"BlockCheckIn\", \"ValidAccess\", \"Warning\", "
                            "\"RecVersion\", \"AccDevIdIn\", \"EntityId\", \"ClubId\") "
                            "SELECT %2 + n.i, '9' || n.i, %3 + n.i * %4, CASE n.i % 9 WHEN 0 THEN 1 ELSE 0 END, CASE n.i % 9 WHEN 0 THEN 0 ELSE 1 END, "
                            "CASE n.i % 9 WHEN 0 THEN 1 END, %3, %5, m.Id, %7 FROM n JOIN m ON m.k = n.i % %6")
                            .arg(kPassages - 1)
                            .arg(base)
                            .arg(kMonth.Ms())
                            .arg(stepMs)
                            .arg(device)
                            .arg(qMax<qint64>(1, people))
                            .arg(club);
    if (!ins.exec(sql)) std::fprintf(stderr, "%s\n", qPrintable(ins.lastError().text()));
    ins.exec(QStringLiteral("UPDATE \"Sequences\" SET \"Value\" = (SELECT MAX(\"Id\") FROM \"AccReq\") WHERE \"Name\" = 'Id_AccReq'"));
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
    FrameworkTest::UseDemoCompanyAndClub();
    RunOnServer([](TVantorService& s) { ListAdd(s); });
    const TAccReqQuery query = ListQuery();
    const TDateTime end = query.EndDate.AddMs(query.EndTime.MsOfDay());

    std::vector<double> answered, filtered;
    int count = 0;
    for (int rep = 0; rep < 3; ++rep) {
        QElapsedTimer t;
        t.start();
        TDBClientAccReq client;
        const auto list = client.GetAllForDashBoard(-9999999, -9999999, -9999999, -9999999, kMonth, end, -9999999, -9999999, QString(), 1, false);
        answered.push_back(double(t.nsecsElapsed()) / 1e6);
        count = list ? int(list->Count()) : 0;
        QList<TAccReq*> rows;
        if (list)
            for (TAccReq* r : *list) rows << r;
        QElapsedTimer f;
        f.start();
        const auto kept = TViewModelAccReqAccessesDetailsDashboard::FillAccReqList(rows, QStringLiteral("silva"), false);
        filtered.push_back(double(f.nsecsElapsed()) / 1e6);
        Q_UNUSED(kept);
    }

    TViewModelAccReqAccessesDetailsDashboard vm;
    TDataGrid grid;
    grid.SetGridModel(vm.Rows());
    grid.resize(1366, 700);
    grid.show();
    std::vector<double> painted, sorted;
    for (int rep = 0; rep < 3; ++rep) {
        QElapsedTimer t;
        bool started = false;
        const auto connection = QObject::connect(vm.Rows(), &QAbstractItemModel::modelReset, [&] {
            if (vm.RowCount() == 0 || started) return;
            started = true;
            t.start();
            QTimer::singleShot(0, [&] {
                QPixmap shot(grid.size());
                grid.render(&shot);
                painted.push_back(double(t.nsecsElapsed()) / 1e6);
            });
        });
        const size_t before = painted.size();
        vm.Load(TViewModelAccReqAccessesDetailsDashboard::SearchAccReq(query), {}, {}, {});
        ASSERT_TRUE(FrameworkTest::WaitUntil([&] { return painted.size() > before; }, 120000));
        QObject::disconnect(connection);
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
        QElapsedTimer s;
        s.start();
        vm.SortByColumn(QStringLiteral("EntityIdName"));
        sorted.push_back(double(s.nsecsElapsed()) / 1e6);
    }

    // Card reads at a device, answered one after another.
    const qint64 device = Scalar(QStringLiteral("SELECT \"Id\" FROM \"AccDev\" ORDER BY \"Id\" LIMIT 1")).toLongLong();
    const QString card = Scalar(QStringLiteral("SELECT \"CardNumber\" FROM \"Ident\" ORDER BY \"Id\" LIMIT 1")).toString();
    FakeAccessProgram door;
    constexpr int kReads = 200;
    QElapsedTimer r;
    r.start();
    for (int i = 0; i < kReads; ++i) door.Present(card, device);
    const double perSecond = kReads / (double(r.nsecsElapsed()) / 1e9);

    std::printf("access list, %d passages of a month (ms; 3 runs each)\n", count);
    ListLine("stand-in answer (client call)", answered, 2000);
    ListLine("answer applied, first rows painted", painted, 200);
    ListLine("name filter of the answer", filtered, 300);
    ListLine("sort by name", sorted, 300);
    std::printf("  %-40s %8.1f a second  (goal 50)\n", "card reads answered", perSecond);
    std::fflush(stdout);
}

}  // namespace
