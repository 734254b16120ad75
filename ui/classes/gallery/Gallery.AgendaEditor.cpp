// The appointment editor in the gallery: a new appointment, an existing one
// with its participant, a PT session, an availability, a read-only group
// class, the repetition and history tabs, the state change, the questions
// of a series, of an overlap and of a delete; and the PT-session picker
// with the seed's sessions. The clock is held at 10:15 of the seed's day.

#include "DB.Client.Entity.h"
#include "DB.Client.Member.h"
#include "DB.Client.TaskX.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Frame.Event.CRUDV2.h"
#include "Frame.MyDialog.h"
#include "Frame.PTSessions.Search.h"
#include "Gallery.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Sys.TaskRunner.h"
#include "ViewModel.PTSessions.Search.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Makes sample events in memory and shows them in the appointment editor, with the trainer and
// member looked up on the server so that their ids are real. AgendaEditorShot runs the common
// path: sign in, hold the clock, look up the people, let a fill function shape the event, then
// hand it to a new editor. The fill functions build on each other, later calls overwriting what
// earlier ones set. The shots share one readiness check that waits for background work, so loads
// started in a factory are finished before the shot is taken. The picker and the agenda with its
// add menu have factories of their own.
TDateTime AgendaGalleryNow() { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); }

// An id of 0 means that the lookup found nobody; the name beside it is then empty.
struct TAgendaGalleryPeople {
    qint64 Trainer = 0;
    QString TrainerName;
    qint64 Member = 0;
    QString MemberName;
    qint64 Club = 0;
    QString ClubName;
};

// Looks for the trainer by name in the staff list and for the member by code, then falls back on
// the member's tasks for a trainer still missing. Whatever is not found stays 0, and the caller
// decides whether that matters.
TAgendaGalleryPeople AgendaGalleryPeople() {
    TAgendaGalleryPeople p;
    TDBList<TId> types;
    auto* trainerType = new TId();
    // The same type id that AgendaPeople gives the trainer.
    trainerType->SetId(5);
    types.Add(trainerType);
    TDBClientEntity entities;  // the clients hold what their lists point to
    if (auto staff = entities.GetAllEntityViewByEntityTypeCalendar(types))
        for (const TEntityView* e : *staff)
            if (e->Name() == QLatin1String("Bruno Treinador")) {
                p.Trainer = e->Id();
                p.TrainerName = e->Name();
            }
    TDBList<TSortBy> sort;
    TDBClientMember memberClient;
    // The filter is a general one and may return other members too, so the code is compared again
    // below.
    if (auto members = memberClient.GetAllByGenericFilter(QStringLiteral("S00003"), 0, -9999999, false, 10, 0, sort))
        for (const TMemberView* m : *members)
            if (m->CustomCod() == QLatin1String("S00003")) {
                p.Member = m->Id();
                p.MemberName = m->Name();
                // The comma keeps both assignments under the one condition: a member without a
                // club leaves the club's id at 0 and its name empty.
                if (const TClubView* club = m->ClubId()) p.Club = club->Id(), p.ClubName = club->Name();
            }
    // The trainer of the member's converted task, when the staff list did not name him.
    if (p.Trainer == 0 && p.Member != 0) {
        TDBClientTaskX tasks;
        // The loop does not stop at a match, so the last task that has an owner decides the
        // trainer.
        if (auto list = tasks.GetAllByEntity(qint32(p.Member), true))
            for (const TTaskX* t : *list)
                if (const TEntity* ow = t->EntityIdOw(); ow && ow->Id() != 0) {
                    p.Trainer = ow->Id();
                    // An owner without a name gets the demo trainer's, so the editor has something
                    // to show.
                    p.TrainerName = ow->Name().isEmpty() ? QStringLiteral("Bruno Treinador") : ow->Name();
                }
    }
    return p;
}

// The editor filled with an event made by aFill.
QWidget* AgendaEditorShot(TGalleryContext& c, const std::function<void(TEventView&, TObjectArena&, const TAgendaGalleryPeople&)>& aFill) {
    if (!c.SignIn()) return nullptr;
    // The clock is held for the lookup, the fill and RefreshFrame, and cleared before the return,
    // so unlike the agenda's page the editor does not keep it for its lifetime.
    TDateTime::SetClock(&AgendaGalleryNow);
    const TAgendaGalleryPeople people = AgendaGalleryPeople();
    // Owns the event's parts and ends with this function, so a fill function must not leave
    // pointers to them in anything that lives longer.
    TObjectArena arena;
    auto* e = arena.Make<TEventView>();
    aFill(*e, arena, people);
    // Comes after aFill so that a club set there wins. Otherwise the member's club is used, if one
    // was found.
    if (!e->ClubId() && people.Club != 0) {
        auto* club = arena.Make<TClubView>();
        club->SetId(people.Club);
        club->SetName(people.ClubName);
        e->SetClubId(club);
    }
    auto* editor = new TFrameEventCRUDV2(nullptr);
    editor->resize(TGallery::ShotSize);
    editor->RefreshFrame(*e, false);
    TDateTime::SetClock({});
    return editor;
}

// The title is read as UTF-8 because titles such as "Sessão PT" have accents; the colour is plain
// ASCII.
void AgendaCategory(TEventView& e, TObjectArena& a, qint64 aId, int aCategory, const char* aTitle, const char* aColor) {
    auto* tp = a.Make<TEventTpView>();
    tp->SetId(aId);
    tp->SetTitle(QString::fromUtf8(aTitle));
    tp->SetEventCategoryId(aCategory);
    tp->SetEventColor(QString::fromLatin1(aColor));
    e.SetEventTpId(tp);
}

// The trainer is set every time, the member only on request: a new event and an availability name
// the trainer alone.
void AgendaPeople(TEventView& e, TObjectArena& a, const TAgendaGalleryPeople& p, bool aWithMember) {
    auto* ow = a.Make<TEntityView>();
    ow->SetId(p.Trainer);
    ow->SetName(p.TrainerName);
    ow->SetEntityTypeId(5);
    e.SetEntityIdOw(ow);
    if (!aWithMember) return;
    auto* m = a.Make<TMemberView>();
    m->SetId(p.Member);
    m->SetName(p.MemberName);
    m->SetCustomCod(QStringLiteral("S00003"));
    e.SetEntityIdRB(m);
}

// The common base of the events that have an id. The duration of 60 agrees with 15:00 to 16:00, so
// a caller that changes the times has to look at both.
void AgendaExisting(TEventView& e, TObjectArena& a, qint64 aId) {
    e.SetId(aId);
    e.SetTitle(QStringLiteral("Revisão do plano de treino"));
    e.SetStartEvent(TDateTime::EncodeDateTime(2026, 1, 6, 15, 0));
    e.SetEndEvent(TDateTime::EncodeDateTime(2026, 1, 6, 16, 0));
    e.SetDuration(60);
    e.SetCreated(TDateTime::EncodeDateTime(2026, 1, 2, 9, 40));
    auto* user = a.Make<TUserXView>();
    user->SetId(1);
    user->SetUserName(QStringLiteral("helena"));
    e.SetUserXId(user);
    auto* studio = a.Make<TStudioView>();
    studio->SetId(1);
    studio->SetDescription(QStringLiteral("Sala de treino"));
    e.SetStudioId(studio);
    e.SetAdvanceNotify(60);
}

// Counts the outstanding tasks of the whole program, not just this widget's, so any other running
// task also holds the shot back.
bool AgendaEditorIdle(QWidget*) { return TTaskRunner::Outstanding() == 0; }

// Sets neither id nor title, which is what sets it apart from the events built on AgendaExisting.
// It lies two days after the held clock.
void AgendaNewEvent(TEventView& e, TObjectArena& a, const TAgendaGalleryPeople& p) {
    AgendaPeople(e, a, p, false);
    e.SetStartEvent(TDateTime::EncodeDateTime(2026, 1, 7, 11, 0));
    e.SetEndEvent(TDateTime::EncodeDateTime(2026, 1, 7, 12, 0));
}

void AgendaExistingEvent(TEventView& e, TObjectArena& a, const TAgendaGalleryPeople& p) {
    AgendaExisting(e, a, 9001);
    AgendaCategory(e, a, 3, 3, "Plano de treino", "#FF00BAAD");
    AgendaPeople(e, a, p, true);
}

void AgendaPTEvent(TEventView& e, TObjectArena& a, const TAgendaGalleryPeople& p) {
    AgendaExisting(e, a, 9002);
    // Has to follow AgendaExisting, which sets a title of its own.
    e.SetTitle(QStringLiteral("Sessão PT"));
    AgendaCategory(e, a, 9, 9, "Sessão PT", "#FF4350AF");
    AgendaPeople(e, a, p, true);
    auto* s = a.Make<TSessioXViewAur>();
    s->SetId(12);
    // The same length as the event's duration of 60.
    s->SetSessionTime(60);
    e.SetSessioXId(s);
}

// Starts from the existing event and moves only its end, to 31 March. Start and duration stay at 6
// January 15:00 and 60, so the span between start and end is no longer the length of one
// appointment.
void AgendaRepeating(TEventView& e, TObjectArena& a, const TAgendaGalleryPeople& p) {
    AgendaExistingEvent(e, a, p);
    e.SetEventFrequencyId(2);
    e.SetEndEvent(TDateTime::EncodeDateTime(2026, 3, 31, 16, 0));
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("classes-event-editor-new"),
                    [](TGalleryContext& c) { return AgendaEditorShot(c, &AgendaNewEvent); }, &AgendaEditorIdle)

VANTOR_GALLERY_SHOT(QStringLiteral("classes-event-editor-existing"),
                    [](TGalleryContext& c) { return AgendaEditorShot(c, &AgendaExistingEvent); }, &AgendaEditorIdle)

VANTOR_GALLERY_SHOT(QStringLiteral("classes-event-editor-pt-session"),
                    [](TGalleryContext& c) { return AgendaEditorShot(c, &AgendaPTEvent); }, &AgendaEditorIdle)

VANTOR_GALLERY_SHOT(QStringLiteral("classes-event-editor-availability"), [](TGalleryContext& c) {
    return AgendaEditorShot(c, [](TEventView& e, TObjectArena& a, const TAgendaGalleryPeople& p) {
        // The new event comes first for its people and times; the category then makes it an
        // availability.
        AgendaNewEvent(e, a, p);
        AgendaCategory(e, a, 16, 16, "Disponível", "#FFADD45C");
    });
}, &AgendaEditorIdle)

VANTOR_GALLERY_SHOT(QStringLiteral("classes-event-editor-group-class"), [](TGalleryContext& c) {
    // Sets no trainer and no member, so the people argument has no name. The club is still added
    // by AgendaEditorShot.
    return AgendaEditorShot(c, [](TEventView& e, TObjectArena& a, const TAgendaGalleryPeople&) {
        AgendaExisting(e, a, 9003);
        e.SetTitle(QStringLiteral("Pilates"));
        AgendaCategory(e, a, 17, 17, "Aula de grupo", "#FF8B84E1");
    });
}, &AgendaEditorIdle)

VANTOR_GALLERY_SHOT(QStringLiteral("classes-event-editor-repeat-tab"),
                    [](TGalleryContext& c) { return AgendaEditorShot(c, &AgendaRepeating); }, &AgendaEditorIdle,
                    [](QWidget* w) {
                        auto* editor = static_cast<TFrameEventCRUDV2*>(w);
                        editor->tbcDetail->setCurrentWidget(editor->tbiDetail2);
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-event-editor-history-tab"), [](TGalleryContext& c) -> QWidget* {
    // The tab is chosen in the factory and not in a later step, so that the readiness check also
    // covers the load it starts.
    QWidget* w = AgendaEditorShot(c, [](TEventView& e, TObjectArena& a, const TAgendaGalleryPeople& p) {
        AgendaExistingEvent(e, a, p);
        // The member's task that became an appointment (scheduled, with
        // notes); else any of the member's tasks with notes.
        auto* task = a.Make<TTaskXView>();
        TDBClientTaskX tasks;
        if (auto list = tasks.GetAllByEntity(qint32(p.Member), true)) {
            // An id of 0 on the new task means none chosen yet, so the first match wins and later
            // ones are passed over. The second loop drops the need for a schedule and has an
            // effect only if the first found nothing.
            for (const TTaskX* t : *list)
                if (task->Id() == 0 && t->TaskItmList().Count() > 0 && !t->Scheduled().IsNull()) task->SetId(t->Id());
            for (const TTaskX* t : *list)
                if (task->Id() == 0 && t->TaskItmList().Count() > 0) task->SetId(t->Id());
        }
        e.SetTaskXId(task);
    });
    // The tab loads the notes; the shot waits for them.
    if (auto* editor = dynamic_cast<TFrameEventCRUDV2*>(w)) editor->tbcDetail->setCurrentWidget(editor->tbiDetail3);
    return w;
}, &AgendaEditorIdle)

VANTOR_GALLERY_SHOT(QStringLiteral("classes-event-editor-status-change"),
                    [](TGalleryContext& c) { return AgendaEditorShot(c, &AgendaExistingEvent); }, &AgendaEditorIdle,
                    [](QWidget* w) { static_cast<TFrameEventCRUDV2*>(w)->lbiDone->click(); })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-event-editor-recurring-question"),
                    [](TGalleryContext& c) { return AgendaEditorShot(c, &AgendaRepeating); }, &AgendaEditorIdle,
                    [](QWidget* w) {
                        auto* editor = static_cast<TFrameEventCRUDV2*>(w);
                        // Puts the question up directly, without going through a save first.
                        editor->ShowRecurring(TFrameEventCRUDV2::TRecurringMode::Save, true);
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-event-editor-delete-question"),
                    [](TGalleryContext& c) { return AgendaEditorShot(c, &AgendaExistingEvent); }, &AgendaEditorIdle,
                    [](QWidget* w) { static_cast<TFrameEventCRUDV2*>(w)->lbiRemove->click(); })

VANTOR_GALLERY_SHOT(QStringLiteral("classes-pt-picker-loaded"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    const TAgendaGalleryPeople people = AgendaGalleryPeople();
    // The picker is filled from both ids, so a missing one fails the shot, whereas the editor
    // shots go on without people.
    if (people.Member == 0 || people.Trainer == 0) {
        c.Fail(QStringLiteral("o cliente S00003 ou o treinador de demonstração não existem"));
        return nullptr;
    }
    auto* picker = new TFramePTSessionsSearch(nullptr);
    picker->resize(820, 420);
    picker->RefreshFrame(people.Member, people.Trainer);
    return picker;
}, &AgendaEditorIdle)

namespace {

// The agenda as the program builds it, at the seed's day.
QWidget* AgendaForGallery(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    // The screen is looked up by its registered name, so this also depends on the agenda having
    // been registered with the factory.
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameCalendarV2"));
    if (!entry) {
        c.Fail(QStringLiteral("a agenda não está registada"));
        return nullptr;
    }
    // Set only after the checks that can return early, and left in place on return: the add-menu
    // step clears it once the menu is open.
    TDateTime::SetClock(&AgendaGalleryNow);
    TScreenHost host;
    TFrameFilterParams week;
    week.CalendarViewId = 1;
    week.StartDate = AgendaGalleryNow().DatePart();
    week.EndDate = AgendaGalleryNow().DatePart().AddDays(6);
    TScreenArgs args;
    args.SetParams(week);
    auto* agenda = entry->Make(host, args);
    agenda->resize(TGallery::ShotSize);
    return agenda;
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("classes-agenda-add-menu"), &AgendaForGallery, &AgendaEditorIdle, [](QWidget* w) {
    // Clicked while the clock is still held. The clearing below runs whether or not the button was
    // found.
    if (auto* add = w->findChild<QPushButton*>(QStringLiteral("btnAdd"))) add->click();
    TDateTime::SetClock({});
})

VANTOR_GALLERY_SHOT(QStringLiteral("classes-event-editor-conflict-question"), [](TGalleryContext& c) -> QWidget* {
    // Two bookings of the trainer at the same hour: the second asks.
    QWidget* w = AgendaEditorShot(c, [](TEventView& e, TObjectArena& a, const TAgendaGalleryPeople& p) {
        AgendaPeople(e, a, p, false);
        e.SetTitle(QStringLiteral("Sessão extra"));
        // The seed's PT appointment of S00003 is at 11:00 of the seed's day.
        e.SetStartEvent(TDateTime::EncodeDateTime(2026, 1, 5, 11, 0));
        e.SetEndEvent(TDateTime::EncodeDateTime(2026, 1, 5, 12, 0));
        auto* studio = a.Make<TStudioView>();
        // Id 0 with the text for no room, so the clash rests on the trainer's hour and not on a
        // studio.
        studio->SetId(0);
        studio->SetDescription(QStringLiteral("Sem espaço"));
        e.SetStudioId(studio);
    });
    // Saving in the factory puts the server's answer under the readiness check, so the question
    // has had its chance to open before the shot.
    if (auto* editor = dynamic_cast<TFrameEventCRUDV2*>(w)) editor->Save(true, EventRules::TScope::None);
    return w;
}, &AgendaEditorIdle)
