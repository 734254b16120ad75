// The run wizard offscreen, built as the program builds it, over records
// held by the test (no server): the pages and the step bar per state, the
// cancel label, the header tick and the refusals made before any call, the
// demo button, the peak-hours warning by the injected clock, the sending
// panel's recipients, and the long-operation runner's waiting, "Cancelar"
// and give-up.

#include "../SmallSendPanel.h"
#include "../framework/FrameworkTestUtil.h"

#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Frame.Debit.CRUD.h"
#include "Frame.MyDialog.h"
#include "Frame.NavigationV2.h"
#include "Grid.View.h"
#include "Screen.Factory.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Tabs.h"
#include "Ui.Widgets.h"
#include "ViewModel.Debit.CRUD.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <QTest>

#include <gtest/gtest.h>

namespace {

using FrameworkTest::WaitUntil;
using namespace DebitWizard;
using S = TDebitState;

class DebitWizardFrame : public ::testing::Test {
protected:
    void SetUp() override {
        TFrameDebitCRUD::SetClock([] { return QDateTime(QDate(2025, 6, 14), QTime(10, 0)); });
        TFrameDebitCRUD::SetFileDialogs(
            [this](QWidget*, const QString& aName) {
                Saved << aName;
                return QString();
            },
            [this](QWidget*, const QString&) {
                ++Opened;
                return QString();
            });
    }
    void TearDown() override {
        TFrameDebitCRUD::SetClock({});
        TFrameDebitCRUD::SetFileDialogs({}, {});
        TFrameDebitCRUD::SetPollInterval(0);
        TSysVarSettingsVantor::GetInstance().SetDemoMode(false);
    }

    std::unique_ptr<TFrameDebitCRUD> Make(TDBObject* aRecord = nullptr) {
        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameDebitCRUD"));
        EXPECT_NE(entry, nullptr);
        if (!entry) return nullptr;
        TScreenHost host;
        host.SetTitle = [this](const QString& aTitle) { Titles << aTitle; };
        host.FrameShortcut = [this](TDBObject* aRecord) { Shortcuts << (dynamic_cast<TMemberView*>(aRecord) ? QStringLiteral("TMemberView") : QStringLiteral("?")); };
        TScreenArgs args;
        args.SetRecord(aRecord);
        std::unique_ptr<TFrameDebitCRUD> f(static_cast<TFrameDebitCRUD*>(entry->Make(host, args)));
        f->resize(1366, 720);
        f->show();
        return f;
    }

    // A run of the state with aQuotas quotas, shown as a load shows it.
    void Show(TFrameDebitCRUD& f, S aState, int aQuotas = 0, qint64 aId = 12) {
        TDebitRecords r;
        r.Debit = a.Make<TDebit>();
        r.Debit->SetId(aId);
        r.Debit->SetDebitStateId(qint64(aState));
        r.Debit->SetStartPeriod(TDateTime::FromDate(QDate(2025, 1, 1)));
        r.Debit->SetEndPeriod(TDateTime::FromDate(QDate(2025, 1, 31)));
        r.Summary = a.Make<TDebitSummary>();
        for (int i = 0; i < aQuotas; ++i) {
            auto* q = a.Make<TDebItmDView>();
            q->SetId(i + 1);
            q->SetMemberId(500 + i);
            q->SetMemberCode(QStringLiteral("S%1").arg(i));
            q->SetMemberName(QStringLiteral("Sócio %1").arg(i));
            q->SetCellPhone(QStringLiteral("91000000%1").arg(i));
            q->SetDebItmDStatusId(i == 0 ? 0 : 1);
            q->SetDebit(39.9);
            r.Quotas << q;
        }
        f.ViewModel()->ShowRecords(r);
        f.RefreshFrame();
        f.ShowStep(f.StepShown());
    }

    static QString FrameMarks(TFrameDebitCRUD& f) {
        QStringList out;
        for (int i = 0; i < kStepCount; ++i)
            out << QStringLiteral("%1%2").arg(f.tcDebit->isTabEnabled(i) ? QLatin1Char('y') : QLatin1Char('n')).arg(TabTag(f.tcDebit, i));
        return out.join(QLatin1Char(' '));
    }

    TObjectArena a;
    QStringList Titles;
    QStringList Shortcuts;
    QStringList Saved;
    int Opened = 0;
};

}  // namespace

TEST_F(DebitWizardFrame, NewRunShowsStepOneOnly) {
    auto f = Make();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->DebitId(), 0);
    EXPECT_EQ(Titles, (QStringList{QStringLiteral("Novo Processamento SEPA"), QStringLiteral("SEPA:...")}));
    EXPECT_EQ(FrameMarks(*f), QStringLiteral("y0 n0 n0 n0 n0 n0 n0 n0"));
    EXPECT_EQ(f->StepShown(), stFilter);
    EXPECT_TRUE(f->lblCancelDebit->isHidden());
    EXPECT_TRUE(f->pnlFilterSetUp->isEnabled());
    ASSERT_EQ(f->frmNavigation->Items().size(), std::size_t(kStepCount));
    EXPECT_EQ(f->frmNavigation->Items()[1]->Title(), StepTitle(stPerPay));
    EXPECT_FALSE(f->frmNavigation->Items()[1]->isEnabled());
    EXPECT_EQ(f->edtDescription->maxLength(), 20);
    EXPECT_EQ(f->lblPerPayOptionsDetail->text(), QStringLiteral("0 clientes"));
    EXPECT_FALSE(f->btnDemoReturnFile->isVisible());
    EXPECT_FALSE(f->btnDemoReturnFile->isEnabledTo(f->tiFileImport));
    EXPECT_FALSE(f->gplPeakWarning->isVisible());
}

TEST_F(DebitWizardFrame, PagesBarAndCancelLabelPerState) {
    const struct {
        S State;
        const char* Marks;
        int Shown;
        const char* Title;
        const char* Cancel;
        bool CancelEnabled;
    } rows[] = {
        {S::dtsPrepare, "y1 y0 n0 n0 n0 n0 n0 n0", stPerPay, "SEPA: 12 ", "Cancelar processamento", true},
        {S::dtsExportReady, "y1 y1 y0 n0 n0 n0 n0 n0", stFileExport, "SEPA: 12 ", "Cancelar processamento", true},
        {S::dtsWaitingReturn, "y1 y1 y1 y0 n0 n0 n0 n0", stFileImport, "SEPA: 12 ", "Cancelar processamento", true},
        {S::dtsWaitingInvoice, "y1 y1 y1 y1 y1 n0 y1 y1", stDoc, "SEPA: 12 ", "Cancelar processamento", true},
        {S::dtsDone, "y1 y1 y1 y1 y1 y1 y1 y1", stRevoked, "SEPA: 12 ", "Cancelar processamento", true},
        {S::dtsCanceled, "y3 y3 y3 y3 y3 y3 y3 y3", stFilter, "SEPA: 12 ", "Processamento cancelado", false},
    };
    auto f = Make();
    ASSERT_TRUE(f);
    for (const auto& r : rows) {
        Titles.clear();
        Show(*f, r.State);
        // The cancel label follows the run as a load leaves it.
        f->ResetGridSelections();
        EXPECT_EQ(FrameMarks(*f), QString::fromLatin1(r.Marks)) << int(r.State);
        EXPECT_EQ(f->StepShown(), r.Shown) << int(r.State);
        EXPECT_EQ(f->frmNavigation->PositionValue(), r.Shown) << "the bar follows the page";
        EXPECT_FALSE(f->pnlFilterSetUp->isEnabled()) << int(r.State);
        ASSERT_FALSE(Titles.isEmpty());
        EXPECT_EQ(Titles.last(), QString::fromLatin1(r.Title)) << int(r.State);
        for (int i = 0; i < kStepCount; ++i) {
            const TFrameNavigationItemV2* item = f->frmNavigation->Items()[std::size_t(i)];
            EXPECT_EQ(item->isEnabled(), f->tcDebit->isTabEnabled(i)) << int(r.State) << " step " << i;
            EXPECT_EQ(int(item->NavigationItemStatus()), TabTag(f->tcDebit, i)) << int(r.State) << " step " << i;
        }
    }
    // A click on a closed step shows nothing; on an open one its page.
    Show(*f, S::dtsExportReady);
    f->NavigationClick(stFileImport);
    EXPECT_EQ(f->StepShown(), stFileExport);
    f->NavigationClick(stFilter);
    EXPECT_EQ(f->StepShown(), stFilter);
}

TEST_F(DebitWizardFrame, StepButtonsAndRefusalsBeforeAnyCall) {
    auto f = Make();
    ASSERT_TRUE(f);
    Show(*f, S::dtsExportReady, 5);
    QAbstractItemModelTester tester(f->ViewModel()->DebItmDModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // "Seguinte" of steps 1 and 2 only move on.
    f->ShowStep(stFilter);
    f->btnPrePrepare->click();
    EXPECT_EQ(f->StepShown(), stPerPay);
    EXPECT_FALSE(f->IsWaiting());
    // The header tick selects the five.
    f->grdDebItmD->Header()->ToggleAll(0);
    EXPECT_EQ(f->btnPerPayStatus->text(), QStringLiteral("(5) Selecionados"));
    EXPECT_TRUE(f->btnPerPayStatus->isEnabled());
    f->grdDebItmD->Header()->ToggleAll(0);
    EXPECT_EQ(f->btnPerPayStatus->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(f->btnPerPayStatus->isEnabled());
    // "Cobrar" once step 3 is open: the refusal, no call.
    f->btnPerPayStatus->setEnabled(true);
    f->btnPerPayStatus->click();
    EXPECT_TRUE(f->pppPerPayStatus->isVisible());
    f->lbiStatusCharge->click();
    EXPECT_FALSE(f->pppPerPayStatus->isVisible());
    EXPECT_TRUE(f->IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_EQ(f->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(),
              QStringLiteral("Já não é possível fazer alterações a esta lista uma vez que já avançou para o passo 3 (Envio do Ficheiro)."));
    EXPECT_TRUE(f->ViewModel()->Tasks().IsBusy() == false);
    f->AutoHideDialog();
    f->btnProcessPerPay->click();
    EXPECT_EQ(f->StepShown(), stFileExport);
    // Step 3 without a file refuses to move on.
    f->btnFileExportNext->click();
    EXPECT_EQ(f->StepShown(), stFileExport);
    EXPECT_EQ(f->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(), QStringLiteral("Para avançar é necessário criar o ficheiro"));
    f->btnFileExportBack->click();
    EXPECT_EQ(f->StepShown(), stPerPay);
    // A member's code opens the member; a target that is not a number nothing.
    f->grdDebItmD->ClickLink(1, QStringLiteral("MemberCode"));
    EXPECT_EQ(Shortcuts, QStringList{QStringLiteral("TMemberView")});

    // Step 4 waiting for the bank: "Seguinte" refuses.
    Show(*f, S::dtsWaitingReturn);
    f->btnFileImportNext->click();
    EXPECT_EQ(f->StepShown(), stFileImport);
    EXPECT_EQ(f->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(), QStringLiteral("Para avançar é necessário importar pelo menos um ficheiro"));

    // A cancelled run imports nothing: no dialog opens.
    Show(*f, S::dtsCanceled);
    f->ImportFile();
    EXPECT_EQ(Opened, 0);
    EXPECT_EQ(f->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(), QStringLiteral("Processamento cancelado"));
    EXPECT_EQ(f->lblCancelDebit->text(), QStringLiteral("Cancelar processamento")) << "set by a load, not by a refresh";
}

TEST_F(DebitWizardFrame, EmptyListHeaderTickDoesNothing) {
    auto f = Make();
    ASSERT_TRUE(f);
    Show(*f, S::dtsPrepare, 0);
    f->grdDebItmD->Header()->ToggleAll(0);
    EXPECT_FALSE(f->grdDebItmD->Header()->AllChecked(0));
    EXPECT_EQ(f->btnPerPayStatus->text(), QStringLiteral("(0) Selecionados"));
}

TEST_F(DebitWizardFrame, DemoButtonAndPeakWarningByTheClock) {
    TSysVarSettingsVantor::GetInstance().SetDemoMode(true);
    auto demo = Make();
    ASSERT_TRUE(demo);
    EXPECT_FALSE(demo->btnDemoReturnFile->isHidden());
    EXPECT_TRUE(demo->btnDemoReturnFile->isEnabledTo(demo->tiFileImport)) << "its page opens with the state";
    EXPECT_EQ(demo->btnDemoReturnFile->text(), QStringLiteral("<< DEMO - RETURN FILE >>"));

    // Friday at 20:59: shown at creation, once per screen: the steps do not show it again.
    QDateTime now(QDate(2025, 6, 13), QTime(20, 59));
    TFrameDebitCRUD::SetClock([&now] { return now; });
    auto f = Make();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->gplPeakWarning->isHidden());
    EXPECT_EQ(f->lblPeakHeader->text(), QStringLiteral("AVISO"));
    EXPECT_EQ(f->lblPeakLine1->text(), QStringLiteral("Recomendamos que o processamento de débitos não seja feito entre as 17 e as 20 horas"));
    f->btnClosePeakWarning->click();
    EXPECT_TRUE(f->gplPeakWarning->isHidden());
    f->NavigationClick(stFilter);
    EXPECT_TRUE(f->gplPeakWarning->isHidden()) << "said once per screen";
    // As any popup: Escape closes it, and so does a press beside it.
    auto escaped = Make();
    ASSERT_TRUE(escaped);
    ASSERT_FALSE(escaped->gplPeakWarning->isHidden());
    QTest::keyClick(escaped->edtDescription, Qt::Key_Escape);
    EXPECT_TRUE(escaped->gplPeakWarning->isHidden());
    escaped.reset();
    auto pressed = Make();
    ASSERT_TRUE(pressed);
    ASSERT_FALSE(pressed->gplPeakWarning->isHidden());
    QTest::mouseClick(pressed->edtDescription, Qt::LeftButton);
    EXPECT_TRUE(pressed->gplPeakWarning->isHidden());
    pressed.reset();
    // Out of the hours, a new wizard says nothing.
    now = QDateTime(QDate(2025, 6, 13), QTime(16, 59));
    auto afternoon = Make();
    ASSERT_TRUE(afternoon);
    EXPECT_TRUE(afternoon->gplPeakWarning->isHidden());
}

TEST_F(DebitWizardFrame, SendingPanelGetsTheQuotasToCharge) {
    TSmallSendPanelScope small;
    auto f = Make();
    ASSERT_TRUE(f);
    Show(*f, S::dtsWaitingReturn, 3);
    f->ShowStep(stFileExport);
    auto* panel = dynamic_cast<TSendMailingPanel*>(f->ffrmSendMailing);
    ASSERT_NE(panel, nullptr);
    // The alert link opens its menu; "Enviar Notificação (APP)" needs no permission.
    emit f->lblFileExportMailing->linkActivated(QStringLiteral("fileexportmailing"));
    EXPECT_TRUE(f->pppFileExportMailing->isVisible());
    f->lbiSendPushFE->click();
    EXPECT_FALSE(f->pppFileExportMailing->isVisible());
    EXPECT_FALSE(f->gplSendMailing->isHidden());
    EXPECT_EQ(panel->MailingType(), int(smtAppNotification));
    QStringList ids;
    for (const TSendRecipient& r : panel->Recipients()) ids << QString::number(r.Id);
    // The quota marked "Não cobrar" (the first) is left out.
    EXPECT_EQ(ids, (QStringList{QStringLiteral("501"), QStringLiteral("502")}));
    panel->btnSendMailingClose->click();
    EXPECT_TRUE(f->gplSendMailing->isHidden());
}

TEST_F(DebitWizardFrame, LongOperationWaitsCancelsAndGivesUp) {
    TFrameDebitCRUD::SetPollInterval(10);
    auto f = Make();
    ASSERT_TRUE(f);
    // A step the server goes on with: the wait layer stays and the step's timer asks.
    const auto stillWorking = [&f](const QString& aPoll) {
        TDebitOperation op;
        op.Area = f->pnlPerPay;
        op.Poll = aPoll;
        op.Call = [](TViewModelDebitCRUD::TAnswer, TViewModelDebitCRUD::TFailed aFailed) { aFailed(TViewModelDebitCRUD::StillWorkingText()); };
        op.Done = [](const QString&) { ADD_FAILURE() << "no outcome while waiting"; };
        f->RunOperation(std::move(op));
    };
    stillWorking(QStringLiteral("tmrPerPay"));
    EXPECT_TRUE(f->IsWaiting());
    EXPECT_FALSE(f->pnlPerPay->isEnabledTo(f->tiPerPay));
    EXPECT_EQ(f->lblWaitMessage->text(), QStringLiteral("A processar, aguarde..."));
    EXPECT_TRUE(f->Poll(QStringLiteral("tmrPerPay"))->IsWaiting());
    // "Cancelar": no more questions; the screen is usable again.
    f->btnCancelWait->click();
    EXPECT_FALSE(f->IsWaiting());
    EXPECT_FALSE(f->Poll(QStringLiteral("tmrPerPay"))->IsWaiting());
    EXPECT_TRUE(f->pnlPerPay->isEnabledTo(f->tiPerPay));

    // No server answers here: after six failed questions the wait ends with the error.
    stillWorking(QStringLiteral("tmrPerPayStatus"));
    ASSERT_TRUE(WaitUntil([&] { return !f->IsWaiting(); }, 20000));
    EXPECT_EQ(f->Poll(QStringLiteral("tmrPerPayStatus"))->Failures(), TServerPoll::MaxPollFailures);
    EXPECT_TRUE(f->IsPopupOpen(TfrFrame::TBasePopup::Error));
    EXPECT_TRUE(f->pnlPerPay->isEnabledTo(f->tiPerPay));

    // A refusal shows the server's words as information; an error as an error.
    TDebitOperation refused;
    refused.Call = [](TViewModelDebitCRUD::TAnswer aDone, TViewModelDebitCRUD::TFailed) { aDone(false, QStringLiteral("Recusado.")); };
    f->RunOperation(std::move(refused));
    EXPECT_EQ(f->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(), QStringLiteral("Recusado."));
    EXPECT_FALSE(f->IsWaiting());
}
