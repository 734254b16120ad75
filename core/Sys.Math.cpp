#include "Sys.Math.h"

#include "Sys.Exceptions.h"

#include <cmath>

namespace {
// 10^n for 0 <= n <= 20, exact in long double.
long double powerOfTen(int n) {
    long double p = 1.0L;
    for (int i = 0; i < n; ++i) p *= 10.0L;
    return p;
}
}  // namespace

qint64 TSysMath::ToCents(double AValue) {
    // Far from a half cent, the nearest whole cent of the double product is
    // the one of the exact rounding: under 2^31 cents the product is off by
    // at most 2.5e-7 of a cent. Sums of 100,000 amounts take this path and
    // skip the long double rounding.
    const double cents = AValue * 100.0;
    if (std::fabs(cents) < 2147483648.0 && std::fabs(cents - std::floor(cents) - 0.5) > 1e-6) return qint64(std::nearbyint(cents));
    return qRound64(SMRoundTo(AValue, -2) * 100.0);
}

double TSysMath::SMRoundTo(double AValue, int ADigit) {
    if (ADigit < -20 || ADigit > 20)
        throw ERangeError(QStringLiteral("Número de casas para arredondar fora do intervalo -20 a 20: %1.").arg(ADigit));
    // Scaling by an exact power of ten (multiply or divide) keeps 0.125 * 100
    // at 12.5, so the tie goes to the even neighbour as intended.
    const long double factor = powerOfTen(ADigit < 0 ? -ADigit : ADigit);
    const long double scaled = ADigit <= 0 ? (long double)AValue * factor : (long double)AValue / factor;
    const long double rounded = std::nearbyint(scaled);  // default mode: to nearest, ties to even
    return double(ADigit <= 0 ? rounded / factor : rounded * factor);
}

double TSysMath::GetPercentage(double aTotal, double aValue, int aRoundToDigits) {
    if (aValue == 0) return 0;
    if (aTotal == 0) throw EZeroDivide(QStringLiteral("Não é possível calcular a percentagem de um total igual a zero."));
    return SMRoundTo(aValue * 100 / aTotal, aRoundToDigits);
}

double TSysMath::ValueOfPercentage(double APercentage, double AValue) {
    if (APercentage == 0) return 0;
    return APercentage / 100 * AValue;
}

double TSysMath::IncreasesValueWhithPercentage(double AValue, double APercentage) {
    if (AValue == 0) return AValue;
    return AValue * (1 + APercentage / 100);
}

double TSysMath::ExtractPercentageOfValue(double AValue, double APercentage) {
    if (APercentage == 0) return AValue;
    const double divisor = 1 + APercentage / 100;
    if (divisor == 0)
        throw EZeroDivide(QStringLiteral("Não é possível retirar uma percentagem de -100%: divisão por zero."));
    return AValue / divisor;
}
