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
    EXPECT_NO_THROW(TSysMath::SMRoundTo(1.0, -20));
    EXPECT_NO_THROW(TSysMath::SMRoundTo(1.0, 20));
    EXPECT_THROW(TSysMath::SMRoundTo(1.0, -21), ERangeError);
    EXPECT_THROW(TSysMath::SMRoundTo(1.0, 21), ERangeError);
    EXPECT_TRUE(std::isnan(TSysMath::SMRoundTo(std::numeric_limits<double>::quiet_NaN(), -2)));
}

TEST(SysMath, Percentages) {
    EXPECT_EQ(TSysMath::GetPercentage(200, 50, 0), 25);
    EXPECT_EQ(TSysMath::GetPercentage(3, 1, -2), 33.33);
    EXPECT_EQ(TSysMath::GetPercentage(8, 1, 0), 12);   // 12.5, tie to even
    EXPECT_EQ(TSysMath::GetPercentage(8, 3, 0), 38);   // 37.5
    EXPECT_EQ(TSysMath::GetPercentage(0, 0, 0), 0);
    EXPECT_EQ(TSysMath::GetPercentage(-200, 50, 0), -25);
    EXPECT_THROW(TSysMath::GetPercentage(0, 5, 0), EZeroDivide);

    EXPECT_EQ(TSysMath::ValueOfPercentage(0, 123), 0);
    EXPECT_DOUBLE_EQ(TSysMath::ValueOfPercentage(23, 200), 46);
    EXPECT_DOUBLE_EQ(TSysMath::ValueOfPercentage(-10, 50), -5);

    EXPECT_DOUBLE_EQ(TSysMath::IncreasesValueWhithPercentage(100, 23), 123);
    EXPECT_EQ(TSysMath::IncreasesValueWhithPercentage(0, 23), 0);
    EXPECT_DOUBLE_EQ(TSysMath::IncreasesValueWhithPercentage(80, -25), 60);

    EXPECT_DOUBLE_EQ(TSysMath::ExtractPercentageOfValue(123, 23), 100);
    EXPECT_EQ(TSysMath::ExtractPercentageOfValue(123, 0), 123);
    EXPECT_DOUBLE_EQ(TSysMath::ExtractPercentageOfValue(60, -25), 80);
    EXPECT_THROW(TSysMath::ExtractPercentageOfValue(10, -100), EZeroDivide);
}

}  // namespace
