// The product editor, the product tab in the plan editor and the stand-in's
// product methods: what a save sends comes back as saved, stock rows are
// never written, associations are stored once and never to the product
// itself, and the plan's "Dados Gerais" is saved with the plan.

#include "ProductsStandIn.h"

#include "DB.Client.OthProd.h"
#include "Sys.FormatSettings.h"
#include "DB.Client.ProdGrp.h"
#include "DB.Client.Tax.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.OthProd.CRUD.h"
#include "Frame.PenProdWizardSearch.h"
#include "Frame.PerProdCRUD.h"
#include "Frame.ProdAss.h"
#include "Frame.ProdClu.h"
#include "ViewModel.ProdClu.h"
#include "Frame.ProdStock.h"
#include "Frame.Product.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "ProdGrpDecor.h"
#include "ProductDecor.h"
#include "Sys.Response.Test.h"
#include "Sys.VarPermissions.h"
#include "Ui.GlyphButton.h"
#include "ViewModel.Product.h"
#include "Ui.Widgets.h"
#include "ViewModel.OthProd.CRUD.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

namespace {

using namespace ProductsTest;

class ProductEditorStandIn : public TProductsStandIn {
protected:
    // A sub-family and a VAT rate as the tab's lookups hand them over.
    void PickGroupAndTax(TFrameProduct* aTab, const char* aGroup) {
        // A failed ASSERT in this helper leaves only the helper; the calling test goes on without
        // the picks. With two groups of the same description the last one is taken.
        TDBClientProdGrp groups;
        auto all = groups.GetAll(true);
        ASSERT_TRUE(all);
        TProdGrp* picked = nullptr;
        for (TProdGrp* g : *all)
            if (g->Description() == QString::fromUtf8(aGroup)) picked = g;
        ASSERT_TRUE(picked) << aGroup;
        // The same SearchObject call takes a group and a rate, so the tab has to tell them apart
        // by the record inside.
        TSearchedObject group{picked, nullptr};
        aTab->SearchObject(group);
        TDBClientTax taxes;
        auto rates = taxes.GetAll(false);
        ASSERT_TRUE(rates && !rates->IsEmpty());
        TSearchedObject tax{rates->At(0), nullptr};
        aTab->SearchObject(tax);
    }
};

TEST_F(ProductEditorStandIn, ANewProductThroughTheWizardIsSavedAndReadBackAsSaved) {
    // Both counts are taken before the editor opens: the clubs give the expected number of club
    // rows, the stock rows prove at the end that the save left Prod_Wh alone.
    const qint64 clubs = Count(QStringLiteral("SELECT count(*) FROM \"Club\""));
    const qint64 stockRows = Count(QStringLiteral("SELECT count(*) FROM \"Prod_Wh\""));
    auto& spy = Listen();
    TOthProd fresh;
    auto* f = Open<TFrameOthProdCRUD>("TFrameOthProdCRUD", &fresh);
    ASSERT_TRUE(f);
    // The record the view model holds. What is entered in the widgets shows up on it at once,
    // which lets the steps below be checked before anything is saved.
    TOthProd* p = f->ViewModel()->OthProd();
    ASSERT_TRUE(p);
    // The defaults of a new product: a club row per club, the unit "Unidade" (-1), sold with VAT.
    EXPECT_EQ(p->ProdCluList().Count(), clubs);
    EXPECT_EQ(f->frmProduct->ProdClu()->lbProdClu->count(), clubs);
    ASSERT_TRUE(p->ProdUniId());
    EXPECT_EQ(p->ProdUniId()->Id(), -1);
    EXPECT_EQ(p->Enabled(), 1);
    EXPECT_EQ(p->StockInOut(), 1);
    EXPECT_EQ(p->ProdTypId(), 1);
    EXPECT_EQ(p->PriceWithTax(), 1);
    EXPECT_FALSE(f->frmProduct->chkCustomerDiscount->isVisible()) << "no discounts row for products";
    EXPECT_TRUE(f->tcTabs->tabBar()->isHidden()) << "a new product goes step by step";

    QTest::keyClicks(f->frmProduct->edProductCode, QStringLiteral("GARRAFA2"));
    QTest::keyClicks(f->frmProduct->edDescription, QStringLiteral("Garrafa termica"));
    f->frmProduct->edSalePrice->setValue(12.5);
    PickGroupAndTax(f->frmProduct, "Acessórios");
    // The second club goes.
    ASSERT_TRUE(ClickRemove(f->frmProduct->ProdClu()->lbProdClu, 1));
    ASSERT_TRUE(f->frmProduct->ProdClu()->pppRemoveClub->IsOpen());
    f->frmProduct->ProdClu()->ffrmRemoveClub->btn1->click();
    EXPECT_EQ(p->ProdCluList().Count(), clubs - 1);

    f->frmMenuOptions->btnNext->click();
    EXPECT_EQ(f->tcTabs->currentIndex(), int(TFrameOthProdCRUD::tiProdStock));
    // The cost reaches the record as soon as the value is set, without leaving the step.
    f->frmProdStock->edStandardCost->setValue(4.25);
    EXPECT_DOUBLE_EQ(p->StandardCost(), 4.25);
    f->frmMenuOptions->btnNext->click();
    EXPECT_EQ(f->tcTabs->currentIndex(), int(TFrameOthProdCRUD::tiProdAss));
    // The picker opens over the editor; the towel it hands back is associated.
    f->frmProdAss->btnAdd->click();
    ASSERT_TRUE(f->frmProdAss->Picker());
    EXPECT_TRUE(f->frmProdAss->lytPicker->IsOpen());
    ASSERT_TRUE(WaitForTasks(20000));
    TDBClientOthProd towelClient;
    TOthProd* picked = towelClient.Get(qint32(ProductId("TOALHA")), false);
    ASSERT_TRUE(picked);
    // The pick is handed over directly, in place of a choice in the picker's list. The editor
    // closes the picker and adds the row.
    f->frmProdAss->ProductPicked(picked);
    EXPECT_FALSE(f->frmProdAss->lytPicker->IsOpen());
    EXPECT_EQ(f->frmProdAss->lbProdAss->count(), 1);

    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks(20000));
    // Refusals come up as Info and failures as Error; joining both texts makes either one stop the
    // test and show its reason.
    const QString error = PopupText(*f, TfrFrame::TBasePopup::Info) + PopupText(*f, TfrFrame::TBasePopup::Error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The id is 0 until the save succeeds. The notice and the reopening below rely on the one the
    // store gave.
    const qint64 id = f->OthProdId();
    ASSERT_GT(id, 0);
    EXPECT_FALSE(f->tcTabs->tabBar()->isHidden()) << "a saved product has its tabs on top";
    ASSERT_FALSE(spy.Notices.isEmpty());
    EXPECT_EQ(spy.Notices.last().Table, QStringLiteral("TOthProd"));
    EXPECT_EQ(spy.Notices.last().Id, int(id));
    EXPECT_EQ(spy.Notices.last().Update, TSearchUpdateType::Add);

    // Reopened: as saved.
    TOthProd again;
    // Only the id is passed on, so everything compared below has been read again and is not left
    // over from the first editor.
    again.SetId(id);
    auto* g = Open<TFrameOthProdCRUD>("TFrameOthProdCRUD", &again);
    ASSERT_TRUE(g);
    TOthProd* s = g->ViewModel()->OthProd();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->ProductCode(), QStringLiteral("GARRAFA2"));
    EXPECT_EQ(s->Description(), QStringLiteral("Garrafa termica"));
    EXPECT_DOUBLE_EQ(s->SalePrice(), 12.5);
    EXPECT_DOUBLE_EQ(s->StandardCost(), 4.25);
    EXPECT_EQ(s->ProdCluList().Count(), clubs - 1);
    ASSERT_EQ(s->ProdAssList().Count(), 1);
    EXPECT_EQ(s->ProdAssList().At(0)->ProductIdPA()->Id(), ProductId("TOALHA"));
    ASSERT_TRUE(s->ProdUniId());
    EXPECT_EQ(s->ProdUniId()->Description(), QStringLiteral("Unidade"));
    // Only the sub-family was picked; its family, "Loja", is found through it.
    EXPECT_EQ(g->frmProduct->ViewModel()->ProductDecor()->ProdGTGrpDescription(), QStringLiteral("Loja / Acessórios"));
    // The new product started with the unit id -1. A save that stored that default as a record of
    // its own would leave two units with this description.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM \"ProdUni\" WHERE \"Description\" = 'Unidade'")), 1) << "the company's unit, not a new one";
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM \"Prod_Wh\"")), stockRows) << "no stock row written";
    EXPECT_FALSE(g->frmMenuOptions->btnSave->isEnabled());
}

TEST_F(ProductEditorStandIn, AnExistingProductShowsItsStockAndRefusesItselfAsAssociated) {
    const qint64 shirt = ProductId("TSHIRT");
    TOthProd given;
    given.SetId(shirt);
    auto* f = Open<TFrameOthProdCRUD>("TFrameOthProdCRUD", &given);
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->tcTabs->tabBar()->isHidden());
    // The seeded shirt: two associated products, stock in both warehouses
    // as its documents left it.
    EXPECT_EQ(f->frmProdAss->lbProdAss->count(), 2);
    ASSERT_EQ(f->frmProdStock->lbProdWh->count(), 2);
    for (int i = 0; i < 2; ++i) {
        // Each item keeps the id of its Prod_Wh row. The query also asks for the product, so a row
        // of another product gives no result, hence 0, and fails the check that follows.
        const qint64 row = f->frmProdStock->lbProdWh->item(i)->data(Qt::UserRole).toLongLong();
        const double stock = Scalar(QStringLiteral("SELECT \"Stock\" FROM \"Prod_Wh\" WHERE \"Id\" = ? AND \"ProductId\" = ?"), {row, shirt}).toDouble();
        EXPECT_GT(stock, 0) << i;
        EXPECT_TRUE(f->frmProdStock->lbProdWh->item(i)->text().endsWith(TFormatSettings::FixedText(stock))) << i;
    }
    EXPECT_FALSE(f->frmMenuOptions->btnSave->isEnabled());

    TSearchedObject none;
    f->frmProduct->SearchObject(none);
    EXPECT_FALSE(f->frmMenuOptions->btnSave->isEnabled()) << "an empty pick is no edit";
    // The editor's own record stands in for a pick of the same product. It is refused on the spot,
    // before any save, and the list keeps its two rows.
    f->frmProdAss->ProductPicked(f->ViewModel()->OthProd());
    EXPECT_EQ(PopupText(*f->frmProdAss, TfrFrame::TBasePopup::Info), QStringLiteral("Um produto não pode ser associado a si próprio"));
    EXPECT_EQ(f->frmProdAss->lbProdAss->count(), 2);
    // Removing one asks first; "Não" keeps it.
    ASSERT_TRUE(ClickRemove(f->frmProdAss->lbProdAss, 0));
    EXPECT_TRUE(f->frmProdAss->pppRemove->IsOpen());
    // btn2 is the "Não" of the question and btn1 the confirmation. The first round must leave row
    // 0 in place for the second to remove.
    f->frmProdAss->ffrmRemove->btn2->click();
    EXPECT_EQ(f->frmProdAss->lbProdAss->count(), 2);
    ASSERT_TRUE(ClickRemove(f->frmProdAss->lbProdAss, 0));
    f->frmProdAss->ffrmRemove->btn1->click();
    EXPECT_EQ(f->frmProdAss->lbProdAss->count(), 1);
    EXPECT_TRUE(f->frmMenuOptions->btnSave->isEnabled()) << "a removal is an edit";
}

// A login denied a club (the reception's) sees no placeholder of it among
// a product's clubs, and a save of its edit keeps the row it cannot see.
TEST_F(ProductEditorStandIn, AClubLimitedLoginSeesNoRowOfTheDeniedClubAndItsSaveKeepsIt) {
    const qint64 shirt = ProductId("TSHIRT");
    const QString rows = QStringLiteral("SELECT count(*) FROM \"ProdClu\" WHERE \"ProductId\" = ?");
    // The counts read the store whatever the login, so the same query can be compared before and
    // after SignInAs.
    const qint64 before = Count(rows, {shirt});
    SignInAs(QStringLiteral("rececao@demo.vantor"));
    qint64 denied = 0;
    const qint64 last = Count(QStringLiteral("SELECT max(\"Id\") FROM \"Club\""));
    // Ids may have gaps, and a missing club could also look like one without permission. The
    // club's existence is therefore tested first, and the loop stops at the first real club that
    // is denied.
    for (qint64 id = 1; id <= last && denied == 0; ++id)
        if (Count(QStringLiteral("SELECT count(*) FROM \"Club\" WHERE \"Id\" = ?"), {id}) == 1 && !TSysVarPermissions::HasClubsUIPermission(qint32(id)))
            denied = id;
    ASSERT_GT(denied, 0) << "the reception is denied a club";
    const QString deniedRows = QStringLiteral("SELECT count(*) FROM \"ProdClu\" WHERE \"ProductId\" = ? AND \"ClubId\" = ?");
    // The test depends on this row: without it nothing would be hidden and the counts below would
    // prove nothing.
    ASSERT_EQ(Count(deniedRows, {shirt, denied}), 1) << "the shirt is sold in the denied club too";

    TOthProd given;
    given.SetId(shirt);
    auto* f = Open<TFrameOthProdCRUD>("TFrameOthProdCRUD", &given);
    ASSERT_TRUE(f);
    QListWidget* list = f->frmProduct->ProdClu()->lbProdClu;
    // One row fewer than stored, which holds while the login is denied exactly one of the shirt's
    // clubs.
    EXPECT_EQ(list->count(), before - 1);
    EXPECT_FALSE(f->frmProduct->ProdClu()->ViewModel()->ClubNames().contains(QString())) << "no blank club";

    // Any small edit will do; it is there to enable the save button.
    QTest::keyClicks(f->frmProduct->edDescription, QStringLiteral(" M"));
    ASSERT_TRUE(f->frmMenuOptions->btnSave->isEnabled());
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_TRUE(PopupText(*f, TfrFrame::TBasePopup::Error).isEmpty()) << PopupText(*f, TfrFrame::TBasePopup::Error).toStdString();
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT \"Description\" FROM \"Product\" WHERE \"Id\" = ?"), {shirt}).toString().endsWith(QStringLiteral(" M")))
        << "the edit is saved";
    // The editor never showed this row. Club rows sent with a save replace the stored ones, so a
    // row the login cannot see has to be spared from that replacement.
    EXPECT_EQ(Count(deniedRows, {shirt, denied}), 1) << "the hidden club's row is kept";
    EXPECT_EQ(Count(rows, {shirt}), before);
}

// The stand-in's save, as any client sends it.
TEST_F(ProductEditorStandIn, TheServerStoresAnAssociationOnceAndRefusesTheProductItself) {
    const qint64 water = ProductId("AGUA50");
    const qint64 towel = ProductId("TOALHA");
    const qint64 bar = ProductId("BARPROT");
    TDBClientOthProd client;
    TOthProd* p = client.Get(qint32(water), true);
    ASSERT_TRUE(p);
    const qint64 stock = Count(QStringLiteral("SELECT count(*) FROM \"Prod_Wh\" WHERE \"ProductId\" = ?"), {water});
    EXPECT_EQ(stock, 2);
    // The product's list holds plain pointers to the associations, so the arena that makes them
    // has to outlive every save of p, not just the lambda.
    TObjectArena arena;
    auto associate = [&](qint64 aOther) {
        auto* other = arena.Make<TOthProd>();
        // The id is all that is filled in on the other product; the association needs no more to
        // be stored.
        other->SetId(aOther);
        auto* a = arena.Make<TProdAss>();
        a->SetProductId(p);
        a->SetProductIdPA(other);
        p->ProdAssList().Add(a);
    };
    // Three associations are sent, the towel twice, and two rows are expected: one for the towel
    // and one for the bar.
    associate(towel);
    associate(towel);
    associate(bar);
    // A stock row sent along is not written.
    p->Prod_WhList().Clear();
    auto r = client.SaveUpdate(p);
    ASSERT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : std::string());
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM \"ProdAss\" WHERE \"ProductId\" = ?"), {water}), 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM \"ProdAss\" WHERE \"ProductId\" = ? AND \"ProductIdPA\" = ?"), {water, towel}), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM \"Prod_Wh\" WHERE \"ProductId\" = ?"), {water}), stock);

    // p still holds the associations of the first save, so only the added one is at fault. The
    // whole save is refused and the stored count stays at 2.
    associate(water);
    r = client.SaveUpdate(p);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Success());
    EXPECT_EQ(r->MessageX(), QStringLiteral("Um produto não pode ser associado a si próprio"));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM \"ProdAss\" WHERE \"ProductId\" = ?"), {water}), 2);

    // The associations and club rows sent replace the stored ones (from the
    // product as stored after the first save).
    p = client.Get(qint32(water), true);
    ASSERT_TRUE(p);
    // An empty list means "none", not "unchanged": the two stored associations and all the club
    // rows are gone after this save.
    p->ProdAssList().Clear();
    p->ProdCluList().Clear();
    r = client.SaveUpdate(p);
    ASSERT_TRUE(r && r->Success());
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM \"ProdAss\" WHERE \"ProductId\" = ?"), {water}), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM \"ProdClu\" WHERE \"ProductId\" = ?"), {water}), 0);
}

TEST_F(ProductEditorStandIn, ARefusedSaveKeepsTheEditsAndSaysWhy) {
    TOthProd fresh;
    auto* f = Open<TFrameOthProdCRUD>("TFrameOthProdCRUD", &fresh);
    ASSERT_TRUE(f);
    // AGUA50 is the code of a seeded product, so the fields are complete and the refusal comes
    // from the repeated code alone.
    QTest::keyClicks(f->frmProduct->edProductCode, QStringLiteral("AGUA50"));
    QTest::keyClicks(f->frmProduct->edDescription, QStringLiteral("Outra agua"));
    PickGroupAndTax(f->frmProduct, "Bebidas");
    // The wizard saves at its last step.
    f->frmMenuOptions->btnNext->click();
    f->frmMenuOptions->btnNext->click();
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Info), QStringLiteral("Já existe um produto com o código AGUA50."))
        << PopupText(*f, TfrFrame::TBasePopup::Error).toStdString();
    // The id stays 0, so the editor still holds a new product and can be saved again once
    // corrected.
    EXPECT_EQ(f->OthProdId(), 0);
    EXPECT_EQ(f->ViewModel()->OthProd()->Description(), QStringLiteral("Outra agua"));
    // Without a designation the tab's check refuses before anything is sent.
    f->frmProduct->edDescription->selectAll();
    QTest::keyClick(f->frmProduct->edDescription, Qt::Key_Delete);
    // No wait is needed here: the check answers within the click. The popup now names the field,
    // which tells it apart from the earlier message about the code.
    f->frmMenuOptions->btnSave->click();
    EXPECT_TRUE(PopupText(*f, TfrFrame::TBasePopup::Info).contains(QStringLiteral("Designação")));
}

// ---------------------------------------------------------------- the plan editor's "Dados Gerais"

TEST_F(ProductEditorStandIn, ThePlanEditorHostsTheProductTabAndSavesItWithThePlan) {
    const qint64 plan = ProductId("TRIM-2");
    // An unknown code gives an empty result, which turns into 0, so this stops the test when the
    // plan is not seeded.
    ASSERT_GT(plan, 0);
    TPerProd given;
    given.SetId(plan);
    auto& spy = Listen();
    auto* f = Open<TFramePerProdCRUD>("TFramePerProdCRUD", &given);
    ASSERT_TRUE(f);
    auto* tab = f->findChild<TFrameProduct*>();
    ASSERT_TRUE(tab) << "the product tab, not a placeholder page";
    // isVisibleTo asks whether the tab would show if the editor did, so the answer does not depend
    // on the window itself being on screen.
    EXPECT_TRUE(tab->isVisibleTo(f));
    EXPECT_TRUE(tab->chkCustomerDiscount->isVisibleTo(f)) << "plans show the discounts row";
    EXPECT_EQ(tab->edProductCode->text(), QStringLiteral("TRIM-2"));
    // The same tab serves products and plans; its wording follows the editor that hosts it.
    EXPECT_EQ(tab->ProdClu()->lblClubQuestion->text(), QStringLiteral("Qual o clube que pretende associar ao plano?"));

    // A blank designation: refused by the tab's check, nothing sent.
    tab->edDescription->selectAll();
    QTest::keyClick(tab->edDescription, Qt::Key_Delete);
    EXPECT_TRUE(f->HasUserChanges());
    f->frmMenuOptions->btnSave->click();
    // The wait gives a save that was sent after all the time to be announced; only then does the
    // empty notice list below prove that none was.
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_TRUE(PopupText(*f, TfrFrame::TBasePopup::Info).contains(QStringLiteral("Designação")));
    EXPECT_TRUE(spy.Notices.isEmpty());

    // The field is empty after the refusal, so the typed text becomes the whole designation.
    QTest::keyClicks(tab->edDescription, QStringLiteral("Trimestral renovado"));
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks(20000));
    // A notice is the sign of a completed save. If there is none, the popup's text tells why.
    ASSERT_FALSE(spy.Notices.isEmpty()) << PopupText(*f, TfrFrame::TBasePopup::Info).toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Description\" FROM \"Product\" WHERE \"Id\" = ?"), {plan}).toString(),
              QStringLiteral("Trimestral renovado"));
}

// A stored plan's family and sub-family show as the list and the store
// give them (its sub-family comes from the server without its family, which
// is read then), the reading is no edit, and a save keeps them.
TEST_F(ProductEditorStandIn, APlansFamilyShowsAsStoredAndASaveKeepsIt) {
    const qint64 plan = ProductId("LIVRE-2");
    ASSERT_GT(plan, 0);
    // Joins the two descriptions with " / ", the form the tab shows, so the texts can be compared
    // directly.
    const QString stored = Scalar(QStringLiteral("SELECT t.\"Description\" || ' / ' || g.\"Description\" FROM \"Product\" p "
                                                 "JOIN \"ProdGrp\" g ON g.\"Id\" = p.\"ProdGrpId\" JOIN \"ProdGT\" t ON t.\"Id\" = g.\"ProdGTId\" "
                                                 "WHERE p.\"Id\" = ?"),
                                  {plan})
                               .toString();
    ASSERT_FALSE(stored.isEmpty());
    const qint64 group = Scalar(QStringLiteral("SELECT \"ProdGrpId\" FROM \"Product\" WHERE \"Id\" = ?"), {plan}).toLongLong();
    TPerProd given;
    given.SetId(plan);
    auto* f = Open<TFramePerProdCRUD>("TFramePerProdCRUD", &given);
    ASSERT_TRUE(f);
    auto* tab = f->findChild<TFrameProduct*>();
    ASSERT_TRUE(tab);
    TFrameSearchWithButtonAndPopup* family = tab->ffrmSmallSearchProdGrp.Button;
    ASSERT_TRUE(family);
    // The family is read after the editor has opened, so the button's text is awaited rather than
    // checked at once.
    EXPECT_TRUE(WaitUntil([&] { return family->btnObjctId->text().contains(stored); }, 20000)) << family->btnObjctId->text().toStdString();
    EXPECT_EQ(tab->ViewModel()->ProductDecor()->ProdGTGrpDescription(), stored);
    // Checked only after the family has arrived: filling it in late must not count as a change by
    // the user, and an earlier check would not see that.
    EXPECT_FALSE(f->HasUserChanges());
    EXPECT_FALSE(f->frmMenuOptions->btnSave->isEnabled());

    // An edit in another field, so that there is something to save while the sub-family is left
    // untouched.
    QTest::keyClicks(tab->edDescription2, QStringLiteral(" (livre)"));
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"ProdGrpId\" FROM \"Product\" WHERE \"Id\" = ?"), {plan}).toLongLong(), group);
    // The sub-family reached the editor without its family. This makes sure the save did not write
    // it back that way and cut its stored link.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"ProdGTId\" FROM \"ProdGrp\" WHERE \"Id\" = ?"), {group}).toLongLong() > 0, true);
}

// A new user saves the plan wizard with its fields missing: each refusal
// brings the first missing field's tab to the front and gives it the focus.
TEST_F(ProductEditorStandIn, ThePlanWizardsMissingFieldTakesTheFocus) {
    TPerProd fresh;
    auto* f = Open<TFramePerProdCRUD>("TFramePerProdCRUD", &fresh);
    ASSERT_TRUE(f);
    auto* tab = f->findChild<TFrameProduct*>();
    ASSERT_NE(tab, nullptr);
    // The wizard's next button does not check the fields, so five clicks reach the last step with
    // everything still blank.
    for (int i = 0; i < 5; ++i) f->frmMenuOptions->btnNext->click();
    ASSERT_EQ(f->tcProduct->currentIndex(), int(TFramePerProdCRUD::tbiAdvanced));
    // The first step types nothing and is refused for the code. The second types "NOVO-FOCO" into
    // the code field and is then refused for the designation.
    struct TStep {
        const char* Typed;  // into the field refused before
        QLineEdit* Refused;
        const char* Named;
    } steps[] = {{nullptr, tab->edProductCode, "Código do Produto/Plano"}, {"NOVO-FOCO", tab->edDescription, "Designação"}};
    // Null only during the first step, whose Typed is null too, so it is not used before a refused
    // field has been stored in it.
    QLineEdit* before = nullptr;
    for (const TStep& s : steps) {
        SCOPED_TRACE(s.Named);
        if (s.Typed) QTest::keyClicks(before, QString::fromLatin1(s.Typed));
        f->frmMenuOptions->btnSave->click();
        ASSERT_TRUE(WaitForTasks(20000));
        EXPECT_TRUE(PopupText(*f, TfrFrame::TBasePopup::Info).contains(QString::fromUtf8(s.Named)));
        EXPECT_EQ(f->PerProdId(), 0) << "nothing saved";
        // isVisible is true only if every parent is shown, so the save must have left the last
        // step for the field's tab.
        EXPECT_TRUE(s.Refused->isVisible()) << "its tab is shown";
        // The window's focusWidget is asked because it names the field even when the window is not
        // the active one, where hasFocus would be false.
        EXPECT_EQ(f->window()->focusWidget(), s.Refused);
        f->AutoHideDialog();
        before = s.Refused;
    }
}

}  // namespace
