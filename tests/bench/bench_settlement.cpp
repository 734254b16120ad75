// The settlement screen with an entity of 2,000 open invoices on the
// stand-in server (in process, on loopback): how long the offer list takes
// to be answered, how long from the answer to the offer list filled and its
// grid painted (goal 200 ms), and how long a receipt over 200 of them takes
// to be issued (goal 1 s), each the median and worst of five runs at least
// (each run settles 200 more). The offer list must hold every invoice not
// yet settled and each receipt its 200, or the bench fails. Run by hand (not
// a CTest suite):
//   bench/settlement.sh [build-dir] [runs]

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
#include "DataClientStandIn.h"

#include "DB.Client.Documen.h"
#include "DB.Client.Payment.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Grid.View.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Server.Settlement.h"
#include "Server.Store.h"
#include "Sys.Response.Test.h"
#include "ViewModel.PaymentV2CRUD.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QUuid>


namespace {

constexpr int kDocuments = 2000;
constexpr int kSettled = 200;

class SettlementBench : public DCTest::TStandInFixture {};

TEST_F(SettlementBench, OfferListAndReceipt) {
    const int runs = Bench::Runs("SETTLE_BENCH_RUNS");
    qint64 entity = 0, series = 0, user = 0;
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        TObjectArena arena;
        series = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = 'C1'"));
        user = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1"));
        auto* model = ServerKit::LoadAs<TMember>(st, ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1")), arena);
        auto* m = arena.Make<TMember>();
        m->SetName(QStringLiteral("Cliente com muitos documentos"));
        m->SetEntityTypeId(model->EntityTypeId());
        m->SetEntityCreatedDate(model->EntityCreatedDate());
        m->SetClubId(model->ClubId());
        m->SetPayTermId(model->PayTermId());
        m->SetPayMechId(model->PayMechId());
        m->SetCountryId(model->CountryId());
        m->SetCustomCod(QStringLiteral("BENCH0001"));
        m->SetMemberStatusId(0);
        entity = st.Save(m);
        for (int i = 0; i < kDocuments; ++i) {
            ServerSettlement::TSaleRequest r;
            r.TypeCode = QStringLiteral("FT");
            r.DocSctId = series;
            r.EntityId = entity;
            r.UserXId = user;
            ServerSettlement::TSaleLine l;
            l.Description = QStringLiteral("Mensalidade %1").arg(i);
            l.UnitPriceWithTax = 20 + i % 30;
            r.Lines << l;
            ServerSettlement::IssueSale(st, r);
        }
        st.Commit();
    });
    Bench::TReport report(QStringLiteral("settlement, an entity of %1 open invoices (seeded in %2 ms), %3 runs")
                              .arg(kDocuments)
                              .arg(double(seed.elapsed()), 0, 'f', 0)
                              .arg(runs));
    const QString answered = QStringLiteral("offer list answered");
    const QString filled = QStringLiteral("offer list filled and painted after the answer");
    const QString issued = QStringLiteral("receipt over 200 documents issued");
    report.Declare(answered);
    report.Goal(filled, 200);
    report.Goal(issued, 1000);
    for (int run = 0; run < runs; ++run) {
        TDBClientDocumen client;
        auto list = report.Time(answered, [&] { return client.GetPendingDocumentByEntity(qint32(entity)); });
        ASSERT_TRUE(list);
        report.Count(QStringLiteral("offer list: the invoices not yet settled"), kDocuments - qint64(run) * kSettled, list->Count());
        ASSERT_GE(list->Count(), kSettled);

        // From the answer to the offer list filled and painted.
        TViewModelPaymentV2CRUD vm;
        TDataGrid grid;
        grid.resize(800, 600);
        grid.SetGridModel(vm.PendingModel());
        report.Time(filled, [&] {
            QList<TDocumentView*> rows;
            for (TDocumentView* d : *list) rows << d;
            vm.SetPendingDocuments(rows);
            grid.show();
            QPixmap shot = grid.grab();
        });
        report.Count(QStringLiteral("offer list: rows of the grid"), list->Count(), grid.GridModel()->RowCount());

        // A receipt over 200 of them, through the view model's lists.
        for (int i = 0; i < kSettled; ++i) vm.AddMoreDocumen(vm.PendingDocumentList().at(0)), vm.RemovePendingDocumentFromList(vm.PaymentItemViewList().last()->DocumenId());
        TDBList<TPaymentItemView> items;
        for (TPaymentItemView* i : vm.PaymentItemViewList()) items.Add(i);
        TDBList<TAccMov> none;
        report.Count(QStringLiteral("receipt: documents settled"), kSettled, items.Count());
        const auto answer = report.Time(issued, [&] {
            return TDBClientPayment().NewPayment(items, none, qint32(series), 0, 0, qint32(entity), QUuid::createUuid().toString(), true);
        });
        ASSERT_TRUE(answer && answer->Success()) << (answer ? answer->MessageX().toStdString() : "no answer");
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
