#pragma once
// What the screens ask of the SMS gateway: the club's credit balance (with
// the gateway login from the club's settings on the server), the character
// and segment count of a text, and the price list of SMS credits (a text
// file of the update server). Holds nothing between calls.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class TSMSClientSystem {
public:
    // The gateway's credit text for the club's login; "Serviço indisponível"
    // when the server has no settings for the club. A failure of the settings
    // request itself raises.
    QString GetCredits(qint32 aClubId);
    // As TSMSSendingUSendit::SmsCharCounter.
    QString SmsCharCounter(const QString& messageText, qint32& aCharactersNumber, qint32& aCharactersTotalNumber,
                           qint32& aSegmentsNumber);
    // One entry per line of "smspricelist2.txt": credits;price of one SMS;total
    // of the tier. An empty file gives no lines; a failed download raises.
    QStringList GetPriceList();

    // The price list's lines: line breaks of any kind, a last one adding no entry.
    static QStringList PriceListLines(const QByteArray& aBody);
};
