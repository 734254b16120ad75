// The grid component with long lists, offscreen at 1366 x 768: how long a
// model of 100,000 rows takes to reset and paint its first screen, grouped
// and flat, and whether 1,000,000 rows open without stalling (reset, first
// paint, a jump to the end, a sort, the select-all box). Run by hand:
//   QT_QPA_PLATFORM=offscreen bench_grid [repetitions]
// It prints the figures in milliseconds; the goal of the first is < 200 ms.

#include "Grid.Model.h"
#include "Grid.View.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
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

double Ms(QElapsedTimer& aTimer) { return double(aTimer.nsecsElapsed()) / 1e6; }

// Lays the grid out and paints what it shows (into a picture: offscreen
// windows have nothing to paint on).
void Paint(TDataGrid& aGrid) {
    QApplication::processEvents();
    (void)aGrid.viewport()->grab();
}

double Median(std::vector<double> aValues) {
    std::sort(aValues.begin(), aValues.end());
    return aValues[aValues.size() / 2];
}

// Reset and first paint of a list of aRows, flat or grouped: the median of aRuns.
double ResetAndPaint(int aRows, bool aGrouped, int aRuns) {
    TSalesModel model;
    TDataGrid grid;
    grid.resize(1366, 768);
    grid.SetGridModel(&model);
    grid.SetStretchField(QStringLiteral("Client"));
    if (aGrouped) grid.SetGrouping({QStringLiteral("%d"), QStringLiteral("%.2f"), false, true, true, QString()});
    grid.show();
    Paint(grid);
    model.Fill(aRows);
    std::vector<double> runs;
    for (int r = 0; r < aRuns; ++r) {
        QElapsedTimer t;
        t.start();
        model.Reload();
        Paint(grid);
        runs.push_back(Ms(t));
    }
    return Median(runs);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    std::printf("grid bench (median of %d runs, ms)\n", runs);
    std::printf("  100,000 rows, reset and first screen, flat:    %8.1f  (goal < 200)\n", ResetAndPaint(100000, false, runs));
    std::printf("  100,000 rows, reset and first screen, grouped: %8.1f\n", ResetAndPaint(100000, true, runs));

    TSalesModel model;
    TDataGrid grid;
    grid.resize(1366, 768);
    grid.SetGridModel(&model);
    grid.SetStretchField(QStringLiteral("Client"));
    grid.show();
    Paint(grid);
    QElapsedTimer t;
    t.start();
    model.Fill(1000000);
    std::printf("  1,000,000 rows, making the records:            %8.1f\n", Ms(t));
    t.restart();
    model.Reload();
    Paint(grid);
    std::printf("  1,000,000 rows, reset and first screen:        %8.1f\n", Ms(t));
    t.restart();
    for (int i = 0; i < 5; ++i) {
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        Paint(grid);
    }
    std::printf("  1,000,000 rows, five pages down to the end:    %8.1f  (%d rows fetched)\n", Ms(t), model.FetchedCount());
    t.restart();
    grid.SelectSourceRow(999999);
    Paint(grid);
    std::printf("  1,000,000 rows, jump to the last row:          %8.1f\n", Ms(t));
    t.restart();
    grid.Header()->ToggleAll(0);
    Paint(grid);
    std::printf("  1,000,000 rows, select all:                    %8.1f\n", Ms(t));
    t.restart();
    model.sort(3, Qt::AscendingOrder);
    Paint(grid);
    std::printf("  1,000,000 rows, sort by club:                  %8.1f\n", Ms(t));
    return 0;
}
