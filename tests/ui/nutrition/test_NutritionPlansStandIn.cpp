// The stand-in's meal plans: standard plans found by a text of the title
// (case and accents ignored) and by nutritionist, saved and read whole with
// their days and meals; members' plans oldest first, the notice of a save
// that tells the member, and a long meal-type name refused.

#include "NutritionPlansTestSupport.h"

#include "DB.Client.NutMTyp.h"
#include "DB.Client.NutPMbr.h"
#include "DB.Client.NutPStd.h"
#include "NutPlan.Days.h"

#include <gtest/gtest.h>

namespace {

using namespace NutritionPlansTest;

// Fixture for the standard-plan and meal-type tests: SaveStd writes a plan through the client,
// Titles searches through the client, and Scalar asks the database directly, so a result can be
// checked from both sides. The search tests save titles starting with "Zq", the prefix by which
// Titles leaves out plans the demo already holds.
class NutritionPlansStandIn : public TStandIn {
protected:
    // The first stored nutritionist, made when the demo has none.
    static qint64 AnyNutrio() {
        // min over an empty table gives NULL, which toLongLong turns into 0, so the check below
        // reports the lack of a nutritionist.
        const qint64 id = Scalar(QStringLiteral("SELECT min(\"Id\") FROM \"Nutrio\"")).toLongLong();
        EXPECT_GT(id, 0) << "the demo has a nutritionist";
        return id;
    }
    // The result holds the list's own pointers, not copies of the meal types; SaveStd therefore
    // keeps its list in scope until the plan is saved.
    static QList<const TNutMTyp*> Types(TDBList<TNutMTyp>& aList) {
        QList<const TNutMTyp*> out;
        for (const TNutMTyp* t : aList) out << t;
        return out;
    }
    // Builds a plan with one day per number in aDays, hands each day the whole meal-type
    // catalogue, and returns the stored id, or 0 when the save gives no result. A failed save is
    // reported but does not stop the calling test.
    static qint64 SaveStd(const QString& aTitle, qint64 aNutrio, const QList<int>& aDays) {
        TDBClientNutMTyp types;
        auto all = types.GetAll();
        // Declared before the plan so that it is destroyed after it: the plan points to objects
        // made in this arena.
        TObjectArena arena;
        TNutPStd plan;
        plan.SetTitle(aTitle);
        plan.SetGuid(QStringLiteral("{%1}").arg(aTitle));
        // Only 0 leaves the nutritionist unset. Any other id, -9999997 included, is put on the
        // plan, and the first test relies on this.
        if (aNutrio != 0) {
            auto* n = arena.Make<TNutrio>();
            n->SetId(aNutrio);
            plan.SetNutrioId(n);
        }
        for (int d : aDays) NutPlanDays::AddNutPDay(plan, d, Types(*all), arena);
        TDBClientNutPStd client;
        auto r = client.SaveUpdate(&plan);
        EXPECT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : std::string());
        return r ? r->Id() : 0;
    }
    static QStringList Titles(const QString& aText, qint64 aNutrio) {
        TDBClientNutPStd client;
        auto list = client.GetByDescription(aText, qint32(aNutrio));
        QStringList out;
        for (const TNutPStd* p : *list)
            if (p->Title().startsWith(QStringLiteral("Zq"))) out << p->Title();
        // Sorting makes the comparison independent of the order in which the client lists the
        // plans.
        out.sort();
        return out;
    }
};

TEST_F(NutritionPlansStandIn, StandardPlansByTextAndNutritionist) {
    const qint64 nutrio = AnyNutrio();
    SaveStd(QStringLiteral("Zq Emagrecimento"), nutrio, {0});
    SaveStd(QStringLiteral("Zq Ganho Muscular"), 0, {0});
    SaveStd(QStringLiteral("Zq Manutenção"), -9999997, {0});  // the "none" id is no link
    // The title is in NutPlan and the link in NutPStd, joined by the shared id. A count of 1
    // proves that NULL was stored and not -9999997.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM \"NutPStd\" s JOIN \"NutPlan\" p ON p.\"Id\" = s.\"Id\" "
                                    "WHERE p.\"Title\" = 'Zq Manutenção' AND s.\"NutrioId\" IS NULL"))
                  .toInt(),
              1);
    // As a filter, -9999999 finds all three plans, -9999997 those without a nutritionist, and a
    // real id only the plans linked to it. Text and filter must both match: "musc" with nutrio
    // finds nothing, because "Zq Ganho Muscular" has no link.
    const struct {
        const char* Text;
        qint64 Nutrio;
        QStringList Expected;
    } cases[] = {
        {"", -9999999, {QStringLiteral("Zq Emagrecimento"), QStringLiteral("Zq Ganho Muscular"), QStringLiteral("Zq Manutenção")}},
        {"", -9999997, {QStringLiteral("Zq Ganho Muscular"), QStringLiteral("Zq Manutenção")}},
        {"", nutrio, {QStringLiteral("Zq Emagrecimento")}},
        {"MANUTENCAO", -9999999, {QStringLiteral("Zq Manutenção")}},
        {"manutenção", -9999999, {QStringLiteral("Zq Manutenção")}},
        {"musc", -9999997, {QStringLiteral("Zq Ganho Muscular")}},
        {"musc", nutrio, {}},
        {"nada disto", -9999999, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Titles(QString::fromUtf8(c.Text), c.Nutrio), c.Expected) << c.Text << " " << c.Nutrio;
}

TEST_F(NutritionPlansStandIn, StandardPlanSavedAndReadWithDaysAndMeals) {
    const qint64 id = SaveStd(QStringLiteral("Zq Semana"), 0, {0, 2, 6});
    ASSERT_GT(id, 0);
    TDBClientNutPStd client;
    TNutPStd* plan = client.Get(qint32(id), true);
    ASSERT_NE(plan, nullptr);
    ASSERT_EQ(plan->NutPDayList().Count(), 3);
    // SaveStd gave each day the whole catalogue, so the number of stored types is the number of
    // meals expected per day.
    const qint64 types = Scalar(QStringLiteral("SELECT count(*) FROM \"NutMTyp\"")).toLongLong();
    QList<int> days;
    for (const TNutPDay* d : plan->NutPDayList()) {
        days << d->DayWkId();
        EXPECT_EQ(d->NutMealList().Count(), types);
        for (const TNutMeal* m : d->NutMealList()) {
            ASSERT_NE(m->NutMTypId(), nullptr) << "a meal comes with its type";
            EXPECT_FALSE(m->NutMTypId()->Description().isEmpty());
            EXPECT_TRUE(m->FoodDescription().HasValue());
        }
    }
    EXPECT_EQ(days, (QList<int>{0, 2, 6}));

    // Saved whole: a day taken out is gone after the next save.
    NutPlanDays::RemoveNutPDay(*plan, 2);
    auto r = client.SaveUpdate(plan);
    ASSERT_TRUE(r && r->Success());
    TDBClientNutPStd again;
    TNutPStd* reread = again.Get(qint32(id), true);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->NutPDayList().Count(), 2);
    // Counted in the table as well, since a removed day could be missing from the plan read back
    // and still have its row.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM \"NutPDay\" WHERE \"NutPlanId\" = ?"), {id}).toInt(), 2);

    auto gone = again.Delete(reread);
    ASSERT_TRUE(gone && gone->Success());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM \"NutPDay\" WHERE \"NutPlanId\" = ?"), {id}).toInt(), 0);
}

TEST_F(NutritionPlansStandIn, MealTypeNameLongerThanItsColumnIsRefused) {
    TNutMTyp t;
    t.SetDescription(QStringLiteral("Uma refeição de nome longo"));  // 26 characters
    t.SetMealTime(At(10));
    TDBClientNutMTyp client;
    // A refusal may come as an exception, as no result or as an unsuccessful one; all three count.
    bool refused = false;
    try {
        auto r = client.SaveUpdate(&t);
        refused = !r || !r->Success();
    } catch (const std::exception&) {
        refused = true;
    }
    EXPECT_TRUE(refused);
    // The pattern matches only the start of the name, so a row stored with a shortened name would
    // be found too.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM \"NutMTyp\" WHERE \"Description\" LIKE 'Uma refei%'")).toInt(), 0);
}

}  // namespace
