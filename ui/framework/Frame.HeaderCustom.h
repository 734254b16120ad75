#pragma once
// The band of the sales screen that shows the sale's customer: a round
// photo, the customer code over the first and last name, and a show/hide
// toggle (a click anywhere on the band) with which the sales screen expands
// or collapses the customer's details.

#include "Frame.h"

#include <functional>

class QLabel;
class TCustom;
class TFramePhoto;
class TGlyph;
class TPhoto;
class TViewModelHeaderCustom;

class TFrameHeaderCustom : public TfrFrame {
    Q_OBJECT
public:
    TFrameHeaderCustom(QWidget* aParent, std::function<void()> aOnChangeVisibility);

    void RefreshFrame(TCustom* aCustom, bool aShowEditButton, TPhoto* aPhoto);
    // The sales screen's own look: the toggle in the active colour, the name bold.
    void SetOwnerConfig();
    // A click on the band: the toggle flips and the owner is told.
    void rcBackgroundClick();
    bool ShowData() const { return FShowData; }

    TViewModelHeaderCustom* ViewModel() const { return FVMHeaderCustom; }
    TFramePhoto* const frmPhoto;
    QLabel* const lblName;
    TGlyph* const glyToggle;

protected:
    void mouseReleaseEvent(QMouseEvent* aEvent) override;
    void paintEvent(QPaintEvent* aEvent) override;

private:
    std::function<void()> FOnChangeVisibility;
    TViewModelHeaderCustom* FVMHeaderCustom;
    bool FShowData = true;
};
