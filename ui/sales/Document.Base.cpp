/*
 * Fills a new document's header from the chosen type, series and company, as supplied by the
 * iDocument the object shares. PrepareDocumentHeader resolves the links and checks them, then sets
 * dates, club, user and zero totals, and copies company and club details into the additional data.
 * Missing optional texts become empty ones, and addresses are copied, so the document holds its
 * own snapshot.
 */
#include "Document.Base.h"

#include "DB.Schema.h"

#include <QUuid>

namespace {

// A text that is present: the source's, or empty when it has none.
TNullable<QString> Present(const TNullable<QString>& aText) { return TNullable<QString>(aText.ValueOrDefault()); }

// Compares the identity of the class metadata, so a derived type does not match, unlike with the
// dynamic_cast used for the entity type.
bool IsExactly(const TDocSett& aType, const TClassMeta& aClass) { return &aType.ClassMeta() == &aClass; }

// The customer and supplier sides read the current-account field with opposite signs.
qint32 MultiplierFlagOf(const TDocSett& aType) {
    // Current account -1 gives -1 for a customer type and 1 for a supplier type; 1 gives the
    // reverse. A value of 0 gives 1 on both sides.
    if (IsExactly(aType, TInvSeCu::StaticMeta) || IsExactly(aType, TPaySeCu::StaticMeta))
        return aType.CurrentAccountId() == -1 ? -1 : 1;
    if (IsExactly(aType, TInvSeSu::StaticMeta) || IsExactly(aType, TPaySeSu::StaticMeta))
        return aType.CurrentAccountId() == 1 ? -1 : 1;
    return 1;
}

}  // namespace

TDocumentBase::TDocumentBase(std::shared_ptr<iDocument> aDocument)
    : FDocument(std::move(aDocument)), FGarbageCollector(std::make_unique<TGarbageCollector>()) {}

TDocumentBase::~TDocumentBase() = default;

void TDocumentBase::PrepareDocumentHeader(TDocumen& aDocument, qint32 aDocSctorId, qint32 aDocSettingId, TClub* aClub) {
    aDocument.SetId(0);
    TDocSett* type = FDocument->GetDocSett(aDocSettingId);
    TDocSct* series = FDocument->GetDocSct(aDocSctorId);
    aDocument.SetDocSettId(type);
    aDocument.SetDocSctId(series);
    aDocument.SetGuid(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    aDocument.SetDocEntityTypeId(0);
    // The checks follow the first assignments, so after an exception the document already has its
    // id, links and Guid but no dates, company or totals.
    if (!type || !series) throw EDocumentError(QStringLiteral("Sector ou Documento não definidos."));
    if (series->Enabled() != 1) throw EDocumentError(QStringLiteral("Sector não disponível ou inativo"));
    TCompany* company = series->CompanyId();
    if (!company) throw EDocumentError(QStringLiteral("O sector %1 não tem empresa definida.").arg(series->SectionCode()));

    // Supplier types replace the 0 set above with 1; derived types count too.
    if (dynamic_cast<const TInvSeSu*>(type) || dynamic_cast<const TPaySeSu*>(type)) aDocument.SetDocEntityTypeId(1);
    // A placeholder number: type code "FT" and section "A" give "FT A...".
    aDocument.SetDocumentNo(type->TypeCode() + QLatin1Char(' ') + series->SectionCode() + QStringLiteral("..."));

    // Read once and reused for document date, pay limit, status time and system entry, so the four
    // always agree.
    const TDateTime date = FDocument->GetDocumentDate();
    aDocument.SetDocumentDate(date);
    // Until the server numbers the document this field carries the club, not a year.
    aDocument.SetDocumentYear(series->ClubId() ? qint32(series->ClubId()->Id()) : 0);
    aDocument.SetPayLimit(date);

    TClub* club = series->ClubId();
    // The caller's club wins only when the series asks for it and a club was passed; otherwise the
    // series' club stays, which may be none. The year field above keeps the series' club either
    // way.
    if (series->AssociateCustomerClub() == 1 && aClub) club = aClub;
    aDocument.SetClubId(club);

    aDocument.SetCompanyId(company);
    aDocument.SetCurrencId(company->CurrencId());
    aDocument.SetDocumentNr(0);
    aDocument.SetStatusId(0);
    aDocument.SetStatusDateTime(date);

    // One user object, carrying only the id, serves as both status user and source user.
    auto* user = NewObject<TUserX>();
    user->SetId(FDocument->GetUserXId());
    aDocument.SetUserXIdStatus(user);
    aDocument.SetUserXIdSource(user);
    aDocument.SetSystemEntry(date);

    aDocument.SetCompanyTaxRegistrationNr(company->TaxRegistrationNr());
    aDocument.SetCountryIdE(company->CountryId());

    auto* adds = NewObject<TDocAdds>();
    adds->SetId(0);
    adds->SetCompanyName(company->Name());
    adds->SetCompanyBusinessName(Present(company->BusinessName()));
    adds->SetCompanyEmail(Present(company->Email()));
    adds->SetCompanyWebPage(Present(company->WebPage()));
    adds->SetCompanyPhone(Present(company->Phone()));
    adds->SetCompanyPhone2(Present(company->Phone2()));
    adds->SetCompanyCellPhone(Present(company->CellPhone()));
    adds->SetCompanyCapital(company->Capital());
    adds->SetCompanyPrintingNotes(Present(company->PrintingNotes()));
    adds->SetCompanyPrintingNotes2(Present(company->PrintingNotes2()));
    if (club) {
        adds->SetClubName(club->Name());
        adds->SetClubEmail(Present(club->Email()));
        adds->SetClubPhone(Present(club->Phone()));
        adds->SetClubPhone2(Present(club->Phone2()));
        adds->SetClubCellPhone(Present(club->CellPhone()));
        adds->SetDocFooter(Present(club->ClubSetId() ? club->ClubSetId()->DocFooter() : TNullable<QString>()));
    } else {
        // Looping over member pointers sets the same club fields as the branch above, so they hold
        // a text either way. The list compiles only while these setters share one signature.
        for (auto set : {&TDocAdds::SetClubName, &TDocAdds::SetClubEmail, &TDocAdds::SetClubPhone, &TDocAdds::SetClubPhone2,
                         &TDocAdds::SetClubCellPhone, &TDocAdds::SetDocFooter})
            (adds->*set)(QString());
    }
    aDocument.SetDocAddsId(adds);

    // A club without an address leaves this link unset, whereas the company's address below is set
    // in every case.
    if (club && club->AddressId()) adds->SetAddressIdC(CopyAddress(club->AddressId()));
    // A company without an address gets an empty snapshot.
    adds->SetAddressIdCp(CopyAddress(FDocument->GetCompanyAddress(qint32(company->Id()))));

    aDocument.SetMultiplierFlag(MultiplierFlagOf(*type));
    aDocument.SetIssued(0);
    aDocument.SetDiscountTotal(0);
    aDocument.SetNetTotal(0);
    aDocument.SetTaxAmount(0);
    aDocument.SetGrossTotal(0);
}

// Makes a new address with id 0, so later changes to the source do not reach the document. A null
// source is allowed and gives three empty texts.
TAddress* TDocumentBase::CopyAddress(const TAddress* aSource) {
    auto* copy = NewObject<TAddress>();
    copy->SetId(0);
    copy->SetAddressDetail(Present(aSource ? aSource->AddressDetail() : TNullable<QString>()));
    copy->SetCity(Present(aSource ? aSource->City() : TNullable<QString>()));
    copy->SetPostalCode(Present(aSource ? aSource->PostalCode() : TNullable<QString>()));
    return copy;
}
