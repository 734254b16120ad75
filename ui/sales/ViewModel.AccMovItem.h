#pragma once
// The view model of one payment movement line: the movement shown (not
// owned), its wrapper (owned), and the screen to tell when the amount
// changes.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

class TAccMov;
class TAccMovDecor;

class TViewModelAccMovItem : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelAccMovItem(QObject* aParent = nullptr, iObserver* aObserver = nullptr);
    ~TViewModelAccMovItem() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    iObserver* Observer() const { return FiObserver; }
    // A new wrapper over the movement with that sign; the old one is freed.
    void SetDocPayM(TAccMov* aAccMov, qint8 aAccountMovement);
    // Passes the wrapper's state on to the owning screen.
    void Update(TStateObj aStateObj) override;

    TAccMov* AccMov() const { return FAccMov; }
    TAccMovDecor* AccMovDecor() const { return FAccMovDecor.get(); }

signals:
    // The wrapper was replaced: a bind source over the old one rebinds.
    void AccMovDecorChanged();

private:
    TAccMov* FAccMov = nullptr;
    std::unique_ptr<TAccMovDecor> FAccMovDecor;
    iObserver* FiObserver = nullptr;
};
