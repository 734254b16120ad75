// The popups a receptionist meets in a day's work follow the popup rule in
// the main window at 1366 x 768, against the stand-in, on the screens the
// program builds: each is whole inside its window and its parent, and closes
// on Escape and on a press beside it (the till's series picker and its
// cash-out form, the sales header's "no customer" message, the documents
// filter's user list, the credit note's print menu, the class's participants
// list). A panel opened after a popup is never covered by it, a form with
// something typed in it is not lost to a stray press, and the credit note's
// menu leaves the lines their room.

#include "../framework/FrameworkTestUtil.h"

#include "DB.Client.Documen.h"
#include "DB.Client.Member.h"
#include "DB.Schema.Views.h"
#include "Frame.AccMov.h"
#include "Frame.AccMovItem.h"
#include "Frame.CashMovements.h"
#include "Frame.CreditNoteCRUD.h"
#include "Frame.Documen.h"
#include "Frame.DocumenDetail.h"
#include "Frame.DocumenSearch.h"
#include "Frame.HeaderEntity.h"
#include "Frame.ProductSearch.h"
#include "Frame.SalesCRUD.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.TrainerDailyClasses.Search.h"
#include "Grid.View.h"
#include "Lists.Ui.h"
#include "Screen.Factory.h"
#include "CounterDeskTestSupport.h"
#include "ShellTestUtil.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.Widgets.h"
#include "View.Main.R7XOffice.h"
#include "ViewModel.AccMov.h"
#include "ViewModel.DocumenDetail.h"
#include "ViewModel.Invoice.CRUD.h"
#include "ViewModel.ProductSearch.h"
#include "ViewModel.TrainerDailyClasses.Search.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using FrameworkTest::WaitUntil;

class ShellPopupRule : public ShellTest::CounterDesk {
protected:
    static bool Settled() { return ShellTest::Settle(); }
    // A bottle of water sold at the counter, paid in cash, issued without a print: its document.
    static qint64 SellWater(TFrameSalesCRUD& aSale) {
        const qint64 product = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'AGUA50'")).toLongLong();
        EXPECT_GT(product, 0);
        aSale.frmProduct()->ViewModel()->PickProductOnly(product);
        EXPECT_TRUE(WaitUntil([&] { return aSale.frmProduct()->ViewModel()->PendingPicks() == 0 && aSale.LineFrames().size() == 1; }) && Settled());
        return PayInCash(aSale);
    }

    template <class T>
    T* OpenFromMenu(const char* aEntry) {
        return ShellTest::OpenFromMenu<T>(*FWindow, aEntry);
    }
    // A screen as the program builds it, in a window of its own at the program's size.
    template <class T>
    T* Make(const char* aName, const TScreenArgs& aArgs = {}) {
        T* screen = MakeApart<T>(aName, aArgs, QSize(1366, 768));
        EXPECT_TRUE(Settled());
        return screen;
    }
    // The popup whole inside its window and inside the widget it is drawn
    // over (a popup cut by a small parent is no popup a user can read).
    static void ExpectWhole(const QWidget* aPopup, const char* aName) {
        const QWidget* window = aPopup->window();
        EXPECT_TRUE(window->rect().contains(QRect(aPopup->mapTo(window, QPoint(0, 0)), aPopup->size()))) << aName;
        if (const QWidget* parent = aPopup->parentWidget()) {
            EXPECT_TRUE(parent->rect().contains(aPopup->geometry()))
                << aName << ": " << aPopup->geometry().height() << " high in a parent " << parent->height() << " high";
        }
    }

};

// One popup of the table: how a user opens it (the popup shown), and what
// a press beside it lands on.
struct TPopupCase {
    const char* Name;
    std::function<QWidget*()> Open;
    std::function<QWidget*()> Beside;
};

void ExpectClosesOnEscapeAndPressOutside(const TPopupCase& aCase) {
    SCOPED_TRACE(aCase.Name);
    QWidget* popup = aCase.Open();
    ASSERT_TRUE(popup && popup->isVisible()) << "opened";
    // Escape wherever the focus is in its window.
    QWidget* focus = QApplication::focusWidget() && QApplication::focusWidget()->window() == popup->window() ? QApplication::focusWidget()
                                                                                                          : popup->window();
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible()) << "Escape";
    popup = aCase.Open();
    ASSERT_TRUE(popup && popup->isVisible()) << "opened again";
    QWidget* beside = aCase.Beside();
    ASSERT_TRUE(beside && beside->isVisible());
    QTest::mouseClick(beside, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(popup->isVisible()) << "a press beside it";
}

TEST_F(ShellPopupRule, TheDaysPopupsCloseOnEscapeAndOnAPressBesideThem) {
    auto* sale = OpenFromMenu<TFrameSalesCRUD>("lbiSalesShort");
    ASSERT_TRUE(sale && sale->ViewModel()->Invoice());
    QTabBar* saleTabs = sale->tbcSales()->tabBar();
    // A counter sale of the day, to credit later.
    const qint64 invoice = SellWater(*sale);
    ASSERT_GT(invoice, 0) << "a sale issued";

    // The document list with its filter drawer (a manager's).
    TFrameDocumenSearch* list = nullptr;
    // The participants' list of a class of the demo's day.
    TFrameTrainerDailyClassesSearch* classes = nullptr;
    int bookedRow = -1;
    // A credit note of an open invoice of the demo.
    TFrameCreditNoteCRUD* note = nullptr;

    const TPopupCase cases[] = {
        {"Alterar Série/Documento",
         [&]() -> QWidget* {
             Press(sale->frmDocumen(), "btnSetting");
             QWidget* picker = sale->findChild<QWidget*>(QStringLiteral("pppDocSetting"));
             if (picker) ExpectWhole(picker, "the series picker");
             return picker;
         },
         [&]() -> QWidget* { return saleTabs; }},
        {"Saídas de Caixa",
         [&]() -> QWidget* {
             auto* cash = sale->findChild<TFrameCashMovements*>();
             if (!cash || !cash->isVisible()) {
                 Press(sale, "lblCashMovements");
                 EXPECT_TRUE(Settled());
                 cash = sale->findChild<TFrameCashMovements*>();
             }
             if (!cash) return nullptr;
             QTest::mouseClick(cash->btnAdd, Qt::LeftButton);
             QTest::mouseClick(cash->lbiCashOutflow, Qt::LeftButton);
             EXPECT_EQ(cash->lblTitle->text(), QStringLiteral("Saídas de Caixa"));
             ExpectWhole(cash->gplAccMovCrudBck, "the cash-out form");
             return cash->gplAccMovCrudBck;
         },
         [&]() -> QWidget* { return sale->findChild<TFrameCashMovements*>()->lbCashMov; }},
        {"no customer found",
         [&]() -> QWidget* {
             TFrameHeaderEntity* header = sale->frmHeaderEntity();
             if (sale->findChild<TFrameCashMovements*>() && sale->findChild<TFrameCashMovements*>()->isVisible())
                 sale->findChild<TFrameCashMovements*>()->btnClose->click();
             QTest::mouseClick(header->edtSearchClient, Qt::LeftButton);
             QTest::keyClicks(header->edtSearchClient, QStringLiteral("Nenhum Cliente Zzqx"));
             QTest::keyClick(header->edtSearchClient, Qt::Key_Return);
             EXPECT_TRUE(Settled());
             if (!header->IsPopupOpen(TfrFrame::TBasePopup::Info)) return nullptr;
             TOverlayPopup* message = header->Popup(TfrFrame::TBasePopup::Info);
             EXPECT_FALSE(header->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo().trimmed().isEmpty());
             ExpectWhole(message, "the message");
             EXPECT_GT(message->parentWidget()->height(), header->height()) << "not cut inside the header";
             return message;
         },
         [&]() -> QWidget* { return saleTabs; }},
        {"Colaborador (documents filter)",
         [&]() -> QWidget* {
             if (!list) list = OpenFromMenu<TFrameDocumenSearch>("lbiDocumenShort");
             if (!list) return nullptr;
             if (!list->mtvFilter()->IsOpen()) Press(list, "btnFilterMaster");
             QTest::mouseClick(list->UserPicker()->Button->btnObjctId, Qt::LeftButton);
             EXPECT_TRUE(Settled());
             TAnchoredPopup* users = list->UserPicker()->Button->pppObjectSearch();
             ExpectWhole(users, "the users' list");
             return users;
         },
         [&]() -> QWidget* { return list->grdData(); }},
        {"print menu of the credit note",
         [&]() -> QWidget* {
             if (!note) {
                 if (invoice <= 0) return nullptr;
                 TInvoiceView record;
                 record.SetId(qint32(invoice));
                 TScreenArgs args;
                 args.SetRecord(&record);
                 auto* detail = Make<TFrameDocumenDetail>("TFrameDocumenDetail", args);
                 if (!detail) return nullptr;
                 EXPECT_TRUE(WaitUntil([detail] { return detail->ViewModel()->Kind() == TDocumenDetailKind::Invoice; }) && Settled());
                 Press(detail, "btnOptions");
                 Press(detail, "lbiCreditNote");
                 EXPECT_TRUE(Settled());
                 note = detail->findChild<TFrameCreditNoteCRUD*>();
                 EXPECT_TRUE(note && note->isVisible()) << "the credit note of invoice " << invoice << ": "
                                                        << detail->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo().toStdString();
                 if (!note || !note->isVisible()) return nullptr;
             }
             QWidget* lines = note->findChild<QWidget*>(QStringLiteral("grdData"));
             const int room = lines->height();
             Press(note, "btnShortcut");
             QWidget* menu = note->findChild<QWidget*>(QStringLiteral("pppOtherOptionsMenu"));
             ExpectWhole(menu, "the print menu");
             EXPECT_EQ(lines->height(), room) << "the lines keep their room";
             const QWidget* shortcut = note->findChild<QWidget*>(QStringLiteral("btnShortcut"));
             EXPECT_LE(menu->geometry().bottom(), shortcut->mapTo(note, QPoint(0, 0)).y()) << "above its button";
             return menu;
         },
         [&]() -> QWidget* { return note->findChild<QWidget*>(QStringLiteral("grdData")); }},
        {"Lista de Inscritos",
         [&]() -> QWidget* {
             if (!classes) {
                 // The demo's bookings are on its day.
                 TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
                 classes = Make<TFrameTrainerDailyClassesSearch>("TFrameTrainerDailyClassesSearch");
                 if (!classes) return nullptr;
                 classes->SetClassDate(QDate(2026, 1, 5));
                 EXPECT_TRUE(Settled());
                 auto* rows = classes->ViewModel()->adsData();
                 for (int r = 0; r < rows->RowCount() && bookedRow < 0; ++r)
                     if (rows->Row(r)->DaiClaId() > 0) bookedRow = r;
             }
             EXPECT_GE(bookedRow, 0) << "a class of the demo's day with bookings";
             if (bookedRow < 0) return nullptr;
             classes->grdData->SelectSourceRow(bookedRow);
             emit classes->grdData->LinkClicked(bookedRow, QStringLiteral("IdLink"), QString());
             EXPECT_TRUE(Settled());
             ExpectWhole(classes->gplPresences, "the participants");
             return classes->gplPresences;
         },
         [&]() -> QWidget* { return classes; }},
    };
    for (const TPopupCase& c : cases) ExpectClosesOnEscapeAndPressOutside(c);
}

// The series picker open and then the billing data: the panel is on top,
// the picker gone, whether the panel came from its menu or not.
TEST_F(ShellPopupRule, APanelOpenedAfterAPopupIsNeverCoveredByIt) {
    auto* sale = OpenFromMenu<TFrameSalesCRUD>("lbiSalesShort");
    ASSERT_TRUE(sale && sale->ViewModel()->Invoice());
    QWidget* picker = nullptr;
    for (const bool fromMenu : {true, false}) {
        SCOPED_TRACE(fromMenu ? "from the menu" : "opened by the screen");
        Press(sale->frmDocumen(), "btnSetting");
        picker = sale->findChild<QWidget*>(QStringLiteral("pppDocSetting"));
        ASSERT_TRUE(picker && picker->isVisible());
        if (fromMenu) {
            Press(sale, "btnSaveOpt");
            Press(sale, "lbiSaveOptClient");
        } else {
            sale->OpenPaymentOn(int(TViewModelAccMov::TPanelTab::Client));
        }
        ASSERT_TRUE(Settled());
        ASSERT_TRUE(sale->IsPaymentOpen());
        EXPECT_FALSE(picker->isVisible());
        // What the user sees at the panel's middle is the panel.
        QWidget* panel = sale->frmAccMov();
        const QPoint middle = panel->mapTo(sale, panel->rect().center());
        QWidget* top = sale->childAt(middle);
        EXPECT_TRUE(top && (top == panel || panel->isAncestorOf(top) || top->isAncestorOf(panel)))
            << (top ? top->objectName().toStdString() : std::string("nothing"));
        // Its menu's entry again closes it.
        Press(sale, "btnSaveOpt");
        Press(sale, "lbiSaveOptClient");
        ASSERT_FALSE(sale->IsPaymentOpen());
    }
}

// The cash-out form with an amount typed: a stray press beside it keeps it
// and what was typed; Escape still closes it.
TEST_F(ShellPopupRule, AFormWithSomethingTypedIsNotLostToAStrayPress) {
    auto* sale = OpenFromMenu<TFrameSalesCRUD>("lbiSalesShort");
    ASSERT_TRUE(sale);
    Press(sale, "lblCashMovements");
    ASSERT_TRUE(Settled());
    auto* cash = sale->findChild<TFrameCashMovements*>();
    ASSERT_TRUE(cash);
    QTest::mouseClick(cash->btnAdd, Qt::LeftButton);
    QTest::mouseClick(cash->lbiCashOutflow, Qt::LeftButton);
    ASSERT_TRUE(cash->gplAccMovCrudBck->isVisible());
    QTest::keyClicks(cash->edAccMovDescription, QStringLiteral("Compra de detergente"));
    QTest::mouseClick(cash->lbCashMov, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(cash->gplAccMovCrudBck->isVisible());
    EXPECT_EQ(cash->edAccMovDescription->text(), QStringLiteral("Compra de detergente"));
    QTest::keyClick(cash->edAccMovDescription, Qt::Key_Escape);
    EXPECT_FALSE(cash->gplAccMovCrudBck->isVisible());
}

}  // namespace
