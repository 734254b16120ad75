// The bookings screens in the gallery, at the seed's day (Monday 5 January
// 2026, 10:15): the member's enrolments ("Turmas"), the trainer's daily
// classes with their booking overlays, the participants of a class, and the
// PT session detail in each state.

#include "DB.Client.DaiCla.h"
#include "DB.Client.SchCEnt.h"
#include "DB.Client.SessioX.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.MyDialog.h"
#include "Frame.SchCEnt.Search.h"
#include "Frame.SessioXCRUDV2.h"
#include "Frame.TrainerDailyClasses.Presences.h"
#include "Frame.TrainerDailyClasses.Search.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "ViewModel.SchCEnt.Search.h"
#include "ViewModel.TrainerDailyClasses.Presences.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Builds the booking screens as gallery pages, each over seeded data and a client clock held at
// one fixed moment. A maker signs in first, then holds the clock, then looks up its record or
// class, and gives back a frame or null when it cannot go on. BookingsShot sizes the frame and
// ties the clock's release to the frame's end, so the fixed time also covers the step that runs
// later on the finished widget. Those steps drive the frame as a user would, through button clicks
// and grid link signals, to bring up a menu, an overlay or a question.
void BookingsClock() { TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); }); }

// A frame of the shot's size whose clock goes back when it goes.
template <typename T>
T* BookingsShot(T* aFrame) {
    aFrame->resize(TGallery::ShotSize);
    // QObject emits destroyed from its own destructor, after the frame's destructor has run, so
    // the frame's teardown still sees the held time.
    QObject::connect(aFrame, &QObject::destroyed, [] { TDateTime::SetClock({}); });
    return aFrame;
}

// ---------------------------------------------------------------- PT session detail

// The first seeded session that a test accepts (the gallery's own look-up).
qint64 BookingsSession(const std::function<bool(const TSessioX&)>& aWanted) {
    // Asks for the ids 1 to 80 one by one, in rising order, so the lowest accepted id wins and a
    // session above 80 is not found.
    TDBClientSessioX client;
    for (qint32 id = 1; id <= 80; ++id) {
        try {
            // The test runs only on a record that came back and carries the id asked for. A throw,
            // from the look-up or from the test, counts as no match and the search goes on with
            // the next id.
            if (const TSessioX* s = client.GetSessioX(id, false); s && s->Id() == id && aWanted(*s)) return id;
        } catch (const std::exception&) {
        }
    }
    // Zero stands for "none found"; PtSession turns it into a failure message.
    return 0;
}

QWidget* PtSession(TGalleryContext& c, const std::function<bool(const TSessioX&)>& aWanted) {
    if (!c.SignIn()) return nullptr;
    BookingsClock();
    // The look-up needs the session opened by SignIn, so it cannot move above it.
    const qint64 id = BookingsSession(aWanted);
    if (id == 0) {
        c.Fail(QStringLiteral("a sessão PT de demonstração não existe"));
        return nullptr;
    }
    auto* f = BookingsShot(new TFrameSessioXCRUDV2(nullptr));
    // The frame is set up without a record first and only then loaded by the id found.
    f->InitFrame({});
    f->RefreshFrame(id);
    return f;
}

// Given and Kiosk share status 1 and are told apart by the user: with one it is Given, without one
// it is Kiosk, so no session passes both.
bool BookingsGiven(const TSessioX& s) { return s.SessioXStatusId() == 1 && s.UserXId(); }
// The done date is needed as well: a session in status 1 with neither date nor user passes neither
// test.
bool BookingsKiosk(const TSessioX& s) { return s.SessioXStatusId() == 1 && !s.DoneDate().IsNull() && !s.UserXId(); }
bool BookingsCancelled(const TSessioX& s) { return s.SessioXStatusId() == 2; }

VANTOR_GALLERY_SHOT(QStringLiteral("classes-pt-session-open"), [](TGalleryContext& c) { return PtSession(c, &BookingsGiven); }, {},
                    [](QWidget* w) { static_cast<TFrameSessioXCRUDV2*>(w)->btnOptionsClick(); })
VANTOR_GALLERY_SHOT(QStringLiteral("classes-pt-session-kiosk"), [](TGalleryContext& c) { return PtSession(c, &BookingsKiosk); })
VANTOR_GALLERY_SHOT(QStringLiteral("classes-pt-session-cancelled"), [](TGalleryContext& c) { return PtSession(c, &BookingsCancelled); }, {},
                    [](QWidget* w) { static_cast<TFrameSessioXCRUDV2*>(w)->btnOptionsClick(); })
VANTOR_GALLERY_SHOT(QStringLiteral("classes-pt-session-remarks"), [](TGalleryContext& c) { return PtSession(c, &BookingsGiven); }, {},
                    [](QWidget* w) {
                        auto* f = static_cast<TFrameSessioXCRUDV2*>(w);
                        // The order follows the screen: the options open first, then the remarks,
                        // and only then is the new text filled in.
                        f->btnOptionsClick();
                        f->lbiRemarks->click();
                        f->edtNewRemarks->setText(QStringLiteral("Treino de força: 100% cumprido"));
                        // Enabled by hand, so the picture does not depend on how the frame reacts
                        // to the text. Nothing is saved.
                        f->btnSaveRemarks->setEnabled(true);
                    })

// ---------------------------------------------------------------- daily classes

QWidget* DailyClasses(TGalleryContext& c, const QDate& aDate = QDate(2026, 1, 5)) {
    if (!c.SignIn()) return nullptr;
    BookingsClock();
    // The frame comes from the screen factory by its registered name, so the cast below holds only
    // while that name makes this frame type.
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameTrainerDailyClassesSearch"));
    if (!entry) return nullptr;
    TScreenHost host;
    // An empty handler: a shortcut asked for through this host does nothing in the gallery.
    host.FrameShortcut = [](TDBObject*) {};
    auto* f = BookingsShot(static_cast<TFrameTrainerDailyClassesSearch*>(entry->Make(host, TScreenArgs())));
    // Sets the day only when it differs from the one the frame already stands at; the empty shot
    // passes 15 August 2025 here.
    if (aDate != f->ClassDate()) f->SetClassDate(aDate);
    return f;
}

// The first row with bookings (or the first row).
int BookingsRow(TFrameTrainerDailyClassesSearch* f, bool aWithBookings) {
    auto* m = f->ViewModel()->adsData();
    // With daily class ids 0, 0 and 12, asking for bookings gives row 2 and not asking gives row
    // 0.
    for (int r = 0; r < m->RowCount(); ++r)
        if (!aWithBookings || m->Row(r)->DaiClaId() > 0) return r;
    // Reached with rows only when bookings were wanted and no row has them; then row 0 serves. An
    // empty grid gives -1, which callers must check before selecting.
    return m->RowCount() > 0 ? 0 : -1;
}

void BookingsAdd(QWidget* w) {
    auto* f = static_cast<TFrameTrainerDailyClassesSearch*>(w);
    const int row = BookingsRow(f, false);
    if (row < 0) return;
    // Selects the row before the signal goes out, so the selection and the row named in the signal
    // agree.
    f->grdData->SelectSourceRow(row);
    emit f->grdData->LinkClicked(row, QStringLiteral("AddMember"), QString());
}

VANTOR_GALLERY_SHOT(QStringLiteral("classes-daily-classes-loaded"), [](TGalleryContext& c) { return DailyClasses(c); })
VANTOR_GALLERY_SHOT(QStringLiteral("classes-daily-classes-empty"), [](TGalleryContext& c) { return DailyClasses(c, QDate(2025, 8, 15)); })
VANTOR_GALLERY_SHOT(QStringLiteral("classes-daily-classes-add-participant"), [](TGalleryContext& c) { return DailyClasses(c); }, {}, &BookingsAdd)
// "LISTA DE INSCRITOS" of a class with bookings, open over the day.
VANTOR_GALLERY_SHOT(QStringLiteral("classes-daily-classes-participants"), [](TGalleryContext& c) { return DailyClasses(c); }, {}, [](QWidget* w) {
    auto* f = static_cast<TFrameTrainerDailyClassesSearch*>(w);
    const int row = BookingsRow(f, true);
    if (row < 0) return;
    f->grdData->SelectSourceRow(row);
    // The same signal as in BookingsAdd, but the link name "IdLink" asks for the participants
    // instead of the add overlay.
    emit f->grdData->LinkClicked(row, QStringLiteral("IdLink"), QString());
})
VANTOR_GALLERY_SHOT(QStringLiteral("classes-daily-classes-guest"), [](TGalleryContext& c) { return DailyClasses(c); }, {}, [](QWidget* w) {
    // The guest fields belong to the add overlay, so that step runs first. The name is typed but
    // not confirmed.
    BookingsAdd(w);
    auto* f = static_cast<TFrameTrainerDailyClassesSearch*>(w);
    f->btnAddGuest->click();
    f->edtGuestName->setText(QStringLiteral("Rui Convidado"));
})
VANTOR_GALLERY_SHOT(QStringLiteral("classes-daily-classes-forced-booking"), [](TGalleryContext& c) { return DailyClasses(c); }, {}, [](QWidget* w) {
    auto* f = static_cast<TFrameTrainerDailyClassesSearch*>(w);
    // The overlay is filled and shown directly, with no booking tried, so the shot needs no full
    // class in the seed.
    f->ffrmTakeBruteForceMyDialog->SetMessageInfo(QStringLiteral("Atenção! Aula completa."));
    // Centres a 440 by 240 panel: in a frame of 1240 by 840 its corner lands at 400, 300.
    f->gplTakeBruteForce->setGeometry((f->width() - 440) / 2, (f->height() - 240) / 2, 440, 240);
    f->gplTakeBruteForce->show();
    f->gplTakeBruteForce->raise();
})
VANTOR_GALLERY_SHOT(QStringLiteral("classes-daily-classes-not-held"), [](TGalleryContext& c) { return DailyClasses(c); }, {}, [](QWidget* w) {
    auto* f = static_cast<TFrameTrainerDailyClassesSearch*>(w);
    auto* m = f->ViewModel()->adsData();
    for (int r = 0; r < m->RowCount(); ++r)
        if (m->Row(r)->DaiClaId() <= 0) {
            // Ticks just the first row that has no daily class yet. The tick goes into the model,
            // so the grid's CheckChanged is sent by hand before the menu opens.
            m->SetChecked(r, 0, true);
            emit f->grdData->CheckChanged();
            break;
        }
    f->btnMore->click();
    f->lbiNotHeld->click();
})

// ---------------------------------------------------------------- participants

QWidget* Participants(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    BookingsClock();
    TDBClientDaiCla client;
    const auto day = client.GetDailyClassesByTrainer2(TDateTime::FromDate(2026, 1, 5), -9999999, -9999999, -9999999);
    qint64 daily = 0;
    // Starting at 0 with a strict comparison leaves out classes without subscribers and keeps the
    // first of equals: counts of 4, 9 and 9 pick the second class.
    qint64 most = 0;
    if (day)
        for (const TSchClaView* v : *day)
            if (v->DaiClaId() > 0 && v->SubscriberCount() > most) {
                most = v->SubscriberCount();
                daily = v->DaiClaId();
            }
    if (daily == 0) {
        c.Fail(QStringLiteral("nenhuma aula com marcações no dia da demonstração"));
        return nullptr;
    }
    return BookingsShot(new TFrameTrainerDailyClassesPresences(nullptr, daily, {}, {}));
}

VANTOR_GALLERY_SHOT(QStringLiteral("classes-participants-loaded"), &Participants)
VANTOR_GALLERY_SHOT(QStringLiteral("classes-participants-menu"), &Participants, {}, [](QWidget* w) {
    auto* f = static_cast<TFrameTrainerDailyClassesPresences*>(w);
    // The rows are ticked before the menu opens, so it opens over a selection.
    f->grdData->Header()->ToggleAll(0);
    f->btnMore->click();
})
VANTOR_GALLERY_SHOT(QStringLiteral("classes-participants-remove-question"), &Participants, {}, [](QWidget* w) {
    auto* f = static_cast<TFrameTrainerDailyClassesPresences*>(w);
    // Row 0 must exist before its link is sent. The step ends there, so nothing here answers the
    // question.
    if (f->ViewModel()->adsData()->RowCount() > 0) emit f->grdData->LinkClicked(0, QStringLiteral("RemoveMember"), QStringLiteral("0"));
})

// ---------------------------------------------------------------- enrolments

QWidget* Enrolments(TGalleryContext& c, bool aEmpty) {
    if (!c.SignIn()) return nullptr;
    BookingsClock();
    auto* f = BookingsShot(new TFrameSchCEntSearch(nullptr));
    f->InitFrame();
    f->SetPermissionOnClub(true);
    // A member with enrolments in the seed (the first enrolment's), or none.
    qint64 member = 0;
    // Takes the entity of the first enrolment that has one. The member stays 0 for the empty shot,
    // or when no enrolment names an entity.
    if (!aEmpty) {
        TDBClientSchCEnt client;
        if (const auto all = client.GetAll())
            for (const TSchCEnt* e : *all)
                if (e->EntityId()) {
                    member = e->EntityId()->Id();
                    break;
                }
    }
    f->SetEntityId(member);
    // The day filter is set before RefreshFrame, so the load below already uses it.
    if (aEmpty) f->ViewModel()->SetFilter(TViewModelSchCEntSearch::fkDayOfWeek, 1, QStringLiteral("domingo"));
    f->RefreshFrame();
    return f;
}

VANTOR_GALLERY_SHOT(QStringLiteral("classes-enrolments-loaded"), [](TGalleryContext& c) { return Enrolments(c, false); })
VANTOR_GALLERY_SHOT(QStringLiteral("classes-enrolments-empty"), [](TGalleryContext& c) { return Enrolments(c, true); })
VANTOR_GALLERY_SHOT(QStringLiteral("classes-enrolments-filters"), [](TGalleryContext& c) { return Enrolments(c, false); }, {},
                    [](QWidget* w) { static_cast<TFrameSchCEntSearch*>(w)->btnFilter->click(); })
VANTOR_GALLERY_SHOT(QStringLiteral("classes-enrolments-cancel-question"), [](TGalleryContext& c) { return Enrolments(c, false); }, {},
                    [](QWidget* w) {
                        auto* f = static_cast<TFrameSchCEntSearch*>(w);
                        // Translates 0 into the row number that CancelEnrolmentClick takes; a
                        // negative result means there is no row to cancel.
                        const int row = f->ListRowOf(0);
                        if (row >= 0) f->CancelEnrolmentClick(row);
                    })

}  // namespace
