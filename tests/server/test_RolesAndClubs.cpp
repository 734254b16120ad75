// Who writes each record class, who reads the fields read by role, the
// clubs a login may not work on and the door's callers, each proved against
// the demo: generated from the record table where the table decides (each
// permission alone writes only the classes its screens edit), with the
// demo's own logins where a person would try (the cleaner, the salesman,
// the receptionist denied club 2, the members' app).

#include "PermissionsTestSupport.h"

#include "DB.Schema.Classes.h"
#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.Permissions.h"
#include "Sys.PermissionCatalogue.h"
#include "TestSupport.h"

#include <QSet>

#include <algorithm>

namespace {

using namespace ServerTest;
using namespace PermissionsTest;

QString Text(const QString& aSql, const QVariantList& aValues = {}) { return ScalarOnServer(aSql, aValues).toString(); }

constexpr const char* kManager = "gestor@demo.vantor";
constexpr const char* kSalesman = "comercial@demo.vantor";
constexpr const char* kCleaner = "limpeza@demo.vantor";
constexpr const char* kReception = "rececao@demo.vantor";  // a manager whose login denies club 2
constexpr const char* kMemberApp = "socio@demo.vantor";
constexpr const char* kGateway = "porta@demo.vantor";

// Whether a rule lets a member of staff through who is no manager and whose
// permissions allow one screen only.
bool AllowsOnly(const TAccessRule& aRule, quint16 aScreen) {
    using TWho = TAccessRule::TWho;
    switch (aRule.Who()) {
    case TWho::Anyone:
    case TWho::Session:
    case TWho::BackOffice:
    case TWho::Working: return true;
    case TWho::Screen:
    case TWho::AnyScreen: return aRule.Screens().contains(aScreen);
    case TWho::Manager:
    case TWho::Support:
    case TWho::Nobody: return false;
    }
    return false;
}

// Every screen of the catalogue but one, denied.
QString EveryScreenBut(quint16 aScreen) {
    QString denied;
    for (const auto& item : TPermissionCatalogue::Catalogue())
        if (item.Id != aScreen) denied += QStringLiteral("#%1;").arg(item.Id);
    return denied;
}

class ServerRolesAndClubs : public TServerFixture {
protected:
    void TearDown() override {
        ManagerLoginAs(QStringLiteral("manager"), QString());
        TServerFixture::TearDown();
    }
};

// The demo's cleaner (a login denied every screen) writes nothing through
// any served method: each answers 403 with the screens' refusal and the
// store does not move. Only the calls of a login's own session (its
// password) and of no session at all (the sign-in) are left out.
TEST_F(ServerRolesAndClubs, ALoginDeniedEveryScreenWritesNothing) {
    std::unique_ptr<TRawHttp> cleaner = Session(kCleaner);
    int calls = 0;
    for (std::size_t i = 0; i < RestRouteCount(); ++i) {
        const TRestRoute& r = RestRoutes()[i];
        const TServerMethods::TResolved& m = TServerMethods::All().Resolve(r);
        using TWho = TAccessRule::TWho;
        if (!m.Handler || !m.Writes || m.Access.Who() == TWho::Anyone || m.Access.Who() == TWho::Session) continue;
        QByteArray body;
        const QByteArray path = PathOf(r, body);
        const qint64 before = DataVersion();
        const THttpAnswer a = cleaner->Call(r.Verb, path, body);
        ++calls;
        EXPECT_EQ(a.Status, 403) << path.constData() << " " << a.Body.left(200).constData();
        EXPECT_TRUE(a.Body.contains("Acesso negado")) << path.constData() << " " << a.Body.left(200).constData();
        EXPECT_EQ(DataVersion(), before) << path.constData() << " wrote";
    }
    EXPECT_GT(calls, 300) << "the catalogue's writes";
}

// With each screen permission of the table alone (a login that is no
// manager, every other screen denied), the generic writes and removals of a
// class go through exactly when its row names that screen (or any staff):
// the others answer 403. The body is null, so what goes through is refused
// as bad input and nothing is written either way.
TEST_F(ServerRolesAndClubs, EachPermissionAloneWritesOnlyTheClassesItsScreensEdit) {
    QList<quint16> screens;
    for (const TRecordRule& rule : ServerPermissions::RecordRules())
        for (const TRecordOp op : {TRecordOp::Write, TRecordOp::Delete})
            for (quint16 s : rule.Of(op).Screens())
                if (!screens.contains(s)) screens << s;
    std::sort(screens.begin(), screens.end());
    ASSERT_GE(screens.size(), 15) << "the screens the table names";
    std::vector<const TRestRoute*> generic;
    for (std::size_t i = 0; i < RestRouteCount(); ++i) {
        const TRestRoute& r = RestRoutes()[i];
        const TServerMethods::TResolved& m = TServerMethods::All().Resolve(r);
        if (m.Handler && m.Writes && !m.OwnRule && m.Handler == GenericMethodOf(r).Handler) generic.push_back(&r);
    }
    ASSERT_GT(generic.size(), 100u) << "the generic writes";
    for (const quint16 screen : screens) {
        SCOPED_TRACE(testing::Message() << "permission " << screen);
        ManagerLoginAs(QStringLiteral("saleman"), EveryScreenBut(screen));
        std::unique_ptr<TRawHttp> only = Session(kManager);
        int writable = 0;
        for (const TRestRoute* r : generic) {
            const TServerMethods::TResolved& m = TServerMethods::All().Resolve(*r);
            bool allowed = AllowsOnly(m.Access, screen);
            for (const TAccessRule& rule : m.ClassRules) allowed = allowed && AllowsOnly(rule, screen);
            QByteArray body;
            const QByteArray path = PathOf(*r, body);
            const qint64 before = DataVersion();
            const THttpAnswer a = only->Call(r->Verb, path, body);
            EXPECT_EQ(a.Status == 403, !allowed) << path.constData() << " " << a.Body.left(200).constData();
            EXPECT_EQ(DataVersion(), before) << path.constData() << " wrote";
            writable += allowed;
        }
        EXPECT_GT(writable, 0) << "a permission of the table writes some class";
    }
}

// The tables of the settings menu and the stock the issue found written by
// any staff: the cleaner, the trainer and the salesman are refused, the
// manager writes them (the stock by nobody: it moves with documents).
TEST_F(ServerRolesAndClubs, TablesAreWrittenWithTheTablesPermission) {
    const qint64 tax = KeyOnServer(QStringLiteral("SELECT \"Id\" FROM \"Tax\" WHERE \"TaxPercente\" = 23"));
    const qint64 bank = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"AccBank\""));
    const qint64 series = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"DocSct\""));
    const qint64 stock = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Prod_Wh\""));
    ASSERT_TRUE(tax > 0 && bank > 0 && series > 0 && stock > 0) << "the demo's tables";
    struct TTable {
        const char* Class;
        const char* Server;
        qint64 Id;
        bool Manager;  // the manager writes it
    };
    const TTable tables[] = {{"TTax", "TSMTax", tax, true},
                             {"TAccBank", "TSMAccBank", bank, true},
                             {"TDocSct", "TSMDocSct", series, true},
                             {"TProd_Wh", "TSMProd_Wh", stock, false}};
    std::unique_ptr<TRawHttp> manager = Session(kManager);
    std::vector<std::unique_ptr<TRawHttp>> refused;
    for (const char* who : {kCleaner, "treinador@demo.vantor", kSalesman}) refused.push_back(Session(who));
    for (const TTable& t : tables) {
        SCOPED_TRACE(t.Class);
        // The get of the class, with or without its detail flag.
        const TRestRoute* get = FindRestRoute(t.Server, "Get");
        ASSERT_NE(get, nullptr);
        const QByteArray stored =
            manager->Call("GET", QByteArray(t.Server) + "/Get/" + PathKey(t.Id) + (get->ParamCount > 1 ? "/true/" : "/")).Result();
        ASSERT_TRUE(stored.startsWith('{')) << stored.left(200).constData();
        for (const auto& who : refused) {
            const qint64 before = DataVersion();
            const THttpAnswer a = who->Call("POST", QByteArray(t.Server) + "/SaveUpdate/", stored);
            EXPECT_EQ(a.Status, 403) << a.Body.left(200).constData();
            EXPECT_EQ(DataVersion(), before);
        }
        const THttpAnswer a = manager->Call("POST", QByteArray(t.Server) + "/SaveUpdate/", stored);
        if (t.Manager) {
            EXPECT_TRUE(a.Status == 200 && a.Body.contains("\"FSuccess\":true")) << a.Body.left(300).constData();
        } else {
            EXPECT_EQ(a.Status, 403) << a.Body.left(300).constData();
        }
    }
}

// What each role's answers carry of the fields read by role: a member's
// IBAN, mandate and card with "Ver Clientes" (50); the club's keys of
// outside services with the manager's role and "Tabelas" (1010), and each
// key the desktop calls its service with (SMS credits, the cloud folder,
// the AI plans) with a screen that calls it, in the club's own answers
// only (never inside a document); a staff login's
// e-mail and role with the manager's role (a login's own to itself); the
// data-protection export with 1040. The manager with nothing denied reads
// each, so every absence below is the rule's.
TEST_F(ServerRolesAndClubs, SensitiveFieldsReachOnlyTheRolesThatSeeThem) {
    const qint64 member = KeyOnServer(QStringLiteral("SELECT d.\"Id\" FROM \"EntDoc\" d JOIN \"Member\" m ON m.\"Id\" = d.\"Id\" "
                                             "JOIN \"Entity\" e ON e.\"Id\" = d.\"Id\" WHERE d.\"IBAN\" <> '' AND d.\"MandateIdentification\" <> '' "
                                             "AND d.\"BICSWIFT\" <> '' AND e.\"ClubId\" = (SELECT MIN(\"Id\") FROM \"Club\") ORDER BY d.\"Id\" LIMIT 1"));
    const QString iban = Text(QStringLiteral("SELECT \"IBAN\" FROM \"EntDoc\" WHERE \"Id\" = ?"), {member});
    const QString mandate = Text(QStringLiteral("SELECT \"MandateIdentification\" FROM \"EntDoc\" WHERE \"Id\" = ?"), {member});
    const QString bic = Text(QStringLiteral("SELECT \"BICSWIFT\" FROM \"EntDoc\" WHERE \"Id\" = ?"), {member});
    const qint64 cardId = KeyOnServer(QStringLiteral("SELECT MIN(i.\"Id\") FROM \"Ident\" i JOIN \"Member\" m ON m.\"Id\" = i.\"EntityId\""));
    const QString card = Text(QStringLiteral("SELECT \"CardNumber\" FROM \"Ident\" WHERE \"Id\" = ?"), {cardId});
    const qint64 trainerLogin = KeyOnServer(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = 'treinador@demo.vantor'"));
    const qint64 salesmanLogin = KeyOnServer(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {QString::fromLatin1(kSalesman)});
    const qint64 club = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\""));
    const qint64 set = KeyOnServer(QStringLiteral("SELECT \"ClubSetId\" FROM \"Club\" WHERE \"Id\" = ?"), {club});
    const qint64 document = KeyOnServer(QStringLiteral("SELECT MAX(\"Id\") FROM \"Invoice\" WHERE \"Id\" IN (SELECT \"Id\" FROM \"Documen\" WHERE \"ClubId\" = ?)"),
                                {club});
    ASSERT_TRUE(member > 0 && !iban.isEmpty() && !mandate.isEmpty() && !bic.isEmpty() && !card.isEmpty() && trainerLogin > 0 && salesmanLogin > 0 && set > 0 &&
                document > 0)
        << "the demo's records";
    // The club's keys, each a text of its own.
    const QStringList keyColumns{QStringLiteral("SMSPassword"), QStringLiteral("BrevoAPIKey"), QStringLiteral("EasyPayApiKey"),
                                 QStringLiteral("DropBoxRefreshToken"), QStringLiteral("OpenAIApiKey")};
    QStringList keys;
    QVariantList kept;
    for (const QString& column : keyColumns) {
        kept << ScalarOnServer(QStringLiteral("SELECT \"%1\" FROM \"ClubSet\" WHERE \"Id\" = ?").arg(column), {set});
        keys << QStringLiteral("chave-%1-secreta").arg(column.toLower());
        ScalarOnServer(QStringLiteral("UPDATE main.\"ClubSet\" SET \"%1\" = ? WHERE \"Id\" = ?").arg(column), {keys.last(), set});
    }
    // The club editor's alone (the marketing mail, the payment account), and
    // those of the services the desktop calls (SMS, cloud folder, AI).
    const QStringList editorKeys{keys[1], keys[2]}, featureKeys{keys[0], keys[3], keys[4]};

    const QByteArray members = "TSMMember/GetAll/true/", one = "TSMMember/Get/" + PathKey(member) + "/true/", cards = "TSMIdent/GetAll/true/",
                     login = "TSMUserX/Get/" + PathKey(trainerLogin) + "/true/", ownLogin = "TSMUserX/Get/" + PathKey(salesmanLogin) + "/true/",
                     settings = "TSMClub/GetClubSet/" + PathKey(club) + "/true/", clubGet = "TSMClub/Get/" + PathKey(club) + "/true/",
                     invoice = "TSMInvoice/Get/" + PathKey(document) + "/",
                     gdpr = "TSMGDPRExport/GetExportMemberData/" + PathKey(member) + "/Pedido%20do%20titular/";
    const QStringList bank{iban, mandate, QStringLiteral("\"FBICSWIFT\":\"%1\"").arg(bic)}, cardNumbers{card}, staffLogin{QStringLiteral("treinador@demo.vantor"), QStringLiteral("\"trainer\"")};
    struct TSeen {
        QByteArray Path;
        QStringList Needles;
        bool Present;
    };
    struct TCase {
        const char* Name;
        const char* Who;
        QString Denied;  // the manager's login with this list (kManager only)
        std::vector<TSeen> Seen;
        int GdprStatus;
    };
    const TCase cases[] = {
        {"the manager", kManager, {},
         {{members, bank, true}, {one, bank, true}, {cards, cardNumbers, true}, {login, staffLogin, true}, {settings, keys, true},
          {clubGet, keys, true}, {invoice, keys, false}},
         200},
        {"without 50", kManager, QStringLiteral("#50;"),
         {{members, bank, false}, {one, bank, false}, {cards, cardNumbers, false}, {login, staffLogin, true}, {settings, keys, true}},
         200},
        {"without 1010", kManager, QStringLiteral("#1010;"),
         {{members, bank, true}, {settings, editorKeys, false}, {settings, featureKeys, true}, {clubGet, editorKeys, false}, {invoice, keys, false}},
         200},
        {"without 1010 and the screens that call the services", kManager, QStringLiteral("#1010;#50;#700;#704;#750;#800;"),
         {{settings, keys, false}, {clubGet, keys, false}},
         200},
        {"with the AI plans alone", kManager, QStringLiteral("#1010;#50;#700;#750;#800;"),
         {{settings, {keys[4]}, true}, {settings, {keys[0], keys[1], keys[2], keys[3]}, false}},
         200},
        {"without 1040", kManager, QStringLiteral("#1040;"), {{members, bank, true}}, 403},
        {"the salesman", kSalesman, {},
         {{members, bank, true}, {login, staffLogin, false}, {ownLogin, {QString::fromLatin1(kSalesman)}, true}, {settings, editorKeys, false},
          {invoice, keys, false}},
         403},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (!c.Denied.isEmpty()) ManagerLoginAs(QStringLiteral("manager"), c.Denied);
        std::unique_ptr<TRawHttp> caller = Session(c.Who);
        for (const TSeen& s : c.Seen) {
            const THttpAnswer a = caller->Call("GET", s.Path);
            ASSERT_EQ(a.Status, 200) << s.Path.constData() << " " << a.Body.left(200).constData();
            for (const QString& needle : s.Needles)
                EXPECT_EQ(QString::fromUtf8(a.Body).contains(needle), s.Present) << s.Path.constData() << " " << needle.toStdString();
        }
        const qint64 before = DataVersion();
        const THttpAnswer exported = caller->Call("GET", gdpr);
        EXPECT_EQ(exported.Status, c.GdprStatus) << exported.Body.left(200).constData();
        if (c.GdprStatus == 200) {
            EXPECT_TRUE(QString::fromUtf8(exported.Body).contains(iban));
        } else {
            EXPECT_EQ(DataVersion(), before) << "a refused export logged a consultation";
        }
        ManagerLoginAs(QStringLiteral("manager"), QString());
    }
    for (int i = 0; i < keyColumns.size(); ++i)
        ScalarOnServer(QStringLiteral("UPDATE main.\"ClubSet\" SET \"%1\" = ? WHERE \"Id\" = ?").arg(keyColumns[i]), {kept[i], set});
}

// A save by a login that could not read a field keeps what is stored there
// (it came back empty): a member saved without "Ver Clientes" keeps its
// IBAN and mandate, a card keeps its number; what it could read is saved.
TEST_F(ServerRolesAndClubs, ASaveKeepsWhatTheCallerCouldNotRead) {
    const qint64 member = KeyOnServer(QStringLiteral("SELECT d.\"Id\" FROM \"EntDoc\" d JOIN \"Member\" m ON m.\"Id\" = d.\"Id\" "
                                             "WHERE d.\"IBAN\" <> '' ORDER BY d.\"Id\" LIMIT 1"));
    const qint64 cardId = KeyOnServer(QStringLiteral("SELECT MIN(i.\"Id\") FROM \"Ident\" i JOIN \"Member\" m ON m.\"Id\" = i.\"EntityId\""));
    ASSERT_TRUE(member > 0 && cardId > 0);
    const auto bankOf = [&] {
        return Text(QStringLiteral("SELECT \"IBAN\" || '|' || COALESCE(\"MandateIdentification\", '') || '|' || COALESCE(\"BICSWIFT\", '') "
                                   "FROM \"EntDoc\" WHERE \"Id\" = ?"),
                    {member});
    };
    const QString bank = bankOf(), card = Text(QStringLiteral("SELECT \"CardNumber\" FROM \"Ident\" WHERE \"Id\" = ?"), {cardId});
    const QString phone = Text(QStringLiteral("SELECT COALESCE(\"Phone2\", '') FROM \"Entity\" WHERE \"Id\" = ?"), {member});
    ManagerLoginAs(QStringLiteral("manager"), QStringLiteral("#50;"));
    std::unique_ptr<TRawHttp> caller = Session(kManager);
    QString read = QString::fromUtf8(caller->Call("GET", "TSMMember/Get/" + PathKey(member) + "/true/").Result());
    ASSERT_TRUE(read.startsWith(u'{') && !read.contains(bank.section(u'|', 0, 0))) << read.left(200).toStdString();
    const QString marker = QStringLiteral("\"FPhone2\":");
    const qsizetype at = read.indexOf(marker);
    ASSERT_GE(at, 0);
    const qsizetype end = read.indexOf(u',', at);
    read.replace(at, end - at, marker + QStringLiteral("\"219999999\""));
    const THttpAnswer saved = caller->Call("POST", "TSMMember/SaveUpdate/", "{\"_parameters\":[" + read.toUtf8() + ",false]}");
    EXPECT_TRUE(saved.Status == 200 && saved.Body.contains("\"FSuccess\":true")) << saved.Body.left(300).constData();
    EXPECT_EQ(bankOf(), bank);
    EXPECT_EQ(Text(QStringLiteral("SELECT \"Phone2\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}), QStringLiteral("219999999"));

    const QByteArray ident = caller->Call("GET", "TSMIdent/Get/" + PathKey(cardId) + "/true/").Result();
    ASSERT_TRUE(ident.startsWith('{') && !ident.contains(card.toUtf8())) << ident.left(200).constData();
    const THttpAnswer identSaved = caller->Call("POST", "TSMIdent/SaveUpdate/", ident);
    EXPECT_TRUE(identSaved.Status == 200 && identSaved.Body.contains("\"FSuccess\":true")) << identSaved.Body.left(300).constData();
    EXPECT_EQ(Text(QStringLiteral("SELECT \"CardNumber\" FROM \"Ident\" WHERE \"Id\" = ?"), {cardId}), card);
    ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"Phone2\" = ? WHERE \"Id\" = ?"), {phone.isEmpty() ? QVariant() : QVariant(phone), member});
}

// The receptionist's login denies club 2: its members are absent from the
// lists and refused alone, as are its settings and its club; a dashboard
// asked for club 2, or for every club ("Todos"), is refused, while a list of
// every club's records answers without club 2's; nothing is issued in its
// series and none of its members is written. Club 1 works as before.
TEST_F(ServerRolesAndClubs, DeniedClubsHoldForEveryMethod) {
    const qint64 first = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\""));
    const qint64 denied = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\" WHERE \"Id\" > ?"), {first});
    ASSERT_EQ(Text(QStringLiteral("SELECT \"DeniedClubsUI\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {QString::fromLatin1(kReception)}),
              QStringLiteral("#%1;").arg(denied))
        << "the demo's receptionist";
    const auto memberOf = [](qint64 aClub) {
        return KeyOnServer(QStringLiteral("SELECT MIN(m.\"Id\") FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" WHERE e.\"ClubId\" = ?"),
                   {aClub});
    };
    const qint64 ours = memberOf(first), theirs = memberOf(denied);
    const auto code = [](qint64 aMember) {
        return Text(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {aMember}).toUtf8();
    };
    const QString deniedName = Text(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"), {denied});
    ASSERT_TRUE(ours > 0 && theirs > 0 && !code(ours).isEmpty() && !code(theirs).isEmpty() && !deniedName.isEmpty());

    std::unique_ptr<TRawHttp> reception = Session(kReception), manager = Session(kManager);
    const QByteArray list = "TSMMember/GetAll/false/", clubs = "TSMClub/GetAll/true/";
    // The search of every club (the top bar's) counts the clubs the login
    // may open: the denied club's members are neither counted nor found.
    const auto count = [](TRawHttp& aWho, const QByteArray& aText, const QByteArray& aClub) {
        const THttpAnswer a = aWho.Call("GET", "TSMMember/GetCountAllByGenericFilter/" + aText + "/0/" + aClub + "/True/");
        EXPECT_EQ(a.Status, 200) << a.Body.left(200).constData();
        return a.Result().toLongLong();
    };
    EXPECT_EQ(count(*reception, "%20", "-9999999"), count(*manager, "%20", PathKey(first)));
    EXPECT_LT(count(*reception, "%20", "-9999999"), count(*manager, "%20", "-9999999"));
    EXPECT_EQ(count(*reception, code(theirs), "-9999999"), 0);
    EXPECT_EQ(count(*reception, code(ours), "-9999999"), 1);
    EXPECT_EQ(count(*manager, code(theirs), "-9999999"), 1);
    const THttpAnswer all = manager->Call("GET", list);
    ASSERT_TRUE(all.Body.contains(code(ours)) && all.Body.contains(code(theirs))) << "the manager lists both clubs' members";
    const THttpAnswer listed = reception->Call("GET", list);
    ASSERT_EQ(listed.Status, 200);
    EXPECT_TRUE(listed.Body.contains(code(ours)));
    EXPECT_FALSE(listed.Body.contains(code(theirs)));
    EXPECT_TRUE(manager->Call("GET", clubs).Body.contains(deniedName.toUtf8()));
    EXPECT_FALSE(reception->Call("GET", clubs).Body.contains(deniedName.toUtf8()));

    const QByteArray risk = "TSMMember/GetAggregatesDashboard/";
    struct TRead {
        QByteArray Path;
        int Status;
    };
    const TRead reads[] = {
        {"TSMMember/Get/" + PathKey(theirs) + "/true/", 403},
        {"TSMMember/Get/" + PathKey(ours) + "/true/", 200},
        {"TSMClub/GetClubSet/" + PathKey(denied) + "/true/", 403},
        {"TSMClub/Get/" + PathKey(denied) + "/true/", 403},
        {"TSMClub/GetClubSet/" + PathKey(first) + "/true/", 200},
        {risk + PathKey(denied) + "/", 403},
        {risk + "-9999999/", 403},
        {risk + PathKey(first) + "/", 200},
    };
    for (const TRead& r : reads) {
        const THttpAnswer a = reception->Call("GET", r.Path);
        EXPECT_EQ(a.Status, r.Status) << r.Path.constData() << " " << a.Body.left(200).constData();
        if (r.Status == 403) {
            EXPECT_TRUE(a.Body.contains("Acesso negado")) << a.Body.constData();
        }
    }
    EXPECT_EQ(manager->Call("GET", risk + PathKey(denied) + "/").Status, 200);

    // Issuing: in club 2's series refused, in club 1's issued.
    const auto series = [](qint64 aClub) {
        return KeyOnServer(QStringLiteral("SELECT MIN(s.\"Id\") FROM \"DocSct\" s WHERE s.\"ClubId\" = ? AND s.\"Enabled\" = 1"), {aClub});
    };
    const qint64 company = KeyOnServer(QStringLiteral("SELECT \"CompanyId\" FROM \"Club\" WHERE \"Id\" = ?"), {first});
    // Every club's series: a list of records that name their club, so it
    // answers, without club 2's.
    const auto holds = [](const QByteArray& aBody, qint64 aSeries) {
        const QString code = Text(QStringLiteral("SELECT \"SectionCode\" FROM \"DocSct\" WHERE \"Id\" = ?"), {aSeries});
        return QString::fromUtf8(aBody).contains(QStringLiteral("\"FSectionCode\":\"%1\"").arg(code));
    };
    const QByteArray everySeries = "TSMDocSct/GetAll/" + PathKey(company) + "/-9999999/";
    const THttpAnswer seriesListed = reception->Call("GET", everySeries);
    ASSERT_EQ(seriesListed.Status, 200) << seriesListed.Body.left(200).constData();
    EXPECT_TRUE(holds(seriesListed.Body, series(first)));
    EXPECT_FALSE(holds(seriesListed.Body, series(denied)));
    EXPECT_TRUE(holds(manager->Call("GET", everySeries).Body, series(denied)));
    TSaleKeys keys;
    keys.Type = KeyOnServer(QStringLiteral("SELECT d.\"Id\" FROM \"DocSett\" d JOIN \"InvSeCu\" k ON k.\"Id\" = d.\"Id\" WHERE d.\"Enabled\" = 1 AND "
                                   "d.\"CurrentAccountId\" >= 0 AND d.\"Id\" > 0 ORDER BY d.\"Id\" DESC LIMIT 1"));
    keys.Account = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Account\" WHERE \"ClubId\" = ? OR \"ClubId\" IS NULL"), {first});
    keys.PayMech = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"PayMech\""));
    keys.Tax = KeyOnServer(QStringLiteral("SELECT \"Id\" FROM \"Tax\" WHERE \"TaxPercente\" = 23"));
    ASSERT_TRUE(series(first) > 0 && series(denied) > 0 && company > 0 && keys.Type > 0 && keys.Account > 0 && keys.Tax > 0);
    const QByteArray issue = "TSMInvoice/%22SaveInvoiceAndPayment%22/" + PathKey(company) + "/";
    const auto issued = [](const QString& aGuid) { return KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Documen\" WHERE \"Guid\" = ?"), {aGuid}); };
    keys.Series = series(denied);
    const QString refusedGuid = QStringLiteral("{00000000-0000-0000-0000-000000990201}");
    const qint64 before = DataVersion();
    const THttpAnswer refused = reception->Call("POST", issue, SaleAndPaymentBody(keys, refusedGuid));
    EXPECT_EQ(refused.Status, 403) << refused.Body.left(300).constData();
    EXPECT_EQ(DataVersion(), before) << "a refused sale wrote";
    EXPECT_EQ(issued(refusedGuid), 0);
    keys.Series = series(first);
    const QString guid = QStringLiteral("{00000000-0000-0000-0000-000000990202}");
    const THttpAnswer sold = reception->Call("POST", issue, SaleAndPaymentBody(keys, guid));
    EXPECT_TRUE(sold.Status == 200 && sold.Body.contains("\"FSuccess\":true")) << sold.Body.left(300).constData();
    EXPECT_EQ(issued(guid), 1);

    // A member of club 2, as the manager read it, saved by the receptionist.
    const QByteArray theirsRead = manager->Call("GET", "TSMMember/Get/" + PathKey(theirs) + "/true/").Result();
    ASSERT_TRUE(theirsRead.startsWith('{'));
    const qint64 beforeSave = DataVersion();
    const THttpAnswer written = reception->Call("POST", "TSMMember/SaveUpdate/", "{\"_parameters\":[" + theirsRead + ",false]}");
    EXPECT_EQ(written.Status, 403) << written.Body.left(300).constData();
    EXPECT_EQ(DataVersion(), beforeSave);
}

// The door's decision, forced or not, is asked by the access gateway's
// session only: staff (the manager, the cleaner) and the members' app are
// refused and no passage is written; the gateway's passage is; the
// gateway's login reaches nothing else; with no login named by the
// deployment nobody asks.
TEST_F(ServerRolesAndClubs, TheDoorAnswersOnlyItsGateway) {
    const qint64 cardId = KeyOnServer(QStringLiteral("SELECT MIN(i.\"Id\") FROM \"Ident\" i JOIN \"Member\" m ON m.\"Id\" = i.\"EntityId\""));
    const QByteArray card = Text(QStringLiteral("SELECT \"CardNumber\" FROM \"Ident\" WHERE \"Id\" = ?"), {cardId}).toUtf8();
    const qint64 device = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"AccDev\" WHERE \"Enabled\" = 1"));
    ASSERT_TRUE(!card.isEmpty() && device > 0);
    const auto door = [&](bool aForce) {
        return "TSMAccReq/GetAccess/" + QByteArray(card).toPercentEncoding() + "/" + PathKey(device) + "/" + (aForce ? "1" : "0") + "/0/0/0/0/1/";
    };
    const auto passages = [] { return KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"AccReq\"")); };
    std::unique_ptr<TRawHttp> manager = Session(kManager), cleaner = Session(kCleaner), member = Session(kMemberApp);
    for (TRawHttp* who : {manager.get(), cleaner.get(), member.get()})
        for (const bool force : {true, false}) {
            const qint64 before = passages(), version = DataVersion();
            const THttpAnswer a = who->Call("GET", door(force));
            EXPECT_EQ(a.Status, 403) << a.Body.left(200).constData();
            EXPECT_TRUE(a.Body.contains("Acesso negado")) << a.Body.constData();
            EXPECT_EQ(passages(), before);
            EXPECT_EQ(DataVersion(), version);
        }
    TRawHttp gateway(Server().Port());
    ASSERT_TRUE(gateway.SignIn(QString::fromLatin1(kGateway), TModuleId::SrcAPI));
    const qint64 before = passages();
    const THttpAnswer passed = gateway.Call("GET", door(true));
    EXPECT_EQ(passed.Status, 200) << passed.Body.left(300).constData();
    EXPECT_TRUE(passed.Body.contains("DB.Schema.TAccReq")) << passed.Body.left(300).constData();
    EXPECT_EQ(passages(), before + 1);
    EXPECT_EQ(gateway.Call("GET", "TSMMember/GetAll/false/").Status, 403) << "the gateway's login is no member of staff";
    TestSupport::TDeploymentScope none(QList<QPair<QByteArray, QByteArray>>{{"AccessGatewayLogins", QByteArray()}});
    EXPECT_EQ(gateway.Call("GET", door(false)).Status, 403);
    EXPECT_EQ(passages(), before + 1);
}

}  // namespace
