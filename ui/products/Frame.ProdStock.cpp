#include "Frame.ProdStock.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Frame.PerProdTabs.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Plans.Widgets.h"
#include "Prod_WhDecor.h"
#include "SmallSearch.Load.h"
#include "Sys.BindSource.h"
#include "Ui.GlyphButton.h"
#include "ViewModel.ProdStock.h"
#include "Ui.NumberBox.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

TGlyphButton* ProdStockHelp(TfrFrame* aFrame, QWidget* aParent, const char* aName, QString (*aText)()) {
    TGlyphButton* b = PlansUi::Glyph(TImageListId::BaseCRUD, "Help", aParent, aName);
    b->setFixedSize(24, 24);
    QObject::connect(b, &QAbstractButton::clicked, aFrame, [aFrame, aText] { aFrame->ShowBaseHelpHtmlMessage(aText()); });
    return b;
}

}  // namespace

TFrameProdStock::TFrameProdStock(QWidget* aOwner, iObserver* aObserver) : TfrFrame(aOwner), FVMProdStock(new TViewModelProdStock(this)) {
    setObjectName(QStringLiteral("TFrameProdStock"));
    FVMProdStock->SetObserver(aObserver);
    chkStockInOut = new QCheckBox(QStringLiteral("Movimenta stock"), this);
    chkStockInOut->setObjectName(QStringLiteral("chkStockInOut"));
    edStandardCost = new TNumberBox(this);
    edStandardCost->setObjectName(QStringLiteral("edStandardCost"));
    edStandardCost->setRange(0, 99999);
    edStandardCost->setDecimals(2);
    edStandardCost->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edStandardCost->setMinimumHeight(34);
    edStandardCost->setMaximumWidth(200);
    btnHelpStandardCost = ProdStockHelp(this, this, "btnHelpStandardCost", &TViewModelProdStock::StandardCostHelp);
    btnHelpWarehouses = ProdStockHelp(this, this, "btnHelpWarehouses", &TViewModelProdStock::WarehousesHelp);
    ffrmSmallSearchProdUni = RecordPicker::MakePicker(this, this, QStringLiteral("ffrmSmallSearchProdUni"), QStringLiteral("TProdUni"),
                                                      QStringLiteral("Description"), 180, false);
    ffrmSmallSearchProductCategory = RecordPicker::MakePicker(this, this, QStringLiteral("ffrmSmallSearchProductCategory"),
                                                              QStringLiteral("TProductCategory"), QStringLiteral("Description"), 140, false);
    ffrmSmallSearchProdUni.Button->setMinimumWidth(220);
    ffrmSmallSearchProductCategory.Button->setMinimumWidth(380);
    lbProdWh = new QListWidget(this);
    lbProdWh->setObjectName(QStringLiteral("lbProdWh"));
    lbProdWh->setMinimumHeight(120);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(4);
    int r = 0;
    grid->addWidget(chkStockInOut, r++, 0, 1, 2);
    auto* cost = new QHBoxLayout;
    cost->addWidget(RecordPicker::Caption(QStringLiteral("Custo Padrão"), this));
    cost->addWidget(btnHelpStandardCost);
    cost->addStretch(1);
    grid->addLayout(cost, r, 0);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Unidade"), this), r, 1);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Categoria"), this), r++, 2);
    grid->addWidget(edStandardCost, r, 0);
    grid->addWidget(ffrmSmallSearchProdUni.Button, r, 1);
    grid->addWidget(ffrmSmallSearchProductCategory.Button, r++, 2);
    auto* wh = new QHBoxLayout;
    wh->addWidget(PerProdUi::Caption(QStringLiteral("Stock por Armazém"), this, true));
    wh->addWidget(btnHelpWarehouses);
    wh->addStretch(1);
    grid->addLayout(wh, r++, 0, 1, 3);
    grid->setColumnMinimumWidth(0, 200);
    grid->setColumnStretch(3, 1);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 12, 16, 12);
    lay->addLayout(grid);
    lay->addWidget(lbProdWh, 1);

    TBindSource* bind = FVMProdStock->pbsProductDecor();
    bind->Bind(chkStockInOut, "StockInOut");
    bind->Bind(edStandardCost, "StandardCost");
    bind->BindCustom(ffrmSmallSearchProdUni.Button->btnObjctId, "ProdUniDesc", RecordPicker::ButtonText(ffrmSmallSearchProdUni.Button->btnObjctId));
    bind->BindCustom(ffrmSmallSearchProductCategory.Button->btnObjctId, "ProductCategoryDesc",
                     RecordPicker::ButtonText(ffrmSmallSearchProductCategory.Button->btnObjctId));
    RecordPicker::OpenOnClick(this, ffrmSmallSearchProdUni);
    connect(ffrmSmallSearchProductCategory.Button->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchProductCategory.Button->StartSearch();
        ffrmSmallSearchProductCategory.List->RefreshFrame(TSmallSearchType::ByEnum, true, TLookupId::None, TLookupId::None);
    });
    connect(chkStockInOut, &QCheckBox::clicked, this,
            [this](bool aChecked) { ShowBaseHelpHtmlMessage(TViewModelProdStock::StockInOutHelp(aChecked)); });
    connect(FVMProdStock, &TViewModelProdStock::ProductChanged, this, &TFrameProdStock::FillRows);
}

TFrameProdStock::~TFrameProdStock() = default;

void TFrameProdStock::RefreshFrame(TProduct* aProduct) { FVMProdStock->SetProduct(aProduct); }

void TFrameProdStock::RefreshStock() { FVMProdStock->ShowStock(); }

void TFrameProdStock::FillRows() {
    lbProdWh->clear();
    for (const auto& row : FVMProdStock->Rows()) {
        auto* item = new QListWidgetItem(row->WHouseDescription() + QStringLiteral("\n") + row->StockDesc(), lbProdWh);
        item->setData(Qt::UserRole, row->Id());
    }
}

void TFrameProdStock::SearchObject(TSearchedObject& aObject) {
    if (auto* unit = dynamic_cast<TProdUni*>(aObject.Object)) {
        ffrmSmallSearchProdUni.Button->EndSearch();
        FVMProdStock->SetProdUni(unit);
    } else if (aObject.Entry && aObject.Entry->EnumName() == QLatin1String("TProductCategory")) {
        ffrmSmallSearchProductCategory.Button->EndSearch();
        FVMProdStock->SetProductCategory(aObject.Entry);
    }
}
