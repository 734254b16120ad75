#include "ViewModel.Reference.CRUD.h"

#include "DB.Object.h"
#include "Sys.BindSource.h"
#include "Sys.Validation.h"

TViewModelReferenceCRUD::TViewModelReferenceCRUD(QObject* aParent) : TViewModelBase(aParent), FBind(new TBindSource(this)) {}

TViewModelReferenceCRUD::~TViewModelReferenceCRUD() { Detach(); }

bool TViewModelReferenceCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    aErrorInfo.clear();
    TDBObject* r = Record();
    if (!r) return false;
    return TSysValidation::ValidateRequiredColunms(r, aErrorInfo);
}

void TViewModelReferenceCRUD::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}

void TViewModelReferenceCRUD::Detach() {
    FBind->SetActive(false);
    FBind->SetDataObject(nullptr);
    FDecor.reset();
}

void TViewModelReferenceCRUD::Attach(std::unique_ptr<TDecor> aDecor) {
    FDecor = std::move(aDecor);
    if (FDecor) {
        FBind->SetDataObject(FDecor.get());
        FBind->SetActive(true);
    }
    emit RecordChanged();
}

void TViewModelReferenceCRUD::Changed() {
    if (FDecor) FDecor->EntityChanged();
    emit RecordChanged();
}
