// The member notes and the customers' pending documents with a club's big
// year, against the stand-in server (in process, on loopback). Prints its
// figures and fails when one misses its goal; run by hand, not a CTest suite:
//   bench/dashboard-lists-bench.sh [build-dir] [runs]
// - "Notas de Clientes": 4,000 members; 100,000 notes of the active ones
//   over the last 365 days (a few members with hundreds, most with a
//   handful; plain notes, entry and class blocks; ten writers), 20,000 more
//   of suspended, cancelled and inactive members that the default state
//   "Ativo" leaves out; all clubs.
// - "Documentos Pendentes - Clientes": 100,000 pending documents of those
//   members (invoices, a quarter partly settled, one in fifty withholding,
//   3,000 credit notes) among 100,000 settled ones; all clubs.
// Each list: a cold open (a new frame, the server just started) and a
// reload, asked to answered (goal 500 ms) and answered to the first rows
// painted (goal 200 ms), the GUI thread's longest hold (goal 50 ms), the
// rows exact. Neither list groups or sorts by a click.

#include "DashboardBench.h"
#include "DataClientStandIn.h"

#include "DB.Schema.Views.h"
#include "Frame.Notify.Dashboard.h"
#include "Frame.PendingDocument.Dashboard.h"
#include "Server.Service.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Notify.Dashboard.h"
#include "ViewModel.PendingDocument.Dashboard.h"

#include <QDateEdit>

namespace {

constexpr int kListsMembers = 4000;
constexpr int kListsNotes = 100000;       // of active members, in the period
constexpr int kListsOtherNotes = 20000;   // of members in other states
constexpr int kListsPending = 100000;     // invoices and credit notes still open
constexpr int kListsCredits = 3000;       // of them credit notes
constexpr int kListsSettled = 100000;

class DashboardListsBench : public DCTest::TStandInFixture {};

TEST_F(DashboardListsBench, NotesAndPendingDocumentsOfAClubsYear) {
    const int runs = Bench::Runs("DASHBOARD_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
    const QDate today = TDateTime::Today().Date();
    const QDate first = today.addDays(-365), last = today.addDays(-1);
    const qint64 firstMs = TDateTime::FromDate(first).Ms();

    auto openNotes = [] {
        TFrameFilterParams p;
        p.StartDate = TDateTime::Today();
        p.EndDate = TDateTime::Today();
        p.ShowCreateDate = true;
        p.ClubId = TSysVarSettingsVantor::GetInstance().ClubId();
        p.ClubName = TSysVarSettingsVantor::GetInstance().ClubName();
        return std::unique_ptr<TDashboardListFrame>(new TFrameNotifyDashboard(nullptr, nullptr, {}, p, {}));
    };
    auto filterNotes = [first, last](TDashboardListFrame& aFrame) {
        auto& f = static_cast<TFrameNotifyDashboard&>(aFrame);
        f.ViewModel()->SetClub(DashboardList::kAll, DashboardList::AllText);
        f.dteNoteBegin->setDate(first);
        f.dteNoteEnd->setDate(last);
    };
    auto openPending = [] {
        return std::unique_ptr<TDashboardListFrame>(new TFramePendingDocumentDashboard(nullptr, nullptr, QStringLiteral("TCustom"), {}));
    };
    auto filterPending = [](TDashboardListFrame& aFrame) {
        static_cast<TFramePendingDocumentDashboard&>(aFrame).ViewModel()->SetClub(DashboardList::kAll, DashboardList::AllText);
    };
    // What the demo holds of each before the bench's rows.
    auto rowsNow = [](const std::function<std::unique_ptr<TDashboardListFrame>()>& aOpen, const std::function<void(TDashboardListFrame&)>& aFilter) {
        std::unique_ptr<TDashboardListFrame> f = aOpen();
        f->show();
        EXPECT_TRUE(FrameworkTest::WaitForTasks(60000));
        aFilter(*f);
        return DashBench::Load(*f).Rows;
    };
    const int notesBefore = rowsNow(openNotes, filterNotes), pendingBefore = rowsNow(openPending, filterPending);

    QElapsedTimer seed;
    seed.start();
    int active = 0;
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        const BenchSeed::TMembers m = BenchSeed::Members(st, kListsMembers, BenchSeed::kFirstId, TDateTime::Now().Ms());
        const QList<qint64> users = ServerKit::AllKeys(st, QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 10"));
        active = BenchSeed::PickTable(st, QStringLiteral("bench_active"),
                                      QStringLiteral("SELECT \"Id\" FROM \"Member\" WHERE \"Id\" >= ? AND \"MemberStatusId\" = 1 ORDER BY \"Id\""),
                                      {m.First});
        BenchSeed::PickTable(st, QStringLiteral("bench_other"),
                             QStringLiteral("SELECT \"Id\" FROM \"Member\" WHERE \"Id\" >= ? AND \"MemberStatusId\" <> 1 ORDER BY \"Id\""), {m.First});

        // The notes: a template saved as the program saves one, then copies.
        TObjectArena arena;
        auto* n = arena.Make<TNotify>();
        n->SetNotifTpId(1);
        n->SetStNotifId(1);
        n->SetCreated(TDateTime::FromDate(first));
        n->SetNotifyDate(TDateTime::FromDate(first));
        n->SetDescription(QStringLiteral("Nota de referência"));
        n->SetEntityActionId(5);
        n->SetRecVersion(TDateTime::FromDate(first));
        n->SetEntityId(ServerKit::Ref<TEntity>(arena, m.First));
        n->SetClubId(ServerKit::Ref<TClub>(arena, m.Clubs.first()));
        const qint64 note = st.Save(n);
        // Every sixth note is of a member in another state; the rest of active members.
        const int all = kListsNotes + kListsOtherNotes;
        const QString when = QStringLiteral("%1 + %2 * 86400000 + (8 * 60 + n.i % 780) * 60000").arg(firstMs).arg(BenchSeed::DayOf(QStringLiteral("n.i"), all, 365));
        const QString member = QStringLiteral("CASE WHEN n.i % 6 = 5 THEN %1 ELSE %2 END")
                                   .arg(BenchSeed::Picked(QStringLiteral("bench_other"), BenchSeed::Skewed(QStringLiteral("n.i / 6"), kListsMembers - active)),
                                        BenchSeed::Picked(QStringLiteral("bench_active"), BenchSeed::Skewed(QStringLiteral("n.i"), active)));
        BenchSeed::Copy(st, {QStringLiteral("Notify")}, note,
                        {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(BenchSeed::kFirstId)},
                         {QStringLiteral("EntityId"), member},
                         {QStringLiteral("Created"), when},
                         {QStringLiteral("NotifyDate"), when},
                         // Plain notes mostly, a tenth entry blocks, a twentieth class blocks.
                         {QStringLiteral("NotifTpId"), QStringLiteral("CASE WHEN n.i % 10 = 4 THEN 5 WHEN n.i % 20 = 9 THEN 10 ELSE 1 END")},
                         {QStringLiteral("StNotifId"), QStringLiteral("1 + (n.i % 7 = 0)")},
                         {QStringLiteral("EntityActionId"), QStringLiteral("CASE WHEN n.i % 3 = 0 THEN 5 ELSE 1 + n.i % 7 END")},
                         {QStringLiteral("UserXId"), BenchSeed::Case(BenchSeed::Skewed(QStringLiteral("n.i"), users.size()), users)},
                         {QStringLiteral("ClubId"), QStringLiteral("CASE WHEN n.i % 10 = 0 THEN NULL ELSE (SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = %1) END").arg(member)},
                         {QStringLiteral("Description"),
                          QStringLiteral("CASE n.i % 6 WHEN 0 THEN 'Ligou a pedir o horário das aulas de grupo' WHEN 1 THEN 'Quer mudar de plano no próximo mês' "
                                         "WHEN 2 THEN 'Entrada bloqueada: quota em atraso' WHEN 3 THEN 'Pediu avaliação física' "
                                         "WHEN 4 THEN 'Reclamação sobre o balneário feminino, falar com a gerência' ELSE 'Contacto' END || ' (' || n.i || ')'")}},
                        all);
        st.Run(QStringLiteral("DELETE FROM main.\"Notify\" WHERE \"Id\" = ?"), {note}).finish();

        // The documents: copies of an open invoice and of a credit note with their current-account entries.
        const qint64 invoice = ServerKit::FirstKey(
            st, QStringLiteral("SELECT d.\"Id\" FROM \"Documen\" d JOIN \"Invoice\" i ON i.\"Id\" = d.\"Id\" JOIN \"CurAcct\" a "
                               "ON a.\"DocumenId\" = d.\"Id\" WHERE a.\"PendingDebit\" > 0 ORDER BY d.\"Id\" LIMIT 1"));
        const qint64 credit = ServerKit::FirstKey(
            st, QStringLiteral("SELECT d.\"Id\" FROM \"Documen\" d JOIN \"CurAcct\" a ON a.\"DocumenId\" = d.\"Id\" WHERE a.\"PendingCredit\" > 0 "
                               "ORDER BY d.\"Id\" LIMIT 1"));
        ASSERT_GT(invoice, 0) << "the demo has an open invoice";
        ASSERT_GT(credit, 0) << "the demo has an open credit note";
        const qint64 docs = BenchSeed::kFirstId;
        const int invoices = kListsPending - kListsCredits + kListsSettled;
        static_assert((kListsPending - kListsCredits) * 197 == (kListsPending - kListsCredits + kListsSettled) * 97, "97 in 197 open");
        // Over 540 days, 97 in 197 still open, the rest settled; members skewed; fees, products and packs.
        const QString k = BenchSeed::Skewed(QStringLiteral("n.i"), kListsMembers);
        const qint64 from = TDateTime::FromDate(today.addDays(-540)).Ms();
        const QString gross = QStringLiteral("CASE n.i % 9 WHEN 0 THEN 29.9 WHEN 1 THEN 35.9 WHEN 2 THEN 39.9 WHEN 3 THEN 44.9 WHEN 4 THEN 39.9 "
                                             "WHEN 5 THEN 2.5 WHEN 6 THEN 109.0 WHEN 7 THEN 250.0 ELSE 34.9 END");
        auto documents = [&](qint64 aTemplate, const QString& aNo, qint64 aFirstId, int aCount, const QStringList& aTables) {
            const QString date = QStringLiteral("(%1 + %2 * 86400000 + 36000000)").arg(from).arg(BenchSeed::DayOf(QStringLiteral("n.i"), aCount, 540));
            BenchSeed::Copy(st, aTables, aTemplate,
                            {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(aFirstId)},
                             {QStringLiteral("DocumentNo"), QStringLiteral("'%1 C1/' || (n.i + 1)").arg(aNo)},
                             {QStringLiteral("DocumentNr"), QStringLiteral("%1 + n.i").arg(aFirstId)},
                             {QStringLiteral("Guid"), QStringLiteral("'bench-doc-%1-' || n.i").arg(aFirstId)},
                             {QStringLiteral("DocumentDate"), date},
                             {QStringLiteral("StatusDateTime"), date},
                             {QStringLiteral("PayLimit"), date + QStringLiteral(" + 8 * 86400000")},
                             {QStringLiteral("PaymentLimit"), date + QStringLiteral(" + 8 * 86400000")},
                             {QStringLiteral("GrossTotal"), gross},
                             {QStringLiteral("StatusId"), QStringLiteral("0")},
                             {QStringLiteral("EntityId"), m.KeyOf(k)},
                             {QStringLiteral("EntityName"), m.NameOf(k)},
                             {QStringLiteral("EntityCode"), m.CodeOf(k)},
                             {QStringLiteral("ClubId"), m.ClubOf(k)}},
                            aCount);
        };
        documents(invoice, QStringLiteral("FT"), docs, invoices, {QStringLiteral("Documen"), QStringLiteral("Invoice")});
        documents(credit, QStringLiteral("NC"), docs + invoices, kListsCredits, {QStringLiteral("Documen"), QStringLiteral("Invoice")});
        const qint64 entry = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"CurAcct\" WHERE \"DocumenId\" = ?"), {invoice});
        const qint64 creditEntry = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"CurAcct\" WHERE \"DocumenId\" = ?"), {credit});
        // The invoices' entries: the settled ones at nothing, a quarter of the open ones partly settled.
        const QString grossOf = QStringLiteral("(SELECT \"GrossTotal\" FROM \"Documen\" WHERE \"Id\" = %1 + n.i)").arg(docs);
        BenchSeed::Copy(st, {QStringLiteral("CurAcct")}, entry,
                        {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(docs)},
                         {QStringLiteral("DocumenId"), QStringLiteral("%1 + n.i").arg(docs)},
                         {QStringLiteral("Debit"), grossOf},
                         {QStringLiteral("Credit"), QStringLiteral("0")},
                         {QStringLiteral("PendingCredit"), QStringLiteral("0")},
                         {QStringLiteral("PendingDebit"), QStringLiteral("CASE WHEN n.i % 197 >= 97 THEN 0 WHEN n.i % 4 = 2 THEN round(%1 / 2, 2) ELSE %1 END").arg(grossOf)}},
                        invoices);
        BenchSeed::Copy(st, {QStringLiteral("CurAcct")}, creditEntry,
                        {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(docs + invoices)},
                         {QStringLiteral("DocumenId"), QStringLiteral("%1 + n.i").arg(docs + invoices)},
                         {QStringLiteral("Credit"), QStringLiteral("(SELECT \"GrossTotal\" FROM \"Documen\" WHERE \"Id\" = %1 + n.i)").arg(docs + invoices)},
                         {QStringLiteral("PendingCredit"), QStringLiteral("(SELECT \"GrossTotal\" FROM \"Documen\" WHERE \"Id\" = %1 + n.i)").arg(docs + invoices)},
                         {QStringLiteral("PendingDebit"), QStringLiteral("0")}},
                        kListsCredits);
        // One open invoice in fifty withholds a quarter of its total (none yet settled by a receipt).
        const qint64 hold = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"TaxHold\" ORDER BY \"Id\" LIMIT 1"));
        ASSERT_GT(hold, 0) << "the demo has a withholding tax";
        st.Run(QStringLiteral("INSERT INTO main.\"DocHold\" (\"Id\", \"Taxpercent\", \"TaxAmount\", \"TaxTypeId\", \"Description\", \"RecVersion\", \"DocumenId\", "
                              "\"TaxHoldId\") SELECT d.\"Id\", 25, round(d.\"GrossTotal\" / 4, 2), 0, 'IRS', d.\"RecVersion\", d.\"Id\", ? FROM \"Documen\" d "
                              "WHERE d.\"Id\" >= ? AND d.\"Id\" < ? AND (d.\"Id\" - ?) % 197 < 97 AND (d.\"Id\" - ?) % 50 = 0"),
               {hold, docs, docs + invoices, docs, docs})
            .finish();
        st.Run(QStringLiteral("DROP TABLE temp.\"bench_active\""), {}).finish();
        st.Run(QStringLiteral("DROP TABLE temp.\"bench_other\""), {}).finish();
        st.Commit();
    });
    ASSERT_FALSE(HasFatalFailure());

    Bench::TReport report(QStringLiteral("Dashboard lists: member notes and customers' pending documents, %1 runs each").arg(runs));
    report.Note(QStringLiteral("seed: %1 members (%2 active); %3 notes of active members and %4 of others in %5 to %6; %7 pending documents "
                               "(%8 credit notes) and %9 settled; in %10 ms")
                    .arg(kListsMembers)
                    .arg(active)
                    .arg(kListsNotes)
                    .arg(kListsOtherNotes)
                    .arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate))
                    .arg(kListsPending)
                    .arg(kListsCredits)
                    .arg(kListsSettled)
                    .arg(seed.elapsed()));
    auto restart = [] { RestartServer(); };
    DashBench::TList notes;
    notes.Name = QStringLiteral("notes");
    notes.Open = openNotes;
    notes.Filter = filterNotes;
    notes.Rows = notesBefore + kListsNotes;
    notes.Flat = QStringLiteral("the screen lists flat (no group column) and sorts by no click");
    DashBench::Measure(report, notes, runs, restart);
    DashBench::TList pending;
    pending.Name = QStringLiteral("pending documents");
    pending.Open = openPending;
    pending.Filter = filterPending;
    pending.Rows = pendingBefore + kListsPending;
    pending.Flat = QStringLiteral("the screen lists flat (no group column) and sorts by no click");
    DashBench::Measure(report, pending, runs, restart);
    EXPECT_TRUE(report.Finish());
}

}  // namespace
