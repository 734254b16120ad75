#pragma once
// Bank account data of SEPA direct debits: normalisation and checks of IBAN and
// BIC, and the identification of a direct-debit mandate.

#include <QString>
#include <QStringList>

#include <functional>

class TIBAN {
public:
    // Letters and digits only, upper case.
    static QString ProcessIBAN(const QString& aIBAN);
    // Every blank removed.
    static QString ProcessMandateIdentification(const QString& aMandateIdentification);

    // False with the reason in aErroInfo for a missing IBAN, one outside the
    // SEPA countries or one that fails the structural check; aErroInfo is
    // left alone when valid.
    static bool ValidIBAN(const QString& aIBAN, QString& aErroInfo);
    // The BIC as given (upper case, 8 or 11 characters).
    static bool ValidBic(const QString& aBic, QString& aErroInfo);

    // Readers of a valid IBAN or BIC; EIbanFormatError for an invalid one.
    static QString GetBankCode(const QString& aIBAN);
    static QString GetIBANCountryCode(const QString& aIBAN);
    static QString GetBicCountryCode(const QString& aBic);

    // The IBAN's last six characters followed by a random number from 0 to 99998,
    // never equal to the identification it replaces.
    static QString GenerateMandateIdentification(const QString& aIBAN, const QString& aOldMandateIdentification);

    // The number generator of the mandate identifications: a number from 0 to
    // aBound - 1. An empty function restores the system generator (tests only).
    using TRandomDraw = std::function<quint32(quint32 aBound)>;
    static void SetRandomDraw(TRandomDraw aDraw);

    // The country codes of the SEPA scheme.
    static const QStringList& SepaCountryCodes();
    static bool IsSepaIBAN(const QString& aIBAN);

    static inline const QString SepaNotSupported = QStringLiteral("País não suportado pelo SEPA");
    static inline const QString Missing = QStringLiteral("Indique o IBAN.");
};
