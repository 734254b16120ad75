/*
 * Builds a member's card by loading the member, copying its stored facts and adding values worked
 * out by query, such as the last entry and the payment state. MemberCard puts both the member and
 * the card in the caller's arena, so the card lives only as long as that arena. MemberCardJson
 * wraps it with an arena of its own and returns text. CopyMemberFacts and PaymentOk also stand
 * alone for callers that need just that part.
 */
#include "Server.MemberCard.h"

#include "Server.AreaKit.h"
#include "Server.Call.h"
#include "Server.MemberFigures.h"
#include "Server.Store.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QSqlQuery>

namespace ServerMemberCard {

namespace {

constexpr int kCardUnpaid = int(TPPState::ppsUnpaid);
constexpr int kCardStandby = int(TPPState::ppsStandby);

}  // namespace

bool PaymentOk(TServerStore& aStore, qint64 aMemberId) {
    // Midnight at the start of tomorrow, compared with "<", takes in quotas that begin at any time
    // today.
    const qint64 tomorrow = ServerKit::NowOf(aStore).DatePart().AddDays(1).Ms();
    // Each quota is tested by itself, so credit over on one does not pay another. A debit of 30
    // with discount 5 and credit 25 leaves 0 and is paid; credit 24.99 leaves 0.01 and counts as
    // owing. The 0.005 margin absorbs rounding in the sums.
    const qint64 owing = ServerKit::FirstKey(
        aStore,
        QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE COALESCE(\"MemberId\", \"EntityId\") = ? AND \"PPStateId\" IN (?, ?) "
                       "AND \"BeginDate\" < ? AND \"Debit\" - COALESCE(\"DiscountPerPay\", 0) - COALESCE(\"Credit\", 0) > 0.005"),
        {aMemberId, kCardUnpaid, kCardStandby, tomorrow});
    return owing == 0;
}

// Text without a value becomes empty and a missing state 0. Birthday, club and staff are set only
// when present; otherwise the card keeps the values it was made with.
void CopyMemberFacts(const TMember& m, TMemberDetailView& v) {
    v.SetId(qint32(m.Id()));
    v.SetName(m.Name());
    v.SetCustomCod(m.CustomCod());
    v.SetEmail(m.Email().ValueOr(QString()));
    v.SetCellPhone(m.CellPhone().ValueOr(QString()));
    v.SetMemberStatus(m.MemberStatusId().ValueOr(0));
    if (m.Birthday().HasValue()) v.SetBirthday(m.Birthday().Value());
    v.SetTagNames(m.TagNames().ValueOr(QString()));
    v.SetMarketingPromotionsAuth(m.MarketingPromotionsAuth().ValueOr(0) != 0);
    // The AI generators read the consent from the card.
    v.SetDataProcessingAuth(m.DataProcessingAuth());
    if (const TClub* club = m.ClubId()) v.SetClubId(qint32(club->Id()));
    if (const TTrainer* t = m.TrainerId()) {
        v.SetTrainerId(qint32(t->Id()));
        v.SetTrainerName(t->Name());
    }
    if (const TNutrio* n = m.NutrioId()) {
        v.SetNutrioId(qint32(n->Id()));
        v.SetNutrioName(n->Name());
    }
}

TMemberDetailView* MemberCard(TServerStore& aStore, qint64 aMemberId, TObjectArena& aArena) {
    auto* m = ServerKit::LoadAs<TMember>(aStore, aMemberId, aArena);
    if (!m) return nullptr;
    auto* v = aArena.Make<TMemberDetailView>();
    CopyMemberFacts(*m, *v);
    v->SetCancellationRisk(m->CancellationRiskId().ValueOr(0));
    // The one last entry every screen shows (the wallets' too).
    v->SetLastEntryDate(MemberFigures::LastEntry(aStore, m->Id()));
    v->SetPaymentOk(PaymentOk(aStore, m->Id()));
    // The value -1 keeps "no gender" apart from a stored 0.
    v->SetGenderId(m->GenderId().HasValue() ? qint32(m->GenderId().Value()) : kNoGender);
    v->SetRegistrationDate(m->EntityCreatedDate());
    v->SetNoAssessment(m->NoAssessment() != 0);
    v->SetNoWorkout(m->NoWorkout() != 0);
    v->SetNoNutritionPlan(m->NoNutritionPlan() != 0);
    // The party's picture; the member's own when the party has none.
    const TPhoto* photo = m->EntityPhotoId() ? m->EntityPhotoId() : m->PhotoId();
    if (photo) {
        v->SetPhotoId(qint32(photo->Id()));
        v->SetPhotoRecversion(photo->RecVersion());
    }
    if (const TSaleMan* s = m->SaleManId()) {
        v->SetSaleManId(qint32(s->Id()));
        v->SetSaleManName(s->Name());
    }
    return v;
}

QByteArray MemberCardJson(TServerStore& aStore, qint64 aMemberId) {
    TObjectArena arena;
    TMemberDetailView* card = MemberCard(aStore, aMemberId, arena);
    // The JSON is built while the local arena still holds the card. An unknown member gives the
    // JSON word null, not an empty answer.
    return card ? JsonOf(card) : QByteArray("null");
}

}  // namespace ServerMemberCard
