#pragma once
// The dashboard centre's "Tarefas" tab: its filters (club, kind of date,
// staff member with the permission rule), its one load, and the rules of its
// three panels (the state donut, the categories chart, the staff grid) and
// of the records their clicks hand to the agenda's task list. The panels get
// their own copies of the dashboard's parts (plain values), so a newer load
// never frees what a panel shows.

#include "Frame.FilterParams.h"
#include "Module.Api.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TTaskXDashboard;
class TTaskXDashboardBase;

// The eight counters of a group of tasks.
struct TTaskXCounts {
    int Open = 0, OpenExp = 0, Scheduled = 0, ScheduledExp = 0, Done = 0, DoneExp = 0, Canceled = 0, CanceledExp = 0;
    static TTaskXCounts Of(const TTaskXDashboardBase* aRecord);
    // A state's tasks (TTaskXStatus: 0 open, 1 done, 2 cancelled, 3
    // scheduled), in time and expired; its expired part.
    int All(int aState) const;
    int Expired(int aState) const;
    int Total() const { return Open + OpenExp + Scheduled + ScheduledExp + Done + DoneExp + Canceled + CanceledExp; }
};

struct TTaskXTypeRow {
    qint64 EventTpId = 0;
    QString EventTitle, EventColor;
    TTaskXCounts Counts;
};

struct TTaskXStaffRow {
    qint64 EntityId = 0;  // 0: the tasks without responsible
    QString EntityName;
    int EntityTypeId = 0;
    qint64 EntityPhotoId = 0;
    TDateTime EntityPhotoRV;
    TTaskXCounts Counts;
};

// A load's answer as the panels keep it.
struct TTaskXDashboardParts {
    TTaskXCounts Base;
    QList<TTaskXTypeRow> Types;
    QList<TTaskXStaffRow> Staff;
    // The staff portraits the load fetched (names the panel lacked).
    QHash<QString, QImage> Photos;
    static TTaskXDashboardParts Of(const TTaskXDashboard* aDashboard);
};

// The staff filter: an entity (or "Todos" of a kind, or none) and its texts.
struct TTaskXStaffFilter {
    qint64 Id = -9999999;
    int EntityTypeId = -9999997;
    QString Name;       // the selector's text
    QString ShortName;  // the plain name
};

class TViewModelDashboardCenterTaskXV2 : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint64 AllId = -9999999;
    static constexpr int NoneId = -9999997;
    static constexpr quint16 WiderPermission = 603;
    using TParts = std::shared_ptr<const TTaskXDashboardParts>;

    explicit TViewModelDashboardCenterTaskXV2(QObject* aParent = nullptr);
    ~TViewModelDashboardCenterTaskXV2() override;

    qint64 GetClubIdEnumBinding() const { return FClubId; }
    QString GetClubNameEnumBinding() const { return FClubName; }
    void SetClubEnumBinding(qint64 aId, const QString& aName);
    int GetSelectViewIdEnumBinding() const { return FSelectViewId; }
    QString GetSelectViewDescEnumBinding() const { return FSelectViewDesc; }
    void SetSelectViewEnumBinding(int aId, const QString& aDescription);
    const TTaskXStaffFilter& StaffFilter() const { return FStaff; }
    qint64 GetEntityAt_Id() const { return FStaff.Id; }
    int GetEntityAt_EntityTypeId() const { return FStaff.EntityTypeId; }
    QString GetEntityAt_Name() const { return FStaff.Name; }
    void SetEntityAt(qint64 aId, const QString& aName, int aEntityTypeId);
    // The staff section is open with the wider permission only.
    bool StaffSectionEnabled() const { return FStaffSectionEnabled; }
    // The kinds of staff the selector offers: salesmen, trainers,
    // nutritionists, managers.
    static QList<int> StaffEntityTypes();

    // "C - name", "P - name"...; the name itself for no kind.
    static QString DisplayName(const QString& aName, int aEntityTypeId);
    // The first load's period: the first day of the previous month to the
    // last of this one at 23:59:59.999.
    static std::pair<TDateTime, TDateTime> DefaultPeriod(const TDateTime& aNow);
    static QString PeriodRefusal(const TDateTime& aStart, const TDateTime& aEnd);
    // The record the panels complete and hand to the agenda's task list.
    TFrameFilterParams FilterRecord(const TDateTime& aStart, const TDateTime& aEnd) const;

    // Worker: the server's dashboard for the filter.
    struct TQuery {
        qint32 CompanyId = 0, ClubId = 0, DashboardTaskXDate = 0;
        TDateTime StartDate, EndDate;
        qint32 EntityIdAT = -9999999, EntityTypeId = -9999997;
    };
    TQuery Query(const TDateTime& aStart, const TDateTime& aEnd) const;
    static TTaskXDashboardParts GetTaskXDashboard(const TQuery& aQuery);

    // One load at a time: a newer one replaces an older (whose answer never
    // comes). aDone gets the parts and the record on the GUI thread; a
    // failure keeps an empty dashboard and hands the mapped text.
    // aKnownPhotos: the portraits the staff panel holds already.
    void LoadData(const TDateTime& aStart, const TDateTime& aEnd, const QSet<QString>& aKnownPhotos,
                  std::function<void(TParts, const TFrameFilterParams&)> aDone, std::function<void(const QString&)> aFailed,
                  std::function<void()> aFinally);
    // The last load's dashboard (empty after a failure; null before any).
    TParts Dashboard() const { return FDashboard; }

private:
    qint64 FClubId = 0;
    QString FClubName;
    int FSelectViewId = 0;
    QString FSelectViewDesc;
    TTaskXStaffFilter FStaff;
    bool FStaffSectionEnabled = false;
    TParts FDashboard;
};

// The state donut's rules.
namespace TaskXStatusPanel {
struct TLegendRow {
    const char* Name;  // the legend row's object name
    QString Title;
    QString Color;
    int State;  // TTaskXStatus
};
// "Aberto", "Agendado", "Concluído", "Cancelado" with their colours and states.
const QList<TLegendRow>& LegendRows();
struct TSlice {
    double Start = 0, End = 0;
    QString Color, Name;
    double Value = 0;
};
// The four slices in percent of the ring; none when there is no task.
QList<TSlice> Slices(const TTaskXCounts& aCounts);
QString Subtitle(int aCount, int aExpired);
// Every state and category with that grouping (the panels' details icons).
TFrameFilterParams AllTasksRecord(TFrameFilterParams aRecord, int aGrouping);
// The details icon and a legend row (grouped by state).
TFrameFilterParams DetailsRecord(TFrameFilterParams aRecord);
TFrameFilterParams RowRecord(TFrameFilterParams aRecord, int aState);
}  // namespace TaskXStatusPanel

// The categories chart: the state it shows and the bars' order.
class TViewModelDashboardCenterTaskXTaskTypeV2 : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelDashboardCenterTaskXTaskTypeV2(QObject* aParent = nullptr);
    int GetTaskStatusFilterEnumBinding() const { return FStatusId; }
    QString GetTaskStatusDesciptionFilterEnumBinding() const { return FStatusDesc; }
    void SetTaskStatusFilterEnumBinding1(int aTaskStatusId, const QString& aTaskStatusDescription);
    // The states the selector lists, in order: "Aberto", "Agendado", "Concluído".
    static QList<int> States();

    // A category's count in a state (0 open, 1 done, 3 scheduled; -1 for another).
    static int Key(const TTaskXTypeRow& aRow, int aState);
    // The rows as drawn, the first at the bottom: ascending by the state's
    // count, equal counts by title descending (character codes); for
    // another state the order given.
    static QList<TTaskXTypeRow> Sorted(QList<TTaskXTypeRow> aRows, int aState);
    static inline const QString DefaultColor = QStringLiteral("#FFC6C4C4");
    // The chart of sorted rows: one bar each, its own colour, " title" labels.
    static TBarPlot Plot(const QList<TTaskXTypeRow>& aSorted, int aState);
    TFrameFilterParams DetailsRecord(TFrameFilterParams aRecord) const;
    TFrameFilterParams BarRecord(TFrameFilterParams aRecord, const QList<TTaskXTypeRow>& aSorted, int aIndex) const;

private:
    int FStatusId = 0;
    QString FStatusDesc;
};

// The staff grid: rows, calculated cells and the link's record.
class TViewModelDashboardCenterTaskXEntityIdATV2 : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelDashboardCenterTaskXEntityIdATV2(QObject* aParent = nullptr);
    void SetSourceList(QList<TTaskXStaffRow> aRows);
    const QList<TTaskXStaffRow>& Rows() const { return FRows; }
    // The staff member of that id (the last when several) into FEntity*.
    void GetEntity(qint64 aId);
    qint64 EntityId() const { return FEntityId; }
    int EntityType() const { return FEntityType; }
    QString EntityName() const { return FEntityName; }

    static QString NameCalc(const TTaskXStaffRow& aRow);
    // Column 0 open, 1 scheduled, 2 done, 3 cancelled: the circle's picture and the count.
    static QString CircleName(int aColumn);
    static int CountOf(const TTaskXStaffRow& aRow, int aColumn);
    // The picture a row shows: its portrait's name, "NoPhoto" or "NoStaff".
    static QString PhotoName(const TTaskXStaffRow& aRow, bool aDemoMode);
    // The link of a row (the agenda's task list of that member).
    TFrameFilterParams LinkRecord(const TFrameFilterParams& aRecord, int aRow);
    static TFrameFilterParams DetailsRecord(TFrameFilterParams aRecord);

private:
    QList<TTaskXStaffRow> FRows;
    qint64 FEntityId = 0;
    int FEntityType = 0;
    QString FEntityName;
};
