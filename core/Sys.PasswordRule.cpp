/*
 * Tests length, then characters, then the upper limit, and returns the first refusal that applies.
 */
#include "Sys.PasswordRule.h"

namespace {

// Compares with the ASCII ranges, so an accented letter or a digit of another script is refused.
bool OnlyLettersAndDigits(const QString& aText) {
    for (const QChar c : aText) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'))) return false;
    }
    return true;
}

}  // namespace

QString TSysPasswordRule::Refusal(const QString& aPassword) {
    if (aPassword.size() < MinLength) return TooShortText;
    if (!OnlyLettersAndDigits(aPassword)) return InvalidCharsText;
    if (aPassword.size() > MaxLength) return TooLongText;
    return QString();
}
