// What the member search and the record headers read from the stand-in: the
// detailed member (status history in full, by its start) and a card's
// identifier with its holder; the demo members in every state.

#include "ServerTestEnv.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"

namespace {

using namespace ServerTest;

class ServerMemberSearch : public TServerFixture {};

TEST_F(ServerMemberSearch, TheDetailedMemberCarriesItsHistoryByStart) {
    auto module = SignedIn();
    TDBJsonSerializer in(false);
    // The sixth demo member has a cancellation scheduled.
    TMember* m = in.FromJson<TMember>(module->SMMemberClient()->GetByCustomerCode(QStringLiteral("S00006"), true));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->MemberStatusId().ValueOrDefault(), 1);
    ASSERT_EQ(m->MbrStatList().Count(), 2);
    EXPECT_EQ(m->MbrStatList()[0]->MemberStatusId(), 1);
    EXPECT_EQ(m->MbrStatList()[1]->MemberStatusId(), 4);
    EXPECT_LT(m->MbrStatList()[0]->StartStatus(), m->MbrStatList()[1]->StartStatus());

    TDBJsonSerializer byId(false);
    TMember* same = byId.FromJson<TMember>(module->SMMemberClient()->Get(qint32(m->Id()), true));
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->MbrStatList().Count(), 2);
    TDBJsonSerializer plain(false);
    TMember* light = plain.FromJson<TMember>(module->SMMemberClient()->Get(qint32(m->Id()), false));
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->MbrStatList().Count(), 0);
}

TEST_F(ServerMemberSearch, DemoMembersComeInEveryState) {
    const struct {
        const char* Code;
        int Status;
    } cases[] = {{"S00005", 1}, {"S00008", 3}, {"S00009", 4}, {"S00010", 2}, {"S00011", 0}, {"S00012", 99}};
    for (const auto& c : cases)
        EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT m.\"MemberStatusId\" FROM \"Member\" m JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" "
                                                "WHERE c.\"CustomCod\" = ?"),
                                 {QString::fromLatin1(c.Code)})
                      .toInt(),
                  c.Status)
            << c.Code;
}

TEST_F(ServerMemberSearch, ACardGivesItsIdentifierWithItsHolder) {
    auto module = SignedIn();
    TDBJsonSerializer in(false);
    TIdent* card = in.FromJson<TIdent>(module->SMIdentClient()->GetIdentifier(QStringLiteral("0004000400")));
    ASSERT_NE(card, nullptr);
    auto* holder = dynamic_cast<TMember*>(card->EntityId());
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->CustomCod(), QStringLiteral("S00004"));
    TDBJsonSerializer company(false);
    TIdent* other = company.FromJson<TIdent>(module->SMIdentClient()->GetIdentifier(QStringLiteral("9000000001")));
    ASSERT_NE(other, nullptr);
    EXPECT_NE(dynamic_cast<TEnterpr*>(other->EntityId()), nullptr);
    EXPECT_TRUE(module->SMIdentClient()->GetIdentifier(QStringLiteral("0000000000")).IsNull());
}

}  // namespace
