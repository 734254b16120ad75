#pragma once
// The body-composition block shared by the physical and the nutrition
// assessment editors: fat and lean mass in per cent and in kilograms, the
// rules that keep the four boxes in step (kg <-> % through the weight, a
// weight of 0 giving 0 %), the skinfold composition by Jackson-Pollock 3 and
// 7, and the fat level. Widget-free: the frame (Frame.BodyComposition.h)
// only shows what these functions return.
//
// The block works on a measures record through TBodyCompositionFields, so
// the physical editor points it at FBMPercent/LBMPercent of TFaMeasu and the
// nutrition editor at BodyFatMass/BodyLowMass of TNutMeas.

#include "Assessment.h"

#include "Nullable.h"
#include "Sys.DateTime.h"

#include <QString>

#include <optional>

class TDBObject;
struct TClassMeta;
struct TFieldMeta;

// Two decimals, halves to the even neighbour, judged on the stored double.
double RoundHalfEven2(double aValue);

// Which fields of a measures record hold the weight and the two percentages.
struct TBodyCompositionFields {
    const TFieldMeta* Weight = nullptr;
    const TFieldMeta* FatPercent = nullptr;
    const TFieldMeta* LeanPercent = nullptr;

    // TFaMeasu: Weight, FBMPercent, LBMPercent.
    static TBodyCompositionFields Physical();
    // TNutMeas: Weight, BodyFatMass, BodyLowMass.
    static TBodyCompositionFields Nutrition();
    // The fields named in aClass; a name it lacks stays null.
    static TBodyCompositionFields Of(const TClassMeta& aClass, const char* aWeight, const char* aFat, const char* aLean);
};

// What the four boxes show.
struct TBodyCompositionBoxes {
    double FatPercent = 0;
    double FatKg = 0;
    double LeanPercent = 0;
    double LeanKg = 0;
};

// The nine skinfolds as typed, in mm.
struct TSkinfolds {
    double Subscapular = 0, Tricep = 0, Bicep = 0, Axilla = 0, Abdominal = 0, Suprailiac = 0, Chest = 0, Thigh = 0,
           Leg = 0;
};

// Who is measured and when: the gender and the birthday of the record's
// member (unset: none), the assessment date.
struct TBodyCompositionSubject {
    TNullable<qint64> GenderId;
    TNullable<TDateTime> Birthday;
    TDateTime Date;
};

// A fat level: the title and the colour ("$AARRGGBB"), no number.
struct TFatLevel {
    QString Title;
    QString Color;
};

class TBodyComposition {
public:
    explicit TBodyComposition(TBodyCompositionFields aFields) : FFields(aFields) {}
    const TBodyCompositionFields& Fields() const { return FFields; }

    // The four boxes can be typed in only for "Indefinido" and
    // "Bioimpedância"; the skinfold methods compute the percentages.
    static bool BoxesEditable(qint64 aFBMMethId);

    // What the boxes show for a record (no record: zeros): the stored
    // percentages and the masses of the stored weight rounded to two decimals.
    TBodyCompositionBoxes Show(const TDBObject* aMeasures) const;

    // The typed box, written into the record with the weight of the weight
    // box (both rounded to two decimals); returns what the four boxes show
    // next. A kg value with a weight of 0 gives 0 %. Without a record
    // nothing is written and zeros come back.
    TBodyCompositionBoxes FatPercentTyped(TDBObject* aMeasures, double aBox, double aWeightBox) const;
    TBodyCompositionBoxes FatKgTyped(TDBObject* aMeasures, double aBox, double aWeightBox) const;
    TBodyCompositionBoxes LeanPercentTyped(TDBObject* aMeasures, double aBox, double aWeightBox) const;
    TBodyCompositionBoxes LeanKgTyped(TDBObject* aMeasures, double aBox, double aWeightBox) const;

    // Body density by the record's skinfold method (Jackson-Pollock 3: the
    // male equation for gender 0 or unset, the female one for 1, 0 for any
    // other; Jackson-Pollock 7 for any gender); nullopt for the other
    // methods. The age is taken on the assessment date (a missing birthday
    // counts as day 0).
    static std::optional<double> SkinfoldDensity(qint64 aFBMMethId, const TSkinfolds& aSkin,
                                                 const TBodyCompositionSubject& aSubject);
    // For the skinfold methods: the fat and lean percentages from the
    // skinfolds and the weight box, stored in the record. False (nothing
    // written) for the other methods or without a record.
    bool CalcSkinfoldComposition(TDBObject* aMeasures, qint64 aFBMMethId, const TSkinfolds& aSkin,
                                 const TBodyCompositionSubject& aSubject, double aWeightBox) const;

    // The fat level of the record's fat percentage in the table (the
    // member's body-fat table); nullopt without a table, so the chip keeps
    // what it showed.
    std::optional<TFatLevel> FatLevel(const TDBObject* aMeasures, const TLevelList* aFatTable) const;
    // The body-fat table of a gender and age (no gender: none).
    static std::optional<TLevelList> FatTable(const TNullable<qint64>& aGenderId, qint16 aAge);

private:
    double Get(const TFieldMeta* aField, const TDBObject* aMeasures) const;
    void Put(const TFieldMeta* aField, TDBObject* aMeasures, double aValue) const;
    TBodyCompositionFields FFields;
};
