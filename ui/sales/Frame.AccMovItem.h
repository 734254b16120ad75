#pragma once
// One line of a payment: the mechanism's name, the amount handed over by it
// and a button that removes the line. Every change of the amount is written
// into the movement at once and reported to the observer the line was built
// with (the screen that recalculates the payment).
//
// Removing tells the host (iAccountMovement::RemovePayMech) and the removal
// callback, each when given and each once, then the line deletes itself
// after the click has been handled. The movement stays with its owner.

#include "Frame.h"

#include <functional>

class QDoubleSpinBox;
class QLabel;
class QToolButton;
class TAccMov;
class TBindSource;
class TViewModelAccMovItem;
class iAccountMovement;
class iObserver;

class TFrameAccMovItem : public TfrFrame {
    Q_OBJECT
public:
    using TRemoveAccMov = std::function<void(TAccMov*)>;

    // aObserver: told of every change of the amount. aDocPayMech and
    // aRemoveAccMov may each be empty (the payment panel passes its host, the
    // settlement screen a callback).
    TFrameAccMovItem(QWidget* aParent, iObserver* aObserver, iAccountMovement* aDocPayMech,
                     TRemoveAccMov aRemoveAccMov = {});
    ~TFrameAccMovItem() override;

    // Shows that movement, booked with that sign (1 credit, -1 debit).
    void RefreshFrame(TAccMov* aAccMov, qint8 aAccountMovement);

    TAccMov* AccMov() const;
    TViewModelAccMovItem* ViewModel() const { return FViewModel; }
    QDoubleSpinBox* AmountBox() const { return FAmount; }

signals:
    // The remove button did its work; the line is about to go.
    void Removed(TAccMov* aAccMov);

private:
    void Remove();

    TViewModelAccMovItem* FViewModel;
    TBindSource* FBind;
    iAccountMovement* FDocPayMech;
    TRemoveAccMov FRemoveAccMov;
    QToolButton* FRemove;
    QLabel* FDescription;
    QDoubleSpinBox* FAmount;
    bool FRemoving = false;
};
