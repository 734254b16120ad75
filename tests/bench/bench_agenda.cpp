// The agenda's week with 5,000 appointments (1,000 of them occurrences of
// weekly series) on the stand-in server (in process, on loopback): how long
// the server's answer takes (the call from a worker, decoded), and how long
// the screen then takes to apply it, fill the week planner and paint it.
// Prints its figures and fails when one misses its goal: the answer cold
// (the server just started) and again (goal 150 ms each), every appointment
// of the week in it; from the request to the week painted (goal 350 ms: the
// answer and 200 ms of painting). Run by hand:
//   bench/agenda-bench.sh [build-dir] [runs]

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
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
                                           "INSERT INTO main.\"Event\" (%2) SELECT %3 FROM n, \"Event\" t WHERE t.\"Id\" = %4")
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

class AgendaBench : public DCTest::TStandInFixture {};

TEST_F(AgendaBench, AWeekOfFiveThousandAppointments) {
    const int runs = Bench::Runs("AGENDA_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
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
    // The answer alone: the call as the screen's job makes it, decoded.
    TDBList<TId> types;
    TObjectArena arena;
    for (qint64 id : f.CheckedEventTypeIds()) {
        auto* t = arena.Make<TId>();
        t->SetId(qint32(id));
        types.Add(t);
    }
    auto call = [&] {
        return TDBClientCalendarEvent().GetAllEventView_V2(p.StartDate, p.EndDate, CalendarIds::All, CalendarIds::All, CalendarIds::All, types,
                                                           CalendarIds::All, true, TSysVarSettingsVantor::GetInstance().CompanyId(), CalendarIds::All);
    };
    qint64 before = 0;
    {
        const auto list = call();
        before = list ? list->Count() : 0;
    }
    RunOnServer([](TVantorService& s) { AddWeek(s); });

    Bench::TReport report(QStringLiteral("Agenda: a week of 5,000 appointments, %1 runs").arg(runs));
    const QString cold = QStringLiteral("the answer, cold (the server just started): GetAllEventView_V2, server, transport, decoding"),
                  warm = QStringLiteral("the answer again: GetAllEventView_V2, server, transport, decoding"),
                  painted = QStringLiteral("the week: from the request to the planner painted");
    report.Goal(cold, 150);
    report.Goal(warm, 150);
    report.Goal(painted, 350);
    for (int run = 0; run < runs; ++run) {
        RestartServer();
        for (const QString& what : {cold, warm}) {
            const auto list = report.Time(what, call);
            report.Count(QStringLiteral("appointments of the week answered"), before + 5000, list ? list->Count() : -1);
        }
    }
    // The whole load on screen: from the request to the week painted.
    for (int run = 0; run < runs; ++run) {
        report.Time(painted, [&] {
            f.LoadData();
            EXPECT_TRUE(FrameworkTest::WaitUntil([] { return TTaskRunner::Outstanding() == 0; }, 60000));
            f.WeekView()->viewport()->repaint();
        });
    }
    report.Note(QStringLiteral("appointments in the week planner: %1").arg(f.WeekModel()->ItemCount()));
    TDateTime::SetClock({});
    EXPECT_TRUE(report.Finish());
}

}  // namespace
