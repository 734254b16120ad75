// The physical assessment editor with a member of 200 assessments, on the
// stand-in server in process, offscreen at 1366x768: how long the history
// is answered, how long from the answer to the strip and the first record
// shown and painted, and how long one keystroke in a value box takes to
// recompute and show every chip. Prints its figures and fails when one
// misses its goal: the history answered cold (the server just started) and
// again (goal 300 ms each), every assessment in it; 200 ms from the answer
// to the painted record; 5 ms a keystroke. Run by hand (not a CTest suite):
//   bench/assessment-editor-bench.sh [build-dir] [runs]

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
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

#include <cstdio>

namespace {

constexpr int kAsstBenchCount = 200;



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
    const int runs = Bench::Runs("ASSESSMENT_EDITOR_BENCH_RUNS");
    const qint64 first = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\"")).toLongLong();
    // The answer's assessments are the client's: a named client outlives each list.
    auto history = [&](TDBClientFAsst& aClient) { return aClient.GetBy(qint32(first), true); };
    qint64 before = 0;
    {
        TDBClientFAsst client;
        const auto list = history(client);
        before = list ? list->Count() : 0;
    }
    qint64 member = 0;
    RunOnServer([&](TVantorService& aService) { member = AsstBenchAdd(aService); });
    ASSERT_EQ(member, first);
    TDBClientMember members;
    TMember* m = members.Get(qint32(member), true);
    ASSERT_TRUE(m);

    Bench::TReport report(QStringLiteral("Physical assessment editor: a member with 200 assessments, %1 runs").arg(runs));
    const QString cold = QStringLiteral("the history answered, cold (the server just started)"), warm = QStringLiteral("the history answered again"),
                  shown = QStringLiteral("from the answer to the strip and the first record painted"),
                  key = QStringLiteral("one keystroke, every chip recomputed and shown");
    report.Goal(cold, 300);
    report.Goal(warm, 300);
    report.Goal(shown, 200);
    report.Goal(key, 5);
    for (int run = 0; run < runs; ++run) {
        RestartServer();
        for (const QString& f : {cold, warm}) {
            TDBClientFAsst client;
            const auto list = report.Time(f, [&] { return history(client); });
            report.Count(QStringLiteral("assessments of the history"), before + kAsstBenchCount, list ? list->Count() : -1);
        }
    }
    for (int run = 0; run < runs; ++run) {
        QWidget page;
        page.resize(1366, 768);
        TFrameFAsstCRUDV2 frame(&page, nullptr, nullptr, &page, nullptr);
        frame.resize(1366, 768);
        page.show();
        bool loaded = false;
        QObject::connect(frame.ViewModel(), &TViewModelFAsstCRUDV2::Loaded, &frame, [&] { loaded = true; });
        QElapsedTimer t;
        t.start();
        frame.RefreshFrame(m);
        // The turn that brought the answer began after it came.
        const qint64 answered = BenchTurnUntil(t, [&] { return loaded; });
        ASSERT_GE(answered, 0);
        QPixmap shot(page.size());
        page.render(&shot);
        report.Add(shown, Bench::Ms(t) - double(answered) / 1e6);
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
        report.Count(QStringLiteral("assessments in the strip"), frame.ViewModel()->Count(),
                     frame.findChild<TFrameHistoryStrip*>(QStringLiteral("lbFAsst"))->Count());
    }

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
    for (int i = 0; i < 80 * runs; ++i) {
        QDoubleSpinBox* box = i % 2 ? weight : waist;
        report.Time(key, [&] { box->setValue(60 + (i % 50) * 0.5); });
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
