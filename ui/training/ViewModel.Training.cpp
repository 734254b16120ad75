/*
 * Holds the state and the decisions of the training screen: whose record is shown, whether the
 * member's profile was accepted, and what tabs and actions may do. LoadData fetches the profile
 * through FProfile and sets FAccepted, on which Title depends. The remaining methods mostly work
 * from their arguments alone, apart from the permission lookups, so the view must pass in the
 * current tab, the change state and the member.
 */
#include "ViewModel.Training.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.VarPermissions.h"
#include "SysMisc.h"

namespace {

// Gives null both for a null record and for a record of another type, so the callers can simply
// try one type after the other.
template <typename T>
const T* trainingAs(const TDBObject* aRecord) {
    return dynamic_cast<const T*>(aRecord);
}

}  // namespace

TViewModelTraining::TViewModelTraining(QObject* aParent)
    : TViewModelBase(aParent), FProfile(new TViewModelMemberProfile(TMemberProfileOptions::Training(), this)) {}

TViewModelTraining::~TViewModelTraining() = default;

// Finds the member behind whatever row was opened. Member rows and their views are identified by
// their own id, plan and assessment rows by the member they refer to. Zero means no member, which
// LoadData answers with NoMember.
qint64 TViewModelTraining::MemberIdOf(const TDBObject* aRecord) {
    if (!aRecord) return 0;
    if (const auto* m = trainingAs<TMember>(aRecord)) return m->Id();
    if (const auto* v = trainingAs<TMemberView>(aRecord)) return v->Id();
    if (const auto* w = trainingAs<TTrainerMemberWalletView>(aRecord)) return w->Id();
    if (const auto* d = trainingAs<TMemberDetailView>(aRecord)) return d->Id();
    // Plan and assessment rows name their member; the plan's own id is not it.
    if (const auto* p = trainingAs<TWktPMbrView>(aRecord)) return p->MemberId();
    if (const auto* a = trainingAs<TFAsstView>(aRecord)) return a->MemberId();
    // The entity rows hold their member as a pointer, which may be null, unlike the view rows that
    // hold the id itself.
    if (const auto* p = trainingAs<TWktPMbr>(aRecord)) return p->MemberId() ? p->MemberId()->Id() : 0;
    if (const auto* a = trainingAs<TFAsst>(aRecord)) return a->MemberId() ? a->MemberId()->Id() : 0;
    return 0;
}

// Tells which tab to open and which row to select there. Rows that are neither plans nor
// assessments give a default-constructed result.
TViewModelTraining::TRecordOnTab TViewModelTraining::RecordOnTabOf(const TDBObject* aRecord) {
    if (const auto* p = trainingAs<TWktPMbrView>(aRecord)) return {tabPlans, p->Id()};
    if (const auto* p = trainingAs<TWktPMbr>(aRecord)) return {tabPlans, p->Id()};
    if (const auto* a = trainingAs<TFAsstView>(aRecord)) return {tabAssessments, a->Id()};
    if (const auto* a = trainingAs<TFAsst>(aRecord)) return {tabAssessments, a->Id()};
    return {};
}

bool TViewModelTraining::IsLoading() const { return FLoading; }

// The callback runs first and LoadFinished follows, on success, failure and refusal alike. Without
// a valid member id both happen before this method returns, so callers must not count on a later
// answer.
void TViewModelTraining::LoadData(qint64 aMemberId, std::function<void(TLoadResult, const QString&)> aDone) {
    if (aMemberId <= 0) {
        FAccepted = false;
        if (aDone) aDone(TLoadResult::NoMember, QString());
        emit LoadFinished();
        return;
    }
    // Set before the call, since a callback that ran at once would otherwise be overwritten and
    // leave the flag on.
    FLoading = true;
    FProfile->Load(qint32(aMemberId), [this, aDone](const QString& aError) {
        // Both flags are updated before aDone runs, so the callback already sees the new state
        // through IsLoading and Title.
        FLoading = false;
        FAccepted = false;
        TLoadResult result = TLoadResult::Loaded;
        QString text;
        if (!aError.isEmpty()) {
            result = TLoadResult::Failed;
            text = aError;
        } else {
            // A load without an error can still be refused. NotFound and MissingFacts leave the
            // profile unaccepted; any other value accepts it, and the refusal text is passed on in
            // each case.
            const TMemberCardRefusal refusal = FProfile->Refusal();
            text = TViewModelMemberProfile::RefusalText(refusal);
            if (refusal == TMemberCardRefusal::NotFound) result = TLoadResult::NotFound;
            else if (refusal == TMemberCardRefusal::MissingFacts) result = TLoadResult::Refused;
            else FAccepted = true;
        }
        if (aDone) aDone(result, text);
        emit LoadFinished();
    });
}

// Empty until a profile has been accepted, so a refused member's code does not show in the title.
QString TViewModelTraining::Title() const {
    const TMemberDetailView* card = FAccepted ? FProfile->Card() : nullptr;
    return card ? TitlePrefix + card->CustomCod() : QString();
}

// Assessments and questionnaires share one permission. A tab without an entry gives 0.
int TViewModelTraining::TabPermission(int aTab) {
    switch (aTab) {
    case tabPlans: return 703;
    case tabAssessments:
    case tabQuestionnaires: return 706;
    case tabPTSessions: return 2010;
    case tabNotes: return 720;
    default: return 0;
    }
}

// Unsaved changes lock the user to the active tab: with changes in the plans, assessments is
// disabled and plans stays enabled. Notes ignores this and follows its own flag.
bool TViewModelTraining::TabEnabled(int aTab, int aActiveTab, bool aHasChanges, bool aNotesEnabled) {
    if (aTab == tabNotes) return aNotesEnabled;
    return !aHasChanges || aTab == aActiveTab;
}

// Plans and assessments ask about a notification before saving, while questionnaires save
// directly. A disabled editor or another tab has nothing to save.
TViewModelTraining::TSaveAction TViewModelTraining::SaveActionOf(int aActiveTab, bool aEditorEnabled) {
    if (!aEditorEnabled) return TSaveAction::Nothing;
    switch (aActiveTab) {
    case tabPlans:
    case tabAssessments: return TSaveAction::AskNotify;
    case tabQuestionnaires: return TSaveAction::SaveNow;
    default: return TSaveAction::Nothing;
    }
}

QString TViewModelTraining::NotInterestedText(int aTab, const TMember* aMember) {
    if (!aMember) return QString();
    if (aTab == tabPlans && aMember->NoWorkout() != 0) return NoWorkoutText;
    if (aTab == tabAssessments && aMember->NoAssessment() != 0) return NoAssessmentText;
    return QString();
}

// The order of the checks decides what the user sees. SMS and attachments test the permission
// first, so a missing permission is reported even without a member. Sessions test the calendar
// first, so without the new calendar nothing is reported. Tasks and appointments need no member.
TViewModelTraining::TActionResult TViewModelTraining::ActionResultOf(TAction aAction, bool aNewCalendar, bool aHasMember) {
    switch (aAction) {
    case TAction::NewSMS:
        if (!TSysVarPermissions::HasRolesUIPermission(801)) return TActionResult::NoPermission;
        return aHasMember ? TActionResult::Placeholder : TActionResult::Nothing;
    case TAction::NewAppNotification: return aHasMember ? TActionResult::Placeholder : TActionResult::Nothing;
    case TAction::NewTask:
    case TAction::NewAppointment: return aNewCalendar ? TActionResult::Placeholder : TActionResult::Nothing;
    case TAction::Attachments:
        if (!TSysVarPermissions::HasRolesUIPermission(721)) return TActionResult::NoPermission;
        return aHasMember ? TActionResult::Placeholder : TActionResult::Nothing;
    case TAction::PTSessions:
        if (!aNewCalendar) return TActionResult::Nothing;
        if (!TSysVarPermissions::HasRolesUIPermission(2010)) return TActionResult::NoPermission;
        return aHasMember ? TActionResult::Placeholder : TActionResult::Nothing;
    }
    // Reached just for a value outside the cases above.
    return TActionResult::Nothing;
}

int TViewModelTraining::AgeOn(const TDateTime& aBirthday, const TDateTime& aDate) {
    if (aBirthday.Ms() <= 0) return 0;
    return TSysMisc::AgeOfAPerson(aBirthday, aDate);
}

// Needs a usable birthday and a gender other than Other; a missing gender refuses as well.
// HasValue is tested before Value on both fields, and that order must stay.
bool TViewModelTraining::CanShowEvolution(const TMember* aMember) {
    if (!aMember || !aMember->Birthday().HasValue() || aMember->Birthday().Value().Ms() <= 0) return false;
    return aMember->GenderId().HasValue() && aMember->GenderId().Value() != qint64(TGender::Other);
}
