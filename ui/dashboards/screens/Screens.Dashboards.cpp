// The dashboards of the program: the dashboard centre (side menu's
// dashboard entries, permission of each tab), the member notes list
// ("Diversos", class and access dashboards' headers) and the pending
// documents of customers and suppliers, the members with recurring
// discounts or billed to another customer, the class payments, the pending
// products and the customers' receipts ("Diversos"). The one install of the
// area: the centre's report of the tabs no area has built yet, and the
// makers of the centre's tabs this area builds.

#include "Dashboard.TabMakers.h"
#include "EnumInfo.h"
#include "Frame.ClassDt.Dashboard.h"
#include "Frame.ClassDt.DashboardSummary.h"
#include "Frame.DashboardCenter.Clients.h"
#include "Frame.DashboardCenter.Clients.MemberStatusDetails.h"
#include "Frame.DashboardCenter.GroupClasses.h"
#include "Frame.GroupClasses.DailyClasses.DashBoard.h"
#include "Frame.GroupClasses.ScheduleSummary.Dashboard.h"
#include "Frame.GroupClasses.DailyClassesPresences.DashBoard.h"
#include "Frame.DashboardCenter.NPS.Lists.h"
#include "Frame.DashboardCenter.NPS.h"
#include "Frame.DashboardCenter.EvaluationPlan.Details.h"
#include "Frame.DashboardCenter.EvaluationPlan.h"
#include "Frame.DashboardCenter.PerPay.h"
#include "Frame.DashboardCenter.PerPayDetail.h"
#include "Frame.DashboardCenter.Prospects.CVRResume.h"
#include "Frame.DashboardCenter.Prospects.DetailsV2.h"
#include "Frame.DashboardCenter.ProspectsV2.h"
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

// The plans and assessments tab's links, each only where the centre gave one.
TEvaluationPlanOpeners EvaluationPlanOpenersOf(const std::shared_ptr<const TDashboardCenterCallbacks>& cb) {
    TEvaluationPlanOpeners o;
    if (!cb) return o;
    using C = TDashboardCenterCallbacks;
    const auto list = [cb](C::TObjectParams C::*aWhich) -> TEvaluationPlanOpeners::TList {
        if (!((*cb).*aWhich)) return {};
        return [cb, aWhich](TDBObject* aObject, const TFrameFilterParams& p) { ((*cb).*aWhich)(aObject, p); };
    };
    const auto params = [cb](C::TParams C::*aWhich) -> TEvaluationPlanOpeners::TParams {
        if (!((*cb).*aWhich)) return {};
        return [cb, aWhich](const TFrameFilterParams& p) { ((*cb).*aWhich)(p); };
    };
    o.WktPMbrSearch = list(&C::ShowFrameEvaluationPlanWktPMbrSearch);
    o.FasstSearch = list(&C::ShowFrameEvaluationPlanFasstSearch);
    o.NutAsstSearch = list(&C::ShowFrameEvaluationPlanNutAsstSearch);
    o.NutPMbrSearch = list(&C::ShowFrameEvaluationPlanNutPMbrSearch);
    o.EvaluationPlanResume = params(&C::ShowFrameEvaluationPlanResume);
    o.TrainerMemberWallet = params(&C::ShowFrameTrainerMemberWallet);
    o.NutrioMemberWallet = params(&C::ShowFrameNutrioMemberWallet);
    if (cb->ShowFrameEvaluationPlanHeaderResume)
        o.EvaluationPlanHeaderResume = [cb](const TFrameFilterParams& p, TFramesResumeHeaderEvaluationPlan k) { cb->ShowFrameEvaluationPlanHeaderResume(p, k); };
    return o;
}

// The registered-by-staff list's kind, as the opener names it.
TFramesResumeHeaderEvaluationPlan EvaluationPlanKindOf(const TScreenArgs& a) {
    return EnumFromName<TFramesResumeHeaderEvaluationPlan>(a.Value(QStringLiteral("FramesResumeHeaderEvaluationPlan")).toString())
        .value_or(TFramesResumeHeaderEvaluationPlan::frhepTrainingPlan);
}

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
    // "Aulas / Reservas": the tiles open the bookings analysis and the member
    // notes, "..." the schedules, a summary's row the per-class analysis.
    TDashboardTabMakers::Install(TTabsDashboardCenter::tdGroupClasses, [](const TDashboardTabContext& c) -> TfrFrame* {
        const std::shared_ptr<const TDashboardCenterCallbacks> cb = c.Host.DashboardCenter;
        auto call = [cb](TDashboardCenterCallbacks::TParams TDashboardCenterCallbacks::*aWhich) -> TGroupClassesTabOpen {
            if (!cb || !((*cb).*aWhich)) return {};
            return [cb, aWhich](const TFrameFilterParams& p) { ((*cb).*aWhich)(p); };
        };
        return new TFrameDashboardCenterGroupClasses(c.Parent, call(&TDashboardCenterCallbacks::ShowFrameGroupClassesScheduleSummaryDashboard),
                                                     call(&TDashboardCenterCallbacks::ShowFrameGrouClassesaDailyClassesDashBoard),
                                                     call(&TDashboardCenterCallbacks::ShowFrameGroupClassesDailyClassesPresencesDashBoard),
                                                     call(&TDashboardCenterCallbacks::ShowFrameNotifyDashboard));
    });
    // "Leads / Prospects": its figures open the leads lists, the task list and the summaries.
    TDashboardTabMakers::Install(TTabsDashboardCenter::tdProspects, [](const TDashboardTabContext& c) -> TfrFrame* {
        const std::shared_ptr<const TDashboardCenterCallbacks> cb = c.Host.DashboardCenter;
        auto call = [cb](TDashboardCenterCallbacks::TParams TDashboardCenterCallbacks::*aWhich) -> TProspectsOpen {
            if (!cb || !((*cb).*aWhich)) return {};
            return [cb, aWhich](const TFrameFilterParams& p) { ((*cb).*aWhich)(p); };
        };
        TProspectsTabOpeners openers;
        openers.ShowFrameProspectsDetails = call(&TDashboardCenterCallbacks::ShowFrameProspectsDetails);
        openers.ShowFrameTaskXSearch = call(&TDashboardCenterCallbacks::ShowFrameTaskXSearch);
        openers.ShowProspectsStaffCVRResume = call(&TDashboardCenterCallbacks::ShowProspectsStaffCVRResume);
        openers.ShowProspectsStatusRCVRResume = call(&TDashboardCenterCallbacks::ShowProspectsStatusRCVRResume);
        return new TFrameDashboardCenterProspectsV2(c.Parent, std::move(openers));
    });
    // "NPS": its figures open the answers list and the score by staff.
    TDashboardTabMakers::Install(TTabsDashboardCenter::tdNPS, [](const TDashboardTabContext& c) -> TfrFrame* {
        const std::shared_ptr<const TDashboardCenterCallbacks> cb = c.Host.DashboardCenter;
        TNPSOpen details, resume;
        if (cb && cb->ShowNPSDetail) details = [cb](const TFrameFilterParams& p) { cb->ShowNPSDetail(p); };
        if (cb && cb->ShowNPSResume) resume = [cb](const TFrameFilterParams& p) { cb->ShowNPSResume(p); };
        return new TFrameDashboardCenterNPS(c.Parent, std::move(details), std::move(resume));
    });
    // "Planos / Avaliações": its tiles open the item lists and the
    // registered-by-staff list, its donuts the staff detail and the wallets.
    TDashboardTabMakers::Install(TTabsDashboardCenter::tdEvaluationPlan, [](const TDashboardTabContext& c) -> TfrFrame* {
        return new TFrameDashboardCenterEvaluationPlan(c.Parent, EvaluationPlanOpenersOf(c.Host.DashboardCenter));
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

// "Clientes por Estado": the list behind every figure of the clients tab.
VANTOR_SCREEN(
    QStringLiteral("TFrameDashboardCenterClientsMemberStatusDetails"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameDashboardCenterClientsMemberStatusDetails(h.Container, h.FrameShortcut, a.Params(), h.CreditsShortcut);
    })

// "Análise por Aulas": a schedule's link opens the bookings of that class.
VANTOR_SCREEN(
    QStringLiteral("TFrameGroupClassesDailyClassesDashBoard"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        const std::shared_ptr<const TDashboardCenterCallbacks> cb = h.DashboardCenter;
        TFrameGroupClassesDailyClassesDashBoard::TOpen bookings;
        if (cb && cb->ShowFrameGroupClassesDailyClassesPresencesDashBoard)
            bookings = [cb](const TFrameFilterParams& p) { cb->ShowFrameGroupClassesDailyClassesPresencesDashBoard(p); };
        return new TFrameGroupClassesDailyClassesDashBoard(h.Container, a.Params(), std::move(bookings), h.FrameShortcut);
    },
    [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameGroupClassesDailyClassesDashBoard&>(f).RestoreFiltersAndRefreshFrame(a.Params()); })

// "Análise por Horários": a schedule's link opens the per-class analysis of that schedule.
VANTOR_SCREEN(
    QStringLiteral("TFrameGroupClassesScheduleSummaryDashboard"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        const std::shared_ptr<const TDashboardCenterCallbacks> cb = h.DashboardCenter;
        TFrameGroupClassesScheduleSummaryDashboard::TOpen classes;
        if (cb && cb->ShowFrameGrouClassesaDailyClassesDashBoard)
            classes = [cb](const TFrameFilterParams& p) { cb->ShowFrameGrouClassesaDailyClassesDashBoard(p); };
        return new TFrameGroupClassesScheduleSummaryDashboard(h.Container, a.Params(), std::move(classes));
    },
    [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameGroupClassesScheduleSummaryDashboard&>(f).RefreshFrame(a.Params(), true); })
// "Análise de turmas" (side menu "Dashboard > Turmas"): a slot's "Abrev."
// goes to the frame shortcut, which opens "Detalhe de turma" with it; an
// open detail starts again from the new slot.
VANTOR_SCREEN(
    QStringLiteral("TFrameClassDtDashboardSummary"),
    [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* { return new TFrameClassDtDashboardSummary(h.Container, h.FrameShortcut); })

VANTOR_SCREEN(
    QStringLiteral("TFrameClassDtDashboard"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameClassDtDashboard(h.Container, h.FrameShortcut, a.Record(), h.CreditsShortcut);
    },
    [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameClassDtDashboard&>(f).RestoreFiltersAndRefreshFrame(a.Record()); })

// The leads tab's lists: its figures open the leads by status, and the two
// conversion summaries, whose counts open the leads by status again.
VANTOR_SCREEN(
    QStringLiteral("TFrameDashboardCenterProspectsDetailsV2"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameDashboardCenterProspectsDetailsV2(h.Container, h.FrameShortcut, a.Params(), h.CreditsShortcut);
    },
    [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameDashboardCenterProspectsDetailsV2&>(f).RefreshFrame(a.Params()); })

VANTOR_SCREEN(
    QStringLiteral("TFrameDashboardCenterProspectsStaffCVRResume"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        const std::shared_ptr<const TDashboardCenterCallbacks> cb = h.DashboardCenter;
        TFrameDashboardCenterProspectsCVRResume::TDetail detail;
        if (cb && cb->ShowFrameProspectsDetails) detail = [cb](const TFrameFilterParams& p) { cb->ShowFrameProspectsDetails(p); };
        return new TFrameDashboardCenterProspectsStaffCVRResume(h.Container, a.Params(), std::move(detail));
    },
    [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameDashboardCenterProspectsStaffCVRResume&>(f).RefreshFrame(a.Params()); })

VANTOR_SCREEN(
    QStringLiteral("TFrameDashboardCenterProspectsStatusRCVRResume"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        const std::shared_ptr<const TDashboardCenterCallbacks> cb = h.DashboardCenter;
        TFrameDashboardCenterProspectsCVRResume::TDetail detail;
        if (cb && cb->ShowFrameProspectsDetails) detail = [cb](const TFrameFilterParams& p) { cb->ShowFrameProspectsDetails(p); };
        return new TFrameDashboardCenterProspectsStatusRCVRResume(h.Container, a.Params(), std::move(detail));
    },
    [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameDashboardCenterProspectsStatusRCVRResume&>(f).RefreshFrame(a.Params()); })

// The NPS tab's lists: the answers behind a figure, the score by staff
// (whose codes open that person's answers).
VANTOR_SCREEN(
    QStringLiteral("TFrameDashboardCenterNPSDetailsSurveyResp"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameDashboardCenterNPSDetailsSurveyResp(h.Container, a.Params(), h.FrameShortcut, h.CreditsShortcut);
    })

VANTOR_SCREEN(
    QStringLiteral("TFrameDashboardCenterNPSResumeByStaff"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        const std::shared_ptr<const TDashboardCenterCallbacks> cb = h.DashboardCenter;
        TFrameDashboardCenterNPSResumeByStaff::TShortcutReportDetail detail;
        if (cb && cb->ShowNPSDetail) detail = [cb](const TFrameFilterParams& p) { cb->ShowNPSDetail(p); };
        return new TFrameDashboardCenterNPSResumeByStaff(h.Container, a.Params(), std::move(detail));
    })

// The plans and assessments tab's lists: a donut's staff detail (its counts
// open the wallets) and a tile's registered-by-staff list (its counts open
// the item list of the kind).
VANTOR_SCREEN(
    QStringLiteral("TFrameDashboardCenterEvaluationPlanResume"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        const TEvaluationPlanOpeners o = EvaluationPlanOpenersOf(h.DashboardCenter);
        const auto wallet = [](TEvaluationPlanOpeners::TParams aOpen) -> TFrameDashboardCenterEvaluationPlanResume::TWallet {
            if (!aOpen) return {};
            return [aOpen](const TFrameFilterParams& p, bool) { aOpen(p); };
        };
        return new TFrameDashboardCenterEvaluationPlanResume(h.Container, h.DestroyFrame, a.Params(), wallet(o.TrainerMemberWallet),
                                                             wallet(o.NutrioMemberWallet));
    },
    [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameDashboardCenterEvaluationPlanResume&>(f).RefreshFrame(a.Params()); })

VANTOR_SCREEN(
    QStringLiteral("TFrameDashboardCenterEvaluationPlanHeaderResumeResume"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        const TFramesResumeHeaderEvaluationPlan kind = EvaluationPlanKindOf(a);
        return new TFrameDashboardCenterEvaluationPlanHeaderResumeResume(h.Container, h.DestroyFrame, a.Params(), kind,
                                                                         EvaluationPlanOpenersOf(h.DashboardCenter).ListOf(kind));
    },
    [](TfrFrame& f, const TScreenArgs& a) {
        static_cast<TFrameDashboardCenterEvaluationPlanHeaderResumeResume&>(f).RefreshFrame(a.Params(), EvaluationPlanKindOf(a));
    })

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

// "Análise de Marcações ": the classes tab's tiles, the per-class analysis's
// schedule links and a member's class bookings (the member editor's
// activity tab); a reused tab shows the new record and loads.
VANTOR_SCREEN(
    QStringLiteral("TFrameGroupClassesDailyClassesPresencesDashBoard"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameGroupClassesDailyClassesPresencesDashBoard(h.Container, a.Params(), h.FrameShortcut, h.CreditsShortcut);
    },
    [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameGroupClassesDailyClassesPresencesDashBoard&>(f).RefreshFrame(a.Params(), true); })
