#pragma once
// The connection of a club's cloud-storage account as the club settings
// drive it, widget-free: the authorisation address goes to an opener (the
// system's browser in the program, a recorder in tests), the relay is asked
// every 2000 ms on a worker until the code arrives, then the code is
// exchanged for the refresh token. The wait is bounded (five minutes by
// default); Start again tries anew. Destroying the object (its screen
// closes) stops it: a late answer is dropped.

#include "Sys.Dropbox.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class TDropboxConnect : public QObject {
    Q_OBJECT
public:
    using TOpener = std::function<void(const QString& aUrl)>;
    static constexpr int kPollMs = 2000;
    static constexpr int kTimeoutMs = 5 * 60 * 1000;

    TDropboxConnect(TOpener aOpener, TDropboxEndpoints aEndpoints = TDropboxEndpoints::FromDeployment(),
                    QObject* aParent = nullptr, int aPollMs = kPollMs, int aTimeoutMs = kTimeoutMs);
    ~TDropboxConnect() override;

    // A new authorisation (a running one is dropped).
    void Start();
    void Stop();
    bool IsRunning() const { return FRunning; }
    int Polls() const { return FPolls; }

signals:
    // aRefreshToken is empty on failure; aMessage is the user's text
    // ("Autenticação terminda. Pode salvar as alterações." on success).
    void Finished(const QString& aRefreshToken, const QString& aMessage);

private:
    void Poll();
    void Finish(const QString& aRefreshToken, const QString& aMessage);

    TOpener FOpener;
    TDropboxEndpoints FEndpoints;
    int FTimeoutMs;
    QTimer FTimer;
    QTimer FDeadline;
    std::shared_ptr<TDropboxAPI> FApi;
    // Which authorisation a worker's answer belongs to.
    int FRun = 0;
    int FPolls = 0;
    bool FRunning = false;
    bool FInFlight = false;
};
