/*
 * Backs a planner screen: it holds the filter choices, loads appointments, task summaries, staff,
 * studios and event types in background jobs, and builds or saves event records. Load works out a
 * request, runs it in the "load" job and passes a TLoadResult to ApplyLoad, which refills the
 * lists, raises FGeneration and emits LoadDone. The staff, studio, event and task lists hold bare
 * pointers into keeper structs, so a list and its keeper have to be replaced together. The rules
 * for titles, colours, dates and type rows take their input as arguments, which lets the job use
 * some of them without touching the view model. Saving a moved event works on a deep copy, so the
 * event on screen stays as it was.
 */
#include "ViewModel.CalendarV2.h"

#include "DB.Client.CalendarEvent.h"
#include "DB.Client.Entity.h"
#include "DB.Client.EventTp.h"
#include "DB.Client.Studio.h"
#include "DB.Client.TaskX.h"
#include "DB.JsonSerializer.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.IdArgument.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <algorithm>
#include <limits>

TDateTime CalendarIds::OpenEnd() { return TDateTime::FromDate(2099, 12, 31); }

namespace {

QString calendarColorText(const QString& aColor) { return aColor.trimmed(); }

// The plural of a staff kind (4 salesman, 5 trainer, 6 nutritionist, 7 manager).
QString calendarStaffPlural(int aEntityTypeId) {
    // Tested before the cast, so TEntityType is only made from 0 up to etStaff. Other ids give an
    // empty text, and the callers that take its first letter then get an empty prefix.
    if (aEntityTypeId < 0 || aEntityTypeId > int(TEntityType::etStaff)) return {};
    return TEnumTranslator::Translate(TEntityType(aEntityTypeId), true);
}

// An id list as the server takes it, with the ids it holds.
struct TCalendarIdList {
    // Declared before List, so it is destroyed after it: the ids the list points to outlive the
    // list.
    TObjectArena Arena;
    TDBList<TId> List;
};

// Builds the ids in the arena and lists pointers to them, so the two must stay together for as
// long as the list is in use. Each id goes through IdArgument32 first, which is why Load can check
// ids by building a list and dropping it. Duplicates are kept, and an empty input gives an empty
// list.
std::unique_ptr<TCalendarIdList> calendarIdList(const QList<qint64>& aIds) {
    auto list = std::make_unique<TCalendarIdList>();
    for (qint64 id : aIds) {
        auto* t = list->Arena.Make<TId>();
        t->SetId(IdArgument32(id));
        list->List.Add(t);
    }
    return list;
}

// A null list gives no types. A type without a category gets -1, the same value CategoryOf returns
// when it finds none.
QList<TCalendarEventType> calendarTypesOf(const TDBList<TEventTp>* aList) {
    QList<TCalendarEventType> types;
    if (aList)
        for (TEventTp* t : *aList)
            types << TCalendarEventType{t->Id(), t->Title(), t->EventCategoryId().ValueOr(-1), t->EventColor(), t->Enabled() != 0};
    return types;
}

}  // namespace

// The staff of the planner's columns and of the filters, with their client.
struct TViewModelCalendarV2::TStaffKeep {
    // Comes before List so that it is destroyed last, because the entities in the list belong to
    // the client.
    TDBClientEntity Client;
    std::unique_ptr<TDBList<TEntityView>> List;
    // The "Sem responsável" entry. ApplyStaff fills it and puts its address first in the staff
    // list, so it has to live as long as the loaded entities do.
    TEntityView None;
};

// What one load brings back to the GUI thread, with the clients (and arenas)
// that own it.
struct TViewModelCalendarV2::TLoadResult {
    TCalendarLoadKind Kind = TCalendarLoadKind::WeekEvents;
    std::shared_ptr<TDBClientEventTp> EventTpClient;
    std::unique_ptr<TDBList<TEventTp>> EventTypes;
    QList<TCalendarEventType> Types;
    // Tells "types were not asked for" from "asked for, and there are none": ApplyLoad replaces
    // the known types only when this is set.
    bool HasEventTypes = false;
    struct TKeep {
        TDBOwnedList<TEventView> Events;
        TDBOwnedList<TTaskXResumeByDate> ByDate;
        TDBOwnedList<TTaskXResumeByStaff> ByStaff;
    };
    // Created up front, so ApplyLoad can dereference it even after a load that fetched no events
    // or tasks. It is shared because FLoadKeep holds on to it once the result is gone.
    std::shared_ptr<TKeep> Keep = std::make_shared<TKeep>();
    // Stays null when the load did not read staff, and ApplyLoad then leaves the current staff
    // list alone.
    std::shared_ptr<TStaffKeep> Staff;
    struct TStudioKeep {
        TDBClientStudio Client;
        std::unique_ptr<TDBList<TStudio>> List;
        TStudio None;
    };
    std::shared_ptr<TStudioKeep> Studios;
    // The club the studios were read for. ApplyLoad remembers it, so later loads for the same club
    // skip the studio call.
    int StudioClub = 0;
};

TViewModelCalendarV2::TViewModelCalendarV2(QObject* aParent) : TViewModelBase(aParent) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    // Set directly and not through the setter, so no BindingChanged is emitted during
    // construction.
    FClubFilterEnumBinding = TEnumForBinding(settings.ClubId(), settings.ClubName());
    InitStaffFilter();
}

TViewModelCalendarV2::~TViewModelCalendarV2() = default;

// Someone logged in as one of the four staff kinds starts on their own agenda; any other login
// starts on everyone's.
void TViewModelCalendarV2::InitStaffFilter() {
    const auto& session = TSysConnection::GetInstance();
    const int kind = session.EntityTypeId();
    if (kind == int(TEntityType::etNutrio) || kind == int(TEntityType::etTrainer) || kind == int(TEntityType::etSaleman) ||
        kind == int(TEntityType::etManager)) {
        FEntityViewStaffFilter = TCalendarStaff{session.EntityId(), kind, StaffFilterName(session.Name(), kind)};
    } else {
        // Id All together with kind None is the pair that EventOwnerFilter and TaskOwnerFilter
        // read as "everyone". With another kind the id would be passed on as if it were a
        // person's.
        FEntityViewStaffFilter = TCalendarStaff{CalendarIds::All, CalendarIds::None, QStringLiteral("Todos")};
    }
    // The staff view shows everyone's day: a person's own kind would hide the
    // trainers from a manager and the managers from a trainer.
    FStaffEntityTypeFilter = TEnumForBinding(CalendarIds::All, QStringLiteral("Todos"));
}

// ------------------------------------------------------------------ pure rules

QList<TCalendarEventType> TViewModelCalendarV2::SortEventTypes(QList<TCalendarEventType> aTypes) {
    // Enabled types come before disabled ones, then by title. The stable sort keeps the incoming
    // order of types that share both.
    std::stable_sort(aTypes.begin(), aTypes.end(), [](const TCalendarEventType& a, const TCalendarEventType& b) {
        if (a.Enabled != b.Enabled) return a.Enabled;
        return a.Title < b.Title;
    });
    // Finds the last group class type in the sorted order and moves that one to the front. With A,
    // B, G1, G2, where the G types are group classes, last is 3 and the result is G2, A, B, G1.
    int last = -1;
    for (int i = 0; i < aTypes.size(); ++i)
        if (aTypes[i].Category == CalendarIds::CatGroupClass) last = i;
    // Nothing to move at -1 (no group class type) or at 0 (already first).
    if (last > 0) aTypes.move(last, 0);
    return aTypes;
}

QList<TCalendarCategoryRow> TViewModelCalendarV2::EventCategoryRows(const QList<TCalendarEventType>& aTypes, bool aShowDisabled,
                                                                    bool aRemoveGroupClasses) {
    QList<TCalendarCategoryRow> rows;
    for (const auto& t : aTypes) {
        // Availability types get no row to tick, because Load adds their ids by itself where they
        // are needed.
        if (t.Category == CalendarIds::CatAvailable || (!t.Enabled && !aShowDisabled)) continue;
        // Removing group classes only unticks their rows; they stay in the list and can be ticked
        // again.
        const bool checked = !(aRemoveGroupClasses && t.Category == CalendarIds::CatGroupClass);
        rows << TCalendarCategoryRow{t.Id, t.Title, t.Color, t.Category, t.Enabled, checked};
    }
    return rows;
}

// The two presets add up: a type is ticked if it is the preset type, or if the follow-up preset is
// on and it belongs to the prospect follow-up category.
bool TViewModelCalendarV2::TaskPresetChecks(qint64 aTypeId, int aCategory, int aTaskTypePreset, bool aFollowUpPreset) {
    const bool byType = aTaskTypePreset != CalendarIds::All && aTypeId == aTaskTypePreset;
    const bool byCategory = aFollowUpPreset && aCategory == CalendarIds::CatFollowUpProspect;
    return byType || byCategory;
}

QList<TCalendarCategoryRow> TViewModelCalendarV2::TaskCategoryRows(const QList<TCalendarEventType>& aTypes, bool aShowDisabled,
                                                                   int aTaskTypePreset, bool aFollowUpPreset) {
    // Without a preset every listed row starts ticked. With one, only the rows TaskPresetChecks
    // accepts do.
    const bool preset = aTaskTypePreset != CalendarIds::All || aFollowUpPreset;
    QList<TCalendarCategoryRow> rows;
    for (const auto& t : aTypes) {
        if (t.Category == CalendarIds::CatBusy || t.Category == CalendarIds::CatAvailable || t.Category == CalendarIds::CatGroupClass)
            continue;
        if (!t.Enabled && !aShowDisabled) continue;
        const bool checked = preset ? TaskPresetChecks(t.Id, t.Category, aTaskTypePreset, aFollowUpPreset) : true;
        rows << TCalendarCategoryRow{t.Id, t.Title, t.Color, t.Category, t.Enabled, checked};
    }
    return rows;
}

QString TViewModelCalendarV2::StaffFilterName(const QString& aName, int aEntityTypeId) {
    if (aEntityTypeId == CalendarIds::None) return aName;
    return calendarStaffPlural(aEntityTypeId).left(1).toUpper() + QStringLiteral(" - ") + aName;
}

// Same letter as StaffFilterName but in brackets, as in "(T) Ana".
QString TViewModelCalendarV2::StaffChangeName(const QString& aName, int aEntityTypeId) {
    if (aEntityTypeId == CalendarIds::None) return aName;
    return QStringLiteral("(") + calendarStaffPlural(aEntityTypeId).left(1).toUpper() + QStringLiteral(") ") + aName;
}

// Returns an empty text when the saved event still belongs to what is on screen. Owner, club and
// date are checked in that order and the first mismatch decides the message, so an event that
// changed both owner and day reports the owner alone.
QString TViewModelCalendarV2::SavedElsewhereText(const TEventView& aSaved, int aCategory, const TCalendarShown& aShown) {
    const QString what = aCategory == CalendarIds::CatPTSession ? QStringLiteral("A sessão") : QStringLiteral("A marcação");
    const TEntityView* owner = aSaved.EntityIdOw();
    // A missing owner and an owner without a positive id both become 0. A non-zero ownerId
    // therefore also proves that owner is not null, which the message with the name relies on.
    const qint64 ownerId = owner && owner->Id() > 0 ? owner->Id() : 0;
    if (aShown.ByResponsible && aShown.Staff.Id != CalendarIds::All) {
        // The "no responsible" choice is mapped to 0 as well, so it matches an event saved without
        // an owner.
        const qint64 shown = aShown.Staff.Id == CalendarIds::None ? 0 : aShown.Staff.Id;
        if (ownerId != shown) {
            if (ownerId == 0) return what + QStringLiteral(" foi guardada sem responsável.");
            return what + QStringLiteral(" foi guardada na agenda de %1.").arg(owner->Name());
        }
    }
    const TClubView* club = aSaved.ClubId();
    if (aShown.ClubId > 0 && club && club->Id() > 0 && club->Id() != aShown.ClubId)
        return what + QStringLiteral(" foi guardada no clube %1.").arg(club->Name());
    const TDateTime start = aSaved.StartEvent();
    // A series that began before the period still shows in it; its first day is what was saved.
    const bool series = aSaved.EventFrequencyId() != 0;
    // With a week from the 6th to the 12th, a single event saved on the 1st is reported and a
    // series starting on the 1st is not. A start after the 12th is reported for both. A zero Begin
    // or End switches its own check off.
    const bool before = !series && !aShown.Begin.IsZero() && start < aShown.Begin;
    const bool after = !aShown.End.IsZero() && start > aShown.End;
    if (before || after)
        return what + QStringLiteral(" foi guardada em %1.").arg(start.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")));
    return {};
}

// Qt numbers the days from 1 for Monday to 7 for Sunday, so a Wednesday goes back 1 - 3 = -2 days
// and a Sunday 1 - 7 = -6, to the Monday before it.
TDateTime TViewModelCalendarV2::MondayOf(TDateTime aDate) {
    const TDateTime d = aDate.DatePart();
    return d.AddDays(1 - d.Date().dayOfWeek());
}

// The last millisecond of the day, 23:59:59.999, so that ranges built with it can be compared with
// <= and >=.
TDateTime TViewModelCalendarV2::EndOfDay(TDateTime aDate) { return aDate.DatePart().AddDays(1).AddMs(-1); }

// Picks the starting moment for a new item. If now lies in the shown day or week it is used
// unchanged; otherwise the shown day gets the present time of day. At 14:30 on a Tuesday, with the
// Friday of that week shown, the day view gives Friday 14:30 and the week view Tuesday 14:30.
TDateTime TViewModelCalendarV2::NewItemMoment(TDateTime aNow, TDateTime aShown, bool aWholeWeek) {
    const TDateTime first = aWholeWeek ? MondayOf(aShown) : aShown.DatePart();
    const TDateTime last = EndOfDay(aWholeWeek ? first.AddDays(6) : first);
    // A zero shown date means there is no day to place the item on, so now is used.
    if (aShown.IsZero() || (aNow >= first && aNow <= last)) return aNow;
    return aShown.DatePart().AddMs(aNow.MsOfDay());
}

// Translates the picked staff member into the id and kind sent to the server, where id 0 asks for
// events without a responsible. The None and All markers count only when the kind is None; any
// other choice goes through IdArgument32 as a real id.
TCalendarOwnerFilter TViewModelCalendarV2::EventOwnerFilter(const TCalendarStaff& aStaff) {
    if (aStaff.EntityTypeId == CalendarIds::None && aStaff.Id == CalendarIds::None) return {0, CalendarIds::All};
    if (aStaff.EntityTypeId == CalendarIds::None && aStaff.Id == CalendarIds::All) return {CalendarIds::All, CalendarIds::All};
    return {IdArgument32(aStaff.Id), aStaff.EntityTypeId};
}

// Differs from EventOwnerFilter in one case: for everyone, the kind sent is None and not All. The
// two must not be merged without keeping that difference.
TCalendarOwnerFilter TViewModelCalendarV2::TaskOwnerFilter(const TCalendarStaff& aStaff) {
    if (aStaff.EntityTypeId == CalendarIds::None && aStaff.Id == CalendarIds::None) return {0, CalendarIds::All};
    if (aStaff.EntityTypeId == CalendarIds::None && aStaff.Id == CalendarIds::All) return {CalendarIds::All, CalendarIds::None};
    return {IdArgument32(aStaff.Id), aStaff.EntityTypeId};
}

// Swaps a leading FF for 80, in both the "#" and the "$" notation: "#FF336699" becomes
// "#80336699". Text that starts otherwise comes back unchanged.
QString TViewModelCalendarV2::HalfTransparentColor(const QString& aColor) {
    QString c = aColor;
    if (c.startsWith(QStringLiteral("#FF"), Qt::CaseInsensitive)) return QStringLiteral("#80") + c.mid(3);
    if (c.startsWith(QStringLiteral("$FF"), Qt::CaseInsensitive)) return QStringLiteral("$80") + c.mid(3);
    return c;
}

// Accepts "#" or "$" followed by hex digits, and answers an invalid QColor for anything else, so
// callers can test isValid().
QColor TViewModelCalendarV2::StringToAlphaColor(const QString& aColor) {
    QString c = calendarColorText(aColor);
    if (c.startsWith(QLatin1Char('$'))) c[0] = QLatin1Char('#');
    if (!c.startsWith(QLatin1Char('#'))) return {};
    const QString hex = c.mid(1);
    bool ok = false;
    const quint32 v = hex.toUInt(&ok, 16);
    if (!ok) return {};
    // Eight digits carry the alpha first: "$80336699" gives alpha 128 with red 51, green 102 and
    // blue 153. Six digits give an opaque colour.
    if (hex.size() == 8) return QColor::fromRgba(v);
    if (hex.size() == 6) return QColor::fromRgb(v);
    return {};
}

QString TViewModelCalendarV2::EventItemTitle(const TEventView& aEvent) {
    if (const TEntityView* rb = aEvent.EntityIdRB(); rb && rb->Id() != 0) {
        const QString name = TSysMisc::GetFirstLastName(rb->Name());
        if (rb->EntityTypeId() == int(TEntityType::etMember)) {
            // The client is held as a TEntityView, which has no member code here, so the code is
            // looked up through a cast. If the object is not a TCustomView the code part stays
            // empty and the name still shows.
            const auto* custom = dynamic_cast<const TCustomView*>(rb);
            return (custom ? custom->CustomCod() : QString()) + QStringLiteral(" - ") + name;
        }
        return QStringLiteral("PRS") + QString::number(rb->Id()) + QStringLiteral(" - ") + name;
    }
    // Reached when there is no client or its id is 0.
    const QString title = aEvent.Title().ValueOr(QString());
    return title.isEmpty() ? QStringLiteral("Sem cliente") : title;
}

QString TViewModelCalendarV2::TaskItemTitle(const TTaskXResume& aTask) {
    const qint32 rb = aTask.EntityIdRB().ValueOr(0);
    if (rb != 0) {
        const QString name = TSysMisc::GetFirstLastName(aTask.EntityIdRBName().ValueOr(QString()));
        // Uses the same kinds as FillEventCommon, 0 for a member and 2 for a prospect: prospect 42
        // reads "PRS42 - " and the name. A client of another kind, or with none given (-1), yields
        // an empty title.
        switch (aTask.EntityIdRBEntityTypeId().ValueOr(-1)) {
        case 0:
            return aTask.EntityIdRBCustomCod().ValueOr(QString()) + QStringLiteral(" - ") + name;
        case 2:
            return QStringLiteral("PRS") + QString::number(rb) + QStringLiteral(" - ") + name;
        default:
            return {};
        }
    }
    // Without a client the task's own description wins, and the title of its event type fills in
    // when that is empty.
    const QString d = aTask.Description().ValueOr(QString());
    return d.isEmpty() ? aTask.EventTitle().ValueOr(QString()) : d;
}

QString TViewModelCalendarV2::MoreTasksText(int aMore) {
    // The singular is for exactly 1: "+ 1 tarefa", but "+ 3 tarefas".
    return (aMore == 1 ? QStringLiteral("+ %1 tarefa") : QStringLiteral("+ %1 tarefas")).arg(aMore);
}

QString TViewModelCalendarV2::EntityPrompt(int aEntityTypeId) {
    return aEntityTypeId == 0 ? QStringLiteral("Nome ou código") : QStringLiteral("Nome");
}

QString TViewModelCalendarV2::EntityCode(int aEntityTypeId, qint64 aId, const QString& aCustomCod) {
    return aEntityTypeId == 0 ? aCustomCod : QStringLiteral("PRS") + QString::number(aId);
}

int TViewModelCalendarV2::FirstHourShown(TDateTime aNow) {
    const int hour = aNow.Time().hour();
    // Starts one hour before the current one, so at 14:20 the view opens at 13. Midnight stays at
    // 0, since there is no earlier hour in the day.
    return hour == 0 ? 0 : hour - 1;
}

// ------------------------------------------------------------------ filters

#define CALENDAR_SETTER(Method, Field, Binding)                                   \
    void TViewModelCalendarV2::Method(int aId, const QString& aText) {           \
        Field.SetId(aId);                                                         \
        Field.SetDescription(aText);                                              \
        emit BindingChanged(TCalendarBinding::Binding);                           \
    }
// Each of these setters changes its filter in place and emits BindingChanged, even if the value is
// the same as before. None of them starts a load.
CALENDAR_SETTER(SetClubFilterEnumBinding, FClubFilterEnumBinding, Club)
CALENDAR_SETTER(SetEventStatusFilterEnumBinding, FStatusEventFilterEnumBinding, EventStatus)
CALENDAR_SETTER(SetEntityTypeFilterEnumBinding, FEntityTypeFilterEnumBinding, EntityType)
CALENDAR_SETTER(SetEntityTypeTaskFilterEnumBinding, FEntityTypeTaskFilterEnumBinding, EntityTypeTask)
CALENDAR_SETTER(SetStaffEntityFilterTypeEnumBinding, FStaffEntityTypeFilter, StaffEntityType)
CALENDAR_SETTER(SetDashboardTaskXDateBinding, FDashboardTaskXDateEnumBinding, TaskXDate)
CALENDAR_SETTER(SetTaskStatusFilterEnumBinding, FTaskStatusFilterEnumBinding, TaskStatus)
CALENDAR_SETTER(SetGroupIdEnumBinding, FGroupEnumBinding, Group)
CALENDAR_SETTER(SetTaskStatusCRUDEnumBinding, FTaskStatusXChange, TaskStatusCRUD)
#undef CALENDAR_SETTER

void TViewModelCalendarV2::SetEntityRB(int aId, const QString& aName, const QString& aCode) {
    // Replaces the whole binding, so no code from the previously chosen client can remain behind
    // the new name.
    FEntityRBId = TEnumForBinding(aId, aName, aCode);
    emit BindingChanged(TCalendarBinding::EntityRB);
}

void TViewModelCalendarV2::SetEntityRBTask(int aId, const QString& aName, const QString& aCode) {
    FEntityRBIdTask = TEnumForBinding(aId, aName, aCode);
    emit BindingChanged(TCalendarBinding::EntityRBTask);
}

QString TViewModelCalendarV2::EntityBoxText(const TEnumForBinding& aEntity) {
    // Id All means no client has been picked, and the box is left empty.
    if (aEntity.Id() == CalendarIds::All) return {};
    return QStringLiteral("%1 - %2").arg(aEntity.IdString(), aEntity.Description());
}

// Expects the plain name, because the kind letter is added here. Passing the stored name back in
// would add the letter a second time.
void TViewModelCalendarV2::SetEntityViewFilter(qint64 aId, const QString& aName, int aEntityTypeId) {
    FEntityViewStaffFilter = TCalendarStaff{aId, aEntityTypeId, StaffFilterName(aName, aEntityTypeId)};
    emit BindingChanged(TCalendarBinding::StaffFilter);
}

void TViewModelCalendarV2::SetEntityViewStaffChange(qint64 aId, const QString& aName, int aEntityTypeId) {
    FEntityViewStaffChange = TCalendarStaff{aId, aEntityTypeId, StaffChangeName(aName, aEntityTypeId)};
    emit BindingChanged(TCalendarBinding::StaffChange);
}

// Emits nothing, so a caller that needs the ticked rows rebuilt has to do that itself.
void TViewModelCalendarV2::ClearPresets() {
    FRemoveGroupClassesFromFilter = false;
    FEventTpIdFilter = CalendarIds::All;
    FProspectFollowUpFilter = false;
}

// Keeps the pointer and not the values: NewEventViewSessioPT reads the object later, so it must
// still be alive then. The mode decides which of the session, member and prospect pointers is
// used; one set earlier stays stored but is passed over.
void TViewModelCalendarV2::SetSessioX(TSessioX* aSession) {
    FSessioX = aSession;
    FMode = TCalendarMode::SessioX;
}

void TViewModelCalendarV2::SetMember(TMember* aMember) {
    FMember = aMember;
    FMode = TCalendarMode::Member;
}

void TViewModelCalendarV2::SetProspec(TProspec* aProspec) {
    FProspec = aProspec;
    FMode = TCalendarMode::Prospec;
}

// ------------------------------------------------------------------ loads

bool TViewModelCalendarV2::IsLoading() const { return const_cast<TViewModelCalendarV2*>(this)->Tasks().IsRunning(QStringLiteral("load")); }

// The pointer leads into FEventTpList and is no longer valid once ApplyLoad replaces that list, so
// do not keep it across a load.
const TCalendarEventType* TViewModelCalendarV2::EventTypeById(qint64 aId) const {
    for (const auto& t : FEventTpList)
        if (t.Id == aId) return &t;
    return nullptr;
}

// The category carried by the event wins; the loaded type list is the fallback for events that
// came without one. The answer is -1 if neither has it.
int TViewModelCalendarV2::CategoryOf(const TEventView& aEvent) const {
    const TEventTpView* tp = aEvent.EventTpId();
    if (!tp) return -1;
    if (tp->EventCategoryId().HasValue()) return tp->EventCategoryId().Value();
    if (const auto* t = EventTypeById(tp->Id())) return t->Category;
    return -1;
}

// Same order as CategoryOf, with an empty colour on the event counting as missing.
QString TViewModelCalendarV2::TypeColorOf(const TEventView& aEvent) const {
    const TEventTpView* tp = aEvent.EventTpId();
    if (!tp) return {};
    if (!tp->EventColor().isEmpty()) return tp->EventColor();
    if (const auto* t = EventTypeById(tp->Id())) return t->Color;
    return {};
}

// The caller passes the generation its row number was taken from. After a later load the numbers
// no longer match, and the stale row gives null instead of whichever event now sits in that place.
TEventView* TViewModelCalendarV2::EventAt(quint64 aGeneration, int aRow) const {
    if (aGeneration != FGeneration || aRow < 0 || aRow >= FCalendarEventsList.size()) return nullptr;
    return FCalendarEventsList.at(aRow);
}

void TViewModelCalendarV2::Load(const TCalendarLoadRequest& aRequest) {
    TCalendarLoadRequest r = aRequest;
    // The three flags are narrowed or widened by what is already held: staff are read once,
    // studios again when the club changes, and event types at least on the first load.
    r.LoadStaff = r.LoadStaff && !FStaffLoaded;
    r.LoadStudios = r.LoadStudios && FClubUsedToLoadStudioList != r.ClubId;
    r.ReloadEventTypes = r.ReloadEventTypes || !FEventTypesLoaded;
    // Availability slots always come with the appointments of the week.
    QList<qint64> typeIds = r.EventTypeIds;
    // Empty until the first types have arrived. The job then works out the availability ids itself
    // from the types it has just read.
    QList<qint64> availability;
    for (const auto& t : FEventTpList)
        if (t.Category == CalendarIds::CatAvailable) availability << t.Id;
    const bool availabilityOnly =
        r.Kind == TCalendarLoadKind::WeekAvailability || r.Kind == TCalendarLoadKind::StaffAvailability;
    const bool staffView = r.Kind == TCalendarLoadKind::StaffEvents || r.Kind == TCalendarLoadKind::StaffAvailability;
    // The staff view marks availability only when the week's staff picker is not "Todos".
    const bool withAvailability = r.Kind == TCalendarLoadKind::WeekEvents ||
                                  (r.Kind == TCalendarLoadKind::StaffEvents && r.Staff.Id != CalendarIds::All);
    // An availability load ignores the ticked types altogether. The other branch adds the slots to
    // them, skipping ids the caller already passed so that none is sent twice.
    if (availabilityOnly) typeIds = availability;
    else if (withAvailability)
        for (qint64 id : availability)
            if (!typeIds.contains(id)) typeIds << id;
    TCalendarOwnerFilter owner = EventOwnerFilter(r.Staff);
    TCalendarOwnerFilter taskOwner = TaskOwnerFilter(r.Staff);
    if (staffView) {
        // Every responsible's column, or the appointments without one.
        owner = {r.StaffEntityTypeId == CalendarIds::None ? 0 : CalendarIds::All, CalendarIds::All};
        taskOwner = owner;
    }
    // Checked before the job starts: a refused id never reaches the server.
    calendarIdList(typeIds);
    calendarIdList(r.TaskTypeIds);
    // The job captures copies and not this, so filters changed while it runs cannot alter it and
    // no member is read from another thread. Its result reaches the lists through ApplyLoad.
    Tasks().Run(
        QStringLiteral("load"),
        [r, typeIds, owner, taskOwner, availabilityOnly, withAvailability] {
            TLoadResult res;
            res.Kind = r.Kind;
            // Working copies, since the captured lists cannot be changed and may have to be
            // rebuilt below.
            QList<qint64> ids = typeIds;
            QList<qint64> taskIds = r.TaskTypeIds;
            if (r.ReloadEventTypes) {
                res.EventTpClient = std::make_shared<TDBClientEventTp>();
                res.EventTypes = res.EventTpClient->GetAll(false);
                res.HasEventTypes = true;
                res.Types = SortEventTypes(calendarTypesOf(res.EventTypes.get()));
                // The ids from the request were picked from an older type list or none. They are
                // rebuilt from the fresh types, using the same row rules and the flags in the
                // request, so any ids passed in are dropped here.
                ids.clear();
                if (availabilityOnly) {
                    for (const auto& t : res.Types)
                        if (t.Category == CalendarIds::CatAvailable) ids << t.Id;
                } else {
                    for (const auto& row : EventCategoryRows(res.Types, r.ShowDisabledEvCat, r.RemoveGroupClasses))
                        if (row.Checked) ids << row.Id;
                    // No duplicate check is needed here, because EventCategoryRows never returns
                    // availability types.
                    if (withAvailability)
                        for (const auto& t : res.Types)
                            if (t.Category == CalendarIds::CatAvailable) ids << t.Id;
                    taskIds.clear();
                    for (const auto& row : TaskCategoryRows(res.Types, r.ShowDisabledTaskCat, r.TaskTypePreset, r.FollowUpPreset))
                        if (row.Checked) taskIds << row.Id;
                }
            }
            // Ends before any other server call. The result still carries an empty Keep, which
            // ApplyLoad needs.
            if (r.Kind == TCalendarLoadKind::TypesOnly) return res;
            // The holders own the ids behind the two references below, so they must stay in scope
            // until the last server call has returned.
            const auto typeHolder = calendarIdList(ids);
            const auto taskTypeHolder = calendarIdList(taskIds);
            const TDBList<TId>& typeList = typeHolder->List;
            const TDBList<TId>& taskTypeList = taskTypeHolder->List;
            if (r.LoadStaff) res.Staff = ReadStaff();
            if (r.LoadStudios) {
                res.Studios = std::make_shared<TLoadResult::TStudioKeep>();
                res.Studios->List = res.Studios->Client.GetAllByClub(r.ClubId, r.CompanyId);
                res.StudioClub = r.ClubId;
            }
            TDBClientCalendarEvent events;
            TDBClientTaskX tasks;
            const bool withTasks = r.Kind == TCalendarLoadKind::WeekEvents || r.Kind == TCalendarLoadKind::StaffEvents;
            // With no task type ticked the weekly call is skipped, ByDate stays unset and the week
            // shows no tasks.
            if (withTasks && r.Kind == TCalendarLoadKind::WeekEvents && !taskTypeList.IsEmpty())
                res.Keep->ByDate = tasks.GetTaskXResumeByDate(r.CompanyId, r.ClubId, taskOwner.Id, taskOwner.EntityTypeId,
                                                              r.EntityRBId, 0, r.Begin, r.End, taskTypeList, 2);
            if (withTasks && r.Kind == TCalendarLoadKind::StaffEvents)
                res.Keep->ByStaff = tasks.GetTaskXResumeByStaff(r.CompanyId, r.ClubId, taskOwner.Id, taskOwner.EntityTypeId,
                                                                r.EntityRBId, 0, r.Begin, r.End, taskTypeList, 2);
            // With no event type left there is nothing to ask for, and the event list ends up
            // empty.
            if (!typeList.IsEmpty()) {
                const qint32 ownerId = owner.Id, ownerKind = owner.EntityTypeId;
                // Availability loads send 0 in place of the chosen event status, so that filter is
                // not passed on for slots.
                res.Keep->Events = events.GetAllEventView_V2(r.Begin, r.End, r.ClubId, r.EntityRBId, ownerId, typeList,
                                                             availabilityOnly ? 0 : r.EventStatusId, true, r.CompanyId, ownerKind);
            }
            return res;
        },
        [this](TLoadResult&& aResult) { ApplyLoad(std::move(aResult)); },
        [this](const QString& aText) { emit LoadFailed(aText); });
}

std::shared_ptr<TViewModelCalendarV2::TStaffKeep> TViewModelCalendarV2::ReadStaff() {
    auto staff = std::make_shared<TStaffKeep>();
    // The temporary id list lives until the end of this full statement, so it is still there while
    // the call uses it. Splitting the line would mean keeping the holder in a variable.
    staff->List = staff->Client.GetAllEntityViewByEntityTypeCalendarWithPhotos(calendarIdList(StaffKinds())->List);
    return staff;
}

void TViewModelCalendarV2::ApplyStaff(const std::shared_ptr<TStaffKeep>& aStaff) {
    auto& s = *aStaff;
    // The entry for "nobody" goes first, ahead of the loaded people, and is there even when the
    // server returned no list.
    s.None.SetId(CalendarIds::None);
    s.None.SetEntityTypeId(CalendarIds::None);
    s.None.SetName(QStringLiteral("Sem responsável"));
    FStaffEntityViewList.clear();
    FStaffEntityViewList << &s.None;
    if (s.List)
        for (TEntityView* e : *s.List) FStaffEntityViewList << e;
    // Assigned after the list has been refilled, so the previous entities are let go when the list
    // no longer points to them.
    FStaffKeep = aStaff;
    FStaffLoaded = true;
}

void TViewModelCalendarV2::LoadStaffList(std::function<void()> aDone) {
    // When staff are already here aDone runs at once, before this method returns. Otherwise it
    // runs after the job, so callers must cope with both. If the job fails, LoadFailed is emitted
    // and aDone is not called.
    if (FStaffLoaded) {
        aDone();
        return;
    }
    Tasks().Run(
        QStringLiteral("staff"), [] { return ReadStaff(); },
        [this, aDone](std::shared_ptr<TStaffKeep>&& aStaff) {
            // A planner load may have brought them meanwhile.
            if (!FStaffLoaded) ApplyStaff(aStaff);
            aDone();
        },
        [this](const QString& aText) { emit LoadFailed(aText); });
}

void TViewModelCalendarV2::ApplyLoad(TLoadResult&& aResult) {
    if (aResult.HasEventTypes) {
        // From here on, pointers obtained earlier from EventTypeById are stale.
        FEventTpList = aResult.Types;
        FEventTypesLoaded = true;
    }
    if (aResult.Staff) ApplyStaff(aResult.Staff);
    if (aResult.Studios) {
        auto& s = *aResult.Studios;
        s.None.SetId(CalendarIds::None);
        s.None.SetDescription(QStringLiteral("Sem Espaço"));
        FStudioList.clear();
        FStudioList << &s.None;
        if (s.List)
            for (TStudio* e : *s.List) FStudioList << e;
        // Kept together with the list above, whose first entry is the None member of this same
        // struct.
        FStudioKeep = aResult.Studios;
        FClubUsedToLoadStudioList = aResult.StudioClub;
    }
    // Emptied for every kind of load, TypesOnly included, so what is shown always matches the last
    // finished load and never mixes two.
    FCalendarEventsList.clear();
    FTaskXResumeByDateList.clear();
    FTaskXResumeByStaffList.clear();
    auto& keep = *aResult.Keep;
    if (keep.Events)
        for (TEventView* e : *keep.Events) FCalendarEventsList << e;
    if (keep.ByDate)
        for (TTaskXResumeByDate* d : *keep.ByDate) FTaskXResumeByDateList << d;
    if (keep.ByStaff)
        for (TTaskXResumeByStaff* d : *keep.ByStaff) FTaskXResumeByStaffList << d;
    // Drops the previous events and tasks, which is possible now that the lists point into the new
    // keeper. Any TEventView pointer a view still holds from before must not be used after this.
    FLoadKeep = aResult.Keep;
    // Raised before LoadDone, so that whoever answers the signal and reads the generation gets the
    // one that fits the new rows.
    ++FGeneration;
    emit LoadDone(aResult.Kind);
}

// ------------------------------------------------------------------ writes

TViewModelCalendarV2::TEventCopy TViewModelCalendarV2::CopyEvent(const TEventView& aEvent) {
    // A round trip through JSON gives a copy that shares no nested objects with the original.
    // Changing its studio or dates therefore leaves the displayed event alone, also when the save
    // fails.
    TDBJsonSerializer encoder(true);
    const TJSONValue json = encoder.ToJson(&aEvent);
    TEventCopy copy;
    // This second serializer owns the objects it reads back, so the copy is valid only while Owner
    // is held.
    copy.Owner = std::make_shared<TDBJsonSerializer>(true);
    copy.Event = static_cast<TEventView*>(copy.Owner->FromJson(json, TEventView::StaticMeta));
    if (!copy.Event) throw ESysError(QStringLiteral("Não foi possível copiar a marcação."));
    return copy;
}

// The new studio is handed to the serializer that owns the rest of the copy, so it is freed along
// with it and needs no delete.
TStudioView* TViewModelCalendarV2::TEventCopy::NewStudio() const {
    return static_cast<TStudioView*>(Owner->Deserializer().Adopt(std::make_unique<TStudioView>()));
}

void TViewModelCalendarV2::ApplyMove(TEventView& aCopy, const TCalendarMove& aMove,
                                     const std::function<TStudioView*()>& aNewStudio) {
    // Whole minutes from milliseconds: 10:00 to 11:30 is 5,400,000 ms, and divided by 60,000 that
    // makes 90.
    aCopy.SetDuration(qint32((aMove.End.Ms() - aMove.Start.Ms()) / 60000));
    // Read before the end is overwritten, because a series needs its old last day.
    const TDateTime oldEnd = aCopy.EndEvent();
    aCopy.SetStartEvent(aMove.Start);
    if (aCopy.EventFrequencyId() != 0) {
        // A series keeps its last day (an open end too) and takes the new end time.
        aCopy.SetEndEvent(oldEnd.DatePart().AddMs(aMove.End.MsOfDay()));
    } else {
        aCopy.SetEndEvent(aMove.End);
    }
    if (aMove.SetStudio) {
        if (aMove.StudioId == CalendarIds::None || aMove.StudioId == 0) {
            // Dropping on the column without a studio removes the one the event had.
            aCopy.SetStudioId(nullptr);
        } else if (TStudioView* studio = aCopy.StudioId()) {
            // Changes the studio object in place, so aCopy must really be a copy: on the displayed
            // event this would change what is on screen.
            studio->SetId(aMove.StudioId);
            studio->SetDescription(aMove.StudioName);
        } else if (aNewStudio) {
            // An event that had no studio needs a new object, and the caller supplies it so that
            // it gets the right owner. Without that function the event stays without a studio.
            TStudioView* fresh = aNewStudio();
            fresh->SetId(aMove.StudioId);
            fresh->SetDescription(aMove.StudioName);
            aCopy.SetStudioId(fresh);
        }
    }
    aCopy.SetEventVersion(1);
}

void TViewModelCalendarV2::SaveMovedEvent(const TEventView& aEvent, const TCalendarMove& aMove, bool aScheduledWarning, int aScope) {
    const TEventCopy c = CopyEvent(aEvent);
    ApplyMove(*c.Event, aMove, [&c] { return c.NewStudio(); });
    // Points at the event but shares ownership of the serializer. Captured by the job, it keeps
    // the whole copy alive after this method has returned.
    std::shared_ptr<TEventView> copy(c.Owner, c.Event);
    Tasks().Run(
        QStringLiteral("save"),
        [copy, aScheduledWarning, aScope] {
            auto r = TDBClientCalendarEvent().SaveUpdate2_V2(copy.get(), aScheduledWarning, aScope);
            // A refusal by the server still arrives through SaveDone, as false with its message. A
            // missing reply counts as not saved, with an empty text.
            return std::make_pair(r && r->Success(), r ? r->MessageX() : QString());
        },
        [this](std::pair<bool, QString>&& a) { emit SaveDone(a.first, a.second); },
        [this](const QString& aText) { emit SaveFailed(aText); });
}

// ------------------------------------------------------------------ new records

void TViewModelCalendarV2::FillEventCommon(TEventView& aEvent, TDateTime aStart, TDateTime aEnd, qint64 aOwnerId,
                                           const QString& aOwnerName, qint64 aStudioId, const QString& aStudioName,
                                           int aOwnerKind) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    // The club, owner, studio and client attached below are created with plain new and handed to
    // the event, which is flagged here as their owner.
    aEvent.SetOwnsObjects(true);
    aEvent.SetId(0);
    aEvent.SetOriginalEvent(1);
    aEvent.SetStartEvent(aStart);
    aEvent.SetEndEvent(aEnd);
    aEvent.SetDuration(qint32((aEnd.Ms() - aStart.Ms()) / 60000));
    aEvent.SetAdvanceNotify(settings.EventAdvanceNotify());
    auto* club = new TClubView();
    // With all clubs shown there is no single club to take from the filter, so the event goes to
    // the configured one.
    if (FClubFilterEnumBinding.Id() == CalendarIds::All) {
        club->SetId(settings.ClubId());
        club->SetName(settings.ClubName());
    } else {
        club->SetId(FClubFilterEnumBinding.Id());
        club->SetName(FClubFilterEnumBinding.Description());
    }
    aEvent.SetClubId(club);
    // An owner is attached only if there is a name and a real staff kind. Otherwise the event is
    // left without a responsible.
    if (!aOwnerName.isEmpty() && aOwnerKind != CalendarIds::All && aOwnerKind != CalendarIds::None) {
        auto* owner = new TEntityView();
        // An id of All names nobody in particular, so the logged-in person becomes the owner, with
        // the kind from the session and not the one passed in.
        if (aOwnerId == CalendarIds::All) {
            const auto& session = TSysConnection::GetInstance();
            owner->SetId(session.EntityId());
            owner->SetName(session.Name());
            owner->SetEntityTypeId(session.EntityTypeId());
        } else {
            owner->SetId(aOwnerId);
            owner->SetName(aOwnerName);
            owner->SetEntityTypeId(aOwnerKind);
        }
        aEvent.SetEntityIdOw(owner);
    }
    if (!aStudioName.isEmpty() && aStudioId != CalendarIds::None) {
        auto* studio = new TStudioView();
        studio->SetId(aStudioId);
        studio->SetDescription(aStudioName);
        aEvent.SetStudioId(studio);
    }
    // When the screen was opened for a member or a prospect, that person is filled in as the
    // client. In other modes, or with no record set, the client stays empty.
    if (FMode == TCalendarMode::Member && FMember) {
        auto* m = new TMemberView();
        m->SetId(FMember->Id());
        m->SetName(FMember->Name());
        m->SetCustomCod(FMember->CustomCod());
        m->SetEntityTypeId(0);
        aEvent.SetEntityIdRB(m);
    } else if (FMode == TCalendarMode::Prospec && FProspec) {
        auto* p = new TProspecView();
        p->SetId(FProspec->Id());
        p->SetName(FProspec->Name());
        p->SetEntityTypeId(2);
        aEvent.SetEntityIdRB(p);
    }
}

TEventView* TViewModelCalendarV2::NewEventView(TDateTime aStart, TDateTime aEnd, qint64 aOwnerId, const QString& aOwnerName,
                                               qint64 aStudioId, const QString& aStudioName, bool aAvailability,
                                               int aOwnerKind) {
    // The garbage collector holds the event; callers get a borrowed pointer and must not delete
    // it.
    TEventView* e = GarbageCollector().Add(std::make_unique<TEventView>(true));
    FillEventCommon(*e, aStart, aEnd, aOwnerId, aOwnerName, aStudioId, aStudioName, aOwnerKind);
    e->SetEventTypeId(CalendarIds::KindNone);
    if (aAvailability) {
        e->SetEventTypeId(CalendarIds::KindAvailable);
        // Takes the first availability type in the order given by SortEventTypes. If none is
        // loaded the event keeps its availability kind but has no type.
        for (const auto& t : FEventTpList)
            if (t.Category == CalendarIds::CatAvailable) {
                auto* tp = new TEventTpView();
                tp->SetId(t.Id);
                tp->SetTitle(t.Title);
                tp->SetEventCategoryId(t.Category);
                tp->SetEventColor(t.Color);
                e->SetEventTpId(tp);
                break;
            }
    }
    return e;
}

TEventView* TViewModelCalendarV2::NewEventViewSessioPT(TDateTime aStart, TDateTime aEnd, qint64 aOwnerId,
                                                       const QString& aOwnerName, qint64 aStudioId, const QString& aStudioName,
                                                       int aOwnerKind) {
    TEventView* e = GarbageCollector().Add(std::make_unique<TEventView>(true));
    FillEventCommon(*e, aStart, aEnd, aOwnerId, aOwnerName, aStudioId, aStudioName, aOwnerKind);
    e->SetEventStatusId(0);
    // Here the kind is set together with the type, so without a loaded session type the event gets
    // neither, unlike an availability slot in NewEventView.
    for (const auto& t : FEventTpList)
        if (t.Category == CalendarIds::CatPTSession) {
            auto* tp = new TEventTpView();
            tp->SetId(t.Id);
            tp->SetTitle(t.Title);
            tp->SetEventCategoryId(t.Category);
            tp->SetEventColor(t.Color);
            e->SetEventTpId(tp);
            e->SetEventTypeId(CalendarIds::KindPTSession);
            break;
        }
    // Links the event to the session the screen was opened for, copying just its id and time.
    if (FMode == TCalendarMode::SessioX && FSessioX) {
        auto* s = new TSessioXViewAur();
        s->SetId(FSessioX->Id());
        s->SetSessionTime(FSessioX->SessionTime());
        e->SetSessioXId(s);
    }
    return e;
}

TEventView* TViewModelCalendarV2::NewEventView(TDateTime aStart, TDateTime aEnd, TTaskX* aTask) {
    TEventView* e = GarbageCollector().Add(std::make_unique<TEventView>(true));
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    e->SetId(0);
    e->SetOriginalEvent(1);
    e->SetStartEvent(aStart);
    e->SetEndEvent(aEnd);
    e->SetDuration(qint32((aEnd.Ms() - aStart.Ms()) / 60000));
    e->SetAdvanceNotify(settings.EventAdvanceNotify());
    // Without a task the event has its times and notice but no club, owner, type or client.
    if (!aTask) return e;
    if (const TEventTp* t = aTask->EventTpId()) {
        auto* tp = new TEventTpView();
        tp->SetId(t->Id());
        tp->SetTitle(t->Title());
        tp->SetEventCategoryId(t->EventCategoryId());
        tp->SetEventColor(t->EventColor());
        e->SetEventTpId(tp);
    }
    auto* club = new TClubView();
    // The task's own club comes first, then the club in the filter, and the configured club when
    // the filter shows all.
    if (const TClub* c = aTask->ClubId()) {
        club->SetId(c->Id());
        club->SetName(c->Name());
    } else if (FClubFilterEnumBinding.Id() == CalendarIds::All) {
        club->SetId(settings.ClubId());
        club->SetName(settings.ClubName());
    } else {
        club->SetId(FClubFilterEnumBinding.Id());
        club->SetName(FClubFilterEnumBinding.Description());
    }
    e->SetClubId(club);
    auto* owner = new TEntityView();
    // The person the task is assigned to becomes the owner; an unassigned task goes to whoever is
    // logged in.
    if (const TEntity* at = aTask->EntityIdAT()) {
        owner->SetId(at->Id());
        owner->SetName(at->Name());
        owner->SetEntityTypeId(at->EntityTypeId());
    } else {
        const auto& session = TSysConnection::GetInstance();
        owner->SetId(session.EntityId());
        owner->SetName(session.Name());
        owner->SetEntityTypeId(session.EntityTypeId());
    }
    e->SetEntityIdOw(owner);
    if (const TEntity* rb = aTask->EntityIdRB()) {
        // Kind 0 becomes a member view. Any other kind becomes a prospect view that keeps the kind
        // it had.
        if (rb->EntityTypeId() != 0) {
            auto* p = new TProspecView();
            p->SetId(rb->Id());
            p->SetName(rb->Name());
            p->SetEntityTypeId(rb->EntityTypeId());
            e->SetEntityIdRB(p);
        } else {
            auto* m = new TMemberView();
            m->SetId(rb->Id());
            m->SetName(rb->Name());
            // The code is copied only if the client object really is a TCustom; otherwise the
            // member goes in without one.
            if (const auto* custom = dynamic_cast<const TCustom*>(rb)) m->SetCustomCod(custom->CustomCod());
            m->SetEntityTypeId(0);
            e->SetEntityIdRB(m);
        }
    }
    // A view with nothing but the id is enough to tie the event to its task.
    auto* task = new TTaskXView();
    task->SetId(aTask->Id());
    e->SetTaskXId(task);
    return e;
}

// Makes a bare record holding just the id, with no server call, so its other fields are not those
// of the stored task. The garbage collector keeps it, as it does the two records below.
TTaskX* TViewModelCalendarV2::GetTaskX(qint64 aId) {
    TTaskX* t = GarbageCollector().Add(std::make_unique<TTaskX>());
    t->SetId(aId);
    return t;
}

TMember* TViewModelCalendarV2::GetMemberForOpen(qint64 aId) {
    TMember* m = GarbageCollector().Add(std::make_unique<TMember>());
    m->SetId(aId);
    // The kind is set along with the id because 0 stands for a member here and 2 for a prospect,
    // as in FillEventCommon.
    m->SetEntityTypeId(0);
    return m;
}

TProspec* TViewModelCalendarV2::GetProspecForOpen(qint64 aId) {
    TProspec* p = GarbageCollector().Add(std::make_unique<TProspec>());
    p->SetId(aId);
    p->SetEntityTypeId(2);
    return p;
}
