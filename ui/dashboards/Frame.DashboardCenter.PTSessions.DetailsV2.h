#pragma once
// "Sessões PT": the list of PT sessions behind the PT tab's figures (and the
// side menu's, the member editor's and the training page's), on the list
// kit: the drawer's filters (club, kind of date, period, trainer by the
// trainer rule, state or adhesions, member, grouping), the count line, the
// ticks and the actions on the ticked sessions.

#include "Frame.DashboardMemberList.h"
#include "Frame.FilterParams.h"
#include "ViewModel.DashboardCenter.PTSessions.DetailsV2.h"

#include <functional>
#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class TFrameMemberSearch;
class iAgendaOverlay;
class TFrameSessioXCRUDV2;
class TDBClientSessioX;
class TId;
class TSysResponseTest;
template <typename T>
class TDBList;

// What both PT lists share: the period's two dates, the member filter with
// its search layer, the member chosen held for the next load.
class TDashboardPTSessionsListFrame : public TDashboardMemberListFrame {
    Q_OBJECT
public:
    using TDashboardMemberListFrame::TDashboardMemberListFrame;
    // The member field stays as the opener set it.
    void DisableMemberFilter();
    int MemberId() const { return FMemberId; }

    QDateEdit* deBeginDate = nullptr;
    QDateEdit* deEndDate = nullptr;
    QLineEdit* edtMember = nullptr;
    QToolButton* btnSearchMember = nullptr;
    QToolButton* btnClearMember = nullptr;
    QFrame* gplMember = nullptr;

    TFrameSearchWithButtonAndPopup* TrainerFilter() const { return FTrainerFilter; }

protected:
    void AddPeriod();
    void AddMemberFilter();
    // "Professor": every trainer, with "Todos" and "Sem professor" (0) on
    // top, held by aBinding; its button shows the binding (ShowTrainer).
    void AddTrainerFilter(const QString& aBinding);
    void ShowTrainer();
    // The record's period (this month without one) and member.
    void ApplyPeriodAndMember(const TFrameFilterParams& aParams);
    void SetMember(int aId, const QString& aName);
    QString LoadRefusal() const override;
    TDateTime Begin() const;
    TDateTime End() const;

private:
    void MemberChosen(const TDBObject* aMember);
    TFrameMemberSearch* ffrmMemberSearch = nullptr;
    TFrameSearchWithButtonAndPopup* FTrainerFilter = nullptr;
    std::unique_ptr<iSearchObject> FTrainerFilterPick;
    QString FTrainerBinding;
    int FMemberId = DashboardList::kAll;
};

class TFrameDashboardCenterPTSessionsDetailsV2 : public TDashboardPTSessionsListFrame {
    Q_OBJECT
public:
    using TFrameSetTitle = std::function<void(const QString&)>;
    // The list as a screen: loads at once with the record and the view.
    TFrameDashboardCenterPTSessionsDetailsV2(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams, int aView, TFrameSetTitle aFrameSetTitle,
                                             TFrameShortcut aFrameShortcut, std::function<void(int)> aFrameShortcutCredits);
    // Embedded (the training page): nothing loads until RefreshFrame.
    struct TEmbedded {};
    TFrameDashboardCenterPTSessionsDetailsV2(QWidget* aOwner, TEmbedded);

    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams, int aView);
    // The training page's record: the member, the settings' club, every
    // trainer and state, from 30 days before today to 30 days after.
    static TFrameFilterParams MemberRecord(qint64 aMemberId, const QString& aMemberName, const TDateTime& aNow);
    TViewModelDashboardCenterPTSessionsDetailsV2* ViewModel() const { return FVM; }
    int View() const { return FView; }

    // The actions on the ticked sessions (what the menu's items do).
    void ConfirmSelected();
    void CancelSelected();
    void RemoveConfirmedSelected();
    void RemoveCanceledSelected();
    void RemoveScheduledSelected();
    // "Alterar Professor": the layer with the trainer to give the ticked sessions.
    void ChangeTrainerSelected();
    void SaveTrainer();
    // The agenda over the list on the trainer's week, with the member; a
    // session without trainer is refused.
    void ScheduleSelected();
    // The submenu ("Adicionar", "Remover") of one of the menu's first three
    // items, as the mouse moving onto the item opens it; a click on one of
    // its two entries.
    void OpenSubMenu(TViewModelDashboardCenterPTSessionsDetailsV2::TMenuItem aItem);
    void SubMenuClick(TViewModelDashboardCenterPTSessionsDetailsV2::TSubItem aSub);
    const TViewModelDashboardCenterPTSessionsDetailsV2::TMarks& Marks() const { return FMarks; }
    // The session's panel (its "SPT" link), whose menu acts on that session.
    void OpenSession(qint64 aSessioXId);
    TFrameSessioXCRUDV2* SessionPanel() const { return ffrmSessioXCRUDV2; }

    QLabel* lblCount = nullptr;
    // The ticked count ("(%d) Selecionados"), whose menu holds the session
    // items above the kit's send items.
    QPushButton* btnActions = nullptr;
    QPushButton* lbiSchedule = nullptr;
    QPushButton* lbiConfirmation = nullptr;
    QPushButton* lbiCancellation = nullptr;
    QPushButton* lbiChangeTrainer = nullptr;
    QFrame* pppSubMenu = nullptr;
    QPushButton* lbiAdd = nullptr;
    QPushButton* lbiRemove = nullptr;
    QFrame* gplChangeTrainer = nullptr;
    QPushButton* btnSaveTrainer = nullptr;
    QFrame* gplAgenda = nullptr;
    QFrame* gplSession = nullptr;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    TDashboardListViewModel::TQuery Query() override;
    void BeforeLoad() override;
    void AfterLoad() override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;
    std::optional<TSendRecipient> RecipientOf(const TDBObject& aRow, int aMailingType) const override;

private:
    void Build();
    void ApplyRecord();
    void ShowView();
    using TListCall = std::unique_ptr<TSysResponseTest> (TDBClientSessioX::*)(const TDBList<TId>&);
    void RunList(const QString& aName, TListCall aCall);
    using TOneCall = std::unique_ptr<TSysResponseTest> (TDBClientSessioX::*)(qint32);
    void RunOne(TViewModelDashboardCenterPTSessionsDetailsV2::TAction aAction, const QString& aName, TOneCall aCall);
    bool Refused(TViewModelDashboardCenterPTSessionsDetailsV2::TAction aAction);
    void AfterChange();
    void RunAction(const QString& aName, const QList<qint64>& aIds, std::function<std::pair<bool, QString>(const QList<qint64>&)> aCall);
    bool MayWrite();
    void OpenTrainerLayer(const QList<qint64>& aSessions);
    void OpenAgenda(const TPTSessionDetailRow& aRow);
    void UpdateMarks();
    void CloseMenus();

    TViewModelDashboardCenterPTSessionsDetailsV2* FVM;
    TFrameFilterParams FFrameFilterParamsGlobal;
    TFrameSetTitle FFrameSetTitle;
    QWidget* FTrainerRow = nullptr;
    QWidget* FStateRow = nullptr;
    QWidget* FAdhesionsRow = nullptr;
    iAgendaOverlay* FAgenda = nullptr;
    std::unique_ptr<iSearchObject> FTrainerPick;
    TFrameSearchWithButtonAndPopup* FTrainerCRUD = nullptr;
    TFrameSessioXCRUDV2* ffrmSessioXCRUDV2 = nullptr;
    QList<qint64> FTrainerTarget;
    TObjectArena FAgendaArena;
    int FView = 1;
    bool FApplyRecord = true;
    TViewModelDashboardCenterPTSessionsDetailsV2::TMarks FMarks;
    TViewModelDashboardCenterPTSessionsDetailsV2::TMenuItem FBound = TViewModelDashboardCenterPTSessionsDetailsV2::TMenuItem::Schedule;
};
