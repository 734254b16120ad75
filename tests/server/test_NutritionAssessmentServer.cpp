// Nutrition assessments on the stand-in: a member's history oldest first
// with its nutritionist and measures, the save's refusals (no member, no
// nutritionist, no measures, another member's assessment) with nothing
// written, the notice only when asked, an update that keeps its measures
// row, and a delete that takes the measures along.

#include "ServerTestEnv.h"

#include "DB.Client.NutAsst.h"
#include "DB.Schema.h"
#include "Sys.Response.Test.h"

namespace {

using namespace ServerTest;

class ServerNutritionAssessment : public TSignedInFixture {
protected:
    static qint64 MemberWithMost() {
        return Key(QStringLiteral("SELECT \"MemberId\" FROM \"NutAsst\" GROUP BY \"MemberId\" ORDER BY count(*) DESC, \"MemberId\" LIMIT 1"));
    }
    static qint64 Notices(qint64 aMember) {
        return Key(QStringLiteral("SELECT count(*) FROM \"Notify\" WHERE \"EntityId\" = ?"), {aMember});
    }
    static TMember* MemberRef(TObjectArena& aArena, qint64 aId) {
        auto* m = aArena.Make<TMember>();
        m->SetId(aId);
        return m;
    }
};

TEST_F(ServerNutritionAssessment, SeedAndHistoryOldestFirst) {
    // Up to 20 members, all by the nutritionist S00004 follows; S00004 gets none of these.
    const qint64 members = Key(QStringLiteral("SELECT count(DISTINCT \"MemberId\") FROM \"NutAsst\" WHERE \"Guid\" LIKE '{5EED0073%'"));
    EXPECT_GE(members, 1);
    EXPECT_LE(members, 20);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutAsst\" WHERE \"Guid\" LIKE '{5EED0073%' AND \"NutrioId\" <> ?"), {Nutrio()}), 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutAsst\" n JOIN \"Custom\" c ON c.\"Id\" = n.\"MemberId\" "
                                 "WHERE c.\"CustomCod\" = 'S00004' AND n.\"Guid\" LIKE '{5EED0073%'")),
              0);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutMeas\" m JOIN \"NutAsst\" n ON n.\"NutMeasId\" = m.\"Id\" "
                                 "WHERE n.\"Guid\" LIKE '{5EED0073%' AND m.\"TotalCholesterol\" = 0")),
              0);

    const qint64 member = MemberWithMost();
    TDBClientNutAsst client;
    auto list = client.GetAllByMember(qint32(member));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), Key(QStringLiteral("SELECT count(*) FROM \"NutAsst\" WHERE \"MemberId\" = ?"), {member}));
    ASSERT_GE(list->Count(), 2);
    for (int i = 1; i < list->Count(); ++i) EXPECT_LE(list->At(i - 1)->NutAsstDate(), list->At(i)->NutAsstDate());
    for (TNutAsst* a : *list) {
        ASSERT_TRUE(a->NutrioId());
        EXPECT_FALSE(a->NutrioId()->Name().isEmpty());
        ASSERT_TRUE(a->NutMeasId());
        EXPECT_GT(a->NutMeasId()->Weight(), 0);
    }
    EXPECT_EQ(client.GetAllByMember(987654)->Count(), 0);

    // Get, detailed: the member's code comes with it (the printed file is named after it).
    TNutAsst* one = client.Get(qint32(list->At(0)->Id()), true);
    ASSERT_TRUE(one);
    ASSERT_TRUE(one->MemberId());
    EXPECT_FALSE(one->MemberId()->CustomCod().isEmpty());
    EXPECT_EQ(one->NutMeasId()->TotalCholesterol(), list->At(0)->NutMeasId()->TotalCholesterol());
}

TEST_F(ServerNutritionAssessment, SaveRefusalsWriteNothing) {
    const qint64 member = MemberWithMost();
    const qint64 other = Key(QStringLiteral("SELECT \"MemberId\" FROM \"NutAsst\" WHERE \"MemberId\" <> ? LIMIT 1"), {member});
    ASSERT_GT(other, 0);
    const qint64 othersAsst = Key(QStringLiteral("SELECT \"Id\" FROM \"NutAsst\" WHERE \"MemberId\" = ? LIMIT 1"), {other});
    TObjectArena arena;
    auto make = [&](qint64 aMember, qint64 aNutrio, bool aMeasures) {
        auto* a = arena.Make<TNutAsst>();
        a->SetNutAsstDate(TDateTime::FromDate(2025, 10, 1));
        a->SetNextNutAsstDate(TDateTime::FromDate(2025, 12, 1));
        a->SetFBMMethId(1);
        if (aMember) a->SetMemberId(MemberRef(arena, aMember));
        if (aNutrio) {
            auto* n = arena.Make<TNutrio>();
            n->SetId(aNutrio);
            a->SetNutrioId(n);
        }
        if (aMeasures) {
            auto* m = arena.Make<TNutMeas>();
            m->SetWeight(70);
            m->SetHeight(1.7);
            a->SetNutMeasId(m);
        }
        return a;
    };
    struct TCase {
        const char* Name;
        TNutAsst* Asst;
        QString Message;
    };
    TNutAsst* foreign = make(member, Nutrio(), true);
    foreign->SetId(othersAsst);
    const TCase cases[] = {
        {"unknown member", make(987654, Nutrio(), true), QStringLiteral("Cliente inexistente.")},
        {"no nutritionist", make(member, 0, true), QStringLiteral("Campos de preenchimento obrigatório: \r\nNutricionista")},
        {"a trainer is not a nutritionist", make(member, Key(QStringLiteral("SELECT \"Id\" FROM \"Trainer\" LIMIT 1")), true),
         QStringLiteral("Campos de preenchimento obrigatório: \r\nNutricionista")},
        {"no measures", make(member, Nutrio(), false), QStringLiteral("Avaliação sem medições.")},
        {"another member's assessment", foreign, QStringLiteral("A avaliação pertence a outro cliente.")},
    };
    TDBClientNutAsst client;
    const qint64 rows = Key(QStringLiteral("SELECT count(*) FROM \"NutAsst\""));
    const qint64 measures = Key(QStringLiteral("SELECT count(*) FROM \"NutMeas\""));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto r = client.SaveUpdate(c.Asst, true);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->Success());
        EXPECT_EQ(r->MessageX(), c.Message);
    }
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutAsst\"")), rows);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutMeas\"")), measures);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"MemberId\" FROM \"NutAsst\" WHERE \"Id\" = ?"), {othersAsst}), other);
}

TEST_F(ServerNutritionAssessment, SaveNoticeUpdateAndDelete) {
    const qint64 member = MemberWithMost();
    TObjectArena arena;
    auto* a = arena.Make<TNutAsst>();
    a->SetNutAsstDate(TDateTime::FromDate(2025, 10, 1));
    a->SetNextNutAsstDate(TDateTime::FromDate(2025, 12, 1));
    a->SetFBMMethId(1);
    a->SetGuid(QStringLiteral("{0A0A0A0A-0000-4000-8000-000000000073}"));
    a->SetMemberId(MemberRef(arena, member));
    auto* n = arena.Make<TNutrio>();
    n->SetId(Nutrio());
    a->SetNutrioId(n);
    auto* m = arena.Make<TNutMeas>();
    m->SetWeight(70);
    m->SetHeight(1.7);
    m->SetHDLCholesterol(48);
    a->SetNutMeasId(m);

    TDBClientNutAsst client;
    const qint64 notices = Notices(member);
    auto saved = client.SaveUpdate(a, false);
    ASSERT_TRUE(saved && saved->Success()) << (saved ? saved->MessageX().toStdString() : "");
    const qint64 id = saved->Id();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Notices(member), notices);  // not asked
    const qint64 measures = Key(QStringLiteral("SELECT \"NutMeasId\" FROM \"NutAsst\" WHERE \"Id\" = ?"), {id});
    ASSERT_GT(measures, 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"HDLCholesterol\" FROM \"NutMeas\" WHERE \"Id\" = ?"), {measures}), 48);

    // An update with a notice; a measures id sent by the client is not trusted.
    a->SetId(id);
    m->SetId(1);
    m->SetHDLCholesterol(52);
    auto again = client.SaveUpdate(a, true);
    ASSERT_TRUE(again && again->Success()) << (again ? again->MessageX().toStdString() : "");
    EXPECT_EQ(again->Id(), id);
    EXPECT_EQ(Notices(member), notices + 1);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"NutMeasId\" FROM \"NutAsst\" WHERE \"Id\" = ?"), {id}), measures);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"HDLCholesterol\" FROM \"NutMeas\" WHERE \"Id\" = ?"), {measures}), 52);
    EXPECT_TRUE(ScalarOnServer(QStringLiteral("SELECT \"Description\" FROM \"Notify\" WHERE \"EntityId\" = ? ORDER BY \"Id\" DESC LIMIT 1"),
                               {member})
                    .toString()
                    .contains(QStringLiteral("avaliação nutricional de 01-10-2025")));

    auto gone = client.Delete(a);
    ASSERT_TRUE(gone && gone->Success());
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutAsst\" WHERE \"Id\" = ?"), {id}), 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutMeas\" WHERE \"Id\" = ?"), {measures}), 0);
    auto twice = client.Delete(a);
    ASSERT_TRUE(twice);
    EXPECT_FALSE(twice->Success());
    EXPECT_EQ(twice->MessageX(), QStringLiteral("O registo já não existe."));
}

}  // namespace
