// Nutrition assessments with blood lipids for up to 20 members (S00004, the
// activity tab's demo member, keeps none, so an empty history can be seen),
// one to three visits each over the year before the seed's day, taken by
// the nutritionist S00004 follows, every fat-mass method among them.

#include "Server.Seed.h"
#include "Server.Seed.NutritionMeasures.h"
#include "Server.AreaKit.h"
#include "Server.Store.h"

#include "DB.Schema.h"

#include <QSqlQuery>

using namespace ServerKit;

namespace seed_nutrition_assessments {

// Weight and fat going down with the visits, cholesterol improving.
void SeedNutAsstMeasures(TNutMeas* m, int i, int k, bool aFemale) {
    // k counts visits back from the latest, so older visits weigh more: at i = 5, female, k = 2
    // gives 62 + 10 + 3 = 75, k = 1 gives 73.5 and k = 0 gives 72.
    const double weight = (aFemale ? 62.0 : 80.0) + (i % 8) * 2.0 + k * 1.5;
    m->SetHeight(aFemale ? 1.58 + (i % 6) * 0.02 : 1.70 + (i % 7) * 0.02);
    m->SetWeight(weight);
    // The goal moves by only 0.5 a visit, as weight drops 1.5 while the gap narrows by 1: 68,
    // 67.5, 67 in the same example.
    m->SetWeightGoal(weight - 5 - k);
    m->SetBodyFatMass((aFemale ? 30.0 : 22.0) + (i % 6) + k);
    // Reads back the fat percentage just set, so it must come after it; the two add up to 100.
    m->SetBodyLowMass(100 - m->BodyFatMass());
    m->SetBodyWater(50 + (i % 7));
    // In the unit of the weight, not a percentage: 75 gives 28.5.
    m->SetBodyMuscleMass(weight * (aFemale ? 0.38 : 0.44));
    m->SetBodyBoneMass(2.5 + (i % 5) * 0.2);
    m->SetVisceralFat(5 + (i % 8) + k);
    m->SetMetabolicAge(28 + (i * 3) % 35 + k);
    m->SetBasalMetabolicRate(aFemale ? 1380 + i * 6 : 1700 + i * 8);
    // Here k is inside the remainder, so pressure stays within 112 to 161 but need not fall from
    // visit to visit.
    m->SetBloodPressureSys(112 + (i * 7 + k * 4) % 50);
    m->SetBloodPressureDia(70 + (i * 3 + k * 3) % 30);
    m->SetRestHeartRate(60 + (i + k) % 22);
    // k is outside the remainder, so each later visit is 12 lower: 249, 237, 225 at i = 5. HDL has
    // no k and stays level.
    m->SetTotalCholesterol(170 + (i * 11) % 80 + k * 12);
    m->SetHDLCholesterol(aFemale ? 55 + i % 15 : 42 + i % 15);
    m->SetLDLCholesterol(95 + (i * 9) % 70 + k * 10);
    m->SetTriglycerides(90 + (i * 13) % 120 + k * 15);
    m->SetSkinSubscapular(11 + i % 10);
    m->SetSkinTricep(10 + i % 12);
    m->SetSkinBicep(6 + i % 5);
    m->SetSkinAxilla(9 + i % 9);
    m->SetSkinAbdominal(16 + i % 14 + k);
    m->SetSkinSuprailiac(11 + i % 12);
    m->SetSkinChest(8 + i % 10);
    m->SetSkinThigh(13 + i % 13);
    m->SetSkinLeg(9 + i % 8);
    m->SetPerimWaist((aFemale ? 74.0 : 88.0) + (i % 9) * 1.5 + k * 1.2);
    m->SetPerimHip((aFemale ? 98.0 : 100.0) + (i % 5));
    m->SetPerimNeck(aFemale ? 33 : 39);
    m->SetPerimShoulder(aFemale ? 102 : 116);
    m->SetPerimChest(aFemale ? 90 : 100);
    // Derived from the waist, which must be set first.
    m->SetPerimAbdomen(m->PerimWaist() + 2.5);
    m->SetPerimRightArmRel(28.5 + i % 4);
    m->SetPerimLeftArmRel(28 + i % 4);
    m->SetPerimRightArmCon(30.5 + i % 4);
    m->SetPerimLeftArmCon(30 + i % 4);
    m->SetPerimRightLowerArm(25.5);
    m->SetPerimLeftLowerArm(25);
    m->SetPerimRightThigh(55 + i % 5);
    m->SetPerimLeftThigh(54.5 + i % 5);
    m->SetPerimRightCalf(36.5);
    m->SetPerimLeftCalf(36);
    m->SetDiamFist(5.6);
    m->SetDiamFemur(9.4);
    m->SetDiamUmeral(6.7);
}

}  // namespace seed_nutrition_assessments

VANTOR_SERVER_SEED(NutritionAssessments) {
    using namespace seed_nutrition_assessments;
    const qint64 nutrio = FirstKey(aStore, QStringLiteral("SELECT m.\"NutrioId\" FROM \"Member\" m JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" "
                                                          "WHERE c.\"CustomCod\" = 'S00004' AND m.\"NutrioId\" IS NOT NULL"));
    // Without a nutritionist on S00004 the first one stored serves; with none at all nothing is
    // seeded.
    const qint64 anyNutrio = nutrio > 0 ? nutrio : FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Nutrio\" ORDER BY \"Id\" LIMIT 1"));
    if (anyNutrio <= 0) return;
    // The order by Id fixes each member's position i, from which the visits and measures are
    // derived.
    const QList<qint64> members = AllKeys(
        aStore, QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" "
                               "WHERE c.\"CustomCod\" <> 'S00004' ORDER BY m.\"Id\" LIMIT 20"));
    const TDateTime today = aStore.Now().DatePart();
    const QDate day = today.Date();
    TObjectArena arena;
    for (int i = 0; i < members.size(); ++i) {
        const bool female = i % 2 == 1;
        const int visits = 1 + i % 3;
        // Runs from the oldest visit down to k = 0, the latest.
        for (int k = visits - 1; k >= 0; --k) {
            auto* a = arena.Make<TNutAsst>();
            // At i = 5 the visits fall 257, 137 and 17 days back. The remainder stays below 25, so
            // the range is 2 to 266 days.
            const QDate date = day.addDays(-(k * 120 + (i * 3) % 25 + 2));
            a->SetNutAsstDate(TDateTime::FromDate(date));
            // Two months on is still ahead for the latest visit and already past for the older
            // ones.
            a->SetNextNutAsstDate(TDateTime::FromDate(date.addMonths(2)));
            a->SetFBMMethId((i + k) % 4);
            if ((i + k) % 3 == 0) a->SetRemarks(QStringLiteral("Reduzir açúcares simples; rever a ingestão de água."));
            if ((i + k) % 4 == 1) a->SetMemberRemarks(QStringLiteral("Bom progresso. Manter o plano alimentar."));
            // k stays below 10, so i * 10 + k is unique: i = 5, k = 2 ends in 52, padded to twelve
            // digits.
            a->SetGuid(QStringLiteral("{5EED0073-0000-4000-8000-%1}").arg(i * 10 + k, 12, 10, QLatin1Char('0')));
            a->SetRecVersion(today);
            a->SetMemberId(Ref<TMember>(arena, members[i]));
            a->SetNutrioId(Ref<TNutrio>(arena, anyNutrio));
            auto* m = arena.Make<TNutMeas>();
            SeedNutAsstMeasures(m, i, k, female);
            // Linked before the save, which is handed only the assessment.
            a->SetNutMeasId(m);
            aStore.Save(a);
        }
    }
}
