// The weekly timetable, the schedule editor and the occupation levels in the
// gallery, on the demo week (the client clock at 10:15 of Monday 5 January
// 2026, put back when the shot's widget goes).

#include "DB.Client.Club.h"
#include "DB.Schema.h"
#include "Frame.OccupatCRUD.h"
#include "Frame.SchClaSearchV2.h"
#include "Frame.SchClasCRUDV2.h"
#include "Frame.SchClasExceptions.h"
#include "Gallery.h"
#include "Sys.VarSettingsVantor.h"
#include "Planner.View.h"
#include "ViewModel.OccupatCRUD.h"
#include "ViewModel.SchClasCRUDV2.h"
#include "ViewModel.SchClasSearchV2.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Shows the weekly timetable, its schedule editor and the occupation levels in the gallery, with
// the client clock held until the shot's widget is destroyed. The timetable shots go through
// SchGalleryList, which signs in, takes the demo's first club, builds the frame and applies
// filters if given. SchGalleryIdle then tells when the list and its editor have finished loading.
// Later steps find a schedule by modality and weekday, open it in the editor and choose a tab.
// Steps that need data the editor fetches pump the event loop through SchGalleryWait before they
// go on.
void SchGalleryClock(QWidget* aWidget) {
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
    QObject::connect(aWidget, &QObject::destroyed, [] { TDateTime::SetClock({}); });
}

// Signed in, with the first club of the demo as the program's club (as its sign-in leaves it).
bool SchGallerySignIn(TGalleryContext& c) {
    if (!c.SignIn()) return false;
    TDBClientClub clubs;
    // With no clubs the settings stay as they are and the sign-in still counts as done.
    if (const auto all = clubs.GetAll(true); all && !all->IsEmpty()) {
        TSysVarSettingsVantor::GetInstance().SetClubId(int(all->At(0)->Id()));
        TSysVarSettingsVantor::GetInstance().SetClubName(all->At(0)->Name());
        // The company follows the club, but only when the club names one; otherwise the earlier
        // company id stays.
        if (all->At(0)->CompanyId()) TSysVarSettingsVantor::GetInstance().SetCompanyId(int(all->At(0)->CompanyId()->Id()));
    }
    return true;
}

TFrameSchClaSearchV2* SchGalleryList(TGalleryContext& c, const std::function<void(TViewModelSchClasSearchV2&)>& aFilters = {}) {
    if (!SchGallerySignIn(c)) return nullptr;
    // Held here already because SchGalleryClock needs the widget and can run only after the
    // constructor, which would otherwise see the real time.
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
    auto* f = new TFrameSchClaSearchV2(nullptr, {});
    SchGalleryClock(f);
    f->resize(TGallery::ShotSize);
    if (aFilters) {
        // Filters go into the view model first and the refresh then loads with them. Without
        // filters no extra refresh is asked for.
        aFilters(*f->ViewModel());
        f->RefreshFrame();
    }
    return f;
}

TFrameSchClaSearchV2* SchGalleryOf(QWidget* w) { return static_cast<TFrameSchClaSearchV2*>(w); }

// Both must be at rest: the editor lives inside the list frame and has a loading state of its own.
bool SchGalleryIdle(QWidget* w) { return !SchGalleryOf(w)->IsLoadingData() && !SchGalleryOf(w)->Editor()->IsLoadingData(); }

// The schedule of a modality and weekday in the planner.
qint64 SchGalleryFind(QWidget* w, const QString& aModality, int aDayWkId) {
    // Gives the first schedule whose weekday id and modality text both match; one without a
    // modality is passed over. It reads what the view model has loaded, so it must not run before
    // the list is idle.
    for (const TSchClas* s : SchGalleryOf(w)->ViewModel()->Schedules())
        if (s->DayWkId() == aDayWkId && s->ClassXId() && s->ClassXId()->Description() == aModality) return s->Id();
    // No match gives 0, which SchGalleryOpen hands on to OpenItem as it is.
    return 0;
}

void SchGalleryOpen(QWidget* w, const QString& aModality, int aDayWkId) { SchGalleryOf(w)->OpenItem(SchGalleryFind(w, aModality, aDayWkId)); }

// Lets the editor's loads come back (a prepare step that needs what they bring).
void SchGalleryWait(const std::function<bool()>& aDone) {
    // The condition is tested before any event is handled, so a finished load returns at once.
    // Otherwise events run in slices of up to 20 ms for about ten seconds at most, and the caller
    // goes on without being told which of the two ended the wait.
    QElapsedTimer t;
    t.start();
    while (!aDone() && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The Tuesday pilates (cancelled on the 6th) on its exceptions tab.
void SchGalleryExceptions(QWidget* w) {
    // Weekday id 3 is the Tuesday. This only opens the schedule; callers choose tab index 2
    // themselves.
    SchGalleryOpen(w, QStringLiteral("Pilates"), 3);
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("classes-schedules-loaded"), [](TGalleryContext& c) -> QWidget* { return SchGalleryList(c); }, &SchGalleryIdle)

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-schedules-empty"),
    [](TGalleryContext& c) -> QWidget* {
        // Each filter is a pair of id and label, set on the view model before the refresh in
        // SchGalleryList.
        return SchGalleryList(c, [](TViewModelSchClasSearchV2& vm) {
            vm.Trainer = {TViewModelSchClasSearchV2::kInactive, QStringLiteral("Inativos")};
            vm.ClassX = {987654, QStringLiteral("Sem aulas")};
        });
    },
    &SchGalleryIdle)

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-schedules-error"),
    [](TGalleryContext& c) -> QWidget* {
        // This shot expects a failed load, so its check below wants an error text as well as an
        // idle frame.
        return SchGalleryList(c, [](TViewModelSchClasSearchV2& vm) { vm.Club = {987654, QStringLiteral("Clube removido")}; });
    },
    [](QWidget* w) { return SchGalleryIdle(w) && !SchGalleryOf(w)->LastError().isEmpty(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-schedules-zoomed"), [](TGalleryContext& c) -> QWidget* { return SchGalleryList(c); }, &SchGalleryIdle,
    [](QWidget* w) {
        SchGalleryOf(w)->SetTimeUnit(15);
        SchGalleryOf(w)->ZoomInClick();
        SchGalleryOf(w)->ZoomInClick();
        // Scrolls last, so that 8:00 is placed at the final zoom.
        SchGalleryOf(w)->plnSchClas()->ScrollToTime(TDateTime::FromTime(8, 0));
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-schedule-editor-new"), [](TGalleryContext& c) -> QWidget* { return SchGalleryList(c); }, &SchGalleryIdle,
    [](QWidget* w) {
        // Stands in for a double click on an empty hour: column 2, counted from Monday as 0, is
        // Wednesday 7 January, from 15:00 to 16:00.
        SchGalleryOf(w)->PlannerDoubleClick(2, TDateTime::EncodeDateTime(2026, 1, 7, 15, 0), TDateTime::EncodeDateTime(2026, 1, 7, 16, 0));
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-schedule-editor-existing"), [](TGalleryContext& c) -> QWidget* { return SchGalleryList(c); }, &SchGalleryIdle,
    [](QWidget* w) { SchGalleryOpen(w, QStringLiteral("Cycling"), 2); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-schedule-editor-options"), [](TGalleryContext& c) -> QWidget* { return SchGalleryList(c); }, &SchGalleryIdle,
    [](QWidget* w) {
        SchGalleryOpen(w, QStringLiteral("Pilates"), 7);
        TFrameSchClasCRUDV2* e = SchGalleryOf(w)->Editor();
        e->tbSchCla->setCurrentIndex(1);
        // The options button is pressed only once the editor's loads are back. It is looked up by
        // object name, and if it is not there nothing is clicked.
        SchGalleryWait([e] { return !e->IsLoadingData(); });
        if (auto* more = e->findChild<QAbstractButton*>(QStringLiteral("btnOptions2"))) more->click();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-schedule-editor-exceptions"), [](TGalleryContext& c) -> QWidget* { return SchGalleryList(c); }, &SchGalleryIdle,
    [](QWidget* w) {
        SchGalleryExceptions(w);
        SchGalleryOf(w)->Editor()->tbSchCla->setCurrentIndex(2);
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-schedule-editor-exception-cancel"), [](TGalleryContext& c) -> QWidget* { return SchGalleryList(c); }, &SchGalleryIdle,
    [](QWidget* w) {
        SchGalleryExceptions(w);
        TFrameSchClasCRUDV2* e = SchGalleryOf(w)->Editor();
        e->tbSchCla->setCurrentIndex(2);
        // Called directly on the exceptions frame, after its tab has been brought to the front.
        e->Exceptions()->lbiCancelExceptionClick();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-schedule-editor-exception-change"), [](TGalleryContext& c) -> QWidget* { return SchGalleryList(c); }, &SchGalleryIdle,
    [](QWidget* w) {
        SchGalleryOpen(w, QStringLiteral("Barra Total"), 6);
        TFrameSchClasCRUDV2* e = SchGalleryOf(w)->Editor();
        e->tbSchCla->setCurrentIndex(2);
        // The same path as the cancel shot, but with a substitution, on the "Barra Total" schedule
        // of weekday id 6.
        e->Exceptions()->lbiSubstitutionExceptionClick();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-schedule-editor-annulled-bookings"), [](TGalleryContext& c) -> QWidget* { return SchGalleryList(c); },
    &SchGalleryIdle, [](QWidget* w) {
        SchGalleryExceptions(w);
        TFrameSchClasCRUDV2* e = SchGalleryOf(w)->Editor();
        e->tbSchCla->setCurrentIndex(2);
        // Item 0 can be consulted only once the list has been filled, so the step waits for a
        // first entry.
        SchGalleryWait([e] { return e->Exceptions()->lbException()->count() > 0; });
        e->Exceptions()->OnConsultItemClick(0);
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-schedule-editor-enrolments"),
    [](TGalleryContext& c) -> QWidget* {
        // The class groups on (the editor shows their row only then).
        const bool groups = TSysVarSettingsVantor::GetInstance().UseSchCEnt();
        // Switched on before the frame is built, since the editor reads it for its class group
        // row. The earlier value is captured by copy and put back when the frame is destroyed.
        TSysVarSettingsVantor::GetInstance().SetUseSchCEnt(true);
        TFrameSchClaSearchV2* f = SchGalleryList(c);
        if (f) QObject::connect(f, &QObject::destroyed, [groups] { TSysVarSettingsVantor::GetInstance().SetUseSchCEnt(groups); });
        return f;
    },
    &SchGalleryIdle,
    [](QWidget* w) {
        SchGalleryOpen(w, QStringLiteral("Pilates"), 2);
        TFrameSchClasCRUDV2* e = SchGalleryOf(w)->Editor();
        e->tbSchCla->setCurrentIndex(1);
        // The enrolments open from a loaded schedule, so the editor must be at rest first.
        SchGalleryWait([e] { return !e->IsLoadingData(); });
        e->OpenSchCEnt();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-schedule-editor-save-question"), [](TGalleryContext& c) -> QWidget* { return SchGalleryList(c); }, &SchGalleryIdle,
    [](QWidget* w) {
        // No save takes place: the question is raised directly with its text, so the shot needs no
        // bookings on this schedule.
        SchGalleryOpen(w, QStringLiteral("Barra Total"), 4);
        // The question as a save over booked classes to come asks it.
        SchGalleryOf(w)->Editor()->SaveQuestion(QStringLiteral("Já tem marcações para este horário.\r\nDeseja continuar?"));
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-occupation-levels-loaded"),
    [](TGalleryContext& c) -> QWidget* {
        // Uses the plain sign-in, so the club and company settings that SchGallerySignIn fills are
        // not touched here.
        if (!c.SignIn()) return nullptr;
        // Held before the constructor, then again by SchGalleryClock, which also arranges the
        // release.
        TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
        auto* f = new TFrameOccupatCRUD(nullptr, nullptr);
        SchGalleryClock(f);
        f->resize(TGallery::ShotSize);
        return f;
    },
    [](QWidget* w) { return static_cast<TFrameOccupatCRUD*>(w)->ViewModel()->HasRows(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("classes-occupation-levels-modified"),
    [](TGalleryContext& c) -> QWidget* {
        if (!c.SignIn()) return nullptr;
        TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
        // Built as for the loaded shot. The step below waits for rows, then puts 55 in the low
        // level's box; setValue announces the change as an edit would, and nothing saves it.
        auto* f = new TFrameOccupatCRUD(nullptr, nullptr);
        SchGalleryClock(f);
        f->resize(TGallery::ShotSize);
        return f;
    },
    [](QWidget* w) { return static_cast<TFrameOccupatCRUD*>(w)->ViewModel()->HasRows(); },
    [](QWidget* w) { static_cast<TFrameOccupatCRUD*>(w)->MaxBox(TViewModelOccupatCRUD::Low)->setValue(55); })
