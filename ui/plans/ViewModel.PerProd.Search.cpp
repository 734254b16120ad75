/*
 * Reads the plans a picker offers and turns the user's choice into new plan objects. A load runs
 * as a job, then its answer fills one list of plan pointers and, in the same order, the rows of
 * the pick model, so a row's source index is also an index into the plan list. Both selection
 * methods rely on that shared order and return copies.
 */
#include "ViewModel.PerProd.Search.h"

#include "DB.Client.PerProd.h"
#include "DB.Schema.h"

namespace {
// Carries the client back together with its list, so both outlive the job that made them.
struct TPickerLoad {
    std::shared_ptr<TDBClientPerProd> Client;
    std::shared_ptr<TDBList<TPerProd>> List;
};
}  // namespace

TViewModelPerProdSearch::TViewModelPerProdSearch(QObject* aParent) : TViewModelBase(aParent), FRows(new TPickListModel(this)) {}

TViewModelPerProdSearch::~TViewModelPerProdSearch() = default;

void TViewModelPerProdSearch::GetAllPerProd(qint32 aClubId, bool aConfigForPack, std::function<void()> aDone,
                                            std::function<void(const QString&)> aFailed) {
    Tasks().Run(
        QStringLiteral("load"),
        [aClubId, aConfigForPack] {
            TPickerLoad l;
            l.Client = std::make_shared<TDBClientPerProd>();
            l.List = aConfigForPack ? l.Client->GetAllPerProdWithClubs() : l.Client->GetAllByClub(false, aClubId);
            return l;
        },
        [this, aConfigForPack, aDone](TPickerLoad&& aLoad) {
            // The pointers go first: they refer to the collector's row and to the former server
            // list, which the next lines release.
            FPerProdList.clear();
            GarbageCollector().Empty();
            FDBClientPerProd = aLoad.Client;
            FServerList = aLoad.List;
            if (!aConfigForPack) {
                // The collector owns this row, as it is not part of the server's list. It shifts
                // the others by one: with three plans, index 0 is this row and index 2 the second
                // plan.
                auto* none = GarbageCollector().Add(std::make_unique<TPerProd>());
                none->SetId(NotDefinedId);
                none->SetDescription(NotDefinedText);
                FPerProdList << none;
            }
            if (FServerList)
                for (TPerProd* p : *FServerList) FPerProdList << p;
            QList<TPickListModel::TItem> items;
            for (const TPerProd* p : FPerProdList) items << TPickListModel::TItem{p->Id(), p->Description()};
            FRows->SetCheckable(aConfigForPack);
            FRows->SetItems(items);
            FLoaded = true;
            if (aDone) aDone();
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

TDBOwnedList<TPerProd> TViewModelPerProdSearch::FavouriteSelection(int aTag) const {
    TObjectArena arena;
    auto list = std::make_unique<TDBList<TPerProd>>();
    if (aTag >= 0 && aTag < FPerProdList.size()) {
        const TPerProd* row = FPerProdList.at(aTag);
        if (row->Id() != NotDefinedId) {
            auto* p = arena.Make<TPerProd>();
            p->SetId(row->Id());
            p->SetDescription(row->Description());
            list->Add(p);
        }
    }
    return TDBOwnedList<TPerProd>(std::move(arena), std::move(list));
}

TDBOwnedList<TPerProd> TViewModelPerProdSearch::PackSelection() const {
    TObjectArena arena;
    auto list = std::make_unique<TDBList<TPerProd>>();
    for (int source : FRows->CheckedSources()) {
        // An index past the current plan list is skipped rather than read.
        if (source >= FPerProdList.size()) continue;
        const TPerProd* row = FPerProdList.at(source);
        auto* p = arena.Make<TPerProd>();
        p->SetId(row->Id());
        p->SetDescription(row->Description());
        p->SetEnabled(row->Enabled());
        for (const TProdClu* availability : row->ProdCluList()) {
            auto* copy = arena.Make<TProdClu>();
            copy->SetId(availability->Id());
            // A row without a club still gets an empty club object, so the copy's club link is set
            // either way.
            auto* club = arena.Make<TClub>();
            if (const TClub* c = availability->ClubId()) {
                club->SetId(c->Id());
                club->SetName(c->Name());
            }
            copy->SetClubId(club);
            // A bare product with the plan's id serves as the link back, so the copy holds no
            // pointer into the loaded list.
            auto* product = arena.Make<TProduct>();
            product->SetId(row->Id());
            copy->SetProductId(product);
            p->ProdCluList().Add(copy);
        }
        list->Add(p);
    }
    return TDBOwnedList<TPerProd>(std::move(arena), std::move(list));
}
