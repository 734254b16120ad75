// The photo archive browser, the digital archive and the sales map: their
// rules headless, and the screens as the program's makers and factory make
// them against the stand-in (a photo archive tree in its files folder, the
// SAF-T records in the archive's states, the sales of the demo).

#include "../ScreenStandIn.h"
#include "../framework/FrameworkTestGate.h"

#include "DB.Client.Saft.h"
#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "FakeHttpServer.h"
#include "Frame.ArchiveDownload.h"
#include "Ui.GlyphButton.h"
#include "Frame.DigitalSearch.h"
#include "Frame.FileView.Search.h"
#include "Frame.MyDialog.h"
#include "Frame.ReportPreview.h"
#include "Frame.SalesMapV2.h"
#include "Grid.View.h"
#include "Server.BackgroundJob.h"
#include "methods/Server.Methods.Saft.h"
#include "Server.PhotoArchive.h"
#include "Sys.PrintedFile.h"
#include "Sys.VarSettingsVantor.h"
#include "Sys.Zip.h"
#include "TestSupport.h"
#include "Ui.Widgets.h"
#include "ViewModel.DigitalArchive.Search.h"
#include "ViewModel.FileView.Search.h"
#include "ViewModel.SalesMapV2.h"
#include "iPhotoArchive.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace {

using FrameworkTest::PopupText;
using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

// ---------------------------------------------------------------- rules

TEST(FilesArchivesRules, PhotoArchiveTitleAndCounter) {
    // Every run of three dots is cut and nothing is put in its place: "a......b" holds two runs
    // and becomes "ab", and "Core... e" keeps the one space that followed the dots. An empty
    // title, which is the root, leaves the caption with its trailing space.
    const struct {
        const char* Title;
        const char* Shown;
    } cases[] = {
        {"", "ARQUIVO DE FOTOS "},
        {"Peito", "ARQUIVO DE FOTOS Peito"},
        {"Core... e abdominais", "ARQUIVO DE FOTOS Core e abdominais"},
        {"a......b", "ARQUIVO DE FOTOS ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TViewModelFileViewSearch::TitleText(QString::fromUtf8(c.Title)), QString::fromUtf8(c.Shown)) << c.Title;
    EXPECT_EQ(TViewModelFileViewSearch::CounterText(0), QStringLiteral("0 fotos associadas"));
    EXPECT_EQ(TViewModelFileViewSearch::CounterText(12), QStringLiteral("12 fotos associadas"));
}

TEST(FilesArchivesRules, DigitalArchiveStatesAndClicks) {
    using TVM = TViewModelDigitalArchiveSearch;
    using TClick = TVM::TClick;
    const QString extract = QStringLiteral("<a href=\"7\"><font color=\"#123456\"><b>Extrair arquivo  </b></font></a>");
    const QString download = QStringLiteral("<a href=\"7\"><font color=\"#123456\"><b>Descarregar  </b></font></a>");
    // Indexed by the archive state. State 1 is waiting and has no link, state 2 is ready and
    // offers the download, while 0, 3, 4 and 5 offer the extraction. States 6 and 7 lie beyond the
    // table and give an empty cell instead of failing.
    const QString texts[] = {extract, QStringLiteral("Aguarda extração  "), download, extract, extract, extract, QString(), QString()};
    const QString link = QStringLiteral("http://127.0.0.1:8212/arquivo/a.zip");
    // The same address goes in for each state, which shows that only state 2 looks at it.
    for (int state = 0; state < 8; ++state) EXPECT_EQ(TVM::ArchiveAction(state, 7, QStringLiteral("#123456"), link), texts[state]) << state;
    // Ready, but the server withholds the address from a login without the permission: said, no link.
    for (const QString& none : {QString(), QStringLiteral("  ")}) {
        // An address of blanks counts as no address, the same as an empty one.
        EXPECT_EQ(TVM::ArchiveAction(2, 7, QStringLiteral("#123456"), none), TVM::NoAccessText);
        EXPECT_FALSE(TVM::NoAccessText.contains(QLatin1String("<a ")));
    }
    // The state decides first and the link matters only in state 2. There it is trimmed, a blank
    // one does nothing, http and https download, and any other scheme or a bare file name is only
    // shown. An open question turns a second click on an extraction link into a close, but does
    // not hold back a download.
    const struct {
        int State;
        const char* Link;
        bool QuestionOpen;
        TClick Click;
    } clicks[] = {
        {0, "", false, TClick::AskExtraction},
        {0, "", true, TClick::CloseQuestion},
        {3, "", false, TClick::AskExtraction},
        {5, "", false, TClick::AskExtraction},
        {1, "", false, TClick::Nothing},           // waiting: no link
        {6, "", false, TClick::Nothing},           // a state of the server's beyond the table
        {2, "   ", false, TClick::Nothing},        // ready, the link blank
        {2, " https://arquivo.exemplo.pt/a.zip ", true, TClick::Download},
        {2, "http://127.0.0.1:8212/arquivo/a.zip", false, TClick::Download},
        // Nothing here fetches these: the address is shown to be copied.
        {2, "file:///etc/passwd", false, TClick::ShowLink},
        {2, "javascript:alert(1)", false, TClick::ShowLink},
        {2, "ftp://arquivo.exemplo.pt/a.zip", false, TClick::ShowLink},
        {2, "arquivo.zip", false, TClick::ShowLink},
    };
    for (const auto& c : clicks)
        EXPECT_EQ(TVM::ClickOf(c.State, QString::fromLatin1(c.Link), c.QuestionOpen), c.Click) << c.State << " " << c.Link;
    EXPECT_EQ(TVM::ArchiveUrl(QStringLiteral(" https://a.pt/x.zip ")), QUrl(QStringLiteral("https://a.pt/x.zip")));

    // Where a ready archive is fetched from: the report server's own
    // addresses from that server as the program reaches it, with the
    // session; any other as it is, without.
    const struct {
        const char* Link;
        const char* Report;
        const char* Url;
        bool WithSession;
    } sources[] = {
        {"http://127.0.0.1:8212/arquivo/a.zip", "http://127.0.0.1:8212", "http://127.0.0.1:8212/arquivo/a.zip", true},
        // The server bound to every address names itself by loopback; the program reaches it by the LAN's name.
        {"http://127.0.0.1:8212/arquivo/a.zip", "http://servidor.clube.lan:8212", "http://servidor.clube.lan:8212/arquivo/a.zip", true},
        {"http://SERVIDOR.clube.lan:8212/arquivo/a.zip?x=1#y", "http://servidor.clube.lan:8212", "http://servidor.clube.lan:8212/arquivo/a.zip", true},
        {"https://nuvem.pt/api/arquivo/a.zip", "https://nuvem.pt/api", "https://nuvem.pt/api/arquivo/a.zip", true},
        // Another port, host or folder: not the report server's; fetched without the session.
        {"http://127.0.0.1:9999/arquivo/a.zip", "http://127.0.0.1:8212", "http://127.0.0.1:9999/arquivo/a.zip", false},
        {"http://outro.pt:8212/arquivo/a.zip", "http://servidor.clube.lan:8212", "http://outro.pt:8212/arquivo/a.zip", false},
        {"http://127.0.0.1:8212/outra/a.zip", "http://127.0.0.1:8212", "http://127.0.0.1:8212/outra/a.zip", false},
        {"https://arquivo.exemplo.pt/arquivo/a.zip", "http://127.0.0.1:8212", "https://arquivo.exemplo.pt/arquivo/a.zip", false},
        {"https://nuvem.pt/arquivo/a.zip", "https://nuvem.pt/api", "https://nuvem.pt/arquivo/a.zip", false},
        {"ftp://127.0.0.1:8212/arquivo/a.zip", "http://127.0.0.1:8212", "", false},
    };
    for (const auto& c : sources) {
        const TVM::TArchiveSource source = TVM::SourceOf(QString::fromLatin1(c.Link), QUrl(QString::fromLatin1(c.Report)));
        EXPECT_EQ(source.Url.toString(), QString::fromLatin1(c.Url)) << c.Link << " on " << c.Report;
        EXPECT_EQ(source.WithSession, c.WithSession) << c.Link << " on " << c.Report;
    }

    TSaft saft;
    saft.SetStartDate(TDateTime::FromDate(2025, 12, 1));
    saft.SetEndDate(TDateTime::FromDate(2025, 12, 31));
    EXPECT_EQ(TVM::ArchiveFileName(saft), QStringLiteral("Arquivo_Digital_01-12-2025_31-12-2025.zip"));
    EXPECT_EQ(TVM::PeriodText(saft), QStringLiteral("Período: 01-12-2025 a 31-12-2025"));
    // A total of -1 means the size is not known: the percentage is then -1 and the text leaves out
    // the "de" part. Units step by 1024, so 1536 bytes read "1,5 kB", and 512 kB of 2 MB is 25
    // percent.
    const struct {
        qint64 Received, Total;
        int Percent;
        const char* Text;
    } progress[] = {
        {0, -1, -1, "A descarregar: 0 bytes"},
        {1536, -1, -1, "A descarregar: 1,5 kB"},
        {512 * 1024, 2 * 1024 * 1024, 25, "A descarregar: 512,0 kB de 2,0 MB"},
        {3 * 1024 * 1024, 3 * 1024 * 1024, 100, "A descarregar: 3,0 MB de 3,0 MB"},
    };
    // A default-constructed QLocale holds the current default. The decimal comma in the expected
    // texts comes from the default locale, so Portuguese is set for the loop and the former one
    // put back after it. The loop uses EXPECT only, so a failed row cannot return before the
    // restore.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    for (const auto& p : progress) {
        EXPECT_EQ(TVM::ProgressPercent(p.Received, p.Total), p.Percent) << p.Text;
        EXPECT_EQ(TVM::ProgressText(p.Received, p.Total), QString::fromUtf8(p.Text));
    }
    QLocale::setDefault(before);
    // 401, 403 and 404 have sentences of their own, since the user can act on each in a different
    // way; 500 shows the general sentence with the code in it.
    EXPECT_TRUE(TVM::StatusFailedText(404).contains(QStringLiteral("já não está disponível")));
    EXPECT_EQ(TVM::StatusFailedText(500), QStringLiteral("O servidor não entregou o arquivo (código 500)."));
    EXPECT_TRUE(TVM::StatusFailedText(401).contains(QStringLiteral("sessão")));
    EXPECT_TRUE(TVM::StatusFailedText(403).contains(QStringLiteral("permissão de arquivo digital")));
}

// Adds an invoice to aRows, which owns it, and returns a plain pointer for the lists the view
// model takes. The pointer stays valid when the vector grows, because only the unique_ptr moves,
// but not after aRows is gone. Ids count from 1 and the gross total is net plus tax.
TInvoice* SalesMapRow(std::vector<std::unique_ptr<TInvoice>>& aRows, int aStatus, double aNet, double aTax, double aDiscount) {
    auto d = std::make_unique<TInvoice>();
    d->SetId(qint64(aRows.size()) + 1);
    d->SetStatusId(aStatus);
    d->SetNetTotal(aNet);
    d->SetTaxAmount(aTax);
    d->SetGrossTotal(aNet + aTax);
    d->SetDiscountTotal(aDiscount);
    aRows.push_back(std::move(d));
    return aRows.back().get();
}

TEST(FilesArchivesRules, SalesMapPeriodsSummaryAndLinks) {
    using TVM = TViewModelSalesMapV2;
    // Both end days count and the hour does not: 1 to 31 January is 31 days and passes, 1 February
    // to 3 March is 28 + 3 = 31 and passes even at 23:00, and one day more is refused. A begin
    // after the end has its own message. An empty string means the period is accepted.
    const struct {
        TDateTime Begin, End;
        QString Refusal;
    } periods[] = {
        {TDateTime::FromDate(2026, 1, 1), TDateTime::FromDate(2026, 1, 31), QString()},       // 31 days
        {TDateTime::FromDate(2026, 1, 1), TDateTime::FromDate(2026, 2, 1), TVM::RangeRefused}, // 32 days
        {TDateTime::FromDate(2026, 1, 10), TDateTime::FromDate(2026, 1, 10), QString()},
        {TDateTime::FromDate(2026, 1, 11), TDateTime::FromDate(2026, 1, 10), TVM::PeriodRefused},
        {TDateTime::FromDate(2026, 2, 1), TDateTime::FromDate(2026, 3, 3).AddHours(23), QString()},  // 31 days, whatever the hour
        {TDateTime::FromDate(2026, 2, 1), TDateTime::FromDate(2026, 3, 4), TVM::RangeRefused},
    };
    for (const auto& p : periods) EXPECT_EQ(TVM::LoadRefusal(p.Begin, p.End), p.Refusal) << p.Begin.Date().toString().toStdString();

    // Every column, the day it groups by included, has its caption.
    {
        TVM vm;
        const int columns = vm.Rows()->columnCount();
        // Without at least one column the loop below would check nothing and still pass.
        ASSERT_GT(columns, 0);
        for (int c = 0; c < columns; ++c)
            EXPECT_FALSE(vm.Rows()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed().isEmpty()) << c;
    }

    // Cents half to even, then summed; a cancelled document counts nowhere.
    std::vector<std::unique_ptr<TInvoice>> rows;
    // In cents the first net total is 1012.5, which goes to the even 1012, where rounding half up
    // would give 1013; the second is 13.5 and goes to 14. The discounts 0.5 and 1.5 become 0 and
    // 2. The cancelled document between them would add 10000 to the net if it were counted.
    QList<TDBObject*> list;
    list << SalesMapRow(rows, 0, 10.125, 2.325, 0.005) << SalesMapRow(rows, int(TDocumentStatus::dsCanceled), 100, 23, 5)
         << SalesMapRow(rows, 0, 0.135, 0.015, 0.015);
    const TDocumentSummary s = TVM::SummaryOf(list);
    EXPECT_EQ(s.CountDocument, 2);
    EXPECT_EQ(s.NetTotal, 1012 + 14);
    EXPECT_EQ(s.TaxAmount, 232 + 2);
    EXPECT_EQ(s.DiscountTotal, 0 + 2);
    EXPECT_EQ(TVM::SummaryOf({}).CountDocument, 0);

    TVM vm;
    // The tester follows the model's signals and checks its indexes and counts. In Fatal mode an
    // inconsistency ends the run at the call that caused it.
    QAbstractItemModelTester tester(vm.Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(vm.GetInvoiceForOpen(0), nullptr);
    // No rows were loaded into this view model, so the record is made from the id alone and does
    // not depend on the list. Id 0 stands for no document and gives null.
    const TInvoice* open = vm.GetInvoiceForOpen(41);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->Id(), 41);
    // The document number is escaped, so "<1>" shows as text instead of being read as a tag by the
    // rich text of the cell.
    EXPECT_EQ(TVM::DocumentNoLink(41, QStringLiteral("FR A/<1>"), QStringLiteral("#1E88E5")),
              QStringLiteral("<a href=\"41\"><font color=\"#1E88E5\">FR A/&lt;1&gt;  </font></a>"));
    // The end date carries 23 hours and the name shows only its day.
    EXPECT_EQ(TVM::ReportFileName(TDateTime::FromDate(2026, 1, 1), TDateTime::FromDate(2026, 1, 31).AddHours(23), 77),
              QStringLiteral("Mapa_de_Vendas_01-01-2026_31-01-2026_77.pdf"));
}

// The days' totals of the grid: each day counts and sums only its documents
// that count, as the summary does; a day of cancelled documents only
// shows zeros.
TEST(FilesArchivesRules, SalesMapDayTotalsLeaveOutCancelledDocuments) {
    using TVM = TViewModelSalesMapV2;
    const int cancelled = int(TDocumentStatus::dsCanceled);
    struct TDoc {
        int Day;
        int Status;
        double Net, Tax, Discount;
    };
    // Day 5 mixes documents that count with a cancelled one, day 6 holds only a cancelled one and
    // day 7 has none cancelled.
    const TDoc docs[] = {
        {5, 0, 10.00, 2.30, 0.50}, {5, cancelled, 100.00, 23.00, 5.00}, {5, 0, 0.13, 0.01, 0.02},
        {6, cancelled, 40.00, 9.20, 0.00}, {7, 0, 8.13, 1.87, 0.00}, {7, 0, 1.00, 0.23, 0.10},
    };
    struct TDay {
        QString Caption;
        QString Count, Net, Tax, Gross, Discount;
    };
    // The expected texts go through the grid's own formatter, so the comparison is about the sums
    // and not about separators of the current locale.
    auto total = [](double aValue) { return TGridGroupModel::FormatCalc(QStringLiteral("Total: %n"), aValue); };
    // Day 5 is 10.00 + 0.13 = 10.13 net and 2.30 + 0.01 = 2.31 tax, hence 12.44 gross, with the
    // cancelled 100.00 left out. Day 6 still has its group, with a count of zero.
    const TDay days[] = {
        {QStringLiteral("05-01-2026"), QStringLiteral("Nr. Documentos: 2"), total(10.13), total(2.31), total(12.44), total(0.52)},
        {QStringLiteral("06-01-2026"), QStringLiteral("Nr. Documentos: 0"), total(0), total(0), total(0), total(0)},
        {QStringLiteral("07-01-2026"), QStringLiteral("Nr. Documentos: 2"), total(9.13), total(2.10), total(11.23), total(0.10)},
    };
    // Declared before the view model and the group model, so the invoices are destroyed after
    // both; list and the models hold plain pointers to them.
    std::vector<std::unique_ptr<TInvoice>> owned;
    QList<TDBObject*> list;
    for (const TDoc& d : docs) {
        TInvoice* row = SalesMapRow(owned, d.Status, d.Net, d.Tax, d.Discount);
        // The time is not midnight (the 5th is at 05:00), so a group has to be formed and
        // captioned by the date alone.
        row->SetDocumentDate(TDateTime::FromDate(2026, 1, d.Day).AddHours(d.Day));
        list << row;
    }
    TVM vm;
    vm.Rows()->SetRows(list);
    TGridGroupModel groups(vm.Rows(), vm.DayGrouping());
    QAbstractItemModelTester tester(&groups, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(groups.GroupCount(), 3);
    // Columns are found by field name, so the checks do not depend on the order of the columns.
    auto field = [&vm](const char* aName) { return vm.Rows()->FieldIndex(QString::fromLatin1(aName)); };
    for (int g = 0; g < 3; ++g) {
        const TDay& day = days[g];
        SCOPED_TRACE(day.Caption.toStdString());
        EXPECT_EQ(groups.GroupText(g), day.Caption);
        // The count of documents is the summary of the link column. The array made by toLatin1
        // lives until the end of the whole expression, so the pointer taken from it is still good
        // inside field.
        EXPECT_EQ(groups.SummaryText(g, field(TVM::LinkField.toLatin1().constData())), day.Count);
        EXPECT_EQ(groups.SummaryText(g, field("NetTotal")), day.Net);
        EXPECT_EQ(groups.SummaryText(g, field("TaxAmount")), day.Tax);
        EXPECT_EQ(groups.SummaryText(g, field("GrossTotal")), day.Gross);
        EXPECT_EQ(groups.SummaryText(g, field("DiscountTotal")), day.Discount);
    }
    // The whole list's figures are the summary's.
    const TDocumentSummary s = TVM::SummaryOf(list);
    // Group -1 stands for the whole list. GroupSum gives a decimal amount and the summary gives
    // cents, so the sum is scaled and rounded before the comparison: 12.44 + 0 + 11.23 = 23.67
    // becomes 2367.
    EXPECT_EQ(std::llround(groups.GroupSum(-1, field("GrossTotal")) * 100), s.GrossTotal);
    EXPECT_EQ(groups.SummaryText(-1, field(TVM::LinkField.toLatin1().constData())), QStringLiteral("Nr. Documentos: %1").arg(s.CountDocument));
}

// ---------------------------------------------------------------- against the stand-in

class FilesArchivesStandIn : public ScreenTest::TScreenStandIn {
public:
    // The folder must exist and be filled before the base class starts the server, because the
    // hook hands its path over as the server's files folder. The hook is cleared afterwards so
    // that a server started for another suite does not get these options.
    static void SetUpTestSuite() {
        gPhotoFolder = TestSupport::MakeTempDir(QStringLiteral("files-archives"));
        ServerPhotoArchive::SeedDemoFolder(gPhotoFolder);
        gExtraOptions = [](TServerOptions& o) {
            o.FilesFolder = gPhotoFolder;
            o.ArchiveSeconds = 0;
        };
        TScreenStandIn::SetUpTestSuite();
        gExtraOptions = {};
    }
    static QString PhotoFolder() { return gPhotoFolder; }
    // One folder for the whole suite. It is static because the options hook, which captures
    // nothing, and the static setup both read it.
    static inline QString gPhotoFolder;

protected:
    void SetUp() override {
        TScreenStandIn::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
    }
    void TearDown() override {
        // A test may install a gate before the archive job and return early at a failed ASSERT.
        // Taking the hook away here keeps it from holding the jobs of the next test.
        ServerJobs::SetBeforeJob(ServerJobs::TJobKind::DigitalArchive, {});
        TScreenStandIn::TearDown();
    }
    static qint64 Company() { return TSysVarSettingsVantor::GetInstance().CompanyId(); }
    // Reads the state from the database and not from the view model, so a test can see what the
    // server did before the screen reloads.
    static int ArchiveStateOf(qint64 aId) {
        return Scalar(QStringLiteral("SELECT \"ArchiveStateId\" FROM \"Saft\" WHERE \"Id\" = ?"), {aId}).toInt();
    }
    // The month of the demo's last cancelled sales document.
    static QPair<QDate, QDate> SalesMapMonth() {
        // A month chosen this way is sure to hold a cancelled document, which the checks of the
        // day totals and of the summary need.
        const qint64 ms = Scalar(QStringLiteral("SELECT MAX(\"DocumentDate\") FROM \"Documen\" WHERE \"StatusId\" = ? AND \"DocumentNr\" > 0"),
                                 {int(TDocumentStatus::dsCanceled)})
                              .toLongLong();
        const QDate d = TDateTime::FromMs(ms).Date();
        // First to last day of one month is at most 31 days, so the period stays within what
        // LoadRefusal accepts.
        return {QDate(d.year(), d.month(), 1), QDate(d.year(), d.month(), d.daysInMonth())};
    }
};

// Reads the names from the accessible text of the items, in the order in which the list shows
// them.
QStringList PhotoArchiveNames(const QListWidget& aList) {
    QStringList names;
    for (int i = 0; i < aList.count(); ++i) names << aList.item(i)->data(Qt::AccessibleTextRole).toString();
    return names;
}

// Gives -1 when the name is not listed, which is why callers check the row before they use it.
int PhotoArchiveRow(const QListWidget& aList, const QString& aName) { return int(PhotoArchiveNames(aList).indexOf(aName)); }

TEST_F(FilesArchivesStandIn, ThePhotoArchiveWalksFoldersShowsAndAddsPhotos) {
    QWidget host;
    QList<QByteArray> added;
    int closed = 0;
    // The panel is made through the installed factory, as the program does it, and reports back
    // only through the two callbacks: one gets the bytes of an added photo, the other is told of
    // the close.
    iPhotoArchivePanel* made = PhotoArchive::Make(
        &host, [&added](const QByteArray& aPicture) { added << aPicture; }, [&closed] { ++closed; });
    // The cast proves that the factory makes this very frame and gives the test its widgets.
    auto* panel = dynamic_cast<TFrameFileViewSearch*>(made);
    ASSERT_NE(panel, nullptr) << "the files area installs the photo archive";
    panel->resize(1000, 640);
    host.show();
    // An empty path opens the root, and 3 is the number of photos the host already has, from which
    // the counter goes on.
    panel->Refresh(QString(), 3, QString());
    // The listing comes from the server in a task. Each step waits for it, because until then the
    // title and the list still show the previous folder.
    ASSERT_TRUE(WaitForTasks());
    // The root: its title, the server's entries, the counter of the host.
    EXPECT_EQ(panel->lblTitle->text(), QStringLiteral("ARQUIVO DE FOTOS "));
    EXPECT_EQ(panel->lblCounter->text(), QStringLiteral("3 fotos associadas"));
    // The expectation is read from the server's folder on disk, folders first and then by name, so
    // the order is checked along with the content.
    EXPECT_EQ(PhotoArchiveNames(*panel->lvFiles),
              QDir(PhotoFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name));
    // Back at the root stays there.
    panel->btnBack->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(panel->lblTitle->text(), QStringLiteral("ARQUIVO DE FOTOS "));
    EXPECT_EQ(panel->lvFiles->count(), QDir(PhotoFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());

    // Into a folder whose name holds "...".
    panel->ItemClick(PhotoArchiveRow(*panel->lvFiles, QStringLiteral("Exercícios")), false);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(panel->lblTitle->text(), QStringLiteral("ARQUIVO DE FOTOS Exercícios"));
    // The list keeps the real name with its dots although the title drops them, so the row is
    // looked up by the name on disk.
    const int core = PhotoArchiveRow(*panel->lvFiles, QStringLiteral("Core... e abdominais"));
    ASSERT_GE(core, 0);
    EXPECT_EQ(panel->DetailButton(core), nullptr) << "a folder has no add button";
    panel->ItemClick(core, false);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(panel->lblTitle->text(), QStringLiteral("ARQUIVO DE FOTOS Core e abdominais"));
    ASSERT_EQ(panel->lvFiles->count(), 2);

    // A click on a file only shows it.
    const int plank = PhotoArchiveRow(*panel->lvFiles, QStringLiteral("Prancha.png"));
    ASSERT_GE(plank, 0);
    panel->ItemClick(plank, false);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(panel->imgPhoto->pixmap().isNull());
    EXPECT_TRUE(added.isEmpty());
    EXPECT_EQ(panel->lblCounter->text(), QStringLiteral("3 fotos associadas"));

    // Its "+" shows and adds it; two adds, two confirmations.
    QToolButton* plus = panel->DetailButton(plank);
    ASSERT_NE(plus, nullptr);
    // Each round closes the confirmation before the next click, so the second one found open is a
    // new one. The counter goes from 3 to 5.
    for (int n = 1; n <= 2; ++n) {
        plus->click();
        ASSERT_TRUE(WaitForTasks());
        EXPECT_EQ(added.size(), n);
        EXPECT_TRUE(panel->IsPopupOpen(TfrFrame::TBasePopup::SaveOkWithText)) << n;
        panel->AutoHideDialog();
    }
    // The callback must hand over the bytes of the file exactly as the server stores them, not a
    // picture decoded and encoded again.
    QFile file(QDir(PhotoFolder()).filePath(QStringLiteral("Exercícios/Core... e abdominais/Prancha.png")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(added.first(), file.readAll());
    EXPECT_EQ(panel->lblCounter->text(), QStringLiteral("5 fotos associadas"));
    EXPECT_EQ(panel->ViewModel()->PhotoCount(), 5);

    // Back goes to the parent folder.
    panel->btnBack->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(panel->lblTitle->text(), QStringLiteral("ARQUIVO DE FOTOS Exercícios"));
    panel->btnClose->click();
    EXPECT_EQ(closed, 1);
}

// Finds a record by id, or -1. A reload may change the order, so rows are looked up again after
// each Load instead of being kept.
int DigitalArchiveRowOf(const TViewModelDigitalArchiveSearch& aVm, qint64 aId) {
    for (int r = 0; r < aVm.RowCount(); ++r)
        if (aVm.Row(r)->Id() == aId) return r;
    return -1;
}

TEST_F(FilesArchivesStandIn, TheDigitalArchiveAsksForAnExtractionAndSavesTheReadyArchive) {
    auto* f = OpenScreen<TFrameDigitalArchiveSearch>("TFrameDigitalArchiveSearch", {}, {}, QSize(1280, 760));
    ASSERT_NE(f, nullptr);
    TViewModelDigitalArchiveSearch& vm = *f->ViewModel();
    QAbstractItemModelTester tester(vm.Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QStringList suggested;
    QString saveAs;
    // Takes the place of the system's save dialog: it records the proposed name and answers with
    // saveAs. Both are captured by reference, so setting saveAs later changes the answer, and
    // while it is empty the dialog counts as cancelled.
    f->SetSaveDialog([&](QWidget*, const QString& aSuggested) {
        suggested << aSuggested;
        return saveAs;
    });
    f->ViewModel()->SetProgressInterval(10);
    EXPECT_EQ(f->lblTitle->text(), TSysVarSettingsVantor::GetInstance().CompanyName());
    // The type of the rows: regular 12 but for the fourth column (the
    // action), bold 12; the selected row bold and larger where it fits.
    ASSERT_GT(vm.RowCount(), 1);
    // Row 0 is selected and row 1 is not, so both types can be compared column by column. A
    // selected cell may stay at 12 where the larger type does not fit; the short id in column 0
    // has to reach 14.
    f->grdData->SelectSourceRow(0);
    for (int column = 0; column < 4; ++column) {
        const QFont plain = f->grdData->CellFont(f->grdData->IndexOfSourceRow(1, column));
        EXPECT_EQ(plain.pixelSize(), 12) << column;
        EXPECT_EQ(plain.bold(), column == 3) << column;
        const QFont selected = f->grdData->CellFont(f->grdData->IndexOfSourceRow(0, column));
        EXPECT_TRUE(selected.bold()) << column;
        EXPECT_GE(selected.pixelSize(), 12) << column;
    }
    EXPECT_EQ(f->grdData->CellFont(f->grdData->IndexOfSourceRow(0, 0)).pixelSize(), 14) << "the id fits the larger type";
    // The grid must list the records of the current company and no others, counted here straight
    // from the database.
    EXPECT_EQ(vm.RowCount(), Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Saft\" WHERE \"CompanyId\" = ?"), {Company()}).toInt());
    EXPECT_TRUE(f->grdData->isEnabled());
    // Each state as the demo holds them.
    const int stateColumn = 3;
    // The text in the grid is compared with the rule applied to the same record, so the table of
    // states checked headless is also the one on screen.
    for (int r = 0; r < vm.RowCount(); ++r)
        EXPECT_EQ(vm.Model()->Value(r, stateColumn).toString(),
                  TViewModelDigitalArchiveSearch::ArchiveAction(vm.Row(r)->ArchiveStateId(), vm.Row(r)->Id(),
                                                                TSysVarSettingsVantor::GetInstance().GridLinkColor(),
                                                                vm.Row(r)->ArchiveLink().ValueOrDefault()));
    // Waiting: nothing opens.
    const qint64 waiting = Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"Saft\" WHERE \"ArchiveStateId\" = 1")).toLongLong();
    ASSERT_GT(waiting, 0);
    f->grdData->ClickLink(DigitalArchiveRowOf(vm, waiting), TViewModelDigitalArchiveSearch::ActionField);
    EXPECT_FALSE(f->IsQuestionOpen());
    // A QuestionSaftId of 0 means that no question is pending.
    EXPECT_EQ(f->QuestionSaftId(), 0);

    // A record never asked: the question, closed by a second click.
    const qint64 id = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Saft\" WHERE \"ArchiveStateId\" = 0 AND \"SaftTypeId\" = 1 "
                                            "AND \"SaftFileZip\" IS NOT NULL ORDER BY \"EndDate\" DESC LIMIT 1"))
                          .toLongLong();
    ASSERT_GT(id, 0);
    f->grdData->ClickLink(DigitalArchiveRowOf(vm, id), TViewModelDigitalArchiveSearch::ActionField);
    EXPECT_TRUE(f->IsQuestionOpen());
    EXPECT_EQ(f->QuestionSaftId(), id);
    f->grdData->ClickLink(DigitalArchiveRowOf(vm, id), TViewModelDigitalArchiveSearch::ActionField);
    EXPECT_FALSE(f->IsQuestionOpen());
    // Closing the question must also forget the record it was about, otherwise this call would
    // start an extraction nobody confirmed.
    f->ConfirmExtraction();
    EXPECT_EQ(ArchiveStateOf(id), 0) << "a confirmation without a fresh click asks for nothing";

    // Asked: seen waiting, then ready.
    FrameworkTest::TGate gate;
    // The gate holds the server's job before it runs and has to be in place before the click.
    // Without it the job could finish first, and the waiting state checked below might not be
    // seen.
    ServerJobs::SetBeforeJob(ServerJobs::TJobKind::DigitalArchive, gate.Hook());
    f->grdData->ClickLink(DigitalArchiveRowOf(vm, id), TViewModelDigitalArchiveSearch::ActionField);
    ASSERT_TRUE(f->IsQuestionOpen());
    // The question shown (the one closed before may wait for its deletion).
    QWidget* popup = nullptr;
    for (QWidget* w : f->findChildren<QWidget*>(QStringLiteral("pppQuestion")))
        if (w->isVisible()) popup = w;
    ASSERT_NE(popup, nullptr);
    auto* question = popup->findChild<TFrameMyDialog*>();
    ASSERT_NE(question, nullptr);
    question->btn1->click();
    EXPECT_FALSE(f->IsQuestionOpen());
    // This waits for the program's own request and reload. The job on the server is still held by
    // the gate, so the record must read as waiting.
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(PopupText(*f, TfrFrame::TBasePopup::Info).isEmpty());
    f->AutoHideDialog();
    ASSERT_GE(DigitalArchiveRowOf(vm, id), 0);
    EXPECT_EQ(vm.Row(DigitalArchiveRowOf(vm, id))->ArchiveStateId(), 1);
    EXPECT_EQ(vm.Model()->Value(DigitalArchiveRowOf(vm, id), stateColumn).toString(), QStringLiteral("Aguarda extração  "));
    gate.Open();
    // The job runs on the server and outside the program's tasks, so its end is polled in the
    // database. The screen learns of it only by the Load that follows.
    ASSERT_TRUE(WaitUntil([id] { return ArchiveStateOf(id) == 2; }));
    f->Load();
    ASSERT_TRUE(WaitForTasks());
    // This row number serves until the next Load further down; after that the record is looked up
    // again.
    const int row = DigitalArchiveRowOf(vm, id);
    ASSERT_EQ(vm.Row(row)->ArchiveStateId(), 2);
    const QString link = vm.Row(row)->ArchiveLink().ValueOrDefault();
    ASSERT_TRUE(link.contains(QStringLiteral("/arquivo/"))) << link.toStdString();
    TFrameArchiveDownload* panel = f->DownloadPanel();

    // "Descarregar", the dialog cancelled: nothing saved, nothing opens.
    f->grdData->ClickLink(row, TViewModelDigitalArchiveSearch::ActionField);
    // saveAs is still empty, so the click gets as far as proposing a name and stops there.
    ASSERT_EQ(suggested.size(), 1);
    EXPECT_EQ(suggested.first(), TViewModelDigitalArchiveSearch::ArchiveFileName(*vm.Row(row)));
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(vm.IsDownloading());

    // A file chosen: the panel with the address and the bar, then saved.
    QTemporaryDir dir;
    // From here on the dialog answers with a real path, and the later downloads that fail aim at
    // this same file.
    saveAs = dir.filePath(QStringLiteral("arquivo.zip"));
    f->grdData->ClickLink(row, TViewModelDigitalArchiveSearch::ActionField);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->edtLink->text(), link);
    EXPECT_TRUE(panel->edtLink->isReadOnly());
    EXPECT_EQ(panel->lblPeriod->text(), TViewModelDigitalArchiveSearch::PeriodText(*vm.Row(row)));
    // Asks whether the bar is shown within its popup, which does not depend on the state of the
    // windows around it.
    EXPECT_TRUE(panel->pbDownload->isVisibleTo(panel->pppDownload));
    // First the download has to end and then the tasks that follow it; the panel's final state is
    // read after both.
    ASSERT_TRUE(WaitUntil([&] { return !vm.IsDownloading(); }));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(panel->State(), TFrameArchiveDownload::TState::Saved);
    EXPECT_EQ(panel->lblStatus->text(), TViewModelDigitalArchiveSearch::SavedText(saveAs));
    EXPECT_EQ(panel->pbDownload->value(), 100);
    EXPECT_FALSE(panel->btnCancelDownload->isVisibleTo(panel->pppDownload));
    // Stays open to the end of the test, so the content can be read again after each refused
    // download.
    QFile saved(saveAs);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray zip = saved.readAll();
    QByteArray served;
    // Asks the server's own function for the archive by the path of the link, without HTTP, and so
    // gets the bytes to compare with.
    ASSERT_TRUE(ServerSaft::ArchiveDownload(PhotoFolder(), QUrl(link).path().toLatin1(), served));
    EXPECT_EQ(zip, served) << "the file is the server's archive";
    // The archive's entries carry their documents' dates, the SAF-T file the period's last day.
    const QList<SysZip::TZipEntry> entries = SysZip::Entries(zip);
    // More than one entry means that there is at least one document beside the SAF-T file.
    ASSERT_GT(entries.size(), 1);
    const QDate periodEnd = vm.Row(row)->EndDate().Date();
    int documents = 0;
    for (const SysZip::TZipEntry& e : entries) {
        if (e.Name.endsWith(QStringLiteral(".xml"))) {
            EXPECT_EQ(e.Modified, QDateTime(periodEnd, QTime(0, 0))) << e.Name.toStdString();
            continue;
        }
        // Finds the document an entry belongs to. A "/" cannot stay in a file name, so a number
        // such as "FR A/1" is stored as "FR A-1.pdf", and the query makes the same change before
        // it compares.
        const QVariant date = Scalar(QStringLiteral("SELECT \"DocumentDate\" FROM \"Documen\" WHERE REPLACE(\"DocumentNo\", '/', '-') || '.pdf' = ?"),
                                     {e.Name});
        ASSERT_FALSE(date.isNull()) << e.Name.toStdString();
        QDateTime expected = TDateTime::FromMs(date.toLongLong()).ToQDateTime();
        // A ZIP entry keeps its time in steps of two seconds, so 37 is expected as 37 / 2 * 2 =
        // 36. Building the time from hour, minute and second also drops the milliseconds.
        expected.setTime(QTime(expected.time().hour(), expected.time().minute(), expected.time().second() / 2 * 2));
        EXPECT_EQ(e.Modified, expected) << e.Name.toStdString();
        EXPECT_GE(e.Modified.date().year(), 2000) << "never the format's empty date";
        ++documents;
    }
    // Proves that the loop did compare documents and not only the XML file.
    EXPECT_GT(documents, 0);
    // The address copied whole.
    panel->btnCopyLink->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), link);
    panel->btnClose->click();
    EXPECT_FALSE(panel->IsOpen());

    // The login's permission taken away on the server: the download is refused and the panel says why.
    const QString denied = Scalar(QStringLiteral("SELECT \"DeniedRolesUI\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {Login()}).toString();
    // Changed straight in the server's database and without a reload of the screen. The grid
    // therefore still holds the link and starts the download, and the refusal has to come from the
    // server as a 403.
    Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '#1040;' WHERE \"UserEmail\" = ?"), {Login()});
    f->grdData->ClickLink(row, TViewModelDigitalArchiveSearch::ActionField);
    ASSERT_TRUE(WaitUntil([&] { return !vm.IsDownloading(); }));
    ASSERT_TRUE(WaitForTasks());
    // Put back before the checks, because the next download must fail for another reason. An empty
    // value is written as NULL.
    Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = ?"), {denied.isEmpty() ? QVariant() : QVariant(denied), Login()});
    EXPECT_EQ(panel->State(), TFrameArchiveDownload::TState::Failed);
    EXPECT_EQ(panel->lblStatus->text(), TViewModelDigitalArchiveSearch::StatusFailedText(403));
    // The read before left the position at the end of the file, so it has to go back to the start
    // first.
    ASSERT_TRUE(saved.seek(0));
    EXPECT_EQ(saved.readAll(), zip) << "the file saved before stays as it was";
    panel->btnClose->click();

    // An address the server no longer serves: refused, the file kept as it was.
    Exec(QStringLiteral("UPDATE main.\"Saft\" SET \"ArchiveLink\" = ? WHERE \"Id\" = ?"),
         {link.left(link.lastIndexOf(QLatin1Char('/')) + 1) + QString(32, QLatin1Char('0')) + QStringLiteral(".zip"), id});
    f->Load();
    ASSERT_TRUE(WaitForTasks());
    f->grdData->ClickLink(DigitalArchiveRowOf(vm, id), TViewModelDigitalArchiveSearch::ActionField);
    ASSERT_TRUE(WaitUntil([&] { return !vm.IsDownloading(); }));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(panel->State(), TFrameArchiveDownload::TState::Failed);
    EXPECT_EQ(panel->lblStatus->text(), TViewModelDigitalArchiveSearch::StatusFailedText(404));
    EXPECT_TRUE(panel->edtLink->text().endsWith(QString(32, QLatin1Char('0')) + QStringLiteral(".zip"))) << "the address stays to copy";
    ASSERT_TRUE(saved.seek(0));
    EXPECT_EQ(saved.readAll(), zip);
    // The key is sent to the address field, which has the focus in ordinary use, and must still
    // close the panel around it.
    QTest::keyClick(panel->edtLink, Qt::Key_Escape);
    EXPECT_FALSE(panel->IsOpen()) << "Esc closes it";

    // An address nothing here fetches: shown whole to be copied.
    Exec(QStringLiteral("UPDATE main.\"Saft\" SET \"ArchiveLink\" = 'ftp://arquivo.exemplo.pt/dezembro.zip' WHERE \"Id\" = ?"), {id});
    f->Load();
    ASSERT_TRUE(WaitForTasks());
    // Emptied first, so that an empty list after the click proves that no dialog was asked for.
    suggested.clear();
    f->grdData->ClickLink(DigitalArchiveRowOf(vm, id), TViewModelDigitalArchiveSearch::ActionField);
    EXPECT_TRUE(suggested.isEmpty()) << "no save dialog";
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->State(), TFrameArchiveDownload::TState::LinkOnly);
    EXPECT_EQ(panel->edtLink->text(), QStringLiteral("ftp://arquivo.exemplo.pt/dezembro.zip"));
    EXPECT_EQ(panel->lblStatus->text(), TViewModelDigitalArchiveSearch::LinkOnlyText);
    EXPECT_FALSE(panel->pbDownload->isVisibleTo(panel->pppDownload));
    panel->btnCloseX->click();
    EXPECT_FALSE(panel->IsOpen());
    // The record goes back to not asked and without a link, since the tests of the suite work on
    // the same server.
    Exec(QStringLiteral("UPDATE main.\"Saft\" SET \"ArchiveStateId\" = 0, \"ArchiveLink\" = NULL WHERE \"Id\" = ?"), {id});

    // A ready record whose address is blank (the server withholds it) says so and opens nothing.
    Exec(QStringLiteral("UPDATE main.\"Saft\" SET \"ArchiveStateId\" = 2, \"ArchiveLink\" = '  ' WHERE \"Id\" = ?"), {waiting});
    f->Load();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(vm.Row(DigitalArchiveRowOf(vm, waiting))->ArchiveStateId(), 2);
    EXPECT_EQ(vm.Model()->Value(DigitalArchiveRowOf(vm, waiting), stateColumn).toString(), TViewModelDigitalArchiveSearch::NoAccessText);
    suggested.clear();
    EXPECT_FALSE(f->IsQuestionOpen());
    // State 2 with a blank link maps to no action, so neither the panel, the question nor the
    // dialog may appear.
    f->grdData->ClickLink(DigitalArchiveRowOf(vm, waiting), TViewModelDigitalArchiveSearch::ActionField);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(f->IsQuestionOpen());
    EXPECT_TRUE(suggested.isEmpty()) << "no save dialog";
    Exec(QStringLiteral("UPDATE main.\"Saft\" SET \"ArchiveStateId\" = 1, \"ArchiveLink\" = NULL WHERE \"Id\" = ?"), {waiting});
}

// Closing the panel while it saves stops the saving and keeps no half file.
TEST_F(FilesArchivesStandIn, ClosingTheDownloadPanelCancelsTheSaving) {
    auto* f = OpenScreen<TFrameDigitalArchiveSearch>("TFrameDigitalArchiveSearch", {}, {}, QSize(1280, 760));
    ASSERT_NE(f, nullptr);
    TViewModelDigitalArchiveSearch& vm = *f->ViewModel();
    // A server that answers the request and then sends nothing.
    FakeHttpServer slow;
    ASSERT_TRUE(slow.Start());
    FakeHttpResponse late = FakeHttpResponse::Text(200, "PK");
    // Long enough for the download to be still open when the panel is closed below.
    late.DelayMs = 20000;
    slow.SetDefaultResponse(late);
    const qint64 id = Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"Saft\" WHERE \"CompanyId\" = ?"), {Company()}).toLongLong();
    // Kept so that the record can return to its own state at the end.
    const QVariant state = Scalar(QStringLiteral("SELECT \"ArchiveStateId\" FROM \"Saft\" WHERE \"Id\" = ?"), {id});
    // The path lies under "arquivo/" like the server's own, but port and host are those of the
    // fake server, so the archive counts as a foreign address and is fetched without the session.
    Exec(QStringLiteral("UPDATE main.\"Saft\" SET \"ArchiveStateId\" = 2, \"ArchiveLink\" = ? WHERE \"Id\" = ?"),
         {slow.BaseUrl() + QStringLiteral("arquivo/lento.zip"), id});
    f->Load();
    ASSERT_TRUE(WaitForTasks());
    QTemporaryDir dir;
    f->SetSaveDialog([&dir](QWidget*, const QString& aName) { return dir.filePath(aName); });
    f->grdData->ClickLink(DigitalArchiveRowOf(vm, id), TViewModelDigitalArchiveSearch::ActionField);
    ASSERT_TRUE(vm.IsDownloading());
    // Closing before the request has arrived would test only a download that had not begun.
    // Waiting for it makes the cancel meet an open connection.
    ASSERT_TRUE(WaitUntil([&] { return slow.RequestCount() > 0; }));
    // Not the report server's address: neither the account's credentials nor the session go there.
    ASSERT_FALSE(slow.Requests().isEmpty());
    EXPECT_FALSE(slow.Requests().first().HasHeader("Authorization"));
    EXPECT_FALSE(slow.Requests().first().Header("Pragma").contains("dssession"));
    f->DownloadPanel()->btnCloseX->click();
    // The close only asks for the cancel; the download ends a little later, and the text of the
    // panel and the folder are checked after that.
    ASSERT_TRUE(WaitUntil([&] { return !vm.IsDownloading(); }));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(f->DownloadPanel()->IsOpen());
    EXPECT_EQ(f->DownloadPanel()->lblStatus->text(), TViewModelDigitalArchiveSearch::CancelledText);
    // Hidden files are listed too, so a temporary file with a leading dot would also be found.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "no file, whole or half";
    Exec(QStringLiteral("UPDATE main.\"Saft\" SET \"ArchiveStateId\" = ?, \"ArchiveLink\" = NULL WHERE \"Id\" = ?"), {state, id});
}

TEST_F(FilesArchivesStandIn, TheSalesMapListsTheMonthByDayAndPrintsIt) {
    const auto [first, last] = SalesMapMonth();
    ASSERT_TRUE(first.isValid());
    TFrameFilterParams params;
    // The period goes in with the arguments of the screen, so the rows are loaded when it opens
    // and no date has to be typed.
    params.StartDate = TDateTime::FromDate(first);
    params.EndDate = TDateTime::FromDate(last);
    QList<TDBObject*> shortcuts;
    TScreenHost host;
    // Stands for the main window that would open a document; the test only collects the records
    // handed to it.
    host.FrameShortcut = [&shortcuts](TDBObject* aRecord) { shortcuts << aRecord; };
    TScreenArgs args;
    args.SetParams(params);
    auto* f = OpenScreen<TFrameSalesMapV2>("TFrameSalesMapV2", host, args, QSize(1366, 768));
    ASSERT_NE(f, nullptr);
    TViewModelSalesMapV2& vm = *f->ViewModel();
    ASSERT_GT(vm.RowCount(), 0);
    EXPECT_TRUE(f->IsGrouped());
    // The summary is the rows' that are not cancelled.
    int cancelled = 0;
    QList<TDBObject*> rows;
    qint64 gross = 0;
    // Works out the count and the gross total again from the rows. Each amount is rounded to cents
    // before it is added, as SummaryOf does, so both sides agree to the cent.
    for (int r = 0; r < vm.RowCount(); ++r) {
        const TInvoice* d = vm.Row(r);
        // SummaryOf takes a list of non-const pointers, while Row gives a const one. The records
        // are only read.
        rows << const_cast<TInvoice*>(d);
        if (d->StatusId() == int(TDocumentStatus::dsCanceled)) ++cancelled;
        else gross += qint64(std::nearbyint(d->GrossTotal() * 100.0));
        EXPECT_GE(d->DocumentDate().Date(), first);
        EXPECT_LE(d->DocumentDate().Date(), last);
    }
    EXPECT_GE(cancelled, 1);
    const TDocumentSummary s = TViewModelSalesMapV2::SummaryOf(rows);
    EXPECT_EQ(s.CountDocument, vm.RowCount() - cancelled);
    EXPECT_EQ(s.GrossTotal, gross);
    // The summary grid has one row, with the count in column 0 and the gross total in column 4, as
    // an amount and not in cents.
    EXPECT_EQ(vm.Summary()->Value(0, 0).toInt(), s.CountDocument);
    EXPECT_EQ(qint64(std::nearbyint(vm.Summary()->Value(0, 4).toDouble() * 100.0)), s.GrossTotal);
    // Each day's totals on screen are its documents that count; a day
    // holding a cancelled one shows less than its rows' plain sum.
    const TGridGroupModel* days = f->grdData->GroupModel();
    ASSERT_NE(days, nullptr);
    const int grossField = vm.Rows()->FieldIndex(QStringLiteral("GrossTotal"));
    const int linkField = vm.Rows()->FieldIndex(TViewModelSalesMapV2::LinkField);
    int daysWithCancelled = 0;
    // Goes through the days as the grid shows them and leads each line back to its record by the
    // source row, then adds up only the documents for which Counts is true.
    for (int g = 0; g < days->GroupCount(); ++g) {
        const QModelIndex day = days->index(g, 0);
        qint64 counted = 0;
        int documents = 0;
        bool withCancelled = false;
        for (int r = 0; r < days->rowCount(day); ++r) {
            const int source = days->index(r, 0, day).data(TGridRole::SourceRow).toInt();
            if (source < 0) continue;
            const TInvoice* d = vm.Row(source);
            if (!TViewModelSalesMapV2::Counts(*d)) {
                withCancelled = true;
                continue;
            }
            ++documents;
            counted += qint64(std::nearbyint(d->GrossTotal() * 100.0));
        }
        // The flag adds 0 or 1, which gives the number of days with a cancelled document.
        daysWithCancelled += withCancelled;
        EXPECT_EQ(qint64(std::nearbyint(days->GroupSum(g, grossField) * 100.0)), counted) << days->GroupText(g).toStdString();
        EXPECT_EQ(days->SummaryText(g, linkField), QStringLiteral("Nr. Documentos: %1").arg(documents)) << days->GroupText(g).toStdString();
    }
    // At least one day must hold a cancelled document, otherwise the loop would not have shown
    // that such documents are left out.
    EXPECT_GE(daysWithCancelled, 1);

    // A document's link opens it; the link 0 opens nothing.
    f->grdData->ClickLink(0, TViewModelSalesMapV2::LinkField);
    ASSERT_EQ(shortcuts.size(), 1);
    ASSERT_NE(shortcuts.first(), nullptr);
    // The ids are compared and not the pointers, because the record handed over may be one made
    // for opening and not the row itself.
    EXPECT_EQ(static_cast<TInvoice*>(shortcuts.first())->Id(), vm.Row(0)->Id());

    // 32 days are refused and leave the rows.
    const int shown = vm.RowCount();
    // Adding 31 days to the first gives 32 with both ends counted, one more than allowed, whatever
    // the length of the month.
    f->deEndDate->setDate(first.addDays(31));
    f->LoadData();
    EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Info), TViewModelSalesMapV2::RangeRefused);
    f->AutoHideDialog();
    EXPECT_EQ(vm.RowCount(), shown);

    // A start after the end: the print is refused too.
    f->deEndDate->setDate(first.addDays(-1));
    f->PrintClick();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Error), TViewModelSalesMapV2::PeriodRefused);
    EXPECT_FALSE(f->gplPrintPreview->isVisible());
    f->AutoHideDialog();

    // "Exportar": the map in the preview, a private file with the name to save it by.
    f->deEndDate->setDate(last);
    f->btnExport->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(f->gplPrintPreview->isVisible()) << PopupText(*f, TfrFrame::TBasePopup::Error).toStdString();
    EXPECT_EQ(f->frmReportPreview->lblTitle()->text(), TViewModelSalesMapV2::PreviewTitle);
    const std::shared_ptr<TPrintedFile> file = f->frmReportPreview->File();
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->Removed()) << "the preview owns a temporary file";
    // The file on disk has a neutral name. The readable one, with the period in it, is carried
    // apart in SaveName and appears only when the user saves.
    EXPECT_FALSE(file->Path().contains(QStringLiteral("Mapa_de_Vendas")));
    EXPECT_TRUE(file->SaveName().startsWith(QStringLiteral("Mapa_de_Vendas_%1_%2_").arg(first.toString(QStringLiteral("dd-MM-yyyy")),
                                                                                      last.toString(QStringLiteral("dd-MM-yyyy")))));
    QString proposed;
    // The picker notes the proposed name and returns an empty string, which is how a cancelled
    // dialog answers.
    f->frmReportPreview->SetSavePicker([&proposed](const QString& aProposed) {
        proposed = aProposed;
        return QString();
    });
    f->frmReportPreview->btnSave()->click();
    EXPECT_EQ(proposed, file->SaveName());
    const QString path = file->Path();
    // Cancelling the save must leave the temporary file in place, because the preview is still
    // showing it.
    EXPECT_TRUE(QFile::exists(path));
    f->CloseReportPreview();
    EXPECT_FALSE(f->gplPrintPreview->isVisible());
}

}  // namespace
