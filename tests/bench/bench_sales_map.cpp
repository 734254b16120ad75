// The sales map over a month of 20,000 documents and the digital archive of
// a month of 5,000, against the stand-in server (in process, on loopback).
// Prints its figures and fails when one misses its goal; run by hand, not a
// CTest suite:
//   bench/sales-map-bench.sh [build-dir] [runs]
// - the list, grouped by day as it always is: a cold open (a new frame, the
//   server just started) and a reload, asked to answered (goal 500 ms) and
//   answered to the first rows painted (goal 200 ms), every document listed,
//   its groups as its rows make them; the GUI thread's longest hold (goal
//   50 ms); the printed map's reads and PDF (goal 10 s); the archive of the
//   second month made (goal 60 s).

#include "DashboardBench.h"
#include "DataClientStandIn.h"

#include "DB.Client.Company.h"
#include "DB.Client.Report.SalesReport.h"
#include "DB.Client.Saft.h"
#include "DB.Client.SalesReport.h"
#include "DB.Schema.h"
#include "Frame.SalesMapV2.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Sys.Response.Test.h"
#include "TestSupport.h"
#include "Sys.VarSettingsVantor.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QThread>

namespace {

constexpr int kSalesMapDocuments = 20000;
constexpr int kSalesMapArchiveDocuments = 5000;
constexpr qint64 kSalesMapFirstId = 81000000;

class SalesMapBench : public DCTest::TStandInFixture {
public:
    static void SetUpTestSuite() {
        gFolder = TestSupport::MakeTempDir(QStringLiteral("sales-map-bench"));
        gExtraOptions = [](TServerOptions& o) {
            o.FilesFolder = gFolder;
            o.ArchiveSeconds = 0;
        };
        TStandInFixture::SetUpTestSuite();
    }
    static inline QString gFolder;
};

// aCount copies of the first sales document with a line, dated over the
// month of aMonth, numbered from aFirst.
void SalesMapSeed(TServerStore& st, const QDate& aMonth, int aCount, qint64 aFirst) {
    const qint64 doc = ServerKit::FirstKey(st, QStringLiteral("SELECT d.\"Id\" FROM \"Documen\" d JOIN \"InvItem\" i ON i.\"InvoiceId\" = d.\"Id\""
                                                              " JOIN \"DocSett\" s ON s.\"Id\" = d.\"DocSettId\" JOIN \"InvSeCu\" c ON c.\"Id\" = d.\"DocSettId\""
                                                              " WHERE d.\"StatusId\" = 0 AND d.\"DocumentNr\" > 0 AND s.\"TypeCode\" = 'FR' ORDER BY d.\"Id\" LIMIT 1"));
    const qint64 line = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"InvItem\" WHERE \"InvoiceId\" = ? LIMIT 1"), {doc});
    ASSERT_GT(doc, 0);
    // Day by day over the month (keys follow the days).
    const QString when = QStringLiteral("%1 + %2 * 86400000 + (8 * 60 + n.i % 720) * 60000")
                             .arg(TDateTime::FromDate(aMonth).Ms())
                             .arg(BenchSeed::DayOf(QStringLiteral("n.i"), aCount, aMonth.daysInMonth()));
    BenchSeed::Copy(st, {QStringLiteral("Documen"), QStringLiteral("Invoice")}, doc,
                  {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(aFirst)},
                   {QStringLiteral("DocumentNo"), QStringLiteral("'FR MAPA%1/' || (n.i + 1)").arg(aFirst)},
                   {QStringLiteral("DocumentNr"), QStringLiteral("%1 + n.i").arg(aFirst % 10000000)},
                   {QStringLiteral("Guid"), QStringLiteral("'sales-map-bench-%1-' || n.i").arg(aFirst)},
                   {QStringLiteral("DocumentDate"), when},
                   {QStringLiteral("StatusId"), QStringLiteral("CASE WHEN n.i % 97 = 0 THEN 1 ELSE 0 END")},
                   {QStringLiteral("Invoice.InvHashId"), QStringLiteral("NULL")}},
                  aCount);
    BenchSeed::Copy(st, {QStringLiteral("InvItem")}, line,
                  {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(aFirst)},
                   {QStringLiteral("InvoiceId"), QStringLiteral("%1 + n.i").arg(aFirst)},
                   {QStringLiteral("LineNumber"), QStringLiteral("1")},
                   {QStringLiteral("NetTotal"), QStringLiteral("round(1 + (n.i * 37 % 4000) / 10.0, 2)")},
                   {QStringLiteral("AmountTotal"), QStringLiteral("round((1 + (n.i * 37 % 4000) / 10.0) * 1.23, 2)")}},
                  aCount);
}

TEST_F(SalesMapBench, AMonthOf20000DocumentsAndAnArchiveOf5000) {
    const int runs = Bench::Runs("SALES_MAP_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
    const QDate month(2024, 3, 1), archiveMonth(2024, 5, 1);
    const TDateTime begin = TDateTime::FromDate(month), end = TDateTime::FromDate(month.addMonths(1).addDays(-1)).AddMs(TDateTime::MsPerDay - 1);
    auto open = [&] {
        TFrameFilterParams p;
        p.StartDate = begin;
        p.EndDate = TDateTime::FromDate(month.addMonths(1).addDays(-1));
        return std::unique_ptr<TDashboardListFrame>(new TFrameSalesMapV2(nullptr, nullptr, {}, p));
    };
    const int before = DashBench::RowsNow(open, {}).Rows;
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        SalesMapSeed(st, month, kSalesMapDocuments, kSalesMapFirstId);
        SalesMapSeed(st, archiveMonth, kSalesMapArchiveDocuments, kSalesMapFirstId + 1000000);
        st.Commit();
    });
    ASSERT_FALSE(HasFatalFailure());
    Bench::TReport report(QStringLiteral("Sales map: a month of 20,000 documents and an archive of 5,000, %1 runs").arg(runs));
    report.Note(QStringLiteral("seed: %1 documents of March 2024, %2 of May 2024 in %3 ms").arg(kSalesMapDocuments).arg(kSalesMapArchiveDocuments).arg(seed.elapsed()));
    const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());

    DashBench::TList map;
    map.Name = QStringLiteral("documents of the month");
    map.Open = open;
    map.Filter = [](TDashboardListFrame&) {};
    map.Rows = before + kSalesMapDocuments;
    map.GroupedBy = QStringLiteral("Dia");
    map.GroupsOf = [](TDashboardListFrame& aFrame) {
        QSet<qint64> days;
        for (const TDBObject* r : aFrame.ListViewModel()->Rows()->RowList()) days.insert(static_cast<const TInvoice&>(*r).DocumentDate().DatePart().Ms());
        return qint64(days.size());
    };
    DashBench::Measure(report, map, runs, [] { RestartServer(); });

    const QString printed = QStringLiteral("the printed map: its reads and the report server's PDF");
    report.Goal(printed, 10000);
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        TDBClientSalesReport sales;
        const auto rows = sales.GetSalesReport(begin, end, company, -9999999);
        const auto vat = sales.GetVATSummary(begin, end, company);
        TDBClientCompany companies;
        const TCompany* c = companies.Get(company, true, true);
        TDBClientReportSalesReport reports;
        const TReportResponse* answer = reports.GetSalesMap(*rows, c, TDateTime::Now(), begin, end, QStringLiteral("Bench"), *vat, 1, QStringLiteral("EUR"));
        ASSERT_TRUE(answer && answer->Success() && !answer->ReportFile().isEmpty());
        report.Add(printed, Bench::Ms(t));
        if (run == 0) report.Note(QStringLiteral("map PDF: %1 bytes").arg(answer->ReportFile().size()));
        // SALES_MAP_BENCH_PDF=<file> keeps the map to look at.
        if (const QString keep = qEnvironmentVariable("SALES_MAP_BENCH_PDF"); !keep.isEmpty() && run == 0) {
            QFile out(keep);
            if (out.open(QIODevice::WriteOnly)) out.write(answer->ReportFile());
        }
    }

    // The archive of the second month, made again each run.
    const QString archived = QStringLiteral("the archive of 5,000 documents made");
    report.Goal(archived, 60000);
    for (int run = 0; run < runs; ++run) {
        const qint64 saft = kSalesMapFirstId + run;
        RunOnServer([&](TVantorService& s) {
            TServerStore& st = s.Store();
            st.Begin();
            st.Run(QStringLiteral("INSERT INTO main.\"Saft\" (\"Id\", \"StartDate\", \"EndDate\", \"SaftTypeId\", \"ExtractStateId\", \"ArchiveStateId\", "
                                  "\"RecVersion\", \"CompanyId\") VALUES (?, ?, ?, 1, 2, 0, ?, ?)"),
                   {saft, TDateTime::FromDate(archiveMonth).Ms(), TDateTime::FromDate(archiveMonth.addMonths(1).addDays(-1)).Ms(), TDateTime::Now().Ms(),
                    company})
                .finish();
            st.Commit();
        });
        QElapsedTimer a;
        a.start();
        const auto asked = TDBClientSaft().ExtratArchive(qint32(saft));
        ASSERT_TRUE(asked && asked->Success()) << (asked ? asked->MessageX().toStdString() : std::string());
        int state = 1;
        while (state == 1 && a.elapsed() < 600000) {
            QThread::msleep(20);
            state = Scalar(QStringLiteral("SELECT \"ArchiveStateId\" FROM \"Saft\" WHERE \"Id\" = ?"), {saft}).toInt();
        }
        report.Check(state == 2, QStringLiteral("the archive made: ") + Scalar(QStringLiteral("SELECT \"StateReport\" FROM \"Saft\" WHERE \"Id\" = ?"), {saft}).toString());
        report.Add(archived, Bench::Ms(a));
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
