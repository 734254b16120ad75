/*
 * Adapts a notes frame to the member editor's slot. ShowMember and MemberLoaded make the same
 * RefreshFrame call and differ in its second argument; a missing member, or one whose id is still
 * 0, goes in as an empty TNotesEntity.
 */
#include "Frame.NotAcc.MemberSlot.h"

#include "DB.Schema.h"
#include "Frame.Member.CRUD.h"
#include "Frame.NotAcc.CRUD.h"
#include "ViewModel.Member.CRUD.h"

#include <QTabWidget>
#include <QVBoxLayout>

TMemberNotesSlot::TMemberNotesSlot(QWidget* aParent, TFrameMemberCRUD& aEditor) : TfrFrame(aParent), FEditor(&aEditor) {
    setObjectName(QStringLiteral("NotAccSlot"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    TNotesTabHost host;
    host.Observer = nullptr;
    host.Mode = TNotesTabMode::AccessAndComments;
    host.EditPermission = 51;
    host.ShowHelp = false;
    // The notes frame holds this callback, so it captures a QPointer, which turns null once the
    // editor is destroyed.
    QPointer<TFrameMemberCRUD> editor(&aEditor);
    host.SetTitle = [editor](const QString& aCount) {
        if (editor) editor->tcClient()->setTabText(TFrameMemberCRUD::tiNotity, NotesTab::Caption(QStringLiteral("Notas"), aCount));
    };
    FNotes = new TFrameNotAccCRUD(this, host);
    box->addWidget(FNotes);
}

void TMemberNotesSlot::ShowMember() {
    const TMember* m = FMemberViewModel ? FMemberViewModel->Member() : nullptr;
    FNotes->RefreshFrame(m && m->Id() != 0 ? NotesEntityOf(m) : TNotesEntity{}, true);
}

void TMemberNotesSlot::MemberLoaded(qint32) {
    const TMember* m = FMemberViewModel ? FMemberViewModel->Member() : nullptr;
    // A read that ends while another tab is current passes false.
    const bool shown = FEditor && FEditor->tcClient()->currentIndex() == TFrameMemberCRUD::tiNotity;
    FNotes->RefreshFrame(m && m->Id() != 0 ? NotesEntityOf(m) : TNotesEntity{}, shown);
}
