#pragma once
// One warehouse in its editor: a new one, one read again by its id, its
// wrapper, the club picked, the check of its required fields and the save
// that reads it back.

#include "Record.Copy.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <functional>
#include <memory>

class TBindSource;
class TClub;
class TWHouse;
class TWHouseDecor;

class TViewModelWhouseCRUD : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    static constexpr qint64 NoId = -9999997;

    explicit TViewModelWhouseCRUD(QObject* aParent = nullptr);
    ~TViewModelWhouseCRUD() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    TWHouse* Whouse() const { return FWhouse.Record; }
    TWHouseDecor* WhouseDecor() const { return FDecor.get(); }
    TBindSource* pbsWhouseDecor() const { return FBind; }

    void NewWhouse();
    void SetWhouse(const TWHouse* aWhouse);
    // A club sets the wrapper's id and name; none removes the club. Modified, then rebound.
    void SetClub(const TClub* aClub);
    // The wrapper's club id; NoId without a wrapper.
    qint64 GetClubId() const;
    // The designation and the club are required.
    bool ValidateRequiredColunms(QString& aErrorInfo) const;
    void GetWhouse(qint64 aId, std::function<void(bool aOk, const QString& aError)> aDone);
    void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone, std::function<void(const QString&)> aFailed);

    void Update(TStateObj aStateObj) override;

private:
    void Bind(TRecordCopy<TWHouse> aCopy);
    TRecordCopy<TWHouse> FWhouse;
    std::unique_ptr<TWHouseDecor> FDecor;
    iObserver* FiObserver = nullptr;
    TBindSource* FBind;
};
