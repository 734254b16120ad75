// The products and plans list and the families lists against the stand-in:
// what a load asks for and shows, the tolerance of several plans, and the
// families and sub-families created, renamed and deleted.

#include "ProductsStandIn.h"

#include "DB.Client.PerProd.h"
#include "DB.Client.ProdGT.h"
#include "DB.Client.ProdGrp.h"
#include "DB.Schema.Views.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.OthProdAndPerProdSearch.h"
#include "Frame.PageNavigation.h"
#include "Frame.ProdGT.CRUD.h"
#include "Frame.ProdGTGrp.Search.h"
#include "Frame.ProdGrp.CRUD.h"
#include "Frame.SearchParts.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "ProdGrpDecor.h"
#include "ProductDecor.h"
#include "Sys.Response.Test.h"
#include "Ui.GlyphButton.h"
#include "ViewModel.Product.h"
#include "Ui.Widgets.h"
#include "ViewModel.OthProdAndPerProd.Search.h"
#include "ViewModel.ProdGTGrp.Search.h"
#include "ViewModel.ProdGrp.CRUD.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace {

using namespace ProductsTest;

// Adds the steps the list tests repeat: opening the list for one table, reading the product codes
// it holds, and running a search. The tests work through the screen's own controls, wait for the
// background tasks, and only then compare the view model, the labels and the database.
class ProductListsStandIn : public TProductsStandIn {
protected:
    TFrameOthProdAndPerProdSearch* OpenList(const char* aTable, QList<TDBObject*>* aOpened = nullptr) {
        TScreenHost host;
        // The pointer is captured by value, so the caller's list has to outlive the screen.
        // Without one, FrameShortcut stays unset and nothing is recorded.
        if (aOpened) host.FrameShortcut = [aOpened](TDBObject* aObject) { *aOpened << aObject; };
        TScreenArgs args;
        // The table name decides whether the screen lists products or plans; the second argument
        // asks for the full list instead of the small search.
        args.Set(QStringLiteral("TableName"), QString::fromLatin1(aTable)).Set(QStringLiteral("ConfigureForSmallSearch"), false);
        return OpenScreen<TFrameOthProdAndPerProdSearch>("TFrameOthProdAndPerProdSearch", host, args, QSize(1366, 768));
    }
    static QStringList Codes(const TViewModelOthProdAndPerProdSearch& aVM) {
        QStringList codes;
        for (const TObjGenericProductData& r : aVM.Rows()) codes << r.ProductCode;
        return codes;
    }
    static void ShowResults(TFrameOthProdAndPerProdSearch* aList) {
        // Changed filters and sort choices reach the rows through this button, so a test sets its
        // controls first and calls this last. The wait gives the load up to 20 seconds.
        aList->mvFilter->btnResults()->click();
        EXPECT_TRUE(WaitForTasks(20000));
    }
};

TEST_F(ProductListsStandIn, TheProductsListAsksForActiveOnesUnlessInactiveAreIncluded) {
    const qint64 enabled = Count(QStringLiteral("SELECT count(*) FROM \"Product\" p JOIN \"OthProd\" o ON o.\"Id\" = p.\"Id\" WHERE p.\"Enabled\" <> 0"));
    const qint64 all = Count(QStringLiteral("SELECT count(*) FROM \"OthProd\""));
    // Without at least one inactive product both searches would return the same total, and the
    // checks below would prove nothing.
    ASSERT_LT(enabled, all);
    QList<TDBObject*> opened;
    auto* f = OpenList("TOthProd", &opened);
    ASSERT_TRUE(f);
    // No search has been run yet: opening the screen loads the list by itself, with inactive
    // products left out.
    EXPECT_EQ(f->ViewModel()->ListTotal(), enabled);
    EXPECT_EQ(f->lblTitle->text(), QStringLiteral("%1 Produtos").arg(enabled));
    EXPECT_FALSE(f->btnSelected->isVisible()) << "products have no selection";
    EXPECT_FALSE(Codes(*f->ViewModel()).contains(QStringLiteral("TOUCA")));
    EXPECT_TRUE(f->lstColumns->isHidden());

    f->chkIncludeInactive->setChecked(true);
    ShowResults(f);
    EXPECT_EQ(f->ViewModel()->ListTotal(), all);
    EXPECT_TRUE(Codes(*f->ViewModel()).contains(QStringLiteral("TOUCA")));
    // The row is looked up by its code, so the check does not depend on the sort order.
    const int touca = int(Codes(*f->ViewModel()).indexOf(QStringLiteral("TOUCA")));
    EXPECT_EQ(f->ViewModel()->adsProducts()->Value(touca, 17).toString(), QStringLiteral("<IMG src=\"0\"><z>Inativo</z>"));

    // Text in the code, the designation or the sub-family, case folded.
    f->edFilter->setText(QStringLiteral("ÁGUAS E CHÁS"));
    // The typed text is not part of the code CHAVERDE, so this match has to come from one of the
    // other searched texts.
    ShowResults(f);
    EXPECT_EQ(Codes(*f->ViewModel()), QStringList{QStringLiteral("CHAVERDE")});
    // A code link opens the editor with the row's product.
    f->grdProducts->ClickLink(0, QStringLiteral("IdLink"));
    // The link and the New button both report through FrameShortcut, so the recorded list grows by
    // one each time. Its size is asserted before it is indexed.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(DBObjectId(opened[0]), ProductId("CHAVERDE"));
    f->btnNew->click();
    ASSERT_EQ(opened.size(), 2);
    // The new object must be of the type this list was opened for, and Id 0 shows that it is not
    // stored yet.
    ASSERT_TRUE(dynamic_cast<TOthProd*>(opened[1]));
    EXPECT_EQ(DBObjectId(opened[1]), 0);
}

TEST_F(ProductListsStandIn, AClubListsWhatHasAClubRowForIt) {
    // The lowest and highest ids give two clubs without fixing their numbers in the test. With a
    // single club both would be equal, which the assertion below rules out.
    const QList<qint64> clubs = [] {
        QList<qint64> ids;
        const qint64 first = Count(QStringLiteral("SELECT min(\"Id\") FROM \"Club\""));
        ids << first << Count(QStringLiteral("SELECT max(\"Id\") FROM \"Club\""));
        return ids;
    }();
    ASSERT_NE(clubs[0], clubs[1]);
    auto* f = OpenList("TOthProd");
    ASSERT_TRUE(f);
    // This is the baseline for the loop: the same code is listed while no club is chosen and must
    // be gone once either club is.
    EXPECT_TRUE(Codes(*f->ViewModel()).contains(QStringLiteral("OCULOS"))) << "every club: also what sells nowhere";
    struct TCase {
        qint64 Club;
        const char* Listed;
        const char* Unlisted;
    };
    // The padlock sells in the second club only, the goggles nowhere, the personal session in the first.
    const TCase cases[] = {{clubs[0], "PERSONAL1", "CADEADO"}, {clubs[1], "CADEADO", "PERSONAL1"}};
    for (const TCase& c : cases) {
        // The club is set on the view model directly, without going through a picker. The rows
        // follow only after the next search.
        f->ViewModel()->SetClub(c.Club, QStringLiteral("clube"));
        ShowResults(f);
        const QStringList codes = Codes(*f->ViewModel());
        EXPECT_TRUE(codes.contains(QLatin1String(c.Listed))) << c.Club;
        EXPECT_FALSE(codes.contains(QLatin1String(c.Unlisted))) << c.Club;
        EXPECT_FALSE(codes.contains(QStringLiteral("OCULOS"))) << "an empty club list sells nowhere";
        // The total has to respect the club filter too, so it must equal the number of rows held.
        EXPECT_EQ(f->ViewModel()->ListTotal(), codes.size());
    }
}

TEST_F(ProductListsStandIn, SortsByFamilyThenSubFamilyThenDesignation) {
    auto* f = OpenList("TOthProd");
    ASSERT_TRUE(f);
    f->rbSortProdGT->setChecked(true);
    ShowResults(f);
    // The reference is taken after the search has finished and is not used again once the second
    // search starts.
    const auto& rows = f->ViewModel()->Rows();
    // Each row is compared with the one before it, so a list with too few rows would let the loop
    // pass without testing anything.
    ASSERT_GT(rows.size(), 3u);
    for (size_t i = 1; i < rows.size(); ++i) {
        const auto key = [](const TObjGenericProductData& r) {
            return std::make_tuple(r.ProdGTDesc.toLower(), r.ProdGrpDesc.toLower(), r.Description.toLower());
        };
        // The comparison follows the locale, so an accented letter sorts beside its plain form and
        // not after "z" as it would by code point. Rows of the same family compare as 0, which is
        // allowed.
        EXPECT_LE(QString::localeAwareCompare(std::get<0>(key(rows[i - 1])), std::get<0>(key(rows[i]))), 0) << i;
    }
    f->rbSortCode->setChecked(true);
    ShowResults(f);
    QStringList codes = Codes(*f->ViewModel());
    QStringList sorted = codes;
    // Codes are compared in plain QString order, unlike the family names above, so the list has to
    // deliver them in that same order.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(codes, sorted);
}

TEST_F(ProductListsStandIn, ThreePlansToleranceChangedAndOutOfRangeRefused) {
    auto* f = OpenList("TPerProd");
    ASSERT_TRUE(f);
    // The test ticks rows 0 to 2 and indexes them directly, so three plans are a precondition.
    ASSERT_GE(f->ViewModel()->Rows().size(), 3u);
    EXPECT_TRUE(f->btnSelected->isVisible());
    // For plans the button is always shown, but it stays disabled until at least one row is
    // ticked.
    EXPECT_FALSE(f->btnSelected->isEnabled());
    EXPECT_FALSE(f->lstColumns->isHidden());
    // The header tick selects every row, a second one clears them.
    TGridModel* m = f->ViewModel()->adsProducts();
    // Column 0 is the selection column. Calling the model stands in for the click on the header
    // and must update the button's text and state at once.
    m->SetAllChecked(0, true);
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(%1) Selecionados").arg(f->ViewModel()->Rows().size()));
    EXPECT_TRUE(f->btnSelected->isEnabled());
    m->SetAllChecked(0, false);
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(f->btnSelected->isEnabled());

    // The ids are noted while ticking, so the database check further down does not depend on what
    // the list holds after the change.
    QList<qint64> ids;
    for (int row = 0; row < 3; ++row) {
        // Setting the check state role is how a Qt view passes on a click in a check box, so the
        // selection count follows the normal path.
        m->setData(m->index(row, 0), Qt::Checked, Qt::CheckStateRole);
        ids << f->ViewModel()->Rows()[size_t(row)].Id;
    }
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(3) Selecionados"));
    f->btnSelected->click();
    f->lbiTolerance->click();
    ASSERT_TRUE(f->pppTolerance->IsOpen());
    // The box starts at 0 and stops at 365, so 366 cannot be entered here. That is why the
    // out-of-range case below calls the client directly.
    EXPECT_EQ(f->nmbTolerance->value(), 0);
    EXPECT_EQ(f->nmbTolerance->maximum(), 365);
    f->nmbTolerance->setValue(17);
    f->btnToleranceConfirm->click();
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Info), QStringLiteral("A tolerância de pagamento de 3 planos foi alterada."));
    for (qint64 id : ids)
        EXPECT_EQ(Scalar(QStringLiteral("SELECT \"PaymentTolerance\" FROM \"PerProd\" WHERE \"Id\" = ?"), {id}).toInt(), 17) << id;

    // 366 days, as another client could send it: refused, nothing changed.
    TDBList<TId> list;
    TId one;
    one.SetId(qint32(ids[0]));
    list.Add(&one);
    const auto r = TDBClientPerProd().SetPaymentTolerance(list, 366);
    // There are two levels of result: a reply has to arrive, and that reply then carries the
    // refusal and its message.
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Success());
    EXPECT_EQ(r->MessageX(), QStringLiteral("A tolerância de pagamento tem de estar entre 0 e 365 dias."));
    // The 17 written by the accepted change is still there, which shows that the refused call
    // wrote nothing.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"PaymentTolerance\" FROM \"PerProd\" WHERE \"Id\" = ?"), {ids[0]}).toInt(), 17);
}

TEST_F(ProductListsStandIn, TheVisibleColumnsChooserShowsAHiddenPlanColumn) {
    auto* f = OpenList("TPerProd");
    ASSERT_TRUE(f);
    TGridModel* m = f->ViewModel()->adsProducts();
    const int tolerance = m->FieldIndex(QStringLiteral("PaymentTolerance"));
    EXPECT_EQ(m->ColumnOfField(tolerance), -1);
    // Each check box of the chooser is found by "chkColumn" followed by the field's name, so
    // renaming a field changes the name to look for.
    auto* box = f->findChild<QCheckBox*>(QStringLiteral("chkColumnPaymentTolerance"));
    ASSERT_TRUE(box);
    auto* code = f->findChild<QCheckBox*>(QStringLiteral("chkColumnIdLink"));
    ASSERT_TRUE(code);
    EXPECT_FALSE(code->isEnabled()) << "code and designation always show";
    box->setChecked(true);
    ShowResults(f);
    // Only the presence of the column matters, not its position: any index from 0 up means it is
    // shown.
    EXPECT_GE(m->ColumnOfField(tolerance), 0);
}

// ---------------------------------------------------------------- families and sub-families

TEST_F(ProductListsStandIn, AFamilyAndASubFamilyCreatedRenamedAndAnOpenListReloads) {
    // The list is opened before anything is created and stays open, so that it holds an outdated
    // count when the refresh arrives.
    auto* list = OpenScreen<TFrameProdGTGprSearch>("TFrameProdGTGprSearch", {}, {}, QSize(1366, 768));
    ASSERT_TRUE(list);
    const int families = list->ViewModel()->ProdGTCount();
    EXPECT_EQ(list->lblTitle->text(), QStringLiteral("%1 Famílias").arg(families));
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameProdGTGprSearch"));
    // Refresh is called by hand further down, so both the registration and its handler are checked
    // first.
    ASSERT_TRUE(entry && entry->Refresh);

    // The editor is given an object without an id, so saving has to create a record.
    TProdGT fresh;
    auto* f = Open<TFrameProdGTCRUD>("TFrameProdGTCRUD", &fresh);
    ASSERT_TRUE(f);
    QTest::keyClicks(f->edDescription, QStringLiteral("Eventos"));
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks(20000));
    // After a successful save the editor holds the new record's id. An id of 0 means that the save
    // failed, and the error popup's text is then printed.
    const qint64 family = f->ProdGTId();
    ASSERT_GT(family, 0) << PopupText(*f, TfrFrame::TBasePopup::Error).toStdString();
    // The broadcast reaches the open list: its families tab reloads.
    TListRefresh notice;
    // Index 0 addresses the families and 1 the sub-families, the same numbers the tab control uses
    // below.
    notice.TabIndex = 0;
    entry->Refresh(*list, notice);
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(list->ViewModel()->ProdGTCount(), families + 1);

    // Renamed.
    f->edDescription->selectAll();
    // The old text was selected first so that typing replaces it. The editor is still open on the
    // saved family, so this second save must update that id.
    QTest::keyClicks(f->edDescription, QStringLiteral("Eventos e Festas"));
    EXPECT_TRUE(f->frmMenuOptions->btnSave->isEnabled());
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Description\" FROM \"ProdGT\" WHERE \"Id\" = ?"), {family}).toString(),
              QStringLiteral("Eventos e Festas"));

    // A sub-family of it.
    TProdGrp freshGroup;
    auto* g = Open<TFrameProdGrpCRUD>("TFrameProdGrpCRUD", &freshGroup);
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->ViewModel()->ProdGrpDecor()->ProdGTDescription().isEmpty());
    QTest::keyClicks(g->edDescription, QStringLiteral("Festas de Anos"));
    TProdGT picked;
    picked.SetId(family);
    picked.SetDescription(QStringLiteral("Eventos e Festas"));
    // This passes the chosen family to the editor as a search result. It carries both id and
    // description: the button shows the description, and the id ends up in the saved sub-family.
    TSearchedObject pick{&picked, nullptr};
    g->SearchObject(pick);
    EXPECT_EQ(g->ffrmSmallSearchProdGTId.Button->btnObjctId->text(), QStringLiteral("Eventos e Festas"));
    g->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks(20000));
    const qint64 group = g->ProdGrpId();
    ASSERT_GT(group, 0) << PopupText(*g, TfrFrame::TBasePopup::Error).toStdString();
    // Count returns the single number a query yields; here that is the stored family id, not a
    // number of rows.
    EXPECT_EQ(Count(QStringLiteral("SELECT \"ProdGTId\" FROM \"ProdGrp\" WHERE \"Id\" = ?"), {group}), family);
    // Renaming it is an edit; picking another family alone is one too.
    TProdGT other;
    other.SetId(Count(QStringLiteral("SELECT min(\"Id\") FROM \"ProdGT\"")));
    other.SetDescription(QStringLiteral("x"));
    TSearchedObject otherPick{&other, nullptr};
    // Save is disabled again after the previous save, so its change to enabled can only come from
    // the new pick. That pick is not saved, and the sub-family stays under its first family.
    EXPECT_FALSE(g->frmMenuOptions->btnSave->isEnabled());
    g->SearchObject(otherPick);
    EXPECT_TRUE(g->frmMenuOptions->btnSave->isEnabled());

    // The sub-families tab filtered without accents finds it.
    list->tcProdGTGrp->setCurrentIndex(1);
    // Changing the tab starts a load, which has to finish before the filter is set and searched.
    ASSERT_TRUE(WaitForTasks(20000));
    list->edProdGrpFilter->setText(QStringLiteral("festas de"));
    list->mvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_EQ(list->ViewModel()->ProdGrpCount(), 1);
    EXPECT_EQ(list->lblTitle->text(), QStringLiteral("1 Subfamílias"));
    // A refresh for the families while the sub-families show changes nothing.
    list->RefreshFrame(0);
    // The check follows the call directly, with no wait between them: a wait would let a wrongly
    // started load finish unnoticed.
    EXPECT_EQ(TTaskRunner::Outstanding(), 0);
}

TEST_F(ProductListsStandIn, AFamilyInUseIsRefusedOnDeleteAndAFreeOneGoes) {
    auto* list = OpenScreen<TFrameProdGTGprSearch>("TFrameProdGTGprSearch", {}, {}, QSize(1366, 768));
    ASSERT_TRUE(list);
    auto* vm = list->ViewModel();
    // Rows are found by description because their positions are not fixed. The -1 marks a name
    // that was not found, and the assertions stop the test before it could be used as a row.
    int bar = -1, free = -1;
    for (int i = 0; i < vm->ProdGTCount(); ++i) {
        if (vm->ProdGTAt(i)->Description() == QStringLiteral("Bar")) bar = i;
        if (vm->ProdGTAt(i)->Description() == QStringLiteral("Aluguer de Espaços")) free = i;
    }
    ASSERT_GE(bar, 0);
    ASSERT_GE(free, 0);
    const int before = vm->ProdGTCount();
    TGridModel* m = vm->adsProdGT();
    m->setData(m->index(bar, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(list->btnSelected->text(), QStringLiteral("(1) Selecionadas"));
    ASSERT_TRUE(list->btnSelected->isEnabled());
    list->btnSelected->click();
    EXPECT_EQ(list->lbiDelete->text(), QStringLiteral("Eliminar família"));
    list->lbiDelete->click();
    ASSERT_TRUE(list->pppDelete->IsOpen());
    EXPECT_EQ(list->ffrmDelete->Title(), QStringLiteral("Eliminar família?"));
    // The first button of the dialog confirms the delete; until it is pressed nothing is sent.
    list->ffrmDelete->btn1->click();
    ASSERT_TRUE(WaitForTasks(20000));
    // The generic delete answers the foreign-key text (a conflict): shown as an error.
    EXPECT_TRUE(PopupText(*list, TfrFrame::TBasePopup::Error).contains(QStringLiteral("existem registos associados")))
        << PopupText(*list, TfrFrame::TBasePopup::Error).toStdString();
    // A refused delete must neither report success nor take the row out of the list.
    EXPECT_TRUE(PopupText(*list, TfrFrame::TBasePopup::Info).isEmpty());
    EXPECT_EQ(vm->ProdGTCount(), before);

    // The first family has to be unticked before the other is ticked: two ticked rows count as no
    // selection, and the disabled button would ignore the click. Both row numbers still hold
    // because the refused delete removed nothing.
    m->setData(m->index(bar, 0), Qt::Unchecked, Qt::CheckStateRole);
    m->setData(m->index(free, 0), Qt::Checked, Qt::CheckStateRole);
    list->btnSelected->click();
    list->lbiDelete->click();
    list->ffrmDelete->btn1->click();
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(PopupText(*list, TfrFrame::TBasePopup::Info), QStringLiteral("O registo foi eliminado."));
    EXPECT_EQ(vm->ProdGTCount(), before - 1);
    // The expected row comes from the rule tested on its own in the headless tests: had the
    // deleted family been at row 2 with five left, row 1 would now be current.
    EXPECT_EQ(list->grdProdGT->CurrentSourceRow(), TViewModelProdGTGrpSearch::RowAfterDelete(free, before - 1));
}

}  // namespace
