#pragma once
// The product and service editor: three tabs over one product, "Produto"
// (the product tab), "Custos/Stocks" and "Produtos Associados". A new
// product is made step by step (the step bar over the tabs, Back and Next,
// then Save); a saved one is edited with the tabs on top. No delete: a
// product is retired with "Ativo".

#include "Frame.RecordEditor.h"

class TFrameProdAss;
class TFrameProdStock;
class TFrameProduct;
class TViewModelOthProdCRUD;

class TFrameOthProdCRUD final : public TFrameRecordEditor {
    Q_OBJECT
public:
    enum TTab { tiProduct, tiProdStock, tiProdAss };

    TFrameOthProdCRUD(QWidget* aOwner, const TDBObject* aOthProd, iDestroyFrame* aDestroyFrame);

    TDBObject* Record() const override;
    TViewModelOthProdCRUD* ViewModel() const { return FVMOthProdCRUD; }
    qint64 OthProdId() const { return RecordId(); }
    void RefreshFrame() override;
    void NewOption() override;
    void AutoHideDialog() override;

    TFrameProduct* frmProduct = nullptr;
    TFrameProdStock* frmProdStock = nullptr;
    TFrameProdAss* frmProdAss = nullptr;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    bool ValidateFrame(QString& aErrorInfo) override;
    QWidget* FirstEdit() const override;

private:
    void ShowTabs();
    TViewModelOthProdCRUD* FVMOthProdCRUD;
};
