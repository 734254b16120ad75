#include "ViewModel.Member.h"

#include "DB.Schema.h"
#include "MemberDecor.h"
#include "Sys.BindSource.h"

TViewModelMember::TViewModelMember(QObject* aParent) : TViewModelBase(aParent), FBindSource(new TBindSource(this)) {
    FBindSource->SetActive(false);
}

TViewModelMember::~TViewModelMember() { FBindSource->SetDataObject(nullptr); }

void TViewModelMember::SetMember(TMember* aMember) {
    FBindSource->SetActive(false);
    FMember = aMember;
    std::unique_ptr<TMemberDecor> old = std::move(FMemberDecor);
    if (FMember) FMemberDecor = std::make_unique<TMemberDecor>(FMember, this, &GarbageCollector());
    FBindSource->SetDataObject(FMemberDecor.get());
    FBindSource->SetActive(true);
}

int TViewModelMember::GetJobId() const { return FMemberDecor ? FMemberDecor->JobId() : NoId; }
int TViewModelMember::GetTitleId() const { return FMemberDecor ? FMemberDecor->TitleId() : NoId; }
int TViewModelMember::GetCivilStId() const { return FMemberDecor ? FMemberDecor->CivilStId() : NoId; }

template <typename TSetter>
void TViewModelMember::Change(TSetter aSet) {
    if (!FMemberDecor) return;
    FBindSource->SetActive(false);
    aSet();
    Update(TStateObj::Modified);
    FBindSource->SetActive(true);
}

void TViewModelMember::SetJob(const TJob* aJob) {
    Change([&] {
        if (aJob) {
            FMemberDecor->SetJobId(int(aJob->Id()));
            FMemberDecor->SetJobDescription(aJob->Description());
        } else {
            FMember->SetJobId(nullptr);
        }
    });
}

void TViewModelMember::SetTitle(const TTitle* aTitle) {
    Change([&] {
        if (aTitle) {
            FMemberDecor->SetTitleId(int(aTitle->Id()));
            FMemberDecor->SetTitleDescription(aTitle->Description());
        } else {
            FMember->SetTitleId(nullptr);
        }
    });
}

void TViewModelMember::SetCivilSt(const TCivilSt* aCivilSt) {
    Change([&] {
        if (aCivilSt) {
            FMemberDecor->SetCivilStId(int(aCivilSt->Id()));
            FMemberDecor->SetCivilStDescription(aCivilSt->Description());
        } else {
            FMember->SetCivilStId(nullptr);
        }
    });
}

bool TViewModelMember::ValidateRequiredColunms(QString& aErrorInfo) {
    aErrorInfo.clear();
    return !FMemberDecor || FMemberDecor->ValidateRequiredColunms(FMember, aErrorInfo);
}

void TViewModelMember::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
