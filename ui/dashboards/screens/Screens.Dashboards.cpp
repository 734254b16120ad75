// The dashboards of the program: the dashboard centre (side menu's
// dashboard entries, permission of each tab), the member notes list
// ("Diversos", class and access dashboards' headers) and the pending
// documents of customers and suppliers, the members with recurring
// discounts or billed to another customer, the class payments, the pending
// products and the customers' receipts ("Diversos"). The one install of the
// area: the centre's report of the tabs no area has built yet, and the
// makers of the centre's tabs this area builds.

#include "Dashboard.TabMakers.h"
#include "Frame.DashboardCenter.Clients.h"
#include "Frame.DashboardCenter.PerPay.h"
#include "Frame.DashboardCenter.PerPayDetail.h"
#include "Frame.DashboardCenter.PTSessions.h"
#include "Frame.DashboardCenter.PTSessions.DetailsV2.h"
#include "Frame.DashboardCenter.PTSessions.Adhesions.h"
#include "Frame.DashboardCenter.SalesV2.h"
#include "Frame.DashboardCenter.TaskXV2.h"
#include "Frame.DashboardCenter.Sales.Lists.h"
#include "Frame.DashboardCenter.h"
#include "Frame.Discoun.Dashboard.h"
#include "Frame.Notify.Dashboard.h"
#include "Frame.PendingDocument.Dashboard.h"
#include "Screen.Callbacks.h"
#include "Frame.Sales.Dashboard.h"
#include "Frame.Training.CRUD.h"
#include "Sys.DateTime.h"
#include "Screen.Factory.h"
#include "Screen.Unbuilt.h"

namespace {

const bool gDashboardsInstalled = [] {
    TUnbuilt::AddReporter(QStringLiteral("dashboards.centre"), &TFrameDashboardCenter::UnbuiltTabs);
    // "Vendas": its tiles and rankings open the centre's sales screens.
    TDashboardTabMakers::Install(TTabsDashboardCenter::tdSalesV2, [](const TDashboardTabContext& c) -> TfrFrame* {
        const std::shared_ptr<const TDashboardCenterCallbacks> cb = c.Host.DashboardCenter;
        auto call = [cb](TDashboardCenterCallbacks::TParams TDashboardCenterCallbacks::*aWhich) -> TSalesOpen {
            if (!cb || !((*cb).*aWhich)) return {};
            return [cb, aWhich](const TFrameFilterParams& p) { ((*cb).*aWhich)(p); };
        };
        return new TFrameDashboardCenterSalesV2(c.Parent, call(&TDashboardCenterCallbacks::DashboardCenterSalesOpenResume),
                                                call(&TDashboardCenterCallbacks::DashboardCenterSalesOpenDetail),
                                                call(&TDashboardCenterCallbacks::DashboardCenterSalesOpenPayMech), c.Cover);
    });
    // "Tarefas": its figures open the agenda's task list.
    TDashboardTabMakers::Install(TTabsDashboardCenter::tdTaskX, [](const TDashboardTabContext& c) -> TfrFrame* {
        const std::shared_ptr<const TDashboardCenterCallbacks> cb = c.Host.DashboardCenter;
        TTaskXOpen open;
        if (cb && cb->ShowFrameTaskXSearch) open = [cb](const TFrameFilterParams& p) { cb->ShowFrameTaskXSearch(p); };
        return new TFrameDashboardCenterTaskXV2(c.Parent, std::move(open));
    });
    // "Clientes": every figure opens the members by status.
    TDashboardTabMakers::Install(TTabsDashboardCenter::tdClientsV2, [](const TDashboardTabContext& c) -> TfrFrame* {
        const std::shared_ptr<const TDashboardCenterCallbacks> cb = c.Host.DashboardCenter;
        TClientsOpen open;
        if (cb && cb->ShowFrameDashboardCenterClientsMemberStatusDetails)
            open = [cb](const TFrameFilterParams& p) { cb->ShowFrameDashboardCenterClientsMemberStatusDetails(p); };
        return new TFrameDashboardCenterClients(c.Parent, open);
    });
    // "Quotas": every figure opens the quota detail list.
    TDashboardTabMakers::Install(TTabsDashboardCenter::tdPerPay, [](const TDashboardTabContext& c) -> TfrFrame* {
        const std::shared_ptr<const TDashboardCenterCallbacks> cb = c.Host.DashboardCenter;
        TPerPayOpen open;
        if (cb && cb->ShowFrameDashboardCenterClientsQuotasDetails)
            open = [cb](const TFrameFilterParams& p) { cb->ShowFrameDashboardCenterClientsQuotasDetails(p); };
        return new TFrameDashboardCenterPerPay(c.Parent, open);
    });
    // "Sessões PT": its counts open the session list, its adhesion tiles the plans begun or given up.
    TDashboardTabMakers::Install(TTabsDashboardCenter::tdPTSessions, [](const TDashboardTabContext& c) -> TfrFrame* {
        const std::shared_ptr<const TDashboardCenterCallbacks> cb = c.Host.DashboardCenter;
        TPTSessionsOpen details, adhesions;
        if (cb && cb->ShowFramePTSessionsDetails) details = [cb](const TFrameFilterParams& p, int v) { cb->ShowFramePTSessionsDetails(p, v); };
        if (cb && cb->ShowFramePTSessionsNewAdhesionsOrDropouts)
            adhesions = [cb](const TFrameFilterParams& p, int v) { cb->ShowFramePTSessionsNewAdhesionsOrDropouts(p, v); };
        return new TFrameDashboardCenterPTSessions(c.Parent, std::move(details), std::move(adhesions));
    });
    // The training page's "Sessões PT": the member's sessions from 30 days before to 30 days after today.
    TFrameTrainingCRUD::SetPTSessionsMaker(
        {[](QWidget* aParent) -> QWidget* {
             auto* list = new TFrameDashboardCenterPTSessionsDetailsV2(aParent, TFrameDashboardCenterPTSessionsDetailsV2::TEmbedded{});
             list->DisableMemberFilter();
             return list;
         },
         [](QWidget* aList, qint64 aMemberId, const QString& aMemberName) {
             if (auto* list = qobject_cast<TFrameDashboardCenterPTSessionsDetailsV2*>(aList))
                 list->RefreshFrame(TFrameDashboardCenterPTSessionsDetailsV2::MemberRecord(aMemberId, aMemberName, TDateTime::Now()), 1);
         }});
    return true;
}();

}  // namespace

VANTOR_SCREEN(
    QStringLiteral("TFrameDashboardCenter"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameDashboardCenter(h.Container, h, a.Params()); },
    [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameDashboardCenter&>(f).RefreshFrame(a.Params()); })

VANTOR_SCREEN(
    QStringLiteral("TFrameNotifyDashboard"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameNotifyDashboard(h.Container, h.DestroyFrame, h.FrameShortcut, a.Params(), h.CreditsShortcut);
    },
    [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameNotifyDashboard&>(f).RefreshFrame(a.Params()); })

VANTOR_SCREEN(
    QStringLiteral("TFramePendingDocumentDashboard"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFramePendingDocumentDashboard(h.Container, h.DestroyFrame, a.Value(QStringLiteral("TableName")).toString(),
                                                  h.FrameShortcut);
    })

VANTOR_SCREEN(
    QStringLiteral("TFrameDiscounDashboard"),
    [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* { return new TFrameDiscounDashboard(h.Container, h.DestroyFrame, h.FrameShortcut); })

VANTOR_SCREEN(
    QStringLiteral("TFrameAggregatesDashboard"),
    [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* { return new TFrameAggregatesDashboard(h.Container, h.DestroyFrame, h.FrameShortcut); })

VANTOR_SCREEN(
    QStringLiteral("TFrameSpecific"),
    [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* { return new TFrameSpecific(h.Container, h.FrameShortcut); })

VANTOR_SCREEN(
    QStringLiteral("TFramePenProdDashboard"),
    [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* { return new TFramePenProdDashboard(h.Container, h.FrameShortcut); },
    [](TfrFrame& f, const TScreenArgs&) { static_cast<TFramePenProdDashboard&>(f).RefreshFrame(); })

VANTOR_SCREEN(
    QStringLiteral("TFramePaymentCustomDashboard"),
    [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* {
        return new TFramePaymentCustomDashboard(h.Container, h.DestroyFrame, h.FrameShortcut);
    })

// The sales tab's lists: its tiles, bars and rankings open them, and a
// summary's row opens the detail of its value.
VANTOR_SCREEN(
    QStringLiteral("TFrameDashboardCenterSalesPayMech"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameDashboardCenterSalesPayMech(h.Container, a.Params(), h.FrameShortcut, h.CreditsShortcut);
    })

VANTOR_SCREEN(
    QStringLiteral("TFrameDashboardCenterSalesResumeV2"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        const std::shared_ptr<const TDashboardCenterCallbacks> cb = h.DashboardCenter;
        TFrameDashboardCenterSalesResumeV2::TShortcutReportDetail detail;
        if (cb && cb->DashboardCenterSalesOpenDetail) detail = [cb](const TFrameFilterParams& p) { cb->DashboardCenterSalesOpenDetail(p); };
        return new TFrameDashboardCenterSalesResumeV2(h.Container, std::move(detail), a.Params());
    })

VANTOR_SCREEN(
    QStringLiteral("TFrameDashboardCenterSalesDetailV2"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameDashboardCenterSalesDetailV2(h.Container, a.Params(), h.FrameShortcut, h.CreditsShortcut);
    })
VANTOR_SCREEN(
    QStringLiteral("TFrameDashboardCenterPerPayDetail"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameDashboardCenterPerPayDetail(h.Container, h.FrameShortcut, a.Params(), h.CreditsShortcut);
    },
    [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameDashboardCenterPerPayDetail&>(f).RefreshFrame(a.Params()); })

// The PT sessions of a period (the side menu, the PT tab, the member editor, other dashboards).
VANTOR_SCREEN(
    QStringLiteral("TFrameDashboardCenterPTSessionsDetailsV2"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameDashboardCenterPTSessionsDetailsV2(h.Container, a.Params(), a.Value(QStringLiteral("DetailsView")).toInt(), h.SetTitle,
                                                            h.FrameShortcut, h.CreditsShortcut);
    },
    [](TfrFrame& f, const TScreenArgs& a) {
        static_cast<TFrameDashboardCenterPTSessionsDetailsV2&>(f).RefreshFrame(a.Params(), a.Value(QStringLiteral("DetailsView")).toInt());
    })

// The PT plans begun or given up (the PT tab's adhesion and dropout tiles).
VANTOR_SCREEN(
    QStringLiteral("TFrameDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails(h.Container, a.Params(), h.SetTitle, h.FrameShortcut);
    })
