#pragma once
// One meal of a food diary: the meal, its diary's list (not owned), its
// wrapper bound to the row's controls, and the diary frame as observer.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <memory>

class TBindSource;
class TNutHItm;
class TNutHItmDecor;
template <typename T>
class TDBList;

class TViewModelNutHItm : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelNutHItm(iObserver* aObserver, QObject* aParent = nullptr);
    ~TViewModelNutHItm() override;

    void SetNutHItm(TNutHItm* aNutHItm, TDBList<TNutHItm>* aNutHItmList);
    TNutHItm* NutHItm() const { return FNutHItm; }
    TNutHItmDecor* NutHItmDecor() const { return FNutHItmDecor.get(); }
    TBindSource* pbsNutHItmDecor() const { return FBind; }

    // iObserver: passed on to the diary.
    void Update(TStateObj aStateObj) override;
    bool ValidateRequiredColunms(QString& aErrorInfo) const;
    // Takes the meal out of the diary's list (the first occurrence).
    bool RemoveNutHItm();

private:
    iObserver* FObserver;
    TNutHItm* FNutHItm = nullptr;
    TDBList<TNutHItm>* FNutHItmList = nullptr;
    std::unique_ptr<TNutHItmDecor> FNutHItmDecor;
    TBindSource* FBind;
};
