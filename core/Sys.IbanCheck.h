#pragma once
// Structural checks of bank identifiers: IBAN per ISO 13616 (known country,
// that country's length and account structure, mod-97 check digits) and BIC
// per ISO 9362. Failures raise EIbanFormatError with a text for the user.

#include "Sys.Exceptions.h"

#include <QString>

VANTOR_DECLARE_ERROR(EIbanFormatError, EConvertError)

class TIbanCheck {
public:
    // Validates an IBAN in electronic form (upper-case letters and digits, no blanks).
    static void ValidateIban(const QString& aIban);
    // The two-letter country code and the bank code of a valid IBAN.
    static QString IbanCountryCode(const QString& aIban);
    static QString IbanBankCode(const QString& aIban);
    // The length of the IBANs of a country; 0 when the country has no IBAN format here.
    static int IbanLength(const QString& aCountryCode);

    // Validates a BIC as given: 4 letters bank, 2-letter known country,
    // 2 alphanumerics location, optionally 3 alphanumerics branch.
    static void ValidateBic(const QString& aBic);
    static QString BicCountryCode(const QString& aBic);

    // A SEPA creditor identifier in electronic form (upper case, no blanks):
    // country, two check digits, a three-character business code the check
    // leaves out, and the national identifier (1 to 28 letters or digits);
    // the check digits are ISO 7064 mod 97-10 over the national identifier,
    // the country and "00".
    static bool IsValidCreditorId(const QString& aCreditorId);

    // An ISO 3166 country code in use (Kosovo's XK included).
    static bool IsKnownCountry(const QString& aCountryCode);
};
