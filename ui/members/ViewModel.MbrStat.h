#pragma once
// The enrolment panel's view model: the lead source chosen for a new member
// (its id, 0 while none, and its title), bound to the picker's button.

#include "ViewModel.Base.h"

class TBindSource;
class TDBObject;
class TEnumForBinding;
class TStatusRBinding;

class TViewModelMbrStat : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelMbrStat(QObject* aParent = nullptr);
    ~TViewModelMbrStat() override;

    TBindSource* pbsStatusR() const { return FBindSource; }
    TStatusRBinding* StatusR() const { return FStatusR; }
    int GetStatusRId() const;
    // A status reason record; any other record (or none) is ignored.
    void SetStatusR(const TDBObject* aReason);
    void SetStatusR(const TEnumForBinding* aReason);
    void ResetStatusR();

private:
    void Set(int aId, const QString& aDescription);
    TStatusRBinding* FStatusR = nullptr;
    TBindSource* FBindSource = nullptr;
};
