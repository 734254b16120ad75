/*
 * Finds where an entity keeps its photo by testing its runtime class. Suppliers are handled first
 * through the entity's photo link; the other classes go through one shared helper, so the slot
 * test, the read and the write agree on who has a photo.
 */
#include "Members.Records.h"

#include "DB.Schema.h"

namespace {

// Calls aDo with the entity as the class that keeps its photo; false when none does.
template <typename TDo>
bool WithPhotoClass(const TEntity* aEntity, TDo aDo) {
    // One helper serves const and non-const callers; a callback reached from a const entity must
    // not change it.
    auto* e = const_cast<TEntity*>(aEntity);
    // The comma returns true whatever aDo yields.
    if (auto* m = dynamic_cast<TMember*>(e)) return aDo(m), true;
    if (auto* t = dynamic_cast<TTrainer*>(e)) return aDo(t), true;
    if (auto* n = dynamic_cast<TNutrio*>(e)) return aDo(n), true;
    if (auto* s = dynamic_cast<TSaleMan*>(e)) return aDo(s), true;
    if (auto* g = dynamic_cast<TManager*>(e)) return aDo(g), true;
    if (auto* f = dynamic_cast<TStaff*>(e)) return aDo(f), true;
    return false;
}

}  // namespace

bool HasPhotoSlot(const TEntity* aEntity) {
    return aEntity && (dynamic_cast<const TSupplie*>(aEntity) || WithPhotoClass(aEntity, [](auto*) {}));
}

TPhoto* PhotoOf(const TEntity* aEntity) {
    if (!aEntity) return nullptr;
    if (dynamic_cast<const TSupplie*>(aEntity)) return aEntity->EntityPhotoId();
    // Stays null for a class without a slot, so null alone does not tell "no photo" from "no
    // slot".
    TPhoto* photo = nullptr;
    WithPhotoClass(aEntity, [&photo](auto* p) { photo = p->PhotoId(); });
    return photo;
}

void SetPhotoOf(TEntity* aEntity, TPhoto* aPhoto) {
    if (!aEntity) return;
    if (auto* s = dynamic_cast<TSupplie*>(aEntity)) {
        s->SetEntityPhotoId(aPhoto);
        return;
    }
    WithPhotoClass(aEntity, [aPhoto](auto* p) { p->SetPhotoId(aPhoto); });
}
