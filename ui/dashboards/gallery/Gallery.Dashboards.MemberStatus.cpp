// "Clientes por Estado" in the gallery: the active members flat, grouped by
// preferred plan (the groups closed), with more columns, the actions menu, the staff and
// cancellation dialogs, the NPS question and a period without members.

#include "Dashboard.Clients.Rules.h"
#include "Frame.DashboardCenter.Clients.MemberStatusDetails.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

using TMsdGalleryFrame = TFrameDashboardCenterClientsMemberStatusDetails;

// Makes the list as a dashboard tile would open it: the filter picks the members, the grouping
// number is cast to the grouping enum, and aEmpty moves the period to one without members.
QWidget* MemberStatusGallery(TGalleryContext& c, TMembersStatusFilter aFilter, int aGrouping, bool aEmpty = false) {
    if (!c.SignIn()) return nullptr;
    // The clock is put on the seed's day before TDateTime::Now() is read below; otherwise the
    // tile's period would follow the real date and the picture would change from day to day.
    GalleryScreens::SeedClock();
    TFrameFilterParams from;
    // Club, salesperson, trainer and nutritionist are all left open, so only the tile's own filter
    // narrows the list.
    from.ClubId = from.SaleManId = from.TrainerId = from.NutrioId = TFrameFilterParams::AllId;
    TFrameFilterParams p =
        ClientsDashboardRules::TileDetail(from, TDateTime::Now(), aFilter, TGroupColumnsDashboardClientsMemberStatus(aGrouping));
    // This has to come after TileDetail, which builds the record and its period; only the two
    // dates are replaced, and the filter and grouping remain.
    if (aEmpty) {
        p.StartDate = TDateTime::FromDate(1990, 1, 1);
        p.EndDate = TDateTime::FromDate(1990, 1, 31);
    }
    TScreenArgs args;
    args.SetParams(p);
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameDashboardCenterClientsMemberStatusDetails"), TScreenHost(), args);
}

// Both conditions are needed: a frame that has not started is not loading either, and would pass
// for a finished one on the second test alone.
bool MemberStatusGalleryLoaded(QWidget* w) {
    auto* f = static_cast<TMsdGalleryFrame*>(w);
    return f->IsStarted() && !f->ViewModel()->IsLoading();
}

// Ticks the first three rows, or as many as there are: two rows give two ticks, an empty list
// none. It hands back the frame, so that a shot can go straight on to open a dialog for the ticked
// members.
TMsdGalleryFrame* MemberStatusGalleryTicked(QWidget* w) {
    auto* f = static_cast<TMsdGalleryFrame*>(w);
    TViewModelDashboardCenterClientsMemberStatusDetails* vm = f->ViewModel();
    for (int i = 0; i < 3 && i < vm->RowCount(); ++i) vm->Rows()->SetChecked(i, vm->Rows()->CheckField(), true);
    // The ticks are set on the rows, not by clicking in the grid, so the grid's signal is sent by
    // hand once all are in place.
    emit f->grdData->CheckChanged();
    return f;
}

}  // namespace

// The last number is the grouping: 0 gives the flat list, 8 in the next shot groups by preferred
// plan. This shot has no further step, as the loaded list is the picture.
VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-memberstatus-flat"),
                    [](TGalleryContext& c) { return MemberStatusGallery(c, TMembersStatusFilter::msfTotalActiveMembers, 0); },
                    &MemberStatusGalleryLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-memberstatus-grouped"),
                    [](TGalleryContext& c) { return MemberStatusGallery(c, TMembersStatusFilter::msfTotalActiveMembers, 8); },
                    &MemberStatusGalleryLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-memberstatus-columns"),
                    [](TGalleryContext& c) { return MemberStatusGallery(c, TMembersStatusFilter::msfUnpaidActiveMembers, 0); },
                    &MemberStatusGalleryLoaded, [](QWidget* w) {
                        // The column boxes are found by object name. A name that matches none is
                        // skipped without a word, so renaming a box in the frame changes this
                        // picture and nothing reports it.
                        auto* f = static_cast<TMsdGalleryFrame*>(w);
                        // The debt, the address and the cards in view; the drawer open on its columns.
                        for (const char* name : {"chkColumnLatePaymentTotal", "chkColumnCity", "chkColumnCardsNumbers", "chkColumnGenderName"})
                            if (auto* check = f->findChild<QCheckBox*>(QString::fromLatin1(name))) check->setChecked(true);
                        // These columns make room for the ones just added.
                        for (const char* name : {"chkColumnEmail", "chkColumnTagNames", "chkColumnLastCheckInCalc"})
                            if (auto* check = f->findChild<QCheckBox*>(QString::fromLatin1(name))) check->setChecked(false);
                        // Loaded once, after all the boxes are set, so that the list is built with
                        // the final choice of columns.
                        f->LoadData();
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-memberstatus-menu"),
                    [](TGalleryContext& c) { return MemberStatusGallery(c, TMembersStatusFilter::msfTotalActiveMembers, 0); },
                    &MemberStatusGalleryLoaded, [](QWidget* w) {
                        // Members are ticked first, since the menu acts on the selected rows; then
                        // the menu is opened, and the tags entry is clicked inside it.
                        TMsdGalleryFrame* f = MemberStatusGalleryTicked(w);
                        f->btnSelected->click();
                        f->lbiTags->click();
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-memberstatus-staff"),
                    [](TGalleryContext& c) { return MemberStatusGallery(c, TMembersStatusFilter::msfTotalActiveMembers, 0); },
                    &MemberStatusGalleryLoaded, [](QWidget* w) { MemberStatusGalleryTicked(w)->OpenStaffDialog(5); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-memberstatus-cancel"),
                    [](TGalleryContext& c) { return MemberStatusGallery(c, TMembersStatusFilter::msfUnpaidActiveMembers, 0); },
                    &MemberStatusGalleryLoaded, [](QWidget* w) { MemberStatusGalleryTicked(w)->lbiCancelMemberClick(); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-memberstatus-nps"),
                    [](TGalleryContext& c) { return MemberStatusGallery(c, TMembersStatusFilter::msfNPSActiveMembersDetractors, 0); },
                    &MemberStatusGalleryLoaded, [](QWidget* w) { MemberStatusGalleryTicked(w)->lbiSendNPSClick(); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-memberstatus-empty"),
                    [](TGalleryContext& c) { return MemberStatusGallery(c, TMembersStatusFilter::msfFirstRegistration, 0, true); },
                    &MemberStatusGalleryLoaded)
