#pragma once
// The agenda's two lists, as its view model keeps them: the month's
// appointments with their count and hours, and the tasks with their ticks
// and grouping; the rules of the actions on ticked tasks (which ids a
// change sends, who a message reaches). QtCore/QtGui only.

#include "EnumHelper.h"
#include "Grid.Model.h"
#include "SendMailing.Recipient.h"
#include "ViewModel.TaskX.Search.h"

#include "Sys.DateTime.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class TEventView;
class TDBClientCalendarEvent;
template <typename T>
class TDBList;

// The grouping of the task list (also the order the server is asked for),
// as numbers.
constexpr int gcdtdNonGrouped = int(TGroupColumnsDashboardTaskXDetail::gcdtdNonGrouped);
constexpr int gcdtdTaskStatus = int(TGroupColumnsDashboardTaskXDetail::gcdtdTaskStatus);
constexpr int gcdtdTaskType = int(TGroupColumnsDashboardTaskXDetail::gcdtdTaskType);
constexpr int gcdtdTaskEntityAT = int(TGroupColumnsDashboardTaskXDetail::gcdtdTaskEntityAT);

// One appointment of the list.
struct TCalendarEventListRow {
    const TEventView* View = nullptr;  // not owned
    qint64 Id = 0;
    TDateTime Start;
    int Duration = 0;  // minutes
    int Category = 0;
    QString Color;     // "#AARRGGBB"
    QString IdLink;
    QString DateDesc;
    QString PeriodTime;
    QString EventTypeDesc;
    QString EntityOwName;
    QString EntityCode;
    QString EntityDesc;
    QString ClubDesc;
    QString StudioDesc;
    QString IconFrequency;
    QString IconEventStatus;
    bool Built = false;  // the texts are made when the row is first shown
};

namespace CalendarListRows {
TCalendarEventListRow MakeEventRow(const TEventView& aView, const QString& aLinkColor);
// "%d Agendamentos (%.2fh)" with the system's decimal separator.
QString EventFooter(int aCount, double aHours);
QString TaskFooter(int aCount);
QString SelectedText(int aCount);
// The lists' own look of their data cells (the grid's row style): an
// appointment of aToday is filled light in every column; the ID and the
// person's code are bold in both lists.
inline const QColor TodayFill{0xF9, 0xF9, 0xF9};
void EventCellStyle(const TDateTime& aStart, const QString& aField, const TDateTime& aToday, TGridCellStyle& aStyle);
void TaskCellStyle(const QString& aField, TGridCellStyle& aStyle);
// The group rows of the task list: the group and "Nr. Tarefas: %g".
inline const QString TaskGroupCountFormat = QStringLiteral("Nr. Tarefas: %g");
// The pictures the appointment list names.
QStringList EventPictureNames();
QImage EventPicture(const QString& aName);
}  // namespace CalendarListRows

class TCalendarEventRowsModel : public TGridModel {
    Q_OBJECT
public:
    explicit TCalendarEventRowsModel(QObject* aParent = nullptr);
    void SetRows(std::vector<TCalendarEventListRow>* aRows) { FRows = aRows; }
    void SetLinkColor(const QString& aColor) { FLinkColor = aColor; }
    int RowCount() const override;
    QVariant Value(int aRow, int aField) const override;
    static QList<TGridField> Fields();

private:
    std::vector<TCalendarEventListRow>* FRows = nullptr;
    QString FLinkColor;
};

class TCalendarV2Lists {
public:
    TCalendarV2Lists();
    ~TCalendarV2Lists();

    // --- Appointments.
    struct TEventsLoaded {
        std::shared_ptr<TDBClientCalendarEvent> Client;
        std::shared_ptr<void> Owner;           // owns the views
        std::vector<const TEventView*> Views;  // in the server's order
    };
    struct TEventQuery {
        qint32 ClubId = -9999999;
        qint32 MemberId = -9999999;
        TDateTime Start;
        TDateTime End;
        qint32 EntityIdOw = -9999999;
        QList<qint64> EventTypeIds;
        qint32 EventStatusId = -9999999;
        qint32 CompanyId = 0;
        qint32 EntityTypeIdOw = -9999999;
    };
    // The month of a day: its first day at 0:00 to its last at 23:59:59.999.
    static std::pair<TDateTime, TDateTime> MonthOf(const TDateTime& aDay);
    // The server's list (a worker's call); no types: an empty list, no call.
    static TEventsLoaded GetCalendarEventsForList(const TEventQuery& aQuery);
    void SetEvents(TEventsLoaded aLoaded);
    // The rows; their texts are made when shown (EventRow makes them now).
    const std::vector<TCalendarEventListRow>& EventRows() const { return FEventRows; }
    const TCalendarEventListRow& EventRow(int aRow);
    double CalendarTotalHours() const { return FCalendarTotalHours; }
    TCalendarEventRowsModel* EventModel() const { return FEventModel.get(); }

    // --- Tasks.
    static QList<TGridField> TaskFields();
    // No types: an empty list, no call. The prospects' dashboard asks by
    // recipient kind 2.
    static TViewModelTaskXSearch::TLoaded GetTaskXDashboardDetailed(const TViewModelTaskXSearch::TQuery& aQuery,
                                                                     bool aProspectDashboard);
    void SetTasks(TViewModelTaskXSearch::TLoaded aLoaded, int aGrouping);
    std::vector<TObjGenericTaskXData>& TaskRows() { return FTaskRows; }
    TTaskXRowsModel* TaskModel() const { return FTaskModel.get(); }
    int Grouping() const { return FGrouping; }
    // The group key column of a grouping shown (its origin hidden); 0 shows
    // the plain list.
    void ShowGroupColumn(int aGrouping);
    // Ticks (or clears) the rows of one group, told apart by its id: the
    // state, the event type or the responsible (grouping 0: every row).
    void SelectRowsByGroup(int aGrouping, qint64 aGroupId, bool aSelect);
    int SelectedCount() const;
    // The ticked tasks' ids; without aHasPermission those of the restricted
    // categories are left out and aError says so.
    QList<qint64> GetListTaskIDSelected(bool aHasPermission, QString& aError) const;
    // The people of the ticked tasks for a kind of message, in list order
    // (one per ticked task that has one).
    QList<TSendRecipient> Recipients(int aMailingType) const;

private:
    TEventsLoaded FEventsLoaded;
    std::vector<TCalendarEventListRow> FEventRows;
    double FCalendarTotalHours = 0;
    std::unique_ptr<TCalendarEventRowsModel> FEventModel;
    TViewModelTaskXSearch::TLoaded FTasksLoaded;
    std::vector<TObjGenericTaskXData> FTaskRows;
    std::unique_ptr<TTaskXRowsModel> FTaskModel;
    int FGrouping = 0;
    QString FLinkColor;
};

// The two lists' queries as the agenda's view model makes them.
struct TCalendarEventListQuery {
    TCalendarV2Lists::TEventQuery Query;
};
struct TCalendarTaskListQuery {
    TViewModelTaskXSearch::TQuery Query;
    int Grouping = 0;
    bool ProspectDashboard = false;
};
