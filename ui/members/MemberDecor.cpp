/*
 * Shows a member record as flat properties that a form can bind to. The getters read straight from
 * the wrapped TMember; the setters of member data write into it and then raise the modified state.
 * Job, civil state, title, trainer, nutritionist and salesman are separate linked records, read
 * behind a null check and created on the first write. Records created that way belong to the
 * collector in FRecords, not to this object or the member.
 */
#include "MemberDecor.h"

#include "DB.Schema.h"
#include "Members.Records.h"

// Without aRecords the collector returned by GarbageCollector() is used. FRecords is a reference,
// so the chosen collector must outlive this object, and also the member, which keeps pointers to
// records made here. aMember must not be null, as the accessors dereference it unchecked.
TMemberDecor::TMemberDecor(TMember* aMember, iObserver* aiObserver, TGarbageCollector* aRecords)
    : FMember(aMember), FiObserver(aiObserver), FRecords(aRecords ? *aRecords : GarbageCollector()) {
    RegisterObserver(FiObserver);
}

// Takes off the same observer the constructor registered, so the pair stays balanced.
TMemberDecor::~TMemberDecor() { RemoveObserver(FiObserver); }

// The setters call this after their write, so whoever reacts to the state reads the new value.
void TMemberDecor::Modified() { SetStateObj(TStateObj::Modified); }

int TMemberDecor::Id() const { return int(FMember->Id()); }
void TMemberDecor::SetId(int aValue) {
    FMember->SetId(aValue);
    Modified();
}

TDateTime TMemberDecor::Birthday() const { return FMember->Birthday().ValueOrDefault(); }
void TMemberDecor::SetBirthday(TDateTime aValue) {
    FMember->SetBirthday(aValue);
    // Set before Modified, so a listener finds date and flag in agreement: a zero date gives true,
    // a real one false.
    FIsEmptyBirthday = aValue.IsZero();
    Modified();
}

int TMemberDecor::GenderId() const {
    const TNullable<qint64>& g = FMember->GenderId();
    // 0 is a real choice here (Masculino), so a missing gender needs a value of its own instead of
    // 0.
    return g.HasValue() ? int(g.Value()) : NoGender;
}
void TMemberDecor::SetGenderId(int aValue) {
    // Writing back the gender already held, as a form may do while it loads, must not mark the
    // member as modified.
    if (FMember->GenderId() == qint64(aValue)) return;
    FMember->SetGenderId(qint64(aValue));
    Modified();
}

QString TMemberDecor::IdentityCard() const { return TextOf(FMember->IdentityCard()); }
void TMemberDecor::SetIdentityCard(const QString& aValue) {
    FMember->SetIdentityCard(aValue);
    Modified();
}
TDateTime TMemberDecor::IdentityCardExpires() const { return FMember->IdentityCardExpires().ValueOrDefault(); }
void TMemberDecor::SetIdentityCardExpires(TDateTime aValue) {
    FMember->SetIdentityCardExpires(aValue);
    Modified();
}

// 0 is returned both for a missing link and for a linked record whose Id is 0.
int TMemberDecor::JobId() const { return FMember->JobId() ? int(FMember->JobId()->Id()) : 0; }
void TMemberDecor::SetJobId(int aValue) {
    // The linked record is edited in place and the link is not swapped. With no job, SetJobId(5)
    // makes a TJob, links it and gives it Id 5; a later SetJobDescription finds that same record.
    // The two setters therefore work in either order, but changing the Id alone leaves the former
    // description standing.
    EnsureRecord(FMember->JobId(), [this](TJob* r) { FMember->SetJobId(r); }, FRecords)->SetId(aValue);
    Modified();
}
// The placeholder stands for a missing link; a linked record with an empty description reads as
// empty.
QString TMemberDecor::JobDescription() const { return FMember->JobId() ? FMember->JobId()->Description() : NoValueText(); }
void TMemberDecor::SetJobDescription(const QString& aValue) {
    EnsureRecord(FMember->JobId(), [this](TJob* r) { FMember->SetJobId(r); }, FRecords)->SetDescription(aValue);
    Modified();
}
int TMemberDecor::CivilStId() const { return FMember->CivilStId() ? int(FMember->CivilStId()->Id()) : 0; }
void TMemberDecor::SetCivilStId(int aValue) {
    EnsureRecord(FMember->CivilStId(), [this](TCivilSt* r) { FMember->SetCivilStId(r); }, FRecords)->SetId(aValue);
    Modified();
}
QString TMemberDecor::CivilStDescription() const {
    return FMember->CivilStId() ? FMember->CivilStId()->Description() : NoValueText();
}
void TMemberDecor::SetCivilStDescription(const QString& aValue) {
    // Reaches the record SetCivilStId writes to, creating it if this setter runs first.
    EnsureRecord(FMember->CivilStId(), [this](TCivilSt* r) { FMember->SetCivilStId(r); }, FRecords)->SetDescription(aValue);
    Modified();
}
int TMemberDecor::TitleId() const { return FMember->TitleId() ? int(FMember->TitleId()->Id()) : 0; }
void TMemberDecor::SetTitleId(int aValue) {
    EnsureRecord(FMember->TitleId(), [this](TTitle* r) { FMember->SetTitleId(r); }, FRecords)->SetId(aValue);
    Modified();
}
QString TMemberDecor::TitleDescription() const { return FMember->TitleId() ? FMember->TitleId()->Description() : NoValueText(); }
void TMemberDecor::SetTitleDescription(const QString& aValue) {
    EnsureRecord(FMember->TitleId(), [this](TTitle* r) { FMember->SetTitleId(r); }, FRecords)->SetDescription(aValue);
    Modified();
}

QString TMemberDecor::BirthdayReadOnly() const {
    const TNullable<TDateTime>& b = FMember->Birthday();
    // The null test has to come before Value() is read below.
    if (b.IsNull()) return QStringLiteral("Data de nascimento:...");
    // 5 March 1990 reads "Data de nascimento: 05-03-1990".
    return QStringLiteral("Data de nascimento: ") + b.Value().Date().toString(QStringLiteral("dd-MM-yyyy"));
}

QString TMemberDecor::GenderReadOnly() const {
    const TNullable<qint64>& g = FMember->GenderId();
    if (g.IsNull()) return QStringLiteral("Género: Indefinido");
    switch (g.Value()) {
    case 0: return QStringLiteral("Género: Masculino");
    case 1: return QStringLiteral("Género: Feminino");
    case 2: return QStringLiteral("Género: Outro");
    // A held value outside 0 to 2 gives an empty text, unlike null, which reads "Indefinido".
    default: return QString();
    }
}

int TMemberDecor::TrainerId() const { return FMember->TrainerId() ? int(FMember->TrainerId()->Id()) : 0; }
void TMemberDecor::SetTrainerId(int aValue) {
    EnsureRecord(FMember->TrainerId(), [this](TTrainer* r) { FMember->SetTrainerId(r); }, FRecords)->SetId(aValue);
    Modified();
}
QString TMemberDecor::TrainerName() const { return FMember->TrainerId() ? FMember->TrainerId()->Name() : NoValueText(); }
void TMemberDecor::SetTrainerName(const QString& aValue) {
    // Changes the name inside the linked trainer record, so whatever else points to that record
    // sees it too.
    EnsureRecord(FMember->TrainerId(), [this](TTrainer* r) { FMember->SetTrainerId(r); }, FRecords)->SetName(aValue);
    Modified();
}
int TMemberDecor::NutrioId() const { return FMember->NutrioId() ? int(FMember->NutrioId()->Id()) : 0; }
void TMemberDecor::SetNutrioId(int aValue) {
    EnsureRecord(FMember->NutrioId(), [this](TNutrio* r) { FMember->SetNutrioId(r); }, FRecords)->SetId(aValue);
    Modified();
}
QString TMemberDecor::NutrioName() const { return FMember->NutrioId() ? FMember->NutrioId()->Name() : NoValueText(); }
void TMemberDecor::SetNutrioName(const QString& aValue) {
    EnsureRecord(FMember->NutrioId(), [this](TNutrio* r) { FMember->SetNutrioId(r); }, FRecords)->SetName(aValue);
    Modified();
}
// The property says SalesMan while the member's link is SaleManId; both mean the same record.
int TMemberDecor::SalesManId() const { return FMember->SaleManId() ? int(FMember->SaleManId()->Id()) : 0; }
void TMemberDecor::SetSalesManId(int aValue) {
    EnsureRecord(FMember->SaleManId(), [this](TSaleMan* r) { FMember->SetSaleManId(r); }, FRecords)->SetId(aValue);
    Modified();
}
QString TMemberDecor::SalesManName() const { return FMember->SaleManId() ? FMember->SaleManId()->Name() : NoValueText(); }
void TMemberDecor::SetSalesManName(const QString& aValue) {
    EnsureRecord(FMember->SaleManId(), [this](TSaleMan* r) { FMember->SetSaleManId(r); }, FRecords)->SetName(aValue);
    Modified();
}
