// The agenda's shots: the week, staff and studio views of the demo agenda,
// availability, the filter drawer, an error, the two questions of a move and
// member mode, and the week in the program's workspace. The clock stands at
// Monday 5 January 2026, 10:15, while a shot's page lives.

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.CalendarV2.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "Planner.Model.h"
#include "Planner.View.h"
#include "Sys.TaskRunner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// Registers the agenda's shots, each a factory that signs in, builds a widget and loads the agenda
// with filter parameters, most of them counted from this Monday. Some shots add a step that then
// works the finished widget through its buttons, its view model or sent mouse events. The conflict
// shot also has a readiness check, which shares a flag on the page with that step. Sign-in has to
// come first, because the agenda and the member lookup read from the server.
const TDateTime kAgendaGalleryMonday = TDateTime::FromDate(2026, 1, 5);

// The page of one shot: it holds the clock and the agenda.
class TAgendaGalleryPage : public QWidget {
public:
    TAgendaGalleryPage() {
        // The clock is set before the agenda is built, so code that asks for the time during
        // construction already gets 10:15. It is shared by the whole program: destroying one page
        // clears it for any other page still open.
        TDateTime::SetClock([] { return kAgendaGalleryMonday.AddHours(10).AddMinutes(15); });
        resize(TGallery::ShotSize);
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        Agenda = new TFrameCalendarV2(this, TFrameCalendarV2::TCallbacks{});
        Agenda->ViewModel()->SetStaffEntityFilterTypeEnumBinding(CalendarIds::All, QStringLiteral("Todos"));
        box->addWidget(Agenda);
    }
    // Runs before the QWidget base deletes the agenda, so the clock is already cleared while the
    // agenda goes down.
    ~TAgendaGalleryPage() override { TDateTime::SetClock({}); }
    TFrameCalendarV2* Agenda;
    // Filled in member mode only. RefreshFrame takes a bare pointer, so the member is kept here
    // instead of in the factory, which ends first.
    std::unique_ptr<TMember> Member;
    // Set by the conflict shot just before its drag; its readiness check waits for the question
    // only once this is true.
    bool Dragged = false;
};

// A week with no filter on club, state, staff, member or task type. The shots pass 1 for the week,
// 2 for staff, 3 for studio and 4 for tasks.
TFrameFilterParams AgendaGalleryParams(int aCalendarViewId) {
    TFrameFilterParams p;
    p.StartDate = kAgendaGalleryMonday;
    // One millisecond short of the next Monday: 5 January plus 7 days less 1 ms is Sunday 11
    // January, 23:59:59.999.
    p.EndDate = kAgendaGalleryMonday.AddDays(7).AddMs(-1);
    p.ClubId = CalendarIds::All;
    p.ClubName = QStringLiteral("Todos");
    p.EventStatusId = TFrameFilterParams::AllId;
    p.EventStatusDescription = QStringLiteral("Todos");
    p.CalendarShowGroupClasses = true;
    p.EntityId = CalendarIds::All;
    p.EntityName = QStringLiteral("Todos");
    p.EntityTypeEnum = CalendarIds::None;
    p.EntityRBId = TFrameFilterParams::AllId;
    p.TaskTypeId = TFrameFilterParams::AllId;
    p.CalendarViewId = aCalendarViewId;
    return p;
}

// Returns null when sign-in fails, before any page exists or the clock is touched. The page has no
// parent, so it passes to the caller.
QWidget* AgendaGalleryOpen(TGalleryContext& c, int aCalendarViewId) {
    if (!c.SignIn()) return nullptr;
    auto* page = new TAgendaGalleryPage();
    page->Agenda->RefreshFrame(AgendaGalleryParams(aCalendarViewId));
    return page;
}

// The cast is unchecked: pass only a widget that was built as a TAgendaGalleryPage, which the
// week-titles shot's widget is not.
TFrameCalendarV2* AgendaGalleryFrame(QWidget* w) { return static_cast<TAgendaGalleryPage*>(w)->Agenda; }

// Looks through all descendants by object name. A name that is not found does nothing, so a
// renamed button leaves the shot in its unclicked state without an error.
void AgendaGalleryClick(QWidget* w, const char* aName) {
    if (auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(aName))) b->click();
}

// aPos is in aWidget's own coordinates. Qt expects a move to name no button as its cause and to
// list the held ones in aButtons, hence the two separate values. sendEvent returns after delivery,
// so the event can live on the stack.
void AgendaGalleryMouse(QWidget* aWidget, QEvent::Type aType, QPointF aPos, Qt::MouseButtons aButtons) {
    QMouseEvent event(aType, aPos, aWidget->mapToGlobal(aPos), aType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, aButtons,
                      Qt::NoModifier);
    QApplication::sendEvent(aWidget, &event);
}

// Drags the week's item of an appointment (by title and start) to another day and time, as a user would.
void AgendaGalleryDrag(TFrameCalendarV2* f, const QString& aTitle, TDateTime aFrom, int aToDay, TDateTime aTo) {
    TPlannerView* view = f->WeekView();
    const TPlannerModel* model = f->WeekModel();
    // Shows the earlier of the two times with an hour above it: 18:00 to 19:00 scrolls to 17:00,
    // and the lower bound of 0 covers times before 01:00. It must come before the points below are
    // taken, since they are used as positions in the scrolled viewport.
    view->ScrollToTime(TDateTime::FromTime(qMax(0, qMin(aFrom, aTo).Hour() - 1), 0));
    for (const TPlannerItem& i : model->Items()) {
        const TEventView* e = f->EventOfItem(i);
        // Start and title must both match exactly, with a missing title counting as empty. If
        // nothing matches, no mouse event is sent.
        if (!e || i.Start != aFrom || e->Title().ValueOr(QString()) != aTitle) continue;
        const QRectF rect = view->ItemRect(i.Key);
        // Press and drop both lie 20 minutes after a start, so the grip inside the item cancels
        // out: from 14:20 to 16:20 moves the appointment by exactly two hours.
        const QPointF from(rect.center().x(), view->PointOf(i.Position, aFrom.AddMinutes(20)).y());
        const QPointF to = view->PointOf(aToDay, aTo.AddMinutes(20));
        QWidget* port = view->viewport();
        AgendaGalleryMouse(port, QEvent::MouseButtonPress, from, Qt::LeftButton);
        // Four moves at 25, 50, 75 and 100 percent of the way, with the button held; the last one
        // lands exactly on the drop point.
        for (int k = 1; k <= 4; ++k) AgendaGalleryMouse(port, QEvent::MouseMove, from + (to - from) * (k / 4.0), Qt::LeftButton);
        AgendaGalleryMouse(port, QEvent::MouseButtonRelease, to, Qt::NoButton);
        // Only the first match is dragged. Leaving here also keeps the loop off a list that the
        // drop may have changed.
        return;
    }
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-week-loaded"), [](TGalleryContext& c) { return AgendaGalleryOpen(c, 1); })

// The week as the program opens it in the workspace (narrower than the
// shot): the appointments' titles over as many lines as they take.
VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-week-titles"),
                    [](TGalleryContext& c) -> QWidget* {
                        TScreenArgs args;
                        args.SetParams(AgendaGalleryParams(1));
                        return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameCalendarV2"), TScreenHost(), args);
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-week-availability"), [](TGalleryContext& c) { return AgendaGalleryOpen(c, 1); }, {},
                    [](QWidget* w) { AgendaGalleryClick(w, "lblFooterSetAvailability"); })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-staff-loaded"), [](TGalleryContext& c) { return AgendaGalleryOpen(c, 2); })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-staff-availability"), [](TGalleryContext& c) { return AgendaGalleryOpen(c, 2); }, {},
                    [](QWidget* w) {
                        AgendaGalleryClick(w, "btnForward");  // Tuesday: Bruno's weekly availability
                        AgendaGalleryClick(w, "lblFooterSetAvailability");
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-studio-loaded"), [](TGalleryContext& c) { return AgendaGalleryOpen(c, 3); })

// A staff filter whose id does not fit the server's argument: refused before sending.
VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-error"), [](TGalleryContext& c) { return AgendaGalleryOpen(c, 1); }, {},
                    [](QWidget* w) {
                        TFrameCalendarV2* f = AgendaGalleryFrame(w);
                        // 5000000000 is above 2147483647, the largest signed 32-bit number. The
                        // filter is set before LoadData so that this load carries it.
                        f->ViewModel()->SetEntityViewFilter(5000000000LL, QStringLiteral("Colaborador importado"), 5);
                        f->LoadData();
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-filters"), [](TGalleryContext& c) { return AgendaGalleryOpen(c, 1); }, {},
                    [](QWidget* w) { AgendaGalleryClick(w, "btnFilterMaster"); })

namespace {

// The task list of the seed's month with the drawer's task tab open.
QWidget* AgendaGalleryTasks(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    // Built here and not through AgendaGalleryOpen, because the month and the task fields must be
    // in the parameters before RefreshFrame gets them.
    auto* page = new TAgendaGalleryPage();
    TFrameFilterParams p = AgendaGalleryParams(4);
    p.StartDate = TDateTime::FromDate(2026, 1, 1);
    // The last millisecond of 31 January.
    p.EndDate = TDateTime::FromDate(2026, 2, 1).AddMs(-1);
    p.TaskStatusId = 0;
    p.TaskStatusDesc = QStringLiteral("Aberto");
    p.SelectViewId = 0;
    p.SelectViewDesc = QStringLiteral("Prazo da Tarefa");
    page->Agenda->RefreshFrame(p);
    return page;
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-filter-tasks"), &AgendaGalleryTasks, {},
                    [](QWidget* w) { AgendaGalleryClick(w, "btnFilterMaster"); })

// A member of the demo chosen in the task tab (one match: taken at once).
VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-filter-tasks-entity"), &AgendaGalleryTasks, {}, [](QWidget* w) {
    // The order counts: the drawer is opened, the code written, and the search clicked last so
    // that it finds the text in the box.
    AgendaGalleryClick(w, "btnFilterMaster");
    if (auto* box = w->findChild<QLineEdit*>(QStringLiteral("edtEntityIdRb"))) box->setText(QStringLiteral("S00003"));
    AgendaGalleryClick(w, "sebSearchEntityIdRb");
})

VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-repeat-question"), [](TGalleryContext& c) { return AgendaGalleryOpen(c, 1); }, {},
                    [](QWidget* w) {
                        // Day 2 counts from Monday as 0, so this moves Wednesday 7 January from
                        // 18:00 to 19:00 on the same day.
                        AgendaGalleryDrag(AgendaGalleryFrame(w), QStringLiteral("Treino funcional"), kAgendaGalleryMonday.AddDays(2).AddHours(18),
                                          2, kAgendaGalleryMonday.AddDays(2).AddHours(19));
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-conflict-question"), [](TGalleryContext& c) { return AgendaGalleryOpen(c, 1); },
                    [](QWidget* w) {
                        // After the drag: ready once the server's answer has put the question up.
                        return !static_cast<TAgendaGalleryPage*>(w)->Dragged || AgendaGalleryFrame(w)->IsQuestionOpen();
                    },
                    [](QWidget* w) {
                        // Set before the drag, so every check made from then on waits for the
                        // question. If the drag finds no appointment, no question comes from it
                        // and the shot stays unready.
                        static_cast<TAgendaGalleryPage*>(w)->Dragged = true;
                        AgendaGalleryDrag(AgendaGalleryFrame(w), QStringLiteral("Reavaliação"), kAgendaGalleryMonday.AddHours(14), 2,
                                          kAgendaGalleryMonday.AddDays(2).AddHours(16));
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-member-mode"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    auto* page = new TAgendaGalleryPage();
    TDBClientMember client;
    // The client holds the member it returns and ends with this factory, so the fields needed are
    // copied into the page's own member below.
    const TMember* found = client.GetByCustomerCode(QStringLiteral("S00001"), false);
    if (!found) {
        c.Fail(QStringLiteral("sem o sócio S00001"));
        // The page already exists at this point; deleting it also clears the clock.
        delete page;
        return nullptr;
    }
    page->Member = std::make_unique<TMember>();
    page->Member->SetId(found->Id());
    page->Member->SetName(found->Name());
    page->Member->SetCustomCod(found->CustomCod());
    page->Agenda->RefreshFrame(AgendaGalleryParams(1), page->Member.get());
    return page;
})
