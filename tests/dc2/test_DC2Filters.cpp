// The lists of the filter lookups: the server's groups and products with the
// rows that stand for all of them in front.

#include "DC2TestEnv.h"

#include "DB.Client.ProdGrp.h"
#include "DB.Client.Product.h"

#include <QString>

#include <algorithm>
#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace DC2Test;

// Checks the lists offered by filter lookups, in which made-up rows for "all" are mixed with what
// the server sent. The answers are built by serializing real entities, scripted for GetAll and
// fetched through GetAllForFilter. The decoded objects are then flattened into plain value rows,
// so that a whole list, including its order, is compared at once. A separate test covers lifetime:
// the rows belong to the client, while the list that carries them belongs to the caller.
constexpr qint64 kAll = -9999999;
// Id of the row that heads a run of one family. It differs from the id of the top row, so choosing
// a whole family can be told from choosing everything.
constexpr qint64 kAllOfFamily = -9999997;

// One row of a filter list: its id and description and its family's.
struct TGroupRow {
    qint64 Id;
    QString Description;
    qint64 FamilyId;
    QString FamilyDescription;
    // Compares all four fields; the comparison of whole vectors below rests on it.
    bool operator==(const TGroupRow&) const = default;
};

// GoogleTest finds this through the namespace of the type and uses it when a comparison fails;
// without it the rows would be printed as raw bytes.
void PrintTo(const TGroupRow& r, std::ostream* os) {
    *os << "(" << r.Id << " " << r.Description.toStdString() << " | " << r.FamilyId << " "
        << r.FamilyDescription.toStdString() << ")";
}

std::vector<TGroupRow> RowsOf(const TDBList<TProdGrp>& aList) {
    std::vector<TGroupRow> rows;
    for (const TProdGrp* g : aList) {
        const TProdGT* f = g->ProdGTId();
        rows.push_back({g->Id(), g->Description(), f ? f->Id() : -1, f ? f->Description() : QStringLiteral("<none>")});
    }
    return rows;
}

// Groups as the server lists them: (group id, description, family index or -1).
QByteArray GroupsJson(const std::vector<std::pair<qint64, QString>>& aFamilies,
                      const std::vector<std::tuple<qint64, QString, int>>& aGroups) {
    // Owns the entities until the text is made; the returned bytes no longer depend on them.
    TObjectArena arena;
    std::vector<TProdGT*> families;
    for (const auto& [id, description] : aFamilies) {
        auto* f = arena.Make<TProdGT>();
        f->SetId(id);
        f->SetDescription(description);
        families.push_back(f);
    }
    TDBList<TProdGrp> list;
    for (const auto& [id, description, family] : aGroups) {
        auto* g = arena.Make<TProdGrp>();
        g->SetId(id);
        g->SetDescription(description);
        // The number is a position in the family list, not a family id: {1, "Agua", 0} gets the
        // family with id 10. Groups with the same position share one family object. The position
        // is not checked against the size, so a new case must stay within the list.
        if (family >= 0) g->SetProdGTId(families[std::size_t(family)]);
        list.Add(g);
    }
    TDBJsonSerializer serializer(false);
    return serializer.ToJson(list).Text();
}

class DC2Filters : public TDataClientFixture {};

// A family row is due whenever the family differs from that of the group before. Families A, A, B
// turn three groups into six rows: the top row, two family rows and the groups. A, B, A gives
// seven, because A is announced again when it returns; nothing is sorted or merged.
TEST_F(DC2Filters, GroupFilterPutsAFamilyRowBeforeEachRunOfAFamily) {
    const QString all = QStringLiteral("Todas");
    const std::vector<std::pair<qint64, QString>> families{{10, "Bebidas"}, {20, "Roupa"}};
    struct Case {
        const char* Name;
        QByteArray Answer;
        std::vector<TGroupRow> Rows;
    };
    // An empty and a null answer must give the same result, a list with just the top row, so the
    // lookup has an entry to show in both cases.
    const Case cases[] = {
        {"no groups", "[]", {{kAll, all, kAll, all}}},
        {"a null answer", "null", {{kAll, all, kAll, all}}},
        {"families A, A, B",
         GroupsJson(families, {{1, "Agua", 0}, {2, "Sumos", 0}, {3, "T-shirts", 1}}),
         {{kAll, all, kAll, all},
          {kAllOfFamily, all, 10, "Bebidas"},
          {1, "Agua", 10, "Bebidas"},
          {2, "Sumos", 10, "Bebidas"},
          {kAllOfFamily, all, 20, "Roupa"},
          {3, "T-shirts", 20, "Roupa"}}},
        {"a family in two runs keeps the server's order",
         GroupsJson(families, {{1, "Agua", 0}, {3, "T-shirts", 1}, {2, "Sumos", 0}}),
         {{kAll, all, kAll, all},
          {kAllOfFamily, all, 10, "Bebidas"},
          {1, "Agua", 10, "Bebidas"},
          {kAllOfFamily, all, 20, "Roupa"},
          {3, "T-shirts", 20, "Roupa"},
          {kAllOfFamily, all, 10, "Bebidas"},
          {2, "Sumos", 10, "Bebidas"}}},
        {"a group without a family gets a family row of its own",
         GroupsJson(families, {{1, "Agua", 0}, {4, "Avulso", -1}}),
         {{kAll, all, kAll, all},
          {kAllOfFamily, all, 10, "Bebidas"},
          {1, "Agua", 10, "Bebidas"},
          {kAllOfFamily, all, 0, ""},
          {4, "Avulso", 0, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Fake.Script(QStringLiteral("GetAll"), c.Answer);
        ClearRecords();
        TDBClientProdGrp client;
        const auto list = client.GetAllForFilter(true);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(RowsOf(*list), c.Rows);
        // One call of GetAll with the flag given.
        const QList<TCall> calls = Fake.Calls();
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0].Method, QStringLiteral("GetAll"));
        // A bool travels as the text True, not as a JSON true.
        EXPECT_EQ(calls[0].Sent, QStringList{QStringLiteral("True")});
    }
}

TEST_F(DC2Filters, GroupFilterRowsAreNewObjectsThatLiveWithTheClient) {
    Fake.Script(QStringLiteral("GetAll"), GroupsJson({{10, "Bebidas"}}, {{1, "Agua", 0}}));
    TDBClientProdGrp client;
    const TProdGrp* copy = nullptr;
    {
        auto list = client.GetAllForFilter(false);
        // The top row, the family row and the group itself, so index 2 is the row made from the
        // server's group.
        ASSERT_EQ(list->Count(), 3);
        copy = list->At(2);
    }
    // The list is gone, the rows are not.
    EXPECT_EQ(copy->Description(), QStringLiteral("Agua"));
    // A second call builds new rows rather than sharing the first call's.
    const auto again = client.GetAllForFilter(false);
    // The first client is still alive and holds its rows, so their addresses can't have been
    // reused: different pointers do mean new objects. The same goes for the family objects.
    EXPECT_NE(again->At(2), copy);
    EXPECT_NE(again->At(2)->ProdGTId(), copy->ProdGTId());
}

TEST_F(DC2Filters, ProductFilterPutsTheThreeAllRowsFirst) {
    TObjectArena arena;
    TDBList<TProduct> products;
    for (const qint64 id : {7, 8}) {
        // A TOthProd goes into a list of TProduct, and the rows are later read through the base
        // class only.
        auto* p = arena.Make<TOthProd>();
        p->SetId(id);
        p->SetDescription(QStringLiteral("Produto %1").arg(id));
        p->SetPeriodicProduct(0);
        products.Add(p);
    }
    TDBJsonSerializer serializer(false);
    const QByteArray two = serializer.ToJson(products).Text();

    // Has no printer for GoogleTest, which is why the comparison below is a plain truth check with
    // the row count as its message.
    struct Row {
        qint64 Id;
        QString Description;
        qint32 PeriodicProduct;
        bool operator==(const Row&) const = default;
    };
    // The three rows share one id, so only PeriodicProduct tells them apart: the marker value for
    // everything, 1 for plans, 0 for the other products. Code that looks at the id alone can't
    // distinguish them.
    const std::vector<Row> allRows{{kAll, QStringLiteral("Todos"), qint32(kAll)},
                                   {kAll, QStringLiteral("Todos os Planos"), 1},
                                   {kAll, QStringLiteral("Todos os Produtos/Serviços"), 0}};
    struct Case {
        const char* Name;
        QByteArray Answer;
        std::vector<Row> Tail;
    };
    const Case cases[] = {
        {"no products", "[]", {}},
        {"a null answer", "null", {}},
        {"two products", two, {{7, QStringLiteral("Produto 7"), 0}, {8, QStringLiteral("Produto 8"), 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Fake.Script(QStringLiteral("GetAll"), c.Answer);
        TDBClientProduct client;
        const auto list = client.GetAllForFilter(true);
        ASSERT_NE(list, nullptr);
        std::vector<Row> rows;
        for (const TProduct* p : *list) rows.push_back({p->Id(), p->Description(), p->PeriodicProduct()});
        // The fixed rows come first and the server's follow in their order: three rows expected
        // for the empty and null answers, five for two products.
        std::vector<Row> expected = allRows;
        expected.insert(expected.end(), c.Tail.begin(), c.Tail.end());
        EXPECT_TRUE(rows == expected) << "rows: " << rows.size();
        // Names the row that differs. The bound is the shorter of the two lists, so a list of the
        // wrong length fails the check above without being read past its end.
        for (std::size_t i = 0; i < std::min(rows.size(), expected.size()); ++i)
            EXPECT_EQ(rows[i].Description, expected[i].Description) << i;
    }
}

}  // namespace
