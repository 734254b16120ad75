#pragma once
// The drink-machine profile of a person: the person's wrapper bound to the
// panel "Acesso à máquina", the profile picked into it (a missing link is
// made here), and whether the server holds the drink machine's settings at
// all (the "SrcQuiv" section), which the host asks to show the panel.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <functional>
#include <memory>

class TBindSource;
class TDrinkMc;
class TEntity;
class TEntityDecor;

class TViewModelEntityDrinkMc : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelEntityDrinkMc(QObject* aParent = nullptr);
    ~TViewModelEntityDrinkMc() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    // A new wrapper of aEntity (none: unbound).
    void SetEntity(TEntity* aEntity);
    TEntity* Entity() const { return FEntity; }
    TEntityDecor* EntityDecor() const { return FDecor.get(); }
    TBindSource* pbsEntityDecor() const { return FBind; }
    // The chosen profile's id and designation into the person; Modified to the host.
    void SetDrinkMachineId(const TDrinkMc* aDrinkMc);
    // Asks the server whether the "SrcQuiv" section exists.
    void CheckDrinkMachineSection(std::function<void(bool aExists)> aDone);

    void Update(TStateObj aStateObj) override;

private:
    TEntity* FEntity = nullptr;
    std::unique_ptr<TEntityDecor> FDecor;
    iObserver* FiObserver = nullptr;
    TBindSource* FBind;
};
