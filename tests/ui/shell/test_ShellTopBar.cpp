// The top bar: the client search's two states and its column, the card
// field, the popups, and what reaches the main window.

#include "Enum.Translator.h"
#include "Frame.CalendarV2.h"
#include "Frame.Placeholder.h"
#include "Frame.EntitySearch.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MemberSearch.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SelectClient.h"
#include "Frame.SmallSearchForPopup.h"
#include "Screen.Factory.h"
#include "Shell.TopBar.h"
#include "Shell.Workspace.h"
#include "ShellTestUtil.h"
#include "Sys.InitApp.h"
#include "Ui.AnchoredPopup.h"
#include "View.Main.R7XOffice.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Works the top bar inside a shown main window and checks both the bar's own state and what the
// window does in answer: a client picker filled, an editor selected, a menu or the help desk
// shown. Tests call the bar's click handlers directly or press the real buttons and keys, then
// read the state back. Lists and some openings finish later than the click, so those results are
// waited for. The bar belongs to the window, and FBar may not be used once the window is gone.
class ShellTopBar : public ShellTest::ShellStandIn {
protected:
    void SetUp() override {
        ShellStandIn::SetUp();
        FWindow = std::make_unique<TViewMainR7XOffice>();
        FWindow->resize(1366, 768);
        // Shown, and at a fixed size, because the tests look at visibility, focus and the place of
        // a popup.
        FWindow->show();
        FBar = FWindow->TopBar();
    }
    void TearDown() override {
        FWindow.reset();
        ShellStandIn::TearDown();
    }
    std::unique_ptr<TViewMainR7XOffice> FWindow;
    TShellTopBar* FBar = nullptr;
};

// Expected texts come from the same translator the program has, so the list comparison below tests
// which columns there are and in what order, not their wording.
QString ColumnText(TSearchColumnForCustom aColumn) { return TEnumTranslator::Translate(aColumn); }

// The column list's texts, as it shows them.
QStringList ColumnRows(TFrameSmallSearchForPopup* aList) {
    QStringList texts;
    for (const TLookupRow& r : aList->Rows().Rows) texts << r.Text;
    return texts;
}

TEST_F(ShellTopBar, TheColumnPickerListsTheSearchableColumnsAndSetsTheSearchColumn) {
    TFrameSearchWithButtonAndPopup* picker = FBar->ffrmSmallSearchColumnFilterSmall();
    TFrameSmallSearchForPopup* list = FBar->ffrmSmallSearchColumnFilterSmallOS();
    EXPECT_EQ(picker->btnObjctId->text(), QStringLiteral("Código ou Nome"));
    FBar->btnSearchEntityClick();
    ASSERT_TRUE(FBar->IsColumnPickerShown());

    // Its button drops the list, the current column chosen.
    picker->btnObjctId->click();
    EXPECT_TRUE(picker->IsSearching());
    EXPECT_TRUE(picker->pppObjectSearch()->IsOpen());
    // The rows arrive after the list has opened, so they are waited for; reading at once could
    // find none.
    ASSERT_TRUE(ShellTest::WaitFor([&] { return !list->Rows().Rows.empty(); }));
    // The order matters as well as the contents: the default column comes first, which is why row
    // 0 is the one expected to be marked.
    const QStringList columns = {ColumnText(TSearchColumnForCustom::scfCustomCodName), ColumnText(TSearchColumnForCustom::scfPhone),
                                 ColumnText(TSearchColumnForCustom::scfEmail), ColumnText(TSearchColumnForCustom::scfTaxPayerNumber),
                                 ColumnText(TSearchColumnForCustom::scfIBAN),
                                 ColumnText(TSearchColumnForCustom::scfMandateIdentification),
                                 ColumnText(TSearchColumnForCustom::scfBICSWIFT)};
    EXPECT_EQ(ColumnRows(list), columns);
    EXPECT_EQ(list->Rows().Preselected, 0);

    // Picked: the column, the button's text and the prompt; the list closes.
    list->PickRow(int(ColumnRows(list).indexOf(ColumnText(TSearchColumnForCustom::scfEmail))));
    // PickRow takes a place in the list, while the bar keeps the column's enum value. The row is
    // looked up by its text, so the two numberings need not agree.
    EXPECT_EQ(FBar->SearchColumnId(), int(TSearchColumnForCustom::scfEmail));
    EXPECT_EQ(picker->btnObjctId->text(), QStringLiteral("E-Mail"));
    EXPECT_EQ(FBar->edtSearchClient()->placeholderText(), TShellTopBar::SearchPrompt);
    EXPECT_FALSE(picker->IsSearching());
    EXPECT_FALSE(picker->pppObjectSearch()->IsOpen());

    // Opened again: the chosen column is the one marked.
    picker->btnObjctId->click();
    // Preselected is a row number and may be negative when nothing is marked, so that case gives
    // empty text instead of an index out of range. The wait below is for the marked text and not
    // for rows, since rows from the first opening could satisfy it too early.
    auto marked = [list] {
        const int row = list->Rows().Preselected;
        return row >= 0 ? list->Rows().Rows[std::size_t(row)].Text : QString();
    };
    EXPECT_TRUE(ShellTest::WaitFor([&] { return marked() == QStringLiteral("E-Mail"); }, 3000)) << marked().toStdString();
    picker->EndSearch();

    // Anything but a customer column is not taken.
    TEnumForBinding other(int(TSearchColumnForCustom::scfIBAN), QStringLiteral("IBAN"), QString(), QStringLiteral("TSearchColumnForProspec"));
    // The entry carries a valid column number but the type name of the prospects' columns, so a
    // check of the number alone would wrongly accept it. The second attempt carries a record and
    // no entry at all. E-Mail has to survive both.
    TSearchedObject picked;
    picked.Entry = &other;
    FBar->SearchObject(picked);
    TClub club;
    TSearchedObject record;
    record.Object = &club;
    FBar->SearchObject(record);
    EXPECT_EQ(FBar->SearchColumnId(), int(TSearchColumnForCustom::scfEmail));
}

TEST_F(ShellTopBar, TheClientSearchOpensWithTheDefaultColumnAndRunsOnEnter) {
    EXPECT_EQ(FBar->SearchGlyph(), TShellTopBar::SearchClosedImage);
    EXPECT_FALSE(FBar->IsColumnPickerShown());
    // Sets the column as a pick from the list would, without opening the list. The entry lives
    // only as long as this call.
    auto pick = [this](TSearchColumnForCustom aColumn) {
        TEnumForBinding entry(int(aColumn), ColumnText(aColumn), QString(), QStringLiteral("TSearchColumnForCustom"));
        TSearchedObject picked;
        picked.Entry = &entry;
        FBar->SearchObject(picked);
    };
    // A click into the closed field opens it with the default column.
    pick(TSearchColumnForCustom::scfPhone);
    // The phone column was picked while the search was closed, so the 0 expected below can only
    // come from the opening putting the default back.
    FBar->edtSearchClientClick();
    ASSERT_TRUE(ShellTest::WaitFor([&] { return FBar->SearchGlyph() == TShellTopBar::SearchOpenImage; }, 2000));
    EXPECT_EQ(FBar->SearchColumnId(), 0);
    EXPECT_EQ(FBar->ffrmSmallSearchColumnFilterSmall()->btnObjctId->text(), QStringLiteral("Código ou Nome"));
    EXPECT_TRUE(FBar->IsColumnPickerShown());
    EXPECT_FALSE(FBar->sebSearchClient()->isHidden());
    // A click while it is open changes nothing.
    pick(TSearchColumnForCustom::scfTaxPayerNumber);
    // The tax number column was picked while the search is open, so a click that wrongly opened it
    // again would show as a return to 0. The events are processed first, to let such a late change
    // happen before the check.
    FBar->edtSearchClientClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(FBar->SearchColumnId(), int(TSearchColumnForCustom::scfTaxPayerNumber));

    // Attached after the opening and the picks, so the one signal counted is the one from Enter.
    QSignalSpy spy(FBar, &TShellTopBar::ClientSearchRequested);
    FBar->edtSearchClient()->setText(QStringLiteral("Ana"));
    QTest::keyClick(FBar->edtSearchClient(), Qt::Key_Return);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Ana"));
    EXPECT_EQ(spy.at(0).at(1).toInt(), int(TSearchColumnForCustom::scfTaxPayerNumber));
    // The bar closes and empties itself once it has passed the search on; the text and the column
    // are checked from the signal, which keeps its own copy of them.
    EXPECT_EQ(FBar->SearchGlyph(), TShellTopBar::SearchClosedImage);
    EXPECT_FALSE(FBar->IsColumnPickerShown());
    EXPECT_TRUE(FBar->edtSearchClient()->text().isEmpty());
    // The client picker searches the text in the chosen column.
    TFrameMemberSearch* search = FWindow->SelectClient()->frmCustomSearch();
    // The window has handed the request on: text and column both reach the picker's own search.
    EXPECT_EQ(search->edtMember->text(), QStringLiteral("Ana"));
    EXPECT_EQ(search->FilterColumn(), int(TSearchColumnForCustom::scfTaxPayerNumber));
    ASSERT_TRUE(ShellTest::Settle());
    // The client picker is no tab, so the workspace stays empty.
    EXPECT_EQ(FWindow->Workspace()->count(), 0);
    FWindow->HideInfo();

    // Escape closes an open search and leaves the focus on its button.
    FBar->btnSearchEntityClick();
    FBar->edtSearchClient()->setText(QStringLiteral("x"));
    QTest::keyClick(FBar->edtSearchClient(), Qt::Key_Escape);
    EXPECT_EQ(FBar->SearchGlyph(), TShellTopBar::SearchClosedImage);
    EXPECT_FALSE(FBar->IsColumnPickerShown());
    EXPECT_TRUE(FBar->edtSearchClient()->text().isEmpty());
    // Asks the window which of its widgets holds the focus, which works even when the window is
    // not the active one on the desktop.
    EXPECT_EQ(FWindow->focusWidget(), FBar->btnSearchEntity());
}

TEST_F(ShellTopBar, TheQuickSearchIsTheMembersEntitySearchAndTheProspectScreensAreBuilt) {
    auto* quick = qobject_cast<TFrameEntitySearch*>(FBar->QuickEntitySearch());
    ASSERT_NE(quick, nullptr);
    // Set to the card search first, so that the name or code search found after the click must
    // come from the button and not from a starting value.
    quick->RefreshFrame(TEntitySearchType::ByCard);
    FBar->btnQuickSearch()->click();
    ASSERT_TRUE(FBar->IsQuickEntitySearchOpen());
    EXPECT_EQ(quick->SearchType(), TEntitySearchType::ByNameOrCode);
    // The prospect area registers its screens when its library loads.
    for (const char* screen : {"TFrameProspecCRUDV2", "TFrameProspecSearchV2", "TFrameTagSearch"})
        EXPECT_NE(TScreenFactory::Find(QLatin1String(screen)), nullptr) << screen;
}

TEST_F(ShellTopBar, TheCardFieldSearchesTheTrimmedNumber) {
    QStringList numbers;
    // A label takes the place of the quick search and the callback collects the numbers, so the
    // test sees exactly what the card field hands over and no real search runs.
    FWindow->SetQuickEntitySearch(new QLabel(QStringLiteral("pesquisa")), [&](const QString& aNumber) { numbers << aNumber; });
    FBar->btnCardReadClick();
    ASSERT_FALSE(FBar->edtSearchCard()->isHidden());
    FBar->edtSearchCard()->setText(QStringLiteral("  0004417 "));
    QTest::keyClick(FBar->edtSearchCard(), Qt::Key_Return);
    // One call, with the spaces at both ends gone and the leading zeros kept: the number is
    // handled as text.
    EXPECT_EQ(numbers, QStringList{QStringLiteral("0004417")});
    EXPECT_TRUE(FBar->edtSearchCard()->isHidden());
    EXPECT_TRUE(FBar->IsQuickEntitySearchOpen());
    FWindow->CancelSearchEntity();
    EXPECT_FALSE(FBar->IsQuickEntitySearchOpen());
    // Pressed again while shown: cleared and hidden.
    FBar->btnCardReadClick();
    FBar->edtSearchCard()->setText(QStringLiteral("1"));
    FBar->btnCardReadClick();
    EXPECT_TRUE(FBar->edtSearchCard()->isHidden());
    EXPECT_TRUE(FBar->edtSearchCard()->text().isEmpty());
}

TEST_F(ShellTopBar, AnEntityChosenSelectsItsOpenEditor) {
    TMember member;
    member.SetId(41);
    // The editor becomes tab 0 and the member entry of the menu adds a second tab, so the return
    // to index 0 below shows that the search switched back to the open editor. The member is built
    // here with an id and is not read from the database.
    FWindow->OpenRecord(&member, false);
    FWindow->MenuEntryClick(QStringLiteral("lbiMember"));
    ASSERT_EQ(FWindow->Workspace()->count(), 2);
    FWindow->SearchEntity(&member);
    EXPECT_EQ(FWindow->Workspace()->count(), 2);
    EXPECT_EQ(FWindow->Workspace()->currentIndex(), 0);
    TEnterpr company;
    company.SetId(41);  // same id, another kind: its own editor
    // Kind and id together decide which editor is reused; by id alone the member's editor would be
    // taken for the company and the count would stay at 2.
    FWindow->SearchEntity(&company);
    EXPECT_EQ(FWindow->Workspace()->count(), 3);
}

TEST_F(ShellTopBar, TheHelpPopupLeadsToTheTutorialsAndTheHelpDesk) {
    FBar->btnHelpClick();
    EXPECT_TRUE(FBar->IsHelpOpen());
    // Under the help button, flush with its right edge.
    {
        QToolButton* button = FBar->btnHelp();
        TAnchoredPopup* help = FBar->pppHelp();
        // The button's bottom right corner is mapped into the popup's parent, because the popup's
        // geometry is given in that parent's coordinates.
        const QPoint corner = button->mapTo(help->parentWidget(), QPoint(button->width(), button->height()));
        // QRect::right() is the last column inside the rectangle: a popup at x 100 with a width of
        // 200 gives 299, and adding 1 gives the edge at 300.
        EXPECT_EQ(help->geometry().right() + 1, corner.x());
        EXPECT_EQ(help->y(), corner.y() + TShellTopBar::HelpOffsetY);
    }
    // The same button opens and closes the popup, so the third press is needed to have it open for
    // the tutorials.
    FBar->btnHelpClick();
    EXPECT_FALSE(FBar->IsHelpOpen());
    FBar->btnHelpClick();
    FBar->btnTutorialClick();
    EXPECT_FALSE(FBar->IsHelpOpen());
    EXPECT_TRUE(FBar->IsTutorialOpen());
    EXPECT_TRUE(FBar->cbtNewVersion()->isHidden());
    FBar->btnTutorialClick();
    EXPECT_FALSE(FBar->IsTutorialOpen());
    // With an update waiting its button is there.
    TSysInitApp::GetInstance().SetNewUpdateAvailable(true);
    // The flag was set while the popup was closed, so this opening is the one that has to bring
    // the button.
    FBar->btnTutorialClick();
    EXPECT_FALSE(FBar->cbtNewVersion()->isHidden());
    // The flag belongs to a singleton, so it is put back for the tests that follow. Only EXPECT
    // checks stand between setting and clearing it; an ASSERT that failed there would leave it
    // set.
    TSysInitApp::GetInstance().SetNewUpdateAvailable(false);
    FBar->btnTutorialClick();
    EXPECT_FALSE(FBar->IsTutorialOpen());
    FBar->btnHelpClick();
    FBar->btnHelpDesk()->click();
    EXPECT_FALSE(FBar->IsHelpOpen());
    EXPECT_TRUE(FWindow->IsHelpDeskShown());
    FWindow->HideHelpDesk();
    EXPECT_FALSE(FWindow->IsHelpDeskShown());
}

TEST_F(ShellTopBar, TheShortcutAndUserMenusOpenAndCloseFromTheirButtons) {
    FWindow->btnNewMenu()->click();
    ASSERT_TRUE(FWindow->ShortcutMenu()->isVisible());
    FWindow->btnLogout()->click();  // one menu at a time
    EXPECT_FALSE(FWindow->ShortcutMenu()->isVisible());
    ASSERT_TRUE(FWindow->UserMenu()->isVisible());
    QStringList items;
    // Children are listed in the order they were added, so the comparison also fixes the order of
    // the items.
    for (QToolButton* b : FWindow->UserMenu()->findChildren<QToolButton*>()) items << b->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("Alterar senha"), QStringLiteral("Mudar de clube"), QStringLiteral("Terminar sessão")}));
    FWindow->btnLogout()->click();
    EXPECT_FALSE(FWindow->UserMenu()->isVisible());

    // "Novo cliente" closes the menu and opens a new member's editor.
    FWindow->btnNewMenu()->click();
    // Found by object name, so that the text can be checked on its own below.
    auto* item = FWindow->ShortcutMenu()->findChild<QToolButton*>(QStringLiteral("lbiNewMember"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Novo cliente"));
    item->click();
    EXPECT_FALSE(FWindow->ShortcutMenu()->isVisible());
    auto* editor = qobject_cast<TFrameMemberCRUD*>(FWindow->ActiveFrame());
    ASSERT_NE(editor, nullptr);
    // An id of 0 tells that the editor holds a new member and not a stored one.
    EXPECT_EQ(editor->MemberId(), 0);
}

TEST_F(ShellTopBar, TheAgendaAndTasksOpenTheCalendarOfTheSignedInPerson) {
    FBar->btnCalendar()->click();
    // The cast gives null when the active tab is another kind of screen, so the ASSERT has to come
    // before agenda is used.
    auto* agenda = qobject_cast<TFrameCalendarV2*>(FWindow->ActiveFrame());
    ASSERT_NE(agenda, nullptr);
    EXPECT_EQ(agenda->CurrentView(), TFrameCalendarV2::cvWeek);
    EXPECT_EQ(FWindow->Workspace()->KindAt(0), 47);
    // A tab still loading is not refreshed: the agenda's first load ends first.
    ASSERT_TRUE(ShellTest::WaitFor([] { return TTaskRunner::Outstanding() == 0; }, 20000));
    FBar->btnTaskX()->click();
    EXPECT_EQ(FWindow->Workspace()->count(), 1);  // the agenda's tab, now on the tasks
    // Read through the pointer taken at the first click: the same calendar frame changed its view,
    // and none was built in its place.
    EXPECT_EQ(agenda->CurrentView(), TFrameCalendarV2::cvListTask);
}

}  // namespace
