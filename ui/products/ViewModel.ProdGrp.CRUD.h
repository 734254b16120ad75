#pragma once
// One sub-family in its editor: a new one (with an empty family) or one read
// again with its family, its wrapper, the family picked, and the save that
// reads it back.

#include "Record.Copy.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <functional>
#include <memory>

class TBindSource;
class TProdGrp;
class TProdGrpDecor;
class TProdGT;

class TViewModelProdGrpCRUD : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelProdGrpCRUD(QObject* aParent = nullptr);
    ~TViewModelProdGrpCRUD() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    TProdGrp* ProdGrp() const { return FProdGrp.Record; }
    TProdGrpDecor* ProdGrpDecor() const { return FProdGrpDecor.get(); }
    TBindSource* pbsProdGrp() const { return FBind; }

    void NewProdGrp();
    void SetProdGrp(const TProdGrp* aProdGrp);
    // The family into the sub-family (none clears it); Modified, then rebound.
    void SetProdGT(const TProdGT* aProdGT);
    void GetProdGrp(qint64 aId, std::function<void(bool aOk, const QString& aError)> aDone);
    void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                             std::function<void(const QString&)> aFailed);

    void Update(TStateObj aStateObj) override;

signals:
    void ProdGrpChanged();

private:
    void Bind(TRecordCopy<TProdGrp> aCopy);
    TRecordCopy<TProdGrp> FProdGrp;
    std::unique_ptr<TProdGrpDecor> FProdGrpDecor;
    iObserver* FiObserver = nullptr;
    TBindSource* FBind;
};
