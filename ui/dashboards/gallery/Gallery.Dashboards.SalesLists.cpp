// The sales tab's lists in the gallery: the payments by method (grouped,
// flat, a period without payments), the summary by staff, sub-families,
// days and months, and the detail (flat, grouped, the column ticks of the
// drawer, the send menu over ticked rows), each on the seed's sales.

#include "Frame.DashboardCenter.Sales.Lists.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Frame.SearchParts.h"
#include "Screen.Callbacks.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DashboardCenter.Sales.PayMech.h"

#include <QDateEdit>
#include <QPushButton>

namespace {

// The seed's year (aMonths 12) or the month before the seed's (1), every club.
TScreenArgs SalesListArgs(int aGrouping, int aMonths) {
    // Read from the program's clock, so SalesList has to set the seed's day before it calls this
    // function.
    const QDate today = TDateTime::Now().Date();
    const QDate first = QDate(today.year(), today.month(), 1);
    TFrameFilterParams p;
    // With a clock at 15 January 2026, 12 starts on 1 February 2025 and 1 starts on 1 December
    // 2025. A value other than 1 is treated as 12.
    p.StartDate = TDateTime::FromDate(aMonths == 1 ? first.addMonths(-1) : first.addMonths(-11));
    // The same clock ends the year on 15 January 2026 and the single month on 31 December 2025,
    // the day before the first. Adding a day less one millisecond carries the end to 23:59:59.999,
    // so the last day's sales are included.
    p.EndDate = TDateTime::FromDate(aMonths == 1 ? first.addDays(-1) : today).AddMs(TDateTime::MsPerDay - 1);
    p.ClubId = -9999999;
    p.ClubName = QStringLiteral("Todos");
    // The number's meaning belongs to the screen. The summary's shots pass 2 for staff, 6 for
    // sub-families, 8 for days and 9 for months; the detail's pass 0 for flat and 2 for grouped.
    p.GroupColumnsDashboardSalesDetailId = aGrouping;
    p.SaleManId = p.NutrioId = p.TrainerId = p.ProductID = p.ProdGrpId = p.ProdGTId = -9999999;
    p.ProdGrpDesc = p.ProdGTDesc = QStringLiteral("Todas");
    p.ProductDesc = QStringLiteral("Todos");
    TScreenArgs args;
    args.SetParams(p);
    return args;
}

// Makes one of the sales lists by class name, which must match the class given to the ready test.
// Without a sign-in there is no widget. The clock is set here, ahead of MakeOnSeedDay, because
// SalesListArgs is evaluated before that call is entered and works from the current date.
QWidget* SalesList(TGalleryContext& c, const char* aScreen, int aGrouping, int aMonths) {
    if (!c.SignIn()) return nullptr;
    GalleryScreens::UseFirstClub();
    GalleryScreens::SeedClock();  // the period of the seed's day
    TScreenHost host;
    auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
    // Does nothing, so a request to open the detail keeps the list on screen.
    callbacks->DashboardCenterSalesOpenDetail = [](const TFrameFilterParams&) {};
    host.DashboardCenter = callbacks;
    return GalleryScreens::MakeOnSeedDay(c, QString::fromLatin1(aScreen), host, SalesListArgs(aGrouping, aMonths));
}

// Asks for data rows besides an idle model, unlike the PT lists' test, so a list that comes back
// empty is never ready. A shot without payments must therefore use SalesListReloaded with aRows
// false.
template <typename TFrame>
bool SalesListLoaded(QWidget* w) {
    auto* f = static_cast<TFrame*>(w);
    return f->IsStarted() && !f->ListViewModel()->IsLoading() && f->grdData->HasDataRows();
}

// A second load once the first is in, with aChange applied; ready when it is back.
template <typename TFrame>
bool SalesListReloaded(QWidget* w, const std::function<void(TFrame&)>& aChange, bool aRows = true) {
    auto* f = static_cast<TFrame*>(w);
    // Covers both waits: for the first load, and for the second one while it is running.
    if (!f->IsStarted() || f->ListViewModel()->IsLoading()) return false;
    // Reached with the mark set, so the second load is over. Rows are asked for unless the caller
    // expects none.
    if (f->property("galleryAsked").toBool()) return !aRows || f->grdData->HasDataRows();
    // The change comes before LoadData so that the second load works with it. Here aChange only
    // sets values and the load is started below, whereas the PT tab's counterpart leaves that to
    // the change itself.
    aChange(*f);
    f->setProperty("galleryAsked", true);
    f->LoadData();
    return false;
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-salespaymech-grouped"),
                    [](TGalleryContext& c) { return SalesList(c, "TFrameDashboardCenterSalesPayMech", 0, 12); },
                    &SalesListLoaded<TFrameDashboardCenterSalesPayMech>, [](QWidget* w) {
                        auto* f = static_cast<TFrameDashboardCenterSalesPayMech*>(w);
                        // The group model may be null and may hold no groups, so both are tested
                        // before group 0 is opened and ticked.
                        if (f->grdData->GroupModel() && f->grdData->GroupModel()->GroupCount() > 0) {
                            f->grdData->expand(f->grdData->GroupModel()->index(0, 0));
                            f->grdData->GroupModel()->SetGroupChecked(0, true);
                        }
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-salespaymech-flat"),
                    [](TGalleryContext& c) { return SalesList(c, "TFrameDashboardCenterSalesPayMech", 0, 1); },
                    [](QWidget* w) {
                        // The list first loads with grouping 0, the same as the grouped shot, and
                        // is switched to gcdspmdNonGrouped for the second load.
                        return SalesListReloaded<TFrameDashboardCenterSalesPayMech>(w, [](TFrameDashboardCenterSalesPayMech& f) {
                            f.ViewModel()->SetGroupEnumBinding(TViewModelDashboardCenterSalesPayMech::gcdspmdNonGrouped);
                        });
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-salespaymech-empty"),
                    [](TGalleryContext& c) { return SalesList(c, "TFrameDashboardCenterSalesPayMech", 0, 1); },
                    [](QWidget* w) {
                        // The final false drops the demand for rows; with it left at true, this
                        // period without payments would keep the shot waiting.
                        return SalesListReloaded<TFrameDashboardCenterSalesPayMech>(
                            w,
                            [](TFrameDashboardCenterSalesPayMech& f) {
                                // The start goes back first, so that it is not after the end at
                                // any point between the two lines.
                                f.deBeginDate->setDate(QDate(2001, 1, 1));
                                f.deEndDate->setDate(QDate(2001, 1, 31));
                            },
                            false);
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-salesresume-staff"),
                    [](TGalleryContext& c) { return SalesList(c, "TFrameDashboardCenterSalesResumeV2", 2, 12); },
                    &SalesListLoaded<TFrameDashboardCenterSalesResumeV2>)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-salesresume-families"),
                    [](TGalleryContext& c) { return SalesList(c, "TFrameDashboardCenterSalesResumeV2", 6, 12); },
                    &SalesListLoaded<TFrameDashboardCenterSalesResumeV2>)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-salesresume-days"),
                    [](TGalleryContext& c) { return SalesList(c, "TFrameDashboardCenterSalesResumeV2", 8, 1); },
                    &SalesListLoaded<TFrameDashboardCenterSalesResumeV2>)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-salesresume-months"),
                    [](TGalleryContext& c) { return SalesList(c, "TFrameDashboardCenterSalesResumeV2", 9, 12); },
                    &SalesListLoaded<TFrameDashboardCenterSalesResumeV2>)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-salesdetail-flat"),
                    [](TGalleryContext& c) { return SalesList(c, "TFrameDashboardCenterSalesDetailV2", 0, 1); },
                    &SalesListLoaded<TFrameDashboardCenterSalesDetailV2>)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-salesdetail-grouped"),
                    [](TGalleryContext& c) { return SalesList(c, "TFrameDashboardCenterSalesDetailV2", 2, 1); },
                    &SalesListLoaded<TFrameDashboardCenterSalesDetailV2>, [](QWidget* w) {
                        auto* f = static_cast<TFrameDashboardCenterSalesDetailV2*>(w);
                        // Opens the first group so that its rows show under it. A list without
                        // groups is left as it is.
                        if (f->grdData->GroupModel() && f->grdData->GroupModel()->GroupCount() > 0)
                            f->grdData->expand(f->grdData->GroupModel()->index(0, 0));
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-salesdetail-columns"),
                    [](TGalleryContext& c) { return SalesList(c, "TFrameDashboardCenterSalesDetailV2", 0, 1); },
                    &SalesListLoaded<TFrameDashboardCenterSalesDetailV2>,
                    [](QWidget* w) { static_cast<TFrameDashboardCenterSalesDetailV2*>(w)->mtvFilter->Open(); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-salesdetail-menu"),
                    [](TGalleryContext& c) { return SalesList(c, "TFrameDashboardCenterSalesDetailV2", 0, 1); },
                    &SalesListLoaded<TFrameDashboardCenterSalesDetailV2>, [](QWidget* w) {
                        auto* f = static_cast<TFrameDashboardCenterSalesDetailV2*>(w);
                        // The rows are ticked through the header's own toggle on column 0, before
                        // the button whose menu acts on them is clicked. They start unticked after
                        // the load, so one toggle ticks them.
                        f->grdData->Header()->ToggleAll(0);
                        f->btnSelected->click();
                    })
