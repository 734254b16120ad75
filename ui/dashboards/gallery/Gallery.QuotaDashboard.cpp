// The quotas tab (unpaid, paid, a period without quotas, a refused query)
// and the quota detail list of the seed's months: flat, grouped by plan,
// the actions menu with a sub-menu open, and the dialogs of the reason, the
// discount, the payment link, the plan cancelling and the tag.

#include "Frame.DashboardCenter.PerPay.h"
#include "Frame.DashboardCenter.PerPayDetail.h"
#include "Frame.DashboardCenter.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Screen.Callbacks.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"

#include <QDateEdit>
#include <QPushButton>

namespace {

// Builds the dashboard centre opened on the tdPerPay tab; the unpaid, paid, empty and error shots
// all start from it. Centre-wide parameters travel in the screen arguments, while the tab's link
// to the detail list travels in the host's callbacks.
QWidget* QuotaGalleryCentre(TGalleryContext& c) {
    TFrameFilterParams p;
    p.TabIndex = int(TTabsDashboardCenter::tdPerPay);
    TScreenArgs args;
    args.SetParams(p);
    TScreenHost host;
    auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
    // A callback that does nothing still counts as set. The tab's maker passes on an opener only
    // when this member is filled, so the tab is built with a working link that leads nowhere.
    callbacks->ShowFrameDashboardCenterClientsQuotasDetails = [](const TFrameFilterParams&) {};
    host.DashboardCenter = callbacks;
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameDashboardCenter"), host, args);
}

// The static_cast is unchecked, so w must be the centre that QuotaGalleryCentre made. The
// qobject_cast gives null when the tab's frame is absent or of another class.
TFrameDashboardCenterPerPay* QuotaGalleryTab(QWidget* w) {
    return qobject_cast<TFrameDashboardCenterPerPay*>(static_cast<TFrameDashboardCenter*>(w)->TabFrame(TTabsDashboardCenter::tdPerPay));
}

bool QuotaGalleryTabLoaded(QWidget* w) {
    TFrameDashboardCenterPerPay* tab = QuotaGalleryTab(w);
    // The null test keeps a tab that does not exist yet counted as not loaded. The shots' later
    // steps use QuotaGalleryTab without testing it and lean on this check.
    return tab && !tab->IsLoadingData();
}

// The seed's last three months.
void QuotaGalleryQuarter(TFrameDashboardCenterPerPay* aTab) {
    // Both ends are derived from the first of the current month, so month lengths and year ends
    // work out by themselves: on 15 January 2026 the period runs from 1 November 2025 to 31
    // January 2026.
    const QDate first = QDate(TDateTime::Now().Year(), TDateTime::Now().Month(), 1);
    aTab->StartDate()->setDate(first.addMonths(-2));
    aTab->EndDate()->setDate(first.addMonths(1).addDays(-1));
}

// Holds the club id that the error shot replaces. It lives at namespace scope because one lambda
// saves it and another puts it back.
int gQuotaGalleryCompany = 0;

// Opens the detail list directly, without the centre. aGroup goes into the filter record: the
// shots pass 0 for the flat list and 7 for the grouped one. A failed sign-in returns null before
// any session data is touched.
QWidget* QuotaGalleryDetail(TGalleryContext& c, int aGroup) {
    if (!c.SignIn()) return nullptr;
    // The session's clubs and company, as the program's sign-in loads them (the actions' club check).
    GalleryScreens::UseFirstClub();
    TSysConnection::GetInstance().LoadClubList();
    TSysConnection::GetInstance().SetDeniedClubsUI(QString(), qint32(TSysVarSettingsVantor::GetInstance().CompanyId()));
    // The seed's last three months (the seed's day is in January 2026).
    const QDate first = QDate(2026, 1, 1);
    // The record covers 1 November 2025 to 31 January 2026. It is built before MakeOnSeedDay is
    // called, so its dates are written out and do not depend on the clock.
    const TFrameFilterParams p = TViewModelDashboardCenterPerPay::DetailRecord(
        TDateTime::FromDate(first.addMonths(-2)), TDateTime::FromDate(first.addMonths(1).addDays(-1)), 0, aGroup);
    TScreenArgs args;
    args.SetParams(p);
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameDashboardCenterPerPayDetail"), TScreenHost(), args);
}

bool QuotaGalleryDetailLoaded(QWidget* w) {
    auto* f = static_cast<TFrameDashboardCenterPerPayDetail*>(w);
    // IsStarted() is needed as well, since a list that has not begun its load is not loading
    // either.
    return f->IsStarted() && !f->ViewModel()->IsLoading();
}

// Three quotas ticked, as a user ticks them.
TFrameDashboardCenterPerPayDetail* QuotaGalleryTicked(QWidget* w) {
    auto* f = static_cast<TFrameDashboardCenterPerPayDetail*>(w);
    TViewModelDashboardCenterPerpayDetail* vm = f->ViewModel();
    // Ticks the first rows up to three; a list of two rows gets two ticks and an empty one none.
    for (int i = 0; i < 3 && i < vm->RowCount(); ++i) vm->Rows()->SetChecked(i, vm->Rows()->CheckField(), true);
    // The ticks are written to the rows and not through the grid, so its signal is emitted by
    // hand, once after the last tick.
    emit f->grdData->CheckChanged();
    return f;
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-quotas-unpaid"), [](TGalleryContext& c) { return QuotaGalleryCentre(c); }, &QuotaGalleryTabLoaded,
                    [](QWidget* w) {
                        QuotaGalleryQuarter(QuotaGalleryTab(w));
                        // Clicked after both dates are set, so the load uses the whole new period.
                        QuotaGalleryTab(w)->btnRefreshPeriodClick();
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-quotas-paid"), [](TGalleryContext& c) { return QuotaGalleryCentre(c); }, &QuotaGalleryTabLoaded,
                    [](QWidget* w) {
                        QuotaGalleryQuarter(QuotaGalleryTab(w));
                        // The paid view is reached through the tile at index 1, with the period
                        // already in place and no separate refresh.
                        QuotaGalleryTab(w)->Tile(1)->rcBackgroundSecondMain()->click();
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-quotas-empty"), [](TGalleryContext& c) { return QuotaGalleryCentre(c); }, &QuotaGalleryTabLoaded,
                    [](QWidget* w) {
                        TFrameDashboardCenterPerPay* tab = QuotaGalleryTab(w);
                        tab->StartDate()->setDate(QDate(2001, 1, 1));
                        tab->EndDate()->setDate(QDate(2001, 1, 31));
                        tab->btnRefreshPeriodClick();
                    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-quotas-error"),
    [](TGalleryContext& c) -> QWidget* {
        // Leaves before the club id is changed, so a failed sign-in has nothing to restore.
        if (!c.SignIn()) return nullptr;
        // A club the server does not know: the query is refused.
        gQuotaGalleryCompany = TSysVarSettingsVantor::GetInstance().ClubId();
        // Must be set before the centre is built, so that its query carries this id. The settings
        // object is shared by the whole program, hence the shot's last step restores the saved
        // club.
        TSysVarSettingsVantor::GetInstance().SetClubId(987654);
        return QuotaGalleryCentre(c);
    },
    &QuotaGalleryTabLoaded, [](QWidget*) { TSysVarSettingsVantor::GetInstance().SetClubId(gQuotaGalleryCompany); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-quotadetail-flat"), [](TGalleryContext& c) { return QuotaGalleryDetail(c, 0); },
                    &QuotaGalleryDetailLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-quotadetail-grouped"), [](TGalleryContext& c) { return QuotaGalleryDetail(c, 7); },
                    &QuotaGalleryDetailLoaded, [](QWidget* w) { static_cast<TFrameDashboardCenterPerPayDetail*>(w)->ToggleAllGroups(); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-quotadetail-menu"), [](TGalleryContext& c) { return QuotaGalleryDetail(c, 0); },
                    &QuotaGalleryDetailLoaded, [](QWidget* w) {
                        TFrameDashboardCenterPerPayDetail* f = QuotaGalleryTicked(w);
                        // The rows are ticked before the menu opens, so it opens with a selection
                        // in place.
                        f->btnSelected->click();
                        f->OpenSubMenu(TViewModelDashboardCenterPerpayDetail::TEntry::Suspension);
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-quotadetail-reason"), [](TGalleryContext& c) { return QuotaGalleryDetail(c, 0); },
                    &QuotaGalleryDetailLoaded, [](QWidget* w) {
                        TFrameDashboardCenterPerPayDetail* f = QuotaGalleryTicked(w);
                        f->OpenSubMenu(TViewModelDashboardCenterPerpayDetail::TEntry::Suspension);
                        // The reason, discount and tag shots click this same lbiAdd; the sub-menu
                        // opened just before decides which dialog appears, so the two calls cannot
                        // be swapped.
                        f->lbiAdd->click();
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-quotadetail-discount"), [](TGalleryContext& c) { return QuotaGalleryDetail(c, 0); },
                    &QuotaGalleryDetailLoaded, [](QWidget* w) {
                        TFrameDashboardCenterPerPayDetail* f = QuotaGalleryTicked(w);
                        f->OpenSubMenu(TViewModelDashboardCenterPerpayDetail::TEntry::Discount);
                        f->lbiAdd->click();
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-quotadetail-paylink"), [](TGalleryContext& c) { return QuotaGalleryDetail(c, 0); },
                    &QuotaGalleryDetailLoaded,
                    [](QWidget* w) { QuotaGalleryTicked(w)->PayLinkClick(TCommunicationChannels::ccEmail); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-quotadetail-cancelplan"), [](TGalleryContext& c) { return QuotaGalleryDetail(c, 0); },
                    &QuotaGalleryDetailLoaded, [](QWidget* w) { QuotaGalleryTicked(w)->lbiRemoveClick(); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-quotadetail-tag"), [](TGalleryContext& c) { return QuotaGalleryDetail(c, 0); },
                    &QuotaGalleryDetailLoaded, [](QWidget* w) {
                        TFrameDashboardCenterPerPayDetail* f = QuotaGalleryTicked(w);
                        // Opened by a direct call, without clicking btnSelected first as the menu
                        // shot does.
                        f->OpenSubMenu(TViewModelDashboardCenterPerpayDetail::TEntry::Tags);
                        f->lbiAdd->click();
                    })
