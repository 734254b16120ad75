#pragma once
// One meal row of a plan's day: the meal, its day's list (not owned), its
// wrapper bound to the row's controls, and the editor's observer.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <memory>

class TBindSource;
class TNutMeal;
class TNutMealDecor;
template <typename T>
class TDBList;

class TViewModelNutMeal : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelNutMeal(iObserver* aObserver, QObject* aParent = nullptr);
    ~TViewModelNutMeal() override;

    void SetNutMeal(TNutMeal* aNutMeal, TDBList<TNutMeal>* aNutMealList);
    TNutMeal* NutMeal() const { return FNutMeal; }
    TNutMealDecor* NutMealDecor() const { return FNutMealDecor.get(); }
    TBindSource* pbsNutMealDecor() const { return FBind; }

    // iObserver: passed on to the editor.
    void Update(TStateObj aStateObj) override;
    bool ValidateRequiredColunms(QString& aErrorInfo) const;
    // Takes the meal out of its day's list (the meal object stays where it lives).
    bool RemoveNutMeal();

private:
    iObserver* FObserver;
    TNutMeal* FNutMeal = nullptr;
    TDBList<TNutMeal>* FNutMealList = nullptr;
    std::unique_ptr<TNutMealDecor> FNutMealDecor;
    TBindSource* FBind;
};
