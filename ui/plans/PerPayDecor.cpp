/*
 * Wraps one payment period of a plan for bound controls and works out what is still owed. The
 * static functions build on each other: the member's percentage applies to the open amount, and
 * the resulting part is taken off the pending sum and added to the discount until the period is
 * paid. They take any TPerPay, so they also work without a wrapper. Setters write to the wrapped
 * record and then mark it as modified.
 */
#include "PerPayDecor.h"

#include "DB.Schema.h"
#include "Sys.Math.h"

#include <memory>

namespace {

constexpr int kPerPayDecorStandby = int(TPPState::ppsStandby);
constexpr int kPerPayDecorAuthorized = int(TPPState::ppsAuthorized);

QString PerPayDecorDate(TDateTime aDate) { return aDate.Date().toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

TPerPayDecor::TPerPayDecor(TPerPay* aPerPay, iObserver* aiObserver) : FPerPay(aPerPay), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}

TPerPayDecor::~TPerPayDecor() { RemoveObserver(FiObserver); }

QString TPerPayDecor::StateText(int aPPStateId) {
    switch (aPPStateId) {
    case int(TPPState::ppsUnpaid): return QStringLiteral("Pendente / Em dívida");
    case int(TPPState::ppsPaid): return QStringLiteral("Liquidada");
    case int(TPPState::ppsStandby): return QStringLiteral("Suspensa");
    case int(TPPState::ppsAuthorized): return QStringLiteral("Autorizada");
    case int(TPPState::ppsCancel): return QStringLiteral("Cancelada");
    // An id outside the listed states gives an empty text, not an error.
    default: return QString();
    }
}

// The percentage counts only if the plan accepts customer discounts (CustomerDiscount is 1) and
// the member has a discount assigned. If a link in that chain is missing the result is 0, which
// MemberDiscountPart takes as no discount.
double TPerPayDecor::MemberDiscountPercent(const TPerPay& p) {
    const TPerProd* plan = p.PerProdId();
    const TMember* member = p.MemberId();
    if (!plan || plan->CustomerDiscount() != 1 || !member || !member->DiscounId()) return 0;
    return member->DiscounId()->DiscountPerc();
}

// What is left before the member's discount. A debit of 50 with a period discount of 5 and a
// credit of 20 leaves 25.
double TPerPayDecor::OpenAmount(const TPerPay& p) { return p.Debit() - p.DiscountPerPay() - p.Credit(); }

// The percentage is taken from the open amount, not from the full debit: 10 percent of an open 25
// is 2.50. PendentOf and DiscountOf both use this rounded figure, so what one takes off is exactly
// what the other adds.
double TPerPayDecor::MemberDiscountPart(const TPerPay& p) {
    const double percent = MemberDiscountPercent(p);
    if (percent == 0) return 0;
    return TSysMath::SMRoundTo(TSysMath::ValueOfPercentage(percent, OpenAmount(p)), -2);
}

// A paid period owes nothing, whatever its amounts say. Otherwise, with 25 open and a member's
// part of 2.50, 22.50 is pending.
double TPerPayDecor::PendentOf(const TPerPay& p) {
    if (p.PPStateId() == int(TPPState::ppsPaid)) return 0;
    return OpenAmount(p) - MemberDiscountPart(p);
}

// For a paid period the stored discount is the whole answer. Before that the member's part is
// still only calculated, so it is added to the stored value: 0 stored and a part of 2.50 give
// 2.50.
double TPerPayDecor::DiscountOf(const TPerPay& p) {
    if (p.PPStateId() == int(TPPState::ppsPaid)) return p.Discount();
    return p.Discount() + MemberDiscountPart(p);
}

void TPerPayDecor::MarkModified() { SetStateObj(TStateObj::Modified); }

TDateTime TPerPayDecor::BeginDate() const { return FPerPay->BeginDate(); }
void TPerPayDecor::SetBeginDate(TDateTime aValue) {
    // Only the date is stored; a time of day from the control is cut off, here and in SetEndDate.
    FPerPay->SetBeginDate(aValue.DatePart());
    MarkModified();
}
TDateTime TPerPayDecor::EndDate() const { return FPerPay->EndDate(); }
void TPerPayDecor::SetEndDate(TDateTime aValue) {
    FPerPay->SetEndDate(aValue.DatePart());
    MarkModified();
}
int TPerPayDecor::PPStateId() const { return int(FPerPay->PPStateId()); }
void TPerPayDecor::SetPPStateId(int aValue) {
    FPerPay->SetPPStateId(aValue);
    MarkModified();
}
double TPerPayDecor::Debit() const { return FPerPay->Debit(); }
void TPerPayDecor::SetDebit(double aValue) {
    FPerPay->SetDebit(aValue);
    MarkModified();
}
// The credit shown leaves out the stored discount: 30 credited with a discount of 5 reads as 25.
// OpenAmount works with the full stored credit instead.
double TPerPayDecor::Credit() const { return FPerPay->Credit() - FPerPay->Discount(); }
void TPerPayDecor::SetCredit(double aValue) {
    FPerPay->SetCredit(aValue);
    MarkModified();
}
// Reads through DiscountOf, so until the period is paid the value can include the member's part as
// well as the stored discount.
double TPerPayDecor::Discount() const { return DiscountOf(*FPerPay); }
void TPerPayDecor::SetDiscount(double aValue) {
    FPerPay->SetDiscount(aValue);
    MarkModified();
}
double TPerPayDecor::Pendent() const { return PendentOf(*FPerPay); }
double TPerPayDecor::DiscountPerPay() const { return FPerPay->DiscountPerPay(); }
void TPerPayDecor::SetDiscountPerPay(double aValue) {
    FPerPay->SetDiscountPerPay(aValue);
    MarkModified();
}
QString TPerPayDecor::ProductDescription() const {
    const TPerProd* plan = FPerPay->PerProdId();
    return plan ? plan->Description() : QString();
}
QString TPerPayDecor::ProductCodAndDescription() const {
    const TPerProd* plan = FPerPay->PerProdId();
    return plan ? plan->ProductCode() + QStringLiteral(" - ") + plan->Description() : QString();
}
QString TPerPayDecor::PPStateDescription() const { return StateText(PPStateId()); }
int TPerPayDecor::PPStateSuspended() const { return PPStateId() == kPerPayDecorStandby ? 1 : 0; }
// Suspended and authorized are two views of the single state id, so both can't be 1 at once. Any
// value other than 1 sets ppsUnpaid; the state held before is not remembered.
void TPerPayDecor::SetPPStateSuspended(int aValue) { SetPPStateId(aValue == 1 ? kPerPayDecorStandby : int(TPPState::ppsUnpaid)); }
int TPerPayDecor::PPStateAuthorized() const { return PPStateId() == kPerPayDecorAuthorized ? 1 : 0; }
void TPerPayDecor::SetPPStateAuthorized(int aValue) { SetPPStateId(aValue == 1 ? kPerPayDecorAuthorized : int(TPPState::ppsUnpaid)); }
qint64 TPerPayDecor::ProductId() const { return FPerPay->PerProdId() ? FPerPay->PerProdId()->Id() : 0; }
void TPerPayDecor::SetProductId(qint64 aValue) {
    // The id is kept in the linked plan, so a missing plan is created first. The garbage collector
    // owns it and the record holds just the pointer. An existing plan has its own id changed.
    if (!FPerPay->PerProdId()) {
        FPerPay->SetPerProdId(GarbageCollector().Add(std::make_unique<TPerProd>()));
    }
    FPerPay->PerProdId()->SetId(aValue);
    MarkModified();
}
bool TPerPayDecor::HasEnt_Pro() const { return FPerPay->Ent_ProId() != nullptr; }
qint64 TPerPayDecor::Id() const { return FPerPay->Id(); }
QString TPerPayDecor::Remarks() const { return FPerPay->Remarks().ValueOrDefault(); }
void TPerPayDecor::SetRemarks(const QString& aValue) {
    FPerPay->SetRemarks(aValue);
    MarkModified();
}
QString TPerPayDecor::LastChanged() const {
    const TNullable<TDateTime> changed = FPerPay->Changed();
    // A change date counts only if it is present and not zero; otherwise no text is built from it.
    const bool dated = changed.HasValue() && !changed.Value().IsZero();
    if (const TUserX* user = FPerPay->UserXId()) {
        if (!dated) return QString();
        return user->UserName() + QStringLiteral(" @ ") + changed.Value().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy HH:mm:ss"));
    }
    // Without a user, only a dated suspension is credited to "Sistema"; other states give an empty
    // text.
    if (dated && PPStateId() == kPerPayDecorStandby)
        return QStringLiteral("Sistema @ ") + changed.Value().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy HH:mm:ss"));
    return QString();
}
QString TPerPayDecor::ExcludedDirectDebitDesc() const {
    return FPerPay->ExcludedDirectDebit() == 1 ? QStringLiteral("Excluída do processamento de débito") : QString();
}
// Derived from ProductDescription, so a period without a plan gives an empty text here too.
QString TPerPayDecor::ProductDescriptionUpper() const { return ProductDescription().toUpper(); }
QString TPerPayDecor::BeginEndDateDesc() const {
    return QStringLiteral("%1 a %2").arg(PerPayDecorDate(FPerPay->BeginDate()), PerPayDecorDate(FPerPay->EndDate()));
}
