/*
 * Loads one customer's pending products in a job and keeps them as decorators that FDecors owns.
 * FShown and FForPayment hold plain pointers into FDecors, and each loaded product stands in
 * exactly one of the two. Removing and restoring only pass a pointer from one list to the other.
 * Whatever changes the lists ends in Moved(), which reloads the grid before it tells the
 * listeners, so a handler of ListChanged finds the rows up to date.
 */
#include "ViewModel.PenProdSale.h"

#include "DB.Client.PenProd.h"
#include "DB.Schema.h"
#include "PenProdDecor.h"
#include "Sys.VarSettingsVantor.h"

#include <algorithm>

namespace {

// Reads the view model's shown list in place, so a change to that list must be followed by
// Reload().
class TPenProdSaleRows : public TGridModel {
public:
    TPenProdSaleRows(const std::vector<TPenProdDecor*>& aShown, QObject* aParent)
        : TGridModel(Fields(), aParent), FShown(aShown) {}

    // The order here is the field number that Value() switches on; a column added or moved needs
    // the same change there.
    static QList<TGridField> Fields() {
        const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
        return {
            TGridField(QStringLiteral("ProductCode"), QStringLiteral("Código"), 160),
            TGridField(QStringLiteral("Description"), QStringLiteral("Designação"), 300),
            TGridField(QStringLiteral("Quantity"), QStringLiteral("Qtd. (Uni)"), 120, Qt::AlignRight | Qt::AlignVCenter,
                       TGridFieldKind::Number),
            TGridField(QStringLiteral("Total"), QStringLiteral("Valor Total (%1)").arg(currency), 120,
                       Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Number),
            TGridField(QStringLiteral("Action"), QStringLiteral("Ação"), 100, Qt::AlignCenter, TGridFieldKind::Html, true, gftNone,
                       false),
            TGridField(QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, false),
        };
    }
    int RowCount() const override { return int(FShown.size()); }
    QVariant Value(int aRow, int aField) const override {
        const TPenProdDecor* d = FShown.at(std::size_t(aRow));
        switch (aField) {
        case 0: return d->ProductCode();
        case 1: return d->Description().left(60);
        case 2: return d->Quantity();
        case 3: return d->Total();
        case 4:
            return TViewModelPenProdSale::ActionLink(d->Id(), TSysVarSettingsVantor::GetInstance().GridLinkColor());
        case 5: return d->IsSelected();
        default: return {};
        }
    }

private:
    const std::vector<TPenProdDecor*>& FShown;
};

// Client is declared first so that it is destroyed last, after the list read through it.
struct TPenProdSaleLoad {
    std::unique_ptr<TDBClientPenProd> Client;
    std::unique_ptr<TDBList<TPenProd>> List;
};

}  // namespace

TViewModelPenProdSale::TViewModelPenProdSale(QObject* aParent) : TViewModelBase(aParent) {
    FRows = new TPenProdSaleRows(FShown, this);
}

TViewModelPenProdSale::~TViewModelPenProdSale() = default;

QString TViewModelPenProdSale::ActionLink(qint64 aPenProdId, const QString& aColor) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">Liquidar</font></a>").arg(aPenProdId).arg(aColor.toHtmlEscaped());
}

void TViewModelPenProdSale::GetPenProdForPayment(qint32 aEntityId, const QList<qint64>& aPenProdIdForPaymentList,
                                                 TDoneProc aDone) {
    Tasks().Run(
        QStringLiteral("load"),
        [aEntityId] {
            auto l = std::make_shared<TPenProdSaleLoad>();
            l->Client = std::make_unique<TDBClientPenProd>();
            l->List = l->Client->GetBy(aEntityId, 0);
            return l;
        },
        [this, aEntityId, aPenProdIdForPaymentList, aDone](std::shared_ptr<TPenProdSaleLoad>&& aLoad) {
            // The old decorators must go before FLoaded is replaced, since that may release the
            // products they wrap.
            ClearLists();
            FEntityID = aEntityId;
            FLoaded = aLoad;
            if (aLoad->List) {
                for (TPenProd* p : *aLoad->List) {
                    // Growing FDecors moves the unique_ptrs but not the decorators, so the
                    // pointers taken by get() stay valid. With products 5, 7, 9 and an id list of
                    // 7, FShown gets 5 and 9, FForPayment gets 7.
                    auto& d = FDecors.emplace_back(std::make_unique<TPenProdDecor>(p, nullptr));
                    (aPenProdIdForPaymentList.contains(p->Id()) ? FForPayment : FShown).push_back(d.get());
                }
            }
            FLoadedCount = int(FDecors.size());
            Moved();
            if (aDone) aDone(QString());
        },
        [this, aEntityId, aDone](const QString& aError) {
            // After a failure the entity is still the one asked for, with empty lists.
            ClearLists();
            FEntityID = aEntityId;
            Moved();
            if (aDone) aDone(aError);
        });
}

void TViewModelPenProdSale::Moved() {
    FRows->Reload();
    emit ListChanged();
}

namespace {

// Returns false for an id that is not in aFrom, and the callers then signal nothing. A moved
// product goes to the end: 5, 7, 9 with 5 removed and restored becomes 7, 9, 5.
bool PenProdSaleMove(std::vector<TPenProdDecor*>& aFrom, std::vector<TPenProdDecor*>& aTo, qint64 aId) {
    auto it = std::find_if(aFrom.begin(), aFrom.end(), [aId](const TPenProdDecor* d) { return d->Id() == aId; });
    if (it == aFrom.end()) return false;
    // Copied before the erase, which invalidates the iterator.
    aTo.push_back(*it);
    aFrom.erase(it);
    return true;
}

}  // namespace

void TViewModelPenProdSale::RemovePenProdFromList(qint64 aPenProdId) {
    if (PenProdSaleMove(FShown, FForPayment, aPenProdId)) Moved();
}

void TViewModelPenProdSale::RestorePenProd(qint64 aPenProdId) {
    if (PenProdSaleMove(FForPayment, FShown, aPenProdId)) Moved();
}

void TViewModelPenProdSale::RestoreAllPenProd() {
    if (FForPayment.empty()) return;
    for (TPenProdDecor* d : FForPayment) FShown.push_back(d);
    FForPayment.clear();
    Moved();
}

void TViewModelPenProdSale::ClearPenProd() {
    // Cancelled first, because a load that finished later would fill the lists again.
    Tasks().Cancel(QStringLiteral("load"));
    ClearLists();
    Moved();
}

void TViewModelPenProdSale::ClearLists() {
    // Goes from the users to the owner: the plain pointers, the decorators they point to, then the
    // client behind the products.
    FShown.clear();
    FForPayment.clear();
    FDecors.clear();
    FLoaded.reset();
    FLoadedCount = 0;
}

void TViewModelPenProdSale::ClearEntity() {
    // Set before the lists are cleared, so that a ListChanged handler already reads NoEntity.
    FEntityID = NoEntity;
    ClearPenProd();
}

// Gives 0 for a row outside the shown list, such as the -1 of no selection.
qint64 TViewModelPenProdSale::IdAt(int aRow) const {
    return aRow >= 0 && aRow < int(FShown.size()) ? FShown.at(std::size_t(aRow))->Id() : 0;
}
