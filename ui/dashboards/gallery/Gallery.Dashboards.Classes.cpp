// The dashboard centre's "Aulas / Reservas" tab and the per-class analysis
// in the gallery, on the seed's four weeks: by modality, by trainer (more
// than six: the panel grows), scrolled down, an empty period and a refused
// one; the list loaded, opened on one schedule, sorted and empty.

#include "Frame.DashboardCenter.GroupClasses.h"
#include "Frame.DashboardCenter.h"
#include "Frame.GroupClasses.DailyClasses.DashBoard.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "DB.Schema.Views.h"
#include "Grid.View.h"
#include "ViewModel.GroupClasses.DailyClasses.DashBoard.h"
#include "Screen.Callbacks.h"
#include "Sys.VarSettingsVantor.h"

#include <QDateEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimeEdit>

namespace {

// Opens the whole dashboard centre with the classes tab chosen through the record's tab index, so
// the tab is shown inside its real parent. The steps below reach it again through ClassesTab.
QWidget* ClassesTabCentre(TGalleryContext& c) {
    TFrameFilterParams p;
    p.TabIndex = int(TTabsDashboardCenter::tdGroupClasses);
    TScreenArgs args;
    args.SetParams(p);
    TScreenHost host;
    host.DashboardCenter = std::make_shared<TDashboardCenterCallbacks>();
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameDashboardCenter"), host, args);
}

// Finds the tab inside the centre. The first cast is unchecked, so the widget must come from
// ClassesTabCentre; the second gives null when there is no such tab frame, and the callers test
// for that.
TFrameDashboardCenterGroupClasses* ClassesTab(QWidget* w) {
    auto* centre = static_cast<TFrameDashboardCenter*>(w);
    return qobject_cast<TFrameDashboardCenterGroupClasses*>(centre->TabFrame(TTabsDashboardCenter::tdGroupClasses));
}

// The ready check of the tab's shots. A tab that does not exist yet counts as not loaded, so the
// step that follows never starts from a missing frame.
bool ClassesTabLoaded(QWidget* w) {
    TFrameDashboardCenterGroupClasses* tab = ClassesTab(w);
    return tab && !tab->IsLoading();
}

// The seed's four weeks, then the view asked.
void ClassesTabWeeks(QWidget* w, int aView) {
    TFrameDashboardCenterGroupClasses* tab = ClassesTab(w);
    if (!tab) return;
    // Both dates go into the editors before anything is loaded. Views other than 1 keep the one
    // the tab opened with, which is how the modality shot calls this.
    tab->StartDate()->setDate(QDate(2025, 12, 9));
    tab->EndDate()->setDate(QDate(2026, 1, 5));
    if (aView == 1) {
        // The pick holds only a pointer to this local entry, so the entry has to live until
        // SearchObject has returned.
        TEnumForBinding trainers(1, QStringLiteral("Professor"), QString(), QStringLiteral("TSelectViewDashboardGroupClasses"));
        TSearchedObject pick;
        pick.Entry = &trainers;
        // The search is started on the view picker's button before the pick is handed over,
        // because the pick itself carries the entry but not the picker it is meant for.
        tab->PickerButton(TFrameDashboardCenterGroupClasses::TPicker::pkSelectView)->StartSearch();
        tab->SearchObject(pick);
    }
    // The click comes last, so that one refresh takes in the dates and the view together.
    tab->btnRefresh()->click();
}

// The list's filter record for the same 28 days as the tab, 9 December 2025 to 5 January 2026,
// with class, type, trainer, weekday and schedule all left open.
TFrameFilterParams DailyClassesWeeks() {
    TFrameFilterParams p;
    p.StartDate = TDateTime::FromDate(QDate(2025, 12, 9));
    p.EndDate = TDateTime::FromDate(QDate(2026, 1, 5));
    p.EndTime = TDateTime::FromTime(23, 59, 59, 999);
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    // This club is provisional: the record is built as an argument, before ClassesGalleryDaily has
    // signed in, and is overwritten there.
    p.ClubId = settings.ClubId();
    p.ClubName = settings.ClubName();
    p.ClassXId = p.ClassTpId = p.TrainerId = p.DayWkId = p.SchaClasId = -9999999;
    p.ClassXDesc = QStringLiteral("Todas");
    p.ClassTpDesc = p.TrainerName = QStringLiteral("Todos");
    p.DayWkDesc = QStringLiteral("Todos os dias");
    p.EnrolledInClassDesc = QStringLiteral("Mostrar tudo");
    return p;
}

// Takes the record by value because it replaces the club in it. A failed sign-in gives null
// instead of a screen.
QWidget* ClassesGalleryDaily(TGalleryContext& c, TFrameFilterParams aRecord) {
    // The record names the session's club (club 0 would read as every club):
    // signed in and the club chosen first.
    if (!c.SignIn()) return nullptr;
    // The order matters: choosing the club changes the settings that the next lines read, so
    // reading them earlier would put the previous club in the record.
    GalleryScreens::UseFirstClub();
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    aRecord.ClubId = settings.ClubId();
    aRecord.ClubName = settings.ClubName();
    TScreenArgs args;
    args.SetParams(aRecord);
    TScreenHost host;
    host.DashboardCenter = std::make_shared<TDashboardCenterCallbacks>();
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameGroupClassesDailyClassesDashBoard"), host, args);
}

}  // namespace

// The parts of each tab shot are its name, the function that makes the widget, the ready check and
// the step applied to the loaded tab.
VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-classes-modalities"), [](TGalleryContext& c) -> QWidget* { return ClassesTabCentre(c); }, &ClassesTabLoaded,
    [](QWidget* w) { ClassesTabWeeks(w, 0); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-classes-trainers"), [](TGalleryContext& c) -> QWidget* { return ClassesTabCentre(c); }, &ClassesTabLoaded,
    [](QWidget* w) { ClassesTabWeeks(w, 1); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-classes-scrolling"), [](TGalleryContext& c) -> QWidget* { return ClassesTabCentre(c); }, &ClassesTabLoaded,
    [](QWidget* w) {
        // The trainer view is used because it is the longer one. The bar is set to its own
        // maximum, so no pixel height has to be kept here; a scroll area not found under this name
        // is simply left alone.
        ClassesTabWeeks(w, 1);
        if (TFrameDashboardCenterGroupClasses* tab = ClassesTab(w))
            if (auto* scroll = tab->findChild<QScrollArea*>(QStringLiteral("vsbBackground")))
                scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-classes-empty"), [](TGalleryContext& c) -> QWidget* { return ClassesTabCentre(c); }, &ClassesTabLoaded,
    [](QWidget* w) {
        if (TFrameDashboardCenterGroupClasses* tab = ClassesTab(w)) {
            // A whole month long before the seed's weeks. The view is not touched, so the empty
            // state is that of the view the tab opened with.
            tab->StartDate()->setDate(QDate(2020, 1, 1));
            tab->EndDate()->setDate(QDate(2020, 1, 31));
            tab->btnRefresh()->click();
        }
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-classes-error"), [](TGalleryContext& c) -> QWidget* { return ClassesTabCentre(c); }, &ClassesTabLoaded,
    [](QWidget* w) {
        if (TFrameDashboardCenterGroupClasses* tab = ClassesTab(w)) {
            // The start, 5 January, lies after the end, 1 January, which is what makes the tab
            // refuse the period.
            tab->StartDate()->setDate(QDate(2026, 1, 5));
            tab->EndDate()->setDate(QDate(2026, 1, 1));
            tab->btnRefresh()->click();
        }
    })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-dailyclasses-loaded"),
                    [](TGalleryContext& c) -> QWidget* { return ClassesGalleryDaily(c, DailyClassesWeeks()); })

// Opened from a schedule's link: that schedule's classes only.
VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-dailyclasses-schedule"), [](TGalleryContext& c) -> QWidget* { return ClassesGalleryDaily(c, DailyClassesWeeks()); }, {},
    [](QWidget* w) {
        auto* f = static_cast<TFrameGroupClassesDailyClassesDashBoard*>(w);
        // The schedule is taken from the first loaded row, so no seed id is fixed here. With an
        // empty list there is no row and the list is not refreshed.
        if (const auto* row = f->ViewModel()->Row(0)) f->RefreshFrame(row->SchClasId());
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-dailyclasses-sorted"), [](TGalleryContext& c) -> QWidget* { return ClassesGalleryDaily(c, DailyClassesWeeks()); }, {},
    [](QWidget* w) {
        auto* f = static_cast<TFrameGroupClassesDailyClassesDashBoard*>(w);
        // Occupancy, twice: the fullest classes first.
        f->grdData->ClickHeader(11);
        // The second click on the same header turns the order round; with one click the emptiest
        // classes would come first.
        f->grdData->ClickHeader(11);
    })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-dailyclasses-empty"), [](TGalleryContext& c) -> QWidget* {
    TFrameFilterParams p = DailyClassesWeeks();
    // The end time set by DailyClassesWeeks is kept, and the club is still replaced when the
    // screen is made.
    p.StartDate = TDateTime::FromDate(QDate(2020, 1, 1));
    p.EndDate = TDateTime::FromDate(QDate(2020, 1, 31));
    return ClassesGalleryDaily(c, p);
})
