// The rules every write keeps whichever class it comes through: a body the
// server cannot decode is a 400 that writes nothing; a kind of person is
// written only by whom that kind's editor allows; an anonymised person
// stays anonymous; nothing that hangs off an issued document changes. Each
// refusal is read back.

#include "ServerTestEnv.h"

#include "DB.Client.Member.h"
#include "DB.Client.Prospec.h"
#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Rest.Client.h"
#include "Sys.Response.Test.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringEncoder>

namespace {

using namespace ServerTest;

// Sends saves, deletes and searches over raw HTTP, or through the typed client, and compares the
// stored rows before and after to prove that a refusal wrote nothing. Most tests follow one path:
// pick a key by SQL, read the record's JSON as the manager, replace one field in its text, post it
// through one or more classes, then check the status, the message and the store. A record is
// usually read again just before each save, because an accepted save changes what is stored. Rows
// are also prepared directly by SQL where a test needs a state the demo lacks.
QByteArray RulesN(qint64 aValue) { return QByteArray::number(aValue); }
// QVariant turns NULL into 0 here, which is why the tests treat a key of 0 as not found.
qint64 RulesKey(const QString& aSql, const QVariantList& aValues = {}) { return ScalarOnServer(aSql, aValues).toLongLong(); }
// NULL becomes an empty text. In SQL one NULL operand makes a whole || chain NULL, so queries over
// columns that may be NULL need coalesce.
QString RulesText(const QString& aSql, const QVariantList& aValues = {}) { return ScalarOnServer(aSql, aValues).toString(); }

// The JSON with the value of the first member named aKey replaced.
QByteArray RulesWithField(const QByteArray& aJson, const QByteArray& aKey, const QByteArray& aValue) {
    // The quotes and the colon are part of the search, so FEmail does not match FEmail2. The match
    // is on exact bytes: a blank before the colon would hide the member, and a nested member of
    // the same name wins if it comes first in the text.
    const QByteArray tag = "\"" + aKey + "\":";
    const qsizetype at = aJson.indexOf(tag);
    EXPECT_GE(at, 0) << aKey.constData() << " in " << aJson.left(200).constData();
    // The failed EXPECT above marks the test, and the untouched JSON lets it run on.
    if (at < 0) return aJson;
    const qsizetype start = at + tag.size();
    // The loop moves i to just past the old value. depth counts the brackets opened inside the
    // value and inText tells whether i is within quotes, where commas and brackets mean nothing.
    qsizetype i = start;
    int depth = 0;
    bool inText = false;
    for (; i < aJson.size(); ++i) {
        const char ch = aJson[i];
        if (inText) {
            // Skips the character after a backslash, so that an escaped quote does not end the
            // text.
            if (ch == '\\') ++i;
            else if (ch == '"' && (inText = false, depth == 0)) {
                // The text was itself the value, at depth 0, so its closing quote is passed and
                // goes with it. A text inside an object or list only clears inText.
                ++i;
                break;
            }
            continue;
        }
        if (ch == '"') inText = true;
        else if (ch == '{' || ch == '[') ++depth;
        else if (ch == '}' || ch == ']') {
            // A bracket that closes at depth 0 belongs to the object around the value, as after a
            // number in last place, and has to stay.
            if (depth == 0) break;
            // The value's own last bracket is passed, so that it is replaced along with the rest.
            if (--depth == 0) {
                ++i;
                break;
            }
        } else if (ch == ',' && depth == 0) break;
    }
    // In {"FId":12,"FName":"Ana"} the tag FId is found at 1, start is 7 and i stops at the comma,
    // 9. With the value 0 the result is {"FId":0,"FName":"Ana"}. The new value goes in as it
    // stands, so a caller has to quote and escape texts.
    return aJson.left(start) + aValue + aJson.mid(i);
}

// One signed-in connection per demo login.
class TRulesLogins {
public:
    TRawHttp& Of(const char* aLogin) {
        // A first use inserts an empty pointer, filled just below. The key is built from the
        // login's characters, so equal names share one session whatever pointer they came from.
        auto& s = FSessions[QByteArray(aLogin)];
        if (!s) {
            s = std::make_unique<TRawHttp>(Server().Port());
            // A failed sign-in marks the test but the connection is kept, so later calls with that
            // login go out on it without a second attempt.
            EXPECT_TRUE(s->SignIn(QString::fromLatin1(aLogin), TModuleId::R7XVantor)) << aLogin;
        }
        // The reference stays good when other logins are added, since the map holds a pointer to
        // the connection and not the connection itself.
        return *s;
    }
    // What the manager reads: the JSON a client sends back.
    QByteArray Read(const QByteArray& aPath) {
        // Reading is done as the manager even when the JSON is then posted by another login, so a
        // refusal in these tests concerns the write.
        const THttpAnswer a = Of("gestor@demo.vantor").Call("GET", aPath);
        EXPECT_EQ(a.Status, 200) << aPath.constData() << " " << a.Body.left(300).constData();
        return a.Result();
    }

private:
    std::map<QByteArray, std::unique_ptr<TRawHttp>> FSessions;
};

const char* const kRulesManager = "gestor@demo.vantor";
// May write members, prospects and companies, and is the login refused for staff, salesmen and
// suppliers.
const char* const kRulesSales = "comercial@demo.vantor";
// The login refused for members, prospects, companies, and a member's address and cards.
const char* const kRulesTrainer = "treinador@demo.vantor";

class ServerWriteRules : public TServerFixture {};

// ---------------------------------------------------------------- bad bodies

TEST_F(ServerWriteRules, EveryUndecodableBodyIs400SayingWhatWasExpectedAndWritesNothing) {
    TRulesLogins logins;
    const qint64 member = RulesKey(QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1"));
    // A real record is the base of most cases, so that each bad body differs from a good one in a
    // single place.
    const QByteArray json = logins.Read("TSMMember/Get/" + RulesN(member) + "/True/");
    ASSERT_TRUE(json.startsWith('{'));
    // Puts the record in the member's save envelope: the record first, then the photo flag as
    // false.
    auto save = [](const QByteArray& aRecord) { return "{\"_parameters\":[" + aRecord + ",false]}"; };
    // The club's row count and highest version are part of the state because some cases post a
    // club. RecVersion is included to show a write that leaves the name and the flag as they were.
    const auto state = [&] {
        return RulesText(QStringLiteral("SELECT \"Name\" || '|' || \"RecVersion\" || '|' || \"NotSendMail\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}) +
               RulesText(QStringLiteral("SELECT count(*) || '|' || max(\"RecVersion\") FROM \"Club\""));
    };
    const QString before = state();
    struct TBad {
        const char* What;
        QByteArray Path, Body;
        // A fragment that the error must contain, not the whole message.
        const char* Says;
    };
    const QByteArray memberSave = "TSMMember/%22SaveUpdate%22/";
    // 99999999999 is above 2147483647, the largest signed 32-bit number. The base 64 case "JM5"
    // has three characters where the encoding works in groups of four. For a class named twice,
    // json.mid(1) drops the opening brace, so a second $type is put ahead of the record's own.
    const TBad cases[] = {
        {"a text where the member belongs", memberSave, save("\"Ana\""), "espera-se um objeto"},
        {"a list where the member belongs", memberSave, save("[" + json + "]"), "espera-se um objeto"},
        {"a text for the key", memberSave, save(RulesWithField(json, "FId", "\"abc\"")), "parâmetro ClientJson: espera-se um número."},
        {"a number out of range", memberSave, save(RulesWithField(json, "FNotSendMail", "99999999999")), "32 bits"},
        {"an object for a text", memberSave, save(RulesWithField(json, "FName", "{}")), "Valor inválido para o parâmetro ClientJson"},
        {"a list for a link", memberSave, save(RulesWithField(json, "FCountryId", "[1]")), "espera-se um registo."},
        {"another class than a member", memberSave, save(RulesWithField(json, "$type", "\"DB.Schema.TClub\"")), "espera-se um registo TMember, não TClub."},
        {"a number for the flag", memberSave, "{\"_parameters\":[" + json + ",3]}", "aUpdatePhoto"},
        // A blob's text read in part would keep less than was sent.
        {"a note that is not base 64", memberSave, save(RulesWithField(json, "FNote", "\"first\"")), "O conteúdo de FNote não é base64 válido"},
        {"a note cut short", memberSave, save(RulesWithField(json, "FNote", "\"JM5\"")), "não é base64 válido"},
        {"a note with a blank", memberSave, save(RulesWithField(json, "FNote", "\"JM5k JM5k\"")), "não é base64 válido"},
        {"a class named twice", memberSave, save("{\"$type\":\"DB.Schema.TManager\"," + json.mid(1)), "repete o membro \"$type\""},
        {"a class named twice, the generic class", "TSMEntity/%22SaveUpdate%22/", "{\"$type\":\"DB.Schema.TManager\"," + json.mid(1),
         "repete o membro \"$type\""},
        {"unreadable JSON", memberSave, "{\"_parameters\":[{", "Corpo do pedido inválido"},
        {"the generic class, a text for a date", "TSMEntity/%22SaveUpdate%22/", RulesWithField(json, "FEntityCreatedDate", "\"ontem\""),
         "Valor inválido para o parâmetro ClientJson"},
        {"the generic class, no class named", "TSMEntity/%22SaveUpdate%22/", "{\"FId\":" + RulesN(member) + ",\"FName\":\"X\"}", "$type"},
        {"a club with a text key", "TSMClub/%22SaveUpdate%22/", save("{\"$type\":\"DB.Schema.TClub\",\"FId\":\"um\"}"),
         "espera-se um número."},
        {"an object where a list belongs", "TSMInvoice/%22SaveInvoiceAndPayment%22/1/",
         "{\"_parameters\":[null,{\"$type\":\"DB.Schema.TAccMov\"},false,false]}", "espera-se uma lista."},
        {"a list of the wrong class", "TSMMember/%22ImportMember%22/1/", "[{\"$type\":\"DB.Schema.TClub\",\"FId\":1}]",
         "Valor inválido para o parâmetro aMemberForImportList"},
    };
    TRawHttp& manager = logins.Of(kRulesManager);
    for (const TBad& c : cases) {
        SCOPED_TRACE(c.What);
        const THttpAnswer a = manager.Call("POST", c.Path, c.Body);
        EXPECT_EQ(a.Status, 400) << a.Body.left(400).constData();
        // The answer has to be the server's own error object, not a page or a bare text.
        EXPECT_TRUE(a.Body.startsWith("{\"error\":")) << a.Body.left(400).constData();
        const QString error = QJsonDocument::fromJson(a.Body).object().value(QStringLiteral("error")).toString();
        // Says holds accented Portuguese in UTF-8, so it is decoded as such; Latin-1 would not
        // match.
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.Says))) << a.Body.left(400).constData();
        // Fragments of English messages that must not reach the user inside the Portuguese error.
        for (const char* english : {"Incompatible", "Not a JSON", "is not a valid", "Cannot "})
            EXPECT_FALSE(error.contains(QLatin1String(english))) << a.Body.left(400).constData();
        // Compared after each case with the state before the first one, so the trace names the
        // body that wrote something.
        EXPECT_EQ(state(), before);
    }
    // The same body whole is saved.
    EXPECT_EQ(manager.Call("POST", memberSave, save(json)).Status, 200);
}

// A person's kind is her class's, whatever the record says: a member sent
// with a manager's kind (through her class or the generic one) stays a
// member, a prospect sent with a member's stays a prospect.
TEST_F(ServerWriteRules, APersonsKindFollowsHerClass) {
    TRulesLogins logins;
    TRawHttp& manager = logins.Of(kRulesManager);
    const struct {
        const char* What;
        const char* Table;
        // Get and Save can belong to different classes: the second case reads through the member's
        // class and saves through the generic one.
        QByteArray Get, Save;
        bool Wrapped;  // the save takes the photo flag after the record
        // The kind put into the JSON, and the one the row must have afterwards.
        int Sent, Kept;
    } cases[] = {
        {"a member as a manager", "Member", "TSMMember/Get/", "TSMMember/%22SaveUpdate%22/", true, int(TEntityType::etManager), int(TEntityType::etMember)},
        {"a member as a manager, the generic class", "Member", "TSMMember/Get/", "TSMEntity/%22SaveUpdate%22/", false, int(TEntityType::etManager),
         int(TEntityType::etMember)},
        {"a prospect as a member", "Prospec", "TSMProspec/Get/", "TSMProspec/%22SaveUpdate%22/", false, int(TEntityType::etMember),
         int(TEntityType::etProspec)},
        {"a staff member as a trainer", "Staff", "TSMStaff/Get/", "TSMStaff/%22SaveUpdate%22/", false, int(TEntityType::etTrainer),
         int(TEntityType::etStaff)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // The table name is filled in with arg because SQL parameters can stand for values but not
        // for identifiers.
        const qint64 id = RulesKey(QStringLiteral("SELECT \"Id\" FROM \"%1\" ORDER BY \"Id\" LIMIT 1").arg(QLatin1String(c.Table)));
        ASSERT_GT(id, 0);
        // Read anew for each case, since the first two cases save the same member. Only the kind
        // differs from what is stored.
        const QByteArray json = RulesWithField(Unversioned(logins.Read(c.Get + RulesN(id) + "/True/")), "FEntityTypeId", RulesN(c.Sent));
        const THttpAnswer a = manager.Call("POST", c.Save, c.Wrapped ? "{\"_parameters\":[" + json + ",false]}" : json);
        // A wrong kind is not an error: the save is accepted and the kind that was sent has no
        // effect.
        EXPECT_EQ(a.Status, 200) << a.Body.left(300).constData();
        EXPECT_EQ(RulesKey(QStringLiteral("SELECT \"EntityTypeId\" FROM \"Entity\" WHERE \"Id\" = ?"), {id}), c.Kept);
    }
    // Every person of the demo, made by the same store, is of her class's kind.
    EXPECT_EQ(RulesKey(QStringLiteral("SELECT COUNT(*) FROM \"Entity\" e WHERE e.\"EntityTypeId\" IS NOT CASE "
                                      "WHEN e.\"Id\" IN (SELECT \"Id\" FROM \"Member\") THEN 0 WHEN e.\"Id\" IN (SELECT \"Id\" FROM \"Enterpr\") THEN 1 "
                                      "WHEN e.\"Id\" IN (SELECT \"Id\" FROM \"Prospec\") THEN 2 WHEN e.\"Id\" IN (SELECT \"Id\" FROM \"Supplie\") THEN 3 "
                                      "WHEN e.\"Id\" IN (SELECT \"Id\" FROM \"SaleMan\") THEN 4 WHEN e.\"Id\" IN (SELECT \"Id\" FROM \"Trainer\") THEN 5 "
                                      "WHEN e.\"Id\" IN (SELECT \"Id\" FROM \"Nutrio\") THEN 6 WHEN e.\"Id\" IN (SELECT \"Id\" FROM \"Manager\") THEN 7 "
                                      "WHEN e.\"Id\" IN (SELECT \"Id\" FROM \"Staff\") THEN 8 ELSE e.\"EntityTypeId\" END")),
              0);
}

// ---------------------------------------------------------------- e-mail fields

// An e-mail field holds one address, whichever class writes it: a list or a
// line break would reach every mail sent to it. Refused at save, 400, the
// stored address kept.
TEST_F(ServerWriteRules, AnEmailFieldHoldsOneAddressWhicheverClassWritesIt) {
    TRulesLogins logins;
    struct TDoor {
        const char* What;
        const char* Table;  // of the record's key, the first row
        QByteArray Get, Save;
        // Tells whether the body needs the _parameters envelope or is the bare record.
        bool Flag;  // the save takes the photo flag
        const char* Field;
        // Written as table, dot, column, and split below to build the query that reads the address
        // back.
        const char* StoredIn;  // table and column the address is kept in
    };
    const TDoor doors[] = {
        {"member", "Member", "TSMMember/Get/", "TSMMember/%22SaveUpdate%22/", true, "FEmail", "Entity.Email"},
        {"member through the generic class", "Member", "TSMMember/Get/", "TSMEntity/%22SaveUpdate%22/", false, "FEmail", "Entity.Email"},
        {"prospect", "Prospec", "TSMProspec/Get/", "TSMProspec/%22SaveUpdate%22/", false, "FEmail", "Entity.Email"},
        {"company customer", "Enterpr", "TSMEnterpr/Get/", "TSMEnterpr/%22SaveUpdate%22/", false, "FEmail", "Entity.Email"},
        {"staff", "Staff", "TSMStaff/Get/", "TSMStaff/%22SaveUpdate%22/", false, "FEmail", "Entity.Email"},
        {"supplier", "Supplie", "TSMSupplie/Get/", "TSMSupplie/%22SaveUpdate%22/", false, "FEmail", "Entity.Email"},
        {"club", "Club", "TSMClub/Get/", "TSMClub/%22SaveUpdate%22/", true, "FEmail", "Club.Email"},
        {"club, its second e-mail", "Club", "TSMClub/Get/", "TSMClub/%22SaveUpdate%22/", true, "FEmail2", "Club.Email2"},
        {"club, its third e-mail", "Club", "TSMClub/Get/", "TSMClub/%22SaveUpdate%22/", true, "FEmail3", "Club.Email3"},
        {"company", "Company", "TSMCompany/Get/", "TSMCompany/%22SaveUpdate%22/", true, "FEmail", "Company.Email"},
    };
    struct TAddress {
        const char* Text;
        // Whether the address is to be stored; otherwise the save must be refused with 400.
        bool Fits;
    };
    const TAddress addresses[] = {
        {"ana.silva+recibos@clube-norte.pt", true},
        {"Não tem", true},  // the screens' mark of a person without one
        {"a@x.pt, intruso@fora.pt", false},
        {"a@x.pt,intruso@fora.pt", false},
        {"a@x.pt;intruso@fora.pt", false},
        {"a@x.pt\r\nBcc: intruso@fora.pt", false},
        {"a@x.pt\nintruso@fora.pt", false},
        {"ana silva@x.pt", false},
        {"a@b@x.pt", false},
        {"sem-arroba.pt", false},
        {"@x.pt", false},
        {"ana@", false},
        {"ana\t@x.pt", false},
    };
    TRawHttp& manager = logins.Of(kRulesManager);
    for (const TDoor& d : doors) {
        SCOPED_TRACE(d.What);
        const qint64 id = RulesKey(QStringLiteral("SELECT \"Id\" FROM \"%1\" ORDER BY \"Id\" LIMIT 1").arg(QLatin1String(d.Table)));
        ASSERT_GT(id, 0);
        // The company's Get takes two flags after the key, where the other classes here take one.
        const QByteArray get = d.Get + RulesN(id) + (QByteArray(d.Get).startsWith("TSMCompany") ? "/True/False/" : "/True/");
        const QByteArray json = logins.Read(get);
        ASSERT_TRUE(json.startsWith('{')) << json.left(200).constData();
        const QStringList where = QString::fromLatin1(d.StoredIn).split(u'.');
        // The arguments are in reverse order: where[1], the column, fills %1, and where[0], the
        // table, fills %2. The lambda queries at each call, so it shows the row as it is then.
        const auto stored = [&] { return RulesText(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"Id\" = ?").arg(where[1], where[0]), {id}); };
        // Every address through the first door; through the others, the rule is the one of every class.
        for (const TAddress& a : addresses) {
            // The position in the array comes from the element's address, so the loop variable has
            // to stay a reference; a copy would give a meaningless difference.
            const qsizetype index = &a - addresses;
            // The other doors get positions 0, 2 and 5: a good address, a list with a comma, and a
            // line break followed by a header.
            if (&d != doors && index != 0 && index != 2 && index != 5) continue;
            SCOPED_TRACE(a.Text);
            const QString text = QString::fromUtf8(a.Text);
            // The text is encoded as a one-element array, and then the bracket at each end is cut
            // off, which leaves a quoted JSON text. A line break becomes \r\n in escaped form, so
            // the body stays valid JSON and the refusal is about the address.
            const QByteArray value = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
            // Each save from the record as stored after the one before.
            const QByteArray record = RulesWithField(logins.Read(get), d.Field, value);
            const QString before = stored();
            const THttpAnswer answer = manager.Call("POST", d.Save, d.Flag ? "{\"_parameters\":[" + record + ",false]}" : record);
            if (a.Fits) {
                EXPECT_EQ(answer.Status, 200) << answer.Body.left(300).constData();
                // The text must be stored exactly as sent, which also covers the mark for a person
                // without an address.
                EXPECT_EQ(stored(), text);
                continue;
            }
            EXPECT_EQ(answer.Status, 400) << answer.Body.left(300).constData();
            const QString error = QJsonDocument::fromJson(answer.Body).object().value(QStringLiteral("error")).toString();
            EXPECT_TRUE(error.contains(QStringLiteral("indique um só endereço"))) << error.toStdString();
            // Compared with the value read just before this save, since an earlier good address
            // may have replaced the demo's.
            EXPECT_EQ(stored(), before);
        }
    }
    // A login's e-mail is held to the same rule, in the login panel's words.
    const QByteArray login = logins.Read("TSMUserX/GetByUserEmail/" + QByteArray(kRulesTrainer).replace("@", "%40") + "/True/");
    // One address with a semicolon behind it, and one list with a comma.
    for (const char* email : {"treinador@demo.vantor;x", "treinador@demo.vantor, outro@fora.pt"}) {
        SCOPED_TRACE(email);
        const THttpAnswer refused =
            manager.Call("POST", "TSMUserX/%22SaveUserXTrainer%22/", RulesWithField(login, "FUserEmail", "\"" + QByteArray(email) + "\""));
        // This save reports its refusal inside a normal answer: the status is 200 and the result
        // carries FSuccess and FMessageX.
        EXPECT_EQ(refused.Status, 200);
        const QJsonObject answer = QJsonDocument::fromJson(refused.Result()).object();
        // The default is true, so an answer that lacks FSuccess fails the check instead of passing
        // as a refusal.
        EXPECT_FALSE(answer.value(QStringLiteral("FSuccess")).toBool(true)) << refused.Body.left(300).constData();
        EXPECT_EQ(answer.value(QStringLiteral("FMessageX")).toString(), QStringLiteral("O email indicado não é válido."));
    }
    EXPECT_EQ(RulesText(QStringLiteral("SELECT \"UserEmail\" FROM \"UserX\" WHERE lower(\"UserEmail\") LIKE 'treinador@%'")),
              QString::fromLatin1(kRulesTrainer));
}

// ---------------------------------------------------------------- kinds

// ---------------------------------------------------------------- tax numbers

// The text of the refusal an answer carries, or empty.
QString RulesError(const QByteArray& aBody) {
    // Text that is not JSON gives an empty document and so an empty string, which no expected
    // refusal equals.
    return QJsonDocument::fromJson(aBody).object().value(QStringLiteral("error")).toString();
}

// A Portuguese tax number passes its check digit on every path that keeps
// one; a number of another country is that country's to judge. Refused 400
// with the number named, the stored one kept.
TEST_F(ServerWriteRules, ATaxNumberPassesItsCheckDigitOnEveryPathThatKeepsOne) {
    TRulesLogins logins;
    const qint64 spain = RulesKey(QStringLiteral("SELECT \"Id\" FROM \"Country\" WHERE \"CountryCode\" = 'ES'"));
    ASSERT_GT(spain, 0);
    struct TNumber {
        const char* Text;
        // Selects the country set on the record before the save; when false, the country it
        // already had is used.
        bool Foreign;  // the record of Spain
        bool Kept;
    };
    // The first eight digits are weighted 9 down to 2. For 12345678 the sum is 156, which leaves 2
    // when divided by 11, so the check digit is 11 - 2 = 9 and 123456780 is wrong. 999999990 does
    // satisfy the sum, 396 being a multiple of 11, so its refusal is a rule of its own.
    const TNumber numbers[] = {
        {"501964843", false, true},
        {"123456780", false, false},    // a digit off
        {"999999990", false, false},    // the final consumer's names nobody on a record
        {"123 456 789", false, false},  // the screens keep the nine digits
        {"12345678", false, false},
        {"123456780", true, true},      // Spain's rules are not ours
        {"B12345674", true, true},
    };
    struct TDoor {
        const char* What;
        const char* Table;  // of the record's key, the first row
        QByteArray Get, Save;
        bool Flag;  // the save takes the photo flag
        const char* Field;
        // For most kinds the number and the country are in EntDoc; a prospect and the company keep
        // both in their own table.
        const char* Holder;  // the table of the number and its country
        const char* Column;
    };
    const TDoor doors[] = {
        {"member", "Member", "TSMMember/Get/", "TSMMember/%22SaveUpdate%22/", true, "FTaxPayerNumber", "EntDoc", "TaxPayerNumber"},
        {"member through the generic class", "Member", "TSMMember/Get/", "TSMEntity/%22SaveUpdate%22/", false, "FTaxPayerNumber", "EntDoc",
         "TaxPayerNumber"},
        {"company customer", "Enterpr", "TSMEnterpr/Get/", "TSMEnterpr/%22SaveUpdate%22/", false, "FTaxPayerNumber", "EntDoc",
         "TaxPayerNumber"},
        {"supplier", "Supplie", "TSMSupplie/Get/", "TSMSupplie/%22SaveUpdate%22/", false, "FTaxPayerNumber", "EntDoc", "TaxPayerNumber"},
        {"prospect", "Prospec", "TSMProspec/Get/", "TSMProspec/%22SaveUpdate%22/", false, "FTaxPayerNumber", "Prospec", "TaxPayerNumber"},
        {"the company that issues", "Company", "TSMCompany/Get/", "TSMCompany/%22SaveUpdate%22/", true, "FTaxRegistrationNr", "Company",
         "TaxRegistrationNr"},
    };
    TRawHttp& manager = logins.Of(kRulesManager);
    for (const TDoor& d : doors) {
        SCOPED_TRACE(d.What);
        const qint64 id = RulesKey(QStringLiteral("SELECT \"Id\" FROM \"%1\" ORDER BY \"Id\" LIMIT 1").arg(QLatin1String(d.Table)));
        ASSERT_GT(id, 0);
        const QString holder = QString::fromLatin1(d.Holder), column = QString::fromLatin1(d.Column);
        // The country and the number are kept as QVariant, so a NULL goes back as NULL at the end
        // and not as 0 or an empty text.
        const QVariant country = ScalarOnServer(QStringLiteral("SELECT \"CountryId\" FROM \"%1\" WHERE \"Id\" = ?").arg(holder), {id});
        const QVariant number = ScalarOnServer(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"Id\" = ?").arg(column, holder), {id});
        const auto stored = [&] { return RulesText(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"Id\" = ?").arg(column, holder), {id}); };
        // Written directly in the store, so that the country is in place before the save under
        // test and is not itself part of it.
        const auto setCountry = [&](const QVariant& aCountry) {
            ScalarOnServer(QStringLiteral("UPDATE main.\"%1\" SET \"CountryId\" = ? WHERE \"Id\" = ?").arg(holder), {aCountry, id});
        };
        const QByteArray get = d.Get + RulesN(id) + (d.Get.startsWith("TSMCompany") ? "/True/False/" : "/True/");
        for (const TNumber& n : numbers) {
            // Through the generic class, the kind's rule with one number of each verdict.
            if (&d == &doors[1] && &n != numbers && &n != numbers + 1) continue;
            SCOPED_TRACE(n.Text);
            // Set before the record is read, so the JSON that is posted names the same country as
            // the row.
            setCountry(n.Foreign ? QVariant(spain) : country);
            const QByteArray json = logins.Read(get);
            ASSERT_TRUE(json.startsWith('{')) << json.left(200).constData();
            const QByteArray record = RulesWithField(json, d.Field, "\"" + QByteArray(n.Text) + "\"");
            const QString before = stored();
            const THttpAnswer answer = manager.Call("POST", d.Save, d.Flag ? "{\"_parameters\":[" + record + ",false]}" : record);
            if (n.Kept) {
                EXPECT_EQ(answer.Status, 200) << answer.Body.left(300).constData();
                // Kept as sent, so a foreign number with a letter comes back unchanged.
                EXPECT_EQ(stored(), QString::fromLatin1(n.Text));
                continue;
            }
            EXPECT_EQ(answer.Status, 400) << answer.Body.left(300).constData();
            // The message repeats the number as it was typed, including blanks, as in 123 456 789.
            EXPECT_EQ(RulesError(answer.Body), QStringLiteral("O NIF %1 não é válido.").arg(QString::fromLatin1(n.Text)));
            EXPECT_EQ(stored(), before);
        }
        // As it was, for the suites that read the demo after this one.
        setCountry(country);
        // Goes straight to the store, so whatever the demo held is put back without passing the
        // rule under test.
        ScalarOnServer(QStringLiteral("UPDATE main.\"%1\" SET \"%2\" = ? WHERE \"Id\" = ?").arg(holder, column), {number, id});
    }
}

// A new member, an imported one and a prospect becoming one keep the same
// rule: refused, no member is written and the prospect stays open.
TEST_F(ServerWriteRules, ANewImportedOrConvertedMemberPassesTheTaxNumbersCheckDigit) {
    // Held to the end of the test because the typed clients below are constructed without being
    // handed a connection.
    const auto connection = SignedIn();
    const qint64 portugal = RulesKey(QStringLiteral("SELECT \"Id\" FROM \"Country\" WHERE \"CountryCode\" = 'PT'"));
    const qint64 spain = RulesKey(QStringLiteral("SELECT \"Id\" FROM \"Country\" WHERE \"CountryCode\" = 'ES'"));
    const qint64 club = RulesKey(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\""));
    for (const qint64 key : {portugal, spain, club}) ASSERT_NE(key, 0);
    // The refusal's text, empty when subscribed.
    const auto subscribe = [&](const QString& aCode, const QString& aNumber, qint64 aCountry, qint64 aProspect) -> QString {
        TObjectArena arena;
        auto* m = arena.Make<TMember>();
        m->SetName(QStringLiteral("Cliente %1").arg(aCode));
        m->SetEntityTypeId(int(TEntityType::etMember));
        m->SetCustomCod(aCode);
        m->SetTaxPayerNumber(aNumber);
        // Builds a link: an object of the linked class with nothing but its key set. It is
        // generic, so one lambda serves payment term, mechanism, country and club.
        const auto ref = [&](auto* aObject, qint64 aId) {
            aObject->SetId(aId);
            return aObject;
        };
        m->SetPayTermId(ref(arena.Make<TPayTerm>(), RulesKey(QStringLiteral("SELECT MIN(\"Id\") FROM \"PayTerm\""))));
        m->SetPayMechId(ref(arena.Make<TPayMech>(), RulesKey(QStringLiteral("SELECT MIN(\"Id\") FROM \"PayMech\""))));
        m->SetCountryId(ref(arena.Make<TCountry>(), aCountry));
        m->SetClubId(ref(arena.Make<TClub>(), club));
        try {
            const auto answer = TDBClientMember().Subscribe(m, TDateTime::Today(), TDBList<TEnt_Pro>(), 0, qint32(aProspect));
            // Three outcomes: a fixed text when there is no answer, an empty text for success, and
            // the server's message for a refusal inside the answer. The fixed text keeps a missing
            // answer from passing as success.
            return !answer ? QStringLiteral("sem resposta") : answer->Success() ? QString() : answer->MessageX();
        } catch (const TDSRestProtocolException& e) {
            // A refusal that arrives as an HTTP error has to be a 400, and its message is taken
            // from the JSON body, so callers compare one text whichever way it came.
            EXPECT_EQ(e.Status(), 400);
            return RulesError(e.ResponseText().toUtf8());
        }
    };
    // The code is unique to each case, so the count is 1 for a subscribed member and 0 when
    // nothing was written.
    const auto members = [](const QString& aCode) {
        return RulesKey(QStringLiteral("SELECT COUNT(*) FROM \"Custom\" WHERE \"CustomCod\" = ?"), {aCode});
    };
    struct TCase {
        const char* Code;
        const char* Number;
        bool Foreign;
        // A null pointer means success, since the case then expects an empty text and one member.
        const char* Refusal;  // none: subscribed
    };
    const TCase cases[] = {
        {"NIF01", "501964843", false, nullptr},
        {"NIF02", "", false, nullptr},  // the final consumer
        {"NIF03", "501964840", false, "O NIF 501964840 não é válido."},
        {"NIF04", "999999990", false, "O NIF 999999990 não é válido."},
        {"NIF05", "X1234567L", true, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        const QString code = QString::fromLatin1(c.Code);
        const QString said = subscribe(code, QString::fromLatin1(c.Number), c.Foreign ? spain : portugal, 0);
        EXPECT_EQ(said, c.Refusal ? QString::fromUtf8(c.Refusal) : QString());
        // Checked apart from the message, because a refusal could be reported after a row had been
        // written.
        EXPECT_EQ(members(code), c.Refusal ? 0 : 1);
    }

    // The member import refuses such a row as the save would, and imports the rest.
    {
        TObjectArena rows;
        TDBList<TMemberForImport> file;
        // The first number is good: the weighted sum of 50678901 is 207, which leaves 9, and 11 -
        // 9 = 2. The second ends in 0 where 2 is due, and the third is the good one with blanks in
        // it.
        const char* const numbers[] = {"506789012", "506789010", "506 789 012"};
        for (int i = 0; i < 3; ++i) {
            auto* row = rows.Make<TMemberForImport>();
            // Numbered from 1; the answer names the refused rows by these numbers.
            row->SetId(i + 1);
            row->SetCustomCod(QStringLiteral("NIFI%1").arg(i + 1));
            row->SetName(QStringLiteral("Importado com NIF %1").arg(i + 1));
            row->SetTaxPayerNumber(QString::fromLatin1(numbers[i]));
            file.Add(row);
        }
        const auto answer = TDBClientMember().ImportMember(qint32(club), file);
        ASSERT_TRUE(answer && answer->Success()) << (answer ? answer->MessageX().toStdString() : std::string());
        // The import as a whole succeeds although two of its three rows were refused, so the
        // refusals show only in this list.
        EXPECT_EQ(answer->MessageX(), QStringLiteral("2,3")) << "the rows refused";
        EXPECT_EQ(members(QStringLiteral("NIFI1")), 1);
        EXPECT_EQ(members(QStringLiteral("NIFI2")) + members(QStringLiteral("NIFI3")), 0);
    }

    // A prospect brought into the member editor with a number a digit off.
    TObjectArena arena;
    auto* prospect = arena.Make<TProspec>();
    prospect->SetName(QStringLiteral("Prospeto com NIF"));
    auto* home = arena.Make<TClub>();
    home->SetId(club);
    prospect->SetClubId(home);
    // A salesman object without a key is passed, not a null link.
    prospect->SetSalemanId(arena.Make<TSaleMan>());
    const auto saved = TDBClientProspec().SaveUpdateV2(prospect);
    ASSERT_TRUE(saved && saved->Success()) << (saved ? saved->MessageX().toStdString() : std::string());
    const qint64 id = saved->Id();
    const auto state = [&] { return RulesKey(QStringLiteral("SELECT \"ProspectStatusId\" FROM \"Prospec\" WHERE \"Id\" = ?"), {id}); };
    // Read from the store rather than assumed, so the test does not depend on which status a new
    // prospect is given.
    const qint64 open = state();
    EXPECT_EQ(subscribe(QStringLiteral("NIFP1"), QStringLiteral("123456780"), portugal, id), QStringLiteral("O NIF 123456780 não é válido."));
    EXPECT_EQ(members(QStringLiteral("NIFP1")), 0);
    EXPECT_EQ(state(), open) << "the prospect is not won by a refused subscription";
    // The same code and prospect as the refused attempt, now with the right check digit 9. It can
    // succeed only if that attempt left neither a member nor a changed prospect behind.
    EXPECT_EQ(subscribe(QStringLiteral("NIFP1"), QStringLiteral("123456789"), portugal, id), QString());
    EXPECT_EQ(RulesText(QStringLiteral("SELECT d.\"TaxPayerNumber\" FROM \"EntDoc\" d JOIN \"Custom\" c ON c.\"Id\" = d.\"Id\" WHERE c.\"CustomCod\" = 'NIFP1'")),
              QStringLiteral("123456789"));
    EXPECT_EQ(state(), int(TProspectStatus::psWin));
}

// Every kind of person through every class that can write it, by a login
// whose role may edit that kind and by one whose role may not.
TEST_F(ServerWriteRules, AKindIsWrittenThroughAnyClassOnlyWithItsEditorsPermission) {
    TRulesLogins logins;
    struct TKind {
        const char* What;
        const char* Table;
        QByteArray Get;        // the kind's own Get, up to the key
        QByteArray Save;       // its own SaveUpdate
        bool SaveWithFlag;     // the member's takes the photo flag
        QByteArray Delete;     // its own Delete (none for members)
        // Must differ from Without in what it may edit; the pair makes the permission the one
        // thing that varies between two identical requests.
        const char* With;      // a login allowed to edit the kind
        const char* Without;   // one that is not
    };
    const TKind kinds[] = {
        {"member", "Member", "TSMMember/Get/", "TSMMember/%22SaveUpdate%22/", true, {}, kRulesSales, kRulesTrainer},
        {"prospect", "Prospec", "TSMProspec/Get/", "TSMProspec/%22SaveUpdate%22/", false, "TSMProspec/%22Delete%22/", kRulesSales, kRulesTrainer},
        {"company", "Enterpr", "TSMEnterpr/Get/", "TSMEnterpr/%22SaveUpdate%22/", false, "TSMEnterpr/%22Delete%22/", kRulesSales, kRulesTrainer},
        {"staff", "Staff", "TSMStaff/Get/", "TSMStaff/%22SaveUpdate%22/", false, "TSMStaff/%22Delete%22/", kRulesManager, kRulesSales},
        {"salesman", "SaleMan", "TSMSaleMan/Get/", "TSMSaleMan/%22SaveUpdate%22/", false, "TSMSaleMan/%22Delete%22/", kRulesManager, kRulesSales},
        {"supplier", "Supplie", "TSMSupplie/Get/", "TSMSupplie/%22SaveUpdate%22/", false, "TSMSupplie/%22Delete%22/", kRulesManager, kRulesSales},
    };
    const QByteArray entitySave = "TSMEntity/%22SaveUpdate%22/", entityDelete = "TSMEntity/%22Delete%22/";
    for (const TKind& k : kinds) {
        SCOPED_TRACE(k.What);
        // The highest key, read from the table of the kind itself. The delete at the end may
        // really remove this person, so nothing after it relies on the row.
        const qint64 id = RulesKey(QStringLiteral("SELECT \"Id\" FROM \"%1\" ORDER BY \"Id\" DESC LIMIT 1").arg(QLatin1String(k.Table)));
        ASSERT_GT(id, 0);
        const auto name = [&] { return RulesText(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {id}); };
        // Looks in Entity, the table shared by all kinds, so it holds for a delete through either
        // class.
        const auto exists = [&] { return RulesKey(QStringLiteral("SELECT count(*) FROM \"Entity\" WHERE \"Id\" = ?"), {id}) == 1; };
        // This copy is used for the deletes only; the saves read the record again.
        const QByteArray json = logins.Read(k.Get + RulesN(id) + "/True/");
        ASSERT_TRUE(json.startsWith('{')) << json.left(200).constData();
        struct TDoor {
            QByteArray Path;
            bool Flag;
        };
        // The kind's own class and then the generic one, which takes the bare record.
        const TDoor saves[] = {{k.Save, k.SaveWithFlag}, {entitySave, false}};
        int n = 0;
        for (const TDoor& door : saves) {
            SCOPED_TRACE(door.Path.constData());
            const QString stored = name();
            // The number makes each name new: "Alterado 1 staff" through the first door, "Alterado
            // 2 staff" through the second. With one name for both, a second save that did nothing
            // would pass.
            const QString changed = QStringLiteral("Alterado %1 %2").arg(++n).arg(QString::fromLatin1(k.What));
            // Each save from the record as stored after the one before.
            const QByteArray record = RulesWithField(logins.Read(k.Get + RulesN(id) + "/True/"), "FName", "\"" + changed.toUtf8() + "\"");
            const QByteArray body = door.Flag ? "{\"_parameters\":[" + record + ",false]}" : record;
            // The refused login goes first. In the other order the name would already be changed
            // and the check below could not tell a refused write from an accepted one.
            const THttpAnswer refused = logins.Of(k.Without).Call("POST", door.Path, body);
            EXPECT_EQ(refused.Status, 403) << refused.Body.left(300).constData();
            EXPECT_TRUE(refused.Body.contains("Acesso negado")) << refused.Body.left(300).constData();
            EXPECT_EQ(name(), stored);
            const THttpAnswer saved = logins.Of(k.With).Call("POST", door.Path, body);
            EXPECT_EQ(saved.Status, 200) << saved.Body.left(300).constData();
            EXPECT_EQ(name(), changed);
        }
        QList<QByteArray> deletes{entityDelete};
        // Members have no Delete of their own in the table above, so for them only the generic
        // class is tried.
        if (!k.Delete.isEmpty()) deletes << k.Delete;
        for (const QByteArray& door : deletes) {
            SCOPED_TRACE(door.constData());
            // The JSON dates from before the two saves above, yet the answer must be 403, so the
            // permission has to be what decides here.
            const THttpAnswer refused = logins.Of(k.Without).Call("POST", door, json);
            EXPECT_EQ(refused.Status, 403) << refused.Body.left(300).constData();
            EXPECT_TRUE(exists());
        }
        // Allowed, a delete may still be refused for what refers to the person, never for the permission.
        const THttpAnswer allowed = logins.Of(k.With).Call("POST", entityDelete, json);
        // The status is left open otherwise, because related rows may or may not stand in the way
        // for each kind.
        EXPECT_NE(allowed.Status, 403) << allowed.Body.left(300).constData();
    }
}

// A person's address and cards are written with the person's permission, through their own classes too.
TEST_F(ServerWriteRules, APersonsAddressAndCardsNeedThePersonsPermission) {
    TRulesLogins logins;
    // OFFSET 1 takes the second member, not the first one that other tests here save.
    const qint64 member = RulesKey(QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1 OFFSET 1"));
    qint64 address = RulesKey(QStringLiteral("SELECT \"AddressIdBi\" FROM \"Entity\" WHERE \"Id\" = ?"), {member});
    // A NULL link reads as 0, and then an address is created with a key of the test's own and
    // linked to the member.
    if (address <= 0) {
        address = 990101;
        ScalarOnServer(QStringLiteral("INSERT INTO main.\"Address\" (\"Id\", \"AddressDetail\", \"RecVersion\") VALUES (?, 'Rua A', 0)"), {address});
        ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"AddressIdBi\" = ? WHERE \"Id\" = ?"), {address, member});
    }
    // The card is inserted for this member so that the test knows its key and number without
    // relying on the demo.
    ScalarOnServer(QStringLiteral("INSERT INTO main.\"Ident\" (\"Id\", \"CardNumber\", \"CheckFingerPrint\", \"Sponsor\", \"RecVersion\", \"EntityId\") "
                                  "VALUES (990102, 'C-990102', 0, 0, 0, ?)"),
                   {member});
    const QByteArray addressJson = logins.Read("TSMAddress/Get/" + RulesN(address) + "/");
    const QByteArray cardJson = logins.Read("TSMIdent/Get/990102/True/");
    const auto detail = [&] { return RulesText(QStringLiteral("SELECT \"AddressDetail\" FROM \"Address\" WHERE \"Id\" = ?"), {address}); };
    const auto card = [] { return RulesText(QStringLiteral("SELECT \"CardNumber\" FROM \"Ident\" WHERE \"Id\" = 990102")); };
    const QString detailBefore = detail();
    // The bodies are built once and used first by the refused login and then by the allowed one.
    const QByteArray newAddress = RulesWithField(addressJson, "FAddressDetail", "\"Rua Nova 2\"");
    const QByteArray newCard = RulesWithField(cardJson, "FCardNumber", "\"C-NOVO\"");
    struct TCase {
        const char* Who;
        QByteArray Path, Body;
        int Status;
    };
    const TCase cases[] = {
        {kRulesTrainer, "TSMAddress/%22SaveUpdate%22/", newAddress, 403}, {kRulesTrainer, "TSMAddress/%22Delete%22/", addressJson, 403},
        {kRulesTrainer, "TSMIdent/%22SaveUpdate%22/", newCard, 403},      {kRulesTrainer, "TSMIdent/%22Delete%22/", cardJson, 403},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path.constData());
        EXPECT_EQ(logins.Of(c.Who).Call("POST", c.Path, c.Body).Status, c.Status);
        // Address and card are both compared after each case, whichever one the request was about.
        EXPECT_EQ(detail(), detailBefore);
        EXPECT_EQ(card(), QStringLiteral("C-990102"));
    }
    // Same body and same path as the trainer's refused save, so only the login explains the
    // different result. It works with the JSON read at the start because the refusals left the row
    // as it was.
    EXPECT_EQ(logins.Of(kRulesSales).Call("POST", "TSMAddress/%22SaveUpdate%22/", newAddress).Status, 200);
    EXPECT_EQ(detail(), QStringLiteral("Rua Nova 2"));
    EXPECT_EQ(logins.Of(kRulesSales).Call("POST", "TSMIdent/%22SaveUpdate%22/", newCard).Status, 200);
    EXPECT_EQ(card(), QStringLiteral("C-NOVO"));
}

// ---------------------------------------------------------------- anonymisation

TEST_F(ServerWriteRules, AnAnonymisedPersonStaysAnonymousThroughEveryClass) {
    TRulesLogins logins;
    // The member is found through the login, so that both belong to one person and anonymising the
    // member must reach the login too.
    const qint64 member = RulesKey(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = 'socio@demo.vantor'"));
    const qint64 login = RulesKey(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = 'socio@demo.vantor'"));
    const qint64 prospect = RulesKey(QStringLiteral("SELECT \"Id\" FROM \"Prospec\" ORDER BY \"Id\" LIMIT 1"));
    ASSERT_GT(member, 0);
    ASSERT_GT(prospect, 0);
    // The member came from the prospect, holds a card, an address and a contract, and has mail waiting.
    ScalarOnServer(QStringLiteral("UPDATE main.\"Member\" SET \"ProspecId\" = ? WHERE \"Id\" = ?"), {prospect, member});
    ScalarOnServer(QStringLiteral("UPDATE main.\"Prospec\" SET \"TaxPayerNumber\" = '123456789' WHERE \"Id\" = ?"), {prospect});
    // The key is fixed because the expected text further down contains it, in ANON990001.
    ScalarOnServer(QStringLiteral("INSERT INTO main.\"Ident\" (\"Id\", \"CardNumber\", \"CheckFingerPrint\", \"Sponsor\", \"RecVersion\", \"EntityId\") "
                                  "VALUES (990001, 'C-990001', 0, 0, 0, ?)"),
                   {member});
    qint64 address = RulesKey(QStringLiteral("SELECT \"AddressIdBi\" FROM \"Entity\" WHERE \"Id\" = ?"), {member});
    if (address <= 0) {
        address = 990002;
        ScalarOnServer(QStringLiteral("INSERT INTO main.\"Address\" (\"Id\", \"RecVersion\") VALUES (?, 0)"), {address});
        ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"AddressIdBi\" = ? WHERE \"Id\" = ?"), {address, member});
    }
    // Runs whether the address existed or was just created, so there is known text that has to
    // disappear.
    ScalarOnServer(QStringLiteral("UPDATE main.\"Address\" SET \"AddressDetail\" = 'Rua das Flores 1', \"City\" = 'Braga' WHERE \"Id\" = ?"), {address});
    // A note kept as the desktop keeps it: UTF-16.
    const QString note = QStringLiteral("Alergia à penicilina — não esquecer");
    // Bound as bytes, not as text, so the column receives the UTF-16 little-endian encoding
    // unchanged. The note has accents and a dash, which would come out wrong if it were read in
    // another encoding.
    ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"Note\" = ? WHERE \"Id\" = ?"),
                   {QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(note)), member});
    TRawHttp& manager = logins.Of(kRulesManager);
    // Makes a contract while the person still has her name, so that there is a snapshot for the
    // anonymisation to change.
    ASSERT_EQ(manager.Call("GET", "TSMContrac/SaveContrac/" + RulesN(member) + "/1/0/0/0/").Status, 200);
    const QString email = RulesText(QStringLiteral("SELECT \"Email\" FROM \"Entity\" WHERE \"Id\" = ?"), {member});
    // With an empty address the mail below would have no recipient to be recognised by.
    ASSERT_FALSE(email.isEmpty());
    const QString mail = QDir(OutboxFolder()).filePath(QStringLiteral("zz-test-anonimo.eml"));
    {
        QFile f(mail);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A minimal message: two headers, the empty line that ends them, and a body. The inner
        // scope closes the file before the server is asked to deal with it.
        f.write("To: " + email.toUtf8() + "\r\nSubject: Quotas\r\n\r\nOla\r\n");
    }

    // The export reads the note in its own encoding; a purpose over 255 characters is refused and logs nothing.
    const THttpAnswer exported = manager.Call("GET", "TSMGDPRExport/GetExportMemberData/" + RulesN(member) + "/Pedido%20do%20titular/");
    ASSERT_EQ(exported.Status, 200) << exported.Body.left(300).constData();
    EXPECT_TRUE(QString::fromUtf8(QJsonDocument::fromJson(exported.Body).toJson()).contains(note)) << exported.Body.left(600).constData();
    const qint64 logs = RulesKey(QStringLiteral("SELECT count(*) FROM \"GDPRLog\""));
    for (const char* method : {"GetExportMemberData", "AnonymizeMemberData"}) {
        // 256 letters are one more than the limit. Both methods are tried, and the checks below
        // show that neither logged anything nor anonymised the member.
        const THttpAnswer tooLong = manager.Call("GET", "TSMGDPRExport/" + QByteArray(method) + "/" + RulesN(member) + "/" + QByteArray(256, 'm') + "/");
        EXPECT_EQ(tooLong.Status, 400) << method << tooLong.Body.constData();
        EXPECT_TRUE(tooLong.Body.contains("255")) << tooLong.Body.constData();
    }
    EXPECT_EQ(RulesKey(QStringLiteral("SELECT count(*) FROM \"GDPRLog\"")), logs);
    EXPECT_EQ(RulesKey(QStringLiteral("SELECT \"Anonymized\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}), 0);

    // What a client read before holds the person's data.
    const QByteArray memberJson = logins.Read("TSMMember/Get/" + RulesN(member) + "/True/");
    // Member, entity, address, card, login and prospect have to be read now. After the
    // anonymisation these reads would no longer hold the data the test tries to put back.
    const QByteArray entityJson = logins.Read("TSMEntity/Get/" + RulesN(member) + "/True/");
    const QByteArray addressJson = logins.Read("TSMAddress/Get/" + RulesN(address) + "/");
    const QByteArray cardJson = logins.Read("TSMIdent/Get/990001/True/");
    const QByteArray loginJson = logins.Read("TSMUserX/Get/" + RulesN(login) + "/True/");
    const QByteArray prospectJson = logins.Read("TSMProspec/Get/" + RulesN(prospect) + "/True/");

    const THttpAnswer done = manager.Call("GET", "TSMGDPRExport/AnonymizeMemberData/" + RulesN(member) + "/Pedido%20do%20titular/");
    ASSERT_EQ(done.Status, 200) << done.Body.constData();
    ASSERT_TRUE(done.Body.contains("\"FSuccess\":true")) << done.Body.constData();

    // Every copy went with it: the prospect, the login, the card, the contract's snapshot, the waiting mail.
    const auto anonymous = [&] {
        // Joins every place a copy was kept into one line, with | between the values. coalesce
        // turns a cleared NULL into an empty text, since a single NULL would blank the whole part.
        // The last part counts contracts whose name is not the anonymous one, so 0 is what is
        // wanted.
        return RulesText(QStringLiteral("SELECT e.\"Name\" || '|' || coalesce(e.\"Email\", '') || '|' || coalesce(a.\"AddressDetail\", '') || '|' || "
                                     "coalesce(a.\"City\", '') FROM \"Entity\" e JOIN \"Address\" a ON a.\"Id\" = e.\"AddressIdBi\" WHERE e.\"Id\" = ?"),
                      {member}) +
               RulesText(QStringLiteral("SELECT '|' || \"CardNumber\" FROM \"Ident\" WHERE \"Id\" = 990001")) +
               RulesText(QStringLiteral("SELECT '|' || \"UserEmail\" || '|' || \"UserName\" FROM \"UserX\" WHERE \"Id\" = ?"), {login}) +
               RulesText(QStringLiteral("SELECT '|' || e.\"Name\" || '|' || coalesce(p.\"TaxPayerNumber\", '') || '|' || e.\"Anonymized\" "
                                     "FROM \"Entity\" e JOIN \"Prospec\" p ON p.\"Id\" = e.\"Id\" WHERE e.\"Id\" = ?"),
                      {prospect}) +
               RulesText(QStringLiteral("SELECT '|' || count(*) FROM \"Contrac\" WHERE \"EntityId\" = ? AND coalesce(\"Name\", '') <> ?"),
                      {member, QStringLiteral("Anónimo %1").arg(member)});
    };
    // For a member with key 12 the first part is "Anónimo 12|||": the name, then empty e-mail,
    // street and city. The login and the prospect use their own keys, and the 1 after the
    // prospect's empty tax number is its Anonymized flag.
    const QString expected = QStringLiteral("Anónimo %1|||").arg(member) + QStringLiteral("|ANON990001") +
                             QStringLiteral("|anonimo%1@anonimizado.invalid|anonimo%1").arg(login) +
                             QStringLiteral("|Anónimo %1||1").arg(prospect) + QStringLiteral("|0");
    EXPECT_EQ(anonymous(), expected);
    // The mail was addressed to the old e-mail, so leaving the file would keep that address and
    // still send to it.
    EXPECT_FALSE(QFile::exists(mail));

    // No class puts the data back.
    const QByteArray after = logins.Read("TSMEntity/Get/" + RulesN(member) + "/True/");
    struct TDoor {
        const char* What;
        QByteArray Path, Body;
    };
    // Two sorts of body: the old JSON read before, and the current record with a single field
    // changed. The second sort shows that the refusal is not merely for an outdated record. For
    // the new card the key is set to 0 and the number replaced, so no existing card is named.
    const TDoor doors[] = {
        {"the member's class", "TSMMember/%22SaveUpdate%22/", "{\"_parameters\":[" + memberJson + ",false]}"},
        {"the generic class", "TSMEntity/%22SaveUpdate%22/", entityJson},
        {"the flag set back", "TSMEntity/%22SaveUpdate%22/", RulesWithField(after, "FAnonymized", "0")},
        {"a phone alone", "TSMEntity/%22SaveUpdate%22/", RulesWithField(after, "FCellPhone", "\"912345678\"")},
        {"the address", "TSMAddress/%22SaveUpdate%22/", addressJson},
        {"the card", "TSMIdent/%22SaveUpdate%22/", cardJson},
        {"a new card", "TSMIdent/%22SaveUpdate%22/", RulesWithField(RulesWithField(cardJson, "FId", "0"), "FCardNumber", "\"C-NOVO\"")},
        {"the login", "TSMUserX/%22SaveUserXMember%22/", loginJson},
        {"the prospect it came from", "TSMProspec/%22SaveUpdate%22/", prospectJson},
    };
    for (const TDoor& d : doors) {
        SCOPED_TRACE(d.What);
        const THttpAnswer a = manager.Call("POST", d.Path, d.Body);
        // 409 and not 400: the body can be read, but it conflicts with the state of the person.
        EXPECT_EQ(a.Status, 409) << a.Body.left(300).constData();
        EXPECT_EQ(QJsonDocument::fromJson(a.Body).object().value(QStringLiteral("error")).toString(),
                  QStringLiteral("O cliente foi anonimizado; os dados pessoais não podem ser repostos."));
        EXPECT_EQ(anonymous(), expected);
    }
    // What carries no personal data is saved as usual, and so is a new contract of what is left.
    const qint64 flag = RulesKey(QStringLiteral("SELECT \"NotSendMail\" FROM \"Entity\" WHERE \"Id\" = ?"), {member});
    // 1 - flag turns 0 into 1 and 1 into 0, so the save always changes something and the check
    // after it proves that it was stored.
    EXPECT_EQ(manager.Call("POST", "TSMEntity/%22SaveUpdate%22/", RulesWithField(after, "FNotSendMail", RulesN(1 - flag))).Status, 200);
    EXPECT_EQ(RulesKey(QStringLiteral("SELECT \"NotSendMail\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}), 1 - flag);
    // Read again because the save above changed the row; the earlier copy would be out of date.
    const QByteArray memberAfter = logins.Read("TSMMember/Get/" + RulesN(member) + "/True/");
    EXPECT_EQ(manager.Call("POST", "TSMMember/%22SaveUpdate%22/", "{\"_parameters\":[" + memberAfter + ",false]}").Status, 200);
    EXPECT_EQ(manager.Call("GET", "TSMContrac/SaveContrac/" + RulesN(member) + "/1/0/0/0/").Status, 200);
    // The new contract is covered too: were it made with any other name, the count at the end of
    // the line would no longer be 0.
    EXPECT_EQ(anonymous(), expected);
}

// A save that names a photo deleted meanwhile is the client's mistake, named.
TEST_F(ServerWriteRules, ASaveNamingADeletedPhotoIs400) {
    TRulesLogins logins;
    // Without photo or thumbnail of her own, the member has no other photo link that could play a
    // part. A member with either one is passed over.
    const qint64 member = RulesKey(QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                                                "WHERE e.\"EntityPhotoId\" IS NULL AND e.\"EntityPhotoIdTN\" IS NULL ORDER BY m.\"Id\" DESC LIMIT 1"));
    ASSERT_GT(member, 0);
    ScalarOnServer(QStringLiteral("INSERT INTO main.\"Photo\" (\"Id\", \"Photo\", \"RecVersion\") VALUES (990003, x'00', 0)"));
    const QByteArray json = logins.Read("TSMEntity/Get/" + RulesN(member) + "/True/");
    // A link as JSON: the class name taken from the class's own metadata, and the key. The row
    // behind it is gone by the time the save is sent.
    const QByteArray photo = "{\"$type\":\"" + TPhoto::StaticMeta.QualifiedName().toUtf8() + "\",\"FId\":990003}";
    ScalarOnServer(QStringLiteral("DELETE FROM main.\"Photo\" WHERE \"Id\" = 990003"));
    const QString before = RulesText(QStringLiteral("SELECT \"RecVersion\" FROM \"Entity\" WHERE \"Id\" = ?"), {member});
    const THttpAnswer a = logins.Of(kRulesManager).Call("POST", "TSMEntity/%22SaveUpdate%22/", RulesWithField(json, "FEntityPhotoId", photo));
    EXPECT_EQ(a.Status, 400) << a.Body.constData();
    // The message has to name the missing key, so that the client can tell which link is wrong.
    EXPECT_TRUE(a.Body.contains("990003")) << a.Body.constData();
    // An unchanged version shows that nothing of the record was saved, not only that the photo
    // link was left out.
    EXPECT_EQ(RulesText(QStringLiteral("SELECT \"RecVersion\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}), before);
}

// ---------------------------------------------------------------- issued documents

TEST_F(ServerWriteRules, NothingThatHangsOffAnIssuedDocumentChanges) {
    TRulesLogins logins;
    TRawHttp& manager = logins.Of(kRulesManager);
    const qint64 type = RulesKey(QStringLiteral("SELECT \"Id\" FROM \"DocSett\" WHERE \"Enabled\" = 1 AND \"Id\" > 0 ORDER BY \"Id\" LIMIT 1"));
    const qint64 series = RulesKey(QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"Enabled\" = 1 ORDER BY \"Id\" LIMIT 1"));
    // The company has to be the one the series belongs to, as it goes into the path of the sale.
    const qint64 company = RulesKey(QStringLiteral("SELECT \"CompanyId\" FROM \"DocSct\" WHERE \"Id\" = ?"), {series});
    const qint64 account = RulesKey(QStringLiteral("SELECT \"Id\" FROM \"Account\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 payMech = RulesKey(QStringLiteral("SELECT \"Id\" FROM \"PayMech\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 salesman = RulesKey(QStringLiteral("SELECT \"Id\" FROM \"SaleMan\" ORDER BY \"Id\" LIMIT 1"));
    // The till's mechanisms have negative keys.
    ASSERT_TRUE(type > 0 && series > 0 && company > 0 && account > 0 && payMech != 0 && salesman > 0);

    const qint64 tax = RulesKey(QStringLiteral("SELECT \"Id\" FROM \"Tax\" WHERE \"TaxPercente\" = 23"));
    // The fixed GUID is how the test finds the document again, as the query on Documen below does.
    const QByteArray body = SaleAndPaymentBody({type, series, account, payMech, tax}, QStringLiteral("{00000000-0000-0000-0000-000000990010}"));
    const THttpAnswer issued = manager.Call("POST", "TSMInvoice/%22SaveInvoiceAndPayment%22/" + RulesN(company) + "/", body);
    ASSERT_EQ(issued.Status, 200) << issued.Body.constData();
    // Status 200 is not enough: this class also reports refusals with 200 and FSuccess false.
    ASSERT_TRUE(issued.Body.contains("\"FSuccess\":true")) << issued.Body.constData();
    const qint64 id = RulesKey(QStringLiteral("SELECT \"Id\" FROM \"Documen\" WHERE \"Guid\" = '{00000000-0000-0000-0000-000000990010}'"));
    const QString number = RulesText(QStringLiteral("SELECT \"DocumentNo\" FROM \"Documen\" WHERE \"Id\" = ?"), {id});
    // The payment is found by its description, which holds the document's number; no key is used
    // to link them here.
    const qint64 movement = RulesKey(QStringLiteral("SELECT \"Id\" FROM \"AccMov\" WHERE \"Description\" = ?"), {number});
    const qint64 address = RulesKey(QStringLiteral("SELECT a.\"AddressIdCp\" FROM \"DocAdds\" a JOIN \"Documen\" d ON d.\"DocAddsId\" = a.\"Id\" "
                                                "WHERE d.\"Id\" = ?"),
                                 {id});
    // A key that was not found reads as 0 and makes the product 0, so one check covers all three.
    ASSERT_GT(id * movement * address, 0);

    // Joins the document's number, status and total, the count and sum of its lines, the same for
    // its payments, and the printed address. A line or payment that was added, removed or altered
    // in amount shows up in this text.
    const auto state = [&] {
        return RulesText(QStringLiteral("SELECT \"DocumentNo\" || '|' || \"StatusId\" || '|' || \"GrossTotal\" FROM \"Documen\" WHERE \"Id\" = ?"), {id}) +
               RulesText(QStringLiteral("SELECT '|' || count(*) || '|' || sum(\"NetTotal\") FROM \"InvItem\" WHERE \"InvoiceId\" = ?"), {id}) +
               RulesText(QStringLiteral("SELECT '|' || count(*) || '|' || sum(\"Credit\") FROM \"AccMov\" WHERE \"Description\" = ?"), {number}) +
               RulesText(QStringLiteral("SELECT '|' || \"AddressDetail\" FROM \"Address\" WHERE \"Id\" = ?"), {address});
    };
    const QString before = state();
    const QByteArray movementJson = logins.Read("TSMAccMov/Get/" + RulesN(movement) + "/");
    const QByteArray addressJson = logins.Read("TSMAddress/Get/" + RulesN(address) + "/");
    const QByteArray invoiceJson = logins.Read("TSMInvoice/Get/" + RulesN(id) + "/");
    struct TCase {
        const char* What;
        QByteArray Path, Body;
        // The payment and the address answer 409. The invoice's own delete and save answer 200 and
        // put the refusal in the result, which the loop checks apart.
        int Status;
        const char* Says;
    };
    // The bodies start from what is stored and change at most one field, so it is the issued
    // document that stands in the way. The last case sends 51 characters where 50 are allowed and
    // has no body, which makes it a GET.
    const TCase cases[] = {
        {"its payment changed", "TSMAccMov/%22SaveUpdate%22/", RulesWithField(movementJson, "FCredit", "99"), 409, "já foi emitido"},
        {"its payment deleted", "TSMAccMov/%22Delete%22/", movementJson, 409, "já foi emitido"},
        {"its printed address changed", "TSMAddress/%22SaveUpdate%22/", RulesWithField(addressJson, "FAddressDetail", "\"Outra\""), 409,
         "já foi emitido"},
        {"its printed address deleted", "TSMAddress/%22Delete%22/", addressJson, 409, "já foi emitido"},
        {"the document deleted", "TSMInvoice/%22Delete%22/", invoiceJson, 200, "pode ser anulado"},
        {"the document saved again", "TSMInvoice/%22SaveInvoice%22/" + RulesN(company) + "/", "{\"_parameters\":[" + invoiceJson + ",false,false]}",
         200, "não pode ser alterado"},
        {"a cancellation reason too long", "TSMInvoice/CancelInvoice/" + RulesN(company) + "/" + RulesN(id) + "/" + QByteArray(51, 'r') + "/", {}, 400,
         "no máximo 50"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const THttpAnswer a = manager.Call(c.Body.isEmpty() ? "GET" : "POST", c.Path, c.Body);
        EXPECT_EQ(a.Status, c.Status) << a.Body.left(300).constData();
        // Parsed and written out again, so accented letters are found even when the answer has
        // them as escapes.
        EXPECT_TRUE(QJsonDocument::fromJson(a.Body).toJson().contains(c.Says)) << a.Body.left(300).constData();
        if (c.Status == 200) {
            EXPECT_TRUE(a.Body.contains("\"FSuccess\":false")) << a.Body.left(300).constData();
        }
        EXPECT_EQ(state(), before);
    }
    // Who is credited with the sale is not part of what was issued.
    const THttpAnswer credited = manager.Call("GET", "TSMInvItem/UpdateEntities/" + RulesN(salesman) + "/-9999997/-9999997/" + RulesN(id) + "/");
    EXPECT_EQ(credited.Status, 200) << credited.Body.constData();
    EXPECT_TRUE(credited.Body.contains("\"FSuccess\":true")) << credited.Body.constData();
    // Proves that the change reached the line; the state text leaves the salesman out, so it
    // cannot show this.
    EXPECT_EQ(RulesKey(QStringLiteral("SELECT \"SaleManId\" FROM \"InvItem\" WHERE \"InvoiceId\" = ?"), {id}), salesman);
    EXPECT_EQ(state(), before);
    // A salesman's key that is expected not to exist: the call must report failure.
    const THttpAnswer unknown = manager.Call("GET", "TSMInvItem/UpdateEntities/999999/-9999997/-9999997/" + RulesN(id) + "/");
    EXPECT_TRUE(unknown.Body.contains("\"FSuccess\":false")) << unknown.Body.constData();
    // The correction: a cancellation.
    const THttpAnswer cancelled = manager.Call("GET", "TSMInvoice/CancelInvoice/" + RulesN(company) + "/" + RulesN(id) + "/Erro%20no%20valor/");
    // The very document that resisted each change above can be cancelled, with a reason that fits
    // the limit.
    EXPECT_TRUE(cancelled.Body.contains("\"FSuccess\":true")) << cancelled.Body.constData();
}

// ---------------------------------------------------------------- contains-searches

class ServerTextSearch : public TServerFixture {};

// A contains-search finds what a scan of the rows finds, through the
// names' and codes' full-text indexes (kept in step with every change) or
// without them (texts of one or two characters).
TEST_F(ServerTextSearch, FindsWhatAScanFindsAndFollowsChanges) {
    TRulesLogins logins;
    TRawHttp& manager = logins.Of(kRulesManager);
    // The highest key. The member is renamed twice and the test looks for her by these names.
    const qint64 member = RulesKey(QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" DESC LIMIT 1"));
    const QString code = RulesText(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {member});
    // Each rename from the member as stored after the one before.
    auto rename = [&](const QString& aName) {
        const QByteArray json = logins.Read("TSMEntity/Get/" + RulesN(member) + "/True/");
        const THttpAnswer a = manager.Call("POST", "TSMEntity/%22SaveUpdate%22/", RulesWithField(json, "FName", "\"" + aName.toUtf8() + "\""));
        // ASSERT returns from the lambda only, not from the test, and needs the lambda to return
        // nothing.
        ASSERT_EQ(a.Status, 200) << a.Body.constData();
    };
    // The ids of the members a search shows, in its order, page by page.
    auto found = [&](const QString& aText, int aColumn) {
        QList<qint64> ids;
        // The text is part of the path, so blanks and accented letters have to be percent-encoded.
        const QByteArray text = aText.toUtf8().toPercentEncoding();
        // Every page of the stored members, however many the seeds made.
        const int pages = int(RulesKey(QStringLiteral("SELECT COUNT(*) FROM \"Member\""))) / 5 + 2;
        // The bound only keeps the loop finite. With 23 members it is 23 / 5 + 2 = 6 pages, one
        // more than the five that hold them.
        for (int page = 0; page < pages; ++page) {
            const THttpAnswer a = manager.Call("POST", "TSMMember/%22GetAllByGenericFilter%22/" + text + "/" + RulesN(aColumn) +
                                                           "/0/False/5/" + RulesN(page) + "/", "[]");
            EXPECT_EQ(a.Status, 200) << a.Body.constData();
            const QJsonArray rows = QJsonDocument::fromJson(a.Result()).array();
            // JSON numbers come out as doubles, which are exact for whole numbers up to 2 to the
            // power of 53, far above these keys.
            for (const QJsonValue& r : rows) ids << qint64(r.toObject().value(QStringLiteral("FId")).toDouble());
            // Fewer than five rows means the last page. When the matches are a multiple of five,
            // one further page is read and comes back empty.
            if (rows.size() < 5) break;
        }
        return ids;
    };
    auto scanned = [&](const QString& aText, int aColumn) {
        // Column 2 looks in the name only; otherwise name or code will do. The number of question
        // marks has to agree with the values passed below, one or two.
        const QString holds = aColumn == 2 ? QStringLiteral("vcontains(e.\"Name\", ?)")
                                           : QStringLiteral("(vcontains(e.\"Name\", ?) OR vcontains(c.\"CustomCod\", ?))");
        QList<qint64> ids;
        // The rows are ordered by name and then by key in the inner query and joined into one
        // text, because the helper returns a single value. With no match the text is empty, and
        // SkipEmptyParts then gives an empty list instead of a single key 0.
        const QStringList rows = RulesText(QStringLiteral("SELECT group_concat(\"Id\") FROM (SELECT e.\"Id\" FROM \"Member\" m "
                                                          "JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" "
                                                          "WHERE e.\"Disabled\" = 0 AND %1 ORDER BY e.\"Name\", e.\"Id\")")
                                                .arg(holds),
                                            aColumn == 2 ? QVariantList{aText} : QVariantList{aText, aText})
                                      .split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString& r : rows) ids << r.toLongLong();
        return ids;
    };
    rename(QStringLiteral("Zélia Quintanilha Xyzq"));
    struct TCase {
        QString Text;
        int Column;  // 0: code or name; 2: name
    };
    // Covers upper and lower case, an accented letter in both cases, texts of one and two
    // characters, a piece from inside a code (four characters from the second on), a whole code,
    // and a text that is expected to match nothing.
    const TCase cases[] = {{QStringLiteral("QUINTANILHA"), 2}, {QStringLiteral("xyzq"), 0},  {QStringLiteral("zélia"), 2},
                           {QStringLiteral("ZÉLIA"), 0},       {QStringLiteral("a"), 2},     {QStringLiteral("si"), 0},
                           {QStringLiteral("silva"), 0},       {code.mid(1, 4), 0},          {code, 0},
                           {QStringLiteral("nada disto"), 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        // Lists are compared, not sets, so the order of the search and the absence of duplicates
        // across pages are checked as well.
        EXPECT_EQ(found(c.Text, c.Column), scanned(c.Text, c.Column));
    }
    // A fixed answer, because search and scan would also agree if both found nothing.
    EXPECT_EQ(found(QStringLiteral("quintanilha"), 2), QList<qint64>{member});
    // Renamed again: the old name is found no more, the new one is.
    rename(QStringLiteral("Zélia Antunes"));
    EXPECT_TRUE(found(QStringLiteral("quintanilha"), 2).isEmpty());
    EXPECT_EQ(found(QStringLiteral("antunes"), 2), scanned(QStringLiteral("antunes"), 2));
    // The comparison above would pass with two empty lists, so the renamed member is looked for by
    // key.
    EXPECT_TRUE(found(QStringLiteral("antunes"), 2).contains(member));
}

}  // namespace
