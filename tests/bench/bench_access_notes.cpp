// The notes tab of a member with 5,000 notes on the stand-in server (in
// process). Prints its figures and fails when one misses its goal; run by
// hand (not a CTest suite):
//   bench/access-notes-bench.sh [build-dir] [runs]
// - the server's answer to the list (the call, timed from the client,
//   decoding included), cold (the server just started) and again (goal
//   300 ms each), every note in it;
// - from the answer applied, the tab painted at 1366 x 768 (goal 100 ms).

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
#include "DataClientStandIn.h"

#include "DB.Client.Notify.h"
#include "Frame.NotAcc.CRUD.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "ViewModel.NotAcc.CRUD.h"

#include <QElapsedTimer>
#include <QListView>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kNotes = 5000;

// kNotes notes of one member, every fifth an entry block, straight into the tables.
qint64 NotesAdd(TVantorService& aService) {
    QSqlDatabase db = aService.Store().Database();
    QSqlQuery q(db);
    auto scalar = [&](const QString& aSql) {
        q.exec(aSql);
        return q.next() ? q.value(0).toLongLong() : 0;
    };
    const qint64 member = scalar(QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 user = scalar(QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 base = scalar(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"Notify\"")) + 1;
    const qint64 rec = scalar(QStringLiteral("SELECT MAX(\"RecVersion\") FROM \"Notify\""));
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(kNotes - 1);
    auto run = [&](const QString& aSql) {
        QSqlQuery ins(db);
        if (!ins.exec(aSql)) std::fprintf(stderr, "%s\n", qPrintable(ins.lastError().text()));
    };
    db.transaction();
    run(numbers + QStringLiteral("INSERT INTO main.\"Notify\" (\"Id\", \"NotifTpId\", \"StNotifId\", \"NotifyDate\", \"Description\", \"Created\", "
                                 "\"EntityActionId\", \"Push\", \"RecVersion\", \"Customized\", \"EntityId\", \"UserXId\") "
                                 "SELECT %1 + n.i, CASE n.i % 5 WHEN 0 THEN 5 ELSE 6 END, 0, %2 - n.i * 60000, "
                                 "'Nota de teste ' || n.i, %2 - n.i * 60000, 1 + n.i % 7, 0, %2, 0, %3, %4 FROM n")
                      .arg(base)
                      .arg(rec)
                      .arg(member)
                      .arg(user));
    run(numbers + QStringLiteral("INSERT INTO main.\"NotAcc\" (\"Id\", \"EndNotify\") SELECT %1 + n.i, NULL FROM n WHERE n.i % 5 = 0").arg(base));
    run(QStringLiteral("UPDATE main.\"Sequences\" SET \"Value\" = (SELECT MAX(\"Id\") FROM \"Notify\") WHERE \"Name\" = 'Id_Notify'"));
    db.commit();
    return member;
}

class AccessNotesBench : public DCTest::TStandInFixture {};

TEST_F(AccessNotesBench, AnswerAndPaint) {
    const int runs = Bench::Runs("ACCESS_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
    const qint64 member = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1")).toLongLong();
    ASSERT_GT(member, 0);
    // The answer's rows are the client's: a named client outlives each list.
    auto call = [&](TDBClientNotify& aClient) { return aClient.GetAccessAndComment(qint32(member), -9999999); };
    qint64 before = 0;
    {
        TDBClientNotify client;
        const auto list = call(client);
        before = list ? list->Count() : 0;
    }
    qint64 seeded = 0;
    RunOnServer([&seeded](TVantorService& s) { seeded = NotesAdd(s); });
    ASSERT_EQ(seeded, member);

    Bench::TReport report(QStringLiteral("Notes tab: a member with 5,000 notes, %1 runs").arg(runs));
    const QString cold = QStringLiteral("the stand-in's answer, cold (the server just started), the client's call"),
                  warm = QStringLiteral("the stand-in's answer again, the client's call"), painted = QStringLiteral("the answer applied, the tab painted");
    report.Goal(cold, 300);
    report.Goal(warm, 300);
    report.Goal(painted, 100);
    for (int run = 0; run < runs; ++run) {
        RestartServer();
        for (const QString& f : {cold, warm}) {
            TDBClientNotify client;
            const auto list = report.Time(f, [&] { return call(client); });
            report.Count(QStringLiteral("notes of every answer"), before + kNotes, list ? list->Count() : -1);
        }
    }
    TNotesTabHost host;
    TFrameNotAccCRUD tab(nullptr, host);
    tab.resize(1366, 768);
    tab.show();
    QAbstractItemModel* model = tab.lstNotify->model();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        bool started = false, shown = false;
        const auto connection = QObject::connect(model, &QAbstractItemModel::modelReset, [&] {
            if (model->rowCount() == 0 || started) return;
            started = true;
            t.start();
            QTimer::singleShot(0, [&] {
                QPixmap shot(tab.size());
                tab.render(&shot);
                report.Add(painted, Bench::Ms(t));
                shown = true;
            });
        });
        tab.RefreshFrame(TNotesEntity{member, 0}, true);
        ASSERT_TRUE(FrameworkTest::WaitUntil([&] { return shown; }, 60000));
        QObject::disconnect(connection);
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
