/*
 * Edits the associated-product rows of the product handed to SetProduct, directly in that
 * product's list and without writing to the database. Each change that goes through emits
 * RowsChanged for the views and then passes Modified to the observer; a refused one does neither.
 */
#include "ViewModel.ProdAss.h"

#include "DB.Schema.h"

#include <QStringList>

TViewModelProdAss::TViewModelProdAss(QObject* aParent) : TViewModelBase(aParent) {}

void TViewModelProdAss::SetProduct(TProduct* aProduct) {
    FProduct = aProduct;
    emit RowsChanged();
}

QStringList TViewModelProdAss::Descriptions() const {
    QStringList out;
    if (FProduct)
        for (TProdAss* a : FProduct->ProdAssList()) out << (a->ProductIdPA() ? a->ProductIdPA()->Description() : QString());
    return out;
}

bool TViewModelProdAss::AddProdAss(const TOthProd* aOthProd, QString& aErrorMsg) {
    aErrorMsg.clear();
    if (!aOthProd || !FProduct) return false;
    // An unsaved product still has id 0, so the self check applies only once it has a real id.
    if (FProduct->Id() != 0 && aOthProd->Id() == FProduct->Id()) {
        aErrorMsg = SelfAssociated;
        return false;
    }
    for (TProdAss* a : FProduct->ProdAssList())
        if (a->ProductIdPA() && a->ProductIdPA()->Id() == aOthProd->Id()) return false;
    // A copy of what the list shows: the picker's product lives with the picker.
    auto* picked = GarbageCollector().Add(std::make_unique<TOthProd>());
    picked->SetId(aOthProd->Id());
    picked->SetProductCode(aOthProd->ProductCode());
    picked->SetDescription(aOthProd->Description());
    // The collector takes ownership of both new objects; the list gets the plain pointer.
    auto* row = GarbageCollector().Add(std::make_unique<TProdAss>());
    row->SetProductId(FProduct);
    row->SetProductIdPA(picked);
    FProduct->ProdAssList().Add(row);
    emit RowsChanged();
    Update(TStateObj::Modified);
    return true;
}

void TViewModelProdAss::RemoveProdAss(int aIndex) {
    if (!FProduct || aIndex < 0 || aIndex >= FProduct->ProdAssList().Count()) return;
    FProduct->ProdAssList().Remove(FProduct->ProdAssList().At(aIndex));
    emit RowsChanged();
    Update(TStateObj::Modified);
}

void TViewModelProdAss::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
