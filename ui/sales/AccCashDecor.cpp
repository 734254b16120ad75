/*
 * Reads and writes one cash account through a wrapper that marks itself Modified on each write.
 * Without an account the getters give an empty text or 0 and the setters do nothing. Club, user
 * and series are linked objects that their id and text setters alike create when missing, so the
 * two may be set in either order. An existing link is changed in place, and the clear methods
 * detach it.
 */
#include "AccCashDecor.h"

#include "DB.Schema.h"

namespace {

// Creates a T that belongs to the collector, so nobody here deletes it.
template <typename T>
T* AccCashLinkOf(TGarbageCollector* aLinks) {
    return aLinks ? aLinks->Add(std::make_unique<T>()) : nullptr;
}

}  // namespace

// Falls back to GarbageCollector() when aLinks is null, so a setter can use the link it has just
// created without a check.
TAccCashDecor::TAccCashDecor(TAccCash* aAccCash, iObserver* aiObserver, TGarbageCollector* aLinks)
    : FiObserver(aiObserver), FAccCash(aAccCash), FLinks(aLinks ? aLinks : &GarbageCollector()) {
    RegisterObserver(aiObserver);
}

// The observer has to be the one registered above, hence the kept FiObserver.
TAccCashDecor::~TAccCashDecor() { RemoveObserver(FiObserver); }

QString TAccCashDecor::Description() const { return FAccCash ? FAccCash->Description() : QString(); }
void TAccCashDecor::SetDescription(const QString& aValue) {
    if (!FAccCash) return;
    FAccCash->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccCashDecor::ClubId() const { return FAccCash && FAccCash->ClubId() ? int(FAccCash->ClubId()->Id()) : 0; }
void TAccCashDecor::SetClubId(int aValue) {
    if (!FAccCash) return;
    if (!FAccCash->ClubId()) FAccCash->SetClubId(AccCashLinkOf<TClub>(FLinks));
    // Only the id changes; the name stays that of the former club until SetClubName() is called.
    FAccCash->ClubId()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccCashDecor::ClubName() const { return FAccCash && FAccCash->ClubId() ? FAccCash->ClubId()->Name() : QString(); }
void TAccCashDecor::SetClubName(const QString& aValue) {
    if (!FAccCash) return;
    // A name set first creates a club with no id assigned; a later SetClubId() fills in the same
    // object.
    if (!FAccCash->ClubId()) FAccCash->SetClubId(AccCashLinkOf<TClub>(FLinks));
    FAccCash->ClubId()->SetName(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccCashDecor::UserXId() const { return FAccCash && FAccCash->UserXId() ? int(FAccCash->UserXId()->Id()) : 0; }
void TAccCashDecor::SetUserXId(int aValue) {
    if (!FAccCash) return;
    if (!FAccCash->UserXId()) FAccCash->SetUserXId(AccCashLinkOf<TUserX>(FLinks));
    FAccCash->UserXId()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccCashDecor::UserXName() const { return FAccCash && FAccCash->UserXId() ? FAccCash->UserXId()->UserName() : QString(); }
void TAccCashDecor::SetUserXName(const QString& aValue) {
    if (!FAccCash) return;
    if (!FAccCash->UserXId()) FAccCash->SetUserXId(AccCashLinkOf<TUserX>(FLinks));
    FAccCash->UserXId()->SetUserName(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccCashDecor::DocScStId() const { return FAccCash && FAccCash->DocScStId() ? int(FAccCash->DocScStId()->Id()) : 0; }
void TAccCashDecor::SetDocScStId(int aValue) {
    if (!FAccCash) return;
    if (!FAccCash->DocScStId()) {
        // Series, type and sector are created together, and the account gets the series once it is
        // complete.
        auto* s = AccCashLinkOf<TDocScSt>(FLinks);
        s->SetDocSettId(AccCashLinkOf<TDocSett>(FLinks));
        s->SetDocSctId(AccCashLinkOf<TDocSct>(FLinks));
        FAccCash->SetDocScStId(s);
    }
    FAccCash->DocScStId()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccCashDecor::DocScStDesc() const {
    const TDocScSt* s = FAccCash ? FAccCash->DocScStId() : nullptr;
    if (!s) return QString();
    const QString sector = s->DocSctId() ? s->DocSctId()->Description() : QString();
    const QString type = s->DocSettId() ? s->DocSettId()->Name() : QString();
    // Avoids showing a bare ": " for a series with neither text.
    if (sector.isEmpty() && type.isEmpty()) return QString();
    return sector + QStringLiteral(": ") + type;
}

void TAccCashDecor::SetDocScStDesc(const QString& aValue) {
    if (!FAccCash) return;
    // Creates the missing series with id 0, so s below is not null.
    if (!FAccCash->DocScStId()) SetDocScStId(0);
    TDocScSt* s = FAccCash->DocScStId();
    if (!s->DocSctId()) s->SetDocSctId(AccCashLinkOf<TDocSct>(FLinks));
    if (!s->DocSettId()) s->SetDocSettId(AccCashLinkOf<TDocSett>(FLinks));
    const QStringList parts = aValue.split(QLatin1Char(':'));
    // Both texts are replaced in every case: "A:B" sets "A" and "B", while "A" or "A:B:C" empties
    // both.
    s->DocSctId()->SetDescription(parts.size() == 2 ? parts[0] : QString());
    s->DocSettId()->SetName(parts.size() == 2 ? parts[1] : QString());
    SetStateObj(TStateObj::Modified);
}

int TAccCashDecor::Enable() const { return FAccCash ? FAccCash->Enabled() : 0; }
void TAccCashDecor::SetEnable(int aValue) {
    if (!FAccCash) return;
    FAccCash->SetEnabled(aValue);
    SetStateObj(TStateObj::Modified);
}

void TAccCashDecor::ClearClub() {
    if (!FAccCash) return;
    // From here on ClubId() gives 0 and ClubName() an empty text.
    FAccCash->SetClubId(nullptr);
    SetStateObj(TStateObj::Modified);
}

void TAccCashDecor::ClearUserX() {
    if (!FAccCash) return;
    // Detaches the user only; the next SetUserXId() or SetUserXName() starts with a new TUserX
    // instead of altering the former one.
    FAccCash->SetUserXId(nullptr);
    SetStateObj(TStateObj::Modified);
}
