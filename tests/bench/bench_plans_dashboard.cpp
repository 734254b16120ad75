// The plans and assessments tab over 100,000 members, each with a workout
// plan, a physical assessment, a meal plan and a nutrition assessment,
// against the stand-in server (in process, on loopback). Prints its figures
// and fails when one misses its goal; run by hand, not a CTest suite:
//   bench/plans-dashboard-bench.sh [build-dir] [runs]
// - each coverage query, whole and per professional, and the
//   registered-by-staff queries, asked to answered (goal 500 ms);
// - from the last answer to the tab painted (goal 200 ms).

#include "DB.Schema.h"
#include "DashboardBench.h"
#include "DataClientStandIn.h"

#include "DB.Client.DashBoard.h"
#include "Frame.DashboardCenter.EvaluationPlan.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Sys.VarSettingsVantor.h"

namespace {

constexpr int kBenchRows = 100000;

class PlansDashboardBench : public DCTest::TStandInFixture {};

// Seeds the server's store directly, then in each run times the queries through a client and hands
// that run's answers to a newly built tab, so the painting is timed apart from the queries.
TEST_F(PlansDashboardBench, HundredThousandMembers) {
    const int runs = Bench::Runs("DASHBOARD_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
    // One instant serves both the seeded dates and the end of the queried period, so the time the
    // seeding takes doesn't shift records out of the period.
    const TDateTime now = TDateTime::Now();
    const qint64 day = TDateTime::MsPerDay;
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        // A single transaction holds the members and their records, up to the Commit at the end of
        // this lambda.
        st.Begin();
        const auto first = [&st](const char* aTable) {
            return ServerKit::FirstKey(st, QStringLiteral("SELECT MIN(\"Id\") FROM \"%1\"").arg(QLatin1StringView(aTable)));
        };
        // The clients tab's plain member (no photo, address or card to share).
        const qint64 member = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'CD001'"));
        ASSERT_GT(member, 0);
        // An SQL expression worked out per copied row, n.i being the row's number. It serves as
        // the member's key and as both "Id" and "MemberId" of the records below, which ties record
        // i to member i without a lookup.
        const QString id = QStringLiteral("%1 + n.i").arg(BenchSeed::kFirstId);
        // Name, Guid and code carry the row number to stay distinct. Of the 100,000 members,
        // 10,000 get status 4 and 2,000 get NoWorkout = 1. A multiple of 50 is also a multiple of
        // 10, so those 2,000 all have status 4 as well: row 50 has both, row 60 just the status.
        BenchSeed::CopyRecord(st, u"TMember", member,
                            {{QStringLiteral("Id"), id},
                             {QStringLiteral("Entity.Name"), QStringLiteral("'Bench ' || n.i")},
                             {QStringLiteral("Entity.Guid"), QStringLiteral("'plans-bench-' || n.i")},
                             {QStringLiteral("Custom.CustomCod"), QStringLiteral("'PB' || n.i")},
                             {QStringLiteral("Member.MemberStatusId"), QStringLiteral("CASE n.i % 10 WHEN 0 THEN 4 ELSE 1 END")},
                             {QStringLiteral("Member.NoWorkout"), QStringLiteral("CASE n.i % 50 WHEN 0 THEN 1 ELSE 0 END")}}, kBenchRows);
        // One record of each kind a member, registered over the last 60 days, ending over ±60 days.
        struct TKind {
            // The table whose lowest-keyed record is the one copied.
            const char* Table;
            // The column that receives the registration date, 0 to 59 days back.
            const char* Date;
            // The column that receives the end date, from 60 days back to 59 days ahead, so the
            // coverage queries meet both expired and valid records.
            const char* End;
            const char* Base;  // the table of the class it derives from
        };
        const TKind kinds[] = {{"WktPMbr", "WorkoutDate", "EndValidity", "WktPlan"},
                               {"FAsst", "FitAsstDate", "NextFitAsstDate", nullptr},
                               {"NutPMbr", "NutriotionPlanDate", "EndValidity", "NutPlan"},
                               {"NutAsst", "NutAsstDate", "NextNutAsstDate", nullptr}};
        for (const TKind& k : kinds) {
            const qint64 record = first(k.Table);
            // Copying needs an existing record of the kind; the table's name is printed when there
            // is none.
            ASSERT_GT(record, 0) << k.Table;
            // Example: row 75 is registered 75 % 60 = 15 days ago and ends 75 - 60 = 15 days
            // ahead; row 130 is registered 10 days ago, and its end lies 50 days back.
            QHash<QString, QString> varied{{QStringLiteral("Id"), id},
                                           {QStringLiteral("MemberId"), id},
                                           {QString::fromLatin1(k.Date), QStringLiteral("%1 - (n.i % 60) * %2").arg(now.Ms()).arg(day)},
                                           {QString::fromLatin1(k.End), QStringLiteral("%1 + ((n.i % 120) - 60) * %2").arg(now.Ms()).arg(day)}};
            // The table's name is part of the Guid, so the four records of one member don't share
            // one.
            varied.insert(QStringLiteral("Guid"), QStringLiteral("'plans-bench-%1-' || n.i").arg(QLatin1StringView(k.Table)));
            QStringList tables{QString::fromLatin1(k.Table)};
            // The base table goes first, so its row is there before the derived row with the same
            // key.
            if (k.Base) tables.prepend(QString::fromLatin1(k.Base));
            BenchSeed::Copy(st, tables, record, varied, kBenchRows);
        }
        st.Commit();
    });
    // The seeding time is printed for information and has no goal.
    std::printf("seed: %d members with four records each in %.0f ms\n", kBenchRows, double(seed.elapsed()));

    const auto& settings = TSysVarSettingsVantor::GetInstance();
    const qint32 company = qint32(settings.CompanyId()), all = -9999999;
    // Starts at midnight 30 days back, so registrations 0 to 30 days old fall inside: about 31 of
    // the 60 day offsets, or some 51,600 of the 100,000 workout plans.
    const TDateTime from = TDateTime::FromDate(now.Date().addDays(-30)), to = now;
    TDBClientDashBoard c;
    Bench::TReport report(QStringLiteral("Plans tab: 100,000 members with plans and assessments, %1 runs").arg(runs));
    const QString productivityFig = QStringLiteral("registered in the period, asked to answered");
    report.Goal(productivityFig, 500);
    const QString workoutsFig = QStringLiteral("workout plans' coverage, asked to answered");
    report.Goal(workoutsFig, 500);
    const QString assessmentsFig = QStringLiteral("physical assessments' coverage, asked to answered");
    report.Goal(assessmentsFig, 500);
    const QString nutPlansFig = QStringLiteral("meal plans' coverage, asked to answered");
    report.Goal(nutPlansFig, 500);
    const QString nutAsstsFig = QStringLiteral("nutrition assessments' coverage, asked to answered");
    report.Goal(nutAsstsFig, 500);
    const QString perTrainerFig = QStringLiteral("workout plans per trainer, asked to answered");
    report.Goal(perTrainerFig, 500);
    const QString perNutrioFig = QStringLiteral("meal plans per nutritionist, asked to answered");
    report.Goal(perNutrioFig, 500);
    const QString byStaffFig = QStringLiteral("workout plans registered per trainer, asked to answered");
    report.Goal(byStaffFig, 500);
    const QString paintedFig = QStringLiteral("answers handed in to the tab painted");
    report.Goal(paintedFig, 200);
    for (int run = 0; run < runs; ++run) {
        const auto p = report.Time(productivityFig, [&] { return c.GetStaffProductivity(from, to, company, all, QString(), 1, false); });
        // A third is 33,333, well under the share seeded into the period. It catches an empty or
        // badly filtered answer, whose quick time would mean nothing.
        report.Check(p && p->CountWorkout() >= kBenchRows / 3, QStringLiteral("the period's workout plans counted"));
        const auto w = report.Time(workoutsFig, [&] { return c.GetWorkoutDashBoard(all, company, true, QString(), 1, false); });
        const auto a = report.Time(assessmentsFig, [&] { return c.GetAssessmentDashBoard(all, company, true, QString(), 1, false); });
        const auto np = report.Time(nutPlansFig, [&] { return c.GetNutritionPlanDashBoard(all, company, true, QString(), 1, false); });
        const auto na = report.Time(nutAsstsFig, [&] { return c.GetNutAssessmentDashBoard(all, company, true, QString(), 1, false); });
        // This answer and the next two are dropped, as the tab below is filled from the five
        // earlier ones.
        report.Time(perTrainerFig, [&] { return c.GetAllTrainerWorkoutDashboard(all, company, true, QString(), 1, false); });
        report.Time(perNutrioFig, [&] { return c.GetAllNutrioNutPlanDashBoard(all, company, true, QString(), 1, false); });
        report.Time(byStaffFig, [&] { return c.CountWktPlanByTrainer(all, company, from, to, QString(), 1, false); });
        // The answers handed to the tab's tiles and donuts, to the tab painted.
        TFrameDashboardCenterEvaluationPlan tab(nullptr, {});
        tab.resize(1366, 768);
        tab.show();
        // Lets the tab's own background tasks finish first, so their work doesn't fall inside the
        // timed stretch.
        ASSERT_TRUE(FrameworkTest::WaitForTasks(240000));
        QElapsedTimer t;
        t.start();
        const TFrameFilterParams& r = tab.FilterParamsGlobal();
        // The four counts go in by position, in the same order for all tiles.
        for (auto* tile : tab.Tiles()) tile->RefeshFrame(r, p->CountWorkout(), p->CountAssessment(), p->CountNutPlan(), p->CountNutAssessment());
        // The donuts run in the order of the coverage queries: workout plans, physical
        // assessments, meal plans, nutrition assessments. Each takes without, valid, expiring
        // soon, expired and not interested, by position; no check in this test would notice two of
        // them swapped.
        tab.Graph(0)->RefreshFrame(r, w->WithoutWktOrAsst(), w->ValidWktOrAsst(), w->WillExpireSoon(), w->ExpiredWktOrAsst(), w->NotInterest());
        tab.Graph(1)->RefreshFrame(r, a->WithoutWktOrAsst(), a->ValidWktOrAsst(), a->WillExpireSoon(), a->ExpiredWktOrAsst(), a->NotInterest());
        tab.Graph(2)->RefreshFrame(r, np->Without(), np->Valid(), np->WillExpireSoon(), np->Expired(), np->NotInterest());
        tab.Graph(3)->RefreshFrame(r, na->Without(), na->Valid(), na->WillExpireSoon(), na->Expired(), na->NotInterest());
        // Renders the tab into a picture at once, without waiting for the event loop, so the
        // painting is inside the measured time.
        tab.grab();
        report.Add(paintedFig, double(t.nsecsElapsed()) / 1e6);
    }
    // A missed goal or failed check makes Finish return false, which fails the test after the runs
    // are done.
    EXPECT_TRUE(report.Finish());
}

}  // namespace
