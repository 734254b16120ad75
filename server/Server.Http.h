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
//
// TVantorServerThread runs the whole server (database included) for the
// program and for tests that call it from their thread.

#include "Server.Options.h"

#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <functional>
#include <memory>

class TVantorService;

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
};
