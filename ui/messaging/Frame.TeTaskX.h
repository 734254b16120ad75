#pragma once
// The task templates' editor: title, category (the agenda's event types for
// editing), recipient kind and the deadline in days.

#include "Frame.Templat.List.h"
#include "iView.Refresh.h"

class QLineEdit;
class QSpinBox;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TViewModelTeTaskX;

class TFrameTeTaskX : public TFrameTemplatList, public iSearchObject {
    Q_OBJECT
public:
    explicit TFrameTeTaskX(QWidget* aOwner);
    TViewModelTeTaskX* ViewModel() const { return FVMTeTaskX; }

    // iSearchObject: a category ("TEventTpForEdit") or a recipient ("TTypeStaff") chosen.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    QLineEdit* edDescription = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchTaskType = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchTaskTypeOS = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchTypeStaff = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchTypeStaffOS = nullptr;
    QSpinBox* nmbDeadLineTime = nullptr;

protected:
    void ShowTemplat() override;

private:
    void ShowPickers();
    TViewModelTeTaskX* FVMTeTaskX;
};
