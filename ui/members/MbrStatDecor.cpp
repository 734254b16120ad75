/*
 * Each getter reads through to the wrapped status row, and most go on to the row's member, so a
 * change in either shows at the next call. A row without a member is allowed: the getters then
 * answer with 0, false, an empty text or the "no value" text. The row itself must exist, as it is
 * not checked.
 */
#include "MbrStatDecor.h"

#include "DB.Schema.h"
#include "Members.Records.h"

TMbrStatDecor::TMbrStatDecor(TMbrStat* aMbrStat, iObserver* aObserver) : FMbrStat(aMbrStat), FObserver(aObserver) {
    // Paired with the removal in the destructor, which needs the same observer pointer.
    RegisterObserver(aObserver);
}

TMbrStatDecor::~TMbrStatDecor() { RemoveObserver(FObserver); }

qint64 TMbrStatDecor::Id() const { return FMbrStat->Id(); }
void TMbrStatDecor::SetId(qint64 aValue) { FMbrStat->SetId(aValue); }
qint64 TMbrStatDecor::MemberId() const { return FMbrStat->MemberId() ? FMbrStat->MemberId()->Id() : 0; }
QString TMbrStatDecor::CustomCod() const { return FMbrStat->MemberId() ? FMbrStat->MemberId()->CustomCod() : QString(); }
QString TMbrStatDecor::MemberName() const { return FMbrStat->MemberId() ? FMbrStat->MemberId()->Name() : QString(); }
QString TMbrStatDecor::MemberEmail() const { return FMbrStat->MemberId() ? FMbrStat->MemberId()->Email().ValueOrDefault() : QString(); }
QString TMbrStatDecor::MemberCellPhone() const {
    return FMbrStat->MemberId() ? FMbrStat->MemberId()->CellPhone().ValueOrDefault() : QString();
}
QString TMbrStatDecor::MemberBirthday() const {
    const TMember* m = FMbrStat->MemberId();
    // No member and no birthday both end as a zero date, so one test below covers the two.
    const TDateTime b = m ? m->Birthday().ValueOrDefault() : TDateTime();
    return b.IsZero() ? NoValueText() : b.Date().toString(QStringLiteral("dd-MM-yyyy"));
}
bool TMbrStatDecor::MarketingPromotionsAuth() const {
    // Only the stored value 1 counts as permission; any other value, or no member, gives false.
    return FMbrStat->MemberId() && FMbrStat->MemberId()->MarketingPromotionsAuth().ValueOrDefault() == 1;
}
QString TMbrStatDecor::ClubName() const {
    const TMember* m = FMbrStat->MemberId();
    return m && m->ClubId() ? m->ClubId()->Name() : NoValueText();
}
int TMbrStatDecor::MemberStatusId() const { return FMbrStat->MemberStatusId(); }
