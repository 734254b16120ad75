// The last entry a person's record keeps is the latest passage the door
// counted: a forced read at a device the server does not know is kept as a
// passage with its reason, counted for nothing, and leaves the last entry
// where it was; a counted passage moves it.

#include "ServerTestEnv.h"

#include "Server.SeedCheck.h"

namespace {

using namespace ServerTest;

constexpr const char* kDoorGateway = "porta@demo.vantor";

class ServerDoorPassages : public TServerFixture {};

struct TMemberAtTheDoor {
    qint64 Member = 0;
    QByteArray Card;
    qint64 Device = 0;
};

// A member with a card, and a door that counts a passage let through.
TMemberAtTheDoor MemberCardAndDoor() {
    const qint64 cardId = KeyOnServer(QStringLiteral("SELECT MIN(i.\"Id\") FROM \"Ident\" i JOIN \"Member\" m ON m.\"Id\" = i.\"EntityId\""));
    return {KeyOnServer(QStringLiteral("SELECT \"EntityId\" FROM \"Ident\" WHERE \"Id\" = ?"), {cardId}),
            ScalarOnServer(QStringLiteral("SELECT \"CardNumber\" FROM \"Ident\" WHERE \"Id\" = ?"), {cardId}).toString().toUtf8(),
            KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"AccDev\" WHERE \"Enabled\" = 1 AND \"ValidAccessId\" IN (1, 2) "
                                       "AND COALESCE(\"PrefixIn\", '') = '' AND COALESCE(\"PrefixOut\", '') = ''"))};
}

// Whether the self-check's last-entry rule names the person.
bool SelfCheckNames(qint64 aPerson) {
    std::optional<SeedCheck::TFault> fault;
    Server().RunOnServer([&](TVantorService& s) { fault = SeedCheck::LastEntriesArePassages(s.Store(), TDateTime::Now().AddSeconds(5)); });
    return fault && fault->Record.contains(QStringLiteral("#%1 ").arg(aPerson));
}

TEST_F(ServerDoorPassages, ARefusedPassageIsNoEntry) {
    const TMemberAtTheDoor door = MemberCardAndDoor();
    const qint64 member = door.Member, device = door.Device;
    const QByteArray card = door.Card;
    ASSERT_TRUE(member > 0 && !card.isEmpty() && device > 0);
    const auto lastEntry = [&] { return ScalarOnServer(QStringLiteral("SELECT \"LastCheckIn\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}); };
    const QVariant before = lastEntry();
    // The self-check's rule for this person: the last entry is the latest counted passage.
    const auto agrees = [&] {
        return KeyOnServer(QStringLiteral("SELECT COALESCE(e.\"LastCheckIn\", 0) = COALESCE((SELECT MAX(a.\"CheckIn\") FROM \"AccReq\" a "
                                          "WHERE a.\"EntityId\" = e.\"Id\" AND a.\"ValidAccess\" = 1), 0) FROM \"Entity\" e WHERE e.\"Id\" = ?"),
                           {member}) == 1;
    };
    const auto selfCheckNamesHer = [member] { return SelfCheckNames(member); };
    ASSERT_TRUE(agrees());

    TRawHttp gateway(Server().Port());
    ASSERT_TRUE(gateway.SignIn(QString::fromLatin1(kDoorGateway), TModuleId::SrcAPI));
    const QByteArray path = "TSMAccReq/GetAccess/" + card.toPercentEncoding() + "/";
    struct TCase {
        const char* What;
        QByteArray Device;
        bool Counted;
    };
    for (const TCase& c : {TCase{"forced at a device nobody knows", "192.168.1.250", false}, TCase{"forced at the club's door", PathKey(device), true}}) {
        SCOPED_TRACE(c.What);
        const THttpAnswer a = gateway.Call("GET", path + c.Device + "/1/60/0/0/0/1/");
        ASSERT_EQ(a.Status, 200) << a.Body.left(300).constData();
        const qint64 passage = KeyOnServer(QStringLiteral("SELECT MAX(\"Id\") FROM \"AccReq\" WHERE \"EntityId\" = ?"), {member});
        const auto field = [&](const char* aColumn) {
            return KeyOnServer(QStringLiteral("SELECT COALESCE(\"%1\", 0) FROM \"AccReq\" WHERE \"Id\" = ?").arg(QLatin1String(aColumn)), {passage});
        };
        EXPECT_EQ(field("InvalidDevice"), c.Counted ? 0 : 1);
        EXPECT_EQ(field("ValidAccess"), c.Counted ? 1 : 0);
        const qint64 expected = c.Counted ? field("CheckIn") : before.toLongLong();
        EXPECT_EQ(lastEntry().toLongLong(), expected) << (c.Counted ? "a counted passage is the last entry" : "a passage the door did not count is no entry");
        EXPECT_TRUE(agrees()) << "the last entry is the latest counted passage";
        EXPECT_FALSE(selfCheckNamesHer());
    }
}

// A passage removed is corrected out of the log: the last entry is then the
// latest counted passage that remains (none left: the one before), by the
// removal of the entries' screen; removing an older one or one the door did
// not count leaves it. The self-check finds nothing to say.
TEST_F(ServerDoorPassages, ARemovedPassageMovesTheLastEntryBack) {
    const TMemberAtTheDoor door = MemberCardAndDoor();
    const qint64 member = door.Member, device = door.Device;
    const QByteArray card = door.Card;
    ASSERT_TRUE(member > 0 && !card.isEmpty() && device > 0);
    const auto lastEntry = [&] { return KeyOnServer(QStringLiteral("SELECT COALESCE(\"LastCheckIn\", 0) FROM \"Entity\" WHERE \"Id\" = ?"), {member}); };
    const qint64 before = lastEntry();
    const auto selfCheckNamesHer = [member] { return SelfCheckNames(member); };
    ASSERT_FALSE(selfCheckNamesHer());

    // Three passages of hers: two the door counted a minute apart, one at a device nobody knows.
    TRawHttp gateway(Server().Port());
    ASSERT_TRUE(gateway.SignIn(QString::fromLatin1(kDoorGateway), TModuleId::SrcAPI));
    const auto pass = [&](const QByteArray& aDevice) {
        const THttpAnswer a = gateway.Call("GET", "TSMAccReq/GetAccess/" + card.toPercentEncoding() + "/" + aDevice + "/1/0/0/0/0/1/");
        EXPECT_EQ(a.Status, 200) << a.Body.left(300).constData();
        return KeyOnServer(QStringLiteral("SELECT MAX(\"Id\") FROM \"AccReq\" WHERE \"EntityId\" = ?"), {member});
    };
    const qint64 earlier = pass(PathKey(device)), latest = pass(PathKey(device)), uncounted = pass("192.168.1.250");
    const auto checkIn = [](qint64 aPassage) { return KeyOnServer(QStringLiteral("SELECT \"CheckIn\" FROM \"AccReq\" WHERE \"Id\" = ?"), {aPassage}); };
    ScalarOnServer(QStringLiteral("UPDATE main.\"AccReq\" SET \"CheckIn\" = ? WHERE \"Id\" = ?"), {checkIn(latest) - 60000, earlier});
    ASSERT_GT(checkIn(earlier), before);
    ASSERT_EQ(lastEntry(), checkIn(latest));
    ASSERT_EQ(KeyOnServer(QStringLiteral("SELECT \"ValidAccess\" FROM \"AccReq\" WHERE \"Id\" = ?"), {uncounted}), 0);

    TRawHttp manager(Server().Port());
    ASSERT_TRUE(manager.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    const auto remove = [&](qint64 aPassage) {
        const THttpAnswer a = manager.Call("POST", "TSMAccReq/%22Delete%22/", "{\"$type\":\"DB.Schema.TAccReq\",\"FId\":" + PathKey(aPassage) + "}");
        EXPECT_EQ(a.Status, 200) << a.Body.left(300).constData();
        EXPECT_TRUE(a.Body.contains("\"FSuccess\":true")) << a.Body.left(300).constData();
    };
    const struct {
        const char* What;
        qint64 Passage;
        qint64 Then;  // the last entry after
    } cases[] = {
        {"one the door did not count", uncounted, checkIn(latest)},
        {"the latest", latest, checkIn(earlier)},
        {"the only one left of today's", earlier, before},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        remove(c.Passage);
        EXPECT_EQ(KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"AccReq\" WHERE \"Id\" = ?"), {c.Passage}), 0);
        EXPECT_EQ(lastEntry(), c.Then);
        EXPECT_FALSE(selfCheckNamesHer());
    }
}

}  // namespace
