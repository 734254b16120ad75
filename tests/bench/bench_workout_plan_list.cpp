// The member workout-plan list with 100,000 plans on the stand-in server (in
// process, on loopback): a page of 50 and its count at the first, a middle
// and the last page, and the grid painted after the answer; and a plan of
// 7 trainings x 12 exercises x 4 sets read and bound in the editor.
// Prints its figures and fails when one misses its goal (page and count
// within 100 ms, the first page cold after a restart of the server too;
// painted within 100 ms of the answer; the plan bound within 200 ms, its
// read printed) or a page is not whole. The plans fall on 5,000
// members. Run by hand (not a CTest suite):
//   bench/workout-plan-list-bench.sh [build-dir] [runs]

#include "DB.Schema.h"

#include "../ui/framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "DB.Client.WktPMbr.h"
#include "Frame.WktPMbr.CRUD.h"
#include "BenchMemberRecordLists.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "ViewModel.WktPMbr.CRUD.h"
#include "ViewModel.WktPMbr.Search.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

// The area's demo data (server/seed/Server.Seed.WorkoutPlans.cpp).
void SeedDemoArea_WorkoutPlans(TServerStore& aStore);

namespace {

using namespace BenchLists;

constexpr int kPlans = 100000;

// Copies of one stored plan row (its base and own rows), each with its own
// id, member (5,000 of them, a few with many plans) and end of validity
// spread over two years.
void AddPlans(TVantorService& aService, int aCount) {
    QSqlDatabase db = aService.Store().Database();
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT MIN(\"Id\"), (SELECT MAX(\"Id\") FROM \"WktPlan\") FROM \"WktPMbr\""));
    q.next();
    const qint64 model = q.value(0).toLongLong();
    const qint64 base = q.value(1).toLongLong() + 1000;
    const qint64 day = TDateTime::MsPerDay;
    const qint64 now = TDateTime::Now().Ms();
    aService.Store().Begin();
    BenchSeed::Members(aService.Store(), 5000, BenchSeed::kFirstId, now);
    aService.Store().Commit();
    const QString member = MemberOfCopy(db, QStringLiteral("SELECT \"Id\" FROM \"Member\" WHERE \"Id\" >= %1 ORDER BY 1").arg(BenchSeed::kFirstId), true);
    db.transaction();
    auto run = [&](const QString& aSql) {
        QSqlQuery ins(db);
        if (!ins.exec(aSql)) std::fprintf(stderr, "%s\n", qPrintable(ins.lastError().text()));
    };
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(aCount - 1);
    run(numbers + QStringLiteral("INSERT INTO main.\"WktPlan\" (\"Id\", \"Title\", \"Comment\", \"Guid\", \"RecVersion\", \"AIGenerated\") "
                                 "SELECT %1 + n.i, 'Plano ' || n.i, NULL, NULL, t.\"RecVersion\", 0 FROM n, \"WktPlan\" t WHERE t.\"Id\" = %2")
                      .arg(base)
                      .arg(model));
    run(numbers + QStringLiteral("INSERT INTO main.\"WktPMbr\" (\"Id\", \"WorkoutDate\", \"StartValidity\", \"EndValidity\", \"TrainingProvided\", "
                                 "\"MemberId\", \"TrainerId\", \"TaskXId\") "
                                 "SELECT %1 + n.i, t.\"WorkoutDate\", %2 - (n.i % 700) * %3, %2 + ((n.i * 7919) % 730 - 365) * %3, 8, "
                                 "%4, t.\"TrainerId\", NULL "
                                 "FROM n, \"WktPMbr\" t WHERE t.\"Id\" = %5")
                      .arg(base)
                      .arg(now)
                      .arg(day)
                      .arg(member)
                      .arg(model));
    db.commit();
}

class WorkoutPlanListBench : public DCTest::TStandInFixture {};

TEST_F(WorkoutPlanListBench, PagesOfAHundredThousandAndABigPlan) {
    const int runs = Bench::Runs("WORKOUT_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
    Bench::TReport report(QStringLiteral("Workout plans: a list of 100,000 plans and a plan of 7 x 12 x 4, %1 runs").arg(runs));
    // What the area's seed adds to a new database: the demo's plans made
    // again in a transaction that is rolled back.
    RunOnServer([](TVantorService& s) {
        TServerStore& store = s.Store();
        std::vector<double> times;
        for (int rep = 0; rep < 5; ++rep) {
            store.Begin();
            for (qint64 id : store.Keys(TWktPMbr::StaticMeta)) store.Delete(TWktPMbr::StaticMeta, id);
            QElapsedTimer t;
            t.start();
            SeedDemoArea_WorkoutPlans(store);
            times.push_back(Bench::Ms(t));
            store.Rollback();
        }
        std::printf("workout-plan demo data (seed of the area alone): median %.1f ms, worst %.1f ms\n", Bench::Median(times), Bench::Worst(times));
    });
    qint32 before = 0;
    {
        TViewModelWktPMbrSearch vm(false);
        vm.SetClub(TViewModelWktPMbrSearch::kAll, QStringLiteral("Todos"));
        vm.SetStaff(TViewModelWktPMbrSearch::kAll, QStringLiteral("Todos"));
        vm.SetStatus(TViewModelWktPMbrSearch::kAll);
        before = TViewModelWktPMbrSearch::GetList(vm.BuildQuery(MemberRecordList::TFilterMode::State, {}, {}, QString(), 50, 1, QString(), 0)).Total;
    }
    RunOnServer([](TVantorService& s) { AddPlans(s, kPlans); });
    TViewModelWktPMbrSearch vm(false);
    MeasureList(report, vm, QStringLiteral("workout-plan list"), before + kPlans, false, [] { RestartServer(); }, runs);

    // A plan of 7 trainings x 12 exercises x 4 sets.
    qint64 planId = 0;
    RunOnServer([&](TVantorService& s) {
        TServerStore& store = s.Store();
        TObjectArena arena;
        store.Begin();
        QSqlQuery q(store.Database());
        q.exec(QStringLiteral("SELECT \"MemberId\", \"TrainerId\" FROM \"WktPMbr\" ORDER BY \"Id\" LIMIT 1"));
        q.next();
        auto* p = arena.Make<TWktPMbr>();
        p->SetTitle(QStringLiteral("Plano grande"));
        p->SetRecVersion(store.Now());
        p->SetStartValidity(TDateTime::Now().DatePart());
        p->SetEndValidity(TDateTime::Now().AddDays(30));
        auto* member = arena.Make<TMember>();
        member->SetId(q.value(0).toLongLong());
        p->SetMemberId(member);
        auto* trainer = arena.Make<TTrainer>();
        trainer->SetId(q.value(1).toLongLong());
        p->SetTrainerId(trainer);
        auto* wkt = arena.Make<TWkt>();
        wkt->SetDescription(QStringLiteral("Exercício de teste"));
        wkt->SetComments(QStringLiteral("Bench"));
        wkt->SetWorkoutBasedOnId(2);
        wkt->SetWktTypeId(2);
        wkt->SetRecVersion(store.Now());
        store.Save(wkt);
        for (int t = 0; t < 7; ++t) {
            auto* training = arena.Make<TWktWkPn>();
            training->SetTitle(QStringLiteral("Treino %1").arg(QChar(u'A' + t)));
            training->SetDayOfWeek(t);
            training->SetWktPlanId(p);
            for (int e = 0; e < 12; ++e) {
                auto* ex = arena.Make<TWktPnDt>();
                ex->SetWktOrder(e + 1);
                ex->SetWktId(wkt);
                ex->SetWorkoutBasedOnId(2);
                ex->SetWktWkPnId(training);
                for (int k = 0; k < 4; ++k) {
                    auto* set = arena.Make<TWktPDSt>();
                    set->SetSetNumber(k + 1);
                    set->SetReps(12 - k);
                    set->SetWeight(20 + 2.5 * k);
                    set->SetRest(60);
                    set->SetWktPnDtId(ex);
                    ex->WktPDStList().Add(set);
                }
                training->WktPnDtList().Add(ex);
            }
            p->WktWkPnList().Add(training);
        }
        planId = store.Save(p);
        store.Commit();
    });
    const QString read = QStringLiteral("a plan of 7 x 12 x 4: read (Get2 and copy)"), bound = QStringLiteral("a plan of 7 x 12 x 4: bound and painted");
    report.Goal(read, 0);
    report.Goal(bound, 200);
    for (int rep = 0; rep < runs; ++rep) {
        auto plan = report.Time(read, [&] { return TViewModelWktPMbrCRUD::FetchPlan(qint32(planId)); });
        TFrameWktPMbrCRUD editor(nullptr, nullptr, {});
        editor.resize(1366, 768);
        editor.show();
        report.Time(bound, [&] {
            editor.ShowWktPMbr(editor.ViewModel()->TakePlan(plan), false);
            QPixmap shot(editor.size());
            editor.render(&shot);
        });
        FrameworkTest::WaitForTasks();
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
