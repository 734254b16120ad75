/*
 * Keeps the weight, fat and lean boxes in step with a measurement record, reaching its fields
 * through metadata so that physical and nutrition records share the code. A typed value is rounded
 * and written to the record, and Show then rebuilds the boxes from it. Only the weight and the two
 * percentages are written; kilograms are derived from them. With a skinfold method,
 * CalcSkinfoldComposition fills the percentages instead, and FatLevel classifies the fat
 * percentage with a table such as FatTable builds.
 */
#include "BodyComposition.h"

#include "DB.Meta.h"
#include "DB.Schema.h"
#include "Sys.Math.h"
#include "SysMisc.h"

// Applied to typed weights and percentages; the kilograms from FBM and LBM are rounded by RoundTo2
// instead.
double RoundHalfEven2(double aValue) { return TSysMath::SMRoundTo(aValue, -2); }

namespace {

// SkinfoldDensity tests the same numbers 0 and 1 directly, so the two must change together.
TGender BodyCompGender(qint64 aGenderId) {
    switch (aGenderId) {
        case 0: return TGender::Male;
        case 1: return TGender::Female;
        default: return TGender::Other;
    }
}

qint16 BodyCompAge(const TBodyCompositionSubject& aSubject) {
    // An unset birth date falls back to a default date instead of raising an error as the
    // assessment formulas do. The density formulas still give 0 for an age outside 1 to 99.
    const TDateTime birthday = aSubject.Birthday.ValueOr(TDateTime());
    return qint16(TSysMisc::AgeOfAPerson(birthday, aSubject.Date));
}

}  // namespace

TBodyCompositionFields TBodyCompositionFields::Of(const TClassMeta& aClass, const char* aWeight, const char* aFat,
                                                  const char* aLean) {
    TBodyCompositionFields f;
    // The names must match the fields registered in the class metadata. Get and Put test for a
    // null field before using it.
    f.Weight = aClass.FindField(QLatin1StringView(aWeight));
    f.FatPercent = aClass.FindField(QLatin1StringView(aFat));
    f.LeanPercent = aClass.FindField(QLatin1StringView(aLean));
    return f;
}

TBodyCompositionFields TBodyCompositionFields::Physical() {
    return Of(TFaMeasu::StaticMeta, "FWeight", "FFBMPercent", "FLBMPercent");
}

TBodyCompositionFields TBodyCompositionFields::Nutrition() {
    // FBodyFatMass and FBodyLowMass hold percentages here, whatever their names suggest.
    return Of(TNutMeas::StaticMeta, "FWeight", "FBodyFatMass", "FBodyLowMass");
}

bool TBodyComposition::BoxesEditable(qint64 aFBMMethId) {
    // The skinfold methods compute the percentages, so typing is limited to no method and
    // bioimpedance.
    return aFBMMethId == qint64(TFBMMethods::fbmNone) || aFBMMethId == qint64(TFBMMethods::fbmBioimpedance);
}

double TBodyComposition::Get(const TFieldMeta* aField, const TDBObject* aMeasures) const {
    if (!aField || !aMeasures) return 0;
    // Reads the member as a double, so the fields chosen must be of that type.
    return aField->Ref<double>(aMeasures);
}

void TBodyComposition::Put(const TFieldMeta* aField, TDBObject* aMeasures, double aValue) const {
    if (aField && aMeasures) aField->Double(aMeasures) = aValue;
}

TBodyCompositionBoxes TBodyComposition::Show(const TDBObject* aMeasures) const {
    TBodyCompositionBoxes b;
    if (!aMeasures) return b;
    // The kilograms are computed from the rounded weight, the same figure the typed handlers
    // store; the percentages are shown as stored.
    const double w = RoundHalfEven2(Get(FFields.Weight, aMeasures));
    b.FatPercent = Get(FFields.FatPercent, aMeasures);
    b.LeanPercent = Get(FFields.LeanPercent, aMeasures);
    b.FatKg = TAssessment::FBM(w, b.FatPercent);
    b.LeanKg = TAssessment::LBM(w, b.LeanPercent);
    return b;
}

TBodyCompositionBoxes TBodyComposition::FatPercentTyped(TDBObject* aMeasures, double aBox, double aWeightBox) const {
    if (!aMeasures) return {};
    // Both values must be in the record before Show, which reads them back from there. The lean
    // percentage is not adjusted to match.
    Put(FFields.FatPercent, aMeasures, RoundHalfEven2(aBox));
    Put(FFields.Weight, aMeasures, RoundHalfEven2(aWeightBox));
    return Show(aMeasures);
}

TBodyCompositionBoxes TBodyComposition::FatKgTyped(TDBObject* aMeasures, double aBox, double aWeightBox) const {
    if (!aMeasures) return {};
    const double w = RoundHalfEven2(aWeightBox);
    Put(FFields.Weight, aMeasures, w);
    // Kilograms become a percentage of the weight, 12 kg of 80 giving 15; a zero weight stores 0
    // instead of dividing.
    Put(FFields.FatPercent, aMeasures, w == 0 ? 0 : RoundHalfEven2(aBox * 100 / w));
    TBodyCompositionBoxes b = Show(aMeasures);
    // Rounding the percentage can shift the kilograms: 20.01 typed at 180 kg stores 11.12 percent,
    // which Show turns into 20.02.
    b.FatKg = aBox;  // the box being typed keeps what the user typed
    return b;
}

TBodyCompositionBoxes TBodyComposition::LeanPercentTyped(TDBObject* aMeasures, double aBox, double aWeightBox) const {
    if (!aMeasures) return {};
    Put(FFields.LeanPercent, aMeasures, RoundHalfEven2(aBox));
    Put(FFields.Weight, aMeasures, RoundHalfEven2(aWeightBox));
    return Show(aMeasures);
}

TBodyCompositionBoxes TBodyComposition::LeanKgTyped(TDBObject* aMeasures, double aBox, double aWeightBox) const {
    if (!aMeasures) return {};
    const double w = RoundHalfEven2(aWeightBox);
    Put(FFields.Weight, aMeasures, w);
    // The mirror of FatKgTyped: 60 kg of 80 stores 75 percent.
    Put(FFields.LeanPercent, aMeasures, w == 0 ? 0 : RoundHalfEven2(aBox * 100 / w));
    TBodyCompositionBoxes b = Show(aMeasures);
    b.LeanKg = aBox;
    return b;
}

std::optional<double> TBodyComposition::SkinfoldDensity(qint64 aFBMMethId, const TSkinfolds& aSkin,
                                                        const TBodyCompositionSubject& aSubject) {
    // An unset gender counts as 0, male, whereas FatTable gives no table for it.
    const qint64 gender = aSubject.GenderId.ValueOr(0);
    const qint16 age = BodyCompAge(aSubject);
    if (aFBMMethId == qint64(TFBMMethods::fbmJacksonPollock3)) {
        if (gender == 0) return TAssessment::BodyDensityJacksonPollock3Male(aSkin.Chest, aSkin.Abdominal, aSkin.Thigh, age);
        if (gender == 1)
            return TAssessment::BodyDensityJacksonPollock3Female(aSkin.Tricep, aSkin.Thigh, aSkin.Suprailiac, age);
        // A density of 0 still means a skinfold method was chosen, so the caller writes its
        // percentages. The empty optional below means another method, and the record stays
        // untouched.
        return 0.0;
    }
    if (aFBMMethId == qint64(TFBMMethods::fbmJacksonPollock7))
        return TAssessment::BodyDensityJacksonPollock7(aSkin.Chest, aSkin.Axilla, aSkin.Tricep, aSkin.Subscapular,
                                                       aSkin.Abdominal, aSkin.Suprailiac, aSkin.Thigh, age,
                                                       BodyCompGender(gender));
    return std::nullopt;
}

bool TBodyComposition::CalcSkinfoldComposition(TDBObject* aMeasures, qint64 aFBMMethId, const TSkinfolds& aSkin,
                                               const TBodyCompositionSubject& aSubject, double aWeightBox) const {
    if (!aMeasures) return false;
    const auto density = SkinfoldDensity(aFBMMethId, aSkin, aSubject);
    if (!density) return false;
    const double fat = TAssessment::FBMPercent(*density);
    const double fatKg = TAssessment::FBM(aWeightBox, fat);
    Put(FFields.FatPercent, aMeasures, fat);
    // Derived from the rounded kilograms, so fat and lean may not add up to exactly 100. The
    // weight box is only read; the record's weight is not written here.
    Put(FFields.LeanPercent, aMeasures, TAssessment::LBMPercent(aWeightBox, fatKg, TFBMMethods(aFBMMethId)));
    return true;
}

std::optional<TFatLevel> TBodyComposition::FatLevel(const TDBObject* aMeasures, const TLevelList* aFatTable) const {
    // GetLevel throws on an empty table, so that case is answered here first.
    if (!aFatTable || aFatTable->empty()) return std::nullopt;
    const TLevel* level = TAssessment::GetLevel(*aFatTable, Get(FFields.FatPercent, aMeasures));
    return TFatLevel{level->Title(), level->LevelColor()};
}

std::optional<TLevelList> TBodyComposition::FatTable(const TNullable<qint64>& aGenderId, qint16 aAge) {
    if (aGenderId.IsNull()) return std::nullopt;
    TLevelList table;
    // An age or gender without bounds still yields a table, holding just the out-of-scale level.
    TAssessment::LoadBFRRefTable(table, BodyCompGender(aGenderId.Value()), aAge);
    return table;
}
