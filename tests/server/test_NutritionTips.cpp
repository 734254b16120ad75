// Recommendations, standard recommendations, tips and recipes on the
// stand-in: each type lists only itself, a title search never matches the
// text, the nutritionist filter's "all" and "none", a member's
// recommendations oldest first, blank titles or texts and bad video links
// refused with nothing written.

#include "ServerTestEnv.h"

#include "DB.Client.NutFeed.h"
#include "DB.Client.NutTMbr.h"
#include "DB.Client.NutTStd.h"
#include "DB.Schema.h"
#include "Sys.Response.Test.h"

namespace {

using namespace ServerTest;

// Filter values passed in place of a nutritionist's id: this one leaves the nutritionist out of
// the search.
constexpr qint32 kAllNutrio = -9999999;
// Selects the records without a nutritionist. It can also arrive as the nutritionist's id in a
// save, where it has to be stored as NULL.
constexpr qint32 kNoNutrio = -9999997;

class ServerNutritionTips : public TSignedInFixture {
protected:
    // A template because the feed, the standard and the member recommendations are different types
    // that share Title(). It keeps the list's order, so comparing with a QStringList checks the
    // order as well as the titles.
    template <typename T>
    static QStringList Titles(const TDBList<T>& aList) {
        QStringList t;
        for (T* r : aList) t << r->Title();
        return t;
    }
};

TEST_F(ServerNutritionTips, EachFeedTypeListsOnlyItselfAndTheTitleSearchIgnoresTheText) {
    TDBClientNutFeed client;
    // Titles is compared only when it is not empty, so a case that expects nothing relies on Count
    // being 0.
    struct TCase {
        const char* Text;
        qint32 Type;
        QStringList Titles;  // empty with Count: only the count is checked
        int Count;
    };
    const QList<TCase> cases = {
        {"", 1, {}, 5},
        {"", 0, {}, 5},
        {"ACUCAR", 1, {QStringLiteral("Menos açúcar")}, 1},  // case and accents ignored
        {"açúcar", 0, {}, 0},                               // a tip's title is not a recipe's
        {"rótulos", 1, {}, 0},                               // in the text only
        {"  aveia ", 0, {QStringLiteral("Papas de aveia")}, 1},
        {"", 2, {}, 0},                                      // not a type: nothing, not "all"
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " / " + std::to_string(c.Type));
        // The literals hold accented letters in UTF-8; reading them as Latin-1 would turn them
        // into other characters and the searches would miss.
        auto list = client.GetByDescription(QString::fromUtf8(c.Text), c.Type);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->Count(), c.Count);
        // Checked on the records themselves, since a count could be right by chance with records
        // of the other type mixed in. On an empty list the loop checks nothing and the count does
        // the work.
        for (TNutFeed* f : *list) EXPECT_EQ(f->NutFeedTypeId(), c.Type);
        if (!c.Titles.isEmpty()) {
            EXPECT_EQ(Titles(*list), c.Titles);
        }
    }
    // Newest publication first.
    auto tips = client.GetByDescription(QString(), 1);
    ASSERT_GE(tips->Count(), 2);
    // GE, as two tips may share a publication date.
    EXPECT_GE(tips->At(0)->PubDate(), tips->At(1)->PubDate());
}

// Compares the three filter results with each other, then combines the filter with a title search.
TEST_F(ServerNutritionTips, StandardRecommendationsByNutritionistAllAndNone) {
    TDBClientNutTStd client;
    const qint64 nutrio = Nutrio();
    ASSERT_GT(nutrio, 0);
    auto all = client.GetByDescription(QString(), kAllNutrio);
    auto none = client.GetByDescription(QString(), kNoNutrio);
    auto hers = client.GetByDescription(QString(), qint32(nutrio));
    ASSERT_TRUE(all && none && hers);
    ASSERT_GT(none->Count(), 0);
    ASSERT_GT(hers->Count(), 0);
    // Holds only while this nutritionist is the one person with standard recommendations in the
    // data. Seeding some for a second nutritionist would make the total larger than the two parts.
    EXPECT_EQ(all->Count(), none->Count() + hers->Count());
    // A missing nutritionist may come back as null or as an object without a positive id; both
    // count as none.
    for (TNutTStd* t : *none) EXPECT_TRUE(!t->NutrioId() || t->NutrioId()->Id() <= 0) << t->Title().toStdString();
    for (TNutTStd* t : *hers) {
        ASSERT_NE(t->NutrioId(), nullptr);
        EXPECT_EQ(t->NutrioId()->Id(), nutrio);
        EXPECT_EQ(t->NutrioId()->Name(), QStringLiteral("Diana Nutricionista"));
    }
    // A title search, not a text search; with the nutritionist filter on top.
    EXPECT_EQ(Titles(*client.GetByDescription(QStringLiteral("AGUA"), kAllNutrio)), QStringList{QStringLiteral("Beba água ao longo do dia")});
    EXPECT_EQ(client.GetByDescription(QStringLiteral("ervas aromáticas"), kAllNutrio)->Count(), 0);
    // The same search under both filters: the title is hers, so it is absent here and found on the
    // next line. This shows that text and nutritionist must both match.
    EXPECT_EQ(client.GetByDescription(QStringLiteral("sal"), kNoNutrio)->Count(), 0);
    EXPECT_EQ(Titles(*client.GetByDescription(QStringLiteral("sal"), qint32(nutrio))), QStringList{QStringLiteral("Reduza o sal")});
}

TEST_F(ServerNutritionTips, AMembersRecommendationsComeOldestFirst) {
    TDBClientNutTMbr client;
    const qint64 member = Member("S00004");
    ASSERT_GT(member, 0);
    auto before = client.GetBy(qint32(member));
    ASSERT_TRUE(before);
    // The comparison covers the order too: swapped titles would fail.
    EXPECT_EQ(Titles(*before), (QStringList{QStringLiteral("Hidratação"), QStringLiteral("Antes do treino")}));

    TObjectArena arena;
    auto* tip = arena.Make<TNutTMbr>();
    tip->SetTitle(QStringLiteral("Nova"));
    tip->SetDescription(QStringLiteral("Texto"));
    // The current time puts the new recommendation after the two seeded ones, so it is expected at
    // index 2.
    tip->SetTipDate(TDateTime::Now());
    auto* m = arena.Make<TMember>();
    m->SetId(member);
    tip->SetMemberId(m);
    auto* n = arena.Make<TNutrio>();
    // Only the id is set. The name expected after the save must therefore come from the stored
    // nutritionist, not from this object.
    n->SetId(Nutrio());
    tip->SetNutrioId(n);
    auto saved = client.SaveUpdate(tip);
    // The message is read only if there is an answer, because the streamed text is evaluated when
    // the assertion fails, also for a null answer.
    ASSERT_TRUE(saved && saved->Success()) << (saved ? saved->MessageX().toStdString() : std::string());
    auto after = client.GetBy(qint32(member));
    ASSERT_EQ(after->Count(), 3);
    EXPECT_EQ(after->At(2)->Title(), QStringLiteral("Nova"));
    EXPECT_EQ(after->At(2)->NutrioId()->Name(), QStringLiteral("Diana Nutricionista"));
    // Removes what the test added, so the member is back to two recommendations.
    auto gone = client.Delete(after->At(2));
    ASSERT_TRUE(gone && gone->Success());
    EXPECT_EQ(client.GetBy(qint32(member))->Count(), 2);
}

// Sends the same blank fields through three clients and expects the same message from them. Text
// made only of spaces counts as blank.
TEST_F(ServerNutritionTips, BlankTitlesAndTextsAreRefusedAndNothingIsWritten) {
    const QString prefix = QStringLiteral("Campos de preenchimento obrigatório: \r\n");
    // Missing lists the field names in the order of the message, title first, joined by a line
    // break. With both fields blank the whole message is the prefix followed by
    // "Título\r\nDescrição".
    struct TCase {
        QString Title;
        QString Text;
        QString Missing;
    };
    const QList<TCase> cases = {{QString(), QStringLiteral("x"), QStringLiteral("Título")},
                                {QStringLiteral("x"), QStringLiteral("   "), QStringLiteral("Descrição")},
                                {QStringLiteral(" "), QString(), QStringLiteral("Título\r\nDescrição")}};
    // Counted before the first save and again after nine refused ones (three cases for three kinds
    // of record).
    const qint64 tips = Key(QStringLiteral("SELECT count(*) FROM \"NutTip\""));
    const qint64 feeds = Key(QStringLiteral("SELECT count(*) FROM \"NutFeed\""));
    // Here std is a client object, not the namespace: std.SaveUpdate below is a call on it.
    TDBClientNutTStd std;
    TDBClientNutFeed feed;
    TDBClientNutTMbr mbr;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Missing.toStdString());
        TObjectArena arena;
        auto* s = arena.Make<TNutTStd>();
        s->SetTitle(c.Title);
        s->SetDescription(c.Text);
        auto r1 = std.SaveUpdate(s);
        ASSERT_TRUE(r1);
        EXPECT_FALSE(r1->Success());
        EXPECT_EQ(r1->MessageX(), prefix + c.Missing);

        auto* f = arena.Make<TNutFeed>();
        f->SetTitle(c.Title);
        f->SetDescription(c.Text);
        // Date and type are filled in so that the message can name nothing but the blank title or
        // text.
        f->SetPubDate(TDateTime::Now());
        f->SetNutFeedTypeId(1);
        auto r2 = feed.SaveUpdate(f);
        ASSERT_TRUE(r2);
        EXPECT_FALSE(r2->Success());
        EXPECT_EQ(r2->MessageX(), prefix + c.Missing);

        auto* t = arena.Make<TNutTMbr>();
        t->SetTitle(c.Title);
        t->SetDescription(c.Text);
        auto* m = arena.Make<TMember>();
        // Member and nutritionist are given for the same reason: a missing one could add its own
        // name to the message and break the exact comparison.
        m->SetId(Member("S00001"));
        t->SetMemberId(m);
        auto* n = arena.Make<TNutrio>();
        n->SetId(Nutrio());
        t->SetNutrioId(n);
        auto r3 = mbr.SaveUpdate(t);
        ASSERT_TRUE(r3);
        EXPECT_FALSE(r3->Success());
        EXPECT_EQ(r3->MessageX(), prefix + c.Missing);
    }
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutTip\"")), tips);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutFeed\"")), feeds);
}

TEST_F(ServerNutritionTips, AVideoLinkMustBeAnHttpAddress) {
    TDBClientNutFeed client;
    struct TCase {
        const char* Link;
        bool Saved;
    };
    // The link is optional, so an empty one is saved. The last case looks like an address but has
    // no scheme in front, which is enough to refuse it.
    for (const TCase& c : {TCase{"https://videos.demo.vantor/x", true}, TCase{"http://videos.demo.vantor/y", true},
                           TCase{"", true}, TCase{"javascript:alert(1)", false}, TCase{"ftp://videos.demo.vantor/z", false},
                           TCase{"videos.demo.vantor", false}}) {
        SCOPED_TRACE(c.Link);
        TObjectArena arena;
        auto* f = arena.Make<TNutFeed>();
        f->SetTitle(QStringLiteral("Vídeo"));
        f->SetDescription(QStringLiteral("Texto"));
        f->SetPubDate(TDateTime::Now());
        f->SetNutFeedTypeId(0);
        // For the empty case the link is not set at all, so the record goes out as it was made.
        if (*c.Link) f->SetLink(QString::fromLatin1(c.Link));
        auto r = client.SaveUpdate(f);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Success(), c.Saved) << r->MessageX().toStdString();
        if (!c.Saved) {
            EXPECT_EQ(r->MessageX(), QStringLiteral("Link de vídeo inválido."));
        }
        if (c.Saved) {
            // The answer to a save carries the id of the new record. Each saved recipe is read by
            // it and deleted, which keeps the number of type 0 records as it was; another test
            // here expects exactly five.
            TNutFeed* stored = client.Get(qint32(r->Id()));
            ASSERT_NE(stored, nullptr);
            EXPECT_TRUE(client.Delete(stored)->Success());
        }
    }
}

// The "no nutritionist" choice reaches the server as an object with a special id. The test follows
// it from the save to the column, to show that the id is not kept as a link.
TEST_F(ServerNutritionTips, AStandardRecommendationSavedWithTheNoNutritionistIdHasNoLink) {
    TDBClientNutTStd client;
    TObjectArena arena;
    auto* s = arena.Make<TNutTStd>();
    s->SetTitle(QStringLiteral("Sem dono"));
    s->SetDescription(QStringLiteral("Texto"));
    auto* n = arena.Make<TNutrio>();
    n->SetId(kNoNutrio);
    n->SetName(QStringLiteral("Sem nutricionista"));
    s->SetNutrioId(n);
    auto r = client.SaveUpdate(s);
    ASSERT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : std::string());
    TNutTStd* stored = client.Get(qint32(r->Id()), true);
    ASSERT_NE(stored, nullptr);
    // Stricter than the check on the listed records: the negative id itself must not come back,
    // only null or 0.
    EXPECT_TRUE(!stored->NutrioId() || stored->NutrioId()->Id() == 0);
    // Asks the table directly, since the client's answer alone would not tell NULL from a stored
    // 0.
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutTStd\" WHERE \"Id\" = ? AND \"NutrioId\" IS NULL"), {r->Id()}), 1);
    EXPECT_TRUE(client.Delete(stored)->Success());
}

}  // namespace
