/*
 * Draws the footer bar and turns the edit state, mode and wizard position into the set of buttons
 * that show. The choice itself is made by TMenuOptionsLayout, which is given the current enabled
 * flags too, and Apply puts its result on the widgets. Clicks are passed to the owner in
 * FMenuOptions, which may be null; a delete, and a cancel of a new or modified record, ask a
 * question first. The owner in turn reports its state through ChangeModeAndState and its step
 * through SetPosition.
 */
#include "Frame.MenuOptions.h"

#include "Frame.MyDialog.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"

#include <QBoxLayout>
#include <QPainter>

namespace {

const QString kAskCancel = QStringLiteral("Quer mesmo cancelar?");
const QString kAskDelete = QStringLiteral("Quer mesmo remover?");
}  // namespace

// Members are initialised in the order the header declares them, so gplMiscBtn has to stay
// declared before btnMisc, which is built on it.
TFrameMenuOptions::TFrameMenuOptions(QWidget* aParent, TMenuState aState, TMode aMode, int aPosition,
                                     int aMaxPosition, bool aAllowWizardMode, bool aShowCancel, bool aShowMiscButton,
                                     bool aHideDisableButton)
    : TfrFrame(aParent),
      gplMiscBtn(new QWidget(this)),
      btnMisc(new TGlyphButton(TImageListId::BaseMenu, 7, gplMiscBtn)),
      btnBack(new TGlyphButton(TImageListId::BaseMenu, 0, this)),
      btnNext(new TGlyphButton(TImageListId::BaseMenu, 1, this)),
      btnNew(new TGlyphButton(TImageListId::BaseMenu, 2, this)),
      btnDelete(new TGlyphButton(TImageListId::BaseMenu, 3, this)),
      btnClose(new TGlyphButton(TImageListId::BaseMenu, 4, this)),
      btnCancel(new TGlyphButton(TImageListId::BaseMenu, 5, this)),
      btnSave(new TGlyphButton(TImageListId::BaseMenu, 6, this)) {
    // The 32 of a button plus the margins of 4 above and 4 below.
    setFixedHeight(40);
    auto* row = new QHBoxLayout(this);
    // Each shown slot is 128 wide: a 120 by 32 button and its margins.
    row->setContentsMargins(0, 4, 4, 4);
    row->setSpacing(8);
    auto* misc = new QHBoxLayout(gplMiscBtn);
    // The row has no left margin, so the extra button's host brings its own 4.
    misc->setContentsMargins(4, 0, 0, 0);
    misc->addWidget(btnMisc);
    misc->addStretch(1);
    row->addWidget(gplMiscBtn);
    // The shown buttons keep to the right.
    row->addStretch(1);
    // Listed in the order of TButton, because the loop uses one index for both; a new button needs
    // its caption at the matching place. Close and Cancel carry the same word.
    const QString captions[] = {QStringLiteral("Anterior"), QStringLiteral("Seguinte"), QStringLiteral("Novo"),
                                QStringLiteral("Remover"),  QStringLiteral("Fechar"),   QStringLiteral("Fechar"),
                                QStringLiteral("Guardar")};
    for (int i = 0; i < TMenuOptionsLayout::ButtonCount; ++i) {
        TGlyphButton* b = Button(TMenuOptionsLayout::TButton(i));
        b->setText(captions[i]);
        b->SetGlyphSize(QSize(24, 26));
        b->setFixedSize(120, 32);
        row->addWidget(b);
    }
    btnNext->SetGlyphRight(true);
    btnMisc->setText(QStringLiteral("Misc"));
    btnMisc->setFixedSize(120, 32);

    const QColor activeFace = TAppStyle::SettingColor("ButtonActiveFillColor", QColor(0x1D, 0x1C, 0x1D));
    const QColor activeText = TAppStyle::SettingColor("ButtonTextActiveColor", Qt::white);
    const QColor inactiveFace = TAppStyle::SettingColor("ButtonInactiveFillColor", QColor(0xF0, 0xF0, 0xF0));
    const QColor inactiveText = TAppStyle::SettingColor("ButtonTextInactiveColor", Qt::black);
    for (TGlyphButton* b : {btnSave, btnNew}) {
        b->SetFace(activeFace, 2);
        b->SetTextColor(activeText);
        b->SetTint(activeText);
    }
    for (TGlyphButton* b : {btnNext, btnBack, btnCancel, btnDelete, btnClose, btnMisc}) {
        b->SetFace(inactiveFace, 2);
        b->SetTextColor(inactiveText);
        b->SetTint(inactiveText);
    }
    // The host is hidden along with its button so that it keeps no place in the row. Apply does
    // not loop over this pair, so their visibility is settled here.
    gplMiscBtn->setVisible(aShowMiscButton);
    btnMisc->setVisible(aShowMiscButton);

    FFooterColor = TAppStyle::SettingColor("FormFooterColor", QColor(0xF9, 0xF9, 0xF9));
    // The options and positions must be set before the ChangeModeAndState call at the end, which
    // reads them for the first layout.
    FOptions.AllowWizardMode = aAllowWizardMode;
    FOptions.ShowCancel = aShowCancel;
    FOptions.HideDisableButton = aHideDisableButton;
    FPosition = aPosition;
    FMaxPosition = aMaxPosition;

    connect(btnNew, &QAbstractButton::clicked, this, &TFrameMenuOptions::btnNewClick);
    connect(btnNext, &QAbstractButton::clicked, this, &TFrameMenuOptions::btnNextClick);
    connect(btnBack, &QAbstractButton::clicked, this, &TFrameMenuOptions::btnBackClick);
    connect(btnCancel, &QAbstractButton::clicked, this, &TFrameMenuOptions::btnCancelClick);
    connect(btnSave, &QAbstractButton::clicked, this, &TFrameMenuOptions::btnSaveClick);
    connect(btnDelete, &QAbstractButton::clicked, this, &TFrameMenuOptions::btnDeleteClick);
    connect(btnClose, &QAbstractButton::clicked, this, &TFrameMenuOptions::btnCloseClick);
    ChangeModeAndState(aState, aMode);
}

// With no default case a compiler can warn when a new button is left out. ButtonCount, or a value
// outside the enum, ends at nullptr.
TGlyphButton* TFrameMenuOptions::Button(TMenuOptionsLayout::TButton aButton) const {
    switch (aButton) {
    case TMenuOptionsLayout::Back: return btnBack;
    case TMenuOptionsLayout::Next: return btnNext;
    case TMenuOptionsLayout::New: return btnNew;
    case TMenuOptionsLayout::Delete: return btnDelete;
    case TMenuOptionsLayout::Close: return btnClose;
    case TMenuOptionsLayout::Cancel: return btnCancel;
    case TMenuOptionsLayout::Save: return btnSave;
    case TMenuOptionsLayout::ButtonCount: break;
    }
    return nullptr;
}

bool TFrameMenuOptions::IsShown(TMenuOptionsLayout::TButton aButton) const {
    const TGlyphButton* b = Button(aButton);
    // isHidden looks at the button's own flag, whereas isVisible would also be false while the
    // window is not on screen.
    return b && !b->isHidden();
}

std::array<bool, TMenuOptionsLayout::ButtonCount> TFrameMenuOptions::EnabledFlags() const {
    std::array<bool, TMenuOptionsLayout::ButtonCount> out{};
    for (int i = 0; i < TMenuOptionsLayout::ButtonCount; ++i) out[size_t(i)] = Button(TMenuOptionsLayout::TButton(i))->isEnabled();
    return out;
}

void TFrameMenuOptions::Apply(const TMenuOptionsLayout::TLayout& aLayout) {
    // The mode kept is the one the layout hands back, which need not be the one asked for; Mode
    // and later SetPosition calls go by it.
    FMode = aLayout.StoredMode;
    // A collapsed slot takes no room: the shown buttons close up to the right.
    for (int i = 0; i < TMenuOptionsLayout::ButtonCount; ++i) {
        TGlyphButton* b = Button(TMenuOptionsLayout::TButton(i));
        // A width only decides between shown and hidden: 128 shows the button, 0 hides it, and its
        // size stays the fixed 120 by 32.
        b->setVisible(aLayout.Widths[size_t(i)] > 0);
        b->setEnabled(aLayout.Enabled[size_t(i)]);
    }
    UpdateEffects(this);
}

void TFrameMenuOptions::ChangeModeAndState(TMenuState aState, TMode aMode) {
    FState = aState;
    Apply(TMenuOptionsLayout::ChangeModeAndState(aState, aMode, FPosition, FMaxPosition, FOptions, EnabledFlags()));
}

void TFrameMenuOptions::SetPosition(int aPosition) {
    // With a last position of 3, steps 0 to 3 are taken, while -1 and 4 leave everything as it
    // was.
    if (!FOptions.AllowWizardMode || aPosition < 0 || aPosition > FMaxPosition) return;
    FPosition = aPosition;
    ChangeModeAndState(FState, FMode);
}

// The state stays as it is, and the layout applies a separate rule here, so the result need not
// match ChangeModeAndState with the same state and mode.
void TFrameMenuOptions::ChangeMode(TMode aMode) {
    Apply(TMenuOptionsLayout::ChangeMode(FState, aMode, FPosition, FMaxPosition, FOptions, EnabledFlags()));
}

void TFrameMenuOptions::btnNewClick() {
    // The bar turns to wizard mode before the owner is told, so a mode or state that the owner
    // sets in NewOption comes last and stands.
    ChangeModeAndState(FState, TMode::Wizard);
    if (FMenuOptions) FMenuOptions->NewOption();
}

void TFrameMenuOptions::btnNextClick() {
    // The bar does not move its own position on Next or Back; that changes when SetPosition is
    // called.
    if (FMenuOptions) FMenuOptions->NextOption();
}

void TFrameMenuOptions::btnBackClick() {
    if (FMenuOptions) FMenuOptions->BackOption();
}

void TFrameMenuOptions::btnEditClick() {
    if (FMenuOptions) FMenuOptions->EditOption();
}

void TFrameMenuOptions::btnSaveClick() {
    if (FMenuOptions) FMenuOptions->SaveOption();
}

void TFrameMenuOptions::btnCloseClick() {
    if (FMenuOptions) FMenuOptions->CloseOption();
}

void TFrameMenuOptions::btnCancelClick() {
    switch (FState) {
    case TMenuState::New:
    case TMenuState::Modified:
        // New and modified records hold input that would be lost, so these two states ask first;
        // the others go on without a question.
        ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Cancelar"), kAskCancel, QStringLiteral("OK"),
                     QStringLiteral("Cancelar"), [this] { AnswerCancel(); });
        break;
    case TMenuState::Unchanged:
        if (FMenuOptions) FMenuOptions->CancelEditOption();
        break;
    case TMenuState::Delete:
        if (FMenuOptions) FMenuOptions->CancelDeleteOption();
        break;
    case TMenuState::Empty: break;
    }
}

// The answer follows the state at the moment it comes.
void TFrameMenuOptions::AnswerCancel() {
    // Owner and state are read again because both may have changed while the question was open. A
    // record that went from Modified to Unchanged still gets CancelEditOption; in Delete or Empty
    // the answer is dropped.
    if (!FMenuOptions) return;
    if (FState == TMenuState::New) FMenuOptions->CancelNewOption();
    else if (FState == TMenuState::Unchanged || FState == TMenuState::Modified) FMenuOptions->CancelEditOption();
}

void TFrameMenuOptions::btnDeleteClick() {
    ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Remover"), kAskDelete, QStringLiteral("OK"),
                 QStringLiteral("Cancelar"), [this] {
                     if (FMenuOptions) FMenuOptions->DeleteOption();
                 });
}

// All three cancels take the button's path, so the state and not the name of the call picks what
// the owner hears: CancelNewOption on an unchanged record arrives as CancelEditOption.
void TFrameMenuOptions::CancelNewOption() { btnCancelClick(); }
void TFrameMenuOptions::CancelEditOption() { btnCancelClick(); }
void TFrameMenuOptions::CancelDeleteOption() { btnCancelClick(); }
// Asks the same question as the button, so a call through the interface does not delete straight
// away.
void TFrameMenuOptions::DeleteOption() { btnDeleteClick(); }

void TFrameMenuOptions::SetFooterColor(const QColor& aColor) {
    FFooterColor = aColor;
    update();
}

void TFrameMenuOptions::paintEvent(QPaintEvent* aEvent) {
    // The base paints first, so that the bar's colour lies over it; in the other order the base
    // could cover the bar.
    TfrFrame::paintEvent(aEvent);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(FFooterColor);
    p.drawRoundedRect(QRectF(rect()), 4, 4);
}
