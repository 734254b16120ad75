// The store's one guard below every method, walked over the whole
// catalogue with the demo's logins, both ways: a login denied a club gets
// none of that club's rows from any method and writes none of them, while
// the same calls for its own club answer; a guarded column a login may not
// read is no key of any search or lookup (a real value and a wrong one are
// answered alike). Then the guard itself on a store: a hidden row refused
// alone, the trusted reads, a scope kept right across a rollback.

#include "CompanyJobsTestSupport.h"
#include "PermissionsTestSupport.h"

#include "Server.BackgroundJob.h"
#include "Server.Call.h"
#include "Server.Methods.h"
#include "Server.ReadGuard.h"
#include "Server.Store.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

#include <functional>

// A namespace of its own: the suite's files build as one unit.
namespace ReadGuardWalk {

using namespace ServerTest;
using namespace PermissionsTest;

constexpr const char* kReception = "rececao@demo.vantor";  // a manager whose login denies club 2
constexpr const char* kTrainer = "treinador@demo.vantor";  // views no member
constexpr const char* kCleaner = "limpeza@demo.vantor";    // every screen denied
constexpr const char* kManager = "gestor@demo.vantor";

QString Text(const QString& aSql, const QVariantList& aValues = {}) { return ScalarOnServer(aSql, aValues).toString(); }

QStringList Texts(const QString& aSql, const QVariantList& aValues = {}) {
    QStringList out;
    Server().RunOnServer([&](TVantorService& s) {
        QSqlQuery q(s.Store().Database());
        q.prepare(aSql);
        for (int i = 0; i < aValues.size(); ++i) q.bindValue(i, aValues.at(i));
        if (q.exec())
            while (q.next()) out << q.value(0).toString();
    });
    return out;
}

// One club's records as the demo holds them: the values a caller sends of
// them, and (for the denied club) the texts that only its rows hold.
struct TClubRows {
    qint64 Id = 0;
    qint64 Member = 0, Document = 0, Card = 0, Address = 0, Passage = 0, Contract = 0, Quota = 0;
    QString Name, Code, Nif, Email, Phone, Iban, CardNumber;
    QHash<QString, qint64> RowOfTable;  // a row of each table that belongs to the club
};

// The condition of a guarded table's row being the club's, with the club given.
QString RowOfClub(const ServerReadGuard::TGuardedTable& aTable, qint64 aClub, const QString& aQualifier) {
    QString cond = ServerReadGuard::Qualified(aTable.DeniedRow, aQualifier);
    return cond.replace(QStringLiteral("(SELECT \"ClubId\" FROM temp.\"%1\")").arg(QLatin1String(ServerReadGuard::kDeniedClubTable)),
                        QStringLiteral("(%1)").arg(aClub));
}

TClubRows ClubSample(qint64 aClub) {
    TClubRows c;
    c.Id = aClub;
    // A member to find by a code, a tax number and an IBAN, and one with a
    // card (neither a visitor of another club's door).
    const QString notVisitor = QStringLiteral("m.\"Id\" NOT IN (SELECT \"EntityId\" FROM \"AccReq\" WHERE \"ClubId\" <> ? AND \"EntityId\" IS NOT NULL)");
    c.Member = KeyOnServer(QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                                          "JOIN \"EntDoc\" d ON d.\"Id\" = m.\"Id\" WHERE e.\"ClubId\" = ? AND d.\"IBAN\" IS NOT NULL AND ") +
                               notVisitor + QStringLiteral(" ORDER BY m.\"Id\" LIMIT 1"),
                           {aClub, aClub});
    c.Name = Text(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {c.Member});
    c.Code = Text(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {c.Member});
    c.Nif = Text(QStringLiteral("SELECT \"TaxPayerNumber\" FROM \"EntDoc\" WHERE \"Id\" = ?"), {c.Member});
    c.Email = Text(QStringLiteral("SELECT \"Email\" FROM \"Entity\" WHERE \"Id\" = ?"), {c.Member});
    c.Phone = Text(QStringLiteral("SELECT \"CellPhone\" FROM \"Entity\" WHERE \"Id\" = ?"), {c.Member});
    c.Iban = Text(QStringLiteral("SELECT \"IBAN\" FROM \"EntDoc\" WHERE \"Id\" = ?"), {c.Member});
    c.Card = KeyOnServer(QStringLiteral("SELECT MIN(i.\"Id\") FROM \"Ident\" i JOIN \"Member\" m ON m.\"Id\" = i.\"EntityId\" "
                                        "JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" WHERE e.\"ClubId\" = ? AND ") + notVisitor,
                         {aClub, aClub});
    c.CardNumber = Text(QStringLiteral("SELECT \"CardNumber\" FROM \"Ident\" WHERE \"Id\" = ?"), {c.Card});
    c.Address = KeyOnServer(QStringLiteral("SELECT COALESCE(\"AddressIdBi\", \"AddressIdST\") FROM \"Entity\" WHERE \"Id\" = ?"), {c.Member});
    c.Document = KeyOnServer(QStringLiteral("SELECT MIN(d.\"Id\") FROM \"Documen\" d JOIN \"Invoice\" i ON i.\"Id\" = d.\"Id\" WHERE d.\"ClubId\" = ?"), {aClub});
    c.Passage = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"AccReq\" WHERE \"ClubId\" = ?"), {aClub});
    c.Contract = KeyOnServer(QStringLiteral("SELECT MIN(k.\"Id\") FROM \"Contrac\" k JOIN \"Entity\" e ON e.\"Id\" = k.\"EntityId\" WHERE e.\"ClubId\" = ?"), {aClub});
    c.Quota = KeyOnServer(QStringLiteral("SELECT MIN(p.\"Id\") FROM \"PerPay\" p JOIN \"Entity\" e ON e.\"Id\" = p.\"MemberId\" WHERE e.\"ClubId\" = ?"), {aClub});
    for (const ServerReadGuard::TGuardedTable& t : ServerReadGuard::Tables())
        if (!t.DeniedRow.isEmpty())
            if (const qint64 row = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM main.\"%1\" WHERE %2").arg(t.Table, RowOfClub(t, aClub, QString())));
                row > 0)
                c.RowOfTable.insert(t.Table, row);
    return c;
}

// Any of the texts, each as a whole word.
QRegularExpression WholeWords(const QSet<QString>& aTexts) {
    QStringList alternatives;
    for (const QString& n : aTexts) alternatives << QRegularExpression::escape(n);
    QRegularExpression re(QStringLiteral("(?<![0-9A-Za-z/])(") + alternatives.join(u'|') + QStringLiteral(")(?![0-9A-Za-z])"));
    re.optimize();
    return re;
}

// The codes, tax numbers, phones, e-mails, IBANs and cards of the people
// aWhose (a condition on their entity e) that none of the people aOthers
// holds, each as a whole word (aValues: the conditions' parameters, in turn).
QRegularExpression PeopleTexts(const QString& aWhose, const QString& aOthers, const QVariantList& aValues) {
    const struct {
        const char* Column;
        const char* From;
    } sources[] = {
        {"c.\"CustomCod\"", "\"Custom\" c JOIN \"Entity\" e ON e.\"Id\" = c.\"Id\""},
        {"d.\"TaxPayerNumber\"", "\"EntDoc\" d JOIN \"Entity\" e ON e.\"Id\" = d.\"Id\""},
        {"d.\"IBAN\"", "\"EntDoc\" d JOIN \"Entity\" e ON e.\"Id\" = d.\"Id\""},
        {"e.\"CellPhone\"", "\"Entity\" e"},
        {"e.\"Email\"", "\"Entity\" e"},
        {"i.\"CardNumber\"", "\"Ident\" i JOIN \"Entity\" e ON e.\"Id\" = i.\"EntityId\""},
    };
    QSet<QString> needles;
    for (const auto& s : sources) {
        const QString sql = QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE (%3) AND COALESCE(%1, '') <> '' AND %1 NOT IN "
                                           "(SELECT %1 FROM %2 WHERE (%4) AND %1 IS NOT NULL)")
                                .arg(QLatin1String(s.Column), QLatin1String(s.From), aWhose, aOthers);
        for (const QString& v : Texts(sql, aValues))
            if (v.size() >= 6) needles << v;
    }
    return WholeWords(needles);
}

// The texts only the club's rows hold (codes, tax numbers, phones, e-mails,
// IBANs, cards), each as a whole word.
QRegularExpression NeedlesOf(qint64 aClub) {
    // A passage at another club's door is that club's record, and names its visitor.
    return PeopleTexts(QStringLiteral("e.\"ClubId\" = ? AND e.\"Id\" NOT IN (SELECT \"EntityId\" FROM \"AccReq\" WHERE \"ClubId\" <> ? AND "
                                      "\"EntityId\" IS NOT NULL)"),
                       QStringLiteral("COALESCE(e.\"ClubId\", 0) <> ?"), {aClub, aClub, aClub});
}

// The rows of the guarded tables that are the club's, hashed.
QByteArray ClubDigest(qint64 aClub) {
    QByteArray out;
    Server().RunOnServer([&](TVantorService& s) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const ServerReadGuard::TGuardedTable& t : ServerReadGuard::Tables()) {
            if (t.DeniedRow.isEmpty()) continue;
            QSqlQuery q(s.Store().Database());
            if (!q.exec(QStringLiteral("SELECT * FROM main.\"%1\" WHERE %2 ORDER BY 1").arg(t.Table, RowOfClub(t, aClub, QString())))) continue;
            hash.addData(t.Table.toUtf8());
            while (q.next())
                for (int i = 0; i < q.record().count(); ++i) hash.addData(q.value(i).toString().toUtf8() + '\x1f');
        }
        out = hash.result();
    });
    return out;
}

// A call of a route with the club's values where its parameters name them.
struct TCallOf {
    QByteArray Path, Body;
};

bool NameHas(const QString& aName, std::initializer_list<const char*> aParts) {
    for (const char* p : aParts)
        if (aName.contains(QLatin1String(p), Qt::CaseInsensitive)) return true;
    return false;
}

TCallOf CallWith(const TRestRoute& r, const TClubRows& c, qint64 aCompany) {
    const TClassMeta* cls = nullptr;
    if (r.Result.Kind == TRestKind::JSON) cls = TServerStore::FindEntityClass(QString::fromLatin1(r.Result.ContentClass).section(u'.', -1));
    if (!cls) cls = TServerStore::FindEntityClass(QString::fromLatin1(r.ServerClass).mid(3).prepend(u'T'));
    const qint64 ofClass = cls && cls->Table ? c.RowOfTable.value(QString::fromLatin1(cls->RootMeta().Table), c.RowOfTable.value(QString::fromLatin1(cls->Table))) : 0;
    TCallOf out;
    out.Path = PathWith(r, out.Body, [&](const TRestRouteValue& aParam, std::size_t) -> QByteArray {
        const QString name = QString::fromLatin1(aParam.Name);
        switch (aParam.Kind) {
        case TRestKind::Boolean: return "true";
        case TRestKind::DateTime:
            return NameHas(name, {"End", "Final", "Until", "To", "Fim"}) ? "2100-12-31" : NameHas(name, {"Start", "Begin", "From", "Ini"}) ? "2000-01-01" : "2026-01-05";
        case TRestKind::String: {
            QString text = c.Code;
            if (NameHas(name, {"Iban"})) text = c.Iban;
            else if (NameHas(name, {"Card", "Identifier"})) text = c.CardNumber;
            else if (NameHas(name, {"Email", "Mail"})) text = c.Email;
            else if (NameHas(name, {"Nif", "TaxPayer", "Vat"})) text = c.Nif;
            else if (NameHas(name, {"Phone"})) text = c.Phone;
            else if (NameHas(name, {"Name", "Text", "Search"})) text = c.Name;
            return QUrl::toPercentEncoding(text);
        }
        case TRestKind::Int32:
        case TRestKind::Int64: {
            qint64 n = 0;
            static const QRegularExpression club(QStringLiteral("^[ap]?clubid$"), QRegularExpression::CaseInsensitiveOption);
            if (club.match(name).hasMatch()) n = -9999999;
            else if (NameHas(name, {"Company", "Empresa"})) n = aCompany;
            else if (NameHas(name, {"Ident", "Card"})) n = c.Card;
            else if (NameHas(name, {"Address"})) n = c.Address;
            else if (NameHas(name, {"AccReq", "Passage"})) n = c.Passage;
            else if (NameHas(name, {"Contrac"})) n = c.Contract;
            else if (NameHas(name, {"PerPay", "Quota"})) n = c.Quota;
            else if (NameHas(name, {"Invoice", "Documen", "Document", "Payment", "Receipt"})) n = c.Document;
            else if (NameHas(name, {"Member", "Entity", "Custom", "Client", "Owner", "Holder", "Person", "Prospec"})) n = c.Member;
            else if (name == QLatin1String("aId") || name == QLatin1String("PId") || name == QLatin1String("aKey")) n = ofClass ? ofClass : c.Member;
            return QByteArray::number(n);
        }
        default: return "0";
        }
    });
    return out;
}

// What the walk leaves alone: the sign-in and the session's own methods (they
// answer about the caller), and the door (its gateway's alone).
bool Walked(const TRestRoute& r) {
    const QByteArray cls(r.ServerClass), method(r.Method);
    if (cls == "TSMAccReq" && method == "GetAccess") return false;
    if (cls == "DSAdmin" || cls == "TSMLogin" || cls == "TSMAuth") return false;
    return true;
}

class ServerReadGuardWalk : public TServerFixture {};

// Called as the receptionist (club 2 denied) with club 2's ids, codes,
// names, cards and IBANs, no method answers any of club 2's rows, and none
// writes one; a method refused for club 2 answers for club 1.
TEST_F(ServerReadGuardWalk, NoMethodReachesADeniedClub) {
    const qint64 first = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\""));
    const qint64 denied = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\" WHERE \"Id\" > ?"), {first});
    ASSERT_EQ(Text(QStringLiteral("SELECT \"DeniedClubsUI\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {QString::fromLatin1(kReception)}),
              QStringLiteral("#%1;").arg(denied));
    const qint64 company = KeyOnServer(QStringLiteral("SELECT \"CompanyId\" FROM \"Club\" WHERE \"Id\" = ?"), {first});
    const TClubRows theirs = ClubSample(denied), ours = ClubSample(first);
    ASSERT_TRUE(theirs.Member > 0 && theirs.Document > 0 && theirs.Card > 0 && theirs.Passage > 0 && !theirs.Iban.isEmpty());
    ASSERT_TRUE(ours.Member > 0 && ours.Document > 0);
    const QRegularExpression needles = NeedlesOf(denied);
    ASSERT_TRUE(needles.isValid());
    // The needles are what the manager finds of club 2.
    std::unique_ptr<TRawHttp> manager = Session(kManager), reception = Session(kReception);
    ASSERT_TRUE(needles.match(QString::fromUtf8(manager->Call("GET", "TSMMember/Get/" + PathKey(theirs.Member) + "/true/").Body)).hasMatch());

    const QByteArray before = ClubDigest(denied);
    int calls = 0, refusedForTheClub = 0;
    QStringList leaks, faults, wrote, stillRefused;
    for (std::size_t i = 0; i < RestRouteCount(); ++i) {
        const TRestRoute& r = RestRoutes()[i];
        const TServerMethods::TResolved& m = TServerMethods::All().Resolve(r);
        if (!m.Handler || !Walked(r)) continue;
        const TCallOf call = CallWith(r, theirs, company);
        const qint64 version = DataVersion();
        const THttpAnswer a = reception->Call(r.Verb, call.Path, call.Body);
        ++calls;
        const QString body = QString::fromUtf8(a.Body);
        if (a.Status >= 500) faults << QString::fromLatin1(call.Path) + QLatin1Char(' ') + body.left(160);
        if (a.Status == 200)
            if (const QRegularExpressionMatch hit = needles.match(body); hit.hasMatch())
                leaks << QString::fromLatin1(call.Path) + QStringLiteral(" holds ") + hit.captured(1);
        if (m.Writes && DataVersion() != version && ClubDigest(denied) != before) {
            wrote << QString::fromLatin1(call.Path);
            break;
        }
        if (a.Status == 403 && body.contains(QStringLiteral("acesso ao clube"))) {
            ++refusedForTheClub;
            if (m.Writes) continue;
            const TCallOf own = CallWith(r, ours, company);
            const THttpAnswer b = reception->Call(r.Verb, own.Path, own.Body);
            if (b.Status == 403 && b.Body.contains("acesso ao clube")) stillRefused << QString::fromLatin1(own.Path);
        }
    }
    EXPECT_GT(calls, 500);
    EXPECT_GT(refusedForTheClub, 20) << "the single reads of club 2's records";
    EXPECT_TRUE(leaks.isEmpty()) << leaks.join(u'\n').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(wrote.isEmpty()) << wrote.join(u'\n').toStdString();
    EXPECT_TRUE(stillRefused.isEmpty()) << stillRefused.join(u'\n').toStdString();
    EXPECT_EQ(ClubDigest(denied), before);
}

// What the receptionist sends back of club 2's records (read by the
// manager), through each class's own save and removal, is refused and
// changes nothing; her own club's, read the same way, saves.
TEST_F(ServerReadGuardWalk, NoSaveOrRemovalTouchesADeniedClub) {
    const qint64 first = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\""));
    const qint64 denied = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\" WHERE \"Id\" > ?"), {first});
    const TClubRows theirs = ClubSample(denied);
    std::unique_ptr<TRawHttp> manager = Session(kManager), reception = Session(kReception);
    const QByteArray before = ClubDigest(denied);
    int tried = 0;
    QStringList wrote;
    for (std::size_t i = 0; i < RestRouteCount(); ++i) {
        const TRestRoute& r = RestRoutes()[i];
        const QByteArray method(r.Method);
        if (method != "SaveUpdate" && method != "Save") continue;
        const TClassMeta* cls = TServerStore::FindEntityClass(QString::fromLatin1(r.ServerClass).mid(3).prepend(u'T'));
        if (!cls || !cls->Table) continue;
        const qint64 row = theirs.RowOfTable.value(QString::fromLatin1(cls->Table));
        if (row <= 0) continue;
        const THttpAnswer read = manager->Call("GET", QByteArray(r.ServerClass) + "/Get/" + PathKey(row) + "/true/");
        if (read.Status != 200 || !read.Result().startsWith('{')) continue;
        ++tried;
        const THttpAnswer a = reception->Call("POST", QByteArray(r.ServerClass) + "/" + method + "/", "{\"_parameters\":[" + read.Result() + ",false]}");
        const THttpAnswer b = reception->Call("POST", QByteArray(r.ServerClass) + "/" + method + "/", read.Result());
        for (const THttpAnswer* x : {&a, &b})
            if (x->Status == 200 && x->Body.contains("\"FSuccess\":true"))
                wrote << QString::fromLatin1(QByteArray(r.ServerClass) + "/" + method) + QLatin1Char(' ') + QString::fromUtf8(x->Body.left(120));
        if (ClubDigest(denied) != before) {
            wrote << QString::fromLatin1(QByteArray(r.ServerClass) + "/" + method) + QStringLiteral(" changed club 2's rows");
            break;
        }
    }
    EXPECT_GT(tried, 8) << "the classes of people, cards, documents and passages";
    EXPECT_TRUE(wrote.isEmpty()) << wrote.join(u'\n').toStdString();
    // A card of club 2's member, rewritten through its own save.
    QByteArray card = manager->Call("GET", "TSMIdent/Get/" + PathKey(theirs.Card) + "/true/").Result();
    ASSERT_TRUE(card.contains(theirs.CardNumber.toUtf8()));
    card.replace(theirs.CardNumber.toUtf8(), "0000000001");
    const THttpAnswer refused = reception->Call("POST", "TSMIdent/SaveUpdate/", card);
    EXPECT_EQ(refused.Status, 403) << refused.Body.constData();
    EXPECT_TRUE(refused.Body.contains("Acesso negado")) << refused.Body.constData();
    EXPECT_EQ(Text(QStringLiteral("SELECT \"CardNumber\" FROM \"Ident\" WHERE \"Id\" = ?"), {theirs.Card}), theirs.CardNumber);
}

// The receptionist's lists spelt otherwise than a save keeps them (as an
// older store may hold them) keep her from every club and screen, both in
// a record read alone and in a list the store's guard narrows; kept (an id
// said twice), club 1's records and the screens she holds still answer.
// And a login she does not hold all of (the manager's) is not hers to save,
// while the manager saves hers.
TEST_F(ServerReadGuardWalk, ALoginsListsHoldHoweverSpeltAndAHigherLoginIsNotSaved) {
    const qint64 first = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\""));
    const qint64 denied = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\" WHERE \"Id\" > ?"), {first});
    const TClubRows theirs = ClubSample(denied), ours = ClubSample(first);
    const QString email = QString::fromLatin1(kReception);
    const QString clubs = Text(QStringLiteral("SELECT \"DeniedClubsUI\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {email});
    const QVariant roles = ScalarOnServer(QStringLiteral("SELECT \"DeniedRolesUI\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {email});
    struct TPutBack {
        QString Email, Clubs;
        QVariant Roles;
        ~TPutBack() {
            ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedClubsUI\" = ?, \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = ?"),
                           {Clubs, Roles, Email});
        }
    } putBack{email, clubs, roles};
    // A screen's method that no club rule closes (the company's archive is refused to any login denied a club).
    const QByteArray debits = "TSMDirectDebit/IsDirectDebitRunning/";
    const QByteArray search = "TSMMember/%22GetAllByGenericFilter%22/%20/0/0/True/500/0/";
    struct TCase {
        const char* Spelling;
        QString Clubs, Roles;
        bool Kept;  // in the form a save keeps: read as it says
    };
    // What the check looks for is there for the manager.
    ASSERT_TRUE(Session(kManager)->Call("POST", search, "[]").Body.contains(theirs.Code.toUtf8()));
    const QString n = QString::number(denied);
    const TCase cases[] = {
        {"a leading zero", QStringLiteral("#0%1;").arg(n), QStringLiteral("#0550;"), false},
        {"no terminator", QStringLiteral("#%1").arg(n), QStringLiteral("#550"), false},
        {"blanks and no marks", QStringLiteral(" %1; ").arg(n), QStringLiteral(" 550 "), false},
        {"a stray character", QStringLiteral("#%1;x").arg(n), QStringLiteral("#551;x"), false},
        {"twice, another screen", QStringLiteral("#%1;#%1;").arg(n), QStringLiteral("#551;"), true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Spelling);
        ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedClubsUI\" = ?, \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = ?"),
                       {c.Clubs, c.Roles, email});
        std::unique_ptr<TRawHttp> reception = Session(kReception);
        EXPECT_EQ(reception->Call("GET", "TSMMember/Get/" + PathKey(theirs.Member) + "/true/").Status, 403);
        EXPECT_EQ(reception->Call("GET", "TSMMember/Get/" + PathKey(ours.Member) + "/true/").Status, c.Kept ? 200 : 403);
        const THttpAnswer listed = reception->Call("POST", search, "[]");
        if (c.Kept) {
            EXPECT_EQ(listed.Status, 200) << listed.Body.left(200).constData();
        }
        EXPECT_FALSE(listed.Body.contains(theirs.Code.toUtf8())) << "club 2's member listed";
        EXPECT_FALSE(listed.Body.contains(ours.Code.toUtf8()) && !c.Kept) << "club 1's member listed";
        EXPECT_EQ(reception->Call("GET", debits).Status, c.Kept ? 200 : 403);
    }

    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedClubsUI\" = ?, \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = ?"),
                   {clubs, roles, email});
    std::unique_ptr<TRawHttp> manager = Session(kManager), reception = Session(kReception);
    const auto saveBack = [](TRawHttp& aSession, const char* aLogin, const char* aNewEmail) {
        return SaveLogin(aSession, "SaveUserXManager", ReadLogin(aSession, QString::fromLatin1(aLogin)),
                         [aNewEmail](TUserX& u) { u.SetUserEmail(QString::fromLatin1(aNewEmail)); });
    };
    const THttpAnswer higher = saveBack(*reception, kManager, "tomada@demo.vantor");
    EXPECT_EQ(higher.Status, 403) << higher.Body.constData();
    EXPECT_EQ(Text(QStringLiteral("SELECT COUNT(*) FROM \"UserX\" WHERE \"UserEmail\" = ?"), {QString::fromLatin1(kManager)}), QStringLiteral("1"));
    const THttpAnswer lower = saveBack(*manager, kReception, kReception);
    EXPECT_EQ(lower.Status, 200) << lower.Body.constData();
    EXPECT_TRUE(lower.Body.contains("\"FSuccess\":true")) << lower.Body.constData();
}

// Each guarded value the trainer (who views no member) and the cleaner may
// not read, sent to every reading method with text parameters (and every
// search column of the generic searches): a real value and a wrong one of
// the same shape get the same answer.
TEST_F(ServerReadGuardWalk, AGuardedColumnIsNoSearchKey) {
    const qint64 club = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\""));
    const TClubRows sample = ClubSample(club);
    const QString mandate = Text(QStringLiteral("SELECT \"MandateIdentification\" FROM \"EntDoc\" WHERE COALESCE(\"MandateIdentification\", '') <> '' LIMIT 1"));
    const QString bic = Text(QStringLiteral("SELECT \"BICSWIFT\" FROM \"EntDoc\" WHERE COALESCE(\"BICSWIFT\", '') <> '' LIMIT 1"));
    const QString staffLogin = Text(QStringLiteral("SELECT \"UserEmail\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {QString::fromLatin1(kManager)});
    ASSERT_TRUE(!sample.Iban.isEmpty() && !sample.CardNumber.isEmpty() && !mandate.isEmpty() && !bic.isEmpty() && !staffLogin.isEmpty());
    // A wrong value of the same shape: each digit and letter moved on by one.
    const auto wrong = [](const QString& aReal) {
        QString w = aReal;
        for (QChar& ch : w) {
            if (ch.isDigit()) ch = QChar(u'0' + (ch.unicode() - u'0' + 1) % 10);
            else if (ch >= u'A' && ch <= u'Y') ch = QChar(ch.unicode() + 1);
            else if (ch >= u'a' && ch <= u'y') ch = QChar(ch.unicode() + 1);
        }
        return w;
    };
    // Whole values, and an IBAN's first characters (a prefix of a card's
    // digits could be any number's).
    const QStringList values{sample.Iban, sample.Iban.left(8), sample.CardNumber, mandate, bic, staffLogin};
    for (const char* login : {kTrainer, kCleaner}) {
        SCOPED_TRACE(login);
        std::unique_ptr<TRawHttp> caller = Session(login);
        int compared = 0;
        QStringList differ;
        for (std::size_t i = 0; i < RestRouteCount(); ++i) {
            const TRestRoute& r = RestRoutes()[i];
            const TServerMethods::TResolved& m = TServerMethods::All().Resolve(r);
            if (!m.Handler || m.Writes || !Walked(r)) continue;
            int texts = 0, searchColumn = -1;
            for (std::size_t p = 0; p < r.ParamCount && r.Params[p].Kind != TRestKind::JSON; ++p) {
                texts += r.Params[p].Kind == TRestKind::String;
                if (QByteArray(r.Params[p].Name).startsWith("aSearchColumn")) searchColumn = int(p);
            }
            if (texts == 0) continue;
            for (int column = 0; column < (searchColumn >= 0 ? 12 : 1); ++column)
                for (const QString& real : values) {
                    QByteArray body;
                    const auto pathWith = [&](const QString& aValue) {
                        return PathWith(r, body, [&](const TRestRouteValue& aParam, std::size_t aAt) -> QByteArray {
                            switch (aParam.Kind) {
                            case TRestKind::Boolean: return "true";
                            case TRestKind::DateTime: return "2000-01-01";
                            case TRestKind::String: return QUrl::toPercentEncoding(aValue);
                            default: return int(aAt) == searchColumn ? QByteArray::number(column) : QByteArray("-9999999");
                            }
                        });
                    };
                    const THttpAnswer a = caller->Call(r.Verb, pathWith(real), body);
                    const THttpAnswer b = caller->Call(r.Verb, pathWith(wrong(real)), body);
                    ++compared;
                    const QString ta = QString::fromUtf8(a.Body).replace(real, QStringLiteral("#"));
                    const QString tb = QString::fromUtf8(b.Body).replace(wrong(real), QStringLiteral("#"));
                    if (a.Status != b.Status || ta != tb)
                        differ << QString::fromLatin1(pathWith(real)) + QStringLiteral(": %1 %2 / %3 %4").arg(a.Status).arg(ta.left(100)).arg(b.Status).arg(tb.left(100));
                }
        }
        EXPECT_GT(compared, 100);
        EXPECT_TRUE(differ.isEmpty()) << differ.join(u'\n').toStdString();
    }
}

// The trainer's search of members by IBAN is refused outright, and his
// lookups by a card or an IBAN; the manager's answer.
TEST_F(ServerReadGuardWalk, LookupsByAGuardedValueAnswerOnlyWhoReadsIt) {
    const TClubRows sample = ClubSample(KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\"")));
    std::unique_ptr<TRawHttp> trainer = Session(kTrainer), manager = Session(kManager);
    const QByteArray iban = QUrl::toPercentEncoding(sample.Iban), card = QUrl::toPercentEncoding(sample.CardNumber);
    const struct {
        QByteArray Path;
        QByteArray Found;  // what the manager's answer holds
    } lookups[] = {
        {"TSMCustom/GetEntityByIban/" + iban + "/", sample.Code.toUtf8()},
        {"TSMIdent/GetIdentifier/" + card + "/", QByteArray::number(sample.Card)},
    };
    for (const auto& l : lookups) {
        SCOPED_TRACE(l.Path.constData());
        const THttpAnswer m = manager->Call("GET", l.Path);
        EXPECT_EQ(m.Status, 200);
        EXPECT_TRUE(m.Body.contains(l.Found)) << m.Body.left(300).constData();
        const THttpAnswer t = trainer->Call("GET", l.Path);
        EXPECT_EQ(t.Status, 403) << t.Body.left(300).constData();
        EXPECT_FALSE(t.Body.contains(sample.Name.toUtf8()));
    }
    // Column 6 of the members' search is the IBAN.
    const THttpAnswer count = trainer->Call("GET", "TSMMember/GetCountAllByGenericFilter/" + iban.left(8) + "/6/-9999999/true/");
    EXPECT_EQ(count.Status, 403) << count.Body.constData();
    EXPECT_EQ(manager->Call("GET", "TSMMember/GetCountAllByGenericFilter/" + iban + "/6/-9999999/true/").Result().toLongLong(), 1);
}

// The photos of a set of people (a person's own and its thumbnails, of every kind).
// (aPeople: a query of their keys, its one parameter aValue).
QSet<qint64> PhotosOf(const QString& aPeople, const QVariant& aValue = {}) {
    QSet<qint64> out;
    QString sql = QStringLiteral("SELECT \"EntityPhotoId\" FROM \"Entity\" WHERE \"Id\" IN (%1) UNION SELECT \"EntityPhotoIdTN\" FROM \"Entity\" "
                                 "WHERE \"Id\" IN (%1) UNION SELECT \"PhotoId\" FROM \"Member\" WHERE \"Id\" IN (%1) UNION SELECT \"PhotoIdTN\" "
                                 "FROM \"Member\" WHERE \"Id\" IN (%1)")
                      .arg(aPeople);
    for (const char* kind : {"Staff", "Manager", "Trainer", "Nutrio", "SaleMan"})
        sql += QStringLiteral(" UNION SELECT \"PhotoId\" FROM \"%1\" WHERE \"Id\" IN (%2)").arg(QLatin1String(kind), aPeople);
    QVariantList values;
    if (aValue.isValid())
        for (qsizetype i = 0; i < sql.count(u'?'); ++i) values << aValue;
    for (const QString& v : Texts(sql, values))
        if (v.toLongLong() > 0) out << v.toLongLong();
    return out;
}

// The keys of the records of an answer.
QSet<qint64> KeysIn(const QByteArray& aBody) {
    static const QRegularExpression key(QStringLiteral("\"FId\":(\\d+)"));
    QSet<qint64> out;
    for (QRegularExpressionMatchIterator it = key.globalMatch(QString::fromUtf8(aBody)); it.hasNext();) out << it.next().captured(1).toLongLong();
    return out;
}

qint64 PhotoSize(qint64 aPhoto) { return KeyOnServer(QStringLiteral("SELECT LENGTH(\"Photo\") FROM \"Photo\" WHERE \"Id\" = ?"), {aPhoto}); }

// A person's photo is the person's: the receptionist's photos leave club
// 2's people's out, one of them alone is refused and its rewrite changes
// nothing, while her own club's are answered and saved; the cleaner reads
// no member's photo, the trainer (his wallet) reads it.
TEST_F(ServerReadGuardWalk, APhotoIsItsPersons) {
    const qint64 first = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\""));
    const qint64 denied = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\" WHERE \"Id\" > ?"), {first});
    const QSet<qint64> theirs = PhotosOf(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"ClubId\" = ?"), denied);
    const QSet<qint64> ours = PhotosOf(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"ClubId\" = ?"), first);
    const QSet<qint64> members = PhotosOf(QStringLiteral("SELECT \"Id\" FROM \"Member\""));
    ASSERT_FALSE(theirs.isEmpty());
    ASSERT_FALSE(ours.isEmpty());
    const qint64 their = *std::min_element(theirs.begin(), theirs.end());
    const qint64 our = *std::min_element(ours.begin(), ours.end());
    std::unique_ptr<TRawHttp> manager = Session(kManager), reception = Session(kReception), cleaner = Session(kCleaner),
                              trainer = Session(kTrainer);

    const QSet<qint64> every = KeysIn(manager->Call("GET", "TSMPhoto/GetAll/").Result());
    EXPECT_TRUE(every.contains(theirs) && every.contains(ours));
    const QSet<qint64> received = KeysIn(reception->Call("GET", "TSMPhoto/GetAll/").Result());
    EXPECT_FALSE(received.intersects(theirs));
    EXPECT_TRUE(received.contains(ours));
    const QSet<qint64> cleaned = KeysIn(cleaner->Call("GET", "TSMPhoto/GetAll/").Result());
    EXPECT_FALSE(cleaned.intersects(members));
    EXPECT_TRUE(KeysIn(trainer->Call("GET", "TSMPhoto/GetAll/").Result()).intersects(members));

    const THttpAnswer alone = reception->Call("GET", "TSMPhoto/Get/" + PathKey(their) + "/");
    EXPECT_EQ(alone.Status, 403) << alone.Body.left(200).constData();
    EXPECT_TRUE(alone.Body.contains("acesso ao clube")) << alone.Body.left(200).constData();
    EXPECT_TRUE(KeysIn(reception->Call("GET", "TSMPhoto/Get/" + PathKey(our) + "/").Result()).contains(our));
    const qint64 memberPhoto = *std::min_element(members.begin(), members.end());
    EXPECT_EQ(cleaner->Call("GET", "TSMPhoto/Get/" + PathKey(memberPhoto) + "/").Status, 403);
    EXPECT_TRUE(KeysIn(trainer->Call("GET", "TSMPhoto/Get/" + PathKey(memberPhoto) + "/").Result()).contains(memberPhoto));

    // A rewrite of club 2's photo, sent as the manager read it with a few bytes of picture.
    static const QRegularExpression picture(QStringLiteral("\"FPhoto\":\"[^\"]*\""));
    const auto rewritten = [&](qint64 aPhoto) {
        return QString::fromUtf8(manager->Call("GET", "TSMPhoto/Get/" + PathKey(aPhoto) + "/").Result())
            .replace(picture, QStringLiteral("\"FPhoto\":\"iVBORw0KGgo=\""))
            .toUtf8();
    };
    const qint64 size = PhotoSize(their);
    ASSERT_GT(size, 8);
    const QByteArray sent = rewritten(their);
    ASSERT_TRUE(sent.contains("iVBORw0KGgo=")) << sent.left(200).constData();
    const THttpAnswer refused = reception->Call("POST", "TSMPhoto/SaveUpdate/", sent);
    EXPECT_EQ(refused.Status, 403) << refused.Body.left(200).constData();
    EXPECT_EQ(PhotoSize(their), size);
    // Her own club's photo, sent back as she read it, saves.
    const QByteArray own = reception->Call("GET", "TSMPhoto/Get/" + PathKey(our) + "/").Result();
    const qint64 ourSize = PhotoSize(our);
    const THttpAnswer saved = reception->Call("POST", "TSMPhoto/SaveUpdate/", own);
    EXPECT_EQ(saved.Status, 200) << saved.Body.left(200).constData();
    EXPECT_TRUE(saved.Body.contains("\"FSuccess\":true")) << saved.Body.left(200).constData();
    EXPECT_EQ(PhotoSize(our), ourSize);
}

// What only members hold, each as a whole word.
QRegularExpression MemberNeedles() {
    return PeopleTexts(QStringLiteral("e.\"Id\" IN (SELECT \"Id\" FROM \"Member\")"), QStringLiteral("e.\"Id\" NOT IN (SELECT \"Id\" FROM \"Member\")"), {});
}

// The cleaner (every screen denied) reads no member from any method called
// with a member's ids, code, name and contacts, while her own person
// answers her; the trainer, whose wallet is members, reads the member.
TEST_F(ServerReadGuardWalk, ALoginWithNoScreenReadsNoMember) {
    const qint64 club = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\""));
    const qint64 company = KeyOnServer(QStringLiteral("SELECT \"CompanyId\" FROM \"Club\" WHERE \"Id\" = ?"), {club});
    const TClubRows sample = ClubSample(club);
    const QRegularExpression needles = MemberNeedles();
    ASSERT_TRUE(needles.isValid());
    std::unique_ptr<TRawHttp> cleaner = Session(kCleaner), trainer = Session(kTrainer);
    const QByteArray member = "TSMMember/Get/" + PathKey(sample.Member) + "/true/";
    ASSERT_TRUE(needles.match(QString::fromUtf8(trainer->Call("GET", member).Body)).hasMatch());
    const QByteArray search = "TSMMember/GetCountAllByGenericFilter/" + QUrl::toPercentEncoding(sample.Name) + "/0/-9999999/true/";
    EXPECT_GE(trainer->Call("GET", search).Result().toLongLong(), 1);
    EXPECT_EQ(cleaner->Call("GET", search).Result().toLongLong(), 0);
    const THttpAnswer refused = cleaner->Call("GET", member);
    EXPECT_EQ(refused.Status, 403) << refused.Body.left(200).constData();

    const qint64 self = KeyOnServer(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {QString::fromLatin1(kCleaner)});
    const THttpAnswer own = cleaner->Call("GET", "TSMStaff/Get/" + PathKey(self) + "/true/");
    EXPECT_EQ(own.Status, 200);
    EXPECT_TRUE(own.Body.contains("Fernando Limpeza")) << own.Body.left(200).constData();

    int calls = 0;
    QStringList leaks;
    for (std::size_t i = 0; i < RestRouteCount(); ++i) {
        const TRestRoute& r = RestRoutes()[i];
        const TServerMethods::TResolved& m = TServerMethods::All().Resolve(r);
        if (!m.Handler || m.Writes || !Walked(r)) continue;
        const TCallOf call = CallWith(r, sample, company);
        const THttpAnswer a = cleaner->Call(r.Verb, call.Path, call.Body);
        ++calls;
        if (a.Status == 200)
            if (const QRegularExpressionMatch hit = needles.match(QString::fromUtf8(a.Body)); hit.hasMatch())
                leaks << QString::fromLatin1(call.Path) + QStringLiteral(" holds ") + hit.captured(1);
    }
    EXPECT_GT(calls, 300);
    EXPECT_TRUE(leaks.isEmpty()) << leaks.join(u'\n').toStdString();
}

// The company's jobs, both ways. Every reading method of the SAF-T's class,
// sent club 2's period as the receptionist, answers none of club 2's values,
// and those that make or read the company's file or archive are refused
// with nothing made; the manager's file of the period holds club 2's. Her
// run of every club and its bank file, which validates, carry none of
// club 2's payers, and the manager's run that takes club 2's quota is no
// step of hers; his file, valid too, carries club 2's payer.
TEST_F(ServerReadGuardWalk, TheCompanysJobsKeepToTheCallersClubs) {
    using namespace CompanyJobsTest;
    const qint64 first = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\""));
    const qint64 denied = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\" WHERE \"Id\" > ?"), {first});
    const qint64 company = KeyOnServer(QStringLiteral("SELECT \"CompanyId\" FROM \"Club\" WHERE \"Id\" = ?"), {first});
    const QRegularExpression needles = NeedlesOf(denied);
    const qint64 saft = KeyOnServer(QStringLiteral("SELECT s.\"Id\" FROM \"Saft\" s WHERE s.\"CompanyId\" = ? AND s.\"SaftTypeId\" = 1 "
                                                   "AND s.\"ExtractStateId\" = 2 AND s.\"ArchiveStateId\" = 0 AND EXISTS (SELECT 1 FROM \"Documen\" d "
                                                   "WHERE d.\"ClubId\" = ? AND d.\"DocumentDate\" BETWEEN s.\"StartDate\" AND s.\"EndDate\") "
                                                   "ORDER BY s.\"EndDate\" DESC LIMIT 1"),
                                    {company, denied});
    ASSERT_GT(saft, 0) << "a monthly file of the demo holds club 2's documents";
    QByteArray period;
    {
        TObjectArena arena;
        auto* s = arena.Make<TSaft>();
        s->SetCompanyId(ServerKit::Ref<TCompany>(arena, company));
        s->SetStartDate(TDateTime::FromMs(KeyOnServer(QStringLiteral("SELECT \"StartDate\" FROM \"Saft\" WHERE \"Id\" = ?"), {saft})));
        s->SetEndDate(TDateTime::FromMs(KeyOnServer(QStringLiteral("SELECT \"EndDate\" FROM \"Saft\" WHERE \"Id\" = ?"), {saft})));
        s->SetSaftTypeId(1);
        period = TDBJsonSerializer(true).ToJson(s).Text();
    }
    const auto saftRows = [] { return Text(QStringLiteral("SELECT COUNT(*) || ':' || SUM(\"RecVersion\") FROM \"Saft\"")); };
    const QString before = saftRows();
    std::unique_ptr<TRawHttp> reception = Session(kReception), manager = Session(kManager);
    QSet<QByteArray> refused;
    QStringList leaks;
    for (std::size_t i = 0; i < RestRouteCount(); ++i) {
        const TRestRoute& r = RestRoutes()[i];
        if (qstrcmp(r.ServerClass, "TSMSaft") != 0) continue;
        const TServerMethods::TResolved& m = TServerMethods::All().Resolve(r);
        if (!m.Handler || m.Writes) continue;
        QByteArray body;
        const QByteArray path = PathWith(r, body, [&](const TRestRouteValue& aParam, std::size_t) -> QByteArray {
            const QString name = QString::fromLatin1(aParam.Name);
            switch (aParam.Kind) {
            case TRestKind::Boolean: return "true";
            case TRestKind::DateTime: return NameHas(name, {"End"}) ? "2100-12-31" : "2000-01-01";
            case TRestKind::String: return "x";
            case TRestKind::Int32:
            case TRestKind::Int64:
                if (NameHas(name, {"Company"})) return QByteArray::number(company);
                if (NameHas(name, {"State"})) return "-9999999";
                return NameHas(name, {"Operation"}) ? "0" : QByteArray::number(saft);
            default: return "0";
            }
        });
        if (body == "null") body = period;
        const THttpAnswer a = reception->Call(r.Verb, path, body);
        if (a.Status == 200)
            if (const QRegularExpressionMatch hit = needles.match(QString::fromUtf8(a.Body)); hit.hasMatch())
                leaks << QString::fromLatin1(path) + QStringLiteral(" holds ") + hit.captured(1);
        if (a.Status == 403 && ErrorOf(a) == QStringLiteral("Acesso negado: o SAF-T da empresa inclui clubes a que o seu perfil não tem acesso."))
            refused << r.Method;
    }
    EXPECT_TRUE(leaks.isEmpty()) << leaks.join(u'\n').toStdString();
    for (const char* method : {"GenerateSAFTFileV2", "DownloadSAFTFile", "Get", "GetAllByDate", "SendSAFTFile", "GetAllArchivesByState", "ExtratArchive"})
        EXPECT_TRUE(refused.contains(method)) << method;
    EXPECT_EQ(saftRows(), before) << "a refused call made or changed a SAF-T record";
    TDBJsonSerializer reader(true);
    const TSaft* whole = Decoded<TSaft>(manager->Call("GET", "TSMSaft/DownloadSAFTFile/" + PathKey(saft) + "/"), reader);
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(needles.match(QString::fromUtf8(FirstEntry(whole->SaftFileZip()))).hasMatch()) << "the manager's file lacks club 2";

    // The runs of every club over the demo's quotas and one more of a club 2
    // payer by direct debit: all as they were after.
    const qint64 runsFrom = KeyOnServer(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"Debit\""));
    const qint64 account = KeyOnServer(QStringLiteral("SELECT b.\"Id\" FROM \"AccBank\" b JOIN \"Account\" a ON a.\"Id\" = b.\"Id\" "
                                                      "WHERE COALESCE(a.\"ClubId\", ?) = ? AND COALESCE(b.\"CreditorEntity\", '') <> '' "
                                                      "ORDER BY b.\"Id\" LIMIT 1"),
                                       {first, first});
    // A club 2 member whose IBAN is club 2's alone, made a payer by direct debit for the test.
    qint64 payer = 0;
    QString payerIban;
    for (const QString& id : Texts(QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                                                  "JOIN \"EntDoc\" d ON d.\"Id\" = m.\"Id\" WHERE e.\"ClubId\" = ? AND m.\"CustomIdBi\" IS NULL "
                                                  "AND d.\"IBAN\" IS NOT NULL ORDER BY m.\"Id\""),
                                   {denied})) {
        payerIban = Text(QStringLiteral("SELECT \"IBAN\" FROM \"EntDoc\" WHERE \"Id\" = ?"), {id.toLongLong()});
        if (needles.match(payerIban).hasMatch()) {
            payer = id.toLongLong();
            break;
        }
    }
    ASSERT_TRUE(account > 0 && payer > 0) << "an account of club 1 and a member of club 2 with an IBAN of its own";
    const QString bankData = QStringLiteral("\"PayMechId\", \"BICSWIFT\", \"MandateIdentification\", \"StartDirectTranfer\"");
    QVariantList stored;
    Server().RunOnServer([&](TVantorService& s) {
        QSqlQuery q(s.Store().Database());
        q.prepare(QStringLiteral("SELECT %1 FROM main.\"EntDoc\" WHERE \"Id\" = ?").arg(bankData));
        q.addBindValue(payer);
        if (q.exec() && q.next())
            for (int i = 0; i < 4; ++i) stored << q.value(i);
    });
    ASSERT_EQ(stored.size(), 4);
    qint64 quota = 0;
    Server().RunOnServer([&](TVantorService& s) {
        TServerStore& store = s.Store();
        store.Begin();
        TObjectArena arena;
        auto* q = arena.Make<TPerPay>();
        q->SetBeginDate(TDateTime::FromDate(QDate(2034, 7, 1)));
        q->SetEndDate(TDateTime::FromDate(QDate(2034, 7, 31)));
        q->SetPPStateId(int(TPPState::ppsUnpaid));
        q->SetDebit(39.9);
        q->SetRecVersion(store.Now());
        q->SetEntityId(ServerKit::Ref<TEntity>(arena, payer));
        q->SetMemberId(ServerKit::Ref<TMember>(arena, payer));
        const qint64 plan = ServerKit::FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"PerProd\" ORDER BY \"Id\" LIMIT 1"));
        q->SetProductId(ServerKit::Ref<TProduct>(arena, plan));
        q->SetPerProdId(ServerKit::Ref<TPerProd>(arena, plan));
        quota = store.Save(q);
        const qint64 dd = ServerKit::FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"PayMech\" WHERE \"PayMcTyId\" = ? ORDER BY \"Id\""),
                                              {int(TPayMcTy::pmtDD)});
        store.Run(QStringLiteral("UPDATE main.\"EntDoc\" SET \"PayMechId\" = ?, \"BICSWIFT\" = NULL, \"MandateIdentification\" = ?, "
                                 "\"StartDirectTranfer\" = ? WHERE \"Id\" = ?"),
                  {dd, QStringLiteral("MNDW%1").arg(payer), TDateTime::FromDate(QDate(2024, 3, 1)).Ms(), payer})
            .finish();
        store.Commit();
    });
    struct TDropRuns {
        qint64 After, Quota, Payer;
        QVariantList Bank;
        ~TDropRuns() {
            EXPECT_TRUE(WaitFor([] { return !ServerJobs::Running(DatabaseFile(), ServerJobs::TJobKind::DirectDebit); }));
            Server().RunOnServer([this](TVantorService& s) {
                s.Store().Begin();
                DropRunsAfter(s.Store(), After);
                s.Store().Run(QStringLiteral("DELETE FROM main.\"PerPay\" WHERE \"Id\" = ?"), {Quota}).finish();
                s.Store().Run(QStringLiteral("UPDATE main.\"EntDoc\" SET \"PayMechId\" = ?, \"BICSWIFT\" = ?, \"MandateIdentification\" = ?, "
                                             "\"StartDirectTranfer\" = ? WHERE \"Id\" = ?"),
                              Bank + QVariantList{Payer})
                    .finish();
                s.Store().Commit();
            });
        }
    } drop{runsFrom, quota, payer, stored};
    const QByteArray everyClub = RunBody(account, 0, QDate(2000, 1, 1), QDate(2100, 12, 31));
    const qint64 hers = RunMade(*reception, everyClub);
    ASSERT_GT(hers, 0);
    EXPECT_EQ(KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"DebItmD\" l JOIN \"PerPay\" q ON q.\"Id\" = l.\"PerPayId\" "
                                         "JOIN \"Entity\" e ON e.\"Id\" = q.\"MemberId\" WHERE l.\"DebitId\" = ? AND e.\"ClubId\" = ?"),
                          {hers, denied}),
              0);
    const QByteArray herFile = RunFile(*reception, hers);
    ASSERT_FALSE(herFile.isEmpty());
    EXPECT_EQ(SchemaErrors(SepaSchema(), herFile), QString());
    const QRegularExpressionMatch hit = needles.match(QString::fromUtf8(herFile));
    EXPECT_FALSE(hit.hasMatch()) << "her file holds " << hit.captured(1).toStdString();
    // The manager's run of every club takes what hers left: club 2's quota.
    const qint64 his = RunMade(*manager, everyClub);
    ASSERT_GT(his, 0);
    const QString state = Text(QStringLiteral("SELECT \"DebitStateId\" || ':' || \"RecVersion\" FROM \"Debit\" WHERE \"Id\" = ?"), {his});
    const QByteArray collection = QDate::currentDate().addDays(10).toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
    const QByteArray run = PathKey(his);
    for (const QByteArray& path : {"TSMDirectDebit/PrepareV2/" + run + "/", "TSMDirectDebit/ExportRequestFileV2/" + run + "/" + collection + "/",
                                   "TSMDirectDebit/Cancel/" + run + "/"}) {
        SCOPED_TRACE(path.constData());
        const THttpAnswer a = reception->Call("GET", path);
        EXPECT_EQ(a.Status, 403) << a.Body.left(200).constData();
        EXPECT_EQ(ErrorOf(a), QStringLiteral("Acesso negado: o processamento inclui quotas de clubes a que o seu perfil não tem acesso."));
    }
    EXPECT_EQ(Text(QStringLiteral("SELECT \"DebitStateId\" || ':' || \"RecVersion\" FROM \"Debit\" WHERE \"Id\" = ?"), {his}), state)
        << "her refused steps moved the manager's run";
    const QByteArray hisFile = RunFile(*manager, his);
    EXPECT_EQ(SchemaErrors(SepaSchema(), hisFile), QString());
    EXPECT_TRUE(hisFile.contains(payerIban.toUtf8())) << "the manager's file lacks club 2's payer";
}

// ---------------------------------------------------------------- the store itself

// A plain copy of the suite's demo in a folder of its own (the store's own
// connection has views over its tables).
QString DemoCopy(const QString& aName) {
    const QString file = TestSupport::MakeTempDir(aName) + QStringLiteral("/demo.db");
    Server();
    const QString connection = aName + QStringLiteral("-copy");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(DatabaseFile());
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("VACUUM INTO '%1'").arg(file)));
    }
    QSqlDatabase::removeDatabase(connection);
    return file;
}

qint64 CountIn(TServerStore& aStore, const QString& aSql) {
    TServerStore::TQuery q(aStore, aSql);
    return q.Next() ? q.Int(0) : -1;
}

// On a store of its own: a scope that denies a club hides its rows from every
// read (a list, a count, a join), refuses a single read and any write of one;
// a trusted read sees them; and after a rolled-back call the next scope
// still hides them (its table of denied clubs is written again).
TEST(ServerReadGuard, AScopeHidesAClubsRowsFromEveryStatement) {
    TServerStore store(DemoCopy(QStringLiteral("read-guard-store")), TServerStore::TOpen::Worker);
    const auto count = [&](const QString& aSql) { return CountIn(store, aSql); };
    const QString members = QStringLiteral("SELECT COUNT(*) FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\"");
    const QString ofClub2 = members + QStringLiteral(" WHERE e.\"ClubId\" = 2");
    const qint64 all = count(members), second = count(ofClub2);
    ASSERT_GT(second, 0);
    const qint64 theirs = [&] {
        TServerStore::TQuery q(store, QStringLiteral("SELECT MIN(\"Id\") FROM \"Entity\" WHERE \"ClubId\" = 2"));
        return q.Next() ? q.Int(0) : 0;
    }();
    const QString cards = QStringLiteral("SELECT COUNT(*) FROM \"Ident\" WHERE \"EntityId\" = %1").arg(theirs);

    TServerStore::TReadScope scope;
    scope.DeniedClubs = {2};
    scope.Columns = ServerReadGuard::kEveryColumn;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        store.Begin(true);
        store.SetReadScope(scope);
        EXPECT_EQ(count(members), all - second);
        EXPECT_EQ(count(ofClub2), 0);
        EXPECT_EQ(count(cards), 0);
        TObjectArena arena;
        EXPECT_THROW(store.Load(Meta("TEntity"), theirs, arena), EStoreDeniedError);
        // A write of the row, whatever statement makes it.
        EXPECT_THROW(store.Run(QStringLiteral("UPDATE main.\"Entity\" SET \"Phone2\" = 'x' WHERE \"Id\" = ?"), {theirs}), EStoreDeniedError);
        EXPECT_THROW(store.Run(QStringLiteral("UPDATE main.\"Ident\" SET \"CardNumber\" = 'x' WHERE \"EntityId\" = ?"), {theirs}), EStoreDeniedError);
        {
            TServerStore::TTrusted trusted(store);
            EXPECT_EQ(count(members), all);
            EXPECT_NE(store.Load(Meta("TEntity"), theirs, arena), nullptr);
        }
        EXPECT_EQ(count(ofClub2), 0);
        // The call fails: its transaction, and the write of the denied clubs' table, roll back.
        store.Rollback();
        store.ClearReadScope();
        EXPECT_EQ(count(members), all);
    }
    // A scope that reads every person but no guarded column: the IBAN is no filter.
    scope.DeniedClubs.clear();
    scope.Columns = ServerReadGuard::kEveryPerson;
    store.Begin(false);
    store.SetReadScope(scope);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM \"EntDoc\" WHERE \"IBAN\" IS NOT NULL")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM \"MemberList\" WHERE \"IBAN\" IS NOT NULL")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM \"Ident\" WHERE \"CardNumber\" IS NOT NULL")), 0);
    scope.Columns = ServerReadGuard::kEveryPerson | ServerReadGuard::KindBit(0);  // members' bank data and cards
    store.SetReadScope(scope);
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM \"EntDoc\" WHERE \"IBAN\" IS NOT NULL")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM \"Ident\" i JOIN \"Trainer\" t ON t.\"Id\" = i.\"EntityId\" WHERE i.\"CardNumber\" IS NOT NULL")), 0);
    store.Rollback();
    store.ClearReadScope();
}

// On a store of its own: a scope that reads trainers but no member leaves
// the members, their list rows, photos and addresses out of every read, and
// refuses a change of one; its own person (a member's) reads; a trusted
// read sees them all.
TEST(ServerReadGuard, AScopeReadsOnlyTheKindsOfPersonItMay) {
    TServerStore store(DemoCopy(QStringLiteral("read-guard-kinds")), TServerStore::TOpen::Worker);
    const auto count = [&](const QString& aSql) { return CountIn(store, aSql); };
    const qint64 self = count(QStringLiteral("SELECT MIN(\"Id\") FROM \"Member\" WHERE \"PhotoId\" IS NOT NULL"));
    const qint64 other = count(QStringLiteral("SELECT MAX(\"Id\") FROM \"Member\" WHERE \"PhotoId\" IS NOT NULL"));
    ASSERT_TRUE(self > 0 && other > self);
    const qint64 photo = count(QStringLiteral("SELECT \"PhotoId\" FROM \"Member\" WHERE \"Id\" = %1").arg(other));
    // Each read of the members' records (%1: the members it asks for): under
    // the scope, asked for every member, it answers what the own member has.
    const char* const reads[] = {
        "SELECT COUNT(*) FROM \"Member\" WHERE \"Id\" IN (%1)",
        "SELECT COUNT(*) FROM \"Entity\" e JOIN \"EntDoc\" d ON d.\"Id\" = e.\"Id\" WHERE e.\"Id\" IN (%1)",
        "SELECT COUNT(*) FROM \"MemberList\" WHERE \"Id\" IN (%1)",
        "SELECT COUNT(*) FROM \"Photo\" WHERE \"Id\" IN (SELECT \"PhotoId\" FROM main.\"Member\" WHERE \"Id\" IN (%1))",
        "SELECT COUNT(*) FROM \"Address\" WHERE \"Id\" IN (SELECT \"AddressIdBi\" FROM main.\"Entity\" WHERE \"Id\" IN (%1))",
    };
    const QString everyMember = QStringLiteral("SELECT \"Id\" FROM main.\"Member\"");
    QList<qint64> all, own;
    for (const char* r : reads) {
        all << count(QString::fromLatin1(r).arg(everyMember));
        own << count(QString::fromLatin1(r).arg(self));
    }
    const QString trainers = QStringLiteral("SELECT COUNT(*) FROM \"Trainer\"");
    const qint64 allTrainers = count(trainers);
    ASSERT_GT(allTrainers, 0);

    TServerStore::TReadScope scope;
    scope.SelfId = self;
    scope.Columns = ServerReadGuard::RowKindBit(int(ServerReadGuard::PersonKinds().indexOf(&Meta("TTrainer"))));
    store.Begin(true);
    store.SetReadScope(scope);
    for (int i = 0; i < int(std::size(reads)); ++i) {
        SCOPED_TRACE(reads[i]);
        EXPECT_GT(all[i], own[i]);
        EXPECT_EQ(count(QString::fromLatin1(reads[i]).arg(everyMember)), own[i]);
    }
    EXPECT_EQ(count(trainers), allTrainers);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM \"Photo\" WHERE \"Id\" = %1").arg(photo)), 0);
    TObjectArena arena;
    EXPECT_THROW(store.Load(Meta("TMember"), other, arena), EStoreDeniedError);
    EXPECT_NE(store.Load(Meta("TMember"), self, arena), nullptr);
    EXPECT_THROW(store.Run(QStringLiteral("UPDATE main.\"Photo\" SET \"Photo\" = X'00' WHERE \"Id\" = ?"), {photo}), EStoreDeniedError);
    EXPECT_THROW(store.Run(QStringLiteral("UPDATE main.\"Entity\" SET \"Phone2\" = 'x' WHERE \"Id\" = ?"), {other}), EStoreDeniedError);
    {
        TServerStore::TTrusted trusted(store);
        EXPECT_EQ(count(QString::fromLatin1(reads[0]).arg(everyMember)), all[0]);
    }
    store.Rollback();
    store.ClearReadScope();
    EXPECT_EQ(count(QString::fromLatin1(reads[0]).arg(everyMember)), all[0]);
}

// The tables the guard holds by club: people and every record of theirs
// (cards, addresses, contracts, quotas, passages), documents and what hangs
// off them; not the company's catalogue. The same, by the person's kind.
TEST(ServerReadGuard, TheClubBoundTablesAreThePeoplesAndTheirRecords) {
    const QStringList tables = ServerReadGuard::ClubBoundTables();
    for (const char* t : {"Entity", "Member", "EntDoc", "Custom", "Ident", "Address", "Contrac", "PerPay", "AccReq", "Documen", "Invoice",
                          "InvItem", "DocTax", "PayItem", "CurAcct", "MbrStat", "UserX", "Club", "ClubSet", "MemberList", "DaiClaP"})
        EXPECT_TRUE(tables.contains(QLatin1String(t))) << t;
    for (const char* t : {"Product", "ProdClu", "Tax", "Country", "Setting", "Wkt"}) EXPECT_FALSE(tables.contains(QLatin1String(t))) << t;
    // By kind: the people's tables, what a person holds and the records about one; not the company's.
    const QStringList people = ServerReadGuard::PersonBoundTables();
    for (const char* t : {"Entity", "EntDoc", "Member", "Trainer", "Supplie", "MemberList", "Photo", "Address", "Documen", "Invoice", "PerPay",
                          "Mailing", "Email", "Sms"})
        EXPECT_TRUE(people.contains(QLatin1String(t))) << t;
    for (const char* t : {"Club", "Country", "Product", "Setting"}) EXPECT_FALSE(people.contains(QLatin1String(t))) << t;
}

}  // namespace ReadGuardWalk
