#pragma once
// One video category in its editor: a new one (the new colour, no name) or
// one read again; its wrapper and the save that reads it back.

#include "Record.Copy.h"
#include "ViewModel.Base.h"

#include <functional>
#include <memory>

class TArchGrp;
class TArchGrpDecor;
class TBindSource;
class iObserver;

class TViewModelArchGrpCRUD : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelArchGrpCRUD(QObject* aParent = nullptr);
    ~TViewModelArchGrpCRUD() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    TArchGrp* ArchGrp() const { return FArchGrp.Record; }
    TArchGrpDecor* ArchGrpDecor() const { return FArchGrpDecor.get(); }
    TBindSource* pbsArchGrpDecor() const { return FBind; }

    void NewArchGrp();
    void SetArchGrp(const TArchGrp* aArchGrp);
    void GetArchGrpID(qint64 aId, std::function<void(bool aOk, const QString& aError)> aDone);
    void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                             std::function<void(const QString&)> aFailed);

signals:
    void ArchGrpChanged();

private:
    void Bind(TRecordCopy<TArchGrp> aCopy);
    TRecordCopy<TArchGrp> FArchGrp;
    std::unique_ptr<TArchGrpDecor> FArchGrpDecor;
    iObserver* FiObserver = nullptr;
    TBindSource* FBind;
};
