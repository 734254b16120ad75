#pragma once
// The HTTP/1.1 front end of the stand-in server: plain HTTP on the given
// address (loopback by default), the application server on the port and the
// report server on port + 1. Request paths and bodies are never logged.
//
// One thread (TVantorServerThread) accepts connections and moves bytes; the
// calls run on pools of worker threads, each worker with its own database
// connection, so that a slow call holds up nobody else. Connections are kept
// alive; a request larger than the limits is answered 413/414 without being
// read, and one that stays incomplete past the time-out loses its connection.
// A request framed two ways (two lengths, a length and chunks) or with a
// malformed path is answered 400 and its connection ends. Connections
// waiting for a request are capped per client and in all (the one waiting
// longest goes first). An answer the service asks to delay (a slowed
// sign-in) waits on this thread's timers, not on a worker.
//
// TVantorServerThread runs the whole server (database included) for the
// program and for tests that call it from their thread.

#include "Server.Options.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <functional>
#include <memory>

class TVantorService;

// One request head as the front reads it: the bytes up to its blank line.
struct THttpHead {
    int Refusal = 0;  // the status it is refused with; 0: it may be served
    QString RefusalText;
    QByteArray Verb;  // GET, POST, PUT, DELETE, else OTHER
    QByteArray Path;  // the target's path: no scheme and host, no query
    QByteArray Authorization, Pragma;
    bool KeepAlive = true;
    bool Chunked = false;
    qint64 Length = 0;  // of a body that is not chunked
    bool ExpectContinue = false;
};
THttpHead ParseHttpHead(const QByteArray& aHead, int aMaxUrlBytes, qint64 aMaxBodyBytes);

// Whether a request path may be decoded: every "%" starts two hexadecimal
// digits, and what it decodes to is UTF-8 without control characters.
bool WellFormedPath(const QByteArray& aPath);

// The path as the request log keeps it: the values of a method's secret
// parameters (passwords, PINs, tokens, keys: the catalogue marks them) are
// "***", and so is every value of a method the catalogue does not know and
// the key of a digital archive's address.
QByteArray LoggedPath(const QByteArray& aPath, bool aReportServer);

class TVantorServerThread : public QThread {
public:
    explicit TVantorServerThread(TServerOptions aOptions);
    ~TVantorServerThread() override;

    // Starts the thread and waits until the server listens (or failed).
    bool StartAndWait(QString* aError = nullptr);
    void Stop();

    quint16 Port() const;
    quint16 ReportPort() const;

    // Runs a function on the server's thread with its service (tests: look
    // into the store, expire sessions) and waits for it.
    void RunOnServer(const std::function<void(TVantorService&)>& aWork);

    // Answers delayed so far, and those waiting for their moment now.
    quint64 DelayedAnswers() const { return FDelayed.load(); }
    int HeldAnswers() const { return FHeld.load(); }

protected:
    void run() override;

private:
    TServerOptions FOptions;
    mutable QMutex FMutex;
    QWaitCondition FReady;
    bool FDone = false;
    bool FOk = false;
    QString FError;
    quint16 FPort = 0;
    quint16 FReportPort = 0;
    TVantorService* FService = nullptr;  // lives on the thread
    QObject* FContext = nullptr;
    std::atomic<quint64> FDelayed{0};
    std::atomic<int> FHeld{0};
};
