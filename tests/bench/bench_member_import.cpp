// The member import with a file of 100,000 lines: reading and decoding it,
// building and checking the rows, preparing them to send; then the same
// check on a worker while the GUI thread's timer measures its longest wait.
//   bench_member_import [rows]

#include "CSVData.h"
#include "DB.Schema.Views.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.ImportMember.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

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

double Ms(QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }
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
    std::printf("member import, %d rows (%.1f MB)\n", rows, QFile(path).size() / 1e6);
#ifndef NDEBUG
    std::printf("  (a debug build: measure the goal in a release build)\n");
#endif

    VM vm;
    QElapsedTimer t;
    t.start();
    const QString error = vm.LoadFileNow(path);
    std::printf("  read and decode the file:     %8.1f ms %s\n", Ms(t), qPrintable(error));
    vm.ApplyMapping(Choices());
    t.restart();
    vm.LoadDataNow();
    const double check = Ms(t);
    std::printf("  build and check the rows:     %8.1f ms (%lld qualified, %lld rejected)\n", check,
                qint64(vm.MemberForImportList().Count()), qint64(vm.MemberForImportErrorList().Count()));
    VM::TImportArgs args;
    args.SizeCustomCod = 8;
    args.MemberStatusActive = QStringLiteral("Ativo");
    args.GenderMale = QStringLiteral("M");
    args.PayMechDD = QStringLiteral("DD");
    t.restart();
    const auto prepared = VM::PrepareImportList(vm.MemberForImportList(), args, {50, QStringLiteral("Débito Direto"), 8});
    std::printf("  prepare the rows to send:     %8.1f ms\n", Ms(t));

    // The check on a worker: the GUI thread's 5 ms timer should never wait long.
    qint64 longest = 0, ticks = 0;
    QElapsedTimer gap;
    gap.start();
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = qMax(longest, gap.nsecsElapsed());
        gap.restart();
        ++ticks;
    });
    tick.start();
    bool done = false;
    t.restart();
    vm.LoadData([&](const QString&) { done = true; });
    while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    std::printf("  check on a worker:            %8.1f ms; GUI timer ticks %lld, longest wait %.1f ms\n", Ms(t), ticks,
                longest / 1e6);
    std::printf("  goal: the check under 2000 ms -> %s\n", check < 2000 ? "met" : "NOT met");
    return 0;
}
