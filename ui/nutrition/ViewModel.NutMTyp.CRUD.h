#pragma once
// One meal type in its editor: a new one (the current time rounded to the
// nearest whole hour) or one read again, its wrapper, and the save that
// reads the stored record back.

#include "Record.Copy.h"
#include "ViewModel.Base.h"

#include <functional>
#include <memory>

class TBindSource;
class TNutMTyp;
class TNutMTypDecor;
class TDateTime;
class iObserver;

class TViewModelNutMTypCRUD : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelNutMTypCRUD(QObject* aParent = nullptr);
    ~TViewModelNutMTypCRUD() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    TNutMTyp* NutMTyp() const { return FNutMTyp.Record; }
    TNutMTypDecor* NutMTypDecor() const { return FNutMTypDecor.get(); }
    TBindSource* pbsNutMTypDecor() const { return FBind; }

    // The time a new meal type proposes: the time of day of aNow rounded to
    // the nearest whole hour (23:40 gives 00:00).
    static TDateTime ProposedMealTime(const TDateTime& aNow);

    void NewNutMTyp();
    void SetNutMTyp(const TNutMTyp* aNutMTyp);
    bool ValidateRequiredColunms(QString& aErrorInfo) const;
    void GetNutMTyp(qint64 aId, std::function<void(bool aOk, const QString& aError)> aDone);
    void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                             std::function<void(const QString&)> aFailed);

signals:
    void NutMTypChanged();

private:
    void Bind(TRecordCopy<TNutMTyp> aCopy);
    TRecordCopy<TNutMTyp> FNutMTyp;
    std::unique_ptr<TNutMTypDecor> FNutMTypDecor;
    iObserver* FiObserver = nullptr;
    TBindSource* FBind;
};
