// The dashboard lists exported as a user exports them ("Exportar", to a
// spreadsheet and to a CSV file) and read back against the grids they
// show: the summary on top of the spreadsheet and after the CSV data,
// captions, numbers as number cells with the list's format, values as shown.

#include "DashboardsTestSupport.h"

#include "Grid.ExportCheck.h"
#include "Sys.Connection.h"

#include <QTemporaryDir>

namespace DashboardsTest {
namespace {

class DashboardExports : public TDashboardListsStandIn {
protected:
    void TearDown() override {
        TGridExport::SetSaveDialog({});
        TDashboardListsStandIn::TearDown();
    }

    // What the list's "Exportar" writes into aFile.
    static void ExportTo(TDashboardListFrame& aFrame, const QString& aFile) {
        QFile::remove(aFile);
        TGridExport::SetSaveDialog([aFile](QWidget*, const QString&, const QString&) { return aFile; });
        aFrame.btnExport->click();
        TGridExport::SetSaveDialog({});
    }

    // Every difference between the two files and the list's grids.
    QStringList Differences(TDashboardListFrame& aFrame) {
        const QString xlsx = FDir.filePath(QStringLiteral("lista.xlsx"));
        const QString csv = FDir.filePath(QStringLiteral("lista.csv"));
        ExportTo(aFrame, xlsx);
        ExportTo(aFrame, csv);
        const bool summary = aFrame.ListViewModel()->Summary()->ColumnCount() > 0;
        const int start = aFrame.ExportStartColumn();
        const GridExportCheck::TSheet sheet = GridExportCheck::ReadXlsx(xlsx);
        const QList<QStringList> rows = GridExportCheck::ReadCsv(csv);
        QStringList out;
        if (sheet.isEmpty()) out << QStringLiteral("no spreadsheet written");
        if (rows.isEmpty()) out << QStringLiteral("no CSV file written");
        // The spreadsheet: the summary (captions and its row), three blank rows, the data.
        const int summaryRows = summary ? 2 : 0;
        const int dataFrom = summary ? summaryRows + 3 : 0;
        for (const QString& d : GridExportCheck::Differences(*aFrame.grdData, start, sheet, dataFrom)) out << QStringLiteral("xlsx ") + d;
        if (summary)
            for (const QString& d : GridExportCheck::Differences(*aFrame.grdDataSummary, 0, sheet, 0, false))
                out << QStringLiteral("xlsx summary ") + d;
        // The CSV file: the data, then the summary.
        for (const QString& d : GridExportCheck::CsvDifferences(*aFrame.grdData, start, rows, 0, !summary)) out << QStringLiteral("csv ") + d;
        if (summary) {
            const int after = int(rows.size()) - summaryRows;
            for (const QString& d : GridExportCheck::CsvDifferences(*aFrame.grdDataSummary, 0, rows, std::max(0, after)))
                out << QStringLiteral("csv summary ") + d;
        }
        return out;
    }

    QTemporaryDir FDir;
};

}  // namespace

TEST_F(DashboardExports, EachListOfTheDiversosTabExportsWhatItShows) {
    int exported = 0;
    struct TList {
        int Button;
        const char* Screen;
    };
    for (const TList& l : {TList{0, "TFrameNotifyDashboard"}, TList{1, "TFramePendingDocumentDashboard"},
                           TList{3, "TFrameDiscounDashboard"}, TList{4, "TFrameAggregatesDashboard"}, TList{5, "TFrameSpecific"},
                           TList{6, "TFramePenProdDashboard"}, TList{7, "TFramePaymentCustomDashboard"}}) {
        auto* f = OpenFromDiversos<TDashboardListFrame>(l.Button, l.Screen);
        ASSERT_TRUE(f) << l.Screen;
        Results(f);
        // Which of the demo's lists have rows depends on the day the test runs.
        if (!f->grdData->HasDataRows()) continue;
        ++exported;
        EXPECT_EQ(Differences(*f), QStringList()) << l.Screen;
    }
    EXPECT_GT(exported, 0) << "no Diversos list showed rows to export";
}

TEST_F(DashboardExports, EveryDashboardListOfTheFactoryExportsWhatItShows) {
    // Each list as a menu opens it, on the test's day; those with rows are
    // exported (the Diversos lists above are known to have some).
    int exported = 0;
    for (const QString& name : TScreenFactory::Names()) {
        const TScreenEntry* entry = TScreenFactory::Find(name);
        std::unique_ptr<QWidget> screen(entry ? entry->Make(Host(), TScreenArgs()) : nullptr);
        auto* list = dynamic_cast<TDashboardListFrame*>(screen.get());
        // The sales map's "Exportar" prints the map: no sheet to compare.
        if (!list || name == QLatin1String("TFrameSalesMapV2")) continue;
        list->resize(1366, 700);
        list->show();
        ASSERT_TRUE(WaitForTasks()) << name.toStdString();
        if (!list->grdData->HasDataRows()) Results(list);
        if (!list->grdData->HasDataRows()) continue;
        ++exported;
        EXPECT_EQ(Differences(*list), QStringList()) << name.toStdString();
    }
    EXPECT_GT(exported, 0) << "no list of the factory showed rows to export";
}

}  // namespace DashboardsTest
