#pragma once
// Small pieces the member wrappers and view models share: a link record
// made when missing, nullable texts as the wrappers read and write them,
// and the photo record each kind of person keeps.

#include "Garbage.Collector.h"
#include "Nullable.h"

#include <QString>

#include <memory>

class TEntity;
class TPhoto;

// The record behind a link; when there is none, a new one is made, kept by
// aRecords (which must outlive the entity) and linked through aSet.
template <typename T, typename TSet>
T* EnsureRecord(T* aCurrent, TSet aSet, TGarbageCollector& aRecords) {
    if (aCurrent) return aCurrent;
    T* made = aRecords.Add(std::make_unique<T>());
    aSet(made);
    return made;
}

// What a wrapper shows for a linked record or date that is not there.
inline QString NoValueText() { return QStringLiteral("..."); }

// A nullable text as a wrapper shows it (null: empty).
inline QString TextOf(const TNullable<QString>& aValue) { return aValue.ValueOrDefault(); }

// The photo record of a person: members and staff of every kind keep their
// own, suppliers the entity's. Other kinds keep none (HasPhotoSlot false).
bool HasPhotoSlot(const TEntity* aEntity);
TPhoto* PhotoOf(const TEntity* aEntity);
void SetPhotoOf(TEntity* aEntity, TPhoto* aPhoto);
