// The trainer's client wallet with 100,000 members on the stand-in server
// (in process, on loopback): a page of 50 and its count at the first, a
// middle and the last page, by follow-up state and by tag, the grid painted
// after the answer, and 1,000 members handed over to another trainer.
// Prints milliseconds; goals: page and count within 150 ms at any page,
// painted within 100 ms, the hand-over of 1,000 within 1 s.
// Run by hand (not a CTest suite): bench/wallet-bench.sh [build-dir]

#include "DB.Schema.h"

#include "../ui/framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "BenchMemberRecordLists.h"
#include "DB.Client.TrainerMemberWallet.h"
#include "Grid.View.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.Response.Test.h"
#include "ViewModel.MemberWallet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <cstdio>
#include <map>
#include <vector>

namespace {

using namespace BenchLists;

constexpr int kMembers = 100000;

// aCount copies of the row aFrom of aTable (BenchLists::CopyRows).
void WalletCopy(QSqlDatabase& db, const QString& aTable, qint64 aFrom, qint64 aBase, int aCount,
                const std::map<QString, QString>& aColumns) {
    CopyRows(db, aTable, QStringLiteral("WHERE \"Id\" = %1").arg(aFrom), aBase, aCount, aColumns);
}

qint64 WalletScalar(QSqlDatabase& db, const QString& aSql) {
    QSqlQuery q(db);
    q.exec(aSql);
    return q.next() ? q.value(0).toLongLong() : 0;
}

// Members copied from the first wallet member, coded B000000 on, half of
// them the demo trainer's; a workout plan each, ends spread over two years.
void AddMembers(TVantorService& aService) {
    QSqlDatabase db = aService.Store().Database();
    const qint64 from = WalletScalar(db, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'W0001'"));
    const qint64 trainer = WalletScalar(db, QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = 'treinador@demo.vantor'"));
    const qint64 base = WalletScalar(db, QStringLiteral("SELECT MAX(\"Id\") FROM \"Entity\"")) + 1000;
    const qint64 now = TDateTime::Now().Ms(), day = TDateTime::MsPerDay;
    db.transaction();
    WalletCopy(db, QStringLiteral("Entity"), from, base, kMembers,
               {{QStringLiteral("Guid"), QStringLiteral("NULL")},
                {QStringLiteral("Name"), QStringLiteral("'Sócio ' || n.i")},
                {QStringLiteral("TagNames"), QStringLiteral("CASE n.i % 5 WHEN 0 THEN '#OURO;' ELSE '' END")}});
    WalletCopy(db, QStringLiteral("EntDoc"), from, base, kMembers, {});
    WalletCopy(db, QStringLiteral("Custom"), from, base, kMembers, {{QStringLiteral("CustomCod"), QStringLiteral("printf('B%06d', n.i)")}});
    WalletCopy(db, QStringLiteral("Member"), from, base, kMembers,
               {{QStringLiteral("TrainerId"), QStringLiteral("CASE n.i % 2 WHEN 0 THEN %1 ELSE NULL END").arg(trainer)},
                {QStringLiteral("PhotoId"), QStringLiteral("NULL")},
                {QStringLiteral("PhotoIdTN"), QStringLiteral("NULL")}});
    const qint64 plan = WalletScalar(db, QStringLiteral("SELECT \"Id\" FROM \"WktPMbr\" WHERE \"MemberId\" = %1").arg(from));
    const qint64 planBase = WalletScalar(db, QStringLiteral("SELECT MAX(\"Id\") FROM \"WktPlan\"")) + 1000;
    WalletCopy(db, QStringLiteral("WktPlan"), plan, planBase, kMembers, {{QStringLiteral("Guid"), QStringLiteral("NULL")}});
    WalletCopy(db, QStringLiteral("WktPMbr"), plan, planBase, kMembers,
               {{QStringLiteral("MemberId"), QStringLiteral("%1 + n.i").arg(base)},
                {QStringLiteral("EndValidity"), QStringLiteral("%1 + ((n.i * 7919) % 730 - 365) * %2").arg(now).arg(day)}});
    db.commit();
}

// Sleeps between events as the program's loop does (a spinning loop would
// take the pinned core from the server); the 1 ms beat bounds the lateness.
void WaitIdle() {
    QTimer beat;
    beat.setInterval(1);
    beat.start();
    while (TTaskRunner::Outstanding() > 0) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

class WalletBench : public DCTest::TStandInFixture {
protected:
    static void SetUpTestSuite() {
        TStandInFixture::SetUpTestSuite();
        RunOnServer([](TVantorService& s) { AddMembers(s); });
    }
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
    }
};

TEST_F(WalletBench, PagesCountsPaintAndHandOver) {
    TViewModelTrainerMemberWallet vm;
    vm.SetClub(MemberWallet::kAll, QStringLiteral("Todos"));
    vm.SetStaff(MemberWallet::kAll, QStringLiteral("Todos"));
    TDataGrid grid;
    grid.resize(1366, 600);
    grid.SetGridModel(vm.Model());
    grid.show();
    auto query = [&](int aPage) {
        return vm.BuildQuery(QString(), 0, false, QDate::currentDate().addDays(-30), QDate::currentDate(), QDate::currentDate().addDays(-30),
                             QDate::currentDate(), 50, aPage, QString(), 0);
    };
    vm.LoadPage(query(1), {}, {}, {});
    WaitIdle();
    const int total = vm.Total();
    const int pages = (total + 49) / 50;
    std::printf("trainer's wallet, %d members (ms; 7 runs each)\n", total);
    struct TCase {
        const char* Name;
        qint64 State;
        const char* Tags;
        int Page;
    };
    const TCase cases[] = {{"all, first page", MemberWallet::kAll, "", 1},
                           {"all, middle page", MemberWallet::kAll, "", pages / 2},
                           {"all, last page", MemberWallet::kAll, "", pages},
                           {"plan expired, page 200", 1, "", 200},
                           {"plan valid, first page", 2, "", 1},
                           {"tag #OURO, page 100", MemberWallet::kAll, "#OURO;", 100}};
    for (const TCase& c : cases) {
        vm.SetFirstStatus(c.State);
        MemberWallet::TQuery q = query(c.Page);
        q.TagNames = QString::fromLatin1(c.Tags);
        std::vector<double> pageCount, paint;
        for (int rep = 0; rep < 7; ++rep) {
            QElapsedTimer t;
            t.start();
            vm.LoadPage(q, {}, {}, {});
            WaitIdle();
            pageCount.push_back(Ms(t));
            t.restart();
            QPixmap shot(grid.size());
            grid.render(&shot);
            paint.push_back(Ms(t));
        }
        std::printf(" %s (%d rows of %d)\n", c.Name, vm.RowCount(), vm.Total());
        Line("page and count", pageCount);
        Line("painted", paint);
    }
    // 1,000 members to the coordinating trainer.
    QList<qint64> ids;
    {
        TDBClientTrainerMemberWallet c;
        TObjectArena arena;
        TDBList<TId> statuses;
        auto* one = arena.Make<TId>();
        one->SetId(1);
        statuses.AddObject(one);
        auto rows = c.GetTrainerMemberWallet(QStringLiteral("B0"), 0, -9999999, -9999999, -9999999, -9999999, 7, 7, -9999999, -9999999, 0,
                                             TDateTime(), TDateTime(), TDateTime(), TDateTime(), false, statuses, 1000, 3, QString(), 1, false);
        if (rows)
            for (const TTrainerMemberWalletView* r : *rows) ids << r->Id();
    }
    const qint64 other = Scalar(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = 'coordenador@demo.vantor'")).toLongLong();
    std::vector<double> handOver;
    for (int rep = 0; rep < 5; ++rep) {
        TObjectArena arena;
        TDBList<TId> list;
        for (qint64 id : ids) {
            auto* t = arena.Make<TId>();
            t->SetId(id);
            list.AddObject(t);
        }
        QElapsedTimer t;
        t.start();
        const auto answer = TDBClientTrainerMemberWallet().SetTrainerOnMember(list, qint32(other));
        handOver.push_back(Ms(t));
        EXPECT_TRUE(answer && answer->Success());
    }
    std::printf(" hand-over of %lld members\n", qlonglong(ids.size()));
    Line("hand-over", handOver);
}

}  // namespace
