#include "NutPStdDecor.h"

#include "DB.Schema.h"

TNutPStdDecor::TNutPStdDecor(TNutPStd* aNutPStd, iObserver* aiObserver) : FNutPStd(aNutPStd), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}

TNutPStdDecor::~TNutPStdDecor() { RemoveObserver(FiObserver); }

QString TNutPStdDecor::Title() const { return FNutPStd ? FNutPStd->Title() : QString(); }
void TNutPStdDecor::SetTitle(const QString& aValue) {
    if (!FNutPStd) return;
    FNutPStd->SetTitle(aValue);
    SetStateObj(TStateObj::Modified);
}

int TNutPStdDecor::Id() const { return FNutPStd ? qint32(FNutPStd->Id() & 0xFFFFFFFF) : 0; }
void TNutPStdDecor::SetId(int aValue) {
    if (FNutPStd) FNutPStd->SetId(qint64(aValue));
}

void TNutPStdDecor::EnsureNutrio() {
    if (FNutPStd && !FNutPStd->NutrioId())
        FNutPStd->SetNutrioId(GarbageCollector().Add(std::make_unique<TNutrio>()));
}

int TNutPStdDecor::NutrioId() const {
    const TNutrio* n = FNutPStd ? FNutPStd->NutrioId() : nullptr;
    return n ? int(n->Id()) : NoNutrioId;
}
void TNutPStdDecor::SetNutrioId(int aValue) {
    if (!FNutPStd) return;
    EnsureNutrio();
    FNutPStd->NutrioId()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TNutPStdDecor::NutrioName() const {
    const TNutrio* n = FNutPStd ? FNutPStd->NutrioId() : nullptr;
    return n ? n->Name() : QStringLiteral("Sem nutricionista");
}
void TNutPStdDecor::SetNutrioName(const QString& aValue) {
    if (!FNutPStd) return;
    EnsureNutrio();
    FNutPStd->NutrioId()->SetName(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TNutPStdDecor::NutrioName2() const {
    const TNutrio* n = FNutPStd ? FNutPStd->NutrioId() : nullptr;
    return n ? n->Name() : QString();
}
void TNutPStdDecor::SetNutrioName2(const QString& aValue) { SetNutrioName(aValue); }

void TNutPStdDecor::ClearNutrio() {
    if (!FNutPStd) return;
    FNutPStd->SetNutrioId(nullptr);
    SetStateObj(TStateObj::Modified);
}
