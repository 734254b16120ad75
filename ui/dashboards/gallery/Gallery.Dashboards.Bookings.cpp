// "Análise de Marcações " in the gallery, on the classes dashboard's four
// weeks: every booking, the guests' record of the tab's tile, one member's
// bookings and an empty period.

#include "Frame.GroupClasses.DailyClassesPresences.DashBoard.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "DB.Schema.Views.h"
#include "Screen.Callbacks.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.GroupClasses.DailyClassesPresences.DashBoard.h"

namespace {

// The filter record shared by the shots here: 9 December 2025 to 5 January 2026, 28 days with both
// ends counted. It is returned by value, so a shot can change its own copy without touching the
// others.
TFrameFilterParams BookingsWeeks() {
    TFrameFilterParams p;
    p.StartDate = TDateTime::FromDate(QDate(2025, 12, 9));
    p.EndDate = TDateTime::FromDate(QDate(2026, 1, 5));
    p.EndTime = TDateTime::FromTime(23, 59, 59, 999);
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    p.ClubId = settings.ClubId();
    p.ClubName = settings.ClubName();
    // One value in every id field stands for "no filter", and the texts below are what goes with
    // it; an id and its text have to be changed together.
    p.ClassXId = p.ClassTpId = p.TrainerId = p.DayWkId = p.SchaClasId = p.DaiClaId = p.EntityId = -9999999;
    p.ClassXDesc = QStringLiteral("Todas");
    p.ClassTpDesc = QStringLiteral("Todas");
    p.TrainerName = QStringLiteral("Todos");
    p.DayWkDesc = QStringLiteral("Todos os dias");
    p.EnrolledInClassDesc = QStringLiteral("Mostrar tudo");
    // Here 0, not the large negative id, means every ticket type; the shots that want the bookings
    // made put 1 in its place.
    p.TicketTypeId = 0;
    p.TicketTypeDesc = QStringLiteral("Todos");
    return p;
}

QWidget* BookingsGallery(TGalleryContext& c, const TFrameFilterParams& aRecord) {
    TScreenArgs args;
    args.SetParams(aRecord);
    TScreenHost host;
    // The callbacks object exists but none of its handlers is set here, so the screen gets a host
    // with an empty dashboard centre.
    host.DashboardCenter = std::make_shared<TDashboardCenterCallbacks>();
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameGroupClassesDailyClassesPresencesDashBoard"), host, args);
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-bookings-loaded"), [](TGalleryContext& c) -> QWidget* { return BookingsGallery(c, BookingsWeeks()); })

// The tab's "Convidados" tile: the guests' bookings made.
VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-bookings-guests"), [](TGalleryContext& c) -> QWidget* {
    TFrameFilterParams p = BookingsWeeks();
    // Guests share one negative id in place of a member's. The member shot below skips them for
    // that reason, as it takes positive ids only.
    p.EntityId = -8888888;
    p.EntityName = QStringLiteral("Convidado");
    p.TicketTypeId = 1;
    p.TicketTypeDesc = QStringLiteral("Efetuadas com sucesso");
    return BookingsGallery(c, p);
})

// One member's bookings made, as the member editor's activity tab opens them.
VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-bookings-member"), [](TGalleryContext& c) -> QWidget* { return BookingsGallery(c, BookingsWeeks()); }, {},
    [](QWidget* w) {
        auto* f = static_cast<TFrameGroupClassesDailyClassesPresencesDashBoard*>(w);
        const TViewModelGroupClassesDailyClassesPresencesDashBoard* vm = f->ViewModel();
        // The first row with a real member decides: for member ids 0, 0, 41 it is the third. When
        // no row has one, the loop ends and the full list stays as it was loaded.
        for (int i = 0; i < vm->RowCount(); ++i) {
            const TDailyClassesPresencesDashboard* r = vm->Row(i);
            if (r->MemberId() <= 0) continue;
            TFrameFilterParams p = BookingsWeeks();
            // Id and name are copied into the record before the refresh, so nothing is read
            // through the row afterwards; the return then ends the loop over the old rows.
            p.EntityId = p.MemberId = r->MemberId();
            p.EntityName = p.MemberName = r->MemberName();
            // The club filter is lifted, so the member's bookings in every club are asked for, not
            // just those of the session's club.
            p.ClubId = -9999999;
            p.ClubName = QStringLiteral("Todos");
            p.TicketTypeId = 1;
            p.TicketTypeDesc = QStringLiteral("Efetuadas com sucesso");
            f->RefreshFrame(p, true);
            return;
        }
    })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-bookings-empty"), [](TGalleryContext& c) -> QWidget* {
    TFrameFilterParams p = BookingsWeeks();
    // Only the two dates change; the end time and the other filters stay those of the four weeks.
    p.StartDate = TDateTime::FromDate(QDate(2020, 1, 1));
    p.EndDate = TDateTime::FromDate(QDate(2020, 1, 31));
    return BookingsGallery(c, p);
})
