#pragma once
// A loopback stand-in of the services the server's sender hands SMS and push
// notifications to (docs/server.md): it takes the JSON POST of a batch,
// records every message it received, and refuses on demand: one message by
// its id (with a reason), or every request with an HTTP status.

#include "FakeHttpServer.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

class FakeDeliveryServer {
public:
    struct TDelivery {
        QString Kind;  // "sms" or "push"
        qint64 Id = 0;
        QString To;
        QString Text;
    };

    FakeDeliveryServer();
    // The server's thread ends before the state its answers read goes.
    ~FakeDeliveryServer() { FServer.Stop(); }
    bool Start();
    void Stop() { FServer.Stop(); }
    // "http://127.0.0.1:<port>/deliver"
    QString Url() const;

    // Refuses the message of this id (every time) with the reason.
    void RefuseId(qint64 aId, const QString& aReason);
    // Answers every request with this status (0: the normal answer).
    void SetFailStatus(int aStatus);
    void Reset();

    // The messages taken (not refused), in order of arrival.
    QList<TDelivery> Delivered() const;
    // Every message received, refused ones included.
    QList<TDelivery> Received() const;
    int RequestCount() const { return FServer.RequestCount(); }

private:
    FakeHttpResponse Answer(const FakeHttpRequest& aRequest);
    FakeHttpServer FServer;
    mutable QMutex FMutex;
    QHash<qint64, QString> FRefused;
    int FFailStatus = 0;
    QList<TDelivery> FDelivered;
    QList<TDelivery> FReceived;
};
