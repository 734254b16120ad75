// Direct debits of a big club: N members paying by direct debit get a
// quota each in one month, seeded once; every run takes a copy of that
// database and times the stand-in's pre-preparation, preparation, request
// file (checked with xmllint against the SEPA schema when one is given) and
// the invoicing of 5,000 accepted debits as the server runs them; then the
// wizard's view model and frame show the N quota lines of such an answer,
// filter them, and show steps 6 and 7. Each figure is the median and worst
// of five runs at least (BENCH_RUNS); a figure over its goal, a count that
// is not the one seeded or a failed schema check exits non-zero.
//   bench_directdebit [members=20000] [schema]

#include "Bench.h"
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
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Takes the new run's key from the JSON answer. Going through a variant accepts the key as a
// number or as text; an answer that is not JSON or lacks the field gives 0, and the count of quota
// lines for that key then misses its target.
qint64 DdBenchId(const QByteArray& aAnswer) { return QJsonDocument::fromJson(aAnswer).object().value(QStringLiteral("FId")).toVariant().toLongLong(); }

}  // namespace

// Works in three stages that share only the report: the server steps on database copies, then the
// view model alone, then the whole wizard. The last two use rows made in memory and need no
// server, so they can be changed without touching the seed.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int members = argc > 1 ? QByteArray(argv[1]).toInt() : 20000;
    const QString schema = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const int runs = Bench::Runs();
    // A small trial run cannot invoice 5,000 debits, so the target follows the members: 200
    // members expect 200 invoices. The figure's label shows the number in use.
    const int invoiced = qMin(members, 5000);
    Bench::TReport report(QStringLiteral("Direct debits, %1 paying members with a quota each, %2 runs").arg(members).arg(runs));
#ifndef NDEBUG
    report.Note(QStringLiteral("  (a debug build: measure the goals in a release build)"));
#endif
    // These strings are the keys of the figures as well as their labels: the same variable is used
    // to declare a figure and to add its times, so keep to the variables instead of repeating the
    // text.
    const QString prePrepare = QStringLiteral("server: pre-preparation of the month's quotas");
    const QString prepare = QStringLiteral("server: preparation of the run");
    const QString requestFile = QStringLiteral("server: request file, written and zipped");
    const QString schemaCheck = QStringLiteral("xmllint of the request file against the schema");
    const QString steps = QStringLiteral("server: the three steps and the check");
    const QString invoicing = QStringLiteral("server: %1 accepted debits invoiced").arg(invoiced);
    const QString shown = QStringLiteral("view model: quota lines shown after the answer");
    const QString filtered = QStringLiteral("view model: a member filter");
    const QString step2 = QStringLiteral("wizard: step 2 of the quota lines painted");
    const QString frameFilter = QStringLiteral("wizard: a member filter through the frame");
    const QString step6 = QStringLiteral("wizard: step 6 with 20,000 invoices painted");
    const QString step7 = QStringLiteral("wizard: step 7, 5,000 rejected grouped, a group ticked");
    report.Declare(prePrepare);
    report.Declare(prepare);
    report.Declare(requestFile);
    // Declared only when a schema is given, since the check is skipped and adds no time otherwise.
    if (!schema.isEmpty()) report.Declare(schemaCheck);
    // Goals are in milliseconds, so the three server steps with the check have 30 seconds. The
    // single steps above have no goal of their own.
    report.Goal(steps, 30000);
    report.Goal(invoicing, 60000);
    report.Goal(shown, 200);
    report.Goal(filtered, 100);
    report.Goal(step2, 300);
    report.Goal(frameFilter, 100);
    report.Goal(step6, 200);
    report.Goal(step7, 100);

    // The club, seeded once; each run works on a copy of it.
    QTemporaryDir dir;
    // The finished seed goes to a file of its own, apart from the database it is built in. Both
    // sit in a temporary directory that is removed when the program ends.
    const QString seeded = dir.filePath(QStringLiteral("seeded.db"));
    qint64 account = 0, company = 0, series = 0, type = 0, user = 0;
    const QDate month(2032, 3, 1);
    {
        // This block ends the seeding service before the runs start; only the keys declared
        // outside it and the seeded file are used later.
        TServerOptions o;
        o.Database = dir.filePath(QStringLiteral("bench.db"));
        o.DemoMembers = 4;
        o.Report = false;
        TVantorService service(o);
        TServerStore& store = service.Store();
        using namespace ServerKit;
        account = FirstKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"AccBank\""));
        company = FirstKey(store, QStringLiteral("SELECT \"CompanyId\" FROM \"Account\" WHERE \"Id\" = ?"), {account});
        // The demo member with the lowest key is the model for all the others: each new member is
        // a copy of its rows with a few columns changed.
        const qint64 model = FirstKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"Member\""));
        const qint64 plan = FirstKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"PerProd\""));
        const qint64 dd = FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"PayMech\" WHERE \"PayMcTyId\" = ?"), {int(TPayMcTy::pmtDD)});
        user = FirstKey(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"UserX\""));
        QElapsedTimer t;
        t.start();
        // All members and quotas go in under one transaction; a commit for each would make the
        // seed far slower.
        store.Begin(true);
        store.Run(QStringLiteral("UPDATE main.\"AccBank\" SET \"CreditorEntity\" = 'PT02ZZZ104752' WHERE \"Id\" = ?"), {account}).finish();
        TServerStore::TInserter quotas(store, TPerPay::StaticMeta);
        quotas.Reserve(members);
        for (int i = 0; i < members; ++i) {
            // One key serves the member in all four tables, as the demo's rows do, and the quota
            // refers to it both as entity and as member. The range starts at 700,000,000 to stay
            // clear of the demo's keys.
            const qint64 id = 700000000 + i;
            // An empty QVariant writes NULL, so the copies do not repeat the model's Guid; the
            // Member row does the same with CustomIdBi.
            CloneRow(store, QStringLiteral("Entity"), model, id, {{"Name", QStringLiteral("Sócio %1").arg(i)}, {"Guid", QVariant()}});
            // What makes the member pay by direct debit: the mechanism, an IBAN and mandate of its
            // own built from i, and a start date in 2030, well before the month being charged.
            CloneRow(store, QStringLiteral("EntDoc"), model, id,
                     {{"PayMechId", dd}, {"IBAN", DemoIban(QStringLiteral("0035"), 100000 + i)}, {"MandateIdentification", QStringLiteral("M%1").arg(i)},
                      {"StartDirectTranfer", TDateTime::FromDate(QDate(2030, 1, 1)).Ms()}, {"BICSWIFT", QStringLiteral("CGDIPTPL")}});
            CloneRow(store, QStringLiteral("Custom"), model, id, {{"CustomCod", QStringLiteral("B%1").arg(i)}});
            CloneRow(store, QStringLiteral("Member"), model, id, {{"CustomIdBi", QVariant()}});
            // A new arena for each quota frees it at the end of the turn, so memory does not grow
            // with the number of members. The insert has to happen inside the same turn.
            TObjectArena arena;
            auto* q = arena.Make<TPerPay>();
            q->SetBeginDate(TDateTime::FromDate(month));
            // The last day of the month: 1 April less one day is 31 March 2032.
            q->SetEndDate(TDateTime::FromDate(month.addMonths(1).addDays(-1)));
            q->SetDebit(35);
            q->SetEntityId(Ref<TEntity>(arena, id));
            q->SetMemberId(Ref<TMember>(arena, id));
            q->SetProductId(Ref<TProduct>(arena, plan));
            q->SetPerProdId(Ref<TPerProd>(arena, plan));
            quotas.Insert(q);
        }
        // Must come before the VACUUM below, which SQLite refuses inside an open transaction.
        store.Commit();
        // Finds the first invoice series of the account's company that allows direct debit, with
        // its document type; both are needed by the invoicing step. If there is none, series stays
        // 0 and the check after the block reports it.
        QSqlQuery& q = store.Run(QStringLiteral("SELECT l.\"DocSctId\", l.\"DocSettId\" FROM \"DocScSt\" l JOIN \"DocSct\" d ON d.\"Id\" = l.\"DocSctId\" "
                                                "JOIN \"DocSett\" t ON t.\"Id\" = l.\"DocSettId\" WHERE d.\"AvailableForDirectDebit\" <> 0 AND "
                                                "t.\"TypeCode\" = 'FT' AND d.\"CompanyId\" = ? ORDER BY l.\"Id\" LIMIT 1"),
                                 {company});
        if (q.next()) {
            series = q.value(0).toLongLong();
            type = q.value(1).toLongLong();
        }
        // Ends the statement so that it is not still active when VACUUM runs, which SQLite would
        // also refuse.
        q.finish();
        // Writes the whole database, with everything committed so far, as one complete file. The
        // runs can then copy that file alone, with no journal beside it. The target must not exist
        // yet, or the statement fails.
        store.Run(QStringLiteral("VACUUM INTO ?"), {seeded}).finish();
        report.Note(QStringLiteral("  members and quotas written once: %1 ms").arg(Bench::Ms(t), 0, 'f', 1));
    }
    report.Check(series > 0, QStringLiteral("a direct-debit invoice series in the seeded club"));

    for (int r = 0; r < runs; ++r) {
        const QString path = dir.filePath(QStringLiteral("run%1.db").arg(r));
        // QFile::copy does not overwrite, so an earlier file under this name has to go first. A
        // copy for each run also keeps the invoices and states of one run out of the next.
        QFile::remove(path);
        if (!report.Check(QFile::copy(seeded, path), QStringLiteral("the seeded database copied"))) break;
        TServerOptions o;
        o.Database = path;
        o.Report = false;
        TVantorService service(o);
        TServerStore& store = service.Store();
        using namespace ServerKit;
        TObjectArena arena;
        // The month asked for runs from 1 March to 1 April 2032 and covers every seeded quota. The
        // creditor identifier is the one written to the bank account in the seed; change both
        // together.
        ServerDebit::TAsked asked{account, company, 0, 0, TDateTime::FromDate(month), TDateTime::FromDate(month.addMonths(1)), QStringLiteral("Bench"),
                                  QStringLiteral("PT50003500000000000000001"), QStringLiteral("PT02ZZZ104752"), 99};
        double total = 0;
        QElapsedTimer t;
        // Begin and Commit are inside the timed part of each step, so the cost of writing to disk
        // is counted too.
        t.start();
        store.Begin(true);
        const qint64 run = DdBenchId(ServerDebit::PrePrepareRun(store, arena, asked));
        store.Commit();
        report.Add(prePrepare, Bench::Ms(t));
        total += Bench::Ms(t);
        // Each member has one quota in the month, so the run must hold exactly as many lines. The
        // timer is restarted afterwards, which keeps this query out of the next figure.
        report.Count(QStringLiteral("server: quota lines of the run"), members,
                     FirstKey(store, QStringLiteral("SELECT COUNT(*) FROM \"DebItmD\" WHERE \"DebitId\" = ?"), {run}));
        t.restart();
        store.Begin(true);
        ServerDebit::PrepareRun(store, run);
        store.Commit();
        report.Add(prepare, Bench::Ms(t));
        total += Bench::Ms(t);
        t.restart();
        store.Begin(true);
        ServerDebit::ExportRun(store, run, QDate::currentDate().addDays(10));
        store.Commit();
        report.Add(requestFile, Bench::Ms(t));
        total += Bench::Ms(t);
        QByteArray xml;
        {
            // The file is read back from the row after the commit, so the check covers what was
            // really stored. The bytes are taken before finish ends the statement.
            QSqlQuery& q = store.Run(QStringLiteral("SELECT \"RequestFile\" FROM \"Debit\" WHERE \"Id\" = ?"), {run});
            if (q.next()) xml = q.value(0).toByteArray();
            q.finish();
        }
        report.Check(!xml.isEmpty(), QStringLiteral("server: a request file written"));
        if (!schema.isEmpty()) {
            // The same name serves every run, as opening for writing empties the old content. It
            // is closed before xmllint starts so that all the bytes are on file.
            const QString file = dir.filePath(QStringLiteral("request.xml"));
            QFile f(file);
            if (f.open(QIODevice::WriteOnly)) f.write(xml);
            f.close();
            t.restart();
            // Gives the program's exit code, or a negative number when xmllint cannot be started
            // or crashes, so a missing tool fails the check instead of passing unnoticed.
            const int rc = QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), schema, file});
            report.Add(schemaCheck, Bench::Ms(t));
            total += Bench::Ms(t);
            report.Check(rc == 0, QStringLiteral("the request file valid against the schema (xmllint %1)").arg(rc));
        }
        // The sum of the steps above; the schema check is part of it only when a schema was given.
        report.Add(steps, total);

        // Invoicing: the first 5,000 debits accepted by the bank, invoiced in
        // the direct-debit series (the engine's step, as its job runs it).
        store.Begin(true);
        // The bank's answer is not replayed: the states are set directly, for all the run's items,
        // and committed before the timer starts. Only the lines picked below are then invoiced.
        store.Run(QStringLiteral("UPDATE main.\"DebItem\" SET \"ItemStateId\" = 1 WHERE \"DebitId\" = ?"), {run}).finish();
        store.Run(QStringLiteral("UPDATE main.\"Debit\" SET \"DebitStateId\" = 4 WHERE \"Id\" = ?"), {run}).finish();
        store.Commit();
        // Ordered by key, so each run invoices the same first lines.
        const QList<qint64> lines =
            AllKeys(store, QStringLiteral("SELECT \"Id\" FROM \"DebItmD\" WHERE \"DebitId\" = ? ORDER BY \"Id\" LIMIT ?"), {run, invoiced});
        const QString countDocuments = QStringLiteral("SELECT COUNT(*) FROM \"Documen\" WHERE \"DocSctId\" = ?");
        // The series may already hold documents, so the check compares the growth with the target
        // and not the total.
        const qint64 before = FirstKey(store, countDocuments, {series});
        t.restart();
        store.Begin(true);
        ServerDebit::InvoiceRun(store, run, lines, series, type, user);
        store.Commit();
        report.Add(invoicing, Bench::Ms(t));
        report.Count(QStringLiteral("server: invoices issued in the series"), invoiced, FirstKey(store, countDocuments, {series}) - before);
    }

    // The wizard's list: N lines of an answer shown, then a filter.
    TObjectArena rows;
    TDebitRecords records;
    records.Debit = rows.Make<TDebit>();
    records.Summary = rows.Make<TDebitSummary>();
    // The same question as the filter text below, put as a regular expression to get the expected
    // count independently. There is no anchor at the end: 19, 109 and 1930 match, 91 and 180 do
    // not. The filter is in small letters, so the count also shows that case is ignored.
    const QRegularExpression match(QStringLiteral("^Sócio 1.*9"));
    int matching = 0;
    for (int i = 0; i < members; ++i) {
        auto* v = rows.Make<TDebItmDView>();
        v->SetId(i + 1);
        v->SetMemberName(QStringLiteral("Sócio %1").arg(i));
        v->SetMemberCode(QStringLiteral("B%1").arg(i));
        v->SetProductName(QStringLiteral("Mensal"));
        v->SetDebit(35);
        v->SetDebItmDStatusId(1);
        records.Quotas << v;
        if (match.match(v->MemberName()).hasMatch()) ++matching;
    }
    const QString filter = QStringLiteral("sócio 1%9");
    for (int r = 0; r < runs; ++r) {
        // A new view model for each run starts without a filter left from the last one. The filter
        // is timed on the lines shown just before it.
        TViewModelDebitCRUD vm;
        report.Time(shown, [&] { vm.ShowRecords(records); });
        report.Count(QStringLiteral("view model: quota lines shown"), members, vm.DebItmDDecorList().size());
        report.Time(filtered, [&] { vm.ApplyFiltersDebItmD(filter, QString(), -9999999, -9999999, 0, QString(), -9999999, -9999999); });
        report.Count(QStringLiteral("view model: lines of the member filter"), matching, vm.DebItmDDecorList().size());
    }

    // Step 6's 20,000 invoices and step 7's 5,000 rejected debits.
    TDebitRecords documents;
    // Both sets of records point to the same debit and summary. Setting the state through one
    // changes it for the other, which is why the wizard loop sets the state again before each step
    // that needs it.
    documents.Debit = records.Debit;
    documents.Summary = records.Summary;
    // A fixed number, whatever the members argument says, as the goal of step 6 is set for 20,000
    // invoices.
    for (int i = 0; i < 20000; ++i) {
        auto* v = rows.Make<TInvoiceView>();
        v->SetId(i + 1);
        v->SetDocumentNo(QStringLiteral("FT C1/%1").arg(i + 1));
        v->SetIBAN(ServerKit::DemoIban(QStringLiteral("0035"), 100000 + i));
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
    // The reasons go round in turn, so 5,000 rows give groups of 1,667, 1,667 and 1,666. The group
    // count expected below is the number of entries in the list above.
    for (int i = 0; i < 5000; ++i) {
        auto* v = rows.Make<TDebItemView>();
        v->SetId(i + 1);
        v->SetCustomId(700000000 + i);
        v->SetCustomCod(QStringLiteral("B%1").arg(i));
        v->SetName(QStringLiteral("Sócio %1").arg(i));
        v->SetInstructedAmount(35);
        const QString reason = QString::fromLatin1(reasons[i % 3]);
        // The description is held as UTF-16 bytes, two for each character: the 15 characters of
        // "Conta encerrada" give 30 bytes. The byte array makes its own copy, so the local string
        // may go.
        v->SetDescription(QByteArray(reinterpret_cast<const char*>(reason.utf16()), reason.size() * 2));
        documents.Items << v;
    }

    // The same answers in the wizard, a new one each run: step 2 painted, a
    // filter through the frame, step 6 painted, step 7 grouped and a group
    // ticked.
    TFrameDebitCRUD::SetClock([] { return QDateTime(QDate(2025, 6, 14), QTime(10, 0)); });
    for (int r = 0; r < runs; ++r) {
        TFrameDebitCRUD wizard(nullptr, nullptr, nullptr, {}, {}, {});
        wizard.resize(1366, 768);
        wizard.show();
        // Handles the events of the first showing before any timer starts, so that creating the
        // window is not counted in step 2.
        QCoreApplication::processEvents();
        records.Debit->SetId(1);
        // The last run left this shared debit in the done state, so it is put back before step 2
        // is shown.
        records.Debit->SetDebitStateId(qint64(TDebitState::dtsPrepare));
        report.Time(step2, [&] {
            wizard.ViewModel()->ShowRecords(records);
            wizard.RefreshFrame();
            wizard.ShowStep(DebitWizard::stPerPay);
            // repaint draws at once, inside the timed call, where update would only queue the
            // drawing. The events handled after it add any work the step left waiting.
            wizard.grdDebItmD->viewport()->repaint();
            QCoreApplication::processEvents();
        });
        report.Count(QStringLiteral("wizard: rows of step 2"), members, wizard.grdDebItmD->GridModel()->RowCount());
        report.Time(frameFilter, [&] {
            // Goes the way a user does, by typing the text and pressing the button, so the time
            // includes the frame's own handling on top of the view model's filter.
            wizard.edtMemberFilter->setText(filter);
            wizard.mtvDebItmDFilter->btnResults()->click();
            wizard.grdDebItmD->viewport()->repaint();
            QCoreApplication::processEvents();
        });
        report.Count(QStringLiteral("wizard: lines of the member filter"), matching, wizard.ViewModel()->DebItmDDecorList().size());
        // Changed outside the timer, and before the records are shown, so that the wizard reads
        // the new state with them.
        documents.Debit->SetDebitStateId(qint64(TDebitState::dtsDone));
        report.Time(step6, [&] {
            wizard.ViewModel()->ShowRecords(documents);
            wizard.RefreshFrame();
            wizard.ShowStep(DebitWizard::stIssuedDoc);
            wizard.grdIssuedDoc->viewport()->repaint();
            QCoreApplication::processEvents();
        });
        report.Count(QStringLiteral("wizard: rows of step 6"), 20000, wizard.grdIssuedDoc->GridModel()->RowCount());
        int groups = 0, ticked = 0;
        // The rejected rows came in with the records shown for step 6, so nothing is loaded here:
        // the figure covers showing the step, grouping and ticking. This part cannot run before
        // step 6.
        report.Time(step7, [&] {
            wizard.ResetGridSelections();
            wizard.ShowStep(DebitWizard::stNotProcessed);
            // With no group model, or an empty one, both counters stay 0 and the checks below
            // fail, instead of the bench stopping on a null pointer.
            if (TGridGroupModel* g = wizard.grdDebItem->GroupModel(); g && g->GroupCount() > 0) {
                groups = g->GroupCount();
                ticked = g->GroupRowCount(0);
                g->SetGroupChecked(0, true);
            }
            // Emitted by hand after the group is ticked through the model, so that what listens to
            // the grid's signal runs within the timed part.
            emit wizard.grdDebItem->CheckChanged();
            wizard.grdDebItem->viewport()->repaint();
            QCoreApplication::processEvents();
        });
        report.Count(QStringLiteral("wizard: rows of step 7"), 5000, wizard.ViewModel()->DebItemDecorList().size());
        report.Count(QStringLiteral("wizard: groups of step 7 (one a reason)"), 3, groups);
        // The button must show the size of the ticked group, 1,667 or 1,666 rows. The test for
        // more than 0 is needed because a 0 in the text would otherwise pass when nothing was
        // ticked.
        report.Check(wizard.btnDebItemOpt->text().contains(QString::number(ticked)) && ticked > 0,
                     QStringLiteral("wizard: the ticked group's %1 rows counted on the button (%2)").arg(ticked).arg(wizard.btnDebItemOpt->text()));
    }
    return report.Finish() ? 0 : 1;
}
