#pragma once
// One closing day in its editor: a new one (today, closed all day, for every
// club) or one read again; its wrapper, the type, schedule and club picks,
// and the save that sends no club link for every club.

#include "Record.Copy.h"
#include "ViewModel.Base.h"

#include <functional>
#include <memory>

class TClosDay;
class TBindSource;
class TClosDayDecor;
class TClub;
class TEnumForBinding;
class iObserver;

class TViewModelClosDayCRUD : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelClosDayCRUD(QObject* aParent = nullptr);
    ~TViewModelClosDayCRUD() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    TClosDay* ClosDay() const { return FClosDay.Record; }
    TClosDayDecor* ClosDayDecor() const { return FClosDayDecor.get(); }
    // The editor's controls bind to the wrapper through it.
    TBindSource* pbsClosDayDecor() const { return FBind; }

    void NewClosDay();
    void SetClosDay(const TClosDay* aClosDay);
    // The pickers' rows; a null pick changes nothing.
    void SetClosDayTy(const TEnumForBinding* aClosDayTy);
    void SetCloseDaySchedule(const TEnumForBinding* aCloseDaySchedule);
    // "Todos os clubes" (-9999999) or a club with no id stands for every club.
    void SetClub(const TClub* aClub);
    // The period shows only while the club is closed ("Encerrado").
    bool PeriodVisible() const;
    bool ValidateRequiredColunms(QString& aErrorInfo) const;

    void GetClosDay(qint64 aId, std::function<void(bool aOk, const QString& aError)> aDone);
    void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                             std::function<void(const QString&)> aFailed);

    // The record as it goes to the server: no club link for every club.
    static void PrepareForSave(TClosDay& aClosDay);

signals:
    void ClosDayChanged();

private:
    void Bind(TRecordCopy<TClosDay> aCopy);
    TRecordCopy<TClosDay> FClosDay;
    std::unique_ptr<TClosDayDecor> FClosDayDecor;
    iObserver* FiObserver = nullptr;
    TBindSource* FBind;
};
