#pragma once
// One drink-machine profile in its editor: a new one, one read again by its
// id, its wrapper, the check of its required texts and the save that reads
// it back. Profiles are never deleted here.

#include "Record.Copy.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <functional>
#include <memory>

class TBindSource;
class TDrinkMc;
class TDrinkMcDecor;

class TViewModelDrinkMcCRUD : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelDrinkMcCRUD(QObject* aParent = nullptr);
    ~TViewModelDrinkMcCRUD() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    TDrinkMc* DrinkMc() const { return FDrinkMc.Record; }
    TDrinkMcDecor* DrinkMcDecor() const { return FDecor.get(); }
    TBindSource* pbsDrinkMcDecor() const { return FBind; }

    void NewDrinkMc();
    void SetDrinkMc(const TDrinkMc* aDrinkMc);
    // "Designação" and "Sabores" are required; the numbers may be 0.
    bool ValidateRequiredColunms(QString& aErrorInfo) const;
    void GetDrinkMc(qint64 aId, std::function<void(bool aOk, const QString& aError)> aDone);
    void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone, std::function<void(const QString&)> aFailed);

    void Update(TStateObj aStateObj) override;

private:
    void Bind(TRecordCopy<TDrinkMc> aCopy);
    TRecordCopy<TDrinkMc> FDrinkMc;
    std::unique_ptr<TDrinkMcDecor> FDecor;
    iObserver* FiObserver = nullptr;
    TBindSource* FBind;
};
