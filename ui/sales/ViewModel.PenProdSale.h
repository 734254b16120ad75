#pragma once
// The "Pendentes" tab of a sale: the open pending products of the sale's
// customer, split into those shown (which "Liquidar" settles) and those moved
// into the sale. A product moves only when the sale really added its line,
// and comes back when that line is removed. The lists change on the GUI
// thread only.

#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include <QList>

#include <memory>
#include <vector>

class TPenProd;
class TPenProdDecor;

class TViewModelPenProdSale : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint32 NoEntity = -9999997;

    explicit TViewModelPenProdSale(QObject* aParent = nullptr);
    ~TViewModelPenProdSale() override;

    // Loads the customer's open pending products; those whose ids are in
    // aPenProdIdForPaymentList go straight to the sale's list. aDone gets
    // an empty text, or the error's (the lists are then empty).
    using TDoneProc = std::function<void(const QString& aError)>;
    void GetPenProdForPayment(qint32 aEntityId, const QList<qint64>& aPenProdIdForPaymentList, TDoneProc aDone);
    qint32 EntityID() const { return FEntityID; }
    // Every loaded pending product, shown or moved.
    int GetPenProdCount() const { return FLoadedCount; }

    void RemovePenProdFromList(qint64 aPenProdId);
    void RestorePenProd(qint64 aPenProdId);
    void RestoreAllPenProd();
    void ClearPenProd();
    void ClearEntity();

    TGridModel* Rows() const { return FRows; }
    const std::vector<TPenProdDecor*>& Shown() const { return FShown; }
    const std::vector<TPenProdDecor*>& ForPayment() const { return FForPayment; }
    qint64 IdAt(int aRow) const;
    // The markup of the "Ação" cell of a pending product.
    static QString ActionLink(qint64 aPenProdId, const QString& aColor);

signals:
    void ListChanged();

private:
    void Moved();
    void ClearLists();

    qint32 FEntityID = NoEntity;
    int FLoadedCount = 0;
    std::shared_ptr<void> FLoaded;  // the client that owns the pending products
    std::vector<std::unique_ptr<TPenProdDecor>> FDecors;
    std::vector<TPenProdDecor*> FShown;
    std::vector<TPenProdDecor*> FForPayment;
    TGridModel* FRows;
};
