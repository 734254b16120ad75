// The access area's screens as the program opens them: the notes tab in
// every host that shows a member or a prospect (the member editor, the
// prospect editor, the sales screen, the training page and the nutrition
// record), and the editors of access zones and devices (from their lists,
// "Novo" or a record link).

#include "DB.Schema.h"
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
