// The receipts and pending products dashboards with big answers, against
// the stand-in server (in process, on loopback). Prints figures; run by
// hand, not a CTest suite:
//   bench/dashboard-lists-2-bench.sh [build-dir] [runs]
// - "Recibos de Clientes" over a year of 100,000 receipts; "Produtos
//   Pendentes" over 100,000 pending products (flat): the answer (goal
//   500 ms), from the answer to the first rows painted (goal 200 ms), a
//   grouping and a sort by a column (goal 300 ms), and the GUI thread's
//   longest hold meanwhile (goal 50 ms).

#include "DashboardBench.h"
#include "DataClientStandIn.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.Sales.Dashboard.h"
#include "Server.AreaKit.h"
#include "Server.Settlement.h"
#include "Server.Service.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Sales.Dashboard.h"

#include <QDateEdit>
#include <QPushButton>

namespace {

using namespace DashBench;

class DashboardLists2Bench : public DCTest::TStandInFixture {};

TEST_F(DashboardLists2Bench, ReceiptsAndPendingProductsOf100000) {
    const int runs = qMax(1, qEnvironmentVariableIntValue("DASHBOARD_BENCH_RUNS"));
    FrameworkTest::UseDemoCompanyAndClub();
    const TDateTime yearStart = TDateTime::FromDate(QDate(2025, 1, 1));
    const qint64 club = TSysVarSettingsVantor::GetInstance().ClubId();
    QElapsedTimer seed;
    seed.start();
    bool haveReceipt = false, havePending = false;
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        const QString day = QStringLiteral("%1 + (n.i % 365) * 86400000 + (n.i % 600) * 60000").arg(yearStart.Ms());
        const qint64 member = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1"));
        const qint64 user = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1"));
        const qint64 series = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = 'C1'"));
        // The templates: a receipt of a sale, and a pending product, of the first member.
        ServerSettlement::TSaleRequest sale;
        sale.TypeCode = QStringLiteral("FT");
        sale.DocSctId = series;
        sale.EntityId = member;
        sale.UserXId = user;
        ServerSettlement::TSaleLine line;
        line.Description = QStringLiteral("Artigo de referência");
        line.UnitPriceWithTax = 25;
        sale.Lines << line;
        const ServerSettlement::TResult sold = ServerSettlement::IssueSale(st, sale);
        ServerSettlement::TReceiptRequest paid;
        paid.Documents = {{sold.Id, 25}};
        paid.DocSctId = series;
        paid.EntityId = member;
        paid.UserXId = user;
        const qint64 receipt = sold.Success ? ServerSettlement::NewPayment(st, paid).Id : 0;
        TObjectArena arena;
        const qint64 product = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"OthProd\" ORDER BY \"Id\" LIMIT 1"));
        if (product > 0 && member > 0) {
            auto* p = arena.Make<TPenProd>();
            p->SetQuantity(1);
            p->SetUnitPrice(2.5);
            p->SetPenProdStatusId(0);
            p->SetDeliveryDate(yearStart);
            p->SetGuid(QStringLiteral("dash-bench-pp-template"));
            p->SetRecVersion(yearStart);
            p->SetUserXId(ServerKit::Ref<TUserX>(arena, user));
            p->SetMemberId(ServerKit::Ref<TMember>(arena, member));
            p->SetOthProdId(ServerKit::Ref<TOthProd>(arena, product));
            p->SetClubId(ServerKit::Ref<TClub>(arena, club));
            st.Save(p);
        }
        if (receipt > 0) {
            haveReceipt = true;
            DashBenchCopy(st, {QStringLiteral("Documen"), QStringLiteral("Payment")}, receipt,
                          {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kFirstBenchId)},
                           {QStringLiteral("DocumentNo"), QStringLiteral("'RC BENCH/' || (n.i + 1)")},
                           {QStringLiteral("DocumentNr"), QStringLiteral("6000000 + n.i")},
                           {QStringLiteral("Guid"), QStringLiteral("'dash-bench-rc-' || n.i")},
                           {QStringLiteral("GrossTotal"), QStringLiteral("round(5 + (n.i * 37 % 4000) / 10.0 + (n.i % 3) * 0.005, 3)")},
                           {QStringLiteral("StatusId"), QStringLiteral("CASE n.i % 50 WHEN 0 THEN 1 ELSE 0 END")},
                           {QStringLiteral("ClubId"), QString::number(club)},
                           {QStringLiteral("DocumentDate"), day}});
        }
        const qint64 pending = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"PenProd\" WHERE \"Guid\" = 'dash-bench-pp-template'"));
        if (pending > 0) {
            havePending = true;
            DashBenchCopy(st, {QStringLiteral("PenProd")}, pending,
                          {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kFirstBenchId)},
                           {QStringLiteral("Guid"), QStringLiteral("'dash-bench-pp-' || n.i")},
                           {QStringLiteral("PenProdStatusId"), QStringLiteral("0")},
                           {QStringLiteral("Quantity"), QStringLiteral("1 + n.i % 5")},
                           {QStringLiteral("UnitPrice"), QStringLiteral("round(1 + (n.i * 13 % 900) / 10.0, 2)")},
                           {QStringLiteral("ClubId"), QString::number(club)},
                           {QStringLiteral("DeliveryDate"), day}});
        }
        st.Commit();
    });
    ASSERT_TRUE(haveReceipt && havePending) << "the demo has a receipt and a pending product to copy";
    std::printf("seed: %d receipts of 2025 and %d pending products in %.0f ms\n", kBenchRows, kBenchRows, double(seed.elapsed()));

    TDashBenchFigures figures;
    for (int run = 0; run < runs; ++run) {
        TFramePaymentCustomDashboard receipts(nullptr, nullptr, {});
        receipts.ViewModel()->SetClub(-9999999, QStringLiteral("Todos"));
        receipts.resize(1366, 768);
        receipts.show();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(120000));
        receipts.deBeginDate->setDate(QDate(2025, 1, 1));
        receipts.deEndDate->setDate(QDate(2025, 12, 31));
        receipts.btnIncludeCanceled->setChecked(true);
        figures.Measure(receipts, kBenchRows, {QStringLiteral("PaymentNo"), [](const TDBObject& a, const TDBObject& b) {
                            return DashboardList::CompareText(static_cast<const TPaymentCustomView&>(a).PaymentNo(),
                                                              static_cast<const TPaymentCustomView&>(b).PaymentNo()) < 0;
                        }});
        TFramePenProdDashboard products(nullptr, {});
        products.resize(1366, 768);
        products.show();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(120000));
        products.deBeginDate->setDate(QDate(2025, 1, 1));
        products.deEndDate->setDate(QDate(2025, 12, 31));
        products.ViewModel()->SetGroupEnumBinding(gcppNonGrouped);
        figures.Measure(products, kBenchRows, {QStringLiteral("UnitPrice"), [](const TDBObject& a, const TDBObject& b) {
                            return static_cast<const TPenProd&>(a).UnitPrice() < static_cast<const TPenProd&>(b).UnitPrice();
                        }});
    }
    figures.Print();
}

}  // namespace
