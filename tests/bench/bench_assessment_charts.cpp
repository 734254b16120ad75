// The evolution charts with 500 assessments in the period (250 physical,
// 250 nutrition, taking turns over a year), on the stand-in server in
// process, offscreen at 1366x768: how long both lists are answered, and how
// long from the answer to every chart filled and the tab on show painted
// (each of the three tabs). Prints its figures and fails when one misses
// its goal (300 ms from the answer; both lists answered, cold after a
// restart of the server and again, within 500 ms) or a chart misses an
// assessment. Run by hand (not a CTest suite):
//   bench/assessment-charts-bench.sh [build-dir] [runs]

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
#include "DataClientStandIn.h"

#include "DB.Schema.h"
#include "Frame.AsstChart.h"
#include "Server.AreaKit.h"
#include "Server.DemoAssessments.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "ViewModel.AsstChart.h"

#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QPixmap>
#include <QXYSeries>

#include <cstdio>

namespace {

constexpr int kChartsBenchEach = 250;

// 500 more assessments for the last demo member in the year before the seed's day.
qint64 ChartsBenchAdd(TVantorService& aService) {
    using namespace ServerKit;
    TServerStore& store = aService.Store();
    TObjectArena arena;
    const qint64 member = FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" DESC"));
    const qint64 trainer = FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"Trainer\" ORDER BY \"Id\""));
    const qint64 nutrio = FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"Nutrio\" ORDER BY \"Id\""));
    const qint64 quest = FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"FaQuest\" ORDER BY \"Id\""));
    store.Begin();
    for (int i = 0; i < kChartsBenchEach; ++i) {
        const QDate day = QDate(2026, 1, 4).addDays(-(i * 360) / kChartsBenchEach);
        // The demo's body over ten visits, again and again; guids of their own.
        DemoAssessments::SavePhysical(store, arena, member, trainer, quest, day, i % 10, false, i % 4, 10000 + i);
        DemoAssessments::SaveNutrition(store, arena, member, nutrio, day, i % 10, false, true, 10000 + i);
    }
    store.Commit();
    return member;
}

class AssessmentChartsBench : public DCTest::TStandInFixture {};

TEST_F(AssessmentChartsBench, FiveHundredAssessments) {
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
    qint64 member = 0;
    QElapsedTimer seeding;
    seeding.start();
    RunOnServer([&](TVantorService& aService) { member = ChartsBenchAdd(aService); });
    ASSERT_GT(member, 0);
    const int runs = Bench::Runs("ASSESSMENT_CHARTS_BENCH_RUNS");
    Bench::TReport report(QStringLiteral("Evolution charts: 500 assessments in the period, %1 runs").arg(runs));
    // What the demo seed's ten saves of this area cost, at this rate.
    report.Note(QStringLiteral("%1 assessments saved with their measures by the stand-in's own save: %2 ms (%3 ms each)")
                    .arg(2 * kChartsBenchEach)
                    .arg(seeding.nsecsElapsed() / 1e6, 0, 'f', 1)
                    .arg(seeding.nsecsElapsed() / 1e6 / (2 * kChartsBenchEach), 0, 'f', 3));
    const TDateTime from = TDateTime::FromDate(QDate(2025, 1, 5));
    const TDateTime to = TDateTime::FromDate(QDate(2026, 1, 5));
    const QString cold = QStringLiteral("both lists answered, cold (the server just started)"), warm = QStringLiteral("both lists answered again");
    report.Goal(cold, 500);
    report.Goal(warm, 500);
    int count = 0;
    for (int run = 0; run < runs; ++run) {
        RestartServer();
        for (const QString& f : {cold, warm}) {
            const auto data = report.Time(f, [&] { return TViewModelAsstChart::GetMeasuresBetweenDates(qint32(member), from, to); });
            count = int(data->AsstList.size());
            report.Count(QStringLiteral("assessments in the period"), 2 * kChartsBenchEach, count);
        }
    }
    const char* tabs[] = {"composition", "perimeters", "analytic data"};
    for (int tab = 0; tab < 3; ++tab) {
        const QString shown = QStringLiteral("the %1 tab: from the answer to every chart filled and the tab painted").arg(QLatin1String(tabs[tab]));
        const QString paints = QStringLiteral("the %1 tab: of which the paint").arg(QLatin1String(tabs[tab]));
        report.Goal(shown, 300);
        report.Goal(paints, 0);
        for (int run = 0; run < runs; ++run) {
            QWidget page;
            page.resize(1366, 768);
            auto* frame = new TFrameAsstChart(&page, nullptr);
            frame->resize(1366, 768);
            page.show();
            QElapsedTimer t;
            QObject::connect(frame->ViewModel(), &TViewModelAsstChart::Answered, &page, [&] { t.start(); });
            QObject::connect(frame->ViewModel(), &TViewModelAsstChart::Loaded, &page, [&] {
                // The frame fills its charts in its own slot on the same signal
                // (connected first); the paint follows here.
                const double filled = t.nsecsElapsed() / 1e6;
                QPixmap shot(page.size());
                page.render(&shot);
                const double all = t.nsecsElapsed() / 1e6;
                report.Add(shown, all);
                report.Add(paints, all - filled);
            });
            frame->LoadData(TGender::Male, 40, qint32(member), tab);
            ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
            auto* view = frame->ChartView(QStringLiteral("chrtBMI"));
            ASSERT_TRUE(view);
            report.Count(QStringLiteral("points of the BMI chart"), count, qobject_cast<QXYSeries*>(view->chart()->series().front())->count());
        }
    }
    TDateTime::SetClock({});
    EXPECT_TRUE(report.Finish());
}

}  // namespace
