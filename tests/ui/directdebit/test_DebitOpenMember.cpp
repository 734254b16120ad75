// A direct-debit run invoiced while one of its payers is open in the main
// window: the member's Quotas tab shows the quota paid and its debt gone,
// and its current account the run's invoice, without the member being
// closed. The run is taken to the bank's answer first; the invoicing is
// clicked in the run's own screen, as the program builds it.

#include "DebitTestSupport.h"

#include "DB.Client.PerPay.h"
#include "DB.Schema.Views.h"
#include "Frame.Debit.CRUD.h"
#include "Frame.EntityDocumen.h"
#include "Frame.Member.CRUD.h"
#include "Frame.PerpayV2.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "Planner.Model.h"
#include "Screen.Factory.h"
#include "Ui.Widgets.h"
#include "View.Main.R7XOffice.h"
#include "ViewModel.EntityDocumen.h"
#include "ViewModel.PerPayV2.h"

#include <QPointer>
#include <QLabel>
#include <QTemporaryDir>

namespace {

using namespace DebitTest;
using namespace DebitWizard;

class DebitOpenMember : public TDebitSteps {
protected:
    void SetUp() override {
        TDebitSteps::SetUp();
        ASSERT_TRUE(Dir.isValid());
        TFrameDebitCRUD::SetPollInterval(50);
        FWindow = std::make_unique<TViewMainR7XOffice>();
        FWindow->resize(1366, 768);
        FWindow->show();
    }
    void TearDown() override {
        FRun.reset();
        FWindow.reset();
        TFrameDebitCRUD::SetPollInterval(0);
        TDebitSteps::TearDown();
    }
    static bool Settled() { return WaitForTasks(30000); }

    // Of the test's payers, one whose collection the bank accepted, with its quota.
    static std::pair<qint64, qint64> AcceptedPayer(qint64 aRun, const TPayers& aPayers) {
        for (qint64 member : aPayers.Members) {
            const qint64 quota = Scalar(QStringLiteral("SELECT q.\"Id\" FROM \"DebItmD\" l JOIN \"DebItem\" i ON i.\"Id\" = l.\"DebItemId\" "
                                                       "JOIN \"PerPay\" q ON q.\"Id\" = l.\"PerPayId\" "
                                                       "WHERE l.\"DebitId\" = ? AND i.\"ItemStateId\" = 1 AND q.\"MemberId\" = ?"),
                                        {aRun, member})
                                     .toLongLong();
            if (quota > 0) return {member, quota};
        }
        return {0, 0};
    }
    static double Owed(qint64 aMember) {
        TDBList<TId> ids;
        TId id(static_cast<qint32>(aMember));
        ids.Add(&id);
        return TDBClientPerPay().GetLatePaymentAmount(ids);
    }
    static int ShownState(TFramePerpayV2& aQuotas, qint64 aQuota) {
        const TPerPay* p = aQuotas.ViewModel()->FindPerPay(aQuota);
        return p && aQuotas.PlannerModel()->FindItem(aQuota) ? p->PPStateId() : -1;
    }

    QTemporaryDir Dir;
    std::unique_ptr<TViewMainR7XOffice> FWindow;
    std::unique_ptr<TFrameDebitCRUD> FRun;
};

TEST_F(DebitOpenMember, TheRunsInvoicesShowInThePayersOpenEditor) {
    // Last month's quotas: the open member's Quotas tab shows them, overdue.
    const QDate lastMonth = QDate::currentDate().addMonths(-1);
    const TPayers payers = MakePayersOf(QDate(lastMonth.year(), lastMonth.month(), 1), 80, 3);
    const qint64 run = Answered(payers, Dir.path());
    ASSERT_GT(run, 0);
    const std::pair<qint64, qint64> accepted = AcceptedPayer(run, payers);
    const qint64 member = accepted.first, quota = accepted.second;
    ASSERT_GT(member, 0) << "a payer the demo bank accepted";

    TMember record;
    record.SetId(member);
    FWindow->OpenRecord(&record, false);
    auto* editor = qobject_cast<TFrameMemberCRUD*>(FWindow->ActiveFrame());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(WaitUntil([editor] { return !editor->IsLoadingData(); }, 30000) && Settled());
    const QPointer<TFrameMemberCRUD> kept(editor);
    auto* quotas = dynamic_cast<TFramePerpayV2*>(editor->SubFrame(TFrameMemberCRUD::sfPerPay));
    ASSERT_NE(quotas, nullptr);
    ASSERT_EQ(ShownState(*quotas, quota), int(TPPState::ppsUnpaid));
    const double owed = Owed(member);
    ASSERT_GT(owed, 0);
    EXPECT_EQ(quotas->lblLatePaymentAmount()->text(), PerPayPlan::LateAmountText(owed, TSysVarSettingsVantor::GetInstance().CurrencyCode()));
    // The receptionist looks at the current account meanwhile.
    editor->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiCurrAcc);
    auto* account = dynamic_cast<TFrameEntityDocumen*>(editor->SubFrame(TFrameMemberCRUD::sfEntityDocumen));
    ASSERT_NE(account, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return editor->IsSubFrameLoaded(TFrameMemberCRUD::sfEntityDocumen); }) && Settled());
    const auto listed = [account](qint64 aDocument) {
        for (const TDocumentView* d : account->ViewModel()->DocumentList())
            if (d->DocumenId() == aDocument) return true;
        return false;
    };

    // The run in its own screen: step 5, every accepted quota invoiced in the direct-debit series.
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameDebitCRUD"));
    ASSERT_NE(entry, nullptr);
    TDebit open;
    open.SetId(run);
    TScreenArgs args;
    args.SetRecord(&open);
    FRun.reset(static_cast<TFrameDebitCRUD*>(entry->Make(TScreenHost(), args)));
    FRun->resize(1366, 720);
    FRun->show();
    ASSERT_TRUE(Settled());
    FRun->ShowStep(stDoc);
    ASSERT_FALSE(FRun->ViewModel()->DebItmDDecorForDocumentList().isEmpty());
    FRun->grdDebItmDForDocument->Header()->ToggleAll(0);
    FRun->btnProcessDebItmD->click();
    ASSERT_TRUE(FRun->pppDocScSt->isVisible());
    FRun->ffrmSmallSearchDocScSt->btnObjctId->click();
    ASSERT_TRUE(Settled());
    auto* picker = FRun->findChild<TFrameSmallSearchForPopup*>(QStringLiteral("frmDocScStList"));
    ASSERT_NE(picker, nullptr);
    ASSERT_FALSE(picker->Rows().Rows.empty()) << "the club's direct-debit series";
    picker->PickRow(0);
    FRun->btnConfirmDocScSt->click();
    ASSERT_TRUE(WaitUntil([&] { return !FRun->IsWaiting() && !FRun->ViewModel()->Tasks().IsBusy(); }, 30000) && Settled());
    ASSERT_EQ(Scalar(QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {quota}).toInt(), int(TPPState::ppsPaid))
        << "the run invoiced the quota";
    const qint64 invoice = Scalar(QStringLiteral("SELECT MAX(\"Id\") FROM \"Documen\" WHERE \"EntityId\" = ?"), {member}).toLongLong();
    ASSERT_GT(invoice, 0);

    // The member was never closed: the invoice in its account, its quota paid, its debt gone by it.
    ASSERT_FALSE(kept.isNull());
    ASSERT_TRUE(WaitUntil([&] { return ShownState(*quotas, quota) == int(TPPState::ppsPaid); }, 30000));
    EXPECT_NEAR(Owed(member), owed - 39.9, 0.005);
    EXPECT_EQ(quotas->lblLatePaymentAmount()->text(),
              PerPayPlan::LateAmountText(Owed(member), TSysVarSettingsVantor::GetInstance().CurrencyCode()));
    EXPECT_TRUE(WaitUntil([&] { return listed(invoice); }, 30000));
    EXPECT_EQ(editor->tcClient()->currentIndex(), TFrameMemberCRUD::tiCurrAcc) << "the tab the receptionist is on stays";
}

}  // namespace
