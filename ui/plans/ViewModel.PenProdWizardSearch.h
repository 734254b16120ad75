#pragma once
// The pending-product wizard's rules: the club's enabled products, the new
// pending product of a chosen one, its total while typing and the values
// handed over (quantity and unit price rounded half to even to cents).

#include "Plans.PickList.h"
#include "ViewModel.Base.h"

#include <functional>
#include <memory>

class TDBClientOthProd;
class TOthProd;
class TPenProd;
template <typename T>
class TDBList;

class TViewModelPenProdWizardSearch : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelPenProdWizardSearch(QObject* aParent = nullptr);
    ~TViewModelPenProdWizardSearch() override;

    qint32 EntityId() const { return FEntityId; }
    void SetEntityId(qint32 aValue) { FEntityId = aValue; }
    const TDBList<TOthProd>* OthProdList() const { return FOthProdList.get(); }
    TPickListModel* pbsOthProd() const { return FProdList; }
    TPenProd* PenProd() const { return FPenProd; }
    TOthProd* OthProd() const { return FOthProd; }

    // The club's enabled products; the pending product made before goes.
    void GetAllOthProd(qint32 aClubId, std::function<void()> aDone, std::function<void(const QString&)> aFailed);
    void SetOthProdList(std::shared_ptr<TDBClientOthProd> aClient, std::unique_ptr<TDBList<TOthProd>> aList);
    // A new pending product of the product (price 0 when it is not listed).
    TPenProd* NewPenProd(qint64 aOthProdId, qint64 aUserXId, qint32 aClubId);
    void SetOthProd(qint64 aId);
    // Writes quantity and unit price, each rounded to cents.
    void ApplyQuantityAndPrice(double aQuantity, double aUnitPrice);
    // The total of two typed texts (an empty or unreadable text counts as 0).
    static double TotalOf(const QString& aQuantity, const QString& aUnitPrice);

private:
    qint32 FEntityId = 0;
    TPickListModel* FProdList;
    std::shared_ptr<TDBClientOthProd> FDBClientOthProd;
    std::shared_ptr<TDBList<TOthProd>> FOthProdList;
    TPenProd* FPenProd = nullptr;
    TOthProd* FOthProd = nullptr;
};
