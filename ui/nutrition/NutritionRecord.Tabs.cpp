#include "NutritionRecord.Tabs.h"

#include <QMutex>
#include <QMutexLocker>

#include <array>

namespace {

struct TNutritionTabRow {
    const char* FrameClass;
    const char* Caption;
};

constexpr std::array<TNutritionTabRow, NutritionRecordTabCount> kNutritionTabRows{{
    {"TFrameNutQuesCRUD", "Questionários"},
    {"TFrameNutHabiCRUD", "Diário Alimentar"},
    {"TFrameNutAsstCRUD", "Avaliação Nutricional"},
    {"TFrameNutPMbrCRUD", "Plano Alimentar"},
    {"TFrameNutTMbrCRUD", "Recomendações"},
}};

// Makers are installed by static initialisers of the screens files and read
// on the GUI thread; the lock keeps a late install safe all the same.
struct TNutritionTabMakers {
    QMutex Lock;
    std::array<TNutritionTabMaker, NutritionRecordTabCount> Makers;
};

TNutritionTabMakers& nutritionTabMakers() {
    static TNutritionTabMakers makers;
    return makers;
}

int nutritionTabIndex(TNutritionRecordTab aTab) {
    const int i = static_cast<int>(aTab);
    return (i >= 0 && i < NutritionRecordTabCount) ? i : -1;
}

}  // namespace

namespace NutritionRecordTabs {

void SetTabMaker(TNutritionRecordTab aTab, TNutritionTabMaker aMaker) {
    const int i = nutritionTabIndex(aTab);
    if (i < 0) return;
    TNutritionTabMakers& m = nutritionTabMakers();
    QMutexLocker lock(&m.Lock);
    m.Makers[size_t(i)] = std::move(aMaker);
}

TNutritionTabMaker TabMaker(TNutritionRecordTab aTab) {
    const int i = nutritionTabIndex(aTab);
    if (i < 0) return {};
    TNutritionTabMakers& m = nutritionTabMakers();
    QMutexLocker lock(&m.Lock);
    return m.Makers[size_t(i)];
}

bool HasTabMaker(TNutritionRecordTab aTab) { return bool(TabMaker(aTab)); }

QString FrameClass(TNutritionRecordTab aTab) {
    const int i = nutritionTabIndex(aTab);
    return i < 0 ? QString() : QString::fromLatin1(kNutritionTabRows[size_t(i)].FrameClass);
}

QString Caption(TNutritionRecordTab aTab) {
    const int i = nutritionTabIndex(aTab);
    return i < 0 ? QString() : QString::fromUtf8(kNutritionTabRows[size_t(i)].Caption);
}

}  // namespace NutritionRecordTabs
