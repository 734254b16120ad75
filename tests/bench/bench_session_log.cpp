// The sign-in log with 100,000 attempts in one period on the stand-in (in
// process): the server's answer, the first rows painted after it, and a sort
// by a column painted again, each the median and worst of five runs at
// least; goals on the medians: the answer within 1,000 ms, the first paint
// within 200, a sort within 300. The answer must hold every attempt, or the
// bench fails. Run by hand (not a CTest suite):
//   bench/session-log-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
#include "DataClientStandIn.h"

#include "Frame.ULogin.Search.h"
#include "Grid.View.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "ViewModel.ULogin.Search.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {

constexpr int kAttempts = 100000;

// The attempts, a few seconds apart over the first days of 2002.
void SessionLogAdd(TVantorService& aService) {
    QSqlDatabase db = aService.Store().Database();
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"ULogin\""));
    const qint64 base = q.next() ? q.value(0).toLongLong() + 1 : 1;
    const qint64 start = TDateTime::FromDate(2002, 1, 7).Ms();
    db.transaction();
    QSqlQuery ins(db);
    if (!ins.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                 "INSERT INTO main.\"ULogin\" (\"Id\", \"UserEmail\", \"MessageKind\", \"ModuleId\", \"OSName\", \"OSPlatform\", "
                                 "\"OSArchitecture\", \"OSMajor\", \"OSMinor\", \"OSBuild\", \"OSServicePackMajor\", \"OSServicePackMinor\", "
                                 "\"Major\", \"Minor\", \"ReleaseX\", \"RecVersion\") "
                                 "SELECT %2 + n.i, 'utilizador' || (n.i % 500) || '@bench.pt', n.i % 10, "
                                 "CASE n.i % 3 WHEN 0 THEN 16 WHEN 1 THEN 19 ELSE 20 END, CASE n.i % 2 WHEN 0 THEN 'Windows' ELSE 'Android' END, "
                                 "n.i % 4, n.i % 4, 10, 0, 19045, 0, 0, 4, 1, n.i % 200, %3 + n.i * 2000 FROM n")
                      .arg(kAttempts - 1)
                      .arg(base)
                      .arg(start)))
        std::fprintf(stderr, "%s\n", qPrintable(ins.lastError().text()));
    ins.exec(QStringLiteral("UPDATE main.\"Sequences\" SET \"Value\" = (SELECT MAX(\"Id\") FROM \"ULogin\") WHERE \"Name\" = 'Id_ULogin'"));
    db.commit();
}

class SessionLogBench : public DCTest::TStandInFixture {};

TEST_F(SessionLogBench, AnswerFirstPaintAndSort) {
    RunOnServer([](TVantorService& s) { SessionLogAdd(s); });
    TViewModelULoginSearch::TQuery query;
    query.BeginDate = TDateTime::FromDate(2002, 1, 7);
    query.EndDate = TDateTime::FromDate(2002, 1, 10);
    TFrameFilterParams params;
    params.StartDate = query.BeginDate;
    params.EndDate = query.EndDate;
    params.EntityId = TFrameFilterParams::AllId;
    TFrameULoginSearch screen(nullptr, nullptr, {}, params, TFrameFilterParams::AllId, QString());
    screen.resize(1366, 768);
    screen.show();
    ASSERT_TRUE(FrameworkTest::WaitForTasks(120000));
    const int runs = Bench::Runs();
    Bench::TReport report(QStringLiteral("sign-in log, %1 attempts in the period, %2 runs").arg(kAttempts).arg(runs));
    const QString answer = QStringLiteral("server's answer");
    const QString painted = QStringLiteral("first rows painted after the answer");
    const QString sorted = QStringLiteral("sort by e-mail, painted");
    report.Goal(answer, 1000);
    report.Goal(painted, 200);
    report.Goal(sorted, 300);
    for (int rep = 0; rep < runs; ++rep) {
        TViewModelULoginSearch::TLoaded loaded = report.Time(answer, [&] { return TViewModelULoginSearch::GetAllULogin(query); });
        QPixmap shot(screen.grdData->size());
        report.Time(painted, [&] {
            screen.ViewModel()->ShowULogin(std::move(loaded));
            screen.grdData->render(&shot);
        });
        report.Count(QStringLiteral("attempts of the period"), kAttempts, screen.ViewModel()->Count());
        report.Time(sorted, [&] {
            screen.ViewModel()->SortByColumn(QStringLiteral("UserEmail"));
            screen.grdData->render(&shot);
        });
        report.Count(QStringLiteral("attempts of the period, sorted"), kAttempts, screen.ViewModel()->Count());
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
