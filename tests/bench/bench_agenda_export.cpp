// The agenda's appointment list exported: a month of 20,000 appointments in
// the list's columns, read from the grid (every row) and written to .xlsx
// and to CSV, as the export button does after the file dialog. Run by hand:
//   QT_QPA_PLATFORM=offscreen bench_agenda_export [repetitions]
// It prints milliseconds per step; the goal is < 2 s per file.

#include "Grid.Export.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Sys.DateTime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QList<QVariantList> MonthOfAppointments(int aRows) {
    static const char* const owners[] = {"Bruno Treinador", "Diana Nutricionista", "Helena Gestora", "Carla Comercial"};
    static const char* const members[] = {"Ana Ribeiro", "Bruno Costa", "Carla Sousa", "Diogo Martins", "Eva Lopes", "Filipa Nunes"};
    static const char* const types[] = {"Avaliação física", "Sessão PT", "Plano de treino", "Consulta de nutrição", "Follow-up"};
    static const char* const states[] = {"Novo", "Concluído", "Em curso", "Reagendado", "Desmarcado", "Falta"};
    QList<QVariantList> rows;
    rows.reserve(aRows);
    const TDateTime first = TDateTime::EncodeDateTime(2026, 1, 1, 7, 0);
    for (int i = 0; i < aRows; ++i) {
        const TDateTime start = first.AddDays(i % 31).AddMinutes(15 * (i % 56));
        rows.append({QStringLiteral("<a href=\"%1\">AG%1</a>").arg(100000 + i), start.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")),
                     start.ToQDateTime().toString(QStringLiteral("HH:mm")), start.AddMinutes(45).ToQDateTime().toString(QStringLiteral("HH:mm")),
                     QString::fromUtf8(types[i % 5]), QString::fromUtf8(members[i % 6]) + QLatin1Char(' ') + QString::number(i),
                     QString::fromUtf8(owners[i % 4]), QStringLiteral("Sala %1").arg(i % 7 + 1), QString::fromUtf8(states[i % 6]),
                     QStringLiteral("Marcação %1 do mês").arg(i)});
    }
    return rows;
}

double Median(std::vector<double> aValues) {
    std::sort(aValues.begin(), aValues.end());
    return aValues.empty() ? 0 : aValues[aValues.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    TGridTableModel model({{QStringLiteral("IdLink"), QStringLiteral("ID"), 100, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html},
                           {QStringLiteral("Date"), QStringLiteral("Data"), 100},
                           {QStringLiteral("Begin"), QStringLiteral("Início"), 70},
                           {QStringLiteral("End"), QStringLiteral("Fim"), 70},
                           {QStringLiteral("EventTp"), QStringLiteral("Categoria"), 160},
                           {QStringLiteral("EntityRB"), QStringLiteral("Entidade"), 220},
                           {QStringLiteral("EntityOw"), QStringLiteral("Colaborador"), 180},
                           {QStringLiteral("Studio"), QStringLiteral("Espaço"), 100},
                           {QStringLiteral("Status"), QStringLiteral("Estado"), 100},
                           {QStringLiteral("Title"), QStringLiteral("Descrição"), 240}});
    model.SetRows(MonthOfAppointments(20000));
    TDataGrid grid;
    grid.SetGridModel(&model);
    grid.resize(1366, 700);
    QTemporaryDir dir;
    std::vector<double> cells, xlsx, csv;
    qint64 xlsxSize = 0, csvSize = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        const QList<QVariantList> rows = TGridExport::Cells(grid, 0, 0);
        cells.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        const QString xlsxFile = dir.filePath(QStringLiteral("agenda.xlsx"));
        TGridExport::WriteXlsx(xlsxFile, QStringLiteral("Lista de Agendamentos"), rows);
        xlsx.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        const QString csvFile = dir.filePath(QStringLiteral("agenda.csv"));
        TGridExport::WriteCsv(csvFile, rows);
        csv.push_back(t.nsecsElapsed() / 1e6);
        xlsxSize = QFileInfo(xlsxFile).size();
        csvSize = QFileInfo(csvFile).size();
    }
    std::printf("20,000 appointments, %d runs (median / worst ms)\n", runs);
    std::printf("  read every row from the grid: %.0f / %.0f\n", Median(cells), *std::max_element(cells.begin(), cells.end()));
    std::printf("  + write .xlsx (%lld bytes): %.0f / %.0f; with the read: %.0f\n", xlsxSize, Median(xlsx),
                *std::max_element(xlsx.begin(), xlsx.end()), Median(cells) + Median(xlsx));
    std::printf("  + write CSV (%lld bytes): %.0f / %.0f; with the read: %.0f\n", csvSize, Median(csv),
                *std::max_element(csv.begin(), csv.end()), Median(cells) + Median(csv));
    return 0;
}
