// The sales map over a month of 20,000 documents and the digital archive of
// a month of 5,000, against the stand-in server (in process, on loopback).
// Prints figures; run by hand, not a CTest suite:
//   bench/sales-map-bench.sh [build-dir] [runs]
// - the list's answer (goal 500 ms) and its grouping by day (goal 300 ms),
//   the printed map's PDF (goal 10 s), the archive made (goal 60 s).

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
#include <QThread>

#include <cstdio>

namespace {

using namespace DashBench;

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
    const QString when = QStringLiteral("%1 + (n.i % %2) * 86400000 + (n.i % 600) * 60000").arg(TDateTime::FromDate(aMonth).Ms()).arg(aMonth.daysInMonth());
    DashBenchCopy(st, {QStringLiteral("Documen"), QStringLiteral("Invoice")}, doc,
                  {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(aFirst)},
                   {QStringLiteral("DocumentNo"), QStringLiteral("'FR MAPA%1/' || (n.i + 1)").arg(aFirst)},
                   {QStringLiteral("DocumentNr"), QStringLiteral("%1 + n.i").arg(aFirst % 10000000)},
                   {QStringLiteral("Guid"), QStringLiteral("'sales-map-bench-%1-' || n.i").arg(aFirst)},
                   {QStringLiteral("DocumentDate"), when},
                   {QStringLiteral("StatusId"), QStringLiteral("CASE WHEN n.i % 97 = 0 THEN 1 ELSE 0 END")},
                   {QStringLiteral("Invoice.InvHashId"), QStringLiteral("NULL")}},
                  aCount);
    DashBenchCopy(st, {QStringLiteral("InvItem")}, line,
                  {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(aFirst)},
                   {QStringLiteral("InvoiceId"), QStringLiteral("%1 + n.i").arg(aFirst)},
                   {QStringLiteral("LineNumber"), QStringLiteral("1")},
                   {QStringLiteral("NetTotal"), QStringLiteral("round(1 + (n.i * 37 % 4000) / 10.0, 2)")},
                   {QStringLiteral("AmountTotal"), QStringLiteral("round((1 + (n.i * 37 % 4000) / 10.0) * 1.23, 2)")}},
                  aCount);
}

TEST_F(SalesMapBench, AMonthOf20000DocumentsAndAnArchiveOf5000) {
    const int runs = qMax(1, qEnvironmentVariableIntValue("SALES_MAP_BENCH_RUNS"));
    FrameworkTest::UseDemoCompanyAndClub();
    const QDate month(2024, 3, 1), archiveMonth(2024, 5, 1);
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        SalesMapSeed(st, month, kSalesMapDocuments, kSalesMapFirstId);
        SalesMapSeed(st, archiveMonth, kSalesMapArchiveDocuments, kSalesMapFirstId + 1000000);
        st.Commit();
    });
    std::printf("seed: %d documents of March 2024, %d of May 2024 in %.0f ms\n", kSalesMapDocuments, kSalesMapArchiveDocuments,
                double(seed.elapsed()));
    const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    const TDateTime begin = TDateTime::FromDate(month), end = TDateTime::FromDate(month.addMonths(1).addDays(-1)).AddMs(TDateTime::MsPerDay - 1);

    TDashBenchFigures figures;
    std::vector<double> pdfs;
    for (int run = 0; run < runs; ++run) {
        TFrameFilterParams p;
        p.StartDate = begin;
        p.EndDate = TDateTime::FromDate(month.addMonths(1).addDays(-1));
        TFrameSalesMapV2 map(nullptr, nullptr, {}, p);
        map.resize(1366, 768);
        map.show();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(240000));
        figures.Measure(map, kSalesMapDocuments, {QStringLiteral("EntityName"), [](const TDBObject& a, const TDBObject& b) {
                                                      return static_cast<const TInvoice&>(a).DocumentNo() < static_cast<const TInvoice&>(b).DocumentNo();
                                                  }});
        // The print: the reads and the report server's PDF.
        QElapsedTimer t;
        t.start();
        TDBClientSalesReport sales;
        const auto rows = sales.GetSalesReport(begin, end, company, -9999999);
        const auto vat = sales.GetVATSummary(begin, end, company);
        TDBClientCompany companies;
        const TCompany* c = companies.Get(company, true, true);
        TDBClientReportSalesReport report;
        const TReportResponse* answer = report.GetSalesMap(*rows, c, TDateTime::Now(), begin, end, QStringLiteral("Bench"), *vat, 1, QStringLiteral("EUR"));
        ASSERT_TRUE(answer && answer->Success() && !answer->ReportFile().isEmpty());
        pdfs.push_back(double(t.nsecsElapsed()) / 1e6);
        std::printf("map PDF: %lld bytes\n", static_cast<long long>(answer->ReportFile().size()));
        // SALES_MAP_BENCH_PDF=<file> keeps the map to look at.
        if (const QString keep = qEnvironmentVariable("SALES_MAP_BENCH_PDF"); !keep.isEmpty() && run == 0) {
            QFile out(keep);
            if (out.open(QIODevice::WriteOnly)) out.write(answer->ReportFile());
        }
    }
    figures.Print();
    DashBenchPrint("the printed map (reads and PDF)", pdfs, 10000);

    // The archive of the second month.
    qint64 saft = 0;
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        st.Run(QStringLiteral("INSERT INTO \"Saft\" (\"Id\", \"StartDate\", \"EndDate\", \"SaftTypeId\", \"ExtractStateId\", \"ArchiveStateId\", "
                              "\"RecVersion\", \"CompanyId\") VALUES (?, ?, ?, 1, 2, 0, ?, ?)"),
               {kSalesMapFirstId, TDateTime::FromDate(archiveMonth).Ms(), TDateTime::FromDate(archiveMonth.addMonths(1).addDays(-1)).Ms(),
                TDateTime::Now().Ms(), company})
            .finish();
        st.Commit();
        saft = kSalesMapFirstId;
    });
    QElapsedTimer a;
    a.start();
    const auto asked = TDBClientSaft().ExtratArchive(qint32(saft));
    ASSERT_TRUE(asked && asked->Success()) << (asked ? asked->MessageX().toStdString() : std::string());
    int state = 1;
    while (state == 1 && a.elapsed() < 600000) {
        QThread::msleep(100);
        state = Scalar(QStringLiteral("SELECT \"ArchiveStateId\" FROM \"Saft\" WHERE \"Id\" = ?"), {saft}).toInt();
    }
    EXPECT_EQ(state, 2) << Scalar(QStringLiteral("SELECT \"StateReport\" FROM \"Saft\" WHERE \"Id\" = ?"), {saft}).toString().toStdString();
    DashBenchPrint("the archive of 5,000 documents made", {double(a.elapsed())}, 60000);
}

}  // namespace
