#pragma once
// The observer wrapper of a country: code, name, phone code and its currency.

#include "Decor.h"

class TCountry;
class TCurrenc;

class TCountryDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString CountryCode READ CountryCode WRITE SetCountryCode)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(QString PhoneCode READ PhoneCode WRITE SetPhoneCode)
    Q_PROPERTY(int CurrencId READ CurrencId WRITE SetCurrencId)
    Q_PROPERTY(QString CurrencName READ CurrencName WRITE SetCurrencName)
public:
    TCountryDecor(TCountry* aCountry, iObserver* aiObserver);
    ~TCountryDecor() override;
    TCountry* Country() const { return FCountry; }
    QString CountryCode() const;
    void SetCountryCode(const QString& aValue);
    QString Name() const;
    void SetName(const QString& aValue);
    QString PhoneCode() const;
    void SetPhoneCode(const QString& aValue);
    // The linked currency: its id (0 without one) and name (empty without
    // one); a write links an empty currency first when there is none.
    int CurrencId() const;
    void SetCurrencId(int aValue);
    QString CurrencName() const;
    void SetCurrencName(const QString& aValue);

private:
    TCurrenc* LinkedCurrenc();
    iObserver* FiObserver;
    TCountry* FCountry;
};
