#pragma once
// One line of a sale: description, detail, price times quantity, total, and
// buttons that remove the line or edit its price, quantity, first discount
// and detail in place. The editor hands the typed values to the screen as a
// copy of the line (iEditSelectedItem), which applies them through the
// document engine all or nothing: a refusal (thrown) shows in the line's
// information popup and leaves the editor open and the line as it was.

#include "Frame.h"
#include "iView.Refresh.h"

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;
class TInvItem;
class TViewModelDocumenItem;

class TFrameDocumenItem : public TfrFrame, public iObserver {
    Q_OBJECT
public:
    TFrameDocumenItem(QWidget* aParent, iRemoveSelectedItem* aRemoveSelectedItem, iEditSelectedItem* aEditSelectedItem,
                      iObserver* aObserver);
    ~TFrameDocumenItem() override;

    // Shows that line in that price mode (1: prices include tax).
    void RefreshFrame(TInvItem* aObject, int aVATIncluded);
    void Update(TStateObj aStateObj) override;

    TViewModelDocumenItem* ViewModel() const { return FVMDocumenItem; }
    bool IsEditing() const;

private:
    // The editor is built when first opened: a long sale holds hundreds of
    // lines, and most are never edited.
    void BuildEditor();
    void OpenEditor();
    void ConfirmEditor();
    void ShowValues();

    TViewModelDocumenItem* FVMDocumenItem;
    iRemoveSelectedItem* FRemoveSelectedItem;
    iEditSelectedItem* FEditSelectedItem;
    QLabel* FDescription;
    QLabel* FDetail;
    QLabel* FQuantityUnitPrice;
    QLabel* FAmountTotal;
    QToolButton* FRemove;
    QToolButton* FEdit;
    QWidget* FEditor = nullptr;
    QLabel* FEditDescription = nullptr;
    QLineEdit* FEditDetail = nullptr;
    QDoubleSpinBox* FEditPrice = nullptr;
    QDoubleSpinBox* FEditQuantity = nullptr;
    QDoubleSpinBox* FEditDiscount1 = nullptr;
};
