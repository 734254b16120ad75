#pragma once
// The active switch ("Ativo") and the agenda switch of the staff editors:
// one check box each over its view model. The editors create them with the
// base constructor and call InitFrame at the start of their load.

#include "Frame.h"
#include "iView.Refresh.h"

class QCheckBox;
class TEntity;
class TViewModelEntitySwitch;

class TFrameEntitySwitch : public TfrFrame, public iObserver {
    Q_OBJECT
public:
    // Prepares the switch for an editor (colours, view model, the box's mapping).
    void InitFrame(iObserver* aObserver);
    // Shows that record (not owned).
    void RefreshFrame(TEntity* aEntity);
    void Update(TStateObj aStateObj) override;

    TViewModelEntitySwitch* ViewModel() const { return FViewModel; }
    QCheckBox* CheckBox() const { return FCheck; }

protected:
    // aSpan: the columns of the three-column row the box takes.
    TFrameEntitySwitch(QWidget* aParent, TViewModelEntitySwitch* aViewModel, const char* aCheckName, int aSpan);

private:
    void CheckChanged(bool aChecked);

    TViewModelEntitySwitch* FViewModel;
    QCheckBox* FCheck;
};

class TFrameEntityDisabled : public TFrameEntitySwitch {
    Q_OBJECT
public:
    explicit TFrameEntityDisabled(QWidget* aParent = nullptr);
    TFrameEntityDisabled(QWidget* aOwner, iObserver* aObserver);
    QCheckBox* chkDisabled() const { return CheckBox(); }
};

class TFrameCalendarAvailable : public TFrameEntitySwitch {
    Q_OBJECT
public:
    explicit TFrameCalendarAvailable(QWidget* aParent = nullptr);
    TFrameCalendarAvailable(QWidget* aOwner, iObserver* aObserver);
    QCheckBox* chkCalendarAvailable() const { return CheckBox(); }
};
