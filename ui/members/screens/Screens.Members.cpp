// The member editor as the main window opens it: new from the shortcut, or
// for a member record (a member, its list row, a trainer's or a
// nutritionist's member).

#include "DB.Schema.h"
#include "Frame.Member.CRUD.h"
#include "Screen.Factory.h"

namespace {

TfrFrame* MakeMemberEditor(const TScreenHost& h, const TScreenArgs& a) {
    // A new member made from a prospect (the editor reads its id at once).
    TProspecView prospect;
    const qint64 prospectId = a.Value(QStringLiteral("ProspecForConvert"), 0).toLongLong();
    prospect.SetId(prospectId);
    // The "converted from" link opens the prospect like any record.
    return new TFrameMemberCRUD(h.Container, a.Record(), h.DestroyFrame, h.FrameShortcut, h.SetTitle, nullptr, nullptr, nullptr,
                                h.FrameShortcut, h.CreditsShortcut, prospectId > 0 ? &prospect : nullptr);
}

qint64 MemberShown(const TfrFrame& f) { return static_cast<const TFrameMemberCRUD&>(f).MemberId(); }

}  // namespace

VANTOR_SCREEN(QStringLiteral("TFrameMemberCRUD"), &MakeMemberEditor, {}, {}, &MemberShown)
VANTOR_SCREEN(QStringLiteral("Editor.TMember"), &MakeMemberEditor, {}, {}, &MemberShown)
VANTOR_SCREEN(QStringLiteral("Editor.TMemberView"), &MakeMemberEditor, {}, {}, &MemberShown)
VANTOR_SCREEN(QStringLiteral("Editor.TMemberWithTrainer"), &MakeMemberEditor, {}, {}, &MemberShown)
VANTOR_SCREEN(QStringLiteral("Editor.TMemberWithNutrio"), &MakeMemberEditor, {}, {}, &MemberShown)
