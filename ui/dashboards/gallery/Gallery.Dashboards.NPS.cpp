// The NPS tab (loaded, below the goal with the tagged members, the goal's
// editor, a period without answers, a refused read), the answers list
// (flat, grouped by level, the survey dialog over ticked answers) and the
// score of the trainers.

#include "Dashboard.NPS.Rules.h"
#include "Frame.DashboardCenter.NPS.Lists.h"
#include "Frame.DashboardCenter.NPS.h"
#include "Frame.DashboardCenter.h"
#include "Frame.TagNames.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Screen.Callbacks.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DashboardCenter.NPSDetailsSurveyResp.h"

#include <QDateEdit>

namespace {

// Carries the session's club from the function that makes the error shot to the step that puts it
// back. These are two separate lambdas, and this variable is all they share; it is 0 until that
// shot is made.
int gNpsGalleryClub = 0;

QWidget* NpsGalleryCentre(TGalleryContext& c) {
    TFrameFilterParams p;
    p.TabIndex = int(TTabsDashboardCenter::tdNPS);
    TScreenArgs args;
    args.SetParams(p);
    TScreenHost host;
    // The two NPS links get handlers that do nothing, so they can be called in the gallery without
    // opening another screen.
    auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
    callbacks->ShowNPSDetail = [](const TFrameFilterParams&) {};
    callbacks->ShowNPSResume = [](const TFrameFilterParams&) {};
    host.DashboardCenter = callbacks;
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameDashboardCenter"), host, args);
}

// Gives null when the centre has no NPS tab frame; the widget itself must be a dashboard centre,
// as the outer cast is not checked.
TFrameDashboardCenterNPS* NpsGalleryTab(QWidget* w) {
    return qobject_cast<TFrameDashboardCenterNPS*>(static_cast<TFrameDashboardCenter*>(w)->TabFrame(TTabsDashboardCenter::tdNPS));
}

// The ready check for the tab shots; a missing tab counts as not loaded, which is why the steps
// after it use the tab without testing for null.
bool NpsGalleryTabLoaded(QWidget* w) {
    TFrameDashboardCenterNPS* tab = NpsGalleryTab(w);
    return tab && !tab->IsLoadingData();
}

// The seed's last twelve months, every club.
TFrameFilterParams NpsGalleryYear() {
    // A fixed day, not today, so the period is the same on every run: twelve months back from 5
    // January 2026 is 5 January 2025.
    const QDate day(2026, 1, 5);
    return NPSRules::TabRecord(TDateTime::FromDate(day.addMonths(-12)), TDateTime::FromDate(day), NPSRules::kAll, NPSRules::AllText, QString(), false);
}

QWidget* NpsGalleryAnswers(TGalleryContext& c, int aGroup) {
    TFrameFilterParams p = NpsGalleryYear();
    // The grouping travels in the record: 0 lists the answers flat, 4 groups them by level.
    p.GroupColumnsDashboardNPSDetailId = aGroup;
    TScreenArgs args;
    args.SetParams(p);
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameDashboardCenterNPSDetailsSurveyResp"), TScreenHost(), args);
}

// Casts to the common list frame, not to one screen, so that the answers list and the staff list
// can share this check. Having started is tested too, because a frame that has not begun is not
// loading either.
bool NpsGalleryListLoaded(QWidget* w) {
    auto* f = static_cast<TDashboardListFrame*>(w);
    return f->IsStarted() && !f->ListViewModel()->IsLoading();
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-nps-loaded"), [](TGalleryContext& c) { return NpsGalleryCentre(c); }, &NpsGalleryTabLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-nps-below-goal"), [](TGalleryContext& c) { return NpsGalleryCentre(c); }, &NpsGalleryTabLoaded,
                    [](QWidget* w) {
                        // The tag is put in the tab's filter first and the refresh follows, so the
                        // score is read again for the tagged members only.
                        TFrameDashboardCenterNPS* tab = NpsGalleryTab(w);
                        tab->TagNames()->Refresh(QStringLiteral("#OURO;"), false, true);
                        tab->btnRefreshClick();
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-nps-goal-editor"), [](TGalleryContext& c) { return NpsGalleryCentre(c); }, &NpsGalleryTabLoaded,
                    [](QWidget* w) { NpsGalleryTab(w)->OpenGoalEditor(); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-nps-empty"), [](TGalleryContext& c) { return NpsGalleryCentre(c); }, &NpsGalleryTabLoaded,
                    [](QWidget* w) {
                        TFrameDashboardCenterNPS* tab = NpsGalleryTab(w);
                        // Both dates are changed before the single refresh, which then reads a
                        // month without answers.
                        tab->StartDate()->setDate(QDate(2001, 1, 1));
                        tab->EndDate()->setDate(QDate(2001, 1, 31));
                        tab->btnRefreshClick();
                    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-nps-error"),
    [](TGalleryContext& c) -> QWidget* {
        // Signing in comes before the club is remembered, so that the value kept is the signed-in
        // session's club.
        if (!c.SignIn()) return nullptr;
        // A club the server does not know: the read is refused.
        gNpsGalleryClub = TSysVarSettingsVantor::GetInstance().ClubId();
        // The settings are shared by the whole program, so the unknown club would stay for every
        // later screen. It is put back in the last step, after the ready check and not here, so
        // that it still holds while the tab reads.
        TSysVarSettingsVantor::GetInstance().SetClubId(987654);
        return NpsGalleryCentre(c);
    },
    &NpsGalleryTabLoaded, [](QWidget*) { TSysVarSettingsVantor::GetInstance().SetClubId(gNpsGalleryClub); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-npsanswers-flat"), [](TGalleryContext& c) { return NpsGalleryAnswers(c, 0); }, &NpsGalleryListLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-npsanswers-grouped"), [](TGalleryContext& c) { return NpsGalleryAnswers(c, 4); }, &NpsGalleryListLoaded,
                    [](QWidget* w) { static_cast<TDashboardListFrame*>(w)->ToggleAllGroups(); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-npsanswers-send"), [](TGalleryContext& c) { return NpsGalleryAnswers(c, 0); }, &NpsGalleryListLoaded,
                    [](QWidget* w) {
                        auto* f = static_cast<TFrameDashboardCenterNPSDetailsSurveyResp*>(w);
                        TViewModelDashboardCenterNPSDetailsSurveyResp* vm = f->ViewModel();
                        // Up to four answers are ticked, fewer when the list is shorter, and the
                        // grid's signal follows once, after the last tick.
                        for (int i = 0; i < 4 && i < vm->RowCount(); ++i) vm->Rows()->SetChecked(i, vm->Rows()->CheckField(), true);
                        emit f->grdData->CheckChanged();
                        // The survey dialog is opened last, as it works on the answers ticked
                        // above.
                        f->lbiSendNPSClick();
                    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-npsstaff-trainers"),
    [](TGalleryContext& c) -> QWidget* {
        // The same year and clubs as the answers list, with the kind of staff added to the record.
        // NpsGalleryListLoaded is used again, so this screen has to remain a dashboard list frame.
        TFrameFilterParams p = NpsGalleryYear();
        p.EntityTypeEnum = 5;
        TScreenArgs args;
        args.SetParams(p);
        return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameDashboardCenterNPSResumeByStaff"), TScreenHost(), args);
    },
    &NpsGalleryListLoaded)
