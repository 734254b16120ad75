#pragma once
// The invoice holder of a member: itself, or another customer (a member or
// a company) in whose name its next invoices are issued; and the customers
// billed to one holder, with a mark on the holder itself. Nothing is saved
// here: the member editor saves the member.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <functional>
#include <memory>

class TBindSource;
class TCustomBIDecor;
class TCustomBiGroupModel;
class TDBObject;
class TMember;
class TViewModelEntDoc;

class TViewModelCustomBIV2 : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelCustomBIV2(QObject* aParent = nullptr);
    ~TViewModelCustomBIV2() override;

    TBindSource* pbsCustomBIDecor() const { return FBind; }
    TCustomBiGroupModel* pbsCustomBiGroup() const;
    TMember* Member() const { return FMember; }
    TCustomBIDecor* CustomBIDecor() const { return FDecor.get(); }
    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    // The aggregates' jobs run on this runner too.
    TTaskRunner& AggregateTasks();

    void SetMember(TMember* aMember);
    // A member, company or customer row becomes the holder; other records
    // change nothing. Null removes the holder.
    void SetCustomIdBi(const TDBObject* aEntity);
    void ClearCustomIdBi() { SetCustomIdBi(nullptr); }
    bool HasHolder() const;
    // The customers billed to the member's holder (or to itself).
    void GetAllCustomerAggregates(std::function<void(bool)> aDone);
    void SetCustomerAggregates();
    int CustomerAggregateCount() const;
    bool IsGroupCustumOwner(int aListIndex) const;

    void Update(TStateObj aStateObj) override;

private:
    TBindSource* FBind;
    TMember* FMember = nullptr;
    std::unique_ptr<TCustomBIDecor> FDecor;
    iObserver* FiObserver = nullptr;
    // The billing view model keeps the aggregates' list and its rules.
    TViewModelEntDoc* FAggregates;
};
