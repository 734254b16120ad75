#pragma once
// One country in its editor, read in detail (with its currency), wrapped;
// the currency picker's choice, or its blank first row that removes it.

#include "DB.Client.Country.h"
#include "DB.Schema.h"
#include "ViewModel.Reference.CRUD.h"

class TCountryDecor;

class TViewModelCountryCRUD : public TViewModelReferenceOf<TCountry, TDBClientCountry> {
public:
    explicit TViewModelCountryCRUD(QObject* aParent = nullptr);
    TCountry* Country() const { return Typed(); }
    TCountryDecor* CountryDecor() const;
    void NewRecord() override;
    void NewCountry() { NewRecord(); }
    void SetCountry(const TCountry* aCountry) { SetRecord(aCountry); }
    // A currency picked: its id and name on the country's currency; the
    // blank row (id -9999997) removes the currency. Reports Modified.
    void SetCurrenc(const TCurrenc* aCurrenc);

protected:
    std::unique_ptr<TDecor> MakeDecor(TCountry* aCountry) override;
};
