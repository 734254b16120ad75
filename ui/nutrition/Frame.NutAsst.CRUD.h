#pragma once
// A member's nutrition assessments, as a tab of the member's nutrition
// record: the history strip, the nutritionist with print and e-mail, one
// scrolling form with every measure of the chosen assessment (body
// composition, skinfolds, blood pressure and lipids, perimeters) with its
// level chips, the next date, the weight goal and two notes. The host
// (iObserver) hears every edit state and owns save and cancel (SaveNutAsst,
// CancelChanges). What it shares with the physical assessment is
// Frame.AsstEditor.h's; the rules are the view model's
// (ViewModel.NutAsst.CRUD.h).

#include "Frame.AsstEditor.h"

#include <functional>

class TViewModelNutAsstCRUD;

class TFrameNutAsstCRUD : public TFrameAsstEditor {
    Q_OBJECT
public:
    TFrameNutAsstCRUD(QWidget* aOwner, TReportPreview aReportPreview, std::function<void()> aParentRefresh,
                      QWidget* aParentForSearch, iObserver* aObserver);
    ~TFrameNutAsstCRUD() override;

    void SaveNutAsst(bool aSendNotify) { SaveAsst(aSendNotify); }
    // The current assessment's date (zero without one).
    TDateTime GetSelectedAsstDate() const;

    TViewModelNutAsstCRUD* ViewModel() const;

protected:
    void ShowKindResults() override;
    TEntityView* PickedStaff(TDBObject* aObject) const override;
    void EntryPicked(const TEnumForBinding& aEntry) override;

private:
    static TSetup FrameSetup();
};
