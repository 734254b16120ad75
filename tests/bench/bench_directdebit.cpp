// Direct debits of a big club (prints its figures; not a test): N members
// paying by direct debit get a quota each in one month; the stand-in's
// pre-preparation, preparation and request file run as the server runs them
// (the file checked with xmllint against the SEPA schema); then the wizard's
// view model shows the N quota lines of such an answer and filters them.
//   bench_directdebit [members=20000] [schema]

#include "DB.Schema.Views.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.Zip.h"
#include "Frame.Debit.CRUD.h"
#include "Frame.SearchParts.h"
#include "Grid.View.h"
#include "Ui.Widgets.h"
#include "ViewModel.Debit.CRUD.h"
#include "methods/Server.Methods.DirectDebit.h"

#include <QElapsedTimer>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

double DdBenchMs(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

qint64 DdBenchId(const QByteArray& aAnswer) { return QJsonDocument::fromJson(aAnswer).object().value(QStringLiteral("FId")).toVariant().toLongLong(); }

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int members = argc > 1 ? QByteArray(argv[1]).toInt() : 20000;
    const QString schema = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QTemporaryDir dir;
    TServerOptions o;
    o.Database = dir.filePath(QStringLiteral("bench.db"));
    o.DemoMembers = 4;
    o.Report = false;
    std::printf("Direct debits, %d paying members with a quota each\n", members);
#ifndef NDEBUG
    std::printf("  (a debug build: measure the goals in a release build)\n");
#endif
    TVantorService service(o);
    TServerStore& store = service.Store();
    using namespace ServerKit;
    const qint64 account = FirstKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"AccBank\""));
    const qint64 company = FirstKey(store, QStringLiteral("SELECT \"CompanyId\" FROM \"Account\" WHERE \"Id\" = ?"), {account});
    const qint64 model = FirstKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"Member\""));
    const qint64 plan = FirstKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"PerProd\""));
    const qint64 dd = FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"PayMech\" WHERE \"PayMcTyId\" = ?"), {int(TPayMcTy::pmtDD)});
    const QDate month(2032, 3, 1);
    QElapsedTimer t;
    t.start();
    store.Begin(true);
    store.Run(QStringLiteral("UPDATE \"AccBank\" SET \"CreditorEntity\" = 'PT02ZZZ104752' WHERE \"Id\" = ?"), {account}).finish();
    TServerStore::TInserter quotas(store, TPerPay::StaticMeta);
    quotas.Reserve(members);
    for (int i = 0; i < members; ++i) {
        const qint64 id = 700000000 + i;
        CloneRow(store, QStringLiteral("Entity"), model, id, {{"Name", QStringLiteral("Sócio %1").arg(i)}, {"Guid", QVariant()}});
        CloneRow(store, QStringLiteral("EntDoc"), model, id,
                     {{"PayMechId", dd}, {"IBAN", DemoIban(QStringLiteral("0035"), 100000 + i)}, {"MandateIdentification", QStringLiteral("M%1").arg(i)},
                      {"StartDirectTranfer", TDateTime::FromDate(QDate(2030, 1, 1)).Ms()}, {"BICSWIFT", QStringLiteral("CGDIPTPL")}});
        CloneRow(store, QStringLiteral("Custom"), model, id, {{"CustomCod", QStringLiteral("B%1").arg(i)}});
        CloneRow(store, QStringLiteral("Member"), model, id, {{"CustomIdBi", QVariant()}});
        TObjectArena arena;
        auto* q = arena.Make<TPerPay>();
        q->SetBeginDate(TDateTime::FromDate(month));
        q->SetEndDate(TDateTime::FromDate(month.addMonths(1).addDays(-1)));
        q->SetDebit(35);
        q->SetEntityId(Ref<TEntity>(arena, id));
        q->SetMemberId(Ref<TMember>(arena, id));
        q->SetProductId(Ref<TProduct>(arena, plan));
        q->SetPerProdId(Ref<TPerProd>(arena, plan));
        quotas.Insert(q);
    }
    store.Commit();
    std::printf("  members and quotas written:           %9.1f ms\n", DdBenchMs(t));

    TObjectArena arena;
    ServerDebit::TAsked asked{account, company, 0, 0, TDateTime::FromDate(month), TDateTime::FromDate(month.addMonths(1)), QStringLiteral("Bench"),
                              QStringLiteral("PT50003500000000000000001"), QStringLiteral("PT02ZZZ104752"), 99};
    double total = 0;
    t.restart();
    store.Begin(true);
    const qint64 run = DdBenchId(ServerDebit::PrePrepareRun(store, arena, asked));
    store.Commit();
    total += DdBenchMs(t);
    std::printf("  pre-preparation (%d lines):        %9.1f ms\n", int(FirstKey(store, QStringLiteral("SELECT COUNT(*) FROM \"DebItmD\" WHERE \"DebitId\" = ?"), {run})),
                DdBenchMs(t));
    t.restart();
    store.Begin(true);
    ServerDebit::PrepareRun(store, run);
    store.Commit();
    total += DdBenchMs(t);
    std::printf("  preparation:                          %9.1f ms\n", DdBenchMs(t));
    t.restart();
    store.Begin(true);
    const QByteArray answer = ServerDebit::ExportRun(store, run, QDate::currentDate().addDays(10));
    store.Commit();
    total += DdBenchMs(t);
    std::printf("  request file (written and zipped):    %9.1f ms\n", DdBenchMs(t));
    QByteArray xml;
    {
        QSqlQuery& q = store.Run(QStringLiteral("SELECT \"RequestFile\" FROM \"Debit\" WHERE \"Id\" = ?"), {run});
        if (q.next()) xml = q.value(0).toByteArray();
        q.finish();
    }
    if (!schema.isEmpty()) {
        const QString path = dir.filePath(QStringLiteral("request.xml"));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(xml);
        f.close();
        t.restart();
        const int rc = QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), schema, path});
        total += DdBenchMs(t);
        std::printf("  xmllint against the schema (rc %d):   %9.1f ms\n", rc, DdBenchMs(t));
    }
    std::printf("  the three steps and the check:        %9.1f ms (goal 30000)\n", total);

    // The wizard's list: N lines of an answer shown, then a filter.
    TObjectArena rows;
    TDebitRecords records;
    records.Debit = rows.Make<TDebit>();
    records.Summary = rows.Make<TDebitSummary>();
    for (int i = 0; i < members; ++i) {
        auto* v = rows.Make<TDebItmDView>();
        v->SetId(i + 1);
        v->SetMemberName(QStringLiteral("Sócio %1").arg(i));
        v->SetMemberCode(QStringLiteral("B%1").arg(i));
        v->SetProductName(QStringLiteral("Mensal"));
        v->SetDebit(35);
        v->SetDebItmDStatusId(1);
        records.Quotas << v;
    }
    TViewModelDebitCRUD vm;
    t.restart();
    vm.ShowRecords(records);
    std::printf("  %d lines shown after the answer:   %9.1f ms (goal 200)\n", members, DdBenchMs(t));
    t.restart();
    vm.ApplyFiltersDebItmD(QStringLiteral("sócio 1%9"), QString(), -9999999, -9999999, 0, QString(), -9999999, -9999999);
    std::printf("  a member filter (%d shown):          %9.1f ms (goal 100)\n", int(vm.DebItmDDecorList().size()), DdBenchMs(t));

    // The same answer in the wizard: step 2 painted, then a filter through the frame.
    TFrameDebitCRUD::SetClock([] { return QDateTime(QDate(2025, 6, 14), QTime(10, 0)); });
    TFrameDebitCRUD wizard(nullptr, nullptr, nullptr, {}, {}, {});
    wizard.resize(1366, 768);
    wizard.show();
    QCoreApplication::processEvents();
    records.Debit->SetId(1);
    records.Debit->SetDebitStateId(qint64(TDebitState::dtsPrepare));
    t.restart();
    wizard.ViewModel()->ShowRecords(records);
    wizard.RefreshFrame();
    wizard.ShowStep(DebitWizard::stPerPay);
    wizard.grdDebItmD->viewport()->repaint();
    QCoreApplication::processEvents();
    std::printf("  the wizard's step 2 painted (%d):   %9.1f ms (goal 300)\n", wizard.grdDebItmD->GridModel()->RowCount(), DdBenchMs(t));
    t.restart();
    wizard.edtMemberFilter->setText(QStringLiteral("sócio 1%9"));
    wizard.mtvDebItmDFilter->btnResults()->click();
    wizard.grdDebItmD->viewport()->repaint();
    QCoreApplication::processEvents();
    std::printf("  a filter through the frame (%d):     %9.1f ms (goal 100)\n", int(wizard.ViewModel()->DebItmDDecorList().size()), DdBenchMs(t));

    // Invoicing: the first 5,000 debits accepted by the bank, invoiced in the
    // direct-debit series (the engine's step, as its job runs it).
    const int invoiced = qMin(members, 5000);
    qint64 series = 0, type = 0;
    {
        QSqlQuery& q = store.Run(QStringLiteral("SELECT l.\"DocSctId\", l.\"DocSettId\" FROM \"DocScSt\" l JOIN \"DocSct\" d ON d.\"Id\" = l.\"DocSctId\" "
                                                "JOIN \"DocSett\" t ON t.\"Id\" = l.\"DocSettId\" WHERE d.\"AvailableForDirectDebit\" <> 0 AND "
                                                "t.\"TypeCode\" = 'FT' AND d.\"CompanyId\" = ? ORDER BY l.\"Id\" LIMIT 1"),
                                 {company});
        if (q.next()) {
            series = q.value(0).toLongLong();
            type = q.value(1).toLongLong();
        }
        q.finish();
    }
    store.Begin(true);
    store.Run(QStringLiteral("UPDATE \"DebItem\" SET \"ItemStateId\" = 1 WHERE \"DebitId\" = ?"), {run}).finish();
    store.Run(QStringLiteral("UPDATE \"Debit\" SET \"DebitStateId\" = 4 WHERE \"Id\" = ?"), {run}).finish();
    store.Commit();
    const QList<qint64> lines =
        AllKeys(store, QStringLiteral("SELECT \"Id\" FROM \"DebItmD\" WHERE \"DebitId\" = ? ORDER BY \"Id\" LIMIT ?"), {run, invoiced});
    t.restart();
    store.Begin(true);
    const QByteArray issued =
        ServerDebit::InvoiceRun(store, run, lines, series, type, FirstKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"UserX\"")));
    store.Commit();
    std::printf("  %d quotas invoiced:                %9.1f ms (goal 60000) %s\n", int(lines.size()), DdBenchMs(t),
                QJsonDocument::fromJson(issued).object().value(QStringLiteral("FMessageX")).toString().left(40).toUtf8().constData());

    // Step 6 with 20,000 invoices, step 7 with 5,000 rejected debits grouped and a group ticked.
    TDebitRecords documents;
    documents.Debit = records.Debit;
    documents.Summary = records.Summary;
    documents.Debit->SetDebitStateId(qint64(TDebitState::dtsDone));
    for (int i = 0; i < 20000; ++i) {
        auto* v = rows.Make<TInvoiceView>();
        v->SetId(i + 1);
        v->SetDocumentNo(QStringLiteral("FT C1/%1").arg(i + 1));
        v->SetIBAN(DemoIban(QStringLiteral("0035"), 100000 + i));
        v->SetMandateIdentification(QStringLiteral("M%1").arg(i));
        auto* client = rows.Make<TDocumentClientView>();
        client->SetEntityName(QStringLiteral("Sócio %1").arg(i));
        client->SetEntityCode(QStringLiteral("B%1").arg(i));
        v->SetDocumentClient(client);
        auto* total = rows.Make<TDocumentTotalView>();
        total->SetGrossTotal(35);
        v->SetDocumentTotal(total);
        documents.Issued << v;
    }
    static const char* const reasons[] = {"Saldo insuficiente", "Mandato inexistente", "Conta encerrada"};
    for (int i = 0; i < 5000; ++i) {
        auto* v = rows.Make<TDebItemView>();
        v->SetId(i + 1);
        v->SetCustomId(700000000 + i);
        v->SetCustomCod(QStringLiteral("B%1").arg(i));
        v->SetName(QStringLiteral("Sócio %1").arg(i));
        v->SetInstructedAmount(35);
        const QString reason = QString::fromLatin1(reasons[i % 3]);
        v->SetDescription(QByteArray(reinterpret_cast<const char*>(reason.utf16()), reason.size() * 2));
        documents.Items << v;
    }
    t.restart();
    wizard.ViewModel()->ShowRecords(documents);
    wizard.RefreshFrame();
    wizard.ShowStep(DebitWizard::stIssuedDoc);
    wizard.grdIssuedDoc->viewport()->repaint();
    QCoreApplication::processEvents();
    std::printf("  step 6 with %d invoices shown:      %9.1f ms (goal 200, with step 7 grouped)\n", wizard.grdIssuedDoc->GridModel()->RowCount(),
                DdBenchMs(t));
    t.restart();
    wizard.ResetGridSelections();
    wizard.ShowStep(DebitWizard::stNotProcessed);
    if (TGridGroupModel* g = wizard.grdDebItem->GroupModel(); g && g->GroupCount() > 0) g->SetGroupChecked(0, true);
    emit wizard.grdDebItem->CheckChanged();
    wizard.grdDebItem->viewport()->repaint();
    QCoreApplication::processEvents();
    std::printf("  step 7: %d rejected grouped, a group ticked: %9.1f ms (goal 100) %s\n", int(wizard.ViewModel()->DebItemDecorList().size()), DdBenchMs(t),
                wizard.btnDebItemOpt->text().toUtf8().constData());
    return 0;
}
