#include "DB.Object.h"

#include <algorithm>
#include <iterator>

TDBObject* TObjectArena::Adopt(std::unique_ptr<TDBObject> aObject) {
    TDBObject* raw = aObject.get();
    if (raw) FObjects.push_back(std::move(aObject));
    return raw;
}

void TObjectArena::TakeFrom(TObjectArena& aOther) {
    if (&aOther == this) return;
    FObjects.reserve(FObjects.size() + aOther.FObjects.size());
    std::move(aOther.FObjects.begin(), aOther.FObjects.end(), std::back_inserter(FObjects));
    aOther.FObjects.clear();
}

std::vector<std::unique_ptr<TDBObject>> TObjectArena::Release() {
    std::vector<std::unique_ptr<TDBObject>> out;
    out.swap(FObjects);
    return out;
}

bool TObjectArena::Owns(const TDBObject* aObject) const {
    return std::any_of(FObjects.begin(), FObjects.end(),
                       [aObject](const std::unique_ptr<TDBObject>& p) { return p.get() == aObject; });
}
