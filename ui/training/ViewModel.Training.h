#pragma once
// The trainer's page of one member: which member a record opens it for, the
// load with the refusals of a card the page cannot work with, and the
// page's rules (tab permissions and locking, the save question, the menus
// with and without the new agenda, the reference tables' age). The profile
// block's data lives in the profile view model it owns.

#include "Sys.DateTime.h"
#include "ViewModel.Base.h"
#include "ViewModel.MemberProfile.h"

#include <QString>

#include <functional>

class TDBObject;
class TMember;

class TViewModelTraining : public TViewModelBase {
    Q_OBJECT
public:
    // The tabs, in their order.
    enum TTab { tabProfile, tabPlans, tabAssessments, tabQuestionnaires, tabPTSessions, tabNotes, TabCount };
    // What a load ended in.
    enum class TLoadResult { Loaded, NoMember, NotFound, Refused, Failed };
    // What "Guardar" does on a tab.
    enum class TSaveAction { Nothing, AskNotify, SaveNow };
    // The add menu's and the header's actions.
    enum class TAction { NewSMS, NewAppNotification, NewTask, NewAppointment, Attachments, PTSessions };
    // What such an action comes to (Placeholder: its frame opens, or the
    // placeholder naming it while that frame is not built or installed).
    enum class TActionResult { Nothing, NoPermission, Placeholder };

    static inline const QString NoPermissionText = QStringLiteral("Utilizador sem permissões para esta operação.");
    static inline const QString NoWorkoutText = QStringLiteral("Cliente sem interesse em planos de treino");
    static inline const QString NoAssessmentText = QStringLiteral("Cliente sem interesse em realizar avaliação física/nutricional");
    static inline const QString TitlePrefix = QStringLiteral("P-Cliente: ");

    explicit TViewModelTraining(QObject* aParent = nullptr);
    ~TViewModelTraining() override;

    TViewModelMemberProfile* Profile() const { return FProfile; }

    // The member a record names: the id of a member or wallet row, the
    // member of a plan or assessment (row or record); 0 for anything else.
    static qint64 MemberIdOf(const TDBObject* aRecord);
    // The tab and the record on it that a record opening the page names: a
    // plan's row the plans' tab on that plan, an assessment's row the
    // assessments' tab on it; else the profile (Id 0).
    struct TRecordOnTab {
        TTab Tab = tabProfile;
        qint64 Id = 0;
    };
    static TRecordOnTab RecordOnTabOf(const TDBObject* aRecord);

    // Loads the member (card, lists, counters); aDone gets the result and,
    // unless Loaded or NoMember, the text to show.
    void LoadData(qint64 aMemberId, std::function<void(TLoadResult, const QString&)> aDone);
    bool IsLoading() const;
    // The member passed the checks and the page works on it.
    bool HasMember() const { return FAccepted; }
    qint64 MemberId() const { return FAccepted ? FProfile->MemberId() : 0; }
    TMember* Member() const { return FAccepted ? FProfile->Member() : nullptr; }
    QString Title() const;

    // ---- rules
    // The permission a tab needs (0: none).
    static int TabPermission(int aTab);
    // Whether a tab can be chosen: with unsaved changes only the active one
    // (the notes keep their own state, given as aNotesEnabled).
    static bool TabEnabled(int aTab, int aActiveTab, bool aHasChanges, bool aNotesEnabled);
    static TSaveAction SaveActionOf(int aActiveTab, bool aEditorEnabled);
    // The information a tab shows when the member declined what it holds; empty when none.
    static QString NotInterestedText(int aTab, const TMember* aMember);
    static TActionResult ActionResultOf(TAction aAction, bool aNewCalendar, bool aHasMember);
    // The reference tables' age: on the assessment's date.
    static int AgeOn(const TDateTime& aBirthday, const TDateTime& aDate);
    // The evolution charts need a birthday and a gender other than Other.
    static bool CanShowEvolution(const TMember* aMember);

signals:
    void LoadFinished();

private:
    TViewModelMemberProfile* FProfile;
    bool FAccepted = false;
    bool FLoading = false;
};
