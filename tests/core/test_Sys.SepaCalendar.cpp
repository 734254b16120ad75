// The collection days of a direct debit: the second TARGET working day after
// the file's day, past weekends and the system's holidays (Easter's move with
// the year).

#include "Sys.SepaCalendar.h"

#include <gtest/gtest.h>

namespace {

// Counting starts on the day after the file's day. From Tuesday 23 December 2025 the 24th is the
// first working day, the 25th and 26th are holidays, the 27th and 28th a weekend, so the 29th is
// the second.
TEST(SepaCalendar, TheFirstCollectionDateIsTheSecondWorkingDayAfter) {
    const struct {
        QDate Today;
        QDate First;
        const char* Why;
    } cases[] = {
        {QDate(2025, 12, 18), QDate(2025, 12, 22), "Thursday: Friday, then Monday"},
        {QDate(2026, 1, 3), QDate(2026, 1, 6), "Saturday: Monday and Tuesday"},
        {QDate(2025, 12, 23), QDate(2025, 12, 29), "the 24th works, Christmas and the 26th do not"},
        {QDate(2025, 12, 30), QDate(2026, 1, 2), "New Year's Day"},
        {QDate(2026, 4, 1), QDate(2026, 4, 7), "Good Friday and Easter Monday of 2026"},
        {QDate(2027, 3, 24), QDate(2027, 3, 30), "Easter moves: Good Friday 26 March, Easter Monday 29 March"},
        {QDate(2026, 4, 29), QDate(2026, 5, 4), "1 May"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SepaCalendar::FirstCollectionDate(c.Today), c.First) << c.Why;
        EXPECT_TRUE(SepaCalendar::CollectionDateAllowed(c.Today, c.First)) << c.Why;
        // A later date need not be a working day: in the first row this is 11 January 2026, a
        // Sunday.
        EXPECT_TRUE(SepaCalendar::CollectionDateAllowed(c.Today, c.First.addDays(20))) << c.Why;
        // The first date is the lower limit, so the day before it is refused.
        EXPECT_FALSE(SepaCalendar::CollectionDateAllowed(c.Today, c.First.addDays(-1))) << c.Why;
    }
    EXPECT_FALSE(SepaCalendar::CollectionDateAllowed(QDate(2026, 1, 5), QDate())) << "no date";
    EXPECT_FALSE(SepaCalendar::IsWorkingDay(QDate(2026, 12, 26)));
    // Christmas Eve counts as a working day; this one is a Thursday.
    EXPECT_TRUE(SepaCalendar::IsWorkingDay(QDate(2026, 12, 24)));
}

}  // namespace
