// The prospect editor and the record headers' tags as the running program
// builds them (the screen factory, the main window), not with parts a test
// injects: the personal data are the members' entity and consent frames, a
// save, a win, a loss and a reopening reach the open prospect lists, and a
// tag added on a member is a change the editor saves and warns about.

#include "CrmTestSupport.h"

#include "Crm.Widgets.h"
#include "Frame.Address.h"
#include "Frame.Entity.h"
#include "Frame.EntityRGPD.h"
#include "Frame.HeaderMemberV2.h"
#include "Frame.MenuOptions.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MyDialog.h"
#include "Frame.Prospec.CRUDV2.h"
#include "Frame.ProspecSearchV2.h"
#include "Frame.TagNames.h"
#include "Screen.Factory.h"
#include "Screen.Unbuilt.h"
#include "Shell.Openers.h"
#include "Shell.Workspace.h"
#include "View.Main.R7XOffice.h"
#include "ViewModel.Prospec.SearchV2.h"
#include "ViewModel.TagNames.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using CrmTest::WaitForTasks;
using CrmTest::WaitUntil;

// Typed key by key, as a person types.
void TypeInto(QWidget* aEdit, const QString& aText) {
    // Select all and Delete empty the field first, so aText replaces what the record had loaded
    // instead of being added to it. With an empty aText the field is just left cleared.
    aEdit->setFocus();
    QTest::keyClick(aEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(aEdit, Qt::Key_Delete);
    // Each character is sent as the event's text with Key_unknown, because letters such as "à" or
    // "ç" have no plain key code to click. The edit sees one key press and release per character,
    // so its change handling runs as it does while a person types.
    for (const QChar ch : aText) QTest::sendKeyEvent(QTest::Click, aEdit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Gives the tests two ways to an editor: Make builds one screen alone in a container, while
// Window() and the Open methods go through the tabs of a real main window. The second way is
// needed wherever one screen must hear of a change made in another.
class ProspecEditorProgram : public CrmTest::TCrmStandIn {
protected:
    void SetUp() override {
        TCrmStandIn::SetUp();
        // What the program's start does (other suites of this program clear it).
        InstallTagStripFactory();
    }
    // The screens and the window are destroyed before the base fixture is torn down, so no widget
    // of the test is left by the time TCrmStandIn::TearDown runs.
    void TearDown() override {
        FFrames.clear();
        FWindow.reset();
        TCrmStandIn::TearDown();
    }

    // A screen as the main window's factory builds it, in a container of its own.
    TfrFrame* Make(const QString& aScreen, TDBObject* aRecord) {
        // The checks in this method are EXPECT, since the ASSERT macros can only be used in
        // functions returning void. The explicit return below is what stops a null entry from
        // being used.
        const TScreenEntry* entry = TScreenFactory::Find(aScreen);
        EXPECT_NE(entry, nullptr) << aScreen.toStdString();
        if (!entry) return nullptr;
        auto container = std::make_unique<QWidget>();
        container->resize(1366, 768);
        TScreenHost host;
        host.Container = container.get();
        TScreenArgs args;
        args.SetRecord(aRecord);
        TfrFrame* frame = entry->Make(host, args);
        // No layout is set on the container here, so the frame is given the container's 1366 by
        // 768 by hand.
        frame->resize(container->size());
        container->show();
        // Loading goes on in tasks after the frame is made. Waiting here lets the tests read
        // loaded fields at once, and keeps the caller's local record alive for as long as the load
        // runs.
        EXPECT_TRUE(WaitForTasks());
        FFrames.push_back(std::move(container));
        return frame;
    }
    // An aId of 0 gives the editor for a new prospect. The result is null when the factory has no
    // such screen or builds another type, so callers assert on it before use.
    TFrameProspecCRUDV2* MakeProspecEditor(qint64 aId) {
        TProspecView view;
        view.SetId(aId);
        return dynamic_cast<TFrameProspecCRUDV2*>(Make(QStringLiteral("TFrameProspecCRUDV2"), &view));
    }
    // Looks the frame up by type and object name among all descendants of the editor, and gives
    // null when the program did not build one there.
    static TFrameEntity* Entity(TFrameProspecCRUDV2& aEditor) { return aEditor.findChild<TFrameEntity*>(QStringLiteral("Entity")); }
    static TFrameEntityRGPD* Consent(TFrameProspecCRUDV2& aEditor) {
        return aEditor.findChild<TFrameEntityRGPD*>(QStringLiteral("EntityRGPD"));
    }

    // Created at the first call and kept for the rest of the test, so a list and an editor opened
    // one after the other share the same workspace. Tests that only use Make never create a
    // window.
    TViewMainR7XOffice& Window() {
        if (!FWindow) {
            FWindow = std::make_unique<TViewMainR7XOffice>();
            FWindow->resize(1366, 768);
            FWindow->show();
        }
        return *FWindow;
    }
    // The prospect list of the side menu, opened by the main window.
    TFrameProspecSearchV2* OpenProspectList() {
        auto* list = dynamic_cast<TFrameProspecSearchV2*>(Window().OpenScreen(TShellOpeners::ProspecSearch()));
        EXPECT_TRUE(WaitForTasks());
        return list;
    }
    TFrameProspecCRUDV2* OpenProspect(qint64 aId) {
        TProspecView view;
        view.SetId(aId);
        Window().OpenRecord(&view, false);
        EXPECT_TRUE(WaitForTasks());
        // The editor is taken as the active frame, which relies on OpenRecord bringing the
        // record's page to the front. If another screen were active, the cast would give null and
        // the caller's assert would stop the test.
        return dynamic_cast<TFrameProspecCRUDV2*>(Window().ActiveFrame());
    }
    // Reads the rows of the list's view model, not the painted table. With aName given, the row
    // with that Id must also carry that name: a list still holding the old name gives false, which
    // tells a reloaded list from a stale one.
    static bool Lists(const TFrameProspecSearchV2& aList, qint64 aId, const QString& aName = QString()) {
        const auto* rows = aList.ViewModel()->adsData();
        for (int i = 0; i < rows->RowCount(); ++i)
            if (rows->Row(i)->FId == aId) return aName.isEmpty() || rows->Row(i)->FName == aName;
        return false;
    }

    // Owns the containers of the screens from Make. The raw frame pointers handed to the tests
    // stay usable until TearDown clears this.
    std::vector<std::unique_ptr<QWidget>> FFrames;
    std::unique_ptr<TViewMainR7XOffice> FWindow;
};

TEST_F(ProspecEditorProgram, ThePersonalDataAreTheEntityFramesWithConsentAndAddress) {
    const qint64 id = MakeProspec(QStringLiteral("Dados Completos"));
    TFrameProspecCRUDV2* editor = MakeProspecEditor(id);
    ASSERT_NE(editor, nullptr);
    TFrameEntity* entity = Entity(*editor);
    TFrameEntityRGPD* consent = Consent(*editor);
    ASSERT_NE(entity, nullptr);
    ASSERT_NE(consent, nullptr);
    // The cast is meant to fail: the frame the program puts in must not be the reduced personal
    // data type.
    EXPECT_EQ(dynamic_cast<TCrmPersonalData*>(editor->frmEntity), nullptr) << "not the small version";
    EXPECT_EQ(entity->edName()->text(), QStringLiteral("Dados Completos"));
    EXPECT_EQ(entity->edEmail()->text(), QStringLiteral("prospect@exemplo.pt"));
    // isVisibleTo asks whether the field would show if the editor did, so the answer does not
    // depend on which page or window is in front.
    EXPECT_FALSE(entity->edName2()->isVisibleTo(editor)) << "a prospect has no short name";
    ASSERT_NE(entity->frmAddressIdBi(), nullptr);
    EXPECT_TRUE(entity->frmAddressIdBi()->isVisibleTo(editor));
    EXPECT_TRUE(consent->chkDataProcessingAuth()->isVisibleTo(editor));
    EXPECT_TRUE(consent->chkMarketingPromotionsAuth()->isVisibleTo(editor));
    // The starting point for the checks below: a freshly loaded record offers nothing to save, so
    // a later enabled button can only come from the edits.
    EXPECT_FALSE(editor->frmMenuOptions->btnSave->isEnabled());

    // Consent, address and note are changes the editor saves.
    consent->chkMarketingPromotionsAuth()->click();
    // Checked after this single click, before the other edits, so the consent box alone has to
    // count as a change.
    EXPECT_TRUE(editor->HasUserChanges());
    EXPECT_TRUE(editor->frmMenuOptions->btnSave->isEnabled());
    consent->chkDataProcessingAuth()->click();
    TypeInto(entity->frmAddressIdBi()->edAddressDetail(), QStringLiteral("Rua das Flores, 12"));
    TypeInto(entity->frmAddressIdBi()->edCity(), QStringLiteral("Braga"));
    TypeInto(consent->mmNote(), QStringLiteral("Prefere contacto à tarde."));
    editor->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    // The dialog's text is only evaluated when the check fails, and then puts the editor's own
    // complaint in the test log.
    EXPECT_FALSE(editor->IsPopupOpen(TfrFrame::TBasePopup::Info)) << editor->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo().toStdString();
    EXPECT_FALSE(editor->IsPopupOpen(TfrFrame::TBasePopup::Error)) << editor->Dialog(TfrFrame::TBasePopup::Error)->MessageInfo().toStdString();
    EXPECT_FALSE(editor->HasUserChanges());
    // The consent flags are read from the Entity row that has the prospect's Id. One click on each
    // box must end as 1, so both boxes have to start unchecked.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"MarketingPromotionsAuth\" FROM \"Entity\" WHERE \"Id\" = ?"), {id}).toInt(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"DataProcessingAuth\" FROM \"Entity\" WHERE \"Id\" = ?"), {id}).toInt(), 1);

    // Read again by another editor: what was saved is shown.
    TFrameProspecCRUDV2* again = MakeProspecEditor(id);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(Consent(*again)->chkMarketingPromotionsAuth()->isChecked());
    EXPECT_TRUE(Consent(*again)->chkDataProcessingAuth()->isChecked());
    EXPECT_EQ(Consent(*again)->mmNote()->toPlainText(), QStringLiteral("Prefere contacto à tarde."));
    EXPECT_EQ(Entity(*again)->frmAddressIdBi()->edAddressDetail()->text(), QStringLiteral("Rua das Flores, 12"));
    EXPECT_EQ(Entity(*again)->frmAddressIdBi()->edCity()->text(), QStringLiteral("Braga"));
    // Filling the fields from the record must not count as editing, or each opened prospect would
    // at once offer to save.
    EXPECT_FALSE(again->HasUserChanges());
}

TEST_F(ProspecEditorProgram, TheEntityFramesCheckTheSaveAndFollowAConversion) {
    // A switched-off e-mail and a bad cell phone: only the cell phone is reported.
    TFrameProspecCRUDV2* editor = MakeProspecEditor(MakeProspec(QStringLiteral("Sem Email")));
    ASSERT_NE(editor, nullptr);
    Entity(*editor)->btnHasEmail()->click();
    // The button replaces the address by this text, which is not an e-mail address, and the save
    // below must still accept the field.
    EXPECT_EQ(Entity(*editor)->edEmail()->text(), QStringLiteral("Não tem"));
    TypeInto(Entity(*editor)->edCellPhone(), QStringLiteral("123"));
    editor->SaveOption();
    // No wait for tasks here: the check of the fields has to answer within SaveOption itself,
    // before any write is started.
    ASSERT_TRUE(editor->IsPopupOpen(TfrFrame::TBasePopup::Info));
    // The whole message is compared, so a further complaint about the e-mail would fail the test
    // as well.
    EXPECT_EQ(editor->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(),
              QStringLiteral("O campo Telemóvel não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado."));
    EXPECT_FALSE(editor->ViewModel()->IsWriting());

    // A prospect that became a member keeps its data as converted.
    TFrameProspecCRUDV2* converted = MakeProspecEditor(ProspecIdByName(QStringLiteral("Pedro Silva Sousa")));
    ASSERT_NE(converted, nullptr);
    // The entity frame is disabled as a whole, while in the consent frame the boxes are disabled
    // one by one and the note is only made read-only.
    EXPECT_FALSE(Entity(*converted)->isEnabled());
    EXPECT_FALSE(Consent(*converted)->chkMarketingPromotionsAuth()->isEnabled());
    EXPECT_FALSE(Consent(*converted)->chkDataProcessingAuth()->isEnabled());
    EXPECT_TRUE(Consent(*converted)->mmNote()->isReadOnly());
    // The counterpart: a prospect that is still open has the same controls enabled, so the checks
    // above cannot pass merely because they are disabled for everyone.
    TFrameProspecCRUDV2* open = MakeProspecEditor(ProspecIdByName(QStringLiteral("Tiago Moreira")));
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(Entity(*open)->isEnabled());
    EXPECT_TRUE(Consent(*open)->chkMarketingPromotionsAuth()->isEnabled());
    EXPECT_FALSE(Consent(*open)->mmNote()->isReadOnly());
}

TEST_F(ProspecEditorProgram, ANewProspectIsEnteredInTheEntityFrameAndListed) {
    TFrameProspecCRUDV2* editor = MakeProspecEditor(0);
    ASSERT_NE(editor, nullptr);
    TFrameEntity* entity = Entity(*editor);
    ASSERT_NE(entity, nullptr);
    TypeInto(entity->edName(), QStringLiteral("Novo Pelo Programa"));
    TypeInto(entity->edEmail(), QStringLiteral("novo@exemplo.pt"));
    TypeInto(entity->edCellPhone(), QStringLiteral("912000111"));
    editor->SaveOption();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(editor->IsPopupOpen(TfrFrame::TBasePopup::Info)) << editor->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo().toStdString();
    // The editor started with Id 0 and must take over the Id of the inserted row. The look-up by
    // name then confirms that both mean the same record.
    const qint64 id = editor->EntityId();
    ASSERT_NE(id, 0);
    EXPECT_EQ(ProspecIdByName(QStringLiteral("Novo Pelo Programa")), id);
    // After the first save of a new prospect the editor moves on to the commercial management page
    // by itself.
    EXPECT_EQ(editor->tcProspec->currentWidget(), editor->tiCommercialManagement);
}

TEST_F(ProspecEditorProgram, ASaveInTheEditorReloadsTheOpenProspectList) {
    const qint64 id = MakeProspec(QStringLiteral("Antes Da Gravação"));
    TFrameProspecSearchV2* list = OpenProspectList();
    ASSERT_NE(list, nullptr);
    // The old name has to be in the list first; otherwise finding the new one later would not
    // prove a reload.
    ASSERT_TRUE(Lists(*list, id, QStringLiteral("Antes Da Gravação")));
    TFrameProspecCRUDV2* editor = OpenProspect(id);
    ASSERT_NE(editor, nullptr);
    // The editor opens as a second page beside the list, so the list stays alive and the pointer
    // to it remains valid.
    EXPECT_EQ(Window().Workspace()->count(), 2);
    TypeInto(Entity(*editor)->edName(), QStringLiteral("Depois Da Gravação"));
    ASSERT_TRUE(editor->frmMenuOptions->btnSave->isEnabled());
    editor->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    // Nothing in the test asks the list to search again, so the new name can only arrive through
    // the save in the editor.
    EXPECT_TRUE(Lists(*list, id, QStringLiteral("Depois Da Gravação")));
}

TEST_F(ProspecEditorProgram, WonLostAndReopenedReachTheOpenProspectList) {
    const qint64 id = MakeProspec(QStringLiteral("Negócio Em Curso"));
    TFrameProspecSearchV2* list = OpenProspectList();
    ASSERT_NE(list, nullptr);
    // The rest of the test depends on this filter: a won or lost prospect drops out of the rows
    // only because the list shows open deals.
    ASSERT_TRUE(list->rbOpen->isChecked());
    ASSERT_TRUE(Lists(*list, id));
    TFrameProspecCRUDV2* editor = OpenProspect(id);
    ASSERT_NE(editor, nullptr);

    // Won: it leaves the list of open deals.
    editor->lbiWinClick();
    // The click only opens the confirmation. The status changes after its first button is pressed
    // and the tasks have finished.
    ASSERT_TRUE(editor->gplConfirmWin->IsOpen());
    editor->ffrmConfirmWinMyDialog->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(editor->ViewModel()->Prospec()->ProspectStatusId(), int(TProspectStatus::psWin));
    EXPECT_FALSE(Lists(*list, id));

    // Reopened: back in it.
    editor->lbiReOpenOrChangeStatusClick();
    ASSERT_TRUE(editor->gplConfirmReOpen->IsOpen());
    editor->ffrmConfirmReOpenMyDialog->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(Lists(*list, id));

    // Lost with a reason: out again.
    editor->lbiLostClick();
    ASSERT_TRUE(editor->gplConfirmLost->IsOpen());
    editor->FfrmSmallSearchStatusRC->StartSearch();
    // The reasons are loaded in the background after StartSearch, so Pick has to wait until the
    // wanted one is shown.
    ASSERT_TRUE(WaitUntil([&] { return editor->FfrmSmallSearchStatusRC->ShownTexts().contains(QStringLiteral("Preço")); }));
    ASSERT_TRUE(editor->FfrmSmallSearchStatusRC->Pick(QStringLiteral("Preço")));
    QTest::mouseClick(editor->btnConfirmLost, Qt::LeftButton);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(editor->ViewModel()->Prospec()->ProspectStatusId(), int(TProspectStatus::psLost));
    EXPECT_FALSE(Lists(*list, id));
}

// The main window passes a prospect changed elsewhere (a member made from
// it) to its open editor, which reloads.
TEST_F(ProspecEditorProgram, AnOpenEditorReloadsWhenTheMainWindowIsTold) {
    const qint64 id = MakeProspec(QStringLiteral("Mudado Noutro Lado"));
    TFrameProspecCRUDV2* editor = OpenProspect(id);
    ASSERT_NE(editor, nullptr);
    // Written straight to the database, past the editor and its view model, so the editor still
    // holds the old name until it is told.
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"Name\" = ? WHERE \"Id\" = ?"), {QStringLiteral("Nome Novo"), id});
    BroadcastRefreshProspec(int(id));
    ASSERT_TRUE(WaitForTasks());
    // Both the field and the view model's record are checked, since a reload has to renew the two
    // together.
    EXPECT_EQ(Entity(*editor)->edName()->text(), QStringLiteral("Nome Novo"));
    EXPECT_EQ(editor->ViewModel()->Prospec()->Name(), QStringLiteral("Nome Novo"));
}

TEST_F(ProspecEditorProgram, ThePartsStillMissingAreListedAsUnbuilt) {
    const QList<TUnbuiltPlace> places = TUnbuilt::Collect();
    // The place must match as well as the name, so a part of the same name reported by another
    // screen does not count for the prospect editor.
    auto listed = [&](const QString& aName) {
        for (const TUnbuiltPlace& p : places)
            if (p.Name == aName && p.ReachedFrom.startsWith(QStringLiteral("Ficha de prospect: "))) return true;
        return false;
    };
    EXPECT_TRUE(TUnbuilt::Sources().contains(QStringLiteral("Ficha de prospect")));
    // Built and given to the editor by the program: not listed.
    EXPECT_FALSE(listed(QStringLiteral("TFrameEntity")));
    EXPECT_FALSE(listed(QStringLiteral("RefreshGenericSearch")));
    // Each factory left unset is listed while it is unset, and only then.
    const TProspecEditorParts& program = ProgramProspecEditorParts();
    // Compared with the actual state of the program's factories, not with a fixed answer: the
    // check holds both before and after a factory is supplied, and fails if the listing and the
    // factory disagree.
    EXPECT_EQ(listed(QStringLiteral("TFrameNotAccCRUD")), !program.NotesTab);
    EXPECT_EQ(listed(QStringLiteral("TFrameTaskXCRUDV2")), !program.TaskEditor);
    // The message panel: the editor's own, or the one the messaging area installs for every host.
    const bool panel = program.SendPanel || ProgramSendMailingPanelMaker();
    EXPECT_EQ(listed(QStringLiteral("TFrameSendMailingV2")), !panel);

    TProspecEditorParts none;
    // With nothing set, five parts are unbuilt. An installed messaging panel maker covers the
    // message panel even without a SendPanel, which leaves 5 - 1 = 4.
    EXPECT_EQ(UnbuiltProspecEditorParts(none).size(), ProgramSendMailingPanelMaker() ? 4 : 5);
    TProspecEditorParts all = program;
    all.NotesTab = [](QWidget*, const TNotesTabHost&) -> iNotesTab* { return nullptr; };
    all.TaskEditor = [](QWidget*, std::function<void()>, std::function<void()>) -> iProspecTaskEditor* { return nullptr; };
    all.SendPanel = [](QWidget*, std::function<void()>, std::function<void()>, std::function<void(int)>) -> iSendMailingPanel* {
        return nullptr;
    };
    EXPECT_TRUE(UnbuiltProspecEditorParts(all).isEmpty());
}

// ---------------------------------------------------------------- tags in the member header

class MemberHeaderTags : public ProspecEditorProgram {
protected:
    // Takes the lowest Id among the members whose entity is not disabled; a member and its entity
    // share the Id. Without such a member, min gives NULL, which becomes 0.
    static qint64 DemoMember() {
        return Scalar(QStringLiteral("SELECT min(m.\"Id\") FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                                     "WHERE e.\"Disabled\" = 0"))
            .toLongLong();
    }
    static TFrameTagNames* Strip(TFrameMemberCRUD& aEditor) {
        return dynamic_cast<TFrameTagNames*>(aEditor.frmHeaderEntity()->frmTagNames());
    }
    // The add button, then the catalogue row of the tag, as a person clicks.
    static bool AddTag(TFrameTagNames& aStrip, const QString& aTag) {
        // The strip may still be building its chips, so the button is waited for. A failed EXPECT
        // does not leave the method, hence the null check that follows.
        EXPECT_TRUE(WaitUntil([&] { return aStrip.AddButton() != nullptr; })) << "no add button";
        if (!aStrip.AddButton()) return false;
        aStrip.AddButton()->click();
        EXPECT_TRUE(WaitForTasks());
        EXPECT_FALSE(aStrip.pppTagSearch()->isHidden()) << "the catalogue did not open";
        if (aStrip.pppTagSearch()->isHidden()) return false;
        for (int i = 0; i < aStrip.lvTag()->count(); ++i) {
            // A row's text may hold more than the tag's name, so containing it is enough and the
            // first such row is taken.
            if (!aStrip.lvTag()->item(i)->text().contains(aTag)) continue;
            QListWidgetItem* item = aStrip.lvTag()->item(i);
            // visualItemRect is relative to the viewport. A row further down would lie outside it
            // and the click would miss, so the row is scrolled into view first.
            aStrip.lvTag()->scrollToItem(item);
            // An item view receives its mouse events on the viewport, not on the list widget
            // itself. A true result means the row was clicked; the catalogue is left open, and
            // callers close it when they go on with the host.
            QTest::mouseClick(aStrip.lvTag()->viewport(), Qt::LeftButton, {}, aStrip.lvTag()->visualItemRect(item).center());
            return true;
        }
        return false;
    }
};

TEST_F(MemberHeaderTags, ATagAddedOrRemovedIsAChangeTheEditorSaves) {
    const qint64 id = DemoMember();
    ASSERT_GT(id, 0);
    // Clears whatever tags the member has, so the expected text below can be exact.
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"TagNames\" = NULL WHERE \"Id\" = ?"), {id});
    TMemberView member;
    member.SetId(id);
    auto* editor = dynamic_cast<TFrameMemberCRUD*>(Make(QStringLiteral("TFrameMemberCRUD"), &member));
    ASSERT_NE(editor, nullptr);
    // Make has already waited for tasks, but the editor's own loading state must end too before
    // "no changes" means anything.
    ASSERT_TRUE(WaitUntil([&] { return !editor->IsLoadingData(); }));
    ASSERT_TRUE(WaitForTasks());
    ASSERT_FALSE(editor->HasUserChanges());
    ASSERT_FALSE(editor->frmMenuOptions()->btnSave->isEnabled());
    TFrameTagNames* strip = Strip(*editor);
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(AddTag(*strip, QStringLiteral("OURO")));
    // Each tag is stored as "#", its name and ";", so a single OURO on an empty record gives
    // "#OURO;".
    EXPECT_EQ(strip->TagNames(), QStringLiteral("#OURO;"));
    EXPECT_TRUE(editor->HasUserChanges());
    EXPECT_TRUE(editor->frmMenuOptions()->btnSave->isEnabled()) << "\"Guardar\"";
    // The catalogue opened over the editor, not over some other window.
    EXPECT_TRUE(editor->isAncestorOf(strip->pppTagSearch()));
    strip->btnCloseTagSearchClick();

    editor->frmMenuOptions()->btnSave->click();
    ASSERT_TRUE(WaitUntil([&] { return !editor->IsLoadingData(); }));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"TagNames\" FROM \"Entity\" WHERE \"Id\" = ?"), {id}).toString(), QStringLiteral("#OURO;"));
    EXPECT_FALSE(editor->frmMenuOptions()->btnSave->isEnabled());

    // Removing the chip (its mark at the right) is a change too.
    ASSERT_TRUE(WaitUntil([&] { return strip->Chips().size() == 2; }));
    TTagChip* chip = strip->Chips().first();
    ASSERT_EQ(chip->TagName(), QStringLiteral("OURO"));
    // The point is 8 pixels in from the right edge at half height: on a chip 60 wide and 20 high
    // that is (52, 10), on the removing mark.
    QTest::mouseClick(chip, Qt::LeftButton, {}, QPoint(chip->width() - 8, chip->height() / 2));
    // QString compares a null and an empty string as equal, so either one passes as "no tags
    // left".
    EXPECT_EQ(strip->TagNames(), QString());
    EXPECT_TRUE(editor->HasUserChanges());
    EXPECT_TRUE(editor->frmMenuOptions()->btnSave->isEnabled());
}

TEST_F(MemberHeaderTags, AnUnsavedTagMakesTheMainWindowAskBeforeClosing) {
    const qint64 id = DemoMember();
    TMemberView member;
    member.SetId(id);
    Window().OpenRecord(&member, false);
    ASSERT_TRUE(WaitForTasks());
    auto* editor = dynamic_cast<TFrameMemberCRUD*>(Window().ActiveFrame());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return !editor->IsLoadingData(); }));
    TFrameTagNames* strip = Strip(*editor);
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(AddTag(*strip, QStringLiteral("NOVO")));
    strip->btnCloseTagSearchClick();
    const int index = Window().Workspace()->currentIndex();
    // With unsaved changes this only raises the question, so the page must still be counted until
    // the dialog is answered.
    Window().BeforeClosePage(index);
    EXPECT_TRUE(Window().IsCloseTabConfirmationShown());
    EXPECT_EQ(Window().Workspace()->count(), 1);
    // The first button confirms the closing, and the page is gone as soon as the click returns.
    Window().CloseTabDialog()->btn1->click();
    EXPECT_EQ(Window().Workspace()->count(), 0);
}

// A strip given its host's layer opens the catalogue there, tells the host,
// and takes the catalogue along when it goes.
TEST_F(MemberHeaderTags, TheCatalogueLivesOnTheHostsLayerWhileTheStripLives) {
    // Counts only the Modified notices, so other states the strip may report do not disturb the
    // expected count of one.
    struct TCount : iObserver {
        int Calls = 0;
        void Update(TStateObj aState) override { Calls += aState == TStateObj::Modified ? 1 : 0; }
    } observer;
    QWidget layer;
    layer.resize(800, 600);
    // Made without a parent widget, so nothing else deletes it: the test does so itself, while the
    // layer and the observer still exist.
    auto* strip = new TFrameTagNames(nullptr, nullptr, nullptr, QStringLiteral("TTag"), false);
    strip->SetTagHost(&observer, &layer);
    EXPECT_EQ(strip->pppTagSearch()->parentWidget(), &layer);
    strip->Refresh(QString(), false, true);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(AddTag(*strip, QStringLiteral("NOVO")));
    EXPECT_EQ(observer.Calls, 1);
    // A QPointer turns null when its widget is destroyed. The catalogue is a child of the layer,
    // which is still alive at the last check, so only the strip's destruction can have removed it.
    const QPointer<QWidget> popup = strip->pppTagSearch();
    delete strip;
    EXPECT_TRUE(popup.isNull());
}

}  // namespace
