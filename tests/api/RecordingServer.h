#pragma once
// A loopback HTTP/1.1 server for the call-layer tests. It runs on its own
// thread (the client under test blocks in libcurl), records every request
// byte for byte and answers from a script, with a raw status line so that
// version and reason phrase are under the test's control.

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QThread>

#include <deque>
#include <future>

struct TRecordedRequest {
    QByteArray RequestLine;        // "GET /datasnap/rest/X/Y/ HTTP/1.1"
    QList<QByteArray> HeaderLines;  // "Name: value", as received
    QByteArray Body;
    int Connection = 0;  // which TCP connection carried it, from 0

    QByteArray Header(const QByteArray& aName) const;  // first of that name
    bool HasHeader(const QByteArray& aName) const;
};

struct TScriptedAnswer {
    QByteArray StatusLine = "HTTP/1.1 200 OK";
    QList<QByteArray> Headers;  // "Name: value"; Content-Length is added
    QByteArray Body;
    bool Close = false;   // close the connection after answering
    bool Silent = false;  // never answer (time-outs)

    static TScriptedAnswer Json(const QByteArray& aBody, const QByteArray& aStatusLine = "HTTP/1.1 200 OK");
};

class TRecordingServer : public QThread {
public:
    TRecordingServer();
    ~TRecordingServer() override;

    quint16 Port() const { return FPort; }
    void Enqueue(const TScriptedAnswer& aAnswer);
    QList<TRecordedRequest> Requests() const;

protected:
    void run() override;

private:
    friend struct TRecordingSession;
    TScriptedAnswer NextAnswer();
    void Record(const TRecordedRequest& aRequest);

    quint16 FPort = 0;
    std::promise<quint16> FReady;
    mutable QMutex FMutex;
    std::deque<TScriptedAnswer> FQueue;
    QList<TRecordedRequest> FRequests;
    int FConnections = 0;
};
