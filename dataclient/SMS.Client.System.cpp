#include "SMS.Client.System.h"

#include "DB.Client.Club.h"
#include "QEN.UpdateV2.h"
#include "SMS.Sending.USendit.h"
#include "Sys.Http.h"
#include "remoteusendit.h"

#include <QRegularExpression>

namespace {

const QString kPriceListFile = QStringLiteral("smspricelist2.txt");

}  // namespace

QString TSMSClientSystem::GetCredits(qint32 aClubId) {
    TDBClientClub clubs;
    TClubSet* settings = clubs.GetClubSet(aClubId, false);
    if (!settings) return cSmsServiceUnavailable;
    QString user = settings->SMSUserName().ValueOr(QString());
    QString password = settings->SMSPassword().ValueOr(QString());
    // The login lives only for this call.
    settings->SetSMSPassword(TNullable<QString>());
    const QString credits = TSMSSendingUSendit().GetCredits(user, password);
    WipeText(password);
    WipeText(user);
    return credits;
}

QString TSMSClientSystem::SmsCharCounter(const QString& messageText, qint32& aCharactersNumber,
                                         qint32& aCharactersTotalNumber, qint32& aSegmentsNumber) {
    return TSMSSendingUSendit().SmsCharCounter(messageText, aCharactersNumber, aCharactersTotalNumber,
                                               aSegmentsNumber);
}

QStringList TSMSClientSystem::PriceListLines(const QByteArray& aBody) {
    if (aBody.isEmpty()) return {};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = DecodeUpdateText(aBody).split(lineBreak);
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QStringList TSMSClientSystem::GetPriceList() {
    const TUpdateHttpAnswer answer = UpdateServerGet(UpdateServerFileUrl(UpdateServerBaseUrl(), kPriceListFile));
    // An error page of the server is no price list.
    if (answer.Status < 200 || answer.Status > 299)
        throw ESmsGatewayError(
            QStringLiteral("Não foi possível obter a tabela de preços de SMS (estado HTTP %1).").arg(answer.Status));
    return PriceListLines(answer.Body);
}
