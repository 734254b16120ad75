#pragma once
// The observer wrapper of a postal address: street line, postal code and
// city. Reads of a missing address are empty; writes need one (the view
// models that bind an address make sure there is one).

#include "Decor.h"

#include <QString>

class TAddress;

class TAddressDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString AddressDetail READ AddressDetail WRITE SetAddressDetail)
    Q_PROPERTY(QString City READ City WRITE SetCity)
    Q_PROPERTY(QString PostalCode READ PostalCode WRITE SetPostalCode)
public:
    TAddressDecor(TAddress* aAddress, iObserver* aiObserver);
    ~TAddressDecor() override;

    TAddress* Address() const { return FAddress; }

    QString AddressDetail() const;
    void SetAddressDetail(const QString& aValue);
    QString City() const;
    void SetCity(const QString& aValue);
    QString PostalCode() const;
    void SetPostalCode(const QString& aValue);

private:
    TAddress* FAddress;
    iObserver* FiObserver;
};
