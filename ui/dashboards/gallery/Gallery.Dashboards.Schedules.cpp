// "Análise por Horários" in the gallery, on the seed's four weeks: loaded in
// the server's order (weekday first) and sorted by "Horário" (Saturday first).

#include "Frame.GroupClasses.ScheduleSummary.Dashboard.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Screen.Callbacks.h"
#include "Sys.VarSettingsVantor.h"

namespace {

TFrameFilterParams SchedulesGalleryWeeks() {
    TFrameFilterParams p;
    p.StartDate = TDateTime::FromDate(QDate(2025, 12, 9));
    p.EndDate = TDateTime::FromDate(QDate(2026, 1, 5));
    p.EndTime = TDateTime::FromTime(23, 59, 59, 999);
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    p.ClubId = settings.ClubId();
    p.ClubName = settings.ClubName();
    p.ClassXId = p.ClassTpId = p.TrainerId = p.DayWkId = -9999999;
    p.ClassXDesc = QStringLiteral("Todas");
    p.ClassTpDesc = p.TrainerName = QStringLiteral("Todos");
    p.DayWkDesc = QStringLiteral("Todos os dias");
    p.EnrolledInClassDesc = QStringLiteral("Mostrar tudo");
    return p;
}

QWidget* SchedulesGallery(TGalleryContext& c) {
    // The record names the session's club: signed in and the club chosen first.
    if (!c.SignIn()) return nullptr;
    GalleryScreens::UseFirstClub();
    TScreenArgs args;
    args.SetParams(SchedulesGalleryWeeks());
    TScreenHost host;
    host.DashboardCenter = std::make_shared<TDashboardCenterCallbacks>();
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameGroupClassesScheduleSummaryDashboard"), host, args);
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-schedules-loaded"), [](TGalleryContext& c) -> QWidget* { return SchedulesGallery(c); })

// "Horário" once: it counts as sorted ascending, so Saturday's schedules come first.
VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-schedules-sorted"), [](TGalleryContext& c) -> QWidget* { return SchedulesGallery(c); }, {},
    [](QWidget* w) { static_cast<TFrameGroupClassesScheduleSummaryDashboard*>(w)->grdData->ClickHeader(0); })
