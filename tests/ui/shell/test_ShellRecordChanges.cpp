// What a screen shows stays true after a change made elsewhere: walks across
// the main window's tabs against the stand-in, screens built by their own
// factories and clicked as a receptionist clicks them. A quota paid at the
// counter from the member's Quotas tab, then credited with the money back,
// shows in the open member each time; a member cancelled from the members
// by state list shows in its open editor and in the open members list; a
// plan cancelled from the Quotas tab leaves the open quotas list and the
// quotas of an open sale; a sale moves an open dashboard's takings and the
// open cash flow; a cash movement moves the open cash summary; a member
// cancelled elsewhere shows in a dashboard tab when it is chosen and in the
// members list, which keeps its search; a prospect made a member shows in the
// prospects list; a payment link shows in the online payments list; a member
// saved or anonymised at another desk is refused in its open editor in the
// server's words, and the editor shows the stored record (a record editor
// of the tables likewise); a member anonymised in the data-protection screen
// shows so in its open editor. And which kinds each following screen
// reloads on.

#include "../framework/FrameworkTestUtil.h"
#include "CounterDeskTestSupport.h"
#include "MemberTestSupport.h"

#include "DB.Client.GDPRExport.h"
#include "DB.Client.Job.h"
#include "DB.Client.Member.h"
#include "Frame.Entity.h"
#include "Frame.MenuOptions.h"
#include "Frame.RGPD.h"
#include "Frame.Reference.CRUD.h"
#include "Sys.RecordVersion.h"
#include "Ui.GlyphButton.h"
#include "Sys.Response.Test.h"
#include "DB.Client.PayMech.h"
#include "Frame.CashMovements.h"
#include "Frame.CashResume.h"
#include "Frame.DashboardCenter.Clients.h"
#include "Frame.DashboardCenter.h"
#include "Frame.DashboardCenter.SalesV2.h"
#include "Frame.MBPaySearch.h"
#include "Frame.MyDialog.h"
#include "Frame.ProspecSearchV2.h"
#include "Frame.SearchParts.h"
#include "Record.Follow.h"
#include "ViewModel.CashMovements.h"
#include "ViewModel.CashResume.h"
#include "ViewModel.MBPaySearch.h"
#include "ViewModel.Prospec.SearchV2.h"
#include "DB.Client.PerPay.h"
#include "Dashboard.Clients.Rules.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.AccMov.h"
#include "Frame.AccMovItem.h"
#include "Frame.CreditNoteCRUD.h"
#include "Frame.DashboardCenter.Clients.MemberStatusDetails.h"
#include "Frame.DashboardCenter.PerPayDetail.h"
#include "Frame.DocumenDetail.h"
#include "Frame.EntityDocumen.h"
#include "Frame.HeaderMemberV2.h"
#include "Ui.Widgets.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MemberSearch.h"
#include "Frame.PerpayV2.h"
#include "Frame.SalesCRUD.h"
#include "Grid.View.h"
#include "Planner.Model.h"
#include "Record.Changes.h"
#include "Screen.Factory.h"
#include "Shell.Openers.h"
#include "Shell.Workspace.h"
#include "ShellTestUtil.h"
#include "View.Main.R7XOffice.h"
#include "ViewModel.DashboardCenter.Clients.MemberStatusDetails.h"
#include "ViewModel.DashboardCenter.PerPay.h"
#include "ViewModel.DashboardCenter.PerPayDetail.h"
#include "ViewModel.EntityDocumen.h"
#include "ViewModel.Invoice.CRUD.h"
#include "ViewModel.Member.CRUD.h"
#include "ViewModel.CrediteNoteCRUD.h"
#include "ViewModel.DocumenDetail.h"
#include "ViewModel.Member.Search.h"
#include "ViewModel.PerPayV2.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

using FrameworkTest::WaitUntil;

// A member of the desk's club with a plan of its own, begun on the first of
// last month: two quotas of the plan, the first one overdue.
struct TDeskMember {
    qint64 Member = 0;
    qint64 Plan = 0;
    qint64 Quota = 0;  // the plan's first quota
    double Debit = 0;
};

class ShellRecordChanges : public ShellTest::CounterDesk {
protected:

    static qint64 Key(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toLongLong(); }
    static bool Settled() { return ShellTest::Settle(); }

    // The aNth active member of the club who pays at the counter and is billed in its own name.
    static qint64 CounterMember(int aNth) {
        return Key(QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                                  "LEFT JOIN \"EntDoc\" d ON d.\"Id\" = m.\"Id\" LEFT JOIN \"PayMech\" pm ON pm.\"Id\" = d.\"PayMechId\" "
                                  "WHERE m.\"MemberStatusId\" = 1 AND m.\"CustomIdBi\" IS NULL AND e.\"ClubId\" = ? "
                                  "AND COALESCE(pm.\"PayMcTyId\", -1) <> ? ORDER BY m.\"Id\" LIMIT 1 OFFSET ?"),
                   {TSysVarSettingsVantor::GetInstance().ClubId(), int(TPayMcTy::pmtDD), aNth});
    }
    // A plan given to the aNth counter member as the Quotas tab gives one.
    static TDeskMember WithNewPlan(int aNth) {
        TDeskMember d;
        d.Member = CounterMember(aNth);
        EXPECT_GT(d.Member, 0) << "an active member of the club";
        TPerPayOp op;
        op.Kind = TPerPayOpKind::AddEntPro;
        op.MemberId = d.Member;
        op.PlanId = Key(QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'MANHAS-1'"));
        op.Date = TDateTime::FromDate(QDate::currentDate().addMonths(-1).addDays(1 - QDate::currentDate().addMonths(-1).day()));
        const TPerPayAnswer a = TViewModelPerPayV2::RunOp(op);
        EXPECT_TRUE(a.Success) << a.Message.toStdString();
        d.Plan = Key(QStringLiteral("SELECT MAX(\"Id\") FROM \"Ent_Pro\" WHERE \"MemberId\" = ?"), {d.Member});
        d.Quota = Key(QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE \"Ent_ProId\" = ? AND \"PPStateId\" = 0 ORDER BY \"BeginDate\" LIMIT 1"),
                      {d.Plan});
        EXPECT_GT(d.Quota, 0) << "the plan's quotas";
        d.Debit = Scalar(QStringLiteral("SELECT \"Debit\" - \"Credit\" FROM \"PerPay\" WHERE \"Id\" = ?"), {d.Quota}).toDouble();
        return d;
    }
    // What the server counts the member owes, as the Quotas tab asks it.
    static double Owed(qint64 aMember) {
        TDBList<TId> ids;
        TId id(static_cast<qint32>(aMember));
        ids.Add(&id);
        return TDBClientPerPay().GetLatePaymentAmount(ids);
    }
    static QString OwedText(qint64 aMember) {
        return PerPayPlan::LateAmountText(Owed(aMember), TSysVarSettingsVantor::GetInstance().CurrencyCode());
    }

    // The member's editor in a tab of the main window, loaded.
    TFrameMemberCRUD* OpenMember(qint64 aMember) { return ShellTest::OpenMember(*FWindow, aMember); }
    static TFramePerpayV2* QuotasOf(TFrameMemberCRUD& aEditor) {
        auto* quotas = dynamic_cast<TFramePerpayV2*>(aEditor.SubFrame(TFrameMemberCRUD::sfPerPay));
        EXPECT_NE(quotas, nullptr) << "the plans area's quota planner";
        return quotas;
    }
    // The quota's state as the tab holds it (-1: not shown).
    static int ShownState(TFramePerpayV2& aQuotas, qint64 aQuota) {
        const TPerPay* p = aQuotas.ViewModel()->FindPerPay(aQuota);
        return p && aQuotas.PlannerModel()->FindItem(aQuota) ? p->PPStateId() : -1;
    }
    static void Click(QWidget* aParent, const char* aName) {
        auto* b = aParent->findChild<QAbstractButton*>(QString::fromLatin1(aName));
        ASSERT_NE(b, nullptr) << aName;
        ASSERT_TRUE(b->isEnabled() && b->isVisible()) << aName;
        b->click();
    }
    // A screen as the program builds it, outside the window's tabs (a window of its own).
    template <class TScreen>
    TScreen* Make(const char* aName, const TScreenArgs& aArgs) {
        return MakeApart<TScreen>(aName, aArgs, QSize(1366, 720));
    }

    // The member's editor opened, its Quotas tab: the quota's bar, "Remover",
    // the plan cancelled from its date. The tab that did it.
    TFramePerpayV2* CancelPlanInTheMembersTab(const TDeskMember& aDesk) {
        TFrameMemberCRUD* editor = OpenMember(aDesk.Member);
        EXPECT_NE(editor, nullptr);
        TFramePerpayV2* quotas = editor ? QuotasOf(*editor) : nullptr;
        EXPECT_NE(quotas, nullptr);
        if (!quotas) return nullptr;
        quotas->ClickBar(aDesk.Quota);
        quotas->MenuAction(QStringLiteral("lbiRemove"));
        TOverlayPopup* cancel = quotas->Panel(QStringLiteral("gplCancelEntPro"));
        EXPECT_TRUE(cancel && cancel->IsOpen()) << "a quota of a plan: the plan is cancelled from its date";
        if (!cancel || !cancel->IsOpen()) return nullptr;
        Click(cancel, "btnConfirmCancelEntPro");
        EXPECT_TRUE(Settled());
        EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"Ent_ProId\" = ? AND \"PPStateId\" = 0"), {aDesk.Plan}), 0);
        return quotas;
    }
    // The stand-in's first cancellation reason.
    static qint64 CancellationReason() {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"StatusR\" WHERE \"MemberStatusReasonId\" = 1 ORDER BY \"Id\" LIMIT 1"));
    }
    // The member cancelled now by another screen's view model, as the
    // member editor's "Cancelar inscrição" does.
    static void CancelElsewhere(qint64 aMember) {
        const qint64 reason = CancellationReason();
        TViewModelMemberCRUD other;
        bool done = false, ok = false;
        other.Cancel(qint32(aMember), TDateTime(), qint32(reason), [&](bool aOk, const QString&) {
            ok = aOk;
            done = true;
        });
        ASSERT_TRUE(WaitUntil([&done] { return done; }) && ok);
        ASSERT_EQ(Key(QStringLiteral("SELECT \"MemberStatusId\" FROM \"Member\" WHERE \"Id\" = ?"), {aMember}), 4);
    }
    // The counter sale of a member's quota, in a tab of the main window, ready to pay.
    TFrameSalesCRUD* SaleOfQuota(const TDeskMember& aDesk) {
        TMember member;
        member.SetId(aDesk.Member);
        auto* sale = qobject_cast<TFrameSalesCRUD*>(
            FWindow->OpenScreen(TShellOpeners::SalesCRUDForQuotas(&member, {aDesk.Quota}, TDateTime(), TDateTime())));
        EXPECT_NE(sale, nullptr);
        if (!sale) return nullptr;
        EXPECT_TRUE(WaitUntil([sale, &aDesk] { return sale->ViewModel()->GetPerPayIdList() == QList<qint64>{aDesk.Quota}; }) && Settled());
        return sale;
    }
    // A cash panel's day or period total (0 with no movements).
    template <class TVM>
    static double TillTotal(const TVM* aVM) {
        const TDBList<TAccMovView>* days = aVM->AccMovViewList();
        return days && days->Count() > 0 ? days->At(0)->Total() : 0.0;
    }
    // The page of the main window's tabs that holds aFrame chosen, as a click on its tab.
    void ChooseTabOf(QWidget* aFrame) {
        for (int i = 0; i < FWindow->Workspace()->count(); ++i)
            if (FWindow->Workspace()->ContainerAt(i)->isAncestorOf(aFrame)) FWindow->Workspace()->setCurrentIndex(i);
    }
    static int TabOf(TTabsDashboardCenter aTab) {
        for (int i = 0; i < TFrameDashboardCenter::Tabs().size(); ++i)
            if (TFrameDashboardCenter::Tabs()[i].Tab == aTab) return i;
        return -1;
    }

    // A new active member of the desk's club, of the test's own; its key.
    static qint64 NewMember(const QString& aName, const QString& aEmail, const QString& aCellPhone) {
        TObjectArena arena;
        TMember* m = TestSupport::NewMemberRecord(arena, aName, TSysVarSettingsVantor::GetInstance().ClubId(),
                                                  [](const QString& aSql) { return Key(aSql); });
        m->SetEmail(aEmail);
        m->SetCellPhone(aCellPhone);
        // Paying in cash: a member paying by direct debit with no IBAN would be warned on each save.
        m->PayMechId()->SetId(Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"PayMech\" WHERE \"PayMcTyId\" = %1").arg(int(TPayMcTy::pmtNU))));
        return TestSupport::SubscribeToday(m);
    }
    // The text of whichever of the frame's popups shows one.
    static QString ShownText(const TfrFrame& aFrame) {
        const QString info = FrameworkTest::PopupText(aFrame, TfrFrame::TBasePopup::Info);
        return info.isEmpty() ? FrameworkTest::PopupText(aFrame, TfrFrame::TBasePopup::Error) : info;
    }
    // Typed over what a line edit holds, as a person types.
    static void TypeOver(QLineEdit* aEdit, const QString& aText) {
        aEdit->setFocus();
        aEdit->selectAll();
        QTest::keyClicks(aEdit, aText);
    }
    // "Guardar" of the member's editor, and its answer waited for.
    bool SaveMember(TFrameMemberCRUD& aEditor) {
        aEditor.frmMenuOptions()->btnSave->click();
        return WaitUntil([&aEditor] { return !aEditor.IsLoadingData(); }) && Settled() &&
               WaitUntil([&aEditor] { return !aEditor.IsLoadingData(); });
    }

};

TEST_F(ShellRecordChanges, AQuotaPaidAtTheCounterThenCreditedShowsInTheOpenMemberEachTime) {
    const TDeskMember desk = WithNewPlan(0);
    ASSERT_GT(desk.Quota, 0);
    TFrameMemberCRUD* editor = OpenMember(desk.Member);
    ASSERT_NE(editor, nullptr);
    const QPointer<TFrameMemberCRUD> kept(editor);
    TFramePerpayV2* quotas = QuotasOf(*editor);
    ASSERT_NE(quotas, nullptr);
    ASSERT_EQ(editor->tcClient()->currentIndex(), TFrameMemberCRUD::tiAgreement) << "a member opens on its Quotas";
    ASSERT_EQ(ShownState(*quotas, desk.Quota), int(TPPState::ppsUnpaid));
    const double owed = Owed(desk.Member);
    ASSERT_GE(owed, desk.Debit - 0.005) << "the quota is overdue";
    EXPECT_EQ(quotas->lblLatePaymentAmount()->text(), OwedText(desk.Member));

    // Ticked, "Liquidar": the counter sale of that quota in a tab of its own.
    quotas->ClickBar(desk.Quota);
    ASSERT_TRUE(quotas->IsMarked(desk.Quota));
    quotas->MenuAction(QStringLiteral("lbiSalesOpen"));
    auto* sale = qobject_cast<TFrameSalesCRUD*>(FWindow->ActiveFrame());
    ASSERT_NE(sale, nullptr);
    ASSERT_TRUE(WaitUntil([sale, &desk] { return sale->ViewModel()->GetPerPayIdList() == QList<qint64>{desk.Quota}; }) && Settled());
    const qint64 invoice = PayInCash(*sale);
    ASSERT_GT(invoice, 0);
    ASSERT_EQ(Key(QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {desk.Quota}), int(TPPState::ppsPaid));

    // Back on the member, never closed: the quota paid and untick, the debt less by it.
    ASSERT_TRUE(Settled());
    ASSERT_FALSE(kept.isNull());
    EXPECT_EQ(editor->MemberId(), desk.Member);
    ASSERT_TRUE(WaitUntil([&] { return ShownState(*quotas, desk.Quota) == int(TPPState::ppsPaid); }));
    EXPECT_FALSE(quotas->IsMarked(desk.Quota));
    EXPECT_NEAR(Owed(desk.Member), owed - desk.Debit, 0.005);
    EXPECT_EQ(quotas->lblLatePaymentAmount()->text(), OwedText(desk.Member));

    // Its current account lists the invoice; from there a credit note of it, the money back in cash.
    editor->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiCurrAcc);
    auto* account = dynamic_cast<TFrameEntityDocumen*>(editor->SubFrame(TFrameMemberCRUD::sfEntityDocumen));
    ASSERT_NE(account, nullptr) << "the documents area's current account";
    const auto rowOf = [account](qint64 aDocument) {
        const QList<TDocumentView*>& rows = account->ViewModel()->DocumentList();
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i)->DocumenId() == aDocument) return i;
        return -1;
    };
    ASSERT_TRUE(WaitUntil([&] { return rowOf(invoice) >= 0; }) && Settled());
    account->grdData()->ClickLink(rowOf(invoice), QStringLiteral("Detail"));
    auto* detail = account->findChild<TFrameDocumenDetail*>();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(WaitUntil([detail] { return detail->ViewModel()->Kind() == TDocumenDetailKind::Invoice; }) && Settled());
    Click(detail, "btnOptions");
    Click(detail, "lbiCreditNote");
    auto* note = detail->findChild<TFrameCreditNoteCRUD*>();
    ASSERT_TRUE(note && note->isVisible());
    QTest::keyClicks(note->findChild<QLineEdit*>(QStringLiteral("edtReason")), QStringLiteral("Desistiu"));
    Click(note, "btnShortcut");
    Click(note, "lbiConfirmWithoutPrint");
    ASSERT_TRUE(WaitUntil([note] { return !note->isVisible(); }) && Settled());
    const qint64 credit = note->ViewModel()->CreditNoteId();
    ASSERT_NE(credit, TViewModelCrediteNoteCRUD::kNone);
    ASSERT_EQ(Key(QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {desk.Quota}), int(TPPState::ppsUnpaid))
        << "the refund leaves the quota pending";

    // The Quotas tab shows it pending again and owed; the account lists the credit note.
    ASSERT_TRUE(WaitUntil([&] { return ShownState(*quotas, desk.Quota) == int(TPPState::ppsUnpaid); }));
    EXPECT_NEAR(Owed(desk.Member), owed, 0.005);
    EXPECT_EQ(quotas->lblLatePaymentAmount()->text(), OwedText(desk.Member));
    EXPECT_TRUE(WaitUntil([&] { return rowOf(credit) >= 0; }));
    ASSERT_FALSE(kept.isNull());
}


TEST_F(ShellRecordChanges, AMemberCancelledFromTheListByStateShowsInItsOpenEditorAndTheMembersList) {
    const qint64 member = CounterMember(1);
    ASSERT_GT(member, 0);
    TFrameMemberCRUD* editor = OpenMember(member);
    ASSERT_NE(editor, nullptr);
    const QPointer<TFrameMemberCRUD> kept(editor);
    const QString active = editor->frmHeaderEntity()->btnMemberStatusOpt->text();
    ASSERT_FALSE(active.isEmpty());
    auto* members = qobject_cast<TFrameMemberSearch*>(FWindow->OpenScreen(TShellOpeners::MemberSearch()));
    ASSERT_NE(members, nullptr);
    ASSERT_TRUE(WaitUntil([members] { return !members->IsLoading(); }) && Settled());
    const int listLoads = members->ViewModel()->LoadCount();

    // The active members by state, in a window of their own; the member ticked and cancelled at once.
    TFrameFilterParams all;
    all.ClubId = all.SaleManId = all.TrainerId = all.NutrioId = -9999999;
    TScreenArgs args;
    args.SetParams(ClientsDashboardRules::TileDetail(all, TDateTime::Now(), TMembersStatusFilter::msfTotalActiveMembers,
                                                     TGroupColumnsDashboardClientsMemberStatus(0)));
    auto* byState = Make<TFrameDashboardCenterClientsMemberStatusDetails>("TFrameDashboardCenterClientsMemberStatusDetails", args);
    ASSERT_NE(byState, nullptr);
    auto* vm = byState->ViewModel();
    ASSERT_TRUE(WaitUntil([vm] { return !vm->IsLoading(); }) && Settled());
    int row = -1;
    for (int i = 0; i < vm->RowCount() && row < 0; ++i)
        if (vm->Row(i)->MemberId() == member) row = i;
    ASSERT_GE(row, 0) << "an active member";
    vm->Rows()->SetChecked(row, vm->Rows()->CheckField(), true);
    emit byState->grdData->CheckChanged();
    byState->lbiCancelMember->click();
    const qint64 reason = CancellationReason();
    vm->SetBinding(TViewModelDashboardCenterClientsMemberStatusDetails::StatusRForChange, int(reason),
                   Scalar(QStringLiteral("SELECT \"Title\" FROM \"StatusR\" WHERE \"Id\" = ?"), {reason}).toString());
    byState->rbOption2->click();
    byState->btnConfirmChangeStatus->click();
    ASSERT_TRUE(WaitUntil([vm] { return vm->Tasks().Outstanding() == 0 && !vm->IsLoading(); }) && Settled());
    ASSERT_EQ(Key(QStringLiteral("SELECT \"MemberStatusId\" FROM \"Member\" WHERE \"Id\" = ?"), {member}), 4);

    // The editor, still open, read the member again; the members list loaded again.
    ASSERT_FALSE(kept.isNull());
    ASSERT_TRUE(WaitUntil([editor] { return !editor->IsLoadingData(); }) && Settled());
    EXPECT_EQ(editor->ViewModel()->Member()->MemberStatusId().Value(), 4);
    EXPECT_NE(editor->frmHeaderEntity()->btnMemberStatusOpt->text(), active);
    EXPECT_EQ(editor->tcClient()->currentIndex(), TFrameMemberCRUD::tiAgreement);
    EXPECT_GT(members->ViewModel()->LoadCount(), listLoads);
}

TEST_F(ShellRecordChanges, APlanCancelledFromTheQuotasTabLeavesTheOpenQuotasList) {
    const TDeskMember desk = WithNewPlan(2);
    ASSERT_GT(desk.Quota, 0);
    // The pending quotas of last month to next month, in a window of their own.
    const QDate month = QDate::currentDate().addDays(1 - QDate::currentDate().day());
    TScreenArgs args;
    args.SetParams(TViewModelDashboardCenterPerPay::DetailRecord(TDateTime::FromDate(month.addMonths(-1)),
                                                                 TDateTime::FromDate(month.addMonths(2).addDays(-1)), 0));
    auto* list = Make<TFrameDashboardCenterPerPayDetail>("TFrameDashboardCenterPerPayDetail", args);
    ASSERT_NE(list, nullptr);
    auto* vm = list->ViewModel();
    ASSERT_TRUE(Settled());
    const auto listed = [vm](qint64 aQuota) {
        for (int i = 0; i < vm->RowCount(); ++i)
            if (vm->Row(i)->Id() == aQuota) return true;
        return false;
    };
    ASSERT_TRUE(listed(desk.Quota));

    TFramePerpayV2* quotas = CancelPlanInTheMembersTab(desk);
    ASSERT_NE(quotas, nullptr);

    // The tab shows it at once; the list, in its own window, loaded again without the plan's quotas.
    EXPECT_EQ(ShownState(*quotas, desk.Quota), -1) << "cancelled quotas draw no bar";
    EXPECT_TRUE(WaitUntil([&] { return !listed(desk.Quota); }));
}

TEST_F(ShellRecordChanges, ASaleMovesTheOpenSalesTabAndAMemberCancelledShowsInTheClientsTabWhenItIsChosen) {
    // The dashboard on its "Clientes" tab, then "Vendas": the clients tab made, behind it.
    TFrameFilterParams tab;
    tab.TabIndex = int(TTabsDashboardCenter::tdClientsV2);
    TScreenArgs args;
    args.SetParams(tab);
    auto* centre = Make<TFrameDashboardCenter>("TFrameDashboardCenter", args);
    ASSERT_NE(centre, nullptr);
    ASSERT_TRUE(Settled());
    auto* clients = dynamic_cast<TFrameDashboardCenterClients*>(centre->TabFrame(TTabsDashboardCenter::tdClientsV2));
    ASSERT_NE(clients, nullptr);
    centre->TabButton(TabOf(TTabsDashboardCenter::tdSalesV2))->click();
    ASSERT_TRUE(Settled());
    auto* sales = dynamic_cast<TFrameDashboardCenterSalesV2*>(centre->TabFrame(TTabsDashboardCenter::tdSalesV2));
    ASSERT_NE(sales, nullptr);
    ASSERT_FALSE(clients->isVisible());
    const auto takings = [sales] {
        double sum = 0;
        for (const SalesDashboardRules::TBar& b : sales->Graph()->Bars()) sum += b.Value;
        return sum;
    };
    const double before = takings();
    const int active = clients->frmHeaderResumeActive->ValueText().toInt();
    ASSERT_GT(active, 0);

    // A quota paid at the counter in a tab of the main window.
    const TDeskMember desk = WithNewPlan(3);
    ASSERT_GT(desk.Quota, 0);
    TFrameSalesCRUD* sale = SaleOfQuota(desk);
    ASSERT_NE(sale, nullptr);
    const double total = sale->ViewModel()->Invoice()->GrossTotal();
    ASSERT_GT(total, 0);
    ASSERT_GT(PayInCash(*sale), 0);
    EXPECT_TRUE(WaitUntil([&] { return std::abs(takings() - (before + total)) < 0.005; }))
        << "the month's takings: " << takings() << ", were " << before << ", the sale " << total;

    // A member cancelled elsewhere: the clients tab, not on screen, waits; chosen, it counts again.
    CancelElsewhere(CounterMember(5));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(clients->frmHeaderResumeActive->ValueText().toInt(), active);
    const QList<TRecordFollower*> followers = TRecordFollower::Of(clients);
    ASSERT_EQ(followers.size(), 1);
    EXPECT_TRUE(followers.first()->IsWaiting());
    centre->TabButton(TabOf(TTabsDashboardCenter::tdClientsV2))->click();
    EXPECT_TRUE(WaitUntil([&] { return clients->frmHeaderResumeActive->ValueText().toInt() == active - 1; }))
        << clients->frmHeaderResumeActive->ValueText().toStdString();
    EXPECT_FALSE(followers.first()->IsWaiting());
}

TEST_F(ShellRecordChanges, AnOpenCashFlowShowsASalePaidInCashAndItsSummaryADepositAtAnotherDesk) {
    // "Fluxo de Caixa" in a window of its own.
    TScreenArgs onFlow;
    onFlow.Set(QStringLiteral("OpenOnCashFlow"), true);
    auto* desk = Make<TFrameSalesCRUD>("TFrameSalesCRUD", onFlow);
    ASSERT_NE(desk, nullptr);
    ASSERT_TRUE(Settled());
    auto* flow = desk->findChild<TFrameCashMovements*>();
    ASSERT_TRUE(flow && flow->isVisible());
    ASSERT_TRUE(flow->ViewModel()->LastFill().Filled);
    const double before = TillTotal(flow->ViewModel());

    const TDeskMember member = WithNewPlan(6);
    ASSERT_GT(member.Quota, 0);
    TFrameSalesCRUD* sale = SaleOfQuota(member);
    ASSERT_NE(sale, nullptr);
    const double paid = sale->ViewModel()->Invoice()->GrossTotal();
    ASSERT_GT(PayInCash(*sale), 0);
    EXPECT_TRUE(WaitUntil([&] { return std::abs(TillTotal(flow->ViewModel()) - (before + paid)) < 0.005; }))
        << TillTotal(flow->ViewModel()) << " after " << before << " and a sale of " << paid;
    EXPECT_EQ(flow->lblTotal->text(), flow->ViewModel()->LastFill().Total);

    // "Resumo entre datas" over today, then a deposit made at another desk's cash flow.
    flow->lbiCashierDates->click();
    ASSERT_TRUE(Settled());
    auto* summary = desk->findChild<TFrameCashResume*>();
    ASSERT_TRUE(summary && summary->isVisible());
    ASSERT_FALSE(flow->isVisible());
    const double summed = TillTotal(summary->ViewModel());
    auto* other = Make<TFrameSalesCRUD>("TFrameSalesCRUD", onFlow);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(Settled());
    auto* otherFlow = other->findChild<TFrameCashMovements*>();
    ASSERT_NE(otherFlow, nullptr);
    TDBClientPayMech mechs;
    const auto all = mechs.GetAll();
    const TPayMech* cash = nullptr;
    for (const TPayMech* m : *all)
        if (m->Description() == QStringLiteral("Numerário")) cash = m;
    ASSERT_NE(cash, nullptr);
    otherFlow->MovementMenuClick(TAccMovType::amtMoneyDeposit);
    otherFlow->nmbAccMovValue->setValue(12.5);
    otherFlow->edAccMovDescription->setText(QStringLiteral("Fundo de maneio"));
    otherFlow->ViewModel()->SetPayMech(cash);
    otherFlow->btnConfirmClick();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(WaitUntil([&] { return std::abs(TillTotal(summary->ViewModel()) - (summed + 12.5)) < 0.005; }))
        << TillTotal(summary->ViewModel()) << " after " << summed;
    EXPECT_EQ(summary->lblTotal->text(), summary->ViewModel()->LastFill().Total);
    // The day's list, behind the summary, reads the day when it shows again.
    desk->lblCashMovementsClick();
    EXPECT_TRUE(WaitUntil([&] { return std::abs(TillTotal(flow->ViewModel()) - (before + paid + 12.5)) < 0.005; }));
}

TEST_F(ShellRecordChanges, APlanCancelledInTheMembersTabLeavesTheQuotasOfAnOpenSale) {
    const TDeskMember desk = WithNewPlan(4);
    ASSERT_GT(desk.Quota, 0);
    // The member's sale, on its "Quotas" tab, in a window of its own.
    TScreenArgs args;
    args.Set(QStringLiteral("Customer"), desk.Member);
    auto* sale = Make<TFrameSalesCRUD>("TFrameSalesCRUD", args);
    ASSERT_NE(sale, nullptr);
    for (int i = 0; i < sale->tbcSales()->count(); ++i)
        if (sale->tbcSales()->tabText(i) == QStringLiteral("Quotas")) sale->tbcSales()->setCurrentIndex(i);
    auto* planner = sale->findChild<TFramePerpayV2*>(QStringLiteral("frmPerPaySales"));
    ASSERT_TRUE(planner && planner->isVisible());
    ASSERT_TRUE(WaitUntil([&] { return ShownState(*planner, desk.Quota) == int(TPPState::ppsUnpaid); }) && Settled());

    ASSERT_NE(CancelPlanInTheMembersTab(desk), nullptr);
    EXPECT_TRUE(WaitUntil([&] { return ShownState(*planner, desk.Quota) == -1; })) << "cancelled quotas draw no bar";
}

TEST_F(ShellRecordChanges, TheMembersListKeepsItsSearchAndShowsTheStateOfAMemberCancelledElsewhere) {
    const qint64 member = CounterMember(7);
    ASSERT_GT(member, 0);
    const QString name = Scalar(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}).toString();
    auto* list = qobject_cast<TFrameMemberSearch*>(FWindow->OpenScreen(TShellOpeners::MemberSearch()));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(WaitUntil([list] { return !list->IsLoading(); }) && Settled());
    list->mtvFilter->Open();
    list->edtMember->setText(name);
    list->btnSearchClick();
    ASSERT_TRUE(Settled());
    const auto stateOf = [list, member] {
        for (const auto& row : list->ViewModel()->ObjGenericDataList())
            if (const auto* v = dynamic_cast<const TMemberView*>(row->ObjData); v && v->Id() == member)
                return v->MemberStatusId().ValueOrDefault();
        return -1;
    };
    ASSERT_EQ(stateOf(), 1);
    const int rows = int(list->ViewModel()->ObjGenericDataList().size());

    CancelElsewhere(member);
    EXPECT_TRUE(WaitUntil([&] { return stateOf() == 4; }));
    EXPECT_EQ(list->edtMember->text(), name) << "the search the user typed";
    EXPECT_EQ(int(list->ViewModel()->ObjGenericDataList().size()), rows);
}

TEST_F(ShellRecordChanges, AProspectMadeAMemberShowsSoInTheProspectsListWhenItsTabIsChosenAgain) {
    auto* list = qobject_cast<TFrameProspecSearchV2*>(FWindow->OpenScreen(TShellOpeners::ProspecSearch()));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(Settled());
    list->rbWin->setChecked(true);
    list->btnApplyClick();
    ASSERT_TRUE(Settled());
    const TViewModelProspecSearchV2& vm = *list->ViewModel();
    qint64 prospect = 0;
    for (int i = 0; i < vm.adsData()->RowCount() && prospect == 0; ++i)
        if (vm.adsData()->Row(i)->FCustomCod.isEmpty()) prospect = vm.adsData()->Row(i)->FId;
    ASSERT_GT(prospect, 0) << "a won prospect no member was made of";
    const auto codeOf = [&vm, prospect] {
        for (int i = 0; i < vm.adsData()->RowCount(); ++i)
            if (vm.adsData()->Row(i)->FId == prospect) return vm.adsData()->Row(i)->FCustomCod;
        return QStringLiteral("(not listed)");
    };

    // The member made of it, in a tab of its own, saved.
    TProspecView won;
    won.SetId(prospect);
    auto* editor = qobject_cast<TFrameMemberCRUD*>(FWindow->OpenScreen(TShellOpeners::ShowFrameMember(nullptr, &won, false)));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(WaitUntil([editor] { return !editor->IsLoadingData(); }) && Settled());
    ASSERT_EQ(editor->ViewModel()->ProspecId(), qint32(prospect));
    editor->SaveOption();
    ASSERT_TRUE(Settled());
    ASSERT_GT(editor->MemberId(), 0) << "the new member saved";
    const QString code = Scalar(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {editor->MemberId()}).toString();

    // The list, behind the editor, shows it once chosen.
    ASSERT_FALSE(list->isVisible());
    EXPECT_TRUE(codeOf().isEmpty());
    ChooseTabOf(list);
    ASSERT_TRUE(list->isVisible());
    EXPECT_TRUE(WaitUntil([&] { return codeOf() == code; })) << codeOf().toStdString();
    EXPECT_TRUE(list->rbWin->isChecked()) << "the filter the user chose";
}

TEST_F(ShellRecordChanges, APaymentLinkSentFromTheQuotasTabShowsInTheOpenOnlinePaymentsList) {
    const TDeskMember desk = WithNewPlan(8);
    ASSERT_GT(desk.Quota, 0);
    auto* payments = Make<TFrameMBPaySearch>("TFrameMBPaySearch", {});
    ASSERT_NE(payments, nullptr);
    ASSERT_TRUE(Settled());
    const auto requestsOf = [payments, &desk] {
        const qint64 last = Key(QStringLiteral("SELECT MAX(m.\"Id\") FROM \"MBPay\" m JOIN \"MBPayIt\" i ON i.\"MBPayId\" = m.\"Id\" "
                                               "WHERE i.\"PerPayId\" = ?"),
                                {desk.Quota});
        for (const TMBPay* p : payments->ViewModel()->MBPayList())
            if (last != 0 && p->Id() == last) return true;
        return false;
    };
    const int listed = int(payments->ViewModel()->MBPayList().size());

    TFrameMemberCRUD* editor = OpenMember(desk.Member);
    ASSERT_NE(editor, nullptr);
    TFramePerpayV2* quotas = QuotasOf(*editor);
    ASSERT_NE(quotas, nullptr);
    quotas->ClickBar(desk.Quota);
    quotas->MenuAction(QStringLiteral("lbiMBPay"), QStringLiteral("lbiEmailMouseMBPay"));
    ASSERT_TRUE(Settled());
    TFrameMyDialog* question = nullptr;
    for (TFrameMyDialog* d : quotas->findChildren<TFrameMyDialog*>())
        if (d->isVisible()) question = d;
    ASSERT_NE(question, nullptr) << "the check's question";
    ASSERT_TRUE(question->btn1->isVisible()) << "a link that may be sent";
    question->btn1->click();
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(WaitUntil(requestsOf)) << "the request of the quota, listed";
    EXPECT_EQ(int(payments->ViewModel()->MBPayList().size()), listed + 1);
}

// Which kinds each screen that follows changes reloads on (a change made
// elsewhere that names no customer: it touches any).
TEST_F(ShellRecordChanges, EachFollowingScreenReloadsOnTheKindsItShows) {
    using K = TRecordChangeKind;
    namespace G = RecordChangeKinds;
    const qint64 company = Key(QStringLiteral("SELECT \"Id\" FROM \"Enterpr\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 supplier = Key(QStringLiteral("SELECT \"Id\" FROM \"Supplie\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 product = Key(QStringLiteral("SELECT \"Id\" FROM \"OthProd\" ORDER BY \"Id\" LIMIT 1"));
    ASSERT_GT(company, 0);
    ASSERT_GT(supplier, 0);
    ASSERT_GT(product, 0);
    TEnterprView companyRecord;
    companyRecord.SetId(company);
    TSupplie supplierRecord;
    supplierRecord.SetId(supplier);
    TOthProd productRecord;
    productRecord.SetId(product);
    TFrameFilterParams customer;
    customer.EntityId = int(CounterMember(0));
    struct TCase {
        const char* Screen;
        TScreenArgs Args;
        std::optional<TTabsDashboardCenter> Tab;
        QList<K> Kinds;
    };
    const auto params = [](const TFrameFilterParams& aParams) { return TScreenArgs().SetParams(aParams); };
    const auto record = [](TDBObject* aRecord) { return TScreenArgs().SetRecord(aRecord); };
    const auto onTab = [](TTabsDashboardCenter aTab) {
        TFrameFilterParams p;
        p.TabIndex = int(aTab);
        return TScreenArgs().SetParams(p);
    };
    const TCase cases[] = {
        {"TFrameSalesCRUD", TScreenArgs().Set(QStringLiteral("OpenOnCashFlow"), true), std::nullopt, G::Cash()},
        {"TFrameMBPaySearch", {}, std::nullopt, G::OnlinePayments()},
        {"TFrameDebItemSearch", params(customer), std::nullopt, {K::DirectDebit}},
        {"TFrameSupplieDocSearch", {}, std::nullopt, {K::SupplierDocument}},
        {"TFrameStockOutSearch", {}, std::nullopt, G::Stock()},
        {"TFrameInventory", {}, std::nullopt, G::Stock()},
        {"TFramePenProdDashboard", {}, std::nullopt, G::PendingProducts()},
        {"TFrameEnterprCRUD", record(&companyRecord), std::nullopt, G::Documents()},
        {"TFrameSupplieCRUD", record(&supplierRecord), std::nullopt, {K::SupplierDocument}},
        {"TFrameOthProdCRUD", record(&productRecord), std::nullopt, G::Stock()},
        {"TFrameProspecSearchV2", {}, std::nullopt, {K::Prospect}},
        {"TFrameDashboardCenter", onTab(TTabsDashboardCenter::tdSalesV2), TTabsDashboardCenter::tdSalesV2, G::Documents()},
        {"TFrameDashboardCenter", onTab(TTabsDashboardCenter::tdClientsV2), TTabsDashboardCenter::tdClientsV2, G::Quotas()},
        {"TFrameDashboardCenter", onTab(TTabsDashboardCenter::tdPerPay), TTabsDashboardCenter::tdPerPay, G::Quotas()},
        {"TFrameDashboardCenter", onTab(TTabsDashboardCenter::tdProspects), TTabsDashboardCenter::tdProspects, {K::Prospect}},
    };
    const QObject elsewhere;
    for (const TCase& c : cases) {
        auto* screen = Make<QWidget>(c.Screen, c.Args);
        ASSERT_NE(screen, nullptr) << c.Screen;
        ASSERT_TRUE(Settled());
        QWidget* shown = screen;
        if (c.Tab) shown = static_cast<TFrameDashboardCenter*>(screen)->TabFrame(*c.Tab);
        ASSERT_NE(shown, nullptr) << c.Screen;
        const QList<TRecordFollower*> followers = TRecordFollower::Of(shown);
        ASSERT_FALSE(followers.isEmpty()) << c.Screen;
        QList<K> reloads;
        for (K kind : G::All()) {
            TRecordChange change;
            change.Kind = kind;
            change.AnyEntity = true;
            change.Source = &elsewhere;
            for (const TRecordFollower* f : followers)
                if (f->Follows(change) && !reloads.contains(kind)) reloads << kind;
        }
        QList<K> expected = c.Kinds;
        std::sort(expected.begin(), expected.end());
        std::sort(reloads.begin(), reloads.end());
        EXPECT_EQ(reloads, expected) << c.Screen << (c.Tab ? " tab " + std::to_string(int(*c.Tab)) : std::string());
        FScreens.clear();
    }
}

// Another desk saved the member after its editor here read it (no notice
// reaches this program): the editor's save is refused in the server's words
// alone, the member as stored is shown, the edits of the old copy gone and
// nothing of them written; a save from there goes through.
TEST_F(ShellRecordChanges, AMemberSavedAtAnotherDeskIsRefusedInTheOpenEditorWhichShowsItAsStored) {
    const qint64 member = NewMember(QStringLiteral("Sara Duas Secretárias"), QStringLiteral("sara.duas@exemplo.pt"),
                                    QStringLiteral("912340000"));
    ASSERT_GT(member, 0);
    TFrameMemberCRUD* editor = OpenMember(member);
    ASSERT_NE(editor, nullptr);
    editor->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiEntity);
    {
        TDBClientMember desk;
        TMember* other = desk.Get(qint32(member), true);
        ASSERT_NE(other, nullptr);
        other->SetCellPhone(QStringLiteral("912340001"));
        const auto saved = desk.SaveUpdate(other, false);
        ASSERT_TRUE(saved && saved->Success());
    }
    QLineEdit* phone = editor->frmEntity()->edPhone();
    TypeOver(phone, QStringLiteral("213330001"));
    ASSERT_TRUE(editor->HasUserChanges());
    ASSERT_TRUE(SaveMember(*editor));

    EXPECT_EQ(ShownText(*editor), RecordVersion::StaleText);
    EXPECT_EQ(editor->frmEntity()->edCellPhone()->text(), QStringLiteral("912340001")) << "the member as stored";
    EXPECT_TRUE(phone->text().isEmpty()) << "the edit of the old copy is gone";
    EXPECT_FALSE(editor->HasUserChanges());
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT \"Phone\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}).toString().isEmpty());

    editor->AutoHideDialog();
    TypeOver(phone, QStringLiteral("213330001"));
    ASSERT_TRUE(SaveMember(*editor));
    EXPECT_TRUE(ShownText(*editor).isEmpty()) << ShownText(*editor).toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Phone\" || '/' || \"CellPhone\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}).toString(),
              QStringLiteral("213330001/912340001"));
}

// "RGPD - Clientes" anonymises a member whose editor is open with an edit
// not saved: the editor shows the anonymised record at once and says the
// edit was dropped.
TEST_F(ShellRecordChanges, AMemberAnonymisedInTheDataProtectionScreenShowsSoInItsOpenEditor) {
    const qint64 member = NewMember(QStringLiteral("Inês Esquecida"), QStringLiteral("ines.esquecida@exemplo.pt"),
                                    QStringLiteral("913330002"));
    ASSERT_GT(member, 0);
    TFrameMemberCRUD* editor = OpenMember(member);
    ASSERT_NE(editor, nullptr);
    const QPointer<TFrameMemberCRUD> kept(editor);
    editor->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiEntity);
    TypeOver(editor->frmEntity()->edName2(), QStringLiteral("Ines"));
    ASSERT_TRUE(editor->HasUserChanges());

    TDBClientMember client;
    TMember* person = client.Get(qint32(member), true);
    ASSERT_NE(person, nullptr);
    auto* rgpd = Make<TFrameRGPD>("TFrameRGPD", TScreenArgs().Set(QStringLiteral("EntityType"), QStringLiteral("TMember")).SetRecord(person));
    ASSERT_NE(rgpd, nullptr);
    rgpd->mmPurpose()->setPlainText(QStringLiteral("Pedido escrito da titular"));
    rgpd->btnSearchData()->click();
    ASSERT_TRUE(Settled());
    rgpd->btnAnonymize()->click();
    rgpd->mmAnonymizeReason()->setPlainText(QStringLiteral("Direito ao esquecimento"));
    rgpd->chkContinue()->click();
    rgpd->btnConfirmAnonymize()->click();
    ASSERT_TRUE(WaitUntil([rgpd] { return !rgpd->IsLoadingData(); }) && Settled());
    ASSERT_EQ(Key(QStringLiteral("SELECT \"Anonymized\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}), 1);

    ASSERT_FALSE(kept.isNull());
    ASSERT_TRUE(WaitUntil([editor] { return !editor->IsLoadingData(); }) && Settled());
    EXPECT_EQ(editor->ViewModel()->Member()->Anonymized(), 1);
    EXPECT_EQ(editor->frmEntity()->edName()->text(),
              Scalar(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}).toString());
    EXPECT_NE(editor->frmEntity()->edName()->text(), QStringLiteral("Inês Esquecida"));
    for (QLineEdit* personal : {editor->frmEntity()->edName2(), editor->frmEntity()->edEmail(), editor->frmEntity()->edCellPhone()})
        EXPECT_TRUE(personal->text().isEmpty()) << personal->objectName().toStdString() << " " << personal->text().toStdString();
    EXPECT_FALSE(editor->HasUserChanges());
    EXPECT_EQ(ShownText(*editor), TFrameMemberCRUD::AnonymisedElsewhere);
}

// The member was anonymised at another desk: the open editor's save is
// refused in the server's words, never after an HTTP status line, and the
// editor shows the anonymised record.
TEST_F(ShellRecordChanges, ASaveTheServerRefusesShowsItsTextWithoutTheStatusLine) {
    const qint64 member = NewMember(QStringLiteral("Rui Noutra Secretária"), QStringLiteral("rui.noutra@exemplo.pt"),
                                    QStringLiteral("914440003"));
    ASSERT_GT(member, 0);
    TFrameMemberCRUD* editor = OpenMember(member);
    ASSERT_NE(editor, nullptr);
    editor->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiEntity);
    const auto anonymised = TDBClientGDPRExport().AnonymizeMemberData(qint32(member), QStringLiteral("Pedido da titular"));
    ASSERT_TRUE(anonymised && anonymised->Success());

    TypeOver(editor->frmEntity()->edPhone(), QStringLiteral("214440003"));
    ASSERT_TRUE(SaveMember(*editor));
    const QString shown = ShownText(*editor);
    EXPECT_FALSE(shown.contains(QStringLiteral("HTTP/"))) << shown.toStdString();
    EXPECT_EQ(shown, QStringLiteral("O cliente foi anonimizado; os dados pessoais não podem ser repostos."));
    EXPECT_EQ(editor->ViewModel()->Member()->Anonymized(), 1) << "the stored record shown";
    EXPECT_TRUE(editor->frmEntity()->edCellPhone()->text().isEmpty());
    EXPECT_FALSE(editor->HasUserChanges());
}

// The record editors of the tables save through the framework's one cycle:
// a record saved at another desk meanwhile is refused in the server's words
// and read again.
TEST_F(ShellRecordChanges, ARecordEditorOfTheTablesRefusesAStaleSaveAndShowsTheRecordAsStored) {
    TDBClientJob desk;
    auto job = std::make_unique<TJob>();
    job->SetDescription(QStringLiteral("Rececionista de turno"));
    const auto added = desk.SaveUpdate(job.get());
    ASSERT_TRUE(added && added->Success());
    const qint64 id = added->Id();
    TJob record;
    record.SetId(id);
    auto* editor = Make<TFrameReferenceCRUD>("TFrameJobCRUD", TScreenArgs().SetRecord(&record));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(WaitUntil([editor] { return !editor->IsLoadingData(); }) && Settled());
    auto* description = editor->findChild<QLineEdit*>(QStringLiteral("edDescription"));
    ASSERT_NE(description, nullptr);
    ASSERT_EQ(description->text(), QStringLiteral("Rececionista de turno"));

    TJob* other = desk.Get(qint32(id));
    ASSERT_NE(other, nullptr);
    other->SetDescription(QStringLiteral("Rececionista da manhã"));
    ASSERT_TRUE(desk.SaveUpdate(other)->Success());

    TypeOver(description, QStringLiteral("Rececionista da noite"));
    ASSERT_TRUE(editor->HasUserChanges());
    editor->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(WaitUntil([editor] { return !editor->IsLoadingData(); }) && Settled());
    EXPECT_EQ(ShownText(*editor), RecordVersion::StaleText);
    EXPECT_EQ(description->text(), QStringLiteral("Rececionista da manhã")) << "the record as stored";
    EXPECT_FALSE(editor->HasUserChanges());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Description\" FROM \"Job\" WHERE \"Id\" = ?"), {id}).toString(),
              QStringLiteral("Rececionista da manhã"));
}

}  // namespace
