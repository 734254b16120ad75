#pragma once
// Loopback stand-in of the access-control program: presents cards at access
// devices by asking the server, as the program does at each card read
// (TSMAccReq.GetAccess), on a connection of its own signed in with the
// gateway's login (the only one the server lets ask the door) and the
// session's password. An exit read carries the device's exit prefix, an
// entry read its entry prefix. No device is ever contacted.

#include <QHash>
#include <QString>

#include <memory>

class TAccReq;
class TRestConnection;

class FakeAccessProgram {
public:
    enum class TWay { Entry, Exit };
    struct TAnswer {
        bool Answered = false;  // the server answered with a passage
        QString Error;          // why not
        qint64 Id = 0;
        bool EntryRefused = false;
        bool ExitRefused = false;
        bool Valid = false;  // counted as an effective entry
        std::shared_ptr<TAccReq> Passage;
    };

    // The demo's gateway login.
    static QString DefaultGatewayLogin() { return QStringLiteral("porta@demo.vantor"); }
    explicit FakeAccessProgram(QString aGatewayLogin = DefaultGatewayLogin());
    ~FakeAccessProgram();

    // The card read at the device (its key) one way; aForce lets the person through.
    TAnswer Present(const QString& aCardNumber, qint64 aDevice, TWay aWay = TWay::Entry, bool aForce = false);
    // A second read of a card at the same device within this time is refused (0: any).
    void SetPassBackSeconds(int aSeconds) { FPassBackSeconds = aSeconds; }
    int Reads() const { return FReads; }

private:
    struct TPrefixes {
        QString In, Out;
    };
    TPrefixes PrefixesOf(qint64 aDevice);
    // The gateway's own connection, signed in on first use; empty: refused (aError says why).
    TRestConnection* Gateway(QString& aError);

    QString FLogin;
    std::unique_ptr<TRestConnection> FGateway;
    QString FSession;
    QHash<qint64, TPrefixes> FPrefixes;
    int FPassBackSeconds = 0;
    int FReads = 0;
};
