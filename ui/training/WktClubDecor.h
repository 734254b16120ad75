#pragma once
// The wrapper of one club exclusion of an exercise (the exercise is not
// offered in that club): its id, the club's id and name.

#include "Decor.h"

#include <QString>

class TWktClub;

class TWktClubDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(qint64 Id READ Id)
    Q_PROPERTY(qint64 ClubId READ ClubId WRITE SetClubId)
    Q_PROPERTY(QString ClubName READ ClubName WRITE SetClubName)
public:
    TWktClubDecor(TWktClub* aWktClub, iObserver* aObserver);
    ~TWktClubDecor() override;

    TWktClub* WktClub() const { return FWktClub; }
    qint64 Id() const;
    // 0 without a club.
    qint64 ClubId() const;
    // Makes the club reference when it is missing (kept by the wrapper).
    void SetClubId(qint64 aValue);
    // Empty without a club.
    QString ClubName() const;
    // Written only when there is a club.
    void SetClubName(const QString& aValue);

private:
    TWktClub* FWktClub;
    iObserver* FiObserver;
};
