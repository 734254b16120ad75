#pragma once
// The observer wrapper of a VAT rate: designation, rate, tax code and fiscal
// space with their texts, comment, amount, the last legal date, and the
// linked country and exemption reason with the texts their pickers show.

#include "Decor.h"

#include "Sys.DateTime.h"

class TCountry;
class TTax;
class TTaxEx;

class TTaxDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(double TaxPercente READ TaxPercente WRITE SetTaxPercente)
    Q_PROPERTY(QString TaxCode READ TaxCode WRITE SetTaxCode)
    Q_PROPERTY(QString Region READ Region WRITE SetRegion)
    Q_PROPERTY(QString CountryName READ CountryName WRITE SetCountryName)
    Q_PROPERTY(QString TaxExDescription READ TaxExDescription WRITE SetTaxExDescription)
public:
    TTaxDecor(TTax* aTax, iObserver* aiObserver);
    ~TTaxDecor() override;
    TTax* Tax() const { return FTax; }

    QString Description() const;
    void SetDescription(const QString& aValue);
    double TaxPercente() const;
    void SetTaxPercente(double aValue);
    int TaxTypeId() const;
    void SetTaxTypeId(int aValue);
    // 0 when null; a write stores a value.
    int RegionId() const;
    void SetRegionId(int aValue);
    // The fiscal space's text, empty when none (the setter only marks Modified).
    QString Region() const;
    void SetRegion(const QString& aValue);
    int TaxCodeId() const;
    void SetTaxCodeId(int aValue);
    // The tax code's text (the setter does nothing).
    QString TaxCode() const;
    void SetTaxCode(const QString&) {}
    QString Comment() const;
    void SetComment(const QString& aValue);
    double TaxAmount() const;
    void SetTaxAmount(double aValue);
    // The last legal date (zero for none); a zero date stores null.
    TDateTime TaxExpiration() const;
    void SetTaxExpiration(TDateTime aValue);
    bool TaxExpirationEmpty() const;

    // The linked country: id (0 without one), its name, "code - name", its code.
    int CountryId() const;
    QString CountryDescription() const;
    QString CountryName() const;
    void SetCountryName(const QString&) {}
    QString CountryCode() const;
    // The linked exemption: id (0 without one), "code - description", its code.
    int TaxExId() const;
    QString TaxExDescription() const;
    void SetTaxExDescription(const QString&) {}
    QString TaxExceptionCode() const;

    // A picked country or exemption becomes the record's link: a copy of
    // its id, name and code (nullptr removes the link). The linked objects
    // are the wrapper's.
    void SetCountry(const TCountry* aCountry);
    void SetTaxEx(const TTaxEx* aTaxEx);

private:
    iObserver* FiObserver;
    TTax* FTax;
};
