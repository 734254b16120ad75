#pragma once
// One standard recommendation in its editor: a new one (a new GUID, the
// signed-in nutritionist's when the user is one) or one read again; its
// wrapper, the nutritionist choice and the save that reads it back.

#include "Record.Copy.h"
#include "ViewModel.Base.h"

#include <functional>
#include <memory>

class TBindSource;
class TNutTStd;
class TNutTStdDecor;
class iObserver;

class TViewModelNutTStdCRUD : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelNutTStdCRUD(QObject* aParent = nullptr);
    ~TViewModelNutTStdCRUD() override;

    void SetObserver(iObserver* aObserver) { FObserver = aObserver; }
    TNutTStd* NutTStd() const { return FNutTStd.Record; }
    TNutTStdDecor* NutTStdDecor() const { return FNutTStdDecor.get(); }
    TBindSource* pbsNutTStdDecor() const { return FBind; }

    void NewNutTStd();
    void SetNutTStd(const TNutTStd* aNutTStd);
    void LoadNutTStd(qint64 aId, std::function<void(bool aOk, const QString& aError)> aDone);
    void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone, std::function<void(const QString&)> aFailed);
    // A nutritionist by id and name; the id -9999997 ("Sem nutricionista")
    // empties the link instead of linking to it.
    void SetNutrio(qint64 aId, const QString& aName);
    // The wrapper's nutritionist id; -9999997 without a record or a nutritionist.
    qint64 GetNutrioId() const;
    QString NutrioName() const;

signals:
    void NutTStdChanged();

private:
    void Bind(TRecordCopy<TNutTStd> aCopy);
    TRecordCopy<TNutTStd> FNutTStd;
    std::unique_ptr<TNutTStdDecor> FNutTStdDecor;
    iObserver* FObserver = nullptr;
    TBindSource* FBind;
};
