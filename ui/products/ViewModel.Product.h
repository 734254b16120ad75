#pragma once
// The product tab's rules: the bound item (a product or a plan) and its
// wrapper, the picks of the type, the VAT rate and the sub-family, the
// required check, and the sub-family list that hosts choosing from a list
// read (as a job). The tab never loads or saves the item.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TBindSource;
class TClub;
class TEnumForBinding;
class TProduct;
class TProductDecor;
class TProdGrp;
class TProdGrpDecor;
class TTax;

class TViewModelProduct : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    // GetClubId with no item bound.
    static constexpr qint64 NoProduct = -9999997;

    explicit TViewModelProduct(QObject* aParent = nullptr);
    ~TViewModelProduct() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    TBindSource* pbsProductDecor() const { return FBind; }
    TProduct* Product() const { return FProduct; }
    TProductDecor* ProductDecor() const { return FProductDecor; }

    // A new wrapper over the item (the previous ones stay in the collector:
    // the objects they made may still be linked from the item). A stored
    // sub-family that came without its family (the server sends a link's
    // own links as references) gets it read in a job, then shown.
    void SetProduct(TProduct* aProduct);
    void SetTax(const TTax* aTax);
    // Values of another enumeration than TProdTyp change nothing.
    void SetProdTyp(const TEnumForBinding* aProdTyp);
    // The sub-family with its family; nullptr clears the item's sub-family.
    void SetProdGrpId(const TProdGrp* aProdGrp);
    void SetClub(const TClub* aClub);
    bool ValidateRequiredColunms(QString& aErrorInfo) const;
    // The required columns left empty, in the record's order.
    QStringList MissingColumns() const;
    qint64 GetClubId() const;

    // Every sub-family, read in a job; aDone after the list is wrapped.
    void RefreshProdGrp(std::function<void()> aDone = {});
    bool CheckIfExistProdGrp() const { return !FProdGrpDecorList.empty(); }
    // The index of the sub-family in the list read; 0 when absent.
    int SetProdGrpByID(qint64 aId);
    // Copies the listed sub-family and its family into the item.
    void SetProdGrp(qint64 aId);
    const std::vector<std::unique_ptr<TProdGrpDecor>>& ProdGrpDecorList() const { return FProdGrpDecorList; }
    int SelectedProdGrpIndex() const { return FSelectedProdGrp; }

    void Update(TStateObj aStateObj) override;

signals:
    void ProductChanged();
    void ProdGrpListChanged();

private:
    void Rebind();
    void ReadFamily();
    TProduct* FProduct = nullptr;
    TProductDecor* FProductDecor = nullptr;
    TBindSource* FBind;
    iObserver* FiObserver = nullptr;
    // What read the sub-families (their rows live in it).
    std::shared_ptr<void> FProdGrpRead;
    std::vector<std::unique_ptr<TProdGrpDecor>> FProdGrpDecorList;
    int FSelectedProdGrp = -1;
};
