// The evolution charts' demo: S00004 gets three physical and four nutrition
// assessments interleaved over the two years before the seed's day (a
// steady loss of weight and waist, one nutrition visit without a weight so
// that the weight chart leaves it out, the second physical one by a
// skinfold method), and S00002 and S00003 a nutrition assessment between
// their physical ones. Saved whole, with their measures, as a save call
// saves them.

#include "Server.Seed.h"
#include "Server.AreaKit.h"
#include "Server.Store.h"

#include "DB.Schema.h"

#include <QSqlQuery>

using namespace ServerKit;

namespace seed_asst_charts {

qint64 SeedChartsKey(TServerStore& aStore, const QString& aSql, const QVariantList& aValues = {}) {
    return FirstKey(aStore, aSql, aValues);
}

qint64 SeedChartsMember(TServerStore& aStore, const char* aCode) {
    return SeedChartsKey(aStore,
                         QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" "
                                        "WHERE c.\"CustomCod\" = ?"),
                         {QString::fromLatin1(aCode)});
}

// A visit's measures: k counts the visits of the member, oldest first.
template <typename TMeas>
void SeedChartsPerimeters(TMeas* m, int k, bool aFemale) {
    m->SetPerimWaist((aFemale ? 78.0 : 92.0) - k * 1.5);
    m->SetPerimHip((aFemale ? 102.0 : 104.0) - k * 0.8);
    m->SetPerimNeck(aFemale ? 33 : 39);
    m->SetPerimShoulder((aFemale ? 102.0 : 116.0) + k * 0.3);
    m->SetPerimChest((aFemale ? 90.0 : 100.0) - k * 0.4);
    m->SetPerimAbdomen(m->PerimWaist() + 4);
    m->SetPerimRightArmRel(28.5 + k * 0.2);
    m->SetPerimLeftArmRel(28.0 + k * 0.2);
    m->SetPerimRightArmCon(31.0 + k * 0.3);
    m->SetPerimLeftArmCon(30.5 + k * 0.3);
    m->SetPerimRightLowerArm(25.5);
    m->SetPerimLeftLowerArm(25.0);
    m->SetPerimRightThigh(56.0 - k * 0.3);
    m->SetPerimLeftThigh(55.5 - k * 0.3);
    m->SetPerimRightCalf(37.0);
    m->SetPerimLeftCalf(36.5);
}

template <typename TMeas>
void SeedChartsBody(TMeas* m, int k, bool aFemale) {
    m->SetHeight(aFemale ? 1.64 : 1.76);
    m->SetWeight((aFemale ? 71.0 : 86.0) - k * 1.2);
    m->SetWeightGoal(aFemale ? 64 : 78);
    m->SetBodyMuscleMass((aFemale ? 26.0 : 35.0) + k * 0.3);
    m->SetBodyBoneMass(aFemale ? 2.5 : 3.1);
    m->SetVisceralFat((aFemale ? 8.0 : 11.0) - k * 0.3);
    m->SetMetabolicAge((aFemale ? 44 : 46) - k);
    m->SetBasalMetabolicRate((aFemale ? 1420 : 1780) + k * 6);
    m->SetBloodPressureSys(132 - k * 2);
    m->SetBloodPressureDia(86 - k);
    m->SetRestHeartRate(74 - k);
}

void SeedChartsPhysical(TServerStore& aStore, TObjectArena& aArena, qint64 aMember, qint64 aTrainer, qint64 aQuest,
                        const QDate& aDate, int k, bool aFemale, int aMethod, int aGuid) {
    auto* a = aArena.Make<TFAsst>();
    a->SetFitAsstDate(TDateTime::FromDate(aDate).AddHours(10));
    a->SetNextFitAsstDate(TDateTime::FromDate(aDate.addMonths(3)));
    a->SetFBMMethId(aMethod);
    a->SetMHRMethId(0);
    a->SetVO2MethId(0);
    a->SetFlexMethId(0);
    a->SetGuid(QStringLiteral("{5EED0121-0001-4000-8000-%1}").arg(aGuid, 12, 10, QLatin1Char('0')));
    a->SetRecVersion(aStore.Now());
    a->SetMemberId(Ref<TMember>(aArena, aMember));
    a->SetTrainerId(Ref<TTrainer>(aArena, aTrainer));
    a->SetFaQuestId(Ref<TFaQuest>(aArena, aQuest));
    auto* m = aArena.Make<TFaMeasu>();
    SeedChartsBody(m, k, aFemale);
    SeedChartsPerimeters(m, k, aFemale);
    m->SetFBMPercent((aFemale ? 33.0 : 26.0) - k * 0.9);
    m->SetLBMPercent(100 - m->FBMPercent());
    m->SetBWPercent((aFemale ? 49.0 : 53.0) + k * 0.4);
    m->SetSkinChest(12);
    m->SetSkinAbdominal(22 - k);
    m->SetSkinThigh(18 - k);
    m->SetSkinTricep(15);
    m->SetSkinSuprailiac(14 - k);
    a->SetFaMeasuId(m);
    aStore.Save(a);
}

void SeedChartsNutrition(TServerStore& aStore, TObjectArena& aArena, qint64 aMember, qint64 aNutrio, const QDate& aDate,
                         int k, bool aFemale, bool aWeighed, int aGuid) {
    auto* n = aArena.Make<TNutAsst>();
    n->SetNutAsstDate(TDateTime::FromDate(aDate).AddHours(11));
    n->SetNextNutAsstDate(TDateTime::FromDate(aDate.addMonths(3)));
    n->SetFBMMethId(1);
    n->SetRecVersion(aStore.Now());
    n->SetGuid(QStringLiteral("{5EED0121-0002-4000-8000-%1}").arg(aGuid, 12, 10, QLatin1Char('0')));
    n->SetNutrioId(Ref<TNutrio>(aArena, aNutrio));
    n->SetMemberId(Ref<TMember>(aArena, aMember));
    auto* m = aArena.Make<TNutMeas>();
    SeedChartsBody(m, k, aFemale);
    SeedChartsPerimeters(m, k, aFemale);
    if (!aWeighed) m->SetWeight(0);
    // The nutrition record keeps percentages in its mass fields.
    m->SetBodyFatMass((aFemale ? 32.5 : 25.5) - k * 0.9);
    m->SetBodyLowMass(100 - m->BodyFatMass());
    m->SetBodyWater((aFemale ? 49.5 : 53.5) + k * 0.4);
    n->SetNutMeasId(m);
    aStore.Save(n);
}

}  // namespace seed_asst_charts

VANTOR_SERVER_SEED(AssessmentCharts) {
    using namespace seed_asst_charts;
    const qint64 trainer = SeedChartsKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Trainer\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 nutrio = SeedChartsKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Nutrio\" ORDER BY \"Id\" LIMIT 1"));
    if (trainer <= 0 || nutrio <= 0) return;
    const QDate day = aStore.Now().Date();
    TObjectArena arena;

    // A questionnaire the member's physical assessments belong to.
    const auto questionnaire = [&](qint64 aMember, const QDate& aCreated) {
        const qint64 stored = SeedChartsKey(
            aStore, QStringLiteral("SELECT \"Id\" FROM \"FaQuest\" WHERE \"MemberId\" = ? ORDER BY \"Id\" LIMIT 1"), {aMember});
        if (stored > 0) return stored;
        auto* q = arena.Make<TFaQuest>();
        q->SetCreated(TDateTime::FromDate(aCreated).AddHours(9));
        q->SetRecVersion(aStore.Now());
        q->SetMemberId(Ref<TMember>(arena, aMember));
        q->SetTrainerId(Ref<TTrainer>(arena, trainer));
        q->SetFitnessLevel(2);
        q->SetTargetGoals(1);
        q->SetSmoker(0);
        q->SetParQ1(0);
        q->SetParQ2(0);
        q->SetParQ4(0);
        q->SetParQ5(0);
        q->SetParQ6(0);
        q->SetParQ7(0);
        q->SetTMP_ShowApi35(1);
        q->SetGuid(QStringLiteral("{5EED0121-0000-4000-8000-%1}").arg(aMember, 12, 10, QLatin1Char('0')));
        return aStore.Save(q);
    };

    if (const qint64 member = SeedChartsMember(aStore, "S00004"); member > 0) {
        const bool female = FirstKey(aStore, QStringLiteral("SELECT COALESCE(\"GenderId\", 0) FROM \"Member\" WHERE \"Id\" = ?"),
                                     {member}) == 1;
        const QDate first = day.addMonths(-23);
        const qint64 quest = questionnaire(member, first.addDays(-7));
        // Physical and nutrition visits taking turns every three or four months.
        struct TVisit {
            int Months;
            bool Physical;
        };
        const TVisit visits[] = {{0, true}, {3, false}, {7, true}, {10, false}, {14, false}, {17, true}, {21, false}};
        int k = 0;
        for (const TVisit& v : visits) {
            const QDate date = first.addMonths(v.Months).addDays(k * 3);
            if (v.Physical)
                SeedChartsPhysical(aStore, arena, member, trainer, quest, date, k, female, k == 2 ? 2 : 1, k);
            else
                SeedChartsNutrition(aStore, arena, member, nutrio, date, k, female, k != 3, k);
            ++k;
        }
    }

    // Members with physical assessments get a nutrition one in between.
    int guid = 100;
    for (const char* code : {"S00002", "S00003"}) {
        const qint64 member = SeedChartsMember(aStore, code);
        if (member <= 0) continue;
        const qint64 oldest = FirstKey(
            aStore, QStringLiteral("SELECT MIN(\"FitAsstDate\") FROM \"FAsst\" WHERE \"MemberId\" = ?"), {member});
        const QDate after = oldest > 0 ? TDateTime::FromMs(oldest).Date() : day.addMonths(-6);
        SeedChartsNutrition(aStore, arena, member, nutrio, after.addDays(45), 1, false, true, guid++);
    }
}
