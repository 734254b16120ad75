#pragma once
// The "Custos/Stocks" tab of the product editor: whether the product moves
// stock, its standard cost, unit and category, and its stock per warehouse
// (read only: stock documents keep it).

#include "Frame.h"
#include "Frame.RecordPicker.h"
#include "iView.Refresh.h"

class QCheckBox;
class QDoubleSpinBox;
class QListWidget;
class TGlyphButton;
class TProduct;
class TViewModelProdStock;

class TFrameProdStock : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    TFrameProdStock(QWidget* aOwner, iObserver* aObserver);
    ~TFrameProdStock() override;

    void RefreshFrame(TProduct* aProduct);
    // The product's stock per warehouse shown again (read anew by the editor).
    void RefreshStock();
    TViewModelProdStock* ViewModel() const { return FVMProdStock; }

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    QCheckBox* chkStockInOut = nullptr;
    QDoubleSpinBox* edStandardCost = nullptr;
    TGlyphButton* btnHelpStandardCost = nullptr;
    TGlyphButton* btnHelpWarehouses = nullptr;
    RecordPicker::TPicker ffrmSmallSearchProdUni;
    RecordPicker::TPicker ffrmSmallSearchProductCategory;
    QListWidget* lbProdWh = nullptr;

private:
    void FillRows();
    TViewModelProdStock* FVMProdStock;
};
