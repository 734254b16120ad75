#pragma once
// The member's activity tab ("Atividade"): status history, associated
// staff, the workout / assessment / meal-plan states, six counters of the
// last 30 days, the open tasks and the coming appointments. It only shows;
// the counters and the "[ver+]" links hand the member and the period to the
// host's open-detail call, and the interest dialog's "Confirmar opção" is
// wired by the member editor.

#include "Frame.h"
#include "Sys.DateTime.h"
#include "iMember.SubFrame.h"
#include "iView.Refresh.h"

#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;
class TFrameMbrStatList;
class TFrameMemberAssocEntities;
class TMember;
class TViewModelMemberDashBoardV2;

class TFrameMemberDashboardV2 : public TfrFrame, public iMemberSubFrame {
    Q_OBJECT
public:
    // What a counter or link opens: 0 entries, 1 group classes, 2 tasks,
    // 3 appointments, 4 SMS, 5 app, 6 direct debits, 7 PT sessions.
    using TOpenDashboarDetail = std::function<void(TMember* aMember, TDateTime aFrom, TDateTime aTo, int aOpenType)>;
    static inline const QString NoTasks = QStringLiteral("Não tem tarefas em aberto");
    static inline const QString NoEvents = QStringLiteral("Não tem agendamentos");
    static inline const QString NoInterest = QStringLiteral("Sem Interesse (SIT)");

    explicit TFrameMemberDashboardV2(QWidget* aParent = nullptr);
    TFrameMemberDashboardV2(QWidget* aOwner, iObserver* aObserver, TOpenDashboarDetail aOpenDashboarDetail);
    ~TFrameMemberDashboardV2() override;

    void InitFrame(iObserver* aObserver, TOpenDashboarDetail aOpenDashboarDetail);
    void SetObserver(iObserver* aObserver);
    void SetOpenDashboarDetail(TOpenDashboarDetail aOpen) { FOpenDashboarDetail = std::move(aOpen); }
    void RefreshFrame(TMember* aMember, bool aRefreshAssocEntities);
    bool IsLoaded() const { return FIsLoaded; }
    void SetIsLoaded(bool aValue) { FIsLoaded = aValue; }

    void SetMemberViewModel(TViewModelMemberCRUD* aViewModel) override;
    void ShowMember() override;

    // A counter (open type) or link as a click runs it.
    void OpenDetail(int aOpenType);
    // The interest dialog for 0 assessment, 1 workout plan, 2 meal plan.
    void OpenInterestDialog(int aTag);
    void CloseInterestDialog();
    bool IsInterestDialogOpen() const;
    // The host changed the member's interest flags: the states show them.
    void MemberOptionsChanged();

    TFrameMbrStatList* frmMbrStatList() const { return FStatList; }
    TFrameMemberAssocEntities* frmMemberAssocEntities() const { return FAssoc; }
    TViewModelMemberDashBoardV2* ViewModel() const { return FVM; }
    QListWidget* lvTaskX() const { return FTasks; }
    QListWidget* lvEvent() const { return FEvents; }
    QLabel* lblNoTaskX() const { return FNoTasks; }
    QLabel* lblNoEvent() const { return FNoEvents; }
    // Training states: 0 workout plan, 1 physical assessment, 2 meal plan.
    QLabel* TrainingDetail(int aIndex) const { return FTrainingDetail[aIndex]; }
    QLabel* TrainingMark(int aIndex) const { return FTrainingMark[aIndex]; }
    // Counters by open type (0, 1, 4, 5, 6, 7).
    QPushButton* Counter(int aOpenType) const;
    QPushButton* btnOpenTaxkX() const { return FMoreTasks; }
    QPushButton* btnOpenEvent() const { return FMoreEvents; }
    QPushButton* btnConfirmOpt() const { return FConfirmOpt; }
    QCheckBox* chkOpts() const { return FOpts; }
    QLabel* lblOptsTitle() const { return FOptsTitle; }
    // The dot colour of an appointment row.
    static QColor EventDotColor(int aEventTypeId, const QString& aTypeColor, bool aNewCalendar);

private:
    void ShowAll();
    void ShowTaskXList();
    void ShowEventList();
    void ShowTrainingState();
    void ShowLast30Days();

    TViewModelMemberDashBoardV2* FVM = nullptr;
    TViewModelMemberCRUD* FMemberViewModel = nullptr;
    TMember* FMember = nullptr;
    TOpenDashboarDetail FOpenDashboarDetail;
    bool FIsLoaded = false;
    bool FRefreshAssoc = false;
    TFrameMbrStatList* FStatList = nullptr;
    TFrameMemberAssocEntities* FAssoc = nullptr;
    QLabel* FTrainingDetail[3] = {};
    QLabel* FTrainingMark[3] = {};
    QPushButton* FCounters[8] = {};
    QListWidget* FTasks = nullptr;
    QListWidget* FEvents = nullptr;
    QLabel* FNoTasks = nullptr;
    QLabel* FNoEvents = nullptr;
    QPushButton* FMoreTasks = nullptr;
    QPushButton* FMoreEvents = nullptr;
    QWidget* FInterest = nullptr;
    QLabel* FOptsTitle = nullptr;
    QCheckBox* FOpts = nullptr;
    QPushButton* FConfirmOpt = nullptr;
};
