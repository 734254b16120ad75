#pragma once
// The associated-staff tab's view model: the member's salesman, trainer and
// nutritionist through a wrapper made anew for every member. Picking a staff
// row links that person; the empty first row (or none) clears the link. The
// host hears of every change; nothing is saved here.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

class TBindSource;
class TMember;
class TMemberDecor;
class TNutrioView;
class TSaleManView;
class TTrainerView;

class TViewModelMemberAssocEntities : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    // The id of the empty first row of the lookups; also what the link
    // readers answer while no member is bound.
    static constexpr int NoneId = -9999997;

    explicit TViewModelMemberAssocEntities(QObject* aParent = nullptr);
    ~TViewModelMemberAssocEntities() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    iObserver* Observer() const { return FiObserver; }
    TBindSource* pbsMemberDecor() const { return FBindSource; }
    TMember* Member() const { return FMember; }
    TMemberDecor* MemberDecor() const { return FMemberDecor; }

    void SetMember(TMember* aMember);
    int GetTrainerId() const;
    int GetSaleManId() const;
    int GetNutrioId() const;
    void SetTrainer(const TTrainerView* aView);
    void SetSaleMan(const TSaleManView* aView);
    void SetNutrio(const TNutrioView* aView);
    bool ValidateRequiredColunms(QString& aErrorInfo);
    void Update(TStateObj aStateObj) override;

private:
    enum class TKind { SaleMan, Trainer, Nutrio };
    void SetLink(TKind aKind, qint64 aId, const QString& aName, bool aClear);
    void Rebind();
    TBindSource* FBindSource;
    TMember* FMember = nullptr;
    TMemberDecor* FMemberDecor = nullptr;
    iObserver* FiObserver = nullptr;
};
