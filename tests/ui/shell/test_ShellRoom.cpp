// Every screen of a day at the desk fits the main window at 1366 x 768 with
// the side menu open as with it closed: the window never grows past the
// screen, the trainer's client page (its plans' "Imprimir", "Treinos
// previstos", "Guardar"), the member page (its state, "Guardar") and the
// till after the card icon keep every control inside the window; and the
// dialogs they open show whole, by the one placement of the popup rule.

#include "../framework/FrameworkTestUtil.h"

#include "CounterDeskTestSupport.h"
#include "ShellTestUtil.h"

#include "DB.Schema.Views.h"
#include "Frame.EntityDocumen.h"
#include "Frame.HeaderEntity.h"
#include "Frame.HeaderMemberV2.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MenuOptions.h"
#include "Frame.SalesCRUD.h"
#include "Frame.Training.CRUD.h"
#include "Frame.WktPMbr.CRUD.h"
#include "Gallery.h"
#include "Members.Widgets.h"
#include "Shell.Openers.h"
#include "Shell.SideMenu.h"
#include "Shell.Workspace.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.GlyphButton.h"
#include "Ui.PopupRule.h"
#include "Ui.Widgets.h"
#include "View.Main.R7XOffice.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using FrameworkTest::WaitUntil;

enum class TMenu { Closed, Open };

class ShellRoom : public ShellTest::CounterDesk {
protected:
    static bool Settled() { return ShellTest::Settle(); }

    void SetMenu(TMenu aMenu) {
        TSideMenu* menu = FWindow->SideMenu();
        if (menu->IsPanel() != (aMenu == TMenu::Open)) menu->DrawerClick();
        ASSERT_EQ(menu->IsPanel(), aMenu == TMenu::Open);
        ASSERT_TRUE(Settled());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    static const char* Name(TMenu aMenu) { return aMenu == TMenu::Open ? "side menu open" : "side menu closed"; }

    // The window as wide as the screen at most, scrolling nothing sideways,
    // the active screen fitting its page (FitProblem: the gallery's check),
    // and each named control of it shown inside the window.
    void ExpectFits(TfrFrame* aScreen, const QStringList& aControls) {
        ASSERT_NE(aScreen, nullptr);
        EXPECT_LE(FWindow->width(), 1366);
        EXPECT_LE(FWindow->minimumSizeHint().width(), 1366);
        EXPECT_LE(FWindow->minimumWidth(), 1366);
        QScrollArea* view = FWindow->vsbView();
        EXPECT_LE(FWindow->lytView()->width(), view->viewport()->width()) << "the window's content scrolls sideways";
        QWidget* page = FWindow->Workspace()->currentWidget();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(TGallery::FitProblem(aScreen, page->size()).toStdString(), std::string());
        const QRect window = FWindow->rect();
        for (const QString& name : aControls) {
            auto* w = aScreen->findChild<QWidget*>(name);
            ASSERT_NE(w, nullptr) << name.toStdString();
            EXPECT_TRUE(w->isVisible()) << name.toStdString();
            const QRect at(w->mapTo(FWindow.get(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(window.contains(at)) << name.toStdString() << " at " << at.x() << "," << at.y() << " " << at.width() << " x "
                                             << at.height();
        }
    }

    // The first member of the demo with a workout plan, and one without any
    // restriction for the member page.
    static qint64 MemberWithPlan() {
        return Scalar(QStringLiteral("SELECT \"MemberId\" FROM \"WktPMbr\" ORDER BY \"Id\" LIMIT 1")).toLongLong();
    }
};

TEST_F(ShellRoom, TheTrainersClientPageFitsWithTheSideMenuOpenAndClosed) {
    const qint64 memberId = MemberWithPlan();
    ASSERT_GT(memberId, 0);
    TMember member;
    member.SetId(memberId);
    FWindow->OpenScreen(TShellOpeners::OpenTraining(&member));
    ASSERT_TRUE(Settled());
    auto* page = qobject_cast<TFrameTrainingCRUD*>(FWindow->ActiveFrame());
    ASSERT_NE(page, nullptr);
    QTabBar* tabs = page->tcTraining()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TViewModelTraining::tabPlans).center());
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(WaitUntil([&] { return page->PlanEditor() && page->PlanEditor()->isVisible(); }) && Settled());
    for (const TMenu m : {TMenu::Closed, TMenu::Open, TMenu::Closed}) {
        SCOPED_TRACE(Name(m));
        SetMenu(m);
        ExpectFits(page, {QStringLiteral("btnPrint"), QStringLiteral("spnTrainingProvided")});
        const QWidget* save = page->findChild<TFrameMenuOptions*>()->btnSave;
        EXPECT_TRUE(FWindow->rect().contains(QRect(save->mapTo(FWindow.get(), QPoint(0, 0)), save->size()))) << "Guardar";
    }
}

TEST_F(ShellRoom, TheMemberPageFitsWithTheSideMenuOpenAndClosed) {
    const qint64 memberId = MemberWithPlan();
    ASSERT_GT(memberId, 0);
    TMember member;
    member.SetId(memberId);
    FWindow->OpenRecord(&member, true);
    ASSERT_TRUE(Settled());
    auto* page = qobject_cast<TFrameMemberCRUD*>(FWindow->ActiveFrame());
    ASSERT_NE(page, nullptr);
    for (const TMenu m : {TMenu::Open, TMenu::Closed}) {
        SCOPED_TRACE(Name(m));
        SetMenu(m);
        ExpectFits(page, {QStringLiteral("btnMemberStatusOpt")});
        const QWidget* save = page->frmMenuOptions()->btnSave;
        EXPECT_TRUE(FWindow->rect().contains(QRect(save->mapTo(FWindow.get(), QPoint(0, 0)), save->size()))) << "Guardar";
    }
}

TEST_F(ShellRoom, TheTillAfterTheCardIconFitsWithTheSideMenuOpenAndClosed) {
    FWindow->MenuEntryClick(QStringLiteral("lbiSalesShort"));
    ASSERT_TRUE(Settled());
    auto* till = qobject_cast<TFrameSalesCRUD*>(FWindow->ActiveFrame());
    ASSERT_NE(till, nullptr);
    TFrameHeaderEntity* header = till->frmHeaderEntity();
    TGlyphButton* card = header->btnCardRead2->isVisible() ? header->btnCardRead2 : header->btnCardRead;
    ASSERT_TRUE(card->isVisible());
    QTest::mouseClick(card, Qt::LeftButton);
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(header->edtSearchCard->isVisible());
    for (const TMenu m : {TMenu::Open, TMenu::Closed}) {
        SCOPED_TRACE(Name(m));
        SetMenu(m);
        ExpectFits(till, {QStringLiteral("lblDocumentDate"), QStringLiteral("lblDescription"), QStringLiteral("btnSetting"),
                          QStringLiteral("lblAmountTotal"), QStringLiteral("btnSave")});
        // The card's prompt shows whole.
        const QLineEdit* field = header->edtSearchCard;
        EXPECT_GE(field->width() - 12, field->fontMetrics().horizontalAdvance(field->placeholderText()));
    }
}

// The member page's dialogs at 1366 x 768, side menu open and closed:
// "Exportar Conta Corrente" whole with its button in sight, and the
// re-enrolment's source list inside its popup.
TEST_F(ShellRoom, TheMemberPagesDialogsShowWhole) {
    const qint64 cancelled = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Member\" WHERE \"MemberStatusId\" = 4 ORDER BY \"Id\" LIMIT 1")).toLongLong();
    ASSERT_GT(cancelled, 0) << "a cancelled member in the demo";
    TMember member;
    member.SetId(cancelled);
    FWindow->OpenRecord(&member, true);
    ASSERT_TRUE(Settled());
    auto* page = qobject_cast<TFrameMemberCRUD*>(FWindow->ActiveFrame());
    ASSERT_NE(page, nullptr);
    const QRect window = FWindow->rect();
    auto inWindow = [this](const QWidget* aWidget) { return QRect(aWidget->mapTo(FWindow.get(), QPoint(0, 0)), aWidget->size()); };
    for (const TMenu m : {TMenu::Open, TMenu::Closed}) {
        SCOPED_TRACE(Name(m));
        SetMenu(m);
        page->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiCurrAcc);
        ASSERT_TRUE(Settled());
        auto* account = qobject_cast<TFrameEntityDocumen*>(page->SubFrame(TFrameMemberCRUD::sfEntityDocumen));
        ASSERT_NE(account, nullptr);
        Press(account, "btnExport");
        ASSERT_TRUE(Settled());
        QWidget* dialog = account->lytExportOptions();
        ASSERT_TRUE(dialog->isVisible());
        EXPECT_TRUE(window.contains(inWindow(dialog)));
        EXPECT_EQ(PopupRule::SeenRect(dialog), dialog->rect()) << "all of the dialog in sight";
        EXPECT_TRUE(inWindow(dialog).contains(inWindow(account->btnConfirmExportOptions()))) << "Confirmar";
        QTest::keyClick(account->btnConfirmExportOptions(), Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible()) << "Escape closes it";
        page->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiEntity);
        ASSERT_TRUE(Settled());

        page->btnPaidClick();
        ASSERT_TRUE(Settled());
        QWidget* change = nullptr;
        for (QWidget* w : FWindow->findChildren<QWidget*>(QStringLiteral("gplChangeStatus")))
            if (w->isVisible()) change = w;
        ASSERT_NE(change, nullptr) << "the re-enrolment popup";
        auto* sources = change->findChild<TLookupButton*>(QStringLiteral("ffrmSmallSearchStatusR"));
        ASSERT_TRUE(sources && sources->isVisible());
        QTest::mouseClick(sources->btnObjctId(), Qt::LeftButton);
        ASSERT_TRUE(Settled());
        TAnchoredPopup* list = nullptr;
        for (TAnchoredPopup* p : FWindow->findChildren<TAnchoredPopup*>(QStringLiteral("ffrmSmallSearchStatusROS")))
            if (p->IsOpen()) list = p;
        ASSERT_NE(list, nullptr) << "the sources' list open";
        const QWidget* body = PopupRule::ListBoundsOf(sources);
        ASSERT_NE(body, nullptr) << "the popup keeps its lists";
        EXPECT_TRUE(inWindow(body).contains(inWindow(list))) << "the list inside its popup";
        EXPECT_EQ(TGallery::FitProblem(page, FWindow->Workspace()->currentWidget()->size()).toStdString(), std::string());
        list->Close();
        page->btnCancelChangeStatusClick();
        ASSERT_TRUE(Settled());
    }
}

}  // namespace

namespace {

// The panels the till opens over itself ("Fluxo de Caixa" from the menu,
// its "Ver Fluxo de Caixa", the payment's "Recebimento"), opened with the
// side menu closed and the menu then opened over them: each takes the
// narrower room with its close button, total, date, "Outro" and "Imprimir"
// in sight, and the wider room again when the menu closes.
class ShellRoomPanels : public ShellRoom {
protected:
    void ExpectPanelFits(TFrameSalesCRUD* aTill, const char* aPanel, const QStringList& aControls) {
        auto* panel = aTill->findChild<QWidget*>(QString::fromLatin1(aPanel));
        ASSERT_NE(panel, nullptr) << aPanel;
        ASSERT_TRUE(panel->isVisible()) << aPanel;
        EXPECT_EQ(panel->geometry(), aTill->rect()) << aPanel << " covers the till";
        ExpectFits(aTill, {});
        const QRect window = FWindow->rect();
        for (const QString& name : aControls) {
            QWidget* w = nullptr;
            for (QWidget* c : panel->findChildren<QWidget*>(name))
                if (c->isVisible()) w = c;
            ASSERT_NE(w, nullptr) << name.toStdString();
            const QRect at(w->mapTo(FWindow.get(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(window.contains(at)) << name.toStdString() << " at " << at.x() << "," << at.y() << " " << at.width() << " x "
                                             << at.height();
        }
    }
};

TEST_F(ShellRoomPanels, TheTillsPanelsTakeTheRoomLeftWhenTheSideMenuOpensOverThem) {
    const QStringList cash = {QStringLiteral("btnClose"), QStringLiteral("lblTotal"), QStringLiteral("deDate"), QStringLiteral("btnPrint")};
    // "Vendas / POS > Fluxo de Caixa": the menu folds as the screen opens.
    SetMenu(TMenu::Open);
    FWindow->MenuEntryClick(QStringLiteral("lbiSalesAccMov"));
    ASSERT_TRUE(Settled());
    ASSERT_FALSE(FWindow->SideMenu()->IsPanel());
    auto* till = qobject_cast<TFrameSalesCRUD*>(FWindow->ActiveFrame());
    ASSERT_NE(till, nullptr);
    for (const TMenu m : {TMenu::Closed, TMenu::Open, TMenu::Closed}) {
        SCOPED_TRACE(std::string("Fluxo de Caixa, ") + Name(m));
        SetMenu(m);
        ExpectPanelFits(till, "gplCashMovements", cash);
    }
    Press(till->findChild<QWidget*>(QStringLiteral("gplCashMovements")), "btnClose");
    ASSERT_TRUE(Settled());

    // The till's own "Ver Fluxo de Caixa", then "Recebimento".
    Press(till, "lblCashMovements");
    ASSERT_TRUE(Settled());
    for (const TMenu m : {TMenu::Open, TMenu::Closed}) {
        SCOPED_TRACE(std::string("Ver Fluxo de Caixa, ") + Name(m));
        SetMenu(m);
        ExpectPanelFits(till, "gplCashMovements", cash);
    }
    Press(till->findChild<QWidget*>(QStringLiteral("gplCashMovements")), "btnClose");
    ASSERT_TRUE(Settled());
    till->OpenPaymentOn(int(TViewModelAccMov::TPanelTab::Payment));
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(till->IsPaymentOpen());
    for (const TMenu m : {TMenu::Open, TMenu::Closed, TMenu::Open}) {
        SCOPED_TRACE(std::string("Recebimento, ") + Name(m));
        SetMenu(m);
        ExpectPanelFits(till, "gplDocPayM", {QStringLiteral("btnMore")});
    }
}

}  // namespace
