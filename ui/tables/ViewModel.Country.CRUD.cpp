#include "ViewModel.Country.CRUD.h"

#include "CountryDecor.h"
#include "SmallSearch.Load.h"

TViewModelCountryCRUD::TViewModelCountryCRUD(QObject* aParent)
    : TViewModelReferenceOf(aParent, QStringLiteral("O país já não existe."),
                            [](TDBClientCountry& aClient, qint32 aId) { return aClient.Get(aId, true); }, SendRecord()) {}

TCountryDecor* TViewModelCountryCRUD::CountryDecor() const { return static_cast<TCountryDecor*>(Decor()); }

void TViewModelCountryCRUD::NewRecord() {
    const TCountry blank;
    Show(CopyRecord(&blank));
}

void TViewModelCountryCRUD::SetCurrenc(const TCurrenc* aCurrenc) {
    TCountryDecor* d = CountryDecor();
    if (!d || !aCurrenc) return;
    if (aCurrenc->Id() == TLookupId::None) {
        Country()->SetCurrencId(nullptr);
        Changed();
        Update(TStateObj::Modified);
        return;
    }
    d->SetCurrencId(int(aCurrenc->Id()));
    d->SetCurrencName(aCurrenc->Name());
    Changed();
}

std::unique_ptr<TDecor> TViewModelCountryCRUD::MakeDecor(TCountry* aCountry) {
    return std::make_unique<TCountryDecor>(aCountry, Observer());
}
