#pragma once
// The automatic-notification templates' editor: title, message and the
// recipient ("Destinatário") chosen from the four kinds of the picker.

#include "Frame.Templat.List.h"
#include "iView.Refresh.h"

class QLineEdit;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TViewModelTeNotif;

class TFrameTeNotif : public TFrameTemplatList, public iSearchObject {
    Q_OBJECT
public:
    explicit TFrameTeNotif(QWidget* aOwner);
    TViewModelTeNotif* ViewModel() const { return FVMTeNotif; }

    // iSearchObject: a recipient of "TTypeStaffWithMember" chosen.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    QLineEdit* edTitle = nullptr;
    QLineEdit* edMessage = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchTypeStaff = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchTypeStaffOS = nullptr;

protected:
    void ShowTemplat() override;

private:
    TViewModelTeNotif* FVMTeNotif;
};
