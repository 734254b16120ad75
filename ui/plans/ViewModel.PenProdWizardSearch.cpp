/*
 * Reads a club's products in a task, fills a pick list with them and builds one pending product
 * from a chosen id. The garbage collector owns that product and its linked records, so each new
 * product list destroys them and resets the pointers. NewPenProd takes the price from the list
 * held at that moment, so a list has to be in place first for a price other than 0.
 * ApplyQuantityAndPrice then changes the product made last.
 */
#include "ViewModel.PenProdWizardSearch.h"

#include "DB.Client.OthProd.h"
#include "DB.Schema.h"
#include "Sys.DateTime.h"

#include <QLocale>

namespace {
// Carries the client along with the list it returned, so that the view model can keep both.
struct TOthProdLoad {
    std::shared_ptr<TDBClientOthProd> Client;
    std::shared_ptr<TDBList<TOthProd>> List;
};

double PenWizardTextNumber(const QString& aText) {
    QString t = aText.trimmed();
    // The locale is tried first; if it refuses "2,5", the comma becomes a point and the second try
    // gives 2.5.
    if (t.isEmpty()) return 0;
    bool ok = false;
    double v = QLocale().toDouble(t, &ok);
    if (!ok) v = t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v : 0;
}
}  // namespace

TViewModelPenProdWizardSearch::TViewModelPenProdWizardSearch(QObject* aParent)
    : TViewModelBase(aParent), FProdList(new TPickListModel(this)) {}

TViewModelPenProdWizardSearch::~TViewModelPenProdWizardSearch() = default;

void TViewModelPenProdWizardSearch::GetAllOthProd(qint32 aClubId, std::function<void()> aDone, std::function<void(const QString&)> aFailed) {
    Tasks().Run(
        QStringLiteral("load"),
        [aClubId] {
            TOthProdLoad l;
            l.Client = std::make_shared<TDBClientOthProd>();
            l.List = l.Client->GetAllOthProd(false, true, aClubId);
            return l;
        },
        [this, aDone](TOthProdLoad&& aLoad) {
            // Both pointers are reset here because their targets go: the pending product with the
            // collector, the chosen product with the old list.
            FPenProd = nullptr;
            FOthProd = nullptr;
            GarbageCollector().Empty();
            FDBClientOthProd = aLoad.Client;
            FOthProdList = aLoad.List;
            QList<TPickListModel::TItem> items;
            if (FOthProdList)
                for (TOthProd* p : *FOthProdList) items << TPickListModel::TItem{p->Id(), p->Description()};
            FProdList->SetItems(items);
            if (aDone) aDone();
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

void TViewModelPenProdWizardSearch::SetOthProdList(std::shared_ptr<TDBClientOthProd> aClient, std::unique_ptr<TDBList<TOthProd>> aList) {
    FPenProd = nullptr;
    FOthProd = nullptr;
    GarbageCollector().Empty();
    FDBClientOthProd = std::move(aClient);
    FOthProdList = std::move(aList);
    QList<TPickListModel::TItem> items;
    if (FOthProdList)
        for (TOthProd* p : *FOthProdList) items << TPickListModel::TItem{p->Id(), p->Description()};
    FProdList->SetItems(items);
}

TPenProd* TViewModelPenProdWizardSearch::NewPenProd(qint64 aOthProdId, qint64 aUserXId, qint32 aClubId) {
    double price = 0;
    // The loop does not stop at a match, so with duplicate ids the last one sets the price.
    if (FOthProdList)
        for (const TOthProd* p : *FOthProdList)
            if (p->Id() == aOthProdId) price = p->SalePrice();
    TGarbageCollector& gc = GarbageCollector();
    auto* pen = gc.Add(std::make_unique<TPenProd>());
    pen->SetId(0);
    pen->SetQuantity(1);
    pen->SetUnitPrice(price);
    pen->SetDeliveryDate(TDateTime::Now());
    pen->SetPenProdStatusId(0);
    pen->SetGuid(PlansKit::NewGuid());
    // The linked records carry an id and nothing else; the collector owns them too.
    auto* member = gc.Add(std::make_unique<TMember>());
    member->SetId(FEntityId);
    pen->SetMemberId(member);
    auto* product = gc.Add(std::make_unique<TOthProd>());
    product->SetId(aOthProdId);
    pen->SetOthProdId(product);
    auto* user = gc.Add(std::make_unique<TUserX>());
    user->SetId(aUserXId);
    pen->SetUserXId(user);
    auto* club = gc.Add(std::make_unique<TClub>());
    club->SetId(aClubId);
    pen->SetClubId(club);
    // A product made earlier stays in the collector until the next list arrives; only this pointer
    // moves on.
    FPenProd = pen;
    return pen;
}

void TViewModelPenProdWizardSearch::SetOthProd(qint64 aId) {
    if (!FOthProdList) return;
    // An id that is not listed leaves the earlier choice in place.
    for (TOthProd* p : *FOthProdList)
        if (p->Id() == aId) {
            FOthProd = p;
            return;
        }
}

void TViewModelPenProdWizardSearch::ApplyQuantityAndPrice(double aQuantity, double aUnitPrice) {
    if (!FPenProd) return;
    FPenProd->SetQuantity(PlansKit::Cents(aQuantity));
    FPenProd->SetUnitPrice(PlansKit::Cents(aUnitPrice));
}

double TViewModelPenProdWizardSearch::TotalOf(const QString& aQuantity, const QString& aUnitPrice) {
    // The product is not rounded: 1.5 times 2.25 gives 3.375.
    return PenWizardTextNumber(aQuantity) * PenWizardTextNumber(aUnitPrice);
}
