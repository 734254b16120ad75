#pragma once
// The agenda category editor: title, the colour the agenda shows (the
// agenda palette), the active box, and a category picker the form keeps
// hidden. A system category keeps its title and colour; a category of the
// available kind stays enabled.

#include "Frame.Reference.CRUD.h"
#include "Frame.RecordPicker.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;
class TEventColorGrid;
class TViewModelEventTpCRUD;

class TFrameEventTpCRUD final : public TFrameReferenceCRUD {
    Q_OBJECT
public:
    // aClass: a TEventTp (id 0: a new one); anything else loads nothing.
    TFrameEventTpCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame);
    TViewModelEventTpCRUD* ViewModel() const { return FVMEventTpCRUD; }

    // iSearchObject: the category picker's choice.
    void SearchObject(TSearchedObject& aObject) override;

    QLabel* lblTitle = nullptr;
    QLineEdit* edTitle = nullptr;
    QLabel* lblEventCategoryId = nullptr;
    QWidget* lytEventCategoryId = nullptr;
    QWidget* lblEventColor = nullptr;
    TEventColorGrid* clpEventColor = nullptr;
    QCheckBox* chkEnabled = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchEventCategory = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchEventCategoryOS = nullptr;

protected:
    QWidget* FirstEdit() const override;
    void ShowRecord() override;
    void SaveRecord() override;

private:
    TFrameEventTpCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame, TViewModelEventTpCRUD* aViewModel);
    void ApplyLocks();
    TViewModelEventTpCRUD* FVMEventTpCRUD;
};
