#pragma once
// TDateTime: whole milliseconds since 1899-12-30 00:00, no time zone. Zero means
// "no date". Converted to and from the day-fraction form (days in the integer
// part, time of day in the fraction) only at the edges.

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QtGlobal>
#include <compare>
#include <functional>

class TDateTime {
public:
    static constexpr qint64 MsPerDay = 86400000LL;

    constexpr TDateTime() = default;
    static constexpr TDateTime FromMs(qint64 aMs) { return TDateTime(aMs); }

    // Day-fraction form. A negative value keeps its time of day in the absolute
    // fraction: -1.25 is 1899-12-29 06:00. Rounded to the nearest millisecond.
    static TDateTime FromDays(double aDays);
    double ToDays() const;

    static TDateTime FromDate(const QDate& aDate);
    static TDateTime FromDate(int aYear, int aMonth, int aDay);
    static TDateTime FromTime(const QTime& aTime);
    static TDateTime FromTime(int aHour, int aMinute, int aSecond = 0, int aMs = 0);
    static TDateTime FromDateTime(const QDate& aDate, const QTime& aTime);
    static TDateTime FromQDateTime(const QDateTime& aDateTime);  // local wall-clock fields
    static TDateTime EncodeDateTime(int aYear, int aMonth, int aDay, int aHour = 0, int aMinute = 0,
                                    int aSecond = 0, int aMs = 0);

    constexpr qint64 Ms() const { return FMs; }
    constexpr bool IsZero() const { return FMs == 0; }

    // Day index since 1899-12-30 (floor) and milliseconds of the time of day.
    qint64 DayIndex() const;
    int MsOfDay() const;

    QDate Date() const;
    QTime Time() const;
    QDateTime ToQDateTime() const;  // local time spec, same wall-clock fields
    TDateTime DatePart() const;     // midnight of the same day
    TDateTime TimePart() const;     // time of day on 1899-12-30

    int Year() const { return Date().year(); }
    int Month() const { return Date().month(); }
    int Day() const { return Date().day(); }
    int Hour() const { return MsOfDay() / 3600000; }
    int Minute() const { return (MsOfDay() / 60000) % 60; }
    int Second() const { return (MsOfDay() / 1000) % 60; }
    int Millisecond() const { return MsOfDay() % 1000; }

    constexpr TDateTime AddMs(qint64 aMs) const { return TDateTime(FMs + aMs); }
    constexpr TDateTime AddSeconds(qint64 aSeconds) const { return AddMs(aSeconds * 1000); }
    constexpr TDateTime AddMinutes(qint64 aMinutes) const { return AddMs(aMinutes * 60000); }
    constexpr TDateTime AddHours(qint64 aHours) const { return AddMs(aHours * 3600000); }
    constexpr TDateTime AddDays(qint64 aDays) const { return AddMs(aDays * MsPerDay); }

    // The present moment and today. Tests replace the clock.
    static TDateTime Now();
    static TDateTime Today() { return Now().DatePart(); }
    static void SetClock(std::function<TDateTime()> aClock);  // empty restores the system clock

    constexpr auto operator<=>(const TDateTime&) const = default;

private:
    constexpr explicit TDateTime(qint64 aMs) : FMs(aMs) {}
    qint64 FMs = 0;
};
