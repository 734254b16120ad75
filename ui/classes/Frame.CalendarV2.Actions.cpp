// The agenda's creating actions: the add button and its popup, a double
// click on empty cells of a planner (its range and resource prefill the new
// item), new appointments, availabilities, PT sessions and tasks, and the
// export of the two lists. The rules apart from the screen are in
// Agenda.Actions.h.
#include "Frame.CalendarV2.h"

#include "Agenda.Actions.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Grid.Export.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Planner.Model.h"
#include "Planner.View.h"
#include "Sys.VarPermissions.h"

#include <tuple>
#include "Ui.PopupRule.h"
#include "ViewModel.Event.CRUDV2.h"

#include <QFrame>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// AddTaskX tests the first and AddEvent the second before either builds anything; without the
// permission the user gets the message below and no editor opens.
constexpr quint16 kAgendaPermNewTask = 600;
constexpr quint16 kAgendaPermNewEvent = 602;

QString AgendaNoPermissionText() { return QStringLiteral("Utilizador sem permissões para esta operação."); }

}  // namespace

// The zero-delay timer runs its lambda on the next pass of the event loop, once the agenda's
// constructor has gone on to make its buttons. The agenda is also the timer's context object, so
// Qt drops the call if the agenda is destroyed before then.
TFrameCalendarV2::TActionsWiring::TActionsWiring(TFrameCalendarV2* aAgenda) {
    // Runs as the agenda is made, before its buttons exist: wire them just after.
    QTimer::singleShot(0, aAgenda, [aAgenda] {
        if (aAgenda->btnExport)
            connect(aAgenda->btnExport, &QAbstractButton::clicked, aAgenda, &TFrameCalendarV2::btnExportMasterClick);
    });
}

QString TFrameCalendarV2::HalfTransparentColor(const QString& aColor) { return AgendaActions::HalfTransparentColor(aColor); }

// The indexes follow the order in which BuildAddPopup adds the items, so a new item has to be put
// in both places. The pointers are filled there, so the popup has to be built before an item can
// be used. Any other index gives null.
QPushButton* TFrameCalendarV2::AddPopupItem(int aIndex) const {
    switch (aIndex) {
        case 0: return lbiNewTask;
        case 1: return lbiNewEvent;
        case 2: return lbiNewSessioPT;
        default: return nullptr;
    }
}

// Runs its body once, at the first click that needs the popup; later calls return at the first
// line and the same widgets are reused. The popup is a child of the agenda, which therefore
// deletes it.
void TFrameCalendarV2::BuildAddPopup() {
    if (pppAdd) return;
    auto* popup = new QFrame(this);
    popup->setObjectName(QStringLiteral("pppAdd"));
    popup->setFrameShape(QFrame::StyledPanel);
    popup->setAutoFillBackground(true);
    // As wide as the add button but at least 160: a button of 120 gives 160, one of 220 gives 220.
    popup->setFixedWidth(btnAdd ? qMax(160, btnAdd->width()) : 160);
    auto* col = new QVBoxLayout(popup);
    col->setContentsMargins(4, 4, 4, 4);
    col->setSpacing(0);
    auto item = [popup, col](const char* aName, const QString& aText) {
        auto* b = new QPushButton(aText, popup);
        b->setObjectName(QString::fromLatin1(aName));
        b->setFlat(true);
        b->setFixedHeight(36);
        col->addWidget(b);
        return b;
    };
    lbiNewTask = item("lbiNewTask", QStringLiteral("Tarefa"));
    lbiNewEvent = item("lbiNewEvent", QStringLiteral("Agendamento"));
    lbiNewSessioPT = item("lbiNewSessioPT", QStringLiteral("Sessão PT"));
    // Settles the height while the popup is still hidden, because OnAddClicked subtracts that
    // height to place the popup above the button.
    popup->adjustSize();
    popup->hide();
    pppAdd = popup;
    // Each item hides the popup before its action opens an editor or a message, and passes false
    // so that the new item takes the default period and not a planner selection.
    connect(lbiNewTask, &QAbstractButton::clicked, this, [this] {
        pppAdd->hide();
        AddTaskX(false);
    });
    connect(lbiNewEvent, &QAbstractButton::clicked, this, [this] {
        pppAdd->hide();
        AddEvent(false);
    });
    connect(lbiNewSessioPT, &QAbstractButton::clicked, this, [this] {
        pppAdd->hide();
        AddSessioPT(false);
    });
}

// The tests run from the most specific to the general: the availability tag wins over the view,
// the task list over the mode, and the popup comes only when none of them has settled what to
// create.
void TFrameCalendarV2::OnAddClicked() {
    // Forgets the cells of an earlier double click, so that no stale planner or position stays
    // behind for an item made from the button.
    FAddSelection = {};
    if (FAddTag == 1) {
        AddAvailability(false);
        return;
    }
    if (CurrentView() == cvListTask) {
        AddTaskX(false);
        return;
    }
    if (FVMCalendar->Mode() == TCalendarMode::SessioX) {
        AddSessioPT(false);
        return;
    }
    BuildAddPopup();
    // A click while the popup is open closes it.
    if (pppAdd->isVisible()) {
        pppAdd->hide();
        return;
    }
    // Above the button, which sits in the footer.
    const QPoint corner = btnAdd->mapTo(this, QPoint(0, 0));
    // Kept inside the agenda at the top: with a popup 120 high, a button at y 500 gives 380, and
    // one at y 80 gives 0 instead of -40.
    pppAdd->move(corner.x(), qMax(0, corner.y() - pppAdd->height()));
    PopupRule::Follow(pppAdd, btnAdd);
    pppAdd->show();
    // The popup is a plain child widget and not a window of its own, so it has to be lifted above
    // its siblings or they could cover it.
    pppAdd->raise();
}

// The selection is stored first because the Add methods take only a flag and read the range and
// column back from FAddSelection. The planner clicked then decides the kind of item; the mode
// matters only for the week planner, and whatever is left becomes an appointment.
void TFrameCalendarV2::OnPlannerDoubleClicked(TPlannerView* aView, int aPosition, TDateTime aStart, TDateTime aEnd) {
    FAddSelection = {aView, aPosition, aStart, aEnd};
    if (aView == FWeekAvailView || aView == FStaffAvailView)
        AddAvailability(true);
    else if (aView == FWeekView && FVMCalendar->Mode() == TCalendarMode::SessioX)
        AddSessioPT(true);
    else
        AddEvent(true);
}

void TFrameCalendarV2::OnPlannerItemDoubleClicked(const TPlannerItem& aItem) {
    // Only an appointment of the load shown (a moved item of an older load is not).
    if (TEventView* e = EventOfItem(aItem)) OpenEvent(e);
}

// Stores the selection as a planner double click does, but the result is a task whatever the view
// or mode.
void TFrameCalendarV2::OnTaskStripDoubleClicked(TPlannerView* aView, int aPosition, TDateTime aStart, TDateTime aEnd) {
    FAddSelection = {aView, aPosition, aStart, aEnd};
    AddTaskX(true);
}

namespace {

// The resource of a staff or studio column: id, name and kind.
struct TAgendaResource {
    qint64 Id = CalendarIds::None;
    QString Name;
    int Kind = 0;
    // Tells a real column from no column. A column can be valid and still carry the id None, which
    // AddEvent treats as a choice of its own.
    bool Valid = false;
};

// The planner position keeps the id as text in its name, so "42" becomes 42 and text that is no
// number becomes 0. A null model or a position outside 0 to PositionCount() - 1 returns the
// defaults, with Valid false.
TAgendaResource AgendaResourceAt(const TPlannerModel* aModel, int aPosition) {
    TAgendaResource r;
    if (!aModel || aPosition < 0 || aPosition >= aModel->PositionCount()) return r;
    const TPlannerPosition& p = aModel->Position(aPosition);
    r.Id = p.Name.toLongLong();
    r.Name = p.DataString;
    r.Kind = p.DataInteger;
    r.Valid = true;
    return r;
}

}  // namespace

// Starts from the default period and lets the view override it. The week view takes the
// responsible from the staff filter, and the staff view takes it from the column picked; other
// views get the period alone. A selection counts only if it came from the planner passed in, so
// callers must hand over the planners of the kind they create, with aStaffModel being the model
// behind aStaff, since the position is an index into it.
TFrameCalendarV2::TNewItemPlace TFrameCalendarV2::NewItemPlace(bool aFromSelection, TPlannerView* aWeek, TPlannerView* aStaff,
                                                               const TPlannerModel* aStaffModel) const {
    TNewItemPlace place;
    const TView view = CurrentView();
    // Nothing picked: the hour after now, on the day shown when the period shown is another.
    std::tie(place.Start, place.End) =
        EventRules::DefaultPeriod(TViewModelCalendarV2::NewItemMoment(TDateTime::Now(), FCalendarDate, view == cvWeek));
    if (view == cvWeek) {
        const TCalendarStaff& staff = FVMCalendar->StaffFilter();
        place.OwnerId = staff.Id;
        place.OwnerName = AgendaActions::ResponsibleName(staff.Name, staff.EntityTypeId);
        place.OwnerKind = staff.EntityTypeId;
        if (aFromSelection && FAddSelection.View == aWeek) place.Start = FAddSelection.Start, place.End = FAddSelection.End;
    } else if (view == cvStaff && aFromSelection && FAddSelection.View == aStaff) {
        place.Start = FAddSelection.Start, place.End = FAddSelection.End;
        const TAgendaResource r = AgendaResourceAt(aStaffModel, FAddSelection.Position);
        if (r.Valid) place.OwnerId = r.Id, place.OwnerName = r.Name, place.OwnerKind = r.Kind;
    }
    return place;
}

// The common way into the editor for existing and new appointments, availabilities and PT
// sessions. A null event is ignored before the editor is shown; otherwise the editor is shown
// first and filled afterwards.
void TFrameCalendarV2::OpenEvent(TEventView* aEvent) {
    if (!aEvent) return;
    iCalendarEventEditor* editor = EventEditor();
    ShowEventCRUD(true);
    editor->RefreshEvent(aEvent);
}

void TFrameCalendarV2::AddEvent(bool aFromSelection) {
    if (!TSysVarPermissions::HasRolesUIPermission(kAgendaPermNewEvent)) {
        ShowBaseInfoMessage(AgendaNoPermissionText());
        return;
    }
    TNewItemPlace place = NewItemPlace(aFromSelection, FWeekView, FStaffView, FStaffModel);
    // Id 0 with an empty name means that no studio was chosen, while id 0 with a name means that
    // "no studio" was chosen.
    qint64 studioId = 0;
    QString studioName;
    // NewItemPlace does not handle the studio view, so the range and the column picked there are
    // read here.
    if (CurrentView() == cvStudio && aFromSelection && FAddSelection.View == FStudioView) {
        place.Start = FAddSelection.Start, place.End = FAddSelection.End;
        const TAgendaResource r = AgendaResourceAt(FStudioModel, FAddSelection.Position);
        if (r.Valid && r.Id != CalendarIds::None) studioId = r.Id, studioName = r.Name;
        // The "Sem Espaço" column is a choice already: the editor shows it and saves no studio.
        else if (r.Valid) studioId = 0, studioName = QStringLiteral("Sem espaço");
    }
    OpenEvent(FVMCalendar->NewEventView(place.Start, place.End, place.OwnerId, place.OwnerName, studioId, studioName, false,
                                           place.OwnerKind));
}

// Uses the same editor as an appointment; what differs is the true flag given to NewEventView, the
// availability planners as sources of the selection, and no studio.
void TFrameCalendarV2::AddAvailability(bool aFromSelection) {
    const TNewItemPlace place = NewItemPlace(aFromSelection, FWeekAvailView, FStaffAvailView, FStaffAvailModel);
    OpenEvent(FVMCalendar->NewEventView(place.Start, place.End, place.OwnerId, place.OwnerName, 0, QString(), true, place.OwnerKind));
}

void TFrameCalendarV2::AddSessioPT(bool aFromSelection) {
    // Copies the event types into the plain rows the rule works on. A negative category becomes
    // "no value", so -1 turns into nullopt while 0 stays a category.
    QList<AgendaActions::TEventTypeRow> types;
    for (const TCalendarEventType& t : FVMCalendar->EventTypes())
        types.append({t.Id, t.Category < 0 ? std::nullopt : std::optional<int>(t.Category), t.Enabled ? 1 : 0});
    // Event types that are not there are answered like a PT type that is not active: the message
    // is shown and nothing is created.
    if (!FVMCalendar->HasEventTypes() || !AgendaActions::PTSessionTypeActive(types)) {
        ShowBaseInfoMessage(QString::fromUtf8(AgendaActions::kPTTypeDisabled));
        return;
    }
    const TNewItemPlace place = NewItemPlace(aFromSelection, FWeekView, FStaffView, FStaffModel);
    OpenEvent(FVMCalendar->NewEventViewSessioPT(place.Start, place.End, place.OwnerId, place.OwnerName, 0, QString(), place.OwnerKind));
}

// Deadline and responsible start as today and the staff filter's person; the view and the
// selection then replace one or the other before the task is built.
void TFrameCalendarV2::AddTaskX(bool aFromSelection) {
    if (!TSysVarPermissions::HasRolesUIPermission(kAgendaPermNewTask)) {
        ShowBaseInfoMessage(AgendaNoPermissionText());
        return;
    }
    TDateTime deadline = TDateTime::Today();
    const TCalendarStaff& staff = FVMCalendar->StaffFilter();
    qint64 ownerId = staff.Id;
    QString ownerName = AgendaActions::TaskResponsibleName(staff.Id, staff.Name, staff.EntityTypeId);
    int ownerKind = staff.EntityTypeId;
    const TView view = CurrentView();
    if (view == cvWeek) {
        // The last second of the day on which the selection ends: an end at 15:00 on the 12th
        // gives 23:59:59 on the 12th.
        if (aFromSelection && FAddSelection.View) deadline = FAddSelection.End.DatePart().AddMs(TDateTime::MsPerDay - 1000);
    } else if (view == cvStaff && aFromSelection && FAddSelection.View) {
        // A position has meaning only in the model of the planner clicked, so the task strip and
        // the staff planner each need their own.
        const TAgendaResource r = AgendaResourceAt(FAddSelection.View == FStaffTaskView ? FStaffTaskModel : FStaffModel, FAddSelection.Position);
        if (r.Valid) ownerId = r.Id, ownerName = r.Name, ownerKind = r.Kind;
    } else if (view == cvStudio && !aFromSelection) {
        // From the button in the studio view the filter's person is dropped, so the test on
        // ownerId below leaves the task without a responsible.
        ownerId = 0, ownerName.clear(), ownerKind = 0;
    }
    // The view model's collector takes over the task, and below its responsible too; the pointers
    // used from here on do not own them.
    auto* task = FVMCalendar->GarbageCollector().Add(std::make_unique<TTaskX>());
    task->SetDeadline(deadline);
    task->SetCreated(TDateTime::Now());
    if (ownerId > 0) {
        auto* at = FVMCalendar->GarbageCollector().Add(std::make_unique<TEntity>());
        at->SetId(ownerId);
        at->SetName(ownerName);
        at->SetEntityTypeId(ownerKind);
        task->SetEntityIdAT(at);
    }
    const bool lock = FVMCalendar->Mode() == TCalendarMode::Member || FVMCalendar->Mode() == TCalendarMode::Prospec;
    iCalendarTaskEditor* editor = TaskEditor();
    ShowTaskXCRUD(true);
    editor->RefreshTask(task, lock, false);
}

// Exports what the list view shows if it has a grid; a view without a sheet title exports nothing.
void TFrameCalendarV2::btnExportMasterClick() {
    const TView view = CurrentView();
    const auto title = AgendaActions::ExportSheetTitle(view == cvListEvent  ? AgendaActions::TAgendaList::Events
                                                       : view == cvListTask ? AgendaActions::TAgendaList::Tasks
                                                                            : AgendaActions::TAgendaList::Other);
    if (!title) return;
    // The list's own grid when the list view has one.
    const int slot = view == cvListEvent ? 0 : 1;
    if (FListViews[slot] && FListViews[slot]->ListFrame()) {
        if (auto* grid = FListViews[slot]->ListFrame()->findChild<TDataGrid*>()) {
            TGridExport::ExportDataGrid(*this, *grid, *title, 0, 0);
            return;
        }
    }
    // Only appointments can be rebuilt from loaded data; a task list without a grid ends here.
    if (view != cvListEvent) return;
    // Else the appointments the agenda loaded, in the list's columns.
    TGridTableModel rows({{QStringLiteral("Date"), QStringLiteral("Data"), 100},
                          {QStringLiteral("Begin"), QStringLiteral("Início"), 70},
                          {QStringLiteral("End"), QStringLiteral("Fim"), 70},
                          {QStringLiteral("EventTp"), QStringLiteral("Categoria"), 160},
                          {QStringLiteral("EntityRB"), QStringLiteral("Entidade"), 220},
                          {QStringLiteral("EntityOw"), QStringLiteral("Colaborador"), 180},
                          {QStringLiteral("Studio"), QStringLiteral("Espaço"), 120},
                          {QStringLiteral("Status"), QStringLiteral("Estado"), 100},
                          {QStringLiteral("Title"), QStringLiteral("Descrição"), 240}});
    // The nine values of each row must stay in the order of the columns above, as they are matched
    // by place and not by name.
    QList<QVariantList> cells;
    for (const TEventView* e : FVMCalendar->CalendarEvents()) {
        if (!e) continue;
        // The end is worked out from start and duration: 09:30 with 45 minutes gives 10:15. A
        // missing type, person or studio leaves its cell empty.
        cells.append({e->StartEvent().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")),
                      e->StartEvent().ToQDateTime().toString(QStringLiteral("HH:mm")),
                      e->StartEvent().AddMinutes(e->Duration()).ToQDateTime().toString(QStringLiteral("HH:mm")),
                      e->EventTpId() ? e->EventTpId()->Title() : QString(), e->EntityIdRB() ? e->EntityIdRB()->Name() : QString(),
                      e->EntityIdOw() ? e->EntityIdOw()->Name() : QString(), e->StudioId() ? e->StudioId()->Description() : QString(),
                      EventRules::StatusDesc(e->EventStatusId()), e->Title().ValueOrDefault()});
    }
    rows.SetRows(cells);
    // A grid that is never shown, made only to carry the rows to the exporter. It is declared
    // after the model, so it is destroyed first and never outlives the rows it points to.
    TDataGrid grid;
    grid.SetGridModel(&rows);
    TGridExport::ExportDataGrid(*this, grid, *title, 0, 0);
}
