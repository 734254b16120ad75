/*
 * Extends the billing view model with a choice of payer, a cash mechanism, a forced new mandate
 * identification and the recurring discount. Edits made here mostly run inside the inherited
 * Change, while the server reads run as named jobs through Tasks(): the first function of a job
 * reads and returns plain values, and the second applies them to the current entity.
 * GetCountMembersDiscGrp also fills in the group's discount, so GroupMinActiveMembers gives 0 for
 * an entity whose group link still carries only its key. FMembersCount holds the last count read
 * and goes back to 0 when the entity is replaced or the group is dropped.
 */
#include "ViewModel.EntDocV2.h"

#include "DB.Client.DiscGrp.h"
#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "EntDocDecor.h"
#include "IBAN.h"
#include "Members.Records.h"
#include "Sys.BindSource.h"

#include <memory>

namespace {

// Copies the record into plain values, so a job's result holds no pointer into what its database
// client read. A null group, or one without a discount, leaves the remaining fields at their
// defaults.
TDiscGrpData GroupDataOf(const TDiscGrp* aGroup) {
    TDiscGrpData d;
    if (!aGroup) return d;
    d.Id = aGroup->Id();
    if (const TDiscoun* x = aGroup->DiscounId()) {
        d.DiscounId = x->Id();
        d.Description = x->Description();
        d.DiscountPerc = x->DiscountPerc();
        d.MinActiveMembers = x->MinActiveMembers();
        d.PromotionalCode = x->PromotionalCode().ValueOrDefault();
    }
    return d;
}

// What the group jobs bring back.
struct TEntDocV2GroupRead {
    bool HasGroup = false;
    TDiscGrpData Group;
    int Count = 0;
    qint64 MemberGroup = 0;
    qint64 MemberClub = 0;
    bool Listed = false;
};

}  // namespace

TViewModelEntDocV2::TViewModelEntDocV2(QObject* aParent) : TViewModelEntDoc(aParent) {}

// The count belonged to the previous entity, so it restarts at 0 until a group job brings a new
// one.
void TViewModelEntDocV2::SetEntDoc(TEntDoc* aEntDoc) {
    TViewModelEntDoc::SetEntDoc(aEntDoc);
    FMembersCount = 0;
}

void TViewModelEntDocV2::Update(TStateObj aStateObj) {
    // Stored before the base runs, so code reached from there already reads the new state through
    // StateObj().
    FStateObj = aStateObj;
    TViewModelEntDoc::Update(aStateObj);
}

int TViewModelEntDocV2::DirectDebitBillId() const { return EntDocDecor() ? EntDocDecor()->DirectDebitBillId() : 0; }

// Members only: for a company it answers false. A member at 0 set to 1 changes and answers true;
// setting 1 again answers false and leaves the record unmodified.
bool TViewModelEntDocV2::SetDirectDebitBillId(int aId) {
    if (!EntDocDecor() || !dynamic_cast<TMember*>(EntDoc()) || DirectDebitBillId() == aId) return false;
    Change([&] { EntDocDecor()->SetDirectDebitBillId(aId); });
    return true;
}

bool TViewModelEntDocV2::SetPayMechCash() {
    if (!EntDocDecor() || EntDocDecor()->PayMechId() == CashId) return false;
    // A local record that ends with this call: SetPayMech has to copy its values, not keep the
    // pointer.
    TPayMech cash;
    cash.SetId(CashId);
    cash.SetDescription(QStringLiteral("Numerário"));
    cash.SetPayMcTyId(int(TPayMcTy::pmtNU));
    cash.SetEnabled(1);
    cash.SetRecVersion(TDateTime::Now());
    SetPayMech(&cash);
    return true;
}

// Writes straight to the wrapper, without the unbinding and rebinding that Change does.
// FMandateIban keeps its value.
void TViewModelEntDocV2::ClearIBAN() {
    if (EntDocDecor() && IsCustomer()) EntDocDecor()->SetIBAN(QString());
}

void TViewModelEntDocV2::NewMandateIdentification(const QString& aIBAN, QString& aNewMandateIdentification) {
    // Filled before the checks, so a caller who is not a customer still gets the current
    // identification back.
    aNewMandateIdentification = EntDocDecor() ? EntDocDecor()->MandateIdentification() : QString();
    if (!EntDocDecor() || !IsCustomer()) return;
    const QString iban = TIBAN::ProcessIBAN(QString(aIBAN).remove(QLatin1Char(' ')));
    const QString old = EntDocDecor()->MandateIdentification();
    EntDocDecor()->SetMandateIdentification(TIBAN::GenerateMandateIdentification(iban, old));
    // Remembers the IBAN this identification was made for, so a later RefreshMandateIdentification
    // with the same IBAN keeps it.
    FMandateIban = iban;
    aNewMandateIdentification = EntDocDecor()->MandateIdentification();
    if (aNewMandateIdentification != old) EntDocDecor()->SetSeqTypeId(0);
}

// A member may choose a mechanism only while it pays itself (0); a company always may. Any other
// entity, or none, gets false.
bool TViewModelEntDocV2::PayMechEnabled() const {
    if (dynamic_cast<const TMember*>(EntDoc())) return DirectDebitBillId() == 0;
    return dynamic_cast<const TEnterpr*>(EntDoc()) != nullptr;
}

bool TViewModelEntDocV2::BankFieldsEnabled() const {
    const TEntDoc* e = EntDoc();
    if (!e || !PayMechEnabled()) return false;
    return !e->PayMechId() || e->PayMechId()->PayMcTyId().ValueOrDefault() == int(TPayMcTy::pmtDD);
}

// ---------------------------------------------------------------- discounts

void TViewModelEntDocV2::ApplyGroupDiscount(const TDiscGrpData& aGroup) {
    // Expects the caller to handle the binding: SetDiscGrp wraps it in Change,
    // GetCountMembersDiscGrp unbinds and rebinds by hand. The new records are owned by
    // GarbageCollector(); the entity is handed plain pointers.
    TEntDoc* e = EntDoc();
    if (!e) return;
    auto* group = GarbageCollector().Add(std::make_unique<TDiscGrp>());
    group->SetId(aGroup.Id);
    auto* d = GarbageCollector().Add(std::make_unique<TDiscoun>());
    d->SetId(aGroup.DiscounId);
    d->SetDescription(aGroup.Description);
    d->SetDiscountPerc(aGroup.DiscountPerc);
    d->SetMinActiveMembers(aGroup.MinActiveMembers);
    if (!aGroup.PromotionalCode.isEmpty()) d->SetPromotionalCode(aGroup.PromotionalCode);
    group->SetDiscounId(d);
    e->SetDiscGrpId(group);
}

void TViewModelEntDocV2::SetDiscGrp(const TDiscGrpData* aGroup) {
    if (!aGroup || !EntDocDecor()) return;
    Change([&] { ApplyGroupDiscount(*aGroup); });
}

void TViewModelEntDocV2::SetIndividualDiscoun(const TDiscoun* aDiscoun) {
    if (!EntDocDecor()) return;
    Change([&] {
        // The group goes first in both cases, so an individual discount never stands beside a
        // group's.
        EntDoc()->SetDiscGrpId(nullptr);
        if (!aDiscoun) {
            EntDoc()->SetDiscounId(nullptr);
            return;
        }
        TEntDocDecor* w = EntDocDecor();
        w->SetDiscounId(int(aDiscoun->Id()));
        w->SetDiscounDesc(aDiscoun->Description());
        w->SetDiscountPerc(aDiscoun->DiscountPerc());
        w->SetDiscounPromotionalCode(aDiscoun->PromotionalCode().ValueOrDefault());
    });
    FMembersCount = 0;
}

void TViewModelEntDocV2::ClearAllDiscount() {
    if (!EntDocDecor()) return;
    Change([&] {
        EntDoc()->SetDiscounId(nullptr);
        EntDoc()->SetDiscGrpId(nullptr);
    });
    FMembersCount = 0;
}

qint64 TViewModelEntDocV2::DiscGrpId() const { return EntDoc() && EntDoc()->DiscGrpId() ? EntDoc()->DiscGrpId()->Id() : 0; }

qint64 TViewModelEntDocV2::ClubId() const {
    const auto* e = dynamic_cast<const TEntity*>(EntDoc());
    return e && e->ClubId() ? e->ClubId()->Id() : 0;
}

// 0 also while the group's discount has not been read. BelowMinimum then stays quiet: 3 members
// against 0 gives false, against 5 gives true.
int TViewModelEntDocV2::GroupMinActiveMembers() const {
    const TEntDoc* e = EntDoc();
    return e && e->DiscGrpId() && e->DiscGrpId()->DiscounId() ? e->DiscGrpId()->DiscounId()->MinActiveMembers() : 0;
}

// The missing group is tested before the club: group 0 with clubs 4 and 7 gives NoGroup, group 12
// with the same clubs gives OtherClub, group 12 with clubs 4 and 4 gives an empty text.
QString TViewModelEntDocV2::DiscGrpByMemberRefusal(qint64 aMemberGroupId, qint64 aMemberClubId, qint64 aOwnClubId) {
    if (aMemberGroupId <= 0) return NoGroup;
    if (aMemberClubId != aOwnClubId) return OtherClub;
    return QString();
}

void TViewModelEntDocV2::SetDiscGrpByMember(qint64 aMemberId, std::function<void(bool, const QString&)> aDone) {
    // aDone is not called on this path, so a caller must not wait for it.
    if (!EntDoc() || aMemberId <= 0) return;
    Tasks().Run(
        QStringLiteral("groupByMember"),
        [aMemberId] {
            // A member that is not found leaves the ids at 0, which later reads as having no
            // group.
            TEntDocV2GroupRead r;
            TDBClientMember members;
            if (const TMember* m = members.Get(qint32(aMemberId), false)) {
                r.MemberGroup = m->DiscGrpId() ? m->DiscGrpId()->Id() : 0;
                r.MemberClub = m->ClubId() ? m->ClubId()->Id() : 0;
            }
            if (r.MemberGroup > 0) {
                TDBClientDiscGrp groups;
                if (const TDiscGrp* g = groups.Get(qint32(r.MemberGroup))) {
                    r.Group = GroupDataOf(g);
                    r.HasGroup = true;
                }
                r.Count = TDBClientMember().GetCountMembersByDiscGrp(qint32(r.MemberGroup));
            }
            return r;
        },
        [this, aDone](TEntDocV2GroupRead&& r) {
            // A group id whose record could not be read is passed as 0, so it is refused with
            // NoGroup and an empty discount is never applied.
            const QString refusal = DiscGrpByMemberRefusal(r.HasGroup ? r.MemberGroup : 0, r.MemberClub, ClubId());
            if (!refusal.isEmpty() || !EntDocDecor()) {
                if (aDone) aDone(false, refusal);
                return;
            }
            SetDiscGrp(&r.Group);
            FMembersCount = r.Count;
            if (aDone) aDone(true, GroupTaken);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}

void TViewModelEntDocV2::GetCountMembersDiscGrp(std::function<void(int)> aDone, std::function<void(const QString&)> aFailed) {
    const qint64 group = DiscGrpId();
    // Without a group the answer comes at once, inside this call, and no job starts.
    if (group <= 0) {
        FMembersCount = 0;
        if (aDone) aDone(0);
        return;
    }
    Tasks().Run(
        QStringLiteral("groupCount"),
        [group] {
            TEntDocV2GroupRead r;
            TDBClientDiscGrp groups;
            if (const TDiscGrp* g = groups.Get(qint32(group))) {
                r.Group = GroupDataOf(g);
                r.HasGroup = true;
            }
            r.Count = TDBClientMember().GetCountMembersByDiscGrp(qint32(group));
            return r;
        },
        [this, group, aDone](TEntDocV2GroupRead&& r) {
            // The entity's link carries the key only: its discount comes
            // from the group read, which is no change of the user's.
            if (r.HasGroup && DiscGrpId() == group) {
                // Unbinds and rebinds by hand because Change would also mark the record Modified.
                // The check above drops a discount read for group 12 if the entity has moved to
                // group 15 meanwhile.
                TBindSource* b = pbsEntDoc();
                b->SetActive(false);
                ApplyGroupDiscount(r.Group);
                RefreshBinding();
            }
            FMembersCount = r.Count;
            if (aDone) aDone(r.Count);
        },
        [aFailed](const QString& aError) {
            if (aFailed) aFailed(aError);
        });
}

void TViewModelEntDocV2::IsMemberinDiscGrp(std::function<void(bool)> aDone, std::function<void(const QString&)> aFailed) {
    // The ids are read here and captured by value, so the job never touches the entity.
    const qint64 group = DiscGrpId();
    const qint64 club = ClubId();
    const qint64 self = EntDoc() ? EntDoc()->Id() : 0;
    if (group <= 0) {
        if (aDone) aDone(false);
        return;
    }
    Tasks().Run(
        QStringLiteral("groupMember"),
        [group, club, self] {
            TDBClientMember members;
            bool listed = false;
            // The list is narrowed to the entity's own club; a null list counts as not listed.
            if (const auto list = members.GetByDiscountGroup(qint32(group), qint32(club)))
                for (const TMember* m : *list)
                    if (m->Id() == self) listed = true;
            return listed;
        },
        [aDone](bool&& aListed) {
            if (aDone) aDone(aListed);
        },
        [aFailed](const QString& aError) {
            if (aFailed) aFailed(aError);
        });
}
