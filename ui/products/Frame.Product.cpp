#include "Frame.Product.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Frame.ProdClu.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "SmallSearch.Load.h"
#include "Sys.BindSource.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.Product.h"
#include "Ui.NumberBox.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QLabel* ProductCaption(const QString& aText, QWidget* aParent, bool aRequired) {
    QLabel* l = RecordPicker::Caption(aText, aParent);
    if (aRequired) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

}  // namespace

TFrameProduct::TFrameProduct(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForSearch)
    : TfrFrame(aOwner), FVMProduct(new TViewModelProduct(this)) {
    setObjectName(QStringLiteral("TFrameProduct"));
    FVMProduct->SetObserver(aObserver);
    WatchTasks(&FVMProduct->Tasks());

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(4);
    grid->setColumnMinimumWidth(0, 200);
    grid->setColumnMinimumWidth(1, 240);
    grid->setColumnMinimumWidth(2, 200);
    grid->setColumnStretch(3, 1);

    edProductCode = RecordPicker::Edit(QStringLiteral("edProductCode"), 20, this);
    edDescription = RecordPicker::Edit(QStringLiteral("edDescription"), 60, this);
    edDescription->setMaximumWidth(900);
    edDescription2 = RecordPicker::Edit(QStringLiteral("edDescription2"), 60, this);
    edDescription2->setMaximumWidth(900);
    edSalePrice = new TNumberBox(this);
    edSalePrice->setObjectName(QStringLiteral("edSalePrice"));
    edSalePrice->setRange(0, 99999);
    edSalePrice->setDecimals(2);
    edSalePrice->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edSalePrice->setMinimumHeight(34);
    chkEnabled = new QCheckBox(QStringLiteral("Ativo"), this);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
    chkCustomerDiscount = new QCheckBox(DiscountCaption, this);
    chkCustomerDiscount->setObjectName(QStringLiteral("chkCustomerDiscount"));

    ffrmSmallSearchProdTyp = RecordPicker::MakePicker(this, this, QStringLiteral("ffrmSmallSearchProdTyp"), QStringLiteral("TProdTyp"),
                                                      QStringLiteral("Description"), 100, false);
    ffrmSmallSearchTax = RecordPicker::MakePicker(this, this, QStringLiteral("ffrmSmallSearchTax"), QStringLiteral("TTax"),
                                                  QStringLiteral("Description"), 100, false);
    ffrmSmallSearchProdGrp = RecordPicker::MakePicker(this, this, QStringLiteral("ffrmSmallSearchProdGrp"), QStringLiteral("TProdGrp"),
                                                      QStringLiteral("Description"), 200, false);

    int r = 0;
    grid->addWidget(ProductCaption(QStringLiteral("Código"), this, true), r, 0);
    grid->addWidget(ProductCaption(QStringLiteral("Tipo"), this, true), r++, 1);
    grid->addWidget(edProductCode, r, 0);
    grid->addWidget(ffrmSmallSearchProdTyp.Button, r++, 1);
    grid->addWidget(ProductCaption(QStringLiteral("Designação"), this, true), r++, 0, 1, 3);
    grid->addWidget(edDescription, r++, 0, 1, 3);
    grid->addWidget(ProductCaption(QStringLiteral("Designação complementar"), this, false), r++, 0, 1, 3);
    grid->addWidget(edDescription2, r++, 0, 1, 3);
    grid->addWidget(ProductCaption(QStringLiteral("Família / Subfamília"), this, true), r, 0, 1, 2);
    grid->addWidget(ProductCaption(QStringLiteral("Preço de venda ao público"), this, true), r, 2);
    grid->addWidget(ProductCaption(QStringLiteral("Taxa de IVA"), this, true), r++, 3);
    grid->addWidget(ffrmSmallSearchProdGrp.Button, r, 0, 1, 2);
    grid->addWidget(edSalePrice, r, 2);
    grid->addWidget(ffrmSmallSearchTax.Button, r++, 3);
    grid->addWidget(chkEnabled, r++, 0, 1, 3);
    FDiscountRow = chkCustomerDiscount;
    grid->addWidget(chkCustomerDiscount, r++, 0, 1, 4);

    frmProdClu = new TFrameProdClu(this, this);
    if (aParentForSearch) frmProdClu->SetParentForSearch(aParentForSearch);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 12, 16, 12);
    lay->addLayout(grid);
    lay->addWidget(frmProdClu, 1);

    TBindSource* bind = FVMProduct->pbsProductDecor();
    bind->Bind(edProductCode, "ProductCode");
    bind->Bind(edDescription, "Description");
    bind->Bind(edDescription2, "Description2");
    bind->Bind(edSalePrice, "SalePrice");
    bind->Bind(chkEnabled, "Enabled");
    bind->Bind(chkCustomerDiscount, "CustomerDiscount");
    bind->BindCustom(ffrmSmallSearchProdTyp.Button->btnObjctId, "ProdTypDesc",
                     RecordPicker::ButtonText(ffrmSmallSearchProdTyp.Button->btnObjctId));
    bind->BindCustom(ffrmSmallSearchTax.Button->btnObjctId, "TaxDesc", RecordPicker::ButtonText(ffrmSmallSearchTax.Button->btnObjctId));
    bind->BindCustom(ffrmSmallSearchProdGrp.Button->btnObjctId, "ProdGTGrpDescription",
                     RecordPicker::ButtonText(ffrmSmallSearchProdGrp.Button->btnObjctId));

    auto openOnClick = [this](const RecordPicker::TPicker& aPicker, TSmallSearchType aType) {
        connect(aPicker.Button->btnObjctId, &QAbstractButton::clicked, this, [aPicker, aType] {
            aPicker.Button->StartSearch();
            aPicker.List->RefreshFrame(aType, true, TLookupId::None, TLookupId::None);
        });
    };
    openOnClick(ffrmSmallSearchProdTyp, TSmallSearchType::ByEnum);
    openOnClick(ffrmSmallSearchTax, TSmallSearchType::ByDescription);
    openOnClick(ffrmSmallSearchProdGrp, TSmallSearchType::ByDescription);
    // The host hears of a click on "Ativo" with the state before it.
    connect(chkEnabled, &QCheckBox::clicked, this, [this](bool aChecked) {
        if (FEnabledClicked) FEnabledClicked(!aChecked);
    });
    ConfigForProductService();
}

TFrameProduct::~TFrameProduct() = default;

void TFrameProduct::ShowDiscountRow(bool aShown) {
    FDiscountRow->setVisible(aShown);
    chkCustomerDiscount->setEnabled(aShown);
}

void TFrameProduct::ConfigForPerProd() { ShowDiscountRow(true); }

void TFrameProduct::ConfigForProductService() { ShowDiscountRow(false); }

void TFrameProduct::RefreshFrame(TProduct* aProduct) {
    FVMProduct->SetProduct(aProduct);
    frmProdClu->RefreshFrame(aProduct);
}

bool TFrameProduct::ValidateFrame(QString& aErrorInfo) {
    if (FVMProduct->ValidateRequiredColunms(aErrorInfo)) return true;
    // The first missing field takes the focus.
    const QList<std::pair<const char*, QWidget*>> fields{{"ProductCode", edProductCode},
                                                         {"Description", edDescription},
                                                         {"ProdTypId", ffrmSmallSearchProdTyp.Button->btnObjctId},
                                                         {"TaxId", ffrmSmallSearchTax.Button->btnObjctId},
                                                         {"ProdGrpId", ffrmSmallSearchProdGrp.Button->btnObjctId}};
    for (const QString& column : FVMProduct->MissingColumns())
        for (const auto& [name, widget] : fields)
            if (column == QLatin1String(name)) {
                FocusRefusedField(widget);
                return false;
            }
    return false;
}

void TFrameProduct::SearchObject(TSearchedObject& aObject) {
    if (aObject.IsEmpty()) return;
    if (auto* tax = dynamic_cast<TTax*>(aObject.Object)) {
        ffrmSmallSearchTax.Button->EndSearch();
        FVMProduct->SetTax(tax);
    } else if (aObject.Entry) {
        if (aObject.Entry->EnumName() != QLatin1String("TProdTyp")) return;
        ffrmSmallSearchProdTyp.Button->EndSearch();
        FVMProduct->SetProdTyp(aObject.Entry);
    } else if (auto* grp = dynamic_cast<TProdGrp*>(aObject.Object)) {
        FVMProduct->SetProdGrpId(grp);
        ffrmSmallSearchProdGrp.Button->EndSearch();
    }
}

void TFrameProduct::Update(TStateObj aStateObj) { FVMProduct->Update(aStateObj); }

void TFrameProduct::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    frmProdClu->AutoHideDialog();
}
