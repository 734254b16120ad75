#pragma once
// The pack editors' data: one pack (new, or read with its items), its
// wrapper and one wrapper per item, the plans added or removed, the save
// (read again after) and the delete. TViewModelPackOnlineCRUD
// (ViewModel.PackOnlineCRUD.h) adds what packs sold online need.

#include "PackDecor.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TBindSource;
class TDBClientPack;
class TPack;
class TPerProd;

class TViewModelPackCRUD : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelPackCRUD(QObject* aParent = nullptr);
    ~TViewModelPackCRUD() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    TPack* Pack() const { return FPack; }
    TPackDecor* Decor() const { return FPackDecor.get(); }
    const std::vector<std::unique_ptr<TPackItmDecor>>& Items() const { return FPackItmDecorList; }
    TBindSource* pbsPack() const { return FBind; }

    // A new pack (id 0, not sold online).
    virtual void NewPack();
    void SetPack(TPack* aPack);
    // Reads the pack with its items (in a job); it becomes the pack.
    void GetPack(qint64 aId, std::function<void()> aDone, std::function<void(const QString&)> aFailed);
    // Appends the plan (a copy of its id, name and state); the same plan
    // may be added twice. The item wrappers are rebuilt by ReloadPackItmList.
    void AddPackItm(const TPerProd* aPerProd);
    void RemoveByIndex(int aIndex);
    void ReloadPackItmList();

    // aDone(success, message, wasNew); a saved pack is read again.
    using TSaved = std::function<void(bool, const QString&, bool)>;
    void SaveUpdateAndReload(TSaved aDone, std::function<void(const QString&)> aFailed);
    // aDone(success, message).
    void DeletePack(std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed);
    void CancelBinding();

    void Update(TStateObj aStateObj) override;

signals:
    void ItemsChanged();

protected:
    // The OnlineSelling a save stores.
    virtual int SavedOnlineSelling() const { return 0; }
    TPackItm* AppendItem(const TPerProd* aPerProd, bool aWithClubs);
    TPack* FPack = nullptr;
    std::unique_ptr<TPackDecor> FPackDecor;
    std::vector<std::unique_ptr<TPackItmDecor>> FPackItmDecorList;
    iObserver* FiObserver = nullptr;
    TBindSource* FBind;
    std::vector<std::shared_ptr<TDBClientPack>> FClients;
};
