#pragma once
// The class-group editor's data: the group, its wrapper, the check of its
// two required texts before a save, and the save that reads it again.

#include "ClassCatalogue.Records.h"
#include "ClassDtDecor.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include "DB.Client.ClassDt.h"

#include <functional>
#include <memory>

class TBindSource;

class TViewModelClassDtCRUD : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelClassDtCRUD(QObject* aParent = nullptr);
    ~TViewModelClassDtCRUD() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    TClassDt* ClassDt() const { return FRecord.Record(); }
    TClassDtDecor* ClassDtDecor() const { return FDecor.get(); }
    TBindSource* pbsClassDtDecor() const { return FBind; }

    void NewClassDt();
    void GetClassDt(qint64 aId, std::function<void(bool, const QString&)> aDone);
    void SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed);

    // Both texts, trimmed, not empty; else false with "Campos de
    // preenchimento obrigatório: " and the missing captions, one a line.
    bool ValidateRequiredColunms(QString& aErrorInfo) const;
    static bool ValidateRequired(const QString& aDescription, const QString& aShortDesc, QString& aErrorInfo);

    void Update(TStateObj aStateObj) override;

private:
    void Bind(TClassDt* aClassDt);
    TBindSource* FBind;
    iObserver* FiObserver = nullptr;
    std::unique_ptr<TClassDtDecor> FDecor;
    ClassCatalogue::TCatalogueRecord<TClassDt, TDBClientClassDt> FRecord;
};
