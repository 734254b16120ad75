// The dialogs and editors a receptionist meets answer the keyboard as every
// dialog does, in the main window at 1366 x 768 with the side menu open and
// closed, against the stand-in: Escape closes them through their own closing,
// Enter gives the highlighted answer. Walked: "Cancelar alterações?" of a
// member's tab (also after a click inside it), the member's "Os campos email
// e telemóvel não são válidos", and the agenda's "Agendamento" and "Tarefa"
// editors. On the way, nothing asks about changes never made: a new
// appointment or task closed untouched, a "Nome abreviado" typed and
// cleared again.

#include "../framework/FrameworkTestUtil.h"

#include "CounterDeskTestSupport.h"
#include "ShellTestUtil.h"

#include "Calendar.Overlays.h"
#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.CalendarV2.h"
#include "Frame.Event.CRUDV2.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.TaskX.CRUDV2.h"
#include "Shell.SideMenu.h"
#include "Shell.Workspace.h"
#include "Ui.GlyphButton.h"
#include "View.Main.R7XOffice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class ShellDialogKeys : public ShellTest::CounterDesk {
protected:
    void DialogKeysMenu(bool aOpen) {
        TSideMenu* menu = FWindow->SideMenu();
        if (menu->IsPanel() != aOpen) menu->DrawerClick();
        ASSERT_EQ(menu->IsPanel(), aOpen);
        ASSERT_TRUE(ShellTest::Settle());
    }
    // A key pressed where the focus is, as a person presses it.
    void KeyAtFocus(Qt::Key aKey) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : FWindow.get(), aKey);
        ASSERT_TRUE(ShellTest::Settle());
    }
    QWidget* CloseTabLayer() const { return FWindow->findChild<QWidget*>(QStringLiteral("gplConfirmLostChanges")); }
    TFrameMemberCRUD* OpenMember(qint64 aId) {
        TMember member;
        member.SetId(aId);
        FWindow->OpenRecord(&member, true);
        EXPECT_TRUE(ShellTest::Settle());
        auto* page = qobject_cast<TFrameMemberCRUD*>(FWindow->ActiveFrame());
        if (!page) return nullptr;
        // Its personal data.
        page->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiEntity);
        EXPECT_TRUE(ShellTest::Settle());
        return page;
    }
    // The close button of the active tab, pressed.
    void CloseActiveTab() {
        QTabBar* bar = FWindow->Workspace()->tabBar();
        QWidget* close = bar->tabButton(bar->currentIndex(), QTabBar::RightSide);
        ASSERT_NE(close, nullptr);
        QTest::mouseClick(close, Qt::LeftButton);
        ASSERT_TRUE(ShellTest::Settle());
    }
    static void TypeInto(QLineEdit* aEdit, const QString& aText) {
        aEdit->setFocus();
        QTest::keyClicks(aEdit, aText);
    }
    // A member of the demo with an e-mail and a mobile and no short name.
    static qint64 PlainMember() {
        TDBClientMember members;
        for (int i = 1; i <= 60; ++i) {
            const TMember* m = members.GetByCustomerCode(QStringLiteral("S%1").arg(i, 5, 10, QLatin1Char('0')), true);
            if (m && m->Name2().IsNull() && !m->Email().ValueOrDefault().isEmpty() && !m->CellPhone().ValueOrDefault().isEmpty())
                return m->Id();
        }
        return 0;
    }
    static QString VisibleDialogText(QWidget* aIn) {
        for (TFrameMyDialog* d : aIn->findChildren<TFrameMyDialog*>())
            if (d->isVisible()) return d->lblMessageInfo->text();
        return QString();
    }
};

TEST_F(ShellDialogKeys, TheQuestionOfAClosedTabTakesEscapeAndEnter) {
    const qint64 memberId = PlainMember();
    ASSERT_GT(memberId, 0) << "a member of the demo without a short name";
    for (const bool menuOpen : {false, true}) {
        SCOPED_TRACE(menuOpen ? "side menu open" : "side menu closed");
        DialogKeysMenu(menuOpen);
        TFrameMemberCRUD* page = OpenMember(memberId);
        ASSERT_NE(page, nullptr);
        const int tabs = FWindow->Workspace()->count();
        auto* name2 = page->findChild<QLineEdit*>(QStringLiteral("edName2"));
        ASSERT_TRUE(name2 && name2->isVisible());
        // Typed and cleared again: no text and an empty text are one value.
        TypeInto(name2, QStringLiteral("X"));
        QTest::keyClick(name2, Qt::Key_Backspace);
        ASSERT_TRUE(name2->text().isEmpty());
        CloseActiveTab();
        EXPECT_FALSE(CloseTabLayer()->isVisible()) << "nothing to ask about";
        ASSERT_EQ(FWindow->Workspace()->count(), tabs - 1);

        page = OpenMember(memberId);
        ASSERT_NE(page, nullptr);
        name2 = page->findChild<QLineEdit*>(QStringLiteral("edName2"));
        TypeInto(name2, QStringLiteral("Xana"));
        CloseActiveTab();
        ASSERT_TRUE(CloseTabLayer()->isVisible());
        KeyAtFocus(Qt::Key_Escape);
        EXPECT_FALSE(CloseTabLayer()->isVisible()) << "Escape closes the question";
        EXPECT_EQ(FWindow->Workspace()->count(), tabs) << "and keeps the tab";
        // A click inside the question first.
        CloseActiveTab();
        ASSERT_TRUE(CloseTabLayer()->isVisible());
        TFrameMyDialog* dialog = FWindow->CloseTabDialog();
        QTest::mouseClick(dialog->lblMessageInfo, Qt::LeftButton);
        KeyAtFocus(Qt::Key_Escape);
        EXPECT_FALSE(CloseTabLayer()->isVisible()) << "Escape after a click inside it";
        EXPECT_EQ(FWindow->Workspace()->count(), tabs);
        // Enter gives the highlighted answer: the changes go with the tab.
        CloseActiveTab();
        ASSERT_TRUE(CloseTabLayer()->isVisible());
        KeyAtFocus(Qt::Key_Return);
        EXPECT_FALSE(CloseTabLayer()->isVisible());
        EXPECT_EQ(FWindow->Workspace()->count(), tabs - 1) << "Enter: \"Sim, cancelar alterações\"";
    }
}

TEST_F(ShellDialogKeys, AMembersRefusedSaveTellsWhyAndEnterIsItsOK) {
    const qint64 memberId = PlainMember();
    ASSERT_GT(memberId, 0) << "a member of the demo with an e-mail and a mobile";
    TFrameMemberCRUD* page = OpenMember(memberId);
    ASSERT_NE(page, nullptr);
    for (const char* name : {"edEmail", "edCellPhone"}) {
        auto* edit = page->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_TRUE(edit && edit->isVisible() && edit->isEnabled()) << name;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("x"));
    }
    auto* email = page->findChild<QLineEdit*>(QStringLiteral("edEmail"));
    QTest::mouseClick(page->frmMenuOptions()->btnSave, Qt::LeftButton);
    ASSERT_TRUE(ShellTest::Settle());
    ASSERT_TRUE(VisibleDialogText(FWindow.get()).startsWith(QStringLiteral("Os campos email e telemóvel não são válidos.")))
        << VisibleDialogText(FWindow.get()).toStdString();
    // Enter in the field the user was typing in: the message's OK.
    email->setFocus();
    QTest::keyClick(email, Qt::Key_Return);
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_TRUE(VisibleDialogText(FWindow.get()).isEmpty());
    EXPECT_EQ(email->text(), QStringLiteral("x")) << "what was typed stays";
    // Put back without a question.
    page->SetHasUserChanges(false);
}

// The agenda's editors: a new one closed untouched asks nothing; with a
// change, Escape asks (naming the editor), Escape again keeps the editor,
// and Enter on the question lets the changes go.
TEST_F(ShellDialogKeys, TheAgendasEditorsCloseOnEscapeAndAskOnlyAboutRealChanges) {
    FWindow->btnCalendarClick();
    ASSERT_TRUE(ShellTest::Settle());
    auto* agenda = qobject_cast<TFrameCalendarV2*>(FWindow->ActiveFrame());
    ASSERT_NE(agenda, nullptr);
    struct TCase {
        const char* Name;
        TCalendarOverlay Overlay;
        std::function<void()> Open;
        std::function<QLineEdit*()> Title;
    };
    const TCase cases[] = {
        {"Agendamento", TCalendarOverlay::EventCRUD, [agenda] { agenda->AddEvent(false); },
         [agenda] { return agenda->findChild<TFrameEventCRUDV2*>()->edTitle; }},
        {"Tarefa", TCalendarOverlay::TaskXCRUD, [agenda] { agenda->AddTaskX(false); },
         [agenda] { return agenda->findChild<TFrameTaskXCRUDV2*>()->edtDescription; }},
    };
    for (const bool menuOpen : {false, true}) {
        DialogKeysMenu(menuOpen);
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (menuOpen ? ", side menu open" : ", side menu closed"));
            c.Open();
            ASSERT_TRUE(ShellTest::Settle());
            ASSERT_TRUE(agenda->Overlays().IsVisible(c.Overlay));
            // Untouched: Escape closes it at once.
            KeyAtFocus(Qt::Key_Escape);
            EXPECT_FALSE(agenda->Overlays().IsVisible(c.Overlay)) << "a new record untouched closes without a question";
            EXPECT_FALSE(agenda->IsQuestionOpen());

            c.Open();
            ASSERT_TRUE(ShellTest::Settle());
            QLineEdit* title = c.Title();
            ASSERT_TRUE(title && title->isVisible() && title->isEnabled());
            TypeInto(title, QStringLiteral("Avaliacao"));
            KeyAtFocus(Qt::Key_Escape);
            ASSERT_TRUE(agenda->IsQuestionOpen());
            EXPECT_TRUE(VisibleDialogText(agenda).contains(QStringLiteral("\"%1\"").arg(QString::fromLatin1(c.Name))))
                << VisibleDialogText(agenda).toStdString();
            KeyAtFocus(Qt::Key_Escape);
            EXPECT_FALSE(agenda->IsQuestionOpen());
            EXPECT_TRUE(agenda->Overlays().IsVisible(c.Overlay)) << "Escape on the question goes back to the editor";
            KeyAtFocus(Qt::Key_Escape);
            ASSERT_TRUE(agenda->IsQuestionOpen());
            KeyAtFocus(Qt::Key_Return);
            EXPECT_FALSE(agenda->IsQuestionOpen());
            EXPECT_FALSE(agenda->Overlays().IsVisible(c.Overlay)) << "Enter: the changes go";
        }
    }
}

}  // namespace
