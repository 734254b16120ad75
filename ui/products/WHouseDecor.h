#pragma once
// The observer wrapper of one warehouse (TWHouse) for its editor. Setters of
// the club's fields create a missing club, kept in the wrapper's collector.

#include "Decor.h"

#include <QString>

class TClub;
class TWHouse;

class TWHouseDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(qint64 ClubId READ ClubId WRITE SetClubId)
    Q_PROPERTY(QString ClubName READ ClubName WRITE SetClubName)
public:
    TWHouseDecor(TWHouse* aWHouse, iObserver* aiObserver);
    ~TWHouseDecor() override;

    TWHouse* WHouse() const { return FWHouse; }
    QString Description() const;
    void SetDescription(const QString& aValue);
    // 0 without a club.
    qint64 ClubId() const;
    void SetClubId(qint64 aValue);
    // Empty without a club.
    QString ClubName() const;
    void SetClubName(const QString& aValue);

private:
    TClub* EnsureClub();
    TWHouse* FWHouse;
    iObserver* FiObserver;
};
