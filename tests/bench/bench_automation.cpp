// The automations with 100,000 members, against the stand-in (in process).
// Prints figures; run by hand, not a CTest suite:
//   bench/automation-bench.sh [build-dir] [runs]
// - a birthday run and a 14-day absence run of the seed's day (goal 2 s each);
// - the same birthday run again on that day: adds nothing (goal 1 s);
// - the list of 500 automations painted after the answer (goal 100 ms).

#include "../ui/framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "DB.Schema.h"
#include "Frame.Cron.Search.h"
#include "Server.Automation.h"
#include "Server.Seed.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "ViewModel.Cron.Search.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kAutoBenchMembers = 100000;
constexpr int kAutoBenchCrons = 500;
constexpr qint64 kAutoBenchFirstId = 80000000;

double AutoBenchMs(const QElapsedTimer& aTimer) { return double(aTimer.nsecsElapsed()) / 1e6; }

void AutoBenchPrint(const char* aWhat, std::vector<double> aMs, double aGoal, const QString& aNote = QString()) {
    std::sort(aMs.begin(), aMs.end());
    std::printf("%-46s median %8.1f ms  worst %8.1f ms  (goal %.0f ms, %zu runs)%s\n", aWhat, aMs.empty() ? 0 : aMs[aMs.size() / 2],
                aMs.empty() ? 0 : aMs.back(), aGoal, aMs.size(), aNote.isEmpty() ? "" : qPrintable(QStringLiteral("  ") + aNote));
}

// Copies of a row of each table, the key (and the columns given) varied, one statement a table.
void AutoBenchCopy(TServerStore& aStore, const QString& aTable, qint64 aTemplate, int aCount, qint64 aFirstId,
                   const QHash<QString, QString>& aValues) {
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) ").arg(aCount);
    QStringList columns, values;
    QSqlQuery& info = aStore.Run(QStringLiteral("PRAGMA table_info(\"%1\")").arg(aTable), {});
    while (info.next()) {
        const QString c = info.value(1).toString();
        columns << QStringLiteral("\"%1\"").arg(c);
        if (c == QLatin1String("Id")) values << QStringLiteral("%1 + n.i").arg(aFirstId);
        else if (aValues.contains(c)) values << aValues.value(c);
        else values << QStringLiteral("t.\"%1\"").arg(c);
    }
    info.finish();
    aStore.Run(QStringLiteral("INSERT INTO \"%1\" (%2) %3 SELECT %4 FROM n, \"%1\" t WHERE t.\"Id\" = ?")
                   .arg(aTable, columns.join(QLatin1Char(',')), numbers, values.join(QLatin1Char(','))),
               {aTemplate})
        .finish();
}

qint64 AutoBenchKey(TServerStore& aStore, const QString& aSql, const QVariantList& aValues = {}) {
    QSqlQuery& q = aStore.Run(aSql, aValues);
    const qint64 v = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return v;
}

class AutomationBench : public DCTest::TStandInFixture {};

TEST_F(AutomationBench, HundredThousandMembers) {
    const int runs = qMax(1, qEnvironmentVariableIntValue("AUTOMATION_BENCH_RUNS"));
    FrameworkTest::UseDemoCompanyAndClub();
    qint64 birthday = 0, absence = 0;
    RunOnServer([&](TVantorService& s) {
        TServerStore& store = s.Store();
        store.Begin();
        const qint64 model = AutoBenchKey(store, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'AUT001'"));
        const qint64 entry = AutoBenchKey(store, QStringLiteral("SELECT MIN(a.\"Id\") FROM \"AccReq\" a JOIN \"Custom\" c ON c.\"Id\" = a.\"EntityId\" "
                                                                "WHERE c.\"CustomCod\" = 'AUT002'"));
        const QString id = QStringLiteral("%1 + n.i").arg(kAutoBenchFirstId);
        for (const char* table : {"Entity", "EntDoc", "Custom", "Member"}) {
            QHash<QString, QString> v{{QStringLiteral("Name"), QStringLiteral("'Cliente ' || n.i")},
                                      {QStringLiteral("CustomCod"), QStringLiteral("'AB' || (100000 + n.i)")},
                                      {QStringLiteral("Guid"), QStringLiteral("'auto-bench-' || n.i")},
                                      {QStringLiteral("CellPhone"), QStringLiteral("'91' || (1000000 + n.i)")},
                                      {QStringLiteral("Email"), QStringLiteral("'bench' || n.i || '@exemplo.pt'")},
                                      // Birthdays spread over the year; entries from 0 to 59 days ago.
                                      {QStringLiteral("Birthday"), QStringLiteral("t.\"Birthday\" + (n.i % 365) * 86400000")}};
            AutoBenchCopy(store, QString::fromLatin1(table), model, kAutoBenchMembers, kAutoBenchFirstId, v);
        }
        AutoBenchCopy(store, QStringLiteral("AccReq"), entry, kAutoBenchMembers, kAutoBenchFirstId,
                      {{QStringLiteral("EntityId"), id}, {QStringLiteral("CheckIn"), QStringLiteral("t.\"CheckIn\" + (14 - n.i % 60) * 86400000")},
                       {QStringLiteral("CheckOut"), QStringLiteral("t.\"CheckOut\" + (14 - n.i % 60) * 86400000")},
                       {QStringLiteral("CardNumber"), QStringLiteral("'7' || n.i")}});
        birthday = AutoBenchKey(store, QStringLiteral("SELECT \"Id\" FROM \"Cron\" WHERE \"Title\" = ?"), {QStringLiteral("Parabéns por SMS")});
        absence = AutoBenchKey(store, QStringLiteral("SELECT \"Id\" FROM \"Cron\" WHERE \"Title\" = ?"), {QStringLiteral("Ausência de 14 dias")});
        const qint64 stopped = AutoBenchKey(store, QStringLiteral("SELECT \"Id\" FROM \"Cron\" WHERE \"Title\" = ?"), {QStringLiteral("Ausência de 28 dias")});
        AutoBenchCopy(store, QStringLiteral("Cron"), stopped, kAutoBenchCrons - int(AutoBenchKey(store, QStringLiteral("SELECT COUNT(*) FROM \"Cron\""))),
                      kAutoBenchFirstId, {{QStringLiteral("Title"), QStringLiteral("'Automatismo ' || n.i")}});
        store.Commit();
    });
    ASSERT_GT(birthday, 0);
    ASSERT_GT(absence, 0);

    std::vector<double> birthdays, absences, again;
    int served = 0, servedAbsent = 0, servedAgain = -1;
    for (int r = 0; r < runs; ++r) {
        // Each run a day of its own, so that nobody was served on it yet.
        const TDateTime day = DemoSeedTime().DatePart().AddDays(r * 7);
        RunOnServer([&](TVantorService& s) {
            TServerStore& store = s.Store();
            store.SetClock([day] { return day.AddHours(9); });
            auto timed = [&](qint64 aCron, std::vector<double>& aTimes) {
                QElapsedTimer t;
                t.start();
                store.Begin();
                const TAutomationPass pass = TAutomationRunner::RunOne(store, s.Options(), aCron, day);
                store.Commit();
                aTimes.push_back(AutoBenchMs(t));
                return pass;
            };
            served = timed(birthday, birthdays).Recipients;
            servedAgain = timed(birthday, again).Recipients;
            servedAbsent = timed(absence, absences).Recipients;
            store.SetClock(nullptr);
        });
    }
    AutoBenchPrint("birthday run (100,000 members)", birthdays, 2000, QStringLiteral("%1 served").arg(served));
    AutoBenchPrint("14-day absence run", absences, 2000, QStringLiteral("%1 served").arg(servedAbsent));
    AutoBenchPrint("birthday run again, same day", again, 1000, QStringLiteral("%1 served (must be 0)").arg(servedAgain));

    std::vector<double> painted;
    for (int r = 0; r < runs; ++r) {
        auto f = std::make_unique<TFrameCronSearchV2>(nullptr, nullptr, [](qint64) {}, false);
        f->resize(1366, 768);
        f->show();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
        QElapsedTimer answered;
        QObject::connect(f.get(), &TFrameCronSearchV2::ListLoaded, [&] {
            answered.start();
            QPixmap shot(f->size());
            f->render(&shot);
            painted.push_back(AutoBenchMs(answered));
        });
        f->RefreshFrame();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
        EXPECT_GE(f->ViewModel()->Rows()->RowCount(), kAutoBenchCrons - 10);
    }
    AutoBenchPrint("list of 500 automations painted after the answer", painted, 100);
}

}  // namespace
