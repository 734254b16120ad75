/*
 * Checks IBANs, BICs and creditor identifiers by their form and check digits, using only constant
 * tables. ValidateIban runs from cheap tests to the remainder test, and each step relies on what
 * the earlier ones have established, so their order matters. The methods that cut out a country or
 * bank code validate first and then take characters by position. Two tables answer different
 * questions: kIbanRules tells which countries have an IBAN format, the wider kCountries which
 * codes exist at all. IBAN and BIC failures are thrown with a text for the user, while a bad
 * creditor identifier only yields false.
 */
#include "Sys.IbanCheck.h"

#include <QRegularExpression>
#include <QSet>


namespace {

// BBAN structure as runs of <count><kind>: n digits, a upper-case letters,
// c upper-case letters or digits. The bank code is at BankOffset in the BBAN.
struct TIbanRule {
    const char* Country;
    // Counts the whole IBAN, so the BBAN fills Length - 4 characters.
    int Length;
    const char* Bban;
    // Counted from the BBAN's start: the IBAN index is 4 + BankOffset. IT and SM use 1 to step
    // over their leading letter.
    int BankOffset;
    int BankLength;
};

// For DE, "8n10n" gives 8 + 10 = 18 characters, and with the 4 leading ones the length 22. The
// bank code need not match a run: AL takes 3 digits of its first 8, MU takes 6 characters across
// two runs.
constexpr TIbanRule kIbanRules[] = {
    {"AD", 24, "4n4n12c", 0, 4},
    {"AE", 23, "3n16n", 0, 3},
    {"AL", 28, "8n16c", 0, 3},
    {"AT", 20, "5n11n", 0, 5},
    {"AZ", 28, "4a20c", 0, 4},
    {"BA", 20, "3n3n8n2n", 0, 3},
    {"BE", 16, "3n7n2n", 0, 3},
    {"BG", 22, "4a4n2n8c", 0, 4},
    {"BH", 22, "4a14c", 0, 4},
    {"BR", 29, "8n5n10n1a1c", 0, 8},
    {"BY", 28, "4c4n16c", 0, 4},
    {"CH", 21, "5n12c", 0, 5},
    {"CR", 22, "4n14n", 0, 4},
    {"CY", 28, "3n5n16c", 0, 3},
    {"CZ", 24, "4n6n10n", 0, 4},
    {"DE", 22, "8n10n", 0, 8},
    {"DK", 18, "4n9n1n", 0, 4},
    {"DO", 28, "4c20n", 0, 4},
    {"EE", 20, "2n2n11n1n", 0, 2},
    {"EG", 29, "4n4n17n", 0, 4},
    {"ES", 24, "4n4n1n1n10n", 0, 4},
    {"FI", 18, "3n11n", 0, 3},
    {"FO", 18, "4n9n1n", 0, 4},
    {"FR", 27, "5n5n11c2n", 0, 5},
    {"GB", 22, "4a6n8n", 0, 4},
    {"GE", 22, "2a16n", 0, 2},
    {"GI", 23, "4a15c", 0, 4},
    {"GL", 18, "4n9n1n", 0, 4},
    {"GR", 27, "3n4n16c", 0, 3},
    {"GT", 28, "4c20c", 0, 4},
    {"HR", 21, "7n10n", 0, 7},
    {"HU", 28, "3n4n1n15n1n", 0, 3},
    {"IE", 22, "4a6n8n", 0, 4},
    {"IL", 23, "3n3n13n", 0, 3},
    {"IQ", 23, "4a3n12n", 0, 4},
    {"IS", 26, "4n2n6n10n", 0, 4},
    {"IT", 27, "1a5n5n12c", 1, 5},
    {"JO", 30, "4a4n18c", 0, 4},
    {"KW", 30, "4a22c", 0, 4},
    {"KZ", 20, "3n13c", 0, 3},
    {"LB", 28, "4n20c", 0, 4},
    {"LC", 32, "4a24c", 0, 4},
    {"LI", 21, "5n12c", 0, 5},
    {"LT", 20, "5n11n", 0, 5},
    {"LU", 20, "3n13c", 0, 3},
    {"LV", 21, "4a13c", 0, 4},
    {"MC", 27, "5n5n11c2n", 0, 5},
    {"MD", 24, "2c18c", 0, 2},
    {"ME", 22, "3n13n2n", 0, 3},
    {"MK", 19, "3n10c2n", 0, 3},
    {"MR", 27, "5n5n11n2n", 0, 5},
    {"MT", 31, "4a5n18c", 0, 4},
    {"MU", 30, "4a2n2n12n3n3a", 0, 6},
    {"NL", 18, "4a10n", 0, 4},
    {"NO", 15, "4n6n1n", 0, 4},
    {"PK", 24, "4a16c", 0, 4},
    {"PL", 28, "8n16n", 0, 3},
    {"PS", 29, "4a21c", 0, 4},
    {"PT", 25, "4n4n11n2n", 0, 4},
    {"QA", 29, "4a21c", 0, 4},
    {"RO", 24, "4a16c", 0, 4},
    {"RS", 22, "3n13n2n", 0, 3},
    {"SA", 24, "2n18c", 0, 2},
    {"SC", 31, "4a2n2n16n3a", 0, 6},
    {"SE", 24, "3n16n1n", 0, 3},
    {"SI", 19, "5n8n2n", 0, 5},
    {"SK", 24, "4n6n10n", 0, 4},
    {"SM", 27, "1a5n5n12c", 1, 5},
    {"ST", 25, "4n4n11n2n", 0, 4},
    {"SV", 28, "4a20n", 0, 4},
    {"TL", 23, "3n14n2n", 0, 3},
    {"TN", 24, "2n3n13n2n", 0, 2},
    {"TR", 26, "5n1n16c", 0, 5},
    {"UA", 29, "6n19c", 0, 6},
    {"VA", 22, "3n15n", 0, 3},
    {"VG", 24, "4a16n", 0, 4},
    {"XK", 20, "4n10n2n", 0, 2},
};

// Every account structure must fill its country's length after the 4 leading characters.
constexpr bool rulesConsistent() {
    // Evaluated by the compiler, so a mistyped row stops the build.
    for (const TIbanRule& rule : kIbanRules) {
        int total = 0;
        for (const char* p = rule.Bban; *p;) {
            int count = 0;
            while (*p >= '0' && *p <= '9') count = count * 10 + (*p++ - '0');
            // Also catches a count at the end with no kind after it, since the terminating zero is
            // none of the three. checkBban reads the kind without testing it again.
            if (*p != 'n' && *p != 'a' && *p != 'c') return false;
            ++p;
            total += count;
        }
        // The second test keeps the bank code inside the BBAN, so IbanBankCode gets its full
        // BankLength.
        if (total != rule.Length - 4 || rule.BankOffset + rule.BankLength > total) return false;
    }
    return true;
}
static_assert(rulesConsistent(), "IBAN account structure does not match its length");

// ISO 3166-1 alpha-2, plus XK which banks use for Kosovo.
const char* const kCountries =
    "AD AE AF AG AI AL AM AO AQ AR AS AT AU AW AX AZ "
    "BA BB BD BE BF BG BH BI BJ BL BM BN BO BQ BR BS BT BV BW BY BZ "
    "CA CC CD CF CG CH CI CK CL CM CN CO CR CU CV CW CX CY CZ "
    "DE DJ DK DM DO DZ "
    "EC EE EG EH ER ES ET "
    "FI FJ FK FM FO FR "
    "GA GB GD GE GF GG GH GI GL GM GN GP GQ GR GS GT GU GW GY "
    "HK HM HN HR HT HU "
    "ID IE IL IM IN IO IQ IR IS IT "
    "JE JM JO JP "
    "KE KG KH KI KM KN KP KR KW KY KZ "
    "LA LB LC LI LK LR LS LT LU LV LY "
    "MA MC MD ME MF MG MH MK ML MM MN MO MP MQ MR MS MT MU MV MW MX MY MZ "
    "NA NC NE NF NG NI NL NO NP NR NU NZ "
    "OM "
    "PA PE PF PG PH PK PL PM PN PR PS PT PW PY "
    "QA "
    "RE RO RS RU RW "
    "SA SB SC SD SE SG SH SI SJ SK SL SM SN SO SR SS ST SV SX SY SZ "
    "TC TD TF TG TH TJ TK TL TM TN TO TR TT TV TW TZ "
    "UA UG UM US UY UZ "
    "VA VC VE VG VI VN VU "
    "WF WS "
    "XK "
    "YE YT "
    "ZA ZM ZW";

const QSet<QString>& knownCountries() {
    static const QSet<QString> set = [] {
        QSet<QString> s;
        // The codes are split at blanks, so each piece of kCountries but the last must end with
        // one; otherwise "AZ" and "BA" would join into "AZBA" and both be lost.
        for (const QString& code : QString::fromLatin1(kCountries).split(' ', Qt::SkipEmptyParts)) s.insert(code);
        return s;
    }();
    return set;
}

// Null when the country has no row, which includes known countries such as US. The comparison is
// case-sensitive.
const TIbanRule* findRule(const QString& aCountry) {
    for (const TIbanRule& rule : kIbanRules)
        if (aCountry == QLatin1String(rule.Country)) return &rule;
    return nullptr;
}

// ASCII only, unlike QChar::isDigit, which accepts digits of other scripts; mod97 subtracts '0'
// and 'A' and would compute nonsense from those.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isUpper(QChar c) { return c >= u'A' && c <= u'Z'; }
bool isUpperAlnum(QChar c) { return isDigit(c) || isUpper(c); }

const char* kindText(char aKind) {
    switch (aKind) {
    case 'n': return "um algarismo";
    case 'a': return "uma letra maiúscula";
    default: return "uma letra maiúscula ou um algarismo";
    }
}

bool matchesKind(QChar c, char aKind) {
    switch (aKind) {
    case 'n': return isDigit(c);
    case 'a': return isUpper(c);
    default: return isUpperAlnum(c);
    }
}

// Positions in the error texts are 1-based positions in the whole IBAN.
void checkBban(const QString& aIban, const TIbanRule& aRule) {
    // Starts after the country and check digits. The caller must have checked the length: the
    // structure then ends exactly at the last character, and aIban[pos] needs no bounds test.
    qsizetype pos = 4;
    const char* p = aRule.Bban;
    while (*p) {
        int count = 0;
        while (*p >= '0' && *p <= '9') count = count * 10 + (*p++ - '0');
        const char kind = *p++;
        // pos runs on across the runs while i restarts: for DE the second run begins at index 12,
        // reported as position 13.
        for (int i = 0; i < count; ++i, ++pos) {
            if (!matchesKind(aIban[pos], kind))
                throw EIbanFormatError(QStringLiteral("O IBAN tem um carácter inválido na posição %1: devia ser %2.")
                                           .arg(pos + 1)
                                           .arg(QString::fromUtf8(kindText(kind))));
        }
    }
}

// ISO 7064 MOD 97-10 over the rearranged IBAN (country and check digits moved to the end).
int mod97(const QString& aIban) {
    const QString rearranged = aIban.mid(4) + aIban.left(4);
    int remainder = 0;
    for (const QChar c : rearranged) {
        const int value = isDigit(c) ? c.unicode() - '0' : c.unicode() - 'A' + 10;
        // A letter stands for two decimal digits (A = 10 to Z = 35), hence the factor 100: "DE"
        // gives 13, then 1314 % 97 = 53. Reducing at each step keeps the number small, however
        // long the IBAN.
        remainder = value < 10 ? (remainder * 10 + value) % 97 : (remainder * 100 + value) % 97;
    }
    return remainder;
}

}  // namespace

bool TIbanCheck::IsKnownCountry(const QString& aCountryCode) { return knownCountries().contains(aCountryCode); }

int TIbanCheck::IbanLength(const QString& aCountryCode) {
    const TIbanRule* rule = findRule(aCountryCode);
    return rule ? rule->Length : 0;
}

void TIbanCheck::ValidateIban(const QString& aIban) {
    if (aIban.isEmpty()) throw EIbanFormatError(QStringLiteral("O IBAN está vazio."));
    // Must come before mod97, which treats whatever is not a digit as an upper-case letter.
    for (qsizetype i = 0; i < aIban.size(); ++i)
        if (!isUpperAlnum(aIban[i]))
            throw EIbanFormatError(
                QStringLiteral("O IBAN só pode conter letras maiúsculas e algarismos (posição %1).").arg(i + 1));
    if (aIban.size() < 2 || !isUpper(aIban[0]) || !isUpper(aIban[1]))
        throw EIbanFormatError(QStringLiteral("O IBAN deve começar pelo código do país com duas letras."));
    const QString country = aIban.left(2);
    const TIbanRule* rule = findRule(country);
    if (!rule) throw EIbanFormatError(QStringLiteral("País do IBAN desconhecido: %1.").arg(country));
    // From here on the indexes up to Length - 1 exist, which the check digit test and checkBban
    // need.
    if (aIban.size() != rule->Length)
        throw EIbanFormatError(QStringLiteral("O IBAN de %1 deve ter %2 caracteres e tem %3.")
                                   .arg(country)
                                   .arg(rule->Length)
                                   .arg(aIban.size()));
    if (!isDigit(aIban[2]) || !isDigit(aIban[3]))
        throw EIbanFormatError(QStringLiteral("Os dígitos de controlo do IBAN devem ser dois algarismos."));
    checkBban(aIban, *rule);
    // 00, 01 and 99 are never issued: they alias 97, 98 and 02 under mod 97.
    const QStringView check = QStringView(aIban).mid(2, 2);
    // The remainder alone cannot refuse these pairs: 00 and 97 differ by exactly 97 and leave the
    // same remainder.
    if (check == u"00" || check == u"01" || check == u"99" || mod97(aIban) != 1)
        throw EIbanFormatError(QStringLiteral("Os dígitos de controlo do IBAN não estão corretos."));
}

QString TIbanCheck::IbanCountryCode(const QString& aIban) {
    ValidateIban(aIban);
    return aIban.left(2);
}

QString TIbanCheck::IbanBankCode(const QString& aIban) {
    ValidateIban(aIban);
    // Not null here, since ValidateIban has thrown for a country without a rule.
    const TIbanRule* rule = findRule(aIban.left(2));
    return aIban.mid(4 + rule->BankOffset, rule->BankLength);
}

void TIbanCheck::ValidateBic(const QString& aBic) {
    if (aBic.isEmpty()) throw EIbanFormatError(QStringLiteral("O BIC está vazio."));
    // Tested first, because the steps below index up to the sixth character.
    if (aBic.size() != 8 && aBic.size() != 11)
        throw EIbanFormatError(QStringLiteral("O BIC deve ter 8 ou 11 caracteres e tem %1.").arg(aBic.size()));
    for (const QChar c : aBic)
        if (!isUpperAlnum(c))
            throw EIbanFormatError(QStringLiteral("O BIC só pode conter letras maiúsculas e algarismos."));
    for (int i = 0; i < 4; ++i)
        if (!isUpper(aBic[i]))
            throw EIbanFormatError(QStringLiteral("O código do banco do BIC (os 4 primeiros caracteres) só pode ter letras."));
    const QString country = aBic.mid(4, 2);
    // Looks in the wider country list, so a BIC from a country without an IBAN format passes.
    if (!isUpper(country[0]) || !isUpper(country[1]) || !IsKnownCountry(country))
        throw EIbanFormatError(QStringLiteral("O código do país do BIC não é válido: %1.").arg(country));
}

QString TIbanCheck::BicCountryCode(const QString& aBic) {
    ValidateBic(aBic);
    return aBic.mid(4, 2);
}

bool TIbanCheck::IsValidCreditorId(const QString& aCreditorId) {
    static const QRegularExpression shape(QStringLiteral("^([A-Z]{2})([0-9]{2})([A-Z0-9]{3})([A-Z0-9]{1,28})$"));
    const QRegularExpressionMatch m = shape.match(aCreditorId);
    if (!m.hasMatch() || !IsKnownCountry(m.captured(1))) return false;
    // Group 3, the business code, is left out on purpose: changing it does not change the check
    // digits.
    const QString text = m.captured(4) + m.captured(1) + QStringLiteral("00");
    int rest = 0;
    for (const QChar c : text) {
        const int v = c.isDigit() ? c.digitValue() : c.unicode() - 'A' + 10;
        rest = ((v >= 10 ? rest * 100 : rest * 10) + v) % 97;
    }
    // rest lies in 0 to 96, so the expected value lies in 2 to 98 and 00, 01 and 99 never match.
    // For "DE09ZZZ1" the text is "1DE00", rest goes 1, 16, 62, 38, 89, and 98 - 89 = 9 equals
    // "09".
    return 98 - rest == m.captured(2).toInt();
}
