#include "ViewModel.MemberAssocEntities.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "MemberDecor.h"
#include "Sys.BindSource.h"

TViewModelMemberAssocEntities::TViewModelMemberAssocEntities(QObject* aParent)
    : TViewModelBase(aParent), FBindSource(new TBindSource(this)) {}

TViewModelMemberAssocEntities::~TViewModelMemberAssocEntities() = default;

void TViewModelMemberAssocEntities::SetMember(TMember* aMember) {
    FBindSource->SetActive(false);
    FMember = aMember;
    FMemberDecor = aMember ? GarbageCollector().Add(std::make_unique<TMemberDecor>(aMember, this, &GarbageCollector())) : nullptr;
    Rebind();
}

void TViewModelMemberAssocEntities::Rebind() {
    FBindSource->SetActive(false);
    FBindSource->SetDataObject(FMemberDecor);
    FBindSource->SetActive(true);
}

int TViewModelMemberAssocEntities::GetTrainerId() const { return FMemberDecor ? FMemberDecor->TrainerId() : NoneId; }
int TViewModelMemberAssocEntities::GetSaleManId() const { return FMemberDecor ? FMemberDecor->SalesManId() : NoneId; }
int TViewModelMemberAssocEntities::GetNutrioId() const { return FMemberDecor ? FMemberDecor->NutrioId() : NoneId; }

void TViewModelMemberAssocEntities::SetLink(TKind aKind, qint64 aId, const QString& aName, bool aClear) {
    if (!FMemberDecor) return;
    FBindSource->SetActive(false);
    if (aClear) {
        switch (aKind) {
        case TKind::SaleMan: FMember->SetSaleManId(nullptr); break;
        case TKind::Trainer: FMember->SetTrainerId(nullptr); break;
        case TKind::Nutrio: FMember->SetNutrioId(nullptr); break;
        }
    } else {
        switch (aKind) {
        case TKind::SaleMan:
            FMemberDecor->SetSalesManId(int(aId));
            FMemberDecor->SetSalesManName(aName);
            break;
        case TKind::Trainer:
            FMemberDecor->SetTrainerId(int(aId));
            FMemberDecor->SetTrainerName(aName);
            break;
        case TKind::Nutrio:
            FMemberDecor->SetNutrioId(int(aId));
            FMemberDecor->SetNutrioName(aName);
            break;
        }
    }
    Update(TStateObj::Modified);
    Rebind();
}

void TViewModelMemberAssocEntities::SetTrainer(const TTrainerView* aView) {
    SetLink(TKind::Trainer, aView ? aView->Id() : 0, aView ? aView->Name() : QString(), !aView || aView->Id() == NoneId);
}

void TViewModelMemberAssocEntities::SetSaleMan(const TSaleManView* aView) {
    SetLink(TKind::SaleMan, aView ? aView->Id() : 0, aView ? aView->Name() : QString(), !aView || aView->Id() == NoneId);
}

void TViewModelMemberAssocEntities::SetNutrio(const TNutrioView* aView) {
    SetLink(TKind::Nutrio, aView ? aView->Id() : 0, aView ? aView->Name() : QString(), !aView || aView->Id() == NoneId);
}

bool TViewModelMemberAssocEntities::ValidateRequiredColunms(QString& aErrorInfo) {
    return !FMemberDecor || FMemberDecor->ValidateRequiredColunms(FMember, aErrorInfo);
}

void TViewModelMemberAssocEntities::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
