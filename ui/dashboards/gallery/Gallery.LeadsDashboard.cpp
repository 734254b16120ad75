// The leads tab (the seed's year, a period without deals, a refused query),
// the leads list (flat, grouped by stage, its menu, the salesman change, the
// status change) and the conversion summaries by salesman and by source.

#include "Dashboard.Leads.Rules.h"
#include "Frame.DashboardCenter.Prospects.CVRResume.h"
#include "Frame.DashboardCenter.Prospects.DetailsV2.h"
#include "Frame.DashboardCenter.ProspectsV2.h"
#include "Frame.DashboardCenter.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Screen.Callbacks.h"
#include "Sys.VarSettingsVantor.h"

#include <QDateEdit>
#include <QPushButton>

namespace {

// Opens the centre on the leads tab. The callback for the details is an empty lambda, so the list
// does not open from here; the list shots make that screen on their own.
QWidget* LeadsGalleryCentre(TGalleryContext& c) {
    TFrameFilterParams p;
    p.TabIndex = int(TTabsDashboardCenter::tdProspects);
    TScreenArgs args;
    args.SetParams(p);
    TScreenHost host;
    auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
    callbacks->ShowFrameProspectsDetails = [](const TFrameFilterParams&) {};
    host.DashboardCenter = callbacks;
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameDashboardCenter"), host, args);
}

// Null when the tab has no frame yet or has one of another class. The loaded test below covers
// that case for the shots that go on to use the tab.
TFrameDashboardCenterProspectsV2* LeadsGalleryTab(QWidget* w) {
    return dynamic_cast<TFrameDashboardCenterProspectsV2*>(static_cast<TFrameDashboardCenter*>(w)->TabFrame(TTabsDashboardCenter::tdProspects));
}

bool LeadsGalleryTabLoaded(QWidget* w) {
    TFrameDashboardCenterProspectsV2* tab = LeadsGalleryTab(w);
    return tab && !tab->IsLoading();
}

int gLeadsGalleryClub = 0;

// The seed's year of leads, every status, every stage.
TFrameFilterParams LeadsGalleryRecord(int aStatus, int aGroup) {
    // The seed's clock is set before the current time is read, so the year is counted back from
    // the seed's day and not from the machine's.
    GalleryScreens::SeedClock();
    const QDate today = TDateTime::Now().Date();
    // The period runs from the same day a year earlier up to today: 15 January 2025 to 15 January
    // 2026, for example.
    TFrameFilterParams p = LeadsDashboardRules::TabRecord(TDateTime::FromDate(today.addMonths(-12)), TDateTime::FromDate(today),
                                                          LeadsDashboardRules::AllId, LeadsDashboardRules::AllText, LeadsDashboardRules::AllId,
                                                          LeadsDashboardRules::AllText);
    // The record is built by the same rules as a click in the tab. Status 0 stands for a click on
    // a stage, here with every stage; another value takes the path of a click on closed deals with
    // that status. The shots here all pass 0.
    p = aStatus == 0 ? LeadsDashboardRules::StageClickRecord(LeadsDashboardRules::StageRecord(p), LeadsDashboardRules::AllId,
                                                             LeadsDashboardRules::AllText)
                     : LeadsDashboardRules::ClosedClickRecord(p, aStatus);
    // Set last, because the line above replaces the whole record.
    p.GroupColumnsDashboardProspectDetailId = aGroup;
    return p;
}

// The sign-in and the club come before the record, which is built only once a session exists. The
// group goes straight into the record: 0 for the flat list, 1 for the one by stage.
QWidget* LeadsGalleryList(TGalleryContext& c, int aStatus, int aGroup) {
    if (!c.SignIn()) return nullptr;
    GalleryScreens::UseFirstClub();
    TScreenArgs args;
    args.SetParams(LeadsGalleryRecord(aStatus, aGroup));
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameDashboardCenterProspectsDetailsV2"), TScreenHost(), args);
}

// Only the end of loading is asked for, so a list without rows would count as ready too.
bool LeadsGalleryListLoaded(QWidget* w) {
    auto* f = static_cast<TFrameDashboardCenterProspectsDetailsV2*>(w);
    return f->IsStarted() && !f->ViewModel()->IsLoading();
}

// Ticks the first rows and returns the frame, so a shot can go on with the menu or a change at
// once. It needs a loaded list, as the rows are ticked in the view model.
TFrameDashboardCenterProspectsDetailsV2* LeadsGalleryTicked(QWidget* w) {
    auto* f = static_cast<TFrameDashboardCenterProspectsDetailsV2*>(w);
    TViewModelDashboardCenterProspectsDetailsV2* vm = f->ViewModel();
    // At most three rows, and fewer if the list is shorter: two rows tick 0 and 1, and an empty
    // list ticks none.
    for (int i = 0; i < 3 && i < vm->RowCount(); ++i) vm->Rows()->SetChecked(i, vm->Rows()->CheckField(), true);
    // The ticks were set in the rows and not through the grid, so the grid's signal is sent by
    // hand for whoever listens to it.
    emit f->grdData->CheckChanged();
    return f;
}

// One maker for both summaries; only the screen's class name differs. The record is that of the
// flat list, passed through the rule for the salesmen's "more" link.
QWidget* LeadsGalleryResume(TGalleryContext& c, const QString& aScreen) {
    if (!c.SignIn()) return nullptr;
    GalleryScreens::UseFirstClub();
    TScreenArgs args;
    args.SetParams(LeadsDashboardRules::SaleManMoreRecord(LeadsGalleryRecord(0, 0)));
    return GalleryScreens::MakeOnSeedDay(c, aScreen, TScreenHost(), args);
}

// Casts to the class both summaries are handled as, so the salesmen's and the sources' shots share
// this test.
bool LeadsGalleryResumeLoaded(QWidget* w) {
    auto* f = static_cast<TFrameDashboardCenterProspectsCVRResume*>(w);
    return f->IsStarted() && !f->ViewModel()->IsLoading();
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-leads-loaded"), [](TGalleryContext& c) { return LeadsGalleryCentre(c); }, &LeadsGalleryTabLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-leads-empty"), [](TGalleryContext& c) { return LeadsGalleryCentre(c); }, &LeadsGalleryTabLoaded,
                    [](QWidget* w) {
                        TFrameDashboardCenterProspectsV2* tab = LeadsGalleryTab(w);
                        // Both dates are set before the click, so the refresh asks for January
                        // 2001 in one go.
                        tab->dteStart->setDate(QDate(2001, 1, 1));
                        tab->dteEnd->setDate(QDate(2001, 1, 31));
                        tab->btnRefresh->click();
                    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-leads-error"),
    [](TGalleryContext& c) -> QWidget* {
        // The session must exist before its club is saved and replaced.
        if (!c.SignIn()) return nullptr;
        // A club the server does not know: every query is refused.
        gLeadsGalleryClub = TSysVarSettingsVantor::GetInstance().ClubId();
        // Stays in place until the tab has stopped loading, which it also does when its queries
        // are refused. The action then puts the saved club back for the shots that follow.
        TSysVarSettingsVantor::GetInstance().SetClubId(987654);
        return LeadsGalleryCentre(c);
    },
    &LeadsGalleryTabLoaded, [](QWidget*) { TSysVarSettingsVantor::GetInstance().SetClubId(gLeadsGalleryClub); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-leadlist-flat"), [](TGalleryContext& c) { return LeadsGalleryList(c, 0, 0); }, &LeadsGalleryListLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-leadlist-grouped"), [](TGalleryContext& c) { return LeadsGalleryList(c, 0, 1); },
                    &LeadsGalleryListLoaded, [](QWidget* w) { static_cast<TFrameDashboardCenterProspectsDetailsV2*>(w)->ToggleAllGroups(); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-leadlist-menu"), [](TGalleryContext& c) { return LeadsGalleryList(c, 0, 0); }, &LeadsGalleryListLoaded,
                    [](QWidget* w) { LeadsGalleryTicked(w)->btnSelected->click(); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-leadlist-salesman"), [](TGalleryContext& c) { return LeadsGalleryList(c, 0, 0); },
                    &LeadsGalleryListLoaded, [](QWidget* w) { LeadsGalleryTicked(w)->lbiChangeSaleManClick(); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-leadlist-status"), [](TGalleryContext& c) { return LeadsGalleryList(c, 0, 0); },
                    &LeadsGalleryListLoaded, [](QWidget* w) { LeadsGalleryTicked(w)->lbiChangeStatusClick(); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-leadcvr-salesmen"),
                    [](TGalleryContext& c) { return LeadsGalleryResume(c, QStringLiteral("TFrameDashboardCenterProspectsStaffCVRResume")); },
                    &LeadsGalleryResumeLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-leadcvr-sources"),
                    [](TGalleryContext& c) { return LeadsGalleryResume(c, QStringLiteral("TFrameDashboardCenterProspectsStatusRCVRResume")); },
                    &LeadsGalleryResumeLoaded)
