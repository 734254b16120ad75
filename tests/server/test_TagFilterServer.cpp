// The tag filter reads the same in every list that takes one: the exercise
// search (the exercises' own tags) and the club-wide lists of workout plans,
// physical assessments, meal plans and nutritional assessments, and the
// members by status (their members' tags). Three rows of each list get tags of their own; each case
// says which of the three a list keeps, and every list must agree.

#include "ServerTestEnv.h"

#include "DB.Client.DashBoard.h"
#include "DB.Client.FAsst.h"
#include "DB.Client.NutAsst.h"
#include "DB.Client.NutPMbr.h"
#include "DB.Client.Wkt.h"
#include "DB.Client.WktPMbr.h"
#include "DB.Schema.Views.h"

#include <QSet>

#include <functional>

namespace {

using namespace ServerTest;

constexpr qint32 kAnyTag = -9999999;
constexpr qint32 kPage = 1000;  // the largest page the lists serve

// The rows a list keeps for a tag filter: the keys (exercise or member) of
// the page, and the count the list gives for the same filter.
struct TListed {
    QSet<qint64> Keys;
    qint64 Rows = 0;
    qint64 Count = -1;
};

struct TTagList {
    const char* Name;
    // The table whose tag column the rows get, and the table and column of
    // the list's keys (its three lowest are tagged).
    const char* TagTable;
    const char* KeyTable;
    const char* KeyColumn;
    bool HasExclude;
    std::function<TListed(const QString&, qint32, bool)> List;
};

template <typename TList, typename TKey>
TListed Listed(const TList& aRows, qint64 aCount, TKey aKey) {
    TListed l;
    l.Count = aCount;
    if (!aRows) return l;
    for (const auto* r : *aRows) l.Keys << aKey(*r);
    l.Rows = aRows->Count();
    return l;
}

// A club-wide list of members' records: the same inputs for each, the
// member's tags, the member as the key.
template <typename TClient, typename TRow, typename TGetAll, typename TGetCount>
TTagList RecordList(const char* aName, const char* aTable, TGetAll aGetAll, TGetCount aGetCount) {
    return {aName, "Entity", aTable, "MemberId", true, [aGetAll, aGetCount](const QString& aTags, qint32 aOp, bool aEx) {
                TClient c;
                auto rows = (c.*aGetAll)(QString(), kAnyTag, kAnyTag, kAnyTag, 0, TDateTime(), TDateTime(), 0, kAnyTag, kPage, 0, aTags, aOp, aEx);
                const qint64 count = (c.*aGetCount)(QString(), kAnyTag, kAnyTag, kAnyTag, 0, TDateTime(), TDateTime(), 0, kAnyTag, aTags, aOp, aEx);
                return Listed(rows, count, [](const TRow& r) { return qint64(r.MemberId()); });
            }};
}

std::vector<TTagList> TagLists() {
    return {
        {"exercise search", "Wkt", "Wkt", "Id", false,
         [](const QString& aTags, qint32 aOp, bool) {
             TDBClientWkt c;
             TDBList<TSortBy> sort;
             auto rows = c.GetAllWktView(QString(), kAnyTag, kAnyTag, kPage, 0, sort, aTags, aOp, kAnyTag);
             return Listed(rows, c.GetCountAllWktView(QString(), kAnyTag, kAnyTag, aTags, aOp, kAnyTag), [](const TWktView& r) { return r.Id(); });
         }},
        RecordList<TDBClientWktPMbr, TWktPMbrView>("workout plans", "WktPMbr", &TDBClientWktPMbr::GetAllWktPMbr,
                                                   &TDBClientWktPMbr::GetCountAllWktPMbr),
        RecordList<TDBClientFAsst, TFAsstView>("physical assessments", "FAsst", &TDBClientFAsst::GetAllFAsst,
                                               &TDBClientFAsst::GetCountAllFAsst),
        RecordList<TDBClientNutPMbr, TNutPMbrView>("meal plans", "NutPMbr", &TDBClientNutPMbr::GetAllNutPMbr,
                                                   &TDBClientNutPMbr::GetCountAllNutPMbr),
        RecordList<TDBClientNutAsst, TNutAsstView>("nutritional assessments", "NutAsst", &TDBClientNutAsst::GetAllNutAsst,
                                                   &TDBClientNutAsst::GetCountAllNutAsst),
        {"members by status", "Entity", "Member", "Id", true,
         [](const QString& aTags, qint32 aOp, bool aEx) {
             TDBClientDashBoard c;
             auto rows = c.GetStatusMembersViewSQL(TDateTime(), TDateTime::Now(), 0, 0, kAnyTag, kAnyTag, kAnyTag, kAnyTag, 0, false,
                                                   false, aTags, aOp, aEx, kAnyTag);
             TListed l = Listed(rows, 0, [](const TMemberStatusRegistrationView& r) { return qint64(r.MemberId()); });
             l.Count = l.Rows;  // no count call of its own
             return l;
         }},
    };
}

class ServerTagFilter : public TServerFixture {
protected:
    void SetUp() override {
        TServerFixture::SetUp();
        FModule = SignedIn();
    }
    // Runs a statement on the server's connection.
    static void Run(const QString& aSql, const QVariantList& aValues) {
        Server().RunOnServer([&](TVantorService& s) {
            s.Store().Begin();
            s.Store().Run(aSql, aValues).finish();
            s.Store().Commit();
        });
    }
    std::unique_ptr<TRestConnection> FModule;
};

// The three rows' tags: the first two share a tag written in either case,
// the third has a tag that only starts like the first's second one.
const char* const kRowTags[3] = {"#ZOURO;#ZNOVO;", "#zouro;", "#ZNOVOS;"};

TEST_F(ServerTagFilter, OperatorOneIsAnyTagInEveryList) {
    struct TCase {
        const char* Tags;
        qint32 Operator;
        bool Exclude;
        QList<int> Kept;  // which of the three rows the list keeps
    };
    const TCase cases[] = {
        {"#ZOURO;", 1, false, {0, 1}},             // no case
        {"#ZOURO;#ZNOVO;", 1, false, {0, 1}},      // operator 1: any of them
        {"#ZNOVO;", 1, false, {0}},                // whole items only
        {"ZNOVOS", 1, false, {2}},                 // "#" and ";" optional
        {"#ZOURO;#ZNOVO;", 0, false, {0}},         // another operator: all of them
        {"#ZOURO;#ZNOVO;", 7, false, {0}},
        {"", 1, false, {0, 1, 2}},                 // no tags: no filter
        {"#ZOURO;", 1, true, {2}},                 // exclude: what the filter drops
        {"#ZOURO;#ZNOVO;", 1, true, {2}},
        {"#ZOURO;#ZNOVO;", 0, true, {2}},          // exclude: none of them, whatever the operator
        {"", 1, true, {0, 1, 2}},
    };
    for (const TTagList& list : TagLists()) {
        SCOPED_TRACE(list.Name);
        QList<qint64> keys;
        const QString ids = ScalarOnServer(QStringLiteral("SELECT GROUP_CONCAT(k) FROM (SELECT DISTINCT \"%1\" AS k FROM \"%2\" ORDER BY k LIMIT 3)")
                                               .arg(QLatin1StringView(list.KeyColumn), QLatin1StringView(list.KeyTable)))
                                .toString();
        for (const QString& id : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) keys << id.toLongLong();
        ASSERT_EQ(keys.size(), 3) << "the demo has three rows in the list";
        QStringList before;
        const QString table = QString::fromLatin1(list.TagTable);
        for (int i = 0; i < 3; ++i) {
            before << ScalarOnServer(QStringLiteral("SELECT \"TagNames\" FROM \"%1\" WHERE \"Id\" = ?").arg(table), {keys[i]}).toString();
            Run(QStringLiteral("UPDATE main.\"%1\" SET \"TagNames\" = ? WHERE \"Id\" = ?").arg(table), {QString::fromLatin1(kRowTags[i]), keys[i]});
        }
        for (const TCase& c : cases) {
            if (c.Exclude && !list.HasExclude) continue;
            SCOPED_TRACE(testing::Message() << '"' << c.Tags << "\" operator " << c.Operator << (c.Exclude ? " exclude" : ""));
            const TListed l = list.List(QString::fromLatin1(c.Tags), c.Operator, c.Exclude);
            EXPECT_EQ(l.Count, l.Rows) << "the count is the rows'";
            QList<int> kept;
            for (int i = 0; i < 3; ++i)
                if (l.Keys.contains(keys[i])) kept << i;
            EXPECT_EQ(kept, c.Kept);
        }
        for (int i = 0; i < 3; ++i)
            Run(QStringLiteral("UPDATE main.\"%1\" SET \"TagNames\" = ? WHERE \"Id\" = ?").arg(table),
                {before[i].isNull() ? QVariant() : QVariant(before[i]), keys[i]});
    }
}

}  // namespace
