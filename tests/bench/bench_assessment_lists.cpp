// The club-wide lists of physical assessments, meal plans and nutritional
// assessments with 100,000 records each on the stand-in server (in process,
// on loopback): a page of 50 and its count at the first, a middle and the
// last page and by state, and the grid bound and painted after the answer;
// and the lists' demo data alone. Prints milliseconds; goals: page and
// count within 100 ms, painted within 100 ms of the answer.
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
    const QString member = MemberOfCopy(db, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY 1"));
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

// One list: pages at the start, middle and end, by state, painted.
template <class TVM>
void MeasureOne(const char* aName) {
    TVM vm;
    BenchLists::MeasureList(vm, aName, "records", true);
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
                times.push_back(Ms(t));
                store.Rollback();
            }
            std::printf("the lists' demo data (seed of the area alone)\n");
            Line("seed", times);
        });
        RunOnServer([](TVantorService& s) { AddRecords(s); });
    }
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
    }
};

TEST_F(AssessmentListsBench, PhysicalAssessments) { MeasureOne<TViewModelFAsstSearch>("physical assessment list"); }
TEST_F(AssessmentListsBench, NutritionMealPlans) { MeasureOne<TViewModelNutPMbrSearch>("meal-plan list"); }
TEST_F(AssessmentListsBench, NutritionAssessments) { MeasureOne<TViewModelNutAsstSearch>("nutritional assessment list"); }

}  // namespace
