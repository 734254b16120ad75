/*
 * Computes body composition, maximum heart rate and VO2max, either from plain numbers or from a
 * stored assessment. For an assessment, FBMPercent hands the measurements to FatPercentOf, which
 * picks the formula by method and gender, turns skinfolds into a body density and the density into
 * a rounded percentage. Unusable input mostly travels as 0: a density formula returns 0 and the
 * conversion maps that to 0 percent. A missing member or birth date raises an error instead, but
 * only where the age is needed.
 */
#include "Assessment.h"

#include "DB.Schema.Assessments.h"
#include "DB.Schema.Nutrition.h"
#include "DB.Schema.Parties.h"
#include "Nullable.h"
#include "SysMisc.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A stored gender ordinal; unset reads as Male, an unknown value as Other.
TGender GenderOf(const TMember* aMember) {
    // Compared in 64 bits, before any conversion to the enum, so a large stored id cannot be cut
    // down to a valid gender.
    const qint64 id = aMember ? aMember->GenderId().ValueOr(0) : 0;
    if (id == qint64(TGender::Male)) return TGender::Male;
    if (id == qint64(TGender::Female)) return TGender::Female;
    return TGender::Other;
}

// The member's age on the assessment date. A missing member reads as one
// without a birth date: the nullable's error reaches the caller.
qint16 AgeAt(const TMember* aMember, const TDateTime& aDate) {
    if (!aMember) throw ENullableError();
    // Value(), not ValueOr(), so that an unset birth date raises the same error as a missing
    // member instead of yielding an age.
    return qint16(TSysMisc::AgeOfAPerson(aMember->Birthday().Value(), aDate));
}

// Physical and nutrition measurements share the skinfold fields; only the
// stored bioimpedance value differs.
template <typename TMeasures>
double FatPercentOf(qint64 aMethod, const TMeasures* aMeasures, double aStoredPercent, const TMember* aMember,
                    const TDateTime& aDate) {
    // Comes before any use of the member, so an assessment without measurements gives 0 even when
    // the member is missing too.
    if (!aMeasures) return 0;
    const TMeasures& m = *aMeasures;
    // Switches on the stored number, so an id that matches no method ends in the default and gives
    // 0.
    switch (aMethod) {
        case qint64(TFBMMethods::fbmBioimpedance):
            // The comparison turns negative values and NaN into 0 before rounding.
            return TAssessment::RoundTo2(aStoredPercent > 0 ? aStoredPercent : 0);
        case qint64(TFBMMethods::fbmJacksonPollock3): {
            // Read before the gender on purpose of order: GenderOf takes a missing member as Male,
            // whereas AgeAt raises the error.
            const qint16 age = AgeAt(aMember, aDate);
            // Stays 0 for gender Other, for which the three-fold method has no formula here;
            // FBMPercent then gives 0.
            double density = 0;
            switch (GenderOf(aMember)) {
                case TGender::Male:
                    density = TAssessment::BodyDensityJacksonPollock3Male(m.SkinChest(), m.SkinAbdominal(),
                                                                          m.SkinThigh(), age);
                    break;
                case TGender::Female:
                    density = TAssessment::BodyDensityJacksonPollock3Female(m.SkinTricep(), m.SkinThigh(),
                                                                            m.SkinSuprailiac(), age);
                    break;
                case TGender::Other:
                    break;
            }
            return TAssessment::RoundTo2(TAssessment::FBMPercent(density));
        }
        case qint64(TFBMMethods::fbmJacksonPollock7): {
            const qint16 age = AgeAt(aMember, aDate);
            const double density = TAssessment::BodyDensityJacksonPollock7(
                m.SkinChest(), m.SkinAxilla(), m.SkinTricep(), m.SkinSubscapular(), m.SkinAbdominal(),
                m.SkinSuprailiac(), m.SkinThigh(), age, GenderOf(aMember));
            return TAssessment::RoundTo2(TAssessment::FBMPercent(density));
        }
        default:
            return 0;
    }
}

}  // namespace

double TAssessment::RoundTo2(double aValue) {
    // The factor and the quotient in extended precision, so that a tie held
    // exactly by the double (24.125) rounds up and one just below (2.675) not.
    const long double factor = 1.0L / 100.0L;
    const long double scaled = (long double)aValue / factor;
    // Moves half a unit away from zero and drops the fraction. The sign decides the direction:
    // adding 0.5 to -112.5 would give -112 and turn -1.125 into -1.12 instead of -1.13.
    const long double whole = aValue >= 0 ? std::trunc(scaled + 0.5L) : std::trunc(scaled - 0.5L);
    return double(whole * factor);
}

bool TAssessment::IsValidAge(qint16 aAge) { return aAge >= 1 && aAge <= 99; }

// The percentage is on a 0 to 100 scale: 80 kg at 13.61 percent is 10.888, returned as 10.89.
double TAssessment::Weighted(double aWeight, double aPercentage) { return RoundTo2(aWeight * aPercentage / 100); }

double TAssessment::BMI(double aWeight, double aHeight) {
    // The height is in metres: 70 kg at 1.75 m is 70 / 3.0625, or 22.86. A height of zero or less
    // gives 0 instead of a division by zero.
    return RoundTo2(aHeight > 0 ? aWeight / (aHeight * aHeight) : 0);
}

double TAssessment::BodyDensityJacksonPollock3Female(double aSkinTriceps, double aSkinThigh, double aSkinSuprailiac,
                                                     qint16 aAge) {
    // Written as a negated test so that NaN is rejected along with zero and negative folds. The 0
    // returned is no real density, and FBMPercent maps it to 0 percent.
    if (!(aSkinTriceps > 0 && aSkinThigh > 0 && aSkinSuprailiac > 0) || !IsValidAge(aAge)) return 0;
    const double s = aSkinTriceps + aSkinThigh + aSkinSuprailiac;
    return 1.0994921 - 0.0009929 * s + 0.0000023 * s * s - 0.0001392 * aAge;
}

double TAssessment::BodyDensityJacksonPollock3Male(double aSkinChest, double aSkinAbdomen, double aSkinThigh,
                                                   qint16 aAge) {
    if (!(aSkinChest > 0 && aSkinAbdomen > 0 && aSkinThigh > 0) || !IsValidAge(aAge)) return 0;
    const double s = aSkinChest + aSkinAbdomen + aSkinThigh;
    // Folds of 10, 20 and 15 give s = 45; at age 30 the density is about 1.0677, and FBMPercent
    // makes it about 13.61. The density is left unrounded, because a small change in it shifts the
    // percentage visibly.
    return 1.10938 - 0.0008267 * s + 0.0000016 * s * s - 0.0002574 * aAge;
}

double TAssessment::BodyDensityJacksonPollock7(double aSkinChest, double aSkinAxilla, double aSkinTricep,
                                               double aSkinSubscapular, double aSkinAbdominal, double aSkinSuprailiac,
                                               double aSkinThigh, qint16 aAge, TGender aGender) {
    const double folds[] = {aSkinChest, aSkinAxilla, aSkinTricep, aSkinSubscapular,
                            aSkinAbdominal, aSkinSuprailiac, aSkinThigh};
    double s = 0;
    for (const double fold : folds) {
        // One missing fold voids the whole result, since a sum of six folds would pass for a
        // leaner person.
        if (!(fold > 0)) return 0;
        s += fold;
    }
    if (!IsValidAge(aAge)) return 0;
    double a = 0, b = 0, c = 0, e = 0;
    switch (aGender) {
        case TGender::Male:
            a = 1.112, b = 0.00043499, c = 0.00000055, e = 0.00028826;
            break;
        case TGender::Female:
            a = 1.097, b = 0.00046971, c = 0.00000056, e = 0.00012828;
            break;
        default:
            // The coefficients exist for two genders; any other gets 0 rather than a default set.
            return 0;
    }
    return a - b * s + c * s * s - e * aAge;
}

double TAssessment::FBMPercent(double aBodyDensity) {
    // At a density of 1.1 the formula reaches exactly 0 (495 / 1.1 = 450) and beyond it turns
    // negative, hence the upper limit. The lower limit keeps the 0 of the density formulas out of
    // the division.
    return aBodyDensity > 0 && aBodyDensity < 1.1 ? 495 / aBodyDensity - 450 : 0;
}

double TAssessment::FBMPercent(const TFAsst* aFitAssessment) {
    if (!aFitAssessment) return 0;
    const TFaMeasu* m = aFitAssessment->FaMeasuId();
    // The stored percentage is read while the arguments are built, before FatPercentOf can test m,
    // so it needs its own null check.
    return FatPercentOf(aFitAssessment->FBMMethId(), m, m ? m->FBMPercent() : 0, aFitAssessment->MemberId(),
                        aFitAssessment->FitAsstDate());
}

double TAssessment::FBMPercent(const TNutAsst* aNutAssessment) {
    if (!aNutAssessment) return 0;
    const TNutMeas* m = aNutAssessment->NutMeasId();
    // The nutrition measurements keep the bioimpedance fat percentage here.
    return FatPercentOf(aNutAssessment->FBMMethId(), m, m ? m->BodyFatMass() : 0, aNutAssessment->MemberId(),
                        aNutAssessment->NutAsstDate());
}

double TAssessment::FBM(double aWeight, double aFBMPercentage) { return Weighted(aWeight, aFBMPercentage); }

double TAssessment::LBM(double aWeight, double aLBMPercentage) { return Weighted(aWeight, aLBMPercentage); }

double TAssessment::LBMPercent(double aWeight, double aFBM, TFBMMethods aFBMMethods) {
    const bool skinfolds =
        aFBMMethods == TFBMMethods::fbmJacksonPollock3 || aFBMMethods == TFBMMethods::fbmJacksonPollock7;
    // Takes the fat in kilograms, not percent, and does not round: 80 kg with 10.89 kg of fat
    // gives 86.3875.
    return skinfolds && aWeight > 0 ? (aWeight - aFBM) * 100 / aWeight : 0;
}

// Rounding can move a result to the next level: 0.748 is returned as 0.75, where "Boa" starts in
// the WHR table.
double TAssessment::WHR(double aWaist, double aHip) { return RoundTo2(aHip > 0 ? aWaist / aHip : 0); }

qint32 TAssessment::MaxHeartRate(qint32 aAge, TMHRMethods aMaxHeartRateMethod) {
    // As a double, so that subtracting an extreme age cannot overflow an integer.
    const double age = aAge;
    double value = 0;
    switch (aMaxHeartRateMethod) {
        case TMHRMethods::mhrKarvonenCol1957: value = 220 - age; break;
        case TMHRMethods::mhrSheffieldCol1965a: value = 205 - 0.42 * age; break;
        case TMHRMethods::mhrSheffieldCol1965b: value = 198 - 0.42 * age; break;
        case TMHRMethods::mhrJonesCol1965: value = 210 - 0.65 * age; break;
        case TMHRMethods::mhrTanaka2001: value = 208 - 0.7 * age; break;
        default: return 0;
    }
    // The default rounding mode takes halves to even; extreme ages saturate.
    const double lowest = std::numeric_limits<qint32>::min(), highest = std::numeric_limits<qint32>::max();
    // The clamp must come before the cast, as converting a double outside the qint32 range is
    // undefined. With mhrTanaka2001, age 25 gives 190.5 and returns 190, while age 35 gives 183.5
    // and returns 184.
    return qint32(std::clamp(std::nearbyint(value), lowest, highest));
}

double TAssessment::VO2MaxMile(double aWeight, double aTimeSpent, qint32 aHeartRate, TGender aGenderId) {
    double base = 0;
    switch (aGenderId) {
        case TGender::Male: base = 108.844; break;
        case TGender::Female: base = 100.5; break;
        default: return 0;
    }
    // A man of 70 kg with a time of 15 minutes and a heart rate of 140 gets 108.844 - 11.452 -
    // 21.57 - 26.992, or 48.83.
    return RoundTo2(base - 0.1636 * aWeight - 1.438 * aTimeSpent - 0.1928 * aHeartRate);
}

// The distance is in metres: 2400 gives 42.37. Below 504.9 the result is negative, and GetLevel
// answers such a value with item 0.
double TAssessment::VO2MaxCooper(qint32 aDistance) { return RoundTo2((aDistance - 504.9) / 44.73); }

double TAssessment::VO2MaxStep(qint32 aHeartRate, TGender aGenderId) {
    switch (aGenderId) {
        case TGender::Male: return RoundTo2(111.33 - 0.42 * aHeartRate);
        case TGender::Female: return RoundTo2(65.81 - 0.1847 * aHeartRate);
        default: return 0;
    }
}

double TAssessment::VO2MaxEbbeling(qint32 aAge, qint32 aHeartRate, double aSpeed, TGender aGenderId) {
    const double v = aSpeed / 1.609;  // km/h to miles per hour
    // Any gender but Female takes the male term of 5.48, so Other gets a value here, unlike in the
    // mile and step tests.
    const double g = aGenderId == TGender::Female ? 0 : 1;
    const double hr = aHeartRate;
    const double age = aAge;
    // At 6.436 km/h v is 4; with age 30, heart rate 130 and g = 1 the sum is 53.366, returned as
    // 53.37.
    return RoundTo2(15.1 + 21.8 * v - 0.327 * hr - 0.263 * v * age + 0.00504 * hr * age + 5.48 * g);
}

double TAssessment::VO2Max(TVO2Methods aVO2MethId, double aWeight, double aVO2TimeSpent, double aVO2Speed,
                           qint32 aVO2HeartRate, qint32 aVO2Distance, qint32 aAge, TGender aGender) {
    // Each method reads just the inputs it needs, so a caller may pass 0 for the rest, as the
    // overload below does with the age.
    switch (aVO2MethId) {
        case TVO2Methods::vo2Mile: return RoundTo2(VO2MaxMile(aWeight, aVO2TimeSpent, aVO2HeartRate, aGender));
        case TVO2Methods::vo2Cooper: return RoundTo2(VO2MaxCooper(aVO2Distance));
        case TVO2Methods::vo2Ebbeling: return RoundTo2(VO2MaxEbbeling(aAge, aVO2HeartRate, aVO2Speed, aGender));
        case TVO2Methods::vo2Step: return RoundTo2(VO2MaxStep(aVO2HeartRate, aGender));
        default: return 0;
    }
}

double TAssessment::VO2Max(const TFAsst* aFAsst) {
    if (!aFAsst) return 0;
    const TFaMeasu* m = aFAsst->FaMeasuId();
    if (!m) return 0;
    const qint64 method = aFAsst->VO2MethId();
    // Checked before the cast, so a stored number outside the known methods never becomes a
    // TVO2Methods value. vo2None passes and gets 0 from the default of the other overload.
    if (method < qint64(TVO2Methods::vo2None) || method > qint64(TVO2Methods::vo2Step)) return 0;
    const TMember* member = aFAsst->MemberId();
    // Only the treadmill test reads the age, so only it needs the birth date.
    const qint32 age = method == qint64(TVO2Methods::vo2Ebbeling) ? AgeAt(member, aFAsst->FitAsstDate()) : 0;
    return VO2Max(TVO2Methods(method), m->Weight(), m->VO2TimeSpent(), m->VO2Speed(), m->VO2HeartRate(),
                  m->VO2Distance(), age, GenderOf(member));
}
