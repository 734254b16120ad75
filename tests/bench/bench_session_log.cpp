// The sign-in log with 100,000 attempts in one period on the stand-in (in
// process): the server's answer, the first rows painted after it, and a sort
// by a column painted again. Prints the figures in milliseconds; goals: the
// answer within 1,000, the first paint within 200, a sort within 300. Run by
// hand (not a CTest suite):
//   bench/session-log-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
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

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kAttempts = 100000;

void SessionLogLine(const char* aName, std::vector<double> aTimes, int aGoal) {
    std::sort(aTimes.begin(), aTimes.end());
    std::printf("  %-36s min %7.1f  median %7.1f  max %7.1f  (goal %d)\n", aName, aTimes.front(), aTimes[aTimes.size() / 2],
                aTimes.back(), aGoal);
}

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
                                 "INSERT INTO \"ULogin\" (\"Id\", \"UserEmail\", \"MessageKind\", \"ModuleId\", \"OSName\", \"OSPlatform\", "
                                 "\"OSArchitecture\", \"OSMajor\", \"OSMinor\", \"OSBuild\", \"OSServicePackMajor\", \"OSServicePackMinor\", "
                                 "\"Major\", \"Minor\", \"ReleaseX\", \"RecVersion\") "
                                 "SELECT %2 + n.i, 'utilizador' || (n.i % 500) || '@bench.pt', n.i % 10, "
                                 "CASE n.i % 3 WHEN 0 THEN 16 WHEN 1 THEN 19 ELSE 20 END, CASE n.i % 2 WHEN 0 THEN 'Windows' ELSE 'Android' END, "
                                 "n.i % 4, n.i % 4, 10, 0, 19045, 0, 0, 4, 1, n.i % 200, %3 + n.i * 2000 FROM n")
                      .arg(kAttempts - 1)
                      .arg(base)
                      .arg(start)))
        std::fprintf(stderr, "%s\n", qPrintable(ins.lastError().text()));
    ins.exec(QStringLiteral("UPDATE \"Sequences\" SET \"Value\" = (SELECT MAX(\"Id\") FROM \"ULogin\") WHERE \"Name\" = 'Id_ULogin'"));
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
    std::vector<double> answer, painted, sorted;
    int rows = 0;
    for (int rep = 0; rep < 5; ++rep) {
        QElapsedTimer t;
        t.start();
        TViewModelULoginSearch::TLoaded loaded = TViewModelULoginSearch::GetAllULogin(query);
        answer.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        screen.ViewModel()->ShowULogin(std::move(loaded));
        QPixmap shot(screen.grdData->size());
        screen.grdData->render(&shot);
        painted.push_back(double(t.nsecsElapsed()) / 1e6);
        rows = screen.ViewModel()->Count();
        t.restart();
        screen.ViewModel()->SortByColumn(QStringLiteral("UserEmail"));
        screen.grdData->render(&shot);
        sorted.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("sign-in log, %d attempts in the period (ms; 5 runs)\n", rows);
    SessionLogLine("server's answer", answer, 1000);
    SessionLogLine("first rows painted", painted, 200);
    SessionLogLine("sort by e-mail, painted", sorted, 300);
    std::fflush(stdout);
}

}  // namespace
