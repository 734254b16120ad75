// The paged searches ("GetAllByGenericFilter" and their counts) and the
// demo products and plans, through the real proxies.

#include "ServerTestEnv.h"
#include "SysMisc.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Classes.h"
#include "DB.Schema.Views.h"
#include "Rest.Routes.h"
#include "Server.Filter.h"
#include "Sys.Deployment.h"
#include "Sys.Response.Test.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace {

using namespace ServerTest;

constexpr qint32 kAll = -9999999;

TJSONValue SortBy(std::initializer_list<std::pair<int, int>> aKeys) {
    QByteArray text = "[";
    int id = 1;
    for (const auto& [key, direction] : aKeys) {
        if (id > 1) text += ',';
        text += QStringLiteral(R"({"$type":"DB.Schema.ViewAur.TSortBy","$id":%1,"FSortTypeFor":%2,"FSortTypeDirection":%3})")
                    .arg(id++)
                    .arg(key)
                    .arg(direction)
                    .toLatin1();
    }
    return TJSONValue(text + "]");
}

class ServerSearch : public TServerFixture {};

// The demo plans (five per club, and one no longer sold) and products come back whole through the
// proxies: their reference links (tax, unit, sub-family and family, period,
// renewal) are there; the first club's quarterly plan (and the inactive copy
// of it) has no renewal.
TEST_F(ServerSearch, DemoPlansAndProductsAreReadable) {
    auto module = SignedIn();
    TDBJsonSerializer in(false);
    auto plans = in.FromJsonList<TPerProd>(module->SMPerProdClient()->GetAllByGenericFilter(QStringLiteral(" "), kAll, kAll, 100, 0, SortBy({})));
    ASSERT_EQ(plans->Count(), 11);
    QSet<qint64> clubs;
    for (TPerProd* p : *plans) {
        SCOPED_TRACE(p->Description().toStdString());
        EXPECT_EQ(p->PeriodicProduct(), 1);
        ASSERT_NE(p->TaxId(), nullptr);
        EXPECT_GT(p->TaxId()->TaxPercente(), 0.0);
        ASSERT_NE(p->PeriodId(), nullptr);
        if (p->ProductCode() == QStringLiteral("TRIM-1") || p->ProductCode() == QStringLiteral("ANTIGO-1")) EXPECT_EQ(p->AgreemId(), nullptr);
        else ASSERT_NE(p->AgreemId(), nullptr);
        ASSERT_NE(p->ProdGrpId(), nullptr);
        ASSERT_NE(p->ClubId(), nullptr);
        clubs << p->ClubId()->Id();
    }
    EXPECT_EQ(clubs.size(), 2);

    const qint32 someProduct = ScalarOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"OthProd\"")).toInt();
    TDBJsonSerializer one(false);
    TOthProd* product = one.FromJson<TOthProd>(module->SMOthProdClient()->Get(someProduct, true));
    ASSERT_NE(product, nullptr);
    ASSERT_NE(product->ProdUniId(), nullptr);
    ASSERT_NE(product->ProdGrpId(), nullptr);
    EXPECT_FALSE(product->ProdGrpId()->Description().isEmpty());
    EXPECT_GT(product->SalePrice(), 0.0);

    // A cash desk can be saved: the demo has document types, a series per
    // club with every type, and a cash desk per club to copy from.
    const qint32 someCash = ScalarOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"AccCash\"")).toInt();
    TDBJsonSerializer cashIn(false);
    TAccCash* cash = cashIn.FromJson<TAccCash>(module->SMAccCashClient()->Get(someCash, true));
    ASSERT_NE(cash, nullptr);
    ASSERT_NE(cash->DocScStId(), nullptr);
    TObjectArena arena;
    auto* desk = arena.Make<TAccCash>();
    desk->SetDescription(QStringLiteral("Caixa 2"));
    desk->SetEnabled(1);
    desk->SetClubId(cash->ClubId());
    desk->SetCompanyId(cash->CompanyId());
    desk->SetDocScStId(cash->DocScStId());
    TDBJsonSerializer cashOut(false), reply(false);
    TSysResponseTest* saved = reply.FromJson<TSysResponseTest>(module->SMAccCashClient()->SaveUpdate(cashOut.ToJson(desk)));
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->Success()) << saved->MessageX().toStdString();
    // Removed again: the other tests of the suite count the demo's desks.
    desk->SetId(saved->Id());
    TSysResponseTest* removed = reply.FromJson<TSysResponseTest>(module->SMAccCashClient()->Delete(cashOut.ToJson(desk)));
    ASSERT_NE(removed, nullptr);
    EXPECT_TRUE(removed->Success()) << removed->MessageX().toStdString();

    // A supplier can be saved: the demo has payment terms and one supplier.
    EXPECT_GE(ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"PayTerm\"")).toInt(), 1);
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Supplie\" s JOIN \"EntDoc\" d ON d.\"Id\" = s.\"Id\" "
                                            "WHERE d.\"PayTermId\" IS NOT NULL"))
                  .toInt(),
              1);
}

// Every filter's count is the number of rows its pages walk through, each
// row once; the filters select what they name.
TEST_F(ServerSearch, ProductCountsMatchTheirPages) {
    auto module = SignedIn();
    auto* proxy = module->SMOthProdClient();
    struct TCase {
        const char* Text;
        qint32 Club;
        qint32 Enabled;
        int Expected;
    };
    const TCase cases[] = {
        // The direct-debit penalty product (sold in every club) among them.
        {" ", kAll, kAll, 9},        // everything
        {" ", kAll, 1, 8},           // enabled only
        {" ", kAll, 0, 1},           // disabled only
        {"GARRAFA", kAll, 1, 0},     // the disabled one, asked among the enabled
        {"barra", kAll, kAll, 1},    // description, without case
        {"ÁGUA", kAll, kAll, 1},     // without case beyond ASCII
        {"bebidas", kAll, kAll, 2},  // sub-family
        {"tshirt", kAll, kAll, 1},   // code
        {" ", 1, kAll, 8},           // what has a club row for the club (the padlock sells in the other one only)
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const qint32 count = proxy->GetCountAllByGenericFilter(QString::fromUtf8(c.Text), c.Club, c.Enabled);
        EXPECT_EQ(count, c.Expected);
        QSet<qint64> seen;
        int rows = 0;
        for (int page = 0; page < 5; ++page) {
            TDBJsonSerializer in(false);
            auto list = in.FromJsonList<TOthProd>(
                proxy->GetAllByGenericFilter(QString::fromUtf8(c.Text), c.Club, c.Enabled, 3, page, SortBy({{1, 0}})));
            EXPECT_LE(list->Count(), 3);
            for (TOthProd* p : *list) seen << p->Id();
            rows += list->Count();
        }
        EXPECT_EQ(rows, count);
        EXPECT_EQ(seen.size(), count);
    }
    // A sort by family or sub-family reads them beside the text's own
    // search of the sub-families: the same rows in any sort.
    for (const char* text : {"bebidas", "ÁGUA", " "}) {
        SCOPED_TRACE(text);
        QSet<qint64> byDesignation;
        TDBJsonSerializer in(false);
        const auto listed = in.FromJsonList<TOthProd>(proxy->GetAllByGenericFilter(QString::fromUtf8(text), kAll, kAll, 50, 0, SortBy({{1, 0}})));
        for (TOthProd* p : *listed) byDesignation << p->Id();
        EXPECT_FALSE(byDesignation.isEmpty());
        for (const TJSONValue& sort : {SortBy({{2, 0}, {1, 0}}), SortBy({{3, 1}})}) {
            TDBJsonSerializer other(false);
            QSet<qint64> ids;
            const auto sorted = other.FromJsonList<TOthProd>(proxy->GetAllByGenericFilter(QString::fromUtf8(text), kAll, kAll, 50, 0, sort));
            for (TOthProd* p : *sorted) ids << p->Id();
            EXPECT_EQ(ids, byDesignation);
        }
    }
}

// The sort list orders the page: each product sort key, both directions,
// with a second key breaking ties.
TEST_F(ServerSearch, SortListOrdersThePage) {
    auto module = SignedIn();
    auto* proxy = module->SMOthProdClient();
    struct TCase {
        int Key;
        int Direction;
        std::function<QString(TOthProd*)> Value;
    };
    const TCase cases[] = {
        {0, 0, [](TOthProd* p) { return p->ProductCode(); }},
        {1, 0, [](TOthProd* p) { return p->Description(); }},
        {1, 1, [](TOthProd* p) { return p->Description(); }},
        {3, 0, [](TOthProd* p) { return p->ProdGrpId()->Description(); }},
        {2, 1, [](TOthProd* p) {
             return ScalarOnServer(QStringLiteral("SELECT f.\"Description\" FROM \"ProdGT\" f JOIN \"ProdGrp\" g ON g.\"ProdGTId\" = f.\"Id\" "
                                                  "WHERE g.\"Id\" = ?"),
                                   {p->ProdGrpId()->Id()})
                 .toString();
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.Key << " direction " << c.Direction);
        TDBJsonSerializer in(false);
        auto list = in.FromJsonList<TOthProd>(proxy->GetAllByGenericFilter(QStringLiteral(" "), kAll, kAll, 50, 0,
                                                                             SortBy({{c.Key, c.Direction}, {1, 0}})));
        ASSERT_EQ(list->Count(), 9);
        for (int i = 1; i < list->Count(); ++i) {
            const int order = c.Value((*list)[i - 1]).compare(c.Value((*list)[i]));
            if (c.Direction == 0) EXPECT_LE(order, 0) << i;
            else EXPECT_GE(order, 0) << i;
        }
    }
    // The first and last of the description order swap places when it is reversed.
    TDBJsonSerializer a(false), b(false);
    auto up = a.FromJsonList<TOthProd>(proxy->GetAllByGenericFilter(QStringLiteral(" "), kAll, kAll, 50, 0, SortBy({{1, 0}})));
    auto down = b.FromJsonList<TOthProd>(proxy->GetAllByGenericFilter(QStringLiteral(" "), kAll, kAll, 50, 0, SortBy({{1, 1}})));
    ASSERT_EQ(up->Count(), down->Count());
    EXPECT_EQ((*up)[0]->Id(), (*down)[down->Count() - 1]->Id());
    EXPECT_NE((*up)[0]->Id(), (*down)[0]->Id());

    // A sort key the search does not have is refused, not ignored.
    try {
        proxy->GetAllByGenericFilter(QStringLiteral(" "), kAll, kAll, 50, 0, SortBy({{9, 0}}));
        FAIL() << "an unknown sort key was served";
    } catch (const TDSRestProtocolException& e) {
        EXPECT_EQ(e.Status(), 400);
    }
}

// The member and customer searches: the search column chooses what the
// text is matched against, the club and disabled flags narrow, and the
// counts agree with the pages.
TEST_F(ServerSearch, MemberSearchByColumnClubAndDisabled) {
    auto module = SignedIn();
    auto* members = module->SMMemberClient();
    const int total = ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Member\"")).toInt();
    const int inClub1 = ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                                                      "WHERE e.\"ClubId\" = 1"))
                            .toInt();
    ASSERT_GT(total, inClub1);
    struct TCase {
        const char* Text;
        qint32 Column;
        qint32 Club;
        int Expected;
    };
    const TCase cases[] = {
        {" ", 0, kAll, total},
        {" ", 0, 1, inClub1},
        {"socio5@", 4, kAll, 1},  // e-mail
        {"socio5@", 2, kAll, 0},  // the same text is no name
        {"S00012", 1, kAll, 1},   // customer code
        {"S00012", 0, kAll, 1},   // code or name
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Text << " column " << c.Column << " club " << c.Club);
        const qint32 count = members->GetCountAllByGenericFilter(QString::fromUtf8(c.Text), c.Column, c.Club, false);
        EXPECT_EQ(count, c.Expected);
        TDBJsonSerializer in(false);
        auto page = in.FromJsonList<TMemberView>(
            members->GetAllByGenericFilter(QString::fromUtf8(c.Text), c.Column, c.Club, false, std::max(100, total), 0, SortBy({{1, 0}})));
        EXPECT_EQ(page->Count(), count);
        for (int i = 1; i < page->Count(); ++i) EXPECT_LE((*page)[i - 1]->Name().compare((*page)[i]->Name()), 0);
    }

    // A disabled member leaves the list unless disabled members are asked for.
    const qint64 someone = ScalarOnServer(QStringLiteral("SELECT MAX(\"Id\") FROM \"Member\"")).toLongLong();
    ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"Disabled\" = 1 WHERE \"Id\" = ?"), {someone});
    EXPECT_EQ(members->GetCountAllByGenericFilter(QStringLiteral(" "), 0, kAll, false), total - 1);
    EXPECT_EQ(members->GetCountAllByGenericFilter(QStringLiteral(" "), 0, kAll, true), total);
    ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"Disabled\" = 0 WHERE \"Id\" = ?"), {someone});

    // Customers are searched the same way; members are customers too.
    auto* customers = module->SMCustomClient();
    const qint32 customerCount = customers->GetCountAllByGenericFilter(QStringLiteral(" "), 0, kAll, true);
    EXPECT_GE(customerCount, total);
    TDBJsonSerializer in(false);
    auto code = in.FromJsonList<TCustomView>(
        customers->GetAllByGenericFilter(QStringLiteral("S00003"), 1, kAll, true, 10, 0, SortBy({{0, 0}})));
    ASSERT_EQ(code->Count(), 1);
    EXPECT_EQ((*code)[0]->CustomCod(), QStringLiteral("S00003"));
}

// A name is found typed without its accents, in any case, by the members'
// and the customers' searches alike (short texts and the long ones that
// the names' index answers), and the pages agree with the counts.
TEST_F(ServerSearch, NameSearchesIgnoreAccents) {
    auto module = SignedIn();
    auto* members = module->SMMemberClient();
    auto* customers = module->SMCustomClient();
    // A member's surname with a letter the fold drops ("Gonçalves").
    const QString name = ScalarOnServer(QStringLiteral("SELECT e.\"Name\" FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                                                       "WHERE e.\"Name\" LIKE '%ç%' OR e.\"Name\" LIKE '%ã%' ORDER BY e.\"Id\" LIMIT 1"))
                             .toString();
    ASSERT_FALSE(name.isEmpty()) << "the demo has names with accents";
    QString word;
    for (const QString& w : name.split(QLatin1Char(' ')))
        if (TSysMisc::RemoveAccent(w) != w) word = w;
    ASSERT_FALSE(word.isEmpty());
    const QString plain = TSysMisc::RemoveAccent(word).toLower();
    const qint32 accented = members->GetCountAllByGenericFilter(word, 2, kAll, true);
    ASSERT_GT(accented, 0);
    const QString whole = TSysMisc::RemoveAccent(name).toLower();
    for (const QString& typed : {plain, plain.toUpper(), word.toLower(), plain.left(2), plain.left(4), whole}) {
        SCOPED_TRACE(typed.toStdString());
        const qint32 count = members->GetCountAllByGenericFilter(typed, 2, kAll, true);
        if (typed.size() == plain.size()) EXPECT_EQ(count, accented);
        else if (typed == whole) EXPECT_GE(count, 1);
        else EXPECT_GE(count, accented);
        TDBJsonSerializer in(false);
        auto page = in.FromJsonList<TMemberView>(members->GetAllByGenericFilter(typed, 2, kAll, true, 500, 0, SortBy({{1, 0}})));
        EXPECT_EQ(page->Count(), std::min(count, 500));
        for (const TMemberView* m : *page) EXPECT_TRUE(TSysMisc::RemoveAccent(m->Name()).toLower().contains(TSysMisc::RemoveAccent(typed.toLower()))) << m->Name().toStdString();
        EXPECT_GE(customers->GetCountAllByGenericFilter(typed, 0, kAll, true), count);
    }
    // A name stored without accents is found by the accented text too.
    const qint64 someone = KeyOnServer(QStringLiteral("SELECT MAX(\"Id\") FROM \"Member\""));
    const QString was = ScalarOnServer(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {someone}).toString();
    ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"Name\" = 'Zacarias Joao Esteves' WHERE \"Id\" = ?"), {someone});
    EXPECT_EQ(members->GetCountAllByGenericFilter(QStringLiteral("Zacarias João"), 2, kAll, true), 1);
    EXPECT_EQ(members->GetCountAllByGenericFilter(QStringLiteral("zacarias joao"), 2, kAll, true), 1);
    ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"Name\" = ? WHERE \"Id\" = ?"), {was, someone});
    EXPECT_EQ(members->GetCountAllByGenericFilter(QStringLiteral("zacarias joao"), 2, kAll, true), 0);
}

// Whatever order pages are asked in, and after the rows change (through the
// server or behind its back), each page is that slice of the whole ordered
// list: a page found from where an earlier one started is the same page.
TEST_F(ServerSearch, PagesAreSlicesOfTheWholeListWhateverTheWalk) {
    TRawHttp http(Server().Port());
    ASSERT_TRUE(http.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    auto keys = [&](const QByteArray& aSort, int aSize, int aPage) {
        const THttpAnswer a = http.Call("POST", "TSMMember/%22GetAllByGenericFilter%22/%20/0/0/True/" + QByteArray::number(aSize) + "/" +
                                                    QByteArray::number(aPage) + "/",
                                        aSort);
        EXPECT_EQ(a.Status, 200) << a.Body.constData();
        // The rows' own keys (a row's club carries one too).
        QList<qint64> out;
        const QJsonArray rows = QJsonDocument::fromJson(a.Body).object().value(QStringLiteral("result")).toArray().at(0).toArray();
        for (const QJsonValue& row : rows) out << qint64(row.toObject().value(QStringLiteral("FId")).toDouble());
        return out;
    };
    const qint64 someone = ScalarOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Member\"")).toLongLong();
    const QString name = ScalarOnServer(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {someone}).toString();
    struct TChange {
        const char* What;
        std::function<void()> Make;
        bool FirstByName;  // whether "someone" now sorts first by name
    };
    const TChange changes[] = {
        {"as seeded", [] {}, false},
        {"a name changed behind the server's back",
         [&] { ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"Name\" = 'Aaron Primeiro' WHERE \"Id\" = ?"), {someone}); }, true},
        {"and back through the server",
         [&] {
             QByteArray member = http.Call("GET", "TSMMember/Get/" + QByteArray::number(someone) + "/True/").Result();
             member.replace("Aaron Primeiro", name.toUtf8());
             EXPECT_EQ(http.Call("POST", "TSMMember/%22SaveUpdate%22/", "{\"_parameters\":[" + member + ",false]}").Status, 200);
         },
         false},
    };
    struct TSort {
        QByteArray List;
        int ByName;  // 1: name first, ascending; -1: descending; 0: other
    };
    const TSort sorts[] = {{"[]", 1},
                           {R"([{"$type":"DB.Schema.ViewAur.TSortBy","FSortTypeFor":1,"FSortTypeDirection":1}])", -1},
                           {R"([{"$type":"DB.Schema.ViewAur.TSortBy","FSortTypeFor":0,"FSortTypeDirection":0}])", 0},
                           {R"([{"$type":"DB.Schema.ViewAur.TSortBy","FSortTypeFor":1,"FSortTypeDirection":0},{"$type":"DB.Schema.ViewAur.TSortBy","FSortTypeFor":0,"FSortTypeDirection":1}])", 1}};
    const QList<int> walks[] = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, {3, 0, 7, 1, 9, 2, 8, 4, 6, 5}};
    for (const TChange& change : changes) {
        change.Make();
        const qint64 count = http.Call("GET", "TSMMember/GetCountAllByGenericFilter/%20/0/0/True/").Result().toLongLong();
        for (const TSort& sort : sorts) {
            SCOPED_TRACE(testing::Message() << change.What << " sort " << sort.List.constData());
            // The whole list is read again from the top: asked before, it must not come from before the change.
            const QList<qint64> whole = keys(sort.List, 1000, 0);
            ASSERT_EQ(whole.size(), count);
            ASSERT_GT(whole.size(), 10);
            if (change.FirstByName && sort.ByName == 1) {
                EXPECT_EQ(whole.first(), someone);
            }
            if (change.FirstByName && sort.ByName == -1) {
                EXPECT_EQ(whole.last(), someone);
            }
            for (const QList<int>& walk : walks)
                for (int page : walk) {
                    SCOPED_TRACE(testing::Message() << "page " << page);
                    EXPECT_EQ(keys(sort.List, 1, page), whole.mid(page, 1));
                }
            EXPECT_TRUE(keys(sort.List, 1, 500).isEmpty());  // past the end
            EXPECT_EQ(keys(sort.List, 1, int(count) - 1), whole.mid(count - 1, 1));
            EXPECT_EQ(keys(sort.List, 5, 1), whole.mid(5, 5));  // another size, the same rows
        }
    }
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {someone}).toString(), name);
}

// The plain lists place their inputs on the class's columns, those of its
// base tables and those reached through links: the enabled flag of a plan
// lives in the product table, a product's club is optional (a product
// without one is in every club), a cash desk belongs to a company.
TEST_F(ServerSearch, ListsPlaceTheirInputsOnBaseAndLinkedColumns) {
    auto module = SignedIn();
    ScalarOnServer(QStringLiteral("UPDATE main.\"Product\" SET \"Enabled\" = 0 WHERE \"ProductCode\" = 'ANUAL-2'"));
    ScalarOnServer(QStringLiteral("UPDATE main.\"Product\" SET \"ClubId\" = 2 WHERE \"ProductCode\" = 'TOALHA'"));
    const int members = ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Member\"")).toInt();
    const int silva = ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                                                    "WHERE lower(e.\"Name\") LIKE '%silva%'"))
                          .toInt();
    ASSERT_GT(silva, 0);
    auto count = [](const TJSONValue& aJson) {
        return QJsonDocument::fromJson(aJson.Text()).array().size();
    };
    struct TCase {
        const char* What;
        std::function<TJSONValue()> Call;
        int Expected;
    };
    const TCase cases[] = {
        {"plans", [&] { return module->SMPerProdClient()->GetAll(false); }, 11},
        {"enabled plans", [&] { return module->SMPerProdClient()->GetAllEnabled(false); }, 9},  // the demo's inactive one and ANUAL-2
        // The direct-debit penalty product is sold in every club.
        {"products of every club", [&] { return module->SMOthProdClient()->GetAll(false, kAll); }, 9},
        {"products of club 1", [&] { return module->SMOthProdClient()->GetAll(false, 1); }, 8},
        {"products of club 2", [&] { return module->SMOthProdClient()->GetAll(false, 2); }, 9},
        {"plans of club 1 by text", [&] { return module->SMPerProdClient()->GetByDescription(QStringLiteral("MENSALIDADE"), 1); }, 2},
        {"plans of any club by text", [&] { return module->SMPerProdClient()->GetByDescription(QStringLiteral("anual"), kAll); }, 2},
        {"plans by a text with accents", [&] { return module->SMPerProdClient()->GetByDescription(QStringLiteral("MANHÃS"), kAll); }, 2},
        {"products of club 1 by text", [&] { return module->SMOthProdClient()->GetByDescription(QStringLiteral("toalha"), 1); }, 0},
        {"cash desks of the company", [&] { return module->SMAccCashClient()->GetAll(1); }, 2},
        {"cash desks of another company", [&] { return module->SMAccCashClient()->GetAll(99); }, 0},
        {"warehouses of the company (through their clubs)", [&] { return module->SMWhouseClient()->GetAllWHouseByCompany(1); }, 2},
        {"warehouses of another company", [&] { return module->SMWhouseClient()->GetAllWHouseByCompany(99); }, 0},
        {"member views", [&] { return module->SMMemberClient()->GetAllView(false); }, members},
        {"member views by name", [&] { return module->SMMemberClient()->GetByName(QStringLiteral("SILVA")); }, silva},
        {"supplier views", [&] { return module->SMSupplieClient()->GetAllView(false); }, 1},
        {"supplier views by name", [&] { return module->SMSupplieClient()->GetByName(QStringLiteral("distribuidora")); }, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(count(c.Call()), c.Expected);
    }
    // A view row carries the columns of every table of the class.
    const QJsonObject first =
        QJsonDocument::fromJson(module->SMMemberClient()->GetByName(QStringLiteral("SILVA")).Text()).array().at(0).toObject();
    EXPECT_FALSE(first.value(QStringLiteral("FName")).toString().isEmpty());
    EXPECT_FALSE(first.value(QStringLiteral("FCustomCod")).toString().isEmpty());

    TDBJsonSerializer in(false);
    TMember* byCode = in.FromJson<TMember>(module->SMMemberClient()->GetByCustomerCode(QStringLiteral("S00004"), true));
    ASSERT_NE(byCode, nullptr);
    EXPECT_EQ(byCode->CustomCod(), QStringLiteral("S00004"));
    EXPECT_TRUE(module->SMMemberClient()->GetByCustomerCode(QStringLiteral("NAOHA"), true).IsNull());
}

// Every paged search of the catalogue, and its count, is served: each of
// its inputs is placed on a column, and neutral inputs give a page no longer
// than asked and a count no smaller than it.
TEST_F(ServerSearch, EveryGenericSearchOfTheCatalogueIsServed) {
    SignedIn();
    const QString session = TSysConnection::GetInstance().RestSessionId();
    const QString account = kAccount;
    const QByteArray auth =
        "Basic " + (account + QLatin1Char(':') + TSysDeployment::GetInstance().TransportPasswordPrefix() + account).toUtf8().toBase64();
    int searches = 0;
    for (std::size_t i = 0; i < RestRouteCount(); ++i) {
        const TRestRoute& r = RestRoutes()[i];
        if (!QByteArray(r.Method).contains("ByGenericFilter")) continue;
        SCOPED_TRACE(QStringLiteral("%1.%2").arg(QLatin1String(r.ServerClass), QLatin1String(r.Method)).toStdString());
        EXPECT_TRUE(IsGenericFilterRoute(r));
        EXPECT_FALSE(TVantorService::UnservedMethods().contains(
            QStringLiteral("%1.%2").arg(QLatin1String(r.ServerClass), QLatin1String(r.Method))));
        ++searches;
        QByteArray path = QByteArray("/datasnap/rest/") + r.ServerClass + '/' + r.Method + '/';
        QList<QByteArray> body;
        bool inBody = false;
        for (std::size_t p = 0; p < r.ParamCount; ++p) {
            const TRestRouteValue& v = r.Params[p];
            const QByteArray name = v.Name;
            QByteArray value;
            switch (v.Kind) {
            case TRestKind::String: value = inBody ? "\" \"" : "%20"; break;
            case TRestKind::Boolean: value = "true"; break;
            case TRestKind::DateTime: value = inBody ? "\"2026-01-01 00:00:00.000\"" : "2026-01-01.0"; break;
            case TRestKind::JSON: value = "[]"; break;
            default: value = name == "aNumberOfRecords" ? "5" : name == "aPageIndex" ? "0" : "-9999999"; break;
            }
            if (v.Kind == TRestKind::JSON) inBody = true;
            if (inBody) body << value;
            else path += value + '/';
        }
        TServerRequest request;
        request.Verb = r.Verb;
        request.Path = path;
        request.Authorization = auth;
        request.Pragma = "dssession=" + session.toLatin1();
        request.Body = body.size() == 1 ? body.first() : "{\"_parameters\":[" + body.join(',') + "]}";
        TServerReply reply;
        Server().RunOnServer([&](TVantorService& s) { reply = s.Handle(request); });
        ASSERT_EQ(reply.Status, 200) << reply.Body.constData();
        const QJsonValue result = QJsonDocument::fromJson(reply.Body).object().value(QStringLiteral("result")).toArray().at(0);
        if (r.Result.Kind == TRestKind::Int32) {
            ASSERT_TRUE(result.isDouble()) << reply.Body.constData();
            EXPECT_GE(result.toInt(), 0);
        } else {
            ASSERT_TRUE(result.isArray()) << reply.Body.constData();
            EXPECT_LE(result.toArray().size(), 5);
        }
    }
    EXPECT_GE(searches, 12);
}

}  // namespace
