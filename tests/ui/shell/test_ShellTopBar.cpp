// The top bar: the client search's two states and its column, the card
// field, the popups, and what reaches the main window.

#include "Frame.Placeholder.h"
#include "Frame.EntitySearch.h"
#include "Frame.MemberSearch.h"
#include "Screen.Factory.h"
#include "Shell.TopBar.h"
#include "Shell.Workspace.h"
#include "ShellTestUtil.h"
#include "View.Main.R7XOffice.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class ShellTopBar : public ShellTest::ShellStandIn {
protected:
    void SetUp() override {
        ShellStandIn::SetUp();
        FWindow = std::make_unique<TViewMainR7XOffice>();
        FWindow->resize(1366, 768);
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

TEST_F(ShellTopBar, TheClientSearchOpensWithTheDefaultColumnAndRunsOnEnter) {
    EXPECT_EQ(FBar->SearchGlyph(), TShellTopBar::SearchClosedImage);
    EXPECT_FALSE(FBar->IsColumnPickerShown());
    // A click into the closed field opens it with the default column.
    FBar->SearchColumnPicked(3);
    FBar->edtSearchClientClick();
    ASSERT_TRUE(ShellTest::WaitFor([&] { return FBar->SearchGlyph() == TShellTopBar::SearchOpenImage; }, 2000));
    EXPECT_EQ(FBar->SearchColumnId(), 0);
    EXPECT_TRUE(FBar->IsColumnPickerShown());
    EXPECT_FALSE(FBar->sebSearchClient()->isHidden());
    // A click while it is open changes nothing.
    FBar->SearchColumnPicked(2);
    FBar->edtSearchClientClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(FBar->SearchColumnId(), 2);

    QSignalSpy spy(FBar, &TShellTopBar::ClientSearchRequested);
    FBar->edtSearchClient()->setText(QStringLiteral("Ana"));
    QTest::keyClick(FBar->edtSearchClient(), Qt::Key_Return);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Ana"));
    EXPECT_EQ(spy.at(0).at(1).toInt(), 2);
    EXPECT_EQ(FBar->SearchGlyph(), TShellTopBar::SearchClosedImage);
    EXPECT_TRUE(FBar->edtSearchClient()->text().isEmpty());
    // The member search opens searching the text in the chosen column.
    auto* search = qobject_cast<TFrameMemberSearch*>(FWindow->ActiveFrame());
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->edtMember->text(), QStringLiteral("Ana"));
    EXPECT_EQ(search->FilterColumn(), 2);

    // Escape closes an open search and leaves the focus on its button.
    FBar->btnSearchEntityClick();
    FBar->edtSearchClient()->setText(QStringLiteral("x"));
    QTest::keyClick(FBar->edtSearchClient(), Qt::Key_Escape);
    EXPECT_EQ(FBar->SearchGlyph(), TShellTopBar::SearchClosedImage);
    EXPECT_TRUE(FBar->edtSearchClient()->text().isEmpty());
}

TEST_F(ShellTopBar, TheQuickSearchIsTheMembersEntitySearchAndTheProspectScreensAreBuilt) {
    auto* quick = qobject_cast<TFrameEntitySearch*>(FBar->QuickEntitySearch());
    ASSERT_NE(quick, nullptr);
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
    FWindow->SetQuickEntitySearch(new QLabel(QStringLiteral("pesquisa")), [&](const QString& aNumber) { numbers << aNumber; });
    FBar->btnCardReadClick();
    ASSERT_FALSE(FBar->edtSearchCard()->isHidden());
    FBar->edtSearchCard()->setText(QStringLiteral("  0004417 "));
    QTest::keyClick(FBar->edtSearchCard(), Qt::Key_Return);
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
    FWindow->OpenRecord(&member, false);
    FWindow->MenuEntryClick(QStringLiteral("lbiMember"));
    ASSERT_EQ(FWindow->Workspace()->count(), 2);
    FWindow->SearchEntity(&member);
    EXPECT_EQ(FWindow->Workspace()->count(), 2);
    EXPECT_EQ(FWindow->Workspace()->currentIndex(), 0);
    TEnterpr company;
    company.SetId(41);  // same id, another kind: its own editor
    FWindow->SearchEntity(&company);
    EXPECT_EQ(FWindow->Workspace()->count(), 3);
}

TEST_F(ShellTopBar, TheHelpPopupLeadsToTheTutorialsAndTheHelpDesk) {
    FBar->btnHelpClick();
    EXPECT_TRUE(FBar->IsHelpOpen());
    FBar->btnTutorialClick();
    EXPECT_FALSE(FBar->IsHelpOpen());
    EXPECT_TRUE(FBar->IsTutorialOpen());
    EXPECT_TRUE(FBar->cbtNewVersion()->isHidden());
    FBar->btnTutorialClick();
    EXPECT_FALSE(FBar->IsTutorialOpen());
    FBar->btnHelpClick();
    FBar->btnHelpDesk()->click();
    EXPECT_FALSE(FBar->IsHelpOpen());
    EXPECT_TRUE(FWindow->IsHelpDeskShown());
    FWindow->HideHelpDesk();
    EXPECT_FALSE(FWindow->IsHelpDeskShown());
}

TEST_F(ShellTopBar, TheAgendaAndTasksOpenTheCalendarOfTheSignedInPerson) {
    FBar->btnCalendar()->click();
    auto* p = qobject_cast<TFramePlaceholder*>(FWindow->ActiveFrame());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Screen(), QStringLiteral("TFrameCalendarV2"));
    EXPECT_EQ(p->Args().Params().CalendarViewId, 1);
    EXPECT_EQ(FWindow->Workspace()->KindAt(0), 47);
    FBar->btnTaskX()->click();
    EXPECT_EQ(FWindow->Workspace()->count(), 1);  // the agenda's tab, now on the tasks
    EXPECT_EQ(p->Args().Params().CalendarViewId, 4);
}

}  // namespace
