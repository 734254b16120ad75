/*
 * Exposes the club linked to a product row as plain id and name properties, and keeps the observer
 * registered for the wrapper's lifetime.
 */
#include "ProdCluDecor.h"

#include "DB.Schema.h"

#include <memory>

TProdCluDecor::TProdCluDecor(TProdClu* aProdClu, iObserver* aiObserver) : FProdClu(aProdClu), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}

TProdCluDecor::~TProdCluDecor() { RemoveObserver(FiObserver); }

qint64 TProdCluDecor::Id() const { return FProdClu->Id(); }
void TProdCluDecor::SetId(qint64 aValue) { FProdClu->SetId(aValue); }

qint64 TProdCluDecor::ClubId() const { return FProdClu->ClubId() ? FProdClu->ClubId()->Id() : 0; }
void TProdCluDecor::SetClubId(qint64 aValue) {
    if (!FProdClu->ClubId()) FProdClu->SetClubId(GarbageCollector().Add(std::make_unique<TClub>()));
    // Changes the id inside the linked club object and leaves its name alone, so a caller
    // switching clubs sets ClubName as well.
    FProdClu->ClubId()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TProdCluDecor::ClubName() const { return FProdClu->ClubId() ? FProdClu->ClubId()->Name() : QString(); }
void TProdCluDecor::SetClubName(const QString& aValue) {
    if (FProdClu->ClubId()) FProdClu->ClubId()->SetName(aValue);
}
