/*
 * Presents one TWktClub as Qt properties and marks the wrapper Modified after a write that took
 * effect. The observer stays registered from constructor to destructor. Without a club a name is
 * dropped, so SetClubId has to come before SetClubName.
 */
#include "WktClubDecor.h"

#include "DB.Schema.h"

TWktClubDecor::TWktClubDecor(TWktClub* aWktClub, iObserver* aObserver) : FWktClub(aWktClub), FiObserver(aObserver) {
    RegisterObserver(FiObserver);
}

TWktClubDecor::~TWktClubDecor() { RemoveObserver(FiObserver); }

qint64 TWktClubDecor::Id() const { return FWktClub ? FWktClub->Id() : 0; }

qint64 TWktClubDecor::ClubId() const { return FWktClub && FWktClub->ClubId() ? FWktClub->ClubId()->Id() : 0; }

void TWktClubDecor::SetClubId(qint64 aValue) {
    if (!FWktClub) return;
    TClub* club = FWktClub->ClubId();
    if (!club) {
        // The wrapper's collector owns this club; the exclusion only refers to it.
        club = GarbageCollector().Add(std::make_unique<TClub>());
        FWktClub->SetClubId(club);
    }
    club->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TWktClubDecor::ClubName() const { return FWktClub && FWktClub->ClubId() ? FWktClub->ClubId()->Name() : QString(); }

void TWktClubDecor::SetClubName(const QString& aValue) {
    if (!FWktClub || !FWktClub->ClubId()) return;
    FWktClub->ClubId()->SetName(aValue);
    SetStateObj(TStateObj::Modified);
}
