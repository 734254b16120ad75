/*
 * Presents a discount group and its discount record as bindable properties. Reads go straight to
 * the records and give 0 or empty text when the discount is missing, while the discount setters
 * first get the record from Discount, then write to it and set the state to Modified.
 */
#include "DiscGrpDecor.h"

#include "DB.Schema.h"
#include "Members.Records.h"
#include "Sys.FormatSettings.h"

// Only a reference to the collector is kept, so the one passed in has to outlive this object.
TDiscGrpDecor::TDiscGrpDecor(TDiscGrp* aDiscGrp, iObserver* aiObserver, TGarbageCollector* aRecords)
    : FDiscGrp(aDiscGrp), FiObserver(aiObserver), FRecords(aRecords ? *aRecords : GarbageCollector()) {
    RegisterObserver(FiObserver);
}

TDiscGrpDecor::~TDiscGrpDecor() { RemoveObserver(FiObserver); }

TDiscoun* TDiscGrpDecor::Discount() {
    return EnsureRecord(FDiscGrp->DiscounId(), [this](TDiscoun* r) { FDiscGrp->SetDiscounId(r); }, FRecords);
}

int TDiscGrpDecor::DiscGrpId() const { return FDiscGrp ? int(FDiscGrp->Id()) : 0; }
void TDiscGrpDecor::SetDiscGrpId(int aValue) {
    FDiscGrp->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}
int TDiscGrpDecor::DiscounId() const { return FDiscGrp && FDiscGrp->DiscounId() ? int(FDiscGrp->DiscounId()->Id()) : 0; }
void TDiscGrpDecor::SetDiscounId(int aValue) {
    // Gives the group's current record another id rather than pointing the group to another
    // discount.
    Discount()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TDiscGrpDecor::DiscounDesc() const {
    const TDiscoun* d = FDiscGrp ? FDiscGrp->DiscounId() : nullptr;
    // A percentage without a description shows nothing.
    if (!d || d->Description().isEmpty()) return QString();
    return QStringLiteral("%1 % - %2").arg(TFormatSettings::FormatFloat(QStringLiteral("0.00"), d->DiscountPerc()), d->Description());
}
void TDiscGrpDecor::SetDiscounDesc(const QString& aValue) {
    // Takes the bare description, not the composed text that DiscounDesc returns.
    Discount()->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}
int TDiscGrpDecor::DiscounMinActiveMembers() const {
    return FDiscGrp && FDiscGrp->DiscounId() ? FDiscGrp->DiscounId()->MinActiveMembers() : 0;
}
void TDiscGrpDecor::SetDiscounMinActiveMembers(int aValue) {
    Discount()->SetMinActiveMembers(aValue);
    SetStateObj(TStateObj::Modified);
}
double TDiscGrpDecor::DiscGrpDiscountPerc() const { return FDiscGrp && FDiscGrp->DiscounId() ? FDiscGrp->DiscounId()->DiscountPerc() : 0.0; }
void TDiscGrpDecor::SetDiscGrpDiscountPerc(double aValue) {
    Discount()->SetDiscountPerc(aValue);
    SetStateObj(TStateObj::Modified);
}
