#pragma once
// The sale's "Pendentes" tab: the open pending products of the sale's
// customer with a "Liquidar" link each. Settling asks the host to add the
// product to the sale; the row leaves the list only when the sale really
// added its line. Pending products chosen in the member's record are handed
// to the host as soon as the list is loaded.

#include "Frame.h"

#include <QList>

#include <functional>

class TDataGrid;
class TEntity;
class TViewModelPenProdSale;

class TFramePenProdSale : public TfrFrame {
    Q_OBJECT
public:
    // The host adds one pending product to the sale (read whole, in the
    // background) and answers with an empty text, or why it did not.
    using TAddPenProd = std::function<void(qint64 aPenProdId, std::function<void(const QString& aError)> aDone)>;
    // The tab's caption: the count of pending products, or empty.
    using TFrameSetTitle = std::function<void(const QString& aCount)>;

    explicit TFramePenProdSale(QWidget* aParent = nullptr);
    ~TFramePenProdSale() override;

    void InitFrame(TAddPenProd aAddPenProd, TFrameSetTitle aFrameSetTitle);
    // The pending products to move into the sale at every load with a customer.
    void SetPenProdId(const QList<qint64>& aPenProdIdList) { FPenProdIdList = aPenProdIdList; }
    // Loads the customer's list (nullptr: none).
    void RefreshFrame(const TEntity* aEntity);
    void RefreshFrame(qint64 aEntityId);
    void RestorePenProd(qint64 aPenProdId);
    void RestoreAllPenProd();
    void ClearFrame();
    // "Liquidar" on that row of the grid.
    void Settle(int aRow);
    bool IsLoadingData() const override;

    TViewModelPenProdSale* ViewModel() const { return FVMPenProd; }
    TDataGrid* Grid() const { return grdData; }

private:
    void ShowRows();
    void AddPenProdForPayment();

    TViewModelPenProdSale* FVMPenProd;
    TDataGrid* grdData;
    QWidget* rcBackground;
    TAddPenProd FAddPenProd;
    TFrameSetTitle FFrameSetTitle;
    QList<qint64> FPenProdIdList;
    int FSettling = 0;
};
