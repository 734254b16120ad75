// The task runner: work on a worker, results on the GUI thread, newer jobs
// replacing older ones, owners that go away, and failures as mapped texts.

#include "FrameworkTestUtil.h"
#include "Frame.h"
#include "Frame.MyDialog.h"
#include "Sys.Exceptions.h"
#include "Sys.TaskRunner.h"
#include "ViewModel.Base.h"

#include <QLabel>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

namespace {

// A job that holds its worker until the test lets it go.
struct TGate {
    // Both semaphores start at zero, so a job stops in Wait until Release gets a permit, and the
    // test can wait on Entered to know that the job has really reached a worker.
    QSemaphore Entered;
    QSemaphore Release;
    void Wait() {
        Entered.release();
        Release.acquire();
    }
};

class TaskRunnerTest : public ::testing::Test {
protected:
    // This runs after the test body, and also after a failed ASSERT has left it early, so a job
    // that is still out is reported on the test that started it.
    void TearDown() override { EXPECT_TRUE(WaitForTasks()) << "jobs still out after the test"; }
};

}  // namespace

TEST_F(TaskRunnerTest, WorkRunsOnAWorkerAndItsResultOnTheGuiThread) {
    TTaskRunner runner;
    // Written on the worker and read by the test, so it is atomic; doneThread, result and
    // finallyRan are plain because only steps on the GUI thread write them.
    std::atomic<QThread*> workThread{nullptr};
    QThread* doneThread = nullptr;
    QString result;
    bool finallyRan = false;
    runner.Run(
        QStringLiteral("load"),
        [&workThread] {
            workThread = QThread::currentThread();
            return std::make_unique<QString>(QStringLiteral("Clube Centro"));  // move-only results travel too
        },
        [&](std::unique_ptr<QString>&& aValue) {
            doneThread = QThread::currentThread();
            result = *aValue;
        },
        {}, [&finallyRan] { finallyRan = true; });
    // This can't race with a quick worker: the done step needs the GUI thread, which is still
    // running this test body, so the job counts as busy until the wait below.
    EXPECT_TRUE(runner.IsBusy());
    ASSERT_TRUE(WaitForTasks());
    EXPECT_NE(workThread.load(), QCoreApplication::instance()->thread());
    EXPECT_EQ(doneThread, QCoreApplication::instance()->thread());
    EXPECT_EQ(result, QStringLiteral("Clube Centro"));
    EXPECT_TRUE(finallyRan);
    EXPECT_FALSE(runner.IsBusy());
}

TEST_F(TaskRunnerTest, AnOlderResultOfTheSameChannelIsDropped) {
    TTaskRunner runner;
    TGate gate;
    QStringList applied;
    QStringList finals;
    runner.Run(
        QStringLiteral("load"),
        [&gate] {
            gate.Wait();
            return QStringLiteral("old");
        },
        [&applied](QString&& v) { applied << v; }, [&applied](const QString& e) { applied << e; },
        [&finals] { finals << QStringLiteral("old"); });
    // The first job must already be on a worker before the second is given. A replaced job still
    // in the queue would not run at all, and that is a different case.
    ASSERT_TRUE(gate.Entered.tryAcquire(1, 5000)) << "the first job never started";
    runner.Run(
        QStringLiteral("load"), [] { return QStringLiteral("new"); }, [&applied](QString&& v) { applied << v; }, {},
        [&finals] { finals << QStringLiteral("new"); });
    // The old job is still held here, so the new one needs a second worker of the pool. Waiting
    // for its result first makes the old result arrive late for certain.
    ASSERT_TRUE(WaitUntil([&] { return !applied.isEmpty(); }));
    gate.Release.release();
    ASSERT_TRUE(WaitForTasks());
    // The old job's error step writes to the same list, so this also shows that being replaced
    // isn't reported as a failure.
    EXPECT_EQ(applied, QStringList{QStringLiteral("new")});
    EXPECT_EQ(finals, QStringList{QStringLiteral("new")}) << "a dropped job runs no step at all";
    EXPECT_FALSE(runner.IsBusy());
}

TEST_F(TaskRunnerTest, ChannelsAreIndependentAndTheEmptyChannelNeverReplaces) {
    TTaskRunner runner;
    QStringList applied;
    // The empty channel is given twice. If it replaced like a named one, only three values would
    // come back instead of four.
    for (const char* channel : {"load", "save", "", ""})
        runner.Run(
            QString::fromLatin1(channel), [channel] { return QString::fromLatin1(channel); },
            [&applied](QString&& v) { applied << v; });
    ASSERT_TRUE(WaitForTasks());
    // The jobs may finish in any order, so the values are sorted before comparing. The two empty
    // texts come first, and a null QString equals an empty one.
    applied.sort();
    EXPECT_EQ(applied, (QStringList{QString(), QString(), QStringLiteral("load"), QStringLiteral("save")}));
}

TEST_F(TaskRunnerTest, AJobReplacedBeforeItStartsNeverRuns) {
    QThreadPool& pool = TTaskRunner::Pool();
    // The thread limit belongs to the pool that TTaskRunner::Pool() hands out and not to this
    // runner, so it is kept here and put back once the jobs are done.
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    TTaskRunner runner;
    TGate gate;
    std::atomic<bool> firstRan{false};
    QStringList applied;
    // The only worker is held, so the first "load" waits in the queue.
    runner.Run(QString(), [&gate] { gate.Wait(); }, [] {});
    ASSERT_TRUE(gate.Entered.tryAcquire(1, 5000));
    runner.Run(
        QStringLiteral("load"),
        [&firstRan] {
            firstRan = true;
            return 1;
        },
        [&applied](int) { applied << QStringLiteral("first"); });
    // Both "load" jobs are given while the gate holds the only thread, so the first is replaced in
    // the queue and its work must never set firstRan.
    runner.Run(QStringLiteral("load"), [] { return 2; }, [&applied](int) { applied << QStringLiteral("second"); });
    gate.Release.release();
    ASSERT_TRUE(WaitForTasks());
    pool.setMaxThreadCount(threads);
    EXPECT_FALSE(firstRan) << "a replaced job that had not started ran its work";
    EXPECT_EQ(applied, QStringList{QStringLiteral("second")});
}

TEST_F(TaskRunnerTest, AHeldRunnerStartsItsJobsAtTheLastRelease) {
    TTaskRunner runner;
    std::atomic<int> ran{0};
    QStringList applied;
    // The work captures aValue by copy because it runs after this call has returned; ran and
    // applied are locals of the test and outlive the jobs.
    auto give = [&](const QString& aChannel, const QString& aValue) {
        runner.Run(
            aChannel,
            [&ran, aValue] {
                ++ran;
                return aValue;
            },
            [&applied](QString&& v) { applied << v; });
    };
    // Holds are counted: two of them need two Releases before a job starts.
    runner.Hold();
    runner.Hold();
    // Replacing works among held jobs as well: "new" takes the place of "old" on "load", while the
    // job on the empty channel stays beside it. Two of the three are left to run.
    give(QStringLiteral("load"), QStringLiteral("old"));
    give(QStringLiteral("load"), QStringLiteral("new"));
    give(QString(), QStringLiteral("other"));
    EXPECT_TRUE(runner.IsBusy()) << "held jobs count as running";
    EXPECT_TRUE(runner.IsRunning(QStringLiteral("load")));
    runner.Release();
    // The wait is expected to time out: for 100 ms neither a work step nor a result may show up,
    // since one Hold is still in force.
    EXPECT_FALSE(WaitUntil([&] { return ran.load() > 0 || !applied.isEmpty(); }, 100)) << "one Release of two started jobs";
    runner.Release();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(ran.load(), 2) << "the replaced job never runs its work";
    applied.sort();
    EXPECT_EQ(applied, (QStringList{QStringLiteral("new"), QStringLiteral("other")}));
    EXPECT_FALSE(runner.IsBusy());
    runner.Release();  // an extra Release is harmless
    // Shows that the extra Release left no odd count behind: a job given afterwards starts without
    // any further Release.
    runner.Run(QString(), [] { return 1; }, [&applied](int) { applied << QStringLiteral("after"); });
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(applied.contains(QStringLiteral("after"))) << "released for good";
}

TEST_F(TaskRunnerTest, ARunnerClosedWhileHeldRunsNothing) {
    std::atomic<bool> ran{false};
    {
        TTaskRunner runner;
        runner.Hold();
        runner.Run(QStringLiteral("load"), [&ran] { ran = true; }, [] {});
        // Outstanding is asked of the class and not of one runner, and it counts a job that is
        // held and has not reached the pool.
        EXPECT_EQ(TTaskRunner::Outstanding(), 1);
    }
    EXPECT_EQ(TTaskRunner::Outstanding(), 0) << "a held job is not waited for";
    // Gives the pool up to a second to finish, so a job started by mistake when the runner closed
    // would have set ran before it is checked.
    TTaskRunner::Pool().waitForDone(1000);
    EXPECT_FALSE(ran);
}

TEST_F(TaskRunnerTest, CancelDropsTheResultAndEndsBusyAtOnce) {
    TTaskRunner runner;
    TGate gate;
    QList<bool> busy;
    QObject::connect(&runner, &TTaskRunner::BusyChanged, [&busy](bool b) { busy << b; });
    bool applied = false;
    runner.Run(QStringLiteral("load"), [&gate] { gate.Wait(); }, [&applied] { applied = true; });
    ASSERT_TRUE(gate.Entered.tryAcquire(1, 5000));
    // The worker is still inside gate.Wait() here. Cancel doesn't wait for it: the runner stops
    // being busy at once, and the work ends later with its result dropped.
    runner.Cancel(QStringLiteral("load"));
    EXPECT_FALSE(runner.IsBusy());
    gate.Release.release();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(applied);
    // Exactly one change each way: the cancelled job coming back later must not send a second
    // false.
    EXPECT_EQ(busy, (QList<bool>{true, false}));
}

TEST_F(TaskRunnerTest, BusyLastsUntilTheLastJobOfTheRunnerIsBack) {
    TTaskRunner runner;
    TGate gate;
    QList<bool> busy;
    QObject::connect(&runner, &TTaskRunner::BusyChanged, [&busy](bool b) { busy << b; });
    runner.Run(QStringLiteral("slow"), [&gate] { gate.Wait(); }, [] {});
    runner.Run(QStringLiteral("fast"), [] {}, [] {});
    // IsRunning asks about one channel and IsBusy about the whole runner, so "fast" can be over
    // while "slow" keeps the runner busy.
    ASSERT_TRUE(WaitUntil([&] { return !runner.IsRunning(QStringLiteral("fast")); }));
    EXPECT_TRUE(runner.IsBusy());
    // BusyChanged tells of changes only: neither the start of the second job nor the end of the
    // first to finish adds an entry.
    EXPECT_EQ(busy, QList<bool>{true});
    // "slow" may not have reached a worker when "fast" ends, so the test waits for it to enter the
    // gate before letting it go.
    gate.Entered.acquire();
    gate.Release.release();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(busy, (QList<bool>{true, false}));
}

TEST_F(TaskRunnerTest, FailuresComeBackAsTheTranslatedText) {
    struct TCase {
        const char* Name;
        std::function<void()> Throw;
        QString Expected;
    };
    // Each Throw is used directly as the work of a job. A known server text is mapped, as 403
    // becomes "Acesso negado.", our own message passes unchanged, and a thrown int, which has no
    // text, gets the general one.
    const TCase cases[] = {
        {"a refused request", [] { throw ESysError(QStringLiteral("HTTP/1.1 403 Forbidden")); },
         QStringLiteral("Acesso negado.")},
        {"a missing permission",
         [] { throw std::runtime_error("User is not authorized to perform the requested action"); },
         QStringLiteral("Utilizador sem permissões para esta operação.")},
        {"our own message as it is", [] { throw EInOutError(QStringLiteral("Não foi possível ler o ficheiro.")); },
         QStringLiteral("Não foi possível ler o ficheiro.")},
        {"something that is not an exception", [] { throw 42; }, QStringLiteral("Ocorreu um erro inesperado.")},
    };
    for (const TCase& c : cases) {
        TTaskRunner runner;
        QString error;
        bool done = false;
        bool finallyRan = false;
        runner.Run(
            QStringLiteral("load"), c.Throw, [&done] { done = true; }, [&error](const QString& e) { error = e; },
            [&finallyRan] { finallyRan = true; });
        ASSERT_TRUE(WaitForTasks()) << c.Name;
        // A failed job skips the done step and runs the error step, and the finally step runs as
        // it does after a success.
        EXPECT_FALSE(done) << c.Name;
        EXPECT_EQ(error, c.Expected) << c.Name;
        EXPECT_TRUE(finallyRan) << c.Name;
    }
}

TEST_F(TaskRunnerTest, AFailingDoneStepAndAJobWithoutErrorStepReachFailed) {
    TTaskRunner runner;
    QStringList failed;
    QObject::connect(&runner, &TTaskRunner::Failed, [&failed](const QString& e) { failed << e; });
    // Here the work succeeds and the done step throws, on the GUI thread. With no error step
    // given, the text goes out through Failed, just as for the next job, whose work throws.
    runner.Run(QString(), [] { return 1; }, [](int) { throw ERangeError(QStringLiteral("Valor fora dos limites.")); });
    runner.Run(QString(), [] { throw ESysError(QStringLiteral("403 Forbidden")); }, [] {});
    ASSERT_TRUE(WaitForTasks());
    failed.sort();
    EXPECT_EQ(failed, (QStringList{QStringLiteral("Acesso negado."), QStringLiteral("Valor fora dos limites.")}));
}

// A screen whose view model loads in the background; the result writes into the frame.
namespace {
class TLoadingFrame : public TfrFrame {
public:
    // The flag is shared with the test, which reads it after the frame is gone. WatchTasks ties
    // the view model's runner to the frame's wait indicator, loading state and error popup.
    explicit TLoadingFrame(std::shared_ptr<bool> aApplied) : FApplied(std::move(aApplied)) {
        FViewModel = new TViewModelBase(this);
        WatchTasks(&FViewModel->Tasks());
        FShown = new QLabel(this);
    }
    // The work keeps a reference to aGate, so the gate must live until the job has left Wait. The
    // done step captures the frame itself and relies on the runner to drop it when the frame dies.
    void Load(TGate& aGate) {
        FViewModel->Tasks().Run(
            QStringLiteral("load"),
            [&aGate] {
                aGate.Wait();
                return QStringLiteral("Clube Centro");
            },
            [this](QString&& aName) {
                // Touches the frame: a destroyed frame here is a use after free.
                FShown->setText(aName);
                *FApplied = true;
            });
    }
    QLabel* FShown;

private:
    TViewModelBase* FViewModel;
    std::shared_ptr<bool> FApplied;
};
}  // namespace

TEST_F(TaskRunnerTest, ClosingAFrameWhileItsJobRunsDropsTheResult) {
    auto applied = std::make_shared<bool>(false);
    auto frame = std::make_unique<TLoadingFrame>(applied);
    TGate gate;
    frame->Load(gate);
    ASSERT_TRUE(gate.Entered.tryAcquire(1, 5000));
    EXPECT_TRUE(frame->IsLoadingData()) << "a frame whose job runs refuses to close";
    EXPECT_TRUE(frame->IsCursorRunning());
    // The frame dies while the worker is held in the gate, so the result is ready only after its
    // receiver has gone. Releasing the gate first could let the work finish too early to test
    // this.
    frame.reset();
    gate.Release.release();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(*applied);
}

TEST_F(TaskRunnerTest, AWatchingFrameShowsTheWaitAndTheErrorPopup) {
    auto applied = std::make_shared<bool>(false);
    TLoadingFrame frame(applied);
    frame.resize(800, 600);
    TGate gate;
    frame.Load(gate);
    ASSERT_TRUE(gate.Entered.tryAcquire(1, 5000));
    gate.Release.release();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(*applied);
    EXPECT_EQ(frame.FShown->text(), QStringLiteral("Clube Centro"));
    EXPECT_FALSE(frame.IsLoadingData());
    EXPECT_FALSE(frame.IsCursorRunning());

    // A second runner, outside the view model, shows that a frame can watch more than one. Its job
    // has no error step, so the failure goes through Failed to the watching frame, which opens the
    // popup.
    TTaskRunner other;
    frame.WatchTasks(&other);
    other.Run(QString(), [] { throw ESysError(QStringLiteral("HTTP/1.1 403 Forbidden")); }, [] {});
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(frame.IsPopupOpen(TfrFrame::TBasePopup::Error));
    EXPECT_EQ(frame.Dialog(TfrFrame::TBasePopup::Error)->MessageInfo(), QStringLiteral("Acesso negado."));
    EXPECT_EQ(frame.Dialog(TfrFrame::TBasePopup::Error)->Title(), QStringLiteral("Erro"));
}
