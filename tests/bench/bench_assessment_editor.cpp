// The physical assessment editor with a member of 200 assessments, on the
// stand-in server in process, offscreen at 1366x768: how long the history
// is answered, how long from the answer to the strip and the first record
// shown and painted, and how long one keystroke in a value box takes to
// recompute and show every chip. Prints the figures; the goals are 200 ms
// from the answer and 5 ms a keystroke. Run by hand (not a CTest suite):
//   bench/assessment-editor-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "DB.Client.FAsst.h"
#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.FAsst.CRUDV2.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "ViewModel.FAsst.CRUDV2.h"

#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include "Frame.HistoryStrip.h"
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kAsstBenchCount = 200;

double AsstBenchMedian(std::vector<double> aTimes) {
    std::sort(aTimes.begin(), aTimes.end());
    return aTimes[aTimes.size() / 2];
}

double AsstBenchMax(const std::vector<double>& aTimes) { return *std::max_element(aTimes.begin(), aTimes.end()); }

// 200 assessments of one member, one a week back from the seed's day.
qint64 AsstBenchAdd(TVantorService& aService) {
    using namespace ServerKit;
    TServerStore& store = aService.Store();
    TObjectArena arena;
    const qint64 member = FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\""));
    const qint64 trainer = FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"Trainer\" ORDER BY \"Id\""));
    const qint64 quest = FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"FaQuest\" WHERE \"MemberId\" = ?"), {member});
    store.Begin();
    for (int i = 0; i < kAsstBenchCount; ++i) {
        auto* a = arena.Make<TFAsst>();
        const TDateTime date = TDateTime::FromDate(QDate(2026, 1, 5).addDays(-7 * i));
        a->SetFitAsstDate(date);
        a->SetNextFitAsstDate(date);
        a->SetFBMMethId(i % 4);
        a->SetMHRMethId(i % 6);
        a->SetVO2MethId(i % 5);
        a->SetFlexMethId(i % 2);
        a->SetRecVersion(date);
        a->SetMemberId(Ref<TMember>(arena, member));
        a->SetTrainerId(Ref<TTrainer>(arena, trainer));
        a->SetFaQuestId(Ref<TFaQuest>(arena, quest));
        auto* m = arena.Make<TFaMeasu>();
        m->SetWeight(70 + i % 10);
        m->SetHeight(1.75);
        m->SetFBMPercent(20);
        m->SetPerimWaist(80);
        m->SetPerimHip(100);
        m->SetBloodPressureSys(120);
        m->SetBloodPressureDia(80);
        m->SetVO2Distance(2400);
        m->SetEndPushUps(20);
        a->SetFaMeasuId(m);
        store.Save(a);
    }
    store.Commit();
    return member;
}

class AssessmentEditorBench : public DCTest::TStandInFixture {};

TEST_F(AssessmentEditorBench, TwoHundredAssessments) {
    qint64 member = 0;
    RunOnServer([&](TVantorService& aService) { member = AsstBenchAdd(aService); });
    TDBClientMember members;
    TMember* m = members.Get(qint32(member), true);
    ASSERT_TRUE(m);

    std::vector<double> answers;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer t;
        t.start();
        TDBClientFAsst client;
        const auto list = client.GetBy(qint32(member), true);
        answers.push_back(t.nsecsElapsed() / 1e6);
        ASSERT_TRUE(list && list->Count() >= kAsstBenchCount);
    }
    std::printf("history of %d assessments: answer median %.1f ms\n", kAsstBenchCount, AsstBenchMedian(answers));

    std::vector<double> shown;
    for (int run = 0; run < 5; ++run) {
        QWidget page;
        page.resize(1366, 768);
        TFrameFAsstCRUDV2 frame(&page, nullptr, nullptr, &page, nullptr);
        frame.resize(1366, 768);
        page.show();
        double doneAt = 0;
        QElapsedTimer t;
        QObject::connect(frame.ViewModel(), &TViewModelFAsstCRUDV2::Loaded, &frame, [&] {
            // The frame shows the record in its own slot on the same signal;
            // the paint follows here.
            QPixmap shot(page.size());
            page.render(&shot);
            doneAt = t.nsecsElapsed() / 1e6;
        });
        t.start();
        frame.RefreshFrame(m);
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
        ASSERT_EQ(frame.findChild<TFrameHistoryStrip*>(QStringLiteral("lbFAsst"))->Count(), frame.ViewModel()->Count());
        shown.push_back(std::max(0.0, doneAt - AsstBenchMedian(answers)));
    }
    std::printf("answer to strip and first record painted: median %.1f ms, worst %.1f ms (goal 200 ms)\n",
                AsstBenchMedian(shown), AsstBenchMax(shown));

    QWidget page;
    page.resize(1366, 768);
    TFrameFAsstCRUDV2 frame(&page, nullptr, nullptr, &page, nullptr);
    frame.resize(1366, 768);
    page.show();
    frame.RefreshFrame(m);
    ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
    auto* weight = frame.findChild<QDoubleSpinBox*>(QStringLiteral("nmbWeight"));
    auto* waist = frame.findChild<QDoubleSpinBox*>(QStringLiteral("nmbPerimWaist"));
    ASSERT_TRUE(weight && waist);
    std::vector<double> keys;
    for (int i = 0; i < 400; ++i) {
        QDoubleSpinBox* box = i % 2 ? weight : waist;
        QElapsedTimer t;
        t.start();
        box->setValue(60 + (i % 50) * 0.5);
        keys.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("one keystroke, every chip recomputed and shown: median %.3f ms, worst %.3f ms (goal 5 ms)\n",
                AsstBenchMedian(keys), AsstBenchMax(keys));
}

}  // namespace
