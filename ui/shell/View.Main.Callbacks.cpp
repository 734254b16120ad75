// The main window's callbacks of the counter sale and the dashboard centre:
// each leads to one opener (Shell.Openers.h) and opens its tab through
// OpenScreen like any other request.

#include "View.Main.R7XOffice.h"

#include "Screen.Callbacks.h"
#include "Shell.Callbacks.h"
#include "Screen.Factory.h"
#include "Shell.Menu.h"
#include "Shell.Openers.h"
#include "Shell.Workspace.h"

#include <QPointer>
#include <QTimer>

namespace {

using TWindow = QPointer<TViewMainR7XOffice>;
using TParams = TDashboardCenterCallbacks::TParams;

// A callback that opens what the opener makes of its filter.
TParams opens(const TCallbackSink& aSink, TScreenRequest (*aOpener)(const TFrameFilterParams&)) {
    // The lambda keeps its own copy of the sink and of the function pointer, so the callback may
    // outlive the sink it was built from.
    return [aSink, aOpener](const TFrameFilterParams& aParams) { aSink.Open(TOpenerResult::Open(aOpener(aParams))); };
}

// A detail list of the dashboard centre by its screen.
TParams detailCallback(const TCallbackSink& aSink, const char* aScreen) {
    // Turned into a QString once, when the callback is built, and copied into the lambda.
    const QString screen = QLatin1String(aScreen);
    return [aSink, screen](const TFrameFilterParams& aParams) {
        // DashboardDetail can answer without a request; the click then opens nothing.
        if (std::optional<TScreenRequest> r = TShellOpeners::DashboardDetail(screen, aParams)) aSink.Open(TOpenerResult::Open(*r));
    };
}

// A history list narrowed by a dashboard's row.
TDashboardCenterCallbacks::TObjectParams historyCallback(const TCallbackSink& aSink,
                                                         TScreenRequest (*aOpener)(TDBObject*, const TFrameFilterParams&, bool),
                                                         bool aInsertAfterActive) {
    // The tab position is fixed when the callback is built, while record and filter arrive with
    // each call.
    return [aSink, aOpener, aInsertAfterActive](TDBObject* aFilter, const TFrameFilterParams& aParams) {
        aSink.Open(TOpenerResult::Open(aOpener(aFilter, aParams, aInsertAfterActive)));
    };
}

// A wallet with the dashboard's filter, after the active tab.
TParams wallet(const TCallbackSink& aSink, TScreenRequest (*aOpener)(const TFrameFilterParams&, bool)) {
    return [aSink, aOpener](const TFrameFilterParams& aParams) { aSink.Open(TOpenerResult::Open(aOpener(aParams, true))); };
}

}  // namespace

// Picks the action when the callback is built: a screen with a shortcut opener of its own uses
// that one, and the others hand the record to OpenRecord. The callback holds the window through a
// QPointer, so calling it after the window is destroyed does nothing.
std::function<void(TDBObject*)> TViewMainR7XOffice::FrameShortcutFor(const QString& aScreen) {
    const TWindow self(this);
    if (TShellOpeners::TFrameShortcutOpener shortcut = TShellOpeners::FrameShortcutOf(aScreen))
        return [self, shortcut](TDBObject* aRecord) {
            if (!self || !aRecord) return;
            // The opener may decline a record by answering without a request, and no tab is opened
            // then.
            if (std::optional<TScreenRequest> r = shortcut(aRecord)) self->OpenScreen(*r);
        };
    return [self](TDBObject* aRecord) {
        if (self) self->OpenRecord(aRecord, true);
    };
}

// Built on the first call and kept, so later callers share one object. It is filled completely
// before it is stored, and callers receive it as const.
std::shared_ptr<const TSalesCallbacks> TViewMainR7XOffice::SalesCallbacks() {
    if (FSalesCallbacks) return FSalesCallbacks;
    const TWindow self(this);
    auto c = std::make_shared<TSalesCallbacks>();
    c->FrameShortcut = FrameShortcutFor(QStringLiteral("TFrameSalesCRUD"));
    c->DocumenSearchShortcut = TShellCallbacks::DocumenSearch(CallbackSink());
    // Goes through the weak window pointer, since the shared callbacks can be held longer than the
    // window lives.
    c->RefreshCustomer = [self](qint64 aMemberId, bool aSelect) {
        if (self) self->RefreshCustomer(aMemberId, aSelect);
    };
    FSalesCallbacks = c;
    return FSalesCallbacks;
}

// Looks for the first tab that shows the member and, when asked, brings it to the front. Without
// such a tab nothing happens; no new one is opened.
void TViewMainR7XOffice::RefreshCustomer(qint64 aMemberId, bool aSelect) {
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameMemberCRUD"));
    for (int i = 0; i < Workspace()->count(); ++i) {
        TScreenContainer* c = Workspace()->ContainerAt(i);
        if (!c || c->Opening.Screen != QLatin1String("TFrameMemberCRUD")) continue;
        TfrFrame* f = c->Frame();
        // The frame is asked first because it may have moved to another record since it was
        // opened. A tab opened with 12 whose frame now reports 15 matches 15 and not 12; if the
        // frame reports 0, or there is no frame or no reader for it, the 12 counts.
        qint64 shown = f && entry && entry->RecordId ? entry->RecordId(*f) : 0;
        if (shown == 0) shown = c->Opening.RecordId;
        if (shown != aMemberId) continue;
        if (aSelect) {
            // The sale finishes its own event first; the tab may have closed by then.
            QPointer<TScreenContainer> target(c);
            // The index is looked up when the timer fires, not captured now, because tabs can be
            // moved or closed in between. Passing this as the context drops the call if the window
            // is destroyed first.
            QTimer::singleShot(0, this, [this, target] {
                const int index = target ? Workspace()->IndexOfContainer(target) : -1;
                if (index >= 0 && index < Workspace()->count()) Workspace()->setCurrentIndex(index);
            });
        }
        // Its quotas and pending products reload on the sale's own announcement (Record.Changes.h).
        return;
    }
}

std::shared_ptr<const TDashboardCenterCallbacks> TViewMainR7XOffice::DashboardCenterCallbacks() {
    if (FDashboardCenterCallbacks) return FDashboardCenterCallbacks;
    // The factory function returns the set by value; it is moved into one shared object that later
    // calls return again.
    FDashboardCenterCallbacks = std::make_shared<TDashboardCenterCallbacks>(TShellCallbacks::DashboardCenter(CallbackSink()));
    return FDashboardCenterCallbacks;
}

// Wraps the window as two functions, so that the builders in TShellCallbacks need to know nothing
// of the window itself. Both check the weak pointer at each call.
TCallbackSink TViewMainR7XOffice::CallbackSink() {
    const TWindow self(this);
    TCallbackSink sink;
    // Nothing once the window is gone.
    sink.Open = [self](const TOpenerResult& aResult) {
        if (self) self->Open(aResult);
    };
    // Evaluated at each call, so an opener sees the menu context of the moment of the click, not
    // that of the moment the callbacks were built. Once the window is gone, a default context is
    // returned.
    sink.Context = [self] { return self ? self->MenuContext() : TMenuContext(); };
    return sink;
}

namespace TShellCallbacks {

// Depends on nothing but the sink, so the same wiring works with whatever Open and Context
// functions a caller supplies. Building the set opens nothing; the openers run when a callback is
// called.
TDashboardCenterCallbacks DashboardCenter(const TCallbackSink& aSink) {
    TDashboardCenterCallbacks c;
    // The dashboard centre shows these four itself.
    const auto ignored = [](const TFrameFilterParams&) {};
    // They get a function that does nothing instead of staying empty, because calling an empty
    // std::function throws std::bad_function_call.
    c.FrameShortcutTopTypePaymentDetail = ignored;
    c.FrameShortcutSalesReportSubDetail = ignored;
    c.FrameShortcutSalesReportDetail = ignored;
    c.FrameShortcutMemberStatusDashboard = ignored;
    c.FrameShortcutMember = [aSink](TDBObject* aRecord) {
        // A call without a record is dropped before the opener sees it.
        if (aRecord) aSink.Open(TOpenerResult::Open(TShellOpeners::OpenMember(aRecord, true)));
    };
    // Detail lists are named by screen, and the string must match a name that DashboardDetail
    // knows; the compiler cannot check it.
    c.ShowFrameAccReqAccessesDashboardDetail = detailCallback(aSink, "TFrameAccReqAccessesDetailsDashboard");
    c.ShowFrameAccReqAccessesAbsence = detailCallback(aSink, "TFrameAccReqAccessesAbsenceDashboard");
    c.ShowFrameAccReqAccessesTopEnteriesDetails = detailCallback(aSink, "TFrameAccReqAccessesTopEnteriesDetailsDashboard");
    c.ShowFrameGroupClassesScheduleSummaryDashboard = detailCallback(aSink, "TFrameGroupClassesScheduleSummaryDashboard");
    c.ShowFrameGroupClassesDailyClassesPresencesDashBoard = detailCallback(aSink, "TFrameGroupClassesDailyClassesPresencesDashBoard");
    // The member and the screen are spelled differently here, and the string is what selects the
    // screen.
    c.ShowFrameGrouClassesaDailyClassesDashBoard = detailCallback(aSink, "TFrameGroupClassesDailyClassesDashBoard");
    c.ShowFramePTSessionsDetails = [aSink](const TFrameFilterParams& aParams, int aDetailsView) {
        // This opener already returns a TOpenerResult, so it goes to the sink unwrapped, while
        // openers that return a plain request are wrapped with TOpenerResult::Open. The context is
        // fetched inside the lambda to be current at the click.
        aSink.Open(TShellOpeners::PTSessionsDetails(aParams, aDetailsView, false, aSink.Context()));
    };
    c.OpenOtherDashboard = [aSink](int aIndex) { aSink.Open(TShellOpeners::OpenOtherDashboard(aIndex, aSink.Context())); };
    c.ShowFrameTaskXSearch = [aSink](const TFrameFilterParams& aParams) {
        aSink.Open(TShellOpeners::DashboardTaskXSearch(aParams, aSink.Context()));
    };
    // The history lists take a record as well as the filter, hence a helper of their own; the last
    // argument reaches the opener as its aInsertAfterActive.
    c.ShowFrameEvaluationPlanWktPMbrSearch = historyCallback(aSink, &TShellOpeners::WktPMbrSearch, true);
    c.ShowFrameEvaluationPlanFasstSearch = historyCallback(aSink, &TShellOpeners::FAsstSearch, true);
    c.ShowFrameEvaluationPlanNutAsstSearch = historyCallback(aSink, &TShellOpeners::NutAsstSearch, true);
    c.ShowFrameEvaluationPlanNutPMbrSearch = historyCallback(aSink, &TShellOpeners::NutPMbrSearch, false);
    // Receives a filter and no record, so it goes by screen name like the other detail lists.
    c.ShowFrameEvaluationPlanResume = detailCallback(aSink, "TFrameDashboardCenterEvaluationPlanResume");
    c.ShowFrameEvaluationPlanHeaderResume = [aSink](const TFrameFilterParams& aParams, TFramesResumeHeaderEvaluationPlan aKind) {
        // The kind chosen on the dashboard travels beside the filter, which the one-argument
        // helpers cannot carry, so the lambda is written out.
        aSink.Open(TOpenerResult::Open(TShellOpeners::EvaluationPlanHeaderResume(aParams, aKind)));
    };
    // The helper passes true to the opener itself, so the dashboard supplies the filter alone.
    c.ShowFrameTrainerMemberWallet = wallet(aSink, &TShellOpeners::TrainerMemberWallet);
    c.ShowFrameNutrioMemberWallet = wallet(aSink, &TShellOpeners::NutrioMemberWallet);
    c.ShowFrameProspectsDetails = detailCallback(aSink, "TFrameDashboardCenterProspectsDetailsV2");
    c.ShowFrameNotifyDashboard = detailCallback(aSink, "TFrameNotifyDashboard");
    // These openers return a request for each filter, so unlike the detail lists there is no empty
    // answer to test for.
    c.ShowFrameDashboardCenterClientsMemberStatusDetails = opens(aSink, &TShellOpeners::MemberStatusDetails);
    c.ShowFrameDashboardCenterClientsQuotasDetails = opens(aSink, &TShellOpeners::PerPayDetail);
    c.DashboardCenterSalesOpenResume = opens(aSink, &TShellOpeners::SalesResume);
    c.DashboardCenterSalesOpenDetail = opens(aSink, &TShellOpeners::SalesDetail);
    c.DashboardCenterSalesOpenPayMech = opens(aSink, &TShellOpeners::SalesPayMech);
    c.ShowProspectsStaffCVRResume = detailCallback(aSink, "TFrameDashboardCenterProspectsStaffCVRResume");
    c.ShowProspectsStatusRCVRResume = detailCallback(aSink, "TFrameDashboardCenterProspectsStatusRCVRResume");
    c.ShowFrameAccReqAccessesWeeklyAverage = detailCallback(aSink, "TFrameAccReqAccessesWeeklyAverageDashboard");
    c.ShowNPSDetail = opens(aSink, &TShellOpeners::NPSDetails);
    c.ShowNPSResume = opens(aSink, &TShellOpeners::NPSResumeByStaff);
    c.ShowFramePTSessionsNewAdhesionsOrDropouts = [aSink](const TFrameFilterParams& aParams, int aDetailsView) {
        // Has the same shape as the session details above: the view number comes from the caller,
        // the flag is fixed to false and the context is read at the click.
        aSink.Open(TShellOpeners::PTSessionsAdhesionsOrDropouts(aParams, aDetailsView, false, aSink.Context()));
    };
    return c;
}

// Kept apart from the dashboard's set because the counter sale's callbacks use it too, through
// SalesCallbacks.
std::function<void(const TFrameFilterParams&)> DocumenSearch(const TCallbackSink& aSink) {
    return [aSink](const TFrameFilterParams& aParams) { aSink.Open(TOpenerResult::Open(TShellOpeners::DocumenSearch(aParams, true))); };
}

// Passes the type number on to the opener unchanged; no range is checked here.
std::function<void(int)> Credits(const TCallbackSink& aSink) {
    return [aSink](int aType) { aSink.Open(TOpenerResult::Open(TShellOpeners::MailingCredits(aType))); };
}

}  // namespace TShellCallbacks
