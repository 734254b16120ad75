#pragma once
// The notes tab in the member editor's slot: counts the member's notes for
// the tab's caption each time the editor reads the member, and loads the
// list when the tab is shown.

#include "Frame.h"
#include "iMember.SubFrame.h"

#include <QPointer>

class TFrameMemberCRUD;
class TFrameNotAccCRUD;
class TViewModelMemberCRUD;

class TMemberNotesSlot : public TfrFrame, public iMemberSubFrame, public iMemberLoaded {
    Q_OBJECT
public:
    TMemberNotesSlot(QWidget* aParent, TFrameMemberCRUD& aEditor);

    TFrameNotAccCRUD* Notes() const { return FNotes; }
    // iMemberSubFrame: the tab is shown, the list loads.
    void SetMemberViewModel(TViewModelMemberCRUD* aViewModel) override { FMemberViewModel = aViewModel; }
    void ShowMember() override;
    // iMemberLoaded: the count for the caption.
    void MemberLoaded(qint32 aMemberId) override;

private:
    QPointer<TFrameMemberCRUD> FEditor;
    TViewModelMemberCRUD* FMemberViewModel = nullptr;
    TFrameNotAccCRUD* FNotes;
};
