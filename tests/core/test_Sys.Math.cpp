/*
 * Checks the rounding and percentage functions of TSysMath against worked values. SMRoundTo rounds
 * to a power of ten with ties going to the even neighbour, and it also serves as the reference
 * that ToCents has to match over a long sweep of amounts. The percentage functions are tried with
 * ordinary, zero and negative arguments, and with those that would divide by zero.
 */
#include "Sys.Math.h"

#include "Sys.Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(SysMath, RoundToTiesToEven) {
    struct Case {
        double Value;
        int Digit;
        double Expected;
    };
    // Digit is the power of ten to round to: -2 means hundredths, 2 means hundreds. 1250 at 2 lies
    // halfway between 1200 and 1300 and goes to 1200, since 12 is even; 1350 goes to 1400.
    const Case cases[] = {
        {2.5, 0, 2},        {3.5, 0, 4},          {-2.5, 0, -2},      {-3.5, 0, -4},
        {0.5, 0, 0},        {1.5, 0, 2},          {2.4999, 0, 2},     {2.5001, 0, 3},
        {0.125, -2, 0.12},  {0.135, -2, 0.14},    {0.375, -2, 0.38},  {-0.125, -2, -0.12},
        {1234.5, 2, 1200},  {1250, 2, 1200},      {1350, 2, 1400},    {1234.5, 1, 1230},
        {19.999, -2, 20},   {10.005, -3, 10.005}, {0, -2, 0},         {123.456, 0, 123},
        {1e15 + 0.5, 0, 1e15}, {0.000125, -5, 0.00013}, {5e19, 20, 0}, {1.5e20, 20, 2e20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TSysMath::SMRoundTo(c.Value, c.Digit), c.Expected) << c.Value << " at " << c.Digit;
}

TEST(SysMath, RoundToDigitRange) {
    // Both ends of the digit range are accepted, and one step past either throws.
    EXPECT_NO_THROW(TSysMath::SMRoundTo(1.0, -20));
    EXPECT_NO_THROW(TSysMath::SMRoundTo(1.0, 20));
    EXPECT_THROW(TSysMath::SMRoundTo(1.0, -21), ERangeError);
    EXPECT_THROW(TSysMath::SMRoundTo(1.0, 21), ERangeError);
    // NaN is passed on and does not throw. It equals nothing, itself included, so isnan has to
    // test for it.
    EXPECT_TRUE(std::isnan(TSysMath::SMRoundTo(std::numeric_limits<double>::quiet_NaN(), -2)));
}

// Whole cents: ties to even at the half cent, and the same cent as the
// exact rounding on every amount near a half cent, a whole cent or big.
TEST(SysMath, ToCentsAgreesWithTheExactRounding) {
    struct Case {
        double Value;
        qint64 Cents;
    };
    // 0.125 is exact in binary, a true tie, and goes to 12. 2.675 and 1.005 are stored slightly
    // below what is written, so they give 267 and 100.
    const Case cases[] = {
        {0.125, 12},     {0.135, 14},        {-0.125, -12},      {1.005, 100},         {2.675, 267},
        {19.999, 2000},  {0.0049999, 0},     {-0.0050001, -1},   {12.34, 1234},        {-99.99, -9999},
        {0, 0},          {21474836.47, 2147483647},
    };
    for (const Case& c : cases) EXPECT_EQ(TSysMath::ToCents(c.Value), c.Cents) << c.Value;
    // The product with 100 can miss the whole number by a tiny fraction, which qRound64 removes.
    auto exact = [](double v) { return qRound64(TSysMath::SMRoundTo(v, -2) * 100.0); };
    for (int i = -200000; i <= 200000; ++i) {
        // Prices, quantities times prices, and values a hair either side of a half cent.
        const double values[] = {i / 100.0, i * 0.015, i * 1.23 * 0.7, (i + 0.5) / 100.0, std::nextafter((i + 0.5) / 100.0, 1e9),
                                 std::nextafter((i + 0.5) / 100.0, -1e9), i * 10737.41825};
        // ASSERT stops at the first mismatch, where EXPECT could print up to 2.8 million of them.
        for (double v : values) ASSERT_EQ(TSysMath::ToCents(v), exact(v)) << v;
    }
}

TEST(SysMath, Percentages) {
    // The arguments are the whole, the part and the rounding digit: 50 of 200 is 25. 0 of 0 counts
    // as 0, while 5 of 0 throws.
    EXPECT_EQ(TSysMath::GetPercentage(200, 50, 0), 25);
    EXPECT_EQ(TSysMath::GetPercentage(3, 1, -2), 33.33);
    EXPECT_EQ(TSysMath::GetPercentage(8, 1, 0), 12);   // 12.5, tie to even
    EXPECT_EQ(TSysMath::GetPercentage(8, 3, 0), 38);   // 37.5
    EXPECT_EQ(TSysMath::GetPercentage(0, 0, 0), 0);
    EXPECT_EQ(TSysMath::GetPercentage(-200, 50, 0), -25);
    EXPECT_THROW(TSysMath::GetPercentage(0, 5, 0), EZeroDivide);

    // The percentage comes first here; the two functions tested below take the value first.
    EXPECT_EQ(TSysMath::ValueOfPercentage(0, 123), 0);
    EXPECT_DOUBLE_EQ(TSysMath::ValueOfPercentage(23, 200), 46);
    EXPECT_DOUBLE_EQ(TSysMath::ValueOfPercentage(-10, 50), -5);

    EXPECT_DOUBLE_EQ(TSysMath::IncreasesValueWhithPercentage(100, 23), 123);
    EXPECT_EQ(TSysMath::IncreasesValueWhithPercentage(0, 23), 0);
    EXPECT_DOUBLE_EQ(TSysMath::IncreasesValueWhithPercentage(80, -25), 60);

    // Takes back an increase by dividing: 123 / 1.23 is 100 and 60 / 0.75 is 80. At -100 percent
    // the divisor is 0, hence the exception.
    EXPECT_DOUBLE_EQ(TSysMath::ExtractPercentageOfValue(123, 23), 100);
    EXPECT_EQ(TSysMath::ExtractPercentageOfValue(123, 0), 123);
    EXPECT_DOUBLE_EQ(TSysMath::ExtractPercentageOfValue(60, -25), 80);
    EXPECT_THROW(TSysMath::ExtractPercentageOfValue(10, -100), EZeroDivide);
}

}  // namespace
