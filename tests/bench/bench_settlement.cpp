// The settlement screen with an entity of 2,000 open invoices on the
// stand-in server (in process, on loopback): how long the offer list takes
// to be answered, how long from the answer to the offer list filled and its
// grid painted (goal 200 ms), and how long a receipt over 200 of them takes
// to be issued (goal 1 s). Prints the figures. Run by hand (not a CTest suite):
//   bench/settlement.sh [build-dir] [runs]

#include "../ui/framework/FrameworkTestUtil.h"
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

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kDocuments = 2000;
constexpr int kSettled = 200;

class SettlementBench : public DCTest::TStandInFixture {};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

TEST_F(SettlementBench, OfferListAndReceipt) {
    const int runs = qMax(1, qEnvironmentVariableIntValue("SETTLE_BENCH_RUNS"));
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
    std::printf("seed: %d invoices in %.0f ms\n", kDocuments, double(seed.elapsed()));

    std::vector<double> answers, fills, receipts;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        TDBClientDocumen client;
        auto list = client.GetPendingDocumentByEntity(qint32(entity));
        answers.push_back(t.nsecsElapsed() / 1e6);
        ASSERT_TRUE(list);
        ASSERT_GE(list->Count(), kSettled);

        // From the answer to the offer list filled and painted.
        TViewModelPaymentV2CRUD vm;
        TDataGrid grid;
        grid.resize(800, 600);
        grid.SetGridModel(vm.PendingModel());
        t.restart();
        QList<TDocumentView*> rows;
        for (TDocumentView* d : *list) rows << d;
        vm.SetPendingDocuments(rows);
        grid.show();
        QPixmap shot = grid.grab();
        fills.push_back(t.nsecsElapsed() / 1e6);
        EXPECT_EQ(vm.PendingDocumentList().size(), list->Count());

        // A receipt over 200 of them, through the view model's lists.
        for (int i = 0; i < kSettled; ++i) vm.AddMoreDocumen(vm.PendingDocumentList().at(0)), vm.RemovePendingDocumentFromList(vm.PaymentItemViewList().last()->DocumenId());
        TDBList<TPaymentItemView> items;
        for (TPaymentItemView* i : vm.PaymentItemViewList()) items.Add(i);
        TDBList<TAccMov> none;
        t.restart();
        const auto answer = TDBClientPayment().NewPayment(items, none, qint32(series), 0, 0, qint32(entity), QUuid::createUuid().toString(), true);
        receipts.push_back(t.nsecsElapsed() / 1e6);
        ASSERT_TRUE(answer && answer->Success()) << (answer ? answer->MessageX().toStdString() : "no answer");
    }
    std::printf("offer list of %d documents answered: median %.1f ms, worst %.1f ms\n", kDocuments, Median(answers),
                *std::max_element(answers.begin(), answers.end()));
    std::printf("offer list filled and painted after the answer: median %.1f ms, worst %.1f ms (goal 200 ms)\n", Median(fills),
                *std::max_element(fills.begin(), fills.end()));
    std::printf("receipt over %d documents issued: median %.1f ms, worst %.1f ms (goal 1000 ms)\n", kSettled, Median(receipts),
                *std::max_element(receipts.begin(), receipts.end()));
}

}  // namespace
