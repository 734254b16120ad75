// The trainer's client wallet with 100,000 members on the stand-in server
// (in process, on loopback): a page of 50 and its count at the first, a
// middle and the last page, by follow-up state and by tag, the grid painted
// after the answer, and 1,000 members handed over to another trainer.
// Prints its figures and fails when one misses its goal (page and count
// within 150 ms at any page, the first page cold after a restart of the
// server too; painted within 100 ms; the hand-over of 1,000 within 1 s),
// when a page is not whole or the total is not every member.
// Run by hand (not a CTest suite): bench/wallet-bench.sh [build-dir] [runs]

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
                {QStringLiteral("Name"), BenchSeed::PersonName(QStringLiteral("n.i"))},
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

void WaitIdle() {
    BenchWaitUntil([] { return TTaskRunner::Outstanding() == 0; });
}

class WalletBench : public DCTest::TStandInFixture {
protected:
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
    const int runs = Bench::Runs("WALLET_BENCH_RUNS");
    Bench::TReport report(QStringLiteral("Trainer's wallet: 100,000 members, %1 runs").arg(runs));
    // The wallet's members before the bench's, then theirs.
    vm.LoadPage(query(1), {}, {}, {});
    WaitIdle();
    const int before = vm.Total();
    RunOnServer([](TVantorService& s) { AddMembers(s); });
    vm.LoadPage(query(1), {}, {}, {});
    WaitIdle();
    const int total = vm.Total();
    report.Count(QStringLiteral("wallet: members of all states"), before + kMembers, total);
    const int pages = (total + 49) / 50;
    struct TCase {
        const char* Name;
        qint64 State;
        const char* Tags;
        int Page;
        bool Cold;
    };
    const TCase cases[] = {{"all, first page, cold (the server just started)", MemberWallet::kAll, "", 1, true},
                           {"all, first page again", MemberWallet::kAll, "", 1, false},
                           {"all, middle page", MemberWallet::kAll, "", pages / 2, false},
                           {"all, last page", MemberWallet::kAll, "", pages, false},
                           {"plan expired, page 200", 1, "", 200, false},
                           {"plan valid, first page", 2, "", 1, false},
                           {"tag #OURO, page 100", MemberWallet::kAll, "#OURO;", 100, false}};
    for (const TCase& c : cases) {
        const QString pageCount = QStringLiteral("wallet, %1: a page of 50 and its count").arg(QLatin1String(c.Name));
        const QString painted = QStringLiteral("wallet, %1: painted").arg(QLatin1String(c.Name));
        report.Goal(pageCount, 150);
        report.Goal(painted, 100);
        vm.SetFirstStatus(c.State);
        MemberWallet::TQuery q = query(c.Page);
        q.TagNames = QString::fromLatin1(c.Tags);
        for (int rep = 0; rep < runs; ++rep) {
            if (c.Cold) RestartServer();
            QElapsedTimer t;
            t.start();
            vm.LoadPage(q, {}, {}, {});
            WaitIdle();
            report.Add(pageCount, Bench::Ms(t));
            const qint64 expected = std::clamp<qint64>(qint64(vm.Total()) - qint64(c.Page - 1) * 50, 0, 50);
            report.Count(QStringLiteral("wallet, %1: rows of the page").arg(QLatin1String(c.Name)), expected, vm.RowCount());
            t.restart();
            QPixmap shot(grid.size());
            grid.render(&shot);
            report.Add(painted, Bench::Ms(t));
        }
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
    const QString handOver = QStringLiteral("1,000 members handed over to another trainer");
    report.Goal(handOver, 1000);
    report.Count(QStringLiteral("members to hand over"), 1000, ids.size());
    for (int rep = 0; rep < runs; ++rep) {
        TObjectArena arena;
        TDBList<TId> list;
        for (qint64 id : ids) {
            auto* t = arena.Make<TId>();
            t->SetId(id);
            list.AddObject(t);
        }
        const auto answer = report.Time(handOver, [&] { return TDBClientTrainerMemberWallet().SetTrainerOnMember(list, qint32(other)); });
        report.Check(answer && answer->Success(), QStringLiteral("the hand-over answered as done"));
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
