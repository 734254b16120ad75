/*
 * Forwards to the wrapped record, marking the wrapper as modified after each write. The category
 * is stored as a number, and its text is worked out on each read, never stored.
 */
#include "EventTpDecor.h"

#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"

TEventTpDecor::TEventTpDecor(TEventTp* aEventTp, iObserver* aiObserver) : FiObserver(aiObserver), FEventTp(aEventTp) {
    RegisterObserver(FiObserver);
}
TEventTpDecor::~TEventTpDecor() { RemoveObserver(FiObserver); }

int TEventTpDecor::Id() const { return int(FEventTp->Id()); }
void TEventTpDecor::SetId(int aValue) {
    FEventTp->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TEventTpDecor::Title() const { return FEventTp->Title(); }
void TEventTpDecor::SetTitle(const QString& aValue) {
    FEventTp->SetTitle(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TEventTpDecor::EventColor() const { return FEventTp->EventColor(); }
void TEventTpDecor::SetEventColor(const QString& aValue) {
    FEventTp->SetEventColor(aValue);
    SetStateObj(TStateObj::Modified);
}
int TEventTpDecor::EventCategoryId() const { return FEventTp->EventCategoryId().ValueOrDefault(); }
void TEventTpDecor::SetEventCategoryId(int aValue) {
    FEventTp->SetEventCategoryId(aValue);
    SetStateObj(TStateObj::Modified);
}
// Goes through EventCategoryId(), so a null category is translated as the number 0. The cast does
// no range check: the stored number reaches the translator as it is.
QString TEventTpDecor::EventCategoryDesc() const {
    return TEnumTranslator::Translate(static_cast<TEventCategory>(EventCategoryId()));
}
int TEventTpDecor::Enabled() const { return FEventTp->Enabled(); }
// SetEnabledChecked ends here with 1 or 0, so a tick in the bound check box also marks the record
// as modified.
void TEventTpDecor::SetEnabled(int aValue) {
    FEventTp->SetEnabled(aValue);
    SetStateObj(TStateObj::Modified);
}
