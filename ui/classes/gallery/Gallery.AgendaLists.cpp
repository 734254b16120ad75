// The agenda's task editor and task list popup (and, with the agenda, its
// two lists) as the gallery shows them, on the seed's day at 10:15.

#include "Frame.CalendarTaskList.h"
#include "Frame.CalendarV2.h"
#include "Frame.FilterParams.h"
#include "Frame.TaskX.CRUDV2.h"
#include "Frame.TaskX.Search.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "ViewModel.TaskX.CRUDV2.h"

#include "DB.Schema.h"
#include "Sys.VarSettingsVantor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Shows the agenda's task editor, its task popup and its two lists, held at this moment. The
// editor and the popup sit in a fixed-size panel on a page, while the lists run in a full agenda
// frame; both kinds of widget set the shared clock when built and clear it when destroyed. The
// factories sign in, build the widget and start its load. The steps then find the editor or the
// task list among the widget's children and work it, ticking rows first where an action needs a
// selection.
const TDateTime kAgendaListsGalleryNow = TDateTime::FromDate(2026, 1, 5).AddHours(10).AddMinutes(15);

// A grey page holding one panel in the middle, with the clock of the seed's
// day while it lives.
class TAgendaListsGalleryPage : public QWidget {
public:
    // aPanel is the fixed size of the panel; the page itself always has the size of a shot.
    explicit TAgendaListsGalleryPage(QSize aPanel) {
        TDateTime::SetClock([] { return kAgendaListsGalleryNow; });
        resize(TGallery::ShotSize);
        setStyleSheet(QStringLiteral("TAgendaListsGalleryPage { background: #D8DCE3; }"));
        setObjectName(QStringLiteral("TAgendaListsGalleryPage"));
        auto* rows = new QVBoxLayout(this);
        rows->setAlignment(Qt::AlignCenter);
        Panel = new QWidget(this);
        // Makes the panel paint its own background, so the page's colour does not show through
        // behind the frame.
        Panel->setAutoFillBackground(true);
        Panel->setFixedSize(aPanel);
        rows->addWidget(Panel, 0, Qt::AlignCenter);
        auto* inner = new QVBoxLayout(Panel);
        // Without margins the frame fills the panel right to its edges.
        inner->setContentsMargins(0, 0, 0, 0);
        Inner = inner;
    }
    ~TAgendaListsGalleryPage() override { TDateTime::SetClock({}); }
    // Parent for the frame on show; the frame must also be added to Inner, or it would not be
    // sized to the panel.
    QWidget* Panel;
    QVBoxLayout* Inner;
};

// Searches all descendants and gives null when there is no editor, which the steps test before
// they use it.
TFrameTaskXCRUDV2* AgendaListsEditorOf(QWidget* aPage) { return aPage->findChild<TFrameTaskXCRUDV2*>(); }

// A category of 0 leaves the task without an event type; 16 makes it an availability, and any
// other positive value a PT session.
QWidget* AgendaListsNewTask(TGalleryContext& c, int aCategory) {
    if (!c.SignIn()) return nullptr;
    auto* page = new TAgendaListsGalleryPage(QSize(620, 600));
    auto* editor = new TFrameTaskXCRUDV2(page->Panel);
    page->Inner->addWidget(editor);
    editor->InitFrame({});
    // Static because RefreshFrame gets a bare pointer to the task, which must still be valid after
    // this function returns. What is made in it stays until the program ends.
    static TObjectArena arena;
    auto* t = arena.Make<TTaskX>();
    // Midnight of 7 January, two days after the seed's day.
    t->SetDeadline(kAgendaListsGalleryNow.DatePart().AddDays(2));
    auto* member = arena.Make<TMember>();
    member->SetId(1);
    member->SetCustomCod(QStringLiteral("S00004"));
    member->SetName(QStringLiteral("Mariana Costa Ferreira"));
    member->SetEntityTypeId(0);
    t->SetEntityIdRB(member);
    if (aCategory > 0) {
        auto* tp = arena.Make<TEventTp>();
        tp->SetId(99);
        tp->SetTitle(aCategory == 16 ? QStringLiteral("Disponível") : QStringLiteral("Sessão de PT"));
        tp->SetEventCategoryId(aCategory);
        tp->SetEventColor(aCategory == 16 ? QStringLiteral("#FF8BC34A") : QStringLiteral("#FFE53935"));
        t->SetEventTpId(tp);
    }
    editor->RefreshFrame(t, false, false);
    return page;
}

// The first task of the seed with a note (or of a category), opened from the server.
QWidget* AgendaListsExistingTask(TGalleryContext& c, const QString& aWhere) {
    if (!c.SignIn()) return nullptr;
    auto* page = new TAgendaListsGalleryPage(QSize(620, 600));
    auto* editor = new TFrameTaskXCRUDV2(page->Panel);
    page->Inner->addWidget(editor);
    editor->InitFrame({});
    // Serves only as a loader for the rows. It is a child of the page, so it lives as long as the
    // callback that reads it.
    auto* popup = new TFrameTaskXSearch(page);
    popup->hide();
    // The seed's day lists the task ids; the shot picks by the condition.
    TViewModelTaskXSearch::TQuery q;
    q.StartDate = TDateTime::FromDate(2025, 12, 1);
    q.EndDate = TDateTime::FromDate(2026, 2, 1);
    popup->Refresh(q);
    // Kept on the page for the callback, which reads it back when the rows arrive.
    page->setProperty("where", aWhere);
    // Runs at each model reset, so a later reload would choose and open a task again. With the
    // page as context, Qt drops the connection when the page is destroyed.
    QObject::connect(popup->ViewModel()->Model(), &QAbstractItemModel::modelReset, page, [page, editor, popup] {
        const QString where = page->property("where").toString();
        for (const TObjGenericTaskXData& r : popup->ViewModel()->Rows()) {
            // For "pt" the category must be 9 and the substatus a multiple of 100: 200 fits, 201
            // does not. Any other text takes the second rule, a row with object data, no category
            // and a member.
            const bool fits = where == QStringLiteral("pt") ? r.FEventCategoryId == 9 && r.FTaskXSubstatusId % 100 == 0
                                                            : r.FObjData && r.FEventCategoryId == 0 && r.FEntityIdRB != 0;
            if (!fits) continue;
            // Static for the same reason as in AgendaListsNewTask: the task must outlive the
            // callback.
            static TObjectArena arena;
            auto* t = arena.Make<TTaskX>();
            // Only the id is set, as the editor fetches the rest.
            t->SetId(r.FId);
            editor->RefreshFrame(t, false, false);
            // Stops at the first fit; going on would replace the task just opened.
            return;
        }
    });
    return page;
}

// The empty variant is an ordinary query on a day for which the seed is expected to have no tasks,
// so new seed tasks on 31 January would fill it.
QWidget* AgendaListsPopup(TGalleryContext& c, bool aEmpty) {
    if (!c.SignIn()) return nullptr;
    auto* page = new TAgendaListsGalleryPage(QSize(1200, 560));
    auto* popup = new TFrameTaskXSearch(page->Panel);
    page->Inner->addWidget(popup);
    popup->InitFrame({}, {}, {}, [] {});
    TViewModelTaskXSearch::TQuery q;
    // Seven days back from 5 January is 29 December 2025.
    q.StartDate = aEmpty ? TDateTime::FromDate(2026, 1, 31) : kAgendaListsGalleryNow.DatePart().AddDays(-7);
    // Reads the start set just above, so the order matters. The filled range ends at 5 January
    // plus 8 days less 1 ms, which is 12 January 23:59:59.999; the empty one at the last
    // millisecond of 31 January.
    q.EndDate = aEmpty ? q.StartDate.AddDays(1).AddMs(-1) : kAgendaListsGalleryNow.DatePart().AddDays(8).AddMs(-1);
    popup->Refresh(q);
    return page;
}

// The agenda on one of its lists, as the program opens it.
class TAgendaListsGalleryAgenda : public TFrameCalendarV2 {
public:
    // The base frame is built before this body runs, so the held clock applies from here on, in
    // time for RefreshFrame but not for the base constructor.
    TAgendaListsGalleryAgenda() : TFrameCalendarV2(nullptr, {}) {
        TDateTime::SetClock([] { return kAgendaListsGalleryNow; });
        resize(TGallery::ShotSize);
    }
    ~TAgendaListsGalleryAgenda() override { TDateTime::SetClock({}); }
};

// The shots pass view 0 for the appointments and 4 for the tasks. aGrouping is 0 except in the
// grouped shot, which passes 3.
QWidget* AgendaListsAgenda(TGalleryContext& c, int aView, int aGrouping, bool aEmpty) {
    if (!c.SignIn()) return nullptr;
    auto* agenda = new TAgendaListsGalleryAgenda();
    TFrameFilterParams p;
    p.CalendarViewId = aView;
    p.ClubId = -9999999;
    // Appointments: the seed's month; tasks: the weeks around the seed's day.
    const TDateTime from = aView == 0 ? TDateTime::FromDate(2026, 1, 5) : TDateTime::FromDate(2025, 12, 29);
    // The empty lists ask for two days in June 2030, far from the seed's data, with all other
    // filters unchanged.
    p.StartDate = aEmpty ? TDateTime::FromDate(2030, 6, 1) : from;
    p.EndDate = aEmpty ? TDateTime::FromDate(2030, 6, 2) : TDateTime::FromDate(2026, 1, 18);
    p.EventStatusId = -9999999;
    p.CalendarShowGroupClasses = true;
    p.TaskStatusId = -9999999;
    p.EntityRBId = -9999999;
    p.Grouping = aGrouping;
    p.SelectViewId = 0;
    p.TaskTypeId = -9999999;
    // Every responsible's tasks and appointments.
    p.EntityId = -9999999;
    p.EntityTypeEnum = -9999997;
    p.EntityName = QStringLiteral("Todos");
    agenda->RefreshFrame(p);
    return agenda;
}

// Gives null when the agenda has no task list among its children, so callers test it first.
TFrameCalendarTaskList* AgendaListsTaskList(QWidget* aAgenda) { return aAgenda->findChild<TFrameCalendarTaskList*>(); }

// Ticks the first rows of the task list.
void AgendaListsTick(QWidget* aAgenda, int aRows) {
    TFrameCalendarTaskList* list = AgendaListsTaskList(aAgenda);
    auto* agenda = static_cast<TFrameCalendarV2*>(aAgenda);
    if (!list) return;
    // A reference, so the ticks below go into the view model's own rows and not into a copy.
    auto& rows = agenda->ViewModel()->Lists().TaskRows();
    // Stops at the end of the list: asking for 3 rows when 2 are loaded ticks 2.
    for (int r = 0; r < aRows && r < int(rows.size()); ++r) rows[std::size_t(r)].FIsSelected = true;
    // The ticks were written straight into the rows, past the grid, so the count has to be passed
    // on by hand and the grid repainted to show them.
    list->SetSelectedCount(agenda->ViewModel()->Lists().SelectedCount());
    list->grdDataTask->viewport()->update();
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-list-loaded"), [](TGalleryContext& c) { return AgendaListsAgenda(c, 0, 0, false); })
VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-list-empty"), [](TGalleryContext& c) { return AgendaListsAgenda(c, 0, 0, true); })
VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-tasks-loaded"), [](TGalleryContext& c) { return AgendaListsAgenda(c, 4, 0, false); })
VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-tasks-grouped"), [](TGalleryContext& c) { return AgendaListsAgenda(c, 4, 3, false); },
                    {}, [](QWidget* w) {
                        // Ticks the first group through the group model, the way a check box
                        // would. With no groups loaded there is no valid index, hence the count
                        // test.
                        if (TFrameCalendarTaskList* l = AgendaListsTaskList(w))
                            if (TGridGroupModel* g = l->grdDataTask->GroupModel(); g && g->GroupCount() > 0)
                                g->setData(g->index(0, 0), Qt::Checked, Qt::CheckStateRole);
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-tasks-empty"), [](TGalleryContext& c) { return AgendaListsAgenda(c, 4, 0, true); })
VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-tasks-menu"), [](TGalleryContext& c) { return AgendaListsAgenda(c, 4, 0, false); }, {},
                    [](QWidget* w) {
                        // The rows are ticked before the menu opens, so it opens on a selection of
                        // three.
                        AgendaListsTick(w, 3);
                        if (TFrameCalendarTaskList* l = AgendaListsTaskList(w)) l->btnMoreClick();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-change-staff"), [](TGalleryContext& c) { return AgendaListsAgenda(c, 4, 0, false); }, {},
                    [](QWidget* w) {
                        AgendaListsTick(w, 3);
                        if (TFrameCalendarTaskList* l = AgendaListsTaskList(w)) l->lbiChangeStaffClick();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-change-state"), [](TGalleryContext& c) { return AgendaListsAgenda(c, 4, 0, false); }, {},
                    [](QWidget* w) {
                        AgendaListsTick(w, 3);
                        if (TFrameCalendarTaskList* l = AgendaListsTaskList(w)) {
                            // Opens the state change first, since the state chosen on the next
                            // line belongs to it.
                            l->lbiChangeStatusClick();
                            l->SetStatusChange(1, QStringLiteral("Concluído"));
                        }
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-sendpanel"), [](TGalleryContext& c) { return AgendaListsAgenda(c, 4, 0, false); }, {},
                    [](QWidget* w) {
                        // One row more than the other steps, so the send panel opens for up to
                        // four tasks.
                        AgendaListsTick(w, 4);
                        if (TFrameCalendarTaskList* l = AgendaListsTaskList(w)) l->lbiSendPushClick();
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-task-editor-new"), [](TGalleryContext& c) { return AgendaListsNewTask(c, 0); })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-task-editor-availability"), [](TGalleryContext& c) { return AgendaListsNewTask(c, 16); })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-task-editor-existing"),
                    [](TGalleryContext& c) { return AgendaListsExistingTask(c, QStringLiteral("pt")); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-task-editor-notes"), [](TGalleryContext& c) { return AgendaListsExistingTask(c, QStringLiteral("plain")); },
    {}, [](QWidget* w) {
        if (TFrameTaskXCRUDV2* e = AgendaListsEditorOf(w)) {
            // The text must be in the box before the add button is clicked. The notes tab comes to
            // the front last, so the shot shows it with the note added.
            e->edtTaskItm->setText(QStringLiteral("Cliente confirmou por telefone."));
            e->btnAddTaskItm->click();
            e->tbcDetail->setCurrentWidget(e->tbiNotes);
        }
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-task-editor-change-state"),
    [](TGalleryContext& c) { return AgendaListsExistingTask(c, QStringLiteral("plain")); }, {}, [](QWidget* w) {
        if (TFrameTaskXCRUDV2* e = AgendaListsEditorOf(w)) e->lbiDoneClick();
    })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-task-popup-loaded"), [](TGalleryContext& c) { return AgendaListsPopup(c, false); })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-task-popup-empty"), [](TGalleryContext& c) { return AgendaListsPopup(c, true); })
