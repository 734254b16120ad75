#pragma once
// One VAT rate in its editor, read in detail (country and exemption), wrapped;
// the choices of its four pickers.

#include "DB.Client.Tax.h"
#include "DB.Schema.h"
#include "ViewModel.Reference.CRUD.h"

#include <QDate>

class TEnumForBinding;
class TTaxDecor;

class TViewModelTaxCRUD : public TViewModelReferenceOf<TTax, TDBClientTax> {
public:
    explicit TViewModelTaxCRUD(QObject* aParent = nullptr);
    TTax* Tax() const { return Typed(); }
    TTaxDecor* TaxDecor() const;
    // A new rate: type 0, code 0 ("Taxa normal"), amount 0 (a value).
    void NewRecord() override;
    void NewTax() { NewRecord(); }
    void SetTax(const TTax* aTax) { SetRecord(aTax); }

    // The country the list marks: the rate's (0 without one), -9999997
    // before there is a record.
    qint64 GetCountryId() const;
    // The pickers' choices; nothing without a record. A country or an
    // exemption replaces the link (nullptr removes it); the code and the
    // fiscal space take the value (nullptr changes nothing).
    void SetCountry(const TCountry* aCountry);
    void SetTaxCode(const TEnumForBinding* aTaxCode);
    void SetRegion(const TEnumForBinding* aTaxRegionId);
    void SetTaxExId(const TTaxEx* aTaxEx);
    // The last legal date; a null date clears it (stored as null).
    void SetTaxExpiration(const QDate& aDate);

protected:
    std::unique_ptr<TDecor> MakeDecor(TTax* aTax) override;
};
