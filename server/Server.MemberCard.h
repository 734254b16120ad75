#pragma once
// The member card the trainers' and nutritionists' pages read
// (TSMTrainerMemberWallet.GetMemberDetail, TSMNutrioMemberWallet.GetMemberDetail):
// the member's facts, the last entry, whether the quotas are paid, the staff
// names and the interest flags. Nothing is invented: a member without gender
// gets GenderId -1 and one without birthday a zero Birthday, so a page can
// refuse it.

#include <QByteArray>
#include <QtGlobal>

class TMember;
class TMemberDetailView;
class TObjectArena;
class TServerStore;

namespace ServerMemberCard {

constexpr qint32 kNoGender = -1;

// The card of the member, made in aArena; null when no member has the id.
TMemberDetailView* MemberCard(TServerStore& aStore, qint64 aMemberId, TObjectArena& aArena);
// What every member card copies as stored: the names, contacts, state,
// birthday, tags, club, trainer and nutritionist.
void CopyMemberFacts(const TMember& aMember, TMemberDetailView& aCard);
// The card as a method's answer: its JSON, or null.
QByteArray MemberCardJson(TServerStore& aStore, qint64 aMemberId);
// True when the member owes nothing: no unpaid or suspended quota begun by
// today with an amount still open.
bool PaymentOk(TServerStore& aStore, qint64 aMemberId);

}  // namespace ServerMemberCard
