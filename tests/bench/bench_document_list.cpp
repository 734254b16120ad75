// The documents lists with big answers, against the stand-in server (in
// process, on loopback). Prints figures; run by hand, not a CTest suite:
//   bench/document-list-bench.sh [build-dir] [runs]
// - "Lista de Documentos" over 100,000 documents of one month: the answer
//   decoded off the GUI thread; from the answer to the first rows painted
//   (goal 200 ms); the totals (computed with the answer) and a sort by a
//   clicked column, click to rows painted (goal 300 ms); the GUI thread's
//   longest hold meanwhile, a 1 ms timer's gaps (goal 50 ms).
// - A member's documents tab with 2,000 documents, from the refresh to the
//   rows painted (goal 500 ms).

#include "../ui/framework/FrameworkTestUtil.h"
#include "BenchGuiHold.h"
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
constexpr int kMemberDocuments = 2000;
constexpr qint64 kFirstBenchId = 50000000;

double DocListMedian(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double DocListWorst(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

void DocListPrint(const char* aWhat, const std::vector<double>& aMs, double aGoal) {
    // A figure without a goal of its own (goal 0) is printed for the record only.
    if (aGoal > 0)
        std::printf("%-58s median %7.1f ms  worst %7.1f ms  (goal %.0f ms, %zu runs)\n", aWhat, DocListMedian(aMs), DocListWorst(aMs), aGoal,
                    aMs.size());
    else
        std::printf("%-58s median %7.1f ms  worst %7.1f ms  (no goal, %zu runs)\n", aWhat, DocListMedian(aMs), DocListWorst(aMs), aMs.size());
}

class DocumentListBench : public DCTest::TStandInFixture {};

// Copies a template row of each table into kMonthDocuments documents of one
// month (one statement a table); the columns that tell documents apart are
// varied, the rest copied.
void SeedMonth(TServerStore& aStore, qint64 aTemplate, qint64 aMonthStartMs) {
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) ")
                                .arg(kMonthDocuments);
    const QString gross = QStringLiteral("round(5 + (n.i * 37 %% 4000) / 10.0 + (n.i %% 3) * 0.005, 3)").replace(QStringLiteral("%%"), QStringLiteral("%"));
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
    for (const QString& table : {QStringLiteral("Documen"), QStringLiteral("Invoice")}) {
        QStringList columns, values;
        QSqlQuery& info = aStore.Run(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table), {});
        while (info.next()) {
            const QString c = info.value(1).toString();
            columns << QStringLiteral("\"%1\"").arg(c);
            values << varied.value(c, QStringLiteral("t.\"%1\"").arg(c));
        }
        info.finish();
        aStore.Run(QStringLiteral("INSERT INTO \"%1\" (%2) %3 SELECT %4 FROM n, \"%1\" t WHERE t.\"Id\" = ?")
                       .arg(table, columns.join(QLatin1Char(',')), numbers, values.join(QLatin1Char(','))),
                   {aTemplate})
            .finish();
    }
}

TEST_F(DocumentListBench, MonthOf100000AndMemberOf2000) {
    const int runs = qMax(1, qEnvironmentVariableIntValue("DOCLIST_BENCH_RUNS"));
    FrameworkTest::UseDemoCompanyAndClub();
    const qint64 monthStart = TDateTime::FromDate(QDate(2024, 3, 1)).Ms();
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
        const qint64 sample = ServerKit::FirstKey(
            st, QStringLiteral("SELECT d.\"Id\" FROM \"Documen\" d JOIN \"Invoice\" k ON k.\"Id\" = d.\"Id\" WHERE d.\"CompanyId\" = ? "
                               "ORDER BY d.\"Id\" LIMIT 1"),
            {company});
        SeedMonth(st, sample, monthStart);

        // A member with kMemberDocuments invoices, one in five settled by a receipt.
        TObjectArena arena;
        const qint64 series = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = 'C1'"));
        const qint64 user = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1"));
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
    ASSERT_GT(member, 0);
    std::printf("seed: %d documents of March 2024 and a member's %d documents in %.0f ms\n", kMonthDocuments, kMemberDocuments,
                double(seed.elapsed()));

    std::vector<double> answers, painted, sorted, held, shown, memberHeld;
    std::vector<double> totals;
    TBenchGuiHold hold;
    for (int run = 0; run < runs; ++run) {
        TFrameFilterParams p;
        p.StartDate = TDateTime::FromDate(QDate(2024, 3, 1));
        p.EndDate = TDateTime::FromDate(QDate(2024, 3, 31));
        TFrameDocumenSearch list(nullptr, {}, p, false);
        list.resize(1366, 768);
        list.show();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
        list.ViewModel()->SetUser(TViewModelDocumenSearch::All, QStringLiteral("Todos"));
        list.ViewModel()->SetClub(TViewModelDocumenSearch::All, QStringLiteral("Todos"));
        // Twice: the second load replaces a list as big as itself.
        for (int load = 0; load < 2; ++load) {
            QElapsedTimer clock;
            clock.start();
            hold.Start();
            int loads = 0;
            auto c = QObject::connect(list.ViewModel()->Rows(), &QAbstractItemModel::modelReset, &list, [&] { ++loads; });
            list.Refresh();
            const qint64 answered = BenchTurnUntil(clock, [&] { return loads > 0 && TTaskRunner::Outstanding() == 0; });
            ASSERT_GE(answered, 0) << "no answer";
            list.grdData()->grab();
            list.grdDataSummary()->grab();
            const qint64 paintedAt = clock.nsecsElapsed();
            QObject::disconnect(c);
            ASSERT_GE(list.ViewModel()->DocumentList().size(), kMonthDocuments) << "load " << load;
            answers.push_back(double(answered) / 1e6);
            painted.push_back(double(paintedAt - answered) / 1e6);
            held.push_back(hold.Stop());
        }
        totals.push_back(double(list.ViewModel()->Totals().GrossTotal) / 100.0);

        // A sort by a clicked column, twice (ascending, then descending).
        for (const char* column : {"EntityName", "EntityName", "GrossTotal"}) {
            const int field = list.ViewModel()->Rows()->FieldIndex(QString::fromLatin1(column));
            int index = -1;
            for (int c = 0; c < list.ViewModel()->Rows()->columnCount() && index < 0; ++c)
                if (list.ViewModel()->Rows()->FieldOfColumn(c) == field) index = c;
            ASSERT_GE(index, 0) << column;
            QElapsedTimer clock;
            clock.start();
            hold.Start();
            const bool wasAscending = list.ViewModel()->CurrentSortAscending();
            const QString wasColumn = list.ViewModel()->CurrentSortedColumn();
            list.grdData()->ClickHeader(index);
            const qint64 done = BenchTurnUntil(clock, [&] {
                return TTaskRunner::Outstanding() == 0 && (list.ViewModel()->CurrentSortedColumn() != wasColumn ||
                                                            list.ViewModel()->CurrentSortAscending() != wasAscending);
            });
            ASSERT_GE(done, 0) << "no sort";
            list.grdData()->grab();
            sorted.push_back(double(clock.nsecsElapsed()) / 1e6);
            held.push_back(hold.Stop());
        }
    }

    for (int run = 0; run < runs; ++run) {
        TFrameEntityDocumen tab(nullptr, {}, {}, {}, true, 500);
        tab.resize(1366, 700);
        tab.show();
        TFrameEntityDocumen::TEntityInfo e;
        e.Id = qint32(member);
        e.Name = QStringLiteral("Cliente com muitos documentos");
        e.CustomCod = QStringLiteral("Cliente: BENCH0002");
        QElapsedTimer clock;
        clock.start();
        hold.Start();
        tab.RefreshFrame(e);
        ASSERT_GE(BenchTurnUntil(clock, [&] { return TTaskRunner::Outstanding() == 0; }), 0);
        tab.grdData()->grab();
        shown.push_back(double(clock.nsecsElapsed()) / 1e6);
        memberHeld.push_back(hold.Stop());
        ASSERT_GE(tab.ViewModel()->DocumentList().size(), kMemberDocuments);
    }

    std::printf("list of %d documents, totals %.2f\n", kMonthDocuments, totals.empty() ? 0.0 : totals.front());
    DocListPrint("asked to answered (server, transfer, decode off the GUI)", answers, 0);
    DocListPrint("answered to first rows painted", painted, 200);
    DocListPrint("a sort clicked to rows painted", sorted, 300);
    DocListPrint("GUI thread held at most (list loads and sorts)", held, 50);
    DocListPrint("member of 2,000 documents: refresh to rows painted", shown, 500);
    DocListPrint("GUI thread held at most (member's tab)", memberHeld, 50);
}

}  // namespace
