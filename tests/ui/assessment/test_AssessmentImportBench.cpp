// The figures of bench/assessment-import-bench.sh (not run by CTest: the
// tests are disabled and only the script asks for them): a generated file
// of many rows read, its rows and preview texts built and the import
// prepared on workers while the GUI thread's longest wait is measured, then
// sent to the stand-in in one call. They print figures and check only that
// the work was done; the goals are judged by a person reading them.

#include "AssessmentImportTestSupport.h"
#include "DataClientStandIn.h"

#include "Grid.Model.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

using namespace AsstImportTest;

namespace {

// The file the script generated, or one made here of the same shape.
QString AsstImportBenchFile(int aRows) {
    const QString given = QProcessEnvironment::systemEnvironment().value(QStringLiteral("VANTOR_ASSESSMENT_IMPORT_FILE"));
    if (!given.isEmpty()) return given;
    QByteArray bytes = "Codigo;Data;Proxima;Peso;Altura;Gordura;Cintura;Anca;Tensao;Pregas\n";
    for (int i = 0; i < aRows; ++i) {
        const int day = 1 + i % 28, month = 1 + (i / 28) % 12, year = 1990 + i / (28 * 12);
        bytes += QStringLiteral("S%1;%2/%3/%4;;%5,%6;%7;21,5;90;101;128;12\n")
                     .arg(1 + i % 4, 5, 10, QLatin1Char('0'))
                     .arg(day)
                     .arg(month)
                     .arg(year)
                     .arg(60 + i % 40)
                     .arg(i % 10)
                     .arg(150 + i % 50)
                     .toUtf8();
    }
    return WriteFile(QStringLiteral("bench.csv"), bytes);
}

int AsstImportBenchRows() {
    bool ok = false;
    const int rows = QProcessEnvironment::systemEnvironment().value(QStringLiteral("VANTOR_ASSESSMENT_IMPORT_ROWS")).toInt(&ok);
    return ok && rows > 0 ? rows : 10000;
}

// The GUI thread's longest wait between two turns of its event loop while aBusy holds.
struct TAsstImportGuiWait {
    qint64 LongestMs = 0;
    void Watch(const std::function<bool()>& aDone) {
        QElapsedTimer since;
        since.start();
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            LongestMs = qMax(LongestMs, since.restart());
        });
        tick.start();
        EXPECT_TRUE(WaitUntil(aDone, 600000));
    }
};

class AssessmentImportBench : public DCTest::TStandInFixture {};

QHash<QString, QString> AsstImportBenchMapping() {
    QHash<QString, QString> m = UsualMapping();
    m.insert(QStringLiteral("Data da próxima Avaliação Fisica"), QStringLiteral("Proxima"));
    m.insert(QStringLiteral("Percentagem de massa gorda"), QStringLiteral("Gordura"));
    m.insert(QStringLiteral("Perimetro da Cintura"), QStringLiteral("Cintura"));
    m.insert(QStringLiteral("Perimetro da Anca"), QStringLiteral("Anca"));
    m.insert(QStringLiteral("Tensão Arterial Sistolica/alta(mmHg)"), QStringLiteral("Tensao"));
    m.insert(QStringLiteral("Tricep Prega Cutânea"), QStringLiteral("Pregas"));
    return m;
}

}  // namespace

TEST_F(AssessmentImportBench, DISABLED_ReadPreviewPrepareAndImport) {
    const int rows = AsstImportBenchRows();
    const QString file = AsstImportBenchFile(rows);
    VM vm;
    TAsstImportGuiWait wait;

    QElapsedTimer all;
    all.start();
    QElapsedTimer t;
    t.start();
    bool read = false;
    QString error;
    vm.LoadFile(file, [&](const QString& aError) {
        error = aError;
        read = true;
    });
    wait.Watch([&] { return read; });
    const qint64 readMs = t.elapsed();
    ASSERT_EQ(error, QString());

    const QStringList choices = Choices(AsstImportBenchMapping());
    ASSERT_EQ(VM::CheckMapping(choices), QString());
    vm.ApplyMapping(choices);
    t.restart();
    bool built = false;
    vm.LoadData([&](const QString& aError) {
        error = aError;
        built = true;
    });
    wait.Watch([&] { return built; });
    const qint64 buildMs = t.elapsed();
    ASSERT_EQ(error, QString());
    ASSERT_EQ(vm.QualifiedCount(), rows);
    // The preview's first screen, as the grid asks for it.
    t.restart();
    vm.DataModel()->fetchMore(QModelIndex());
    for (int r = 0; r < 20; ++r)
        for (int f = 0; f < vm.DataModel()->ColumnCount(); ++f) (void)vm.DataModel()->DisplayText(r, f);
    const qint64 firstScreenMs = t.elapsed();
    const qint64 guiBeforeImport = wait.LongestMs;

    // Preparation and the call; the prepared rows' share is timed apart.
    VM::TImportArgs args;
    args.HeightUnitMeasu = QStringLiteral("Cm");
    args.ImportForComments = {QStringLiteral("PerimWaist")};
    t.restart();
    for (const VM::TLinePtr& l : vm.Rows().Qualified) (void)VM::PrepareImportRow(*l->Row, args);
    const qint64 prepareMs = t.elapsed();
    t.restart();
    bool done = false, ok = false;
    QString text;
    vm.ImportFAsst(args, [&](bool aOk, const QString& aText) {
        done = true;
        ok = aOk;
        text = aText;
    });
    wait.Watch([&] { return done; });
    const qint64 importMs = t.elapsed();
    EXPECT_TRUE(ok) << text.toStdString();
    EXPECT_EQ(vm.QualifiedCount() + vm.ExcludedCount(), rows);

    std::printf("rows                                   %d\n", rows);
    std::printf("read the file (worker)                 %lld ms\n", readMs);
    std::printf("rows and preview texts (worker)        %lld ms\n", buildMs);
    std::printf("preview's first screen (GUI)           %lld ms\n", firstScreenMs);
    std::printf("preparation of every row               %lld ms\n", prepareMs);
    std::printf("read + preview + preparation           %lld ms\n", readMs + buildMs + prepareMs);
    std::printf("GUI thread's longest wait (to preview) %lld ms\n", guiBeforeImport);
    std::printf("prepare + send + stand-in's import     %lld ms (%d stored, %d refused)\n", importMs, vm.QualifiedCount(),
                vm.ExcludedCount());
    std::printf("GUI thread's longest wait (all)        %lld ms\n", wait.LongestMs);
    std::printf("everything                             %lld ms\n", all.elapsed());
}
