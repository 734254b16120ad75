#pragma once
// The read-only detail of one pending product.

#include "Frame.h"

#include <functional>

class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class TGlyphButton;
class TPenProdDecor;
class TViewModelPenProdDetail;

class TFramePenProdDetail : public TfrFrame {
    Q_OBJECT
public:
    TFramePenProdDetail(QWidget* aOwner, std::function<void()> aCloseDetail);
    // Shows the row (the list's; shown until the next call).
    void RefreshFrame(TPenProdDecor* aPenProdDecor);

    QLabel* const lblTitle;
    TGlyphButton* const btnClose;
    QLabel* const lblDescription;
    QDateEdit* const dteDeliveryDate;
    QLabel* const lblLastChanged;
    QDoubleSpinBox* const nmbQuantity;
    QDoubleSpinBox* const nmbUnitPrice;
    QDoubleSpinBox* const nmbTotal;
    QLabel* const lblClubName;

private:
    std::function<void()> FCloseDetail;
    TViewModelPenProdDetail* FVM;
};
