#pragma once
// A loopback stand-in of the SMS gateway's SOAP service for tests. It answers
// POST /v2/remoteusendit.asmx as the gateway does: a request whose
// SOAPAction, content type or envelope is wrong gets a SOAP fault (500);
// GetCredits answers from its accounts (an unknown user or a wrong password
// is refused with the status USER_UNKNOWN and the gateway's message);
// SmsCharCounter counts with the demo gateway's rule (TSmsStandIn::Count:
// GSM 7-bit, 160 characters in one segment, 153 per segment beyond; any other
// character makes the text UCS-2: 70 and 67; the GSM extension characters
// count twice). Scripted raw answers
// per operation win over the built-in ones. Every request is recorded.

#include "FakeHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QString>

class FakeUsenditServer {
public:
    // The gateway's message for a refused login.
    static QString UnknownUserMessage() { return QStringLiteral("Utilizador ou palavra-passe inválidos."); }

    FakeUsenditServer();
    // The server's thread ends before the state its answers read goes.
    ~FakeUsenditServer() { FServer.Stop(); }

    bool Start();
    void Stop() { FServer.Stop(); }
    // "http://127.0.0.1:<port>"
    QString BaseUrl() const;
    // BaseUrl() and the service's path.
    QString Endpoint() const;
    FakeHttpServer& Http() { return FServer; }

    // An account of the gateway and its balance as the decimal text it sends.
    void SetAccount(const QString& aUser, const QString& aPassword, const QString& aCredits);
    // Answers the operation with this status and body from now on.
    void SetRawAnswer(const QString& aOperation, int aStatus, const QByteArray& aBody);
    void ClearRawAnswers();

    // A GetCredits answer with these members (a null message is left out).
    static QByteArray CreditsAnswer(const QString& aStatus, const QString& aMessage, const QString& aCredits);
    // A SOAP 1.1 fault with this text.
    static QByteArray Fault(const QString& aText);

    struct TSoapCall {
        QString Operation;  // the body's operation element
        QString Namespace;  // its namespace
        QList<QPair<QString, QString>> Params;  // its children in order
    };
    // The SOAP calls received, read from their envelopes.
    QList<TSoapCall> Calls() const;
    QList<FakeHttpRequest> Requests() const { return FServer.Requests(); }
    void ClearRequests() { FServer.ClearRequests(); }

    static TSoapCall ReadCall(const QByteArray& aEnvelope);

private:
    FakeHttpResponse Answer(const FakeHttpRequest& aRequest);
    QByteArray Credits(const TSoapCall& aCall);
    static QByteArray Counter(const QString& aText);

    FakeHttpServer FServer;
    mutable QMutex FMutex;
    struct TAccount {
        QString Password;
        QString Credits;
    };
    QMap<QString, TAccount> FAccounts;
    QMap<QString, QPair<int, QByteArray>> FRaw;
};
