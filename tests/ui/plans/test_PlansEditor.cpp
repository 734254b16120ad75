// The member editor as the program builds it, with the makers the plans area
// installs: its plan-list and pending-products tabs are the real frames, a
// new member saved with a plan and a pack gets them with their quotas, and
// "Liquidar" reaches the editor's sale callback.

#include "PlansTestSupport.h"

#include "Frame.EntProV2.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MenuOptions.h"
#include "Frame.PenProdSearch.h"
#include "Frame.PerProdWizard.SearchV2.h"
#include "Frame.PerpayV2.h"
#include "Planner.Model.h"
#include "ViewModel.PerPayV2.h"
#include "Frame.Entity.h"
#include "DB.Client.StatusR.h"
#include "Frame.Generic.SearchV2.h"
#include "Grid.View.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Screen.Unbuilt.h"
#include "Ui.GlyphButton.h"
#include "ViewModel.Member.CRUD.h"
#include "PenProdDecor.h"
#include "Ui.Widgets.h"
#include "ViewModel.PenProdSearch.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace {

using PlansTest::WaitForTasks;
using PlansTest::WaitUntil;

// The fixture forces the pending-products setting on for the length of a test and puts back the
// value it found, so the tests do not depend on how the setting stood before them.
class PlansEditor : public PlansTest::TMemberEditorStandIn {
protected:
    void SetUp() override {
        TMemberEditorStandIn::SetUp();
        // The settings object is reached through GetInstance and outlives the fixture, so its
        // value is read here before it is overwritten.
        FPenProd = TSysVarSettingsVantor::GetInstance().EnablePenProd();
        TSysVarSettingsVantor::GetInstance().SetEnablePenProd(true);
    }
    void TearDown() override {
        CloseEditors();
        TSysVarSettingsVantor::GetInstance().SetEnablePenProd(FPenProd);
        TMemberEditorStandIn::TearDown();
    }
    // Gives the editor's planner once its first read is over. It returns null after a failed
    // expectation when the slot holds another class, so callers assert the result. The checks here
    // are EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    static TFramePerpayV2* Planner(TFrameMemberCRUD* aEditor) {
        auto* p = dynamic_cast<TFramePerpayV2*>(aEditor->SubFrame(TFrameMemberCRUD::sfPerPay));
        EXPECT_NE(p, nullptr) << "the quota planner of the plans area";
        if (p) {
            EXPECT_TRUE(WaitUntil([p] { return !p->IsLoadingData(); }) && WaitForTasks());
        }
        return p;
    }
    // A plan wizard's overlay is open over the editor.
    static bool WizardShown(const TFrameMemberCRUD& aEditor) {
        // The editor's child tree may hold more than one overlay of this name, so one open overlay
        // is enough for true; taking the first match could miss it.
        for (const TOverlayPopup* p : aEditor.findChildren<TOverlayPopup*>(QStringLiteral("gplPerProdWizardSearch")))
            if (p->IsOpen()) return true;
        return false;
    }
    bool FPenProd = false;
};

TEST_F(PlansEditor, TheEditorsSlotsHoldThePlanFramesAndLeaveTheUnbuiltList) {
    TFrameMemberCRUD* e = Editor(MemberId("S00002"));
    ASSERT_NE(e, nullptr);
    // The cast gives null for a widget of another class, so a placeholder in the slot fails here
    // even though the slot is filled.
    EXPECT_NE(dynamic_cast<TFrameEntProV2*>(e->SubFrame(TFrameMemberCRUD::sfEntPro)), nullptr);
    EXPECT_NE(dynamic_cast<TFramePenProdSearch*>(e->SubFrame(TFrameMemberCRUD::sfPenProd)), nullptr);
    // The static slot table has to agree with what was really built: both slots must be marked as
    // built there too.
    for (const TFrameMemberCRUD::TSlotDescription& d : TFrameMemberCRUD::SlotTable())
        if (d.Slot == TFrameMemberCRUD::sfEntPro || d.Slot == TFrameMemberCRUD::sfPenProd) {
            EXPECT_TRUE(d.Built) << d.FrameClass.toStdString();
        }
    for (const TUnbuiltPlace& p : TUnbuilt::Collect()) {
        EXPECT_NE(p.Name, QStringLiteral("TFrameEntProV2")) << p.ReachedFrom.toStdString();
        EXPECT_NE(p.Name, QStringLiteral("TFramePenProdSearch")) << p.ReachedFrom.toStdString();
    }

    // The pending tab loads when chosen, its count becomes the tab's title,
    // and "Liquidar" asks the host for the sale of these products.
    auto* tab = dynamic_cast<TFramePenProdSearch*>(e->SubFrame(TFrameMemberCRUD::sfPenProd));
    // Making the tab current starts its read. The wait is on IsLoaded, which is still false before
    // the read begins; the loading flag alone could look idle too early.
    e->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiPenProd);
    ASSERT_TRUE(WaitUntil([tab] { return tab->IsLoaded(); }) && WaitForTasks());
    const int rows = tab->grdData->GridModel()->RowCount();
    // The steps below tick row 0 and read entry 0 of the view model's list, so an empty grid has
    // to stop the test here.
    ASSERT_GT(rows, 0);
    // The tab reports a count and the editor wraps it: with 3 rows the title is "Pendente (3)".
    EXPECT_EQ(e->tcClient()->tabText(TFrameMemberCRUD::tiPenProd), QStringLiteral("Pendente (%1)").arg(rows));
    TGridModel* m = tab->grdData->GridModel();
    // Ticking goes through the model's check role in column 0, which selects the row for the
    // actions under btnEdit.
    m->setData(m->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    tab->btnEdit->click();
    // The opener keeps the requests it has recorded, so the test compares with the count from just
    // before the click.
    const int before = FOpener.Requests.size();
    tab->lbiSalesOpen->click();
    ASSERT_EQ(FOpener.Requests.size(), before + 1);
    const TScreenRequest& sale = FOpener.Requests.last();
    EXPECT_FALSE(sale.Screen.isEmpty());
    const QVariantList ids = sale.Args.Value(QStringLiteral("PenProdIds")).toList();
    // One row was ticked, so the request carries one id however many rows the grid shows. Row 0 of
    // the grid and entry 0 of the decorated list are the same product.
    ASSERT_EQ(ids.size(), 1);
    EXPECT_EQ(ids[0].toLongLong(), tab->ViewModel()->PenProdDecorList()[0]->Id()) << "the request names the pending product";
}

TEST_F(PlansEditor, ANewMemberSavedWithAPlanAndAPackGetsThemAndTheirQuotas) {
    // An id of 0 opens the editor for a member who does not exist yet, which puts it in wizard
    // mode.
    TFrameMemberCRUD* e = Editor(0);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->IsWizard());
    auto* plans = dynamic_cast<TFrameEntProV2*>(e->SubFrame(TFrameMemberCRUD::sfEntPro));
    ASSERT_NE(plans, nullptr);
    e->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiEntDoc);
    // The plan and the pack go through this same wizard frame, so the pointer is good for both
    // rounds.
    TFramePerProdWizardSearchV2* w = plans->frmPerProdWizardSearch();
    plans->btnAdd->click();
    EXPECT_TRUE(plans->PerProdWizardSearchContainer()->IsOpen());
    // The plans are read in the background; picking a row before the read ends would find an empty
    // list.
    ASSERT_TRUE(WaitUntil([w] { return !w->IsLoadingData(); }) && WaitForTasks());
    Pick(w->lbPerProd, QStringLiteral("Mensalidade manhãs"));
    w->frmMenuOptions()->btnNext->click();
    w->frmMenuOptions()->btnSave->click();
    EXPECT_FALSE(plans->PerProdWizardSearchContainer()->IsOpen());
    plans->btnAddOptions->click();
    plans->lbiAddPack->click();
    ASSERT_TRUE(WaitUntil([w] { return !w->IsLoadingData(); }) && WaitForTasks());
    Pick(w->lbPack, QStringLiteral("Pack Entrada"));
    w->frmMenuOptions()->btnNext->click();
    // With a pack, Next reaches the last step only after a while, so the step is awaited before
    // Save. In plan mode above, Save could follow Next at once.
    ASSERT_TRUE(WaitUntil([w] { return w->CurrentTab() == TFramePerProdWizardSearchV2::tbiEntPro; }));
    w->frmMenuOptions()->btnSave->click();
    // One plan plus the two plans inside the pack make 3: a pack is held as its plans, not as an
    // entry of its own.
    ASSERT_EQ(plans->EntProListNewMember()->Count(), 3);

    TMember* m = e->ViewModel()->Member();
    m->SetName(QStringLiteral("Paula Planos Novos"));
    m->SetCellPhone(QStringLiteral("913456780"));
    m->SetEmail(QStringLiteral("paula.planos@exemplo.pt"));
    e->SaveOption();
    // Saving a new member also writes the plans and launches their quotas, so the wait gets a
    // higher limit than the default.
    ASSERT_TRUE(WaitUntil([e] { return !e->IsLoadingData(); }, 20000) && WaitForTasks());
    // The editor's id was 0 until now. If it is still 0 the save was refused, and the popup's text
    // in the failure message tells why.
    const qint64 id = e->MemberId();
    ASSERT_NE(id, 0) << PlansTest::PopupText(*e, TfrFrame::TBasePopup::Info).toStdString();
    QList<qint64> held;
    // The lambda fills held by reference and held is compared right after, so RunOnServer must
    // have run it to the end by the time it returns.
    RunOnServer([&](TVantorService& s) {
        QSqlQuery q(s.Store().Database());
        q.prepare(QStringLiteral("SELECT \"PerProdId\" FROM \"Ent_Pro\" WHERE \"MemberId\" = ? ORDER BY \"Id\""));
        q.addBindValue(id);
        // A query that fails leaves held empty, and the comparison below then reports it.
        if (q.exec())
            while (q.next()) held << q.value(0).toLongLong();
    });
    // Ordered by Id, the rows show the order of writing: the single plan first, then the pack's
    // two. The list stands in its own parentheses because the macro would otherwise split it at
    // the commas.
    EXPECT_EQ(held, (QList<qint64>{ProductId("MANHAS-1"), ProductId("LIVRE-1"), ProductId("PT10-1")}));
    // DISTINCT counts plans that have at least one quota, not quotas: plans with 12, 1 and 1
    // quotas still give 3.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(DISTINCT \"Ent_ProId\") FROM \"PerPay\" WHERE \"MemberId\" = ?"), {id}).toInt(), 3)
        << "each plan's quotas were launched";
}

TEST_F(PlansEditor, SuspendingTheRegistrationFromTheQuotaChooserIsTheEditorsSuspension) {
    // A member made for this test has no earlier suspension, so the count of exactly 1 further
    // down can only come from this one.
    const qint64 id = NewMember(QStringLiteral("Rita Suspende Inscricao"));
    ASSERT_GT(id, 0);
    TFrameMemberCRUD* e = Editor(id);
    ASSERT_NE(e, nullptr);
    TFramePerpayV2* planner = Planner(e);
    ASSERT_NE(planner, nullptr);
    // The menu entry is run by its name instead of by a click, so the test needs no open menu.
    planner->MenuAction(QStringLiteral("lbiSuspend"), QStringLiteral("lbiAddMouse"));
    TOverlayPopup* chooser = planner->Panel(QStringLiteral("gplChooseSuspentionType"));
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->IsOpen());
    auto* suspendRegistration = planner->findChild<QPushButton*>(QStringLiteral("btnAddMemberSuspention"));
    ASSERT_NE(suspendRegistration, nullptr);
    suspendRegistration->click();
    EXPECT_FALSE(chooser->IsOpen()) << "the editor closes the chooser";
    ASSERT_TRUE(e->gplChangeStatusToStandBy()->IsOpen()) << PlansTest::PopupText(*e, TfrFrame::TBasePopup::Info).toStdString();

    // Both days lie ahead, which makes this a scheduled suspension and not one that starts today.
    const QDate from = QDate::currentDate().addDays(5), to = QDate::currentDate().addDays(20);
    e->dtpStartToSuspense()->setDate(from);
    e->dtpEndToSuspense()->setDate(to);
    TDBClientStatusR reasons;
    const auto list = reasons.GetAll(int(TMemberStatusReason::msrStandByReason), true);
    ASSERT_TRUE(list && !list->IsEmpty());
    // The picked reason is a local copy of the first stand-by reason. SearchObject gets a plain
    // pointer to it through picked, so it has to live at least until that call returns.
    TStatusR reason;
    reason.SetId(list->At(0)->Id());
    reason.SetTitle(list->At(0)->Title());
    reason.SetMemberStatusReasonId(list->At(0)->MemberStatusReasonId());
    TSearchedObject picked;
    picked.Object = &reason;
    // The reason goes in the way a search hands back its result, without opening the search
    // itself.
    e->SearchObject(picked);
    auto* confirm = e->findChild<QPushButton*>(QStringLiteral("btnConfirmChangeStatusToStandBy"));
    ASSERT_NE(confirm, nullptr);
    confirm->click();
    ASSERT_TRUE(WaitUntil([e] { return !e->IsLoadingData(); }, 20000) && WaitForTasks());
    // The panel closing shows that the editor took the dates and the reason; a refusal would leave
    // it open.
    EXPECT_FALSE(e->gplChangeStatusToStandBy()->IsOpen());
    // The stand-in keeps the scheduled suspension of the member.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"MbrStat\" WHERE \"MemberId\" = ? AND \"MemberStatusId\" = 3 AND \"StartStatus\" = ?"),
                     {id, TDateTime::FromDate(from).Ms()})
                  .toInt(),
              1);

    // The header's own suspension closes an open chooser too.
    planner->MenuAction(QStringLiteral("lbiSuspend"), QStringLiteral("lbiAddMouse"));
    // The planner reuses one chooser panel, so the pointer taken before the first suspension still
    // tells its state.
    ASSERT_TRUE(chooser->IsOpen());
    e->btnStandByClick();
    EXPECT_FALSE(chooser->IsOpen());
}

// A member billed to and paid by direct debit through a holder who has no
// IBAN: the editor's save goes through and says that her quotas stay out
// of the direct debits.
TEST_F(PlansEditor, ASaveSaysWhenThePayerCannotBeDebited) {
    const qint64 id = NewMember(QStringLiteral("Rui Paga Pela Titular"));
    const qint64 holder = NewMember(QStringLiteral("Marta Titular Sem IBAN"));
    ASSERT_GT(id, 0);
    ASSERT_GT(holder, 0);
    // A subquery that gives the lowest Id among the direct debit mechanisms, so the test does not
    // rely on a fixed Id.
    const QString direct = QStringLiteral("(SELECT \"Id\" FROM \"PayMech\" WHERE \"PayMcTyId\" = %1 ORDER BY \"Id\" LIMIT 1)").arg(int(TPayMcTy::pmtDD));
    // Both the member and the holder are set to direct debit without an IBAN; the member's own
    // account can then not hide the holder's missing one.
    Exec(QStringLiteral("UPDATE main.\"EntDoc\" SET \"PayMechId\" = %1, \"IBAN\" = NULL WHERE \"Id\" IN (?, ?)").arg(direct), {id, holder});
    // This link makes the holder the one whose payment data count for the member.
    Exec(QStringLiteral("UPDATE main.\"Member\" SET \"CustomIdBi\" = ? WHERE \"Id\" = ?"), {holder, id});
    // The warning names the holder by code and name. The code is given when the holder is created,
    // so it is read back and not written into the expected text.
    const QString code = Scalar(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {holder}).toString();
    // The editor opens after the updates above, because it works on what it read when it was
    // opened.
    TFrameMemberCRUD* e = Editor(id);
    ASSERT_NE(e, nullptr);
    e->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiEntity);
    QLineEdit* name = e->frmEntity()->edName();
    name->setFocus();
    // Typed keys mark the member as changed, so the save below has something to write.
    QTest::keyClicks(name, QStringLiteral(" Jr"));
    ASSERT_TRUE(e->HasUserChanges());
    e->SaveOption();
    ASSERT_TRUE(WaitUntil([e] { return !e->IsLoadingData(); }, 20000) && WaitForTasks());
    EXPECT_FALSE(e->HasUserChanges()) << "saved";
    EXPECT_EQ(PlansTest::PopupText(*e, TfrFrame::TBasePopup::Info),
              QStringLiteral("Atenção: este cliente paga por débito direto através de %1 Marta Titular Sem IBAN, mas as suas quotas ficam "
                             "de fora dos débitos diretos (sem IBAN).")
                  .arg(code));
}

TEST_F(PlansEditor, UnsavedEditsOfTheMemberStopPlansBeingAdded) {
    const qint64 id = MemberId("S00002");
    // This seeded member may already hold plans, so the test compares with a count taken
    // beforehand instead of with 0.
    const qint64 before =
        Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Ent_Pro\" WHERE \"MemberId\" = ?"), {id}).toLongLong();
    TFrameMemberCRUD* e = Editor(id);
    ASSERT_NE(e, nullptr);
    TFramePerpayV2* planner = Planner(e);
    ASSERT_NE(planner, nullptr);
    auto* add = planner->findChild<QPushButton*>(QStringLiteral("btnAdd"));
    ASSERT_NE(add, nullptr);

    // The user types in the member's name: the edits are not saved yet.
    e->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiEntity);
    QLineEdit* name = e->frmEntity()->edName();
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral(" Jr"));
    ASSERT_TRUE(e->HasUserChanges());
    // Changing tabs does not save or drop the edits, so the click on the planner's tab still meets
    // an unsaved member.
    e->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiAgreement);
    add->click();
    // The refusal shows on the planner's own popup, not on the editor's.
    EXPECT_EQ(PlansTest::PopupText(*planner, TfrFrame::TBasePopup::Info),
              QStringLiteral("Grave as alterações antes de poder associar planos ao cliente."));
    EXPECT_FALSE(WizardShown(*e)) << "no wizard opened";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Ent_Pro\" WHERE \"MemberId\" = ?"), {id}).toLongLong(), before);

    // Saved, the same click opens the plan wizard.
    planner->AutoHideDialog();
    e->SaveOption();
    ASSERT_TRUE(WaitUntil([e] { return !e->IsLoadingData(); }, 20000) && WaitForTasks());
    EXPECT_FALSE(e->HasUserChanges());
    // The name is read from the database, where the entity has the same Id as the member, so this
    // proves the save and not just the editor's state.
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {id}).toString().endsWith(QStringLiteral(" Jr")));
    add->click();
    EXPECT_TRUE(PlansTest::PopupText(*planner, TfrFrame::TBasePopup::Info).isEmpty());
    EXPECT_TRUE(WizardShown(*e)) << "the wizard opens";
}

// A new user suspends a member's registration from two marked quotas: the
// suspension opens with the days they cover; opened from the header with
// nothing chosen, its dates are blank and their calendar opens on today.
TEST_F(PlansEditor, TheSuspensionOpensWithTheMarkedQuotasDays) {
    // The member is looked up by what the test needs: an active one with at least two unpaid
    // quotas, the lowest Id first. No match gives 0, which the assertion below catches.
    const qint64 id = Scalar(QStringLiteral(
        "SELECT m.\"Id\" FROM \"Member\" m WHERE m.\"MemberStatusId\" = 1 AND (SELECT COUNT(*) FROM \"PerPay\" q WHERE q.\"MemberId\" = m.\"Id\" "
        "AND q.\"PPStateId\" = ?) >= 2 ORDER BY m.\"Id\" LIMIT 1"), {int(TPPState::ppsUnpaid)}).toLongLong();
    ASSERT_GT(id, 0) << "an active member with two unpaid quotas";
    TFrameMemberCRUD* e = Editor(id);
    ASSERT_NE(e, nullptr);
    TFramePerpayV2* planner = Planner(e);
    ASSERT_NE(planner, nullptr);
    // Planner items can lead to no quota or to one already found, so null results and repeats are
    // skipped and the list ends up with distinct unpaid quotas.
    QList<const TPerPay*> unpaid;
    for (const TPlannerItem& i : planner->PlannerModel()->Items())
        if (const TPerPay* p = planner->ViewModel()->FindPerPay(i.Key); p && p->PPStateId() == int(TPPState::ppsUnpaid) && !unpaid.contains(p)) unpaid << p;
    ASSERT_GE(unpaid.size(), 2);
    planner->ClickBar(unpaid[0]->Id());
    planner->ClickBar(unpaid[1]->Id());
    // The quotas come in the planner's order, not by date, so both ends are worked out. Quotas of
    // 1 to 31 March and 1 to 30 April give 1 March to 30 April.
    const QDate from = std::min(unpaid[0]->BeginDate().Date(), unpaid[1]->BeginDate().Date());
    const QDate to = std::max(unpaid[0]->EndDate().Date(), unpaid[1]->EndDate().Date());
    planner->MenuAction(QStringLiteral("lbiSuspend"), QStringLiteral("lbiAddMouse"));
    auto* suspendRegistration = planner->findChild<QPushButton*>(QStringLiteral("btnAddMemberSuspention"));
    ASSERT_NE(suspendRegistration, nullptr);
    suspendRegistration->click();
    ASSERT_TRUE(e->gplChangeStatusToStandBy()->IsOpen()) << PlansTest::PopupText(*e, TfrFrame::TBasePopup::Info).toStdString();
    EXPECT_EQ(e->dtpStartToSuspense()->date(), from);
    EXPECT_EQ(e->dtpEndToSuspense()->date(), to);
    // The first panel is put away so that the header's button opens the suspension afresh, without
    // the days of the quotas.
    e->AutoHideDialog();

    // From the header: nothing chosen, blank dates whose calendar shows today's month.
    e->btnStandByClick();
    ASSERT_TRUE(e->gplChangeStatusToStandBy()->IsOpen());
    QDateEdit* start = e->dtpStartToSuspense();
    // A QDateEdit holds a valid date at all times, so a blank field is a state of its own that
    // IsEmptyDate recognises.
    EXPECT_TRUE(TFrameMemberCRUD::IsEmptyDate(start));
    // The click lands on the drop-down arrow: 6 pixels from the right edge at half height, which
    // is (114, 12) in a field of 120 by 24.
    QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(start->width() - 6, start->height() / 2));
    ASSERT_NE(start->calendarWidget(), nullptr);
    EXPECT_TRUE(start->calendarWidget()->isVisible());
    // The checks read the page the calendar shows, not its selected date, since the field itself
    // is still blank.
    EXPECT_EQ(start->calendarWidget()->yearShown(), TDateTime::Today().Year());
    EXPECT_EQ(start->calendarWidget()->monthShown(), TDateTime::Today().Month());
    // The calendar pops up in a window of its own, which would otherwise stay open after the test.
    start->calendarWidget()->window()->hide();
}

}  // namespace
