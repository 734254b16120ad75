#pragma once
// The view model of a member's personal data: binds the member's wrapper
// and sets or clears the profession, title and civil state chosen in lookups.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <QString>

#include <memory>

class TBindSource;
class TCivilSt;
class TJob;
class TMember;
class TMemberDecor;
class TTitle;

class TViewModelMember : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    static constexpr int NoId = -9999997;

    explicit TViewModelMember(QObject* aParent = nullptr);
    ~TViewModelMember() override;

    TBindSource* pbsMemberDecor() const { return FBindSource; }
    TMember* Member() const { return FMember; }
    TMemberDecor* MemberDecor() const { return FMemberDecor.get(); }
    iObserver* Observer() const { return FiObserver; }
    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }

    // A new wrapper over the member (the previous one is released).
    void SetMember(TMember* aMember);
    int GetJobId() const;
    int GetTitleId() const;
    int GetCivilStId() const;
    // A record sets the link's id and text; none clears the link.
    void SetJob(const TJob* aJob);
    void SetTitle(const TTitle* aTitle);
    void SetCivilSt(const TCivilSt* aCivilSt);
    bool ValidateRequiredColunms(QString& aErrorInfo);
    void Update(TStateObj aStateObj) override;

private:
    template <typename TSetter>
    void Change(TSetter aSet);
    TBindSource* FBindSource;
    TMember* FMember = nullptr;
    std::unique_ptr<TMemberDecor> FMemberDecor;
    iObserver* FiObserver = nullptr;
};
