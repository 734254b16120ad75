/*
 * Forwards the designation and the club's id and name to the wrapped warehouse, and reports
 * Modified after each write. The wrapper holds no values of its own, so reads show the record as
 * it stands.
 */
#include "WHouseDecor.h"

#include "DB.Schema.h"

#include <memory>

TWHouseDecor::TWHouseDecor(TWHouse* aWHouse, iObserver* aiObserver) : FWHouse(aWHouse), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}

TWHouseDecor::~TWHouseDecor() { RemoveObserver(FiObserver); }

TClub* TWHouseDecor::EnsureClub() {
    // A club already there is reused, so the setters overwrite its fields in place.
    if (!FWHouse->ClubId()) FWHouse->SetClubId(GarbageCollector().Add(std::make_unique<TClub>()));
    return FWHouse->ClubId();
}

QString TWHouseDecor::Description() const { return FWHouse->Description(); }
void TWHouseDecor::SetDescription(const QString& aValue) {
    FWHouse->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}

// A missing club and a club of id 0 read the same here.
qint64 TWHouseDecor::ClubId() const { return FWHouse->ClubId() ? FWHouse->ClubId()->Id() : 0; }
void TWHouseDecor::SetClubId(qint64 aValue) {
    EnsureClub()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TWHouseDecor::ClubName() const { return FWHouse->ClubId() ? FWHouse->ClubId()->Name() : QString(); }
void TWHouseDecor::SetClubName(const QString& aValue) {
    EnsureClub()->SetName(aValue);
    SetStateObj(TStateObj::Modified);
}
