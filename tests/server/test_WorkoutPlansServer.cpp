// The members' workout plans on the stand-in: the demo's plans (every
// state, an AI plan, done marks of each rating, a member with a history,
// consent), the list's tag filter, and who may write plans.

#include "ServerTestEnv.h"

#include "DB.Client.WktPMbr.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.Connection.h"
#include "Sys.Response.Test.h"

namespace {

using namespace ServerTest;

// Signs in on the test server and checks the workout plans of the demo data three ways: by SQL
// counts, through the client's list and count calls, and by a refused and then an allowed save.
// The fixture opens the connection before each test body runs, and Key reads one number straight
// from the server's store, so expectations do not depend on the client under test. The tests
// change rows directly in the store, commit, and then look at the effect through the client.
class ServerWorkoutPlans : public TServerFixture {
protected:
    void SetUp() override {
        TServerFixture::SetUp();
        // The base SetUp has to come first. No test names this connection; the fixture member only
        // keeps it alive until the test ends.
        FModule = SignedIn();
    }
    static qint64 Key(const QString& aSql, const QVariantList& aValues = {}) { return ScalarOnServer(aSql, aValues).toLongLong(); }
    std::unique_ptr<TRestConnection> FModule;
};

TEST_F(ServerWorkoutPlans, TheDemoHasPlansOfEveryKind) {
    const qint64 plans = Key(QStringLiteral("SELECT COUNT(*) FROM \"WktPMbr\""));
    const qint64 members = Key(QStringLiteral("SELECT COUNT(DISTINCT \"MemberId\") FROM \"WktPMbr\""));
    // COUNT(DISTINCT) counts a member once, so more plans than members means that somebody has at
    // least two.
    EXPECT_GT(plans, members);  // the history member has three
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"WktPMbr\" p JOIN \"Custom\" c ON c.\"Id\" = p.\"MemberId\" WHERE c.\"CustomCod\" = 'S00004'")), 3);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"WktPlan\" WHERE \"AIGenerated\" = 1")), 1);
    // COUNT(DISTINCT) skips NULL, so a done mark without a rating would not add to the three.
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(DISTINCT \"RatingId\") FROM \"WktWkDo\"")), 3);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"WktPMbr\" p JOIN \"Entity\" e ON e.\"Id\" = p.\"MemberId\" "
                                 "WHERE e.\"DataProcessingAuth\" IS NULL")),
              0);  // every one has consented, but for one who refused
    // Relative to the seed's day (5 January 2026): expired, about to expire and valid plans.
    const qint64 seedDay = TDateTime::FromDate(2026, 1, 5).AddHours(9).Ms();
    // 168 hours are seven days, 604 800 000 ms, so the bound lies one week after nine o'clock on
    // the seed's day.
    const qint64 week = seedDay + 168LL * 3600 * 1000;
    EXPECT_GT(Key(QStringLiteral("SELECT COUNT(*) FROM \"WktPMbr\" WHERE \"EndValidity\" < ?"), {seedDay}), 0);
    // BETWEEN takes in both ends while the checks around it are strict, so a plan that ends
    // exactly on a bound is counted once, here.
    EXPECT_GT(Key(QStringLiteral("SELECT COUNT(*) FROM \"WktPMbr\" WHERE \"EndValidity\" BETWEEN ? AND ?"), {seedDay, week}), 0);
    EXPECT_GT(Key(QStringLiteral("SELECT COUNT(*) FROM \"WktPMbr\" WHERE \"EndValidity\" > ?"), {week}), 0);
}

TEST_F(ServerWorkoutPlans, TheListFiltersByTagsAndCountsWhatItLists) {
    const qint64 tagged = Key(QStringLiteral("SELECT MIN(\"MemberId\") FROM \"WktPMbr\""));
    ASSERT_GT(tagged, 0);
    Server().RunOnServer([&](TVantorService& s) {
        s.Store().Begin();
        s.Store().Run(QStringLiteral("UPDATE main.\"Entity\" SET \"TagNames\" = '#PLANO;#VIP;' WHERE \"Id\" = ?"), {tagged}).finish();
        s.Store().Commit();
    });
    TDBClientWktPMbr client;
    auto list = [&](const QString& aTags, int aOperator, bool aExclude) {
        // Both calls must be given the same filter. The count has no counterpart for the 500 and 0
        // that precede the tags here.
        auto rows = client.GetAllWktPMbr(QString(), -9999999, -9999999, -9999999, 0, TDateTime(), TDateTime(), 0, -9999999, 500, 0,
                                         aTags, aOperator, aExclude);
        const qint32 count = client.GetCountAllWktPMbr(QString(), -9999999, -9999999, -9999999, 0, TDateTime(), TDateTime(), 0, -9999999,
                                                       aTags, aOperator, aExclude);
        EXPECT_EQ(count, rows->Count()) << aTags.toStdString();
        // A set, because a member with several plans comes back in several rows and is still one
        // member to compare.
        QSet<qint64> members;
        for (const TWktPMbrView* r : *rows) members << r->MemberId();
        return members;
    };
    EXPECT_EQ(list(QStringLiteral("#VIP;"), 1, false), QSet<qint64>{tagged});
    EXPECT_EQ(list(QStringLiteral("#VIP;#OUTRA;"), 1, false), QSet<qint64>{tagged});  // any
    EXPECT_TRUE(list(QStringLiteral("#VIP;#OUTRA;"), 0, false).isEmpty());           // all
    const QSet<qint64> others = list(QStringLiteral("#VIP;"), 1, true);
    EXPECT_FALSE(others.contains(tagged));
    // Without this check, a list that came back empty would also pass the one before it.
    EXPECT_FALSE(others.isEmpty());
}

TEST_F(ServerWorkoutPlans, WritingPlansNeedsItsPermission) {
    const qint64 plan = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"WktPMbr\""));
    TDBClientWktPMbr client;
    TWktPMbr* stored = client.Get2(qint32(plan));
    ASSERT_TRUE(stored);
    // A trainer's role may; a login whose screens deny 704 may not.
    Server().RunOnServer([&](TVantorService& s) {
        s.Store().Begin();
        s.Store().Run(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '#704;' WHERE \"UserEmail\" = 'gestor@demo.vantor'")).finish();
        s.Store().Commit();
    });
    // The session was opened before the denial was stored and nobody signs in again, so the
    // refusal has to come from the row as it is now.
    EXPECT_ANY_THROW(client.SaveUpdate(stored));
    EXPECT_ANY_THROW(client.Delete(stored));
    Server().RunOnServer([&](TVantorService& s) {
        s.Store().Begin();
        s.Store().Run(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = NULL WHERE \"UserEmail\" = 'gestor@demo.vantor'")).finish();
        s.Store().Commit();
    });
    // The same object that was refused above is saved here, which also shows that the refused
    // delete left the plan in place.
    auto saved = client.SaveUpdate(stored);
    ASSERT_TRUE(saved && saved->Success()) << (saved ? saved->MessageX().toStdString() : std::string());
    EXPECT_EQ(saved->Id(), plan);
}

}  // namespace
