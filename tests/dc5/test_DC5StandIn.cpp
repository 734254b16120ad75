// The reference-table clients against the local stand-in server, signed in as
// the demo manager: every table's row lives a whole life (save, read, list,
// update, delete), lookups by description find what was saved, the seeded
// rows come with their links, and errors reach the caller without losing data.

#include "DB.Client.Group2.h"
#include "DB.Client.Group5.h"
#include "DataClientStandIn.h"
#include "Rest.Client.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>

namespace {

using DCTest::ExpectRoundTrip;
using DCTest::FindId;
using DCTest::FindIf;
using DCTest::TRoundTripCase;

using DC5StandIn = DCTest::TStandInFixture;

// A table whose only text is its description.
template <typename TClient, typename TEntity>
TRoundTripCase DescriptionCase(const char* aName, const QString& aFirst, const QString& aSecond,
                               std::function<void(TEntity&)> aRequired = {}) {
    // Wraps the round trip in a callable that the parameterised test runs later. The capture is by
    // value because the texts and aRequired are parameters of this function and are gone by the
    // time the case runs.
    return {aName, [=] {
                // The round trip gets everything it needs to know about the table from these
                // arguments: one lambda that writes a text into a row, one that reads it back, and
                // the two texts in order, for Job "Técnico de saúde" and then "Engenheiro".
                ExpectRoundTrip<TClient, TEntity>(
                    [aRequired](TEntity& e, const QString& t) {
                        // The text is set before aRequired runs, so a callback that also set the
                        // description would overwrite the text under test.
                        e.SetDescription(t);
                        // aRequired defaults to an empty std::function, and calling an empty one
                        // throws std::bad_function_call. Job leaves the argument out and AccZone
                        // passes {}, which both end up here as empty.
                        if (aRequired) aRequired(e);
                    },
                    [](const TEntity& e) { return e.Description(); }, aFirst, aSecond);
            }};
}

// Counterpart of DescriptionCase for entities that keep their text in Title. Here aRequired has no
// default, so a caller has to say which other fields it fills.
template <typename TClient, typename TEntity>
TRoundTripCase TitleCase(const char* aName, const QString& aFirst, const QString& aSecond,
                         std::function<void(TEntity&)> aRequired) {
    // As in DescriptionCase, the copies held by the lambda keep the texts and the callback alive
    // until the case is run.
    return {aName, [=] {
                ExpectRoundTrip<TClient, TEntity>(
                    [aRequired](TEntity& e, const QString& t) {
                        e.SetTitle(t);
                        // Called without a test for emptiness, so a case must pass a real
                        // callable; EventTp and ArchGrp both do.
                        aRequired(e);
                    },
                    [](const TEntity& e) { return e.Title(); }, aFirst, aSecond);
            }};
}

class DC5StandInTables : public DC5StandIn, public ::testing::WithParamInterface<TRoundTripCase> {};

// A fatal assertion inside a case returns only from the lambda it stands in, not from this body.
// Nothing may therefore be added after Run that relies on the case having succeeded.
TEST_P(DC5StandInTables, RowRoundTrip) { GetParam().Run(); }

// Texts with accents cross the wire escaped and must come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Tables, DC5StandInTables,
    ::testing::Values(
        DescriptionCase<TDBClientJob, TJob>("Job", QStringLiteral("Técnico de saúde"), QStringLiteral("Engenheiro")),
        DescriptionCase<TDBClientTitle, TTitle>("Title", QStringLiteral("Sr. Dr."), QStringLiteral("Eng.ª")),
        DescriptionCase<TDBClientCivilSt, TCivilSt>("CivilSt", QStringLiteral("União de facto"), QStringLiteral("Viúvo")),
        DescriptionCase<TDBClientWarning, TWarning>("Warning", QStringLiteral("Atestado médico em falta"),
                                                    QStringLiteral("Quota em atraso")),
        DescriptionCase<TDBClientBank, TBank>("Bank", QStringLiteral("Banco Ventoleste"), QStringLiteral("Caixa Serra Alta"),
                                              [](TBank& e) {
                                                  // The callback runs each time a text is written, so
                                                  // country and BIC are the same for both texts and
                                                  // only the description differs. The fifth and sixth
                                                  // letters of a BIC are its country, so VNTLPTPL
                                                  // agrees with PT.
                                                  e.SetCountryCode(QStringLiteral("PT"));
                                                  e.SetBIC(QStringLiteral("VNTLPTPL"));
                                              }),
        DescriptionCase<TDBClientPeriod, TPeriod>("Period", QStringLiteral("Trimestral"), QStringLiteral("Semestral"),
                                                  [](TPeriod& e) { e.SetMonthNumber(3); }),
        DescriptionCase<TDBClientTaxEx, TTaxEx>("TaxEx", QStringLiteral("Isento artigo 9.º"), QStringLiteral("Isento art. 53.º"),
                                                [](TTaxEx& e) { e.SetTaxExceptionCode(QStringLiteral("M07")); }),
        DescriptionCase<TDBClientPayMech, TPayMech>("PayMech", QStringLiteral("Cartão de crédito"), QStringLiteral("Transferência"),
                                                    [](TPayMech& e) { e.SetEnabled(1); }),
        DescriptionCase<TDBClientPayTerm, TPayTerm>("PayTerm", QStringLiteral("60 dias"), QStringLiteral("90 dias"),
                                                    [](TPayTerm& e) { e.SetDays(60); }),
        DescriptionCase<TDBClientClassTp, TClassTp>("ClassTp", QStringLiteral("Aeróbica"), QStringLiteral("Mente e corpo"),
                                                    [](TClassTp& e) { e.SetEnable(1); }),
        DescriptionCase<TDBClientProdGT, TProdGT>("ProdGT", QStringLiteral("Suplementos"), QStringLiteral("Vestuário")),
        DescriptionCase<TDBClientProdUni, TProdUni>("ProdUni", QStringLiteral("Unidade"), QStringLiteral("Caixa"),
                                                    [](TProdUni& e) { e.SetSmallDescription(QStringLiteral("un")); }),
        DescriptionCase<TDBClientAccZone, TAccZone>("AccZone", QStringLiteral("Piscina"), QStringLiteral("Balneário"),
                                                    {}),
        DescriptionCase<TDBClientNutMTyp, TNutMTyp>("NutMTyp", QStringLiteral("Pequeno-almoço"), QStringLiteral("Lanche"),
                                                    [](TNutMTyp& e) { e.SetMealTime(TDateTime::EncodeDateTime(1899, 12, 30, 8, 30, 0, 0)); }),
        DescriptionCase<TDBClientDrinkMc, TDrinkMc>("DrinkMc", QStringLiteral("Máquina da receção"), QStringLiteral("Máquina do ginásio"),
                                                    [](TDrinkMc& e) {
                                                        // The reader handed over by DescriptionCase looks at
                                                        // the description alone, so these four values travel
                                                        // with the row but are not what it compares.
                                                        e.SetDrinkMachineId(2);
                                                        e.SetNumberOfDrinks(3);
                                                        e.SetTimeBetweenDrinks(30);
                                                        e.SetDrinkFlavors(QStringLiteral("limão"));
                                                    }),
        TitleCase<TDBClientEventTp, TEventTp>("EventTp", QStringLiteral("Avaliação física"), QStringLiteral("Reunião"),
                                              [](TEventTp& e) {
                                                  // Colours are passed as text with a leading hash,
                                                  // here and in the ArchGrp and Tag cases.
                                                  e.SetEventColor(QStringLiteral("#FF8800"));
                                                  e.SetEnabled(1);
                                              }),
        TitleCase<TDBClientArchGrp, TArchGrp>("ArchGrp", QStringLiteral("Contratos"), QStringLiteral("Declarações"),
                                              [](TArchGrp& e) {
                                                  e.SetColor(QStringLiteral("#336699"));
                                                  e.SetArchGrpOrder(2);
                                              }),
        TRoundTripCase{"Tag",
                       [] {
                           // The text of a tag is its TagName, which neither helper covers, so the
                           // writer and the reader are spelled out here.
                           ExpectRoundTrip<TDBClientTag, TTag>(
                               [](TTag& e, const QString& t) {
                                   e.SetTagName(t);
                                   e.SetDisplayColor(QStringLiteral("#00AA00"));
                               },
                               [](const TTag& e) { return e.TagName(); }, QStringLiteral("VIP"), QStringLiteral("Sénior"));
                       }},
        TRoundTripCase{"Currenc",
                       [] {
                           ExpectRoundTrip<TDBClientCurrenc, TCurrenc>(
                               [](TCurrenc& e, const QString& t) {
                                   // The code is the same for both texts, so going from "Libra" to
                                   // "Libra esterlina" changes the name while GBP stays. EUR is
                                   // the code that the seeded Portugal is expected to link to.
                                   e.SetCurrencyCode(QStringLiteral("GBP"));
                                   e.SetName(t);
                                   e.SetExchange(0.86);
                               },
                               [](const TCurrenc& e) { return e.Name(); }, QStringLiteral("Libra"),
                               QStringLiteral("Libra esterlina"));
                       }},
        TRoundTripCase{"Country",
                       [] {
                           ExpectRoundTrip<TDBClientCountry, TCountry>(
                               [](TCountry& e, const QString& t) {
                                   // FR stays the same while the name changes. It also differs
                                   // from PT, the code by which SeededRowsAndTheirLinks looks for
                                   // its seeded country.
                                   e.SetCountryCode(QStringLiteral("FR"));
                                   e.SetName(t);
                                   e.SetPhoneCode(QStringLiteral("+33"));
                               },
                               [](const TCountry& e) { return e.Name(); }, QStringLiteral("França"),
                               QStringLiteral("República Francesa"));
                       }},
        TRoundTripCase{"Whouse", [] {
                           // A warehouse belongs to a club: the first seeded one.
                           TDBClientClub clubs;
                           // The list is kept in a local until the round trip has returned,
                           // because club below is a plain pointer obtained from it.
                           const auto all = clubs.GetAll(false);
                           // Both conditions are needed before At(0): the first rules out a
                           // missing list, the second a list without rows. A failure leaves the
                           // lambda here, and the warehouse round trip is not started.
                           ASSERT_TRUE(all && !all->IsEmpty());
                           TClub* club = all->At(0);
                           ExpectRoundTrip<TDBClientWhouse, TWHouse>(
                               [club](TWHouse& e, const QString& t) {
                                   e.SetDescription(t);
                                   // The link is set with the club object itself rather than with
                                   // its number, and both texts are written with the same club.
                                   e.SetClubId(club);
                               },
                               [](const TWHouse& e) { return e.Description(); }, QStringLiteral("Armazém central"),
                               QStringLiteral("Armazém da receção"));
                       }}),
    DCTest::RoundTripName);

// The seeded rows come back with the values the demo company was made with,
// and a link is read one level deep (the country's currency).
TEST_F(DC5StandIn, SeededRowsAndTheirLinks) {
    TDBClientPayTerm terms;
    // Has to stay in scope while thirty is in use, since FindIf returns a pointer to a row of this
    // list.
    const auto allTerms = terms.GetAll();
    ASSERT_NE(allTerms, nullptr);
    // The row is picked by its text and not by its id, so the test does not depend on how the
    // seeded rows are numbered.
    const TPayTerm* thirty = FindIf(allTerms.get(), [](const TPayTerm& t) { return t.Description() == QStringLiteral("30 dias"); });
    ASSERT_NE(thirty, nullptr);
    EXPECT_EQ(thirty->Days(), 30);
    // Reads the same row again by its id, so the list and the single read must both give 30 days.
    // The cast means that the id has to fit in 32 bits.
    const TPayTerm* again = terms.Get(qint32(thirty->Id()));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Days(), 30);

    TDBClientPayMech mechs;
    const auto allMechs = mechs.GetAll();
    ASSERT_NE(allMechs, nullptr);
    // The names are UTF-8 literals, and QString::fromUtf8 is needed for the accents in "Numerário"
    // and "Débito". EXPECT lets the loop go on after a miss, and the streamed name tells which one
    // was missing.
    for (const char* d : {"Numerário", "Multibanco", "Débito direto", "MB Way"})
        EXPECT_NE(FindIf(allMechs.get(), [d](const TPayMech& m) { return m.Description() == QString::fromUtf8(d); }), nullptr)
            << d;

    TDBClientCountry countries;
    const auto allCountries = countries.GetAll(false);
    const TCountry* pt = FindIf(allCountries.get(), [](const TCountry& c) { return c.CountryCode() == QStringLiteral("PT"); });
    ASSERT_NE(pt, nullptr);
    // Read again with the flag true instead of using the row from the list, which was fetched with
    // false; the currency checks below rely on this second read.
    const TCountry* read = countries.Get(qint32(pt->Id()), true);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Name(), QStringLiteral("Portugal"));
    // CurrencId gives the linked currency object, not a number. The assertion has to come before
    // the next line, which goes through the pointer.
    ASSERT_NE(read->CurrencId(), nullptr);
    EXPECT_EQ(read->CurrencId()->CurrencyCode(), QStringLiteral("EUR"));
}

// Lookups by description: a case-insensitive part of the text finds the row,
// other rows of the table stay out, and a text that matches nothing gives an
// empty list rather than none.
TEST_F(DC5StandIn, LookupByDescription) {
    TDBClientAccZone zones;
    // The lookups below are judged by these two ids and not by the size of the list, so other rows
    // in the table do not disturb the result.
    qint64 pool = 0, gym = 0;
    for (const QString& d : {QStringLiteral("Zona Piscina"), QStringLiteral("Zona Ginásio")}) {
        // A new object for each text, so the second save cannot carry over anything from the
        // first.
        TAccZone z;
        z.SetDescription(d);
        const auto r = zones.SaveUpdate(&z);
        // The id is kept only once the write is confirmed. The conditional below chooses the
        // variable to assign to: "Zona Piscina" ends in "Piscina" and sets pool, "Zona Ginásio"
        // sets gym.
        ASSERT_TRUE(DCTest::Written(r.get()));
        (d.endsWith(QStringLiteral("Piscina")) ? pool : gym) = r->Id();
    }
    // Matches the start of "Zona Ginásio" in other case and stops before the accented letter, so
    // only plain letters need case folding here. "Zona Piscina" shares no more than "Zona " with
    // it and must stay out.
    const auto found = zones.GetByDescription(QStringLiteral("ZONA GIN"));
    ASSERT_NE(found, nullptr);
    EXPECT_NE(FindId(found.get(), gym), nullptr);
    EXPECT_EQ(FindId(found.get(), pool), nullptr);
    // The part that both texts share, so this lookup must return both rows, where the narrower one
    // returned one of them.
    const auto both = zones.GetByDescription(QStringLiteral("zona"));
    ASSERT_NE(both, nullptr);
    EXPECT_NE(FindId(both.get(), gym), nullptr);
    EXPECT_NE(FindId(both.get(), pool), nullptr);
    const auto none = zones.GetByDescription(QStringLiteral("sauna"));
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->IsEmpty());

    // A text with characters that mean something in a query or a path.
    TDBClientProdGT groups;
    TProdGT g;
    g.SetDescription(QStringLiteral("Bebidas 50% / água"));
    const auto saved = groups.SaveUpdate(&g);
    ASSERT_TRUE(DCTest::Written(saved.get()));
    // A raw slash would split the argument into two path segments, so it has to arrive encoded.
    // The percent sign is left out of the search text because GetByDescription sends it as a
    // blank: the wire test has "a%%b" going out as "a  b".
    const auto byText = groups.GetByDescription(QStringLiteral("/ água"));
    ASSERT_NE(byText, nullptr);
    const TProdGT* hit = FindId(byText.get(), saved->Id());
    ASSERT_NE(hit, nullptr);
    // The stored text must come back whole, percent sign included, although the lookup used only
    // its end.
    EXPECT_EQ(hit->Description(), QStringLiteral("Bebidas 50% / água"));
    // The quotes must be matched as plain characters. Taken as part of a condition, the text would
    // be true for every row, and the group saved above would come back instead of an empty list.
    const auto quote = groups.GetByDescription(QStringLiteral("' OR '1'='1"));
    ASSERT_NE(quote, nullptr);
    EXPECT_TRUE(quote->IsEmpty());
}

// Rows that do not exist read as none and their delete is refused with a
// message; a second row with a unique value already taken is refused by the
// server with its text, and the first row is kept as it was.
TEST_F(DC5StandIn, MissingRowsAndUniqueValues) {
    TDBClientBank banks;
    EXPECT_EQ(banks.Get(987654), nullptr);
    TDBClientCountry countries;
    EXPECT_EQ(countries.Get(987654, true), nullptr);
    // Delete takes an object, not an id, so a row that was not saved is imitated by filling in the
    // id by hand.
    TJob ghost;
    ghost.SetId(987654);
    ghost.SetDescription(QStringLiteral("Fantasma"));
    TDBClientJob jobs;
    // This refusal comes back as a response, while the duplicate tag below arrives as an
    // exception. The temporary response lives until the end of the statement, long enough for
    // Refused to read it.
    EXPECT_TRUE(DCTest::Refused(jobs.Delete(&ghost).get()));

    TDBClientTag tags;
    TTag first;
    first.SetTagName(QStringLiteral("Premium"));
    first.SetDisplayColor(QStringLiteral("#FFD700"));
    const auto saved = tags.SaveUpdate(&first);
    ASSERT_TRUE(DCTest::Written(saved.get()));
    // Same name but another colour, so that the colour read at the end tells which of the two tags
    // the server kept.
    TTag twin;
    twin.SetTagName(QStringLiteral("Premium"));
    twin.SetDisplayColor(QStringLiteral("#000000"));
    try {
        const auto r = tags.SaveUpdate(&twin);
        // Reached only if the save did not throw. The failure is recorded without leaving the
        // test, so the checks of the stored rows still run.
        ADD_FAILURE() << "a second tag with the same name was accepted";
    } catch (const TDSRestProtocolException& e) {
        // Looks for the sentence within the message, so the server may put more text around it.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Já existe um registo com o mesmo valor"))) << e.Message().toStdString();
    }
    const auto all = tags.GetAll();
    ASSERT_NE(all, nullptr);
    // Exactly one is expected: 0 would mean that the first tag was lost, 2 that the twin was
    // stored as well.
    int named = 0;
    for (const TTag* t : *all)
        if (t->TagName() == QStringLiteral("Premium")) ++named;
    EXPECT_EQ(named, 1);
    // Found by the id of the first save, so a row that merely has the same name would not pass.
    // Black instead of #FFD700 would show that the twin had overwritten it.
    const TTag* kept = FindId(all.get(), saved->Id());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->DisplayColor(), QStringLiteral("#FFD700"));
}

}  // namespace
