// The assessment formulas: published equations with their worked examples,
// the guards that make them 0, two-decimal rounding with halves away from
// zero, and the entity-level forms that read methods, measurements and member.

#include "Assessment.h"

#include "DB.Object.h"
#include "DB.Schema.Assessments.h"
#include "DB.Schema.Nutrition.h"
#include "DB.Schema.Parties.h"
#include "Nullable.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// One row of a table of expectations. The value is held as a function, so it is computed inside
// the checking loop, where a failure can be reported under the row's name.
struct TValueCase {
    const char* Name;
    std::function<double()> Compute;
    double Expected;
};

// Uses EXPECT, so one wrong row does not hide the others. The comparison allows only a few units
// in the last place of a double: results that are rounded must really be rounded, and those left
// unrounded must match at full precision.
void ExpectValues(std::initializer_list<TValueCase> aCases) {
    for (const TValueCase& c : aCases) EXPECT_DOUBLE_EQ(c.Compute(), c.Expected) << c.Name;
}

// A tie is a tie only if the double holds it exactly. 24.125 does, being a multiple of 1/8, and
// goes up to 24.13. 2.675 is stored slightly below its decimal form and must go to 2.67.
// Multiplying by 100 before rounding would break this, because the product comes out as exactly
// 267.5 and would end as 2.68.
TEST(AssessmentRounding, TwoDecimalsHalvesAwayFromZeroOnTheDoubleItself) {
    ExpectValues({
        {"exact tie up", [] { return TAssessment::RoundTo2(24.125); }, 24.13},
        {"exact tie, negative", [] { return TAssessment::RoundTo2(-1.125); }, -1.13},
        {"small exact tie", [] { return TAssessment::RoundTo2(0.125); }, 0.13},
        {"small exact tie, negative", [] { return TAssessment::RoundTo2(-0.125); }, -0.13},
        {"double just below the tie", [] { return TAssessment::RoundTo2(2.675); }, 2.67},
        {"negative double just above the tie", [] { return TAssessment::RoundTo2(-2.675); }, -2.67},
        {"below half", [] { return TAssessment::RoundTo2(13.61489431); }, 13.61},
        {"whole", [] { return TAssessment::RoundTo2(16); }, 16},
        {"zero", [] { return TAssessment::RoundTo2(0); }, 0},
    });
}

TEST(AssessmentFormulas, BodyCompositionAndRatios) {
    // Worked values: 70 / 1.75² = 22.857 gives 22.86, 18.35 % of 72.5 is 13.30375 and gives 13.3,
    // and (80 - 16) / 80 is 80 %. The negative height matters: squared it would give 22.86 again,
    // so the guard has to look at the sign and not just at zero. The lean share is the one left
    // unrounded, as 200/3 shows, and it is 0 for the methods that are not skinfold methods.
    ExpectValues({
        {"BMI", [] { return TAssessment::BMI(70, 1.75); }, 22.86},
        {"BMI without height", [] { return TAssessment::BMI(70, 0); }, 0},
        {"BMI with a negative height", [] { return TAssessment::BMI(70, -1.75); }, 0},
        {"fat mass", [] { return TAssessment::FBM(80, 20); }, 16},
        {"fat mass rounded", [] { return TAssessment::FBM(72.5, 18.35); }, 13.3},
        {"lean mass", [] { return TAssessment::LBM(80, 80); }, 64},
        {"lean mass of nothing", [] { return TAssessment::LBM(0, 80); }, 0},
        {"lean share, three sites", [] { return TAssessment::LBMPercent(80, 16, TFBMMethods::fbmJacksonPollock3); }, 80},
        {"lean share, seven sites", [] { return TAssessment::LBMPercent(80, 16, TFBMMethods::fbmJacksonPollock7); }, 80},
        {"lean share is not rounded", [] { return TAssessment::LBMPercent(3, 1, TFBMMethods::fbmJacksonPollock3); },
         200.0 / 3},
        {"lean share, bioimpedance", [] { return TAssessment::LBMPercent(80, 16, TFBMMethods::fbmBioimpedance); }, 0},
        {"lean share, no method", [] { return TAssessment::LBMPercent(80, 16, TFBMMethods::fbmNone); }, 0},
        {"lean share without weight", [] { return TAssessment::LBMPercent(0, 16, TFBMMethods::fbmJacksonPollock3); },
         0},
        {"waist to hip", [] { return TAssessment::WHR(88, 97); }, 0.91},
        {"waist to hip without hip", [] { return TAssessment::WHR(88, 0); }, 0},
    });
}

TEST(AssessmentFormulas, SkinfoldDensitiesAndSiriFatPercentage) {
    // Both genders and the two unsupported values share the same seven folds, which add up to 100,
    // and the age 40. Any difference between the results therefore comes from the gender alone.
    auto jp7 = [](TGender g) { return TAssessment::BodyDensityJacksonPollock7(10, 15, 20, 10, 20, 15, 10, 40, g); };
    // A density of 1.1 gives 495 / 1.1 - 450 = 0 and 1.2 would give -37.5, so higher densities are
    // held at 0 and not reported as negative fat. Zero must be written 0.0: a plain 0 would fit
    // the overloads taking a pointer just as well, and the call would not compile.
    ExpectValues({
        {"three sites, men", [] { return TAssessment::BodyDensityJacksonPollock3Male(10, 20, 15, 30); }, 1.0676965},
        {"three sites, women", [] { return TAssessment::BodyDensityJacksonPollock3Female(20, 18, 12, 25); },
         1.0521171},
        {"seven sites, men", [&] { return jp7(TGender::Male); }, 1.0624706},
        {"seven sites, women", [&] { return jp7(TGender::Female); }, 1.0504978},
        {"seven sites, other gender", [&] { return jp7(TGender::Other); }, 0},
        {"seven sites, unknown gender", [&] { return jp7(TGender(7)); }, 0},
        {"Siri of a density, unrounded", [] { return TAssessment::FBMPercent(1.0676965); }, 495 / 1.0676965 - 450},
        {"Siri of 0", [] { return TAssessment::FBMPercent(0.0); }, 0},
        {"Siri of 1.1", [] { return TAssessment::FBMPercent(1.1); }, 0},
        {"Siri of 1.2", [] { return TAssessment::FBMPercent(1.2); }, 0},
        {"Siri of a negative density", [] { return TAssessment::FBMPercent(-1.0); }, 0},
    });
    // The table compares the result with the same expression written out. This checks it against a
    // plain number as well: 495 / 1.0676965 is 463.6149, less 450 is 13.6149.
    EXPECT_NEAR(TAssessment::FBMPercent(1.0676965), 13.6149, 5e-5);
}

TEST(AssessmentFormulas, DensityIsZeroForAMissingSkinfoldOrAnAgeOutside1To99) {
    // Every row spoils at most one thing: the age rows use a fold of 10, and the fold rows use the
    // age 30. Ages 1 and 99 are the last valid ones, 0 and 100 the first refused.
    struct TCase {
        const char* Name;
        double Fold;
        qint16 Age;
        bool Valid;
    } cases[] = {
        {"age 1", 10, 1, true},    {"age 99", 10, 99, true},      {"age 0", 10, 0, false},
        {"age 100", 10, 100, false}, {"negative age", 10, -5, false}, {"skinfold 0", 0, 30, false},
        {"negative skinfold", -3, 30, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The fold under test goes in each position in turn.
        for (int pos = 0; pos < 3; ++pos) {
            // The other folds stay at a valid 20, so a result of 0 can only come from the fold in
            // this position. Without trying each position, a guard that forgot one site would go
            // unnoticed.
            double f[3] = {20, 20, 20};
            f[pos] = c.Fold;
            EXPECT_EQ(TAssessment::BodyDensityJacksonPollock3Male(f[0], f[1], f[2], c.Age) > 0, c.Valid);
            EXPECT_EQ(TAssessment::BodyDensityJacksonPollock3Female(f[0], f[1], f[2], c.Age) > 0, c.Valid);
        }
        for (int pos = 0; pos < 7; ++pos) {
            double f[7] = {15, 15, 15, 15, 15, 15, 15};
            f[pos] = c.Fold;
            // The seven-site form has separate results for men and women, so the guards are
            // checked on both.
            for (TGender g : {TGender::Male, TGender::Female})
                EXPECT_EQ(TAssessment::BodyDensityJacksonPollock7(f[0], f[1], f[2], f[3], f[4], f[5], f[6], c.Age, g) > 0,
                          c.Valid);
        }
        if (!c.Valid) {
            // Follows a refused input through to the percentage. The density 0 must meet the guard
            // of the next formula and end as 0, where a plain division by it would give infinity.
            EXPECT_EQ(TAssessment::FBMPercent(TAssessment::BodyDensityJacksonPollock3Male(20, c.Fold, 20, c.Age)), 0);
        }
    }
}

TEST(AssessmentFormulas, MaximumHeartRateRoundsHalvesToEven) {
    // Heart rates round differently from the two-decimal values: a half goes to the even
    // neighbour. So 194.5 goes down to 194, while 187.5 and 183.5 go up to 188 and 184. Rounding
    // away from zero would give 195 in the first row. A method that is none or unknown gives 0.
    struct TCase {
        qint32 Age;
        TMHRMethods Method;
        qint32 Expected;
    } cases[] = {
        {25, TMHRMethods::mhrSheffieldCol1965a, 194},  // 194.5
        {25, TMHRMethods::mhrSheffieldCol1965b, 188},  // 187.5
        {35, TMHRMethods::mhrTanaka2001, 184},         // 183.5
        {30, TMHRMethods::mhrKarvonenCol1957, 190},
        {40, TMHRMethods::mhrJonesCol1965, 184},
        {0, TMHRMethods::mhrKarvonenCol1957, 220},  // the age is not tested
        {30, TMHRMethods::mhrNone, 0},
        {30, TMHRMethods(9), 0},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TAssessment::MaxHeartRate(c.Age, c.Method), c.Expected) << c.Age << " " << int(c.Method);
}

TEST(AssessmentFormulas, VO2maxTests) {
    // The guards differ from test to test. Cooper has none, so a distance of 0 shows as -11.29 and
    // not as 0. The step and mile tests give 0 for the other gender, while the treadmill test
    // treats it as a man.
    ExpectValues({
        {"Cooper", [] { return TAssessment::VO2MaxCooper(2400); }, 42.37},
        {"Cooper without distance", [] { return TAssessment::VO2MaxCooper(0); }, -11.29},
        {"step, men", [] { return TAssessment::VO2MaxStep(150, TGender::Male); }, 48.33},
        {"step, women", [] { return TAssessment::VO2MaxStep(140, TGender::Female); }, 39.95},
        {"step, other", [] { return TAssessment::VO2MaxStep(150, TGender::Other); }, 0},
        {"mile, men", [] { return TAssessment::VO2MaxMile(70, 15.5, 120, TGender::Male); }, 51.97},
        {"mile, women", [] { return TAssessment::VO2MaxMile(70, 15.5, 120, TGender::Female); }, 43.62},
        {"mile, other", [] { return TAssessment::VO2MaxMile(70, 15.5, 120, TGender::Other); }, 0},
        {"treadmill, men", [] { return TAssessment::VO2MaxEbbeling(30, 130, 6.0, TGender::Male); }, 49.60},
        {"treadmill, women", [] { return TAssessment::VO2MaxEbbeling(30, 130, 6.0, TGender::Female); }, 44.12},
        {"treadmill, other counts as men", [] { return TAssessment::VO2MaxEbbeling(30, 130, 6.0, TGender::Other); },
         49.60},
    });
}

TEST(AssessmentFormulas, VO2maxDispatchesOnTheMethodAndReadsOnlyItsArguments) {
    // Gives every test the same full set of arguments, so each row shows which of them its method
    // picks. The Cooper and treadmill rows must repeat the figures of the direct calls above,
    // whatever the unused arguments hold.
    auto run = [](TVO2Methods m, TGender g) { return TAssessment::VO2Max(m, 70, 15.5, 6.0, 130, 2400, 30, g); };
    ExpectValues({
        {"mile", [&] { return run(TVO2Methods::vo2Mile, TGender::Male); },
         TAssessment::VO2MaxMile(70, 15.5, 130, TGender::Male)},
        {"Cooper", [&] { return run(TVO2Methods::vo2Cooper, TGender::Female); }, 42.37},
        {"treadmill", [&] { return run(TVO2Methods::vo2Ebbeling, TGender::Female); }, 44.12},
        {"step", [&] { return run(TVO2Methods::vo2Step, TGender::Male); }, TAssessment::VO2MaxStep(130, TGender::Male)},
        {"no test", [&] { return run(TVO2Methods::vo2None, TGender::Male); }, 0},
        {"unknown test", [&] { return run(TVO2Methods(12), TGender::Male); }, 0},
    });
}

// A physical or nutrition assessment of a member, with the member and the
// measurements it links.
class AssessmentEntity : public ::testing::Test {
protected:
    // An argument left empty means the field is never set, which differs from setting it to 0,
    // since gender 0 is a man. In these tests 1 is a woman and 2 the other gender.
    TMember* Member(std::optional<qint64> aGender, std::optional<TDateTime> aBirthday) {
        auto* m = FArena.Make<TMember>();
        if (aGender) m->SetGenderId(*aGender);
        if (aBirthday) m->SetBirthday(*aBirthday);
        return m;
    }
    // The member and the measurements may be null, and several cases depend on that. The date
    // defaults to kDate, on which a member born on kBorn turns exactly 30.
    TFAsst* Fit(TFBMMethods aMethod, TMember* aMember, TFaMeasu* aMeasures, TDateTime aDate = kDate) {
        auto* a = FArena.Make<TFAsst>();
        a->SetFBMMethId(qint64(aMethod));
        a->SetMemberId(aMember);
        a->SetFaMeasuId(aMeasures);
        a->SetFitAsstDate(aDate);
        return a;
    }
    // Serves the physical and the nutrition measurements alike, because both have setters of the
    // same names. The folds are stored as whole numbers, so a fraction passed here would be cut
    // off.
    template <typename TMeasures>
    TMeasures* Folds(double aChest, double aAxilla, double aTricep, double aSubscapular, double aAbdominal,
                     double aSuprailiac, double aThigh) {
        auto* m = FArena.Make<TMeasures>();
        m->SetSkinChest(qint32(aChest));
        m->SetSkinAxilla(qint32(aAxilla));
        m->SetSkinTricep(qint32(aTricep));
        m->SetSkinSubscapular(qint32(aSubscapular));
        m->SetSkinAbdominal(qint32(aAbdominal));
        m->SetSkinSuprailiac(qint32(aSuprailiac));
        m->SetSkinThigh(qint32(aThigh));
        return m;
    }
    // Aged 30 on the assessment date, 29 the day before.
    static inline const TDateTime kDate = TDateTime::FromDate(2024, 3, 10);
    static inline const TDateTime kBorn = TDateTime::FromDate(1994, 3, 10);
    static inline const TDateTime kBornFemale = TDateTime::FromDate(1999, 3, 10);  // 25

    // Holds the objects the helpers make, which is why no test deletes them. The fixture is built
    // anew for each test, so nothing is carried over from one to the next.
    TObjectArena FArena;
};

TEST_F(AssessmentEntity, FatPercentageFollowsTheAssessmentsMethodAndTheMembersGender) {
    // Chest, abdomen and thigh of a man 45; the seven sites 100.
    auto* folds = Folds<TFaMeasu>(10, 15, 20, 10, 20, 10, 15);
    // Only the bioimpedance row may read this value. It is an exact tie, so it becomes 23.13, and
    // it is far enough from the skinfold results to show if one of them used it by mistake.
    folds->SetFBMPercent(23.125);
    // Only triceps, suprailiac and thigh are filled. A fold of 0 makes the density 0, so the 20.48
    // expected below also proves that the women's three-site form reads no other site.
    auto* femaleFolds = Folds<TFaMeasu>(0, 0, 20, 0, 0, 12, 18);
    TMember* aged40 = Member(0, TDateTime::FromDate(1984, 3, 10));
    // An unset gender falls back to man, but gender 2 gives 0. The row dated one day earlier must
    // use the age 29, which shows that the age is taken on the assessment date and not today. The
    // bioimpedance row has no member at all, so that method must not touch it.
    struct TCase {
        const char* Name;
        TFAsst* Assessment;
        double Expected;
    } cases[] = {
        {"three sites, man", Fit(TFBMMethods::fbmJacksonPollock3, Member(0, kBorn), folds), 13.61},
        {"three sites, unset gender counts as a man", Fit(TFBMMethods::fbmJacksonPollock3, Member({}, kBorn), folds),
         13.61},
        {"three sites, age from the assessment date",
         Fit(TFBMMethods::fbmJacksonPollock3, Member(0, kBorn), folds, kDate.AddMs(-TDateTime::MsPerDay)),
         TAssessment::RoundTo2(TAssessment::FBMPercent(TAssessment::BodyDensityJacksonPollock3Male(10, 20, 15, 29)))},
        {"three sites, woman", Fit(TFBMMethods::fbmJacksonPollock3, Member(1, kBornFemale), femaleFolds), 20.48},
        {"three sites, other gender", Fit(TFBMMethods::fbmJacksonPollock3, Member(2, kBorn), folds), 0},
        {"seven sites, man", Fit(TFBMMethods::fbmJacksonPollock7, aged40, folds), 15.90},
        {"seven sites, woman", Fit(TFBMMethods::fbmJacksonPollock7, Member(1, TDateTime::FromDate(1984, 3, 10)), folds),
         21.21},
        {"seven sites, other gender", Fit(TFBMMethods::fbmJacksonPollock7, Member(2, kBorn), folds), 0},
        {"bioimpedance, rounded", Fit(TFBMMethods::fbmBioimpedance, nullptr, folds), 23.13},
        {"no method", Fit(TFBMMethods::fbmNone, Member(0, kBorn), folds), 0},
        {"unknown method", Fit(TFBMMethods(8), Member(0, kBorn), folds), 0},
        {"no measurements", Fit(TFBMMethods::fbmJacksonPollock3, Member(0, kBorn), nullptr), 0},
    };
    for (const TCase& c : cases) EXPECT_DOUBLE_EQ(TAssessment::FBMPercent(c.Assessment), c.Expected) << c.Name;
    // The cast picks the overload for physical assessments; a bare nullptr would fit the nutrition
    // one equally well and not compile.
    EXPECT_EQ(TAssessment::FBMPercent(static_cast<const TFAsst*>(nullptr)), 0);
}

TEST_F(AssessmentEntity, BioimpedanceKeepsOnlyAPositiveStoredValue) {
    // The stored value is used only when it is above 0. Otherwise the result is 0, so -4.5 never
    // appears as a fat percentage.
    for (double stored : {0.0, -4.5}) {
        auto* m = FArena.Make<TFaMeasu>();
        m->SetFBMPercent(stored);
        EXPECT_EQ(TAssessment::FBMPercent(Fit(TFBMMethods::fbmBioimpedance, nullptr, m)), 0) << stored;
    }
}

TEST_F(AssessmentEntity, SkinfoldMethodsNeedTheBirthDate) {
    auto* folds = Folds<TFaMeasu>(10, 15, 20, 10, 20, 10, 15);
    // A missing birth date is an error here and does not become 0, unlike a missing fold or
    // missing measurements. Having no member at all counts the same, so callers must be ready for
    // the exception with either skinfold method.
    for (TFBMMethods method : {TFBMMethods::fbmJacksonPollock3, TFBMMethods::fbmJacksonPollock7}) {
        EXPECT_THROW(TAssessment::FBMPercent(Fit(method, Member(0, std::nullopt), folds)), ENullableError);
        EXPECT_THROW(TAssessment::FBMPercent(Fit(method, nullptr, folds)), ENullableError);
    }
}

TEST_F(AssessmentEntity, NutritionAssessmentReadsItsOwnDateAndStoredFatValue) {
    // The nutrition counterpart of Fit: the date goes into the nutrition assessment's own field,
    // from which the age must be worked out.
    auto make = [&](TFBMMethods aMethod, TMember* aMember, TNutMeas* aMeasures) {
        auto* a = FArena.Make<TNutAsst>();
        a->SetFBMMethId(qint64(aMethod));
        a->SetMemberId(aMember);
        a->SetNutMeasId(aMeasures);
        a->SetNutAsstDate(kDate);
        return a;
    };
    auto* folds = Folds<TNutMeas>(0, 0, 20, 0, 0, 12, 18);
    // For nutrition assessments the bioimpedance figure comes from this field and is returned as a
    // percentage, rounded from 18.125 to 18.13. The same woman and folds as in the physical case
    // must again give 20.48.
    folds->SetBodyFatMass(18.125);
    EXPECT_DOUBLE_EQ(TAssessment::FBMPercent(make(TFBMMethods::fbmJacksonPollock3, Member(1, kBornFemale), folds)),
                     20.48);
    EXPECT_DOUBLE_EQ(TAssessment::FBMPercent(make(TFBMMethods::fbmBioimpedance, nullptr, folds)), 18.13);
    EXPECT_EQ(TAssessment::FBMPercent(make(TFBMMethods::fbmJacksonPollock3, Member(1, kBornFemale), nullptr)), 0);
    EXPECT_THROW(TAssessment::FBMPercent(make(TFBMMethods::fbmJacksonPollock7, Member(1, std::nullopt), folds)),
                 ENullableError);
}

TEST_F(AssessmentEntity, VO2maxOfAnAssessmentReadsTheAgeOnlyForTheTreadmill) {
    // The same figures as in the dispatch test above, so 49.60 and 42.37 must come out again when
    // they are read from the entity.
    auto* m = FArena.Make<TFaMeasu>();
    m->SetWeight(70);
    m->SetVO2TimeSpent(15.5);
    m->SetVO2HeartRate(130);
    m->SetVO2Distance(2400);
    m->SetVO2Speed(6.0);
    // The fat method is set to none because it plays no part here; only the oxygen uptake method
    // decides which measurements are read.
    auto make = [&](TVO2Methods aMethod, TMember* aMember, TFaMeasu* aMeasures) {
        TFAsst* a = Fit(TFBMMethods::fbmNone, aMember, aMeasures);
        a->SetVO2MethId(qint64(aMethod));
        return a;
    };
    // Shared by the tests that must work without an age and by the treadmill test at the end,
    // which must throw for her. If the age were read before the method is looked at, the Cooper
    // and mile rows would throw too.
    TMember* noBirthday = Member(1, std::nullopt);
    struct TCase {
        const char* Name;
        TFAsst* Assessment;
        double Expected;
    } cases[] = {
        {"treadmill, man aged 30", make(TVO2Methods::vo2Ebbeling, Member(0, kBorn), m), 49.60},
        {"Cooper without a birth date", make(TVO2Methods::vo2Cooper, noBirthday, m), 42.37},
        {"mile, woman without a birth date", make(TVO2Methods::vo2Mile, noBirthday, m),
         TAssessment::VO2MaxMile(70, 15.5, 130, TGender::Female)},
        {"step, no member counts as a man", make(TVO2Methods::vo2Step, nullptr, m),
         TAssessment::VO2MaxStep(130, TGender::Male)},
        {"no test", make(TVO2Methods::vo2None, Member(0, kBorn), m), 0},
        {"no measurements", make(TVO2Methods::vo2Ebbeling, Member(0, kBorn), nullptr), 0},
    };
    for (const TCase& c : cases) EXPECT_DOUBLE_EQ(TAssessment::VO2Max(c.Assessment), c.Expected) << c.Name;
    EXPECT_THROW(TAssessment::VO2Max(make(TVO2Methods::vo2Ebbeling, noBirthday, m)), ENullableError);
}

}  // namespace
