#pragma once
// The occupation levels screen: five lines (very high down to very low),
// each with a read-only lower box and an upper box, over a bar whose five
// columns are as wide as the levels' ranges, and "Guardar". The levels next
// to an edited one follow it (the view model's rules); "Guardar" is enabled
// while there are changes.

#include "Frame.h"
#include "iView.Refresh.h"

#include <array>

class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class TColorButton;
class TViewModelOccupatCRUD;

class TFrameOccupatCRUD : public TfrFrame, public iDestroyFrame {
    Q_OBJECT
public:
    TFrameOccupatCRUD(QWidget* aOwner, iDestroyFrame* aDestroyFrame);
    ~TFrameOccupatCRUD() override;

    void DestroyFrame(QWidget* aContainer) override;
    void Refresh();
    TViewModelOccupatCRUD* ViewModel() const { return FVM; }
    TStateObj StateObj() const { return FStateObj; }
    QDoubleSpinBox* MinBox(int aLevel) const { return FMin.at(aLevel); }
    QDoubleSpinBox* MaxBox(int aLevel) const { return FMax.at(aLevel); }
    TColorButton* btnSave() const { return FSave; }
    // The bar's column widths, very low first (as drawn, left to right).
    QList<int> BarStretches() const;
    void btnSaveClick();

private:
    void SetStateObj(TStateObj aState);
    void ShowLevels();
    void UpperEdited(int aLevel, double aValue);
    void DrawBar();
    TViewModelOccupatCRUD* FVM;
    iDestroyFrame* FDestroyFrame;
    TStateObj FStateObj = TStateObj::Unchanged;
    bool FIsCalculating = false;
    std::array<QDoubleSpinBox*, 5> FMin{};
    std::array<QDoubleSpinBox*, 5> FMax{};
    std::array<QWidget*, 5> FBar{};
    QHBoxLayout* FBarLayout = nullptr;
    TColorButton* FSave = nullptr;
};
