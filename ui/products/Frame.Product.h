#pragma once
// The product tab ("Dados Gerais" of a plan, "Produto" of a product): code,
// type, designations, family and sub-family, price, VAT rate, the active
// and discount flags and the clubs where the item is sold. It writes into
// the item its host loaded and reports every edit to the host's observer;
// the host saves.

#include "Frame.h"
#include "Frame.RecordPicker.h"
#include "iProductTab.h"
#include "iView.Refresh.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class TFrameProdClu;
class TViewModelProduct;

class TFrameProduct : public TfrFrame, public iProductTab, public iSearchObject, public iObserver {
    Q_OBJECT
public:
    static inline const QString DiscountCaption =
        QStringLiteral("Aplicar códigos promocionais e descontos recorrentes, quando disponíveis");

    // aParentForSearch: where the club chooser opens (the whole editor).
    TFrameProduct(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForSearch);
    ~TFrameProduct() override;

    TViewModelProduct* ViewModel() const { return FVMProduct; }
    TFrameProdClu* ProdClu() const { return frmProdClu; }

    // iProductTab.
    QWidget* ProductWidget() override { return this; }
    void ConfigForPerProd() override;
    void ConfigForProductService() override;
    void ConfigForProduct() { ConfigForProductService(); }
    void RefreshFrame(TProduct* aProduct) override;
    bool ValidateFrame(QString& aErrorInfo) override;
    void SetEnabledClicked(std::function<void(bool aWasChecked)> aClicked) override { FEnabledClicked = std::move(aClicked); }

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    void Update(TStateObj aStateObj) override;
    void AutoHideDialog() override;

    QLineEdit* edProductCode = nullptr;
    QLineEdit* edDescription = nullptr;
    QLineEdit* edDescription2 = nullptr;
    QDoubleSpinBox* edSalePrice = nullptr;
    QCheckBox* chkEnabled = nullptr;
    QCheckBox* chkCustomerDiscount = nullptr;
    RecordPicker::TPicker ffrmSmallSearchProdTyp;
    RecordPicker::TPicker ffrmSmallSearchTax;
    RecordPicker::TPicker ffrmSmallSearchProdGrp;
    TFrameProdClu* frmProdClu = nullptr;

private:
    void ShowDiscountRow(bool aShown);
    TViewModelProduct* FVMProduct;
    std::function<void(bool)> FEnabledClicked;
    QWidget* FDiscountRow = nullptr;
};
