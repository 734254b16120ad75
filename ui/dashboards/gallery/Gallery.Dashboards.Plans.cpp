// The dashboard centre's "Planos / Avaliações" tab in the gallery: loaded on
// the seed's month, without the members of no interest, a period without
// records and a refused one; its staff detail for trainers and for
// nutritionists, and the registered-by-staff list of plans and of
// assessments.

#include "Frame.DashboardCenter.EvaluationPlan.Details.h"
#include "Frame.DashboardCenter.EvaluationPlan.h"
#include "Frame.DashboardCenter.h"
#include "Frame.SearchParts.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "Screen.Callbacks.h"
#include "Sys.VarSettingsVantor.h"

#include <QDateEdit>
#include <QPushButton>

namespace {

// Shared by the tab and by the staff lists. A new object is made on each call, so two screens do
// not share handlers; all four do nothing, which keeps a request for another frame from changing
// the picture.
std::shared_ptr<TDashboardCenterCallbacks> PlansGalleryCallbacks() {
    auto cb = std::make_shared<TDashboardCenterCallbacks>();
    cb->ShowFrameEvaluationPlanResume = [](const TFrameFilterParams&) {};
    cb->ShowFrameTrainerMemberWallet = [](const TFrameFilterParams&) {};
    cb->ShowFrameNutrioMemberWallet = [](const TFrameFilterParams&) {};
    cb->ShowFrameEvaluationPlanNutPMbrSearch = [](TDBObject*, const TFrameFilterParams&) {};
    return cb;
}

// Opens the dashboard centre on the plans tab by its TabIndex. The period is not set here: shots
// that need another one change the tab's date fields after the load.
QWidget* PlansTabCentre(TGalleryContext& c) {
    TFrameFilterParams p;
    p.TabIndex = int(TTabsDashboardCenter::tdEvaluationPlan);
    TScreenArgs args;
    args.SetParams(p);
    TScreenHost host;
    host.DashboardCenter = PlansGalleryCallbacks();
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameDashboardCenter"), host, args);
}

// w must be the centre from PlansTabCentre, as the first cast is unchecked. A missing tab or one
// of another class comes back as null, which PlansTabLoaded treats as not ready.
TFrameDashboardCenterEvaluationPlan* PlansTab(QWidget* w) {
    auto* centre = static_cast<TFrameDashboardCenter*>(w);
    return qobject_cast<TFrameDashboardCenterEvaluationPlan*>(centre->TabFrame(TTabsDashboardCenter::tdEvaluationPlan));
}

bool PlansTabLoaded(QWidget* w) {
    TFrameDashboardCenterEvaluationPlan* tab = PlansTab(w);
    return tab && !tab->IsLoadingData();
}

// Makes a staff list for the first club. The filter is taken by value, so the caller's copy stays
// as it was; its club and WithNotInterest are overwritten here, whereas dates and view are kept as
// given.
QWidget* PlansList(TGalleryContext& c, const QString& aScreen, TFrameFilterParams p, const QString& aKind = QString()) {
    if (!c.SignIn()) return nullptr;
    // A reference, so the club's id and name read below are those that UseFirstClub has just put
    // in place; reading them before that call would give the earlier club.
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    GalleryScreens::UseFirstClub();
    p.ClubId = int(settings.ClubId());
    p.ClubName = settings.ClubName();
    p.WithNotInterest = true;
    TScreenArgs args;
    args.SetParams(p);
    // Set for the registered-by-staff lists alone. The staff detail passes no kind, and the key is
    // then left out instead of being sent empty.
    if (!aKind.isEmpty()) args.Set(QStringLiteral("FramesResumeHeaderEvaluationPlan"), aKind);
    TScreenHost host;
    host.DashboardCenter = PlansGalleryCallbacks();
    return GalleryScreens::MakeOnSeedDay(c, aScreen, host, args);
}

// Tests through the common base TDashboardListFrame, so one function serves both list screens. A
// widget of another class gives null and is never ready.
bool PlansListLoaded(QWidget* w) {
    auto* f = qobject_cast<TDashboardListFrame*>(w);
    return f && f->IsStarted() && !f->ListViewModel()->IsLoading();
}

// The end is the last millisecond of 31 January, so that records made during that day still fall
// inside the month.
TFrameFilterParams PlansSeedMonth() {
    TFrameFilterParams p;
    p.StartDate = TDateTime::FromDate(2026, 1, 1);
    p.EndDate = TDateTime::EncodeDateTime(2026, 1, 31, 23, 59, 59, 999);
    return p;
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-plans-loaded"), [](TGalleryContext& c) -> QWidget* { return PlansTabCentre(c); }, &PlansTabLoaded)

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-plans-nosit"), [](TGalleryContext& c) -> QWidget* { return PlansTabCentre(c); }, &PlansTabLoaded,
    [](QWidget* w) {
        // The refresh follows the click on btnSIT, so the reload is asked for with the new choice
        // already made.
        TFrameDashboardCenterEvaluationPlan* tab = PlansTab(w);
        tab->btnSIT()->click();
        tab->btnRefreshPeriod()->click();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-plans-empty"), [](TGalleryContext& c) -> QWidget* { return PlansTabCentre(c); }, &PlansTabLoaded,
    [](QWidget* w) {
        // Both dates move to January 2020 before the refresh, the start first so that it stays
        // before the end.
        TFrameDashboardCenterEvaluationPlan* tab = PlansTab(w);
        tab->dtpStartDate()->setDate(QDate(2020, 1, 1));
        tab->dtpEndDate()->setDate(QDate(2020, 1, 31));
        tab->btnRefreshPeriod()->click();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-plans-error"), [](TGalleryContext& c) -> QWidget* { return PlansTabCentre(c); }, &PlansTabLoaded,
    [](QWidget* w) {
        // The dates are in order, unlike the refused period of the PT sessions tab. Here the
        // period runs on into a second month, 46 days counting both ends.
        TFrameDashboardCenterEvaluationPlan* tab = PlansTab(w);
        tab->dtpStartDate()->setDate(QDate(2026, 1, 1));
        tab->dtpEndDate()->setDate(QDate(2026, 2, 15));
        tab->btnRefreshPeriod()->click();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-planresume-trainers"),
    [](TGalleryContext& c) -> QWidget* {
        // View 0 is the trainers' detail. No dates are given, so the filter's own defaults go to
        // the screen.
        TFrameFilterParams p;
        p.SelectViewId = 0;
        return PlansList(c, QStringLiteral("TFrameDashboardCenterEvaluationPlanResume"), p);
    },
    &PlansListLoaded)

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-planresume-nutritionists"),
    [](TGalleryContext& c) -> QWidget* {
        // The same screen as for the trainers; view 2 turns it to the nutritionists.
        TFrameFilterParams p;
        p.SelectViewId = 2;
        return PlansList(c, QStringLiteral("TFrameDashboardCenterEvaluationPlanResume"), p);
    },
    &PlansListLoaded)

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-planregistered-plans"),
    [](TGalleryContext& c) -> QWidget* {
        // The kind is passed as text and tells the screen to list training plans; the period is
        // the seed's month.
        return PlansList(c, QStringLiteral("TFrameDashboardCenterEvaluationPlanHeaderResumeResume"), PlansSeedMonth(),
                         QStringLiteral("frhepTrainingPlan"));
    },
    &PlansListLoaded)

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-planregistered-assessments"),
    [](TGalleryContext& c) -> QWidget* {
        // Same screen and month as the plans' list, with the kind alone changed.
        return PlansList(c, QStringLiteral("TFrameDashboardCenterEvaluationPlanHeaderResumeResume"), PlansSeedMonth(),
                         QStringLiteral("frhepNutritionalAssessment"));
    },
    &PlansListLoaded)
