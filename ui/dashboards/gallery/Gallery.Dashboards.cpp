// The dashboards in the gallery: the centre's "Diversos" (with and without
// its permission) and a tab that no area has built yet; the member notes of
// the seed's week (loaded, the blocks by block date, an empty period); the
// pending documents of customers and suppliers, the customer layer and a
// refused query; the sales tab by month and by year, without sales, refused,
// its rankings and its lifetime-value overlay; the members with recurring
// discounts and those billed to another customer, the class payments, the
// pending products (by client and flat) and the customers' receipts
// (cancelled ones too, a refused query).

#include "DB.Schema.Views.h"
#include "Frame.DashboardCenter.SalesV2.h"
#include "Frame.DashboardList.h"
#include "Ui.GlyphButton.h"
#include "Frame.DashboardCenter.h"
#include "Frame.Discoun.Dashboard.h"
#include "Frame.Notify.Dashboard.h"
#include "Frame.PendingDocument.Dashboard.h"
#include "Frame.Sales.Dashboard.h"
#include "ViewModel.Discoun.Dashboard.h"
#include "ViewModel.Sales.Dashboard.h"
#include "Gallery.Screens.h"
#include "Screen.Callbacks.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Frame.SearchParts.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

namespace {

// Builds the centre on the tab whose index is given: 11 for the sales shots, 9 for "Diversos" and
// 12 for the tab without a screen. The index goes in through the filter record, as the centre
// takes no other argument here.
QWidget* DashCentre(TGalleryContext& c, int aTabIndex) {
    TFrameFilterParams p;
    p.TabIndex = aTabIndex;
    TScreenArgs args;
    args.SetParams(p);
    // The centre's callbacks as the main window gives them (they open nothing here).
    TScreenHost host;
    // The lambdas capture nothing, so they stay valid however long the centre keeps the callbacks
    // after this method has returned.
    auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
    callbacks->DashboardCenterSalesOpenResume = [](const TFrameFilterParams&) {};
    callbacks->DashboardCenterSalesOpenDetail = [](const TFrameFilterParams&) {};
    callbacks->DashboardCenterSalesOpenPayMech = [](const TFrameFilterParams&) {};
    host.DashboardCenter = callbacks;
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameDashboardCenter"), host, args);
}

// The notes of the seed's week, as "Diversos" opens them; aBlocks: by block date.
QWidget* DashNotes(TGalleryContext& c, bool aBlocks, QDate aFrom = QDate(2026, 1, 5), QDate aTo = QDate(2026, 1, 11)) {
    // The club's id and name are read from the settings further down, so the sign-in and the
    // choice of club must come first. A failed sign-in gives null and no screen.
    if (!c.SignIn()) return nullptr;
    GalleryScreens::UseFirstClub();
    TFrameFilterParams p;
    p.StartDate = TDateTime::FromDate(aFrom);
    // One day less a second is added to midnight, so the last day counts whole: 11 January 2026
    // becomes 11 January 23:59:59. Without it, the notes written during that day would fall
    // outside the period.
    p.EndDate = TDateTime::FromDate(aTo).AddMs(TDateTime::MsPerDay - 1000);
    // The two flags are opposites of the same argument: either the creation date is used or the
    // blocks are, never both.
    p.ShowCreateDate = !aBlocks;
    p.Block = aBlocks ? 1 : 0;
    p.BlockType = 0;
    p.ClubId = TSysVarSettingsVantor::GetInstance().ClubId();
    p.ClubName = TSysVarSettingsVantor::GetInstance().ClubName();
    TScreenArgs args;
    args.SetParams(p);
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameNotifyDashboard"), TScreenHost(), args);
}

// The table name goes in as a named argument and not in a filter record; "TCustom" and "TSupplie"
// are the two values used here.
QWidget* DashPending(TGalleryContext& c, const char* aTable) {
    TScreenArgs args;
    args.Set(QStringLiteral("TableName"), QString::fromLatin1(aTable));
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFramePendingDocumentDashboard"), TScreenHost(), args);
}

// The company of the session before a shot put an unknown one.
int gDashCompany = 0;

// Ready means started and with at least one row. The cast is unchecked, so the template argument
// must be the class of the screen the shot makes. A shot that expects no rows cannot wait on this,
// as it would never hold; those shots pass another predicate or none.
template <typename TFrame>
bool DashLoaded(QWidget* w) {
    auto* f = static_cast<TFrame*>(w);
    return f->IsStarted() && f->grdData->HasDataRows();
}

// Null while the sales tab has no frame or has one of another class. DashSalesLoaded tests for
// that; the other callers use the result directly and so need the tab loaded first.
TFrameDashboardCenterSalesV2* DashSalesTab(QWidget* w) {
    auto* centre = static_cast<TFrameDashboardCenter*>(w);
    return qobject_cast<TFrameDashboardCenterSalesV2*>(centre->TabFrame(TTabsDashboardCenter::tdSalesV2));
}

// The tab and its lifetime-value part report their loading separately, so both must have finished.
// A refused load also ends the loading, which lets the error shot wait on the same test.
bool DashSalesLoaded(QWidget* w) {
    TFrameDashboardCenterSalesV2* tab = DashSalesTab(w);
    return tab && !tab->IsLoadingData() && !tab->AverageLifetimeValue()->IsLoadingData();
}

// The sales tab on the seed's year: every club, the last twelve months.
void DashSalesYear(QWidget* w) {
    TFrameDashboardCenterSalesV2* tab = DashSalesTab(w);
    const QDate today = TDateTime::Now().Date();
    // The annual kind goes first, and the true passed to StartDate and EndDate picks the annual
    // pair of date boxes. DashSalesMonth uses false for the monthly pair.
    tab->SetPeriodKind(TViewModelDashboardCenterSalesV2::TPeriodKind::Annual);
    // Going to day 1 before stepping back gives whole months, with the current one as the twelfth.
    // With 15 January 2026 as today, the period runs from 1 February 2025 to 15 January 2026.
    tab->StartDate(true)->setDate(QDate(today.year(), today.month(), 1).addMonths(-11));
    tab->EndDate(true)->setDate(today);
    tab->SetClub(TViewModelDashboardCenterSalesV2::AllClubs, QString());
    tab->btnSearchClick();
}

// The month before the seed's, every club: sales every week.
void DashSalesMonth(QWidget* w) {
    TFrameDashboardCenterSalesV2* tab = DashSalesTab(w);
    // Day 1 of the month before, also across a year's end: any day of January 2026 gives 1
    // December 2025.
    const QDate first = QDate(TDateTime::Now().Year(), TDateTime::Now().Month(), 1).addMonths(-1);
    tab->StartDate(false)->setDate(first);
    // One month on and one day back is the month's last day whatever its length: 1 December gives
    // 1 January, then 31 December.
    tab->EndDate(false)->setDate(first.addMonths(1).addDays(-1));
    tab->SetClub(TViewModelDashboardCenterSalesV2::AllClubs, QString());
    tab->btnSearchClick();
}

// The rankings in view, of the year.
void DashSalesRankings(QWidget* w, int aStaffKind, int aGroupKind) {
    // Both kinds are chosen before DashSalesYear starts the search, so the year is loaded with the
    // rankings already set. The two numbers are positions in the combo boxes, so a change in the
    // order of their items changes what the shots show.
    TFrameDashboardCenterSalesV2* tab = DashSalesTab(w);
    tab->TopByStaff()->Kind()->setCurrentIndex(aStaffKind);
    tab->TopByProdGrp()->Kind()->setCurrentIndex(aGroupKind);
    DashSalesYear(w);
    // The scroll area is found by its object name; if no child has that name, the view simply
    // stays where it is. Bringing the payment ranking into view needs no margin, hence the zeros.
    if (auto* scroll = tab->findChild<QScrollArea*>(QStringLiteral("vsbBackground"))) scroll->ensureWidgetVisible(tab->TopByPayMech(), 0, 0);
}

int gDashSalesCompany = 0;

// The list a ranking's menu opens: the tab loads the year of every club, the
// staff ranking ranks trainers, its "Resumo" or "Detalhado" hands the
// record (with the tab's club) to the centre; the list is made with it.
QWidget* DashSalesRankingList(TGalleryContext& c, bool aDetailed) {
    // Works in two stages: a temporary centre is driven until its menu hands over a filter record,
    // then the list screen is made from a copy of that record. This way the list gets what the tab
    // really sends and not a record written by hand.
    if (!c.SignIn()) return nullptr;
    TFrameFilterParams opened;
    bool got = false;
    {
        // The inner block ends the temporary centre's life before the list is made. The record and
        // the flag are declared outside it because the callbacks write to them by reference and
        // they are read after the block.
        TFrameFilterParams p;
        p.TabIndex = 11;
        TScreenArgs args;
        args.SetParams(p);
        TScreenHost host;
        auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
        // The record is copied out during the call, as the reference belongs to the caller. Both
        // callbacks do the same, so the code after the block need not know which menu entry was
        // used.
        callbacks->DashboardCenterSalesOpenResume = [&](const TFrameFilterParams& aGot) { opened = aGot, got = true; };
        callbacks->DashboardCenterSalesOpenDetail = [&](const TFrameFilterParams& aGot) { opened = aGot, got = true; };
        // Does not set the flag: a record from the payment ranking would not be the one wanted
        // here.
        callbacks->DashboardCenterSalesOpenPayMech = [](const TFrameFilterParams&) {};
        host.DashboardCenter = callbacks;
        // Owned here, unlike the widgets the shots return, so that every way out of the block
        // deletes the centre.
        std::unique_ptr<QWidget> centre(GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameDashboardCenter"), host, args));
        if (!centre) return nullptr;
        // The rankings can be set only once the tab exists and its first load is over. If that
        // does not happen, the shot fails with its own message and no widget.
        if (!TGallery::Settle([&] { return DashSalesLoaded(centre.get()); }, 60000)) {
            c.Fail(QStringLiteral("O separador de vendas não carregou."));
            return nullptr;
        }
        DashSalesRankings(centre.get(), 1, 0);
        // DashSalesRankings has started a new search, so the loading is waited for again before
        // the menu is used.
        TGallery::Settle([&] { return DashSalesLoaded(centre.get()); }, 60000);
        TFrameDashboardCenterSalesTopByStaff* staff = DashSalesTab(centre.get())->TopByStaff();
        // The handlers are called directly, without opening the menu. The flag is read right after
        // the block, so the callback has to come within this call.
        if (aDetailed) staff->lbiDetailedClick();
        else staff->lbiResumedClick();
    }
    // Still false if neither callback was called; the empty record must not be used to make a
    // list.
    if (!got) {
        c.Fail(QStringLiteral("O menu do ranking não abriu nada."));
        return nullptr;
    }
    TScreenArgs args;
    args.SetParams(opened);
    TScreenHost host;
    // The list gets callbacks of its own. Those of the centre wrote to this method's locals and
    // must not outlive it.
    auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
    callbacks->DashboardCenterSalesOpenDetail = [](const TFrameFilterParams&) {};
    host.DashboardCenter = callbacks;
    return GalleryScreens::MakeOnSeedDay(
        c, aDetailed ? QStringLiteral("TFrameDashboardCenterSalesDetailV2") : QStringLiteral("TFrameDashboardCenterSalesResumeV2"), host, args);
}

// Casts to the base class the list screens share, so one test serves both the summary and the
// detail. It asks only that loading is over, not that there are rows.
bool DashListLoaded(QWidget* w) {
    auto* f = static_cast<TDashboardListFrame*>(w);
    return f->IsStarted() && !f->ListViewModel()->IsLoading();
}

}  // namespace

// The maker comes first, then the test that tells when the screen is ready. Where a fourth
// argument follows, it is an action on the finished widget, such as choosing a period.
VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-centre-sales"), [](TGalleryContext& c) -> QWidget* { return DashCentre(c, 11); },
                    &DashSalesLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-sales-month"), [](TGalleryContext& c) -> QWidget* { return DashCentre(c, 11); },
                    &DashSalesLoaded, &DashSalesMonth)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-sales-year"), [](TGalleryContext& c) -> QWidget* { return DashCentre(c, 11); },
                    &DashSalesLoaded, &DashSalesYear)

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-sales-empty"), [](TGalleryContext& c) -> QWidget* { return DashCentre(c, 11); }, &DashSalesLoaded,
    [](QWidget* w) {
        // False picks the monthly pair of date boxes, and the refresh called below is the monthly
        // one too; the two must match for January 2020 to be the period asked for.
        TFrameDashboardCenterSalesV2* tab = DashSalesTab(w);
        tab->StartDate(false)->setDate(QDate(2020, 1, 1));
        tab->EndDate(false)->setDate(QDate(2020, 1, 31));
        tab->btnRefreshMonthlyClick();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-sales-error"),
    [](TGalleryContext& c) -> QWidget* {
        // Signing in first makes the company saved below the session's own.
        if (!c.SignIn()) return nullptr;
        // A company the server does not know: every part is refused.
        gDashSalesCompany = TSysVarSettingsVantor::GetInstance().CompanyId();
        // Must be in place before the centre is made and stay until its parts have answered. The
        // shot's last action puts the saved company back, once DashSalesLoaded has held.
        TSysVarSettingsVantor::GetInstance().SetCompanyId(987654);
        return DashCentre(c, 11);
    },
    &DashSalesLoaded, [](QWidget*) { TSysVarSettingsVantor::GetInstance().SetCompanyId(gDashSalesCompany); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-sales-ltv"), [](TGalleryContext& c) -> QWidget* { return DashCentre(c, 11); }, &DashSalesLoaded,
    [](QWidget* w) { DashSalesTab(w)->Tile(TDashboardCenterSalesHeader::dcshAverageMonthlyFee)->btnMore()->click(); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-sales-rankings-trainers"), [](TGalleryContext& c) -> QWidget* { return DashCentre(c, 11); },
                    &DashSalesLoaded, [](QWidget* w) { DashSalesRankings(w, 1, 0); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-sales-rankings-families"), [](TGalleryContext& c) -> QWidget* { return DashCentre(c, 11); },
                    &DashSalesLoaded, [](QWidget* w) { DashSalesRankings(w, 0, 1); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-sales-rankings-paymech"), [](TGalleryContext& c) -> QWidget* { return DashCentre(c, 11); },
                    &DashSalesLoaded, [](QWidget* w) { DashSalesRankings(w, 2, 0); })

// The staff ranking's "Resumo" and "Detalhado" (trainers, the year), and its help.
VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-sales-ranking-summary"), [](TGalleryContext& c) { return DashSalesRankingList(c, false); },
                    &DashListLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-sales-ranking-detail"), [](TGalleryContext& c) { return DashSalesRankingList(c, true); },
                    &DashListLoaded)

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-sales-ranking-help"), [](TGalleryContext& c) -> QWidget* { return DashCentre(c, 11); }, &DashSalesLoaded,
    [](QWidget* w) {
        // This starts the year's search and brings the rankings into view; the help is then opened
        // on the staff ranking, with both combo boxes at their first item.
        DashSalesRankings(w, 0, 0);
        DashSalesTab(w)->TopByStaff()->btnHelp()->click();
    })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-centre-diversos"), [](TGalleryContext& c) -> QWidget* { return DashCentre(c, 9); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-centre-denied"),
    [](TGalleryContext& c) -> QWidget* {
        if (!c.SignIn()) return nullptr;
        // The role is denied only while the centre is made and is cleared before the widget is
        // returned, so the next shot is not affected.
        TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#999;"));
        QWidget* w = DashCentre(c, 9);
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        return w;
    })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-centre-placeholder"), [](TGalleryContext& c) -> QWidget* { return DashCentre(c, 12); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-notes-loaded"), [](TGalleryContext& c) -> QWidget* { return DashNotes(c, false); },
                    &DashLoaded<TFrameNotifyDashboard>)

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-notes-blocks"), [](TGalleryContext& c) -> QWidget* { return DashNotes(c, true); },
    &DashLoaded<TFrameNotifyDashboard>, [](QWidget* w) { static_cast<TFrameNotifyDashboard*>(w)->mtvFilter->Open(); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-notes-empty"), [](TGalleryContext& c) -> QWidget* {
    // A Monday to Sunday week, as in the default one, but in 2020. No readiness test is passed,
    // because DashLoaded waits for rows and none come here.
    return DashNotes(c, false, QDate(2020, 1, 6), QDate(2020, 1, 12));
})

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-pendingdocs-customers"), [](TGalleryContext& c) -> QWidget* { return DashPending(c, "TCustom"); },
                    &DashLoaded<TFramePendingDocumentDashboard>)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-pendingdocs-suppliers"), [](TGalleryContext& c) -> QWidget* { return DashPending(c, "TSupplie"); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-pendingdocs-picker"), [](TGalleryContext& c) -> QWidget* { return DashPending(c, "TCustom"); },
    &DashLoaded<TFramePendingDocumentDashboard>,
    [](QWidget* w) {
        // The filter is opened first so the picker shows in it, and the text is set before the
        // click because the search takes it from the box.
        auto* f = static_cast<TFramePendingDocumentDashboard*>(w);
        f->mtvFilter->Open();
        f->edtEntity->setText(QStringLiteral("a"));
        f->btnSearchEntity->click();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-pendingdocs-error"),
    [](TGalleryContext& c) -> QWidget* {
        // The sign-in and the club come before the company is swapped, so both are done with the
        // real one. Only the screen's own query then meets the unknown company.
        if (!c.SignIn()) return nullptr;
        GalleryScreens::UseFirstClub();
        // A company the server does not know: it refuses the query.
        gDashCompany = TSysVarSettingsVantor::GetInstance().CompanyId();
        TSysVarSettingsVantor::GetInstance().SetCompanyId(987654);
        // The refused query brings no rows, so the shot waits for the error popup instead of
        // DashLoaded, and restores the company only after that.
        QWidget* w = DashPending(c, "TCustom");
        return w;
    },
    [](QWidget* w) { return static_cast<TFramePendingDocumentDashboard*>(w)->IsPopupOpen(TfrFrame::TBasePopup::Error); },
    [](QWidget*) { TSysVarSettingsVantor::GetInstance().SetCompanyId(gDashCompany); })

// ---------------------------------------------------------------- the lists of members and of sales

namespace {

// Makes a list screen by its class name, with no arguments and no callbacks. The name must be that
// of the class the shot's predicate casts to, as nothing checks the two against each other.
QWidget* DashList(TGalleryContext& c, const char* aScreen) {
    if (!c.SignIn()) return nullptr;
    GalleryScreens::UseFirstClub();
    return GalleryScreens::MakeOnSeedDay(c, QString::fromLatin1(aScreen), TScreenHost(), TScreenArgs());
}

// Kept at file level because the maker writes it and the later action reads it, and those two
// lambdas share nothing else.
int gDashClub = 0;

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-discounts-grouped"), [](TGalleryContext& c) { return DashList(c, "TFrameDiscounDashboard"); },
                    &DashLoaded<TFrameDiscounDashboard>)

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-discounts-empty"),
    [](TGalleryContext& c) -> QWidget* {
        if (!c.SignIn()) return nullptr;
        // The first club is chosen before its id is saved, so the action later returns to that
        // club. The unknown id goes in last, or this call would replace it.
        GalleryScreens::UseFirstClub();
        // A club without members: nothing to list.
        gDashClub = TSysVarSettingsVantor::GetInstance().ClubId();
        TSysVarSettingsVantor::GetInstance().SetClubId(987654);
        // Readiness is started and no longer loading, since an empty list would never satisfy
        // DashLoaded.
        return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameDiscounDashboard"), TScreenHost(), TScreenArgs());
    },
    [](QWidget* w) { return static_cast<TFrameDiscounDashboard*>(w)->IsStarted() && !static_cast<TFrameDiscounDashboard*>(w)->ViewModel()->IsLoading(); },
    [](QWidget*) { TSysVarSettingsVantor::GetInstance().SetClubId(gDashClub); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-aggregates-grouped"), [](TGalleryContext& c) { return DashList(c, "TFrameAggregatesDashboard"); },
                    &DashLoaded<TFrameAggregatesDashboard>)

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-classpayments-grouped"), [](TGalleryContext& c) { return DashList(c, "TFrameSpecific"); },
    &DashLoaded<TFrameSpecific>, [](QWidget* w) { static_cast<TFrameSpecific*>(w)->ToggleAllGroups(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-classpayments-error"), [](TGalleryContext& c) { return DashList(c, "TFrameSpecific"); },
    [](QWidget* w) {
        // This predicate does work as well as testing, and counts on being called again and again.
        // The first call that finds the screen idle asks for the unknown member and returns false;
        // later calls look for the error popup.
        auto* f = static_cast<TFrameSpecific*>(w);
        // Holds back both stages: nothing is asked during the first load, and no answer is judged
        // while the second one runs.
        if (!f->IsStarted() || f->ViewModel()->IsLoading()) return false;
        // A property that was never set reads as false, so the first idle call goes on to the
        // query below.
        if (f->property("galleryAsked").toBool()) return f->IsPopupOpen(TfrFrame::TBasePopup::Error);
        // A member the server does not know: it refuses the query.
        TMemberView unknown;
        unknown.SetId(987654);
        unknown.SetName(QStringLiteral("Cliente desconhecido"));
        f->ViewModel()->SetMember(&unknown);
        // The view model has the member for the query; the box is filled by hand so the picture
        // shows the same name.
        f->edtMember->setText(unknown.Name());
        // Marked before the load starts, so no later call can ask a second time.
        f->setProperty("galleryAsked", true);
        f->LoadData();
        return false;
    })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-pendingproducts-grouped"), [](TGalleryContext& c) { return DashList(c, "TFramePenProdDashboard"); },
                    &DashLoaded<TFramePenProdDashboard>)

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-pendingproducts-flat"), [](TGalleryContext& c) { return DashList(c, "TFramePenProdDashboard"); },
    [](QWidget* w) {
        // Two stages again, with the property as the marker: the first idle call removes the
        // grouping and reloads, the later ones wait for rows. Testing for rows alone would accept
        // the grouped list of the first load.
        auto* f = static_cast<TFramePenProdDashboard*>(w);
        if (!f->IsStarted() || f->ViewModel()->IsLoading()) return false;
        if (f->property("galleryAsked").toBool()) return f->grdData->HasDataRows();
        // Set on the view model before LoadData, so the reload runs with the new grouping.
        f->ViewModel()->SetGroupEnumBinding(gcppNonGrouped);
        f->setProperty("galleryAsked", true);
        f->LoadData();
        return false;
    })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-receipts-loaded"), [](TGalleryContext& c) { return DashList(c, "TFramePaymentCustomDashboard"); },
                    &DashLoaded<TFramePaymentCustomDashboard>)

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-receipts-cancelled"), [](TGalleryContext& c) { return DashList(c, "TFramePaymentCustomDashboard"); },
    [](QWidget* w) {
        // The first idle call widens the period, includes the cancelled receipts and reloads; only
        // the rows of that second load make the shot ready.
        auto* f = static_cast<TFramePaymentCustomDashboard*>(w);
        if (!f->IsStarted() || f->ViewModel()->IsLoading()) return false;
        if (f->property("galleryAsked").toBool()) return f->grdData->HasDataRows();
        // The seed's receipt cancelled by mistake is of an earlier month: the last year.
        f->btnIncludeCanceled->setChecked(true);
        // Counted back from the end date and covering 365 days with both ends: 11 January 2026
        // gives 12 January 2025.
        f->deBeginDate->setDate(f->deEndDate->date().addDays(-364));
        f->setProperty("galleryAsked", true);
        f->LoadData();
        return false;
    },
    [](QWidget* w) { static_cast<TFramePaymentCustomDashboard*>(w)->mtvFilter->Open(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-receipts-error"),
    [](TGalleryContext& c) -> QWidget* {
        if (!c.SignIn()) return nullptr;
        GalleryScreens::UseFirstClub();
        // Shares its variable with the pending documents' error shot. That works because each shot
        // saves the company in its maker before its own action reads it.
        gDashCompany = TSysVarSettingsVantor::GetInstance().CompanyId();
        TSysVarSettingsVantor::GetInstance().SetCompanyId(987654);
        return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFramePaymentCustomDashboard"), TScreenHost(), TScreenArgs());
    },
    [](QWidget* w) { return static_cast<TFramePaymentCustomDashboard*>(w)->IsPopupOpen(TfrFrame::TBasePopup::Error); },
    [](QWidget*) { TSysVarSettingsVantor::GetInstance().SetCompanyId(gDashCompany); })
