#pragma once
// A loopback stand-in for the update server: HTTP/1.1 on 127.0.0.1 with
// keep-alive, HEAD and single byte-range GET, and switchable misbehaviour. It
// runs on a thread of its own, so a test may block (a download, a child
// process) while it serves. Every request is recorded.

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>

#include <memory>

class QThread;
class QObject;

class FakeUpdateServer {
public:
    enum class TMisbehaviour {
        None,
        NoRanges,          // Range ignored, no Accept-Ranges: always 200 with the whole body
        NoContentLength,   // answers without Content-Length; a GET body ends with the connection
        ShortBody,         // a GET announces its length, sends half of it and closes
        Slow,              // a GET body trickles (see SetSlow)
        ErrorOnGet,        // HEAD as usual, every GET answers 500 with an error page
        IgnoreRangeOnGet,  // HEAD claims ranges, GET sends 200 with the whole body
    };

    struct TRequest {
        QByteArray Method;
        QByteArray Path;
        QByteArray Range;  // the Range header, empty when none
    };

    // Listens at once; ASSERT-style abort when no port can be had.
    FakeUpdateServer();
    ~FakeUpdateServer();
    FakeUpdateServer(const FakeUpdateServer&) = delete;
    FakeUpdateServer& operator=(const FakeUpdateServer&) = delete;

    quint16 Port() const { return FPort; }
    // "http://127.0.0.1:<port>"
    QString BaseUrl() const;

    // A file served with status 200 and byte ranges (aPath starts with "/").
    void SetFile(const QByteArray& aPath, const QByteArray& aBody,
                 TMisbehaviour aMisbehaviour = TMisbehaviour::None);
    // A fixed answer for every method (a redirect, a server error, ...).
    void SetAnswer(const QByteArray& aPath, int aStatus, const QByteArray& aBody,
                   const QList<QPair<QByteArray, QByteArray>>& aHeaders = {});
    void Remove(const QByteArray& aPath);
    // Chunk size and pause of TMisbehaviour::Slow.
    void SetSlow(int aChunkBytes, int aIntervalMs);

    QList<TRequest> Requests() const;
    void ClearRequests();

    struct TEntry {
        int Status = 200;
        bool Fixed = false;
        QByteArray Body;
        QList<QPair<QByteArray, QByteArray>> Headers;
        TMisbehaviour Misbehaviour = TMisbehaviour::None;
    };
    // Used by the server thread.
    bool Lookup(const QByteArray& aPath, TEntry& aEntry) const;
    void Record(const TRequest& aRequest);
    int SlowChunk() const;
    int SlowInterval() const;

private:
    mutable QMutex FMutex;
    QList<QPair<QByteArray, TEntry>> FEntries;
    QList<TRequest> FRequests;
    int FSlowChunk = 64;
    int FSlowInterval = 20;
    quint16 FPort = 0;
    std::unique_ptr<QThread> FThread;
    QObject* FHost = nullptr;  // lives on FThread
};
