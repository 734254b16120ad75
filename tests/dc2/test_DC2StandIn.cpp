// The staff, club, settings and sales-catalogue clients against the local
// stand-in server, signed in as the demo manager: each kind of staff member
// (a subclass of the party table) lives a whole life, clubs are found by name
// with their owned settings, a setting is changed and read back, and the
// seeded catalogue is read, searched and extended.

#include "DB.Client.Group2.h"
#include "DB.Client.Group5.h"
#include "DataClientStandIn.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

using DCTest::FindId;
using DCTest::FindIf;
using DCTest::TDemoRows;
using DCTest::TRoundTripCase;
using DCTest::Written;

using DC2StandIn = DCTest::TStandInFixture;

// Builds the case for one staff class without contacting the server; the work starts when Run
// calls the closure. The closure copies both names, because the parameters are references to
// temporaries that are gone by the time the case runs.
template <typename TClient, typename TEntity>
TRoundTripCase StaffCase(const char* aName, TEntityType aType, const QString& aFirst, const QString& aSecond) {
    return {aName, [=] {
                // Created inside the closure because test parameters are built before any fixture
                // has set up its test. It stays in scope for the whole round trip, so the filler
                // can hold it by reference.
                TDemoRows rows;
                DCTest::ExpectRoundTrip<TClient, TEntity>(
                    [&rows, aType](TEntity& e, const QString& t) {
                        // The entity type goes in with the other party fields because the staff
                        // classes share one table. It has to match TEntity: a trainer, for
                        // instance, is expected to read back with etTrainer.
                        DCTest::FillParty(e, rows, t, aType);
                        e.SetEmail(QStringLiteral("staff@exemplo.pt"));
                    },
                    [](const TEntity& e) { return e.Name(); }, aFirst, aSecond);
            }};
}

// The fixture brings the signed-in session and WithParamInterface brings GetParam, so a single
// test body can serve the whole list of cases below.
class DC2StandInRoundTrips : public DC2StandIn, public ::testing::WithParamInterface<TRoundTripCase> {};

// An ASSERT that fails inside a case returns from the lambda it stands in, not from this body, but
// the failure still counts against this test.
TEST_P(DC2StandInRoundTrips, RowRoundTrip) { GetParam().Run(); }

// Each entry becomes a separate test named through RoundTripName. Seeded rows are looked up inside
// the closures, so the requests are made when the test runs and not while this list is built. A
// new entry needs a filler, a reader for the compared text and two different texts, since equal
// ones could not show that the update was stored.
INSTANTIATE_TEST_SUITE_P(
    Clients, DC2StandInRoundTrips,
    ::testing::Values(
        StaffCase<TDBClientTrainer, TTrainer>("Trainer", TEntityType::etTrainer, QStringLiteral("Gonçalo Treinador"),
                                              QStringLiteral("Gonçalo Personal Trainer")),
        StaffCase<TDBClientNutrio, TNutrio>("Nutrio", TEntityType::etNutrio, QStringLiteral("Inês Nutrição"),
                                            QStringLiteral("Inês Dietista")),
        StaffCase<TDBClientSaleMan, TSaleMan>("SaleMan", TEntityType::etSaleman, QStringLiteral("Vítor Vendas"),
                                              QStringLiteral("Vítor Comercial")),
        StaffCase<TDBClientManager, TManager>("Manager", TEntityType::etManager, QStringLiteral("Lúcia Direção"),
                                              QStringLiteral("Lúcia Gerente")),
        StaffCase<TDBClientStaff, TStaff>("Staff", TEntityType::etStaff, QStringLiteral("Óscar Receção"),
                                          QStringLiteral("Óscar Rececionista")),
        TRoundTripCase{"Pack",
                       [] {
                           DCTest::ExpectRoundTrip<TDBClientPack, TPack>(
                               [](TPack& e, const QString& t) {
                                   e.SetDescription(t);
                                   e.SetOnlineSelling(1);
                                   // An online pack sells at least one plan: the demo's first.
                                   if (e.PackItmList().IsEmpty()) {
                                       // The arena is static so that the product and the item are
                                       // still alive after the filler returns, when the pack has
                                       // yet to be sent. The check on the list around this block
                                       // keeps a pack that already has an item from getting a
                                       // second one when it is filled again.
                                       static TObjectArena owned;
                                       TDBClientPerProd reader;
                                       const auto plans = reader.GetAll(true);
                                       // At(0) below needs a plan to exist. A failure here leaves
                                       // the filler only, with no item added to the pack.
                                       ASSERT_TRUE(plans && !plans->IsEmpty());
                                       auto* plan = owned.Make<TProduct>();
                                       // Just the id is carried over: a bare product with the
                                       // plan's id is enough for the link, and the item then does
                                       // not depend on the plan list, which is released at the end
                                       // of this block.
                                       plan->SetId(plans->At(0)->Id());
                                       auto* item = owned.Make<TPackItm>();
                                       item->SetProductId(plan);
                                       e.PackItmList().AddObject(item);
                                   }
                               },
                               [](const TPack& e) { return e.Description(); }, QStringLiteral("Pack verão: 3 meses"),
                               QStringLiteral("Pack inverno: 3 meses"));
                       }},
        TRoundTripCase{"ProdGrp",
                       [] {
                           TDBClientProdGT families;
                           // The list has to stay in scope until the round trip ends, because bar
                           // points at one of its elements and the filler links each group to it.
                           const auto all = families.GetAll();
                           TProdGT* bar = FindIf(all.get(), [](const TProdGT& f) { return f.Description() == QStringLiteral("Bar"); });
                           // Stops the case before the round trip, so a missing seed row is
                           // reported as such and not as a failed save.
                           ASSERT_NE(bar, nullptr) << "the seeded family \"Bar\" is missing";
                           DCTest::ExpectRoundTrip<TDBClientProdGrp, TProdGrp>(
                               [bar](TProdGrp& e, const QString& t) {
                                   e.SetDescription(t);
                                   e.SetProdGTId(bar);
                               },
                               [](const TProdGrp& e) { return e.Description(); }, QStringLiteral("Cafetaria"),
                               QStringLiteral("Snacks saudáveis"));
                       }},
        TRoundTripCase{"OthProd", [] {
                           TDBClientProdGrp groups;
                           // This list and the two below stay alive for the whole case; drinks,
                           // vat and each are pointers to their elements, and the filler copies
                           // the pointers, not the rows.
                           const auto allGroups = groups.GetAll(false);
                           TProdGrp* drinks = FindIf(allGroups.get(), [](const TProdGrp& g) { return g.Description() == QStringLiteral("Bebidas"); });
                           TDBClientTax taxes;
                           const auto allTaxes = taxes.GetAll(false);
                           TTax* vat = FindIf(allTaxes.get(), [](const TTax& t) { return t.Description() == QStringLiteral("IVA 23%"); });
                           TDBClientProdUni units;
                           const auto allUnits = units.GetAll();
                           TProdUni* each = FindIf(allUnits.get(), [](const TProdUni& u) { return u.Description() == QStringLiteral("Unidade"); });
                           ASSERT_TRUE(drinks && vat && each) << "the seeded group, tax or unit is missing";
                           DCTest::ExpectRoundTrip<TDBClientOthProd, TOthProd>(
                               [=](TOthProd& e, const QString& t) {
                                   // The code stays the same for both texts, so the two fills
                                   // differ in the description alone.
                                   e.SetProductCode(QStringLiteral("CAFE"));
                                   e.SetDescription(t);
                                   e.SetSalePrice(0.8);
                                   e.SetPriceWithTax(1);
                                   e.SetEnabled(1);
                                   e.SetStockInOut(1);
                                   e.SetTaxId(vat);
                                   e.SetProdUniId(each);
                                   e.SetProdGrpId(drinks);
                               },
                               [](const TOthProd& e) { return e.Description(); }, QStringLiteral("Café expresso"),
                               QStringLiteral("Café descafeinado"));
                       }}),
    DCTest::RoundTripName);

// A staff member reads back with the links it was saved with.
TEST_F(DC2StandIn, TrainerReadsBackWithItsClubAndFlag) {
    TDemoRows rows;
    // Checked first so that a missing demo club is not mistaken for a link lost in saving.
    ASSERT_NE(rows.Club(), nullptr);
    TTrainer t;
    DCTest::FillParty(t, rows, QStringLiteral("Rita Coordenadora"), TEntityType::etTrainer);
    t.SetManager(1);
    TDBClientTrainer trainers;
    const auto saved = trainers.SaveUpdate(&t);
    // The id in this response is used for the reads below, so the test cannot go on after a failed
    // save.
    ASSERT_TRUE(Written(saved.get()));
    // The row is fetched again by id, so the checks look at what was stored and not at t. They all
    // come before the next call on trainers, so the test does not rely on the pointer outliving
    // that call.
    const TTrainer* got = trainers.Get(saved->Id(), true);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Manager(), 1);
    EXPECT_EQ(got->EntityTypeId(), int(TEntityType::etTrainer));
    ASSERT_NE(got->ClubId(), nullptr);
    EXPECT_EQ(got->ClubId()->Name(), QStringLiteral("Clube Centro"));
    // The seeded trainers are listed too, and only trainers.
    const auto all = trainers.GetAll();
    ASSERT_NE(all, nullptr);
    // A seeded trainer and the new one must both be listed. These two checks also keep the loop
    // below from passing on an empty list.
    EXPECT_NE(FindIf(all.get(), [](const TTrainer& x) { return x.Name() == QStringLiteral("Bruno Treinador"); }), nullptr);
    EXPECT_NE(FindId(all.get(), saved->Id()), nullptr);
    for (const TTrainer* x : *all) EXPECT_EQ(x->EntityTypeId(), int(TEntityType::etTrainer)) << x->Name().toStdString();
}

// Clubs: found by a part of the name, read with the settings record they own,
// listed per company; a missing club reads as none.
TEST_F(DC2StandIn, ClubsByNameWithTheirSettings) {
    TDBClientClub clubs;
    // The capitals are deliberate input: NORTE must find Clube Norte, so the search ignores case
    // as well as matching a part of the name.
    const auto north = clubs.GetByDescription(QStringLiteral("NORTE"));
    ASSERT_NE(north, nullptr);
    ASSERT_EQ(north->Count(), 1);
    EXPECT_EQ(north->At(0)->Name(), QStringLiteral("Clube Norte"));
    // A search without a match gives an empty list, not null.
    const auto none = clubs.GetByDescription(QStringLiteral("Sul"));
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->IsEmpty());

    const auto all = clubs.GetAll(true);
    const TClub* listedCentre = FindIf(all.get(), [](const TClub& c) { return c.Name() == QStringLiteral("Clube Centro"); });
    ASSERT_NE(listedCentre, nullptr);
    // The list serves to find the id by name; the settings and address are then checked on the
    // club read by that id.
    const TClub* centre = clubs.Get(qint32(listedCentre->Id()), true);
    ASSERT_NE(centre, nullptr);
    ASSERT_NE(centre->ClubSetId(), nullptr);
    EXPECT_EQ(centre->ClubSetId()->MaxClubCapacity(), 250);
    ASSERT_NE(centre->AddressId(), nullptr);
    // The city has to be present, but its value is not compared.
    EXPECT_FALSE(centre->AddressId()->City().IsNull());

    TDemoRows rows;
    ASSERT_NE(rows.Company(), nullptr);
    const auto ofCompany = clubs.GetAllClubByCompany(qint32(rows.Company()->Id()), false);
    ASSERT_NE(ofCompany, nullptr);
    // Depends on the seed: another demo club for this company changes the count.
    EXPECT_EQ(ofCompany->Count(), 2);
    // An unknown company gives an empty list, while an unknown club id, in the last check, gives
    // null. Callers have to handle the two differently.
    const auto ofNoCompany = clubs.GetAllClubByCompany(987654, false);
    ASSERT_NE(ofNoCompany, nullptr);
    EXPECT_TRUE(ofNoCompany->IsEmpty());
    EXPECT_EQ(clubs.Get(987654, false), nullptr);
}

// A setting is read by section and key, changed and read back; the section
// list holds it; a key that does not exist reads as none.
TEST_F(DC2StandIn, SettingChangedAndReadBack) {
    TDBClientSetting settings;
    TSetting* days = settings.Get(QStringLiteral("Member"), QStringLiteral("DaysBeforeExpireWarning"));
    ASSERT_NE(days, nullptr);
    // The seeded value has to be intact here. Data in which an earlier run had already stored 20
    // would fail at this line.
    EXPECT_EQ(days->KeyValue(), QStringLiteral("15"));
    days->SetKeyValue(QStringLiteral("20"));
    const auto saved = settings.SaveUpdate(days);
    ASSERT_TRUE(Written(saved.get()));

    // A second client does the reading, so the check does not lean on the client or the object
    // that did the saving.
    TDBClientSetting other;
    const TSetting* again = other.Get(QStringLiteral("Member"), QStringLiteral("DaysBeforeExpireWarning"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->KeyValue(), QStringLiteral("20"));
    const auto section = other.GetAll(QStringLiteral("Member"));
    ASSERT_NE(section, nullptr);
    const TSetting* listed = FindIf(section.get(), [](const TSetting& s) { return s.KeyField() == QStringLiteral("DaysBeforeExpireWarning"); });
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->KeyValue(), QStringLiteral("20"));
    // The entry found above proves the list is not empty, so this loop does compare at least one
    // row.
    for (const TSetting* s : *section) EXPECT_EQ(s->KeySection(), QStringLiteral("Member"));
    EXPECT_EQ(other.Get(QStringLiteral("Member"), QStringLiteral("NoSuchKey")), nullptr);
}

// The seeded catalogue: a product is found by a part of its description with
// its price and tax, and the plans are listed with their pack details.
TEST_F(DC2StandIn, SeededCatalogueSearchedAndListed) {
    TDBClientProduct products;
    const auto whey = products.GetByDescription(QStringLiteral("whey"));
    ASSERT_NE(whey, nullptr);
    ASSERT_EQ(whey->Count(), 1);
    EXPECT_EQ(whey->At(0)->ProductCode(), QStringLiteral("WHEY1KG"));
    // 34.9 has no exact binary form, so the comparison allows the tiny rounding difference that
    // EXPECT_DOUBLE_EQ accepts.
    EXPECT_DOUBLE_EQ(whey->At(0)->SalePrice(), 34.9);
    // The tax is checked on the product read by its id, not on the search result.
    const TProduct* read = products.Get(qint32(whey->At(0)->Id()), true);
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->TaxId(), nullptr);
    EXPECT_EQ(read->TaxId()->Description(), QStringLiteral("IVA 23%"));

    // Five plans in each of the two clubs, and an inactive one.
    TDBClientPerProd plans;
    const auto all = plans.GetAll(true);
    ASSERT_NE(all, nullptr);
    // Two clubs with five plans each make 10, and the inactive plan makes 11, so this call lists
    // inactive plans too. A plan added to the seed changes the number.
    EXPECT_EQ(all->Count(), 11);
    const TPerProd* pack = FindIf(all.get(), [](const TPerProd& p) { return p.ProductCode() == QStringLiteral("PT10-1"); });
    ASSERT_NE(pack, nullptr);
    EXPECT_DOUBLE_EQ(pack->PackSessionNr(), 10.0);
}

}  // namespace
