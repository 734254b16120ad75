#pragma once
// The observer wrapper of a closing day: its texts, its period as separate
// date and time values (each keeps the other part), the type and the club's
// schedule with their texts, and the club ("Todos os Clubes" without one).

#include "Decor.h"

#include <QDateTime>

class TClosDay;

class TClosDayDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(QDateTime StartClosed READ StartClosed WRITE SetStartClosed)
    Q_PROPERTY(QDateTime EndClosed READ EndClosed WRITE SetEndClosed)
    Q_PROPERTY(QDateTime StartClosedTime READ StartClosedTime WRITE SetStartClosedTime)
    Q_PROPERTY(QDateTime EndClosedTime READ EndClosedTime WRITE SetEndClosedTime)
    Q_PROPERTY(int Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(int CloseTyId READ CloseTyId WRITE SetCloseTyId)
    Q_PROPERTY(qint64 ClubId READ ClubId WRITE SetClubId)
    Q_PROPERTY(QString CloseTyDesc READ CloseTyDesc)
    Q_PROPERTY(QString ClubName READ ClubName WRITE SetClubName)
    Q_PROPERTY(QString EnabledDesc READ EnabledDesc)
public:
    TClosDayDecor(TClosDay* aClosDay, iObserver* aiObserver);
    ~TClosDayDecor() override;

    TClosDay* ClosDay() const { return FClosDay; }
    QString Description() const;
    void SetDescription(const QString& aValue);
    QDateTime StartClosed() const;
    // Takes the date of the value, keeps the time of day.
    void SetStartClosed(const QDateTime& aValue);
    QDateTime EndClosed() const;
    // Takes the date of the value, keeps the time of day.
    void SetEndClosed(const QDateTime& aValue);
    QDateTime StartClosedTime() const;
    // Takes the time of day of the value, keeps the date.
    void SetStartClosedTime(const QDateTime& aValue);
    QDateTime EndClosedTime() const;
    // Takes the time of day of the value, keeps the date.
    void SetEndClosedTime(const QDateTime& aValue);
    int Enabled() const;
    void SetEnabled(int aValue);
    int CloseTyId() const;
    void SetCloseTyId(int aValue);
    qint64 ClubId() const;
    void SetClubId(qint64 aValue);
    QString CloseTyDesc() const;
    QString ClubName() const;
    void SetClubName(const QString& aValue);
    QString EnabledDesc() const;
    // No club link: the closing day holds for every club.
    void ClearClub();

private:
    void EnsureClub();
    iObserver* FiObserver;
    TClosDay* FClosDay;
};
