// Generic reads and writes of the stand-in server through the real proxies
// and the client's codec.

#include "ServerTestEnv.h"

#include "DB.SecretMarker.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Sys.AppException.h"
#include "Sys.Response.Test.h"

namespace {

using namespace ServerTest;

// Sends records through the real proxies and the JSON codec, then checks by SQL what the server
// stored. A typical test signs in, builds or reads a record, serializes it for a save, and decodes
// the reply with Answer. Refusals show up in three ways that the tests keep apart: a response
// without success, an exception thrown by the proxy, and a status of 400 on a raw connection.
// Several tests count rows before and after, or look a key up again, to prove that a refusal
// changed nothing.
class ServerData : public TServerFixture {
protected:
    // ASSERT_NE cannot be used in a function that returns a value, so a null reply is recorded as
    // a failure and still handed back.
    TSysResponseTest* Answer(const TJSONValue& aJson) {
        auto* r = FReplies.FromJson<TSysResponseTest>(aJson);
        EXPECT_NE(r, nullptr);
        return r;
    }
    TDBJsonSerializer FReplies{false};
};

TEST_F(ServerData, CountrySaveGetUpdateDelete) {
    auto module = SignedIn();
    auto* proxy = module->SMCountryClient();
    TObjectArena arena;
    auto* country = arena.Make<TCountry>();
    country->SetCountryCode(QStringLiteral("FR"));
    country->SetName(QStringLiteral("França"));
    TDBJsonSerializer out(false);
    TSysResponseTest* saved = Answer(proxy->SaveUpdate(out.ToJson(country)));
    ASSERT_TRUE(saved->Success());
    // The key is needed by every later step, so the test stops here without one.
    ASSERT_GT(saved->Id(), 0);

    TDBJsonSerializer in(false);
    TCountry* got = in.FromJson<TCountry>(proxy->Get(saved->Id(), true));
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Name(), QStringLiteral("França"));
    // The client never set a RecVersion on the new country, so a value here was given on the
    // server's side.
    EXPECT_FALSE(got->RecVersion().IsZero());

    got->SetName(QStringLiteral("França metropolitana"));
    TSysResponseTest* updated = Answer(proxy->SaveUpdate(out.ToJson(got)));
    EXPECT_TRUE(updated->Success());
    // The same key coming back shows that the save changed the row and did not add a second one.
    EXPECT_EQ(updated->Id(), saved->Id());
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"Name\" FROM \"Country\" WHERE \"Id\" = ?"), {saved->Id()}).toString(),
              QStringLiteral("França metropolitana"));

    // Delete takes the whole record, not just its key. This copy was read before the update, and
    // the delete is still expected to succeed.
    TSysResponseTest* deleted = Answer(proxy->Delete(out.ToJson(got)));
    EXPECT_TRUE(deleted->Success());
    // A key that no longer exists is answered with JSON null, not with an error.
    EXPECT_TRUE(proxy->Get(saved->Id(), true).IsNull());
}

// A member is one row in each of four tables; its address is an owned
// sub-record saved with it and removed with it.
TEST_F(ServerData, MemberRoundTripAcrossItsJoinedTables) {
    auto module = SignedIn();
    auto* proxy = module->SMMemberClient();
    TDBJsonSerializer in(false);
    // A demo member gives the reference links (club, country, payment terms).
    TMember* model = in.FromJson<TMember>(proxy->Get(ScalarOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Member\"")).toInt(), true));
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->ClubId(), nullptr);
    ASSERT_NE(model->AddressIdBi(), nullptr);

    TObjectArena arena;
    auto* address = arena.Make<TAddress>();
    address->SetCity(QStringLiteral("Évora"));
    auto* m = arena.Make<TMember>();
    m->SetName(QStringLiteral("Zé Teste"));
    m->SetEntityTypeId(0);
    m->SetEntityCreatedDate(TDateTime::FromDate(2026, 2, 1));
    m->SetCustomCod(QStringLiteral("T-0001"));
    // The references come from the demo member, so they point at rows that exist. The address is a
    // new object instead, because it belongs to this member alone.
    m->SetClubId(model->ClubId());
    m->SetPayTermId(model->PayTermId());
    m->SetPayMechId(model->PayMechId());
    m->SetCountryId(model->CountryId());
    m->SetAddressIdBi(address);
    TDBJsonSerializer out(false);
    TSysResponseTest* saved = Answer(proxy->SaveUpdate(out.ToJson(m), false));
    ASSERT_TRUE(saved->Success());
    const qint64 id = saved->Id();
    // The four tables share one key, so the id from the reply finds the row in each. The table
    // name is put into the text because SQL parameters can stand for values only, not for
    // identifiers.
    for (const char* table : {"Entity", "EntDoc", "Custom", "Member"})
        EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"Id\" = ?").arg(QLatin1String(table)), {id}).toInt(), 1)
            << table;

    TDBJsonSerializer again(false);
    TMember* got = again.FromJson<TMember>(proxy->Get(qint32(id), true));
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Name(), QStringLiteral("Zé Teste"));
    EXPECT_EQ(got->CustomCod(), QStringLiteral("T-0001"));
    ASSERT_NE(got->AddressIdBi(), nullptr);
    EXPECT_EQ(got->AddressIdBi()->City(), QStringLiteral("Évora"));
    ASSERT_NE(got->ClubId(), nullptr);
    // Keys are compared, not pointers, since the two members were decoded separately.
    EXPECT_EQ(got->ClubId()->Id(), model->ClubId()->Id());
    // Kept now because the address must still be looked up after the member that leads to it is
    // gone.
    const qint64 addressId = got->AddressIdBi()->Id();

    // An update keeps the owned address row (same key), changed in place.
    got->AddressIdBi()->SetCity(QStringLiteral("Beja"));
    EXPECT_TRUE(Answer(proxy->SaveUpdate(out.ToJson(got), false))->Success());
    // Had the update added a new address instead, the row under the old key would still say Évora.
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"City\" FROM \"Address\" WHERE \"Id\" = ?"), {addressId}).toString(),
              QStringLiteral("Beja"));

    // The delete goes through the entity proxy, though the record sent is a member; the rows of
    // all four tables must go with it.
    EXPECT_TRUE(Answer(module->SMEntityClient()->Delete(out.ToJson(got)))->Success());
    for (const char* table : {"Entity", "EntDoc", "Custom", "Member"})
        EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"Id\" = ?").arg(QLatin1String(table)), {id}).toInt(), 0)
            << table;
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Address\" WHERE \"Id\" = ?"), {addressId}).toInt(), 0);
}

// Clubs come with their company and their club settings inline; the
// settings' other secrets (but the outside services' keys staff use) are
// sent as the marker of a stored key, never as the key, and survive a save
// that brings the marker back.
TEST_F(ServerData, ClubsCarryCompanyAndSettingsWithoutSecrets) {
    // Run for its effect only. Without a WHERE it gives every settings row the secret, so the
    // check on the full list below covers both clubs.
    ScalarOnServer(QStringLiteral("UPDATE main.\"ClubSet\" SET \"AntiPhishingMB\" = 'ep-secret-1'"));
    auto module = SignedIn();
    TDBJsonSerializer in(false);
    const TJSONValue json = module->SMClubClient()->GetAll(true);
    // The raw text is searched before decoding, so a leak in a field the codec skips would be
    // noticed too.
    EXPECT_FALSE(json.Text().contains("ep-secret-1"));
    auto clubs = in.FromJsonList<TClub>(json);
    ASSERT_EQ(clubs->Count(), 2);
    TClub* club = clubs->At(0);
    ASSERT_NE(club->CompanyId(), nullptr);
    EXPECT_EQ(club->CompanyId()->Name(), QStringLiteral("Vantor Demo, Lda"));
    ASSERT_NE(club->ClubSetId(), nullptr);
    EXPECT_EQ(club->ClubSetId()->AntiPhishingMB().ValueOr(QString()), StoredSecretMarker);

    club->SetName(QStringLiteral("Clube Centro (renovado)"));
    TDBJsonSerializer out(false);
    // The club still carries its settings with the marker in place of the key, just as a client
    // that edits only the name would send it. If the server stored the marker literally, the next
    // check would read it in place of the key.
    EXPECT_TRUE(Answer(module->SMClubClient()->SaveUpdate(out.ToJson(club), false))->Success());
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"AntiPhishingMB\" FROM \"ClubSet\" WHERE \"Id\" = ?"), {club->ClubSetId()->Id()}).toString(),
              QStringLiteral("ep-secret-1"));
    // Back as it was, from the club as stored now.
    TDBJsonSerializer again(false);
    auto* stored = again.FromJson<TClub>(module->SMClubClient()->Get(qint32(club->Id()), true));
    ASSERT_NE(stored, nullptr);
    stored->SetName(QStringLiteral("Clube Centro"));
    EXPECT_TRUE(Answer(module->SMClubClient()->SaveUpdate(out.ToJson(stored), false))->Success());
}

// A second login with an e-mail already in use (whatever its case) is
// refused as a whole, in the words the login panel shows.
TEST_F(ServerData, UniqueKeyViolationIsRefused) {
    auto module = SignedIn();
    // Taken before the attempt, so the last check can show that no login was added.
    const int before = ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"UserX\"")).toInt();
    TDBJsonSerializer in(false);
    TUserX* manager = in.FromJson<TUserX>(module->SMUserXClient()->GetByUserEmail(QStringLiteral("gestor@demo.vantor"), true));
    ASSERT_NE(manager, nullptr);
    TObjectArena arena;
    auto* u = arena.Make<TUserX>();
    u->SetUserName(QStringLiteral("copia"));
    // Differs from the manager's address by capitals and by blanks at both ends, so the refusal
    // depends on the server ignoring both.
    u->SetUserEmail(QStringLiteral(" Gestor@Demo.Vantor "));
    u->SetUserPassword(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    u->SetUserRole(QStringLiteral("manager"));
    u->SetEntityId(manager->EntityId());
    TDBJsonSerializer out(false), reply(false);
    // This refusal arrives as an ordinary response without success; the proxy does not throw,
    // unlike the refused delete in the next test.
    auto* response = reply.FromJson<TSysResponseTest>(module->SMUserXClient()->SaveUserXManager(out.ToJson(u)));
    ASSERT_NE(response, nullptr);
    EXPECT_FALSE(response->Success());
    EXPECT_EQ(response->MessageX(), QStringLiteral("Este eMail já foi registado."));
    // A refused save must not end the client's session.
    EXPECT_TRUE(TSysConnection::GetInstance().IsLogged());
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"UserX\"")).toInt(), before);
}

// A person with a login cannot be removed; the client knows these words.
TEST_F(ServerData, DeletingAPersonWithALoginIsRefusedInTheTranslatorsWords) {
    auto module = SignedIn();
    TDBJsonSerializer in(false);
    TUserX* user = in.FromJson<TUserX>(module->SMUserXClient()->GetByUserEmail(QStringLiteral("nutricionista@demo.vantor"), true));
    ASSERT_NE(user, nullptr);
    ASSERT_NE(user->EntityId(), nullptr);
    TDBJsonSerializer out(false);
    try {
        module->SMEntityClient()->Delete(out.ToJson(user->EntityId()));
        // Reached only if the delete went through. FAIL leaves the test at once, so the row check
        // at the end is skipped.
        FAIL() << "a person with a login was removed";
    } catch (const TDSRestProtocolException& e) {
        // The server's message is passed through the client's translator, so this ties the two
        // together: new wording on the server that the translator does not know would fail here.
        EXPECT_EQ(TSysAppException::GetInstance().GetError(e.Message()),
                  QStringLiteral("Não é possível remover o registo, existem credenciais associadas."));
    }
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Entity\" WHERE \"Id\" = ?"), {user->EntityId()->Id()}).toInt(), 1);
}

// What does not fit the table is the client's error: 400 with the field
// named, and nothing saved. A length counts characters, as the database does.
TEST_F(ServerData, RecordsThatDoNotFitTheTableAre400) {
    // Raw HTTP is used because the test needs the status code and the body as they were sent.
    TRawHttp http(Server().Port());
    ASSERT_TRUE(http.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    struct TCase {
        const char* What;
        QString Description;
        int Status;
        const char* Words;
    };
    // 6 + 24 = 30 characters, but 33 bytes in UTF-8, as three of the letters take two bytes. A
    // limit counted in bytes would refuse it.
    const QString thirty = QStringLiteral("Ação-ç") + QString(24, QLatin1Char('x'));
    QString emoji;
    // Each character takes two UTF-16 units, so the text has a QString size of 60 yet counts as 30
    // characters.
    for (int i = 0; i < 30; ++i) emoji += QString::fromUcs4(U"\U0001F3CB");
    const TCase cases[] = {
        {"no description", QStringLiteral("(none)"), 400, "Campo obrigatório em falta: Designação (Job.Description)."},
        {"one character too many", thirty + QLatin1Char('y'), 400, "Texto demasiado longo em Designação (Job.Description): 31 caracteres, no máximo 30."},
        {"thirty, accented", thirty, 200, "\"result\""},
        {"thirty, outside the basic plane", emoji, 200, "\"result\""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const int before = ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Job\"")).toInt();
        TObjectArena arena;
        auto* job = arena.Make<TJob>();
        job->SetDescription(c.Description);
        TDBJsonSerializer out(false);
        QByteArray json = out.ToJson(job).Text();
        // The serializer writes the description like any other field, so the first case cuts it
        // out of the finished JSON, leading comma included. In the other cases nothing matches and
        // the text stays as it is.
        json.replace(",\"FDescription\":\"(none)\"", "");  // left out of the record altogether
        const THttpAnswer a = http.Call("POST", "TSMJob/%22SaveUpdate%22/", json);
        EXPECT_EQ(a.Status, c.Status) << a.Body.constData();
        // The accented words may arrive as plain UTF-8 or as JSON escapes, and either form is
        // accepted. The second form is made by JsonString, with its surrounding quotes cut off by
        // mid(1) and chopped(1).
        EXPECT_TRUE(QString::fromUtf8(a.Body).contains(QString::fromUtf8(c.Words)) ||
                    a.Body.contains(JsonString(QString::fromUtf8(c.Words)).mid(1).chopped(1)))
            << a.Body.constData();
        // Each accepted case adds exactly one row, so the count is taken afresh for every case.
        EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Job\"")).toInt(), before + (c.Status == 200 ? 1 : 0));
    }
}

TEST_F(ServerData, ListsByTextAndSettings) {
    auto module = SignedIn();
    struct TCase {
        const char* Text;
        int Count;
    };
    // Case-insensitive "contains"; path values with "/", "%" and blanks travel intact.
    const TCase cases[] = {{"centro", 1}, {"CLUBE", 2}, {"Norte", 1}, {"a/b", 0}, {"50% off", 0}, {"", 2}};
    // "CLUBE" is in both names and "centro" in one, while an empty text matches both clubs. "a/b"
    // has to arrive as one value: it must give an empty list, not an error from a path split at
    // the slash.
    for (const TCase& c : cases) {
        TDBJsonSerializer in(false);
        auto list = in.FromJsonList<TClub>(module->SMClubClient()->GetByDescription(QString::fromUtf8(c.Text)));
        EXPECT_EQ(list->Count(), c.Count) << c.Text;
    }
    TDBJsonSerializer in(false);
    auto sys = in.FromJsonList<TSetting>(module->SMSettingClient()->GetAll(QStringLiteral("Sys")));
    EXPECT_EQ(sys->Count(), 2);
    auto system = in.FromJsonList<TSetting>(module->SMSettingClient()->GetSystemSetting(int(TModuleId::R7XVantor)));
    for (TSetting* s : *system) EXPECT_EQ(s->EditableByUser(), 0);
    EXPECT_FALSE(module->SMSettingClient()->GetMaxRecVersion(int(TModuleId::R7XVantor)).IsZero());
    EXPECT_TRUE(module->SMCountryClient()->Get(999999, true).IsNull());
}

}  // namespace
