#pragma once
// The bar of action buttons at the foot of every record editor and wizard:
// Back, Next, New, Delete, Close, Cancel, Save (fixed order, 128 pixels
// each, right-aligned) and an optional extra button at the left. The owner
// tells it the edit state and mode; the bar decides which buttons show,
// asks the confirmations and calls the owner back through iMenuOptions.

#include "Frame.h"
#include "Sys.WidgetLogic.h"

class QHBoxLayout;
class QLabel;
class TGlyph;
class TGlyphButton;

class TFrameMenuOptions : public TfrFrame, public iMenuOptions {
    Q_OBJECT
public:
    TFrameMenuOptions(QWidget* aParent, TMenuState aState, TMode aMode, int aPosition, int aMaxPosition,
                      bool aAllowWizardMode, bool aShowCancel, bool aShowMiscButton, bool aHideDisableButton);

    void ChangeModeAndState(TMenuState aState, TMode aMode);
    // A wizard step (0 to the last position); ignored outside that range and
    // when wizard mode is not allowed.
    void SetPosition(int aPosition);
    void ChangeMode(TMode aMode);
    TMode Mode() const { return FMode; }
    TMenuState State() const { return FState; }
    int Position() const { return FPosition; }

    // The bar's colour (FormFooterColor unless a screen recolours it).
    void SetFooterColor(const QColor& aColor);
    QColor FooterColor() const { return FFooterColor; }

    // A button is shown when its slot has its width.
    bool IsShown(TMenuOptionsLayout::TButton aButton) const;
    TGlyphButton* Button(TMenuOptionsLayout::TButton aButton) const;

    void btnNewClick();
    void btnNextClick();
    void btnBackClick();
    void btnCancelClick();
    void btnEditClick();
    void btnSaveClick();
    void btnDeleteClick();
    void btnCloseClick();

    // iMenuOptions: the same behaviour as the buttons, so that one bar can
    // stand in for another.
    void NewOption() override { btnNewClick(); }
    void NextOption() override { btnNextClick(); }
    void BackOption() override { btnBackClick(); }
    void CancelNewOption() override;
    void CancelEditOption() override;
    void CancelDeleteOption() override;
    void EditOption() override { btnEditClick(); }
    void SaveOption() override { btnSaveClick(); }
    void DeleteOption() override;
    void CloseOption() override { btnCloseClick(); }

    // The owner, told of every action (not owned; may be empty).
    iMenuOptions* FMenuOptions = nullptr;

    QWidget* const gplMiscBtn;
    TGlyphButton* const btnMisc;
    TGlyphButton* const btnBack;
    TGlyphButton* const btnNext;
    TGlyphButton* const btnNew;
    TGlyphButton* const btnDelete;
    TGlyphButton* const btnClose;
    TGlyphButton* const btnCancel;
    TGlyphButton* const btnSave;

protected:
    void paintEvent(QPaintEvent* aEvent) override;

private:
    void Apply(const TMenuOptionsLayout::TLayout& aLayout);
    std::array<bool, TMenuOptionsLayout::ButtonCount> EnabledFlags() const;
    void AnswerCancel();
    TMenuState FState = TMenuState::Empty;
    TMode FMode = TMode::Normal;
    int FPosition = 0;
    int FMaxPosition = 0;
    TMenuOptionsLayout::TOptions FOptions;
    QColor FFooterColor;
};
