#pragma once
// The SMS gateway's two answers as the program shows them: the club's credit
// balance and the character and segment count of a message text. One SOAP
// call per operation; the login is held only for the call.

#include <QString>
#include <QtGlobal>

// What the program shows when the gateway cannot answer.
inline const QString cSmsServiceUnavailable = QStringLiteral("Serviço indisponível");

class TSMSSendingUSendit {
public:
    // aEndpoint: the service's whole address; empty: the deployment setting.
    explicit TSMSSendingUSendit(const QString& aEndpoint = QString());

    // The whole credits ("1500" of "1500.0000") when the gateway says
    // "SUCCESS", else the gateway's own message as sent (even empty). Any
    // failure gives "Serviço indisponível"; it never raises.
    QString GetCredits(const QString& aUser, const QString& aPassword);
    // "Número de Caracteres = 45 / 160 = 1 SMS", the three figures copied out.
    // Any failure raises ESmsGatewayError.
    QString SmsCharCounter(const QString& messageText, qint32& aCharactersNumber, qint32& aCharactersTotalNumber,
                           qint32& aSegmentsNumber);

private:
    QString FEndpoint;
};
