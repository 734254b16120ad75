#pragma once
// The "Custos/Stocks" tab's rules: the stock flag, the standard cost, the
// category and the unit of the product (through its wrapper), and its stock
// per warehouse, read only. Writes into the product the editor holds.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <QString>

#include <memory>
#include <vector>

class TBindSource;
class TEnumForBinding;
class TProduct;
class TProductDecor;
class TProd_WhDecor;
class TProdUni;

class TViewModelProdStock : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelProdStock(QObject* aParent = nullptr);
    ~TViewModelProdStock() override;

    // The help texts (HTML) of the standard cost, of the warehouses and of a
    // click on "Movimenta stock" that leaves it ticked or not.
    static QString StandardCostHelp();
    static QString WarehousesHelp();
    static QString StockInOutHelp(bool aTicked);

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    TBindSource* pbsProductDecor() const { return FBind; }
    TProductDecor* ProductDecor() const { return FProductDecor; }
    const std::vector<std::unique_ptr<TProd_WhDecor>>& Rows() const { return FRows; }

    void SetProduct(TProduct* aProduct);
    // The stock rows of the product again (its list read anew); the bound fields stay.
    void ShowStock();
    // Values of another enumeration change nothing.
    void SetProductCategory(const TEnumForBinding* aProductCategory);
    // The unit picked; none empties the product's unit.
    void SetProdUni(const TProdUni* aProdUni);

    void Update(TStateObj aStateObj) override;

signals:
    void ProductChanged();

private:
    void Rebind();
    TProduct* FProduct = nullptr;
    TProductDecor* FProductDecor = nullptr;
    std::vector<std::unique_ptr<TProd_WhDecor>> FRows;
    TBindSource* FBind;
    iObserver* FiObserver = nullptr;
};
