/*
 * Converts between a count of milliseconds and Qt dates, times and day fractions, and supplies a
 * clock that can be replaced. Date, Time and the other splits rest on DayIndex, which rounds down,
 * so the time of day runs from 0 to 86399999 even before 1899-12-30. The replacement clock is
 * shared by all threads behind one mutex.
 */
#include "Sys.DateTime.h"

#include <QMutex>
#include <QMutexLocker>
#include <cmath>

namespace {
// Julian day of 1899-12-30; constexpr so that other files' static TDateTime
// constants never see it unmade.
constexpr QDate kEpoch = QDate::fromJulianDay(2415019);

// Made on first call, as is the clock below, so static objects in other files can use Now while
// they are being constructed.
QMutex& clockMutex() {
    static QMutex m;
    return m;
}
std::function<TDateTime()>& clockFn() {
    static std::function<TDateTime()> f;
    return f;
}
}  // namespace

TDateTime TDateTime::FromDays(double aDays) {
    // trunc cuts towards zero and the fraction is added forwards: -1.25 gives -86400000 + 21600000
    // = -64800000 ms.
    const double whole = std::trunc(aDays);
    const double frac = std::fabs(aDays - whole);
    qint64 ms = static_cast<qint64>(whole) * MsPerDay + std::llround(frac * MsPerDay);
    return TDateTime(ms);
}

double TDateTime::ToDays() const {
    const qint64 day = DayIndex();
    const double frac = static_cast<double>(MsOfDay()) / MsPerDay;
    // The reverse of FromDays: -64800000 ms has day -1 and fraction 0.25, hence -1 - 0.25 = -1.25.
    return day >= 0 ? day + frac : day - frac;
}

qint64 TDateTime::DayIndex() const {
    qint64 d = FMs / MsPerDay;
    // Division cuts towards zero, so -1 ms would land on day 0; the step down gives day -1 and
    // time 86399999. An exact -86400000 has no remainder and stays on day -1.
    if (FMs % MsPerDay < 0) --d;
    return d;
}

int TDateTime::MsOfDay() const { return static_cast<int>(FMs - DayIndex() * MsPerDay); }

TDateTime TDateTime::FromDate(const QDate& aDate) {
    if (!aDate.isValid()) return TDateTime();
    return TDateTime(kEpoch.daysTo(aDate) * MsPerDay);
}

TDateTime TDateTime::FromDate(int aYear, int aMonth, int aDay) { return FromDate(QDate(aYear, aMonth, aDay)); }

TDateTime TDateTime::FromTime(const QTime& aTime) {
    if (!aTime.isValid()) return TDateTime();
    return TDateTime(aTime.msecsSinceStartOfDay());
}

TDateTime TDateTime::FromTime(int aHour, int aMinute, int aSecond, int aMs) {
    // Parts are not range-checked: hour 25 gives 01:00 one day later.
    return TDateTime(((aHour * 60LL + aMinute) * 60LL + aSecond) * 1000LL + aMs);
}

TDateTime TDateTime::FromDateTime(const QDate& aDate, const QTime& aTime) {
    // An invalid date counts as zero, which leaves just the time of day; an invalid time counts as
    // midnight.
    return FromDate(aDate).AddMs(aTime.isValid() ? aTime.msecsSinceStartOfDay() : 0);
}

TDateTime TDateTime::FromQDateTime(const QDateTime& aDateTime) {
    if (!aDateTime.isValid()) return TDateTime();
    return FromDateTime(aDateTime.date(), aDateTime.time());
}

TDateTime TDateTime::EncodeDateTime(int aYear, int aMonth, int aDay, int aHour, int aMinute, int aSecond,
                                    int aMs) {
    return FromDate(aYear, aMonth, aDay).AddMs(FromTime(aHour, aMinute, aSecond, aMs).Ms());
}

QDate TDateTime::Date() const { return kEpoch.addDays(DayIndex()); }

QTime TDateTime::Time() const { return QTime::fromMSecsSinceStartOfDay(MsOfDay()); }

QDateTime TDateTime::ToQDateTime() const { return QDateTime(Date(), Time()); }

TDateTime TDateTime::DatePart() const { return TDateTime(DayIndex() * MsPerDay); }

TDateTime TDateTime::TimePart() const { return TDateTime(MsOfDay()); }

TDateTime TDateTime::Now() {
    {
        QMutexLocker lock(&clockMutex());
        // The replacement runs with the mutex held, so it must not call Now or SetClock itself:
        // the lock is not recursive and the thread would wait for itself.
        if (clockFn()) return clockFn()();
    }
    return FromQDateTime(QDateTime::currentDateTime());
}

void TDateTime::SetClock(std::function<TDateTime()> aClock) {
    QMutexLocker lock(&clockMutex());
    clockFn() = std::move(aClock);
}
