// The main window's callbacks of the counter sale and the dashboard centre:
// each leads to one opener (Shell.Openers.h) and opens its tab through
// OpenScreen like any other request.

#include "View.Main.R7XOffice.h"

#include "Screen.Callbacks.h"
#include "Screen.Factory.h"
#include "Shell.Menu.h"
#include "Shell.Openers.h"
#include "Shell.Workspace.h"

#include <QPointer>
#include <QTimer>

namespace {

using TWindow = QPointer<TViewMainR7XOffice>;

// A callback that opens what the opener makes of its filter; nothing once the window is gone.
TDashboardCenterCallbacks::TParams opens(const TWindow& aWindow, TScreenRequest (*aOpener)(const TFrameFilterParams&)) {
    return [aWindow, aOpener](const TFrameFilterParams& aParams) {
        if (aWindow) aWindow->OpenScreen(aOpener(aParams));
    };
}

// A detailCallback list of the dashboard centre by its screen.
TDashboardCenterCallbacks::TParams detailCallback(const TWindow& aWindow, const char* aScreen) {
    const QString screen = QLatin1String(aScreen);
    return [aWindow, screen](const TFrameFilterParams& aParams) {
        if (!aWindow) return;
        if (std::optional<TScreenRequest> r = TShellOpeners::DashboardDetail(screen, aParams)) aWindow->OpenScreen(*r);
    };
}

// A historyCallback list narrowed by a dashboard's row.
TDashboardCenterCallbacks::TObjectParams historyCallback(const TWindow& aWindow,
                                                 TScreenRequest (*aOpener)(TDBObject*, const TFrameFilterParams&, bool),
                                                 bool aInsertAfterActive) {
    return [aWindow, aOpener, aInsertAfterActive](TDBObject* aFilter, const TFrameFilterParams& aParams) {
        if (aWindow) aWindow->OpenScreen(aOpener(aFilter, aParams, aInsertAfterActive));
    };
}

// A wallet with the dashboard's filter, after the active tab.
TDashboardCenterCallbacks::TParams wallet(const TWindow& aWindow, TScreenRequest (*aOpener)(const TFrameFilterParams&, bool)) {
    return [aWindow, aOpener](const TFrameFilterParams& aParams) {
        if (aWindow) aWindow->OpenScreen(aOpener(aParams, true));
    };
}

}  // namespace

std::function<void(TDBObject*)> TViewMainR7XOffice::FrameShortcutFor(const QString& aScreen) {
    const TWindow self(this);
    if (TShellOpeners::TFrameShortcutOpener shortcut = TShellOpeners::FrameShortcutOf(aScreen))
        return [self, shortcut](TDBObject* aRecord) {
            if (!self || !aRecord) return;
            if (std::optional<TScreenRequest> r = shortcut(aRecord)) self->OpenScreen(*r);
        };
    return [self](TDBObject* aRecord) {
        if (self) self->OpenRecord(aRecord, true);
    };
}

std::shared_ptr<const TSalesCallbacks> TViewMainR7XOffice::SalesCallbacks() {
    if (FSalesCallbacks) return FSalesCallbacks;
    const TWindow self(this);
    auto c = std::make_shared<TSalesCallbacks>();
    c->FrameShortcut = FrameShortcutFor(QStringLiteral("TFrameSalesCRUD"));
    c->DocumenSearchShortcut = [self](const TFrameFilterParams& aParams) {
        if (self) self->OpenScreen(TShellOpeners::DocumenSearch(aParams, true));
    };
    c->RefreshCustomer = [self](qint64 aMemberId, bool aSelect) {
        if (self) self->RefreshCustomer(aMemberId, aSelect);
    };
    FSalesCallbacks = c;
    return FSalesCallbacks;
}

void TViewMainR7XOffice::RefreshCustomer(qint64 aMemberId, bool aSelect) {
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameMemberCRUD"));
    for (int i = 0; i < Workspace()->count(); ++i) {
        TScreenContainer* c = Workspace()->ContainerAt(i);
        if (!c || c->Opening.Screen != QLatin1String("TFrameMemberCRUD")) continue;
        TfrFrame* f = c->Frame();
        qint64 shown = f && entry && entry->RecordId ? entry->RecordId(*f) : 0;
        if (shown == 0) shown = c->Opening.RecordId;
        if (shown != aMemberId) continue;
        if (aSelect) {
            // The sale finishes its own event first; the tab may have closed by then.
            QPointer<TScreenContainer> target(c);
            QTimer::singleShot(0, this, [this, target] {
                const int index = target ? Workspace()->IndexOfContainer(target) : -1;
                if (index >= 0 && index < Workspace()->count()) Workspace()->setCurrentIndex(index);
            });
        }
        for (const char* table : {"TPerPay", "TPenProd"}) {
            TListRefresh r;
            r.Id = int(aMemberId);
            r.TableName = QLatin1String(table);
            RefreshOpenScreen(c, r);
        }
        return;
    }
}

std::shared_ptr<const TDashboardCenterCallbacks> TViewMainR7XOffice::DashboardCenterCallbacks() {
    if (FDashboardCenterCallbacks) return FDashboardCenterCallbacks;
    const TWindow self(this);
    auto c = std::make_shared<TDashboardCenterCallbacks>();
    // The dashboard centre shows these four itself.
    const auto ignored = [](const TFrameFilterParams&) {};
    c->FrameShortcutTopTypePaymentDetail = ignored;
    c->FrameShortcutSalesReportSubDetail = ignored;
    c->FrameShortcutSalesReportDetail = ignored;
    c->FrameShortcutMemberStatusDashboard = ignored;
    c->FrameShortcutMember = [self](TDBObject* aRecord) {
        if (self && aRecord) self->OpenScreen(TShellOpeners::OpenMember(aRecord, true));
    };
    c->ShowFrameAccReqAccessesDashboardDetail = detailCallback(self, "TFrameAccReqAccessesDetailsDashboard");
    c->ShowFrameAccReqAccessesAbsence = detailCallback(self, "TFrameAccReqAccessesAbsenceDashboard");
    c->ShowFrameAccReqAccessesTopEnteriesDetails = detailCallback(self, "TFrameAccReqAccessesTopEnteriesDetailsDashboard");
    c->ShowFrameGroupClassesScheduleSummaryDashboard = detailCallback(self, "TFrameGroupClassesScheduleSummaryDashboard");
    c->ShowFrameGroupClassesDailyClassesPresencesDashBoard = detailCallback(self, "TFrameGroupClassesDailyClassesPresencesDashBoard");
    c->ShowFrameGrouClassesaDailyClassesDashBoard = detailCallback(self, "TFrameGroupClassesDailyClassesDashBoard");
    c->ShowFramePTSessionsDetails = [self](const TFrameFilterParams& aParams, int aDetailsView) {
        if (self) self->Open(TShellOpeners::PTSessionsDetails(aParams, aDetailsView, false, self->MenuContext()));
    };
    c->OpenOtherDashboard = [self](int aIndex) {
        if (self) self->OpenOtherDashboard(aIndex);
    };
    c->ShowFrameTaskXSearch = [self](const TFrameFilterParams& aParams) {
        if (self) self->Open(TShellOpeners::DashboardTaskXSearch(aParams, self->MenuContext()));
    };
    c->ShowFrameEvaluationPlanWktPMbrSearch = historyCallback(self, &TShellOpeners::WktPMbrSearch, true);
    c->ShowFrameEvaluationPlanFasstSearch = historyCallback(self, &TShellOpeners::FAsstSearch, true);
    c->ShowFrameEvaluationPlanNutAsstSearch = historyCallback(self, &TShellOpeners::NutAsstSearch, true);
    c->ShowFrameEvaluationPlanNutPMbrSearch = historyCallback(self, &TShellOpeners::NutPMbrSearch, false);
    c->ShowFrameEvaluationPlanResume = detailCallback(self, "TFrameDashboardCenterEvaluationPlanResume");
    c->ShowFrameEvaluationPlanHeaderResume = [self](const TFrameFilterParams& aParams, TFramesResumeHeaderEvaluationPlan aKind) {
        if (self) self->OpenScreen(TShellOpeners::EvaluationPlanHeaderResume(aParams, aKind));
    };
    c->ShowFrameTrainerMemberWallet = wallet(self, &TShellOpeners::TrainerMemberWallet);
    c->ShowFrameNutrioMemberWallet = wallet(self, &TShellOpeners::NutrioMemberWallet);
    c->ShowFrameProspectsDetails = detailCallback(self, "TFrameDashboardCenterProspectsDetailsV2");
    c->ShowFrameNotifyDashboard = detailCallback(self, "TFrameNotifyDashboard");
    c->ShowFrameDashboardCenterClientsMemberStatusDetails = opens(self, &TShellOpeners::MemberStatusDetails);
    c->ShowFrameDashboardCenterClientsQuotasDetails = opens(self, &TShellOpeners::PerPayDetail);
    c->DashboardCenterSalesOpenResume = opens(self, &TShellOpeners::SalesResume);
    c->DashboardCenterSalesOpenDetail = opens(self, &TShellOpeners::SalesDetail);
    c->DashboardCenterSalesOpenPayMech = opens(self, &TShellOpeners::SalesPayMech);
    c->ShowProspectsStaffCVRResume = detailCallback(self, "TFrameDashboardCenterProspectsStaffCVRResume");
    c->ShowProspectsStatusRCVRResume = detailCallback(self, "TFrameDashboardCenterProspectsStatusRCVRResume");
    c->ShowFrameAccReqAccessesWeeklyAverage = detailCallback(self, "TFrameAccReqAccessesWeeklyAverageDashboard");
    c->ShowNPSDetail = opens(self, &TShellOpeners::NPSDetails);
    c->ShowNPSResume = opens(self, &TShellOpeners::NPSResumeByStaff);
    c->ShowFramePTSessionsNewAdhesionsOrDropouts = [self](const TFrameFilterParams& aParams, int aDetailsView) {
        if (self) self->Open(TShellOpeners::PTSessionsAdhesionsOrDropouts(aParams, aDetailsView, false, self->MenuContext()));
    };
    FDashboardCenterCallbacks = c;
    return FDashboardCenterCallbacks;
}
