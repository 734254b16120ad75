#pragma once
// The agenda's view model: its filters (bindable values with change
// signals), the loads of the week, staff and studio planners (event types,
// appointments, task summaries, staff, studios; every load on the "load"
// channel of Tasks(), the newest wins), the appointment moved in a planner
// (saved on a copy, channel "save") and the new records the agenda makes
// from its context. QtCore/QtGui only.
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QColor>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class TDBClientCalendarEvent;
class TDBJsonSerializer;
class TDBClientEntity;
class TDBClientEventTp;
class TDBClientStudio;
class TDBClientTaskX;
class TMember;
class TProspec;
class TSessioX;

namespace CalendarIds {
constexpr int All = -9999999;   // "Todos"
constexpr int None = -9999997;  // "Sem responsável", "Não atribuído", "Sem Espaço"
// The company as the club filter of the stand-in.
constexpr int Company = -9999999;
// Event categories the agenda treats specially.
constexpr int CatPTSession = 9;
constexpr int CatFollowUpProspect = 11;
constexpr int CatBusy = 15;
constexpr int CatAvailable = 16;
constexpr int CatGroupClass = 17;
// Event kinds set on new appointments.
constexpr int KindNone = 0;
constexpr int KindPTSession = 4;
constexpr int KindAvailable = 8;
// The end of an open-ended repetition, as the editor writes it (a date).
TDateTime OpenEnd();
}  // namespace CalendarIds

// The modes the agenda is opened in (fixed by the first special refresh).
enum class TCalendarMode { Normal, SessioX, Member, Prospec };

// The filter values bound to the pickers.
enum class TCalendarBinding {
    Club, EventStatus, EntityType, EntityTypeTask, StaffEntityType, TaskXDate, TaskStatus, Group, TaskStatusCRUD,
    EntityRB, EntityRBTask, StaffFilter, StaffChange,
};

// The staff filter (a TEntityView's id, kind and the name shown).
struct TCalendarStaff {
    qint64 Id = CalendarIds::All;
    int EntityTypeId = CalendarIds::None;
    QString Name = QStringLiteral("Todos");
};

// The owner and owner kind a staff filter asks the server for.
struct TCalendarOwnerFilter {
    qint32 Id = CalendarIds::All;
    qint32 EntityTypeId = CalendarIds::All;
};

// An event type as the agenda uses it (sorted, the group-class type first).
struct TCalendarEventType {
    qint64 Id = 0;
    QString Title;
    int Category = -1;  // -1: none
    QString Color;      // "#FFC6C4C4" form or empty
    bool Enabled = true;
};

// A row of a category list (the appointment or the task categories).
struct TCalendarCategoryRow {
    qint64 Id = 0;
    QString Title;
    QString Color;
    int Category = -1;
    bool Enabled = true;
    bool Checked = true;
};

// What one load asks for (TypesOnly: the event types, for the lists' filters).
enum class TCalendarLoadKind { WeekEvents, WeekAvailability, StaffEvents, StaffAvailability, StudioEvents, TypesOnly };
struct TCalendarLoadRequest {
    TCalendarLoadKind Kind = TCalendarLoadKind::WeekEvents;
    TDateTime Begin;
    TDateTime End;
    qint32 ClubId = CalendarIds::All;
    qint32 CompanyId = 0;
    qint32 EntityRBId = CalendarIds::All;  // member or prospect of the filter
    qint32 EventStatusId = CalendarIds::All;
    TCalendarStaff Staff;
    int StaffEntityTypeId = CalendarIds::All;  // staff view: the staff-kind filter
    QList<qint64> EventTypeIds;                // checked categories (appointments)
    QList<qint64> TaskTypeIds;                 // checked task categories
    bool ReloadEventTypes = false;
    // With ReloadEventTypes: how the new category lists check their rows
    // (the ids above are then taken from them).
    bool ShowDisabledEvCat = false;
    bool ShowDisabledTaskCat = false;
    bool RemoveGroupClasses = false;
    int TaskTypePreset = CalendarIds::All;
    bool FollowUpPreset = false;
    bool LoadStaff = false;
    bool LoadStudios = false;
};

// What the agenda shows when an appointment is saved from its editor.
struct TCalendarShown {
    TCalendarStaff Staff;       // the responsible of the week and the lists
    bool ByResponsible = true;  // false: the staff and studio views, every responsible
    qint64 ClubId = CalendarIds::All;
    TDateTime Begin;
    TDateTime End;
};

// Where a moved or resized appointment goes (the studio view also sets its
// studio; None removes the link).
struct TCalendarMove {
    TDateTime Start;
    TDateTime End;
    bool SetStudio = false;
    qint64 StudioId = 0;
    QString StudioName = {};
};

class TViewModelCalendarV2 : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelCalendarV2(QObject* aParent = nullptr);
    ~TViewModelCalendarV2() override;

    // ---- pure rules (tested without a server)
    // Event types: enabled before disabled, then by title (ordinal); the last
    // group-class type (category 17) moved to the front.
    static QList<TCalendarEventType> SortEventTypes(QList<TCalendarEventType> aTypes);
    // The appointment categories: every type but availability (16), enabled
    // ones only unless aShowDisabled; all checked, group classes (17)
    // unchecked when they are to be removed.
    static QList<TCalendarCategoryRow> EventCategoryRows(const QList<TCalendarEventType>& aTypes, bool aShowDisabled,
                                                         bool aRemoveGroupClasses);
    // The task categories: never busy, availability or group classes (15,
    // 16, 17); checked, or with a preset exactly the preset type and (with
    // the follow-up preset) the prospect follow-ups (11).
    static QList<TCalendarCategoryRow> TaskCategoryRows(const QList<TCalendarEventType>& aTypes, bool aShowDisabled,
                                                        int aTaskTypePreset, bool aFollowUpPreset);
    // Whether a task category is checked by the pending presets (applied to existing lists).
    static bool TaskPresetChecks(qint64 aTypeId, int aCategory, int aTaskTypePreset, bool aFollowUpPreset);
    // The staff filter's name: "Todos"/"Sem responsável" as given for kind
    // -9999997, else the first letter of the kind's plural, " - ", the name.
    static QString StaffFilterName(const QString& aName, int aEntityTypeId);
    static QString StaffChangeName(const QString& aName, int aEntityTypeId);
    // Where a saved appointment went when the agenda's filters leave it out,
    // so that it never vanishes without a word: another responsible's agenda
    // ("A sessão foi guardada na agenda de <nome>." for a PT session, "A
    // marcação ..." otherwise), no responsible, another club, another day.
    // Empty when the agenda shows it.
    static QString SavedElsewhereText(const TEventView& aSaved, int aCategory, const TCalendarShown& aShown);
    // The owner filters of appointments and tasks for a staff choice.
    static TCalendarOwnerFilter EventOwnerFilter(const TCalendarStaff& aStaff);
    static TCalendarOwnerFilter TaskOwnerFilter(const TCalendarStaff& aStaff);
    // "#80..." for "#FF..." and "$80..." for "$FF...", else the text unchanged.
    static QString HalfTransparentColor(const QString& aColor);
    // A colour text ("#AARRGGBB", "#RRGGBB", "$AARRGGBB"); invalid when it does not convert.
    static QColor StringToAlphaColor(const QString& aColor);
    // An appointment's title in the planners (code - first last name, "PRS"id
    // - name, the title, "Sem cliente"); plain text.
    static QString EventItemTitle(const TEventView& aEvent);
    // A task summary's title in the task strips.
    static QString TaskItemTitle(const TTaskXResume& aTask);
    // "+ %d tarefa" / "+ %d tarefas".
    static QString MoreTasksText(int aMore);
    // The entity box: "Nome ou código" (members) or "Nome" (prospects).
    static QString EntityPrompt(int aEntityTypeId);
    // A member's customer code, or "PRS" and the prospect's id.
    static QString EntityCode(int aEntityTypeId, qint64 aId, const QString& aCustomCod);
    // Monday 0:00 of a date's week (weeks run Monday to Sunday); the last
    // millisecond of a date's day.
    static TDateTime MondayOf(TDateTime aDate);
    static TDateTime EndOfDay(TDateTime aDate);
    // The moment a new item proposes when no time was picked: now while the
    // period shown (the week of aShown, or its day alone) holds today, else
    // the shown day at now's time.
    static TDateTime NewItemMoment(TDateTime aNow, TDateTime aShown, bool aWholeWeek);
    // The first hour a planner shows: one hour before now, never before
    // 0:00 of the shown day.
    static int FirstHourShown(TDateTime aNow);

    // ---- filters (setters emit BindingChanged)
    const TEnumForBinding& ClubFilter() const { return FClubFilterEnumBinding; }
    void SetClubFilterEnumBinding(int aId, const QString& aName);
    int GetClubFilterEnumBinding() const { return FClubFilterEnumBinding.Id(); }
    const TEnumForBinding& EventStatusFilter() const { return FStatusEventFilterEnumBinding; }
    void SetEventStatusFilterEnumBinding(int aId, const QString& aText);
    int GetEventStatusFilterEnumBinding() const { return FStatusEventFilterEnumBinding.Id(); }
    const TEnumForBinding& EntityTypeFilter() const { return FEntityTypeFilterEnumBinding; }
    void SetEntityTypeFilterEnumBinding(int aId, const QString& aText);
    int GetEntityTypeFilterEnumBinding() const { return FEntityTypeFilterEnumBinding.Id(); }
    const TEnumForBinding& EntityTypeTaskFilter() const { return FEntityTypeTaskFilterEnumBinding; }
    void SetEntityTypeTaskFilterEnumBinding(int aId, const QString& aText);
    int GetEntityTypeTaskFilterEnumBinding() const { return FEntityTypeTaskFilterEnumBinding.Id(); }
    const TEnumForBinding& StaffEntityTypeFilter() const { return FStaffEntityTypeFilter; }
    void SetStaffEntityFilterTypeEnumBinding(int aId, const QString& aText);
    const TEnumForBinding& DashboardTaskXDate() const { return FDashboardTaskXDateEnumBinding; }
    void SetDashboardTaskXDateBinding(int aId, const QString& aText);
    int GetDashboardTaskXDateBinding() const { return FDashboardTaskXDateEnumBinding.Id(); }
    const TEnumForBinding& TaskStatusFilter() const { return FTaskStatusFilterEnumBinding; }
    void SetTaskStatusFilterEnumBinding(int aId, const QString& aText);
    int GetTaskStatusFilterEnumBinding() const { return FTaskStatusFilterEnumBinding.Id(); }
    const TEnumForBinding& GroupFilter() const { return FGroupEnumBinding; }
    void SetGroupIdEnumBinding(int aId, const QString& aText);
    int GetGroupIdEnumBinding() const { return FGroupEnumBinding.Id(); }
    const TEnumForBinding& TaskStatusCRUD() const { return FTaskStatusXChange; }
    void SetTaskStatusCRUDEnumBinding(int aId, const QString& aText);
    int GetTaskStatusCRUDEnumBinding() const { return FTaskStatusXChange.Id(); }
    const TEnumForBinding& SearchColumnForCustom() const { return FSearchColumnForCustomEnumBinding; }
    // The member or prospect of the appointment filter and of the task filter
    // (Id -9999999: none; IdString the code shown).
    const TEnumForBinding& EntityRB() const { return FEntityRBId; }
    void SetEntityRB(int aId, const QString& aName, const QString& aCode);
    const TEnumForBinding& EntityRBTask() const { return FEntityRBIdTask; }
    void SetEntityRBTask(int aId, const QString& aName, const QString& aCode);
    // "%s - %s" of code and name, empty without an entity.
    static QString EntityBoxText(const TEnumForBinding& aEntity);

    const TCalendarStaff& StaffFilter() const { return FEntityViewStaffFilter; }
    void SetEntityViewFilter(qint64 aId, const QString& aName, int aEntityTypeId);
    const TCalendarStaff& StaffChange() const { return FEntityViewStaffChange; }
    void SetEntityViewStaffChange(qint64 aId, const QString& aName, int aEntityTypeId);
    // The staff kinds with an agenda: salesmen, trainers, nutritionists,
    // managers and the other staff.
    static QList<qint64> StaffKinds() { return {4, 5, 6, 7, 8}; }

    // One-shot presets, consumed by the next load's category lists.
    bool RemoveGroupClassesFromFilter() const { return FRemoveGroupClassesFromFilter; }
    void SetRemoveGroupClassesFromFilter(bool aValue) { FRemoveGroupClassesFromFilter = aValue; }
    int EventTpIdFilter() const { return FEventTpIdFilter; }
    void SetEventTpIdFilter(int aValue) { FEventTpIdFilter = aValue; }
    bool ProspectFollowUpFilter() const { return FProspectFollowUpFilter; }
    void SetProspectFollowUpFilter(bool aValue) { FProspectFollowUpFilter = aValue; }
    void ClearPresets();

    // ---- mode (the records belong to the caller and outlive the agenda)
    TCalendarMode Mode() const { return FMode; }
    void SetSessioX(TSessioX* aSession);
    void SetMember(TMember* aMember);
    void SetProspec(TProspec* aProspec);
    TSessioX* SessioX() const { return FSessioX; }
    TMember* Member() const { return FMember; }
    TProspec* Prospec() const { return FProspec; }

    // ---- loads
    // The planners' load (channel "load"): event types when asked, the task
    // summaries and appointments of the period, the staff or the studios.
    // LoadDone on success, LoadFailed with the error text.
    void Load(const TCalendarLoadRequest& aRequest);
    bool IsLoading() const;
    // Bumped by every load that lands; an item's key (its row) is valid only
    // for the generation it was made in.
    quint64 Generation() const { return FGeneration; }
    const QList<TCalendarEventType>& EventTypes() const { return FEventTpList; }
    bool HasEventTypes() const { return FEventTypesLoaded; }
    const TCalendarEventType* EventTypeById(qint64 aId) const;
    // The category of an appointment's type (-1 without type or category).
    int CategoryOf(const TEventView& aEvent) const;
    QString TypeColorOf(const TEventView& aEvent) const;
    // The appointments of the last load (planner rows).
    const QList<TEventView*>& CalendarEvents() const { return FCalendarEventsList; }
    TEventView* EventAt(quint64 aGeneration, int aRow) const;
    const QList<TTaskXResumeByDate*>& TaskXResumeByDate() const { return FTaskXResumeByDateList; }
    const QList<TTaskXResumeByStaff*>& TaskXResumeByStaff() const { return FTaskXResumeByStaffList; }
    bool HasStaffList() const { return FStaffLoaded; }
    // The staff list once (channel "staff"), for a filter that lists them
    // before any staff view loaded them; aDone when they are in (at once
    // when they are).
    void LoadStaffList(std::function<void()> aDone);
    // "Sem responsável" first.
    const QList<TEntityView*>& StaffEntityViewList() const { return FStaffEntityViewList; }
    // "Sem Espaço" first.
    const QList<TStudio*>& StudioList() const { return FStudioList; }
    int ClubUsedToLoadStudioList() const { return FClubUsedToLoadStudioList; }

    // ---- writes
    // Saves a moved or resized appointment: a copy of aEvent with the new
    // start and end (an open-ended repetition keeps its end date; a series
    // keeps its last day and takes the new end time). Channel "save";
    // SaveDone(success, message) or SaveFailed(exception text).
    void SaveMovedEvent(const TEventView& aEvent, const TCalendarMove& aMove, bool aScheduledWarning, int aScope);
    // The record a move sends (pure: tested headless).
    // aNewStudio makes a studio view owned with the copy (a drop into a
    // studio of an appointment that had none).
    static void ApplyMove(TEventView& aCopy, const TCalendarMove& aMove, const std::function<TStudioView*()>& aNewStudio);
    // A deep copy of an appointment (the planner's record is never changed).
    struct TEventCopy {
        std::shared_ptr<TDBJsonSerializer> Owner;  // owns the copy and every view it links
        TEventView* Event = nullptr;
        TStudioView* NewStudio() const;
    };
    static TEventCopy CopyEvent(const TEventView& aEvent);

    // ---- new records made from the agenda's context (kept by the garbage collector)
    TEventView* NewEventView(TDateTime aStart, TDateTime aEnd, qint64 aOwnerId, const QString& aOwnerName, qint64 aStudioId,
                             const QString& aStudioName, bool aAvailability, int aOwnerKind);
    // A new appointment made from a task (its type, club, assignee, recipient).
    TEventView* NewEventView(TDateTime aStart, TDateTime aEnd, TTaskX* aTask);
    // Records holding only their id (the editors read the rest).
    TTaskX* GetTaskX(qint64 aId);
    TMember* GetMemberForOpen(qint64 aId);
    TProspec* GetProspecForOpen(qint64 aId);
    TEventView* NewEventViewSessioPT(TDateTime aStart, TDateTime aEnd, qint64 aOwnerId, const QString& aOwnerName,
                                     qint64 aStudioId, const QString& aStudioName, int aOwnerKind);

signals:
    void BindingChanged(TCalendarBinding aBinding);
    void LoadDone(TCalendarLoadKind aKind);
    void LoadFailed(const QString& aText);
    void SaveDone(bool aSuccess, const QString& aMessage);
    void SaveFailed(const QString& aText);

private:
    struct TLoadResult;
    struct TStaffKeep;
    void ApplyLoad(TLoadResult&& aResult);
    static std::shared_ptr<TStaffKeep> ReadStaff();
    void ApplyStaff(const std::shared_ptr<TStaffKeep>& aStaff);
    void InitStaffFilter();
    void FillEventCommon(TEventView& aEvent, TDateTime aStart, TDateTime aEnd, qint64 aOwnerId, const QString& aOwnerName,
                         qint64 aStudioId, const QString& aStudioName, int aOwnerKind);

    TEnumForBinding FClubFilterEnumBinding;
    TEnumForBinding FStatusEventFilterEnumBinding{CalendarIds::All, QStringLiteral("Todos")};
    TEnumForBinding FEntityTypeFilterEnumBinding{0, QStringLiteral("Cliente")};
    TEnumForBinding FSearchColumnForCustomEnumBinding{0, QStringLiteral("Código ou Nome")};
    TEnumForBinding FEntityRBId{CalendarIds::All, QString()};
    TCalendarStaff FEntityViewStaffFilter;
    TEnumForBinding FStaffEntityTypeFilter{CalendarIds::All, QStringLiteral("Todos")};
    TEnumForBinding FDashboardTaskXDateEnumBinding{0, QStringLiteral("Prazo da Tarefa")};
    TEnumForBinding FTaskStatusFilterEnumBinding{0, QStringLiteral("Aberto")};
    TEnumForBinding FGroupEnumBinding{0, QStringLiteral("Não Agrupar")};
    TEnumForBinding FEntityTypeTaskFilterEnumBinding{0, QStringLiteral("Cliente")};
    TEnumForBinding FEntityRBIdTask{CalendarIds::All, QString()};
    TCalendarStaff FEntityViewStaffChange{CalendarIds::None, CalendarIds::None, QStringLiteral("Sem responsável")};
    TEnumForBinding FTaskStatusXChange{0, QStringLiteral("Aberto")};
    bool FRemoveGroupClassesFromFilter = false;
    int FEventTpIdFilter = CalendarIds::All;
    bool FProspectFollowUpFilter = false;
    TSessioX* FSessioX = nullptr;
    TMember* FMember = nullptr;
    TProspec* FProspec = nullptr;
    TCalendarMode FMode = TCalendarMode::Normal;

    // What the last load brought, with the clients that decoded it.
    std::shared_ptr<void> FLoadKeep;
    std::shared_ptr<void> FStaffKeep;
    std::shared_ptr<void> FStudioKeep;
    QList<TCalendarEventType> FEventTpList;
    bool FEventTypesLoaded = false;
    QList<TEventView*> FCalendarEventsList;
    QList<TTaskXResumeByDate*> FTaskXResumeByDateList;
    QList<TTaskXResumeByStaff*> FTaskXResumeByStaffList;
    QList<TEntityView*> FStaffEntityViewList;
    bool FStaffLoaded = false;
    QList<TStudio*> FStudioList;
    int FClubUsedToLoadStudioList = 0;
    quint64 FGeneration = 0;

public:
    // --- lists (agenda lists) ---
    // The month's appointments and the tasks of the two list views, with
    // their rules (ViewModel.CalendarV2.Lists.h; made on first use).
    class TCalendarV2Lists& Lists();
    double CalendarTotalHours();
    // Ticks or clears the tasks of a group, told apart by its id.
    void SelectRowsByGroup(int aGrouping, qint64 aGroupId, bool aSelect);
    // The ticked tasks' ids (without the permission: the restricted
    // categories left out, aError saying so).
    QList<qint64> GetListTaskIDSelected(bool aHasPermission, QString& aError);
    // The queries of the two lists from the agenda's filters.
    struct TCalendarListFilters {
        TDateTime Month;           // any day of the appointments' month
        TDateTime TaskStart;
        TDateTime TaskEnd;
        QList<qint64> EventTypeIds;
        QList<qint64> TaskTypeIds;
    };
    struct TCalendarEventListQuery EventListQuery(const TCalendarListFilters& aFilters) const;
    struct TCalendarTaskListQuery TaskListQuery(const TCalendarListFilters& aFilters) const;

private:
    std::shared_ptr<class TCalendarV2Lists> FLists;

public:

    // --- creating actions ---
    // (the appointment editor, PT-session picker and add actions add theirs here)
};
