#pragma once
// The standard meal-plan picker ("SELECIONE UM PLANO"): the list of plans
// with the filter drawer (nutritionist, "Plano"), and the choice handed to
// the opener by a click on a row's link.

#include "Frame.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class TDataGrid;
class TDBObject;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TViewModelNutPStdSearch;

class TFrameNutPStdSearch final : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    // aFrameShortcut gets the chosen plan (the listed entity, valid while the
    // picker lives).
    TFrameNutPStdSearch(QWidget* aOwner, std::function<void(TDBObject*)> aFrameShortcut);
    ~TFrameNutPStdSearch() override;

    void RefreshFrame() { LoadData(); }
    void LoadData();
    TViewModelNutPStdSearch* ViewModel() const { return FVMNutPStdSearch; }
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    // The choice of a row's link (column 0 only), as a click would make it.
    void ChooseRow(int aRow, const QString& aField);

    TDataGrid* grdData = nullptr;
    QLabel* lblTitle = nullptr;
    QPushButton* btnFilterMaster = nullptr;
    QWidget* mtvFilter = nullptr;
    QPushButton* btnCloseFilter = nullptr;
    QLineEdit* edtDescription = nullptr;
    QPushButton* btnSearch = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchNutrio = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchNutrioOS = nullptr;

signals:
    void Loaded(bool aOk);

private:
    TViewModelNutPStdSearch* FVMNutPStdSearch;
    std::function<void(TDBObject*)> FFrameShortcut;
};
