#pragma once
// One document of a receipt in the settlement screen: its number, what is
// pending, its withholding and what the receipt pays, with buttons to change
// that amount (an edit row) or to take the document out. The owner is told
// through its edit and remove interfaces.

#include "Frame.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QWidget;
class TPaymentItemView;
class TViewModelPaymentItem;
class iEditSelectedItem;
class iObserver;
class iRemoveSelectedItem;

class TFramePaymentItem : public TfrFrame {
    Q_OBJECT
public:
    TFramePaymentItem(QWidget* aOwner, iRemoveSelectedItem* aRemoveSelectedItem, iEditSelectedItem* aEditSelectedItem,
                      iObserver* aObserver);
    ~TFramePaymentItem() override;

    // Shows an item (the settlement's, not owned) and writes its texts.
    void RefreshFrame(TPaymentItemView* aObject);
    TPaymentItemView* Item() const;

private:
    void RefreshTexts();
    void btnEditClick();
    void btnConfirmClick();
    void btnRemoveClick();

    iRemoveSelectedItem* FRemoveSelectedItem;
    iEditSelectedItem* FEditSelectedItem;
    TViewModelPaymentItem* FViewModel;
    QLabel* lblDescription;
    QLabel* lblDetailForBinding;
    QLabel* lblTaxHold;
    QLabel* lblAmountTotal;
    QPushButton* btnEdit;
    QPushButton* btnRemove;
    QWidget* lytEditItem;
    QLabel* lblEditdescription;
    QDoubleSpinBox* nmbEditTotal;
    QPushButton* btnConfirm;
    QPushButton* btnCancel;
};
