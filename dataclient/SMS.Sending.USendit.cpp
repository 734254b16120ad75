#include "SMS.Sending.USendit.h"

#include "remoteusendit.h"

TSMSSendingUSendit::TSMSSendingUSendit(const QString& aEndpoint) : FEndpoint(aEndpoint) {}

QString TSMSSendingUSendit::GetCredits(const QString& aUser, const QString& aPassword) {
    try {
        const GetCreditsResult result = GetRemoteUsenditSoap(FEndpoint)->GetCredits(aUser, aPassword);
        if (result.GetCreditsStatus() != GetCreditsStatus::Success) return result.GetCreditsMessage();
        const QString& credits = result.Credits();
        const qsizetype point = credits.indexOf(u'.');
        return point < 0 ? credits : credits.left(point);
    } catch (...) {
        return cSmsServiceUnavailable;
    }
}

QString TSMSSendingUSendit::SmsCharCounter(const QString& messageText, qint32& aCharactersNumber,
                                           qint32& aCharactersTotalNumber, qint32& aSegmentsNumber) {
    const CharactersCountResult result = GetRemoteUsenditSoap(FEndpoint)->SmsCharCounter(messageText);
    aCharactersNumber = result.CharactersNumber();
    aCharactersTotalNumber = result.CharactersTotalNumber();
    aSegmentsNumber = result.SegmentsNumber();
    return QStringLiteral("Número de Caracteres = %1 / %2 = %3 SMS")
        .arg(aCharactersNumber)
        .arg(aCharactersTotalNumber)
        .arg(aSegmentsNumber);
}
