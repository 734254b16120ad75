#pragma once
// "Acesso à máquina": the drink-machine profile of a person, picked from the
// profiles; the host editor hands the person and hears Modified.

#include "Frame.RecordPicker.h"
#include "Frame.h"

class TEntity;
class TViewModelEntityDrinkMc;

class TFrameEntityDrinkMc : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    TFrameEntityDrinkMc(QWidget* aOwner, QWidget* aParentForPopups, iObserver* aObserver);
    ~TFrameEntityDrinkMc() override;

    void RefreshFrame(TEntity* aEntity);

    // A profile picked in the lookup; other picks and cancelling change nothing.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    TViewModelEntityDrinkMc* ViewModel() const { return FVM; }
    RecordPicker::TPicker frmSmallSearchDrinkMc;

signals:
    // Whether the server holds the drink machine's settings (asked once, at creation).
    void SectionKnown(bool aExists);

private:
    TViewModelEntityDrinkMc* FVM;
};
