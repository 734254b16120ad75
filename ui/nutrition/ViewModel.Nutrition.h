#pragma once
// The member's nutrition record: for one member, the detail card, a light
// member built from it (what the hosted editors, the notes and the agenda
// are given), the appointments of the next twelve months, the open tasks
// and, on demand and once, the contracted plans. It holds no edit state:
// every write happens in the hosted editors. Every server call runs as a
// job of the view model's runner; each list has a channel of its own.

#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TDBObject;
class TEnt_Pro;
class TEventView;
class TMember;
class TMemberDetailView;
class TTaskXShortView;

class TViewModelNutrition : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr int AllId = -9999999;
    static constexpr int MaxTasks = 100;

    static inline const QString MemberNotFound = QStringLiteral("Cliente não encontrado.");
    static inline const QString MissingBirthdayOrGender =
        QStringLiteral("Não é possível continuar. Verifique campos \"Data de nascimento\" e \"Sexo\" na ficha cliente.");

    // What a member load ended with.
    enum class TLoadOutcome {
        Loaded,    // card and member, appointments and tasks
        NotFound,  // no card for the id: nothing loaded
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
    static inline const QString NotesPermissionTitle = QStringLiteral("Notas");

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

    // The event types asked of the older agenda, in order (every type but the
    // read-only group-class slot 7 and the free slot 8).
    static QList<int> EventTypeIdList();
    // The member a record that opens the screen names: Id of a TMember,
    // TMemberView or TNutrioMemberWalletView; MemberId of a TNutPMbrView or
    // TNutAsstView (rows of the lists). 0 for anything else.
    static qint64 MemberIdOf(const TDBObject* aRecord);
    // The member chosen in the selection: Id of a TMemberView or a
    // TMemberDetailView; 0 for anything else.
    static qint64 ChosenMemberIdOf(const TDBObject* aRecord);
    // The refusal of a card the record cannot work on (no birthday, or no
    // gender: -1); empty when it can. "Outro" is a gender.
    static QString OpenRefusal(const TMemberDetailView& aCard);
    // The appointments in display order: start, then title (ordinal; a
    // missing title is the empty text).
    static void SortEvents(QList<const TEventView*>& aEvents);
    // A contracted plan in force at aNow: started, not ended (an open end
    // never ends), not cancelled.
    static bool PlanInForce(const TEnt_Pro& aPlan, const TDateTime& aNow);
    // Twelve months on: the same day, or the month's last when shorter.
    static TDateTime TwelveMonthsOn(const TDateTime& aFrom);

    // Loads the card of aMemberId, builds the member, then the appointments
    // and the tasks. aDone on the GUI thread with the outcome (and the
    // mapped text of a failure). A newer load drops an older one.
    void LoadMemberDetail(qint64 aMemberId, std::function<void(TLoadOutcome, const QString&)> aDone);
    // Reloads the appointments or the tasks of the member loaded; a failure
    // leaves the list empty and gives its text (empty on success).
    void LoadMemberEventList(std::function<void(const QString&)> aDone);
    void LoadMemberTaskXList(std::function<void(const QString&)> aDone);
    // The contracted plans, read once for the screen (a second member keeps
    // them); a later call answers at once with what was read.
    void LoadEntProList(std::function<void(const QString&)> aDone);
    void CancelLoads();

    // 0 while no card is loaded.
    qint64 MemberId() const;
    // Null until a card is loaded.
    const TMemberDetailView* MemberDetailView() const;
    // Null until a member is loaded; a refused card still builds it.
    const TMember* Member() const;
    QList<const TEventView*> EventViewList() const;
    QList<const TTaskXShortView*> TaskXList() const;
    bool EntProListLoaded() const;
    // Every plan read (in force or not).
    QList<const TEnt_Pro*> EntProList() const;
    // The plans in force at aNow, in the server's order.
    QList<const TEnt_Pro*> EntProListInForce(const TDateTime& aNow) const;

    struct TMemberData;
    struct TEventData;
    struct TTaskData;
    struct TEntProData;

private:
    std::shared_ptr<TMemberData> FMember;
    std::shared_ptr<TEventData> FEvents;
    std::shared_ptr<TTaskData> FTasks;
    std::shared_ptr<TEntProData> FEntPro;
};
