// The club-wide lists of physical assessments, meal plans and nutritional
// assessments with 100,000 records each on the stand-in server (in process,
// on loopback): a page of 50 and its count at the first, a middle and the
// last page and by state, and the grid bound and painted after the answer;
// and the lists' demo data alone. Prints its figures and fails when one
// misses its goal (page and count within 100 ms, painted within 100 ms of
// the answer) or a page is not whole. The records fall on 5,000 members.
// Run by hand (not a CTest suite): bench/assessment-list-bench.sh,
// bench/nutrition-lists-bench.sh [build-dir]

#include "DB.Schema.h"

#include "../ui/framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "BenchMemberRecordLists.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "ViewModel.FAsst.Search.h"
#include "ViewModel.NutAsst.Search.h"
#include "ViewModel.NutPMbr.Search.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

// The lists' demo data (server/seed/Server.Seed.AssessmentLists.cpp).
void SeedDemoArea_AssessmentLists(TServerStore& aStore);

namespace {

using namespace BenchLists;

constexpr int kRecords = 100000;

// aCount copies of the first row of aTable (BenchLists::CopyRows).
void Copy(QSqlDatabase& db, const QString& aTable, qint64 aBase, int aCount, const std::map<QString, QString>& aColumns) {
    CopyRows(db, aTable, QStringLiteral("ORDER BY \"Id\" LIMIT 1"), aBase, aCount, aColumns);
}

qint64 NextKey(QSqlDatabase& db, const QString& aTable) {
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT MAX(\"Id\") FROM \"%1\"").arg(aTable));
    q.next();
    return q.value(0).toLongLong() + 1000;
}

// Records with due dates spread over two years around now and insertion
// dates over the two years before.
void AddRecords(TVantorService& aService) {
    QSqlDatabase db = aService.Store().Database();
    aService.Store().Begin();
    BenchSeed::Members(aService.Store(), 5000, BenchSeed::kFirstId, TDateTime::Now().Ms());
    aService.Store().Commit();
    const QString member = MemberOfCopy(db, QStringLiteral("SELECT \"Id\" FROM \"Member\" WHERE \"Id\" >= %1 ORDER BY 1").arg(BenchSeed::kFirstId), true);
    const qint64 now = TDateTime::Now().Ms(), day = TDateTime::MsPerDay;
    const QString due = QStringLiteral("%1 + ((n.i * 7919) % 730 - 365) * %2").arg(now).arg(day);
    const QString inserted = QStringLiteral("%1 - (n.i % 700) * %2").arg(now).arg(day);
    db.transaction();
    Copy(db, QStringLiteral("FAsst"), NextKey(db, QStringLiteral("FAsst")), kRecords,
         {{QStringLiteral("Guid"), QStringLiteral("NULL")},
          {QStringLiteral("MemberId"), member},
          {QStringLiteral("FitAsstDate"), inserted},
          {QStringLiteral("NextFitAsstDate"), due}});
    Copy(db, QStringLiteral("NutAsst"), NextKey(db, QStringLiteral("NutAsst")), kRecords,
         {{QStringLiteral("Guid"), QStringLiteral("NULL")},
          {QStringLiteral("MemberId"), member},
          {QStringLiteral("NutAsstDate"), inserted},
          {QStringLiteral("NextNutAsstDate"), due}});
    const qint64 plans = NextKey(db, QStringLiteral("NutPlan"));
    Copy(db, QStringLiteral("NutPlan"), plans, kRecords,
         {{QStringLiteral("Guid"), QStringLiteral("NULL")}, {QStringLiteral("Title"), QStringLiteral("'Plano ' || n.i")}});
    Copy(db, QStringLiteral("NutPMbr"), plans, kRecords,
         {{QStringLiteral("MemberId"), member},
          {QStringLiteral("NutriotionPlanDate"), inserted},
          {QStringLiteral("StartValidity"), inserted},
          {QStringLiteral("EndValidity"), due}});
    db.commit();
}

// What each list held before the bench's records.
QHash<QString, qint64> gBefore;

template <class TVM>
qint64 ListTotal() {
    TVM vm;
    vm.SetClub(TVM::kAll, QStringLiteral("Todos"));
    vm.SetStaff(TVM::kAll, QStringLiteral("Todos"));
    vm.SetStatus(TVM::kAll);
    return TVM::GetList(vm.BuildQuery(MemberRecordList::TFilterMode::State, {}, {}, QString(), 50, 1, QString(), 0)).Total;
}

class AssessmentListsBench : public DCTest::TStandInFixture {
protected:
    static void SetUpTestSuite() {
        TStandInFixture::SetUpTestSuite();
        // What the lists' seed adds to a new database, made again in a
        // transaction that is rolled back.
        RunOnServer([](TVantorService& s) {
            TServerStore& store = s.Store();
            std::vector<double> times;
            for (int rep = 0; rep < 5; ++rep) {
                store.Begin();
                // The seed's own records, made again below.
                const struct {
                    const TClassMeta* Class;
                    const char* Table;
                } seeded[] = {{&TFAsst::StaticMeta, "FAsst"}, {&TNutAsst::StaticMeta, "NutAsst"}, {&TNutPMbr::StaticMeta, "NutPlan"}};
                for (const auto& k : seeded) {
                    QList<qint64> ids;
                    QSqlQuery q(store.Database());
                    q.exec(QStringLiteral("SELECT \"Id\" FROM \"%1\" WHERE \"Guid\" LIKE '{5EED0120-%'").arg(QLatin1String(k.Table)));
                    while (q.next()) ids << q.value(0).toLongLong();
                    for (qint64 id : ids) store.Delete(*k.Class, id);
                }
                QElapsedTimer t;
                t.start();
                SeedDemoArea_AssessmentLists(store);
                times.push_back(Bench::Ms(t));
                store.Rollback();
            }
            std::printf("the lists' demo data (seed of the area alone): median %.1f ms, worst %.1f ms\n", Bench::Median(times), Bench::Worst(times));
        });
    }
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
        // The demo's records counted once, before the bench's.
        if (gBefore.isEmpty()) {
            gBefore.insert(QStringLiteral("FAsst"), ListTotal<TViewModelFAsstSearch>());
            gBefore.insert(QStringLiteral("NutPMbr"), ListTotal<TViewModelNutPMbrSearch>());
            gBefore.insert(QStringLiteral("NutAsst"), ListTotal<TViewModelNutAsstSearch>());
            RunOnServer([](TVantorService& s) { AddRecords(s); });
        }
    }
    // One list: pages at the start, middle and end, by state, painted.
    template <class TVM>
    void MeasureOne(const char* aName, const char* aTable) {
        const int runs = Bench::Runs("ASSESSMENT_LISTS_BENCH_RUNS");
        Bench::TReport report(QStringLiteral("%1 of %2 records, %3 runs").arg(QLatin1String(aName)).arg(kRecords).arg(runs));
        TVM vm;
        BenchLists::MeasureList(report, vm, QString::fromLatin1(aName), gBefore.value(QLatin1String(aTable)) + kRecords, true, [] { RestartServer(); }, runs);
        EXPECT_TRUE(report.Finish());
    }
};

TEST_F(AssessmentListsBench, PhysicalAssessments) { MeasureOne<TViewModelFAsstSearch>("physical assessment list", "FAsst"); }
TEST_F(AssessmentListsBench, NutritionMealPlans) { MeasureOne<TViewModelNutPMbrSearch>("meal-plan list", "NutPMbr"); }
TEST_F(AssessmentListsBench, NutritionAssessments) { MeasureOne<TViewModelNutAsstSearch>("nutritional assessment list", "NutAsst"); }

}  // namespace
