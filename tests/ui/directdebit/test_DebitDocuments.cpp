// The wizard's steps 5 to 8 against the stand-in, as the program builds the
// screen and as a user clicks: the accepted quotas invoiced in a direct-debit
// series (one authorised with a reason, one unlocked quota removed), the
// signed invoices listed with IBAN and mandate, saved as PDFs and e-mailed,
// penalties and an irrecoverable customer from the rejected collections
// grouped by reason, and a refund imported from step 8 and credited.

#include "DebitTestSupport.h"

#include "DB.Client.Custom.h"
#include "DB.Client.DirectDebit.h"
#include "DB.Client.Email.h"
#include "DB.Schema.Views.h"
#include "DebItemViewDecor.h"
#include "DebItmDViewDecor.h"
#include "DebitDecor.h"
#include "DebitSummaryDecor.h"
#include "Frame.Debit.CRUD.h"
#include "ViewModel.Debit.CRUD.h"
#include "Frame.SmallSearchForPopup.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.MyDialog.h"
#include "Grid.Export.h"
#include "Grid.View.h"
#include "Screen.Factory.h"
#include "Sys.FormatSettings.h"
#include "methods/Server.Methods.DirectDebit.h"
#include "Server.Sepa.h"
#include "DB.JsonSerializer.h"
#include "Server.Signing.h"

#include <QTest>
#include "Sys.FormatSettings.h"
#include "Ui.Widgets.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using namespace DebitTest;
using namespace DebitWizard;

// Shared ground of the two suites below. SetUp puts its own clock, poll interval and dialogs into
// static hooks of TFrameDebitCRUD, and the dialog hooks read this object's fields, so a test
// steers the dialogs by changing OpenFiles and Folder. TearDown must undo every hook, because the
// statics outlive the fixture.
class TDocumentsBase : public TDebitSteps {
protected:
    void SetUp() override {
        TDebitSteps::SetUp();
        ASSERT_TRUE(Dir.isValid());
        // The step timers ask the server again after 50 ms, so a test that meets "still working"
        // goes on quickly. TearDown sets the interval back to 0.
        TFrameDebitCRUD::SetPollInterval(50);
        // The screen sees a fixed moment, 14 June 2025 at 10:00, whatever day the tests run. The
        // helpers of the support header don't use this hook: they take the real date, as in the
        // export ten days from today.
        TFrameDebitCRUD::SetClock([] { return QDateTime(QDate(2025, 6, 14), QTime(10, 0)); });
        // The file dialog is a queue: each call takes the first path of OpenFiles. An empty list
        // answers with an empty name, as a cancelled dialog does.
        TFrameDebitCRUD::SetFileDialogs({}, [this](QWidget*, const QString&) { return OpenFiles.isEmpty() ? QString() : OpenFiles.takeFirst(); });
        // Folder is read at the moment of the call, so a test can change it between two clicks.
        // The count shows that the dialog was asked even where no file came of it.
        TFrameDebitCRUD::SetFolderDialog([this](QWidget*) {
            ++FolderAsked;
            return Folder;
        });
        // Both settings sit on a singleton that later tests share. They are set after the base
        // SetUp and put back to false in TearDown, so a test that switches one off midway doesn't
        // carry that into the next.
        TSysVarSettingsVantor::GetInstance().SetDDInvoiceEmailSend(true);
        TSysVarSettingsVantor::GetInstance().SetDirDebCanAuthorizedPerPay(true);
        // The penalty product, as the demo seed names it (the suite's data holds no runs of its own).
        RunOnServer([](TVantorService& s) {
            // A transaction of its own, committed before a test opens the screen, so the penalty
            // steps find the product already stored.
            s.Store().Begin();
            ServerDebit::MakePenaltyProduct(s.Store());
            s.Store().Commit();
        });
    }
    void TearDown() override {
        TFrameDebitCRUD::SetFolderDialog({});
        TFrameDebitCRUD::SetFileDialogs({}, {});
        TFrameDebitCRUD::SetClock({});
        TFrameDebitCRUD::SetPollInterval(0);
        TSysVarSettingsVantor::GetInstance().SetDDInvoiceEmailSend(false);
        TSysVarSettingsVantor::GetInstance().SetDirDebCanAuthorizedPerPay(false);
        TDebitSteps::TearDown();
    }

    // Makes the screen through the factory under its registered name, as the program does, and
    // returns it loaded: the wait covers the tasks that opening starts. The record carries the id
    // alone, so the rest of the run is what the screen reads for itself. Gives null, with a failed
    // check, when no such screen is registered.
    std::unique_ptr<TFrameDebitCRUD> Open(qint64 aId, std::function<void(TDBObject*)> aShortcut = {}) {
        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameDebitCRUD"));
        EXPECT_NE(entry, nullptr);
        if (!entry) return nullptr;
        TScreenHost host;
        // The host keeps its own default when no shortcut is passed. A test passes one to catch
        // the records that the screen's links open.
        if (aShortcut) host.FrameShortcut = std::move(aShortcut);
        TDebit run;
        run.SetId(aId);
        TScreenArgs args;
        args.SetRecord(&run);
        // The cast holds because the entry was looked up by this very class name. The frame then
        // belongs to the caller's pointer.
        std::unique_ptr<TFrameDebitCRUD> f(static_cast<TFrameDebitCRUD*>(entry->Make(host, args)));
        // It has to be shown: Qt reports isVisible as false for every child of a window that
        // isn't, and many checks below ask for it.
        f->resize(1366, 720);
        f->show();
        EXPECT_TRUE(WaitForTasks(30000));
        return f;
    }
    // Both conditions are needed. A request may already have been answered with "still working",
    // leaving no task busy while the frame still waits and polls; and a task may still run when
    // the wait layer is down.
    static bool Settled(TFrameDebitCRUD& f) { return WaitUntil([&] { return !f.IsWaiting() && !f.ViewModel()->Tasks().IsBusy(); }, 30000); }
    // Empty when no such popup is open, so it serves both as the text to compare and as the
    // condition to wait for. A popup left open would keep giving its old text, which is why the
    // tests call AutoHideDialog before the next step.
    static QString Info(TFrameDebitCRUD& f) {
        return f.IsPopupOpen(TfrFrame::TBasePopup::Info) ? f.Dialog(TfrFrame::TBasePopup::Info)->MessageInfo() : QString();
    }
    // "Aplicar multa" from the step's menu: the question it asks (empty when
    // none came), answered yes or no.
    static QString Penalty(TFrameDebitCRUD& f, bool aYes) {
        // Presses the menu button and then the entry, so the rows must have been ticked before:
        // the button is disabled with nothing selected.
        f.btnDebItemOpt->click();
        f.lbiPenalityDebItemOpt->click();
        TFrameMyDialog* asked = nullptr;
        // The question need not be there when the click returns, so it is waited for. The result
        // of the wait is not looked at, since a null dialog afterwards says the same.
        WaitUntil(
            [&] {
                // The frame has several dialogs of this class as children. The one meant is
                // visible and carries the penalty's own caption on its first button.
                for (TFrameMyDialog* d : f.findChildren<TFrameMyDialog*>())
                    if (d->isVisible() && d->btn1->text() == TViewModelDebitCRUD::PenaltyYes) asked = d;
                return asked != nullptr;
            },
            30000);
        if (!asked) return QString();
        // The text is taken before the button is pressed, as the answer may close or change the
        // dialog.
        const QString text = asked->MessageInfo();
        (aYes ? asked->btn1 : asked->btn2)->click();
        return text;
    }
    // The counterpart of Info for failures, used to end a wait early and to put the server's words
    // into a failed check.
    static QString Error(TFrameDebitCRUD& f) {
        return f.IsPopupOpen(TfrFrame::TBasePopup::Error) ? f.Dialog(TfrFrame::TBasePopup::Error)->MessageInfo() : QString();
    }

    // A run of aPayers past the demo bank's answer (every third debit rejected).
    qint64 Answered(const TPayers& aPayers) { return TDebitSteps::Answered(aPayers, Dir.path()); }

    // The demo's direct-debit series with its invoice type, as the picker gives it.
    struct TSeries {
        // The three pointers own the objects, and Link refers to Sector and Type by plain
        // pointers. A TSeries must therefore live as long as its Link is in use. Moving the struct
        // is harmless, since the objects stay where they are on the heap.
        std::unique_ptr<TDocScSt> Link;
        std::unique_ptr<TDocSct> Sector;
        std::unique_ptr<TDocSett> Type;
    };
    // Finds the company's first enabled link between a direct-debit series and a type of code FT.
    // The first query settles the link; the other values are read again by id, so series and type
    // are surely those of that link. The first test checks that the id is above 0 before it relies
    // on it.
    static TSeries InvoiceSeries() {
        TSeries s;
        s.Link = std::make_unique<TDocScSt>();
        s.Sector = std::make_unique<TDocSct>();
        s.Type = std::make_unique<TDocSett>();
        const QString sql = QStringLiteral(
            "SELECT l.\"Id\", d.\"Id\", d.\"Description\", t.\"Id\", t.\"Name\" FROM \"DocScSt\" l JOIN \"DocSct\" d ON d.\"Id\" = l.\"DocSctId\" "
            "JOIN \"DocSett\" t ON t.\"Id\" = l.\"DocSettId\" WHERE d.\"AvailableForDirectDebit\" <> 0 AND d.\"Enabled\" <> 0 AND l.\"Enabled\" <> 0 "
            "AND t.\"TypeCode\" = 'FT' AND d.\"CompanyId\" = ? ORDER BY l.\"Id\" LIMIT 1");
        const qint64 company = TSysVarSettingsVantor::GetInstance().CompanyId();
        s.Link->SetId(Scalar(sql, {company}).toLongLong());
        s.Sector->SetId(Scalar(QStringLiteral("SELECT \"DocSctId\" FROM \"DocScSt\" WHERE \"Id\" = ?"), {s.Link->Id()}).toLongLong());
        s.Sector->SetDescription(Scalar(QStringLiteral("SELECT \"Description\" FROM \"DocSct\" WHERE \"Id\" = ?"), {s.Sector->Id()}).toString());
        s.Type->SetId(Scalar(QStringLiteral("SELECT \"DocSettId\" FROM \"DocScSt\" WHERE \"Id\" = ?"), {s.Link->Id()}).toLongLong());
        s.Type->SetName(Scalar(QStringLiteral("SELECT \"Name\" FROM \"DocSett\" WHERE \"Id\" = ?"), {s.Type->Id()}).toString());
        // The links between the three objects are set last, when both targets have their ids and
        // names.
        s.Link->SetDocSctId(s.Sector.get());
        s.Link->SetDocSettId(s.Type.get());
        return s;
    }
    // A row's box ticked as a click does.
    static void Tick(TDataGrid* aGrid, int aRow) {
        // IndexOfSourceRow turns the list's row into the one shown, so the tick lands on the right
        // record in a sorted grid too. The box is set, not toggled, so a second call on the same
        // row leaves it ticked. The signal follows by hand, for the buttons that show the number
        // of ticks.
        aGrid->model()->setData(aGrid->IndexOfSourceRow(aRow, 0), Qt::Checked, Qt::CheckStateRole);
        emit aGrid->CheckChanged();
    }

    // Each test has its own fixture object and so its own directory, which Qt deletes with its
    // contents at the end. The return files, the PDFs and the refund go here.
    QTemporaryDir Dir;
    // The answer of the folder dialog; empty stands for a cancelled one.
    QString Folder;
    int FolderAsked = 0;
    // The paths still to be given by the file dialog, first one first.
    QStringList OpenFiles;
};

// Runs with gAnswerSeconds as it stands, 30, so the server has time to finish a job within the
// call and the screen gets the result itself.
class DebitDocuments : public TDocumentsBase {};

// Every step answers "still working" at once.
class DebitDocumentsBusy : public TDocumentsBase {
public:
    // The value must be set before the base call, where the server's options are taken from it. It
    // is put back to 30 afterwards because the variable is static and shared with the other suites
    // of the same program.
    static void SetUpTestSuite() {
        gAnswerSeconds = 0;
        TDebitStandIn::SetUpTestSuite();
        gAnswerSeconds = 30;
    }
};


}  // namespace

// One run taken through steps 5 to 8 in one go, each step resting on the last. MakePayers(60, 6)
// gives January 2036 (January 2031 plus 60 months) and eight members from id 910006000 on. The
// last two lack a mandate or a valid IBAN, so six debits reach the bank, two are rejected and four
// wait for an invoice.
TEST_F(DebitDocuments, FromTheBanksAnswerToTheCreditNote) {
    const TPayers payers = MakePayers(60, 6);
    // The six valid payers get an address each. Without one the invoice e-mails of step 6 could
    // not be scheduled for them.
    for (int i = 0; i < 6; ++i)
        Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"Email\" = ? WHERE \"Id\" = ?"), {QStringLiteral("cliente%1@exemplo.pt").arg(i), payers.Members.at(i)});
    const qint64 id = Answered(payers);
    // Answered gives 0 when the view model ended without a run; nothing below would make sense
    // then.
    ASSERT_GT(id, 0);
    // One accepted quota unlocked by hand in the quota planner after the file went.
    const qint64 unlocked = Scalar(QStringLiteral("SELECT l.\"Id\" FROM \"DebItmD\" l JOIN \"DebItem\" i ON i.\"Id\" = l.\"DebItemId\" "
                                                  "WHERE l.\"DebitId\" = ? AND i.\"ItemStateId\" = 1 ORDER BY l.\"Id\" DESC LIMIT 1"),
                                   {id})
                                .toLongLong();
    // Sets the line's own mark, which the removal from the list looks for. The descending order
    // above picks the last accepted line, so it usually isn't row 0, but the code below doesn't
    // count on that.
    Exec(QStringLiteral("UPDATE main.\"DebItmD\" SET \"DebItmDPayId\" = 1 WHERE \"Id\" = ?"), {unlocked});

    // Ids of the members opened through the shortcut. Records of other types are passed over by
    // the cast.
    QList<qint64> opened;
    auto f = Open(id, [&](TDBObject* aObject) {
        if (auto* m = dynamic_cast<TMemberView*>(aObject)) opened << m->Id();
    });
    ASSERT_TRUE(f);
    TViewModelDebitCRUD* vm = f->ViewModel();
    // Fatal on purpose: the steps below pick rows by index and count down from these four.
    ASSERT_EQ(vm->DebItmDDecorForDocumentList().size(), 4) << "six debits, the second and the fifth rejected";
    ASSERT_EQ(vm->DebItemDecorList().size(), 2);
    EXPECT_TRUE(f->tcDebit->isTabEnabled(stDoc));
    f->ShowStep(stDoc);
    // With no row ticked the invoice button just shows the count and is disabled, and the removal
    // button isn't there at all.
    EXPECT_EQ(f->btnProcessDebItmD->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(f->btnProcessDebItmD->isEnabled());
    EXPECT_TRUE(f->btnSetDebitPerPayDone->isHidden());
    // The code's link opens the member.
    f->grdDebItmDForDocument->ClickLink(0, QStringLiteral("MemberCode"));
    // The whole list is compared, so a link that opened the member twice or opened another one too
    // would fail.
    EXPECT_EQ(opened, (QList<qint64>{vm->DebItmDDecorForDocumentList().at(0)->View()->MemberId()}));

    // The "Avisos" help.
    f->lblDebItemWarnings->linkActivated(QStringLiteral("avisos"));
    ASSERT_TRUE(f->IsPopupOpen(TfrFrame::TBasePopup::Help));
    EXPECT_EQ(f->Dialog(TfrFrame::TBasePopup::Help)->MessageInfo(), UnlockedHelpHtml());
    // Closed before the next step, because the checks that follow look for popups by whether they
    // are open.
    f->AutoHideDialog();

    // A removal of a quota that was not unlocked is refused; the unlocked one leaves the list.
    const auto rowOf = [&](qint64 aLine) {
        // Rows move whenever the list is read again, so a line is found by its id each time. The
        // answer is -1 once the line has left the list.
        const auto& rows = vm->DebItmDDecorForDocumentList();
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i)->Id() == aLine) return i;
        return -1;
    };
    // Finds an open question by the caption of its first button, the one that agrees. Null when
    // none with that caption is visible.
    const auto question = [&](const QString& aYes) -> TFrameMyDialog* {
        for (TFrameMyDialog* d : f->findChildren<TFrameMyDialog*>())
            if (d->isVisible() && d->btn1->text() == aYes) return d;
        return nullptr;
    };
    // A row that is surely not the unlocked one: row 0, or row 1 when the unlocked line itself is
    // at 0. With the unlocked line at row 3 it is 0.
    const int other = rowOf(unlocked) == 0 ? 1 : 0;
    Tick(f->grdDebItmDForDocument, other);
    // One tick feeds both captions: the same selection can be invoiced or authorised.
    EXPECT_EQ(f->btnProcessDebItmD->text(), QStringLiteral("Faturar (1) registos"));
    EXPECT_EQ(f->btnAuthorized->text(), QStringLiteral("Autorizar (1) registos"));
    ASSERT_FALSE(f->btnSetDebitPerPayDone->isHidden());
    f->btnSetDebitPerPayDone->click();
    ASSERT_NE(question(QStringLiteral("Sim, remover da lista")), nullptr);
    question(QStringLiteral("Sim, remover da lista"))->btn1->click();
    ASSERT_TRUE(Settled(*f));
    // The refusal comes after the question was answered with yes, and it must leave all four lines
    // in place.
    EXPECT_EQ(Info(*f), QStringLiteral("Apenas as quotas desbloqueadas podem ser removidas da lista."));
    EXPECT_EQ(vm->DebItmDDecorForDocumentList().size(), 4);
    f->AutoHideDialog();
    // Looked up again after the refusal, since the row number from before may no longer hold. A -1
    // would send the tick to no row.
    ASSERT_GE(rowOf(unlocked), 0);
    Tick(f->grdDebItmDForDocument, rowOf(unlocked));
    f->btnSetDebitPerPayDone->click();
    question(QStringLiteral("Sim, remover da lista"))->btn1->click();
    ASSERT_TRUE(Settled(*f));
    // Four lines become three. The text also shows that one line was sent, not the refused one
    // along with it.
    EXPECT_EQ(Info(*f), QStringLiteral("1 quota removida da lista."));
    EXPECT_EQ(vm->DebItmDDecorForDocumentList().size(), 3);
    EXPECT_EQ(rowOf(unlocked), -1);
    f->AutoHideDialog();

    // One authorised with a reason (a blank one is refused in the screen's popup).
    Tick(f->grdDebItmDForDocument, 0);
    // Kept now, because the line leaves the list once it is authorised and its quota has to be
    // found in the database afterwards.
    const qint64 authorised = vm->DebItmDDecorForDocumentList().at(0)->Id();
    f->btnAuthorized->click();
    ASSERT_TRUE(f->pppChangeStatus->isVisible());
    // Confirmed with the reason still blank. The refusal must come as a message, with nothing
    // stored.
    f->btnConfirmChangeStatus->click();
    ASSERT_TRUE(Settled(*f));
    EXPECT_EQ(Info(*f), QStringLiteral("Preencha o motivo."));
    f->AutoHideDialog();
    // Ticked again, so the next try has its row whether or not the refusal cleared the selection.
    Tick(f->grdDebItmDForDocument, 0);
    f->btnAuthorized->click();
    // Escape leaves the popup as its close button does, typing kept out.
    ASSERT_TRUE(f->pppChangeStatus->isVisible());
    // The typed text makes sure that Escape really abandons the entry: had it confirmed instead,
    // the quota would carry this reason and leave the list.
    f->edRemarks->setText(QStringLiteral("por engano"));
    QTest::keyClick(f->edRemarks, Qt::Key_Escape);
    EXPECT_FALSE(f->pppChangeStatus->isVisible());
    EXPECT_EQ(vm->DebItmDDecorForDocumentList().size(), 3) << "nothing authorised";
    // No new tick before this click: giving up the popup has to leave the row selected, or the
    // button would have nothing to work on.
    f->btnAuthorized->click();
    ASSERT_TRUE(f->pppChangeStatus->isVisible());
    // Replaces whatever the field holds, so the stored reason is this text alone even if the
    // abandoned one was still there.
    f->edRemarks->setText(QStringLiteral("Pagou ao balcão"));
    f->btnConfirmChangeStatus->click();
    ASSERT_TRUE(Settled(*f));
    EXPECT_TRUE(f->edRemarks->text().isEmpty()) << "cleared after a successful authorisation";
    EXPECT_EQ(vm->DebItmDDecorForDocumentList().size(), 2);
    // State and remark are joined into one text so that a single query checks both on the quota
    // behind the line.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT q.\"PPStateId\" || ':' || q.\"Remarks\" FROM \"PerPay\" q JOIN \"DebItmD\" l ON l.\"PerPayId\" = q.\"Id\" "
                                    "WHERE l.\"Id\" = ?"),
                     {authorised})
                  .toString(),
              QStringLiteral("3:Pagou ao balcão"));

    // The rest invoiced in the direct-debit series.
    f->grdDebItmDForDocument->Header()->ToggleAll(0);
    // Of the four accepted lines one was removed and one authorised, which leaves two to invoice.
    EXPECT_EQ(f->btnProcessDebItmD->text(), QStringLiteral("Faturar (2) registos"));
    const TSeries series = InvoiceSeries();
    // Without such a series the picker loop below would have nothing to look for.
    ASSERT_GT(series.Link->Id(), 0);
    f->btnProcessDebItmD->click();
    ASSERT_TRUE(f->pppDocScSt->isVisible());
    // The picker offers invoices only (no credit note, receipt or simplified
    // invoice): types that debit the customer, as the invoicing takes them.
    f->ffrmSmallSearchDocScSt->btnObjctId->click();
    // The picker reads its rows from the server, so they are there once the tasks have ended.
    ASSERT_TRUE(WaitForTasks(30000));
    auto* picker = f->findChild<TFrameSmallSearchForPopup*>(QStringLiteral("frmDocScStList"));
    ASSERT_NE(picker, nullptr);
    // Row of the series wanted in the picker, or -1 until the loop has met it.
    int offered = -1;
    // Picks every row in turn to get at the object behind it, as the row itself shows just a text.
    // The picker is opened again after each pick, which readies it for the next pass and, after
    // the last one, for the final choice.
    for (int r = 0; r < int(picker->Rows().Rows.size()); ++r) {
        picker->PickRow(r);
        const auto* link = dynamic_cast<const TDocScSt*>(picker->SelectedObject());
        ASSERT_NE(link, nullptr);
        // Checks the offered type in the database and not by its caption; the row's text is added
        // to name the culprit if it fails.
        EXPECT_GT(Scalar(QStringLiteral("SELECT t.\"CurrentAccountId\" FROM \"DocScSt\" l JOIN \"DocSett\" t ON t.\"Id\" = l.\"DocSettId\" WHERE l.\"Id\" = ?"),
                         {link->Id()})
                      .toInt(),
                  0)
            << picker->Rows().Rows[r].Text.toStdString();
        // Credit notes are ruled out by their code as well, apart from the account sign.
        EXPECT_NE(Scalar(QStringLiteral("SELECT t.\"TypeCode\" FROM \"DocScSt\" l JOIN \"DocSett\" t ON t.\"Id\" = l.\"DocSettId\" WHERE l.\"Id\" = ?"),
                         {link->Id()})
                      .toString(),
                  QStringLiteral("NC"));
        if (link->Id() == series.Link->Id()) offered = r;
        f->ffrmSmallSearchDocScSt->btnObjctId->click();
        ASSERT_TRUE(WaitForTasks(30000));
    }
    ASSERT_GE(offered, 0) << "the run's series with its invoice, among " << picker->Rows().Rows.size() << " rows";
    picker->PickRow(offered);
    // The choice must have reached the run's own record, which the invoicing reads, and not just
    // the picker's field.
    EXPECT_EQ(vm->DebitDecor()->DocScStDesc().isEmpty(), false);
    f->btnConfirmDocScSt->click();
    ASSERT_TRUE(Settled(*f));
    // One invoice for each of the two lines left: four accepted, less one removed, less one
    // authorised.
    EXPECT_EQ(Info(*f), QStringLiteral("Foram emitidas 2 faturas."));
    f->AutoHideDialog();
    EXPECT_TRUE(vm->DebItmDDecorForDocumentList().isEmpty());
    EXPECT_EQ(f->btnProcessDebItmD->text(), QStringLiteral("(0) Selecionados"));
    // With no line left to invoice, the run itself moves on to done, and the page of the issued
    // documents opens up.
    EXPECT_EQ(f->ViewModel()->DebitDecor()->DebitStateId(), TDebitState::dtsDone);
    EXPECT_EQ(vm->DebitSummaryDecor()->InvoiceCount(), QStringLiteral("2"));
    ASSERT_TRUE(f->tcDebit->isTabEnabled(stIssuedDoc));
    f->btnDebItemNext->click();
    EXPECT_EQ(f->StepShown(), stIssuedDoc);

    // Step 6: numbered, signed invoices with the payer's IBAN and mandate.
    const auto& issued = vm->IssuedDocumentList();
    // issued is a reference to the view model's own list, so the checks after the sort below see
    // the list as it then is.
    ASSERT_EQ(issued.size(), 2);
    for (const TInvoiceView* v : issued) {
        EXPECT_FALSE(v->DocumentNo().isEmpty());
        // Customer and bank data share one id: the document's EntityId is also the key of the
        // EntDoc row.
        EXPECT_EQ(v->IBAN(), Scalar(QStringLiteral("SELECT e.\"IBAN\" FROM \"EntDoc\" e JOIN \"Documen\" d ON d.\"EntityId\" = e.\"Id\" WHERE d.\"Id\" = ?"),
                                    {v->Id()})
                                 .toString());
        EXPECT_TRUE(v->MandateIdentification().startsWith(QStringLiteral("MND"))) << v->MandateIdentification().toStdString();
    }
    // Walks the signature chain of the series on the server. Each text that is signed includes the
    // hash of the invoice before it, so the rows are read in number order and each hash is handed
    // on to the next. Invoice 3 verifies only with the hash of invoice 2; a gap or a swap shows up
    // as a fault.
    QByteArray key;
    QStringList faults;
    RunOnServer([&](TVantorService& s) {
        key = ServerSigning::PublicKeyPem(s.Store());
        QSqlQuery q(s.Store().Database());
        q.prepare(QStringLiteral("SELECT d.\"DocumentDate\", d.\"SystemEntry\", d.\"DocumentNo\", h.\"Hash\", d.\"GrossTotal\" FROM \"Documen\" d "
                                 "JOIN \"Invoice\" i ON i.\"Id\" = d.\"Id\" JOIN \"InvHash\" h ON h.\"Id\" = i.\"InvHashId\" "
                                 "WHERE d.\"DocSctId\" = ? AND d.\"DocSettId\" = ? AND d.\"DocumentDate\" >= ? ORDER BY d.\"DocumentNr\""));
        // The values are bound by position: series, type, then the first day of the year.
        q.addBindValue(series.Sector->Id());
        q.addBindValue(series.Type->Id());
        // This year's numbering: its first signs with an empty previous hash.
        q.addBindValue(TDateTime::FromDate(QDate(s.Store().Now().Date().year(), 1, 1)).Ms());
        EXPECT_TRUE(q.exec());
        // Empty for the first row, which has no predecessor within the year.
        QString previous;
        while (q.next()) {
            // The text is built again from the stored date, entry time, number and total together
            // with the previous hash, and then checked against the stored signature. Numbers that
            // fail are collected, so one message names them all.
            if (!ServerSigning::Verify(key, ServerSigning::SignedText(TDateTime::FromMs(q.value(0).toLongLong()), TDateTime::FromMs(q.value(1).toLongLong()),
                                                                      q.value(2).toString(), q.value(4).toDouble(), previous),
                                       q.value(3).toString()))
                faults << q.value(2).toString();
            // Goes on from the stored hash even after a fault, as that is what the next invoice
            // was signed with.
            previous = q.value(3).toString();
        }
    });
    // Checked apart from the faults, so a missing key is told from a broken chain.
    EXPECT_FALSE(key.isEmpty());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char(',')).toStdString();

    // Sorting and the menu by the setting.
    f->grdIssuedDoc->ClickHeader(1);
    // Sorting may reorder the invoices but must neither drop nor double one.
    ASSERT_EQ(issued.size(), 2);
    // The setting is switched while the screen is open. The menu takes it up when it opens, so it
    // is closed and opened again after each change.
    TSysVarSettingsVantor::GetInstance().SetDDInvoiceEmailSend(false);
    f->grdIssuedDoc->Header()->ToggleAll(0);
    EXPECT_EQ(f->btnDocumenAction->text(), QStringLiteral("(2) Selecionados"));
    f->btnDocumenAction->click();
    EXPECT_TRUE(f->pppOtherOptionsDocumen->isVisible());
    EXPECT_TRUE(f->lbiSendEMail->isHidden());
    f->btnDocumenAction->click();
    TSysVarSettingsVantor::GetInstance().SetDDInvoiceEmailSend(true);
    f->btnDocumenAction->click();
    EXPECT_FALSE(f->lbiSendEMail->isHidden());

    // PDFs: a cancelled folder dialog writes nothing and says nothing; then both into a folder.
    Folder.clear();
    f->lbiPrint->click();
    // The menu was left open above, so the entry could be pressed at once. The count proves that
    // the dialog was asked, though neither a file nor a message follows.
    EXPECT_EQ(FolderAsked, 1);
    EXPECT_TRUE(WaitForTasks(30000));
    EXPECT_TRUE(Info(*f).isEmpty());
    Folder = Dir.filePath(QStringLiteral("pdf"));
    // The folder must exist before the dialog names it, as a real folder dialog would offer an
    // existing one.
    ASSERT_TRUE(QDir().mkpath(Folder));
    f->btnDocumenAction->click();
    f->lbiPrint->click();
    // Waits for either popup, so a failure ends the wait at once, and its text is then printed
    // with the next check.
    ASSERT_TRUE(WaitUntil([&] { return !Info(*f).isEmpty() || !Error(*f).isEmpty(); }, 30000));
    EXPECT_EQ(Info(*f), QStringLiteral("Ficheiros gravados com sucesso!")) << Error(*f).toStdString();
    // One PDF for each invoice, in files of different names.
    EXPECT_EQ(QDir(Folder).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 2);
    f->AutoHideDialog();

    // E-mails: two .eml files in the outbox.
    const int before = int(QDir(Outbox()).entryList(QDir::Files).size());
    // The files already in the outbox were counted first, since it may hold mail from earlier
    // steps or tests. What counts is the growth by two.
    f->btnDocumenAction->click();
    f->lbiSendEMail->click();
    ASSERT_TRUE(WaitUntil([&] { return !Info(*f).isEmpty(); }, 30000));
    EXPECT_EQ(Info(*f), QStringLiteral("E-Mails agendados com sucesso."));
    EXPECT_EQ(int(QDir(Outbox()).entryList(QDir::Files).size()), before + 2);
    f->AutoHideDialog();

    // Step 7: two reasons, a group each; penalties on both customers, then one irrecoverable.
    f->btnIssuedDocNext->click();
    ASSERT_EQ(f->StepShown(), stNotProcessed);
    // The step lists the run's rejected debits the stand-in holds, and its figure is theirs.
    const QString rejectedSql = QStringLiteral("FROM \"DebItem\" WHERE \"DebitId\" = ? AND \"ItemStateId\" = 2");
    // State 2 marks a rejected debit, state 1 an accepted one. The list is compared with the
    // database and not with a fixed number.
    EXPECT_EQ(vm->DebItemDecorList().size(), Scalar(QStringLiteral("SELECT COUNT(*) ") + rejectedSql, {id}).toInt());
    // The sum is rounded to cents before it is formatted, as the screen's figure is. Two rejected
    // debits of 39.90 make 79.80.
    EXPECT_EQ(f->lblDebItemNotProcessedOptionsTotal->text(),
              QStringLiteral("Valor Não Cobrado: %1 %2")
                  .arg(TFormatSettings::FixedText(Scalar(QStringLiteral("SELECT ROUND(SUM(\"InstructedAmount\"), 2) ") + rejectedSql, {id}).toDouble()),
                       TSysVarSettingsVantor::GetInstance().CurrencyCode()));
    TGridGroupModel* groups = f->grdDebItem->GroupModel();
    ASSERT_NE(groups, nullptr);
    // The two rejections have different reasons, so each group holds a single debit.
    EXPECT_EQ(groups->GroupCount(), 2);
    // Ticking through the model, like a row's tick in Tick, is followed by the signal for the
    // button's caption.
    groups->SetGroupChecked(0, true);
    emit f->grdDebItem->CheckChanged();
    EXPECT_EQ(f->btnDebItemOpt->text(), QStringLiteral("(1) Selecionados"));
    groups->SetGroupChecked(1, true);
    emit f->grdDebItem->CheckChanged();
    EXPECT_EQ(f->btnDebItemOpt->text(), QStringLiteral("(2) Selecionados"));
    // Asked first, with the fine's amount: "no" applies nothing.
    const QString five = TFormatSettings::FixedText(5.0), ten = TFormatSettings::FixedText(10.0);
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    // All three values are filled in by one arg call: %1 is the fine of one debit, %2 the
    // currency, used twice, and %3 the total, here 2 times 5.00, so 10.00.
    const QString penaltyQuestion = QStringLiteral("Será aplicada uma multa de %1 %2 a cada um dos 2 débitos selecionados (%3 %2 no total). "
                                            "Um débito que já tem multa não volta a ser multado.")
                                 .arg(five, currency, ten);
    EXPECT_EQ(Penalty(*f, false), penaltyQuestion);
    ASSERT_TRUE(Settled(*f));
    // Counted through the members of the run. They were made for this test alone, so no other
    // test's fines can slip in.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PenProd\" p JOIN \"DebItem\" i ON i.\"CustomId\" = p.\"MemberId\" "
                                    "WHERE i.\"DebitId\" = ?"),
                     {id})
                  .toInt(),
              0);
    // The same question again, as the "no" left both the selection and the debits untouched.
    EXPECT_EQ(Penalty(*f, true), penaltyQuestion);
    ASSERT_TRUE(Settled(*f));
    EXPECT_EQ(Info(*f), QStringLiteral("Foram aplicadas 2 multas."));
    f->AutoHideDialog();
    // Two open fines, both on customers of rejected debits.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PenProd\" p JOIN \"DebItem\" i ON i.\"CustomId\" = p.\"MemberId\" "
                                    "WHERE i.\"DebitId\" = ? AND i.\"ItemStateId\" = 2 AND p.\"PenProdStatusId\" = 0"),
                     {id})
                  .toInt(),
              2);
    // A second penalty on the same debits is skipped.
    for (TDebItemViewDecor* d : vm->DebItemDecorList()) d->SetIsSelected(true);
    // The question is still asked, since skipping is decided per debit when the fines are applied.
    // The message below therefore reports none applied and two skipped.
    EXPECT_FALSE(Penalty(*f, true).isEmpty());
    ASSERT_TRUE(Settled(*f));
    EXPECT_EQ(Info(*f), QStringLiteral("Foram aplicadas 0 multas. 2 já tinha(m) multa."));
    f->AutoHideDialog();
    // A payment link asks for the rejected debit with its fine, in the
    // amount's Portuguese form.
    QStringList wanted;
    // Works out what each customer should be asked for: the debit plus the price of the penalty
    // product. With 39.90 and a fine of 5.00 that is 44.90, kept as "(44,90 €)" with the brackets
    // it has in the mail.
    for (TDebItemViewDecor* d : vm->DebItemDecorList()) {
        Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"Email\" = ? WHERE \"Id\" = ?"), {QStringLiteral("multa%1@exemplo.pt").arg(d->CustomId()), d->CustomId()});
        const double owed = Scalar(QStringLiteral("SELECT i.\"InstructedAmount\" + (SELECT p.\"SalePrice\" FROM \"Product\" p WHERE p.\"ProductCode\" = 'MULTADD') "
                                                  "FROM \"DebItem\" i WHERE i.\"Id\" = ?"),
                                   {d->Id()})
                                .toDouble();
        ASSERT_GT(owed, 0);
        wanted << QStringLiteral("(%1 €)").arg(TFormatSettings::FixedText(owed, 2, TFormatSettings::PtPT()));
        d->SetIsSelected(true);
    }
    // The names and not just the number, so the new mails can be told from the old ones and
    // opened.
    const QStringList mailsBefore = QDir(Outbox()).entryList({QStringLiteral("*.eml")}, QDir::Files);
    f->CheckPayLinkForDebItm(TCommunicationChannels::ccEmail);
    // The amounts are shown for approval first; no link goes out until that question is answered.
    ASSERT_TRUE(WaitUntil([&] { return !f->gplCheckPayValue->isHidden(); }, 30000));
    // The question shows the amounts without brackets, so the first and last characters are cut
    // off: "(44,90 €)" becomes "44,90 €".
    for (const QString& w : wanted) EXPECT_TRUE(f->ffrmCheckPayValueMyDialog->MessageInfo().contains(w.mid(1, w.size() - 2))) << w.toStdString();
    f->ffrmCheckPayValueMyDialog->btn1->click();
    ASSERT_TRUE(WaitUntil([&] { return f->IsPopupOpen(TfrFrame::TBasePopup::Info); }, 30000));
    EXPECT_EQ(Info(*f), QStringLiteral("Foram enviados 2 links de pagamento."));
    f->AutoHideDialog();
    QStringList asked;
    for (const QString& name : QDir(Outbox()).entryList({QStringLiteral("*.eml")}, QDir::Files)) {
        // Mail from before this step, such as the two invoices, is passed over.
        if (mailsBefore.contains(name)) continue;
        QFile mail(QDir(Outbox()).filePath(name));
        ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
        const QString body = QString::fromUtf8(mail.readAll());
        // Cuts the bracketed amount out of the mail. With the blank before the bracket at 10 and
        // the blank before the euro sign at 17, it takes 9 characters from 11 on: "(44,90 €)".
        const qsizetype from = body.indexOf(QStringLiteral(" (")), to = body.indexOf(QStringLiteral(" €)"));
        ASSERT_TRUE(from > 0 && to > from) << body.toStdString();
        asked << body.mid(from + 1, to + 3 - from - 1);
        EXPECT_TRUE(body.contains(QStringLiteral(" e a multa"))) << body.toStdString();
    }
    // The directory lists files in an order of its own, so both lists are sorted before they are
    // compared.
    asked.sort();
    wanted.sort();
    EXPECT_EQ(asked, wanted);
    // The fine must be an item of the payment too, not just a word in the mail: one such item for
    // each rejected debit.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"MBPayIt\" i JOIN \"PenProd\" p ON p.\"Id\" = i.\"PenProdId\" "
                                    "JOIN \"DebItem\" d ON d.\"CustomId\" = p.\"MemberId\" WHERE d.\"DebitId\" = ? AND d.\"ItemStateId\" = 2"),
                     {id})
                  .toInt(),
              2);
    // From here on one customer is singled out: the first one listed is ticked and the other's
    // tick is taken away.
    const qint64 lost = vm->DebItemDecorList().at(0)->CustomId();
    for (TDebItemViewDecor* d : vm->DebItemDecorList()) d->SetIsSelected(d->CustomId() == lost);
    // Asks the database afresh on every call, so it can be used before and after the change.
    const auto payMech = [lost] {
        return Scalar(QStringLiteral("SELECT p.\"PayMcTyId\" FROM \"EntDoc\" e JOIN \"PayMech\" p ON p.\"Id\" = e.\"PayMechId\" WHERE e.\"Id\" = ?"), {lost})
            .toInt();
    };
    // Escape leaves the question as its "Ainda não" does: nothing changed.
    f->btnDebItemOpt->click();
    f->lbiIrrecoverableDebt->click();
    ASSERT_TRUE(f->gplIrrecoverableDebt->isVisible());
    QTest::keyClick(f->grdDebItem, Qt::Key_Escape);
    EXPECT_FALSE(f->gplIrrecoverableDebt->isVisible());
    ASSERT_TRUE(Settled(*f));
    // The payment type must still be another one here; otherwise the same check after the
    // confirmation would prove nothing.
    EXPECT_NE(payMech(), int(TPayMcTy::pmtNU));
    f->btnDebItemOpt->click();
    f->lbiIrrecoverableDebt->click();
    ASSERT_TRUE(f->gplIrrecoverableDebt->isVisible());
    // This time the question is confirmed, for the one ticked customer.
    f->btnConfirmIrrecoverableDebt->click();
    ASSERT_TRUE(Settled(*f));
    EXPECT_EQ(Info(*f), QStringLiteral("1 cliente alterado para numerário."));
    f->AutoHideDialog();
    EXPECT_EQ(payMech(), int(TPayMcTy::pmtNU));
    // An entry block in force: open, of the entry-block kind.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT n.\"Description\" FROM \"Notify\" n JOIN \"NotAcc\" a ON a.\"Id\" = n.\"Id\" WHERE n.\"EntityId\" = ? "
                                    "AND n.\"NotifTpId\" = 5 AND n.\"StNotifId\" = 0 ORDER BY n.\"Id\" DESC LIMIT 1"),
                     {lost})
                  .toString(),
              QStringLiteral("Cobrança por débito direto incobrável (processamento SEPA %1).").arg(id));
    // The export's name.
    QString suggested;
    // Unlike a save, this notes the suggested name and returns an empty path, so the export stops
    // there and writes no file.
    TGridExport::SetSaveDialog([&](QWidget*, const QString&, const QString&) {
        suggested = TGridExport::SuggestedName();
        return QString();
    });
    f->btnDebItemNotProcessedExport->click();
    // Taken out at once, because the hook refers to a local variable of this test.
    TGridExport::SetSaveDialog({});
    EXPECT_TRUE(suggested.startsWith(QStringLiteral("Debito_%1_naocobrados").arg(id))) << suggested.toStdString();

    // Step 8: the bank refunds an invoiced debit; its credit note makes the quota pending again.
    const auto pendingCents = [id] {
        // Asks the server directly, apart from what the screen holds. The amounts are turned into
        // whole cents so that they can be compared exactly. A missing summary gives -1, which the
        // later check for at least 0 would catch.
        TDBClientDirectDebit client;
        const TDebitSummary* s = client.GetDebitSummary(qint32(id));
        return s ? qRound64((s->AcceptedAmount() - s->InvoiceAmount() + s->CreditNoteAmount()) * 100) : -1;
    };
    const qint64 pendingBefore = pendingCents();
    // The list's length and the total of step 7 as they are before the refund, to show later that
    // it changed neither.
    const qsizetype rejectedBefore = vm->DebItemDecorList().size();
    const QString notCollectedBefore = f->lblDebItemNotProcessedOptionsTotal->text();
    const qint64 refundedLine = Scalar(QStringLiteral("SELECT l.\"Id\" FROM \"DebItmD\" l WHERE l.\"DebitId\" = ? AND l.\"ItemPPId\" IS NOT NULL "
                                                      "ORDER BY l.\"Id\" LIMIT 1"),
                                       {id})
                                    .toLongLong();
    const qint64 refundedItem = Scalar(QStringLiteral("SELECT \"DebItemId\" FROM \"DebItmD\" WHERE \"Id\" = ?"), {refundedLine}).toLongLong();
    const qint64 quota = Scalar(QStringLiteral("SELECT \"PerPayId\" FROM \"DebItmD\" WHERE \"Id\" = ?"), {refundedLine}).toLongLong();
    // The invoice has settled the quota. This is the state that the credit note must turn back.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {quota}).toInt(), int(TPPState::ppsPaid));
    const QString messageId =
        ServerSepa::RequestMessageId(Scalar(QStringLiteral("SELECT \"RequestFile\" FROM \"Debit\" WHERE \"Id\" = ?"), {id}).toByteArray());
    const QString refund = Dir.filePath(QStringLiteral("refund.xml"));
    {
        // The block closes the file, and so writes it out, before the screen opens it for reading.
        QFile out(refund);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // A return with one transaction of 39.90, tied to the run by the message id of its own
        // request. The debit is named by run and item: item 34 of run 12 is "D12I34".
        out.write(ServerSepa::WriteReturn(QStringLiteral("RF%1").arg(id), QDateTime::currentDateTime(), messageId, 1, 39.9,
                                          {{QStringLiteral("D%1I%2").arg(id).arg(refundedItem), QStringLiteral("MD06")}}));
    }
    f->ShowStep(stRevoked);
    // The one path that the import's file dialog will be given.
    OpenFiles = {refund};
    f->btnImportRevoked->click();
    // The import ends in a question. The busy check makes sure its tasks are over as well, so the
    // answer isn't given too early.
    ASSERT_TRUE(WaitUntil([&] { return f->IsQuestionOpen() && !f->ViewModel()->Tasks().IsBusy(); }, 30000));
    // Answers with the second button, which ends the process there and keeps the screen on this
    // step.
    for (TFrameMyDialog* d : f->findChildren<TFrameMyDialog*>())
        if (d->isVisible() && d->btn2->text() == QStringLiteral("Não, terminar processo")) d->btn2->click();
    ASSERT_TRUE(Settled(*f));
    EXPECT_EQ(f->StepShown(), stRevoked);
    ASSERT_EQ(vm->DebItmDDecorForDocumentRevokedList().size(), 1);
    // The refund is listed, but nothing has been credited yet.
    EXPECT_EQ(vm->DebitSummaryDecor()->CreditNoteCount(), QStringLiteral("0"));
    // The refund is step 8's: step 7 lists the collections the bank refused, as before, and its figure adds up its rows.
    EXPECT_EQ(vm->DebItemDecorList().size(), rejectedBefore);
    EXPECT_EQ(f->lblDebItemNotProcessedOptionsTotal->text(), notCollectedBefore);
    // Adds up the listed rows in whole cents, so no rounding error of the sum can reach the text:
    // 2 times 3990 is 7980, shown as 79.80.
    qint64 listedCents = 0;
    for (const TDebItemViewDecor* d : vm->DebItemDecorList()) listedCents += qRound64(d->InstructedAmount() * 100);
    EXPECT_TRUE(f->lblDebItemNotProcessedOptionsTotal->text().startsWith(
        QStringLiteral("Valor Não Cobrado: %1 ").arg(TFormatSettings::FixedText(double(listedCents) / 100.0))))
        << f->lblDebItemNotProcessedOptionsTotal->text().toStdString();
    // The refund is counted in step 8, before its credit note and after it.
    const double refundedAmount = Scalar(QStringLiteral("SELECT \"Debit\" FROM \"DebItmD\" WHERE \"Id\" = ?"), {refundedLine}).toDouble();
    // With an amount of 0 the check of the text below would say little.
    ASSERT_GT(refundedAmount, 0);
    const QString revokedTotal = f->lblDebItmDRevokedOptionsTotal->text();
    EXPECT_TRUE(revokedTotal.startsWith(QStringLiteral("Total de devoluções/reembolsos: ") + TFormatSettings::FixedText(refundedAmount)))
        << revokedTotal.toStdString();
    // Step 5's pending figure (accepted, less invoiced, plus credited) as before the
    // refund: the refunded debit was invoiced and is yet to be credited; nothing more waits for an invoice.
    EXPECT_EQ(pendingCents(), pendingBefore);
    // Also catches the -1 that stands for a missing summary, which the comparison before would let
    // through if both calls had failed.
    EXPECT_GE(pendingCents(), 0);
    EXPECT_FALSE(f->lblDebItemOptionsTotal->text().contains(QLatin1Char('-'))) << f->lblDebItemOptionsTotal->text().toStdString();
    f->grdDebItmDForDocumentRevoked->Header()->ToggleAll(0);
    EXPECT_EQ(f->btnDebItmDRevokedOpt->text(), QStringLiteral("(1) Selecionados"));
    f->btnDebItmDRevokedOpt->click();
    f->lbiCreditNote->click();
    ASSERT_TRUE(Settled(*f));
    EXPECT_EQ(Info(*f), QStringLiteral("Foi emitida 1 nota de crédito."));
    EXPECT_TRUE(vm->DebItmDDecorForDocumentRevokedList().isEmpty());
    // The quota is owed again, so it can be collected anew.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {quota}).toInt(), int(TPPState::ppsUnpaid));
    EXPECT_EQ(vm->DebitSummaryDecor()->CreditNoteCount(), QStringLiteral("1"));
    // Crediting doesn't reopen the run.
    EXPECT_EQ(vm->DebitDecor()->DebitStateId(), TDebitState::dtsDone);
    EXPECT_EQ(pendingCents(), pendingBefore) << "credited: accepted and credited move together";
    EXPECT_EQ(f->lblDebItmDRevokedOptionsTotal->text(), revokedTotal) << "a credit note settles the refund, it does not undo it";
    // Step 6 lists the invoices it counts; the credit note is step 8's.
    EXPECT_EQ(vm->DebitSummaryDecor()->InvoiceCount(), QStringLiteral("2"));
    // Still two: neither has the credited invoice gone nor has the credit note joined the list.
    // The flag of 1 checks the same in the database, document by document.
    ASSERT_EQ(vm->IssuedDocumentList().size(), 2);
    for (const TInvoiceView* v : vm->IssuedDocumentList())
        EXPECT_EQ(Scalar(QStringLiteral("SELECT \"MultiplierFlag\" FROM \"Documen\" WHERE \"Id\" = ?"), {v->Id()}).toInt(), 1) << v->DocumentNo().toStdString();
    // The label is built from the same list and must agree with the count above.
    EXPECT_EQ(f->lblIssuedDocOptionsDetail->text(), QStringLiteral("2 faturas emitidas"));
}

// Step 7 from records the test holds: two reasons, a customer with two
// rejected debits under one of them.
TEST_F(DebitDocuments, RejectedGroupedByReasonTickedByGroupAndRow) {
    // With id 0 the screen comes up without a stored run. What it shows is handed to it below.
    auto f = Open(0);
    ASSERT_TRUE(f);
    TDebit run;
    run.SetId(991);
    run.SetDebitStateId(int(TDebitState::dtsWaitingInvoice));
    TDebitSummary summary;
    std::vector<std::unique_ptr<TDebItemView>> views;
    // The reason is held as raw UTF-16 bytes, two for each character, so "Saldo" makes 10. The
    // byte array copies them, so the text may go afterwards.
    const auto utf16 = [](const QString& aText) { return QByteArray(reinterpret_cast<const char*>(aText.utf16()), aText.size() * 2); };
    // Debits 1 and 3 are of the same customer and under the same reason. That pair is what tells a
    // tick by debit from a tick by customer.
    const struct {
        int Id, Customer;
        const char* Code;
        double Amount;
        const char* Reason;
    } rows[] = {{1, 501, "C501", 39.9, "Saldo insuficiente"}, {2, 502, "C502", 20.0, "Mandato inexistente"},
                {3, 501, "C501", 10.0, "Saldo insuficiente"}, {4, 503, "C503", 5.0, "Saldo insuficiente"}};
    TDebitRecords records;
    // The records refer to objects that the test owns; views keeps the rows alive. Their addresses
    // hold while the vector grows, as it stores pointers and not the rows themselves.
    records.Debit = &run;
    records.Summary = &summary;
    for (const auto& r : rows) {
        auto v = std::make_unique<TDebItemView>();
        v->SetId(r.Id);
        v->SetCustomId(r.Customer);
        v->SetCustomCod(QString::fromLatin1(r.Code));
        v->SetName(QStringLiteral("Cliente %1").arg(r.Customer));
        v->SetInstructedAmount(r.Amount);
        v->SetDescription(utf16(QString::fromUtf8(r.Reason)));
        records.Items << v.get();
        views.push_back(std::move(v));
    }
    // As a load ends: the pages of the run's state, the lists drawn.
    f->ViewModel()->ShowRecords(records);
    f->RefreshFrame();
    // Clears the ticks and brings the button captions in line, so the checks start from nothing
    // selected.
    f->ResetGridSelections();
    f->ShowStep(stNotProcessed);
    TGridGroupModel* groups = f->grdDebItem->GroupModel();
    ASSERT_NE(groups, nullptr);
    // Four rows, but two reasons.
    ASSERT_EQ(groups->GroupCount(), 2);
    EXPECT_EQ(groups->GroupText(0), QStringLiteral("Saldo insuficiente"));
    // Debits 1, 3 and 4 share the first reason, which leaves debit 2 alone in the second group.
    EXPECT_EQ(groups->GroupRowCount(0), 3);
    EXPECT_EQ(groups->GroupRowCount(1), 1);
    // The columns are looked up by field name, so moving a column doesn't break the test.
    const int amount = f->ViewModel()->DebItemModel()->FieldIndex(QStringLiteral("InstructedAmount"));
    const int code = f->ViewModel()->DebItemModel()->FieldIndex(QStringLiteral("IdLink"));
    EXPECT_TRUE(groups->SummaryText(0, amount).startsWith(QStringLiteral("Total: "))) << groups->SummaryText(0, amount).toStdString();
    // 39.90, 10.00 and 5.00 make 54.90. Just the whole part is checked, as the decimal sign
    // depends on the format settings.
    EXPECT_TRUE(groups->SummaryText(0, amount).contains(QStringLiteral("54"))) << groups->SummaryText(0, amount).toStdString();
    // The figure goes by the group's rows: customer 501 with two debits and 503 with one give 3.
    EXPECT_EQ(groups->SummaryText(0, code), QStringLiteral("Clientes: 3"));
    EXPECT_EQ(f->btnDebItemOpt->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(f->btnDebItemOpt->isEnabled());

    // The group's box: its three debits; again: none.
    groups->SetGroupChecked(0, true);
    emit f->grdDebItem->CheckChanged();
    EXPECT_EQ(groups->GroupCheckState(0), Qt::Checked);
    EXPECT_EQ(f->btnDebItemOpt->text(), QStringLiteral("(3) Selecionados"));
    // Ids in the order of the list; debit 2, of the other reason, must not be among them.
    EXPECT_EQ(SelectedDebItemIds(f->ViewModel()->DebItemDecorList()), (QList<int>{1, 3, 4}));
    groups->SetGroupChecked(0, false);
    emit f->grdDebItem->CheckChanged();
    EXPECT_EQ(f->btnDebItemOpt->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(f->btnDebItemOpt->isEnabled());

    // A row's box ticks that row's own debit, not the customer's first one.
    f->ViewModel()->DebItemModel()->SetChecked(2, 0, true);
    // Row 2 counts from 0 and is debit 3, the second one of customer 501. A tick that went by
    // customer would have marked debit 1.
    emit f->grdDebItem->CheckChanged();
    EXPECT_EQ(SelectedDebItemIds(f->ViewModel()->DebItemDecorList()), (QList<int>{3}));
    // One of three rows ticked shows as a half-set box on the group.
    EXPECT_EQ(groups->GroupCheckState(0), Qt::PartiallyChecked);

    // As the user sees it, scrolled sideways to the reasons: the tick stays
    // at the left and a click on it ticks that row, the grid staying put.
    // The grid narrow enough that its columns cannot all fit (they share the
    // room down to what their captions need).
    f->resize(640, 720);
    f->show();
    TDataGrid* grid = f->grdDebItem;
    grid->setFixedWidth(240);
    // The layout and the range of the scroll bar are brought up to date by events, so these must
    // run before the range is read.
    QApplication::processEvents();
    QScrollBar* sideways = grid->horizontalScrollBar();
    // Without room to scroll, the checks of the fixed tick column would pass for nothing.
    ASSERT_GT(sideways->maximum(), 0) << "the step's columns are wider than the grid";
    sideways->setValue(sideways->maximum());
    QApplication::processEvents();
    // The cell of the tick is still at the left edge after scrolling all the way to the right, so
    // this column doesn't move with the others.
    const QRect tick = grid->visualRect(grid->IndexOfSourceRow(0, 0));
    EXPECT_EQ(tick.left(), 0);
    // Sends a press and a release at a point of the widget. sendEvent delivers them at once, so
    // the effect can be checked on the next line. It is aimed at the viewports, where the grid and
    // its header receive the mouse.
    const auto clickAt = [](QWidget* aWidget, QPoint aAt) {
        QMouseEvent press(QEvent::MouseButtonPress, aAt, aWidget->mapToGlobal(aAt), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, aAt, aWidget->mapToGlobal(aAt), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(aWidget, &press);
        QApplication::sendEvent(aWidget, &release);
    };
    clickAt(grid->viewport(), tick.center());
    // Row 0 is debit 1; it joins debit 3, ticked before.
    EXPECT_EQ(SelectedDebItemIds(f->ViewModel()->DebItemDecorList()), (QList<int>{1, 3}));
    EXPECT_EQ(f->btnDebItemOpt->text(), QStringLiteral("(2) Selecionados"));
    EXPECT_EQ(sideways->value(), sideways->maximum());
    // The code bold, the group rows plain.
    grid->SelectSourceRow(3);
    // Looks at row 1 while row 3 is the selected one, so the bold type can't come from the
    // selection.
    EXPECT_TRUE(grid->CellFont(grid->IndexOfSourceRow(1, 1)).bold());
    EXPECT_EQ(grid->CellFont(grid->IndexOfSourceRow(1, 1)).pixelSize(), 12);
    EXPECT_FALSE(grid->CellFont(grid->IndexOfSourceRow(1, 2)).bold());
    EXPECT_FALSE(grid->CellFont(groups->index(0, 0)).bold());
    // The caption's node closes every reason, then opens every one; the ticks stay.
    const auto open = [&] { return int(grid->isExpanded(groups->index(0, 0))) + int(grid->isExpanded(groups->index(1, 0))); };
    // The helper counts the open groups, so 2 means both are open and 0 that neither is.
    ASSERT_EQ(open(), 2);
    // The middle of the first header section, where the node is drawn.
    const QPoint node(grid->header()->sectionSize(0) / 2, grid->header()->height() / 2);
    clickAt(grid->header()->viewport(), node);
    EXPECT_EQ(open(), 0);
    // Closing the groups must not lock the page.
    EXPECT_TRUE(f->pnlNotProcessed->isEnabled());
    clickAt(grid->header()->viewport(), node);
    EXPECT_EQ(open(), 2);
    EXPECT_EQ(SelectedDebItemIds(f->ViewModel()->DebItemDecorList()), (QList<int>{1, 3}));

    // "Anterior" without invoices: step 5.
    f->btnDebItemNotProcessedBack->click();
    // No invoice exists in this run, so the way back skips step 6.
    EXPECT_EQ(f->StepShown(), stDoc);
}

// Calls the client's methods directly, so the server's own refusals are met and not those of the
// screen. MakePayers(62, 3) gives March 2036 and three debits. The order matters: the line has to
// stay without an invoice through the first refusals, is then invoiced, and serves the later
// refusals in that state.
TEST_F(DebitDocuments, RefusalsOfTheDocumentMethods) {
    const TPayers payers = MakePayers(62, 3);
    const qint64 id = Answered(payers);
    ASSERT_GT(id, 0);
    // Owns the lists that ids builds. Each call returns a reference, which stays good while the
    // vector grows because it holds pointers to the lists.
    std::vector<std::unique_ptr<TDBList<TId>>> lists;
    // Turns plain ids into the list type the methods take. The list is kept in lists and its
    // entries in the arena, so both must outlive the call they are passed to.
    const auto ids = [&lists](const QList<qint64>& aIds, TObjectArena& aArena) -> const TDBList<TId>& {
        lists.push_back(std::make_unique<TDBList<TId>>());
        for (qint64 i : aIds) {
            auto* one = aArena.Make<TId>();
            one->SetId(qint32(i));
            lists.back()->Add(one);
        }
        return *lists.back();
    };
    TObjectArena arena;
    // The first accepted line of the run, used by nearly all the calls below.
    const qint64 line = Scalar(QStringLiteral("SELECT l.\"Id\" FROM \"DebItmD\" l JOIN \"DebItem\" i ON i.\"Id\" = l.\"DebItemId\" "
                                              "WHERE l.\"DebitId\" = ? AND i.\"ItemStateId\" = 1 ORDER BY l.\"Id\" LIMIT 1"),
                               {id})
                            .toLongLong();
    const qint64 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    const TSeries series = InvoiceSeries();
    // A series without direct debit, or a type it does not offer: nothing issued.
    auto r = TDBClientDirectDebit().InvoiceIssuance(qint32(company), ids({line}, arena), qint32(series.Sector->Id()), 999999);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Success());
    // The type id 999999 belongs to no type of the series, so the server asks for a document to be
    // chosen.
    EXPECT_EQ(r->MessageX(), QStringLiteral("Selecione o documento a emitir."));
    // A type the series offers that is no customer's invoice (the supplier's payment, the supplier's credit note): nothing issued.
    for (const qint64 type : {-220, -21}) {
        // Adds the type to the message of a failed check, as both passes run the same lines.
        SCOPED_TRACE(type);
        // Counted before the call, since earlier work has left documents of its own. The number
        // must be the same afterwards.
        const qint64 documents = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Documen\"")).toLongLong();
        r = TDBClientDirectDebit().InvoiceIssuance(qint32(company), ids({line}, arena), qint32(series.Sector->Id()), qint32(type));
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->Success());
        EXPECT_EQ(r->MessageX(), QStringLiteral("O documento escolhido não é uma fatura a cliente."));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Documen\"")).toLongLong(), documents);
        // The line itself must still be without an invoice too, or the issue below would be
        // refused.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DebItmD\" WHERE \"Id\" = ? AND \"ItemPPId\" IS NULL"), {line}).toInt(), 1);
    }
    // An accepted line twice: one invoice.
    r = TDBClientDirectDebit().InvoiceIssuance(qint32(company), ids({line, line}, arena), qint32(series.Sector->Id()), qint32(series.Type->Id()));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Success()) << r->MessageX().toStdString();
    // The same line given twice counts once, so no quota is invoiced two times by a doubled id.
    EXPECT_EQ(r->MessageX(), QStringLiteral("Foi emitida 1 fatura."));
    // Again: named as not awaiting an invoice.
    r = TDBClientDirectDebit().InvoiceIssuance(qint32(company), ids({line}, arena), qint32(series.Sector->Id()), qint32(series.Type->Id()));
    ASSERT_TRUE(r);
    // The first issue has linked the line to its invoice, which takes it out of those waiting.
    EXPECT_FALSE(r->Success());
    EXPECT_TRUE(r->MessageX().contains(QStringLiteral("não está por faturar"))) << r->MessageX().toStdString();
    // A credit note of another type than -3, and of a line not revoked.
    r = TDBClientDirectDebit().CreditNoteIssuance(qint32(company), ids({line}, arena), 0, 1, 0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->MessageX(), QStringLiteral("Tipo de documento inválido para notas de crédito."));
    r = TDBClientDirectDebit().CreditNoteIssuance(qint32(company), ids({line}, arena), 0, -3, 0);
    ASSERT_TRUE(r);
    // The type is right this time, but the line was never refunded, so there is nothing to credit.
    EXPECT_FALSE(r->Success());
    EXPECT_TRUE(r->MessageX().contains(QStringLiteral("não está por creditar"))) << r->MessageX().toStdString();
    // An authorisation without a reason.
    r = TDBClientDirectDebit().SetAuthorizedPerPay(ids({line}, arena), QStringLiteral("   "));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->MessageX(), QStringLiteral("Preencha o motivo."));

    // The invoice's e-mail: only to its own customer, and one with an e-mail.
    const qint64 document = Scalar(QStringLiteral("SELECT ii.\"InvoiceId\" FROM \"DebItmD\" l JOIN \"ItemPP\" ip ON ip.\"Id\" = l.\"ItemPPId\" "
                                                  "JOIN \"InvItem\" ii ON ii.\"Id\" = ip.\"InvItemId\" WHERE l.\"Id\" = ?"),
                                   {line})
                                .toLongLong();
    // The customer is read from the document itself and not guessed from the order of the payers.
    const qint64 owner = Scalar(QStringLiteral("SELECT \"EntityId\" FROM \"Documen\" WHERE \"Id\" = ?"), {document}).toLongLong();
    // Another payer of this test: the second when the first is the owner, else the first.
    const qint64 stranger = payers.Members.at(0) == owner ? payers.Members.at(1) : payers.Members.at(0);
    // The address is removed on purpose, so the request fails on the missing address though
    // document and customer match.
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"Email\" = NULL WHERE \"Id\" = ?"), {owner});
    r = TDBClientEmail().ScheduleInvoiceEmailForMember(qint32(owner), qint32(document));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->MessageX(), QStringLiteral("Entidade sem email!"));
    r = TDBClientEmail().ScheduleInvoiceEmailForMember(qint32(stranger), qint32(document));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Success());
    EXPECT_TRUE(r->MessageX().contains(QStringLiteral("não pertence a este cliente"))) << r->MessageX().toStdString();

    // Irrecoverable: a customer sent twice is changed once; one without a rejected debit is named.
    const qint64 rejected = Scalar(QStringLiteral("SELECT \"CustomId\" FROM \"DebItem\" WHERE \"DebitId\" = ? AND \"ItemStateId\" = 2"), {id}).toLongLong();
    // An id of 0 would mean that no debit of the run was rejected, and the next call would have no
    // valid customer.
    ASSERT_GT(rejected, 0);
    r = TDBClientCustom().SetPayMech(ids({rejected, rejected, owner}, arena));
    ASSERT_TRUE(r);
    // A mixed list is worked off in part: the rejected customer is changed, yet the result isn't a
    // success because the owner had to be left out.
    EXPECT_FALSE(r->Success());
    EXPECT_EQ(r->MessageX(), QStringLiteral("1 cliente alterado para numerário.\r\nSem cobrança rejeitada: %1").arg(owner));
    // One notice although the customer was in the list twice.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" n JOIN \"NotAcc\" a ON a.\"Id\" = n.\"Id\" WHERE n.\"EntityId\" = ? "
                                    "AND n.\"Description\" LIKE 'Cobrança por débito direto incobrável%'"),
                     {rejected})
                  .toInt(),
              1);
}

// Invoicing, the penalty and the credit notes answered "still working": the
// wait layer stays, the step's timer polls, and the run is read again at the end.
TEST_F(DebitDocumentsBusy, LongOperationsPollTheirStepsTimer) {
    // April 2036 and four debits that reach the bank, one of them rejected, so three wait for an
    // invoice.
    const TPayers payers = MakePayers(63, 4);
    qint64 id = 0;
    {
        // The answer of Create isn't checked, as this server doesn't wait for the work to end. The
        // run is found when the server is idle again: it is the one with the highest id.
        TViewModelDebitCRUD vm;
        Create(vm, payers);
        ASSERT_TRUE(WaitUntil([] { return !TDBClientDirectDebit().IsDirectDebitRunning(); }, 30000));
        id = Scalar(QStringLiteral("SELECT MAX(\"Id\") FROM \"Debit\"")).toLongLong();
    }
    // The run taken to the bank's answer on the server itself.
    RunOnServer([&](TVantorService& s) {
        // All in one transaction and in the order the run needs: prepared, exported, answered,
        // imported. Each step works on what the one before stored. Through the client each would
        // come back with "still working".
        TServerStore& store = s.Store();
        store.Begin();
        TObjectArena arena;
        ServerDebit::PrepareRun(store, id);
        ServerDebit::ExportRun(store, id, QDate::currentDate().addDays(10));
        TDBJsonSerializer reader(true);
        const auto* file = reader.FromJson<TDebitRequestFileZipView>(TJSONValue(ServerDebit::ReturnFileOf(store, id)));
        // Without a good return file there is nothing to import.
        ASSERT_TRUE(file && file->Success());
        ServerDebit::ImportRun(store, arena, id, file->RequestFileZip());
        store.Commit();
    });
    auto f = Open(id);
    ASSERT_TRUE(f);
    const TSeries series = InvoiceSeries();
    // The series is set on the view model directly, so the picker isn't needed here and the
    // confirmation can follow the click at once.
    f->ViewModel()->SetDocScSt(series.Link.get());
    // Runs a click while the gate stops the server's job at its start, so the screen is sure to
    // meet a busy server however fast the job would be. In that state the timer named by aPoll
    // must be polling and the wait layer up. Opening the gate lets the job end; the caller then
    // waits with Settled.
    const auto held = [&](const char* aPoll, const std::function<void()>& aClick) {
        TJobGate gate;
        aClick();
        // One job is held at the gate, so the click did reach the server.
        EXPECT_TRUE(WaitUntil([&] { return gate.Waiting() == 1; }));
        EXPECT_TRUE(WaitUntil([&] { return f->Poll(QString::fromLatin1(aPoll))->IsWaiting(); }, 30000)) << aPoll;
        EXPECT_TRUE(f->IsWaiting()) << aPoll << ": the wait layer stays while the server works";
        gate.Open();
    };
    f->ShowStep(stDoc);
    // Four debits less the one rejected.
    ASSERT_EQ(f->ViewModel()->DebItmDDecorForDocumentList().size(), 3);
    f->grdDebItmDForDocument->Header()->ToggleAll(0);
    held("tmrDebItmDForDocument", [&] {
        // Both clicks lie inside the held part, as the job starts with the second.
        f->btnProcessDebItmD->click();
        f->btnConfirmDocScSt->click();
    });
    ASSERT_TRUE(Settled(*f));
    EXPECT_TRUE(f->ViewModel()->DebItmDDecorForDocumentList().isEmpty()) << "read again once the server was idle";
    EXPECT_EQ(f->ViewModel()->IssuedDocumentList().size(), 3);

    f->ShowStep(stNotProcessed);
    // The one debit the bank rejected.
    ASSERT_EQ(f->ViewModel()->DebItemDecorList().size(), 1);
    f->ViewModel()->DebItemDecorList().at(0)->SetIsSelected(true);
    held("tmrDebItem", [&] {
        // The question comes before the job, so it can be answered while the gate is shut. For a
        // single debit it has a wording of its own, without a total.
        EXPECT_EQ(Penalty(*f, true), QStringLiteral("Será aplicada uma multa de %1 %2 ao débito selecionado. Um débito que já tem multa não volta a ser multado.")
                                         .arg(TFormatSettings::FixedText(5.0), TSysVarSettingsVantor::GetInstance().CurrencyCode()));
    });
    ASSERT_TRUE(Settled(*f));
    EXPECT_EQ(f->StepShown(), stNotProcessed) << "the pages stay as they were";
    // Taken from the list again and not from a row kept earlier, since the list was read anew.
    EXPECT_EQ(f->ViewModel()->DebItemDecorList().at(0)->Penality(), QStringLiteral("Sim"));

    // A refund of an invoiced debit, then its credit note.
    RunOnServer([&](TVantorService& s) {
        TServerStore& store = s.Store();
        store.Begin();
        TObjectArena arena;
        // The lowest accepted item; all accepted ones have been invoiced by now, so it is fit for
        // a refund.
        const qint64 item = ServerKit::FirstKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"DebItem\" WHERE \"DebitId\" = ? AND \"ItemStateId\" = 1"), {id});
        QByteArray request;
        {
            // Run returns a reference to a query, which is read and finished before the store is
            // used for the import.
            QSqlQuery& q = store.Run(QStringLiteral("SELECT \"RequestFile\" FROM \"Debit\" WHERE \"Id\" = ?"), {id});
            if (q.next()) request = q.value(0).toByteArray();
            q.finish();
        }
        // Built like the refund of the first test, with the message id from the run's request and
        // the debit named as "D", run, "I", item.
        const QByteArray xml = ServerSepa::WriteReturn(QStringLiteral("RB%1").arg(id), QDateTime::currentDateTime(), ServerSepa::RequestMessageId(request), 1,
                                                       39.9, {{QStringLiteral("D%1I%2").arg(id).arg(item), QStringLiteral("MD06")}});
        // The import takes a zip, so the XML goes in as its single entry.
        ServerDebit::ImportRun(store, arena, id, SysZip::ZipOneEntry(QStringLiteral("RB.xml"), xml));
        store.Commit();
    });
    // The import went past the screen, which still shows the old lists, so the run is read again.
    // Success and failure both set the flag: a failed read ends the wait and shows up in the size
    // check below.
    bool reloaded = false;
    f->ViewModel()->GetDebit(qint32(id), [&] { reloaded = true; }, [&](const QString&) { reloaded = true; });
    ASSERT_TRUE(WaitUntil([&] { return reloaded; }, 30000));
    // Clears ticks that were made on the lists before the new read.
    f->ResetGridSelections();
    f->ShowStep(stRevoked);
    ASSERT_EQ(f->ViewModel()->DebItmDDecorForDocumentRevokedList().size(), 1);
    f->grdDebItmDForDocumentRevoked->Header()->ToggleAll(0);
    // Third time the same check, now with the timer of step 8.
    held("tmrRevoked", [&] {
        f->btnDebItmDRevokedOpt->click();
        f->lbiCreditNote->click();
    });
    ASSERT_TRUE(Settled(*f));
    // The credited line has left the list, and the run is still done.
    EXPECT_TRUE(f->ViewModel()->DebItmDDecorForDocumentRevokedList().isEmpty());
    EXPECT_EQ(f->ViewModel()->DebitDecor()->DebitStateId(), TDebitState::dtsDone);
}
