#pragma once
// The SMS gateway stand-in (the demo's own, server/sms) on a thread of its
// own, for the tests whose clients block while they ask it.

#include "SMS.StandIn.h"

#include <QSemaphore>
#include <QThread>

class TSmsStandInThread : public QThread {
public:
    explicit TSmsStandInThread(TSmsStandIn& aGateway) : FGateway(aGateway) {}
    ~TSmsStandInThread() override {
        quit();
        wait();
    }
    // Starts it on a free port; false when it cannot listen.
    bool Start() {
        start();
        FReady.acquire();
        return !FBaseUrl.isEmpty();
    }
    // The gateway's address (the program's SmsGatewayUrl) and the sending's (--sms-delivery).
    QString BaseUrl() const { return FBaseUrl; }
    QString SendUrl() const { return FSendUrl; }

protected:
    void run() override {
        TSmsStandInServer server(FGateway);
        if (server.Start(0)) {
            FBaseUrl = server.BaseUrl();
            FSendUrl = server.SendUrl();
        }
        FReady.release();
        exec();
    }

private:
    TSmsStandIn& FGateway;
    QSemaphore FReady;
    QString FBaseUrl, FSendUrl;
};
