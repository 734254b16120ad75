#pragma once
// The wrapper of one weekly window of an access device: its weekday and
// times, the weekday's text and the row's line ("segunda: 08:00:00->22:00:00").
// Writes keep the wrapper's state (the schedule panel reports its own changes).

#include "Decor.h"

#include <QTime>

class TSchADev;

class TSchADevDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(qint64 Id READ Id)
    Q_PROPERTY(qint64 DayWkID READ DayWkID WRITE SetDayWkID)
    Q_PROPERTY(QTime SchedulStart READ SchedulStart WRITE SetSchedulStart)
    Q_PROPERTY(QTime SchedulEnd READ SchedulEnd WRITE SetSchedulEnd)
    Q_PROPERTY(QString DayWkDesc READ DayWkDesc)
    Q_PROPERTY(QString GenerateAllInfo READ GenerateAllInfo)
public:
    TSchADevDecor(TSchADev* aSchADev, iObserver* aiObserver);
    ~TSchADevDecor() override;

    TSchADev* SchADev() const { return FSchADev; }
    qint64 Id() const;
    qint64 DayWkID() const;
    void SetDayWkID(qint64 aValue);
    QTime SchedulStart() const;
    void SetSchedulStart(const QTime& aValue);
    QTime SchedulEnd() const;
    void SetSchedulEnd(const QTime& aValue);
    QString DayWkDesc() const;
    QString GenerateAllInfo() const;

private:
    iObserver* FiObserver;
    TSchADev* FSchADev;
};
