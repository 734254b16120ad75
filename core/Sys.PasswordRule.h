#pragma once
// The rule a new password is held to, one for the screens that ask for one
// and for the server that stores it: at least 8 characters, letters (a-z,
// A-Z) and digits only. A password longer than the screens' fields take is
// refused too.

#include <QString>

class TSysPasswordRule {
public:
    TSysPasswordRule() = delete;

    static constexpr int MinLength = 8;
    static constexpr int MaxLength = 32;

    static inline const QString TooShortText = QStringLiteral("Senha deve ter pelo menos 8 carateres");
    static inline const QString InvalidCharsText = QStringLiteral("Senha com carateres inválidos. Use apenas letras ou números.");
    static inline const QString TooLongText = QStringLiteral("Senha deve ter no máximo 32 carateres");

    // Why the password may not be set, in the words the login screen shows;
    // empty when it may. A short one that also holds other characters is
    // told its length first, as the screen always did.
    static QString Refusal(const QString& aPassword);
};
