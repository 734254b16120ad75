// The access area's screens as the program opens them: the notes tab in
// every host that shows a member or a prospect (the member editor, the
// prospect editor, the sales screen, the training page and the nutrition
// record), and the editors of access zones and devices (from their lists,
// "Novo" or a record link).

#include "DB.Schema.h"
#include "Dashboard.TabMakers.h"
#include "Frame.AccReqAccesses.Absence.Dashboard.h"
#include "Frame.AccReqAccesses.TopEnteries.Details.Dashboard.h"
#include "Frame.AccReqAccesses.WeeklyAverage.Dashboard.h"
#include "Frame.DashboardCenter.AccReqAccesses.h"
#include "Frame.AccDev.CRUD.h"
#include "Frame.AccReqAccesses.Details.Dashboard.h"
#include "Frame.AccZone.CRUD.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MyDialog.h"
#include "Frame.NotAcc.CRUD.h"
#include "Frame.NotAcc.MemberSlot.h"
#include "Frame.Nutrition.CRUD.h"
#include "Frame.Prospec.Parts.h"
#include "Frame.Training.CRUD.h"
#include "Screen.Callbacks.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "iNotesTab.h"

namespace {

iNotesTab* MakeAccessNotesTab(QWidget* aParent, const TNotesTabHost& aHost) { return new TFrameNotAccCRUD(aParent, aHost); }

const bool gAccessNotesInstalled = [] {
    NotesTab::SetMaker(&MakeAccessNotesTab);
    ProgramProspecEditorParts().NotesTab = &MakeAccessNotesTab;
    TFrameNutritionCRUD::SetNotesMaker(&MakeAccessNotesTab);
    TFrameTrainingCRUD::SetNotesMaker(&MakeAccessNotesTab);
    TFrameMemberCRUD::SetSubFrameMaker(TFrameMemberCRUD::sfNotAcc, [](QWidget* aParent, TFrameMemberCRUD& aEditor) -> TfrFrame* {
        return new TMemberNotesSlot(aParent, aEditor);
    });
    // "Entradas / Ausências": its tiles and panel open their screens through the centre's callbacks.
    TDashboardTabMakers::Install(TTabsDashboardCenter::tdAccReq, [](const TDashboardTabContext& c) -> TfrFrame* {
        const std::shared_ptr<const TDashboardCenterCallbacks> cb = c.Host.DashboardCenter;
        auto call = [cb](TDashboardCenterCallbacks::TParams TDashboardCenterCallbacks::*aWhich) -> TDashboardCenterCallbacks::TParams {
            if (!cb || !((*cb).*aWhich)) return {};
            return [cb, aWhich](const TFrameFilterParams& p) { ((*cb).*aWhich)(p); };
        };
        TFrameDashboardCenterAccReqAccesses::TCallbacks callbacks;
        callbacks.ShowFrameAccReqAccessesAbsence = call(&TDashboardCenterCallbacks::ShowFrameAccReqAccessesAbsence);
        callbacks.ShowFrameAccReqDashboardDetail = call(&TDashboardCenterCallbacks::ShowFrameAccReqAccessesDashboardDetail);
        callbacks.ShowFrameAccReqAccessesTopEnteriesDetails = call(&TDashboardCenterCallbacks::ShowFrameAccReqAccessesTopEnteriesDetails);
        callbacks.ShowFrameNotifyDashboard = call(&TDashboardCenterCallbacks::ShowFrameNotifyDashboard);
        callbacks.ShowFrameAccReqAccessesWeeklyAverage = call(&TDashboardCenterCallbacks::ShowFrameAccReqAccessesWeeklyAverage);
        return new TFrameDashboardCenterAccReqAccesses(c.Parent, std::move(callbacks));
    });
    return true;
}();

}  // namespace

// The zone an editor holds is its record id: the shell selects an open
// editor of the same zone (or of a new one) instead of opening another.
VANTOR_SCREEN(
    QStringLiteral("TFrameAccZoneCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameAccZoneCRUD(h.Container, a.Record(), h.DestroyFrame); },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameAccZoneCRUD&>(f).AccZoneId(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameAccDevCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameAccDevCRUD(h.Container, a.Record(), h.DestroyFrame); },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameAccDevCRUD&>(f).AccDevId(); })

// The access list: the dashboard's and the member activity tab's details
// open it with a prepared filter record; an open one loads it again.
VANTOR_SCREEN(
    QStringLiteral("TFrameAccReqAccessesDetailsDashboard"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameAccReqAccessesDetailsDashboard(h.Container, h.DestroyFrame, h.FrameShortcut, a.Params(), h.CreditsShortcut);
    },
    [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameAccReqAccessesDetailsDashboard&>(f).RefreshFrame(a.Params()); })

// The access tab's detail screens, each opened with the tile's record; an
// open one loads it again.
VANTOR_SCREEN(
    QStringLiteral("TFrameAccReqAccessesAbsenceDashboard"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameAccReqAccessesAbsenceDashboard(h.Container, h.DestroyFrame, h.FrameShortcut, a.Params(), h.CreditsShortcut);
    },
    [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameAccReqAccessesAbsenceDashboard&>(f).RefreshFrame(a.Params()); })

VANTOR_SCREEN(
    QStringLiteral("TFrameAccReqAccessesTopEnteriesDetailsDashboard"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameAccReqAccessesTopEnteriesDetailsDashboard(h.Container, h.DestroyFrame, h.FrameShortcut, a.Params(), h.CreditsShortcut);
    },
    [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameAccReqAccessesTopEnteriesDetailsDashboard&>(f).RefreshFrame(a.Params()); })

VANTOR_SCREEN(
    QStringLiteral("TFrameAccReqAccessesWeeklyAverageDashboard"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameAccReqAccessesWeeklyAverageDashboard(h.Container, h.DestroyFrame, h.FrameShortcut, a.Params(), h.CreditsShortcut);
    },
    [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameAccReqAccessesWeeklyAverageDashboard&>(f).RefreshFrame(a.Params()); })
