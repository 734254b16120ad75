// The member import with a file of 100,000 lines: reading and decoding it,
// building and checking the rows, preparing them to send; then the same
// check on a worker while the GUI thread's longest hold is measured. Each
// step its own figure, the median and worst of five runs at least (a new
// import each); goals: the check 2 s, the GUI thread never held 50 ms.
// Every line of the file (each a valid member) must come out qualified and
// prepared; a miss exits non-zero.
//   bench_member_import [rows]

#include "Bench.h"
#include "CSVData.h"
#include "DB.Schema.Views.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.ImportMember.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace {
using VM = TViewModelImportMember;

QByteArray MakeFile(int aRows) {
    QByteArray text = "Codigo;Nome;Telemovel;Email;Morada;Estado;Sexo;Pagamento;Nascimento;Criado;NIF;Observacoes\n";
    text.reserve(aRows * 140);
    for (int i = 1; i <= aRows; ++i) {
        text += "C" + QByteArray::number(i) + ";Nome Apelido " + QByteArray::number(i) + ";9" + QByteArray::number(10000000 + i) +
                ";cliente" + QByteArray::number(i) + "@exemplo.pt;\"Rua das Flores, " + QByteArray::number(i % 300) + "\";" +
                (i % 7 ? "Ativo" : "Cancelado") + ";" + (i % 2 ? "M" : "F") + ";" + (i % 3 ? "DD" : "NU") + ";" +
                QByteArray::number(1 + i % 28) + "/" + QByteArray::number(1 + i % 12) + "/19" + QByteArray::number(50 + i % 50) +
                ";2020-01-15 10:30;" + QByteArray::number(200000000 + i) + ";nota " + QByteArray::number(i) + "\n";
    }
    return text;
}

QStringList Choices() {
    const QHash<QString, QString> mapped{
        {"Código", "Codigo"},   {"Nome", "Nome"},           {"Telemóvel", "Telemovel"},         {"Email", "Email"},
        {"Morada", "Morada"},   {"Estado", "Estado"},       {"Sexo", "Sexo"},                   {"Meio de Pagamento", "Pagamento"},
        {"Data de Nascimento", "Nascimento"}, {"Data de Criação", "Criado"}, {"Contribuinte", "NIF"},
        {"Observações", "Observacoes"}, {"Data de Cancelamento", VM::DefaultText},
    };
    QStringList c;
    for (const VM::TFieldDef& d : VM::Fields()) c << mapped.value(d.Label, VM::SkipText);
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    TSysVarSettingsVantor::GetInstance().SetMemberImportMaxRows(rows);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("clientes.csv"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(MakeFile(rows));
    }
    const int runs = Bench::Runs();
    Bench::TReport report(QStringLiteral("member import, %1 rows (%2 MB), %3 runs").arg(rows).arg(QFile(path).size() / 1e6, 0, 'f', 1).arg(runs));
#ifndef NDEBUG
    report.Note(QStringLiteral("  (a debug build: measure the goal in a release build)"));
#endif
    const QString read = QStringLiteral("read and decode the file");
    const QString check = QStringLiteral("build and check the rows");
    const QString prepare = QStringLiteral("prepare the rows to send");
    const QString worker = QStringLiteral("the check on a worker, asked to done");
    const QString hold = QStringLiteral("the check on a worker: GUI thread's longest hold");
    report.Declare(read);
    report.Goal(check, 2000);
    report.Declare(prepare);
    report.Declare(worker);
    report.Goal(hold, 50, Bench::TOn::Worst);
    VM::TImportArgs args;
    args.SizeCustomCod = 8;
    args.MemberStatusActive = QStringLiteral("Ativo");
    args.GenderMale = QStringLiteral("M");
    args.PayMechDD = QStringLiteral("DD");
    for (int r = 0; r < runs; ++r) {
        VM vm;
        const QString error = report.Time(read, [&] { return vm.LoadFileNow(path); });
        report.Check(error.isEmpty(), read + QStringLiteral(": ") + error);
        vm.ApplyMapping(Choices());
        report.Time(check, [&] { vm.LoadDataNow(); });
        const qint64 qualified = vm.MemberForImportList().Count(), rejected = vm.MemberForImportErrorList().Count();
        // Every line of the file is a valid member.
        report.Count(QStringLiteral("lines qualified"), rows, qualified);
        report.Count(QStringLiteral("lines rejected"), 0, rejected);
        const auto prepared = report.Time(prepare, [&] { return VM::PrepareImportList(vm.MemberForImportList(), args, {50, QStringLiteral("Débito Direto"), 8}); });
        report.Count(QStringLiteral("rows prepared to send (the qualified)"), qualified, qint64(prepared.size()));

        // The same check on a worker: the GUI thread stays free.
        TBenchGuiHold gui;
        bool done = false;
        QElapsedTimer t;
        t.start();
        gui.Start();
        vm.LoadData([&](const QString&) { done = true; });
        BenchWaitUntil([&] { return done; });
        report.Add(hold, gui.Stop());
        report.Add(worker, Bench::Ms(t));
        report.Count(QStringLiteral("the worker's rows qualified"), qualified, vm.MemberForImportList().Count());
    }
    return report.Finish() ? 0 : 1;
}
