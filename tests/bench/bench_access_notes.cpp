// The notes tab of a member with 5,000 notes on the stand-in server (in
// process): the server's answer to the list (the call, timed from the
// client, decoding included) and, from the answer applied, the list painted
// at 1366 x 768. Prints the figures in milliseconds; goals 300 ms and
// 100 ms. Run by hand (not a CTest suite):
//   bench/access-notes-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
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

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kNotes = 5000;

void NotesLine(const char* aName, std::vector<double> aTimes, int aGoal) {
    std::sort(aTimes.begin(), aTimes.end());
    std::printf("  %-36s min %7.1f  median %7.1f  max %7.1f  (goal %d)\n", aName, aTimes.front(), aTimes[aTimes.size() / 2],
                aTimes.back(), aGoal);
}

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
    run(numbers + QStringLiteral("INSERT INTO \"Notify\" (\"Id\", \"NotifTpId\", \"StNotifId\", \"NotifyDate\", \"Description\", \"Created\", "
                                 "\"EntityActionId\", \"Push\", \"RecVersion\", \"Customized\", \"EntityId\", \"UserXId\") "
                                 "SELECT %1 + n.i, CASE n.i % 5 WHEN 0 THEN 5 ELSE 6 END, 0, %2 - n.i * 60000, "
                                 "'Nota de teste ' || n.i, %2 - n.i * 60000, 1 + n.i % 7, 0, %2, 0, %3, %4 FROM n")
                      .arg(base)
                      .arg(rec)
                      .arg(member)
                      .arg(user));
    run(numbers + QStringLiteral("INSERT INTO \"NotAcc\" (\"Id\", \"EndNotify\") SELECT %1 + n.i, NULL FROM n WHERE n.i % 5 = 0").arg(base));
    run(QStringLiteral("UPDATE \"Sequences\" SET \"Value\" = (SELECT MAX(\"Id\") FROM \"Notify\") WHERE \"Name\" = 'Id_Notify'"));
    db.commit();
    return member;
}

class AccessNotesBench : public DCTest::TStandInFixture {};

TEST_F(AccessNotesBench, AnswerAndPaint) {
    FrameworkTest::UseDemoCompanyAndClub();
    qint64 member = 0;
    RunOnServer([&member](TVantorService& s) { member = NotesAdd(s); });
    ASSERT_GT(member, 0);
    std::vector<double> answered;
    int count = 0;
    for (int rep = 0; rep < 9; ++rep) {
        QElapsedTimer t;
        t.start();
        TDBClientNotify client;
        const auto list = client.GetAccessAndComment(qint32(member), -9999999);
        answered.push_back(double(t.nsecsElapsed()) / 1e6);
        count = list ? int(list->Count()) : 0;
    }
    TNotesTabHost host;
    TFrameNotAccCRUD tab(nullptr, host);
    tab.resize(1366, 768);
    tab.show();
    std::vector<double> painted;
    QAbstractItemModel* model = tab.lstNotify->model();
    for (int rep = 0; rep < 9; ++rep) {
        QElapsedTimer t;
        bool started = false;
        const auto connection = QObject::connect(model, &QAbstractItemModel::modelReset, [&] {
            if (model->rowCount() == 0 || started) return;
            started = true;
            t.start();
            QTimer::singleShot(0, [&] {
                QPixmap shot(tab.size());
                tab.render(&shot);
                painted.push_back(double(t.nsecsElapsed()) / 1e6);
            });
        });
        const size_t before = painted.size();
        tab.RefreshFrame(TNotesEntity{member, 0}, true);
        ASSERT_TRUE(FrameworkTest::WaitUntil([&] { return painted.size() > before; }, 60000));
        QObject::disconnect(connection);
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
    }
    std::printf("notes tab, %d notes of one member (ms; 9 runs each)\n", count);
    NotesLine("stand-in answer (client call)", answered, 300);
    NotesLine("answer applied, tab painted", painted, 100);
    std::fflush(stdout);
}

}  // namespace
