#pragma once
// The agenda's two list views: the month's appointments, and the tasks with
// their ticks, grouping, links and the actions on the ticked tasks (messages
// to the people concerned, change of responsible, change of state). Each is
// filled from the agenda's filters through its host and reports what the
// user opens through it; the rows are the agenda view model's lists.

#include "Frame.h"
#include "Grid.View.h"
#include "ViewModel.CalendarV2.Lists.h"

#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class TDataGrid;
class TTaskRunner;
class TTaskXPicker;
class iSendMailingPanel;

// What a list view asks of the agenda.
struct TCalendarListHost {
    // The filters of the agenda now.
    std::function<TCalendarV2Lists::TEventQuery()> EventQuery;
    std::function<TViewModelTaskXSearch::TQuery()> TaskQuery;
    std::function<int()> Grouping;            // TGroupColumnsDashboardTaskXDetail
    std::function<bool()> ProspectDashboard;  // the prospects' dashboard mode
    // What a link opens.
    std::function<void(const TEventView* aEvent)> OpenEvent;
    std::function<void(qint64 aTaskId)> OpenTask;
    std::function<void(qint64 aMemberId)> OpenMemberDetail;
    std::function<void(qint64 aProspecId)> OpenProspecDetail;
    // After a change of the ticked tasks: the agenda reloads.
    std::function<void()> Reload;
    // Marketing messages are on (the setting EnableBrevo).
    std::function<bool()> MarketingEnabled;
};

class TFrameCalendarEventList : public TfrFrame {
    Q_OBJECT
public:
    TFrameCalendarEventList(QWidget* aOwner, TCalendarV2Lists& aLists, TCalendarListHost aHost);
    void LoadList();
    bool IsLoading() const;
    void grdDataEventCellAnchorClick(int aSourceRow, const QString& aField, const QString& aAnchor);

    TDataGrid* const grdDataEvent;
    QLabel* const lblFooterCount;

private:
    TCalendarV2Lists& FLists;
    TCalendarListHost FHost;
    TTaskRunner* FTasks;
};

class TFrameCalendarTaskList : public TfrFrame {
    Q_OBJECT
public:
    TFrameCalendarTaskList(QWidget* aOwner, TCalendarV2Lists& aLists, TCalendarListHost aHost);
    void LoadList();
    bool IsLoading() const;
    void SetSelectedCount(int aCount);
    void grdDataTaskCellAnchorClick(int aSourceRow, const QString& aField, const QString& aAnchor);

    // The actions popup and its items.
    void btnMoreClick();
    void lbiSendSmsClick();
    void lbiSendPushClick();
    void lbiSendEmailMarketingClick();
    void lbiSendWhatsAppClick();
    void lbiChangeStaffClick();
    void lbiChangeStatusClick();
    void btnSaveChangeStaffClick();
    void btnConfirmChangeStatusClick();
    void OpenSendMailing(int aMailingType);
    void CloseSendMailing();
    iSendMailingPanel* SendPanel() const { return FSendPanel; }
    // The choices of the two panels (the pickers' picks).
    void SetStaffChange(qint64 aId, const QString& aName, int aEntityTypeId);
    void SetStatusChange(int aId, const QString& aText);

    TDataGrid* const grdDataTask;
    QLabel* const lblFooterCount;
    QLabel* const lblMore;
    QPushButton* const btnMore;
    QFrame* const pppMoreOptions;
    QPushButton* const lbiSendSms;
    QPushButton* const lbiSendPush;
    QPushButton* const lbiSendEmailMarketing;
    QPushButton* const lbiSendWhatsApp;
    QPushButton* const lbiChangeStaff;
    QPushButton* const lbiChangeStatus;
    QFrame* const gplEntityATChange;
    QPushButton* const btnSaveChangeStaff;
    QPushButton* const btnEntityATChangeClose;
    QFrame* const gplTaskXStatusChange;
    QPushButton* const btnConfirmChangeStatus;
    QPushButton* const btnCloseChangeStatus;
    QFrame* const gplSendMailing;
    TTaskXPicker* ffrmStaffChange;
    TTaskXPicker* ffrmTaskStatusChange;

private:
    void BuildPanels();
    void ShowPanel(QFrame* aPanel, QSize aSize);
    void ApplyGrouping();
    // After an action: the list read again keeps its open groups and its place.
    void ReloadKeepingView();
    // Marketing messages (e-mail, WhatsApp): on with the setting, then with
    // permission 802; else the reason is shown.
    bool MayOpenMarketing();

    TCalendarV2Lists& FLists;
    TCalendarListHost FHost;
    TTaskRunner* FTasks;
    iSendMailingPanel* FSendPanel = nullptr;
    qint64 FStaffChangeId = -9999997;
    QString FStaffChangeName;
    int FStatusChangeId = 0;
    // What the load an action started gives back to the new rows.
    std::optional<TDataGrid::TViewState> FKeptView;
};

// The pictures the appointment list names, registered with the grid once.
void RegisterCalendarEventPictures(const std::vector<TCalendarEventListRow>& aRows);
