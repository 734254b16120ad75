// The reference tables of the assessment results: fixed data of the program.

#include "Assessment.h"

#include "Sys.Exceptions.h"

#include <array>
#include <initializer_list>

namespace {

// Text of item 0 in the tables filled through AddOutOfScale. LoadVO2RefTable takes its item 0 from
// kFiveLevelTitles[0] instead, so the two must hold the same title and colour for item 0 to look
// alike in every table.
const QString kOutOfScale = QStringLiteral("Fora da escala");
const QString kOutOfScaleColor = QStringLiteral("$FF7F7F7F");

// Plain UTF-8 literals, turned into QString when a level is created. A title's position in its
// array is the level's Id, so reordering the entries changes which title goes with which bounds.
struct TLevelTitleText {
    const char* Title;
    const char* Color;
};

// Titles and colours indexed by the level's Id; index 0 is the out-of-scale level.
const TLevelTitleText kBodyFatTitles[] = {{"Fora da escala", "$FF7F7F7F"},
                                 {"Abaixo", "$FF2A7B9B"},
                                 {"Saudável", "$FFADD45C"},
                                 {"Acima", "$FFFF8D1A"},
                                 {"Obesidade", "$FFC70039"}};
// The endurance and VO2max levels.
const TLevelTitleText kFiveLevelTitles[] = {{"Fora da escala", "$FF7F7F7F"}, {"Fraco", "$FFC70039"},
                                   {"Abaixo da Média", "$FFFF8D1A"}, {"Média", "$FFADD45C"},
                                   {"Acima da Média", "$FF00BAAD"},  {"Excelente", "$FF2A7B9B"}};
// Seven levels after index 0, so AddLevels needs eight bounds to use them all.
const TLevelTitleText kFlexTitles[] = {{"Fora da escala", "$FF7F7F7F"}, {"Muito fraco", "$FFC70039"},
                              {"Fraco", "$FFFF5733"},          {"Abaixo da média", "$FFFFC300"},
                              {"Médio", "$FFADD45C"},          {"Acima da média", "$FF00BAAD"},
                              {"Muito Bom", "$FF2A7B9B"},      {"Excelente", "$FF3D3D6B"}};

// Must run before AddLevels or AddFixed, because GetLevel falls back to the first item of the
// list. When aMin equals aMax the range is empty: no value matches it in the scan, and the level
// is reached only through that fallback.
void AddOutOfScale(TLevelList& aTable, double aMin, double aMax) {
    aTable.push_back(TAssessment::CreateLevel(0, kOutOfScale, aMin, aMax, kOutOfScaleColor));
}

// Levels 1..n of a titled list, each ending where the next starts:
// aBounds holds n + 1 values.
template <size_t N>
void AddLevels(TLevelList& aTable, const TLevelTitleText (&aTitles)[N], std::initializer_list<double> aBounds) {
    // The pointer reads the caller's braced list, which lives until the call ends; nothing keeps
    // it afterwards.
    const double* b = aBounds.begin();
    // Level id takes bounds id - 1 and id, so six bounds give levels 1 to 5. The loop stops at the
    // shorter of the bounds and the titles, which keeps both indexes inside their arrays. Index 0
    // of the titles is skipped, as item 0 is already in the table.
    for (qint64 id = 1; id + 1 <= qint64(aBounds.size()) && id < qint64(N); ++id)
        aTable.push_back(TAssessment::CreateLevel(id, QString::fromUtf8(aTitles[id].Title), b[id - 1], b[id],
                                                  QString::fromUtf8(aTitles[id].Color)));
}

// Carries both ends of its range, unlike the shared bounds of AddLevels. Neighbouring entries must
// therefore repeat the same number as end and start, or values between them would match no level.
struct TFixedLevel {
    const char* Title;
    double Min;
    double Max;
    const char* Color;
};

// Appends the levels in the order written.
void AddFixed(TLevelList& aTable, std::initializer_list<TFixedLevel> aLevels) {
    // Incremented before use, so the first entry gets Id 1, leaving 0 to the out-of-scale level.
    qint64 id = 0;
    for (const TFixedLevel& l : aLevels)
        aTable.push_back(TAssessment::CreateLevel(++id, QString::fromUtf8(l.Title), l.Min, l.Max,
                                                  QString::fromUtf8(l.Color)));
}

// Where "Saudável", "Acima" and "Obesidade" start, men then women, by band
// bfra5 .. bfra60to79. Men aged 10 and women aged 5 had a gap between the
// healthy and the above levels; the healthy level keeps its end there.
struct TBodyFatRow {
    // Ascending starts; each one is also the end of the level before it. The outer bounds, 1 and
    // 50, are added by LoadBFRRefTable.
    double Men[3];
    double Women[3];
};
// The row is the age band less one, so the rows must stay in the order of the TBFRMemberAge
// values.
const TBodyFatRow kBodyFat[] = {
    {{11, 18, 22}, {13, 21, 25}},  // 5
    {{11, 19, 23}, {13, 22, 26}},  // 6
    {{12, 19, 24}, {14, 24, 28}},  // 7
    {{12, 20, 25}, {14, 25, 29}},  // 8
    {{12, 21, 26}, {15, 26, 30}},  // 9
    {{12, 22, 27}, {15, 27, 31}},  // 10
    {{12, 22, 28}, {15, 28, 32}},  // 11
    {{11, 22, 27}, {15, 28, 32}},  // 12
    {{11, 21, 26}, {15, 28, 32}},  // 13
    {{10, 20, 25}, {15, 29, 33}},  // 14
    {{9, 20, 24}, {15, 29, 33}},   // 15
    {{9, 20, 23}, {15, 29, 33}},   // 16
    {{9, 20, 23}, {15, 29, 34}},   // 17
    {{8, 20, 25}, {21, 33, 39}},   // 18 to 39, and 80 to 99
    {{11, 22, 28}, {23, 34, 40}},  // 40 to 59
    {{13, 25, 30}, {24, 36, 42}},  // 60 to 79
};

// Where levels 2 to 5 start, men then women, by band.
struct TFiveLevelRow {
    // Ascending as well. The loaders put 1 in front and 99 behind, which makes the six bounds of
    // five levels.
    double Men[4];
    double Women[4];
};
// fma15to19 .. fma60to69
const TFiveLevelRow kAbdominal[] = {
    {{33, 38, 42, 48}, {27, 32, 36, 42}}, {{29, 33, 37, 43}, {21, 25, 31, 36}}, {{22, 27, 31, 36}, {15, 20, 24, 29}},
    {{17, 22, 26, 31}, {7, 15, 20, 25}},  {{13, 18, 22, 26}, {3, 5, 12, 19}},   {{7, 12, 17, 23}, {2, 4, 12, 16}},
};
// Uses the same age bands, and so the same row order, as kAbdominal.
const TFiveLevelRow kPushUp[] = {
    {{18, 23, 29, 39}, {12, 18, 25, 33}}, {{17, 22, 29, 36}, {10, 15, 21, 30}}, {{12, 17, 22, 30}, {8, 13, 20, 27}},
    {{10, 13, 17, 22}, {5, 11, 15, 24}},  {{7, 10, 13, 21}, {2, 7, 11, 21}},    {{5, 8, 11, 18}, {2, 5, 12, 17}},
};
// vo2ma20to29 .. vo2ma70to79
const TFiveLevelRow kVO2[] = {
    {{42, 46, 51, 55}, {36, 40, 44, 49}}, {{41, 44, 48, 53}, {34, 37, 41, 45}}, {{38, 42, 46, 52}, {32, 35, 39, 44}},
    {{35, 38, 43, 49}, {25, 29, 31, 34}}, {{31, 35, 39, 45}, {26, 29, 32, 35}}, {{28, 31, 36, 41}, {24, 27, 30, 35}},
};

// The row's values for the gender; null for any gender but Male and Female.
template <typename TRow>
const double* RowOf(const TRow& aRow, TGender aGender) {
    // The pointer leads into the constant tables of this unit, so it stays valid after the call.
    // The caller must know the row's length, three or four values.
    if (aGender == TGender::Male) return aRow.Men;
    if (aGender == TGender::Female) return aRow.Women;
    // The loaders take null as no levels for this gender and leave the table with item 0 alone.
    return nullptr;
}

// An endurance table: item 0 spans 0 to 1, "Fraco" starts at 1, "Excelente" ends at 99.
TLevelList& LoadEndurance(TLevelList& aTable, const TFiveLevelRow (&aRows)[6], TGender aGender, qint16 aAge) {
    // Added before the age and gender are checked, so the table is never empty and GetLevel has an
    // item to return.
    AddOutOfScale(aTable, 0, 1);
    // Both endurance tests use the flexibility age bands, 15 to 69. A man of 35 falls in the third
    // band, so a count of 30 in kAbdominal's {22, 27, 31, 36} lies between 27 and 31 and reads
    // "Média".
    const int band = int(TAssessment::GetFlexMemberAgeEnum(aAge));
    // Must precede the lookup: band - 1 would otherwise index before the first row.
    if (band == int(TFlexMemberAge::fmaNone)) return aTable;
    if (const double* s = RowOf(aRows[band - 1], aGender))
        AddLevels(aTable, kFiveLevelTitles, {1, s[0], s[1], s[2], s[3], 99});
    return aTable;
}

}  // namespace

std::unique_ptr<TLevel> TAssessment::CreateLevel(qint64 aId, const QString& aTitle, double aMinRange, double aMaxRange,
                                                 const QString& aLevelColor) {
    return std::make_unique<TLevel>(aId, aTitle, aMinRange, aMaxRange, aLevelColor);
}

std::unique_ptr<TLevel> TAssessment::SetVO2Level(TVO2LevelTitle aVo2Level, double aMinRange, double aMaxRange) {
    const int id = int(aVo2Level);
    // An id outside the titles takes the out-of-scale title and colour, while the level keeps the
    // id it was given.
    const TLevelTitleText& t = id >= 0 && id < int(std::size(kFiveLevelTitles)) ? kFiveLevelTitles[id] : kFiveLevelTitles[0];
    return CreateLevel(id, QString::fromUtf8(t.Title), aMinRange, aMaxRange, QString::fromUtf8(t.Color));
}

// Appends without clearing, so the caller should pass an empty list; a second load would repeat
// the levels after the first set. A BMI of 18.5 reads "Normal", since "Abaixo do peso" excludes
// its end, and values below 11 or from 48 up get item 0.
TLevelList& TAssessment::LoadBMIRefTable(TLevelList& aBMIRefTable) {
    AddOutOfScale(aBMIRefTable, 0, 0);
    AddFixed(aBMIRefTable, {{"Magreza extrema", 11, 16, "$FF3D3D6B"},
                            {"Magreza moderada", 16, 17, "$FF2A7B9B"},
                            {"Abaixo do peso", 17, 18.5, "$FF00BAAD"},
                            {"Normal", 18.5, 25, "$FFADD45C"},
                            {"Excesso de peso", 25, 30, "$FFFFC300"},
                            {"Obeso classe I", 30, 35, "$FFFF8D1A"},
                            {"Obeso classe II", 35, 40, "$FFFF5733"},
                            {"Obeso classe III", 40, 48, "$FFC70039"}});
    return aBMIRefTable;
}

TLevelList& TAssessment::LoadWHRRefTable(TLevelList& aWHRRefTable) {
    AddOutOfScale(aWHRRefTable, 0, 0);
    AddFixed(aWHRRefTable, {{"Excelente", 0.5, 0.75, "$FF00BAAD"},
                            {"Boa", 0.75, 0.8, "$FFADD45C"},
                            {"Média", 0.8, 0.85, "$FFFFC300"},
                            {"Alta", 0.85, 0.9, "$FFFF5733"},
                            {"Excessiva", 0.9, 1.15, "$FFC70039"}});
    return aWHRRefTable;
}

namespace {

// The two blood-pressure tables share titles and colours; aBounds holds the
// six bounds of the five levels.
TLevelList& LoadBloodPressure(TLevelList& aTable, const std::array<double, 6>& aBounds) {
    AddOutOfScale(aTable, 0, 0);
    // Entry 0 is never read, because AddLevels starts at index 1; it keeps each title's index
    // equal to its level's Id.
    const TLevelTitleText titles[] = {{"", ""},
                             {"Normal", "$FFADD45C"},
                             {"Normal Limitrofe", "$FFFFC300"},
                             {"Hipertensão Leve", "$FFFF8D1A"},
                             {"Hipertensão Moderada", "$FFFF5733"},
                             {"Hipertensão Grave", "$FFC70039"}};
    AddLevels(aTable, titles, {aBounds[0], aBounds[1], aBounds[2], aBounds[3], aBounds[4], aBounds[5]});
    return aTable;
}

}  // namespace

// A reading of 139 is "Normal Limitrofe", while 140 starts "Hipertensão Leve".
TLevelList& TAssessment::LoadBloodPreSysRefTable(TLevelList& aBloodPreSysRefTable) {
    return LoadBloodPressure(aBloodPreSysRefTable, {1, 130, 140, 160, 180, 300});
}

// The same five levels on the diastolic scale, where "Hipertensão Leve" starts at 90.
TLevelList& TAssessment::LoadBloodPreDiaRefTable(TLevelList& aBloodPreDiaRefTable) {
    return LoadBloodPressure(aBloodPreDiaRefTable, {1, 85, 90, 100, 110, 300});
}

TLevelList& TAssessment::LoadBFRRefTable(TLevelList& aBFRRefTable, TGender aGenderId, qint16 aAge) {
    AddOutOfScale(aBFRRefTable, 0, 0);
    const int band = int(GetBFRMemberAgeEnum(aAge));
    if (band == int(TBFRMemberAge::bfraNone)) return aBFRRefTable;
    // A woman of 45 gets the bounds 1, 23, 34, 40 and 50: 30 percent is "Saudável", 34 is already
    // "Acima", and 50 or more falls back to item 0.
    if (const double* s = RowOf(kBodyFat[band - 1], aGenderId))
        AddLevels(aBFRRefTable, kBodyFatTitles, {1, s[0], s[1], s[2], 50});
    return aBFRRefTable;
}

TLevelList& TAssessment::LoadEndAbdominalRefTable(TLevelList& aEndAbdominalRefTable, TGender aGenderId, qint16 aAge) {
    return LoadEndurance(aEndAbdominalRefTable, kAbdominal, aGenderId, aAge);
}

TLevelList& TAssessment::LoadEndPushUpRefTable(TLevelList& aEndPushUpRefTable, TGender aGenderId, qint16 aAge) {
    return LoadEndurance(aEndPushUpRefTable, kPushUp, aGenderId, aAge);
}

TLevelList& TAssessment::LoadFlexRefTable(TLevelList& aFlexRefTable, TGender aGenderId) {
    // Negative results are valid in this table, so the empty range of item 0 sits at -100, below
    // the first level's start of -99, rather than at 0.
    AddOutOfScale(aFlexRefTable, -100, -100);
    // The bounds depend on gender but not on age. A result of 10 is "Acima da média" for a man (6
    // to 17) and "Médio" for a woman (1 to 11). Any other gender leaves item 0 alone.
    if (aGenderId == TGender::Male)
        AddLevels(aFlexRefTable, kFlexTitles, {-99, -20, -9, -1, 6, 17, 27, 99});
    else if (aGenderId == TGender::Female)
        AddLevels(aFlexRefTable, kFlexTitles, {-99, -15, -8, 1, 11, 21, 30, 99});
    return aFlexRefTable;
}

TLevelList& TAssessment::LoadVO2RefTable(TLevelList& aVO2RefTable, TGender aGenderId, qint16 aAge) {
    // Item 0 goes through SetVO2Level too, so titles and colours in this table come from one
    // place.
    aVO2RefTable.push_back(SetVO2Level(TVO2LevelTitle::vo2ltNone, 0, 1));
    const int band = int(GetVO2MemberAgeEnum(aAge));
    if (band == int(TVO2MemberAge::vo2maNone)) return aVO2RefTable;
    if (const double* s = RowOf(kVO2[band - 1], aGenderId)) {
        // A woman of 34 is in the second band, which gives 1, 34, 37, 41, 45 and 99; 38.5 lies
        // between 37 and 41 and becomes level 3, "Média".
        const double bounds[] = {1, s[0], s[1], s[2], s[3], 99};
        // The loop number serves as both enum value and title index, so the TVO2LevelTitle values
        // must follow the order of kFiveLevelTitles.
        for (int level = 1; level <= 5; ++level)
            aVO2RefTable.push_back(SetVO2Level(TVO2LevelTitle(level), bounds[level - 1], bounds[level]));
    }
    return aVO2RefTable;
}

TBFRMemberAge TAssessment::GetBFRMemberAgeEnum(qint16 aAge) {
    // One band per year: age 12 is bfra5 plus 7. This needs consecutive enum values from bfra5 to
    // the band of age 17.
    if (aAge >= 5 && aAge <= 17) return TBFRMemberAge(int(TBFRMemberAge::bfra5) + aAge - 5);
    if (aAge >= 40 && aAge <= 59) return TBFRMemberAge::bfra40to59;
    if (aAge >= 60 && aAge <= 79) return TBFRMemberAge::bfra60to79;
    // Must stay after the two tests above. It accepts 18 to 99, so placed earlier it would also
    // take the ages 40 to 79.
    if (aAge >= 18 && aAge <= 99) return TBFRMemberAge::bfra18to39;  // 80 to 99 share the 18 to 39 row
    return TBFRMemberAge::bfraNone;
}

TFlexMemberAge TAssessment::GetFlexMemberAgeEnum(qint16 aAge) {
    if (aAge >= 15 && aAge <= 19) return TFlexMemberAge::fma15to19;
    // Integer division picks the decade: 20 to 29 add 0 and 60 to 69 add 4, so the enum values
    // must be consecutive. The 15 to 19 band spans five years and needs its own test.
    if (aAge >= 20 && aAge <= 69) return TFlexMemberAge(int(TFlexMemberAge::fma20to29) + (aAge - 20) / 10);
    return TFlexMemberAge::fmaNone;
}

TVO2MemberAge TAssessment::GetVO2MemberAgeEnum(qint16 aAge) {
    // Decades as in the flexibility bands, but from 20 to 79: age 79 adds 5 and lands in the last
    // band.
    if (aAge >= 20 && aAge <= 79) return TVO2MemberAge(int(TVO2MemberAge::vo2ma20to29) + (aAge - 20) / 10);
    return TVO2MemberAge::vo2maNone;
}

// Each qint32 converts to double exactly, so both overloads pick the same level for the same
// number.
TLevel* TAssessment::GetLevel(const TLevelList& aRefTable, qint32 aValue) { return GetLevel(aRefTable, double(aValue)); }

TLevel* TAssessment::GetLevel(const TLevelList& aRefTable, double aValue) {
    // Checked first because front() on an empty vector is undefined.
    if (aRefTable.empty()) throw ERangeError(QStringLiteral("Índice da lista fora do intervalo (0)."));
    for (const std::unique_ptr<TLevel>& level : aRefTable)
        if (level->MinRange() <= aValue && aValue < level->MaxRange()) return level.get();
    // Reached by values below, above or between the ranges, and by NaN, which fails both
    // comparisons.
    return aRefTable.front().get();
}
