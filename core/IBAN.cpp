/*
 * Normalises and checks IBANs and BICs and builds the identification of a mandate. IBAN input is
 * reduced by ProcessIBAN before it is judged or read, except in IsSepaIBAN, which takes the text
 * as it stands. The structural rules lie in TIbanCheck, whose exceptions the two Valid methods
 * turn into false plus a message. The draw function is the one piece of shared state that can
 * change, and gDrawMutex guards both its replacement and its use.
 */
#include "IBAN.h"

#include "Sys.Exceptions.h"
#include "Sys.IbanCheck.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>

namespace {
QMutex gDrawMutex;
TIBAN::TRandomDraw gDraw;

// The remainder keeps an installed function's number within 0 to aBound - 1, so aBound must not be
// zero. That function runs while the mutex is held: calling SetRandomDraw from inside it would
// deadlock, as QMutex is not recursive by default.
quint32 draw(quint32 aBound) {
    {
        QMutexLocker lock(&gDrawMutex);
        if (gDraw) return gDraw(aBound) % aBound;
    }
    return QRandomGenerator::system()->bounded(aBound);
}
}  // namespace

void TIBAN::SetRandomDraw(TRandomDraw aDraw) {
    QMutexLocker lock(&gDrawMutex);
    gDraw = std::move(aDraw);
}

QString TIBAN::ProcessIBAN(const QString& aIBAN) {
    QString result;
    result.reserve(aIBAN.size());
    // The ranges are plain ASCII, so accented letters are dropped, not converted: "pt50-00é2"
    // becomes "PT5002".
    for (const QChar c : aIBAN) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            result += c;
        else if (u >= u'A' && u <= u'Z')
            result += c;
        else if (u >= u'a' && u <= u'z')
            result += QChar(char16_t(u - u'a' + u'A'));
    }
    return result;
}

QString TIBAN::ProcessMandateIdentification(const QString& aMandateIdentification) {
    QString result = aMandateIdentification;
    result.remove(QLatin1Char(' '));
    return result;
}

const QStringList& TIBAN::SepaCountryCodes() {
    static const QStringList codes = {"AD", "AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI",
                                      "FR", "GB", "GI", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU",
                                      "LV", "MC", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK"};
    return codes;
}

// A case-sensitive prefix test that expects normalised text: "PT50" passes, "pt50" does not.
bool TIBAN::IsSepaIBAN(const QString& aIBAN) {
    for (const QString& code : SepaCountryCodes())
        if (aIBAN.startsWith(code, Qt::CaseSensitive)) return true;
    return false;
}

bool TIBAN::ValidIBAN(const QString& aIBAN, QString& aErroInfo) {
    // Normalised first, so that an IBAN typed in lower case or with blanks is
    // judged by its country and not by how it was typed.
    const QString iban = ProcessIBAN(aIBAN);
    // Text made only of blanks or punctuation also counts as missing, because nothing is left of
    // it.
    if (iban.isEmpty()) {
        aErroInfo = Missing;
        return false;
    }
    if (!IsSepaIBAN(iban)) {
        aErroInfo = SepaNotSupported;
        return false;
    }
    try {
        TIbanCheck::ValidateIban(iban);
        return true;
    } catch (const ESysError& e) {
        aErroInfo = e.Message();
        return false;
    }
}

bool TIBAN::ValidBic(const QString& aBic, QString& aErroInfo) {
    try {
        TIbanCheck::ValidateBic(aBic);
        return true;
    } catch (const ESysError& e) {
        aErroInfo = e.Message();
        return false;
    }
}

// The readers accept the same forms that ValidIBAN accepts.
QString TIBAN::GetBankCode(const QString& aIBAN) { return TIbanCheck::IbanBankCode(ProcessIBAN(aIBAN)); }

QString TIBAN::GetIBANCountryCode(const QString& aIBAN) { return TIbanCheck::IbanCountryCode(ProcessIBAN(aIBAN)); }

QString TIBAN::GetBicCountryCode(const QString& aBic) { return TIbanCheck::BicCountryCode(aBic.toUpper()); }

QString TIBAN::GenerateMandateIdentification(const QString& aIBAN, const QString& aOldMandateIdentification) {
    const QString iban = ProcessIBAN(aIBAN);
    // With ten characters or fewer the stem is empty and the result is the number alone. An IBAN
    // ending in 890154 and a draw of 42 give "89015442"; the number is not padded.
    const QString stem = iban.size() > 10 ? iban.right(6) : QString();
    const QString old = ProcessMandateIdentification(aOldMandateIdentification);
    // A replacement mandate must be told apart from the one it replaces.
    for (;;) {
        const QString candidate = stem + QString::number(draw(99999));
        // A match with the old identification, blanks and case aside, leads to another draw, so an
        // installed draw function has to vary its numbers for the loop to end.
        if (candidate.compare(old, Qt::CaseInsensitive) != 0) return candidate;
    }
}
