#include "TeTaskXDecor.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"

#include <memory>

TTeTaskXDecor::TTeTaskXDecor(TTeTaskX* aTeTaskX, iObserver* aObserver) : FTeTaskX(aTeTaskX), FObserver(aObserver) {
    RegisterObserver(FObserver);
}

TTeTaskXDecor::~TTeTaskXDecor() { RemoveObserver(FObserver); }

QString TTeTaskXDecor::TypeStaffText(int aTypeStaff) { return TEnumTranslator::Translate(static_cast<TTypeStaff>(aTypeStaff), false); }

QString TTeTaskXDecor::Description() const { return FTeTaskX->Description().ValueOrDefault(); }

void TTeTaskXDecor::SetDescription(const QString& aValue) {
    // An empty title is kept as an empty text, not as none.
    FTeTaskX->SetDescription(TNullable<QString>(aValue.isNull() ? QStringLiteral("") : aValue));
    SetStateObj(TStateObj::Modified);
}

int TTeTaskXDecor::DeadLineTimeInDays() const { return DaysOf(FTeTaskX->DeadLineTime()); }

void TTeTaskXDecor::SetDeadLineTimeInDays(int aValue) {
    FTeTaskX->SetDeadLineTime(HoursOf(aValue));
    SetStateObj(TStateObj::Modified);
}

int TTeTaskXDecor::Enabled() const { return FTeTaskX->Enabled(); }

void TTeTaskXDecor::SetEnabled(int aValue) {
    FTeTaskX->SetEnabled(aValue);
    SetStateObj(TStateObj::Modified);
}

int TTeTaskXDecor::TaskTypeId() const { return FTeTaskX->EventTpId() ? int(FTeTaskX->EventTpId()->Id()) : 0; }

void TTeTaskXDecor::SetTaskTypeId(int aValue) {
    TEventTp* category = FTeTaskX->EventTpId();
    if (!category) {
        category = GarbageCollector().Add(std::make_unique<TEventTp>());
        FTeTaskX->SetEventTpId(category);
    }
    category->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TTeTaskXDecor::TaskTypeIdDescription() const { return FTeTaskX->EventTpId() ? FTeTaskX->EventTpId()->Title() : QString(); }

int TTeTaskXDecor::TypeStaffId() const { return FTeTaskX->TypeStaffId(); }

void TTeTaskXDecor::SetTypeStaffId(int aValue) {
    FTeTaskX->SetTypeStaffId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TTeTaskXDecor::TypeStaffIdDescription() const { return TypeStaffText(FTeTaskX->TypeStaffId()); }
