// A receptionist's day at 1366 x 768, with the side menu open and closed,
// in the main window against the stand-in, on the screens the program
// builds: Escape closes every overlay a screen draws over itself (the
// agenda's and the tasks' filter drawers, the documents list's, the till's
// cash movements, the current account's export and its print preview, the
// trainer page's attachments); a double click on a row of a list opens its
// record as its link does; and only a real edit is asked about, naming the
// tab that holds it.

#include "CounterDeskTestSupport.h"
#include "ShellTestUtil.h"

#include "Frame.CashMovements.h"
#include "Frame.DocumenSearch.h"
#include "Frame.EntityDocumen.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MyDialog.h"
#include "Frame.ProspecSearchV2.h"
#include "Frame.ProductSearch.h"
#include "Frame.SalesCRUD.h"
#include "ViewModel.ProductSearch.h"
#include "Frame.SearchParts.h"
#include "Frame.Training.CRUD.h"
#include "Frame.TrainerDailyClasses.Search.h"
#include "ViewModel.TrainerDailyClasses.Search.h"
#include "Grid.View.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"
#include "Shell.Openers.h"
#include "Shell.SideMenu.h"
#include "Shell.Workspace.h"
#include "DB.Schema.Parties.h"
#include "Frame.Header.h"
#include "View.Main.R7XOffice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

using FrameworkTest::WaitUntil;

// The main window with its side menu open (true) or closed.
class ShellOverlaysJourney : public ShellTest::CounterDesk, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ShellTest::CounterDesk::SetUp();
        TSideMenu* menu = FWindow->SideMenu();
        ASSERT_NE(menu, nullptr);
        if (menu->IsPanel() != GetParam()) menu->btnDrawer()->click();
        ASSERT_EQ(menu->IsPanel(), GetParam());
        ASSERT_TRUE(Settled());
    }
    static bool Settled() { return ShellTest::Settle(); }

    template <class T>
    T* OpenFromMenu(const char* aEntry) {
        return ShellTest::OpenFromMenu<T>(*FWindow, aEntry);
    }
    TfrFrame* OpenFromTopBar(const char* aButton) {
        auto* b = FWindow->findChild<QAbstractButton*>(QString::fromLatin1(aButton));
        EXPECT_NE(b, nullptr) << aButton;
        if (!b) return nullptr;
        b->click();
        EXPECT_TRUE(Settled());
        return FWindow->ActiveFrame();
    }
    // The member's editor in a tab, loaded.
    TFrameMemberCRUD* OpenMember(qint64 aMember) { return ShellTest::OpenMember(*FWindow, aMember); }
    static qint64 DemoMember() {
        return Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00004'")).toLongLong();
    }
    // Escape where the focus is in the window (the window itself when none).
    void PressEscape() {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == FWindow.get() ? focus : static_cast<QWidget*>(FWindow.get()), Qt::Key_Escape);
    }
    // The first list of aScreen shown with rows that opens them (a double click on it).
    static TDataGrid* OpeningList(QWidget* aScreen) {
        for (TDataGrid* g : aScreen->findChildren<TDataGrid*>())
            if (g->isVisible() && g->HasDataRows() && !g->OpenLinkField().isEmpty()) return g;
        return nullptr;
    }
    // A plain cell of the list's first data row: no link, no tick.
    static QModelIndex PlainCell(TDataGrid* aGrid) {
        const QModelIndex first = aGrid->IndexOfSourceRow(0, 0);
        for (int column = 0; column < aGrid->model()->columnCount(first.parent()); ++column) {
            const QModelIndex cell = first.siblingAtColumn(column);
            if (aGrid->isColumnHidden(column) || aGrid->visualRect(cell).width() < 8) continue;
            if (cell.flags() & Qt::ItemIsUserCheckable) continue;
            if (cell.data(Qt::DisplayRole).toString().contains(QLatin1String("href"), Qt::CaseInsensitive)) continue;
            return cell;
        }
        return {};
    }
    int TabCount() const { return FWindow->Workspace()->count(); }
    QString ActiveCaption() const { return FWindow->Workspace()->tabText(FWindow->Workspace()->currentIndex()).trimmed(); }
    // Closes the active tab as its close button does.
    void CloseActiveTab() {
        FWindow->BeforeClosePage(FWindow->Workspace()->currentIndex());
        ASSERT_TRUE(Settled());
    }
};

// One overlay: how a user opens it (the overlay shown).
struct TOverlayCase {
    const char* Name;
    std::function<QWidget*()> Open;
};

TEST_P(ShellOverlaysJourney, EscapeClosesEveryOverlayOfTheDay) {
    TFrameSalesCRUD* sale = nullptr;
    TFrameEntityDocumen* account = nullptr;
    TFrameTrainingCRUD* trainer = nullptr;
    const auto drawerOf = [](TfrFrame* aScreen, const char* aFilterButton) -> QWidget* {
        if (!aScreen) return nullptr;
        Press(aScreen, aFilterButton);
        for (TFilterDrawer* d : aScreen->findChildren<TFilterDrawer*>())
            if (d->IsOpen()) return d;
        return nullptr;
    };
    const TOverlayCase cases[] = {
        {"Filtros (Agenda)", [&] { return drawerOf(OpenFromTopBar("btnCalendar"), "btnFilterMaster"); }},
        {"Filtros (Tarefas)", [&] { return drawerOf(OpenFromTopBar("btnTaskX"), "btnFilterMaster"); }},
        {"Filtros (Lista de Documentos)", [&] { return drawerOf(OpenFromMenu<TfrFrame>("lbiDocumenShort"), "btnFilterMaster"); }},
        {"Movimentos de Caixa",
         [&]() -> QWidget* {
             if (!sale) sale = OpenFromMenu<TFrameSalesCRUD>("lbiSalesShort");
             if (!sale) return nullptr;
             FWindow->Workspace()->setCurrentIndex(FWindow->Workspace()->IndexOfContainer(sale->parentWidget()));
             Press(sale, "lblCashMovements");
             EXPECT_TRUE(Settled());
             return sale->findChild<QWidget*>(QStringLiteral("gplCashMovements"));
         }},
        {"Exportar Conta Corrente",
         [&]() -> QWidget* {
             if (!account) {
                 TFrameMemberCRUD* editor = OpenMember(DemoMember());
                 if (!editor) return nullptr;
                 editor->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiCurrAcc);
                 EXPECT_TRUE(Settled());
                 account = dynamic_cast<TFrameEntityDocumen*>(editor->SubFrame(TFrameMemberCRUD::sfEntityDocumen));
             }
             if (!account) return nullptr;
             account->btnExport()->click();
             return account->lytExportOptions();
         }},
        {"pré-visualização da Conta Corrente",
         [&]() -> QWidget* {
             if (!account) return nullptr;
             account->btnExport()->click();
             account->rbHistory()->click();
             account->deBeginDate()->setDate(QDate::currentDate().addYears(-2));
             account->btnConfirmExportOptions()->click();
             EXPECT_TRUE(WaitUntil([account] { return account->lytPreview()->isVisible(); }, 30000) && Settled());
             return account->lytPreview();
         }},
        {"Anexos (página do professor)",
         [&]() -> QWidget* {
             if (!trainer) {
                 TMember member;
                 member.SetId(DemoMember());
                 trainer = qobject_cast<TFrameTrainingCRUD*>(FWindow->OpenScreen(TShellOpeners::OpenTraining(&member)));
                 EXPECT_TRUE(trainer && WaitUntil([trainer] { return trainer->IsLoaded(); }, 30000) && Settled());
             }
             if (!trainer) return nullptr;
             trainer->Header()->btnOtherOptions->click();
             EXPECT_TRUE(Settled());
             // A notice of the panel (no cloud storage here) is the newest: Escape closes it first.
             for (TfrFrame* f : trainer->findChildren<TfrFrame*>()) {
                 if (!f->IsPopupOpen(TfrFrame::TBasePopup::Info)) continue;
                 PressEscape();
                 EXPECT_FALSE(f->IsPopupOpen(TfrFrame::TBasePopup::Info));
             }
             return trainer->IsLayerShown(TFrameTrainingCRUD::LayerDropbox) ? trainer->findChild<QWidget*>(QStringLiteral("lyt") + TFrameTrainingCRUD::LayerDropbox)
                                                                              : nullptr;
         }},
    };
    for (const TOverlayCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget* overlay = c.Open();
        ASSERT_TRUE(overlay && overlay->isVisible()) << "opened";
        PressEscape();
        EXPECT_FALSE(overlay->isVisible()) << "Escape";
        EXPECT_EQ(FWindow->width(), 1366) << "the window keeps its size";
    }
}

// The lists that open a record on its link open it on a double click on
// the row too (away from its links).
TEST_P(ShellOverlaysJourney, ADoubleClickOpensTheRowOfEveryList) {
    // A bottle of water sold at the counter: a document of the desk's user today.
    auto* sale = OpenFromMenu<TFrameSalesCRUD>("lbiSalesShort");
    ASSERT_TRUE(sale && sale->ViewModel()->Invoice());
    const qint64 product = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'AGUA50'")).toLongLong();
    ASSERT_GT(product, 0);
    sale->frmProduct()->ViewModel()->PickProductOnly(product);
    ASSERT_TRUE(WaitUntil([&] { return sale->frmProduct()->ViewModel()->PendingPicks() == 0 && sale->LineFrames().size() == 1; }) && Settled());
    ASSERT_GT(PayInCash(*sale), 0) << "a sale issued";
    for (const char* entry : {"lbiWorkout", "lbiNutFeedSearch", "lbiDocumenShort", "lbiTrainerMemberWallet", "lbiNutrioMemberWallet"}) {
        SCOPED_TRACE(entry);
        TfrFrame* list = OpenFromMenu<TfrFrame>(entry);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(WaitUntil([list] { return OpeningList(list) != nullptr; }, 30000) && Settled()) << "a list with rows" << [list] {
            std::string out;
            for (TDataGrid* g : list->findChildren<TDataGrid*>())
                out += " " + g->objectName().toStdString() + (g->isVisible() ? "+v" : "-v") + (g->HasDataRows() ? "+r" : "-r") + g->OpenLinkField().toStdString();
            return out;
        }();
        TDataGrid* grid = OpeningList(list);
        const QModelIndex cell = PlainCell(grid);
        ASSERT_TRUE(cell.isValid()) << "a cell away from the links";
        const int tabs = TabCount();
        const TfrFrame* before = FWindow->ActiveFrame();
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        ASSERT_TRUE(Settled());
        EXPECT_EQ(TabCount(), tabs + 1) << "the record opened in a tab of its own";
        EXPECT_NE(FWindow->ActiveFrame(), before);
        // Enter on the current row does the same.
        FWindow->Workspace()->setCurrentIndex(FWindow->Workspace()->indexOf(list->parentWidget()));
        ASSERT_EQ(FWindow->ActiveFrame(), before);
        grid->SelectSourceRow(0);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        ASSERT_TRUE(Settled());
        EXPECT_NE(FWindow->ActiveFrame(), before) << "Enter opened the row";
    }

    // "Validação de Reservas (aulas)": a class's row opens its participants.
    auto* classes = OpenFromMenu<TFrameTrainerDailyClassesSearch>("lbiTrainerDailyClasses");
    ASSERT_NE(classes, nullptr);
    classes->SetClassDate(QDate(2026, 1, 5));
    ASSERT_TRUE(Settled());
    auto* rows = classes->ViewModel()->adsData();
    int booked = -1;
    for (int r = 0; r < rows->RowCount() && booked < 0; ++r)
        if (rows->Row(r)->DaiClaId() > 0) booked = r;
    ASSERT_GE(booked, 0) << "a class of the demo's day with bookings";
    TDataGrid* grid = classes->grdData;
    classes->grdData->SelectSourceRow(booked);
    QModelIndex cell;
    const QModelIndex first = grid->IndexOfSourceRow(booked, 0);
    for (int column = 0; column < grid->model()->columnCount(first.parent()) && !cell.isValid(); ++column) {
        const QModelIndex c = first.siblingAtColumn(column);
        if (!grid->isColumnHidden(column) && grid->visualRect(c).width() >= 8 && !(c.flags() & Qt::ItemIsUserCheckable) &&
            !c.data(Qt::DisplayRole).toString().contains(QLatin1String("href"), Qt::CaseInsensitive))
            cell = c;
    }
    ASSERT_TRUE(cell.isValid());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(classes->gplPresences->isVisible()) << "a double click opens the participants";
    PressEscape();
    ASSERT_FALSE(classes->gplPresences->isVisible());
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(classes->gplPresences->isVisible()) << "Enter opens them too";
    PressEscape();
}

TEST_P(ShellOverlaysJourney, OnlyARealEditIsAskedAboutAndTheQuestionNamesTheTab) {
    // An untouched new member's wizard closes without a question.
    FWindow->MenuEntryClick(QStringLiteral("lbiNewMember"));
    auto* wizard = qobject_cast<TFrameMemberCRUD*>(FWindow->ActiveFrame());
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(WaitUntil([wizard] { return !wizard->IsLoadingData(); }) && Settled());
    int tabs = TabCount();
    CloseActiveTab();
    EXPECT_FALSE(FWindow->IsCloseTabConfirmationShown()) << "nothing typed";
    EXPECT_EQ(TabCount(), tabs - 1);

    // A name typed is asked about, in words that name the tab; typed back, it is not.
    FWindow->MenuEntryClick(QStringLiteral("lbiNewMember"));
    wizard = qobject_cast<TFrameMemberCRUD*>(FWindow->ActiveFrame());
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(WaitUntil([wizard] { return !wizard->IsLoadingData(); }) && Settled());
    auto* name = wizard->findChild<QLineEdit*>(QStringLiteral("edName"));
    ASSERT_NE(name, nullptr);
    const QString caption = ActiveCaption();
    ASSERT_FALSE(caption.isEmpty());
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Rita Nova"));
    QTest::keyClick(name, Qt::Key_Tab);
    ASSERT_TRUE(Settled());
    tabs = TabCount();
    CloseActiveTab();
    ASSERT_TRUE(FWindow->IsCloseTabConfirmationShown());
    EXPECT_EQ(FWindow->CloseTabDialog()->MessageInfo(), TViewMainR7XOffice::LostChangesText({caption}));
    EXPECT_TRUE(FWindow->CloseTabDialog()->MessageInfo().contains(caption));
    FWindow->CloseTabDialog()->btn2->click();  // back to the form
    EXPECT_EQ(TabCount(), tabs);
    name->setFocus();
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Delete);
    QTest::keyClick(name, Qt::Key_Tab);
    ASSERT_TRUE(Settled());
    CloseActiveTab();
    EXPECT_FALSE(FWindow->IsCloseTabConfirmationShown()) << "the name typed back to what it was";
    EXPECT_EQ(TabCount(), tabs - 1);

    // An untouched new prospect closes without a question.
    auto* prospects = OpenFromMenu<TFrameProspecSearchV2>("lbiProspec");
    ASSERT_NE(prospects, nullptr);
    QTest::mouseClick(prospects->btnNew, Qt::LeftButton);
    ASSERT_TRUE(Settled());
    TfrFrame* prospect = FWindow->ActiveFrame();
    ASSERT_NE(prospect, prospects);
    ASSERT_TRUE(WaitUntil([prospect] { return !prospect->IsLoadingData(); }) && Settled());
    tabs = TabCount();
    CloseActiveTab();
    EXPECT_FALSE(FWindow->IsCloseTabConfirmationShown()) << "nothing typed";
    EXPECT_EQ(TabCount(), tabs - 1);

    // Signing out with an untouched wizard open asks nothing.
    FWindow->MenuEntryClick(QStringLiteral("lbiNewMember"));
    ASSERT_TRUE(Settled());
    FWindow->EndSessionClick();
    ASSERT_TRUE(FWindow->IsEndSessionShown());
    FWindow->EndSessionDialog()->btn1->click();  // "Sim, terminar sessão"
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(FWindow->IsCloseTabConfirmationShown());
    EXPECT_TRUE(FWindow->IsLoginShown());
}

INSTANTIATE_TEST_SUITE_P(SideMenu, ShellOverlaysJourney, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& aInfo) { return aInfo.param ? "Open" : "Closed"; });

}  // namespace
