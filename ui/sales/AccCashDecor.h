#pragma once
// The observer wrapper of a cash account (a user's till at a club): name,
// club, user, document series and the "active" flag. Links it creates for a
// pick live in the collector it is given (the view model's).

#include "Decor.h"

class TAccCash;
class TGarbageCollector;

class TAccCashDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(int ClubId READ ClubId WRITE SetClubId)
    Q_PROPERTY(QString ClubName READ ClubName WRITE SetClubName)
    Q_PROPERTY(int UserXId READ UserXId WRITE SetUserXId)
    Q_PROPERTY(QString UserXName READ UserXName WRITE SetUserXName)
    Q_PROPERTY(int DocScStId READ DocScStId WRITE SetDocScStId)
    Q_PROPERTY(QString DocScStDesc READ DocScStDesc WRITE SetDocScStDesc)
    Q_PROPERTY(int Enable READ Enable WRITE SetEnable)
    Q_PROPERTY(bool EnableChecked READ EnableChecked WRITE SetEnableChecked)
public:
    TAccCashDecor(TAccCash* aAccCash, iObserver* aiObserver, TGarbageCollector* aLinks);
    ~TAccCashDecor() override;

    TAccCash* AccCash() const { return FAccCash; }
    QString Description() const;
    void SetDescription(const QString& aValue);
    int ClubId() const;
    void SetClubId(int aValue);
    QString ClubName() const;
    void SetClubName(const QString& aValue);
    int UserXId() const;
    void SetUserXId(int aValue);
    QString UserXName() const;
    void SetUserXName(const QString& aValue);
    int DocScStId() const;
    void SetDocScStId(int aValue);
    QString DocScStDesc() const;
    void SetDocScStDesc(const QString& aValue);
    int Enable() const;
    void SetEnable(int aValue);
    bool EnableChecked() const { return Enable() != 0; }
    void SetEnableChecked(bool aValue) { SetEnable(aValue ? 1 : 0); }
    // Remove the club or user link (the pickers' empty rows).
    void ClearClub();
    void ClearUserX();

private:
    iObserver* FiObserver;
    TAccCash* FAccCash;
    TGarbageCollector* FLinks;
};
