#pragma once
// The observer wrapper of a bank: designation, country code, bank code, BIC.

#include "Decor.h"

class TBank;

class TBankDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(QString BIC READ BIC WRITE SetBIC)
    Q_PROPERTY(QString BankCode READ BankCode WRITE SetBankCode)
    Q_PROPERTY(QString CountryCode READ CountryCode WRITE SetCountryCode)
public:
    TBankDecor(TBank* aBank, iObserver* aiObserver);
    ~TBankDecor() override;
    QString Description() const;
    void SetDescription(const QString& aValue);
    // Nullable columns: empty when null; a write stores a value, an empty one too.
    QString BIC() const;
    void SetBIC(const QString& aValue);
    QString BankCode() const;
    void SetBankCode(const QString& aValue);
    QString CountryCode() const;
    void SetCountryCode(const QString& aValue);

private:
    iObserver* FiObserver;
    TBank* FBank;
};
