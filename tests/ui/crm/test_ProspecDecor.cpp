// The prospect's observer wrapper: what it shows, what its writes change and
// whom they tell; linked records decoded from the server are never changed
// in place.

#include "ProspecDecor.h"

#include "DB.Schema.h"

#include <gtest/gtest.h>

namespace {

// Keeps each reported state in order, so a test can check how many writes were told and with which
// state. The list stays empty as long as the wrapper tells nobody, which is how a refused write is
// recognised.
struct TCounter : iObserver {
    void Update(TStateObj aState) override { States.push_back(aState); }
    std::vector<TStateObj> States;
};

class ProspecDecorTest : public ::testing::Test {
protected:
    // Must stay declared before Prospec: members are initialised in declaration order, and Prospec
    // is made from the arena.
    TObjectArena Arena;
    TProspec* Prospec = Arena.Make<TProspec>();
    TCounter Observer;
};

TEST_F(ProspecDecorTest, DisplayTextsFollowTheProspect) {
    Prospec->SetId(57);
    Prospec->SetProspectStageId(int(TProspectStage::psgNegotiating));
    EXPECT_EQ(TProspecDecor(Prospec, nullptr).IdDesc(), QStringLiteral("ID: 57"));
    EXPECT_EQ(TProspecDecor(Prospec, nullptr).ProspecStageDesc(), QStringLiteral("A Negociar"));

    struct TCase {
        const char* Name;
        TDateTime Created;
        TNullable<TDateTime> LastActivity;
        QString CreatedText;
        QString LastText;
    };
    // Day, month, hour, minute and second are single digits, so the texts prove the zero padding
    // and the day-first order: 7 March 2026, 9:05:04 becomes 07-03-2026 | 09:05:04.
    const TDateTime when = TDateTime::EncodeDateTime(2026, 3, 7, 9, 5, 4);
    const TCase cases[] = {
        {"never dated", TDateTime(), std::nullopt, QString(), QString()},
        {"last activity of zero", when, TDateTime(), QStringLiteral("Data criação: 07-03-2026 | 09:05:04"), QString()},
        {"both dated", when, when.AddDays(1), QStringLiteral("Data criação: 07-03-2026 | 09:05:04"),
         QStringLiteral("Última alteração: 08-03-2026 | 09:05:04")},
    };
    for (const TCase& c : cases) {
        Prospec->SetEntityCreatedDate(c.Created);
        // A last activity can be absent (nullopt) or present with a zero date. Both must read as
        // an empty text, not as a formatted zero date.
        Prospec->SetLastActivity(c.LastActivity);
        TProspecDecor decor(Prospec, nullptr);
        EXPECT_EQ(decor.EntityCreatedDateDesc(), c.CreatedText) << c.Name;
        EXPECT_EQ(decor.LastActivityDesc(), c.LastText) << c.Name;
    }
}

TEST_F(ProspecDecorTest, LinksReadAsEmptyWithoutARecord) {
    TProspecDecor decor(Prospec, nullptr);
    EXPECT_EQ(decor.SaleManID(), 0);
    EXPECT_EQ(decor.SaleManName(), QString());
    EXPECT_EQ(decor.StatusRIDS(), 0);
    EXPECT_EQ(decor.StatusRIDSDescription(), QString());
    EXPECT_EQ(decor.StatusRIdC(), 0);
    EXPECT_EQ(decor.StatusRIdCDesc(), QString());

    auto* loss = Arena.Make<TStatusR>();
    loss->SetId(9);
    loss->SetTitle(QStringLiteral("Preço"));
    // The record is put on the prospect behind the wrapper's back. The same wrapper shows it at
    // once, so the text is worked out at each reading and not kept from construction.
    Prospec->SetStatusRIdC(loss);
    EXPECT_EQ(decor.StatusRIdCDesc(), QStringLiteral("Motivo de cancelamento: Preço"));
}

TEST_F(ProspecDecorTest, AnIdWithoutSalesmanMakesAnEmptyOneAndTellsTheObserver) {
    TProspecDecor decor(Prospec, &Observer);
    decor.SetSaleManID(41);
    ASSERT_NE(Prospec->SalemanId(), nullptr);
    EXPECT_EQ(Prospec->SalemanId()->Id(), 41);
    // Only the id was written. The new record is not filled in from anywhere, so its name stays
    // empty until it is written too.
    EXPECT_EQ(decor.SaleManName(), QString());
    decor.SetSaleManName(QStringLiteral("Marta Vendas"));
    EXPECT_EQ(Prospec->SalemanId()->Name(), QStringLiteral("Marta Vendas"));
    // The second write is told as well, although the object was already Modified after the first.
    EXPECT_EQ(Observer.States, (std::vector<TStateObj>{TStateObj::Modified, TStateObj::Modified}));
    EXPECT_EQ(decor.StateObj(), TStateObj::Modified);
}

TEST_F(ProspecDecorTest, ReadOnlyTextsCannotBeWritten) {
    Prospec->SetName(QStringLiteral("Rita"));
    TProspecDecor decor(Prospec, &Observer);
    // Qt's setProperty answers false when a declared property has no write accessor. The checks
    // after the loop add that a refused write leaves the name, the observer and the state as they
    // were.
    for (const char* property : {"Name", "IdDesc", "ProspecStageDesc", "EntityCreatedDateDesc", "LastActivityDesc", "StatusRIdCDesc"})
        EXPECT_FALSE(decor.setProperty(property, QStringLiteral("x"))) << property;
    EXPECT_EQ(Prospec->Name(), QStringLiteral("Rita"));
    EXPECT_TRUE(Observer.States.empty());
    EXPECT_EQ(decor.StateObj(), TStateObj::Unchanged);
}

// A record the data client decoded may be shared by other links: a write
// goes into a record of the wrapper's own, which starts as a copy.
TEST_F(ProspecDecorTest, WritesNeverChangeADecodedLinkedRecord) {
    auto* shared = Arena.Make<TSaleMan>();
    shared->SetId(7);
    shared->SetName(QStringLiteral("Eduardo Comercial"));
    auto* source = Arena.Make<TStatusR>();
    source->SetId(3);
    source->SetTitle(QStringLiteral("Website"));
    // Both records are linked before the wrapper exists, so it has to treat them as records it did
    // not make.
    Prospec->SetSalemanId(shared);
    Prospec->SetStatusRIdS(source);
    TProspecDecor decor(Prospec, &Observer);

    decor.SetSaleManName(QStringLiteral("Marta Vendas"));
    decor.SetStatusRIDS(4);
    // The second write to the same link must go into the copy made by the first. Copying the
    // original again would bring back id 3 and lose the 4 just written.
    decor.SetStatusRIDSDescription(QStringLiteral("Redes sociais"));

    EXPECT_EQ(shared->Name(), QStringLiteral("Eduardo Comercial"));
    EXPECT_EQ(source->Id(), 3);
    EXPECT_EQ(source->Title(), QStringLiteral("Website"));
    ASSERT_NE(Prospec->SalemanId(), shared);
    EXPECT_EQ(Prospec->SalemanId()->Id(), 7) << "the copy keeps the id it was not told to change";
    EXPECT_EQ(decor.SaleManName(), QStringLiteral("Marta Vendas"));
    EXPECT_EQ(decor.StatusRIDS(), 4);
    EXPECT_EQ(decor.StatusRIDSDescription(), QStringLiteral("Redes sociais"));
    // Three writes give three notices: making the copies is not reported separately.
    EXPECT_EQ(Observer.States.size(), 3u);
}

TEST_F(ProspecDecorTest, StageAndNextActionAreWrittenThrough) {
    TProspecDecor decor(Prospec, &Observer);
    EXPECT_TRUE(decor.setProperty("ProspecStageID", int(TProspectStage::psgScheduled)));
    EXPECT_EQ(Prospec->ProspectStageId(), int(TProspectStage::psgScheduled));
    // A next action that was never set reads as a zero date through the wrapper, while the
    // prospect itself holds a nullable that has no value yet.
    EXPECT_TRUE(decor.NextAction().IsZero());
    const TDateTime day = TDateTime::FromDate(2026, 4, 2);
    decor.SetNextAction(day);
    ASSERT_TRUE(Prospec->NextAction().HasValue());
    EXPECT_EQ(Prospec->NextAction().Value(), day);
    // One notice for the stage written by property name and one for the date. Reading NextAction
    // in between adds none.
    EXPECT_EQ(Observer.States.size(), 2u);
}

}  // namespace
