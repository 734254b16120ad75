/*
 * Ties one payment movement to its wrapper and relays that wrapper's updates to an observer.
 */
#include "ViewModel.AccMovItem.h"

#include "AccMovDecor.h"

TViewModelAccMovItem::TViewModelAccMovItem(QObject* aParent, iObserver* aObserver)
    : TViewModelBase(aParent), FiObserver(aObserver) {}

// The wrapper unregisters this view model as it goes.
TViewModelAccMovItem::~TViewModelAccMovItem() = default;

void TViewModelAccMovItem::SetDocPayM(TAccMov* aAccMov, qint8 aAccountMovement) {
    // The old wrapper goes first, while FAccMov still points to the movement it was built on.
    FAccMovDecor.reset();
    FAccMov = aAccMov;
    FAccMovDecor = std::make_unique<TAccMovDecor>(aAccMov, aAccountMovement, this);
    emit AccMovDecorChanged();
}

void TViewModelAccMovItem::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
