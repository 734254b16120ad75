/*
 * Reads every column text from the wrapped record at the moment it is asked for; nothing is
 * cached, so a change of the record shows at the next read. The getters walk from the passage to a
 * linked object, test each pointer on the way and fall back to a default value. Columns that
 * belong to members go through AccReqMember first. The record is only borrowed and must stay alive
 * for as long as the getters are called.
 */
#include "AccReqDecor.h"

#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"
#include "SysMisc.h"

namespace {

// Gives null both for a passage without an entity and for an entity that is not a TMember, so one
// test in the caller covers the two cases.
const TMember* AccReqMember(const TAccReq& aRow) { return dynamic_cast<const TMember*>(aRow.EntityId()); }

// With aNo left out a false flag gives an empty text, which keeps the two blocking columns blank;
// SponsorCalc and ValidAccess pass "Não" instead.
QString AccReqYes(bool aYes, const QString& aNo = QString()) { return aYes ? QStringLiteral("Sim") : aNo; }

}  // namespace

// The observer is kept in FiObserver so that the destructor removes the very one registered here.
TAccReqDecor::TAccReqDecor(TAccReq* aAccReq, iObserver* aiObserver) : FiObserver(aiObserver), FAccReq(aAccReq) {
    if (FiObserver) RegisterObserver(FiObserver);
}

TAccReqDecor::~TAccReqDecor() {
    if (FiObserver) RemoveObserver(FiObserver);
}

// Without a record the id reads 0 and SetId does nothing.
qint64 TAccReqDecor::Id() const { return FAccReq ? FAccReq->Id() : 0; }

void TAccReqDecor::SetId(qint64 aValue) {
    if (FAccReq) FAccReq->SetId(aValue);
}

TDateTime TAccReqDecor::CheckIn() const { return FAccReq ? FAccReq->CheckIn() : TDateTime(); }

TDateTime TAccReqDecor::CheckOut() const { return FAccReq ? FAccReq->CheckOut().ValueOrDefault() : TDateTime(); }

QString TAccReqDecor::CardNumber() const { return FAccReq ? FAccReq->CardNumber().ValueOrDefault() : QString(); }

QString TAccReqDecor::EntityIdName() const { return FAccReq && FAccReq->EntityId() ? FAccReq->EntityId()->Name() : QString(); }

QString TAccReqDecor::CustomCodValue() const {
    const TMember* m = FAccReq ? AccReqMember(*FAccReq) : nullptr;
    return m ? m->CustomCod() : QString();
}

// The caller supplies the day, so rows reckoned with the same aToday agree with each other.
QString TAccReqDecor::BirthdayCalc(const TDateTime& aToday) const {
    const TMember* m = FAccReq ? AccReqMember(*FAccReq) : nullptr;
    // A birthday can be missing in two ways, as a null field or as a stored zero date; without the
    // second test a zero date would be turned into an age. The null test stands first because
    // Value() is read after it.
    if (!m || m->Birthday().IsNull() || m->Birthday().Value().IsZero()) return QString();
    return QString::number(TSysMisc::AgeOfAPerson(m->Birthday().Value(), aToday));
}

QString TAccReqDecor::GenderIdCalc() const {
    const TMember* m = FAccReq ? AccReqMember(*FAccReq) : nullptr;
    if (!m || m->GenderId().IsNull()) return QString();
    // The field holds a plain number, which must be cast to TGender for the translator to pick
    // that enum's texts.
    return TEnumTranslator::Translate(static_cast<TGender>(m->GenderId().Value()));
}

QString TAccReqDecor::EntityIdCellPhone() const {
    const TMember* m = FAccReq ? AccReqMember(*FAccReq) : nullptr;
    return m ? m->CellPhone().ValueOrDefault() : QString();
}

QString TAccReqDecor::EntityIdEmail() const {
    return FAccReq && FAccReq->EntityId() ? FAccReq->EntityId()->Email().ValueOrDefault() : QString();
}

QString TAccReqDecor::EntityIdTagNames() const {
    return FAccReq && FAccReq->EntityId() ? FAccReq->EntityId()->TagNames().ValueOrDefault() : QString();
}

// This is the club of the entity's own record; ClubIdName reads the club of the passage, and the
// two can differ.
QString TAccReqDecor::EntityIdClubIdName() const {
    const TEntity* e = FAccReq ? FAccReq->EntityId() : nullptr;
    return e && e->ClubId() ? e->ClubId()->Name() : QString();
}

QString TAccReqDecor::ClubIdName() const { return FAccReq && FAccReq->ClubId() ? FAccReq->ClubId()->Name() : QString(); }

QString TAccReqDecor::AccZoneIdDescription() const {
    return FAccReq && FAccReq->AccZoneId() ? FAccReq->AccZoneId()->Description() : QString();
}

QString TAccReqDecor::AccDevIdInDeviceName() const {
    return FAccReq && FAccReq->AccDevIdIn() ? FAccReq->AccDevIdIn()->DeviceName() : QString();
}

QString TAccReqDecor::AccDevIdOutDeviceName() const {
    return FAccReq && FAccReq->AccDevIdOut() ? FAccReq->AccDevIdOut()->DeviceName() : QString();
}

QString TAccReqDecor::ProductDescritionCalc() const {
    return FAccReq && FAccReq->PerProdId() ? FAccReq->PerProdId()->Description() : QString();
}

QString TAccReqDecor::ProdGrpDescriptionCalc() const {
    const TPerProd* p = FAccReq ? FAccReq->PerProdId() : nullptr;
    return p && p->ProdGrpId() ? p->ProdGrpId()->Description() : QString();
}

// Three links deep: product, its group, the group's ProdGTId. A break at any step gives an empty
// text.
QString TAccReqDecor::ProdGtDescriptionCalc() const {
    const TPerProd* p = FAccReq ? FAccReq->PerProdId() : nullptr;
    return p && p->ProdGrpId() && p->ProdGrpId()->ProdGTId() ? p->ProdGrpId()->ProdGTId()->Description() : QString();
}

// Accesses done before accesses allowed: 3 done and 10 allowed give "3/10". A null count falls
// back to its default, so the slash is shown for every record.
QString TAccReqDecor::DoneAndAllowedCalc() const {
    if (!FAccReq) return QString();
    return QStringLiteral("%1/%2").arg(FAccReq->DoneAccess().ValueOrDefault()).arg(FAccReq->AllowedAccess().ValueOrDefault());
}

// A missing record counts as a flag that is not set, so this column and ValidAccess then read
// "Não" rather than empty.
QString TAccReqDecor::SponsorCalc() const { return AccReqYes(FAccReq && FAccReq->Sponsor() == 1, QStringLiteral("Não")); }

QString TAccReqDecor::ValidAccess() const { return AccReqYes(FAccReq && FAccReq->ValidAccess() == 1, QStringLiteral("Não")); }

QString TAccReqDecor::BlockCheckIn() const { return AccReqYes(FAccReq && FAccReq->BlockCheckIn() == 1); }

QString TAccReqDecor::BlockCheckOut() const { return AccReqYes(FAccReq && FAccReq->BlockCheckOut() == 1); }

// This name and the next two are links of the member, not of the passage, so they stay empty for
// any other kind of entity.
QString TAccReqDecor::EntityIdTrainerIdName() const {
    const TMember* m = FAccReq ? AccReqMember(*FAccReq) : nullptr;
    return m && m->TrainerId() ? m->TrainerId()->Name() : QString();
}

QString TAccReqDecor::EntityIdSalesmanIdName() const {
    const TMember* m = FAccReq ? AccReqMember(*FAccReq) : nullptr;
    return m && m->SaleManId() ? m->SaleManId()->Name() : QString();
}

QString TAccReqDecor::EntityIdNutrioIdName() const {
    const TMember* m = FAccReq ? AccReqMember(*FAccReq) : nullptr;
    return m && m->NutrioId() ? m->NutrioId()->Name() : QString();
}
