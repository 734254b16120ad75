/*
 * Wraps a member in a decorator for the bound fields and changes the customer that stands as its
 * invoice holder. SetMember has to come first: without a member the holder can't be set and no
 * aggregates are asked for. The customers billed to one holder are kept by an inner billing view
 * model, which has a task runner of its own.
 */
#include "ViewModel.CustomBIV2.h"

#include "CustomBIDecor.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.BindSource.h"
#include "ViewModel.EntDoc.h"

TViewModelCustomBIV2::TViewModelCustomBIV2(QObject* aParent)
    : TViewModelBase(aParent), FBind(new TBindSource(this)), FAggregates(new TViewModelEntDoc(this)) {
    FBind->SetActive(false);
}

TViewModelCustomBIV2::~TViewModelCustomBIV2() { FBind->SetDataObject(nullptr); }

TCustomBiGroupModel* TViewModelCustomBIV2::pbsCustomBiGroup() const { return FAggregates->pbsCustomBiGroup(); }

TTaskRunner& TViewModelCustomBIV2::AggregateTasks() { return FAggregates->Tasks(); }

void TViewModelCustomBIV2::SetMember(TMember* aMember) {
    FBind->SetActive(false);
    FMember = aMember;
    // The old decorator lives to the end of the method, so the source already has the new one when
    // it is destroyed.
    std::unique_ptr<TCustomBIDecor> old = std::move(FDecor);
    if (FMember) FDecor = std::make_unique<TCustomBIDecor>(FMember, this, &GarbageCollector());
    FBind->SetDataObject(FDecor.get());
    FBind->SetActive(true);
}

bool TViewModelCustomBIV2::HasHolder() const { return FMember && FMember->CustomIdBi(); }

void TViewModelCustomBIV2::SetCustomIdBi(const TDBObject* aEntity) {
    if (!FMember || !FDecor) return;
    FBind->SetActive(false);
    if (!aEntity) {
        // Removing a holder that isn't there reports no change.
        if (FMember->CustomIdBi()) {
            FMember->SetCustomIdBi(nullptr);
            Update(TStateObj::Modified);
        }
    } else if (const auto* c = dynamic_cast<const TCustom*>(aEntity)) {
        FDecor->SetCustomIdBICod(c->CustomCod());
        FDecor->SetCustomIdBI(int(c->Id()));
        FDecor->SetCustomIdBIName(c->Name());
    } else if (const auto* v = dynamic_cast<const TCustomView*>(aEntity)) {
        FDecor->SetCustomIdBICod(v->CustomCod());
        FDecor->SetCustomIdBI(int(v->Id()));
        FDecor->SetCustomIdBIName(v->Name());
    }
    FBind->SetDataObject(FDecor.get());
    FBind->SetActive(true);
}

void TViewModelCustomBIV2::GetAllCustomerAggregates(std::function<void(bool)> aDone) {
    if (!FMember) return;
    const qint32 self = qint32(FMember->Id());
    // A member without a holder counts as its own: member 12 asks for (12, 12), or for (12, 40)
    // when customer 40 is the holder.
    const qint32 holder = FMember->CustomIdBi() ? qint32(FMember->CustomIdBi()->Id()) : self;
    FAggregates->GetAllCustomerAggregates(self, holder, std::move(aDone));
}

void TViewModelCustomBIV2::SetCustomerAggregates() { FAggregates->SetCustomerAggregates(); }

int TViewModelCustomBIV2::CustomerAggregateCount() const { return FAggregates->CustomerAggregateCount(); }

bool TViewModelCustomBIV2::IsGroupCustumOwner(int aListIndex) const { return FAggregates->IsGroupCustumOwner(aListIndex); }

void TViewModelCustomBIV2::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
