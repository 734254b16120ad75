// The documents lists with big answers, against the stand-in server (in
// process, on loopback). Prints its figures and fails when one misses its
// goal; run by hand, not a CTest suite:
//   bench/document-list-bench.sh [build-dir] [runs]
// - "Lista de Documentos" over 100,000 documents of one month: a cold open
//   (a new frame, the server just started) and a reload, each asked to
//   answered (the answer decoded off the GUI thread; no goal) and answered
//   to the first rows painted (goal 200 ms); a click on "Nome" (ascending,
//   then descending) and on the total, each to the rows painted (goal
//   300 ms); every document listed; the GUI thread's longest hold (goal 50 ms).
// - A member's documents tab with 2,000 documents, opened cold, from the
//   refresh to the rows painted (goal 500 ms), every document listed.

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
#include "BenchSeed.h"
#include "DataClientStandIn.h"

#include "DB.Client.Documen.h"
#include "DB.Schema.h"
#include "Frame.DocumenSearch.h"
#include "Frame.EntityDocumen.h"
#include "Grid.View.h"
#include "Server.AreaKit.h"
#include "Server.DocumentHistory.h"
#include "Server.SalesKit.h"
#include "Server.Service.h"
#include "Server.Settlement.h"
#include "Server.Store.h"
#include "Sys.TaskRunner.h"
#include "ViewModel.DocumenSearch.h"
#include "ViewModel.EntityDocumen.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QSqlQuery>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kMonthDocuments = 100000;
// Invoices and receipts together. The seeding loop stops when the two add up to this number, and
// the tab must list exactly as many.
constexpr int kMemberDocuments = 2000;
// The copied documents take their ids from here upward, so no row already in the tables may hold
// an id in that range.
constexpr qint64 kFirstBenchId = 50000000;

class DocumentListBench : public DCTest::TStandInFixture {};

// Copies a template row of each table into kMonthDocuments documents of one
// month (one statement a table); the columns that tell documents apart are
// varied, the rest copied.
void SeedMonth(TServerStore& aStore, qint64 aTemplate, qint64 aMonthStartMs) {
    // Goes from 5 to 404.91, and two rows in three end in a fraction of a cent. For n.i = 100:
    // 3700 % 4000 / 10 = 370, plus 5, plus 1 * 0.005, gives 375.005. The doubled percent signs
    // become SQL's single modulo sign before the text is put into the net and tax expressions.
    const QString gross = QStringLiteral("round(5 + (n.i * 37 %% 4000) / 10.0 + (n.i %% 3) * 0.005, 3)").replace(QStringLiteral("%%"), QStringLiteral("%"));
    // Column name to SQL expression over the row number n.i. Dates stay on days 1 to 28 and before
    // noon, so each copy falls inside the month: n.i = 100 lands on day 17 at 01:40. 7919 and
    // 100003 are both prime, so the 100,000 customer names are all different and come in scattered
    // order, which gives the sort by name real work. Net and tax derive from the same gross:
    // 375.005 splits into 304.882 and 70.123.
    const QHash<QString, QString> varied{
        {QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kFirstBenchId)},
        {QStringLiteral("DocumentNo"), QStringLiteral("'FT BENCH/' || (n.i + 1)")},
        {QStringLiteral("DocumentNr"), QStringLiteral("5000000 + n.i")},
        {QStringLiteral("DocumentYear"), QStringLiteral("2024")},
        {QStringLiteral("DocumentDate"), QStringLiteral("%1 + (n.i % 28) * 86400000 + (n.i % 720) * 60000").arg(aMonthStartMs)},
        {QStringLiteral("PayLimit"), QStringLiteral("%1 + (n.i % 28 + 30) * 86400000").arg(aMonthStartMs)},
        {QStringLiteral("StatusId"), QStringLiteral("CASE WHEN n.i % 97 = 0 THEN 1 ELSE 0 END")},
        {QStringLiteral("MultiplierFlag"), QStringLiteral("CASE WHEN n.i % 41 = 0 THEN -1 ELSE 1 END")},
        {QStringLiteral("GrossTotal"), gross},
        {QStringLiteral("NetTotal"), QStringLiteral("round(%1 / 1.23, 3)").arg(gross)},
        {QStringLiteral("TaxAmount"), QStringLiteral("round(%1 - %1 / 1.23, 3)").arg(gross)},
        {QStringLiteral("DiscountTotal"), QStringLiteral("(n.i % 5) * 0.25")},
        {QStringLiteral("EntityName"), QStringLiteral("'Cliente ' || (n.i * 7919 % 100003)")},
        {QStringLiteral("EntityCode"), QStringLiteral("'B' || (n.i * 7919 % 100003)")},
        {QStringLiteral("TaxRegistrationNr"), QStringLiteral("CAST(200000000 + n.i * 7919 % 100003 AS TEXT)")},
        {QStringLiteral("Guid"), QStringLiteral("'bench-' || n.i")},
    };
    // The same varied Id goes to both tables, which keeps each document joined to its invoice row
    // by "Id".
    BenchSeed::Copy(aStore, {QStringLiteral("Documen"), QStringLiteral("Invoice")}, aTemplate, varied, kMonthDocuments);
}

// The order matters: the month is counted before the seeding, then the month's list is measured,
// then the member's tab. The seeded store has to survive each RestartServer(), since the data is
// written once and read in every run.
TEST_F(DocumentListBench, MonthOf100000AndMemberOf2000) {
    const int runs = Bench::Runs("DOCLIST_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
    const qint64 monthStart = TDateTime::FromDate(QDate(2024, 3, 1)).Ms();
    // Opens the list on March 2024 and lets the frame's own opening tasks end before widening the
    // user and club filters, so that the load timed afterwards covers every user and club.
    auto openList = [] {
        TFrameFilterParams p;
        p.StartDate = TDateTime::FromDate(QDate(2024, 3, 1));
        p.EndDate = TDateTime::FromDate(QDate(2024, 3, 31));
        auto list = std::make_unique<TFrameDocumenSearch>(nullptr, TFrameDocumenSearch::TFrameShortcut{}, p, false);
        list->resize(1366, 768);
        list->show();
        // EXPECT, not ASSERT: an ASSERT returns without a value, which a lambda returning the list
        // can't do.
        EXPECT_TRUE(FrameworkTest::WaitForTasks(60000));
        list->ViewModel()->SetUser(TViewModelDocumenSearch::All, QStringLiteral("Todos"));
        list->ViewModel()->SetClub(TViewModelDocumenSearch::All, QStringLiteral("Todos"));
        return list;
    };
    // One load from a refresh: asked to answered, to the first rows painted (-1: no answer).
    auto load = [](TFrameDocumenSearch& aList) -> std::pair<double, double> {
        QElapsedTimer clock;
        clock.start();
        int loads = 0;
        // Connected before Refresh() so that no reset is missed. It must be disconnected before
        // returning, because the lambda holds a reference to the local counter while the list
        // lives on.
        auto c = QObject::connect(aList.ViewModel()->Rows(), &QAbstractItemModel::modelReset, &aList, [&] { ++loads; });
        aList.Refresh();
        // Both conditions are needed: the task count alone may be zero before the work starts, and
        // a reset alone may come while other tasks still run.
        const qint64 answered = BenchTurnUntil(clock, [&] { return loads > 0 && TTaskRunner::Outstanding() == 0; });
        QObject::disconnect(c);
        if (answered < 0) return {-1, -1};
        // grab() paints at once, into a picture, so the clock read below includes the painting of
        // the rows and of the summary.
        aList.grdData()->grab();
        aList.grdDataSummary()->grab();
        return {double(answered) / 1e6, Bench::Ms(clock)};
    };
    // Documents the month lists before the seeding. Each later load must show this many plus
    // kMonthDocuments, which holds only if the other seeding puts nothing into that month's list.
    qsizetype before = 0;
    {
        auto list = openList();
        load(*list);
        before = list->ViewModel()->DocumentList().size();
    }
    qint64 member = 0;
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        SalesKit::SeedSaleCustomers(st);
        DocumentHistory::SeedDocumentHistory(st);
        const qint64 company = ServerKit::FirstKey(st, QStringLiteral("SELECT \"CompanyId\" FROM \"Club\" WHERE \"Id\" = ?"),
                                                   {TSysVarSettingsVantor::GetInstance().ClubId()});
        // The template needs a row in both "Documen" and "Invoice", as SeedMonth() copies the two
        // from one id. It must also belong to the current club's company: "CompanyId" isn't
        // varied, so the copies inherit it and the list finds them.
        const qint64 sample = ServerKit::FirstKey(
            st, QStringLiteral("SELECT d.\"Id\" FROM \"Documen\" d JOIN \"Invoice\" k ON k.\"Id\" = d.\"Id\" WHERE d.\"CompanyId\" = ? "
                               "ORDER BY d.\"Id\" LIMIT 1"),
            {company});
        SeedMonth(st, sample, monthStart);

        // A member with kMemberDocuments invoices, one in five settled by a receipt.
        TObjectArena arena;
        const qint64 series = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = 'C1'"));
        const qint64 user = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1"));
        // An existing member lends the new one its references. The arena has to outlive the loop
        // below, which still reads the model's club.
        auto* model = ServerKit::LoadAs<TMember>(
            st, ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1")), arena);
        auto* m = arena.Make<TMember>();
        m->SetName(QStringLiteral("Cliente com muitos documentos"));
        m->SetEntityTypeId(model->EntityTypeId());
        m->SetEntityCreatedDate(model->EntityCreatedDate());
        m->SetClubId(model->ClubId());
        m->SetPayTermId(model->PayTermId());
        m->SetPayMechId(model->PayMechId());
        m->SetCountryId(model->CountryId());
        m->SetCustomCod(QStringLiteral("BENCH0002"));
        m->SetMemberStatusId(0);
        member = st.Save(m);
        int receipts = 0;
        // i counts sales and receipts the payments, with one payment for every fourth sale (i = 0,
        // 4, 8...). The loop ends at i = 1600 with 400 receipts: 2,000 documents. That total needs
        // every sale and payment to succeed; otherwise the tab's count at the end comes out short.
        for (int i = 0; receipts + i < kMemberDocuments; ++i) {
            ServerSettlement::TSaleRequest r;
            r.TypeCode = QStringLiteral("FT");
            r.DocSctId = series;
            r.EntityId = member;
            r.UserXId = user;
            ServerSettlement::TSaleLine l;
            l.Description = QStringLiteral("Mensalidade %1").arg(i);
            l.UnitPriceWithTax = 20 + i % 30;
            r.Lines << l;
            const ServerSettlement::TResult sale = ServerSettlement::IssueSale(st, r);
            if (!sale.Success || i % 4 != 0) continue;
            ServerSettlement::TReceiptRequest p;
            // The receipt settles the whole price of the sale's single line, between 20 and 49.
            p.Documents << ServerSettlement::TSettledDocument{sale.Id, l.UnitPriceWithTax};
            p.DocSctId = series;
            p.CompanyId = company;
            p.ClubId = model->ClubId() ? model->ClubId()->Id() : 0;
            p.EntityId = member;
            p.UserXId = user;
            if (ServerSettlement::NewPayment(st, p).Success) ++receipts;
        }
        st.Commit();
    });
    // Still zero if the seeding never reached Save(); the second half would have no member to
    // open.
    ASSERT_GT(member, 0);

    Bench::TReport report(QStringLiteral("Documents lists: a month of 100,000 documents and a member's 2,000, %1 runs").arg(runs));
    report.Note(QStringLiteral("seed: %1 documents of March 2024 and a member's %2 documents in %3 ms").arg(kMonthDocuments).arg(kMemberDocuments).arg(seed.elapsed()));
    // These texts are also the keys that tie a measurement to its goal, so Goal() and Add() must
    // get exactly the same words.
    const QString coldAnswer = QStringLiteral("month: cold open, asked to answered (server, transfer, decode off the GUI)");
    const QString coldPaint = QStringLiteral("month: cold open, answered to first rows painted");
    const QString warmAnswer = QStringLiteral("month: reload, asked to answered (server, transfer, decode off the GUI)");
    const QString warmPaint = QStringLiteral("month: reload, answered to first rows painted");
    const QString held = QStringLiteral("month: GUI thread's longest hold over a run (loads and sorts)");
    const QString shown = QStringLiteral("member of 2,000 documents: cold open, refresh to rows painted");
    const QString memberHeld = QStringLiteral("member of 2,000 documents: GUI thread's longest hold");
    report.Goal(coldAnswer, 0);
    report.Goal(coldPaint, 200);
    report.Goal(warmAnswer, 0);
    report.Goal(warmPaint, 200);
    // Runs in step with sortNames. "EntityName" stands twice because the second click on the same
    // header turns the order round.
    const char* const sorts[] = {"EntityName", "EntityName", "GrossTotal"};
    const char* const sortNames[] = {"a click on \"Nome\" (ascending) to rows sorted and painted", "a click on \"Nome\" again (descending) to rows sorted and painted",
                                     "a click on the total to rows sorted and painted"};
    for (const char* name : sortNames) report.Goal(QStringLiteral("month: ") + QString::fromUtf8(name), 300);
    // Judged on the worst run, since a single long hold is already felt as a freeze.
    report.Goal(held, 50, Bench::TOn::Worst);
    report.Goal(shown, 500);
    report.Goal(memberHeld, 50, Bench::TOn::Worst);
    double total = 0;
    TBenchGuiHold hold;
    for (int run = 0; run < runs; ++run) {
        auto list = openList();
        // Restarted after the frame's opening tasks and before the timing, so the first load meets
        // a server that has answered nothing since its start.
        RestartServer();
        // One hold spans both loads, the three sorts and the grabs between them.
        hold.Start();
        // Cold, then a reload that replaces a list as big as itself.
        for (int n = 0; n < 2; ++n) {
            const auto [answered, painted] = load(*list);
            ASSERT_GE(answered, 0) << "no answer";
            report.Add(n == 0 ? coldAnswer : warmAnswer, answered);
            report.Add(n == 0 ? coldPaint : warmPaint, painted - answered);
            // The reload must give the same count as the cold load: rows are replaced, not added
            // to.
            report.Count(QStringLiteral("month: documents of every load"), before + kMonthDocuments, list->ViewModel()->DocumentList().size());
        }
        // The total is held in hundredths: 12345 becomes 123.45.
        total = double(list->ViewModel()->Totals().GrossTotal) / 100.0;
        for (int k = 0; k < 3; ++k) {
            // Fields and columns are numbered apart, so the name is turned into a field and then
            // into the column showing it, which is what ClickHeader() takes.
            const int field = list->ViewModel()->Rows()->FieldIndex(QString::fromLatin1(sorts[k]));
            int index = -1;
            for (int c = 0; c < list->ViewModel()->Rows()->columnCount() && index < 0; ++c)
                if (list->ViewModel()->Rows()->FieldOfColumn(c) == field) index = c;
            ASSERT_GE(index, 0) << sorts[k];
            QElapsedTimer clock;
            clock.start();
            // Taken before the click. A first click on a header changes the sorted column, while a
            // second one changes only the direction, so the wait below accepts either change as
            // the sign that the sort was applied.
            const bool wasAscending = list->ViewModel()->CurrentSortAscending();
            const QString wasColumn = list->ViewModel()->CurrentSortedColumn();
            list->grdData()->ClickHeader(index);
            const qint64 done = BenchTurnUntil(clock, [&] {
                return TTaskRunner::Outstanding() == 0 &&
                       (list->ViewModel()->CurrentSortedColumn() != wasColumn || list->ViewModel()->CurrentSortAscending() != wasAscending);
            });
            ASSERT_GE(done, 0) << "no sort";
            list->grdData()->grab();
            report.Add(QStringLiteral("month: ") + QString::fromUtf8(sortNames[k]), Bench::Ms(clock));
        }
        report.Add(held, hold.Stop());
    }
    report.Note(QStringLiteral("month: %1 documents listed, totals %2").arg(kMonthDocuments).arg(total, 0, 'f', 2));

    for (int run = 0; run < runs; ++run) {
        TFrameEntityDocumen tab(nullptr, {}, {}, {}, true, 500);
        tab.resize(1366, 700);
        tab.show();
        // As with the month, the restart comes before the clock, so its cost stays out of the
        // figure while the refresh still meets a fresh server.
        RestartServer();
        TFrameEntityDocumen::TEntityInfo e;
        // Save() gave a 64-bit id and the tab takes 32 bits, so ids must stay under 2,147,483,648;
        // the copies from 50,000,000 upward leave ample room.
        e.Id = qint32(member);
        e.Name = QStringLiteral("Cliente com muitos documentos");
        e.CustomCod = QStringLiteral("Cliente: BENCH0002");
        QElapsedTimer clock;
        clock.start();
        hold.Start();
        tab.RefreshFrame(e);
        // Waits on the task count alone, which relies on RefreshFrame() having its work
        // outstanding when it returns. The document count below would expose a wait that ended too
        // early.
        ASSERT_GE(BenchTurnUntil(clock, [&] { return TTaskRunner::Outstanding() == 0; }), 0);
        tab.grdData()->grab();
        report.Add(shown, Bench::Ms(clock));
        report.Add(memberHeld, hold.Stop());
        report.Count(QStringLiteral("member: documents listed"), kMemberDocuments, tab.ViewModel()->DocumentList().size());
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
