#pragma once
// One video in its editor: a new one (dated now, no category) or one read
// again; its wrapper, the category pick and the save that reads it back.

#include "Record.Copy.h"
#include "ViewModel.Base.h"

#include <functional>
#include <memory>

class TArchGrp;
class TArchive;
class TArchiveDecor;
class TBindSource;
class iObserver;

class TViewModelArchiveCRUD : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelArchiveCRUD(QObject* aParent = nullptr);
    ~TViewModelArchiveCRUD() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    TArchive* Archive() const { return FArchive.Record; }
    TArchiveDecor* ArchiveDecor() const { return FArchiveDecor.get(); }
    TBindSource* pbsArchiveDecor() const { return FBind; }

    void NewArchive();
    void SetArchive(const TArchive* aArchive);
    // The chosen category's id; -9999999 when there is none.
    qint64 GetArchGrpIdCRUD() const;
    // Its title for the picker button (" " without one).
    QString ArchGrpDescCRUD() const;
    void SetArchGrpIdCRUD(const TArchGrp* aArchGrp);
    void GetArchiveID(qint64 aId, std::function<void(bool aOk, const QString& aError)> aDone);
    void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                             std::function<void(const QString&)> aFailed);

signals:
    void ArchiveChanged();

private:
    void Bind(TRecordCopy<TArchive> aCopy);
    TRecordCopy<TArchive> FArchive;
    std::unique_ptr<TArchiveDecor> FArchiveDecor;
    iObserver* FiObserver = nullptr;
    TBindSource* FBind;
};
