// The PT sessions in the gallery: the tab on the seed's month (predicted and
// given, to schedule and confirm, adhesions and dropouts over the seed's
// fourteen months, an empty month, a refused period, the penetration panel,
// ten trainers of a gallery-only summary on a page that scrolls), the
// session list (flat, grouped by trainer, the side menu's month, the
// training page's member, a month without sessions, the adhesions view) and
// the plans begun or given up (flat and grouped).

#include "DB.Client.SessioX.h"
#include "DB.Schema.h"
#include "Frame.DashboardCenter.PTSessions.Adhesions.h"
#include "Frame.DashboardCenter.PTSessions.DetailsV2.h"
#include "Frame.DashboardCenter.PTSessions.h"
#include "Frame.DashboardCenter.h"
#include "Frame.SearchParts.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Screen.Callbacks.h"
#include "Sys.VarSettingsVantor.h"

#include <QDateEdit>
#include <QPushButton>

namespace {

// Builds the dashboard centre that the tab's shots share, with TabIndex naming the PT sessions tab
// so that the centre opens on it. The shots then reach the tab through PTGalleryTab, wait on
// PTGalleryTabLoaded or a test of their own, and act on it only after that test has returned true.
QWidget* PTGalleryCentre(TGalleryContext& c) {
    // The setting sits on a singleton, so it outlives this call and holds for whatever is built
    // afterwards in the same process. It is switched on before MakeOnSeedDay, so that the centre
    // finds it on while it is being built.
    TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(true);
    TFrameFilterParams p;
    p.TabIndex = int(TTabsDashboardCenter::tdPTSessions);
    TScreenArgs args;
    args.SetParams(p);
    TScreenHost host;
    auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
    // Both handlers accept the filter and do nothing, so a request for the details leaves the
    // centre as it stands.
    callbacks->ShowFramePTSessionsDetails = [](const TFrameFilterParams&, int) {};
    callbacks->ShowFramePTSessionsNewAdhesionsOrDropouts = [](const TFrameFilterParams&, int) {};
    host.DashboardCenter = callbacks;
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameDashboardCenter"), host, args);
}

// The first cast is unchecked, so w must be the centre that PTGalleryCentre returned. The second
// one gives null when the tab's frame is missing or of another class. The ready tests check for
// that null; the actions that follow them use the pointer directly, relying on the test that has
// just passed.
TFrameDashboardCenterPTSessions* PTGalleryTab(QWidget* w) {
    auto* centre = static_cast<TFrameDashboardCenter*>(w);
    return qobject_cast<TFrameDashboardCenterPTSessions*>(centre->TabFrame(TTabsDashboardCenter::tdPTSessions));
}

// Not loading is also true before the first load has begun, so the count of server loads has to be
// above zero as well. Without it the picture could be taken of a tab that has not asked for its
// data yet.
bool PTGalleryTabLoaded(QWidget* w) {
    TFrameDashboardCenterPTSessions* tab = PTGalleryTab(w);
    return tab && !tab->IsLoadingData() && tab->ServerLoads() > 0;
}

// Once loaded, aChange and a reload of the tab; ready when that is back.
bool PTGalleryTabReloaded(QWidget* w, const std::function<void(TFrameDashboardCenterPTSessions&)>& aChange) {
    TFrameDashboardCenterPTSessions* tab = PTGalleryTab(w);
    // Holds back both passes: the first until the tab's own load is in, the second while the load
    // started by aChange is still running.
    if (!tab || tab->IsLoadingData() || tab->ServerLoads() == 0) return false;
    // This test is made to be called repeatedly. With one load counted, the first pass applies
    // aChange and answers false; later passes answer true once the count reaches 2. So aChange
    // must start a load itself, as the callers do by clicking btnConfirmPeriod, or the wait does
    // not end.
    if (w->property("galleryAsked").toBool()) return tab->ServerLoads() > 1;
    // The mark is kept on the widget, not in a static, so a second shot with its own widget starts
    // afresh. It is set before aChange runs, so a test that comes in while the change is at work
    // does not apply it twice.
    w->setProperty("galleryAsked", true);
    aChange(*tab);
    return false;
}

// Picks a view as if it had been chosen in a search, by handing the tab an entry with the view's
// id and text. The entry is a local and the pick holds just its address, so the pointer is good
// only until this function returns.
void PTGalleryPickView(TFrameDashboardCenterPTSessions& aTab, int aId, const QString& aText) {
    const TEnumForBinding view(aId, aText, QString(), QStringLiteral("TPTSessionsView"));
    TSearchedObject pick;
    pick.Entry = &view;
    aTab.SearchObject(pick);
}

TScreenArgs PTGalleryListArgs(int aView, int aState, int aGrouping, const QDate& aFrom, const QDate& aTo, qint64 aMember = -9999999) {
    TFrameFilterParams p;
    p.StartDate = TDateTime::FromDate(aFrom);
    p.EndDate = TDateTime::FromDate(aTo);
    p.ClubId = -9999999;
    p.ClubName = QStringLiteral("Todos");
    p.TrainerId = -9999999;
    p.TrainerName = QStringLiteral("Todos");
    p.MemberId = int(aMember);
    p.SessioXStateFilter = aState;
    p.SessioXAdhesionsFilter = aView == 0 ? 1 : -9999999;
    p.SelectViewId = 0;
    p.SelectViewDesc = QString::fromUtf8("Início da Quota");
    p.GroupColumnsDashboardPTSessionDetailId = aGrouping;
    TScreenArgs args;
    args.SetParams(p);
    // The view travels under its own key beside the filter parameters. SelectViewId above is a
    // separate field and stays 0 for both views used here.
    args.Set(QStringLiteral("DetailsView"), aView);
    return args;
}

// Makes a list by its class name, with a host that has no dashboard callbacks set. The name given
// here and the class given to PTGalleryListLoaded must be the same, since nothing compares them.
QWidget* PTGalleryList(TGalleryContext& c, const char* aScreen, const TScreenArgs& aArgs) {
    return GalleryScreens::MakeOnSeedDay(c, QString::fromLatin1(aScreen), TScreenHost(), aArgs);
}

// Ready once the frame has started and its model is idle. IsStarted is asked as well because a
// model that has not begun is not loading either. Rows are not required, so a month without
// sessions also passes. The cast is unchecked: TFrame must be the class named to PTGalleryList.
template <typename TFrame>
bool PTGalleryListLoaded(QWidget* w) {
    auto* f = static_cast<TFrame*>(w);
    return f->IsStarted() && !f->ListViewModel()->IsLoading();
}

// A club of ten trainers and the sessions of no trainer: more than the
// seed's three, so the page keeps its rows' heights and scrolls.
QList<TPTSessionsSummaryRow> PTGalleryManyTrainers() {
    // Some names hold accented letters, as "João" and "Inês" do, so they are read below with
    // fromUtf8 and this source has to stay in UTF-8.
    const char* const names[] = {"Ana Maria Silva", "Rui",          "Carlos Mendes", "Beatriz Costa", "João Pereira",
                                 "Marta Lopes",     "Tiago Rocha",  "Inês Carvalho", "Pedro Nunes",   "Sofia Almeida"};
    QList<TPTSessionsSummaryRow> rows;
    // Eleven passes over ten names. The last, i = 10, is the row without a trainer: it takes id 0
    // and "Sem professor", and the i < 10 tests keep it from reading past the end of names. The
    // others get the ids 9001 to 9010.
    for (int i = 0; i <= 10; ++i) {
        TPTSessionsSummaryRow r;
        r.EntityIdOw = i < 10 ? 9001 + i : 0;
        r.EntityNameOw = i < 10 ? QString::fromUtf8(names[i]) : QStringLiteral("Sem professor");
        // Falls by 4 a row, from 46 for the first trainer to 6 for the row without one, so the
        // rows come in descending order of this figure.
        r.Predicted = 46 - 4 * i;
        r.Done = r.Predicted - 6 - i % 3;
        // The remainders by 3, 4 and 5 run out of step with each other, so neighbouring rows
        // differ without random numbers and the picture comes out the same on each run.
        r.Canceled = 2 + i % 4;
        r.NotScheduled = 3 + i % 5;
        r.NotConfirmed = i % 3;
        r.NewAdhesions = i < 10 ? 1 + i % 3 : 0;
        // One dropout for i = 1, 5 and 9, none for the rest.
        r.Dropouts = i % 4 == 1 ? 1 : 0;
        // A session counts as one hour, so the hours repeat the counts.
        r.PredictedHours = r.Predicted, r.DoneHours = r.Done, r.CanceledHours = r.Canceled;
        r.NotScheduledHours = r.NotScheduled, r.NotConfirmedHours = r.NotConfirmed;
        // 22.5 a session: the first row's 46 predicted sessions come to 1035.
        r.PredictedValue = r.Predicted * 22.5, r.DoneValue = r.Done * 22.5;
        rows << r;
    }
    return rows;
}

}  // namespace

// The tab's own load is awaited although its figures are not wanted: an answer arriving after
// ShowSummary could put the seed's rows back over these.
VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-pttab-scrolling"), [](TGalleryContext& c) -> QWidget* { return PTGalleryCentre(c); },
                    &PTGalleryTabLoaded, [](QWidget* w) { PTGalleryTab(w)->ShowSummary(PTGalleryManyTrainers()); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-pttab-predicted"), [](TGalleryContext& c) -> QWidget* { return PTGalleryCentre(c); },
                    &PTGalleryTabLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-pttab-toschedule"), [](TGalleryContext& c) -> QWidget* { return PTGalleryCentre(c); },
                    &PTGalleryTabLoaded, [](QWidget* w) { PTGalleryPickView(*PTGalleryTab(w), 1, QStringLiteral("Por Agendar/Confirmar")); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-pttab-adhesions"), [](TGalleryContext& c) -> QWidget* { return PTGalleryCentre(c); },
    [](QWidget* w) {
        // Just the start moves; the end stays where the tab had it, which stretches the period
        // back to December 2024. View 2 is picked in the last step, when the reload of the longer
        // period is back.
        return PTGalleryTabReloaded(w, [](TFrameDashboardCenterPTSessions& t) {
            t.StartDate()->setDate(QDate(2024, 12, 1));
            t.btnConfirmPeriod()->click();
        });
    },
    [](QWidget* w) { PTGalleryPickView(*PTGalleryTab(w), 2, QString::fromUtf8("Adesões/Desistências")); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-pttab-empty"), [](TGalleryContext& c) -> QWidget* { return PTGalleryCentre(c); },
    [](QWidget* w) {
        // The wait counts server loads and not rows, so an answer without sessions ends it too.
        // The start is moved first, which keeps it before the end between the two steps.
        return PTGalleryTabReloaded(w, [](TFrameDashboardCenterPTSessions& t) {
            t.StartDate()->setDate(QDate(2020, 1, 1));
            t.EndDate()->setDate(QDate(2020, 1, 31));
            t.btnConfirmPeriod()->click();
        });
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-pttab-error"), [](TGalleryContext& c) -> QWidget* { return PTGalleryCentre(c); }, &PTGalleryTabLoaded,
    [](QWidget* w) {
        // No reload is awaited here. The period is refused, and a test for a second server load,
        // as in PTGalleryTabReloaded, could wait for one that does not come.
        TFrameDashboardCenterPTSessions* tab = PTGalleryTab(w);
        tab->StartDate()->setDate(QDate(2026, 2, 2));
        // One day before the start, which puts the two dates in the wrong order.
        tab->EndDate()->setDate(QDate(2026, 2, 1));
        tab->btnConfirmPeriod()->click();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-pttab-penetration"), [](TGalleryContext& c) -> QWidget* { return PTGalleryCentre(c); },
    [](QWidget* w) {
        TFrameDashboardCenterPTSessions* tab = PTGalleryTab(w);
        // Has to come before tab is used: it is this test that rules out a null tab.
        if (!PTGalleryTabLoaded(w)) return false;
        // The first pass after the load clicks rcPenetrationRate and answers false; the mark on
        // the widget keeps later passes from clicking again, so they just look for the panel's
        // rows.
        if (!w->property("galleryAsked").toBool()) {
            w->setProperty("galleryAsked", true);
            tab->rcPenetrationRate()->click();
            return false;
        }
        // Rows are the sign that the panel is filled, so this shot needs a seed that yields at
        // least one; an empty panel keeps it waiting.
        return !tab->PenetrationPanel()->ViewModel()->Rows()->isEmpty();
    })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-ptsessions-list"),
                    [](TGalleryContext& c) {
                        // View 1 with state 0 and grouping 0: the flat list over January.
                        return PTGalleryList(c, "TFrameDashboardCenterPTSessionsDetailsV2", PTGalleryListArgs(1, 0, 0, QDate(2026, 1, 1), QDate(2026, 1, 31)));
                    },
                    &PTGalleryListLoaded<TFrameDashboardCenterPTSessionsDetailsV2>)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-ptsessions-grouped"),
                    [](TGalleryContext& c) {
                        // Grouping 1 puts the rows under their trainers; December is added to
                        // January, and the state is 1 here.
                        return PTGalleryList(c, "TFrameDashboardCenterPTSessionsDetailsV2", PTGalleryListArgs(1, 1, 1, QDate(2025, 12, 1), QDate(2026, 1, 31)));
                    },
                    &PTGalleryListLoaded<TFrameDashboardCenterPTSessionsDetailsV2>)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-ptsessions-menu"),
                    [](TGalleryContext& c) {
                        // This month's predicted sessions grouped by member, the filter drawer open.
                        return PTGalleryList(c, "TFrameDashboardCenterPTSessionsDetailsV2", PTGalleryListArgs(1, 1, 2, QDate(2026, 1, 1), QDate(2026, 1, 31)));
                    },
                    &PTGalleryListLoaded<TFrameDashboardCenterPTSessionsDetailsV2>,
                    [](QWidget* w) { static_cast<TFrameDashboardCenterPTSessionsDetailsV2*>(w)->mtvFilter->Open(); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-ptsessions-empty"),
                    [](TGalleryContext& c) {
                        // The flat list's arguments with the dates moved to 2020.
                        // PTGalleryListLoaded does not ask for rows, so the empty answer still
                        // counts as ready.
                        return PTGalleryList(c, "TFrameDashboardCenterPTSessionsDetailsV2", PTGalleryListArgs(1, 0, 0, QDate(2020, 1, 1), QDate(2020, 1, 31)));
                    },
                    &PTGalleryListLoaded<TFrameDashboardCenterPTSessionsDetailsV2>)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-ptsessions-adhesions-view"),
                    [](TGalleryContext& c) {
                        // View 0 makes PTGalleryListArgs set the adhesions filter to 1. The state
                        // is left unfiltered and the period covers fourteen months, December 2024
                        // to January 2026.
                        return PTGalleryList(c, "TFrameDashboardCenterPTSessionsDetailsV2", PTGalleryListArgs(0, -9999999, 1, QDate(2024, 12, 1), QDate(2026, 1, 31)));
                    },
                    &PTGalleryListLoaded<TFrameDashboardCenterPTSessionsDetailsV2>)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-ptsessions-embedded"),
                    [](TGalleryContext& c) -> QWidget* {
                        // This list is built by hand, not through MakeOnSeedDay, so signing in,
                        // choosing the club, setting the clock and sizing the frame are all done
                        // here. A failed sign-in gives no widget.
                        if (!c.SignIn()) return nullptr;
                        GalleryScreens::UseFirstClub();
                        // Must precede the calls to Now below, which take both the search window
                        // and the member record's date from this clock.
                        GalleryScreens::SeedClock();
                        auto* list = new TFrameDashboardCenterPTSessionsDetailsV2(nullptr, TFrameDashboardCenterPTSessionsDetailsV2::TEmbedded{});
                        list->DisableMemberFilter();
                        list->resize(1366, 768);
                        // The member of the month's first session.
                        qint64 member = 0;
                        QString name;
                        {
                            // The id and the name are copied out to the variables above, so the
                            // client and its rows can end with this block, before the list starts
                            // its own load.
                            TDBClientSessioX client;
                            // The search reaches 30 days either side of the clock's time, so the
                            // session found may lie in a neighbouring month.
                            const TDateTime now = TDateTime::Now();
                            const auto rows = client.GetAllSessioX(0, now.AddDays(-30), now.AddDays(30), -9999999, -9999999, -9999999, -9999999,
                                                                   -9999999, qint32(TSysVarSettingsVantor::GetInstance().CompanyId()), 0);
                            // The result, its count and the row's member are tested in that order
                            // before the row is read. If one fails, member stays 0 and the list is
                            // still refreshed with that.
                            if (rows && rows->Count() > 0 && (*rows)[0]->MemberId()) {
                                member = (*rows)[0]->MemberId()->Id();
                                name = (*rows)[0]->MemberId()->Name();
                            }
                        }
                        list->RefreshFrame(TFrameDashboardCenterPTSessionsDetailsV2::MemberRecord(member, name, TDateTime::Now()), 1);
                        return list;
                    },
                    &PTGalleryListLoaded<TFrameDashboardCenterPTSessionsDetailsV2>)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-ptadhesions-flat"),
                    [](TGalleryContext& c) {
                        // The same arguments as the adhesions view of the session list, but
                        // ungrouped and shown by the screen of its own.
                        return PTGalleryList(c, "TFrameDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails",
                                             PTGalleryListArgs(0, -9999999, 0, QDate(2024, 12, 1), QDate(2026, 1, 31)));
                    },
                    &PTGalleryListLoaded<TFrameDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails>)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-ptadhesions-grouped"),
                    [](TGalleryContext& c) {
                        // Differs from the flat shot in the grouping alone, 1 instead of 0.
                        return PTGalleryList(c, "TFrameDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails",
                                             PTGalleryListArgs(0, -9999999, 1, QDate(2024, 12, 1), QDate(2026, 1, 31)));
                    },
                    &PTGalleryListLoaded<TFrameDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails>)

namespace {

// The list of this month's sessions of a state, loaded, with its first row ticked.
TFrameDashboardCenterPTSessionsDetailsV2* PTGalleryTicked(QWidget* w) {
    // Meant for the step after the ready test, when the rows are in. The tick is written straight
    // into the rows' check field, without a click on the grid. An empty list is left unticked, and
    // the frame is returned either way so that the caller can go on with it.
    auto* f = static_cast<TFrameDashboardCenterPTSessionsDetailsV2*>(w);
    if (f->ViewModel()->RowCount() > 0) f->ViewModel()->Rows()->SetChecked(0, f->ViewModel()->Rows()->CheckField(), true);
    return f;
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-ptsessions-editor"),
                    [](TGalleryContext& c) {
                        // State 4 is looked for over two months, ungrouped, so row 0 is a session.
                        return PTGalleryList(c, "TFrameDashboardCenterPTSessionsDetailsV2", PTGalleryListArgs(1, 4, 0, QDate(2025, 12, 1), QDate(2026, 1, 31)));
                    },
                    &PTGalleryListLoaded<TFrameDashboardCenterPTSessionsDetailsV2>,
                    [](QWidget* w) {
                        auto* f = PTGalleryTicked(w);
                        // The row count is asked again because PTGalleryTicked returns the frame
                        // for an empty list too, and Row(0) needs a row.
                        if (f->ViewModel()->RowCount() > 0) f->OpenSession(f->ViewModel()->Row(0)->Id);
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-ptsessions-trainer"),
                    [](TGalleryContext& c) {
                        // State 2 in January, flat. ChangeTrainerSelected works on the ticked
                        // sessions, hence the tick made just before it.
                        return PTGalleryList(c, "TFrameDashboardCenterPTSessionsDetailsV2", PTGalleryListArgs(1, 2, 0, QDate(2026, 1, 1), QDate(2026, 1, 31)));
                    },
                    &PTGalleryListLoaded<TFrameDashboardCenterPTSessionsDetailsV2>,
                    [](QWidget* w) { PTGalleryTicked(w)->ChangeTrainerSelected(); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-ptsessions-agenda"),
                    [](TGalleryContext& c) {
                        // The same list and tick as the trainer shot; only the action differs.
                        return PTGalleryList(c, "TFrameDashboardCenterPTSessionsDetailsV2", PTGalleryListArgs(1, 2, 0, QDate(2026, 1, 1), QDate(2026, 1, 31)));
                    },
                    &PTGalleryListLoaded<TFrameDashboardCenterPTSessionsDetailsV2>,
                    [](QWidget* w) { PTGalleryTicked(w)->ScheduleSelected(); })

// Grouped by state: every group closed after the load; the header's node
// (beside the select-all box) opens them all.
VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-ptsessions-collapsed"),
                    [](TGalleryContext& c) {
                        return PTGalleryList(c, "TFrameDashboardCenterPTSessionsDetailsV2", PTGalleryListArgs(1, 0, 4, QDate(2025, 12, 1), QDate(2026, 1, 31)));
                    },
                    &PTGalleryListLoaded<TFrameDashboardCenterPTSessionsDetailsV2>)

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-ptsessions-header"),
                    [](TGalleryContext& c) {
                        // The same arguments as the collapsed shot, so the two pictures differ by
                        // the toggle alone. It runs after the load, when the groups are closed,
                        // and so opens them.
                        return PTGalleryList(c, "TFrameDashboardCenterPTSessionsDetailsV2", PTGalleryListArgs(1, 0, 4, QDate(2025, 12, 1), QDate(2026, 1, 31)));
                    },
                    &PTGalleryListLoaded<TFrameDashboardCenterPTSessionsDetailsV2>,
                    [](QWidget* w) { static_cast<TFrameDashboardCenterPTSessionsDetailsV2*>(w)->ToggleAllGroups(); })

// One session ticked, the ticked count's menu open with the submenu of "Confirmação".
VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-ptsessions-actions"),
                    [](TGalleryContext& c) {
                        return PTGalleryList(c, "TFrameDashboardCenterPTSessionsDetailsV2", PTGalleryListArgs(1, 2, 0, QDate(2026, 1, 1), QDate(2026, 1, 31)));
                    },
                    &PTGalleryListLoaded<TFrameDashboardCenterPTSessionsDetailsV2>,
                    [](QWidget* w) {
                        auto* f = PTGalleryTicked(w);
                        // PTGalleryTicked changed the row and not the grid, so the grid's signal
                        // is sent by hand, before the button that depends on the ticked count is
                        // used.
                        emit f->grdData->CheckChanged();
                        f->btnActions->click();
                        // Comes after the click, since the submenu belongs to the menu which that
                        // click opens.
                        f->OpenSubMenu(TViewModelDashboardCenterPTSessionsDetailsV2::TMenuItem::Confirm);
                    })
