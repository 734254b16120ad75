#include "Sys.TaskRunner.h"

#include "Sys.AppException.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <utility>
#include <atomic>

namespace {

std::atomic<int> gOutstanding{0};
std::atomic<quint64> gNextId{1};

QMutex gGateMutex;
bool gGateOpen = true;

// Lives on the GUI thread as a child of the application object; results are
// posted to it. Its end closes the gate, so a job that ends later posts nothing.
class TDispatcher : public QObject {
public:
    using QObject::QObject;
    ~TDispatcher() override {
        {
            QMutexLocker lock(&gGateMutex);
            gGateOpen = false;
        }
        // The program is ending: give running jobs a moment to end cleanly.
        TTaskRunner::Pool().waitForDone(5000);
    }
};

TDispatcher* gDispatcher = nullptr;

TDispatcher* dispatcher() {
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        qWarning("TTaskRunner: Run called outside the GUI thread");
    if (!gDispatcher) gDispatcher = new TDispatcher(QCoreApplication::instance());
    return gDispatcher;
}

}  // namespace

struct TTaskRunner::TJob {
    quint64 Id = 0;
    QString Channel;
    // The newest job of the channel; nullptr for a job without a channel.
    std::shared_ptr<std::atomic<quint64>> Latest;
    std::function<TProc()> Work;
    TErrorProc Error;
    TProc Finally;
    QPointer<TTaskRunner> Runner;

    bool Superseded() const { return Latest && Latest->load() != Id; }
};

struct TTaskRunner::TState {
    QHash<QString, std::shared_ptr<std::atomic<quint64>>> Latest;
    // Jobs whose result is still wanted, and their channel.
    QHash<quint64, QString> Pending;
    int Holds = 0;
    // Jobs given while held, in order.
    QList<QRunnable*> Held;
};

TTaskRunner::TTaskRunner(QObject* aParent) : QObject(aParent), F(std::make_unique<TState>()) {}

TTaskRunner::~TTaskRunner() {
    // Held jobs never start: their results were not going to be delivered.
    gOutstanding -= int(F->Held.size());
    qDeleteAll(F->Held);
}

void TTaskRunner::Hold() { ++F->Holds; }

int TTaskRunner::HeldCount() const { return int(F->Held.size()); }

void TTaskRunner::Release() {
    if (F->Holds == 0 || --F->Holds > 0) return;
    const QList<QRunnable*> held = std::exchange(F->Held, {});
    for (QRunnable* job : held) Pool().start(job);
}

QThreadPool& TTaskRunner::Pool() {
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool();
        made->setMaxThreadCount(std::max(8, QThread::idealThreadCount()));
        return made;
    }();
    return *pool;
}

int TTaskRunner::Outstanding() { return gOutstanding.load(); }

QString TTaskRunner::ErrorText(const std::exception& aError) {
    return TSysAppException::GetInstance().AppExceptionMessage(nullptr, aError);
}

bool TTaskRunner::IsBusy() const { return !F->Pending.isEmpty(); }

bool TTaskRunner::IsRunning(const QString& aChannel) const {
    for (auto it = F->Pending.cbegin(); it != F->Pending.cend(); ++it)
        if (it.value() == aChannel) return true;
    return false;
}

bool TTaskRunner::IsCurrent(const TJob& aJob) const { return F->Pending.contains(aJob.Id); }

void TTaskRunner::Cancel(const QString& aChannel) {
    if (aChannel.isEmpty()) return;
    const bool wasBusy = IsBusy();
    if (auto latest = F->Latest.value(aChannel)) latest->store(0);
    for (auto it = F->Pending.begin(); it != F->Pending.end();) {
        if (it.value() == aChannel) it = F->Pending.erase(it);
        else ++it;
    }
    if (wasBusy && !IsBusy()) emit BusyChanged(false);
}

void TTaskRunner::Start(const QString& aChannel, std::function<TProc()> aWork, TErrorProc aError, TProc aFinally) {
    auto job = std::make_shared<TJob>();
    job->Id = gNextId.fetch_add(1);
    job->Channel = aChannel;
    job->Work = std::move(aWork);
    job->Error = std::move(aError);
    job->Finally = std::move(aFinally);
    job->Runner = this;
    dispatcher();

    const bool wasBusy = IsBusy();
    if (!aChannel.isEmpty()) {
        auto& latest = F->Latest[aChannel];
        if (!latest) latest = std::make_shared<std::atomic<quint64>>(0);
        // The older job of the channel, if any, is no longer wanted.
        for (auto it = F->Pending.begin(); it != F->Pending.end();) {
            if (it.value() == aChannel) it = F->Pending.erase(it);
            else ++it;
        }
        latest->store(job->Id);
        job->Latest = latest;
    }
    F->Pending.insert(job->Id, aChannel);
    ++gOutstanding;
    if (!wasBusy) emit BusyChanged(true);

    QRunnable* run = QRunnable::create([job] {
        TProc apply;
        bool failed = false;
        QString error;
        // A job replaced before it started does not run at all.
        if (!job->Superseded()) {
            try {
                apply = job->Work();
            } catch (const std::exception& e) {
                failed = true;
                error = ErrorText(e);
            } catch (...) {
                failed = true;
                error = QStringLiteral("Ocorreu um erro inesperado.");
            }
        }
        QMutexLocker lock(&gGateMutex);
        if (!gGateOpen) return;
        QMetaObject::invokeMethod(
            gDispatcher, [job, apply = std::move(apply), failed, error]() mutable { Deliver(job, std::move(apply), failed, error); },
            Qt::QueuedConnection);
    });
    if (F->Holds > 0) F->Held.append(run);
    else Pool().start(run);
}

void TTaskRunner::Deliver(const std::shared_ptr<TJob>& aJob, TProc aApply, bool aFailed, const QString& aError) {
    --gOutstanding;
    // What the caller gave dies here, on the GUI thread, whatever happens next.
    const auto work = std::move(aJob->Work);
    const TErrorProc onError = std::move(aJob->Error);
    const TProc onFinally = std::move(aJob->Finally);
    QPointer<TTaskRunner> runner = aJob->Runner;
    if (!runner || !runner->IsCurrent(*aJob)) return;
    const bool wasBusy = runner->IsBusy();

    auto fail = [&](const QString& aText) {
        if (onError) onError(aText);
        else if (runner) emit runner->Failed(aText);
        else qWarning().noquote() << "Task failed:" << aText;
    };
    bool failed = aFailed;
    QString error = aError;
    if (!failed && aApply) {
        try {
            aApply();
        } catch (const std::exception& e) {
            failed = true;
            error = ErrorText(e);
        }
    }
    // The done step may have closed the owner.
    if (failed && runner) fail(error);
    if (onFinally && runner) onFinally();
    if (runner) runner->Finish(aJob, wasBusy);
}

void TTaskRunner::Finish(const std::shared_ptr<TJob>& aJob, bool aWasBusy) {
    F->Pending.remove(aJob->Id);
    if (aWasBusy && !IsBusy()) emit BusyChanged(false);
}
