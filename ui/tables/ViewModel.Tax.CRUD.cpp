#include "ViewModel.Tax.CRUD.h"

#include "Enum.Translator.h"
#include "SmallSearch.Load.h"
#include "TaxDecor.h"

TViewModelTaxCRUD::TViewModelTaxCRUD(QObject* aParent) : TViewModelReferenceOf(aParent, QStringLiteral("A taxa já não existe."),
                            [](TDBClientTax& aClient, qint32 aId) { return aClient.Get(aId, true); }, SendRecord()) {}

TTaxDecor* TViewModelTaxCRUD::TaxDecor() const { return static_cast<TTaxDecor*>(Decor()); }

void TViewModelTaxCRUD::NewRecord() {
    TTax blank;
    blank.SetTaxAmount(0.0);
    Show(CopyRecord(&blank));
}

qint64 TViewModelTaxCRUD::GetCountryId() const { return TaxDecor() ? TaxDecor()->CountryId() : TLookupId::None; }

void TViewModelTaxCRUD::SetCountry(const TCountry* aCountry) {
    if (TTaxDecor* d = TaxDecor()) d->SetCountry(aCountry);
}

void TViewModelTaxCRUD::SetTaxCode(const TEnumForBinding* aTaxCode) {
    TTaxDecor* d = TaxDecor();
    if (!d) return;
    if (aTaxCode) d->SetTaxCodeId(int(aTaxCode->Id()));
    else Update(TStateObj::Modified);
}

void TViewModelTaxCRUD::SetRegion(const TEnumForBinding* aTaxRegionId) {
    TTaxDecor* d = TaxDecor();
    if (!d) return;
    if (aTaxRegionId) d->SetRegionId(int(aTaxRegionId->Id()));
    else Update(TStateObj::Modified);
}

void TViewModelTaxCRUD::SetTaxExId(const TTaxEx* aTaxEx) {
    if (TTaxDecor* d = TaxDecor()) d->SetTaxEx(aTaxEx);
}

void TViewModelTaxCRUD::SetTaxExpiration(const QDate& aDate) {
    if (TTaxDecor* d = TaxDecor()) d->SetTaxExpiration(aDate.isValid() ? TDateTime::FromDate(aDate) : TDateTime());
}

std::unique_ptr<TDecor> TViewModelTaxCRUD::MakeDecor(TTax* aTax) { return std::make_unique<TTaxDecor>(aTax, Observer()); }
