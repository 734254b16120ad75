#pragma once
// A member's physical assessments, as a tab of the member's training page:
// the history strip, one scrolling form with every measure of the chosen
// assessment and its live results and level chips, the method and trainer
// pickers, the next date, the weight goal, two notes, print and e-mail. The
// host (iObserver) hears every edit state and owns save and cancel
// (SaveFAsst, CancelChanges). What it shares with the nutrition assessment
// is Frame.AsstEditor.h's; the rules are the view model's
// (ViewModel.FAsst.CRUDV2.h).

#include "Frame.AsstEditor.h"

#include <functional>

class QDoubleSpinBox;
class QLabel;
class TFrameTimeEdit;
class TMember;
class TViewModelFAsstCRUDV2;

class TFrameFAsstCRUDV2 : public TFrameAsstEditor {
    Q_OBJECT
public:
    TFrameFAsstCRUDV2(QWidget* aOwner, TReportPreview aReportPreview, std::function<void()> aParentRefresh,
                      QWidget* aParentForSearch, iObserver* aObserver);
    ~TFrameFAsstCRUDV2() override;

    // Loads the member's assessments (the member is the host's); the trainer
    // is chosen only with 708.
    void RefreshFrame(const TMember* aMember);
    void SaveFAsst(bool aSendNotify) { SaveAsst(aSendNotify); }
    // The current assessment's date, or now without one.
    TDateTime GetSelectedAsstDate() const;

    TViewModelFAsstCRUDV2* ViewModel() const;

protected:
    void ShowKindRecord() override { ShowVO2Inputs(); }
    void ShowKindResults() override;
    TEntityView* PickedStaff(TDBObject* aObject) const override;
    void EntryPicked(const TEnumForBinding& aEntry) override;
    // A saved assessment changes trainer only with 708.
    bool MayPickStaff() override;

private:
    static TSetup FrameSetup();
    void BuildTests();
    void ShowVO2Inputs();

    TLevelChip* rcVO2MaxDesc = nullptr;
    TLevelChip* rcFlexDesc = nullptr;
    TLevelChip* rcEndAbdominalDesc = nullptr;
    TLevelChip* rcEndPUDesc = nullptr;
    QLabel* lblMaxHeartRate = nullptr;
    QDoubleSpinBox* nmbVO2Distance = nullptr;
    QDoubleSpinBox* nmbVO2HeartRate = nullptr;
    QDoubleSpinBox* nmbVO2Speed = nullptr;
    TFrameTimeEdit* ffrmTimEditVO2TimeSpent = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchMHRMethId = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchVO2MethId = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchFlexMethId = nullptr;
};
