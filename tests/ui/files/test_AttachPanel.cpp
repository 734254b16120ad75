// The contract templates: the file checks and the list's cells headless,
// and the panel as the club editor's maker makes it against the stand-in
// (the system rows read-only, a template added, edited, made inactive and
// found again with "Mostrar contratos inativos", a blank title refused).

#include "../ScreenStandIn.h"

#include "FilesTestSupport.h"

#include "Frame.Attach.h"
#include "Grid.View.h"
#include "Ui.Widgets.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Attach.h"
#include "iClubContractsTab.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QLabel>

namespace {

using FrameworkTest::PopupText;

// Writes the bytes and gives back the full path; the file is closed when the function returns.
// EXPECT is used because GoogleTest's ASSERT macros cannot be used in a function that returns a
// value.
QString AttachFile(const QTemporaryDir& aDir, const QString& aName, const QByteArray& aBytes) {
    QFile f(aDir.filePath(aName));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(aBytes);
    return f.fileName();
}

}  // namespace

TEST(AttachRules, LoadAttachChecksTheFile) {
    QTemporaryDir dir;
    TViewModelAttach vm;
    // LoadAttach fills the current record, so one is made first.
    vm.NewAttach();
    QString error;
    // The limit is 50 characters with the extension: 46 letters and ".pdf" make exactly 50 and
    // pass. The 47 letters in the list below make 51 and are refused.
    const QString fifty = QString(46, u'a') + QStringLiteral(".pdf");
    EXPECT_TRUE(vm.LoadAttach(AttachFile(dir, fifty, "%PDF-1.4 x"), error)) << error.toStdString();
    EXPECT_EQ(vm.Attach().FileName, fifty);
    EXPECT_EQ(vm.Attach().FileAttach, QByteArray("%PDF-1.4 x"));
    // Each entry pairs with the text at the same place in the array below. An empty file and one
    // that does not begin like a PDF get the same message, though both are named .pdf.
    const std::pair<QString, QByteArray> refused[] = {
        {QString(47, u'a') + QStringLiteral(".pdf"), "%PDF-1.4 x"},
        {QStringLiteral("vazio.pdf"), ""},
        {QStringLiteral("texto.pdf"), "not a pdf"},
    };
    const QString texts[] = {TViewModelAttach::NameTooLong, TViewModelAttach::LoadError, TViewModelAttach::LoadError};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(vm.LoadAttach(AttachFile(dir, refused[i].first, refused[i].second), error));
        EXPECT_EQ(error, texts[i]) << refused[i].first.toStdString();
    }
    // A path without a file gives the general load message too, not a text of its own.
    EXPECT_FALSE(vm.LoadAttach(dir.filePath(QStringLiteral("missing.pdf")), error));
    EXPECT_EQ(error, TViewModelAttach::LoadError);
}

TEST(AttachRules, SystemRowsAndCells) {
    // These two rows come from the code and not from the server, so their number, order and
    // negative ids are fixed.
    const QList<TViewModelAttach::TAttachRow> rows = TViewModelAttach::SystemRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].Id, -1);
    EXPECT_EQ(rows[0].Description, QStringLiteral("Ficha de Inscrição"));
    EXPECT_EQ(rows[1].Id, -2);
    EXPECT_EQ(rows[1].Description, QStringLiteral("Autorização de Débito Direto SEPA"));
    EXPECT_TRUE(rows[0].IsSystem() && rows[1].IsSystem());
    TViewModelAttach::TAttachRow r;
    // The badge needs both flags: online but inactive gives nothing, and setting Enabled to 1
    // alone makes it appear.
    r.Online = 1;
    r.Enabled = 0;
    EXPECT_TRUE(TViewModelAttach::OnlineBadge(r).isEmpty());
    r.Enabled = 1;
    EXPECT_TRUE(TViewModelAttach::OnlineBadge(r).contains(QStringLiteral("#00BAAD")));
    EXPECT_EQ(TViewModelAttach::EnabledDesc(1), QStringLiteral("Ativo"));
    EXPECT_EQ(TViewModelAttach::EnabledDesc(0), QStringLiteral("Inativo"));
    // The id -1 is shown to the user as DOC-1.
    EXPECT_TRUE(TViewModelAttach::IdLink(-1).contains(QStringLiteral(">DOC-1<")));
}

namespace {

class AttachPanel : public ScreenTest::TScreenStandIn {
protected:
    void SetUp() override {
        TScreenStandIn::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
    }
    void TearDown() override {
        FHost.reset();
        TScreenStandIn::TearDown();
    }
    // Makes the panel the way the club editor does, shows it and waits for its first load, so the
    // rows are there on return. Gives null when the maker returns another type; the tests stop on
    // that with ASSERT_TRUE.
    TFrameAttach* Open() {
        FHost = std::make_unique<QWidget>();
        FHost->resize(1000, 640);
        auto* panel = dynamic_cast<TFrameAttach*>(ClubContractsTab::Make(FHost.get(), TSysVarSettingsVantor::GetInstance().ClubId()));
        EXPECT_TRUE(panel);
        if (!panel) return nullptr;
        panel->resize(1000, 640);
        FHost->show();
        EXPECT_TRUE(FrameworkTest::WaitForTasks());
        return panel;
    }
    static bool Done(TFrameAttach* aPanel, const std::function<void()>& aAction) { return FilesTest::DoneAfter(aPanel, aAction); }
    // Gives the first row with that title, or -1. A row number holds only until the next reload,
    // so the tests look it up again after each one.
    static int RowOf(TFrameAttach* aPanel, const QString& aTitle) {
        for (int i = 0; i < aPanel->ViewModel()->RowCount(); ++i)
            if (aPanel->ViewModel()->Row(i)->Description == aTitle) return i;
        return -1;
    }
    std::unique_ptr<QWidget> FHost;
    QTemporaryDir FDir;
};

}  // namespace

TEST_F(AttachPanel, SystemRowsHeadTheListReadOnly) {
    TFrameAttach* panel = Open();
    ASSERT_TRUE(panel);
    QAbstractItemModelTester tester(panel->ViewModel()->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The two system rows and at least one stored template.
    ASSERT_GE(panel->ViewModel()->RowCount(), 3);
    EXPECT_EQ(panel->ViewModel()->Row(0)->Id, -1);
    EXPECT_EQ(panel->ViewModel()->Row(1)->Id, -2);
    // Active only at first: the seeded inactive template is not there.
    EXPECT_EQ(RowOf(panel, QStringLiteral("Regras da piscina (antigo)")), -1);
    // Row 1 is the system document with id -2.
    panel->grdData()->ClickLink(1, QStringLiteral("IdLink"));
    ASSERT_TRUE(panel->lytEdit()->IsOpen());
    // Shown whole, though longer than an editable title may be.
    EXPECT_EQ(panel->edDecription()->text(), QStringLiteral("Autorização de Débito Direto SEPA"));
    EXPECT_FALSE(panel->edDecription()->isEnabled());
    EXPECT_FALSE(panel->btnActive()->isEnabled());
    EXPECT_FALSE(panel->btnOnline()->isEnabled());
    // The warning tells why the fields are locked; for a stored template the same label is empty.
    EXPECT_EQ(panel->lblSystemDocWarning()->text(), TViewModelAttach::SystemWarning);
    EXPECT_FALSE(panel->btnSave()->isEnabled());
    panel->btnCloseEdit()->click();
    EXPECT_FALSE(panel->lytEdit()->IsOpen());
}

TEST_F(AttachPanel, AddEditMakeInactiveAndFindItWithTheSwitch) {
    TFrameAttach* panel = Open();
    ASSERT_TRUE(panel);
    const QString pdf = AttachFile(FDir, QStringLiteral("Contrato PT.pdf"), "%PDF-1.4\n%%EOF\n");
    // Takes the place of the file dialog, which would otherwise wait for a user.
    panel->SetOpenPicker([pdf] { return pdf; });
    // The editor opens only after the picked file has passed its checks. Both switches start on,
    // and Save waits for a title.
    panel->btnAddAttach()->click();
    ASSERT_TRUE(panel->lytEdit()->IsOpen());
    EXPECT_TRUE(panel->btnActive()->isChecked());
    EXPECT_TRUE(panel->btnOnline()->isChecked());
    EXPECT_FALSE(panel->btnSave()->isEnabled());
    // A title of blanks is refused before anything is sent.
    QTest::keyClicks(panel->edDecription(), QStringLiteral("   "));
    // The button reacts to any text, blanks included. The blank title is caught only on the click,
    // and the editor stays open so that it can be corrected.
    EXPECT_TRUE(panel->btnSave()->isEnabled());
    panel->btnSave()->click();
    EXPECT_EQ(PopupText(*panel, TfrFrame::TBasePopup::Info), TViewModelAttach::BlankTitle);
    EXPECT_TRUE(panel->lytEdit()->IsOpen());
    panel->edDecription()->clear();
    QTest::keyClicks(panel->edDecription(), QStringLiteral("Contrato PT"));
    // Done starts listening before the click, so an end that comes at once is not missed.
    ASSERT_TRUE(Done(panel, [&] { panel->btnSave()->click(); }));
    // The end of the save and the refreshed list are two events, so the row is waited for by
    // itself.
    ASSERT_TRUE(FrameworkTest::WaitUntil([&] { return RowOf(panel, QStringLiteral("Contrato PT")) >= 0; }));
    int row = RowOf(panel, QStringLiteral("Contrato PT"));
    EXPECT_EQ(panel->ViewModel()->Row(row)->Online, 1);

    // Edit: inactive now; it leaves the active list.
    panel->grdData()->ClickLink(row, QStringLiteral("IdLink"));
    ASSERT_TRUE(panel->lytEdit()->IsOpen());
    EXPECT_TRUE(panel->edDecription()->isEnabled());
    EXPECT_TRUE(panel->lblSystemDocWarning()->text().isEmpty());
    // The switch was on, so one click turns it off; nothing is sent until Save.
    panel->btnActive()->click();
    EXPECT_FALSE(panel->btnActive()->isChecked());
    ASSERT_TRUE(Done(panel, [&] { panel->btnSave()->click(); }));
    ASSERT_TRUE(FrameworkTest::WaitUntil([&] { return RowOf(panel, QStringLiteral("Contrato PT")) < 0; }));

    // "Mostrar contratos inativos" reloads with the inactive ones.
    ASSERT_TRUE(Done(panel, [&] { panel->btnEnabledAttach()->click(); }));
    EXPECT_FALSE(panel->ShowsActiveOnly());
    // The reload brought in more rows, so the earlier number may now point to another one.
    row = RowOf(panel, QStringLiteral("Contrato PT"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(panel->ViewModel()->Row(row)->Enabled, 0);
    // Online but inactive: no badge.
    EXPECT_TRUE(TViewModelAttach::OnlineBadge(*panel->ViewModel()->Row(row)).isEmpty());
    EXPECT_GE(RowOf(panel, QStringLiteral("Regras da piscina (antigo)")), 0);
}

TEST_F(AttachPanel, AFileThatIsNotAPdfIsRefusedInTheErrorPopup) {
    TFrameAttach* panel = Open();
    ASSERT_TRUE(panel);
    // The name ends in .pdf but the bytes do not begin like one: the content decides, not the
    // extension.
    const QString text = AttachFile(FDir, QStringLiteral("nota.pdf"), "só texto");
    panel->SetOpenPicker([text] { return text; });
    panel->btnAddAttach()->click();
    // The refusal comes before the editor opens, so no half-filled record is left on the screen.
    // It uses the Error popup, while a blank title uses the Info one.
    EXPECT_FALSE(panel->lytEdit()->IsOpen());
    EXPECT_EQ(PopupText(*panel, TfrFrame::TBasePopup::Error), TViewModelAttach::LoadError);
}
