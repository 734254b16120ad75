// The clients tab in the gallery: loaded, the year compared with the one
// before, the cancellations' view, an empty year, refused queries and the
// active members' help.

#include "Frame.DashboardCenter.Clients.h"
#include "Frame.DashboardCenter.h"
#include "Grid.View.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "Screen.Callbacks.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DashboardCenter.Clients.Graph.h"

#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Opens the centre on the clients tab through the index in the filter record. The details callback
// is an empty lambda, so a click on a member status has something to call and opens nothing.
QWidget* ClientsCentre(TGalleryContext& c) {
    TFrameFilterParams p;
    p.TabIndex = int(TTabsDashboardCenter::tdClientsV2);
    TScreenArgs args;
    args.SetParams(p);
    TScreenHost host;
    auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
    callbacks->ShowFrameDashboardCenterClientsMemberStatusDetails = [](const TFrameFilterParams&) {};
    host.DashboardCenter = callbacks;
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameDashboardCenter"), host, args);
}

// Expects the centre made by ClientsCentre. The result is null until the tab has a frame of the
// right class, which ClientsLoaded tests before the actions use it.
TFrameDashboardCenterClients* ClientsTab(QWidget* w) {
    auto* centre = static_cast<TFrameDashboardCenter*>(w);
    return qobject_cast<TFrameDashboardCenterClients*>(centre->TabFrame(TTabsDashboardCenter::tdClientsV2));
}

// The tab and the history graph inside it load separately, and both must be done; otherwise an
// action could change the history while its first load is still running.
bool ClientsLoaded(QWidget* w) {
    TFrameDashboardCenterClients* tab = ClientsTab(w);
    return tab && !tab->IsLoading() && !tab->FFrameDashboardCenterClientsGraph->IsLoadingData();
}

// The history in view.
void ClientsShowHistory(TFrameDashboardCenterClients* aTab) {
    // Found by object name; without such a child the view is left as it is.
    if (auto* scroll = aTab->findChild<QScrollArea*>(QStringLiteral("vsbClients")))
        scroll->ensureWidgetVisible(aTab->FFrameDashboardCenterClientsGraph->grdData(), 0, 0);
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-clients-loaded"), [](TGalleryContext& c) -> QWidget* { return ClientsCentre(c); }, &ClientsLoaded)

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-clients-compare"), [](TGalleryContext& c) -> QWidget* { return ClientsCentre(c); }, &ClientsLoaded,
    [](QWidget* w) {
        TFrameDashboardCenterClients* tab = ClientsTab(w);
        // The comparison is switched on through its button, as a user would, and the history is
        // then scrolled into view because it may lie below the visible part.
        tab->FFrameDashboardCenterClientsGraph->btnHomologYear()->click();
        ClientsShowHistory(tab);
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-clients-cancelled-view"), [](TGalleryContext& c) -> QWidget* { return ClientsCentre(c); }, &ClientsLoaded,
    [](QWidget* w) {
        TFrameDashboardCenterClients* tab = ClientsTab(w);
        tab->FFrameDashboardCenterClientsGraph->ChooseView(TSelectViewDashboardClients::tsvdcCanceled);
        ClientsShowHistory(tab);
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-clients-empty"), [](TGalleryContext& c) -> QWidget* { return ClientsCentre(c); }, &ClientsLoaded,
    [](QWidget* w) {
        TFrameDashboardCenterClients* tab = ClientsTab(w);
        // No button follows: the change of year alone has to bring the empty history.
        tab->FFrameDashboardCenterClientsGraph->spbYear()->setValue(2001);
        ClientsShowHistory(tab);
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-clients-error"),
    [](TGalleryContext& c) -> QWidget* { return ClientsCentre(c); }, &ClientsLoaded,
    // The history asks for a period the server refuses: its message.
    [](QWidget* w) {
        TFrameDashboardCenterClients* tab = ClientsTab(w);
        ClientsShowHistory(tab);
        // Asks the view model directly, with 0 where the refusal comes from, and not through the
        // frame's own controls. The answer may come later, so the tab captured by pointer must
        // still be alive then. The success flag is ignored and the text is shown as received.
        tab->FFrameDashboardCenterClientsGraph->ViewModel()->GetMembersDashboardSummary(tab->FilterParams(), 0, false, [tab](bool, const QString& e) {
            tab->FFrameDashboardCenterClientsGraph->ShowBaseInfoMessage(e);
        });
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-clients-help"), [](TGalleryContext& c) -> QWidget* { return ClientsCentre(c); }, &ClientsLoaded,
    [](QWidget* w) { ClientsTab(w)->frmHeaderResumeActive->rcInfo()->click(); })
