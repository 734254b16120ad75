// The agenda's appointment list exported: a month of 20,000 appointments in
// the list's columns, read from the grid (every row) and written to .xlsx
// and to CSV, as the export button does after the file dialog. Run by hand:
//   bench/agenda-export-bench.sh [build-dir] [runs]
// It prints each step's median and worst and fails when a file, read and
// written, takes over 2 s (median) or a file misses a row.

#include "Bench.h"
#include "Grid.Export.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Sys.DateTime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Gives each row ten values in the order of the model's columns in main; a value added or moved
// here needs the same change there. Everything is worked out from the row number, so each start of
// the program exports the same data.
QList<QVariantList> MonthOfAppointments(int aRows) {
    static const char* const owners[] = {"Bruno Treinador", "Diana Nutricionista", "Helena Gestora", "Carla Comercial"};
    static const char* const members[] = {"Ana Ribeiro", "Bruno Costa", "Carla Sousa", "Diogo Martins", "Eva Lopes", "Filipa Nunes"};
    static const char* const types[] = {"Avaliação física", "Sessão PT", "Plano de treino", "Consulta de nutrição", "Follow-up"};
    static const char* const states[] = {"Novo", "Concluído", "Em curso", "Reagendado", "Desmarcado", "Falta"};
    QList<QVariantList> rows;
    rows.reserve(aRows);
    const TDateTime first = TDateTime::EncodeDateTime(2026, 1, 1, 7, 0);
    for (int i = 0; i < aRows; ++i) {
        // Days run over the 31 of January and starts over 56 quarters of an hour, 7:00 to 20:45,
        // so the 45 minutes added below never pass midnight. Row 100: 100 % 31 = 7 gives 8
        // January, 100 % 56 = 44 gives 660 minutes, so 18:00 to 18:45.
        const TDateTime start = first.AddDays(i % 31).AddMinutes(15 * (i % 56));
        // One arg fills both %1 marks, the link's target and its text: row 5 reads AG100005. The
        // column is of the Html kind, so the export has markup to deal with in every row.
        rows.append({QStringLiteral("<a href=\"%1\">AG%1</a>").arg(100000 + i), start.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")),
                     start.ToQDateTime().toString(QStringLiteral("HH:mm")), start.AddMinutes(45).ToQDateTime().toString(QStringLiteral("HH:mm")),
                     QString::fromUtf8(types[i % 5]), QString::fromUtf8(members[i % 6]) + QLatin1Char(' ') + QString::number(i),
                     QString::fromUtf8(owners[i % 4]), QStringLiteral("Sala %1").arg(i % 7 + 1), QString::fromUtf8(states[i % 6]),
                     QStringLiteral("Marcação %1 do mês").arg(i)});
    }
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The larger of the two counts wins: an argument can raise the number of runs but not lower
    // it, and one that is not a number counts as 0.
    const int runs = std::max(Bench::Runs("AGENDA_EXPORT_BENCH_RUNS"), argc > 1 ? atoi(argv[1]) : 0);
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
    // Declared after the model it points to, so it is destroyed first and never outlives it.
    TDataGrid grid;
    grid.SetGridModel(&model);
    grid.resize(1366, 700);
    // The directory and the files in it are removed when this object goes at the end of main.
    QTemporaryDir dir;
    Bench::TReport report(QStringLiteral("Agenda export: 20,000 appointments, %1 runs").arg(runs));
    const QString cells = QStringLiteral("every row read from the grid"), xlsx = QStringLiteral(".xlsx: every row read and the file written"),
                  csv = QStringLiteral("CSV: every row read and the file written");
    report.Goal(cells, 0);
    report.Goal(xlsx, 2000);
    report.Goal(csv, 2000);
    qint64 xlsxSize = 0, csvSize = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        // Read once a run and handed to both writers. Its time is added to each file's figure
        // below, as an export of either kind has to read the grid first: 300 ms of reading and 500
        // ms of writing count as 800 ms.
        const QList<QVariantList> rows = TGridExport::Cells(grid, 0, 0);
        const double read = Bench::Ms(t);
        report.Add(cells, read);
        report.Count(QStringLiteral("rows read, the captions' row with them"), 20001, rows.size());
        t.restart();
        const QString xlsxFile = dir.filePath(QStringLiteral("agenda.xlsx"));
        TGridExport::WriteXlsx(xlsxFile, QStringLiteral("Lista de Agendamentos"), rows);
        report.Add(xlsx, read + Bench::Ms(t));
        t.restart();
        const QString csvFile = dir.filePath(QStringLiteral("agenda.csv"));
        TGridExport::WriteCsv(csvFile, rows);
        report.Add(csv, read + Bench::Ms(t));
        // Overwritten in each run, so the note at the end gives the sizes of the last one.
        xlsxSize = QFileInfo(xlsxFile).size();
        csvSize = QFileInfo(csvFile).size();
        QFile text(csvFile);
        // A file that does not open fails the check before anything is read. At least 20,001 line
        // breaks are asked for, the captions' line included; more are accepted.
        report.Check(text.open(QIODevice::ReadOnly) && text.readAll().count('\n') >= 20001, QStringLiteral("CSV: a line a row"));
    }
    report.Note(QStringLiteral("files: .xlsx %1 bytes, CSV %2 bytes").arg(xlsxSize).arg(csvSize));
    return report.Finish() ? 0 : 1;
}
