// The message templates on the stand-in: each class saved, listed and
// deleted; writes only with the templates screen's permission; a template an
// automation uses is kept; blank needed texts and texts too long are a 400
// naming the field, and so is a key no editor offers; the keys of the
// placeholder merge.

#include "ServerTestEnv.h"

#include "DB.Client.TeEmail.h"
#include "DB.Client.TeNotif.h"
#include "DB.Client.TePush.h"
#include "DB.Client.TeSms.h"
#include "DB.Client.TeTaskX.h"
#include "DB.Schema.h"
#include "Server.Messaging.h"
#include "Sys.Exceptions.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringEncoder>

#include <functional>
#include <memory>

namespace {

using namespace ServerTest;

// The tests change the signed-in manager's denied roles through Deny and count rows straight in
// the tables, so what a call reports is checked against what was stored.
class ServerTemplates : public TSignedInFixture {
protected:
    void TearDown() override {
        // A failed ASSERT between two Deny calls would otherwise leave the permission off for the
        // tests that follow. It runs before the base's TearDown.
        Deny(QString());
        TSignedInFixture::TearDown();
    }
    // Replaces the whole list of denied roles, it does not add to it; an empty text denies
    // nothing. Roles are written as "#815;".
    static void Deny(const QString& aRoles) {
        ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = 'gestor@demo.vantor'"), {aRoles});
    }
    // The table's name is put into the text because SQL cannot bind an identifier.
    static qint64 Count(const char* aTable) {
        return Key(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QString::fromLatin1(aTable)));
    }
    // The message of the exception a call throws; empty when it throws none.
    static QString Thrown(const std::function<void()>& aCall) {
        // ESysError is caught first for its own message text; other exceptions give what(). An
        // exception with an empty message would look like none at all.
        try {
            aCall();
        } catch (const ESysError& e) {
            return e.Message();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    }
};

// The fields the five classes have in common, set by name, so T needs no common base for them.
// Callers set the texts and dates afterwards.
template <typename T>
void TemplatDefaults(T& aRow) {
    // Id 0 makes the save an insert: the tests expect one more row and take the new id from the
    // answer.
    aRow.SetId(0);
    aRow.SetAdvance(0);
    aRow.SetTypeStaffId(0);
    aRow.SetTemplatTypeId(0);
    aRow.SetEnabled(1);
    aRow.SetEditableByUser(1);
}

// One class's round: its table, a filled new template, and its client's calls.
struct TTemplatRound {
    // Names the round in the trace of a failure.
    const char* Name;
    // The class's own table, where a save must add one row and a delete remove it.
    const char* Table;
    // Gives a new object on each call, held by the base class so that the five rounds fit one
    // list.
    std::function<std::unique_ptr<TDBObject>()> Make;
    // Takes the base pointer and casts it back without a check, so it must be handed an object
    // from the same round's Make.
    std::function<std::unique_ptr<TSysResponseTest>(const TDBObject*)> Save;
    // Ids only, as the rows themselves are read while the client that answered them is alive.
    std::function<QList<qint64>()> ListIds;
    // Deletes by id alone: the object sent has no other field set.
    std::function<std::unique_ptr<TSysResponseTest>(qint64)> Delete;
};

// One entry for each template class. The test runs the same steps on all of them and needs to know
// none of the types.
QList<TTemplatRound> TemplatRounds() {
    // Captured by value: the lambdas are called after this function has returned, when a reference
    // to it would dangle.
    const TDateTime now = TDateTime::Now();
    // Works on the list of any of the classes, as it only needs Id(). A missing list counts as an
    // empty one, so a failed read shows up as an id not found.
    auto ids = [](const auto& aList) {
        QList<qint64> out;
        if (aList)
            for (const auto* t : *aList) out << t->Id();
        return out;
    };
    return {
        {"SMS", "TeSms",
         [now] {
             auto t = std::make_unique<TTeSms>();
             TemplatDefaults(*t);
             t->SetTitle(QStringLiteral("Teste"));
             t->SetSmsMessage(QStringLiteral("Ola {{Entity.FirstName}}"));
             t->SetSendIn(now);
             t->SetSendUntil(now);
             return std::unique_ptr<TDBObject>(std::move(t));
         },
         [](const TDBObject* o) { return TDBClientTeSms().SaveUpdate(static_cast<const TTeSms*>(o)); },
         [ids] {
             // A named client, so that it is still there while ids goes through the rows.
             TDBClientTeSms c;
             return ids(c.GetAll(true));
         },
         [](qint64 aId) {
             TTeSms t;
             t.SetId(aId);
             return TDBClientTeSms().Delete(&t);
         }},
        {"push", "TePush",
         [now] {
             auto t = std::make_unique<TTePush>();
             TemplatDefaults(*t);
             t->SetTitle(QStringLiteral("Teste"));
             t->SetPushMessage(QStringLiteral("Nova aula"));
             t->SetSendIn(now);
             t->SetSendUntil(now);
             return std::unique_ptr<TDBObject>(std::move(t));
         },
         [](const TDBObject* o) { return TDBClientTePush().SaveUpdate(static_cast<const TTePush*>(o)); },
         [ids] {
             TDBClientTePush c;
             return ids(c.GetAll(false));
         },
         [](qint64 aId) {
             TTePush t;
             t.SetId(aId);
             return TDBClientTePush().Delete(&t);
         }},
        {"e-mail", "TeEmail",
         [now] {
             auto t = std::make_unique<TTeEmail>();
             TemplatDefaults(*t);
             t->SetTitle(QStringLiteral("Teste"));
             t->SetSubject(QStringLiteral("Assunto"));
             // The body is UTF-16, low byte first: "<p>" takes six bytes. The length has to be
             // given, since without it QByteArray would stop at the first zero byte and keep only
             // "<".
             t->SetBody(QByteArray("<\0p\0>\0", 6));
             t->SetSendIn(now);
             return std::unique_ptr<TDBObject>(std::move(t));
         },
         [](const TDBObject* o) { return TDBClientTeEmail().SaveUpdate(static_cast<const TTeEmail*>(o)); },
         [ids] {
             TDBClientTeEmail c;
             return ids(c.GetAll());
         },
         [](qint64 aId) {
             TTeEmail t;
             t.SetId(aId);
             return TDBClientTeEmail().Delete(&t);
         }},
        {"automatic notification", "TeNotif",
         [] {
             // This class and the task get no send dates, so their lambdas capture nothing.
             auto t = std::make_unique<TTeNotif>();
             TemplatDefaults(*t);
             t->SetTitle(QStringLiteral("Teste"));
             t->SetNotifyMessage(QStringLiteral("Mensagem"));
             t->SetNotifTpId(0);
             return std::unique_ptr<TDBObject>(std::move(t));
         },
         [](const TDBObject* o) { return TDBClientTeNotif().SaveUpdate(static_cast<const TTeNotif*>(o)); },
         [ids] {
             TDBClientTeNotif c;
             return ids(c.GetAll());
         },
         [](qint64 aId) {
             TTeNotif t;
             t.SetId(aId);
             return TDBClientTeNotif().Delete(&t);
         }},
        {"task", "TeTaskX",
         [] {
             auto t = std::make_unique<TTeTaskX>();
             TemplatDefaults(*t);
             // A task template has no title field here; its description takes that part, also in
             // the messages about the field.
             t->SetDescription(QStringLiteral("Ligar"));
             t->SetDeadLineTime(72);
             return std::unique_ptr<TDBObject>(std::move(t));
         },
         [](const TDBObject* o) { return TDBClientTeTaskX().SaveUpdate(static_cast<const TTeTaskX*>(o)); },
         [ids] {
             TDBClientTeTaskX c;
             return ids(c.GetAll());
         },
         [](qint64 aId) {
             TTeTaskX t;
             t.SetId(aId);
             return TDBClientTeTaskX().Delete(&t);
         }},
    };
}

// Each class goes through save, list, refusal and delete, with its table counted after each step
// that may write.
TEST_F(ServerTemplates, EachClassIsSavedListedAndDeletedOnlyWithTheTemplatesPermission) {
    for (const TTemplatRound& r : TemplatRounds()) {
        SCOPED_TRACE(r.Name);
        // Counts are compared with this one, not with fixed numbers, so seeded rows do not matter.
        const qint64 before = Count(r.Table);
        const std::unique_ptr<TDBObject> t = r.Make();
        const auto saved = r.Save(t.get());
        ASSERT_TRUE(saved);
        ASSERT_TRUE(saved->Success()) << saved->MessageX().toStdString();
        const qint64 id = saved->Id();
        ASSERT_GT(id, 0);
        EXPECT_EQ(Count(r.Table), before + 1);
        EXPECT_TRUE(r.ListIds().contains(id)) << "listed";

        // Without 815 the list still reads; a save or a delete is refused whole.
        Deny(QStringLiteral("#815;"));
        // Reading needs no such permission: the new template is still listed while 815 is denied.
        EXPECT_TRUE(r.ListIds().contains(id));
        // t still has id 0, so a save that slipped through would add a second row and the count
        // below would show it.
        EXPECT_FALSE(Thrown([&] { r.Save(t.get()); }).isEmpty());
        // Aims at the row just saved, so a delete that went through would lower the count.
        EXPECT_FALSE(Thrown([&] { r.Delete(id); }).isEmpty());
        EXPECT_EQ(Count(r.Table), before + 1) << "nothing written";
        Deny(QString());

        const auto deleted = r.Delete(id);
        ASSERT_TRUE(deleted);
        EXPECT_TRUE(deleted->Success()) << deleted->MessageX().toStdString();
        // Back to the starting count, so a round leaves no row of its own behind.
        EXPECT_EQ(Count(r.Table), before);
        EXPECT_FALSE(r.ListIds().contains(id));
    }
}

// Tries to delete one SMS and one task template that a CronAct row points to, and checks that both
// the template and the action are still there.
TEST_F(ServerTemplates, ATemplateAnAutomationUsesIsKept) {
    // The join keeps only actions whose template is of that kind, and MIN settles on one of them.
    // Without any, the ASSERT_GT below stops the test, as there would be nothing to refuse.
    const QList<std::pair<const char*, qint64>> used = {
        {"SMS", Key(QStringLiteral("SELECT MIN(a.\"TemplatId\") FROM \"CronAct\" a JOIN \"TeSms\" t ON t.\"Id\" = a.\"TemplatId\""))},
        {"task", Key(QStringLiteral("SELECT MIN(a.\"TemplatId\") FROM \"CronAct\" a JOIN \"TeTaskX\" t ON t.\"Id\" = a.\"TemplatId\""))},
    };
    for (const auto& [what, id] : used) {
        SCOPED_TRACE(what);
        ASSERT_GT(id, 0) << "the seed's automation uses one";
        // Declared outside the branches because each one calls a different client, while the
        // checks after them are the same.
        std::unique_ptr<TSysResponseTest> r;
        if (QLatin1String(what) == QLatin1String("SMS")) {
            TTeSms t;
            t.SetId(id);
            r = TDBClientTeSms().Delete(&t);
        } else {
            TTeTaskX t;
            t.SetId(id);
            r = TDBClientTeTaskX().Delete(&t);
        }
        ASSERT_TRUE(r);
        // This refusal comes back as an answer with Success false and a message, not as an
        // exception like the one for a denied role or a bad text.
        EXPECT_FALSE(r->Success());
        EXPECT_EQ(r->MessageX(), QStringLiteral("Este modelo está associado a um automatismo e não pode ser eliminado."));
        // Templat holds a row for a template of either kind under the same id, so one query serves
        // both.
        EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Templat\" WHERE \"Id\" = ?"), {id}), 1);
        EXPECT_GT(Key(QStringLiteral("SELECT COUNT(*) FROM \"CronAct\" WHERE \"TemplatId\" = ?"), {id}), 0) << "the action stays";
    }
    // The actions own their templates: saving the automation kept their values.
    EXPECT_EQ(Key(QStringLiteral("SELECT \"TypeStaffId\" FROM \"Templat\" WHERE \"Id\" = ?"), {used.at(0).second}), int(TTypeStaff::ttsManager));
    EXPECT_EQ(Key(QStringLiteral("SELECT \"TypeStaffId\" FROM \"Templat\" WHERE \"Id\" = ?"), {used.at(1).second}), int(TTypeStaff::ttsSaleMan));
    EXPECT_EQ(Key(QStringLiteral("SELECT \"Enabled\" FROM \"Templat\" WHERE \"Id\" = ?"), {used.at(1).second}), 1);
}

// Goes through the clients first, where a refusal arrives as an exception, and then sends one
// request by hand to see the status and the body themselves.
TEST_F(ServerTemplates, BlankNeededTextsAndTextsTooLongAre400NamingTheField) {
    const TDateTime now = TDateTime::Now();
    struct TCase {
        const char* What;
        std::function<std::unique_ptr<TSysResponseTest>()> Save;
        // A piece of the message, looked for with contains: some cases give the full sentence,
        // others only the part with the field and the numbers.
        const char* Says;
    };
    // This helper and the next four build a template that is valid but for what the case passes
    // in, and return the answer of the save.
    auto sms = [now](const QString& aTitle, const QString& aText) {
        TTeSms t;
        TemplatDefaults(t);
        t.SetTitle(aTitle);
        t.SetSmsMessage(aText);
        t.SetSendIn(now);
        t.SetSendUntil(now);
        return TDBClientTeSms().SaveUpdate(&t);
    };
    auto push = [now](const QString& aTitle, const QString& aText) {
        TTePush t;
        TemplatDefaults(t);
        t.SetTitle(aTitle);
        t.SetPushMessage(aText);
        t.SetSendIn(now);
        t.SetSendUntil(now);
        return TDBClientTePush().SaveUpdate(&t);
    };
    auto notif = [](const QString& aTitle, const QString& aText) {
        TTeNotif t;
        TemplatDefaults(t);
        t.SetTitle(aTitle);
        t.SetNotifyMessage(aText);
        return TDBClientTeNotif().SaveUpdate(&t);
    };
    // Leaves the body empty; the two e-mail cases are about the subject and the title.
    auto email = [now](const QString& aTitle, const QString& aSubject) {
        TTeEmail t;
        TemplatDefaults(t);
        t.SetTitle(aTitle);
        t.SetSubject(aSubject);
        t.SetSendIn(now);
        return TDBClientTeEmail().SaveUpdate(&t);
    };
    auto task = [](const QString& aTitle) {
        TTeTaskX t;
        TemplatDefaults(t);
        t.SetDescription(aTitle);
        return TDBClientTeTaskX().SaveUpdate(&t);
    };
    // Fills the text that is not being tried, so the message can only be about the other one.
    const QString x = QStringLiteral("x");
    // Each length is one above its limit, such as 21 where 20 are allowed. The first case has two
    // spaces for a title: blanks count as missing. The lambdas refer to the helpers and x by
    // reference and are called in this same function.
    const TCase cases[] = {
        {"SMS without a title", [&] { return sms(QStringLiteral("  "), x); }, "Campo obrigatório em falta: Título (TeSms.Title)."},
        {"SMS without a text", [&] { return sms(x, QString()); }, "Campo obrigatório em falta: TeSms.SmsMessage."},
        {"SMS title of 21", [&] { return sms(QString(21, u'a'), x); }, "Texto demasiado longo em Título (TeSms.Title): 21 caracteres, no máximo 20."},
        {"SMS text of 1025", [&] { return sms(x, QString(1025, u'a')); }, "em TeSms.SmsMessage: 1025 caracteres, no máximo 1024."},
        {"push without a text", [&] { return push(x, QString()); }, "Campo obrigatório em falta: TePush.PushMessage."},
        {"push title of 21", [&] { return push(QString(21, u'a'), x); }, "(TePush.Title): 21 caracteres, no máximo 20."},
        {"push text of 141", [&] { return push(x, QString(141, u'a')); }, "em TePush.PushMessage: 141 caracteres, no máximo 140."},
        {"notification without a title", [&] { return notif(QString(), x); }, "Campo obrigatório em falta: Título (TeNotif.Title)."},
        {"notification title of 21", [&] { return notif(QString(21, u'a'), x); }, "(TeNotif.Title): 21 caracteres, no máximo 20."},
        {"e-mail without a subject", [&] { return email(x, QString()); }, "Campo obrigatório em falta: TeEmail.Subject."},
        {"e-mail title of 61", [&] { return email(QString(61, u'a'), x); }, "(TeEmail.Title): 61 caracteres, no máximo 60."},
        {"task title of 256", [&] { return task(QString(256, u'a')); }, "TeTaskX.Description): 256 caracteres, no máximo 255."},
    };
    // Templat has a row for templates of every kind, so one count covers all the cases.
    const qint64 before = Count("Templat");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const QString error = Thrown([&] { c.Save(); });
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.Says))) << error.toStdString();
    }
    EXPECT_EQ(Count("Templat"), before) << "nothing written";

    // On the wire: a 400 whose error is the text.
    TRawHttp raw(Server().Port());
    // A sign-in of its own: the raw connection does not use the fixture's.
    ASSERT_TRUE(raw.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    // Written by hand in the form the server reads: the class in $type and the fields with a
    // leading F. %22 is the quote around the method's name in the address. Only the title is
    // blank.
    const THttpAnswer a = raw.Call("POST", "TSMTeSms/%22SaveUpdate%22/",
                                   "{\"$type\":\"DB.Schema.TTeSms\",\"$id\":1,\"FId\":0,\"FTitle\":\"\",\"FSmsMessage\":\"x\"}");
    EXPECT_EQ(a.Status, 400) << a.Body.constData();
    EXPECT_EQ(QJsonDocument::fromJson(a.Body).object().value(QStringLiteral("error")).toString(),
              QStringLiteral("Campo obrigatório em falta: Título (TeSms.Title)."));
    // A task template may have no title (the automations make them so).
    const auto untitled = task(QString());
    // The counterpart of the blank titles above: what is refused for SMS and notifications is
    // accepted for a task.
    ASSERT_TRUE(untitled);
    EXPECT_TRUE(untitled->Success()) << untitled->MessageX().toStdString();
}

// A text with an unknown key must be refused and store nothing, and one with known keys must be
// saved. It is tried in each place where a template's text is merged.
TEST_F(ServerTemplates, AKeyOfferedNowhereIsRefusedAtSave) {
    const TDateTime now = TDateTime::Now();
    // Gives the body the two bytes per character that the e-mail template stores. The encoder's
    // result is only a proxy tied to the encoder, so it is turned into a QByteArray before the
    // encoder goes.
    auto utf16 = [](const QString& aHtml) {
        QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
        return QByteArray(encoder(aHtml));
    };
    // Each kind with the text given where it merges.
    struct TKind {
        // The class's own table, needed to take the saved row out again. TeEmail stands twice,
        // once for the subject and once for the body, as keys are checked in both.
        const char* Table;
        std::function<std::unique_ptr<TSysResponseTest>(const QString&)> Save;
    };
    const TKind kinds[] = {
        {"TeSms", [now](const QString& aText) {
            TTeSms t;
            TemplatDefaults(t);
            t.SetTitle(QStringLiteral("Chaves"));
            t.SetSmsMessage(aText);
            t.SetSendIn(now);
            t.SetSendUntil(now);
            return TDBClientTeSms().SaveUpdate(&t);
        }},
        {"TePush", [now](const QString& aText) {
            TTePush t;
            TemplatDefaults(t);
            t.SetTitle(QStringLiteral("Chaves"));
            t.SetPushMessage(aText);
            t.SetSendIn(now);
            t.SetSendUntil(now);
            return TDBClientTePush().SaveUpdate(&t);
        }},
        {"TeNotif", [](const QString& aText) {
            TTeNotif t;
            TemplatDefaults(t);
            t.SetTitle(QStringLiteral("Chaves"));
            t.SetNotifyMessage(aText);
            return TDBClientTeNotif().SaveUpdate(&t);
        }},
        {"TeEmail", [now](const QString& aText) {
            TTeEmail t;
            TemplatDefaults(t);
            t.SetTitle(QStringLiteral("Chaves no assunto"));
            t.SetSubject(aText);
            t.SetSendIn(now);
            return TDBClientTeEmail().SaveUpdate(&t);
        }},
        {"TeEmail", [now, utf16](const QString& aText) {
            TTeEmail t;
            TemplatDefaults(t);
            t.SetTitle(QStringLiteral("Chaves no corpo"));
            t.SetSubject(QStringLiteral("Assunto"));
            t.SetBody(utf16(QStringLiteral("<html><body><p>") + aText + QStringLiteral("</p></body></html>")));
            t.SetSendIn(now);
            return TDBClientTeEmail().SaveUpdate(&t);
        }},
    };
    for (const TKind& k : kinds) {
        SCOPED_TRACE(k.Table);
        const qint64 before = Count("Templat");
        const QString error = Thrown([&] { k.Save(QStringLiteral("Ola {{Entity.Nome}} do {{Club.Name}}")); });
        // The text has one unknown key and one known. endsWith makes sure that only the first is
        // named and {{Club.Name}} is not listed after it.
        EXPECT_TRUE(error.endsWith(QStringLiteral("Campo desconhecido: {{Entity.Nome}}"))) << error.toStdString();
        EXPECT_EQ(Count("Templat"), before) << "nothing written";
        // Every key an editor offers is taken, whatever kind offers it.
        const auto r = k.Save(QStringLiteral("{{Entity.FirstName}} {{Club.Contact}} {{GymID}}"));
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->Success()) << r->MessageX().toStdString();
        // Gone again: the lists of the other tests stay as seeded.
        ScalarOnServer(QStringLiteral("DELETE FROM main.\"%1\" WHERE \"Id\" = ?").arg(QLatin1String(k.Table)), {r->Id()});
        // A saved template is two rows with the same id, one in its class's table and one here;
        // both must go.
        ScalarOnServer(QStringLiteral("DELETE FROM main.\"Templat\" WHERE \"Id\" = ?"), {r->Id()});
    }
}

// Calls the merge function directly, without a server or a sign-in. The same values are used again
// further down with a few of them changed, so the order of the steps counts.
TEST(ServerTemplatesMerge, TheEmailKeysAreFilledAndTheSecretsOnlyWhereGiven) {
    TMessageMergeValues v;
    // Stray spaces on purpose: the name is cut into words, the first is Ana, the last is Sousa,
    // and the one between is left out.
    v.PersonName = QStringLiteral("  Ana Maria  Sousa ");
    // The angle brackets show whether a value is escaped: kept as they are in plain text, turned
    // into entities once Html is set.
    v.ClubName = QStringLiteral("Clube <Centro>");
    v.ClubEmail = QStringLiteral("centro@demo.pt");
    v.ClubContact = QStringLiteral("210000000");
    v.GymId = QStringLiteral("1234");
    v.UserEmail = QStringLiteral("ana@demo.pt");
    // The ten known keys and one unknown, with bars between them so that an empty value can still
    // be seen in its place.
    const QString text = QStringLiteral(
        "{{Entity.FirstName}}|{{Entity.LastName}}|{{Entity.FirstLastName}}|{{Club.Name}}|{{Club.Email}}|{{Club.Contact}}|{{GymID}}|"
        "{{UserX.Email}}|{{UserX.Password}}|{{UserX.RecoverPass}}|{{Outro}}");
    // The three bars at the end are the password, the PIN and the unknown key, all replaced by
    // nothing.
    EXPECT_EQ(MergeMessagePlaceholders(text, v), QStringLiteral("Ana|Sousa|Ana Sousa|Clube <Centro>|centro@demo.pt|210000000|1234|ana@demo.pt|||"))
        << "no password or PIN given: both empty; a key offered nowhere is never sent";
    // From here on the values are escaped for HTML: the & in the password comes out as &amp;amp;
    // in the page's source, and the club's brackets as entities.
    v.Html = true;
    v.UserPassword = QStringLiteral("Xy7&k");
    v.RecoverPin = QStringLiteral("042117");
    // With a single word there is no last name, and the first and last name together give "Rui"
    // without a space after it.
    v.PersonName = QStringLiteral("Rui");
    EXPECT_EQ(MergeMessagePlaceholders(text, v),
              QStringLiteral("Rui||Rui|Clube &lt;Centro&gt;|centro@demo.pt|210000000|1234|ana@demo.pt|Xy7&amp;k|042117|"));
    // One pass: a value that holds a key stays as it is; a text without keys is untouched.
    v.Html = false;
    // A name that looks like a key, with a password still set from above: merging the result again
    // would put that password in the text.
    v.PersonName = QStringLiteral("{{UserX.Password}}");
    EXPECT_EQ(MergeMessagePlaceholders(QStringLiteral("[{{Entity.FirstName}}]"), v), QStringLiteral("[{{UserX.Password}}]"));
    // Braces apart from each other open no key, and a "{{" that is never closed stays in the text.
    EXPECT_EQ(MergeMessagePlaceholders(QStringLiteral("{ {Club.Name} } {{"), v), QStringLiteral("{ {Club.Name} } {{"));
}

// Checks the search for unknown keys by itself, and then the message a refused save carries.
TEST(ServerTemplatesMerge, KeysOfferedNowhereAreNamed) {
    // Keys must match to the letter: a lower-case n in Firstname, spaces inside the braces or
    // nothing between them make a key unknown.
    const struct {
        const char* Text;
        QStringList Unknown;
    } cases[] = {
        {"Ola {{Entity.FirstName}}, {{Club.Name}} {{GymID}}", {}},
        {"{{Entity.Firstname}} {{Outro}} {{Outro}}", {"{{Entity.Firstname}}", "{{Outro}}"}},
        {"{{ Club.Name }}", {"{{ Club.Name }}"}},
        {"{{}}", {"{{}}"}},
        {"sem campos", {}},
    };
    // A key used twice is named once, in the order of first use.
    for (const auto& c : cases) EXPECT_EQ(UnknownMessageKeys(QString::fromUtf8(c.Text)), c.Unknown) << c.Text;
    // Takes several texts, such as a subject and a body, and names a key they share only once, at
    // its first place.
    EXPECT_EQ(UnknownMessageKeysRefusal({QStringLiteral("{{Outro}}"), QStringLiteral("{{Mais}} {{Outro}}")}),
              QStringLiteral("Campo desconhecido: {{Outro}}, {{Mais}}"));
    // A text with known keys only gives an empty message, which means there is nothing to refuse.
    EXPECT_EQ(UnknownMessageKeysRefusal({QStringLiteral("{{UserX.RecoverPass}}")}), QString());
    // Adding or dropping a key changes this number, and the texts of the merge test above list the
    // same ten.
    EXPECT_EQ(MessageMergeKeys().size(), 10) << "the keys of the e-mail editor's menu, a superset of the others";
}

}  // namespace
