// The SAF-T screen offscreen against the stand-in, built as the program
// builds it where the clock does not matter: the list and its count, the
// peak-hours warning (first load only; before the new-file form), the
// confirmation by end date, the filter's message, the waiting layer that
// polls while another generation runs, and the support login's send form.

#include "SaftTestSupport.h"

#include "Frame.MyDialog.h"
#include "Frame.Saft.Search.h"
#include "Frame.SearchParts.h"
#include "Grid.View.h"
#include "SaftDecor.h"
#include "Screen.Factory.h"
#include "SysVarRestConnection.h"
#include "Ui.Widgets.h"
#include "ViewModel.Saft.Search.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <thread>

namespace {

using namespace SaftTest;
using TPopup = TfrFrame::TBasePopup;

TFrameSaftSearch::TClock ClockAt(int aHour, int aMinute = 0) {
    return [aHour, aMinute] { return QDateTime(QDate(2026, 3, 10), QTime(aHour, aMinute)); };
}

// Another user's generation on a thread of its own, ended with the test
// (the gate opened first, so it never waits on a held generation).
class TOtherGeneration {
public:
    TOtherGeneration(TGenerationGate& aGate, const TSaft* aSaft) : FGate(aGate) {
        FThread = std::thread([aSaft] {
            try {
                TDBClientSaft().GenerateSAFTFile(aSaft);
            } catch (...) {
            }
        });
    }
    ~TOtherGeneration() { Join(); }
    void Join() {
        FGate.Open();
        if (FThread.joinable()) FThread.join();
    }

private:
    TGenerationGate& FGate;
    std::thread FThread;
};

class SaftFrame : public TSaftStandIn {
protected:
    void TearDown() override {
        TFrameSaftSearch::SetSaveDialog({});
        TSaftStandIn::TearDown();
    }
    static std::unique_ptr<TFrameSaftSearch> Open(TFrameSaftSearch::TClock aClock) {
        auto f = std::make_unique<TFrameSaftSearch>(nullptr, TFrameSaftSearch::TExportShortcut{}, std::move(aClock));
        f->resize(1200, 700);
        f->show();
        EXPECT_TRUE(WaitForTasks());
        return f;
    }
    static void Click(QWidget* aParent, const char* aName) {
        auto* b = aParent->findChild<QAbstractButton*>(QString::fromLatin1(aName));
        ASSERT_NE(b, nullptr) << aName;
        b->click();
    }
    static bool Shown(QWidget* aParent, const char* aName) {
        auto* w = aParent->findChild<QWidget*>(QString::fromLatin1(aName));
        return w && w->isVisible();
    }
};

// The screen while a generation is held: the stand-in answers "still
// working" after its short window.
class SaftFrameHeld : public SaftFrame {
public:
    static void SetUpTestSuite() { StartSuite(kHeldAnswerSeconds); }
};

TEST_F(SaftFrame, OpensFromTheProgramsFactoryWithTheList) {
    // The filter starts a year back and ends with the month: last month's
    // file lies in it on any day (the demo's files lie around its own day).
    const QDate today = QDate::currentDate();
    const QDate lastMonth = QDate(today.year(), today.month(), 1).addMonths(-1);
    {
        TObjectArena arena;
        auto* saft = arena.Make<TSaft>();
        saft->SetStartDate(TDateTime::FromDate(lastMonth));
        saft->SetEndDate(TDateTime::FromDate(lastMonth.addMonths(1).addDays(-1)));
        saft->SetSaftTypeId(int(TSaftType::stSalesInvoice));
        auto* company = arena.Make<TCompany>();
        company->SetId(CompanyId());
        saft->SetCompanyId(company);
        const auto made = TDBClientSaft().GenerateSAFTFile(saft);
        ASSERT_NE(made, nullptr);
        ASSERT_TRUE(made->Success()) << made->MessageX().toStdString();
    }
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameSaftSearch"));
    ASSERT_NE(entry, nullptr) << "the program registers the screen";
    QWidget host;
    TScreenHost h;
    h.Container = &host;
    TfrFrame* frame = entry->Make(h, TScreenArgs());
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(WaitForTasks());
    auto* count = frame->findChild<QLabel*>(QStringLiteral("lblSaftCount"));
    ASSERT_NE(count, nullptr);
    const int listed = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Saft\" WHERE \"CompanyId\" = ? AND \"EndDate\" >= ? AND \"StartDate\" <= ?"),
                              {CompanyId(), TDateTime::FromDate(today.addMonths(-12)).Ms(),
                               TDateTime::FromDate(QDate(today.year(), today.month(), today.daysInMonth())).AddMs(TDateTime::MsPerDay - 1).Ms()})
                           .toInt();
    EXPECT_GT(listed, 0);
    EXPECT_EQ(count->text(), TViewModelSaftSearch::CountText(listed));
    auto* grid = frame->findChild<TDataGrid*>(QStringLiteral("grdData"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GridModel()->ColumnOfField(grid->GridModel()->FieldIndex(QStringLiteral("SendSaft"))), -1)
        << "the send column is the support login's";
    EXPECT_TRUE(grid->isEnabled());
}

TEST_F(SaftFrame, PeakWarningOnTheFirstLoadOnly) {
    auto evening = Open(ClockAt(18, 30));
    EXPECT_TRUE(evening->gplWarnigBck->isVisible());
    Click(evening.get(), "btnCloseWarning");
    EXPECT_FALSE(evening->gplWarnigBck->isVisible());
    EXPECT_FALSE(evening->gplSaftExportCrudBck->isVisible()) << "closing it after a load opens nothing";
    evening->Reload();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(evening->gplWarnigBck->isVisible());

    auto night = Open(ClockAt(21, 0));
    EXPECT_FALSE(night->gplWarnigBck->isVisible());
}

TEST_F(SaftFrame, NewAtPeakWarnsOncePerScreenThenOpensTheForm) {
    // Opened before the evening: the load says nothing; "Novo" in the evening warns first.
    QTime now(16, 59);
    auto f = Open([&now] { return QDateTime(QDate(2026, 3, 10), now); });
    EXPECT_FALSE(f->gplWarnigBck->isVisible());
    now = QTime(19, 0);
    Click(f.get(), "btnAdd");
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(f->gplWarnigBck->isVisible());
    EXPECT_FALSE(f->gplSaftExportCrudBck->isVisible());
    // Escape goes on as the close button does.
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_FALSE(f->gplWarnigBck->isVisible());
    EXPECT_TRUE(f->gplSaftExportCrudBck->isVisible());
    EXPECT_TRUE(f->rdbSalesInvoice->isChecked());
    // "Auditoria" sets the wrapper's type; closing the form puts "Mensal" back.
    f->rdbGlobal->click();
    EXPECT_EQ(f->ViewModel()->SaftDecor()->SaftTypeId(), int(TSaftType::stGlobal));
    Click(f.get(), "btnCancel");
    EXPECT_FALSE(f->gplSaftExportCrudBck->isVisible());
    EXPECT_TRUE(f->rdbSalesInvoice->isChecked());
    // Said once: the next "Novo" opens the form at once, and Escape closes it.
    Click(f.get(), "btnAdd");
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(f->gplWarnigBck->isVisible());
    ASSERT_TRUE(f->gplSaftExportCrudBck->isVisible());
    QTest::keyClick(f->mmComment, Qt::Key_Escape);
    EXPECT_FALSE(f->gplSaftExportCrudBck->isVisible());
}

TEST_F(SaftFrame, DownloadAtPeakWarnsThenSavesTheFile) {
    QTime now(16, 0);
    auto f = Open([&now] { return QDateTime(QDate(2026, 3, 10), now); });
    now = QTime(18, 0);
    QTemporaryDir dir;
    QString offered;
    TFrameSaftSearch::SetSaveDialog([&](QWidget*, const QString& aName) {
        offered = aName;
        return dir.filePath(QStringLiteral("saft"));  // the suffix comes from the dialog's default
    });
    ASSERT_TRUE(f->grdData->HasDataRows());
    const TSaft* first = f->ViewModel()->SaftModel()->Row(0);
    ASSERT_NE(first, nullptr);
    const QString expected = TViewModelSaftSearch::DefaultFileName(QStringLiteral("509999999"), first->StartDate().ToQDateTime(),
                                                                  first->EndDate().ToQDateTime());
    f->grdData->ClickLink(0, QStringLiteral("Detail"));
    EXPECT_TRUE(f->gplWarnigBck->isVisible()) << "the download waits for the warning";
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(offered.isEmpty());
    Click(f.get(), "btnCloseWarning");
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(offered, expected);
    EXPECT_TRUE(f->IsPopupOpen(TPopup::Info));
    QFile saved(dir.filePath(QStringLiteral("saft.xml")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(SchemaErrors(saved.readAll()), QString());
    EXPECT_FALSE(f->gplWaitMessage->isVisible());
    // Said once per screen: the next download goes on at once.
    f->Popup(TPopup::Info)->Close();
    offered.clear();
    f->grdData->ClickLink(0, QStringLiteral("Detail"));
    EXPECT_FALSE(f->gplWarnigBck->isVisible());
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(offered, expected);
}

TEST_F(SaftFrame, ConfirmationByEndDate) {
    auto f = Open(ClockAt(10));
    int dialogs = 0;
    TFrameSaftSearch::SetSaveDialog([&](QWidget*, const QString& aName) {
        ++dialogs;
        EXPECT_TRUE(aName.startsWith(QStringLiteral("509999999_"))) << aName.toStdString();
        return QString();  // cancelled
    });
    Click(f.get(), "btnAdd");
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(f->gplSaftExportCrudBck->isVisible());

    // Ending today: asks first, with the date; "Não" goes back without a file.
    const int before = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Saft\"")).toInt();
    const int listed = int(f->ViewModel()->SaftList().size());
    f->deStartPeriod->setDate(QDate(2026, 3, 1));
    f->deEndPeriod->setDate(QDate(2026, 3, 10));
    Click(f.get(), "btnConfirm");
    ASSERT_TRUE(f->IsQuestionOpen());
    auto* dialog = f->findChild<TFrameMyDialog*>(QStringLiteral("dlgConfirmGenerateSaft"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->MessageInfo(), TViewModelSaftSearch::ConfirmationText(QDate(2026, 3, 10)));
    dialog->btn2->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Saft\"")).toInt(), before);

    // A start after the end is refused on the form.
    f->deStartPeriod->setDate(QDate(2026, 3, 9));
    f->deEndPeriod->setDate(QDate(2026, 3, 2));
    Click(f.get(), "btnConfirm");
    EXPECT_FALSE(f->IsQuestionOpen());
    EXPECT_TRUE(f->IsPopupOpen(TPopup::Info));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Saft\"")).toInt(), before);
    f->AutoHideDialog();

    // Ending yesterday: generated at once; the save dialog cancelled saves
    // nothing and says nothing; the list is loaded again with the new record.
    f->deStartPeriod->setDate(QDate(2026, 3, 2));
    f->deEndPeriod->setDate(QDate(2026, 3, 9));
    Click(f.get(), "btnConfirm");
    EXPECT_FALSE(f->IsQuestionOpen());
    ASSERT_TRUE(WaitForTasks(150000));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(f->IsPopupOpen(TPopup::Info));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Saft\"")).toInt(), before + 1);
    // The list shows the company's records: one more than before.
    EXPECT_EQ(f->lblSaftCount->text(), TViewModelSaftSearch::CountText(listed + 1));
}

TEST_F(SaftFrame, FilterEndingBeforeItsStartKeepsTheList) {
    auto f = Open(ClockAt(10));
    const QString count = f->lblSaftCount->text();
    ASSERT_NE(count, TViewModelSaftSearch::CountText(0));
    f->deBeginDate->setDate(QDate(2026, 3, 1));
    f->deEndDate->setDate(QDate(2026, 2, 1));
    Click(f.get(), "btnFilterMaster");
    Click(f.get(), "btnSearch");
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(f->IsPopupOpen(TPopup::Info));
    EXPECT_EQ(f->lblSaftCount->text(), count);
    EXPECT_GT(f->ViewModel()->SaftList().size(), 0u);
}

TEST_F(SaftFrameHeld, WaitsWhileAnotherGenerationRunsThenOpensTheForm) {
    TGenerationGate gate;
    // Another user's generation, held on the server.
    TObjectArena arena;
    auto* saft = arena.Make<TSaft>();
    saft->SetStartDate(TDateTime::EncodeDateTime(2026, 1, 1));
    saft->SetEndDate(TDateTime::EncodeDateTime(2026, 1, 31));
    saft->SetSaftTypeId(1);
    auto* company = arena.Make<TCompany>();
    company->SetId(CompanyId());
    saft->SetCompanyId(company);
    TOtherGeneration other(gate, saft);
    ASSERT_TRUE(WaitUntil([&] { return gate.Waiting() == 1; }));

    auto f = Open(ClockAt(10));
    EXPECT_TRUE(f->gplWaitMessage->isVisible()) << "the load waits too";
    f->tmrLoadSafts->setInterval(50);
    f->tmrNewSaft->setInterval(50);
    Click(f.get(), "btnAdd");
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(f->gplWaitMessage->isVisible());
    EXPECT_EQ(f->lblWaitMessage->text(), QStringLiteral("SAFT em processamento. Por favor aguarde"));
    EXPECT_TRUE(f->tmrNewSaft->isActive());
    gate.Open();
    other.Join();
    ASSERT_TRUE(WaitUntil([&] { return f->gplSaftExportCrudBck->isVisible(); }, 20000)) << "the form opens by itself";
    EXPECT_FALSE(f->gplWaitMessage->isVisible());
    ASSERT_TRUE(WaitForTasks());
}

TEST_F(SaftFrameHeld, CancelStopsWaiting) {
    TGenerationGate gate;
    TObjectArena arena;
    auto* saft = arena.Make<TSaft>();
    saft->SetStartDate(TDateTime::EncodeDateTime(2026, 1, 1));
    saft->SetEndDate(TDateTime::EncodeDateTime(2026, 1, 31));
    saft->SetSaftTypeId(0);
    auto* company = arena.Make<TCompany>();
    company->SetId(CompanyId());
    saft->SetCompanyId(company);
    TOtherGeneration other(gate, saft);
    ASSERT_TRUE(WaitUntil([&] { return gate.Waiting() == 1; }));
    auto f = Open(ClockAt(10));
    ASSERT_TRUE(f->gplWaitMessage->isVisible());
    Click(f.get(), "btnCancelWait");
    EXPECT_FALSE(f->gplWaitMessage->isVisible());
    EXPECT_FALSE(f->tmrLoadSafts->isActive());
    gate.Open();
    other.Join();
}

TEST_F(SaftFrameHeld, PollingGivesUpAfterSixFailedQuestions) {
    TGenerationGate gate;
    TObjectArena arena;
    auto* saft = arena.Make<TSaft>();
    saft->SetStartDate(TDateTime::EncodeDateTime(2026, 1, 1));
    saft->SetEndDate(TDateTime::EncodeDateTime(2026, 1, 31));
    saft->SetSaftTypeId(1);
    auto* company = arena.Make<TCompany>();
    company->SetId(CompanyId());
    saft->SetCompanyId(company);
    TOtherGeneration other(gate, saft);
    ASSERT_TRUE(WaitUntil([&] { return gate.Waiting() == 1; }));
    auto f = Open(ClockAt(10));
    ASSERT_TRUE(f->gplWaitMessage->isVisible());
    f->tmrLoadSafts->setInterval(20);
    // The server stops answering: every question fails.
    auto& rest = TSysVarRestConnection::GetInstance();
    const int port = rest.Port();
    rest.SetPort(1);
    const bool gaveUp = WaitUntil([&] { return !f->gplWaitMessage->isVisible(); }, 30000);
    rest.SetPort(port);
    ASSERT_TRUE(gaveUp) << "polling never gave up";
    EXPECT_TRUE(f->IsPopupOpen(TPopup::Error));
    EXPECT_FALSE(f->tmrLoadSafts->isActive());
    ASSERT_TRUE(WaitForTasks());
    other.Join();
}

TEST_F(SaftFrame, SupportLoginSendsAndValidates) {
    TestSupport::TDeploymentScope support({{"SupportLogin", Login().toUtf8()}});
    auto f = Open(ClockAt(10));
    TDataGrid* grid = f->grdData;
    const int sendField = grid->GridModel()->FieldIndex(QStringLiteral("SendSaft"));
    ASSERT_GE(grid->GridModel()->ColumnOfField(sendField), 0) << "the support login sees the send column";
    ASSERT_TRUE(grid->HasDataRows());
    grid->ClickLink(0, QStringLiteral("SendSaft"));
    ASSERT_TRUE(f->gplSendSAFT->isVisible());

    // "Validar": operation 0; the result shows and the password is not kept.
    f->edUsername->setText(QString::fromLatin1(FakeTaxAuthority::User));
    f->edPassword->setText(QString::fromLatin1(FakeTaxAuthority::Password));
    Click(f.get(), "btnValidate");
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(gTax->Last().Operation, QByteArray("validate"));
    EXPECT_TRUE(f->gplSendSaftInfo->isVisible());
    EXPECT_EQ(f->mmSendSaftInfo->toPlainText(), QStringLiteral("Ficheiro validado sem erros."));
    EXPECT_TRUE(f->edPassword->text().isEmpty());
    Click(f.get(), "btnSendSaftInfoOk");
    EXPECT_FALSE(f->gplSendSaftInfo->isVisible());

    // "Enviar" with a wrong password: operation 1, the refusal shown.
    grid->ClickLink(0, QStringLiteral("SendSaft"));
    f->edPassword->setText(QStringLiteral("errada"));
    Click(f.get(), "btnSend");
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(gTax->Last().Operation, QByteArray("submit"));
    EXPECT_TRUE(f->IsPopupOpen(TPopup::Info));
    EXPECT_TRUE(f->gplSendSAFT->isVisible()) << "the form stays for another try";
    EXPECT_TRUE(f->edPassword->text().isEmpty());
    // Closing the form clears what was typed.
    f->edPassword->setText(QStringLiteral("x"));
    Click(f.get(), "btnCloseSendSAFT");
    EXPECT_TRUE(f->edPassword->text().isEmpty());
}

// The proposed period shows as the record holds it, and a date typed is
// the date kept, on a computer far from UTC either way (a date box works in
// UTC: converted into it, the dates moved a day).
TEST_F(SaftFrame, ThePeriodShowsAsHeldFarFromUtc) {
    const QByteArray zone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    for (const char* tz : {"XXX-17", "XXX+11", "UTC"}) {
        SCOPED_TRACE(tz);
        qputenv("TZ", tz);
        tzset();
        auto f = Open(ClockAt(10));
        Click(f.get(), "btnAdd");
        ASSERT_TRUE(WaitForTasks());
        const TSaftDecor* decor = f->ViewModel()->SaftDecor();
        ASSERT_NE(decor, nullptr);
        EXPECT_EQ(f->deStartPeriod->date(), decor->StartDate().date());
        EXPECT_EQ(f->deEndPeriod->date(), decor->EndDate().date());
        EXPECT_EQ(decor->StartDate().date().day(), 1);
        f->deStartPeriod->setDate(QDate(2026, 2, 1));
        f->deEndPeriod->setDate(QDate(2026, 2, 28));
        EXPECT_EQ(decor->StartDate().date(), QDate(2026, 2, 1));
        EXPECT_EQ(decor->EndDate().date(), QDate(2026, 2, 28));
    }
    if (hadZone) qputenv("TZ", zone);
    else qunsetenv("TZ");
    tzset();
}

}  // namespace
