#pragma once
// A new member's plan list: copies of the records the plan wizard hands
// over, in the order added, each with its wrapper. The member editor sends
// the list with the new member; nothing is written here.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <memory>
#include <vector>

class TEnt_Pro;
class TEnt_ProDecor;
template <typename T>
class TDBList;

class TViewModelEntProV2 : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelEntProV2(QObject* aParent = nullptr);
    ~TViewModelEntProV2() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    // Nil until the first record is added.
    const TDBList<TEnt_Pro>* Ent_ProList() const { return FEnt_ProList.get(); }
    const std::vector<TEnt_ProDecor*>& Ent_ProDecorList() const { return FEnt_ProDecorList; }

    // Appends a copy of the record (plan, product, dates); a record that
    // already names a member is ignored (false).
    bool AddNewEntProToList(const TEnt_Pro* aEnt_Pro);
    // Removes the record and its wrapper; false without a list or index.
    bool DeteleEntProToList(int aIndex);
    // One new wrapper per record.
    void ReloadEntPro();
    // iObserver: passed on.
    void Update(TStateObj aStateObj) override;

private:
    iObserver* FiObserver = nullptr;
    std::unique_ptr<TDBList<TEnt_Pro>> FEnt_ProList;
    std::vector<TEnt_ProDecor*> FEnt_ProDecorList;
};
