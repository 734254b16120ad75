// The measures between two dates on the stand-in: both kinds of a member's
// assessments with their measurement records, oldest first, whole days at
// both ends whatever the times sent, nothing of another member, nothing for
// a reversed period; and the seeded interleaving the charts' demo needs.

#include "ServerTestEnv.h"

#include "DB.Client.FAsst.h"
#include "DB.Client.NutAsst.h"
#include "DB.Schema.h"
#include "Server.Seed.h"

namespace {

using namespace ServerTest;

class ServerAssessmentCharts : public TServerFixture {
protected:
    void SetUp() override {
        TServerFixture::SetUp();
        FModule = SignedIn();
    }
    static qint32 Member(const char* aCode) {
        return qint32(ScalarOnServer(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"),
                                     {QString::fromLatin1(aCode)})
                          .toLongLong());
    }
    static TDateTime DateOf(const QString& aSql, qint32 aMember) {
        return TDateTime::FromMs(ScalarOnServer(aSql, {aMember}).toLongLong());
    }
    std::unique_ptr<TRestConnection> FModule;
};

TEST_F(ServerAssessmentCharts, BothKindsComeWithTheirMeasuresOldestFirstAndInterleaved) {
    const qint32 member = Member("S00004");
    ASSERT_GT(member, 0);
    TDBClientFAsst physical;
    TDBClientNutAsst nutrition;
    // Around the seed's day, not today's: the demo's visits are dated from it.
    const TDateTime from = DemoSeedTime().DatePart().AddDays(-3 * 365);
    const TDateTime to = TDateTime::Today().AddDays(365);
    auto p = physical.GetMeasuresBetweenDates(member, from, to);
    auto n = nutrition.GetMeasuresBetweenDates(member, from, to);
    ASSERT_TRUE(p && n);
    ASSERT_EQ(p->Count(), 3);
    ASSERT_EQ(n->Count(), 4);
    QList<std::pair<TDateTime, char>> merged;
    for (TFAsst* a : *p) {
        ASSERT_TRUE(a->FaMeasuId());
        EXPECT_GT(a->FaMeasuId()->Weight(), 0);
        EXPECT_EQ(a->MemberId()->Id(), member);
        merged << std::pair{a->FitAsstDate(), 'P'};
    }
    for (TNutAsst* a : *n) {
        ASSERT_TRUE(a->NutMeasId());
        EXPECT_GT(a->NutMeasId()->PerimWaist(), 0);
        merged << std::pair{a->NutAsstDate(), 'N'};
    }
    for (int i = 1; i < 3; ++i) EXPECT_LT(p->At(i - 1)->FitAsstDate(), p->At(i)->FitAsstDate());
    for (int i = 1; i < 4; ++i) EXPECT_LT(n->At(i - 1)->NutAsstDate(), n->At(i)->NutAsstDate());
    std::sort(merged.begin(), merged.end());
    QString kinds;
    for (const auto& m : merged) kinds += QLatin1Char(m.second);
    EXPECT_EQ(kinds, QStringLiteral("PNPNNPN"));
    // One nutrition visit has no weight: the weight chart leaves it out.
    int unweighed = 0;
    for (TNutAsst* a : *n) unweighed += a->NutMeasId()->Weight() == 0 ? 1 : 0;
    EXPECT_EQ(unweighed, 1);
}

TEST_F(ServerAssessmentCharts, ThePeriodIsWholeDaysAndHoldsOnlyTheMember) {
    const qint32 member = Member("S00004");
    const TDateTime newest = DateOf(QStringLiteral("SELECT MAX(\"FitAsstDate\") FROM \"FAsst\" WHERE \"MemberId\" = ?"), member);
    ASSERT_GT(newest.Ms(), newest.DatePart().Ms()) << "the seeded assessment carries a time of day";
    TDBClientFAsst client;
    struct TCase {
        const char* Name;
        TDateTime From, To;
        int Count;
    };
    const TDateTime day = newest.DatePart();
    const QList<TCase> cases = {
        {"the day alone, both at midnight", day, day, 1},
        {"start late in the day, end early in it", day.AddHours(23), day.AddHours(1), 1},
        {"ending the day before", day.AddDays(-1), day.AddDays(-1), 0},
        {"starting the day after", day.AddDays(1), day.AddDays(30), 0},
        {"reversed", day.AddDays(10), day.AddDays(-800), 0},
    };
    for (const TCase& c : cases) {
        auto rows = client.GetMeasuresBetweenDates(member, c.From, c.To);
        ASSERT_TRUE(rows) << c.Name;
        EXPECT_EQ(rows->Count(), c.Count) << c.Name;
    }
    // Another member's assessments never come with these.
    const qint32 other = Member("S00003");
    auto mine = client.GetMeasuresBetweenDates(member, day.AddDays(-3650), day.AddDays(3650));
    auto theirs = client.GetMeasuresBetweenDates(other, day.AddDays(-3650), day.AddDays(3650));
    ASSERT_TRUE(mine && theirs);
    for (TFAsst* a : *theirs) EXPECT_EQ(a->MemberId()->Id(), other);
    EXPECT_EQ(mine->Count(), 3);
    // A member without any: an empty list, not an error.
    TDBClientNutAsst nutrition;
    auto none = nutrition.GetMeasuresBetweenDates(999999, day.AddDays(-3650), day);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Count(), 0);
}

}  // namespace
