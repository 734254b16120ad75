#include "NutTStdDecor.h"

#include "DB.Schema.h"
#include "NutritionTips.Rows.h"

#include <memory>

TNutTStdDecor::TNutTStdDecor(TNutTStd* aNutTStd, iObserver* aiObserver) : FNutTStd(aNutTStd), FiObserver(aiObserver) {
    RegisterObserver(aiObserver);
}

TNutTStdDecor::~TNutTStdDecor() { RemoveObserver(FiObserver); }

int TNutTStdDecor::Id() const { return FNutTStd ? int(quint32(quint64(FNutTStd->Id()) & 0xFFFFFFFFu)) : 0; }
void TNutTStdDecor::SetId(int aValue) {
    if (FNutTStd) FNutTStd->SetId(qint64(aValue));
}

QString TNutTStdDecor::Title() const { return FNutTStd ? FNutTStd->Title() : QString(); }
void TNutTStdDecor::SetTitle(const QString& aValue) {
    if (!FNutTStd) return;
    FNutTStd->SetTitle(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TNutTStdDecor::Description() const { return FNutTStd ? FNutTStd->Description() : QString(); }
void TNutTStdDecor::SetDescription(const QString& aValue) {
    if (!FNutTStd) return;
    FNutTStd->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}

void TNutTStdDecor::EnsureNutrio() {
    if (!FNutTStd->NutrioId()) FNutTStd->SetNutrioId(GarbageCollector().Add(std::make_unique<TNutrio>()));
}

int TNutTStdDecor::NutrioId() const {
    return FNutTStd && FNutTStd->NutrioId() ? int(FNutTStd->NutrioId()->Id()) : int(NutritionTips::kNoNutrio);
}
void TNutTStdDecor::SetNutrioId(int aValue) {
    if (!FNutTStd) return;
    EnsureNutrio();
    FNutTStd->NutrioId()->SetId(qint64(aValue));
    SetStateObj(TStateObj::Modified);
}

QString TNutTStdDecor::NutrioName() const {
    return FNutTStd && FNutTStd->NutrioId() ? FNutTStd->NutrioId()->Name() : NutritionTips::NoNutrioText();
}
void TNutTStdDecor::SetNutrioName(const QString& aValue) {
    if (!FNutTStd) return;
    EnsureNutrio();
    FNutTStd->NutrioId()->SetName(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TNutTStdDecor::NutrioName2() const { return FNutTStd && FNutTStd->NutrioId() ? FNutTStd->NutrioId()->Name() : QString(); }

void TNutTStdDecor::ClearNutrio() {
    if (!FNutTStd) return;
    FNutTStd->SetNutrioId(nullptr);
    SetStateObj(TStateObj::Modified);
}
