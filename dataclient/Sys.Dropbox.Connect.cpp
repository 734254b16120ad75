/*
 * Runs one cloud-storage authorisation, from opening the address to obtaining the refresh token,
 * with the network calls kept off the object's own thread. Start opens the address and starts two
 * timers, one for polling and one for the time limit. A poll hands one relay check to the global
 * thread pool, and the worker queues its answer back to the application's thread. Start and Stop
 * both change the run number, so an answer that belongs to an earlier run is ignored.
 */
#include "Sys.Dropbox.Connect.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

TDropboxConnect::TDropboxConnect(TOpener aOpener, TDropboxEndpoints aEndpoints, QObject* aParent, int aPollMs, int aTimeoutMs)
    : QObject(aParent), FOpener(std::move(aOpener)), FEndpoints(std::move(aEndpoints)), FTimeoutMs(aTimeoutMs) {
    FTimer.setInterval(aPollMs);
    connect(&FTimer, &QTimer::timeout, this, &TDropboxConnect::Poll);
    FDeadline.setSingleShot(true);
    connect(&FDeadline, &QTimer::timeout, this, [this] { Finish(QString(), TDropboxAPI::Text::NotCompleted); });
}

TDropboxConnect::~TDropboxConnect() { Stop(); }

void TDropboxConnect::Start() {
    Stop();
    ++FRun;
    FPolls = 0;
    FApi = std::make_shared<TDropboxAPI>(QString(), FEndpoints);
    if (const QString problem = FEndpoints.Problem(); !problem.isEmpty()) {
        // Said after Start returns, as every other end.
        QMetaObject::invokeMethod(this, [this, problem] { emit Finished(QString(), problem); }, Qt::QueuedConnection);
        return;
    }
    const QString url = FApi->GetAuthUrl();
    FRunning = true;
    // The timers start only after the opener returns, so time spent inside it does not count
    // towards the limit.
    if (FOpener) FOpener(url);
    FTimer.start();
    FDeadline.start(FTimeoutMs);
}

void TDropboxConnect::Stop() {
    FTimer.stop();
    FDeadline.stop();
    FRunning = false;
    FInFlight = false;
    ++FRun;
    // A running worker holds its own shared pointer to the client, so this does not free it in the
    // middle of a request.
    FApi.reset();
}

void TDropboxConnect::Finish(const QString& aRefreshToken, const QString& aMessage) {
    // Stopping first lets a slot connected to Finished call Start again without its new run being
    // stopped here.
    Stop();
    emit Finished(aRefreshToken, aMessage);
}

void TDropboxConnect::Poll() {
    if (!FRunning || FInFlight || !FApi) return;
    FInFlight = true;
    ++FPolls;
    const int run = FRun;
    std::shared_ptr<TDropboxAPI> api = FApi;
    QPointer<TDropboxConnect> self(this);
    QThreadPool::globalInstance()->start([self, api, run] {
        QString token, message;
        bool arrived = false;
        try {
            arrived = api->CheckServer();
            if (arrived) {
                token = api->GetTokens(message);
                if (token.isEmpty() && message.isEmpty()) message = TDropboxAPI::Text::SaveError;
                if (!token.isEmpty()) message = TDropboxAPI::Text::Connected;
            }
        } catch (const std::exception& e) {
            // CheckServer swallows its own exceptions, so one caught here comes from the token
            // exchange. Counting it as arrived ends the run with a message instead of polling on.
            arrived = true;
            message = QString::fromUtf8(e.what());
            if (message.isEmpty()) message = TDropboxAPI::Text::SaveError;
        }
        // The application outlives the helper; the helper is checked on its own thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, run, arrived, token, message] {
                if (!self || self->FRun != run) return;
                self->FInFlight = false;
                if (arrived) self->Finish(token, message);
            },
            Qt::QueuedConnection);
    });
}
