/*
 * Collects the plans chosen for a member who is not stored yet. AddNewEntProToList and
 * DeteleEntProToList change the record list, and ReloadEntPro rebuilds the wrappers from it, so a
 * wrapper for an added record appears after the next reload. Copies and wrappers are owned by the
 * garbage collector; the wrapper vector holds plain pointers.
 */
#include "ViewModel.EntProV2.h"

#include "DB.Schema.h"
#include "Ent_ProDecor.h"

TViewModelEntProV2::TViewModelEntProV2(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelEntProV2::~TViewModelEntProV2() = default;

bool TViewModelEntProV2::AddNewEntProToList(const TEnt_Pro* aEnt_Pro) {
    // The copies made below get a member object of their own, so passing one back in is refused
    // too.
    if (!aEnt_Pro || aEnt_Pro->MemberId()) return false;
    if (!FEnt_ProList) FEnt_ProList = std::make_unique<TDBList<TEnt_Pro>>();
    TGarbageCollector& gc = GarbageCollector();
    auto* copy = gc.Add(std::make_unique<TEnt_Pro>());
    copy->SetId(0);
    copy->SetStartOfAgreement(aEnt_Pro->StartOfAgreement());
    copy->SetEndOfAgreement(aEnt_Pro->EndOfAgreement());
    copy->SetCanceled(0);
    copy->SetRecVersion(aEnt_Pro->RecVersion());
    // Product, plan, member and entity objects are created even when the source has none, so these
    // links are not null in a copy.
    auto* product = gc.Add(std::make_unique<TProduct>());
    if (const TProduct* p = aEnt_Pro->ProductId()) {
        product->SetId(p->Id());
        product->SetDescription(p->Description());
    }
    copy->SetProductId(product);
    auto* plan = gc.Add(std::make_unique<TPerProd>());
    if (const TPerProd* p = aEnt_Pro->PerProdId()) {
        plan->SetId(p->Id());
        plan->SetDescription(p->Description());
    }
    copy->SetPerProdId(plan);
    copy->SetMemberId(gc.Add(std::make_unique<TMember>()));
    copy->SetEntityId(gc.Add(std::make_unique<TEntity>()));
    FEnt_ProList->Add(copy);
    return true;
}

bool TViewModelEntProV2::DeteleEntProToList(int aIndex) {
    if (!FEnt_ProList || aIndex < 0 || aIndex >= FEnt_ProList->Count()) return false;
    FEnt_ProList->Remove(FEnt_ProList->At(aIndex));
    // Wrappers follow the record order, so one index serves both. With three records and two
    // wrappers, removing index 2 drops a record and no wrapper.
    if (aIndex < int(FEnt_ProDecorList.size())) FEnt_ProDecorList.erase(FEnt_ProDecorList.begin() + aIndex);
    return true;
}

void TViewModelEntProV2::ReloadEntPro() {
    FEnt_ProDecorList.clear();
    if (!FEnt_ProList) return;
    for (TEnt_Pro* r : *FEnt_ProList) FEnt_ProDecorList.push_back(GarbageCollector().Add(std::make_unique<TEnt_ProDecor>(r, this)));
}

void TViewModelEntProV2::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
