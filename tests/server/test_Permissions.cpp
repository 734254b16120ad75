// One rule for every way in: the table of record classes and the rules of
// the methods, proved over the whole catalogue (every served method refuses
// a login without its permission and writes nothing), and the cases a new
// user ran into: direct debits, entries, agenda categories, logins' roles,
// sales documents, the clubs before signing in, class groups, the sign-in log.

#include "PermissionsTestSupport.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.Classes.h"
#include "DB.Schema.h"
#include "Rest.Routes.h"
#include "Server.Methods.h"
#include "Server.Permissions.h"
#include "Server.Rules.h"
#include "Server.Store.h"
#include "TestSupport.h"

#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <map>

namespace {

using namespace ServerTest;
using namespace PermissionsTest;

QString RuleName(const TAccessRule& aRule) {
    using TWho = TAccessRule::TWho;
    switch (aRule.Who()) {
    case TWho::Anyone: return QStringLiteral("anyone");
    case TWho::Session: return QStringLiteral("any session");
    case TWho::BackOffice: return QStringLiteral("staff");
    case TWho::Working: return QStringLiteral("staff with a screen");
    case TWho::Screen: return QStringLiteral("permission %1").arg(aRule.ScreenId());
    case TWho::AnyScreen: {
        QStringList ids;
        for (quint16 s : aRule.Screens()) ids << QString::number(s);
        return QStringLiteral("one of the permissions %1").arg(ids.join(u','));
    }
    case TWho::Manager: return aRule.ScreenId() ? QStringLiteral("manager with %1").arg(aRule.ScreenId()) : QStringLiteral("manager");
    case TWho::Support: return QStringLiteral("support");
    case TWho::Nobody: return QStringLiteral("nobody");
    }
    return {};
}

bool IsStrict(const TAccessRule& aRule) {
    using TWho = TAccessRule::TWho;
    return aRule.Who() == TWho::Working || aRule.Who() == TWho::Screen || aRule.Who() == TWho::AnyScreen || aRule.Who() == TWho::Manager ||
           aRule.Who() == TWho::Support || aRule.Who() == TWho::Nobody;
}

QString DeniedList(const QList<quint16>& aScreens) {
    QString out;
    for (quint16 s : aScreens) out += QStringLiteral("#%1;").arg(s);
    return out;
}

class ServerRules : public TServerFixture {
protected:
    static qint64 Rows(const QString& aTable) { return KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(aTable)); }
};

// Every served method, called by a caller that lacks one of the rules it
// asks (generated from the methods and the table, not written per method):
// 403, and nothing written. Without a session, a method that needs one is
// refused as an expired session; a member's app is no member of staff; a
// member of staff lacks one screen permission, the manager's role or the
// support's login.
TEST_F(ServerRules, EveryServedMethodRefusesALoginWithoutItsRuleAndWritesNothing) {
    struct TCaller {
        QString Name;
        QString Role, Denied;  // the staff login's, when it is one
        enum { Nobody, Member, Staff } Kind;
    };
    std::map<QString, std::pair<TCaller, std::vector<const TRestRoute*>>> plans;
    int served = 0;
    for (std::size_t i = 0; i < RestRouteCount(); ++i) {
        const TRestRoute& r = RestRoutes()[i];
        const TServerMethods::TResolved& m = TServerMethods::All().Resolve(r);
        if (!m.Handler) continue;
        ++served;
        using TWho = TAccessRule::TWho;
        const auto add = [&](const TCaller& aCaller) {
            auto& plan = plans[aCaller.Name];
            plan.first = aCaller;
            plan.second.push_back(&r);
        };
        if (m.Access.Who() != TWho::Anyone) add({QStringLiteral("no session"), {}, {}, TCaller::Nobody});
        if (m.Access.Who() != TWho::Anyone && m.Access.Who() != TWho::Session) add({QStringLiteral("member app"), {}, {}, TCaller::Member});
        std::vector<TAccessRule> rules = m.ClassRules;
        rules.push_back(m.Access);
        for (const TAccessRule& rule : rules) {
            if (!IsStrict(rule)) continue;
            switch (rule.Who()) {
            case TWho::Screen:
            case TWho::AnyScreen: {
                const QString denied = DeniedList(rule.Screens());
                add({QStringLiteral("staff without ") + denied, QStringLiteral("manager"), denied, TCaller::Staff});
                break;
            }
            case TWho::Manager:
                add({QStringLiteral("staff but no manager"), QStringLiteral("saleman"), QStringLiteral("#1;"), TCaller::Staff});
                if (rule.ScreenId()) {
                    const QString denied = DeniedList(rule.Screens());
                    add({QStringLiteral("manager without ") + denied, QStringLiteral("manager"), denied, TCaller::Staff});
                }
                break;
            // The role of a cleaner: every screen denied.
            case TWho::Working: add({QStringLiteral("staff denied every screen"), QStringLiteral("staff"), QString(), TCaller::Staff}); break;
            default: add({QStringLiteral("staff but no support"), QStringLiteral("manager"), QString(), TCaller::Staff}); break;
            }
        }
    }
    ASSERT_GT(served, 500) << "the catalogue's served methods";
    std::unique_ptr<TRawHttp> member = Session("socio@demo.vantor");
    for (auto& [name, plan] : plans) {
        const TCaller& caller = plan.first;
        std::unique_ptr<TRawHttp> session;
        if (caller.Kind == TCaller::Staff) {
            ManagerLoginAs(caller.Role, caller.Denied);
            session = Session("gestor@demo.vantor");
        } else if (caller.Kind == TCaller::Nobody) {
            session = std::make_unique<TRawHttp>(Server().Port());
        }
        TRawHttp& http = caller.Kind == TCaller::Member ? *member : *session;
        for (const TRestRoute* r : plan.second) {
            QByteArray body;
            const QByteArray path = PathOf(*r, body);
            const qint64 before = DataVersion();
            const THttpAnswer a = http.Call(r->Verb, path, body);
            EXPECT_EQ(a.Status, 403) << caller.Name.toStdString() << ": " << path.constData() << " " << a.Body.left(200).constData();
            EXPECT_EQ(DataVersion(), before) << caller.Name.toStdString() << ": " << path.constData() << " wrote";
        }
    }
    ManagerLoginAs(QStringLiteral("manager"), QString());
}

// The table names every class a served method reaches (a class without a
// row would be refused to everyone), each row names a class of the schema
// once, and every generic method of a class in the table asks the class's
// rule for what it does.
TEST_F(ServerRules, EveryClassAMethodReachesHasARowAndItsGenericMethodsAskIt) {
    // Nested in an answer, any class may come: each has a row, its own or a base's.
    for (const TClassMeta* cls : SchemaEntityClasses()) EXPECT_NE(ServerPermissions::RuleOf(*cls), nullptr) << cls->Name << " has no rule";
    QSet<QString> rows;
    for (const TRecordRule& rule : ServerPermissions::RecordRules()) {
        EXPECT_NE(TServerStore::FindEntityClass(QString::fromLatin1(rule.Class)), nullptr) << rule.Class << " is no class of the schema";
        EXPECT_FALSE(rows.contains(QString::fromLatin1(rule.Class))) << rule.Class << " has two rows";
        rows.insert(QString::fromLatin1(rule.Class));
    }
    for (std::size_t i = 0; i < RestRouteCount(); ++i) {
        const TRestRoute& r = RestRoutes()[i];
        const TServerMethods::TResolved& m = TServerMethods::All().Resolve(r);
        if (!m.Handler) continue;
        const QString key = QStringLiteral("%1.%2").arg(QLatin1String(r.ServerClass), QLatin1String(r.Method));
        for (const TClassMeta* cls : ServerPermissions::RouteClasses(r)) {
            const TRecordRule* rule = ServerPermissions::RuleOf(*cls);
            EXPECT_NE(rule, nullptr) << key.toStdString() << " reaches " << cls->Name << ", which has no rule";
            if (!rule) continue;
            if (m.Access.Who() == TAccessRule::TWho::Anyone || ServerPermissions::OwnRuleOf(key.toLatin1())) continue;
            const QByteArray method(r.Method);
            const TRecordOp op = method == "Delete" ? TRecordOp::Delete : m.Writes ? TRecordOp::Write : TRecordOp::Read;
            const TAccessRule wanted = rule->Of(op);
            const bool asked = std::any_of(m.ClassRules.begin(), m.ClassRules.end(), [&](const TAccessRule& a) {
                return a.Who() == wanted.Who() && a.ScreenId() == wanted.ScreenId();
            });
            EXPECT_TRUE(asked) << key.toStdString() << " does not ask " << RuleName(wanted).toStdString() << " of " << cls->Name;
        }
    }
}

// The methods whose own rule stands name catalogue methods that are served.
TEST_F(ServerRules, MethodsWithTheirOwnRuleAreServedMethods) {
    for (const auto& own : ServerPermissions::MethodsWithOwnRule()) {
        const QByteArray key(own.Key);
        const qsizetype dot = key.indexOf('.');
        const TRestRoute* r = FindRestRoute(std::string_view(key.constData(), size_t(dot)),
                                            std::string_view(key.constData() + dot + 1, size_t(key.size() - dot - 1)));
        ASSERT_NE(r, nullptr) << own.Key;
        EXPECT_NE(TServerMethods::All().Resolve(*r).Handler, nullptr) << own.Key;
        EXPECT_TRUE(TServerMethods::All().Resolve(*r).ClassRules.empty()) << own.Key;
    }
}


// The calls of a table, each by a demo login (a member through the member
// app), with the status each must answer; a refusal writes nothing.
struct TRulesCall {
    const char* Who;
    QByteArray Verb, Path, Body;
    int Status;
};

void RunRulesCalls(const std::vector<TRulesCall>& aCalls) {
    std::map<QByteArray, std::unique_ptr<TRawHttp>> sessions;
    for (const TRulesCall& c : aCalls) {
        SCOPED_TRACE(testing::Message() << c.Who << " " << c.Verb.constData() << " " << c.Path.constData());
        auto& s = sessions[c.Who];
        if (!s) {
            s = std::make_unique<TRawHttp>(Server().Port());
            const bool member = QByteArray(c.Who).startsWith("socio");
            ASSERT_TRUE(s->SignIn(QString::fromLatin1(c.Who), member ? TModuleId::TovuMember : TModuleId::R7XVantor));
        }
        const qint64 before = DataVersion();
        const THttpAnswer a = s->Call(c.Verb, c.Path, c.Body);
        EXPECT_EQ(a.Status, c.Status) << a.Body.left(300).constData();
        if (c.Status == 200) {
            const QByteArray result = a.Result();
            EXPECT_FALSE(result.isEmpty() || result == "null" || result == "[]") << "an answer with rows: " << a.Body.left(300).constData();
        } else {
            EXPECT_EQ(DataVersion(), before) << "a refusal wrote";
        }
        if (c.Status == 403) {
            EXPECT_TRUE(a.Body.contains("Acesso negado")) << a.Body.constData();
        }
    }
}


// Runs aWork on the server's thread as a call of a demo login would run
// (its session, the write rules of its call, the answers it may see),
// rolled back afterwards. aWork runs on the server's thread: it cannot ask
// the server (ScalarOnServer) itself.
void AsCallOf(const char* aEmail, const char* aServerClass, const char* aMethod,
              const std::function<void(TCallContext&, TServerStore&)>& aWork) {
    const qint64 login = KeyOnServer(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {QString::fromLatin1(aEmail)});
    const qint64 party = KeyOnServer(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"Id\" = ?"), {login});
    ASSERT_GT(login, 0) << aEmail;
    const TRestRoute* route = FindRestRoute(aServerClass, aMethod);
    ASSERT_NE(route, nullptr);
    Server().RunOnServer([&](TVantorService& s) {
        auto session = std::make_shared<TServerSession>();
        session->UserXId = login;
        session->EntityId = party;
        session->Email = QString::fromLatin1(aEmail);
        session->Kind = TCallerKind::Staff;
        const QList<TArg> args;
        TServerReply reply;
        TServerStore& store = s.Store();
        TCallContext c(s, store, *route, args, session, reply);
        store.Begin(true);
        {
            TCallWriteScope rules(c);
            TAnswerScope answers(c, false);
            aWork(c, store);
        }
        store.Rollback();
    });
}

constexpr const char* kAsManager = "gestor@demo.vantor";
constexpr const char* kAsTrainer = "treinador@demo.vantor";
constexpr const char* kAsSalesman = "comercial@demo.vantor";
constexpr const char* kAsNutritionist = "nutricionista@demo.vantor";

// A run's items (IBAN, BIC, mandate, amount) and the bank's answers are the
// direct debits' (550), whichever method reads them; the manager reads them.
TEST_F(ServerRules, DirectDebitRecordsNeedTheRunsPermission) {
    const qint64 item = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"DebItem\""));
    const qint64 run = KeyOnServer(QStringLiteral("SELECT \"DebitId\" FROM \"DebItem\" WHERE \"Id\" = ?"), {item});
    const qint64 answer = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"DebResp\""));
    const qint64 answered = KeyOnServer(QStringLiteral("SELECT \"DebitId\" FROM \"DebResp\" WHERE \"Id\" = ?"), {answer});
    ASSERT_TRUE(item > 0 && run > 0 && answer > 0 && answered > 0) << "the demo's runs";
    const QList<QByteArray> paths{"TSMDebItem/Get/" + PathKey(item) + "/true/", "TSMDebItem/GetAllBy/" + PathKey(run) + "/true/",
                                  "TSMDebResp/Get/" + PathKey(answer) + "/true/", "TSMDebResp/GetBy/" + PathKey(answered) + "/",
                                  "TSMDebit/Get/" + PathKey(run) + "/true/"};
    std::vector<TRulesCall> calls;
    for (const QByteArray& path : paths) {
        for (const char* who : {kAsTrainer, kAsSalesman, kAsNutritionist}) calls.push_back({who, "GET", path, {}, 403});
        calls.push_back({kAsManager, "GET", path, {}, 200});
    }
    RunRulesCalls(calls);
}

// The passages and every dashboard over them are the entries dashboard's
// (940); removing one needs 941. A person's own entries show on the
// person's screen with the permission that views the person.
TEST_F(ServerRules, AccessPassagesAndTheirDashboardsNeedTheEntriesPermission) {
    const qint64 passage = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"AccReq\""));
    const qint64 member = KeyOnServer(QStringLiteral("SELECT \"EntityId\" FROM \"AccReq\" r JOIN \"Member\" m ON m.\"Id\" = r.\"EntityId\" LIMIT 1"));
    const qint64 passages = Rows(QStringLiteral("AccReq"));
    ASSERT_TRUE(passage > 0 && member > 0) << "the demo's passages";
    const QByteArray all = "-9999999/", period = "2000-01-01/2100-01-01/";
    const QList<QByteArray> dashboards{
        "TSMAccReq/GetAllForDashBoard/" + all + all + all + all + period + "2000-01-01%2000:00:00/2000-01-01%2023:59:59/0/" + all +
            "x/1/true/",
        "TSMAccReq/GetAccessEntriesPerDayView/" + all + all + all + "0/" + period + "0/false/",
        "TSMAccReq/GetAccessCountByEntity/" + all + all + period + "10/x/1/true/false/",
        "TSMAccReq/GetAccessWeekAverageByEntity/" + all + all + period + "10/x/1/true/false/",
        "TSMAccReq/GetAccessAbsencesViewBetween/" + all + all + all + all + "0/100/x/1/true/",
        "TSMAccReq/GetAccessAbsenceViewSummary/" + all + all,
        "TSMAccReq/GetAll/true/",
        "TSMAccReq/Get/" + PathKey(passage) + "/true/",
    };
    std::vector<TRulesCall> calls;
    for (const QByteArray& path : dashboards) calls.push_back({kAsSalesman, "GET", path, {}, 403});
    calls.push_back({kAsManager, "GET", dashboards.first(), {}, 200});
    calls.push_back({kAsManager, "GET", "TSMAccReq/GetAll/true/", {}, 200});
    const QByteArray removal = "{\"$type\":\"DB.Schema.TAccReq\",\"FId\":" + PathKey(passage) + "}";
    calls.push_back({kAsSalesman, "POST", "TSMAccReq/Delete/", removal, 403});
    calls.push_back({kAsTrainer, "POST", "TSMAccReq/Delete/", removal, 403});
    // The member detail: the salesman views members (50), the trainer does not.
    const QByteArray entries = "TSMAccReq/GetAccessEntityDates/" + PathKey(member) + "/" + period;
    calls.push_back({kAsSalesman, "GET", entries, {}, 200});
    calls.push_back({kAsTrainer, "GET", entries, {}, 403});
    calls.push_back({kAsSalesman, "GET", "TSMAccReq/GetAccessEntityDates/" + all + period, {}, 403});
    RunRulesCalls(calls);
    EXPECT_EQ(Rows(QStringLiteral("AccReq")), passages);
}

// The system's agenda categories (negative keys, and the available kind 16)
// are removed by no one, through any method; nor does a category change
// kind into or out of them. An ordinary one goes (with the tables' permission).
TEST_F(ServerRules, SystemAgendaCategoriesAreNeverRemoved) {
    const qint64 available = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"EventTp\" WHERE \"Id\" > 0 AND \"EventCategoryId\" = 16"));
    const qint64 ordinary = KeyOnServer(QStringLiteral("SELECT MAX(\"Id\") FROM \"EventTp\" WHERE \"Id\" > 0 AND COALESCE(\"EventCategoryId\", 0) = 0 "
                                                "AND \"Id\" NOT IN (SELECT \"EventTpId\" FROM \"Event\" WHERE \"EventTpId\" IS NOT NULL) "
                                                "AND \"Id\" NOT IN (SELECT \"EventTpId\" FROM \"TaskX\" WHERE \"EventTpId\" IS NOT NULL)"));
    ASSERT_TRUE(available > 0 && ordinary > 0) << "the demo's categories";
    const auto removal = [](qint64 aId) { return "{\"$type\":\"DB.Schema.TEventTp\",\"FId\":" + PathKey(aId) + "}"; };
    std::vector<TRulesCall> calls;
    for (const qint64 id : {qint64(-1), qint64(-2), available}) {
        calls.push_back({kAsManager, "POST", "TSMEventTp/Delete/", removal(id), 409});
        // The categories are a table: the trainer's role has none.
        calls.push_back({kAsTrainer, "POST", "TSMEventTp/Delete/", removal(id), 403});
    }
    RunRulesCalls(calls);
    for (const qint64 id : {qint64(-1), qint64(-2), available})
        EXPECT_EQ(KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"EventTp\" WHERE \"Id\" = ?"), {id}), 1) << id;

    TRawHttp manager(Server().Port());
    ASSERT_TRUE(manager.SignIn(QString::fromLatin1(kAsManager), TModuleId::R7XVantor));
    const auto save = [&](qint64 aId, int aKind) {
        const QByteArray stored = manager.Call("GET", "TSMEventTp/Get/" + PathKey(aId) + "/").Result();
        QByteArray sent = stored;
        static const QRegularExpression kind(QStringLiteral("\"FEventCategoryId\":(null|-?\\d+)"));
        sent = QString::fromUtf8(sent).replace(kind, QStringLiteral("\"FEventCategoryId\":%1").arg(aKind)).toUtf8();
        return manager.Call("POST", "TSMEventTp/SaveUpdate/", sent);
    };
    EXPECT_EQ(save(ordinary, 16).Status, 409) << "an ordinary category made one of the system's";
    EXPECT_EQ(save(-1, 0).Status, 409) << "a system category of another kind";
    EXPECT_EQ(save(available, 0).Status, 409) << "the available kind left";
    EXPECT_EQ(manager.Call("POST", "TSMEventTp/Delete/", removal(ordinary)).Status, 200);
    EXPECT_EQ(KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"EventTp\" WHERE \"Id\" = ?"), {ordinary}), 0);
}

// A login's role, person and permission lists are the manager's: a salesman
// raises no login, a member's or their own, through any of the saves; the
// manager changes a salesman's permissions.
TEST_F(ServerRules, OnlyTheManagerChangesALoginsRoleKindAndPermissions) {
    TRawHttp manager(Server().Port()), salesman(Server().Port());
    ASSERT_TRUE(manager.SignIn(QString::fromLatin1(kAsManager), TModuleId::R7XVantor));
    ASSERT_TRUE(salesman.SignIn(QString::fromLatin1(kAsSalesman), TModuleId::R7XVantor));
    const auto read = [&](const char* aEmail) {
        const qint64 id = KeyOnServer(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {QString::fromLatin1(aEmail)});
        return QString::fromUtf8(manager.Call("GET", "TSMUserX/Get/" + PathKey(id) + "/true/").Result());
    };
    const auto row = [](const char* aEmail) {
        return ScalarOnServer(QStringLiteral("SELECT \"UserRole\" || '|' || COALESCE(\"EntityId\", 0) || '|' || COALESCE(\"DeniedRolesUI\", '') "
                                             "|| '|' || COALESCE(\"DeniedClubsUI\", '') FROM \"UserX\" WHERE \"UserEmail\" = ?"),
                              {QString::fromLatin1(aEmail)})
            .toString();
    };
    // The record as read with one field's value replaced (an object whole).
    const auto with = [](const QString& aJson, const QString& aField, const QString& aValue) {
        const QString key = QStringLiteral("\"%1\":").arg(aField);
        const qsizetype from = aJson.indexOf(key) + key.size();
        qsizetype to = from;
        if (aJson.at(from) == u'{') {
            for (int depth = 0; to < aJson.size(); ++to) {
                depth += aJson.at(to) == u'{' ? 1 : aJson.at(to) == u'}' ? -1 : 0;
                if (depth == 0) break;
            }
            ++to;
        } else {
            while (to < aJson.size() && aJson.at(to) != u',' && aJson.at(to) != u'}') to += aJson.at(to) == u'"' ? aJson.indexOf(u'"', to + 1) - to + 1 : 1;
        }
        return (aJson.left(from) + aValue + aJson.mid(to)).toUtf8();
    };
    const qint64 salesmanParty = KeyOnServer(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {QString::fromLatin1(kAsSalesman)});
    const QString member = read("socio@demo.vantor"), own = read(kAsSalesman);
    ASSERT_TRUE(member.contains(QLatin1String("socio@demo.vantor")) && own.contains(QLatin1String(kAsSalesman)));
    const QString memberBefore = row("socio@demo.vantor"), ownBefore = row(kAsSalesman);
    struct TCase {
        const char* Name;
        QByteArray Path, Body;
    };
    const TCase cases[] = {
        {"a member's login made a manager's", "TSMUserX/%22SaveUserXMember%22/", with(member, QStringLiteral("FUserRole"), QStringLiteral("\"manager\""))},
        {"a member's login given a permission list", "TSMUserX/%22SaveUserXMember%22/",
         with(member, QStringLiteral("FDeniedRolesUI"), QStringLiteral("\"#1;\""))},
        {"a member's login moved to the salesman", "TSMUserX/%22SaveUserXMember%22/",
         with(member, QStringLiteral("FEntityId"), QStringLiteral("{\"$type\":\"DB.Schema.TSaleMan\",\"FId\":%1}").arg(salesmanParty))},
        {"the salesman's own list emptied", "TSMUserX/%22SaveUserXSaleMan%22/", with(own, QStringLiteral("FDeniedRolesUI"), QStringLiteral("\"\""))},
        {"the salesman's own role", "TSMUserX/%22SaveUserXMember%22/", with(own, QStringLiteral("FUserRole"), QStringLiteral("\"manager\""))},
        {"the salesman's own login on a member", "TSMUserX/%22SaveUserXMember%22/",
         with(own, QStringLiteral("FEntityId"), QStringLiteral("{\"$type\":\"DB.Schema.TMember\",\"FId\":%1}")
                                                    .arg(KeyOnServer(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = 'socio@demo.vantor'"))))},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_FALSE(c.Body.isEmpty());
        // Refused, or saved with the member's role the save of a member's login gives.
        const THttpAnswer a = salesman.Call("POST", c.Path, c.Body);
        EXPECT_TRUE(a.Status == 403 || a.Status == 200) << a.Status << " " << a.Body.constData();
        EXPECT_EQ(row("socio@demo.vantor"), memberBefore);
        EXPECT_EQ(row(kAsSalesman), ownBefore);
    }
    // Through any method: the store asks the rule of every login it writes.
    const qint64 memberLogin = KeyOnServer(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = 'socio@demo.vantor'"));
    AsCallOf(kAsSalesman, "TSMUserX", "SaveUserXMember", [&](TCallContext&, TServerStore& aStore) {
        const qint64 id = memberLogin;
        TObjectArena arena;
        auto* login = dynamic_cast<TUserX*>(aStore.Load(TUserX::StaticMeta, id, arena));
        ASSERT_NE(login, nullptr);
        login->SetUserRole(QStringLiteral("manager"));
        try {
            aStore.Save(login, TServerStore::TSecrets::KeepCredentials);
            ADD_FAILURE() << "a salesman's call wrote a manager's role";
        } catch (const EServerReply& e) {
            EXPECT_EQ(e.Status(), 403);
        }
    });
    // The manager does.
    const THttpAnswer granted = manager.Call("POST", "TSMUserX/%22SaveUserXSaleMan%22/", with(own, QStringLiteral("FDeniedRolesUI"), QStringLiteral("\"#401;\"")));
    EXPECT_EQ(granted.Status, 200) << granted.Body.constData();
    EXPECT_TRUE(row(kAsSalesman).contains(QLatin1String("|#401;|"))) << row(kAsSalesman).toStdString();
}


// Sales documents are issued with the counter's permission (500), credit
// notes with 516 as well, a supplier's documents with the purchases' (850),
// and cancelled with 515: whoever lacks one is refused and nothing is
// written; the manager issues and cancels.
TEST_F(ServerRules, SalesDocumentsAreIssuedAndCancelledWithTheirPermissions) {
    const auto type = [](const char* aTable, const char* aCondition) {
        return KeyOnServer(QStringLiteral("SELECT d.\"Id\" FROM \"DocSett\" d JOIN \"%1\" k ON k.\"Id\" = d.\"Id\" WHERE d.\"Enabled\" = 1 AND %2 "
                                  "ORDER BY d.\"Id\" DESC LIMIT 1")
                       .arg(QLatin1String(aTable), QLatin1String(aCondition)));
    };
    const qint64 sale = type("InvSeCu", "d.\"CurrentAccountId\" >= 0 AND d.\"Id\" > 0"), credit = type("InvSeCu", "d.\"CurrentAccountId\" < 0"),
                 supplier = type("InvSeSu", "1 = 1");
    const qint64 series = KeyOnServer(QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"Enabled\" = 1 ORDER BY \"Id\" LIMIT 1"));
    const qint64 company = KeyOnServer(QStringLiteral("SELECT \"CompanyId\" FROM \"DocSct\" WHERE \"Id\" = ?"), {series});
    const qint64 account = KeyOnServer(QStringLiteral("SELECT \"Id\" FROM \"Account\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 payMech = KeyOnServer(QStringLiteral("SELECT \"Id\" FROM \"PayMech\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 tax = KeyOnServer(QStringLiteral("SELECT \"Id\" FROM \"Tax\" WHERE \"TaxPercente\" = 23"));
    ASSERT_TRUE(sale != 0 && credit != 0 && supplier != 0 && series > 0 && company > 0 && account > 0 && payMech != 0 && tax > 0);
    const auto document = [&](qint64 aType, const QString& aGuid) { return SaleAndPaymentBody({aType, series, account, payMech, tax}, aGuid); };
    const QByteArray issue = "TSMInvoice/%22SaveInvoiceAndPayment%22/" + PathKey(company) + "/";
    struct TCase {
        const char* Name;
        const char* Who;
        QString Denied;  // the manager's login with this list; empty: the login as it is
        qint64 Type;
        bool Refused;
    };
    const TCase cases[] = {
        {"a trainer's sale", kAsTrainer, {}, sale, true},
        {"a sale without 500", kAsManager, QStringLiteral("#500;"), sale, true},
        {"a credit note without 516", kAsManager, QStringLiteral("#516;"), credit, true},
        {"a credit note without 500", kAsManager, QStringLiteral("#500;"), credit, true},
        {"a supplier's document without 850", kAsManager, QStringLiteral("#850;"), supplier, true},
        {"a supplier's document without 500", kAsManager, QStringLiteral("#500;"), supplier, false},
        {"the manager's sale", kAsManager, {}, sale, false},
    };
    int n = 0;
    qint64 issued = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (!c.Denied.isEmpty()) ManagerLoginAs(QStringLiteral("manager"), c.Denied);
        const QString guid = QStringLiteral("{00000000-0000-0000-0000-0000009901%1}").arg(++n, 2, 10, QLatin1Char('0'));
        std::unique_ptr<TRawHttp> caller = Session(c.Who);
        const qint64 before = DataVersion();
        const THttpAnswer a = caller->Call("POST", issue, document(c.Type, guid));
        const qint64 after = DataVersion();
        ManagerLoginAs(QStringLiteral("manager"), QString());
        if (c.Refused) {
            EXPECT_EQ(a.Status, 403) << a.Body.constData();
            EXPECT_TRUE(a.Body.contains("Acesso negado")) << a.Body.constData();
            EXPECT_EQ(after, before) << "a refusal wrote";
            EXPECT_EQ(KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Documen\" WHERE \"Guid\" = ?"), {guid}), 0);
        } else {
            EXPECT_NE(a.Status, 403) << a.Body.constData();
        }
        if (c.Type == sale && !c.Refused) {
            EXPECT_TRUE(a.Body.contains("\"FSuccess\":true")) << a.Body.constData();
            issued = KeyOnServer(QStringLiteral("SELECT \"Id\" FROM \"Documen\" WHERE \"Guid\" = ?"), {guid});
        }
    }
    ASSERT_GT(issued, 0);
    const QByteArray cancel = "TSMInvoice/CancelInvoice/" + PathKey(company) + "/" + PathKey(issued) + "/Engano/";
    const auto status = [&] { return KeyOnServer(QStringLiteral("SELECT \"StatusId\" FROM \"Documen\" WHERE \"Id\" = ?"), {issued}); };
    const qint64 standing = status();
    ManagerLoginAs(QStringLiteral("manager"), QStringLiteral("#515;"));
    EXPECT_EQ(Session(kAsManager)->Call("GET", cancel).Status, 403);
    ManagerLoginAs(QStringLiteral("manager"), QString());
    EXPECT_EQ(Session(kAsSalesman)->Call("GET", cancel).Status, 403) << "the salesman's role denies 515";
    EXPECT_EQ(status(), standing);
    const THttpAnswer cancelled = Session(kAsManager)->Call("GET", cancel);
    EXPECT_TRUE(cancelled.Status == 200 && cancelled.Body.contains("\"FSuccess\":true")) << cancelled.Body.constData();
    EXPECT_NE(status(), standing);
}

// Before anyone signs in, and to a member's app, a club shows what the
// sign-in screen needs (its name, contacts, company, colour and logo) and
// none of the club's outside services (SMS login, payment account, the
// host's addresses); staff read them.
TEST_F(ServerRules, BeforeSigningInAClubShowsOnlyWhatTheSignInNeeds) {
    QStringList services;
    for (const char* column : {"SMSUserName", "EasyPayAccount", "HostIP", "HostMACAddress", "HostGateway"}) {
        const QString v = ScalarOnServer(QStringLiteral("SELECT s.\"%1\" FROM \"Club\" c JOIN \"ClubSet\" s ON s.\"Id\" = c.\"ClubSetId\" "
                                                        "WHERE c.\"Id\" = 1")
                                             .arg(QLatin1String(column)))
                              .toString();
        if (!v.isEmpty()) services << v;
    }
    ASSERT_GE(services.size(), 4) << "the demo club's outside services";
    const QString name = ScalarOnServer(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = 1")).toString();
    const QString colour = ScalarOnServer(QStringLiteral("SELECT s.\"DisplayColor\" FROM \"Club\" c JOIN \"ClubSet\" s ON s.\"Id\" = c.\"ClubSetId\" "
                                                         "WHERE c.\"Id\" = 1"))
                               .toString();
    TRawHttp nobody(Server().Port());
    std::unique_ptr<TRawHttp> member = Session("socio@demo.vantor"), manager = Session(kAsManager);
    for (const QByteArray& path : {QByteArray("TSMClub/Get/1/True/"), QByteArray("TSMClub/GetAll/True/")}) {
        SCOPED_TRACE(path.constData());
        for (TRawHttp* who : {&nobody, member.get()}) {
            const THttpAnswer a = who->Call("GET", path);
            ASSERT_EQ(a.Status, 200) << a.Body.constData();
            const QString shown = QString::fromUtf8(a.Result());
            EXPECT_TRUE(shown.contains(name) && shown.contains(colour)) << shown.toStdString();
            for (const QString& s : services) EXPECT_FALSE(shown.contains(s)) << s.toStdString();
        }
        const QString staff = QString::fromUtf8(manager->Call("GET", path).Result());
        for (const QString& s : services) EXPECT_TRUE(staff.contains(s)) << s.toStdString();
    }
}

// "Turmas" opens with 945 ("Dashboard Turmas"), as the side menu asks: the
// trainer's role holds it without 930 and sees its own openSlots.
TEST_F(ServerRules, TheTrainersClassGroupsOpenWithItsRows) {
    const QByteArray every = "-9999999/";
    const QByteArray openSlots = "TSMDashBoard/GetSchCEntSubscribersNumber/" + every.repeated(7) + "true/";
    const QByteArray enrolments = "TSMDashBoard/GetSchCEntSubscribersView/" + every.repeated(7) + "1/";
    RunRulesCalls({{kAsTrainer, "GET", openSlots, {}, 200}, {kAsTrainer, "GET", enrolments, {}, 200}});
    ManagerLoginAs(QStringLiteral("manager"), QStringLiteral("#945;"));
    RunRulesCalls({{kAsManager, "GET", openSlots, {}, 403}, {kAsManager, "GET", enrolments, {}, 403}});
    ManagerLoginAs(QStringLiteral("manager"), QString());
}

// The sign-in log's screen is the support's menu's: the whole log and its
// application filter are the support login's; anyone else reads the
// attempts of one person they may see (a member's, with 50).
TEST_F(ServerRules, TheWholeSignInLogIsTheSupports) {
    ASSERT_NE(Session("socio@demo.vantor"), nullptr);  // an attempt of the member's
    const qint64 member = KeyOnServer(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = 'socio@demo.vantor'"));
    const auto log = [](qint64 aEntity, qint64 aModule) {
        return "TSMULogin/GetAllULogin/2000-01-01/2100-01-01/x/" + PathKey(aEntity) + "/-9999999/-9999999/" + PathKey(aModule) +
               "/-9999999/-9999999/-9999999/-9999999/-9999999/false/";
    };
    const qint64 every = -9999999, vantor = qint64(TModuleId::R7XVantor);
    RunRulesCalls({
        {kAsManager, "GET", log(every, every), {}, 403},
        {kAsManager, "GET", log(member, vantor), {}, 403},
        {kAsTrainer, "GET", log(member, every), {}, 403},
    });
    // The member's own attempts: any e-mail filter matches none but a part of theirs.
    const THttpAnswer own = Session(kAsSalesman)->Call("GET", QByteArray(log(member, every)).replace("/x/", "/socio/"));
    EXPECT_EQ(own.Status, 200) << own.Body.constData();
    EXPECT_TRUE(own.Body.contains("socio@demo.vantor")) << own.Body.left(300).constData();
    TestSupport::TDeploymentScope support(QList<QPair<QByteArray, QByteArray>>{{"SupportLogin", kAsManager}});
    const THttpAnswer whole = Session(kAsManager)->Call("GET", QByteArray(log(every, vantor)).replace("/x/", "/demo/"));
    EXPECT_EQ(whole.Status, 200) << whole.Body.constData();
    EXPECT_TRUE(whole.Body.contains("gestor@demo.vantor")) << whole.Body.left(300).constData();
}

// An answer leaves out the records its caller may not read, whichever
// handler made it: a run's item among a member's records, for a caller
// without 550.
TEST_F(ServerRules, AnswersLeaveOutRecordsTheCallerMayNotRead) {
    const qint64 item = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"DebItem\""));
    const qint64 member = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Member\""));
    ASSERT_TRUE(item > 0 && member > 0);
    for (const char* who : {kAsSalesman, kAsManager}) {
        SCOPED_TRACE(who);
        QByteArray list, one;
        AsCallOf(who, "TSMMember", "Get", [&](TCallContext&, TServerStore& aStore) {
            TObjectArena arena;
            TDBObject* debit = aStore.Load(TDebItem::StaticMeta, item, arena);
            TDBObject* person = aStore.Load(TMember::StaticMeta, member, arena);
            ASSERT_TRUE(debit && person);
            list = JsonOfList({person, debit});
            one = JsonOf(debit);
        });
        const bool sees = qstrcmp(who, kAsManager) == 0;
        EXPECT_TRUE(list.contains("DB.Schema.TMember"));
        EXPECT_EQ(list.contains("DB.Schema.TDebItem"), sees) << list.left(200).constData();
        EXPECT_EQ(one == "null", !sees);
    }
}
}  // namespace
