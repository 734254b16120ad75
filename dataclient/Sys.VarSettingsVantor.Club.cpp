// The settings' copy of the club in use. The settings live below the entity
// model, so the copy is made here, where the club's classes are known, and
// handed to them with the arena that owns it.

#include "Sys.VarSettingsVantor.Club.h"

#include "DB.Client.Setting.h"
#include "DB.Schema.h"
#include "EnumInfo.h"
#include "Sys.Exceptions.h"
#include "Sys.VarSettingsVantor.h"

#include <memory>

void TSysVarSettingsVantor::LoadClubInfo(const TClub* aClub) {
    if (!aClub) return;
    ClearClubInfo();

    auto arena = std::make_shared<TObjectArena>();
    auto* club = arena->Make<TClub>();
    club->SetId(aClub->Id());
    club->SetName(aClub->Name());
    club->SetContact(aClub->Contact());
    club->SetLatitude(aClub->Latitude());
    club->SetLongitude(aClub->Longitude());
    club->SetEmail(aClub->Email());
    club->SetWebPage(aClub->WebPage());
    club->SetPhone(aClub->Phone());
    club->SetPhoneDesc(aClub->PhoneDesc());
    club->SetPhone2(aClub->Phone2());
    club->SetPhone2Desc(aClub->Phone2Desc());
    club->SetCellPhone(aClub->CellPhone());
    club->SetCellPhoneDesc(aClub->CellPhoneDesc());
    club->SetEnabled(aClub->Enabled());
    club->SetRecVersion(aClub->RecVersion());

    if (const TAddress* source = aClub->AddressId()) {
        auto* address = arena->Make<TAddress>();
        address->SetId(source->Id());
        address->SetAddressDetail(source->AddressDetail());
        address->SetCity(source->City());
        address->SetPostalCode(source->PostalCode());
        address->SetRecVersion(source->RecVersion());
        club->SetAddressId(address);
    }

    std::optional<int> companyId;
    QString currencyCode;
    if (const TCompany* source = aClub->CompanyId()) {
        auto* company = arena->Make<TCompany>();
        company->SetId(source->Id());
        company->SetName(source->Name());
        company->SetBusinessName(source->BusinessName());
        company->SetTaxEntity(source->TaxEntity());
        company->SetTaxRegistrationNr(source->TaxRegistrationNr());
        company->SetRegistration(source->Registration());
        company->SetRegistrationNumber(source->RegistrationNumber());
        company->SetCapital(source->Capital());
        company->SetEmail(source->Email());
        company->SetWebPage(source->WebPage());
        company->SetPhone(source->Phone());
        company->SetPhoneDesc(source->PhoneDesc());
        company->SetPhone2(source->Phone2());
        company->SetPhone2Desc(source->Phone2Desc());
        company->SetCellPhone(source->CellPhone());
        company->SetCellPhoneDesc(source->CellPhoneDesc());
        company->SetDemoMode(source->DemoMode());
        company->SetEnabled(source->Enabled());
        company->SetSingleAuditFile(source->SingleAuditFile());
        company->SetPrintingNotes(source->PrintingNotes());
        company->SetPrintingNotes2(source->PrintingNotes2());
        company->SetRecVersion(source->RecVersion());
        club->SetCompanyId(company);

        auto* currency = arena->Make<TCurrenc>();
        if (const TCurrenc* sourceCurrency = source->CurrencId()) {
            currency->SetId(sourceCurrency->Id());
            currency->SetCurrencyCode(sourceCurrency->CurrencyCode());
        } else {
            currency->SetId(-1);
            currency->SetCurrencyCode(QStringLiteral("EUR"));
        }
        company->SetCurrencId(currency);

        auto* clubSet = arena->Make<TClubSet>();
        if (const TClubSet* sourceSet = aClub->ClubSetId()) clubSet->SetDocFooter(sourceSet->DocFooter());
        club->SetClubSetId(clubSet);

        companyId = static_cast<int>(source->Id());
        currencyCode = currency->CurrencyCode();
    }

    SetClubCopy(std::shared_ptr<void>(arena, arena.get()), club, companyId, currencyCode);
}

// --- The server's settings through the settings data client -----------------

namespace {

TModuleId ModuleOf(const QString& aName) {
    const int ordinal = kEnumTable<TModuleId>.OrdinalOf(aName);
    if (ordinal < 0) throw ESysError(QStringLiteral("Módulo desconhecido: %1").arg(aName));
    return static_cast<TModuleId>(ordinal);
}

std::optional<QList<TSysVarSettingsVantor::TServerSetting>> Pairs(const TDBList<TSetting>* aList) {
    if (!aList) return std::nullopt;
    QList<TSysVarSettingsVantor::TServerSetting> pairs;
    for (const TSetting* setting : *aList) pairs.append({setting->KeyField(), setting->KeyValue()});
    return pairs;
}

// Each read makes its own data client, freed with whatever it decoded.
class TSettingsServerOfDataClient : public TSysVarSettingsVantor::ISettingsServer {
public:
    TDateTime GetMaxRecVersion(const QString& aModule) override {
        TDBClientSetting client;
        return client.GetMaxRecVersion(ModuleOf(aModule));
    }
    std::optional<QList<TSysVarSettingsVantor::TServerSetting>> GetAll(const QString& aSection) override {
        TDBClientSetting client;
        return Pairs(client.GetAll(aSection).get());
    }
    std::optional<QList<TSysVarSettingsVantor::TServerSetting>> GetSystemSetting(const QString& aModule) override {
        TDBClientSetting client;
        return Pairs(client.GetSystemSetting(ModuleOf(aModule)).get());
    }
};

}  // namespace

void InstallSettingsServerOfDataClients() {
    TSysVarSettingsVantor::GetInstance().SetSettingsServer(std::make_shared<TSettingsServerOfDataClient>());
}
