#pragma once
// The schedule-type editor's data: the type (new ones visible in the member
// app), its wrapper, the save that reads it again, and the question asked
// before a save, which says which way the app's visibility goes.

#include "ClassCatalogue.Records.h"
#include "ClassTpDecor.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include "DB.Client.ClassTp.h"

#include <functional>
#include <memory>

class TBindSource;

class TViewModelClassTpCRUD : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    // The designation's column.
    static constexpr int DescriptionLength = 20;

    explicit TViewModelClassTpCRUD(QObject* aParent = nullptr);
    ~TViewModelClassTpCRUD() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    TClassTp* ClassTp() const { return FRecord.Record(); }
    TClassTpDecor* ClassTpDecor() const { return FDecor.get(); }
    TBindSource* pbsClassTpDecor() const { return FBind; }

    void NewClassTp();
    void GetClassTp(qint64 aId, std::function<void(bool, const QString&)> aDone);
    void SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed);

    // The text of the question before a save, by the flag being saved.
    static QString SaveQuestion(int aEnable);

    void Update(TStateObj aStateObj) override;

private:
    void Bind(TClassTp* aClassTp);
    TBindSource* FBind;
    iObserver* FiObserver = nullptr;
    std::unique_ptr<TClassTpDecor> FDecor;
    ClassCatalogue::TCatalogueRecord<TClassTp, TDBClientClassTp> FRecord;
};
