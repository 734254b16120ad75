/*
 * Reads and writes one entity's billing fields for a bound form. Plain columns go straight to the
 * entity. Fields of linked records go through the link: a getter falls back when the link is null,
 * and a setter has EnsureRecord supply a record before writing into it. Other values are worked
 * out on each read from the discount, the discount group or a member's debit settings. Setters
 * store first and call Modified last, so the state changes once the new value is in place. Apart
 * from a few guarded methods, the entity must not be null.
 */
#include "EntDocDecor.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Members.Records.h"
#include "Sys.FormatSettings.h"

namespace {

// The value is already a percentage and is not multiplied by 100. It gets two decimals and a
// leading zero: 7.5 becomes 7.50 and 0.5 becomes 0.50.
QString Percent(double aValue) { return TFormatSettings::FormatFloat(QStringLiteral("0.00"), aValue); }

// The discount of the entity's discount group, when both are there.
const TDiscoun* GroupDiscount(const TEntDoc* aEntDoc) {
    // The tests run left to right, so a null entity, an entity without a group and a group without
    // a discount all end in null. Callers need a single null check.
    return aEntDoc && aEntDoc->DiscGrpId() ? aEntDoc->DiscGrpId()->DiscounId() : nullptr;
}

}  // namespace

// FRecords is a reference and is bound here for good, to the caller's list or, with null, to the
// one GarbageCollector() returns. Setters hang records from that list on the entity, so pass a
// longer-lived list when the entity stays in use after this wrapper is gone.
TEntDocDecor::TEntDocDecor(TEntDoc* aEntDoc, iObserver* aiObserver, TGarbageCollector* aRecords)
    : FEntDoc(aEntDoc), FiObserver(aiObserver), FRecords(aRecords ? *aRecords : GarbageCollector()) {
    RegisterObserver(FiObserver);
}

// Takes out the same observer the constructor registered, which is why the pointer is kept. The
// entity is not deleted here.
TEntDocDecor::~TEntDocDecor() { RemoveObserver(FiObserver); }

// The last step of each write that stored something. Setters that return early skip it, so a write
// without effect leaves the state as it was.
void TEntDocDecor::Modified() { SetStateObj(TStateObj::Modified); }

// A null entity reads as 0, the same value the link getters below give for a missing record.
int TEntDocDecor::Id() const { return FEntDoc ? int(FEntDoc->Id()) : 0; }

QString TEntDocDecor::Fax() const { return TextOf(FEntDoc->Fax()); }
void TEntDocDecor::SetFax(const QString& aValue) {
    FEntDoc->SetFax(aValue);
    Modified();
}
QString TEntDocDecor::TaxPayerNumber() const { return TextOf(FEntDoc->TaxPayerNumber()); }
void TEntDocDecor::SetTaxPayerNumber(const QString& aValue) {
    FEntDoc->SetTaxPayerNumber(aValue);
    Modified();
}
// The column is nullable and a null reads as the default, so null and a stored 0 look the same
// through this property.
double TEntDocDecor::CreditLineValue() const { return FEntDoc->CreditLineValue().ValueOrDefault(); }
void TEntDocDecor::SetCreditLineValue(double aValue) {
    FEntDoc->SetCreditLineValue(aValue);
    Modified();
}
int TEntDocDecor::SuspendedCredit() const { return FEntDoc->SuspendedCredit().ValueOrDefault(); }
void TEntDocDecor::SetSuspendedCredit(int aValue) {
    FEntDoc->SetSuspendedCredit(aValue);
    Modified();
}
int TEntDocDecor::PriceTag() const { return FEntDoc->PriceTag(); }
void TEntDocDecor::SetPriceTag(int aValue) {
    FEntDoc->SetPriceTag(aValue);
    Modified();
}
double TEntDocDecor::Balance() const { return FEntDoc->Balance(); }
void TEntDocDecor::SetBalance(double aValue) {
    FEntDoc->SetBalance(aValue);
    Modified();
}
int TEntDocDecor::NotSendWarning() const { return FEntDoc->NotSendWarning(); }
void TEntDocDecor::SetNotSendWarning(int aValue) {
    FEntDoc->SetNotSendWarning(aValue);
    Modified();
}
QString TEntDocDecor::IBAN() const { return TextOf(FEntDoc->IBAN()); }
void TEntDocDecor::SetIBAN(const QString& aValue) {
    FEntDoc->SetIBAN(aValue);
    Modified();
}
QString TEntDocDecor::MandateIdentification() const { return TextOf(FEntDoc->MandateIdentification()); }
void TEntDocDecor::SetMandateIdentification(const QString& aValue) {
    FEntDoc->SetMandateIdentification(aValue);
    Modified();
}
TDateTime TEntDocDecor::StartDirectTranfer() const { return FEntDoc->StartDirectTranfer().ValueOrDefault(); }
void TEntDocDecor::SetStartDirectTranfer(TDateTime aValue) {
    FEntDoc->SetStartDirectTranfer(aValue);
    Modified();
}

// 0 stands for "no record linked", here and in the other id getters of linked records.
int TEntDocDecor::PayTermId() const { return FEntDoc->PayTermId() ? int(FEntDoc->PayTermId()->Id()) : 0; }
void TEntDocDecor::SetPayTermId(int aValue) {
    // Yields the payment term already linked, or a new one that the lambda hangs on the entity and
    // FRecords keeps. The id is written into that record and the link itself is not swapped: with
    // term 3 linked, SetPayTermId(5) leaves the same object, now with id 5, and its description
    // stays until SetPayTermDescription runs.
    EnsureRecord(FEntDoc->PayTermId(), [this](TPayTerm* r) { FEntDoc->SetPayTermId(r); }, FRecords)->SetId(aValue);
    Modified();
}
int TEntDocDecor::PayMechId() const { return FEntDoc->PayMechId() ? int(FEntDoc->PayMechId()->Id()) : 0; }
void TEntDocDecor::SetPayMechId(int aValue) {
    EnsureRecord(FEntDoc->PayMechId(), [this](TPayMech* r) { FEntDoc->SetPayMechId(r); }, FRecords)->SetId(aValue);
    Modified();
}
// Payment and bank descriptions show NoValueText() without a link, while the discount and country
// texts come back empty.
QString TEntDocDecor::PayMechDescription() const { return FEntDoc->PayMechId() ? FEntDoc->PayMechId()->Description() : NoValueText(); }
void TEntDocDecor::SetPayMechDescription(const QString& aValue) {
    // Works on the same record as SetPayMechId and SetPayMcTyId. Whichever setter runs first makes
    // the record and the others find it, so their order does not matter.
    EnsureRecord(FEntDoc->PayMechId(), [this](TPayMech* r) { FEntDoc->SetPayMechId(r); }, FRecords)->SetDescription(aValue);
    Modified();
}
QString TEntDocDecor::PayTermDescription() const { return FEntDoc->PayTermId() ? FEntDoc->PayTermId()->Description() : NoValueText(); }
void TEntDocDecor::SetPayTermDescription(const QString& aValue) {
    EnsureRecord(FEntDoc->PayTermId(), [this](TPayTerm* r) { FEntDoc->SetPayTermId(r); }, FRecords)->SetDescription(aValue);
    Modified();
}
// The type is a column of the payment mechanism, not of the entity. A missing mechanism and a
// mechanism with a null type both read 0.
int TEntDocDecor::PayMcTyId() const { return FEntDoc->PayMechId() ? FEntDoc->PayMechId()->PayMcTyId().ValueOrDefault() : 0; }
void TEntDocDecor::SetPayMcTyId(int aValue) {
    EnsureRecord(FEntDoc->PayMechId(), [this](TPayMech* r) { FEntDoc->SetPayMechId(r); }, FRecords)->SetPayMcTyId(aValue);
    Modified();
}

int TEntDocDecor::DiscounId() const { return FEntDoc->DiscounId() ? int(FEntDoc->DiscounId()->Id()) : 0; }
void TEntDocDecor::SetDiscounId(int aValue) {
    EnsureRecord(FEntDoc->DiscounId(), [this](TDiscoun* r) { FEntDoc->SetDiscounId(r); }, FRecords)->SetId(aValue);
    Modified();
}
QString TEntDocDecor::DiscounDesc() const {
    const TDiscoun* d = FEntDoc->DiscounId();
    if (!d) return QString();
    const QString code = TextOf(d->PromotionalCode());
    // Both texts are filled in by one arg call, so a "%1" inside a description stays as typed
    // instead of being replaced in a second round. The bare percent sign is followed by a space
    // and is no place marker.
    const QString head = QStringLiteral("%1 % - %2").arg(Percent(d->DiscountPerc()), d->Description());
    // A code of blanks counts as none, which avoids an empty pair of brackets. With 12.5, "Family"
    // and "FAM" the result is "12.50 % - Family (FAM)"; with a blank code it is "12.50 % -
    // Family".
    return code.trimmed().isEmpty() ? head : QStringLiteral("%1 (%2)").arg(head, code);
}
void TEntDocDecor::SetDiscounDesc(const QString& aValue) {
    EnsureRecord(FEntDoc->DiscounId(), [this](TDiscoun* r) { FEntDoc->SetDiscounId(r); }, FRecords)->SetDescription(aValue);
    Modified();
}
QString TEntDocDecor::DiscounPromotionalCode() const {
    return FEntDoc->DiscounId() ? TextOf(FEntDoc->DiscounId()->PromotionalCode()) : QString();
}
void TEntDocDecor::SetDiscounPromotionalCode(const QString& aValue) {
    EnsureRecord(FEntDoc->DiscounId(), [this](TDiscoun* r) { FEntDoc->SetDiscounId(r); }, FRecords)->SetPromotionalCode(aValue);
    Modified();
}
// 0.0 means either no discount record or a discount of zero percent; DiscounId tells the two apart
// by its 0.
double TEntDocDecor::DiscountPerc() const { return FEntDoc->DiscounId() ? FEntDoc->DiscounId()->DiscountPerc() : 0.0; }
void TEntDocDecor::SetDiscountPerc(double aValue) {
    EnsureRecord(FEntDoc->DiscounId(), [this](TDiscoun* r) { FEntDoc->SetDiscounId(r); }, FRecords)->SetDiscountPerc(aValue);
    Modified();
}

int TEntDocDecor::BankId() const { return FEntDoc->BankId() ? int(FEntDoc->BankId()->Id()) : 0; }
void TEntDocDecor::SetBankId(int aValue) {
    EnsureRecord(FEntDoc->BankId(), [this](TBank* r) { FEntDoc->SetBankId(r); }, FRecords)->SetId(aValue);
    Modified();
}
QString TEntDocDecor::BankDescription() const { return FEntDoc->BankId() ? FEntDoc->BankId()->Description() : NoValueText(); }
void TEntDocDecor::SetBankDescription(const QString& aValue) {
    EnsureRecord(FEntDoc->BankId(), [this](TBank* r) { FEntDoc->SetBankId(r); }, FRecords)->SetDescription(aValue);
    Modified();
}
int TEntDocDecor::TaxId() const { return FEntDoc->TaxId() ? int(FEntDoc->TaxId()->Id()) : 0; }
void TEntDocDecor::SetTaxId(int aValue) {
    EnsureRecord(FEntDoc->TaxId(), [this](TTax* r) { FEntDoc->SetTaxId(r); }, FRecords)->SetId(aValue);
    Modified();
}
int TEntDocDecor::CountryId() const { return FEntDoc->CountryId() ? int(FEntDoc->CountryId()->Id()) : 0; }
void TEntDocDecor::SetCountryId(int aValue) {
    EnsureRecord(FEntDoc->CountryId(), [this](TCountry* r) { FEntDoc->SetCountryId(r); }, FRecords)->SetId(aValue);
    Modified();
}
QString TEntDocDecor::CountryName() const {
    const TCountry* c = FEntDoc->CountryId();
    return c ? QStringLiteral("%1 - %2").arg(c->CountryCode(), c->Name()) : QString();
}
void TEntDocDecor::SetCountryName(const QString& aValue) {
    EnsureRecord(FEntDoc->CountryId(), [this](TCountry* r) { FEntDoc->SetCountryId(r); }, FRecords)->SetName(aValue);
    Modified();
}
QString TEntDocDecor::CountryCode() const { return FEntDoc->CountryId() ? FEntDoc->CountryId()->CountryCode() : QString(); }
void TEntDocDecor::SetCountryCode(const QString& aValue) {
    EnsureRecord(FEntDoc->CountryId(), [this](TCountry* r) { FEntDoc->SetCountryId(r); }, FRecords)->SetCountryCode(aValue);
    Modified();
}
int TEntDocDecor::ShipId() const { return FEntDoc->ShipId() ? int(FEntDoc->ShipId()->Id()) : 0; }
void TEntDocDecor::SetShipId(int aValue) {
    EnsureRecord(FEntDoc->ShipId(), [this](TShip* r) { FEntDoc->SetShipId(r); }, FRecords)->SetId(aValue);
    Modified();
}
QString TEntDocDecor::BICSWIFT() const { return TextOf(FEntDoc->BICSWIFT()); }
void TEntDocDecor::SetBICSWIFT(const QString& aValue) {
    FEntDoc->SetBICSWIFT(aValue);
    Modified();
}

int TEntDocDecor::SeqTypeId() const {
    // A const method can store here because only the pointer is const, not the entity behind it.
    // Modified is left out on purpose of the read: showing the field must not mark the record as
    // edited. The store also guarantees a present value for Value() below.
    if (FEntDoc->SeqTypeId().IsNull()) FEntDoc->SetSeqTypeId(0);
    return FEntDoc->SeqTypeId().Value();
}
void TEntDocDecor::SetSeqTypeId(int aValue) {
    // Writing back the value already held does nothing, so a form that returns what it read does
    // not set the state. Once the getter has turned a null into 0, writing 0 falls under this too.
    if (!FEntDoc || FEntDoc->SeqTypeId() == aValue) return;
    FEntDoc->SetSeqTypeId(aValue);
    Modified();
}

int TEntDocDecor::DirectDebitBillId() const {
    // The debit fields exist on TMember only. The cast gives null for another kind of entity and
    // for a null entity, so one test covers both.
    const auto* m = dynamic_cast<const TMember*>(FEntDoc);
    return m ? m->DirectDebitBillId() : 0;
}
void TEntDocDecor::SetDirectDebitBillId(int aValue) {
    auto* m = dynamic_cast<TMember*>(FEntDoc);
    // For a non-member the write is dropped and the state stays unchanged.
    if (!m) return;
    m->SetDirectDebitBillId(aValue);
    Modified();
}
QString TEntDocDecor::DirectDebitBillName() const {
    const auto* m = dynamic_cast<const TMember*>(FEntDoc);
    // The stored number is taken as an enum value and translated for display. A non-member gives
    // an empty text, not the text belonging to 0.
    return m ? TEnumTranslator::Translate(static_cast<TDirectDebitBill>(m->DirectDebitBillId())) : QString();
}
int TEntDocDecor::CustomIdBi() const {
    const auto* m = dynamic_cast<const TMember*>(FEntDoc);
    return m && m->CustomIdBi() ? int(m->CustomIdBi()->Id()) : 0;
}
void TEntDocDecor::SetCustomIdBi(int aValue) {
    auto* m = dynamic_cast<TMember*>(FEntDoc);
    if (!m) return;
    // The lambda captures the member and not this, because the link to the billed holder is set on
    // TMember and cannot be reached through the TEntDoc pointer.
    EnsureRecord(m->CustomIdBi(), [m](TCustom* r) { m->SetCustomIdBi(r); }, FRecords)->SetId(aValue);
    Modified();
}
int TEntDocDecor::EnterprID() const { return FEntDoc ? int(FEntDoc->Id()) : 0; }
QString TEntDocDecor::HealthSystem() const { return TextOf(FEntDoc->HealthSystem()); }
void TEntDocDecor::SetHealthSystem(const QString& aValue) {
    FEntDoc->SetHealthSystem(aValue);
    Modified();
}
int TEntDocDecor::DirectDebitBillType() const {
    const auto* m = dynamic_cast<const TMember*>(FEntDoc);
    // Reduces the debit setting to two cases: 1 when the invoice holder is chosen, 0 for any other
    // setting and for non-members.
    return m && m->DirectDebitBillId() == int(TDirectDebitBill::ddbInvoiceHolder) ? 1 : 0;
}

int TEntDocDecor::DiscGrpId() const { return FEntDoc && FEntDoc->DiscGrpId() ? int(FEntDoc->DiscGrpId()->Id()) : 0; }
void TEntDocDecor::SetDiscGrpId(int aValue) {
    EnsureRecord(FEntDoc->DiscGrpId(), [this](TDiscGrp* r) { FEntDoc->SetDiscGrpId(r); }, FRecords)->SetId(aValue);
    Modified();
}
QString TEntDocDecor::DiscGrpDesc() const {
    const TDiscoun* d = GroupDiscount(FEntDoc);
    if (!d) return QStringLiteral("<p style=\"color: #000000;\"><b>Desconto recorrente: </b>Não definido</p>");
    // The text is shown as rich text, so the description is escaped; an ampersand or angle bracket
    // in a name would otherwise be read as markup. The numbers are turned into strings first
    // because the arg form that fills all places at once takes strings.
    return QStringLiteral("<p style=\"color: #000000;\"><b>Desconto recorrente:  </b>%1 - %2 % (Min. %3 clientes ativos)       </p>")
        .arg(d->Description().toHtmlEscaped(), Percent(d->DiscountPerc()), QString::number(d->MinActiveMembers()));
}
QString TEntDocDecor::MinActiveMembersDesc() const {
    const TDiscoun* d = GroupDiscount(FEntDoc);
    // Without a group, or with a group that has no discount, the line still appears and shows 0.
    return QStringLiteral("<p style=\"color: #000000;\"><b>Clientes ativos no grupo: </b>%1</p>").arg(d ? d->MinActiveMembers() : 0);
}
// Puts the group's discount and the member number into one text, with the same fallback for a
// missing group as for a group without a discount.
QString TEntDocDecor::DiscGrpInfo() const {
    const TDiscoun* d = GroupDiscount(FEntDoc);
    if (!d)
        return QStringLiteral("<p style=\"color: #000000;\"><b>Desconto recorrente: </b>Não definido\r\n"
                              "<b>Clientes ativos no grupo: </b>0</p>");
    return QStringLiteral("<p style=\"color: #000000;\"><b>Desconto recorrente: </b>%1</p>\r\n<b>Clientes ativos no grupo: </b>%2</p>")
        .arg(d->Description().toHtmlEscaped(), QString::number(d->MinActiveMembers()));
}
int TEntDocDecor::DiscountState() const {
    if (!FEntDoc) return 0;
    // The group is tested first and so wins over the entity's own discount: with both linked the
    // result is 2. A group without a discount also gives 2, although DiscGrpDesc then reads as not
    // defined.
    if (FEntDoc->DiscGrpId()) return 2;
    return FEntDoc->DiscounId() ? 1 : 0;
}
