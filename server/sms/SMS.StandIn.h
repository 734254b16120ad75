#pragma once
// A loopback stand-in of the SMS gateway, so that the demo sends SMS that
// arrive somewhere and cost something. It answers:
// - the gateway's SOAP service (POST /v2/remoteusendit.asmx) for the two
//   operations the program asks: GetCredits (the account's balance) and
//   SmsCharCounter (characters and parts of a text);
// - the sending the stand-in server hands its due SMS to (--sms-delivery,
//   POST /v2/sms/send, the JSON batch of docs/server.md with the club's
//   gateway login added);
// - the state of what it delivered (GET /v2/sms/status?id=<gateway id>, and
//   GET /v2/sms/deliveries for all of it).
//
// An account holds credits. A message costs its parts (GSM 7-bit: one part
// up to 160 characters, 153 a part beyond, the extension characters counting
// twice; any other character makes it UCS-2: 70 and 67) times 1 credit to a
// Portuguese number and 4 to an international one. A send whose messages
// cost more than the balance is refused whole with the gateway's answer
// (402, nothing sent, nothing debited); a message to a malformed number is
// refused alone (its reason in the answer), the others go. What it delivered
// is kept, and with a state file written there (owner only) with the
// balances, so a restart keeps both. Passwords are kept as their SHA-256
// digest only. 127.0.0.1 only; nothing leaves the machine.

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include "StandIn.Http.h"

#include <functional>
#include <optional>

class QXmlStreamWriter;

// The parts of a text as the gateway counts them.
struct TSmsParts {
    int Characters = 0;       // counted (GSM extension characters twice)
    int TotalCharacters = 0;  // what the parts hold
    int Parts = 0;
    bool Gsm7 = true;
};

// One message the gateway took.
struct TSmsDelivery {
    QString GatewayId;  // "U" and a number, the gateway's own
    qint64 Id = 0;      // the sender's key
    QString User;
    QString To;
    QString Text;
    int Parts = 0;
    int Credits = 0;
    QDateTime At;  // UTC
};

class TSmsStandIn {
public:
    static inline const QByteArray kSoapPath = "/v2/remoteusendit.asmx";
    static inline const QByteArray kSendPath = "/v2/sms/send";
    static inline const QByteArray kStatusPath = "/v2/sms/status";
    static inline const QByteArray kDeliveriesPath = "/v2/sms/deliveries";
    static inline const QString kNamespace = QStringLiteral("https://api.usendit.pt/v2/");
    // Requests larger than this are refused (413).
    static constexpr qsizetype kMaxRequest = 16 * 1024 * 1024;
    static constexpr int kNationalCredits = 1;
    static constexpr int kInternationalCredits = 4;

    // The gateway's answers in words.
    static QString UnknownUserText() { return QStringLiteral("Utilizador ou palavra-passe inválidos."); }
    static QString NoCreditsText(qint64 aCost, qint64 aBalance);
    static QString BadNumberText(const QString& aNumber);

    // aStateFile empty: kept in memory only. A state file that exists but
    // does not read leaves the stand-in without accounts (Error() says why).
    explicit TSmsStandIn(const QString& aStateFile = QString());

    // Adds the account unless one of that user exists; false when it existed.
    bool AddAccount(const QString& aUser, const QString& aPassword, qint64 aCredits);
    std::optional<qint64> Balance(const QString& aUser) const;
    QList<TSmsDelivery> Deliveries() const;
    QString Error() const { return FError; }

    // What the gateway answers to one request (thread-safe).
    TStandInReply Answer(const TStandInRequest& aRequest);

    // The gateway's counting rule; the credits of one part to a number (0:
    // the number is malformed).
    static TSmsParts Count(const QString& aText);
    static int CreditsPerPart(const QString& aNumber);

    // The SOAP answers as the gateway writes them: the envelope around the
    // operation's response element, and a fault with its text.
    static QByteArray SoapEnvelope(const QString& aResponse, const std::function<void(QXmlStreamWriter&)>& aContent);
    static QByteArray SoapFault(const QString& aText);
    // The two operations' answers: the balance (a null message is left out)
    // and the count of a text.
    static QByteArray CreditsAnswer(const QString& aStatus, const QString& aMessage, const QString& aCredits);
    static QByteArray CounterAnswer(const QString& aText);

private:
    struct TAccount {
        QByteArray PasswordDigest;
        qint64 Credits = 0;
    };
    TStandInReply Soap(const TStandInRequest& aRequest);
    TStandInReply Send(const QByteArray& aBody);
    TStandInReply Status(const QByteArray& aTarget) const;
    TStandInReply AllDeliveries() const;
    bool LoginMatches(const QString& aUser, const QString& aPassword) const;
    void Load();
    void Save();

    QString FStateFile;
    QString FError;
    mutable QMutex FMutex;
    QHash<QString, TAccount> FAccounts;
    QList<TSmsDelivery> FDeliveries;
    qint64 FNextId = 1;
};

// The HTTP front (StandIn.Http.h): its BaseUrl() is the gateway's address
// (the program's SmsGatewayUrl).
class TSmsStandInServer : public TStandInHttpServer {
public:
    explicit TSmsStandInServer(TSmsStandIn& aGateway, QObject* aParent = nullptr);
    // The sending's address (the stand-in server's --sms-delivery).
    QString SendUrl() const;
};
