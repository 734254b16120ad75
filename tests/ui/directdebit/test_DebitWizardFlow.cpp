// The run wizard from set-up to the bank's answer against the stand-in, as
// the program builds it and as a user clicks: a new run from step 1, quotas
// filtered and two marked "Não cobrar", prepared, the request file saved for
// a date, the demo return saved and imported twice through the more-files
// question, a run cancelled from step 1, payment links of rejected debits,
// and a step the server answers "still working" at once.

#include "DebitTestSupport.h"

#include "DB.Client.DirectDebit.h"
#include "DB.Client.MBPay.h"
#include "DB.Schema.Views.h"
#include "DebItemViewDecor.h"
#include "DebItmDViewDecor.h"
#include "DebitDecor.h"
#include "Frame.Debit.CRUD.h"
#include "Frame.MyDialog.h"
#include "Frame.NavigationV2.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Ui.Tabs.h"
#include "Grid.View.h"
#include "Screen.Factory.h"
#include "Ui.Widgets.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace DebitTest;
using namespace DebitWizard;

// Clicks a real TFrameDebitCRUD through the life of a run and compares the screen with the run's
// state, the saved files and the server's database. The clock, the poll interval and the two file
// dialogs are static hooks of the frame class: SetUp installs them before a frame exists and
// TearDown clears them. The dialogs answer with names queued in SaveAs and OpenFiles, so a test
// queues a name before the click that asks for it. Most work goes on in the background, so a click
// is usually followed by Settled before State, Info or the pages are read. Tests that start midway
// bring the run there with a separate view model and open it by id.
class TWizardFlowBase : public TDebitSteps {
protected:
    void SetUp() override {
        TDebitSteps::SetUp();
        // The dialogs answer with paths inside this folder. A fatal failure in SetUp skips the
        // test body, yet TearDown still runs.
        ASSERT_TRUE(Dir.isValid());
        TFrameDebitCRUD::SetPollInterval(50);
        // A Saturday morning: outside the hours that raise the peak warning, and a fixed base for
        // counting working days.
        TFrameDebitCRUD::SetClock([] { return QDateTime(QDate(2025, 6, 14), QTime(10, 0)); });
        TFrameDebitCRUD::SetFileDialogs(
            [this](QWidget*, const QString& aName) {
                Suggested << aName;
                // An empty queue answers with an empty name, which stands for a dialog the user
                // cancelled.
                return SaveAs.isEmpty() ? QString() : Dir.filePath(SaveAs.takeFirst());
            },
            [this](QWidget*, const QString&) { return OpenFiles.isEmpty() ? QString() : Dir.filePath(OpenFiles.takeFirst()); });
    }
    // The hooks outlive the fixture and the dialog ones capture this, so leaving them installed
    // would give the next frame a dangling pointer. Demo mode sits in a singleton and is reset
    // here too, which covers a test that stops at a failed ASSERT.
    void TearDown() override {
        TFrameDebitCRUD::SetFileDialogs({}, {});
        TFrameDebitCRUD::SetClock({});
        TFrameDebitCRUD::SetPollInterval(0);
        TSysVarSettingsVantor::GetInstance().SetDemoMode(false);
        TDebitSteps::TearDown();
    }

    // With id 0 the wizard starts a new run and gets no record. Otherwise the record carries
    // nothing but the id, so all that the screen shows comes from its own load. That load is
    // awaited before the local record goes out of scope.
    std::unique_ptr<TFrameDebitCRUD> Open(qint64 aId = 0) {
        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameDebitCRUD"));
        EXPECT_NE(entry, nullptr);
        if (!entry) return nullptr;
        TScreenHost host;
        host.SetTitle = [this](const QString& aTitle) { Titles << aTitle; };
        TDebit run;
        run.SetId(aId);
        TScreenArgs args;
        if (aId != 0) args.SetRecord(&run);
        std::unique_ptr<TFrameDebitCRUD> f(static_cast<TFrameDebitCRUD*>(entry->Make(host, args)));
        f->resize(1366, 720);
        f->show();
        EXPECT_TRUE(WaitForTasks(30000));
        return f;
    }
    // Both conditions are needed. Between two polls no task is running while the wait layer is
    // still up, and a task can be busy without the layer. True only when the screen is neither
    // waiting nor loading.
    static bool Settled(TFrameDebitCRUD& f) { return WaitUntil([&] { return !f.IsWaiting() && f.ViewModel()->Tasks().IsBusy() == false; }, 30000); }
    // Empty when no information popup is open, so a comparison fails cleanly and the text can be
    // streamed into any failure message.
    static QString Info(TFrameDebitCRUD& f) {
        return f.IsPopupOpen(TfrFrame::TBasePopup::Info) ? f.Dialog(TfrFrame::TBasePopup::Info)->MessageInfo() : QString();
    }
    // The state as the screen's view model holds it, which changes only once the screen has taken
    // in the server's answer.
    static TDebitState State(TFrameDebitCRUD& f) { return f.ViewModel()->DebitDecor()->DebitStateId(); }

    QTemporaryDir Dir;
    // SaveAs and OpenFiles are consumed from the front, one name per dialog. Suggested and Titles
    // only grow, so tests look at the last entry or compare sizes.
    QStringList SaveAs, OpenFiles, Suggested, Titles;
};

class DebitWizardFlow : public TWizardFlowBase {};

// Every step answers "still working" at once.
class DebitWizardBusy : public TWizardFlowBase {
public:
    // This static function hides the base one, so the base set-up has to be called by hand. The
    // zero must be in place before that call, and 30 is put back afterwards so that later suites
    // do not inherit it.
    static void SetUpTestSuite() {
        gAnswerSeconds = 0;
        TDebitStandIn::SetUpTestSuite();
        gAnswerSeconds = 30;
    }
};

}  // namespace

TEST_F(DebitWizardFlow, FromSetUpToTheBanksAnswer) {
    const TPayers payers = MakePayers(40, 4);
    auto f = Open();
    ASSERT_TRUE(f);
    // Step 1: the set-up reaches the run as the user types and picks.
    f->edtDescription->setText(QStringLiteral("Jan/2031"));
    // QLineEdit::setText does not emit textEdited, which Qt keeps for typing, so the signal is
    // sent by hand.
    emit f->edtDescription->textEdited(f->edtDescription->text());
    f->deStartPeriod->setDate(payers.Month);
    // The last day of the month: from 1 January, one month on is 1 February, and one day back is
    // 31 January.
    f->deEndPeriod->setDate(payers.Month.addMonths(1).addDays(-1));
    TAccBank bank;
    bank.SetId(payers.Account);
    bank.SetDescription(QStringLiteral("Conta"));
    bank.SetCreditorEntity(QStringLiteral("PT02ZZZ104752"));
    TSearchedObject picked;
    picked.Object = &bank;
    // Hands over the account as a search popup would. The picked object is a bare pointer to the
    // local bank.
    f->SearchObject(picked);
    EXPECT_EQ(f->frmSmallSearchAccBank->btnObjctId->text(), QStringLiteral("Conta"));
    f->btnPrePrepare->click();
    ASSERT_TRUE(Settled(*f));
    // If the step was refused, the popup's text shows the reason in the test output.
    ASSERT_EQ(State(*f), TDebitState::dtsPrepare) << Info(*f).toStdString();
    EXPECT_EQ(f->StepShown(), stPerPay);
    EXPECT_FALSE(f->lblCancelDebit->isHidden());
    const qint64 id = f->DebitId();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Titles.last(), QStringLiteral("SEPA: %1 ").arg(id));
    ASSERT_EQ(f->ViewModel()->DebItmDDecorList().size(), 4);

    // Two payers, each found by the filter and marked "Não cobrar".
    for (const QString& who : {QStringLiteral("Pagador 40-1"), QStringLiteral("Pagador 40-2")}) {
        f->btnFilterPerPay->click();
        EXPECT_TRUE(f->mtvDebItmDFilter->IsOpen());
        f->edtMemberFilter->setText(who);
        f->mtvDebItmDFilter->btnResults()->click();
        // Read straight after the click with no wait, so the filter has to take effect at once.
        ASSERT_EQ(f->ViewModel()->DebItmDDecorList().size(), 1) << who.toStdString();
        // The header tick reaches only the filtered row, as the count of 1 below shows. The other
        // quotas keep their state.
        f->grdDebItmD->Header()->ToggleAll(0);
        EXPECT_EQ(f->btnPerPayStatus->text(), QStringLiteral("(1) Selecionados"));
        f->btnPerPayStatus->click();
        f->lbiStatusDoNotCharge->click();
        ASSERT_TRUE(Settled(*f));
        // The selection is dropped after the change. The next round relies on that, since its
        // header tick must start from nothing selected.
        EXPECT_EQ(f->btnPerPayStatus->text(), QStringLiteral("(0) Selecionados"));
    }
    f->btnFilterPerPay->click();
    f->edtMemberFilter->clear();
    f->mtvDebItmDFilter->btnResults()->click();
    // An empty name brings all four quotas back; without this step the list would still hold only
    // the last payer.
    ASSERT_EQ(f->ViewModel()->DebItmDDecorList().size(), 4);
    QStringList notCharged;
    for (const TDebItmDViewDecor* d : f->ViewModel()->DebItmDDecorList())
        if (d->DebItmDStatusId() == 0) notCharged << d->MemberName();
    // Sorted because the order of the rows is not what is being checked.
    notCharged.sort();
    EXPECT_EQ(notCharged, (QStringList{QStringLiteral("Pagador 40-1"), QStringLiteral("Pagador 40-2")}));

    // Prepared: step 3.
    f->btnProcessPerPay->click();
    ASSERT_TRUE(Settled(*f));
    EXPECT_EQ(State(*f), TDebitState::dtsExportReady);
    EXPECT_EQ(f->StepShown(), stFileExport);
    EXPECT_EQ(f->frmNavigation->PositionValue(), stFileExport);

    // The file for a date: saved as the run stores it, valid against the schema.
    const QDate collection = QDate::currentDate().addDays(10);
    f->btnExportFile->click();
    EXPECT_FALSE(f->gplRequestedCollection->isHidden());
    // The wizard's clock is Saturday 14 June 2025: Monday and Tuesday are the two working days.
    EXPECT_EQ(f->deRequestedCollection->date(), QDate(2025, 6, 17)) << "the first day the rule allows, not today";
    // A day the rule refuses (Monday, one working day away): said, and the
    // popup stays open with it to mend; nothing is sent.
    const qsizetype asked = Suggested.size();
    f->deRequestedCollection->setDate(QDate(2025, 6, 16));
    f->btnConfirmRequestedCollection->click();
    ASSERT_TRUE(Settled(*f));
    EXPECT_FALSE(f->gplRequestedCollection->isHidden());
    EXPECT_EQ(Info(*f), QStringLiteral("A data de cobrança tem de ser, no mínimo, 2 dias úteis após a data de hoje."));
    EXPECT_EQ(f->deRequestedCollection->date(), QDate(2025, 6, 16));
    EXPECT_EQ(State(*f), TDebitState::dtsExportReady);
    EXPECT_EQ(Suggested.size(), asked) << "no file asked for";
    f->AutoHideDialog();
    // As any popup: Escape closes it, and so does a press on the shade beside its box.
    f->btnExportFile->click();
    ASSERT_FALSE(f->gplRequestedCollection->isHidden());
    // The key goes to the date field inside the popup, so Escape has to work while a child has the
    // focus.
    QTest::keyClick(f->deRequestedCollection, Qt::Key_Escape);
    EXPECT_TRUE(f->gplRequestedCollection->isHidden());
    f->btnExportFile->click();
    QTest::mouseClick(f->gplRequestedCollection, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(f->gplRequestedCollection->isHidden());
    f->btnExportFile->click();
    // Ten days from the machine's own date, not from the wizard's fixed clock.
    f->deRequestedCollection->setDate(collection);
    // Queued before the confirmation, because the dialog opens during it and an empty queue would
    // count as cancelled.
    SaveAs << QStringLiteral("pedido.xml");
    f->btnConfirmRequestedCollection->click();
    // The message tells that the file was written. Waiting for it first keeps the checks below
    // from running halfway through the export.
    ASSERT_TRUE(WaitUntil([&] { return f->IsPopupOpen(TfrFrame::TBasePopup::Info); }, 30000));
    ASSERT_TRUE(Settled(*f));
    const QString name = TViewModelDebitCRUD::RequestFileName(id, QDateTime(collection, QTime(0, 0)));
    // The wizard suggests its own name, while the file on disk takes the queued one, so the two
    // are checked apart.
    EXPECT_EQ(Suggested.last(), name + QStringLiteral(".xml"));
    EXPECT_TRUE(Info(*f).startsWith(QStringLiteral("Ficheiro gravado com sucesso!")));
    QFile saved(Dir.filePath(QStringLiteral("pedido.xml")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray xml = saved.readAll();
    // Compared byte for byte: the file must be exactly what the database keeps for the run.
    EXPECT_EQ(xml, Scalar(QStringLiteral("SELECT \"RequestFile\" FROM \"Debit\" WHERE \"Id\" = ?"), {id}).toByteArray());
    EXPECT_EQ(SchemaErrors(xml), QString());
    EXPECT_EQ(State(*f), TDebitState::dtsWaitingReturn);
    EXPECT_EQ(f->StepShown(), stFileExport) << "the screen stays on step 3";
    EXPECT_TRUE(f->tcDebit->isTabEnabled(stFileImport));
    // The title gains the collection date once there is one: run 12 collected on 24 June 2025
    // reads "SEPA: 12 | 24-06-2025".
    EXPECT_EQ(Titles.last(), QStringLiteral("SEPA: %1 | %2").arg(id).arg(collection.toString(QStringLiteral("dd-MM-yyyy"))));
    // Run id, year of collection and sequence type: the same run 12 gives 12/2025/RCUR.
    EXPECT_EQ(f->lblFileExportDescription3->text(), QStringLiteral("Nº de Lote: %1/%2/RCUR").arg(id).arg(collection.year()));
    f->AutoHideDialog();

    // Step 3's alert: SMS to the two quotas still to charge.
    f->btnFileExportNext->click();
    // The step moves on now that the file exists; without one the same button refuses.
    EXPECT_EQ(f->StepShown(), stFileImport);
}

TEST_F(DebitWizardFlow, DemoReturnImportedTwiceEndsOnStepFive) {
    // Set before the wizard is built, since the demo button is expected on the screen as it first
    // opens.
    TSysVarSettingsVantor::GetInstance().SetDemoMode(true);
    const TPayers payers = MakePayers(41, 3);
    qint64 id = 0;
    {
        TViewModelDebitCRUD vm;
        // This view model brings the run to the waiting state and is then destroyed. Only the id
        // is carried over, so the wizard has to load the rest itself.
        WaitingReturn(vm, payers);
        id = vm.Debit()->Id();
    }
    auto f = Open(id);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->StepShown(), stFileImport);
    ASSERT_FALSE(f->btnDemoReturnFile->isHidden());
    SaveAs << TViewModelDebitCRUD::ReturnFileName(id);
    f->btnDemoReturnFile->click();
    // Waits for the file itself, as the import below reads it from disk.
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(Dir.filePath(TViewModelDebitCRUD::ReturnFileName(id))); }, 30000));
    ASSERT_TRUE(Settled(*f));
    EXPECT_EQ(Suggested.last(), QStringLiteral("RET_%1.zip").arg(id));
    f->AutoHideDialog();

    // The demo file, then a second one through "Sim, importar outro".
    QFile::copy(Dir.filePath(TViewModelDebitCRUD::ReturnFileName(id)), Dir.filePath(QStringLiteral("segundo.zip")));
    // The first name goes to the import button and the second to the "Sim, importar outro" answer.
    // The second file is a plain copy under another name.
    OpenFiles << TViewModelDebitCRUD::ReturnFileName(id) << QStringLiteral("segundo.zip");
    f->btnImportFile->click();
    ASSERT_TRUE(WaitUntil([&] { return f->IsQuestionOpen(); }, 30000));
    EXPECT_TRUE(f->ImportMoreFiles() == false);
    TFrameMyDialog* question = nullptr;
    // The frame may hold several dialogs, hidden ones included, so the right one is found by being
    // visible and by its button text.
    for (TFrameMyDialog* d : f->findChildren<TFrameMyDialog*>())
        if (d->isVisible() && d->btn1->text() == QStringLiteral("Sim, importar outro")) question = d;
    ASSERT_NE(question, nullptr);
    question->btn1->click();
    // The second question looks just like the first. The emptied queue shows that the second file
    // was taken, and the idle tasks that its import has ended.
    ASSERT_TRUE(WaitUntil([&] { return f->IsQuestionOpen() && OpenFiles.isEmpty() && f->ViewModel()->Tasks().IsBusy() == false; }, 30000));
    // One row for each imported file, even though both have the same content.
    ASSERT_TRUE(WaitUntil([&] { return f->ViewModel()->DebRespModel()->RowCount() == 2; }, 30000)) << Info(*f).toStdString();
    // Cleared so that the dialog found earlier cannot pass for the new one.
    question = nullptr;
    for (TFrameMyDialog* d : f->findChildren<TFrameMyDialog*>())
        if (d->isVisible() && d->btn2->text() == QStringLiteral("Não, terminar processo")) question = d;
    ASSERT_NE(question, nullptr);
    question->btn2->click();
    ASSERT_TRUE(Settled(*f));
    EXPECT_FALSE(f->ImportMoreFiles());
    EXPECT_EQ(State(*f), TDebitState::dtsWaitingInvoice);
    EXPECT_EQ(f->StepShown(), stDoc);
    EXPECT_EQ(f->frmNavigation->PositionValue(), stDoc) << "page and bar agree";
    // Rejections fall on the second debit and then every third one: three debits give one, and the
    // five in the payment link test give two.
    EXPECT_EQ(f->ViewModel()->DebItemDecorList().size(), 1) << "the demo bank rejects the second debit";

    // Invoices not issued yet: "Importar" still reads the next file; a cancelled dialog sends nothing.
    f->ShowStep(stFileImport);
    // The queue is empty by now, so the dialog counts as cancelled. The checks follow without a
    // wait because no task may have started.
    f->btnImportFile->click();
    EXPECT_TRUE(f->ViewModel()->Tasks().IsBusy() == false);
    EXPECT_FALSE(f->IsWaiting());
}

TEST_F(DebitWizardFlow, CancelledFromStepOne) {
    qint64 id = 0;
    {
        TViewModelDebitCRUD vm;
        ASSERT_TRUE(Create(vm, MakePayers(42, 3)).first);
        id = vm.Debit()->Id();
    }
    auto f = Open(id);
    ASSERT_TRUE(f);
    // A prepared run opens on step 2, while the cancel label is used from step 1.
    f->ShowStep(stFilter);
    ASSERT_FALSE(f->lblCancelDebit->isHidden());
    ASSERT_TRUE(f->lblCancelDebit->isEnabled());
    f->lblCancelDebit->click();
    ASSERT_TRUE(f->IsQuestionOpen());
    TFrameMyDialog* question = nullptr;
    for (TFrameMyDialog* d : f->findChildren<TFrameMyDialog*>())
        if (d->isVisible() && d->btn1->text() == QStringLiteral("Sim, cancelar débito")) question = d;
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Title(), QStringLiteral("Cancelar este processamento?"));
    EXPECT_EQ(question->btn2->text(), QStringLiteral("Não, manter o débito"));
    question->btn1->click();
    ASSERT_TRUE(Settled(*f));
    EXPECT_EQ(State(*f), TDebitState::dtsCanceled);
    EXPECT_EQ(f->lblCancelDebit->text(), QStringLiteral("Processamento cancelado"));
    EXPECT_FALSE(f->lblCancelDebit->isEnabled());
    EXPECT_EQ(f->StepShown(), stFilter);
    // Cancelling opens every step, so the whole run can still be looked at.
    for (int i = 0; i < kStepCount; ++i) EXPECT_TRUE(f->tcDebit->isTabEnabled(i)) << i;
    // Reopened, the run shows as cancelled.
    auto again = Open(id);
    ASSERT_TRUE(again);
    // A second screen loads the run from the server, which proves that the cancellation was stored
    // and not just shown by the first one.
    EXPECT_EQ(again->lblCancelDebit->text(), QStringLiteral("Processamento cancelado"));
    EXPECT_FALSE(again->lblCancelDebit->isEnabled());
}

TEST_F(DebitWizardFlow, PaymentLinksOfTwoRejectedDebitsByEmail) {
    const TPayers payers = MakePayers(43, 5);
    // The contacts are written before the run is made, so they are there when the links go out.
    for (int i = 0; i < 5; ++i)
        Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"Email\" = ?, \"CellPhone\" = ? WHERE \"Id\" = ?"),
             {QStringLiteral("pagador%1@exemplo.pt").arg(i), QStringLiteral("91234567%1").arg(i), payers.Members.at(i)});
    qint64 id = 0;
    {
        TViewModelDebitCRUD vm;
        WaitingReturn(vm, payers);
        id = vm.Debit()->Id();
        // The bank's answer is made, saved and imported through the view model, so the wizard
        // opens with the rejected debits already in its list.
        TAnswer a = Step([&](auto aDone, auto aFailed) { vm.GenerateReturnFile(aDone, aFailed); });
        ASSERT_TRUE(a.first) << a.second.toStdString();
        const QString zip = Dir.filePath(QStringLiteral("ret.zip"));
        ASSERT_TRUE(Step([&](auto aDone, auto) { vm.SaveReturnFile(zip, aDone); }).first);
        a = Step([&](auto aDone, auto aFailed) { vm.ImportResponseFile(zip, aDone, aFailed); });
        ASSERT_TRUE(a.first) << a.second.toStdString();
    }
    auto f = Open(id);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->ViewModel()->DebItemDecorList().size(), 2) << "every third debit rejected: the second and the fifth";
    EXPECT_EQ(TabTag(f->tcDebit, stNotProcessed), int(TNavigationItemStatus::nisCompletedWithWarning));
    f->ShowStep(stNotProcessed);
    // Ticks the rows on the records themselves, without going through the grid.
    for (TDebItemViewDecor* d : f->ViewModel()->DebItemDecorList()) d->SetIsSelected(true);
    // This only asks the server and opens the confirmation; the links go out when its first button
    // is clicked.
    f->CheckPayLinkForDebItm(TCommunicationChannels::ccEmail);
    ASSERT_TRUE(WaitUntil([&] { return !f->gplCheckPayValue->isHidden(); }, 30000));
    ASSERT_NE(f->ffrmCheckPayValueMyDialog, nullptr);
    EXPECT_EQ(f->ffrmCheckPayValueMyDialog->Title(), QStringLiteral("Aviso"));
    EXPECT_TRUE(f->ffrmCheckPayValueMyDialog->MessageInfo().startsWith(QStringLiteral("Vai ser enviado 2 link(s) de pagamento por email:")))
        << f->ffrmCheckPayValueMyDialog->MessageInfo().toStdString();
    EXPECT_FALSE(f->ffrmCheckPayValueMyDialog->btn1->isHidden());
    EXPECT_EQ(f->ffrmCheckPayValueMyDialog->btn2->text(), QStringLiteral("Não, voltar atrás"));
    // The outbox may already hold messages from other tests, so the growth is checked and not the
    // total.
    const int before = int(QDir(Outbox()).entryList(QDir::Files).size());
    f->ffrmCheckPayValueMyDialog->btn1->click();
    EXPECT_TRUE(f->gplCheckPayValue->isHidden());
    ASSERT_TRUE(WaitUntil([&] { return f->IsPopupOpen(TfrFrame::TBasePopup::Info); }, 30000));
    EXPECT_EQ(Info(*f), QStringLiteral("Foram enviados 2 links de pagamento."));
    EXPECT_EQ(int(QDir(Outbox()).entryList(QDir::Files).size()), before + 2);
    // A payment points to its debit item through EntityId, which holds the item's CustomId. The
    // count shows one payment for each of the two rejected items.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"MBPay\" m JOIN \"DebItem\" i ON i.\"CustomId\" = m.\"EntityId\" "
                                    "WHERE i.\"DebitId\" = ? AND i.\"ItemStateId\" = 2"),
                     {id})
                  .toLongLong(),
              2);

    // SMS beyond the balance the client counted: refused, nothing sent.
    const QList<qint64> items = {f->ViewModel()->DebItemDecorList().at(0)->Id(), f->ViewModel()->DebItemDecorList().at(1)->Id()};
    // The arena owns the id objects and the lists refer to them by pointer. It is declared before
    // both lists, so it is destroyed after them.
    TObjectArena arena;
    TDBList<TId> list;
    for (qint64 i : items) {
        auto* one = arena.Make<TId>();
        one->SetId(i);
        list.Add(one);
    }
    // Two items by SMS against a stated balance of "1": one credit short, hence the refusal.
    auto r = TDBClientMBPay().SendPayLinkForDebItm(list, 0, TCommunicationChannels::ccSMS, QStringLiteral("1"));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Success());
    EXPECT_EQ(r->MessageX(), QStringLiteral("Tem de adquirir mais créditos para realizar esta operação."));
    // Repeated ids count once: one item, one SMS credit.
    TDBList<TId> twice;
    // The same id twice against a balance of 1. Counted twice, it would need two credits and be
    // refused like the request above.
    for (int k = 0; k < 2; ++k) {
        auto* one = arena.Make<TId>();
        one->SetId(items.at(0));
        twice.Add(one);
    }
    r = TDBClientMBPay().CheckPayLinkForDebItm(twice, 0, TCommunicationChannels::ccSMS, QStringLiteral("1"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Success()) << r->MessageX().toStdString();
    EXPECT_TRUE(r->MessageX().startsWith(QStringLiteral("Vai ser enviado 1 link(s) de pagamento por SMS:")));
}

TEST_F(DebitWizardBusy, WaitLayerStaysUntilTheJobEndsThenReloads) {
    const TPayers payers = MakePayers(44, 3);
    qint64 id = 0;
    {
        TViewModelDebitCRUD vm;
        Create(vm, payers);
        // The answer of Create is not checked, because here it comes before the job has ended. The
        // end of the job is awaited instead.
        ASSERT_TRUE(WaitUntil([] { return !TDBClientDirectDebit().IsDirectDebitRunning(); }, 30000));
        // The early answer leaves no id to rely on, so the newest run in the table is taken.
        id = Scalar(QStringLiteral("SELECT MAX(\"Id\") FROM \"Debit\"")).toLongLong();
    }
    auto f = Open(id);
    ASSERT_TRUE(f);
    ASSERT_EQ(State(*f), TDebitState::dtsPrepare);
    {
        // Made only after the first job has ended, so the one it holds is the preparation started
        // by the click below.
        TJobGate gate;
        f->btnProcessPerPay->click();
        // First the job is known to be held on the server, then the wizard is known to have turned
        // to polling. From there nothing can change until the gate opens, so the two checks below
        // cannot race with the job.
        ASSERT_TRUE(WaitUntil([&] { return gate.Waiting() == 1; }));
        ASSERT_TRUE(WaitUntil([&] { return f->Poll(QStringLiteral("tmrPerPay"))->IsWaiting(); }, 30000));
        EXPECT_TRUE(f->IsWaiting()) << "the wait layer stays while the server works";
        EXPECT_EQ(f->StepShown(), stPerPay);
        // Lets the job finish. A later poll, 50 ms apart, finds it ended, and the wizard reloads
        // and moves to step 3.
        gate.Open();
    }
    ASSERT_TRUE(Settled(*f));
    EXPECT_EQ(State(*f), TDebitState::dtsExportReady);
    EXPECT_EQ(f->StepShown(), stFileExport);
    EXPECT_EQ(f->frmNavigation->PositionValue(), stFileExport);
}
