/*
 * Searches the stock rows at or below a threshold and shows them in a grid. The pickers only hold
 * the chosen club and warehouse; GetStockOuts takes its filter as arguments, reads in a job and
 * swaps the result in its callback. FHolder owns the client and the list, FRows points into that
 * list, and the grid model reads FRows by reference, so the three have to change in step.
 */
#include "ViewModel.StockOutSearch.h"

#include "DB.Client.Prod_Wh.h"
#include "DB.Schema.h"
#include "Grid.Model.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"

namespace {

// The order is that of the fields in the TRowsModel constructor, since Value gets the field as an
// index.
enum TStockOutField { sofLink, sofProduct, sofWarehouse, sofClub, sofStock };

}  // namespace

struct TViewModelStockOutSearch::THolder {
    std::unique_ptr<TDBClientProd_Wh> Client;
    // Declared after Client, so it is destroyed first.
    std::unique_ptr<TDBList<TProd_Wh>> List;
};

class TViewModelStockOutSearch::TRowsModel : public TGridModel {
public:
    // aRows is kept by reference: later changes to the list are seen without a copy, but the model
    // needs a Reload after each of them.
    TRowsModel(const QList<TProd_Wh*>& aRows, QObject* aParent)
        : TGridModel({TGridField(QStringLiteral("IdLink"), QString::fromUtf8("Código"), 130, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html),
                      TGridField(QStringLiteral("ProductId.Description"), QString::fromUtf8("Descrição"), 300),
                      TGridField(QStringLiteral("WhouseId.Description"), QString::fromUtf8("Armazém"), 200),
                      TGridField(QStringLiteral("WhouseId.ClubId.Name"), QStringLiteral("Clube"), 200),
                      [] {
                          // Built in a lambda because Format is set after construction, which an
                          // initializer list has no room for.
                          TGridField f(QStringLiteral("Stock"), QStringLiteral("Stock"), 110, Qt::AlignRight | Qt::AlignVCenter,
                                       TGridFieldKind::Number);
                          f.Format = QStringLiteral("#,##0.00");
                          return f;
                      }()},
                     aParent),
          FRows(aRows) {}
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override {
        const TProd_Wh* r = FRows.at(aRow);
        const TProduct* p = r->ProductId();
        const TWHouse* w = r->WhouseId();
        switch (aField) {
        // A row may lack its product or warehouse, and a warehouse its club; the cell is then
        // empty.
        case sofLink: return p ? LinkCell(p->Id(), p->ProductCode(), TSysVarSettingsVantor::GetInstance().GridLinkColor()) : QString();
        case sofProduct: return p ? p->Description() : QString();
        case sofWarehouse: return w ? w->Description() : QString();
        case sofClub: return w && w->ClubId() ? w->ClubId()->Name() : QString();
        case sofStock: return r->Stock();
        }
        return {};
    }

private:
    const QList<TProd_Wh*>& FRows;
};

TViewModelStockOutSearch::TViewModelStockOutSearch(QObject* aParent) : TViewModelBase(aParent), FModel(new TRowsModel(FRows, this)) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    FClub = {settings.ClubId(), settings.ClubName()};
}

TViewModelStockOutSearch::~TViewModelStockOutSearch() { FRows.clear(); }

QString TViewModelStockOutSearch::CountText(int aCount) { return QStringLiteral("%1 Produtos").arg(aCount); }

QString TViewModelStockOutSearch::LinkCell(qint64 aId, const QString& aCode, const QString& aColor) {
    // Both texts go in through one arg call, so a code that contains %2 is not taken for a
    // placeholder. A code A&B is written as A&amp;B.
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>").arg(aId).arg(aColor.toHtmlEscaped(), aCode.toHtmlEscaped());
}

void TViewModelStockOutSearch::SetClub(qint32 aId, const QString& aText) {
    FClub = {aId, aId == All ? QStringLiteral("Todos") : aText};
    emit PickersChanged();
}

void TViewModelStockOutSearch::SetWHouse(qint32 aId, const QString& aText) {
    FWhouse = {aId, aId == All ? QStringLiteral("Todos") : aText};
    emit PickersChanged();
}

void TViewModelStockOutSearch::SetClub(const TClub* aClub) {
    if (aClub) SetClub(qint32(aClub->Id()), aClub->Name());
}

void TViewModelStockOutSearch::SetWHouse(const TWHouse* aWhouse) {
    if (aWhouse) SetWHouse(qint32(aWhouse->Id()), aWhouse->Description());
}

TGridModel* TViewModelStockOutSearch::Rows() const { return FModel; }

TOthProd* TViewModelStockOutSearch::GetStockOutForOpen(const TProd_Wh* aProd_Wh) {
    if (!aProd_Wh || !aProd_Wh->ProductId()) return nullptr;
    auto* p = GarbageCollector().Add(std::make_unique<TOthProd>());
    p->SetId(aProd_Wh->ProductId()->Id());
    return p;
}

void TViewModelStockOutSearch::GetStockOuts(qint32 aClubId, qint32 aWHouseId, double aStock, TDone aDone) {
    // Stored for LastSent; the job gets a copy, so a newer search does not alter its filter.
    FSent = {aClubId, aWHouseId, aStock};
    const TSent s = FSent;
    Tasks().Run(
        QStringLiteral("search"),
        [s] {
            auto h = std::make_shared<THolder>();
            h->Client = std::make_unique<TDBClientProd_Wh>();
            // The client takes the warehouse before the club, the reverse of this method's
            // arguments.
            h->List = h->Client->GetStockOuts(s.WHouseId, s.ClubId, s.Stock);
            return h;
        },
        [this, aDone](std::shared_ptr<THolder>&& h) {
            // The pointers are dropped before the old holder goes, and the grid reloads once FRows
            // is filled from the new one.
            FRows.clear();
            FHolder = std::move(h);
            if (FHolder->List)
                for (TProd_Wh* r : *FHolder->List) FRows << r;
            FModel->Reload();
            if (aDone) aDone(true, QString());
        },
        [this, aDone](const QString& aError) {
            // A failed search empties the grid too, and the holder is released only after the
            // reload.
            FRows.clear();
            FModel->Reload();
            FHolder.reset();
            if (aDone) aDone(false, aError);
        });
}
