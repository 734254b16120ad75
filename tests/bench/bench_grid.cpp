// The grid component with long lists, offscreen at 1366 x 768: how long a
// model of 100,000 rows takes to reset and paint its first screen, grouped
// and flat, and whether 1,000,000 rows open without stalling (reset, first
// paint, a jump to the end, a sort, the select-all box). Run by hand:
//   QT_QPA_PLATFORM=offscreen bench_grid [repetitions]
// Each figure is the median and worst of five runs at least; the goal of
// the first two is 200 ms on the median, the 1,000,000 rows' steps 1 s each
// (none may stall the screen). Rows, groups, fetched and ticked rows are
// counted exactly; a miss exits non-zero.

#include "Bench.h"
#include "Grid.Model.h"
#include "Grid.View.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <algorithm>
#include <vector>

namespace {

struct TSale {
    int Id;
    QString Client;
    QString Club;
    double Total;
    bool Checked = false;
};

// A list as a view model keeps it: records in a vector, cells computed.
class TSalesModel : public TGridModel {
public:
    TSalesModel()
        : TGridModel({{QStringLiteral("Sel"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check},
                      {QStringLiteral("Code"), QStringLiteral("Código"), 110, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html,
                       true, gftCount},
                      {QStringLiteral("Client"), QStringLiteral("Cliente"), 320},
                      {QStringLiteral("Club"), QStringLiteral("Clube"), 160, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Text,
                       true, gftGroup},
                      {QStringLiteral("Total"), QStringLiteral("Total"), 110, Qt::AlignRight | Qt::AlignVCenter,
                       TGridFieldKind::Number, true, gftSum}}) {}

    void Fill(int aRows) {
        FRows.clear();
        FRows.reserve(std::size_t(aRows));
        static const char* const names[] = {"Ana Ribeiro", "Bruno Costa", "Carla Sousa", "Diogo Martins", "Eva Lopes"};
        static const char* const clubs[] = {"Clube Centro", "Clube Norte", "Clube Sul", "Clube Este"};
        for (int i = 0; i < aRows; ++i)
            FRows.push_back({i + 1, QString::fromUtf8(names[i % 5]) + QLatin1Char(' ') + QString::number(i),
                             QString::fromUtf8(clubs[(i * 7) % 4]), double((i * 37) % 1000) / 4.0});
    }
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override {
        const TSale& s = FRows[std::size_t(aRow)];
        switch (aField) {
        case 0: return s.Checked;
        case 1: return QStringLiteral("<a href=\"%1\"><font color=\"#0070c0\"><b>V%1</b></font></a>").arg(s.Id);
        case 2: return s.Client;
        case 3: return s.Club;
        case 4: return s.Total;
        default: return QVariant();
        }
    }
    bool SetChecked(int aRow, int aField, bool aChecked) override {
        if (aField != 0) return false;
        FRows[std::size_t(aRow)].Checked = aChecked;
        return true;
    }

private:
    std::vector<TSale> FRows;
};

// Lays the grid out and paints what it shows (into a picture: offscreen
// windows have nothing to paint on).
void Paint(TDataGrid& aGrid) {
    QApplication::processEvents();
    (void)aGrid.viewport()->grab();
}

// Reset and first paint of a list of aRows, flat or grouped by club, aRuns
// times into aWhat; counts the rows and the groups.
void ResetAndPaint(Bench::TReport& aReport, const QString& aWhat, int aRows, bool aGrouped, int aRuns) {
    TSalesModel model;
    TDataGrid grid;
    grid.resize(1366, 768);
    grid.SetGridModel(&model);
    grid.SetStretchField(QStringLiteral("Client"));
    if (aGrouped) {
        TGridGroupOptions options;
        options.CountFormat = QStringLiteral("%d");
        options.SumFormat = QStringLiteral("%.2f");
        grid.SetGrouping(options);
    }
    grid.show();
    Paint(grid);
    model.Fill(aRows);
    for (int r = 0; r < aRuns; ++r) {
        aReport.Time(aWhat, [&] {
            model.Reload();
            Paint(grid);
        });
        aReport.Count(aWhat + QStringLiteral(": rows"), aRows, model.RowCount());
        if (aGrouped) aReport.Count(aWhat + QStringLiteral(": groups (one a club)"), 4, grid.GroupModel() ? grid.GroupModel()->GroupCount() : 0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = std::max(Bench::Runs(), argc > 1 ? atoi(argv[1]) : 0);
    Bench::TReport report(QStringLiteral("grid bench, %1 runs a figure").arg(runs));
    const QString flat = QStringLiteral("100,000 rows: reset and first screen, flat");
    const QString grouped = QStringLiteral("100,000 rows: reset and first screen, grouped by club");
    const QString make = QStringLiteral("1,000,000 rows: making the records");
    const QString reset = QStringLiteral("1,000,000 rows: reset and first screen");
    const QString down = QStringLiteral("1,000,000 rows: five pages down to the end");
    const QString jump = QStringLiteral("1,000,000 rows: jump to the last row");
    const QString all = QStringLiteral("1,000,000 rows: select all");
    const QString sort = QStringLiteral("1,000,000 rows: sort by club");
    report.Goal(flat, 200);
    report.Goal(grouped, 200);
    report.Declare(make);
    for (const QString& step : {reset, down, jump, all, sort}) report.Goal(step, 1000);
    ResetAndPaint(report, flat, 100000, false, runs);
    ResetAndPaint(report, grouped, 100000, true, runs);

    constexpr int kMillion = 1000000;
    for (int r = 0; r < runs; ++r) {
        TSalesModel model;
        TDataGrid grid;
        grid.resize(1366, 768);
        grid.SetGridModel(&model);
        grid.SetStretchField(QStringLiteral("Client"));
        grid.show();
        Paint(grid);
        report.Time(make, [&] { model.Fill(kMillion); });
        report.Time(reset, [&] {
            model.Reload();
            Paint(grid);
        });
        report.Count(reset + QStringLiteral(": rows"), kMillion, model.RowCount());
        const int fetchedBefore = model.FetchedCount();
        report.Time(down, [&] {
            for (int i = 0; i < 5; ++i) {
                grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
                Paint(grid);
            }
        });
        report.Check(model.FetchedCount() > fetchedBefore, down + QStringLiteral(": more rows fetched"));
        report.Time(jump, [&] {
            grid.SelectSourceRow(kMillion - 1);
            Paint(grid);
        });
        report.Count(jump + QStringLiteral(": the current row"), kMillion - 1, grid.CurrentSourceRow());
        report.Time(all, [&] {
            grid.Header()->ToggleAll(0);
            Paint(grid);
        });
        report.Count(all + QStringLiteral(": rows ticked"), kMillion, model.CheckedCount(0));
        report.Time(sort, [&] {
            model.sort(3, Qt::AscendingOrder);
            Paint(grid);
        });
        report.Check(model.Value(model.SourceRow(0), 3).toString() == QLatin1String("Clube Centro") &&
                         model.Value(model.SourceRow(kMillion - 1), 3).toString() == QLatin1String("Clube Sul"),
                     sort + QStringLiteral(": the first row of the first club, the last of the last"));
    }
    return report.Finish() ? 0 : 1;
}
