#pragma once
// The HTTP/1.1 front end of the stand-in server: plain HTTP on the given
// address (loopback by default), the application server on the port and the
// report server on port + 1. Request paths and bodies are never logged.
//
// One thread (TVantorServerThread) accepts connections and moves bytes; the
// calls run on pools of worker threads, each worker with its own database
// connection, so that a slow call holds up nobody else; the call of a client
// that has sent more behind it (it pipelines) waits behind those of clients
// that wait for each answer. Connections are kept
// alive; a request larger than the limits is answered 413/414 without being
// read, and one that stays incomplete past the time-out loses its connection.
// A request framed two ways (two lengths, a length and chunks), with a
// malformed path or with a chunked body that is not strictly HTTP/1.1 is
// answered 400 (an unknown coding 501) and its connection ends: nothing
// sent behind it is read. Connections
// waiting for a request are capped per client and in all (the one waiting
// longest goes first). An answer the service asks to delay (a slowed
// sign-in) waits on this thread's timers, not on a worker.
//
// A connection runs one call at a time, and the answers it has not sent yet
// are bounded (kMaxUnsentAnswerBytes): past the bound it reads and runs
// nothing more of what its client sent until the client has read enough,
// so a client that pipelines and never reads holds the bound and one
// answer, not all it asked for. What all connections together hold unsent
// is bounded too (MaxUnsentBytes): past it, a connection whose client has
// not taken all its answers yet runs nothing more until it has, so clients
// that read nothing hold the bound and an answer each, and one that reads
// is served meanwhile. One that reads nothing for the idle time loses its
// connection. Connections open at once are capped per client address and
// in all (MaxConnectionsPerClient, MaxConnections): a new one past either
// is answered 503 and closed, and those open go on. What the connections
// hold of their requests (read and not yet answered) is bounded in all
// (MaxRequestBytes): past it, a large request is refused 503 as it grows.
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
#include <string_view>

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

// A chunked body as it arrives, read strictly: a chunk's size is hexadecimal
// digits only, optionally followed by ";" and an extension, its line ends
// with CRLF, its data is followed by CRLF; the last chunk ("0") may be
// followed by trailer lines, each a well-formed header, up to an empty line.
// Anything else is refused 400; a body past the limit 413. Read() may be
// called again as more bytes arrive (aBuffer the same bytes and more).
class TChunkedReader {
public:
    enum class TResult { More, Done, Refused };
    TResult Read(const QByteArray& aBuffer, qint64 aMaxBodyBytes);
    void Reset() { *this = TChunkedReader(); }

    const QByteArray& Body() const { return FBody; }
    // Done: how many bytes of the buffer the body took (trailers included).
    qsizetype End() const { return FEnd; }
    int Refusal() const { return FRefusal; }
    const QString& RefusalText() const { return FRefusalText; }

private:
    TResult Refuse(int aStatus, const QString& aText);
    qsizetype FAt = 0;  // where the next size line starts
    QByteArray FBody;
    qsizetype FEnd = 0;
    int FRefusal = 0;
    QString FRefusalText;
};

// The path as the request log keeps it: "***" for the values of a method's
// secret parameters (passwords, PINs, tokens, keys: the catalogue marks
// them) and of those whose names say they hold a guarded value (IBAN, BIC,
// mandate, card, PIN, password, tax number: GuardedParamName), for the text
// of a generic search matched against a guarded column (its search column
// says which, whatever the text's input is called) or, searching people,
// shaped like an identity card's number (IdentityCardShape), for every value of a
// method the catalogue does not know, for any value shaped like an IBAN or
// holding a run of nine digits or more (a card, a NIF) whatever the path
// (GuardedShape), and for the key of a digital archive's address.
QByteArray LoggedPath(const QByteArray& aPath, bool aReportServer);
// Whether a parameter's name says its value is guarded ("aIban", "CardNumber", "aTaxPayerNumber").
bool GuardedParamName(std::string_view aName);
// Whether a value (decoded) is shaped like a guarded one: an IBAN, or a run
// of nine digits or more, once every separator that is no letter or digit
// is left out (dates and times aside).
bool GuardedShape(const QByteArray& aValue);
// Whether a value (decoded) is shaped like an identity card's number: 7 to
// 9 digits, maybe then two letters and a check ("12345678", "12345678 9
// ZZ4"), separators aside. A search of people by such a text is masked.
bool IdentityCardShape(const QByteArray& aValue);
// A text of the log (an answer's error) with every guarded shape in it "***".
QByteArray LoggedText(const QByteArray& aText);

// The most answer bytes a connection holds unsent before it stops reading
// its client's requests (it reads again below half of it).
inline constexpr qint64 kMaxUnsentAnswerBytes = qint64(4) << 20;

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
    // Answer bytes written but not yet taken by the clients, over all
    // connections; and the connections held back for them now.
    qint64 UnsentAnswerBytes() const { return FUnsent.load(); }
    int HeldBackConnections() const { return FHeldBack.load(); }
    // The most UnsentAnswerBytes() has reached since the start or the last
    // reset (which starts it again at the figure of now): what the bounds
    // hold, whatever the system's buffers took since.
    qint64 PeakUnsentAnswerBytes() const { return FPeakUnsent.load(); }
    void ResetPeakUnsentAnswerBytes() { FPeakUnsent.store(FUnsent.load()); }
    // Calls handed to the workers so far (both servers).
    quint64 CallsRun() const { return FCalls.load(); }
    // Request bytes the connections hold now: read and not yet answered.
    qint64 RequestBytes() const { return FRequestBytes.load(); }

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
    std::atomic<qint64> FUnsent{0};
    std::atomic<int> FHeldBack{0};
    std::atomic<qint64> FPeakUnsent{0};
    std::atomic<quint64> FCalls{0};
    std::atomic<qint64> FRequestBytes{0};
};
