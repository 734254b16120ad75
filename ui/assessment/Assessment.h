#pragma once
// Formulas of the physical and nutrition assessments (body composition, heart
// rate, VO2max) and the reference tables that classify their results into
// coloured levels by gender and age. Pure functions: no state, any thread.
//
// Results said to be rounded are rounded to two decimals with halves away from
// zero (RoundTo2), not the half-to-even rounding of money.

#include "DB.SchemaEnum.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class TFAsst;
class TNutAsst;

// One level of a reference table: values from MinRange (included) to
// MaxRange (excluded). Colours are "$AARRGGBB".
class TLevel {
public:
    TLevel() = default;
    TLevel(qint64 aId, const QString& aTitle, double aMinRange, double aMaxRange, const QString& aLevelColor)
        : FId(aId), FTitle(aTitle), FMinRange(aMinRange), FMaxRange(aMaxRange), FLevelColor(aLevelColor) {}

    qint64 Id() const { return FId; }
    void SetId(qint64 aValue) { FId = aValue; }
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& aValue) { FTitle = aValue; }
    double MinRange() const { return FMinRange; }
    void SetMinRange(double aValue) { FMinRange = aValue; }
    double MaxRange() const { return FMaxRange; }
    void SetMaxRange(double aValue) { FMaxRange = aValue; }
    const QString& LevelColor() const { return FLevelColor; }
    void SetLevelColor(const QString& aValue) { FLevelColor = aValue; }

private:
    qint64 FId = 0;
    QString FTitle;
    double FMinRange = 0;
    double FMaxRange = 0;
    QString FLevelColor;
};

// A reference table: item 0 is the out-of-scale level, the others follow in
// ascending order. The table owns its levels.
using TLevelList = std::vector<std::unique_ptr<TLevel>>;

class TAssessment {
public:
    TAssessment() = delete;

    // x to two decimals, halves away from zero, scaled in extended precision
    // (24.125 -> 24.13, -1.125 -> -1.13, 2.675 -> 2.67 as its double lies below).
    static double RoundTo2(double aValue);

    // ---- formulas (rounded where noted)
    static double BMI(double aWeight, double aHeight);  // rounded
    static double BodyDensityJacksonPollock3Female(double aSkinTriceps, double aSkinThigh, double aSkinSuprailiac,
                                                   qint16 aAge);
    static double BodyDensityJacksonPollock3Male(double aSkinChest, double aSkinAbdomen, double aSkinThigh,
                                                 qint16 aAge);
    static double BodyDensityJacksonPollock7(double aSkinChest, double aSkinAxilla, double aSkinTricep,
                                             double aSkinSubscapular, double aSkinAbdominal, double aSkinSuprailiac,
                                             double aSkinThigh, qint16 aAge, TGender aGender);
    // Siri: 0 outside densities (0, 1.1).
    static double FBMPercent(double aBodyDensity);
    // By the assessment's body-fat method, rounded. An assessment without
    // measurements gives 0; a method that needs the member's age raises
    // ENullableError when the member (or the birth date) is missing.
    static double FBMPercent(const TFAsst* aFitAssessment);
    static double FBMPercent(const TNutAsst* aNutAssessment);
    static double FBM(double aWeight, double aFBMPercentage);  // kg, rounded
    static double LBM(double aWeight, double aLBMPercentage);  // kg, rounded
    // Lean share of the weight for the skinfold methods only; else 0.
    static double LBMPercent(double aWeight, double aFBM, TFBMMethods aFBMMethods);
    static double WHR(double aWaist, double aHip);  // rounded
    // Whole beats per minute, halves to even.
    static qint32 MaxHeartRate(qint32 aAge, TMHRMethods aMaxHeartRateMethod);
    static double VO2Max(TVO2Methods aVO2MethId, double aWeight, double aVO2TimeSpent, double aVO2Speed,
                         qint32 aVO2HeartRate, qint32 aVO2Distance, qint32 aAge, TGender aGender);
    // By the assessment's VO2 method; the same rules as FBMPercent for
    // missing measurements and member.
    static double VO2Max(const TFAsst* aFAsst);
    static double VO2MaxMile(double aWeight, double aTimeSpent, qint32 aHeartRate, TGender aGenderId);
    static double VO2MaxCooper(qint32 aDistance);
    static double VO2MaxStep(qint32 aHeartRate, TGender aGenderId);
    static double VO2MaxEbbeling(qint32 aAge, qint32 aHeartRate, double aSpeed, TGender aGenderId);

    // ---- reference tables
    static std::unique_ptr<TLevel> CreateLevel(qint64 aId, const QString& aTitle, double aMinRange, double aMaxRange,
                                               const QString& aLevelColor);
    // Id, title and colour of the VO2max level.
    static std::unique_ptr<TLevel> SetVO2Level(TVO2LevelTitle aVo2Level, double aMinRange, double aMaxRange);

    // Each load appends item 0 and the levels its arguments select (nothing
    // more for an unknown gender or age) and returns the list it was given.
    static TLevelList& LoadBMIRefTable(TLevelList& aBMIRefTable);
    static TLevelList& LoadWHRRefTable(TLevelList& aWHRRefTable);
    static TLevelList& LoadBloodPreSysRefTable(TLevelList& aBloodPreSysRefTable);
    static TLevelList& LoadBloodPreDiaRefTable(TLevelList& aBloodPreDiaRefTable);
    static TLevelList& LoadBFRRefTable(TLevelList& aBFRRefTable, TGender aGenderId, qint16 aAge);
    static TLevelList& LoadEndAbdominalRefTable(TLevelList& aEndAbdominalRefTable, TGender aGenderId, qint16 aAge);
    static TLevelList& LoadEndPushUpRefTable(TLevelList& aEndPushUpRefTable, TGender aGenderId, qint16 aAge);
    static TLevelList& LoadFlexRefTable(TLevelList& aFlexRefTable, TGender aGenderId);
    static TLevelList& LoadVO2RefTable(TLevelList& aVO2RefTable, TGender aGenderId, qint16 aAge);

    static TBFRMemberAge GetBFRMemberAgeEnum(qint16 aAge);
    static TFlexMemberAge GetFlexMemberAgeEnum(qint16 aAge);
    static TVO2MemberAge GetVO2MemberAgeEnum(qint16 aAge);

    // The first level whose range holds the value, else item 0; the level
    // stays owned by the table. ERangeError on an empty table.
    static TLevel* GetLevel(const TLevelList& aRefTable, qint32 aValue);
    static TLevel* GetLevel(const TLevelList& aRefTable, double aValue);

private:
    static bool IsValidAge(qint16 aAge);
    static double Weighted(double aWeight, double aPercentage);
};
