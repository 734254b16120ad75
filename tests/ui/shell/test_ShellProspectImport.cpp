// A new member filled from a won prospect through the program's own
// prospect list: only won prospects, one already made a member refused.

#include "DB.Client.Prospec.h"
#include "Frame.Custom.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MyDialog.h"
#include "Frame.ProspecSearchV2.h"
#include "Shell.Openers.h"
#include "ShellTestUtil.h"
#include "View.Main.R7XOffice.h"
#include "Ui.Widgets.h"
#include "ViewModel.Member.CRUD.h"
#include "ViewModel.Prospec.SearchV2.h"
#include "Shell.Workspace.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Owns the editor of the test that builds one by hand; the test that works through the main window
// leaves the pointer empty.
class ShellProspectImport : public ShellTest::ShellStandIn {
protected:
    // The editor goes before the base fixture is torn down, so no screen outlives what
    // ShellStandIn set up for it. Resetting an empty pointer does nothing.
    void TearDown() override {
        FEditor.reset();
        ShellStandIn::TearDown();
    }
    std::unique_ptr<TFrameMemberCRUD> FEditor;
};

// Exact, case-sensitive match on the name; the first row wins when two share it. The answer is -1
// when none matches, so a caller must check it before passing it to Row().
int RowNamed(const TViewModelProspecSearchV2& aVM, const QString& aName) {
    for (int i = 0; i < aVM.adsData()->RowCount(); ++i)
        if (aVM.adsData()->Row(i)->FName == aName) return i;
    return -1;
}

TEST_F(ShellProspectImport, TheWonProspectListFillsTheNewMember) {
    FEditor = std::make_unique<TFrameMemberCRUD>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr);
    TFrameMemberCRUD& e = *FEditor;
    e.resize(1366, 768);
    e.show();
    // The sub-frame is asked for and clicked only once the editor has stopped loading.
    ASSERT_TRUE(ShellTest::WaitFor([&] { return !e.IsLoadingData(); }));
    auto* code = dynamic_cast<TFrameCustom*>(e.SubFrame(TFrameMemberCRUD::sfCustom));
    ASSERT_NE(code, nullptr);
    code->btnConvertProspect()->click();

    auto* list = e.findChild<TFrameProspecSearchV2*>(QStringLiteral("ffrmProspecSearchMbr"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(e.gplSelectProspect()->IsOpen());
    EXPECT_TRUE(list->rbWin->isChecked());
    // isHidden() is true only for a widget hidden in its own right, whereas isVisible() is also
    // false when just a parent is hidden. So this proves the list itself took the button away.
    EXPECT_TRUE(list->btnNew->isHidden());
    EXPECT_TRUE(list->btnImportFile->isHidden());
    ASSERT_TRUE(ShellTest::Settle());
    const TViewModelProspecSearchV2& vm = *list->ViewModel();
    // Without this, an empty list would pass the loop below with nothing checked.
    ASSERT_GT(vm.adsData()->RowCount(), 0);
    for (int i = 0; i < vm.adsData()->RowCount(); ++i)
        EXPECT_EQ(vm.adsData()->Row(i)->FProspectStatusId, int(TProspectStatus::psWin)) << vm.adsData()->Row(i)->FName.toStdString();

    // One already made a member is refused with its code.
    int converted = -1;
    // A filled customer code marks a prospect already made a member. The scan stops at the first
    // such row, and converted stays -1 if there is none.
    for (int i = 0; i < vm.adsData()->RowCount() && converted < 0; ++i)
        if (!vm.adsData()->Row(i)->FCustomCod.isEmpty()) converted = i;
    ASSERT_GE(converted, 0);
    list->GridLinkClicked(converted, QStringLiteral("IdLink"));
    EXPECT_TRUE(list->IsPopupOpen(TfrFrame::TBasePopup::Info));
    // The refused pick must leave the name empty; the wait after the second pick also relies on
    // that, as it takes a filled name for the sign that the prospect arrived.
    EXPECT_TRUE(e.ViewModel()->Member()->Name().isEmpty());
    list->AutoHideDialog();

    const int pedro = RowNamed(vm, QStringLiteral("Pedro Almeida"));
    ASSERT_GE(pedro, 0);
    // Kept before the pick, so the later comparison does not depend on what the list holds by
    // then.
    const qint64 pedroId = vm.adsData()->Row(pedro)->FId;
    list->GridLinkClicked(pedro, QStringLiteral("IdLink"));
    ASSERT_TRUE(ShellTest::WaitFor([&] { return !e.ViewModel()->Member()->Name().isEmpty(); }));
    ASSERT_TRUE(ShellTest::Settle());
    const TMember* m = e.ViewModel()->Member();
    EXPECT_EQ(m->Name(), QStringLiteral("Pedro Almeida"));
    EXPECT_EQ(m->Email().ValueOrDefault(), QStringLiteral("pedro.almeida@exemplo.pt"));
    EXPECT_EQ(m->CellPhone().ValueOrDefault(), QStringLiteral("918901237"));
    EXPECT_EQ(e.ViewModel()->ProspecId(), qint32(pedroId));
    EXPECT_FALSE(e.gplSelectProspect()->IsOpen());
}

// The prospect editor's conversion opens a new member made from the
// prospect; its "converted from" link opens the prospect again.
TEST_F(ShellProspectImport, AConvertedProspectOpensANewMemberFilledFromIt) {
    TViewMainR7XOffice window;
    window.resize(1366, 768);
    window.show();
    TDBClientProspec prospects;
    const TDBList<TSortBy> noSort;
    const qint32 all = -9999999;
    const auto found = prospects.GetAllByGenericFilter(QStringLiteral("Pedro Almeida"), 1, all, all, all, all, all, all, all, true,
                                                       10, 0, noSort, 0, TDateTime(), TDateTime());
    ASSERT_TRUE(found && !found->IsEmpty());
    // Only the key is set here, so the name expected in the editor below cannot have come from
    // this record.
    TProspecView prospect;
    prospect.SetId(found->At(0)->Id());
    auto* e = qobject_cast<TFrameMemberCRUD*>(window.OpenScreen(TShellOpeners::ShowFrameMember(nullptr, &prospect, false)));
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(ShellTest::WaitFor([&] { return !e->IsLoadingData(); }));
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_EQ(e->ViewModel()->Member()->Name(), QStringLiteral("Pedro Almeida"));
    EXPECT_EQ(e->ViewModel()->ProspecId(), qint32(prospect.Id()));
    // Key 0: the member is filled in but not yet saved.
    EXPECT_EQ(e->MemberId(), 0);
    // Its phone and e-mail are the prospect's own: leaving them names no other record.
    const auto infos = [e] {
        QStringList out;
        // findChildren() returns descendants only, so the editor is added by hand to have its own
        // message read too.
        QList<TfrFrame*> frames = e->findChildren<TfrFrame*>();
        frames << e;
        for (TfrFrame* f : frames)
            if (f->IsPopupOpen(TfrFrame::TBasePopup::Info)) out << f->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo();
        return out.join(QLatin1Char('\n'));
    };
    EXPECT_FALSE(infos().contains(QStringLiteral("Pedro Almeida"))) << infos().toStdString();
    for (const char* field : {"edCellPhone", "edEmail"}) {
        auto* edit = e->findChild<QLineEdit*>(QString::fromLatin1(field));
        ASSERT_NE(edit, nullptr) << field;
        // A field that is not on screen cannot take the focus, so it is passed over.
        if (!edit->isVisible()) continue;
        edit->setFocus(Qt::MouseFocusReason);
        // Tab moves the focus on, as a user leaving the field would, which sets off whatever check
        // runs at that point.
        QTest::keyClick(edit, Qt::Key_Tab);
        ASSERT_TRUE(ShellTest::Settle());
        EXPECT_FALSE(infos().contains(QStringLiteral("Pedro Almeida"))) << field << ": " << infos().toStdString();
    }

    // Counted before the click: one more afterwards shows the prospect opened in a tab of its own,
    // not in place of the member.
    const int tabs = window.Workspace()->count();
    e->lblFromProspecIdClick();
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_EQ(window.Workspace()->count(), tabs + 1);
    // Compares the exact class name, so a subclass would not pass as it would with qobject_cast.
    EXPECT_EQ(window.ActiveFrame()->metaObject()->className(), QStringLiteral("TFrameProspecCRUDV2"));
}

}  // namespace
