#pragma once
// The SMS gateway's SOAP web service (SOAP 1.1, document/literal, UTF-8): the
// two operations the program calls, their result types, and the XML they
// travel in. One proxy per call; nothing is kept between calls.
//
// The gateway's address is the deployment setting "SmsGatewayUrl" (default
// https://api.usendit.pt); the service lives at "/v2/remoteusendit.asmx" on
// it. Plain http is accepted only for a loopback host.

#include "Sys.Exceptions.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

// A failure of a gateway call: transport, SOAP fault, an answer that cannot be read.
VANTOR_DECLARE_ERROR(ESmsGatewayError, ESysError)

// Every element and type of the service is in this namespace; each request's
// SOAPAction is the namespace followed by the operation name.
inline const QString cUsenditNamespace = QStringLiteral("https://api.usendit.pt/v2/");
inline const QString cUsenditUrlKey = QStringLiteral("SmsGatewayUrl");
inline const QString cUsenditServicePath = QStringLiteral("/v2/remoteusendit.asmx");

// XML values in ordinal order.
enum class GetCreditsStatus { Success, UserUnknown, OperationIncompatibleWithBillingType, GenericError };
enum class CharactersCountStatus { Success, Error };
enum class MsgEncoding { GSM7, UCS2 };

// Optional strings are written to XML only when they were set.
class GetCreditsResult {
public:
    ::GetCreditsStatus GetCreditsStatus() const { return FGetCreditsStatus; }
    void SetGetCreditsStatus(::GetCreditsStatus aValue) { FGetCreditsStatus = aValue; }
    const QString& GetCreditsMessage() const { return FGetCreditsMessage; }
    void SetGetCreditsMessage(const QString& aValue) {
        FGetCreditsMessage = aValue;
        FGetCreditsMessage_Specified = true;
    }
    bool GetCreditsMessage_Specified() const { return FGetCreditsMessage_Specified; }
    // The xs:decimal as it was sent.
    const QString& Credits() const { return FCredits; }
    void SetCredits(const QString& aValue) { FCredits = aValue; }

private:
    ::GetCreditsStatus FGetCreditsStatus = ::GetCreditsStatus::Success;
    QString FGetCreditsMessage;
    bool FGetCreditsMessage_Specified = false;
    QString FCredits;
};

class CharactersCountResult {
public:
    ::CharactersCountStatus CharactersCountStatus() const { return FCharactersCountStatus; }
    void SetCharactersCountStatus(::CharactersCountStatus aValue) { FCharactersCountStatus = aValue; }
    const QString& CharactersCountMessage() const { return FCharactersCountMessage; }
    void SetCharactersCountMessage(const QString& aValue) {
        FCharactersCountMessage = aValue;
        FCharactersCountMessage_Specified = true;
    }
    bool CharactersCountMessage_Specified() const { return FCharactersCountMessage_Specified; }
    qint32 CharactersNumber() const { return FCharactersNumber; }
    void SetCharactersNumber(qint32 aValue) { FCharactersNumber = aValue; }
    qint32 CharactersTotalNumber() const { return FCharactersTotalNumber; }
    void SetCharactersTotalNumber(qint32 aValue) { FCharactersTotalNumber = aValue; }
    MsgEncoding Encoding() const { return FEncoding; }
    void SetEncoding(MsgEncoding aValue) { FEncoding = aValue; }
    qint32 SegmentsNumber() const { return FSegmentsNumber; }
    void SetSegmentsNumber(qint32 aValue) { FSegmentsNumber = aValue; }

private:
    ::CharactersCountStatus FCharactersCountStatus = ::CharactersCountStatus::Success;
    QString FCharactersCountMessage;
    bool FCharactersCountMessage_Specified = false;
    qint32 FCharactersNumber = 0;
    qint32 FCharactersTotalNumber = 0;
    MsgEncoding FEncoding = MsgEncoding::GSM7;
    qint32 FSegmentsNumber = 0;
};

// XML values of the enumerations, in ordinal order.
const QStringList& GetCreditsStatusValues();
const QStringList& CharactersCountStatusValues();
const QStringList& MsgEncodingValues();

class RemoteUsenditSoap {
public:
    // aEndpoint: the service's whole address; ESmsGatewayError when it is not
    // https (or http to a loopback host).
    explicit RemoteUsenditSoap(const QString& aEndpoint);

    // Both raise ESmsGatewayError on any failure, a SOAP fault's text included.
    GetCreditsResult GetCredits(const QString& username, const QString& password);
    CharactersCountResult SmsCharCounter(const QString& messageText);

    const QString& Endpoint() const { return FEndpoint; }

    // The envelope of a request: the operation's element in the service's
    // namespace holding one element per parameter, in order.
    static QByteArray RequestEnvelope(const QString& aOperation, const QList<QPair<QString, QString>>& aParams);
    static GetCreditsResult ReadGetCreditsResult(const QByteArray& aXml);
    static CharactersCountResult ReadCharactersCountResult(const QByteArray& aXml);

private:
    QByteArray Call(const QString& aOperation, const QList<QPair<QString, QString>>& aParams);

    QString FEndpoint;
};

// A proxy for the address aAddr, or for the deployment setting when it is empty.
std::unique_ptr<RemoteUsenditSoap> GetRemoteUsenditSoap(const QString& aAddr = QString());
