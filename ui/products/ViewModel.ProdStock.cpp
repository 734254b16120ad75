/*
 * Shows and edits the stock side of a product that belongs to the caller: a wrapper bound to the
 * fields and one wrapper per warehouse row. SetProduct replaces both, and ShowStock rebuilds just
 * the warehouse rows from the product's current list. Choosing a category or unit writes to the
 * product, then rebinds so the fields show the new value. Wrappers receive the observer when they
 * are created, so it has to be set before SetProduct.
 */
#include "ViewModel.ProdStock.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Prod_WhDecor.h"
#include "ProductDecor.h"
#include "Sys.BindSource.h"

namespace {

// Every help text of the tab ends with the online training it refers to.
QString ProdStockHelpHtml(const QString& aBody) {
    return QStringLiteral("<html><body><font color=\"#232B31\">") + aBody +
           QStringLiteral("<br><br><span style=\"font-size:16px\"><b>QEN ACADEMY</b></span><br>Formação online relacionada:<br>Módulo 2"
                          "</font></body></html>");
}

}  // namespace

TViewModelProdStock::TViewModelProdStock(QObject* aParent) : TViewModelBase(aParent), FBind(new TBindSource(this)) {}

TViewModelProdStock::~TViewModelProdStock() {
    // The bind source is a child QObject and is destroyed after this body, so it is detached from
    // the wrapper here.
    FBind->SetDataObject(nullptr);
    FRows.clear();
}

QString TViewModelProdStock::StandardCostHelp() {
    return ProdStockHelpHtml(QStringLiteral("Custo padrão funciona como um custo de referência para o produto.<br>"
                                            "Este valor também pode servir para a valorização do inventário."));
}

QString TViewModelProdStock::WarehousesHelp() {
    return ProdStockHelpHtml(QStringLiteral("Para adicionar/corrigir stock, aceda a<b> Compras / Stock &gt; Documentos.</b>"));
}

QString TViewModelProdStock::StockInOutHelp(bool aTicked) {
    return ProdStockHelpHtml(QStringLiteral("Ao desativar esta opção, em todos os documentos emitidos<b>") +
                             (aTicked ? QStringLiteral(" a partir de agora, existirá") : QStringLiteral(" a partir de agora, não existirá")) +
                             QStringLiteral("</b> movimentação de stock deste produto. "));
}

void TViewModelProdStock::SetProduct(TProduct* aProduct) {
    // The source is inactive while the product and wrapper are swapped, and is turned on again
    // only with the new pair in place. A null product leaves it with no data object.
    FBind->SetActive(false);
    FProduct = aProduct;
    // Earlier wrappers stay in the collector: objects they made may be linked from the product.
    FProductDecor = aProduct ? GarbageCollector().Add(std::make_unique<TProductDecor>(aProduct, FiObserver)) : nullptr;
    FBind->SetDataObject(FProductDecor);
    FBind->SetActive(true);
    ShowStock();
}

void TViewModelProdStock::ShowStock() {
    // These wrappers point at the warehouse rows of the product shown before, so they are dropped
    // even when there is no new product.
    FRows.clear();
    if (FProduct)
        for (TProd_Wh* w : FProduct->Prod_WhList()) FRows.push_back(std::make_unique<TProd_WhDecor>(w, FiObserver));
    emit ProductChanged();
}

void TViewModelProdStock::Rebind() {
    FBind->SetActive(false);
    FBind->SetActive(true);
    emit ProductChanged();
}

void TViewModelProdStock::SetProductCategory(const TEnumForBinding* aProductCategory) {
    // TEnumForBinding carries values of different enums, and an id means something only within its
    // own, so an item of another enum is ignored.
    if (!FProductDecor || !aProductCategory || aProductCategory->EnumName() != QLatin1String("TProductCategory")) return;
    FProductDecor->SetProductCategoryId(aProductCategory->Id());
    Rebind();
}

void TViewModelProdStock::SetProdUni(const TProdUni* aProdUni) {
    if (!FProductDecor) return;
    if (aProdUni) {
        FProductDecor->SetProdUniId(aProdUni->Id());
        FProductDecor->SetProdUniDesc(aProdUni->Description());
    } else {
        // Clearing the unit bypasses the wrapper, hence the explicit Modified. FProduct is not
        // null here, because a wrapper exists only along with a product.
        FProduct->SetProdUniId(nullptr);
        Update(TStateObj::Modified);
    }
    Rebind();
}

void TViewModelProdStock::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
