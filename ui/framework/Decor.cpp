#include "Decor.h"

#include "Sys.Validation.h"

#include <algorithm>

TDecor::TDecor(QObject* aParent) : QObject(aParent) {}

TDecor::~TDecor() = default;

void TDecor::SetStateObj(TStateObj aValue) {
    // A wrapper is new only by how it was made, never by a write.
    if (aValue == TStateObj::New) return;
    FStateObj = aValue;
    NotifyObservers();
    emit ValuesChanged();
}

void TDecor::RegisterObserver(iObserver* aObserver) { FObserverList.push_back(aObserver); }

void TDecor::RemoveObserver(iObserver* aObserver) {
    if (!aObserver) return;
    const auto it = std::find(FObserverList.begin(), FObserverList.end(), aObserver);
    if (it != FObserverList.end()) FObserverList.erase(it);
}

void TDecor::NotifyObservers() {
    // A copy: an observer may register or remove observers while it is told.
    const std::vector<iObserver*> observers = FObserverList;
    for (iObserver* observer : observers)
        if (observer) observer->Update(FStateObj);
}

bool TDecor::ValidateRequiredColunms(TDBObject* aObject, QString& aErrorInfo) const {
    return TSysValidation::ValidateRequiredColunms(aObject, aErrorInfo);
}

void TDecor::EntityChanged() { emit ValuesChanged(); }
