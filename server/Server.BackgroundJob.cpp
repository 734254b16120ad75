#include "Server.BackgroundJob.h"

#include "Server.Call.h"
#include "Server.ReadGuard.h"
#include "Server.Store.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>

#include <memory>

namespace {

struct TServerJob {
    QMutex Mutex;
    QWaitCondition Done;
    bool Finished = false;
    QByteArray Answer;
    QString Error;  // the job threw: an answer of Status with its text
    int Status = 500;
};

using TKey = QPair<QString, int>;  // database, kind

class TServerJobs {
public:
    static TServerJobs& Instance() {
        static TServerJobs jobs;
        return jobs;
    }
    std::shared_ptr<TServerJob> Start(const TKey& aKey, qint64 aCompanyId) {
        QMutexLocker lock(&FMutex);
        auto& running = FRunning[aKey];
        if (running.contains(aCompanyId)) return nullptr;
        auto job = std::make_shared<TServerJob>();
        running.insert(aCompanyId, job);
        return job;
    }
    void End(const TKey& aKey, qint64 aCompanyId) {
        QMutexLocker lock(&FMutex);
        FRunning[aKey].remove(aCompanyId);
    }
    bool Running(const TKey& aKey, qint64 aCompanyId) const {
        QMutexLocker lock(&FMutex);
        const auto running = FRunning.value(aKey);
        return aCompanyId == 0 ? !running.isEmpty() : running.contains(aCompanyId);
    }
    std::function<void()> Hook(ServerJobs::TJobKind aKind) const {
        QMutexLocker lock(&FMutex);
        return FHooks.value(int(aKind));
    }
    void SetHook(ServerJobs::TJobKind aKind, std::function<void()> aHook) {
        QMutexLocker lock(&FMutex);
        FHooks[int(aKind)] = std::move(aHook);
    }
    QThreadPool& Pool() { return FPool; }

private:
    TServerJobs() { FPool.setMaxThreadCount(8); }
    mutable QMutex FMutex;
    QHash<TKey, QHash<qint64, std::shared_ptr<TServerJob>>> FRunning;
    QHash<int, std::function<void()>> FHooks;
    QThreadPool FPool;
};

}  // namespace

namespace ServerJobs {

QString StillWorkingText() { return QStringLiteral("Estamos a trabalhar no seu pedido.\r\nPor favor aguarde."); }

QByteArray Run(const QString& aDatabase, TJobKind aKind, qint64 aCompanyId, int aAnswerSeconds, std::function<QByteArray()> aWork,
               bool& aStarted) {
    const TKey key{aDatabase, int(aKind)};
    std::shared_ptr<TServerJob> job = TServerJobs::Instance().Start(key, aCompanyId);
    aStarted = job != nullptr;
    if (!job) return {};
    std::function<void()> hook = TServerJobs::Instance().Hook(aKind);
    TServerJobs::Instance().Pool().start([key, aCompanyId, job, hook, work = std::move(aWork)] {
        QByteArray answer;
        QString error;
        int status = 500;
        try {
            if (hook) hook();
            answer = work();
        } catch (const EStoreDeniedError& e) {
            error = e.Message();
            status = 403;
        } catch (const ESysError& e) {
            error = e.Message();
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        TServerJobs::Instance().End(key, aCompanyId);
        QMutexLocker lock(&job->Mutex);
        job->Finished = true;
        job->Answer = answer;
        job->Error = error;
        job->Status = status;
        job->Done.wakeAll();
    });
    QMutexLocker lock(&job->Mutex);
    QDeadlineTimer deadline(qint64(aAnswerSeconds) * 1000);
    while (!job->Finished)
        if (!job->Done.wait(&job->Mutex, deadline)) break;
    if (!job->Finished) throw EServerReply(500, StillWorkingText());
    if (!job->Error.isEmpty()) throw EServerReply(job->Status, job->Error);
    return job->Answer;
}

void KeepToClubs(TServerStore& aStore, const QList<qint64>& aDenied) {
    if (aDenied.isEmpty()) return;
    TServerStore::TReadScope scope;
    scope.DeniedClubs = aDenied;
    scope.Columns = ServerReadGuard::kEveryColumn;
    aStore.SetReadScope(scope);
}

bool WaitForAll(int aTimeoutMs) { return TServerJobs::Instance().Pool().waitForDone(aTimeoutMs); }

bool Running(const QString& aDatabase, TJobKind aKind, qint64 aCompanyId) {
    return TServerJobs::Instance().Running({aDatabase, int(aKind)}, aCompanyId);
}

void SetBeforeJob(TJobKind aKind, std::function<void()> aHook) { TServerJobs::Instance().SetHook(aKind, std::move(aHook)); }

}  // namespace ServerJobs
