// The quota planner, the quota detail and the quota shift offscreen, used
// as a user uses them: bars clicked, menu entries chosen, panels confirmed.

#include "PlansTestSupport.h"

#include "Frame.PerPayShiftRight.h"
#include "Frame.PerpayDetail.h"
#include "Frame.PerpayV2.h"
#include "Grid.View.h"
#include "Planner.Model.h"
#include "Planner.View.h"
#include "Ui.Widgets.h"
#include "ViewModel.PerPayV2.h"
#include "iView.Refresh.h"

#include <QClipboard>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace {

using PlansTest::PopupText;
using PlansTest::Question;
using PlansTest::WaitForTasks;
using PlansTest::WaitUntil;

class PerPayFrames : public PlansTest::TPlansStandIn {
protected:
    // The host goes first and takes its child frames with it, while FMember, FClub and FMech still
    // exist: those are destroyed with the fixture object, after this method. Only then does the
    // base class tear down.
    void TearDown() override {
        FHost.reset();
        PlansTest::TPlansStandIn::TearDown();
    }
    // Made and shown on first use. Showing matters: QWidget::isVisible() is true only when the
    // ancestors are shown too, and DetailTabsAndCopyOnlyHttps checks a label that way.
    QWidget* Host() {
        if (!FHost) {
            FHost = std::make_unique<QWidget>();
            FHost->resize(1366, 768);
            FHost->show();
        }
        return FHost.get();
    }
    // The planner on the quota-desk member, loaded.
    TFramePerpayV2* Planner(const char* aMember = "S00004") {
        auto* f = new TFramePerpayV2(Host());
        f->InitFrame(nullptr, {}, {}, false);
        f->resize(1366, 700);
        f->show();
        FMember = std::make_unique<TMember>();
        FMember->SetId(MemberId(aMember));
        FClub = std::make_unique<TClub>();
        // The club is read from the member's own row, so the two match for whichever member is
        // asked for. The club object carries nothing but this id.
        FClub->SetId(Scalar(QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?"), {FMember->Id()}).toLongLong());
        FMember->SetClubId(FClub.get());
        // The inner join gives no row for a member without a payment method. COALESCE keeps a
        // method without a type apart from type 0, since a NULL would read as 0 through toInt().
        // FMech is made for direct debit alone, and other members keep no payment method.
        if (Scalar(QStringLiteral("SELECT COALESCE(pm.\"PayMcTyId\", -1) FROM \"EntDoc\" d JOIN \"PayMech\" pm ON pm.\"Id\" = d.\"PayMechId\" "
                                  "WHERE d.\"Id\" = ?"),
                   {FMember->Id()})
                .toInt() == int(TPayMcTy::pmtDD)) {
            FMech = std::make_unique<TPayMech>();
            FMech->SetPayMcTyId(int(TPayMcTy::pmtDD));
            FMember->SetPayMechId(FMech.get());
        }
        f->RefreshFrame(FMember.get(), f->GetStartDate(), f->GetEndDate(), true);
        // EXPECT and not ASSERT, because a fatal assertion returns void and this method returns
        // the frame. The first wait ends when the frame stops loading, the second when the
        // background tasks are done; if the first times out, the second is skipped.
        EXPECT_TRUE(WaitUntil([f] { return !f->IsLoadingData(); }) && WaitForTasks());
        return f;
    }
    // Ids of the quotas in one state that have a bar, in the order of the planner's items. An
    // item's key is its quota's id, which is how the quota is found again in the view model. A
    // quota without a bar, such as a cancelled one, does not appear, so each id returned can be
    // clicked.
    static QList<qint64> BarsIn(TFramePerpayV2* f, int aState) {
        QList<qint64> ids;
        for (const TPlannerItem& i : f->PlannerModel()->Items())
            if (const TPerPay* p = f->ViewModel()->FindPerPay(i.Key); p && p->PPStateId() == aState) ids << i.Key;
        return ids;
    }
    // Parent of the frames the tests make; TearDown resets it ahead of the other fields.
    std::unique_ptr<QWidget> FHost;
    std::unique_ptr<TMember> FMember;
    std::unique_ptr<TClub> FClub;
    // Stays null unless the member pays by direct debit.
    std::unique_ptr<TPayMech> FMech;
};

// Checks the loaded planner against its view model, then the marks: two clicks mark two quotas,
// and an action that takes a single quota refuses them.
TEST_F(PerPayFrames, MemberRowsBarsAndMarks) {
    TFramePerpayV2* f = Planner();
    ASSERT_GT(f->PlannerModel()->PositionCount(), 2);
    EXPECT_EQ(f->lblOption()->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(f->btnOption()->isEnabled());
    EXPECT_TRUE(f->lblLatePaymentAmount()->text().startsWith(QStringLiteral("Total em dívida: ")));
    for (const TPlannerItem& i : f->PlannerModel()->Items()) {
        const TPerPay* p = f->ViewModel()->FindPerPay(i.Key);
        ASSERT_NE(p, nullptr);
        EXPECT_NE(p->PPStateId(), int(TPPState::ppsCancel)) << "cancelled quotas draw no bar";
        // An item's Position is an index into the rows. The row found there must carry the key
        // built from the item's own quota, or the bar would sit on another plan's line.
        EXPECT_EQ(f->PlannerModel()->Position(i.Position).Name, PerPayPlan::RowKey(*p));
    }
    const QList<qint64> unpaid = BarsIn(f, int(TPPState::ppsUnpaid));
    ASSERT_GE(unpaid.size(), 2);
    f->ClickBar(unpaid[0]);
    f->ClickBar(unpaid[1]);
    EXPECT_EQ(f->lblOption()->text(), QStringLiteral("(2) Selecionados"));
    EXPECT_TRUE(f->btnOption()->isEnabled());
    // The detail takes exactly one quota, so the two marks lead to the refusal and not to the
    // panel.
    f->MenuAction(QStringLiteral("lbiShowDetail"));
    EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Info), PerPayPlan::SingleRefusal);
    EXPECT_EQ(f->lblOption()->text(), QStringLiteral("(0) Selecionados")) << "the refusal clears the marks";
    // One step up adds 50 to the row height and 48 to the column width: 48 becomes 98 and 200
    // becomes 248, the same figures as the first case in RowHeightsAndZoomBounds.
    f->Zoom(120);
    EXPECT_EQ(f->RowHeight(), 98);
    EXPECT_EQ(f->ColumnWidth(), 248);
}

// Settling hands the marked quotas to a callback. An authorized quota may be marked along with an
// unpaid one without a refusal, yet its id is left out; a paid quota refuses the whole action.
TEST_F(PerPayFrames, SettleHandsTheUnpaidOnlyAndRefusesPaid) {
    TFramePerpayV2* f = Planner();
    QList<int> sold;
    // Each call replaces the list, so it holds the ids of the last settling only.
    f->SetFrameSales([&](TDBObject*, TDateTime, TDateTime, const QList<int>& aIds) { sold = aIds; });
    const QList<qint64> unpaid = BarsIn(f, int(TPPState::ppsUnpaid)), authorized = BarsIn(f, int(TPPState::ppsAuthorized));
    const QList<qint64> paid = BarsIn(f, int(TPPState::ppsPaid));
    ASSERT_FALSE(unpaid.isEmpty());
    ASSERT_FALSE(authorized.isEmpty());
    ASSERT_FALSE(paid.isEmpty());
    f->ClickBar(unpaid[0]);
    f->ClickBar(authorized[0]);
    f->MenuAction(QStringLiteral("lbiSalesOpen"));
    EXPECT_EQ(sold, QList<int>{int(unpaid[0])});
    f->ClickBar(paid[0]);
    // Emptied so that the next check means something: if the refusal did reach the callback, ids
    // would show up here, and without clearing, those of the first settling would still be there.
    sold.clear();
    f->MenuAction(QStringLiteral("lbiSalesOpen"));
    EXPECT_TRUE(sold.isEmpty());
    EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Info), QStringLiteral("Não pode selecionar quotas liquidadas."));
}

// Follows one quota from unpaid to suspended and back, through the panel, the database and the
// reloaded view model.
TEST_F(PerPayFrames, SuspendNeedsAReasonThenReloads) {
    TFramePerpayV2* f = Planner();
    const QList<qint64> unpaid = BarsIn(f, int(TPPState::ppsUnpaid));
    ASSERT_GE(unpaid.size(), 3);
    const qint64 target = unpaid.last();
    f->ClickBar(target);
    // With two names, the first is the menu entry and the second the choice below it; lbiAddMouse
    // suspends and lbiRemoveMouse, further down, undoes it.
    f->MenuAction(QStringLiteral("lbiSuspend"), QStringLiteral("lbiAddMouse"));
    TOverlayPopup* chooser = f->Panel(QStringLiteral("gplChooseSuspentionType"));
    ASSERT_TRUE(chooser->IsOpen());
    auto* confirm = chooser->findChild<QPushButton*>(QStringLiteral("btnAddPerPaySuspention"));
    // Confirmed with the reason still empty, which must be refused. The same button is clicked
    // again once a reason is typed.
    confirm->click();
    EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Info), QStringLiteral("Preencha o motivo pelo qual está a suspender as quotas."));
    chooser->findChild<QLineEdit*>(QStringLiteral("edtSuspentionRemarks"))->setText(QStringLiteral("Viagem"));
    confirm->click();
    EXPECT_FALSE(chooser->IsOpen());
    // The saving runs in the background, so both the view model and the remaining tasks must come
    // to rest before the row is read.
    ASSERT_TRUE(WaitUntil([f] { return !f->ViewModel()->Tasks().IsBusy(); }) && WaitForTasks());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {target}).toInt(), int(TPPState::ppsStandby));
    // Looked up again by id, since the planner has reloaded its quotas and a pointer from before
    // the save may no longer be the current object.
    const TPerPay* reloaded = f->ViewModel()->FindPerPay(target);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->PPStateId(), int(TPPState::ppsStandby));
    // Undo through the question.
    f->ClickBar(target);
    f->MenuAction(QStringLiteral("lbiSuspend"), QStringLiteral("lbiRemoveMouse"));
    TFrameMyDialog* undo = Question(*f, QStringLiteral("Remover suspensão?"));
    ASSERT_NE(undo, nullptr);
    // The button that accepts: the state and the remarks checked below change only through it.
    undo->btn1->click();
    ASSERT_TRUE(WaitUntil([f] { return !f->ViewModel()->Tasks().IsBusy(); }) && WaitForTasks());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {target}).toInt(), int(TPPState::ppsUnpaid));
    // Undoing clears the reason to NULL, not to an empty text.
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT \"Remarks\" FROM \"PerPay\" WHERE \"Id\" = ?"), {target}).isNull());
}

// The same menu entry does different things depending on the quota: without a member plan it asks
// to delete the quota, with one it opens the panel that cancels the plan.
TEST_F(PerPayFrames, CancelPlanPanelAndEndDateWithoutPlan) {
    TFramePerpayV2* f = Planner();
    // Zero means not found yet, so the loop keeps the first match of each kind. Both kinds must
    // have a bar, because the test goes on to click them.
    qint64 planless = 0, planned = 0;
    for (const TPerPay* p : f->ViewModel()->PerPayList()) {
        if (!p->Ent_ProId() && !planless && f->PlannerModel()->FindItem(p->Id())) planless = p->Id();
        if (p->Ent_ProId() && !planned && p->PPStateId() == int(TPPState::ppsUnpaid) && f->PlannerModel()->FindItem(p->Id())) planned = p->Id();
    }
    ASSERT_GT(planless, 0);
    f->ClickBar(planless);
    f->MenuAction(QStringLiteral("lbiSetEndDate"));
    EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Info), PerPayPlan::NoPlanRefusal);
    f->MenuAction(QStringLiteral("lbiRemove"));
    EXPECT_NE(Question(*f, QStringLiteral("Remover quota?")), nullptr) << "a quota without plan is deleted, not cancelled";
    // Reloads with no marks. The planless quota would otherwise stay marked beside the next one,
    // and cancelling a plan takes a single quota.
    f->LoadPlanner({});
    f->ClickBar(planned);
    f->MenuAction(QStringLiteral("lbiRemove"));
    TOverlayPopup* cancel = f->Panel(QStringLiteral("gplCancelEntPro"));
    ASSERT_TRUE(cancel->IsOpen());
    // The panel proposes the first day of the marked quota as the cancelling date.
    EXPECT_EQ(cancel->findChild<QDateEdit*>(QStringLiteral("dteCancelDate"))->date(), f->ViewModel()->FindPerPay(planned)->BeginDate().Date());
    f->MenuAction(QStringLiteral("lbiAddPerPay"), QStringLiteral("lbiAddPerPayHereMouse"));
    EXPECT_NE(Question(*f, QStringLiteral("Criar quota?")), nullptr) << "a renewing plan asks before adding at the position";
}

// The seeded member plan of a plan without agreement: its line is the start
// alone, and "Adicionar+Quotas" opens nothing (neither place) and says why.
TEST_F(PerPayFrames, APlanWithoutAgreementShowsItsStartAndTakesNoFurtherQuotas) {
    TFramePerpayV2* f = Planner();
    const qint64 plan = ProductId("TRIM-1");
    const TPerPay* loose = nullptr;
    // The plan is recognised by its id, and the quota must also have a member plan and a bar. With
    // several matches the last one is kept.
    for (const TPerPay* p : f->ViewModel()->PerPayList())
        if (p->Ent_ProId() && p->PerProdId() && p->PerProdId()->Id() == plan && f->PlannerModel()->FindItem(p->Id())) loose = p;
    ASSERT_NE(loose, nullptr) << "the seeded quota of the plan without agreement";
    EXPECT_EQ(loose->PerProdId()->AgreemId(), nullptr) << "the stand-in sends the plan as it is";
    EXPECT_EQ(PerPayPlan::PlanLine(*loose, false, false),
              QStringLiteral("Início: ") + loose->Ent_ProId()->StartOfAgreement().Date().toString(QStringLiteral("dd-MM-yyyy")));
    // Kept as a number because the planner is loaded again in each pass below, and the id does not
    // depend on the quota object.
    const qint64 id = loose->Id();
    const qint64 quotas = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"PerProdId\" = ?"), {plan}).toLongLong();
    for (const char* where : {"lbiAddPerPayEndMouse", "lbiAddPerPayHereMouse"}) {
        // Each pass starts without marks, so the click below adds one whatever the previous pass
        // left behind.
        f->LoadPlanner({});
        f->ClickBar(id);
        ASSERT_TRUE(f->IsMarked(id));
        f->MenuAction(QStringLiteral("lbiAddPerPay"), QString::fromLatin1(where));
        EXPECT_FALSE(f->Panel(QStringLiteral("gplAddMorePerPayBck"))->IsOpen()) << where;
        EXPECT_EQ(Question(*f, QStringLiteral("Criar quota?")), nullptr) << where;
        ASSERT_TRUE(f->IsPopupOpen(TfrFrame::TBasePopup::Info)) << where;
        EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Info),
                  QStringLiteral("O plano desta quota não tem fidelização definida: não é possível criar mais quotas a partir dela."))
            << where;
        // Closes the message before the next pass, which would otherwise find the popup of the
        // first refusal open and take it for its own.
        f->AutoHideDialog();
    }
    // Waits first, so that a quota created in the background would show in the count compared with
    // the one taken before the menu was used.
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"PerProdId\" = ?"), {plan}).toLongLong(), quotas);
}

// Today's line runs under the quota bars, so it never hides the first digits
// of the current quota's amount.
TEST_F(PerPayFrames, TheTodayLineRunsUnderTheQuotas) {
    TFramePerpayV2* f = Planner();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->plnPerpay()->CurrentTimeLineOverItems());
}

// S00003 pays by direct debit, so Planner() gives this member a payment method. The plan excluded
// from it is marked by a red icon in its row, and the panel offers the opposite of the plan's
// current setting.
TEST_F(PerPayFrames, DirectDebitQuestionAndHistory) {
    TFramePerpayV2* f = Planner("S00003");
    ASSERT_TRUE(f->ViewModel()->PayByDirectDebit());
    bool excludedRow = false;
    for (int r = 0; r < f->PlannerModel()->PositionCount(); ++r)
        excludedRow = excludedRow || f->PlannerModel()->Position(r).Text.contains(QStringLiteral("ddRed"));
    EXPECT_TRUE(excludedRow);
    qint64 excludedQuota = 0;
    // ExcludedDirectDebit() equal to 1 means excluded. The quota also needs a bar to be clicked.
    for (const TPerPay* p : f->ViewModel()->PerPayList())
        if (p->Ent_ProId() && p->Ent_ProId()->ExcludedDirectDebit() == 1 && f->PlannerModel()->FindItem(p->Id())) excludedQuota = p->Id();
    ASSERT_GT(excludedQuota, 0);
    f->ClickBar(excludedQuota);
    f->MenuAction(QStringLiteral("lbiExcludedDirectDebit"));
    TOverlayPopup* dd = f->Panel(QStringLiteral("gplConfigEntPro"));
    ASSERT_TRUE(dd->IsOpen());
    EXPECT_EQ(dd->findChild<QPushButton*>(QStringLiteral("btnConfirmConfigEntPro"))->text(), QStringLiteral("Sim, incluir"));
    f->AutoHideDialog();
    // The log button is shown explicitly before it is clicked, and the log is loaded by a task,
    // hence the wait before its rows are counted.
    f->ShowEntProLogButton(true);
    f->findChild<QPushButton*>(QStringLiteral("btnEntProLog"))->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(f->ViewModel()->adsData()->RowCount(), 2);
    EXPECT_EQ(f->ViewModel()->adsData()->Fields().at(1).Label, QStringLiteral("Débito Direto"));
}

// Plays the part of the sale that receives quotas. It notes ids and not objects, so the list can
// be compared after the planner has reloaded.
class TSaleSink : public iAddSelectedItem {
public:
    // The cast is unchecked: it holds because the planner hands over TPerPay objects, and the sink
    // must not be given to a frame that hands over other types.
    void AddSelectedItem(TDBObject* aObject) override { Added << static_cast<TPerPay*>(aObject)->Id(); }
    // Answers no for each object, so no quota counts as already in the sale.
    void IsItemAlreadyAdded(TDBObject*, bool& aIsAdded) override { aIsAdded = false; }
    QList<qint64> Added;
};

TEST_F(PerPayFrames, SalesModeHandsOnlyUnpaidQuotas) {
    TSaleSink sale;
    // Built directly and not through Planner(), because passing a sink to the constructor is what
    // puts the frame in sales mode.
    auto* f = new TFramePerpayV2(Host(), &sale, {}, {});
    f->resize(1200, 600);
    f->show();
    EXPECT_TRUE(f->IsForSales());
    EXPECT_EQ(f->Panel(QStringLiteral("gplCancelEntPro")), nullptr) << "no menu nor panels when selling";
    TMember m;
    m.SetId(MemberId("S00004"));
    f->RefreshFrame(&m, f->GetStartDate(), f->GetEndDate(), true);
    ASSERT_TRUE(WaitUntil([f] { return !f->IsLoadingData(); }) && WaitForTasks());
    const QList<qint64> paid = BarsIn(f, int(TPPState::ppsPaid)), standby = BarsIn(f, int(TPPState::ppsStandby));
    const QList<qint64> unpaid = BarsIn(f, int(TPPState::ppsUnpaid));
    ASSERT_FALSE(unpaid.isEmpty());
    for (qint64 id : paid + standby) f->ClickBar(id);
    EXPECT_TRUE(sale.Added.isEmpty());
    f->ClickBar(unpaid[0]);
    EXPECT_EQ(sale.Added, QList<qint64>{unpaid[0]});
    // The ids given to LoadPlanner come back marked after the load, which is how a quota already
    // in the sale keeps its mark.
    f->LoadPlanner({unpaid[0]});
    EXPECT_TRUE(f->IsMarked(unpaid[0]));
    EXPECT_TRUE(f->PlannerModel()->FindItem(unpaid[0])->Title.startsWith(QStringLiteral("   ")));
}

// Opens the detail of a quota that has a payment link, walks two of its tabs and tries two links.
TEST_F(PerPayFrames, DetailTabsAndCopyOnlyHttps) {
    TFramePerpayV2* f = Planner();
    const qint64 linked = Scalar(QStringLiteral("SELECT i.\"PerPayId\" FROM \"MBPayIt\" i JOIN \"MBPay\" m ON m.\"Id\" = i.\"MBPayId\" "
                                                "WHERE m.\"IdPayLink\" LIKE 'seed-%' LIMIT 1"))
                              .toLongLong();
    // If the query finds no row the id reads as 0, which has no bar, so the test stops here and
    // not at a later click.
    ASSERT_NE(f->PlannerModel()->FindItem(linked), nullptr);
    f->ClickBar(linked);
    f->MenuAction(QStringLiteral("lbiShowDetail"));
    TFramePerpayDetail* d = f->frmPerpayDetail();
    ASSERT_TRUE(f->Panel(QStringLiteral("gplPerPayDetail"))->IsOpen());
    EXPECT_EQ(d->lblHeaderTitle()->text(), QStringLiteral("PENDENTE / EM DÍVIDA"));
    // A tab's rows arrive through a task after the tab is chosen, so each switch is followed by a
    // wait.
    d->tcPerPayDetails()->setCurrentIndex(3);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_GE(d->Grid(3)->model()->rowCount(), 5);
    d->tcPerPayDetails()->setCurrentIndex(1);
    ASSERT_TRUE(WaitForTasks());
    // A tab without rows shows its text and disables its grid.
    EXPECT_TRUE(d->EmptyText(1)->isVisible());
    EXPECT_FALSE(d->Grid(1)->isEnabled());
    // A known text in the clipboard makes a refused copy visible: it must still be there after the
    // http link, and be replaced after the https one.
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    d->PaymentLinkClicked(QStringLiteral("http://inseguro.exemplo/x"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));
    d->PaymentLinkClicked(QStringLiteral("https://pagamentos.exemplo/x"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://pagamentos.exemplo/x"));
}

// Both dates start as today, so confirming an untouched form is exactly the case of equal dates.
// With the new date four days later the frame asks, and the question is left unanswered, so
// nothing is moved.
TEST_F(PerPayFrames, ShiftRefusesEqualDatesAndAsksFirst) {
    auto* f = new TFramePerPayShiftRight(Host(), [] {});
    f->resize(420, 420);
    f->show();
    EXPECT_EQ(f->deStartDate()->date(), TDateTime::Today().Date());
    EXPECT_EQ(f->deNewDate()->date(), TDateTime::Today().Date());
    f->btnConfirm()->click();
    EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Error), QStringLiteral("A nova data tem de ser diferente da data de início."));
    f->deNewDate()->setDate(TDateTime::Today().Date().addDays(4));
    f->btnConfirm()->click();
    TFrameMyDialog* q = Question(*f, QStringLiteral("Confirmação"));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->MessageInfo(), QStringLiteral("Quer mesmo mover as quotas com início a %1 para %2?")
                                    .arg(TDateTime::Today().Date().toString(QStringLiteral("dd-MM-yyyy")),
                                         TDateTime::Today().Date().addDays(4).toString(QStringLiteral("dd-MM-yyyy"))));
}

}  // namespace

namespace {

// Every panel of the planner, in the rooms it is shown in (the workspace
// beside the side menu's bar and beside its panel, a short one): under the
// header when it fits there, else over it whole; its edge never runs across
// the header's line (where the total in debt is).
TEST_F(PerPayFrames, NoPanelEndsAcrossTheHeaderLine) {
    TFramePerpayV2* f = Planner();
    QWidget* header = f->findChild<QWidget*>(QStringLiteral("gplHeaderOption"));
    ASSERT_NE(header, nullptr);
    const char* const panels[] = {"gplChangeStatusBck", "gplChooseSuspentionType", "gplCancelEntPro", "gplSetPerPayEndDate", "gplAddMorePerPayBck",
                                  "gplConfigEntPro", "gplEntProLog", "gplPerProdDetail", "gplPerPayDetail", "pppInfo"};
    for (const QSize room : {QSize(1314, 653), QSize(1076, 653), QSize(1314, 420), QSize(1076, 480)}) {
        // Names the room in a failure message, as the next trace does with the panel; the same
        // checks run for each pair.
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(room.width()).arg(room.height()).toStdString());
        Host()->resize(room);
        f->resize(room);
        for (const char* name : panels) {
            SCOPED_TRACE(name);
            TOverlayPopup* panel = f->Panel(QString::fromLatin1(name));
            ASSERT_NE(panel, nullptr);
            panel->Open();
            // The header and the panels have different parents, so both rectangles are brought to
            // the host's coordinates through global ones before they are compared.
            const QRect line(Host()->mapFromGlobal(header->mapToGlobal(QPoint(0, 0))), header->size());
            const QRect at(Host()->mapFromGlobal(panel->mapToGlobal(QPoint(0, 0))), panel->size());
            // Not touching the header is fine. Touching it is allowed only when the panel covers
            // its full height: with a header at 10..49, a panel at 0..400 passes and one at
            // 30..400 fails.
            if (at.intersects(line)) {
                EXPECT_TRUE(at.top() <= line.top() && at.bottom() >= line.bottom())
                    << "panel " << at.top() << ".." << at.bottom() << ", header " << line.top() << ".." << line.bottom();
            }
            // Placed anew as its room changes, it keeps to the rule.
            Host()->resize(room.width(), room.height() + 40);
            f->resize(room.width(), room.height() + 40);
            const QRect moved(Host()->mapFromGlobal(panel->mapToGlobal(QPoint(0, 0))), panel->size());
            const QRect line2(Host()->mapFromGlobal(header->mapToGlobal(QPoint(0, 0))), header->size());
            if (moved.intersects(line2)) {
                EXPECT_TRUE(moved.top() <= line2.top() && moved.bottom() >= line2.bottom()) << "after a resize";
            }
            panel->Close();
            // Back to the room's own size, so each panel opens under the same conditions.
            Host()->resize(room);
            f->resize(room);
        }
    }
}

}  // namespace
