#pragma once
// The callbacks of the two screens that open most others: the counter sale
// and the dashboard centre. The main window fills them once and hands them
// to every screen it builds (TScreenHost::Sales, ::DashboardCenter); a
// screen keeps the shared pointer and calls what it needs. Each callback
// copies what it gets; an empty one is never handed out.

#include "EnumHelper.h"
#include "Frame.FilterParams.h"

#include <functional>

class TDBObject;

struct TSalesCallbacks {
    // A member or company, or a document's customer: its editor. Anything
    // else, a document without a customer included, opens nothing.
    std::function<void(TDBObject*)> FrameShortcut;
    // The documents list with that filter, its user and period locked.
    std::function<void(const TFrameFilterParams&)> DocumenSearchShortcut;
    // With aSelect the tab of that member's open editor (if any) becomes the
    // active one once the current event is done. The editor shows the sale
    // by itself: the sale's save announces the records it touched.
    std::function<void(qint64 aMemberId, bool aSelect)> RefreshCustomer;
};

struct TDashboardCenterCallbacks {
    using TParams = std::function<void(const TFrameFilterParams&)>;
    using TObjectParams = std::function<void(TDBObject*, const TFrameFilterParams&)>;
    using TParamsView = std::function<void(const TFrameFilterParams&, int aDetailsView)>;

    // Accepted and ignored: the dashboard centre shows these itself.
    TParams FrameShortcutTopTypePaymentDetail;
    TParams FrameShortcutSalesReportSubDetail;
    TParams FrameShortcutSalesReportDetail;
    TParams FrameShortcutMemberStatusDashboard;

    std::function<void(TDBObject*)> FrameShortcutMember;
    TParams ShowFrameAccReqAccessesDashboardDetail;
    TParams ShowFrameAccReqAccessesAbsence;
    TParams ShowFrameAccReqAccessesTopEnteriesDetails;
    TParams ShowFrameGroupClassesScheduleSummaryDashboard;
    TParams ShowFrameGroupClassesDailyClassesPresencesDashBoard;
    TParams ShowFrameGrouClassesaDailyClassesDashBoard;
    TParamsView ShowFramePTSessionsDetails;
    // An index of the "Diversos" tab.
    std::function<void(int)> OpenOtherDashboard;
    TParams ShowFrameTaskXSearch;
    TObjectParams ShowFrameEvaluationPlanWktPMbrSearch;
    TObjectParams ShowFrameEvaluationPlanFasstSearch;
    TObjectParams ShowFrameEvaluationPlanNutAsstSearch;
    TObjectParams ShowFrameEvaluationPlanNutPMbrSearch;
    TParams ShowFrameEvaluationPlanResume;
    std::function<void(const TFrameFilterParams&, TFramesResumeHeaderEvaluationPlan)> ShowFrameEvaluationPlanHeaderResume;
    TParams ShowFrameTrainerMemberWallet;
    TParams ShowFrameNutrioMemberWallet;
    TParams ShowFrameProspectsDetails;
    TParams ShowFrameNotifyDashboard;
    TParams ShowFrameDashboardCenterClientsMemberStatusDetails;
    TParams ShowFrameDashboardCenterClientsQuotasDetails;
    TParams DashboardCenterSalesOpenResume;
    TParams DashboardCenterSalesOpenDetail;
    TParams DashboardCenterSalesOpenPayMech;
    TParams ShowProspectsStaffCVRResume;
    TParams ShowProspectsStatusRCVRResume;
    TParams ShowFrameAccReqAccessesWeeklyAverage;
    TParams ShowNPSDetail;
    TParams ShowNPSResume;
    TParamsView ShowFramePTSessionsNewAdhesionsOrDropouts;
};
