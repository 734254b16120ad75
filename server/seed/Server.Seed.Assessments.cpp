// Physical assessments of up to 30 members over the two years before the
// seed's day (both genders, ages 15 to 75, every fat-mass, heart-rate, VO2
// and flexibility method, with and without test values), a health
// questionnaire with PAR-Q answers for each of them, and nutrition
// assessments for some (the sources a new assessment can be copied from).
// With ten members or more, the ninth has no gender and the tenth no
// birthday, so the editor's refusals can be seen.

#include "Server.Seed.h"
#include "Server.AreaKit.h"
#include "Server.Store.h"

#include "DB.Schema.h"

#include <QSqlQuery>

using namespace ServerKit;

namespace seed_assessments {

// Measures that look like a person: i picks the person, k the visit.
void SeedAsstMeasures(TFaMeasu* m, int i, int k, bool aFemale, bool aTests) {
    // Height hangs on i alone, so a member is equally tall at each visit: 1.55 to 1.67 for women,
    // 1.65 to 1.825 for men.
    const double height = aFemale ? 1.55 + (i % 7) * 0.02 : 1.65 + (i % 8) * 0.025;
    // k counts visits back from the latest (k = 0), so an older visit weighs less: the man with i
    // = 3 has 75.5 at the latest and 73.1 at k = 3.
    const double weight = (aFemale ? 55.0 : 68.0) + (i % 9) * 2.5 - k * 0.8;
    m->SetHeight(height);
    m->SetWeight(weight);
    m->SetWeightGoal(weight - 4);
    m->SetFBMPercent((aFemale ? 27.0 : 19.0) + (i % 5) - k * 0.5);
    // Read back from the fat percentage just set, so the two add up to 100; keep it after that
    // line.
    m->SetLBMPercent(100 - m->FBMPercent());
    m->SetBWPercent(52 + (i % 6));
    m->SetBodyMuscleMass(weight * 0.42);
    m->SetBodyBoneMass(2.6 + (i % 4) * 0.2);
    m->SetVisceralFat(4 + (i % 9));
    m->SetMetabolicAge(25 + (i * 3) % 40);
    m->SetBasalMetabolicRate(aFemale ? 1350 + i * 7 : 1650 + i * 9);
    // Systolic runs from 105 to 164 and diastolic from 65 to 99, so the first stays above the
    // second for any i and k.
    m->SetBloodPressureSys(105 + (i * 5 + k * 3) % 60);
    m->SetBloodPressureDia(65 + (i * 3 + k * 2) % 35);
    m->SetRestHeartRate(58 + (i + k) % 25);
    // The skinfolds leave k out: they differ between members, not between one member's visits. The
    // differing divisors keep them from rising and falling together.
    m->SetSkinSubscapular(10 + i % 12);
    m->SetSkinTricep(9 + i % 14);
    m->SetSkinBicep(5 + i % 6);
    m->SetSkinAxilla(8 + i % 10);
    m->SetSkinAbdominal(14 + i % 16);
    m->SetSkinSuprailiac(10 + i % 13);
    m->SetSkinChest(7 + i % 11);
    m->SetSkinThigh(12 + i % 15);
    m->SetSkinLeg(8 + i % 9);
    m->SetPerimWaist((aFemale ? 70.0 : 82.0) + (i % 10) * 1.5 - k);
    m->SetPerimHip((aFemale ? 96.0 : 98.0) + (i % 6));
    m->SetPerimNeck(aFemale ? 32 : 38);
    m->SetPerimShoulder(aFemale ? 100 : 115);
    m->SetPerimChest(aFemale ? 88 : 98);
    // Needs the waist set above, which it exceeds by 3 at each visit.
    m->SetPerimAbdomen(m->PerimWaist() + 3);
    m->SetPerimRightArmRel(28 + i % 5);
    m->SetPerimLeftArmRel(27.5 + i % 5);
    m->SetPerimRightArmCon(30 + i % 5);
    m->SetPerimLeftArmCon(29.5 + i % 5);
    m->SetPerimRightLowerArm(25);
    m->SetPerimLeftLowerArm(24.5);
    m->SetPerimRightThigh(54 + i % 6);
    m->SetPerimLeftThigh(53.5 + i % 6);
    m->SetPerimRightCalf(36);
    m->SetPerimLeftCalf(35.5);
    m->SetDiamFist(5.5);
    m->SetDiamFemur(9.5);
    m->SetDiamUmeral(6.8);
    // Without tests, the run, step, reach and repetition values below stay unset; the body
    // measures above are there either way.
    if (!aTests) return;
    m->SetVO2Distance(1800 + (i * 37) % 1200);
    m->SetVO2TimeSpent(13.5 + (i % 6) * 0.5);
    m->SetVO2HeartRate(130 + (i * 3) % 40);
    m->SetVO2Speed(5.5 + (i % 4) * 0.5);
    m->SetFlexMaxReach(18 + (i * 3) % 22);
    m->SetEndPushUps(10 + (i * 3) % 30);
    m->SetEndAbdominal(15 + (i * 5) % 35);
}

}  // namespace seed_assessments

// Each member is handled in a fixed order: gender and birthday, the questionnaire, the physical
// assessments that refer to it, then perhaps a nutrition one.
VANTOR_SERVER_SEED(Assessments) {
    using namespace seed_assessments;
    // S00004 is the member activity tab's demo member: it keeps its own.
    const QList<qint64> members = AllKeys(
        aStore, QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" "
                               "WHERE c.\"CustomCod\" <> 'S00004' ORDER BY m.\"Id\" LIMIT 30"));
    const QList<qint64> trainers = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"Trainer\" ORDER BY \"Id\" LIMIT 4"));
    const QList<qint64> nutritionists = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"Nutrio\" ORDER BY \"Id\" LIMIT 2"));
    // A lack of nutritionists does not stop the seed: only the nutrition assessments are left out,
    // further down.
    if (members.isEmpty() || trainers.isEmpty()) return;

    const TDateTime today = aStore.Now().DatePart();
    const QDate day = today.Date();
    const QHash<qint64, QString> names = NamesByKey(
        aStore, QStringLiteral("SELECT e.\"Id\", e.\"Name\" FROM \"Entity\" e JOIN \"Member\" m ON m.\"Id\" = e.\"Id\""));
    TObjectArena arena;
    for (int i = 0; i < members.size(); ++i) {
        const qint64 member = members[i];
        // Also picks the measures, so the member stored without a gender still gets values that
        // fit the name.
        const bool female = SeedGenderOfName(names.value(member)) == 1;
        // 61 is prime, so up to 30 members all get different ages: i = 1 gives 22, i = 9 gives 17.
        const int age = 15 + (i * 7) % 61;
        const bool noGender = members.size() >= 10 && i == 8;
        const bool noBirthday = members.size() >= 10 && i == 9;
        const QVariant gender = noGender ? QVariant() : QVariant(qint64(female ? 1 : 0));
        // The minus binds before %, so the shift is 0 to 299 days back: i = 24 gives -312 % 300 =
        // -12. Being under a year, it leaves the member's full years equal to age.
        const QVariant birthday =
            noBirthday ? QVariant() : QVariant(TDateTime::FromDate(day.addYears(-age).addDays(-(i * 13) % 300)).Ms());
        aStore.Run(QStringLiteral("UPDATE main.\"Member\" SET \"GenderId\" = ?, \"Birthday\" = ? WHERE \"Id\" = ?"),
                   {gender, birthday, member})
            .finish();
        const qint64 trainer = trainers[i % trainers.size()];
        const int visits = 1 + i % 4;

        auto* q = arena.Make<TFaQuest>();
        // Older than the member's first assessment: with i = 3 and four visits this is 703 days
        // back, and the oldest visit 526. The 170 matches the spacing of the visits below.
        q->SetCreated(TDateTime::FromDate(day.addDays(-(visits * 170 + 20 + i))).AddMs(10 * 3600000LL));
        q->SetRecVersion(today);
        q->SetMemberId(Ref<TMember>(arena, member));
        q->SetTrainerId(Ref<TTrainer>(arena, trainer));
        q->SetFitnessLevel(1 + i % 3);
        q->SetTargetGoals(i % 6);
        q->SetSmoker(i % 5 == 0 ? 1 : 0);
        if (i % 5 == 0) q->SetCigarrettesPerDay(5 + i % 15);
        q->SetExSmoker(i % 7 == 0 ? TNullable<qint32>(1) : TNullable<qint32>());
        if (i % 7 == 0) q->SetHowLongNotSmoking(QStringLiteral("2 anos"));
        if (i % 4 == 0) q->SetHealthProblem(QStringLiteral("Hipertensão controlada"));
        if (i % 6 == 0) q->SetTakeSomeMedicine(QStringLiteral("Anti-hipertensor"));
        if (i % 9 == 0) q->SetRecentSurgery(QStringLiteral("Joelho direito, março 2025"));
        q->SetParQ1(i % 8 == 0 ? 1 : 0);
        q->SetParQ2(0);
        // Every third member leaves this question unanswered, which is not the same as a 0.
        q->SetParQ3(i % 3 == 0 ? TNullable<qint32>() : TNullable<qint32>(0));
        q->SetParQ4(0);
        q->SetParQ5(i % 4 == 0 ? 1 : 0);
        q->SetParQ6(i % 6 == 0 ? 1 : 0);
        q->SetParQ7(0);
        q->SetTMP_ShowApi35(1);
        // The number is padded to twelve digits, so the same i gives the same Guid at each run;
        // the second group tells questionnaires, physical and nutrition assessments apart.
        q->SetGuid(QStringLiteral("{5EED0069-0000-4000-8000-%1}").arg(i, 12, 10, QLatin1Char('0')));
        // Saved before the assessments, which need its key.
        const qint64 quest = aStore.Save(q);

        // Oldest visit first, so the latest one is saved last.
        for (int k = visits - 1; k >= 0; --k) {
            auto* a = arena.Make<TFAsst>();
            // The latest visit lies 1 to 36 days back, never on the seed's day, so its next date,
            // two months on, is still ahead.
            const QDate date = day.addDays(-(k * 170 + (i * 5) % 40 + 1));
            a->SetFitAsstDate(TDateTime::FromDate(date));
            a->SetNextFitAsstDate(TDateTime::FromDate(date.addMonths(2)));
            // The methods turn with member and visit at different cycle lengths, so their
            // combinations vary. With i = 3, k = 3 to 0 gives fat-mass methods 2, 1, 0, 3.
            a->SetFBMMethId((i + k) % 4);
            a->SetMHRMethId((i + k) % 6);
            a->SetVO2MethId((i * 3 + k) % 5);
            a->SetFlexMethId((i + k) % 2);
            if ((i + k) % 3 == 0) a->SetComments(QStringLiteral("Retomar treino de força."));
            if ((i + k) % 4 == 1) a->SetMemberRemarks(QStringLiteral("Bom progresso. Manter a hidratação."));
            // i * 10 + k stays unique because k is at most 3: member 12 at visit 3 gives 123.
            a->SetGuid(QStringLiteral("{5EED0069-0001-4000-8000-%1}").arg(i * 10 + k, 12, 10, QLatin1Char('0')));
            a->SetRecVersion(today);
            a->SetMemberId(Ref<TMember>(arena, member));
            a->SetTrainerId(Ref<TTrainer>(arena, trainer));
            a->SetFaQuestId(Ref<TFaQuest>(arena, quest));
            auto* m = arena.Make<TFaMeasu>();
            // One visit in three has no test values; for i = 3 that is k = 2.
            SeedAsstMeasures(m, i, k, female, (i + k) % 3 != 2);
            a->SetFaMeasuId(m);
            aStore.Save(a);
        }

        // Ends the round for two members in three, so anything meant for every member belongs
        // above this line.
        if (i % 3 != 0 || nutritionists.isEmpty()) continue;
        auto* n = arena.Make<TNutAsst>();
        // 30 to 57 days back, so the next date three months later is still to come.
        const QDate date = day.addDays(-(30 + i));
        n->SetNutAsstDate(TDateTime::FromDate(date));
        n->SetNextNutAsstDate(TDateTime::FromDate(date.addMonths(3)));
        n->SetFBMMethId(i % 2 == 0 ? 1 : 2);
        n->SetRecVersion(today);
        n->SetGuid(QStringLiteral("{5EED0069-0002-4000-8000-%1}").arg(i, 12, 10, QLatin1Char('0')));
        n->SetNutrioId(Ref<TNutrio>(arena, nutritionists[i % nutritionists.size()]));
        n->SetMemberId(Ref<TMember>(arena, member));
        auto* nm = arena.Make<TNutMeas>();
        nm->SetHeight(female ? 1.60 : 1.75);
        nm->SetWeight((female ? 60.0 : 75.0) + i % 7);
        nm->SetWeightGoal(nm->Weight() - 3);
        // Fat and lean shares add up to 100 here too: 28 and 72, or 20 and 80.
        nm->SetBodyFatMass(female ? 28 : 20);
        nm->SetBodyLowMass(female ? 72 : 80);
        nm->SetBodyWater(55);
        nm->SetBodyMuscleMass(nm->Weight() * 0.4);
        nm->SetBodyBoneMass(2.8);
        nm->SetVisceralFat(6);
        nm->SetMetabolicAge(30 + i % 20);
        nm->SetBasalMetabolicRate(female ? 1400 : 1700);
        nm->SetBloodPressureSys(120);
        nm->SetBloodPressureDia(78);
        nm->SetRestHeartRate(66);
        nm->SetPerimWaist(female ? 74 : 86);
        nm->SetPerimHip(female ? 98 : 100);
        nm->SetSkinChest(9);
        nm->SetSkinAbdominal(18);
        nm->SetSkinThigh(15);
        nm->SetSkinTricep(12);
        nm->SetSkinSuprailiac(11);
        n->SetNutMeasId(nm);
        aStore.Save(n);
    }
}
