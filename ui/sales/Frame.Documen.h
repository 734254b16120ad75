#pragma once
// The header of a sale's document column: the document type and series the
// sale is issued in, and its date. Its settings button opens the type and
// series picker in a popup while the sale has not started; confirming hands
// the series and the type to the owner (iSetDocumentSetting), which starts
// the sale again with them. A started sale says why it cannot change.

#include "Document.h"
#include "Frame.h"
#include "iView.Refresh.h"

class QLabel;
class QToolButton;
class TDocumen;
class TFrameChooseDocSettAndDocSct;
class TViewModelDocumen;

class TFrameDocumen : public TfrFrame, public iObserver {
    Q_OBJECT
public:
    // aPopupPlacementTarget (may be none): the widget the popup shows over, centred.
    TFrameDocumen(QWidget* aParent, QWidget* aPopupPlacementTarget, iObserver* aObserver,
                  iSetDocumentSetting* aSetDocumentSetting, iDocumentPrint* aDocumentPrint);
    ~TFrameDocumen() override;

    // Shows that document.
    void RefreshFrame(TDocumen* aDocument);
    void Update(TStateObj aStateObj) override;

    TViewModelDocumen* ViewModel() const { return FVMDocumen; }
    TFrameChooseDocSettAndDocSct* Picker() const { return FPicker; }
    bool IsPickerOpen() const;

private:
    void SettingClick();
    void ConfirmClick();
    void ClosePicker();
    void ShowValues();

    TViewModelDocumen* FVMDocumen;
    iDocumentPrint* fDocPrint;
    iSetDocumentSetting* fSetDocSetting;
    QWidget* FPlacementTarget;
    QLabel* FTitle;
    QLabel* FDocumentDate;
    QLabel* FDescription;
    QToolButton* FLastDocumen;
    QToolButton* FSetting;
    QWidget* FPopup;
    TFrameChooseDocSettAndDocSct* FPicker;
};
