#pragma once
// Rounding and percentage arithmetic of money and dashboard figures.

#include <QtGlobal>

class TSysMath {
public:
    // AValue rounded to a multiple of 10^ADigit (-2 = two decimal places), ties to
    // the even multiple, scaled in extended precision. ERangeError when ADigit is
    // outside -20..20.
    static double SMRoundTo(double AValue, int ADigit);
    // Money in whole cents: AValue rounded to 2 decimals, ties to even.
    static qint64 ToCents(double AValue);
    // aValue as a percentage of aTotal rounded with SMRoundTo; 0 when aValue is 0;
    // EZeroDivide when aTotal is 0 and aValue is not.
    static double GetPercentage(double aTotal, double aValue, int aRoundToDigits);
    // APercentage % of AValue.
    static double ValueOfPercentage(double APercentage, double AValue);
    // AValue increased by APercentage %.
    static double IncreasesValueWhithPercentage(double AValue, double APercentage);
    // The amount before APercentage % was added to it; EZeroDivide at -100 %.
    static double ExtractPercentageOfValue(double AValue, double APercentage);
};
