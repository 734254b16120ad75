// The evolution charts with 500 assessments in the period (250 physical,
// 250 nutrition, taking turns over a year), on the stand-in server in
// process, offscreen at 1366x768: how long both lists are answered, and how
// long from the answer to every chart filled and the tab on show painted
// (each of the three tabs). Prints the figures; the goal is 300 ms from the
// answer. Run by hand (not a CTest suite):
//   bench/assessment-charts-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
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

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kChartsBenchEach = 250;

double ChartsBenchMedian(std::vector<double> aTimes) {
    std::sort(aTimes.begin(), aTimes.end());
    return aTimes[aTimes.size() / 2];
}

double ChartsBenchMax(const std::vector<double>& aTimes) { return *std::max_element(aTimes.begin(), aTimes.end()); }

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
    // What the demo seed's ten saves of this area cost, at this rate.
    std::printf("%d assessments saved with their measures by the stand-in's own save: %.1f ms (%.3f ms each)\n",
                2 * kChartsBenchEach, seeding.nsecsElapsed() / 1e6, seeding.nsecsElapsed() / 1e6 / (2 * kChartsBenchEach));
    const TDateTime from = TDateTime::FromDate(QDate(2025, 1, 5));
    const TDateTime to = TDateTime::FromDate(QDate(2026, 1, 5));

    std::vector<double> answers;
    int count = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer t;
        t.start();
        const auto data = TViewModelAsstChart::GetMeasuresBetweenDates(qint32(member), from, to);
        answers.push_back(t.nsecsElapsed() / 1e6);
        ASSERT_GE(data->AsstList.size(), size_t(2 * kChartsBenchEach));
        count = int(data->AsstList.size());
    }
    std::printf("%d assessments in the period: both lists answered, median %.1f ms\n", count, ChartsBenchMedian(answers));

    const char* tabs[] = {"composition", "perimeters", "analytic data"};
    for (int tab = 0; tab < 3; ++tab) {
        std::vector<double> shown;
        std::vector<double> paints;
        for (int run = 0; run < 5; ++run) {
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
                shown.push_back(t.nsecsElapsed() / 1e6);
                paints.push_back(shown.back() - filled);
            });
            frame->LoadData(TGender::Male, 40, qint32(member), tab);
            ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
            auto* view = frame->ChartView(QStringLiteral("chrtBMI"));
            ASSERT_TRUE(view);
            ASSERT_EQ(qobject_cast<QXYSeries*>(view->chart()->series().front())->count(), count);
        }
        std::printf("answer to every chart built and filled and the %s tab painted: median %.1f ms, worst %.1f ms "
                    "(of which the paint: median %.1f ms) (goal 300 ms)\n",
                    tabs[tab], ChartsBenchMedian(shown), ChartsBenchMax(shown), ChartsBenchMedian(paints));
    }
    TDateTime::SetClock({});
}

}  // namespace
