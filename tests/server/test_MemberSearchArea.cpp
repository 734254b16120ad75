// What the member search and the record headers read from the stand-in: the
// detailed member (status history in full, by its start) and a card's
// identifier with its holder; the demo members in every state.

#include "ServerTestEnv.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Server.Store.h"
#include "Sys.Response.Test.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using namespace ServerTest;

// The tests of this group make no writes of their own: they read demo members and cards through
// the client calls, or straight from the tables by SQL, so they lean on the demo data holding the
// codes and card numbers named here.
class ServerMemberSearch : public TServerFixture {};

TEST_F(ServerMemberSearch, TheDetailedMemberCarriesItsHistoryByStart) {
    auto module = SignedIn();
    TDBJsonSerializer in(false);
    // The sixth demo member has a cancellation scheduled.
    TMember* m = in.FromJson<TMember>(module->SMMemberClient()->GetByCustomerCode(QStringLiteral("S00006"), true));
    ASSERT_NE(m, nullptr);
    // The member's own state is still 1 although its history already holds a row with state 4. A
    // scheduled change is a history row with a later start and does not touch the current state
    // before its day, so the two have to be read apart.
    EXPECT_EQ(m->MemberStatusId().ValueOrDefault(), 1);
    ASSERT_EQ(m->MbrStatList().Count(), 2);
    EXPECT_EQ(m->MbrStatList()[0]->MemberStatusId(), 1);
    EXPECT_EQ(m->MbrStatList()[1]->MemberStatusId(), 4);
    EXPECT_LT(m->MbrStatList()[0]->StartStatus(), m->MbrStatList()[1]->StartStatus());

    TDBJsonSerializer byId(false);
    TMember* same = byId.FromJson<TMember>(module->SMMemberClient()->Get(qint32(m->Id()), true));
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->MbrStatList().Count(), 2);
    // With the flag false the member still comes, but with an empty history list. An empty list
    // therefore does not mean a member without history; a caller that needs the periods has to
    // pass true, by code or by key.
    TDBJsonSerializer plain(false);
    TMember* light = plain.FromJson<TMember>(module->SMMemberClient()->Get(qint32(m->Id()), false));
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->MbrStatList().Count(), 0);
}

TEST_F(ServerMemberSearch, DemoMembersComeInEveryState) {
    // The pairs are compared as stored numbers. The person's row in Member and its row in Custom
    // share one key, which is why a join on Id is enough to go from the code to the state.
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
    // EntityId gives the holder by a base type, so the cast is the real check: it yields null when
    // the object built from the answer is of another class. The first card must give a TMember and
    // the second one a TEnterpr.
    auto* holder = dynamic_cast<TMember*>(card->EntityId());
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->CustomCod(), QStringLiteral("S00004"));
    TDBJsonSerializer company(false);
    TIdent* other = company.FromJson<TIdent>(module->SMIdentClient()->GetIdentifier(QStringLiteral("9000000001")));
    ASSERT_NE(other, nullptr);
    EXPECT_NE(dynamic_cast<TEnterpr*>(other->EntityId()), nullptr);
    // A number that belongs to nobody is answered with a JSON null, not with an empty identifier,
    // so the raw value is tested here before any object is built from it.
    EXPECT_TRUE(module->SMIdentClient()->GetIdentifier(QStringLiteral("0000000000")).IsNull());
}

// The members' list table holds a copy of what a search row shows; it must
// follow every write of the four tables a member spans, whoever makes it.
class ServerMemberList : public TServerFixture {
protected:
    // Raw SQL on the server's own connection (no store code, only the triggers).
    static void Sql(const QString& aSql, const QVariantList& aValues = {}) {
        // Values are bound by position from 0, in the order of the question marks in the
        // statement. A failing statement is reported with its text and the database's error, and
        // the caller then goes on to its own checks.
        Server().RunOnServer([&](TVantorService& s) {
            QSqlQuery q(s.Store().Database());
            q.prepare(aSql);
            for (int i = 0; i < aValues.size(); ++i) q.bindValue(i, aValues.at(i));
            EXPECT_TRUE(q.exec()) << aSql.toStdString() << ": " << q.lastError().text().toStdString();
        });
    }
    // Rows of the list table that differ from the tables they are copied from, both ways.
    static int Disagreeing() {
        // The columns come from the store's own definition of the list, so a column added there is
        // compared without a change here. With no definition the result is -1, which fails the
        // callers' comparison with 0.
        const TServerStore::TListTable* list = TServerStore::ListTableOf(TMember::StaticMeta);
        if (!list) return -1;
        QStringList copies, sources;
        for (const auto& c : list->Columns) {
            copies << QLatin1Char('"') + c.Name + QLatin1Char('"');
            sources << QStringLiteral("\"%1\".\"%2\"").arg(c.Source, c.Name);
        }
        const QString copy = QStringLiteral("SELECT %1 FROM \"%2\"").arg(copies.join(QLatin1Char(',')), list->Table);
        // Columns are qualified by their source table, as in "Custom"."CustomCod". The USING joins
        // merge the keys of the four tables into one column, so the qualified key of Entity is
        // rewritten to the bare "Id".
        QString columns = sources.join(QLatin1Char(','));
        columns.replace(QStringLiteral("\"Entity\".\"Id\""), QStringLiteral("\"Id\""));  // the joins' shared key
        const QString source = QStringLiteral("SELECT %1 FROM \"Entity\" JOIN \"EntDoc\" USING (\"Id\") JOIN \"Custom\" USING (\"Id\") "
                                              "JOIN \"Member\" USING (\"Id\")")
                                   .arg(columns);
        // EXCEPT runs both ways because one direction misses half of the errors. A row with an old
        // name counts twice (old form in the list, new form in the tables), a row lacking or left
        // over counts once, and 0 means that both sides hold the same rows.
        const QVariant n = ScalarOnServer(
            QStringLiteral("SELECT (SELECT COUNT(*) FROM (%1 EXCEPT %2)) + (SELECT COUNT(*) FROM (%2 EXCEPT %1))").arg(copy, source));
        return n.isValid() ? n.toInt() : -1;  // -1: the comparison could not run
    }
    // The member's row in the whole list in name order (all clubs, disabled
    // included), as sent; empty when not there. Also whether the list is in
    // name order and its size.
    static QJsonObject Found(TRawHttp& aHttp, qint64 aId, bool& aOrdered, qint64& aSize) {
        const THttpAnswer a = aHttp.Call("POST", "TSMMember/%22GetAllByGenericFilter%22/%20/0/0/True/1000/0/", "[]");
        EXPECT_EQ(a.Status, 200) << a.Body.constData();
        const QJsonArray rows = QJsonDocument::fromJson(a.Body).object().value(QStringLiteral("result")).toArray().at(0).toArray();
        QJsonObject found;
        aOrdered = true;
        aSize = rows.size();
        for (int i = 0; i < rows.size(); ++i) {
            const QJsonObject row = rows.at(i).toObject();
            if (qint64(row.value(QStringLiteral("FId")).toDouble()) == aId) found = row;
            // In the database's order of names: their UTF-8 bytes.
            const QByteArray name = row.value(QStringLiteral("FName")).toString().toUtf8();
            // A row is compared with the one before it, and a strictly greater predecessor breaks
            // the order, so two members of the same name may follow each other. Comparing bytes
            // avoids the locale rules of a text comparison.
            if (i > 0 && rows.at(i - 1).toObject().value(QStringLiteral("FName")).toString().toUtf8() > name) aOrdered = false;
        }
        return found;
    }
};

TEST_F(ServerMemberList, FollowsWritesThroughTheStoreAndBehindItsBack) {
    auto module = SignedIn();
    auto* proxy = module->SMMemberClient();
    TRawHttp http(Server().Port());
    ASSERT_TRUE(http.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    // The list must agree before the first step; otherwise a difference found later could not be
    // put down to the step that ran.
    ASSERT_EQ(Disagreeing(), 0);

    TDBJsonSerializer in(false);
    // An existing member lends its club, payment term, payment mechanism and country, so that the
    // new record points at rows that are there.
    TMember* model = in.FromJson<TMember>(proxy->Get(ScalarOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Member\"")).toInt(), true));
    ASSERT_NE(model, nullptr);
    TObjectArena arena;
    auto* m = arena.Make<TMember>();
    m->SetName(QStringLiteral("Lista Teste Zacarias"));
    m->SetCellPhone(QStringLiteral("910000001"));
    m->SetEntityTypeId(0);
    m->SetEntityCreatedDate(TDateTime::FromDate(2026, 2, 1));
    m->SetCustomCod(QStringLiteral("L-0001"));
    m->SetClubId(model->ClubId());
    m->SetPayTermId(model->PayTermId());
    m->SetPayMechId(model->PayMechId());
    m->SetCountryId(model->CountryId());
    TDBJsonSerializer out(false), replies(false);
    auto* saved = replies.FromJson<TSysResponseTest>(proxy->SaveUpdate(out.ToJson(m), false));
    ASSERT_TRUE(saved && saved->Success());
    const qint64 id = saved->Id();
    // Counted after the insert, so the new member is included. The list should have this many rows
    // while she is listed and one fewer while she is not.
    const qint64 members = ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Member\"")).toLongLong();

    struct TStep {
        const char* What;
        std::function<void()> Make;
        const char* Field;  // a field of the member's row, and its value
        QVariant Value;
        bool Listed;  // whether the member is in the list
    };
    // The steps act on one member and build on each other, so their order matters: the row put
    // back by hand is expected under the name Wanda, which an earlier step wrote, and the last
    // step deletes what the others used.
    const TStep steps[] = {
        {"inserted through the store", [] {}, "FCellPhone", QStringLiteral("910000001"), true},
        {"renamed through the store",
         [&] {
             TDBJsonSerializer again(false);
             TMember* got = again.FromJson<TMember>(proxy->Get(qint32(id), true));
             ASSERT_NE(got, nullptr);
             got->SetName(QStringLiteral("Lista Teste Xavier"));
             got->SetCellPhone(QStringLiteral("910000002"));
             TDBJsonSerializer answer(false);
             auto* r = answer.FromJson<TSysResponseTest>(proxy->SaveUpdate(out.ToJson(got), false));
             ASSERT_TRUE(r && r->Success());
         },
         "FCellPhone", QStringLiteral("910000002"), true},
        {"renamed behind the store's back",
         [&] { Sql(QStringLiteral("UPDATE main.\"Entity\" SET \"Name\" = 'Lista Teste Wanda' WHERE \"Id\" = ?"), {id}); }, "FName",
         QStringLiteral("Lista Teste Wanda"), true},
        {"tax number behind its back",
         [&] { Sql(QStringLiteral("UPDATE main.\"EntDoc\" SET \"TaxPayerNumber\" = '299999990' WHERE \"Id\" = ?"), {id}); }, "FTaxPayerNumber",
         QStringLiteral("299999990"), true},
        {"code behind its back", [&] { Sql(QStringLiteral("UPDATE main.\"Custom\" SET \"CustomCod\" = 'L-0002' WHERE \"Id\" = ?"), {id}); },
         "FCustomCod", QStringLiteral("L-0002"), true},
        {"status behind its back", [&] { Sql(QStringLiteral("UPDATE main.\"Member\" SET \"MemberStatusId\" = 3 WHERE \"Id\" = ?"), {id}); },
         "FMemberStatusId", 3, true},
        {"no longer a member (its member row deleted by hand)",
         [&] {
             // The temporary table keeps the row between two Sql calls, which works because both
             // use the server's one connection. Deleting the Member row leaves the other three in
             // place, so the member drops out of the join and must leave the list too.
             Sql(QStringLiteral("CREATE TEMP TABLE \"KeptMember\" AS SELECT * FROM \"Member\" WHERE \"Id\" = ?"), {id});
             Sql(QStringLiteral("DELETE FROM main.\"Member\" WHERE \"Id\" = ?"), {id});
         },
         nullptr, {}, false},
        {"a member again (its row inserted by hand)",
         [&] {
             Sql(QStringLiteral("INSERT INTO main.\"Member\" SELECT * FROM temp.\"KeptMember\""));
             Sql(QStringLiteral("DROP TABLE temp.\"KeptMember\""));
         },
         "FName", QStringLiteral("Lista Teste Wanda"), true},
        {"deleted through the store",
         [&] {
             TDBJsonSerializer again(false), answer(false);
             TMember* got = again.FromJson<TMember>(proxy->Get(qint32(id), true));
             ASSERT_NE(got, nullptr);
             auto* r = answer.FromJson<TSysResponseTest>(module->SMEntityClient()->Delete(out.ToJson(got)));
             ASSERT_TRUE(r && r->Success());
         },
         nullptr, {}, false},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.What);
        step.Make();
        EXPECT_EQ(Disagreeing(), 0);
        bool ordered = false;
        qint64 size = 0;
        const QJsonObject row = Found(http, id, ordered, size);
        EXPECT_TRUE(ordered);
        EXPECT_EQ(size, members - (step.Listed ? 0 : 1));
        EXPECT_EQ(http.Call("GET", "TSMMember/GetCountAllByGenericFilter/%20/0/0/True/").Result().toLongLong(), size);
        ASSERT_EQ(!row.isEmpty(), step.Listed);
        if (step.Field) {
            // Both sides are turned into text, since the JSON number arrives as a double and the
            // expected state is an int: each becomes "3" and they compare equal.
            EXPECT_EQ(row.value(QLatin1String(step.Field)).toVariant().toString().toStdString(), step.Value.toString().toStdString());
        }
    }
}

// A database without the list table, or with one of other columns, or with
// a trigger missing, gets them back on opening, filled from the tables.
TEST_F(ServerMemberList, IsMadeAgainOnOpening) {
    const struct {
        const char* What;
        const char* Break;
    } cases[] = {
        {"no list table", "DROP TABLE main.\"MemberList\""},
        {"a list of other columns",
         "DROP TABLE main.\"MemberList\"; CREATE TABLE main.\"MemberList\" (\"Name\" TEXT NOT NULL, \"Id\" INTEGER NOT NULL, \"Old\" TEXT, "
         "PRIMARY KEY (\"Name\", \"Id\")) WITHOUT ROWID"},
        {"a trigger missing", "DROP TRIGGER \"MemberList_Custom_Update\""},
    };
    const qint64 someone = ScalarOnServer(QStringLiteral("SELECT MAX(\"Id\") FROM \"Member\"")).toLongLong();
    const QString code = ScalarOnServer(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {someone}).toString();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Server().RunOnServer([&](TVantorService& s) {
            // A query runs one statement at a time, so the text is cut at "; ". The case with
            // other columns gives two statements, a DROP and a CREATE; the others give one.
            for (const QString& sql : QString::fromLatin1(c.Break).split(QStringLiteral("; "))) {
                QSqlQuery q(s.Store().Database());
                EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
            }
            // The owner's opening of the file, as at the server's start.
            TServerStore reopened(DatabaseFile());
        });
        EXPECT_EQ(Disagreeing(), 0);
        EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"MemberList\"")).toLongLong(),
                  ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Member\"")).toLongLong());
        // A write after the reopening shows that the triggers are back and not just the rows. In
        // the last case the dropped trigger is the one for updates of Custom, so without it this
        // new code would leave the list behind.
        Sql(QStringLiteral("UPDATE main.\"Custom\" SET \"CustomCod\" = 'L-0003' WHERE \"Id\" = ?"), {someone});
        EXPECT_EQ(Disagreeing(), 0);
        // The old code goes back so that the next case starts from the same data.
        Sql(QStringLiteral("UPDATE main.\"Custom\" SET \"CustomCod\" = ? WHERE \"Id\" = ?"), {code, someone});
    }
}

}  // namespace
