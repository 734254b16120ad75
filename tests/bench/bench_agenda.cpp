// The agenda's week with 5,000 appointments (1,000 of them occurrences of
// weekly series) on the stand-in server (in process, on loopback): how long
// the server's answer takes (the call from a worker, decoded), and how long
// the screen then takes to apply it, fill the week planner and paint it.
// Prints the figures in milliseconds (median and worst of the runs); the
// goals are 150 ms for the answer and 200 ms for the painting. Run by hand:
//   bench/agenda-bench.sh [build-dir] [runs]

#include "../ui/framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "DB.Client.CalendarEvent.h"
#include "DB.Schema.Views.h"
#include "Frame.CalendarV2.h"
#include "Planner.Model.h"
#include "Planner.View.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.VarSettingsVantor.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>

namespace {

const TDateTime kBenchMonday = TDateTime::FromDate(2026, 2, 2);

// 4,000 single appointments in the week and 1,000 weekly series begun the
// week before, copies of a demo appointment with their own times and owners.
void AddWeek(TVantorService& aService) {
    QSqlDatabase db = aService.Store().Database();
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT min(\"Id\") FROM \"Event\" WHERE \"EventTpId\" IS NOT NULL AND \"EventFrequencyId\" = 0"));
    q.next();
    const qint64 model = q.value(0).toLongLong();
    q.exec(QStringLiteral("SELECT max(\"Id\") FROM \"Event\""));
    q.next();
    const qint64 base = q.value(0).toLongLong() + 1000;
    QStringList cols;
    q.exec(QStringLiteral("PRAGMA table_info(\"Event\")"));
    while (q.next()) cols << q.value(1).toString();
    const qint64 hour = 3600000;
    auto insert = [&](int aCount, qint64 aFirstId, const QString& aStart, const QString& aEnd, int aFrequency) {
        QHash<QString, QString> values{{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(aFirstId)},
                                       {QStringLiteral("StartEvent"), aStart},
                                       {QStringLiteral("EndEvent"), aEnd},
                                       {QStringLiteral("Duration"), QStringLiteral("45")},
                                       {QStringLiteral("EventFrequencyId"), QString::number(aFrequency)},
                                       {QStringLiteral("Title"), QStringLiteral("'Marcação ' || n.i")},
                                       {QStringLiteral("EventColor"), QStringLiteral("NULL")}};
        QStringList quoted, select;
        for (const QString& c : cols) {
            quoted << QStringLiteral("\"%1\"").arg(c);
            select << values.value(c, QStringLiteral("t.\"%1\"").arg(c));
        }
        const QString sql = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                           "INSERT INTO \"Event\" (%2) SELECT %3 FROM n, \"Event\" t WHERE t.\"Id\" = %4")
                                .arg(aCount - 1)
                                .arg(quoted.join(QLatin1Char(',')), select.join(QLatin1Char(',')))
                                .arg(model);
        QSqlQuery ins(db);
        if (!ins.exec(sql)) std::fprintf(stderr, "Event: %s\n", qPrintable(ins.lastError().text()));
    };
    db.transaction();
    // Singles: seven days, 7:00 to 20:45 in quarters.
    const QString single = QStringLiteral("%1 + (n.i % 7) * 86400000 + (7 * %2) + ((n.i / 7) % 56) * 900000").arg(kBenchMonday.Ms()).arg(hour);
    insert(4000, base, single, single + QStringLiteral(" + 2700000"), 0);
    // Series: begun the Monday before, ending at the end of the year.
    const QString series = QStringLiteral("%1 - 7 * 86400000 + (n.i % 7) * 86400000 + (7 * %2) + ((n.i / 7) % 56) * 900000")
                               .arg(kBenchMonday.Ms())
                               .arg(hour);
    insert(1000, base + 10000, series, QString::number(TDateTime::FromDate(2026, 12, 31).AddHours(21).Ms()), 2);
    db.commit();
}

double Median(QList<double> aValues) {
    std::sort(aValues.begin(), aValues.end());
    return aValues.isEmpty() ? 0 : aValues.at(aValues.size() / 2);
}

int BenchRuns() {
    const int runs = qEnvironmentVariableIntValue("AGENDA_BENCH_RUNS");
    return runs > 0 ? runs : 7;
}

class AgendaBench : public DCTest::TStandInFixture {};

TEST_F(AgendaBench, AWeekOfFiveThousandAppointments) {
    FrameworkTest::UseDemoCompanyAndClub();
    RunOnServer([](TVantorService& s) { AddWeek(s); });
    TDateTime::SetClock([] { return kBenchMonday.AddHours(10); });
    TFrameFilterParams p;
    p.StartDate = kBenchMonday;
    p.EndDate = kBenchMonday.AddDays(7).AddMs(-1);
    p.ClubId = CalendarIds::All;
    p.ClubName = QStringLiteral("Todos");
    p.EventStatusId = TFrameFilterParams::AllId;
    p.CalendarShowGroupClasses = true;
    p.EntityId = CalendarIds::All;
    p.EntityTypeEnum = CalendarIds::None;
    p.EntityRBId = TFrameFilterParams::AllId;
    p.TaskTypeId = TFrameFilterParams::AllId;
    p.CalendarViewId = 1;
    TFrameCalendarV2 f(nullptr, {});
    f.resize(1366, 768);
    f.show();
    f.RefreshFrame(p);
    ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
    std::printf("appointments in the week planner: %d\n", f.WeekModel()->ItemCount());

    // The answer alone: the call as the screen's job makes it, decoded.
    TDBList<TId> types;
    TObjectArena arena;
    for (qint64 id : f.CheckedEventTypeIds()) {
        auto* t = arena.Make<TId>();
        t->SetId(qint32(id));
        types.Add(t);
    }
    QList<double> answer, total;
    int rows = 0;
    for (int run = 0; run < BenchRuns(); ++run) {
        QElapsedTimer t;
        t.start();
        TDBClientCalendarEvent client;
        const auto list = client.GetAllEventView_V2(p.StartDate, p.EndDate, CalendarIds::All, CalendarIds::All, CalendarIds::All, types,
                                                    CalendarIds::All, true, TSysVarSettingsVantor::GetInstance().CompanyId(), CalendarIds::All);
        answer << double(t.nsecsElapsed()) / 1e6;
        rows = list ? int(list->Count()) : 0;
    }
    // The whole load on screen: from the request to the week painted.
    for (int run = 0; run < BenchRuns(); ++run) {
        QElapsedTimer t;
        t.start();
        f.LoadData();
        EXPECT_TRUE(FrameworkTest::WaitUntil([] { return TTaskRunner::Outstanding() == 0; }, 60000));
        f.WeekView()->viewport()->repaint();
        total << double(t.nsecsElapsed()) / 1e6;
    }
    const double a = Median(answer), w = Median(total);
    (void)w;
    std::printf("rows answered: %d\n", rows);
    std::printf("the answer (GetAllEventView_V2, server, transport, decoding): median %.1f ms, worst %.1f ms (goal 150 ms)\n", a,
                *std::max_element(answer.begin(), answer.end()));
    std::printf("request to painted week (both loads of the week view): median %.1f ms, worst %.1f ms\n", w,
                *std::max_element(total.begin(), total.end()));
    // The request-to-painted figure holds the answer: the screen's own part is at most its difference.
    std::printf("goals: the answer 150 ms, the painting after it 200 ms (request to painted 350 ms)\n");
    std::fflush(stdout);
    TDateTime::SetClock({});
}

}  // namespace
