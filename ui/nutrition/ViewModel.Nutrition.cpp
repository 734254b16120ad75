/*
 * Decides what the nutrition screen may do with a record, a member or a tab, mostly through static
 * functions that depend on their arguments alone. The loaded data sits in the child FProfile:
 * LoadMemberDetail checks the id, lets FProfile load and then judges the card it holds. MemberId,
 * MemberDetailView and Member read that same profile, so they change with each load.
 */
#include "ViewModel.Nutrition.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "ViewModel.MemberProfile.h"

#include <QPointer>

#include <limits>

TViewModelNutrition::TViewModelNutrition(QObject* aParent)
    : TViewModelBase(aParent), FProfile(new TViewModelMemberProfile(TMemberProfileOptions::Nutrition(), this)) {}

TViewModelNutrition::~TViewModelNutrition() = default;

TViewModelNutrition::TSaveAction TViewModelNutrition::SaveActionOf(TTab aTab) {
    // Every tab is listed and there is no default, so a compiler that checks enum switches can
    // point out a tab added later.
    switch (aTab) {
    case TTab::MealPlan:
    case TTab::Assessment: return TSaveAction::AskNotify;
    case TTab::Questionnaires:
    case TTab::FoodDiary:
    case TTab::Recommendations: return TSaveAction::Direct;
    case TTab::Member:
    case TTab::Notes: break;
    }
    return TSaveAction::None;
}

QString TViewModelNutrition::TabVisitInfo(TTab aTab, const TMember* aMember) {
    if (!aMember) return QString();
    switch (aTab) {
    case TTab::MealPlan:
    // Meal plan and food diary depend on the same flag of the member.
    case TTab::FoodDiary: return aMember->NoNutritionPlan() ? NoNutritionPlanInfo : QString();
    case TTab::Assessment: return aMember->NoAssessment() ? NoAssessmentInfo : QString();
    default: break;
    }
    return QString();
}

bool TViewModelNutrition::TabEnabled(TTab aTab, TTab aActive, bool aHasChanges, bool aNotesAllowed) {
    // Tested first, so unsaved changes never affect this tab. With changes on Assessment, MealPlan
    // is disabled, Assessment stays enabled and Notes follows its permission alone.
    if (aTab == TTab::Notes) return aNotesAllowed;
    return !aHasChanges || aTab == aActive;
}

bool TViewModelNutrition::HostsEditor(TTab aTab) { return aTab != TTab::Member && aTab != TTab::Notes; }

// In the first three types Id is the member's own; in the plan and assessment rows Id names the
// plan or assessment, hence MemberId. A null record fails every cast and gives 0. Plain TNutPMbr
// and TNutAsst have no branch here, though RecordOnTabOf accepts them.
qint64 TViewModelNutrition::MemberIdOf(const TDBObject* aRecord) {
    if (const auto* m = dynamic_cast<const TMember*>(aRecord)) return m->Id();
    if (const auto* m = dynamic_cast<const TMemberView*>(aRecord)) return m->Id();
    if (const auto* w = dynamic_cast<const TNutrioMemberWalletView*>(aRecord)) return w->Id();
    if (const auto* p = dynamic_cast<const TNutPMbrView*>(aRecord)) return p->MemberId();
    if (const auto* a = dynamic_cast<const TNutAsstView*>(aRecord)) return a->MemberId();
    return 0;
}

TViewModelNutrition::TRecordOnTab TViewModelNutrition::RecordOnTabOf(const TDBObject* aRecord) {
    if (const auto* p = dynamic_cast<const TNutPMbrView*>(aRecord)) return {TTab::MealPlan, p->Id()};
    if (const auto* p = dynamic_cast<const TNutPMbr*>(aRecord)) return {TTab::MealPlan, p->Id()};
    if (const auto* a = dynamic_cast<const TNutAsstView*>(aRecord)) return {TTab::Assessment, a->Id()};
    if (const auto* a = dynamic_cast<const TNutAsst*>(aRecord)) return {TTab::Assessment, a->Id()};
    // The defaults of TRecordOnTab apply, also for null.
    return {};
}

qint64 TViewModelNutrition::ChosenMemberIdOf(const TDBObject* aRecord) {
    if (const auto* m = dynamic_cast<const TMemberView*>(aRecord)) return m->Id();
    if (const auto* d = dynamic_cast<const TMemberDetailView*>(aRecord)) return d->Id();
    return 0;
}

TViewModelNutrition::TLoadOutcome TViewModelNutrition::OutcomeOf(const TMemberDetailView* aCard) {
    if (!aCard) return TLoadOutcome::NotFound;
    // Gender 0 passes, -1 does not: a card with a birthday and gender 0 counts as Loaded.
    if (aCard->Birthday().IsZero() || aCard->GenderId() < 0) return TLoadOutcome::Refused;
    return TLoadOutcome::Loaded;
}

QString TViewModelNutrition::OutcomeText(TLoadOutcome aOutcome) {
    switch (aOutcome) {
    case TLoadOutcome::NotFound: return MemberNotFound;
    case TLoadOutcome::Refused: return MissingBirthdayOrGender;
    // Failed also ends here with an empty text, because its message arrives as the second argument
    // of the load callback.
    default: break;
    }
    return QString();
}

void TViewModelNutrition::LoadMemberDetail(qint64 aMemberId, std::function<void(TLoadOutcome, const QString&)> aDone) {
    // Ids beyond 32 bits name no member the server can be asked for.
    if (aMemberId <= 0 || aMemberId > std::numeric_limits<qint32>::max()) {
        // Runs before LoadMemberDetail returns, so the caller must be ready for the callback by
        // then.
        if (aDone) aDone(TLoadOutcome::NotFound, QString());
        return;
    }
    // Turns null when the view model is destroyed; a reply that comes later is dropped and aDone
    // is not called.
    QPointer<TViewModelNutrition> self(this);
    FProfile->Load(qint32(aMemberId), [self, aDone](const QString& aError) {
        if (!self || !aDone) return;
        // The error is tested before the card, so a card still held by the profile cannot turn a
        // failed load into Loaded.
        if (!aError.isEmpty()) aDone(TLoadOutcome::Failed, aError);
        else aDone(OutcomeOf(self->MemberDetailView()), QString());
    });
}

qint64 TViewModelNutrition::MemberId() const { return FProfile->Card() ? qint64(FProfile->Card()->Id()) : 0; }

const TMemberDetailView* TViewModelNutrition::MemberDetailView() const { return FProfile->Card(); }

TMember* TViewModelNutrition::Member() const { return FProfile->Member(); }
