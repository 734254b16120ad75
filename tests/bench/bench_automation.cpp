// The automations with 100,000 members, against the stand-in (in process).
// Prints its figures and fails when one misses its goal; run by hand, not a
// CTest suite:
//   bench/automation-bench.sh [build-dir] [runs]
// - a birthday run and a 14-day absence run of the seed's day (goal 2 s each);
// - the same birthday run again on that day (goal 1 s), which must serve
//   nobody: a second run that serves anyone fails the bench;
// - the list of 500 automations painted after the answer (goal 100 ms),
//   every automation in it.

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
#include "BenchSeed.h"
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


namespace {

// Rows made per copied table. Each member gets one entry record as well, so the absence run has as
// many entries to weigh as there are members.
constexpr int kAutoBenchMembers = 100000;
constexpr int kAutoBenchCrons = 500;
// Keys of the copies are this plus n.i, for example 80000005 for n.i = 5. The range is reused in
// every table, so one number joins a member's rows in Entity, EntDoc, Custom and Member.
constexpr qint64 kAutoBenchFirstId = 80000000;

class AutomationBench : public DCTest::TStandInFixture {};

TEST_F(AutomationBench, HundredThousandMembers) {
    const int runs = Bench::Runs("AUTOMATION_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
    qint64 birthday = 0, absence = 0;
    // All records are made in one transaction, and the keys the measuring needs are handed out
    // through the captured locals.
    RunOnServer([&](TVantorService& s) {
        TServerStore& store = s.Store();
        store.Begin();
        // This one key picks the source row in all four tables of the loop below, which works
        // because a person's rows share their Id.
        const qint64 model = ServerKit::FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'AUT001'"));
        const qint64 entry = ServerKit::FirstKey(store, QStringLiteral("SELECT MIN(a.\"Id\") FROM \"AccReq\" a JOIN \"Custom\" c ON c.\"Id\" = a.\"EntityId\" "
                                                                "WHERE c.\"CustomCod\" = 'AUT002'"));
        const QString id = QStringLiteral("%1 + n.i").arg(kAutoBenchFirstId);
        for (const char* table : {"Entity", "EntDoc", "Custom", "Member"}) {
            // Adding n.i % 365 days puts 273 or 274 of the 100,000 members on each day offset, so
            // every tested day can find birthdays.
            QHash<QString, QString> v{{QStringLiteral("Name"), BenchSeed::PersonName(QStringLiteral("n.i"))},
                                      {QStringLiteral("CustomCod"), QStringLiteral("'AB' || (100000 + n.i)")},
                                      {QStringLiteral("Guid"), QStringLiteral("'auto-bench-' || n.i")},
                                      {QStringLiteral("CellPhone"), QStringLiteral("'91' || (1000000 + n.i)")},
                                      {QStringLiteral("Email"), QStringLiteral("'bench' || n.i || '@exemplo.pt'")},
                                      // Birthdays spread over the year; entries from 0 to 59 days ago.
                                      {QStringLiteral("Birthday"), QStringLiteral("t.\"Birthday\" + (n.i % 365) * 86400000")}};
            v.insert(QStringLiteral("Id"), id);
            BenchSeed::Copy(store, {QString::fromLatin1(table)}, model, v, kAutoBenchMembers);
        }
        // The shift runs from +14 days (n.i % 60 = 0) to -45 (n.i % 60 = 59), and at 14 the source
        // entry's date is kept. CheckIn and CheckOut move by the same amount, so the length of the
        // visit stays the same. EntityId takes the same expression as Id, which gives each copied
        // member exactly one entry.
        BenchSeed::Copy(store, {QStringLiteral("AccReq")}, entry,
                        {{QStringLiteral("Id"), id},
                         {QStringLiteral("EntityId"), id},
                         {QStringLiteral("CheckIn"), QStringLiteral("t.\"CheckIn\" + (14 - n.i % 60) * 86400000")},
                         {QStringLiteral("CheckOut"), QStringLiteral("t.\"CheckOut\" + (14 - n.i % 60) * 86400000")},
                         {QStringLiteral("CardNumber"), QStringLiteral("'7' || n.i")}},
                        kAutoBenchMembers);
        birthday = ServerKit::FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"Cron\" WHERE \"Title\" = ?"), {QStringLiteral("Parabéns por SMS")});
        absence = ServerKit::FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"Cron\" WHERE \"Title\" = ?"), {QStringLiteral("Ausência de 14 dias")});
        const qint64 stopped = ServerKit::FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"Cron\" WHERE \"Title\" = ?"), {QStringLiteral("Ausência de 28 dias")});
        // Tops the table up to 500 instead of adding 500: with 6 automations present, 494 copies
        // are made. The row count checked at the end relies on this.
        BenchSeed::Copy(store, {QStringLiteral("Cron")}, stopped,
                        {{QStringLiteral("Id"), id}, {QStringLiteral("Title"), QStringLiteral("'Automatismo ' || n.i")}},
                        kAutoBenchCrons - int(ServerKit::FirstKey(store, QStringLiteral("SELECT COUNT(*) FROM \"Cron\""))));
        store.Commit();
    });
    // Checked out here because a failed ASSERT inside the lambda would leave only the lambda, and
    // the test would go on without its automations.
    ASSERT_GT(birthday, 0);
    ASSERT_GT(absence, 0);

    Bench::TReport report(QStringLiteral("Automations: 100,000 members, %1 runs").arg(runs));
    const QString birthdays = QStringLiteral("birthday run (100,000 members)"), absences = QStringLiteral("14-day absence run"),
                  again = QStringLiteral("birthday run again, same day");
    report.Goal(birthdays, 2000);
    report.Goal(absences, 2000);
    report.Goal(again, 1000);
    // The passes are committed, so a repeated date would meet the recipients of an earlier run.
    // Run 2 falls 14 days after the seed's day; entries are not moved along, so every member is
    // then 14 days longer absent.
    for (int r = 0; r < runs; ++r) {
        // Each run a day of its own, so that nobody was served on it yet.
        const TDateTime day = DemoSeedTime().DatePart().AddDays(r * 7);
        RunOnServer([&](TVantorService& s) {
            TServerStore& store = s.Store();
            // The store's clock is set to 09:00 of the same day that is passed to RunOne, so both
            // agree on the date.
            store.SetClock([day] { return day.AddHours(9); });
            // Begin and Commit are inside the timing, so the figure includes writing the results.
            auto timed = [&](qint64 aCron, const QString& aWhat) {
                return report.Time(aWhat, [&] {
                    store.Begin();
                    const TAutomationPass pass = TAutomationRunner::RunOne(store, s.Options(), aCron, day);
                    store.Commit();
                    return pass;
                });
            };
            const int served = timed(birthday, birthdays).Recipients;
            // Must directly follow the first pass on the same day: it measures a pass whose
            // recipients have already been served.
            const int servedAgain = timed(birthday, again).Recipients;
            const int servedAbsent = timed(absence, absences).Recipients;
            // Without this check, a first pass that served nobody would make the zero expected of
            // the repeat meaningless.
            report.Check(served > 0, QStringLiteral("the birthday run of day %1 served somebody").arg(r));
            report.Count(QStringLiteral("served by the birthday run again, same day (must be 0)"), 0, servedAgain);
            if (r == 0) report.Note(QStringLiteral("first day: %1 served by the birthday run, %2 by the absence run").arg(served).arg(servedAbsent));
            store.SetClock(nullptr);
        });
    }

    const QString painted = QStringLiteral("list of 500 automations painted after the answer");
    report.Goal(painted, 100);
    for (int r = 0; r < runs; ++r) {
        auto f = std::make_unique<TFrameCronSearchV2>(nullptr, nullptr, [](qint64) {}, false);
        f->resize(1366, 768);
        f->show();
        // Lets work started by showing the frame finish before the handler is connected, so that
        // only the refresh below adds a figure.
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
        QElapsedTimer answered;
        // The clock starts when the signal arrives, which leaves the request out of the figure.
        // Rendering to a pixmap paints within the handler, without waiting for a paint event.
        QObject::connect(f.get(), &TFrameCronSearchV2::ListLoaded, [&] {
            answered.start();
            QPixmap shot(f->size());
            f->render(&shot);
            report.Add(painted, Bench::Ms(answered));
        });
        f->RefreshFrame();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
        report.Count(QStringLiteral("automations listed"), kAutoBenchCrons, f->ViewModel()->Rows()->RowCount());
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
