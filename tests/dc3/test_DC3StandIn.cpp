// The document, money, stock and supplier clients against the local stand-in
// server, signed in as the demo manager: lists come back as lists and rows
// that do not exist as none; a supplier (a subclass stored over several
// joined tables) and a document section live a whole life; the seeded
// supplier reads back with its payment term.

#include "DB.Client.Group3.h"
#include "DB.Client.Group5.h"
#include "DataClientStandIn.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

using DCTest::FindIf;
using DCTest::TDemoRows;
using DCTest::TRoundTripCase;

using DC3StandIn = DCTest::TStandInFixture;

// The id 987654 stands for a row that does not exist. A list is checked only for being there, not
// for holding rows, so an empty table passes too.
TEST_F(DC3StandIn, ListsComeBackAndMissingRowsAreNone) {
    TDBClientDocSett docSett;
    EXPECT_NE(docSett.GetAll(), nullptr);
    TDBClientDocScSt docScSt;
    EXPECT_EQ(docScSt.Get(987654), nullptr);
    TDBClientAccount account;
    EXPECT_NE(account.GetAll(false), nullptr);
    TDBClientAccCash cash;
    // Here the result is a text, so a missing row shows as an empty one instead of a null pointer.
    EXPECT_EQ(cash.GetAccCashDescription(987654), QString());
    TDBClientPerPay perPay;
    EXPECT_NE(perPay.GetAll(false), nullptr);
    TDBClientSaft saft;
    EXPECT_EQ(saft.GetById(987654), nullptr);
    TDBClientSalesReport sales;
    EXPECT_NE(sales.GetAllProductsAndPlans(false), nullptr);
    TDBClientProd_Wh stock;
    EXPECT_NE(stock.GetAll(), nullptr);
    TDBClientDebit debit;
    EXPECT_EQ(debit.Get(987654, false), nullptr);
    TDBClientSupplie suppliers;
    EXPECT_EQ(suppliers.Get(987654, true), nullptr);
    TDBClientDocSct sections;
    EXPECT_EQ(sections.Get(987654), nullptr);
}

class DC3StandInRoundTrips : public DC3StandIn, public ::testing::WithParamInterface<TRoundTripCase> {};

// The work is in the function held by the case. A failed ASSERT inside it ends only that function,
// and nothing follows it here.
TEST_P(DC3StandInRoundTrips, RowRoundTrip) { GetParam().Run(); }

INSTANTIATE_TEST_SUITE_P(
    Clients, DC3StandInRoundTrips,
    ::testing::Values(
        TRoundTripCase{"Supplie",
                       [] {
                           // Created inside the function, which runs with the test. The list of
                           // cases itself is built earlier, before any test has started.
                           TDemoRows rows;
                           // The first function fills the supplier with the text it is given, and
                           // the second reads that text back. The two names differ only in the
                           // ending, Lda and SA, so a change that was not stored would be noticed.
                           DCTest::ExpectRoundTrip<TDBClientSupplie, TSupplie>(
                               [&rows](TSupplie& e, const QString& t) {
                                   DCTest::FillParty(e, rows, t, TEntityType::etSupplie);
                                   e.SetEmail(QStringLiteral("compras@fornecedor.exemplo.pt"));
                               },
                               [](const TSupplie& e) { return e.Name(); }, QStringLiteral("Equipamentos Brisaforte, Lda"),
                               QStringLiteral("Equipamentos Brisaforte, SA"));
                       }},
        TRoundTripCase{"DocSct", [] {
                           TDemoRows rows;
                           // The client and its list must stay alive to the end of this function:
                           // store points at a row of the list and is linked into the section
                           // below.
                           TDBClientWhouse warehouses;
                           const auto all = warehouses.GetAll();
                           TWHouse* store = FindIf(all.get(), [](const TWHouse& w) {
                               return w.Description() == QStringLiteral("Armazém Clube Centro");
                           });
                           // Leaves before a null warehouse could be linked into the section.
                           ASSERT_NE(store, nullptr) << "the seeded warehouse of the first club is missing";
                           DCTest::ExpectRoundTrip<TDBClientDocSct, TDocSct>(
                               [&rows, store](TDocSct& e, const QString& t) {
                                   e.SetDescription(t);
                                   e.SetSectionCode(QStringLiteral("S2026"));
                                   e.SetEnabled(1);
                                   e.SetClubId(rows.Club());
                                   e.SetCompanyId(rows.Company());
                                   e.SetWHouseId(store);
                               },
                               [](const TDocSct& e) { return e.Description(); }, QStringLiteral("Secção 2026"),
                               QStringLiteral("Secção de vendas"));
                       }}),
    DCTest::RoundTripName);

// The seeded supplier pays at 30 days: its links are read one level deep.
// The account writes read the server's answer their own way, value-set
// members by name included: a renamed cash desk is answered as written and
// reads back renamed; a missing account is refused.
TEST_F(DC3StandIn, CashDeskRenamedThroughTheAccountWrites) {
    TDemoRows rows;
    ASSERT_NE(rows.Company(), nullptr);
    TDBClientAccCash cashClient;
    // The desks are asked for by the id of the demo company, which is why the company is checked
    // first.
    const auto desks = cashClient.GetAll(qint32(rows.Company()->Id()));
    ASSERT_NE(desks, nullptr);
    ASSERT_GT(desks->Count(), 0) << "the demo company has no cash desk";
    // The desk is taken by position and not by its description, so the test also works on one that
    // an earlier run has already renamed.
    const qint32 id = qint32(desks->At(0)->Id());
    // The desk is held by cashClient, which therefore has to stay alive until the write below has
    // sent it.
    TAccCash* desk = cashClient.Get(id, true);
    ASSERT_NE(desk, nullptr);
    // The accents and the long dash also show that such characters survive the way to the server
    // and back.
    desk->SetDescription(QStringLiteral("Caixa da receção — manhã"));

    TDBClientAccount accounts;
    const std::unique_ptr<TSysResponseTest> saved = accounts.SaveUpdate(desk);
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->Success()) << saved->MessageX().toStdString();
    // The same id, together with PUpdated below, shows that the existing row was changed and no
    // new one added.
    EXPECT_EQ(saved->Id(), id);
    EXPECT_EQ(saved->Done(), TSysCRUDOperation::PUpdated);
    // A new client, so the text has to come from the server and not from the desk edited above.
    TDBClientAccCash fresh;
    EXPECT_EQ(fresh.GetAccCashDescription(id), QStringLiteral("Caixa da receção — manhã"));

    // Only the id is set. The refusal is expected as a record without success, not as an exception
    // or a null.
    auto missing = std::make_unique<TAccCash>();
    missing->SetId(987654);
    const std::unique_ptr<TSysResponseTest> refused = accounts.Delete(missing.get());
    ASSERT_NE(refused, nullptr);
    EXPECT_FALSE(refused->Success());
}

TEST_F(DC3StandIn, SeededSupplierWithItsPaymentTerm) {
    TDBClientSupplie suppliers;
    // The list must outlive listed, which points at one of its rows.
    const auto all = suppliers.GetAll(false);
    const TSupplie* listed = FindIf(all.get(), [](const TSupplie& s) { return s.Name() == QStringLiteral("Distribuidora Lenteira, Lda"); });
    ASSERT_NE(listed, nullptr);
    // The list serves only to find the id; the supplier is then read alone with the flag set, and
    // the links below are checked on that copy.
    const TSupplie* got = suppliers.Get(qint32(listed->Id()), true);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->EntityTypeId(), int(TEntityType::etSupplie));
    // The link must be there before its fields are read, so the test stops here if it is null.
    ASSERT_NE(got->PayTermId(), nullptr);
    EXPECT_EQ(got->PayTermId()->Description(), QStringLiteral("30 dias"));
    EXPECT_EQ(got->PayTermId()->Days(), 30);
    ASSERT_NE(got->CountryId(), nullptr);
    EXPECT_EQ(got->CountryId()->CountryCode(), QStringLiteral("PT"));
    // Suppliers share their base with other kinds of party, so each listed row must carry the
    // supplier type. The name is printed for a row that does not.
    for (const TSupplie* s : *all) EXPECT_EQ(s->EntityTypeId(), int(TEntityType::etSupplie)) << s->Name().toStdString();
}

}  // namespace
