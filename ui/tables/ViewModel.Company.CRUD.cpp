/*
 * Holds one company while it is edited, supplying its read, save, decorator and blank record to
 * the shared reference view model. Prepare guarantees an address and resets the logo flag;
 * PhotoUpdate raises the flag, and SaveUpdateAndReload sends it along.
 */
#include "ViewModel.Company.CRUD.h"

#include "CompanyDecor.h"

namespace {

// A company without an address gets a new one (id 0).
void EnsureCompanyAddress(TCompany* aCompany, TGarbageCollector& aOwner) {
    if (aCompany && !aCompany->AddressIdCp()) aCompany->SetAddressIdCp(aOwner.Add(std::make_unique<TAddress>()));
}

}  // namespace

TViewModelCompanyCRUD::TViewModelCompanyCRUD(QObject* aParent)
    : TViewModelReferenceOf(aParent, QStringLiteral("A empresa já não existe."),
                            [](TDBClientCompany& aClient, qint32 aId) { return aClient.Get(aId, true, false); },
                            SendCompany(false)) {}

// The flag is captured by value, so a send already made is not affected when Prepare resets the
// member.
TViewModelCompanyCRUD::TSend TViewModelCompanyCRUD::SendCompany(bool aUpdatePhoto) {
    return [aUpdatePhoto](TDBClientCompany& aClient, const TCompany* aCompany) { return aClient.SaveUpdate(aCompany, aUpdatePhoto); };
}

TCompanyDecor* TViewModelCompanyCRUD::CompanyDecor() const { return static_cast<TCompanyDecor*>(Decor()); }

void TViewModelCompanyCRUD::NewRecord() { SetCompany(nullptr); }

void TViewModelCompanyCRUD::Prepare(TCompany* aCompany) {
    FUpdatePhoto = false;
    EnsureCompanyAddress(aCompany, GarbageCollector());
}

// nullptr means a new company: a blank with its starting values, shown as a copy because blank is
// a local.
void TViewModelCompanyCRUD::SetCompany(const TCompany* aCompany) {
    if (aCompany) {
        SetRecord(aCompany);
    } else {
        TCompany blank;
        blank.SetEnabled(1);
        blank.SetDemoMode(0);
        blank.SetSingleAuditFile(1);
        blank.SetTaxEntity(QStringLiteral("Global"));
        Show(CopyRecord(&blank));
    }
}

void TViewModelCompanyCRUD::SetCountry(const TCountry* aCountry) {
    TCompanyDecor* d = CompanyDecor();
    // A null country leaves the present one in place; it does not clear it.
    if (!d || !aCountry) return;
    d->SetCountryId(aCountry->Id());
    d->SetCountryName(aCountry->Name());
    d->SetCountryCode(aCountry->CountryCode());
    Changed();
}

void TViewModelCompanyCRUD::SetCurrenc(const TCurrenc* aCurrenc) {
    TCompanyDecor* d = CompanyDecor();
    if (!d || !aCurrenc) return;
    d->SetCurrencId(aCurrenc->Id());
    d->SetCurrencName(aCurrenc->Name());
    Changed();
}

void TViewModelCompanyCRUD::PhotoUpdate(const QByteArray& aStream) {
    TCompany* c = Company();
    if (!c) return;
    if (!aStream.isEmpty()) {
        if (!c->PhotoId()) c->SetPhotoId(GarbageCollector().Add(std::make_unique<TPhoto>()));
        c->PhotoId()->SetPhoto(aStream);
        FUpdatePhoto = true;
    } else if (c->PhotoId()) {
        c->SetPhotoId(nullptr);
        // Removing the logo is a change the save must carry, so the flag is raised here as well.
        // An empty stream with no logo leaves it alone.
        FUpdatePhoto = true;
    }
    Update(TStateObj::Modified);
}

void TViewModelCompanyCRUD::SaveUpdateAndReload(TDone aDone, TFailed aFailed) {
    // The logo goes only when it changed.
    Send(SendCompany(FUpdatePhoto), std::move(aDone), std::move(aFailed));
}

std::unique_ptr<TDecor> TViewModelCompanyCRUD::MakeDecor(TCompany* aCompany) {
    return std::make_unique<TCompanyDecor>(aCompany, Observer());
}
