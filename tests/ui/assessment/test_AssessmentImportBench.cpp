// The figures of bench/assessment-import-bench.sh (not run by CTest: the
// tests are disabled and only the script asks for them): a generated file
// of many rows read, its rows and preview texts built and the import
// prepared on workers while the GUI thread's longest wait is measured, then
// sent to the stand-in in one call, five times at least (BENCH_RUNS; the
// rows stored by a run are taken away before the next, so each stores them
// all). Each step is its own figure, median and worst; goals: read, preview
// and preparation within 2 s, the import within 10 s, the GUI thread never
// held 50 ms. Every row must be qualified and stored, or the test fails.

#include "../../bench/Bench.h"
#include "AssessmentImportTestSupport.h"
#include "DataClientStandIn.h"

#include "Grid.Model.h"
#include "Server.Service.h"
#include "Server.Store.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QTimer>

#include <gtest/gtest.h>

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
    const int runs = Bench::Runs();
    Bench::TReport report(QStringLiteral("assessment import, %1 rows, %2 runs").arg(rows).arg(runs));
    const QString read = QStringLiteral("read the file (worker)");
    const QString built = QStringLiteral("rows and preview texts (worker)");
    const QString firstScreen = QStringLiteral("preview's first screen (GUI)");
    const QString prepared = QStringLiteral("preparation of every row");
    const QString toPreview = QStringLiteral("read + preview + preparation");
    const QString holdToPreview = QStringLiteral("GUI thread's longest hold, to the preview");
    const QString imported = QStringLiteral("prepare + send + stand-in's import");
    const QString holdAll = QStringLiteral("GUI thread's longest hold, the whole run");
    report.Declare(read);
    report.Declare(built);
    report.Declare(firstScreen);
    report.Declare(prepared);
    report.Goal(toPreview, 2000);
    report.Goal(holdToPreview, 50, Bench::TOn::Worst);
    report.Goal(imported, 10000);
    report.Goal(holdAll, 50, Bench::TOn::Worst);
    const QStringList tables{QStringLiteral("FAsst"), QStringLiteral("FaQuest"), QStringLiteral("FaMeasu")};
    for (int run = 0; run < runs; ++run) {
        // The keys before the run: what it stores is above them.
        QHash<QString, qint64> before;
        for (const QString& t : tables) before[t] = Scalar(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"%1\"").arg(t)).toLongLong();
        VM vm;
        TBenchGuiHold hold;
        hold.Start();
        QElapsedTimer t;
        t.start();
        bool readDone = false;
        QString error;
        vm.LoadFile(file, [&](const QString& aError) {
            error = aError;
            readDone = true;
        });
        ASSERT_TRUE(WaitUntil([&] { return readDone; }, 600000));
        const double readMs = Bench::Ms(t);
        report.Add(read, readMs);
        ASSERT_EQ(error, QString());

        const QStringList choices = Choices(AsstImportBenchMapping());
        ASSERT_EQ(VM::CheckMapping(choices), QString());
        vm.ApplyMapping(choices);
        t.restart();
        bool builtDone = false;
        vm.LoadData([&](const QString& aError) {
            error = aError;
            builtDone = true;
        });
        ASSERT_TRUE(WaitUntil([&] { return builtDone; }, 600000));
        const double buildMs = Bench::Ms(t);
        report.Add(built, buildMs);
        ASSERT_EQ(error, QString());
        report.Count(QStringLiteral("rows qualified"), rows, vm.QualifiedCount());
        // The preview's first screen, as the grid asks for it.
        report.Time(firstScreen, [&] {
            vm.DataModel()->fetchMore(QModelIndex());
            for (int r = 0; r < 20; ++r)
                for (int f = 0; f < vm.DataModel()->ColumnCount(); ++f) (void)vm.DataModel()->DisplayText(r, f);
        });

        // Preparation and the call; the prepared rows' share is timed apart.
        VM::TImportArgs args;
        args.HeightUnitMeasu = QStringLiteral("Cm");
        args.ImportForComments = {QStringLiteral("PerimWaist")};
        const double prepareMs = report.Time(prepared, [&] {
            QElapsedTimer p;
            p.start();
            for (const VM::TLinePtr& l : vm.Rows().Qualified) (void)VM::PrepareImportRow(*l->Row, args);
            return Bench::Ms(p);
        });
        report.Add(toPreview, readMs + buildMs + prepareMs);
        const double heldToPreview = hold.Stop();
        report.Add(holdToPreview, heldToPreview);
        hold.Start();
        t.restart();
        bool done = false, ok = false;
        QString text;
        vm.ImportFAsst(args, [&](bool aOk, const QString& aText) {
            done = true;
            ok = aOk;
            text = aText;
        });
        ASSERT_TRUE(WaitUntil([&] { return done; }, 600000));
        report.Add(imported, Bench::Ms(t));
        report.Add(holdAll, std::max(hold.Stop(), heldToPreview));
        report.Check(ok, QStringLiteral("the import answered (%1)").arg(text));
        report.Count(QStringLiteral("rows refused by the stand-in"), 0, vm.ExcludedCount());
        report.Count(QStringLiteral("assessments stored"), rows,
                     Scalar(QStringLiteral("SELECT COUNT(*) FROM \"FAsst\" WHERE \"Id\" > %1").arg(before[QStringLiteral("FAsst")])).toLongLong());
        // What the run stored goes, so that the next stores every row again.
        RunOnServer([&](TVantorService& s) {
            s.Store().Begin();
            for (const QString& table : tables)
                s.Store().Run(QStringLiteral("DELETE FROM main.\"%1\" WHERE \"Id\" > ?").arg(table), {before[table]}).finish();
            s.Store().Commit();
        });
    }
    EXPECT_TRUE(report.Finish());
}
