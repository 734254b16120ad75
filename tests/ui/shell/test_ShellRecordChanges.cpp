// What a screen shows stays true after a change made elsewhere: walks across
// the main window's tabs against the stand-in, screens built by their own
// factories and clicked as a receptionist clicks them. A quota paid at the
// counter from the member's Quotas tab, then credited with the money back,
// shows in the open member each time; a member cancelled from the members
// by state list shows in its open editor and in the open members list; a
// plan cancelled from the Quotas tab leaves the open quotas list.

#include "../framework/FrameworkTestUtil.h"

#include "DB.Client.DocSct.h"
#include "DB.Client.PerPay.h"
#include "Dashboard.Clients.Rules.h"
#include "DB.Schema.h"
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
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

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

class ShellRecordChanges : public ShellTest::ShellStandIn {
protected:
    void SetUp() override {
        ShellStandIn::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        FOldSector = settings.DocumenSector();
        FOldSetting = settings.DocumenSetting();
        // The club's counter series (registered with the tax authority).
        TDBClientDocSct series;
        const auto all = series.GetAll(-1);
        qint32 counter = 0;
        for (TDocSct* s : *all)
            if (s->ClubId() && s->ClubId()->Id() == settings.ClubId() && s->Enabled() == 1 && s->SectionCode() == QStringLiteral("C1"))
                counter = qint32(s->Id());
        ASSERT_NE(counter, 0);
        settings.SetDocumenSector(counter);
        settings.SetDocumenSetting(-1);
        FWindow = std::make_unique<TViewMainR7XOffice>();
        FWindow->resize(1366, 768);
        FWindow->show();
    }
    void TearDown() override {
        FScreens.clear();
        FWindow.reset();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        settings.SetDocumenSector(FOldSector);
        settings.SetDocumenSetting(FOldSetting);
        ShellStandIn::TearDown();
    }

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
    TFrameMemberCRUD* OpenMember(qint64 aMember) {
        TMember record;
        record.SetId(aMember);
        FWindow->OpenRecord(&record, false);
        auto* editor = qobject_cast<TFrameMemberCRUD*>(FWindow->ActiveFrame());
        EXPECT_NE(editor, nullptr);
        if (!editor) return nullptr;
        EXPECT_TRUE(WaitUntil([editor] { return !editor->IsLoadingData(); }) && Settled());
        EXPECT_EQ(editor->MemberId(), aMember);
        return editor;
    }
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
    // RECEBER, Numerário with the sale's total, FINALIZAR without a print: the document's id.
    static qint64 PayInCash(TFrameSalesCRUD& aSale) {
        qint64 id = -1;
        QObject::connect(&aSale, &TFrameSalesCRUD::SaveFinished, &aSale, [&id](qint32 aId, bool) { id = aId; });
        Click(&aSale, "btnSave");
        EXPECT_TRUE(Settled());
        EXPECT_TRUE(aSale.IsPaymentOpen());
        Click(aSale.frmAccMov(), "btnMoney");
        EXPECT_TRUE(Settled());
        const QList<TFrameAccMovItem*> lines = aSale.frmAccMov()->Lines();
        EXPECT_EQ(lines.size(), 1);
        if (lines.size() != 1) return 0;
        const double total = aSale.ViewModel()->Invoice()->GrossTotal();
        lines.first()->AmountBox()->selectAll();
        QTest::keyClicks(lines.first()->AmountBox(), QString::asprintf("%.2f", total).replace(QLatin1Char('.'), QLocale().decimalPoint()));
        Click(aSale.frmAccMov(), "btnEndAction");
        Click(aSale.frmAccMov(), "btnEndWithoutPrint");
        EXPECT_TRUE(WaitUntil([&id] { return id >= 0; }));
        EXPECT_TRUE(Settled());
        return id;
    }
    // A screen as the program builds it, outside the window's tabs (a window of its own).
    template <class TScreen>
    TScreen* Make(const char* aName, const TScreenArgs& aArgs) {
        const TScreenEntry* entry = TScreenFactory::Find(QString::fromLatin1(aName));
        EXPECT_NE(entry, nullptr) << aName;
        if (!entry) return nullptr;
        TScreenHost host;
        host.SetTitle = [](const QString&) {};
        host.FrameShortcut = [](TDBObject*) {};
        host.DashboardCenter = FWindow->DashboardCenterCallbacks();
        host.Sales = FWindow->SalesCallbacks();
        FScreens.emplace_back(entry->Make(host, aArgs));
        auto* screen = dynamic_cast<TScreen*>(FScreens.back().get());
        EXPECT_NE(screen, nullptr) << aName;
        if (screen) {
            screen->resize(1366, 720);
            screen->show();
        }
        return screen;
    }

    std::unique_ptr<TViewMainR7XOffice> FWindow;
    std::vector<std::unique_ptr<QWidget>> FScreens;
    int FOldSector = 0, FOldSetting = 0;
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
    const qint64 reason = Key(QStringLiteral("SELECT \"Id\" FROM \"StatusR\" WHERE \"MemberStatusReasonId\" = 1 ORDER BY \"Id\" LIMIT 1"));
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

    TFrameMemberCRUD* editor = OpenMember(desk.Member);
    ASSERT_NE(editor, nullptr);
    TFramePerpayV2* quotas = QuotasOf(*editor);
    ASSERT_NE(quotas, nullptr);
    quotas->ClickBar(desk.Quota);
    quotas->MenuAction(QStringLiteral("lbiRemove"));
    TOverlayPopup* cancel = quotas->Panel(QStringLiteral("gplCancelEntPro"));
    ASSERT_TRUE(cancel && cancel->IsOpen()) << "a quota of a plan: the plan is cancelled from its date";
    Click(cancel, "btnConfirmCancelEntPro");
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"Ent_ProId\" = ? AND \"PPStateId\" = 0"), {desk.Plan}), 0);

    // The tab shows it at once; the list, in its own window, loaded again without the plan's quotas.
    EXPECT_EQ(ShownState(*quotas, desk.Quota), -1) << "cancelled quotas draw no bar";
    EXPECT_TRUE(WaitUntil([&] { return !listed(desk.Quota); }));
}

}  // namespace
