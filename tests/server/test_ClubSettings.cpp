// The club's settings on the stand-in, as the club editor reads and saves
// them: the keys of outside services reach staff sessions only, a save keeps,
// replaces or clears them as sent, the second gateway's fields never leave
// the database and keep their values, a club without a settings record is
// read with an empty one, the online-payment demo account and a wrong pair,
// and saves that are the manager's.

#include "ServerTestEnv.h"

#include "DB.SecretMarker.h"

#include "DB.Client.Club.h"
#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Server.Options.h"

namespace {

using namespace ServerTest;

// The helpers here run SQL on the server's database, past the service's calls, so a test can
// compare what a session was told with what the row really holds.
class ServerClubSettings : public TServerFixture {
protected:
    // A null or non-numeric result becomes 0, so callers can treat 0 as no such row.
    static qint64 Id(const QString& aSql, const QVariantList& aValues = {}) { return ScalarOnServer(aSql, aValues).toLongLong(); }
    static qint64 FirstClub() { return Id(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\"")); }
    // The column name is pasted into the SQL because a name cannot be a bound value, so pass
    // literals only. The settings are reached through the club's ClubSetId; a club with none
    // matches no row.
    static QVariant SetColumn(qint64 aClub, const char* aColumn) {
        return ScalarOnServer(
            QStringLiteral("SELECT \"%1\" FROM \"ClubSet\" WHERE \"Id\" = (SELECT \"ClubSetId\" FROM \"Club\" WHERE \"Id\" = ?)").arg(QLatin1String(aColumn)),
            {aClub});
    }
};

TEST_F(ServerClubSettings, ServiceKeysReachStaffOnly) {
    const qint64 club = FirstClub();
    const TServerOptions options;
    TRawHttp member(Server().Port());
    ASSERT_TRUE(member.SignIn(QStringLiteral("socio@demo.vantor"), TModuleId::TovuMember));
    // The raw body is searched instead of a decoded club, so a key is found under whatever field
    // it travels.
    const THttpAnswer app = member.Call("GET", "TSMClub/Get/" + QByteArray::number(club) + "/true/");
    for (const QByteArray& key : {QByteArray("brevo-test-key"), options.PaymentDemoKey.toUtf8(), QByteArray("demo-sms-pass")})
        EXPECT_FALSE(app.Body.contains(key)) << key.constData();
    TRawHttp manager(Server().Port());
    ASSERT_TRUE(manager.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    const THttpAnswer staff = manager.Call("GET", "TSMClub/Get/" + QByteArray::number(club) + "/true/");
    // The same keys must appear for staff. Without this half the member's checks would also pass
    // on a database that held no keys.
    for (const QByteArray& key : {QByteArray("brevo-test-key"), options.PaymentDemoKey.toUtf8(), QByteArray("demo-sms-pass")})
        EXPECT_TRUE(staff.Body.contains(key)) << key.constData();
    // The second gateway's fields never leave the database.
    for (const QByteArray& hidden : {QByteArray("GW-0001-KEY"), QByteArray("gateway.example.pt"), QByteArray("MBW-KEY-01"), QByteArray("11249")})
        EXPECT_FALSE(staff.Body.contains(hidden)) << hidden.constData();
}

TEST_F(ServerClubSettings, SavesKeepReplaceAndClearKeysAndKeepTheGatewayFields) {
    const qint64 club = FirstClub();
    // Held in a variable for the whole test though never read again, so that it outlives the
    // client calls below.
    auto module = SignedIn();
    TDBClientClub clubs;
    TClub* c = clubs.Get(qint32(club), true);
    ASSERT_TRUE(c && c->ClubSetId());
    TClubSet* s = c->ClubSetId();
    EXPECT_EQ(s->BrevoAPIKey().ValueOrDefault(), QStringLiteral("brevo-test-key"));
    // One save carries four cases: a new text, a null, an empty string, and OpenAIApiKey, which is
    // left alone and goes back as it was read.
    s->SetBrevoAPIKey(QStringLiteral("brevo-outra"));
    s->SetSMSPassword(TNullable<QString>());
    s->SetEasyPayApiKey(QString());
    ASSERT_TRUE(clubs.SaveUpdate(c, false)->Success());
    EXPECT_EQ(SetColumn(club, "BrevoAPIKey").toString(), QStringLiteral("brevo-outra")) << "replaced";
    EXPECT_TRUE(SetColumn(club, "SMSPassword").isNull()) << "a null key clears it";
    // Tested as text, so a stored NULL and a stored empty string both pass; the null key above
    // must be a real NULL.
    EXPECT_TRUE(SetColumn(club, "EasyPayApiKey").toString().isEmpty()) << "an empty key clears it";
    EXPECT_EQ(SetColumn(club, "OpenAIApiKey").toString(), QStringLiteral("sk-demo-vantor-0000")) << "kept as sent back";
    // Staff answers do not carry the gateway values, so the client has none to send back. A save
    // that wrote the whole record as received would lose these three columns.
    EXPECT_EQ(SetColumn(club, "GatewayKeyMB").toString(), QStringLiteral("GW-0001-KEY"));
    EXPECT_EQ(SetColumn(club, "BaseURLMB").toString(), QStringLiteral("https://gateway.example.pt/api"));
    EXPECT_EQ(SetColumn(club, "EntityMB").toString(), QStringLiteral("11249"));
    // Even a value sent for a gateway field leaves the stored one (each
    // save from the club as stored after the one before).
    c = clubs.Get(qint32(club), true);
    ASSERT_TRUE(c && c->ClubSetId());
    // Taken again because c now points to a fresh read; the earlier s still carries the values set
    // for the first save.
    s = c->ClubSetId();
    // Differs from the stored 11249 on purpose: finding 11249 afterwards can only mean that the
    // sent value was ignored.
    s->SetEntityMB(QStringLiteral("00000"));
    ASSERT_TRUE(clubs.SaveUpdate(c, false)->Success());
    EXPECT_EQ(SetColumn(club, "EntityMB").toString(), QStringLiteral("11249"));
    // Back as seeded.
    c = clubs.Get(qint32(club), true);
    ASSERT_TRUE(c && c->ClubSetId());
    s = c->ClubSetId();
    // These are the three keys that ServiceKeysReachStaffOnly looks for, so they have to return to
    // the exact same values.
    s->SetBrevoAPIKey(QStringLiteral("brevo-test-key"));
    s->SetSMSPassword(QStringLiteral("demo-sms-pass"));
    s->SetEasyPayApiKey(TServerOptions().PaymentDemoKey);
    ASSERT_TRUE(clubs.SaveUpdate(c, false)->Success());
}

// The anti-phishing key stays on the server: a staff session reads only
// that one is stored; the marker sent back keeps it, a new key replaces
// it, an empty one clears it (and then nothing is marked); the member
// app learns nothing of it.
TEST_F(ServerClubSettings, TheAntiPhishingKeyIsMarkedStoredKeptReplacedAndCleared) {
    const qint64 club = FirstClub();
    // Written by SQL so that the starting value does not depend on the save under test.
    ScalarOnServer(QStringLiteral("UPDATE main.\"ClubSet\" SET \"AntiPhishingMB\" = 'ep-secret-1' WHERE \"Id\" = (SELECT \"ClubSetId\" FROM \"Club\" WHERE \"Id\" = ?)"),
                   {club});
    TRawHttp member(Server().Port());
    ASSERT_TRUE(member.SignIn(QStringLiteral("socio@demo.vantor"), TModuleId::TovuMember));
    const THttpAnswer app = member.Call("GET", "TSMClub/Get/" + QByteArray::number(club) + "/true/");
    EXPECT_FALSE(app.Body.contains("ep-secret-1"));
    EXPECT_FALSE(app.Body.contains("chave guardada"));
    auto module = SignedIn();
    TDBClientClub clubs;
    // The steps share one row and run in order, each starting from what the one before stored:
    // "none stays none" means something only after "cleared".
    struct TStep {
        const char* Name;
        // Null skips the setter altogether, whereas in the test above a null is itself sent, to
        // clear the key.
        TNullable<QString> Sent;  // null: sent back as read
        QString Stored;
        QString ReadBack;
    };
    const TStep steps[] = {
        {"the marker kept", TNullable<QString>(), QStringLiteral("ep-secret-1"), StoredSecretMarker},
        {"replaced", QStringLiteral("ep-secret-2"), QStringLiteral("ep-secret-2"), StoredSecretMarker},
        {"cleared", QString(), QString(), QString()},
        {"none stays none", TNullable<QString>(), QString(), QString()},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.Name);
        TClub* c = clubs.Get(qint32(club), true);
        ASSERT_TRUE(c && c->ClubSetId());
        // The common prefix covers both ep-secret-1 and ep-secret-2, so one check serves each
        // step.
        EXPECT_FALSE(c->ClubSetId()->AntiPhishingMB().ValueOr(QString()).contains(QStringLiteral("ep-secret")));
        if (!step.Sent.IsNull()) c->ClubSetId()->SetAntiPhishingMB(step.Sent);
        ASSERT_TRUE(clubs.SaveUpdate(c, false)->Success());
        EXPECT_EQ(SetColumn(club, "AntiPhishingMB").toString(), step.Stored);
        // A second read is needed because c still holds what was sent. In "replaced" that is
        // ep-secret-2, while a read must give the marker.
        TClub* again = clubs.Get(qint32(club), true);
        ASSERT_TRUE(again && again->ClubSetId());
        EXPECT_EQ(again->ClubSetId()->AntiPhishingMB().ValueOr(QString()), step.ReadBack);
    }
}

TEST_F(ServerClubSettings, AClubWithoutSettingsIsReadWithAnEmptyRecord) {
    const qint64 club = FirstClub();
    const qint64 company = Id(QStringLiteral("SELECT \"CompanyId\" FROM \"Club\" WHERE \"Id\" = ?"), {club});
    // ClubSetId is left out of the insert; that is the state under test. The company is the first
    // club's.
    ScalarOnServer(QStringLiteral("INSERT INTO main.\"Club\" (\"Name\", \"Enabled\", \"RecVersion\", \"CompanyId\") VALUES ('Sem definições', 1, 0, ?)"),
                   {company});
    const qint64 bare = Id(QStringLiteral("SELECT \"Id\" FROM \"Club\" WHERE \"Name\" = 'Sem definições'"));
    ASSERT_GT(bare, 0);
    auto module = SignedIn();
    TDBClientClub clubs;
    TClub* c = clubs.Get(qint32(bare), true);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->ClubSetId(), nullptr);
    // Id 0 tells an empty record made for the reader from a stored one.
    EXPECT_EQ(c->ClubSetId()->Id(), 0);
    TClubSet* alone = clubs.GetClubSet(qint32(bare), true);
    ASSERT_NE(alone, nullptr);
    // The next save stores it.
    c->ClubSetId()->SetHostIP(QStringLiteral("10.0.0.9"));
    ASSERT_TRUE(clubs.SaveUpdate(c, false)->Success());
    // SetColumn goes through the club's ClubSetId, so this also proves that the save linked the
    // new record to the club.
    EXPECT_EQ(SetColumn(bare, "HostIP").toString(), QStringLiteral("10.0.0.9"));
    // The demo keeps its two clubs for the other suites.
    const qint64 set = Id(QStringLiteral("SELECT \"ClubSetId\" FROM \"Club\" WHERE \"Id\" = ?"), {bare});
    // The settings id is read before this, since the club's row is what leads to it. The club goes
    // first because it refers to the settings.
    ScalarOnServer(QStringLiteral("DELETE FROM main.\"Club\" WHERE \"Id\" = ?"), {bare});
    ScalarOnServer(QStringLiteral("DELETE FROM main.\"ClubSet\" WHERE \"Id\" = ?"), {set});
}

TEST_F(ServerClubSettings, TheDemoPaymentAccountAndAWrongPair) {
    auto module = SignedIn();
    const TServerOptions options;
    TDBClientClub clubs;
    struct TCase {
        QString Account;
        QString Key;
        bool Ok;
    };
    // Each wrong pair spoils one half only, so both the account and the key are shown to matter.
    const TCase cases[] = {{options.PaymentDemoAccount, options.PaymentDemoKey, true},
                           {options.PaymentDemoAccount, QStringLiteral("outra"), false},
                           {QStringLiteral("outra-conta"), options.PaymentDemoKey, false}};
    for (const TCase& c : cases) {
        const auto config = clubs.GetAcountConfig(c.Account, c.Key);
        ASSERT_TRUE(config);
        EXPECT_EQ(config->Success(), c.Ok) << c.Account.toStdString();
        if (c.Ok) {
            EXPECT_TRUE(config->MessageX().contains(options.PaymentDemoAccount));
            // The message may name the account but must not repeat the key.
            EXPECT_FALSE(config->MessageX().contains(options.PaymentDemoKey));
        } else {
            // A wrong account and a wrong key get the same text, so the answer does not tell which
            // half failed.
            EXPECT_EQ(config->MessageX(), QStringLiteral("Conta ou chave inválida."));
        }
        const auto callback = clubs.SetEasyPayCallback(c.Account, c.Key);
        ASSERT_TRUE(callback);
        EXPECT_EQ(callback->Success(), c.Ok);
        EXPECT_EQ(callback->MessageX(), c.Ok ? QStringLiteral("Callback ativado com sucesso.") : QStringLiteral("Conta ou chave inválida."));
    }
}

TEST_F(ServerClubSettings, SavesAreTheManagers) {
    const qint64 club = FirstClub();
    auto module = SignedIn(QStringLiteral("treinador@demo.vantor"));
    TDBClientClub clubs;
    TClub* c = clubs.Get(qint32(club), true);
    // The trainer can read the club; only the save is expected to fail.
    ASSERT_NE(c, nullptr);
    const QString name = c->Name();
    c->SetName(QStringLiteral("Mudado por um treinador"));
    // A refusal may arrive as no answer, an unsuccessful answer or an exception, and each one
    // counts.
    bool refused = false;
    try {
        const auto r = clubs.SaveUpdate(c, false);
        refused = !r || !r->Success();
    } catch (const std::exception&) {
        refused = true;
    }
    EXPECT_TRUE(refused);
    // Being told no is not enough: the stored name must still be the one read before the change.
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"), {club}).toString(), name);
}

}  // namespace
