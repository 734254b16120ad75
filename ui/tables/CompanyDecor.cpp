/*
 * Passes a company's columns through to the wrapped TCompany and marks the state Modified after
 * every write. Country and currency are separate linked records: getters test the link and fall
 * back to 0 or an empty text, while setters go through LinkedCountry or LinkedCurrenc, which link
 * a blank record when there is none. A setter on a linked record changes one column of it in
 * place, so a new pick needs its id and its texts written together.
 */
#include "CompanyDecor.h"
#include "Sys.FormatSettings.h"

#include "DB.Schema.h"

#include <memory>

// Nothing is read from the company here, but it must not be null: the first property access goes
// straight through the pointer. The wrapper does not delete it.
TCompanyDecor::TCompanyDecor(TCompany* aCompany, iObserver* aiObserver) : FiObserver(aiObserver), FCompany(aCompany) {
    RegisterObserver(FiObserver);
}

TCompanyDecor::~TCompanyDecor() { RemoveObserver(FiObserver); }

QString TCompanyDecor::Name() const { return FCompany->Name(); }

// The setters below follow this order: value first, then the state, so that anything reacting to
// the state finds the new value. The old value is not compared, so writing the same text marks the
// company too.
void TCompanyDecor::SetName(const QString& aValue) {
    FCompany->SetName(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCompanyDecor::BusinessName() const { return FCompany->BusinessName().ValueOrDefault(); }

void TCompanyDecor::SetBusinessName(const QString& aValue) {
    FCompany->SetBusinessName(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCompanyDecor::TaxEntity() const { return FCompany->TaxEntity(); }

void TCompanyDecor::SetTaxEntity(const QString& aValue) {
    FCompany->SetTaxEntity(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCompanyDecor::TaxRegistrationNr() const { return FCompany->TaxRegistrationNr(); }

void TCompanyDecor::SetTaxRegistrationNr(const QString& aValue) {
    FCompany->SetTaxRegistrationNr(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCompanyDecor::Registration() const { return FCompany->Registration(); }

void TCompanyDecor::SetRegistration(const QString& aValue) {
    FCompany->SetRegistration(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCompanyDecor::RegistrationNumber() const { return FCompany->RegistrationNumber(); }

void TCompanyDecor::SetRegistrationNumber(const QString& aValue) {
    FCompany->SetRegistrationNumber(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCompanyDecor::Email() const { return FCompany->Email().ValueOrDefault(); }

void TCompanyDecor::SetEmail(const QString& aValue) {
    FCompany->SetEmail(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCompanyDecor::WebPage() const { return FCompany->WebPage().ValueOrDefault(); }

void TCompanyDecor::SetWebPage(const QString& aValue) {
    FCompany->SetWebPage(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCompanyDecor::Phone() const { return FCompany->Phone().ValueOrDefault(); }

void TCompanyDecor::SetPhone(const QString& aValue) {
    FCompany->SetPhone(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCompanyDecor::PhoneDesc() const { return FCompany->PhoneDesc().ValueOrDefault(); }

void TCompanyDecor::SetPhoneDesc(const QString& aValue) {
    FCompany->SetPhoneDesc(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCompanyDecor::Phone2() const { return FCompany->Phone2().ValueOrDefault(); }

void TCompanyDecor::SetPhone2(const QString& aValue) {
    FCompany->SetPhone2(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCompanyDecor::Phone2Desc() const { return FCompany->Phone2Desc().ValueOrDefault(); }

void TCompanyDecor::SetPhone2Desc(const QString& aValue) {
    FCompany->SetPhone2Desc(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCompanyDecor::CellPhone() const { return FCompany->CellPhone().ValueOrDefault(); }

void TCompanyDecor::SetCellPhone(const QString& aValue) {
    FCompany->SetCellPhone(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCompanyDecor::CellPhoneDesc() const { return FCompany->CellPhoneDesc().ValueOrDefault(); }

void TCompanyDecor::SetCellPhoneDesc(const QString& aValue) {
    FCompany->SetCellPhoneDesc(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCompanyDecor::PrintingNotes() const { return FCompany->PrintingNotes().ValueOrDefault(); }

void TCompanyDecor::SetPrintingNotes(const QString& aValue) {
    FCompany->SetPrintingNotes(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCompanyDecor::PrintingNotes2() const { return FCompany->PrintingNotes2().ValueOrDefault(); }

void TCompanyDecor::SetPrintingNotes2(const QString& aValue) {
    FCompany->SetPrintingNotes2(aValue);
    SetStateObj(TStateObj::Modified);
}

double TCompanyDecor::Capital() const { return FCompany->Capital(); }

void TCompanyDecor::SetCapital(double aValue) {
    FCompany->SetCapital(aValue);
    SetStateObj(TStateObj::Modified);
}

// Gives the stored number unchanged: a stored 2 reads as 2 here, while EnabledChecked shows it as
// ticked and would write 1. DemoMode and SingleAuditFile work the same way.
int TCompanyDecor::Enabled() const { return FCompany->Enabled(); }

void TCompanyDecor::SetEnabled(int aValue) {
    FCompany->SetEnabled(aValue);
    SetStateObj(TStateObj::Modified);
}

int TCompanyDecor::DemoMode() const { return FCompany->DemoMode(); }

void TCompanyDecor::SetDemoMode(int aValue) {
    FCompany->SetDemoMode(aValue);
    SetStateObj(TStateObj::Modified);
}

int TCompanyDecor::SingleAuditFile() const { return FCompany->SingleAuditFile(); }

void TCompanyDecor::SetSingleAuditFile(int aValue) {
    FCompany->SetSingleAuditFile(aValue);
    SetStateObj(TStateObj::Modified);
}

// The garbage collector takes ownership of the new country and the company is linked to it.
// Getters must not call this, or merely showing a company would link a blank country.
TCountry* TCompanyDecor::LinkedCountry() {
    if (!FCompany->CountryId()) FCompany->SetCountryId(GarbageCollector().Add(std::make_unique<TCountry>()));
    return FCompany->CountryId();
}

TCurrenc* TCompanyDecor::LinkedCurrenc() {
    if (!FCompany->CurrencId()) FCompany->SetCurrencId(GarbageCollector().Add(std::make_unique<TCurrenc>()));
    return FCompany->CurrencId();
}

qint64 TCompanyDecor::CountryId() const { return FCompany->CountryId() ? FCompany->CountryId()->Id() : 0; }

// Renumbers the linked country and leaves its code and name, so CountryName shows the previous
// country until SetCountryCode and SetCountryName have run too.
void TCompanyDecor::SetCountryId(qint64 aValue) {
    LinkedCountry()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCompanyDecor::CountryCode() const { return FCompany->CountryId() ? FCompany->CountryId()->CountryCode() : QString(); }

void TCompanyDecor::SetCountryCode(const QString& aValue) {
    LinkedCountry()->SetCountryCode(aValue);
    SetStateObj(TStateObj::Modified);
}

// With code "PT" and name "Portugal" this gives "PT - Portugal". A linked country that is still
// blank gives just " - ", whereas no link gives an empty text.
QString TCompanyDecor::CountryName() const {
    const TCountry* c = FCompany->CountryId();
    return c ? c->CountryCode() + QStringLiteral(" - ") + c->Name() : QString();
}

// Takes the bare name, without the code: the getter adds the code and the dash itself.
void TCompanyDecor::SetCountryName(const QString& aValue) {
    LinkedCountry()->SetName(aValue);
    SetStateObj(TStateObj::Modified);
}

qint64 TCompanyDecor::CurrencId() const { return FCompany->CurrencId() ? FCompany->CurrencId()->Id() : 0; }

// Like the country id, this leaves the linked currency's name to SetCurrencName.
void TCompanyDecor::SetCurrencId(qint64 aValue) {
    LinkedCurrenc()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCompanyDecor::CurrencName() const { return FCompany->CurrencId() ? FCompany->CurrencId()->Name() : QString(); }

void TCompanyDecor::SetCurrencName(const QString& aValue) {
    LinkedCurrenc()->SetName(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TCompanyDecor::CapitalText() const { return TFormatSettings::FixedText(FCompany->Capital()); }

// Three outcomes: a number is stored, a blank text stores 0, and anything else keeps the old
// capital.
void TCompanyDecor::SetCapitalText(const QString& aValue) {
    bool ok = false;
    const double v = QString(aValue).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    if (ok) FCompany->SetCapital(v);
    else if (aValue.trimmed().isEmpty()) FCompany->SetCapital(0);
    // Runs in all three cases, so a rejected text marks the company Modified as well.
    SetStateObj(TStateObj::Modified);
}
