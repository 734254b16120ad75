#pragma once
// The member's nutrition record: the member a record names, the member's
// card loaded through the profile block's view model (card, member for the
// editors, appointments, tasks, contracted plans), whether the record can
// work on it, and the rules of the tabs. It holds no edit state: every write
// happens in the hosted editors.

#include "ViewModel.Base.h"

#include <QList>
#include <QString>

#include <functional>

class TDBObject;
class TMember;
class TMemberDetailView;
class TViewModelMemberProfile;

class TViewModelNutrition : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString MemberNotFound = QStringLiteral("Cliente não encontrado.");
    static inline const QString MissingBirthdayOrGender =
        QStringLiteral("Não é possível continuar. Verifique campos \"Data de nascimento\" e \"Sexo\" na ficha cliente.");

    // What a member load ended with.
    enum class TLoadOutcome {
        Loaded,    // card and member, appointments and tasks
        NotFound,  // no card for the id: nothing to work on
        Refused,   // the card lacks the birthday or the gender: shown, not worked on
        Failed,    // an error; its text comes along
    };
    Q_ENUM(TLoadOutcome)

    // The record's tabs, in their order.
    enum class TTab { Member, Questionnaires, FoodDiary, Assessment, MealPlan, Recommendations, Notes };
    static constexpr int TabCount = 7;
    // What "Guardar" does on a tab.
    enum class TSaveAction {
        None,       // "Perfil", "Notas": nothing
        Direct,     // the editor saves at once
        AskNotify,  // "Guardar e notificar?" first
    };
    static inline const QString NoNutritionPlanInfo = QStringLiteral("Cliente sem interesse em planos de alimentares");
    static inline const QString NoAssessmentInfo = QStringLiteral("Cliente sem interesse em realizar avaliação física/nutricional");

    static TSaveAction SaveActionOf(TTab aTab);
    // The information shown every time a tab is entered (empty: none).
    static QString TabVisitInfo(TTab aTab, const TMember* aMember);
    // Whether a tab can be selected: with changes only the active one;
    // "Notas" only with its permission, changes or not.
    static bool TabEnabled(TTab aTab, TTab aActive, bool aHasChanges, bool aNotesAllowed);
    // The hosted editor of a tab (the others host none).
    static bool HostsEditor(TTab aTab);
    // The screen id that enables "Notas".
    static constexpr int NotesScreenId = 754;

    explicit TViewModelNutrition(QObject* aParent = nullptr);
    ~TViewModelNutrition() override;

    // The member a record that opens the screen names: Id of a TMember,
    // TMemberView or TNutrioMemberWalletView; MemberId of a TNutPMbrView or
    // TNutAsstView (rows of the lists). 0 for anything else.
    static qint64 MemberIdOf(const TDBObject* aRecord);
    // The tab and the record of it that a record opening the screen names: a
    // meal plan's row the meal-plan tab on that plan, an assessment's row the
    // assessment tab on it; else the member's tab (Id 0).
    struct TRecordOnTab {
        TTab Tab = TTab::Member;
        qint64 Id = 0;
    };
    static TRecordOnTab RecordOnTabOf(const TDBObject* aRecord);
    // The member chosen in the selection: Id of a TMemberView or a
    // TMemberDetailView; 0 for anything else.
    static qint64 ChosenMemberIdOf(const TDBObject* aRecord);
    // What a load of aCard ends with: NotFound without a card, Refused
    // without a birthday (zero) or a gender (-1); "Outro" is a gender here.
    static TLoadOutcome OutcomeOf(const TMemberDetailView* aCard);
    // The text shown for an outcome (empty when loaded).
    static QString OutcomeText(TLoadOutcome aOutcome);

    // Loads the card of aMemberId with the appointments, tasks and counters
    // (a job of the profile's view model); aDone on the GUI thread with the
    // outcome and, for a failure, the mapped text.
    void LoadMemberDetail(qint64 aMemberId, std::function<void(TLoadOutcome, const QString&)> aDone);

    // 0 while no card is loaded.
    qint64 MemberId() const;
    const TMemberDetailView* MemberDetailView() const;
    // Built from the card (a missing birthday or gender stays missing); null
    // without a card.
    TMember* Member() const;
    // The profile block's view model (nutrition colours), which holds the lists.
    TViewModelMemberProfile* Profile() const { return FProfile; }

private:
    TViewModelMemberProfile* FProfile;
};
