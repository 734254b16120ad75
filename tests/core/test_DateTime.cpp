#include "Sys.DateTime.h"

#include <gtest/gtest.h>

TEST(DateTime, DayFractionFormRoundTrips) {
    struct Case {
        double days;
        QDate date;
        QTime time;
    } cases[] = {
        {0.0, QDate(1899, 12, 30), QTime(0, 0)},
        {1.5, QDate(1899, 12, 31), QTime(12, 0)},
        {45352.25, QDate(2024, 3, 1), QTime(6, 0)},
        {-1.25, QDate(1899, 12, 29), QTime(6, 0)},  // the fraction of a negative value is absolute
        {-0.5, QDate(1899, 12, 30), QTime(12, 0)},
    };
    for (const Case& c : cases) {
        const TDateTime d = TDateTime::FromDays(c.days);
        EXPECT_EQ(d.Date(), c.date) << c.days;
        EXPECT_EQ(d.Time(), c.time) << c.days;
        if (c.days != -0.5) {
            EXPECT_DOUBLE_EQ(d.ToDays(), c.days) << c.days;
        }
    }
}

TEST(DateTime, PartsAndArithmetic) {
    const TDateTime d = TDateTime::EncodeDateTime(2024, 2, 29, 23, 59, 58, 999);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 23);
    EXPECT_EQ(d.Minute(), 59);
    EXPECT_EQ(d.Second(), 58);
    EXPECT_EQ(d.Millisecond(), 999);
    EXPECT_EQ(d.AddMs(1001).Date(), QDate(2024, 3, 1));
    EXPECT_EQ(d.DatePart(), TDateTime::FromDate(2024, 2, 29));
    EXPECT_EQ(d.TimePart().Ms(), ((23 * 60 + 59) * 60 + 58) * 1000LL + 999);
    EXPECT_LT(TDateTime::FromDate(2024, 1, 1), d);
    EXPECT_TRUE(TDateTime().IsZero());
    EXPECT_TRUE(TDateTime::FromDate(QDate()).IsZero());
}

TEST(DateTime, ClockCanBeReplaced) {
    const TDateTime fixed = TDateTime::EncodeDateTime(2025, 4, 20, 10, 30);
    TDateTime::SetClock([fixed] { return fixed; });
    EXPECT_EQ(TDateTime::Now(), fixed);
    EXPECT_EQ(TDateTime::Today(), TDateTime::FromDate(2025, 4, 20));
    TDateTime::SetClock({});
    EXPECT_NE(TDateTime::Now(), fixed);
}

// Made during static initialisation, before main: must not depend on the
// order in which files are initialised.
static const TDateTime kStaticDay = TDateTime::FromDate(2024, 3, 1);

TEST(DateTime, StaticConstantsAreRightBeforeMain) {
    EXPECT_EQ(kStaticDay.Date(), QDate(2024, 3, 1));
    EXPECT_DOUBLE_EQ(kStaticDay.ToDays(), 45352.0);
}
