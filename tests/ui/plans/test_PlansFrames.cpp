// The plan frames offscreen, clicked as a user clicks them: the plan wizard
// in its three modes, a new member's plan list, the plan picker, and a
// member's pending products with their wizard, code entry and menu.

#include "PlansTestSupport.h"

#include "DB.Client.PenProd.h"
#include "Frame.EntProV2.h"
#include "Frame.MenuOptions.h"
#include "Frame.PenProdDetail.h"
#include "Frame.PenProdSearch.h"
#include "Frame.PenProdWizardSearch.h"
#include "Frame.PerProd.Search.h"
#include "Frame.PerProdWizard.SearchV2.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "ViewModel.PerProd.Search.h"
#include "Grid.View.h"
#include "PenProdDecor.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"
#include "ViewModel.EntProV2.h"
#include "ViewModel.PenProdSearch.h"
#include "ViewModel.PenProdWizardSearch.h"
#include "ViewModel.PerProdWizard.SearchV2.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <QUuid>

#include <memory>

namespace {

using PlansTest::PopupText;
using PlansTest::WaitForTasks;
using PlansTest::WaitUntil;

// The tests put their frames into one host window that is built on first use. The frames are made
// with new and have no other owner: deleting the host deletes them.
class PlansFrames : public PlansTest::TPlansStandIn {
protected:
    void TearDown() override {
        FHost.reset();
        PlansTest::TPlansStandIn::TearDown();
    }
    QWidget* Host() {
        if (!FHost) {
            FHost = std::make_unique<QWidget>();
            FHost->resize(1366, 768);
            // Qt reports a child as visible only when its window is shown too, so the isVisible
            // checks in the tests need a shown host.
            FHost->show();
        }
        return FHost.get();
    }
    // Waits for the frame's loading flag first and then for the background tasks to drain; if the
    // first wait runs out, the second is skipped and the result is false.
    static bool Loaded(TfrFrame* aFrame) { return WaitUntil([aFrame] { return !aFrame->IsLoadingData(); }) && WaitForTasks(); }
    // Makes the first row whose text begins with the given words current. A prefix is enough
    // because a row may show more than the name. Without a match the test is marked as failed but
    // runs on with the old selection.
    static void SelectRow(QListView* aList, const QString& aStartsWith) {
        for (int r = 0; r < aList->model()->rowCount(); ++r) {
            const QModelIndex i = aList->model()->index(r, 0);
            if (i.data().toString().startsWith(aStartsWith)) {
                aList->setCurrentIndex(i);
                return;
            }
        }
        ADD_FAILURE() << "no row " << aStartsWith.toStdString();
    }
    std::unique_ptr<QWidget> FHost;
};

TEST_F(PlansFrames, WizardPlanModeHandsOverOneRecordFromTheChosenDate) {
    QList<qint64> got;
    QList<QDate> starts;
    int cancels = 0;
    // The callbacks are, in order: save, cancel, pro rata date, value discount and percentage
    // discount. Adding a plan needs the first two, so the rest stay empty.
    auto* w = new TFramePerProdWizardSearchV2(
        Host(),
        [&](const TDBList<TEnt_Pro>* aList) {
            for (const TEnt_Pro* r : *aList) {
                // Ids and dates are copied out instead of pointers, because the records belong to
                // the wizard and a reload frees them.
                got << r->PerProdId()->Id();
                starts << r->StartOfAgreement().Date();
            }
        },
        [&] { ++cancels; }, {}, {}, {}, nullptr);
    w->resize(620, 560);
    w->show();
    // The mode is set before the data are loaded; it decides the title and which search tab is
    // shown.
    w->ConfigForInsertPerProd();
    EXPECT_EQ(w->Title(), QStringLiteral("Adicionar plano"));
    EXPECT_TRUE(w->IsTabShown(TFramePerProdWizardSearchV2::tbiSearchPerProd));
    EXPECT_FALSE(w->IsTabShown(TFramePerProdWizardSearchV2::tbiSearchPack));
    EXPECT_TRUE(w->frmMenuOptions()->btnNext->isEnabled());
    w->LoadWizardData(0);
    ASSERT_TRUE(Loaded(w));
    EXPECT_TRUE(w->lbPerProd->currentIndex().isValid()) << "the first plan is selected";
    SelectRow(w->lbPerProd, QStringLiteral("Anual livre"));
    w->frmMenuOptions()->btnNext->click();
    ASSERT_EQ(w->CurrentTab(), TFramePerProdWizardSearchV2::tbiEntPro);
    EXPECT_EQ(w->Title(), QStringLiteral("Adicionar plano")) << "the title stays through the steps";
    EXPECT_TRUE(w->lblSelectedName->text().startsWith(QStringLiteral("Anual livre")));
    // The suggested start is the first day of a month and the hidden end is one month later, for
    // example 1 June and 1 July.
    EXPECT_EQ(w->dteStartDate->date().day(), 1);
    EXPECT_EQ(w->dteEndDate->date(), w->dteStartDate->date().addMonths(1));
    EXPECT_FALSE(w->dteEndDate->isVisible());
    // The tree has two top-level items: a bold heading and below it the chosen plan, with its
    // price in column 1.
    ASSERT_EQ(w->lbEntPro->topLevelItemCount(), 2);
    EXPECT_EQ(w->lbEntPro->topLevelItem(0)->text(0), QStringLiteral("Planos incluídos"));
    EXPECT_TRUE(w->lbEntPro->topLevelItem(0)->font(0).bold());
    EXPECT_EQ(w->lbEntPro->topLevelItem(1)->text(1), QStringLiteral("399,00"));
    EXPECT_TRUE(w->frmMenuOptions()->btnSave->isEnabled());
    EXPECT_TRUE(w->frmMenuOptions()->btnBack->isEnabled());
    // A day in the middle of a month differs from the suggested first, so the callback can only
    // get it from the field.
    w->dteStartDate->setDate(QDate(2026, 5, 20));
    w->frmMenuOptions()->btnSave->click();
    EXPECT_EQ(got, QList<qint64>{ProductId("ANUAL-1")});
    EXPECT_EQ(starts, QList<QDate>{QDate(2026, 5, 20)});
    // Save just calls the callback, which does not close the wizard here, so Back can still be
    // tried on the same frame.
    w->frmMenuOptions()->btnBack->click();
    EXPECT_EQ(w->CurrentTab(), TFramePerProdWizardSearchV2::tbiSearchPerProd);
    w->btnClose->click();
    EXPECT_EQ(cancels, 1);
    w->btnInfo->click();
    EXPECT_TRUE(PopupText(*w, TfrFrame::TBasePopup::Help).contains(QStringLiteral("Tabela de Preços")));
}

TEST_F(PlansFrames, WizardDiscountModeDefaultsToAValueOfZeroAndRefusesOutOfBounds) {
    // The value -1 lies outside both discounts, so finding it unchanged proves that a callback was
    // not called.
    double value = -1;
    double percent = -1;
    TDateTime proRata;
    auto* w = new TFramePerProdWizardSearchV2(
        Host(), {}, {}, [&](TDateTime aDate) { proRata = aDate; }, [&](double aValue) { value = aValue; },
        [&](double aPercent) { percent = aPercent; }, nullptr);
    w->resize(620, 560);
    w->show();
    TPerPay quota;
    quota.SetDebit(30);
    quota.SetPPStateId(int(TPPState::ppsUnpaid));
    quota.SetBeginDate(TDateTime::Today());
    w->Set_PerPay(&quota);
    // Until a mode is set, the title tells the state of the quota; the discount mode then replaces
    // it.
    EXPECT_EQ(w->Title(), QStringLiteral("Pendente / Em dívida"));
    w->ConfigForProRataPerPay();
    EXPECT_EQ(w->Title(), QStringLiteral("Descontos"));
    EXPECT_EQ(w->frmMenuOptions()->btnSave->text(), QStringLiteral("Aplicar"));
    EXPECT_FALSE(w->btnInfo->isVisible());
    EXPECT_TRUE(w->rbDiscountValue->isChecked());
    EXPECT_TRUE(w->nmbDiscountValue->isEnabled());
    EXPECT_FALSE(w->nmbDiscountPercent->isEnabled());
    // Nothing has been touched yet: the value option is chosen and its field stands at 0, so Save
    // passes on 0 and does not complain.
    w->frmMenuOptions()->btnSave->click();
    EXPECT_DOUBLE_EQ(value, 0) << "the default answer is a value discount of 0";

    // One cent above the quota's debit of 30.
    w->nmbDiscountValue->setValue(30.01);
    // The save above left 0 here, so the marker is set again before the refusal is tested.
    value = -1;
    w->frmMenuOptions()->btnSave->click();
    EXPECT_DOUBLE_EQ(value, -1);
    EXPECT_EQ(PopupText(*w, TfrFrame::TBasePopup::Info), QStringLiteral("O valor do desconto não pode ser superior ao valor pendente da quota."));

    // A member with a discount of 10 % on a plan that grants it owes 27.00.
    TObjectArena arena;
    // The arena owns the plan, the member and the discount; the quota only points at them.
    auto* plan = arena.Make<TPerProd>();
    // The member's discount counts because the plan grants it: 30 less 10 % is 27.
    plan->SetCustomerDiscount(1);
    auto* member = arena.Make<TMember>();
    auto* discount = arena.Make<TDiscoun>();
    discount->SetDiscountPerc(10);
    member->SetDiscounId(discount);
    quota.SetPerProdId(plan);
    quota.SetMemberId(member);
    // The quota has changed since the wizard got it, so it is handed over and the mode set again
    // before the new limit is tried.
    w->Set_PerPay(&quota);
    w->ConfigForProRataPerPay();
    // 27.01 is below the debit of 30 but above the 27 really owed, so a refusal shows that the
    // limit is taken after the member's discount.
    w->nmbDiscountValue->setValue(27.01);
    w->frmMenuOptions()->btnSave->click();
    EXPECT_DOUBLE_EQ(value, -1) << "above what the member owes after the discount";
    // The limit itself is allowed: a discount may bring the quota down to nothing.
    w->nmbDiscountValue->setValue(27);
    w->frmMenuOptions()->btnSave->click();
    EXPECT_DOUBLE_EQ(value, 27);
    // Locals are destroyed in reverse order, so the arena frees the plan and the member before the
    // quota goes. The quota lets go of them first.
    quota.SetPerProdId(nullptr);
    quota.SetMemberId(nullptr);

    // Choosing an option enables its own field and disables the other one.
    w->rbDiscountPercent->click();
    EXPECT_TRUE(w->nmbDiscountPercent->isEnabled());
    EXPECT_FALSE(w->nmbDiscountValue->isEnabled());
    // The field accepts 150, so it is the check on Save that has to refuse it.
    w->nmbDiscountPercent->setValue(150);
    w->frmMenuOptions()->btnSave->click();
    EXPECT_DOUBLE_EQ(percent, -1);
    EXPECT_EQ(PopupText(*w, TfrFrame::TBasePopup::Info), QStringLiteral("A percentagem de desconto tem de estar entre 0 e 100."));
    w->nmbDiscountPercent->setValue(12.5);
    w->frmMenuOptions()->btnSave->click();
    EXPECT_DOUBLE_EQ(percent, 12.5);

    // In this option a date is handed over and no amount; the two discount fields play no part.
    w->rbProRata->click();
    w->dteProRata->setDate(QDate(2026, 3, 10));
    w->frmMenuOptions()->btnSave->click();
    EXPECT_EQ(proRata.Date(), QDate(2026, 3, 10));
}

TEST_F(PlansFrames, NewMembersPlanListAddsPlansAndPacksAndRemovesAfterAsking) {
    // The frame wants an observer, but this test has no use for its updates, so they are ignored.
    struct : iObserver {
        void Update(TStateObj) override {}
    } observer;
    // The frame gets the overlay and a widget in its body as the wizard's parent, so it can open
    // and close the wizard without making the overlay itself.
    auto* popup = new TOverlayPopup(Host(), QSize(620, 560), true);
    auto* inner = new QWidget(popup->Body());
    auto* f = new TFrameEntProV2(Host(), &observer, popup, inner);
    f->resize(900, 500);
    f->show();
    f->btnAdd->click();
    EXPECT_TRUE(popup->IsOpen());
    TFramePerProdWizardSearchV2* w = f->frmPerProdWizardSearch();
    ASSERT_TRUE(Loaded(w));
    SelectRow(w->lbPerProd, QStringLiteral("Mensalidade livre"));
    w->frmMenuOptions()->btnNext->click();
    w->frmMenuOptions()->btnSave->click();
    EXPECT_FALSE(popup->IsOpen());
    // The pack: through the arrow's popup.
    f->btnAddOptions->click();
    EXPECT_TRUE(f->pppAddOptions->isVisible());
    f->lbiAddPack->click();
    // Choosing an entry closes the arrow's menu before the wizard comes up.
    EXPECT_FALSE(f->pppAddOptions->isVisible());
    ASSERT_TRUE(Loaded(w));
    EXPECT_EQ(w->CurrentTab(), TFramePerProdWizardSearchV2::tbiSearchPack);
    SelectRow(w->lbPack, QStringLiteral("Pack Entrada"));
    w->frmMenuOptions()->btnNext->click();
    // The step after a pack is reached with a delay, so it is awaited; the plan round above needed
    // no wait.
    ASSERT_TRUE(WaitUntil([w] { return w->CurrentTab() == TFramePerProdWizardSearchV2::tbiEntPro; }));
    EXPECT_EQ(w->lblSelectedName->text(), QStringLiteral("Pack Entrada"));
    w->frmMenuOptions()->btnSave->click();
    ASSERT_EQ(f->EntProListNewMember()->Count(), 3);
    // The list on screen and the records behind it must stay in step, here and after the removal.
    ASSERT_EQ(f->lbEntPro->count(), 3);
    // Each row: the plan, its start and "...".
    QWidget* row = f->lbEntPro->itemWidget(f->lbEntPro->item(1));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->findChild<QLabel*>(QStringLiteral("lblDetail"))->text().endsWith(QStringLiteral(" | ...")));
    // Reloading the wizard frees its records: the list holds its own copies.
    f->btnAdd->click();
    ASSERT_TRUE(Loaded(w));
    EXPECT_EQ(f->EntProListNewMember()->At(0)->PerProdId()->Id(), ProductId("LIVRE-1"));
    f->AutoHideDialog();
    EXPECT_FALSE(popup->IsOpen());

    // Removing the middle row asks first.
    auto* remove = row->findChild<QPushButton*>(QStringLiteral("rcremovestyle"));
    remove->click();
    TFrameMyDialog* question = PlansTest::Question(*f, QStringLiteral("Remover plano?"));
    ASSERT_NE(question, nullptr);
    // btn1 is the answer that goes ahead with the removal.
    question->btn1->click();
    // The pack also contains the plan that was added first, so the rows were LIVRE-1, LIVRE-1,
    // PT10-1: the list accepts the same plan twice. Removing one takes out a single entry and
    // keeps the order of the rest.
    ASSERT_EQ(f->EntProListNewMember()->Count(), 2);
    EXPECT_EQ(f->EntProListNewMember()->At(0)->PerProdId()->Id(), ProductId("LIVRE-1"));
    EXPECT_EQ(f->EntProListNewMember()->At(1)->PerProdId()->Id(), ProductId("PT10-1"));
    EXPECT_EQ(f->lbEntPro->count(), 2);
}

TEST_F(PlansFrames, PickerFavouriteModeConfirmsTheStoredRowAndReadsOnce) {
    QList<int> counts;
    QList<qint64> ids;
    // The last argument chooses the mode: false picks one default plan, true ticks plans for a
    // pack.
    auto* f = new TFramePerProdSearch(
        Host(),
        [&](TDBOwnedList<TPerProd> aList) {
            // The callback gets the list by value, so ids are noted here instead of keeping
            // pointers into a list that ends with the call.
            counts << int(aList->Count());
            for (const TPerProd* p : *aList) ids << p->Id();
        },
        {}, nullptr, false);
    f->resize(500, 600);
    f->show();
    EXPECT_EQ(f->lblTitle->text(), QStringLiteral("Definir Plano Predefinido"));
    EXPECT_EQ(f->btnConfirm->text(), QStringLiteral("Escolher"));
    EXPECT_TRUE(f->lytInfo->isVisible());
    f->LoadData();
    ASSERT_TRUE(Loaded(f));
    ASSERT_TRUE(f->IsLoaded());
    f->btnConfirm->click();
    // Row 0 stands for no plan. Confirming it still calls the callback, with an empty list, so the
    // caller can tell "none chosen" from a cancel.
    EXPECT_EQ(counts, QList<int>{0}) << "without a click: \"(Não definido)\", no plan";
    const int rows = f->lbPerProd->model()->rowCount();
    ASSERT_GE(rows, 3);
    // A real mouse click is sent to the middle of row 2, because it is the clicked row that the
    // frame stores.
    QTest::mouseClick(f->lbPerProd->viewport(), Qt::LeftButton, {}, f->lbPerProd->visualRect(f->lbPerProd->model()->index(2, 0)).center());
    EXPECT_EQ(f->StoredSelection(), 2);
    // A filter typed before confirming is cleared; the stored row counts.
    f->edSearch->setText(QStringLiteral("zzz"));
    f->btnConfirm->click();
    EXPECT_TRUE(f->edSearch->text().isEmpty());
    ASSERT_EQ(counts.size(), 2);
    EXPECT_EQ(counts[1], 1);
    // The stored number counts in the unfiltered list, where row 2 is entry 2.
    EXPECT_EQ(ids.value(0), f->ViewModel()->PerProdList().at(2)->Id());
    // A second LoadData reads nothing.
    f->edSearch->setText(QStringLiteral("anual"));
    f->LoadData();
    // This is checked straight after the call, without waiting: a second read would still show up
    // as an outstanding task.
    EXPECT_EQ(TTaskRunner::Outstanding(), 0);
    EXPECT_TRUE(f->edSearch->text().isEmpty());
    // With the filter gone the full number of rows is back, served from what the first read kept.
    EXPECT_EQ(f->lbPerProd->model()->rowCount(), rows);
}

TEST_F(PlansFrames, PickerPackModeTicksRowsOfEveryClub) {
    QList<int> counts;
    auto* f = new TFramePerProdSearch(Host(), [&](TDBOwnedList<TPerProd> aList) { counts << int(aList->Count()); }, {}, nullptr, true);
    f->resize(500, 600);
    f->show();
    EXPECT_EQ(f->lblTitle->text(), QStringLiteral("Selecione o(s) plano(s)"));
    EXPECT_FALSE(f->lytInfo->isVisible());
    f->LoadData();
    ASSERT_TRUE(Loaded(f));
    // Confirming without a tick is allowed and hands over an empty list.
    f->btnConfirm->click();
    EXPECT_EQ(counts, QList<int>{0});
    QAbstractItemModel* m = f->lbPerProd->model();
    // The first and the last row are ticked, so the result has to be gathered over the whole list
    // and not from the current row.
    m->setData(m->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    m->setData(m->index(m->rowCount() - 1, 0), Qt::Checked, Qt::CheckStateRole);
    f->btnConfirm->click();
    // value(1) gives 0 when the second call is missing, so the test fails here instead of reading
    // past the end.
    EXPECT_EQ(counts.value(1), 2);
    f->LoadData();
    EXPECT_EQ(m->data(m->index(0, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked) << "a second LoadData clears the ticks";
}

TEST_F(PlansFrames, PenProdWizardPickingModeHandsTheProduct) {
    TDBObject* got = nullptr;
    auto* w = new TFramePenProdWizardSearch(Host(), [&](TDBObject* aObject) { got = aObject; }, {}, nullptr);
    w->resize(560, 520);
    w->show();
    // In this mode the wizard serves as a product picker: it returns the product itself and
    // creates no pending product.
    w->ConfigForSelectOthProd();
    w->LoadWizardData(0);
    ASSERT_TRUE(Loaded(w));
    EXPECT_EQ(w->lblTitle->text(), QStringLiteral("Adicionar produto"));
    SelectRow(w->lbOthProd, QStringLiteral("Água"));
    w->frmMenuOptions()->btnNext->click();
    ASSERT_EQ(w->CurrentStep(), TFramePenProdWizardSearch::tbiPenProd);
    // A picked product has no quantity or price to settle, so both fields are locked in this mode.
    EXPECT_FALSE(w->nmbQuantity->isEnabled());
    EXPECT_FALSE(w->nmbUnitPrice->isEnabled());
    w->frmMenuOptions()->btnSave->click();
    // The callback gets a general object pointer, and the cast tells a product from a pending
    // product: the latter would give null.
    auto* product = dynamic_cast<TOthProd*>(got);
    ASSERT_NE(product, nullptr) << "the product, not a pending product";
    EXPECT_EQ(product->Id(), ProductId("AGUA50"));
}

// ---------------------------------------------------------------- the pending-products tab

class PenProdTab : public PlansFrames {
protected:
    // The frame's callbacks write into this record through a reference, so a test passes its own
    // TTab to MakeTab and must not copy or move it afterwards.
    struct TTab {
        TFramePenProdSearch* Frame = nullptr;
        TOverlayPopup* Wizard = nullptr;
        TOverlayPopup* Detail = nullptr;
        QStringList Titles;
        // One list of ids for each request to settle; the entry at the same position in
        // SettledMembers is the member it was made for.
        QList<QList<int>> Settled;
        QList<qint64> SettledMembers;
    };
    // The tab as the editor builds it, for a member.
    void MakeTab(TTab& aTab, qint64 aMemberId, bool aPermission = true) {
        aTab.Wizard = new TOverlayPopup(Host(), QSize(560, 520), true);
        aTab.Detail = new TOverlayPopup(Host(), QSize(460, 420), true);
        auto* wizardParent = new QWidget(aTab.Wizard->Body());
        auto* detailParent = new QWidget(aTab.Detail->Body());
        // The callback receives the bare count; putting it into a tab title is left to the host.
        aTab.Frame = new TFramePenProdSearch(Host(), [&aTab](const QString& aCount) { aTab.Titles << aCount; });
        aTab.Frame->SetPenProdWizardSearchOverlay(aTab.Wizard, wizardParent);
        aTab.Frame->SetPenProdDetailOverlay(aTab.Detail, detailParent);
        aTab.Frame->SetFrameSalesPendProd([&aTab](TDBObject* aMember, const QList<int>& aIds) {
            aTab.Settled << aIds;
            // The cast relies on the frame handing over its TMember as a general object.
            aTab.SettledMembers << static_cast<TMember*>(aMember)->Id();
        });
        // The overlays and the sale callback are in place before the frame is initialised, as the
        // editor does it.
        aTab.Frame->InitFrame();
        aTab.Frame->resize(1000, 600);
        aTab.Frame->show();
        // The member and the permission are set before the refresh, which reads the rows for that
        // member.
        aTab.Frame->SetEntityId(qint32(aMemberId));
        aTab.Frame->SetPermissionOnClub(aPermission);
        aTab.Frame->RefreshFrame();
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(Loaded(aTab.Frame));
    }
    static void Tick(TFramePenProdSearch* aFrame, int aRow) {
        TGridModel* m = aFrame->grdData->GridModel();
        m->setData(m->index(aRow, 0), Qt::Checked, Qt::CheckStateRole);
    }
    qint64 AddPending(qint64 aMember, const char* aProduct, double aPrice) {
        TPenProdValues v;
        v.Quantity = 1;
        v.UnitPrice = aPrice;
        v.DeliveryDate = TDateTime::Now();
        v.Guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        v.MemberId = aMember;
        v.OthProdId = ProductId(aProduct);
        v.ClubId = ClubId();
        TObjectArena arena;
        const auto saved = TDBClientPenProd().SaveUpdate(v.Make(arena));
        EXPECT_TRUE(DCTest::Written(saved.get()));
        return saved ? saved->Id() : 0;
    }
};

TEST_F(PenProdTab, SeededRowsTheirSumMenuAndSettling) {
    TTab tab;
    const qint64 member = MemberId("S00002");
    MakeTab(tab, member);
    TFramePenProdSearch* f = tab.Frame;
    ASSERT_TRUE(f->IsLoaded());
    const int rows = f->grdData->GridModel()->RowCount();
    // The test ticks rows 0 and 1, so it needs at least two.
    ASSERT_GE(rows, 2);
    EXPECT_EQ(tab.Titles.value(0), QString::number(rows));
    EXPECT_TRUE(f->lblInfoHtml->text().contains(QStringLiteral("Total  Pendente (")));
    EXPECT_TRUE(f->lblInfoHtml->text().contains(f->ViewModel()->GetPenProdSum()));
    EXPECT_TRUE(f->grdData->isEnabled());
    // Without a tick there is nothing to act on; the first tick enables the button and puts the
    // number of ticked rows in its text.
    EXPECT_FALSE(f->btnEdit->isEnabled());
    Tick(f, 0);
    EXPECT_TRUE(f->btnEdit->isEnabled());
    EXPECT_EQ(f->btnEdit->text(), QStringLiteral("(1) Selecionados"));
    f->btnEdit->click();
    EXPECT_TRUE(f->pppMoreMenu->isVisible());
    EXPECT_TRUE(f->lbiShowDetail->isEnabled());
    f->lbiShowDetail->click();
    EXPECT_FALSE(f->pppMoreMenu->isVisible());
    EXPECT_TRUE(tab.Detail->IsOpen());
    EXPECT_EQ(f->frmPenProdDetail()->lblDescription->text(), f->ViewModel()->PenProdDecorList()[0]->Description());
    EXPECT_FALSE(f->frmPenProdDetail()->lblLastChanged->text().isEmpty());
    f->frmPenProdDetail()->btnClose->click();
    EXPECT_FALSE(tab.Detail->IsOpen());
    // Row 0 is still ticked from before, so two rows are now selected.
    Tick(f, 1);
    f->btnEdit->click();
    EXPECT_FALSE(f->lbiShowDetail->isEnabled()) << "two rows: no detail";
    f->lbiSalesOpen->click();
    ASSERT_EQ(tab.Settled.size(), 1);
    EXPECT_EQ(tab.SettledMembers, QList<qint64>{member});
    // Both rows go out in one request, their ids in the order of the rows.
    EXPECT_EQ(tab.Settled[0].size(), 2);
    EXPECT_EQ(tab.Settled[0][0], f->ViewModel()->PenProdDecorList()[0]->Id());
}

TEST_F(PenProdTab, OtherFiltersNeitherCancelNorSettleAndKeepThePendingTitle) {
    TTab tab;
    const qint64 member = MemberId("S00003");
    MakeTab(tab, member);
    // The pending rows are counted in the database, apart from what the tab shows, for the
    // comparison with the title.
    const qint64 pending = PendingCount(member, 0);
    TFramePenProdSearch* f = tab.Frame;
    f->ffrmStatusFilter()->btnObjctId->click();
    // The chosen status is handed in the way the filter's search returns it. picked holds a plain
    // pointer to this local entry, so the entry must outlive the call.
    const TEnumForBinding paid(1, QStringLiteral("Liquidados"), QString(), QStringLiteral("TPenProdStatus"));
    TSearchedObject picked;
    picked.Entry = &paid;
    f->SearchObject(picked);
    ASSERT_TRUE(Loaded(f));
    EXPECT_EQ(f->ffrmStatusFilter()->btnObjctId->text(), QStringLiteral("Liquidados"));
    // The total is the sum still owed, so it disappears when other rows are shown.
    EXPECT_TRUE(f->lblInfoHtml->text().isEmpty());
    // The title goes on telling what is pending even while the grid lists paid rows; it must not
    // take the grid's row count.
    EXPECT_EQ(tab.Titles.last(), QString::number(pending));
    ASSERT_GE(f->grdData->GridModel()->RowCount(), 1);
    Tick(f, 0);
    f->btnEdit->click();
    f->lbiRemove->click();
    EXPECT_EQ(PlansTest::Question(*f, QStringLiteral("Anular Produtos Pendentes")), nullptr) << "\"Anular\" asks nothing off the pending filter";
    // Choosing an entry closes the menu, so it is opened again for the next one.
    f->btnEdit->click();
    f->lbiSalesOpen->click();
    EXPECT_TRUE(tab.Settled.isEmpty()) << "paid rows are not settled";
}

TEST_F(PenProdTab, AddByWizardByCodeCancelAndAStaleCancel) {
    TTab tab;
    // A new member has no pending products, so each count below comes from this test's own steps.
    const qint64 member = NewMember(QStringLiteral("Paulo Pendentes"));
    MakeTab(tab, member);
    TFramePenProdSearch* f = tab.Frame;
    EXPECT_EQ(f->grdData->GridModel()->RowCount(), 0);
    EXPECT_FALSE(f->grdData->isEnabled()) << "no rows: the grid is disabled";
    EXPECT_EQ(tab.Titles.value(0), QString());

    // The wizard: a product, its quantity and price.
    f->btnAdd->click();
    EXPECT_TRUE(tab.Wizard->IsOpen());
    TFramePenProdWizardSearch* w = f->frmPenProdWizardSearch();
    ASSERT_TRUE(Loaded(w));
    SelectRow(w->lbOthProd, QStringLiteral("Toalha"));
    w->frmMenuOptions()->btnNext->click();
    // The unit price is filled in from the product and can then be changed.
    EXPECT_DOUBLE_EQ(w->nmbUnitPrice->value(), 9.5);
    w->nmbQuantity->setValue(2.125);
    // 2.125 × 9.5 is 20.1875, so a total shown as 20.19 is within the tolerance. A quantity cut to
    // 2.12 beforehand would give 20.14 and fail.
    EXPECT_NEAR(w->nmbTotal->value(), 2.125 * 9.5, 0.005);
    w->frmMenuOptions()->btnSave->click();
    EXPECT_FALSE(tab.Wizard->IsOpen());
    // The save is followed by a reload, and the loading flag may be down between the two, so the
    // new row is awaited first.
    ASSERT_TRUE(WaitUntil([f] { return f->grdData->GridModel()->RowCount() == 1; }) && Loaded(f));
    // Two decimals are stored: the 2.125 that was entered comes back as 2.12, not as 2.13.
    EXPECT_DOUBLE_EQ(f->ViewModel()->PenProdDecorList()[0]->Quantity(), 2.12);
    EXPECT_EQ(tab.Titles.last(), QStringLiteral("1"));

    // A typed code.
    f->btnBarcode->click();
    EXPECT_TRUE(f->lytSearchByCode->IsOpen());
    // The spaces around the code are ignored, as the product is still found.
    f->edCode->setText(QStringLiteral("  AGUA50 "));
    QTest::keyClick(f->edCode, Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([f] { return f->grdData->GridModel()->RowCount() == 2; }) && Loaded(f));
    f->btnBarcode->click();
    f->edCode->setText(QStringLiteral("GARRAFA"));
    QTest::keyClick(f->edCode, Qt::Key_Return);
    ASSERT_TRUE(Loaded(f));
    EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Info), QStringLiteral("Não existem produtos com o código introduzido."));
    // An unknown code adds nothing; it only shows the message.
    EXPECT_EQ(f->grdData->GridModel()->RowCount(), 2);

    // Cancel the first after asking.
    Tick(f, 0);
    f->btnEdit->click();
    f->lbiRemove->click();
    TFrameMyDialog* question = PlansTest::Question(*f, QStringLiteral("Anular Produtos Pendentes"));
    ASSERT_NE(question, nullptr);
    question->btn1->click();
    ASSERT_TRUE(WaitUntil([f] { return f->grdData->GridModel()->RowCount() == 1; }) && Loaded(f));
    // A cancelled product is not deleted: its row stays in the database with status 2.
    EXPECT_EQ(PendingCount(member, 2), 1);

    // Someone changes the last row meanwhile: refused with the message, the row reloads.
    const qint64 last = f->ViewModel()->PenProdDecorList()[0]->Id();
    // The stored version moves past the one the grid read: a row read at 5 is now at 7005, so the
    // cancel carrying 5 is refused.
    Exec(QStringLiteral("UPDATE main.\"PenProd\" SET \"RecVersion\" = \"RecVersion\" + 7000 WHERE \"Id\" = ?"), {last});
    Tick(f, 0);
    f->btnEdit->click();
    f->lbiRemove->click();
    question = PlansTest::Question(*f, QStringLiteral("Anular Produtos Pendentes"));
    ASSERT_NE(question, nullptr);
    question->btn1->click();
    // The message is awaited first, because the refusal comes back from a background task and the
    // loading flag may not be up yet.
    ASSERT_TRUE(WaitUntil([f] { return !PopupText(*f, TfrFrame::TBasePopup::Info).isEmpty(); }) && Loaded(f));
    EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Info), QStringLiteral("O produto pendente foi alterado por outro utilizador. Atualize a lista."));
    EXPECT_EQ(f->grdData->GridModel()->RowCount(), 1);
    // The row is still pending in the database, so the refused cancel changed nothing there.
    EXPECT_EQ(PendingCount(member, 0), 1);
    EXPECT_EQ(f->ViewModel()->GetCountPenProdSelected(), 0) << "the reload replaced the rows";
}

TEST_F(PenProdTab, WithoutClubPermissionNothingOpens) {
    TTab tab;
    MakeTab(tab, MemberId("S00001"), false);
    TFramePenProdSearch* f = tab.Frame;
    for (QPushButton* b : {f->btnAdd, f->btnBarcode}) {
        b->click();
        EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Info), TFramePenProdSearch::NoClubPermission) << b->objectName().toStdString();
        // The message is put away so that the next button's check cannot pass on the text left by
        // the first.
        f->AutoHideDialog();
    }
    EXPECT_FALSE(tab.Wizard->IsOpen());
    EXPECT_FALSE(f->lytSearchByCode->IsOpen());
}

TEST_F(PenProdTab, AFailedReadShowsTheErrorAndKeepsTheRowsAndTheTitle) {
    TTab tab;
    const qint64 member = MemberId("S00002");
    MakeTab(tab, member);
    TFramePenProdSearch* f = tab.Frame;
    // The rows, the number of titles and the total are noted before the read that fails, to
    // compare with afterwards.
    const int rows = f->grdData->GridModel()->RowCount();
    const int titles = tab.Titles.size();
    const QString info = f->lblInfoHtml->text();
    // A status the server does not know: it refuses the read.
    const TEnumForBinding unknown(7, QStringLiteral("Outro"), QString(), QStringLiteral("TPenProdStatus"));
    TSearchedObject picked;
    picked.Entry = &unknown;
    f->SearchObject(picked);
    ASSERT_TRUE(Loaded(f));
    // A failed read leaves the frame marked as not loaded although old rows are on screen; the
    // mark is what makes it read again later.
    EXPECT_FALSE(f->IsLoaded());
    EXPECT_FALSE(PopupText(*f, TfrFrame::TBasePopup::Error).isEmpty());
    // The number of reports is compared, so even a repeat of the same title would be noticed.
    EXPECT_EQ(tab.Titles.size(), titles) << "the title is left as it was";
    EXPECT_EQ(f->grdData->GridModel()->RowCount(), rows) << "never an empty list that hides a debt";
    EXPECT_EQ(f->lblInfoHtml->text(), info);
    // Shown again, the tab reads again.
    const TEnumForBinding pending(0, QStringLiteral("Pendentes"), QString(), QStringLiteral("TPenProdStatus"));
    // The same pick is used again with just its entry changed; a status the server knows brings
    // the tab back to loaded.
    picked.Entry = &pending;
    f->SearchObject(picked);
    ASSERT_TRUE(Loaded(f));
    EXPECT_TRUE(f->IsLoaded());
}

}  // namespace
