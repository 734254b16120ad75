/*
 * Passes reads and writes through to one payment movement and marks the wrapper Modified after a
 * write. The observer is registered in the constructor and removed in the destructor, so it must
 * outlive the wrapper. Without a movement the getters give zero or empty text and the setters
 * return before the state change.
 */
#include "AccMovDecor.h"

#include "DB.Schema.h"

TAccMovDecor::TAccMovDecor(TAccMov* aAccMov, qint8 aAccountMovement, iObserver* aObserver)
    : FAccMov(aAccMov), FAccountMovement(aAccountMovement), FiObserver(aObserver) {
    RegisterObserver(aObserver);
}

TAccMovDecor::~TAccMovDecor() { RemoveObserver(FiObserver); }

void TAccMovDecor::SetAmount(double aValue) {
    if (!FAccMov) return;
    // Both sides are cleared first so an earlier booking cannot linger: with sign -1, 25 gives
    // received 25, debit 25, credit 0.
    FAccMov->SetCredit(0);
    FAccMov->SetDebit(0);
    FAccMov->SetReceived(aValue);
    if (FAccountMovement == -1)
        FAccMov->SetDebit(aValue);
    else if (FAccountMovement == 1)
        FAccMov->SetCredit(aValue);
    SetStateObj(TStateObj::Modified);
}

double TAccMovDecor::Received() const { return FAccMov ? FAccMov->Received() : 0; }
void TAccMovDecor::SetReceived(double aValue) {
    if (!FAccMov) return;
    FAccMov->SetReceived(aValue);
    SetStateObj(TStateObj::Modified);
}

double TAccMovDecor::Credit() const { return FAccMov ? FAccMov->Credit() : 0; }
void TAccMovDecor::SetCredit(double aValue) {
    if (!FAccMov) return;
    FAccMov->SetCredit(aValue);
    SetStateObj(TStateObj::Modified);
}

double TAccMovDecor::Debit() const { return FAccMov ? FAccMov->Debit() : 0; }
void TAccMovDecor::SetDebit(double aValue) {
    if (!FAccMov) return;
    FAccMov->SetDebit(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccMovDecor::PayMechDescription() const {
    return FAccMov && FAccMov->PayMechId() ? FAccMov->PayMechId()->Description() : QString();
}
