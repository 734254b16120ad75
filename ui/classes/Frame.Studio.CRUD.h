#pragma once
// The studio editor: the designation and the club of a room in which
// classes take place, new or existing, on the record-editor cycle.

#include "Frame.RecordEditor.h"

#include <functional>

class QLineEdit;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TViewModelStudioCRUD;

class TFrameStudioCRUD final : public TFrameRecordEditor, public iSearchObject {
    Q_OBJECT
public:
    // aStudio: a TStudio (id 0: a new one); anything else loads nothing.
    TFrameStudioCRUD(QWidget* aOwner, const TDBObject* aStudio, iDestroyFrame* aDestroyFrame,
                     std::function<void(const QString&)> aFrameSetTitle);

    TDBObject* Record() const override;
    TViewModelStudioCRUD* ViewModel() const { return FVMStudioCRUD; }

    // iSearchObject: the club picker's pick.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    QLineEdit* edDescription = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchClub = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchClubOS = nullptr;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    // The required fields are checked before anything is sent; the text
    // shows in the error popup.
    void ConfirmSave(std::function<void()> aGo) override;
    QWidget* FirstEdit() const override;

private:
    void ShowStudio();
    TViewModelStudioCRUD* FVMStudioCRUD;
    bool FShowing = false;
};
