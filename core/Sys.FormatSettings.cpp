/*
 * Turns dates, times and numbers into text, and reads dates and times back, following a set of
 * separators, names and formats. FormatDateTime passes its format to AppendDateTime, which walks
 * it run by run and calls itself for formats nested in the settings. FormatFloat picks a section
 * and ApplySection writes it with the digits from SplitRounded; that and FloatToStr both start
 * from ToDecimal, so they see the same 15 digits. TryStrToDateTime moves a TReader over the text,
 * and StrToDateTime turns its failure into an exception. The state they share is the process-wide
 * settings slot, reached under a mutex.
 */
#include "Sys.FormatSettings.h"

#include "Sys.Exceptions.h"

#include <QMutex>
#include <QMutexLocker>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

QMutex& GlobalMutex() {
    static QMutex m;
    return m;
}

// Empty means that nobody has set or asked for the settings since the start or the last reset.
// Hold GlobalMutex for as long as the returned reference is in use.
std::optional<TFormatSettings>& GlobalSlot() {
    static std::optional<TFormatSettings> s;
    return s;
}

QChar AsciiUpper(QChar c) { return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c; }

QString Pad(qint64 aValue, int aWidth) { return QStringLiteral("%1").arg(aValue, aWidth, 10, QChar(u'0')); }

// ---------------------------------------------------------------------------
// Date-time formatting

void AppendDateTime(QString& aOut, const QString& aFormat, const TDateTime& aValue, const TFormatSettings& aSettings,
                    int aDepth);

// Appends to aOut instead of returning text, so the nested calls for ddddd and c continue the same
// string. aDepth is 0 from FormatDateTime; calls at 1 and 2 still write, and 3 writes nothing,
// which ends an endless nesting.
void AppendDateTime(QString& aOut, const QString& aFormat, const TDateTime& aValue, const TFormatSettings& aSettings,
                    int aDepth) {
    if (aDepth > 2) return;  // a short date format that names itself
    const QDate date = aValue.Date();
    const int n = aFormat.size();
    QChar lastToken;
    int i = 0;
    while (i < n) {
        const QChar c = aFormat[i];
        if (c == u'"' || c == u'\'') {
            // A quote without its partner takes the rest of the format: end becomes n and the loop
            // stops.
            const int close = aFormat.indexOf(c, i + 1);
            const int end = close < 0 ? n : close;
            aOut += aFormat.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        QChar token = AsciiUpper(c);
        int count = 1;
        while (i + count < n && AsciiUpper(aFormat[i + count]) == token && token.isLetter()) ++count;
        if (token >= u'A' && token <= u'Z') {
            // Separators and quoted text leave lastToken alone, so the m in "hh:mm" still follows
            // the h. The run is then remembered as N, so in "h:m m" the second m is the month. Any
            // other letter in between also makes m the month again.
            if (token == u'M' && lastToken == u'H') token = u'N';
            lastToken = token;
        }
        switch (token.unicode()) {
            case u'Y':
                if (count <= 2)
                    aOut += Pad(date.year() % 100, 2);
                else
                    aOut += Pad(date.year(), 4);
                break;
            case u'M': {
                const int m = date.month();
                if (count == 1)
                    aOut += QString::number(m);
                else if (count == 2)
                    aOut += Pad(m, 2);
                else if (count == 3)
                    aOut += aSettings.ShortMonthNames.value(m - 1);
                else
                    aOut += aSettings.LongMonthNames.value(m - 1);
                break;
            }
            case u'D': {
                // QDate counts Monday as 1 to Sunday as 7; the remainder turns 7 into 0 and leaves
                // Saturday at 6, matching the name lists.
                const int dow = date.dayOfWeek() % 7;  // Sunday first
                if (count == 1)
                    aOut += QString::number(date.day());
                else if (count == 2)
                    aOut += Pad(date.day(), 2);
                else if (count == 3)
                    aOut += aSettings.ShortDayNames.value(dow);
                else if (count == 4)
                    aOut += aSettings.LongDayNames.value(dow);
                else
                    AppendDateTime(aOut, aSettings.ShortDateFormat, aValue, aSettings, aDepth + 1);
                break;
            }
            case u'H':
                aOut += count == 1 ? QString::number(aValue.Hour()) : Pad(aValue.Hour(), 2);
                break;
            case u'N':
                aOut += count == 1 ? QString::number(aValue.Minute()) : Pad(aValue.Minute(), 2);
                break;
            case u'S':
                aOut += count == 1 ? QString::number(aValue.Second()) : Pad(aValue.Second(), 2);
                break;
            case u'Z':
                aOut += count == 1 ? QString::number(aValue.Millisecond()) : Pad(aValue.Millisecond(), 3);
                break;
            case u'C':
                AppendDateTime(aOut, aSettings.ShortDateFormat, aValue, aSettings, aDepth + 1);
                if (aValue.MsOfDay() != 0) {
                    aOut += u' ';
                    AppendDateTime(aOut, aSettings.LongTimeFormat, aValue, aSettings, aDepth + 1);
                }
                break;
            case u'/':
                aOut += aSettings.DateSeparator;
                break;
            case u':':
                aOut += aSettings.TimeSeparator;
                break;
            default:
                aOut += aFormat.mid(i, count);
                break;
        }
        i += count;
    }
}

// ---------------------------------------------------------------------------
// Numbers

// |aValue| as 15 significant decimal digits and the exponent of the first one.
struct TDecimal {
    QByteArray Digits;  // exactly 15 digits, first one not zero (unless the value is zero)
    int Exponent = 0;   // value = 0.D1D2... * 10^(Exponent + 1)
    bool Zero = true;
};

// Needs a finite value that is not negative: a sign would move the point away from index 1, and
// NaN or infinity print no digits. The public formatters filter those and pass fabs().
TDecimal ToDecimal(double aAbs) {
    TDecimal d;
    if (aAbs == 0) {
        d.Digits = QByteArray(15, '0');
        return d;
    }
    char buf[64];
    // One digit before the point and 14 after it make 15. Rounding here first removes binary
    // noise: 1.005 is stored slightly below that but prints as 1.00500000000000e+00, so a later
    // rounding to two decimals meets a true 5 and gives 1.01.
    std::snprintf(buf, sizeof buf, "%.14e", aAbs);
    const QByteArray text(buf);
    const qsizetype e = text.indexOf('e');
    d.Digits = text.left(e);
    d.Digits.remove(1, 1);  // the point
    d.Exponent = text.mid(e + 1).toInt();
    d.Zero = false;
    return d;
}

// Integer and fraction digits of |aValue| rounded half away from zero to aDecimals.
void SplitRounded(double aAbs, int aDecimals, QByteArray& aInt, QByteArray& aFrac) {
    // Example: 9.996 at two decimals has digits 9996..., exponent 0 and keep 3. The fourth digit,
    // 6, rounds up, 999 becomes 1000 with exponent 1, and the result is "10" and "00".
    TDecimal d = ToDecimal(aAbs);
    aInt.clear();
    // Set before the early returns, so aFrac has aDecimals digits on those paths too; an empty
    // aInt stands for an integer part of zero.
    aFrac = QByteArray(aDecimals, '0');
    if (d.Zero) return;
    // Digits kept: those at positions with weight >= 10^-aDecimals.
    const int keep = d.Exponent + 1 + aDecimals;
    // The first digit lies at least two places beyond the last one kept, so it cannot round up:
    // 0.0004 at two decimals has keep -1.
    if (keep < 0) return;
    QByteArray digits = d.Digits;
    int exponent = d.Exponent;
    if (keep < digits.size()) {
        const bool up = digits[keep] >= '5';
        digits.truncate(keep);
        if (up) {
            int k = keep - 1;
            while (k >= 0 && digits[k] == '9') digits[k--] = '0';
            if (k >= 0)
                digits[k] = char(digits[k] + 1);
            else {
                // All kept digits were 9, or none were kept, as with 0.005 at two decimals. The
                // new 1 weighs ten times the old first digit, so the exponent moves with it.
                digits.prepend('1');
                ++exponent;
            }
        }
        if (digits.isEmpty()) return;
    }
    // Place the digits: the first one has weight 10^exponent.
    const int intCount = exponent + 1;
    if (intCount > 0) {
        aInt = digits.left(intCount);
        if (aInt.size() < intCount) aInt += QByteArray(intCount - aInt.size(), '0');
    }
    // A negative intCount means zeros between the point and the first digit: 0.05 has exponent -2,
    // so one zero goes before the 5.
    QByteArray frac;
    if (intCount < 0)
        frac = QByteArray(-intCount, '0') + digits;
    else
        frac = digits.mid(intCount);
    frac = frac.left(aDecimals);
    aFrac = frac + QByteArray(aDecimals - frac.size(), '0');
    // Drop leading zeros of the integer part ("0" stays as nothing: placeholders decide).
    int z = 0;
    while (z < aInt.size() && aInt[z] == '0') ++z;
    aInt.remove(0, z);
}

// Cuts at semicolons outside quotes. The quote marks stay in the pieces because ApplySection reads
// them again. Even an empty format gives one piece, so sections[0] exists.
QStringList SplitSections(const QString& aFormat) {
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : aFormat) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

bool IsPlaceholder(QChar c) { return c == u'0' || c == u'#'; }

// Goes over the section twice: first to count placeholders, because rounding and alignment need
// the totals, then to write. aAbs carries no sign; aMinus asks for one. "#,##0.00" with 1234.5 has
// 4 integer and 2 decimal placeholders, gets "1234" and "50", and with the default settings
// becomes "1 234,50".
QString ApplySection(const QString& aSection, double aAbs, bool aMinus, const TFormatSettings& aSettings) {
    // Survey the placeholders outside quotes.
    int intPlaceholders = 0, firstIntZero = -1, decPlaceholders = 0, lastDecZero = -1;
    bool thousands = false, seenPoint = false, any = false;
    QChar quote;
    for (const QChar c : aSection) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else if (c == u',' && !seenPoint) {
            thousands = true;
        } else if (IsPlaceholder(c)) {
            any = true;
            if (seenPoint) {
                if (c == u'0') lastDecZero = decPlaceholders;
                ++decPlaceholders;
            } else {
                if (c == u'0' && firstIntZero < 0) firstIntZero = intPlaceholders;
                ++intPlaceholders;
            }
        }
    }
    if (!any) {
        // Only literal text.
        QString out;
        quote = QChar();
        for (const QChar c : aSection) {
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                else
                    out += c;
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else {
                out += c;
            }
        }
        return out;
    }
    // Each place from the first 0 up to the point must be written, so "#0##" asks for at least 4 -
    // 1 = 3 digits.
    const int minInt = firstIntZero < 0 ? 0 : intPlaceholders - firstIntZero;
    const int minDec = lastDecZero + 1;

    QByteArray intDigits, fracDigits;
    SplitRounded(aAbs, decPlaceholders, intDigits, fracDigits);
    // A value that rounds to zero is written without a sign.
    const bool allZero = intDigits.count('0') == intDigits.size() && fracDigits.count('0') == fracDigits.size();
    while (fracDigits.size() > minDec && fracDigits.endsWith('0')) fracDigits.chop(1);
    // SplitRounded gives no integer digits for 0.5: "0.00" asks for one and gets its 0 here, while
    // "#.00" writes ",50".
    if (intDigits.size() < minInt) intDigits.prepend(QByteArray(minInt - intDigits.size(), '0'));

    QString intText = QString::fromLatin1(intDigits);
    if (thousands && intText.size() > 3) {
        QString grouped;
        const int len = intText.size();
        for (int k = 0; k < len; ++k) {
            if (k > 0 && (len - k) % 3 == 0) grouped += aSettings.ThousandSeparator;
            grouped += intText[k];
        }
        intText = grouped;
    }

    // Write: literals in place; integer digits aligned right on the integer
    // placeholders (extra digits at the first); fraction digits left to right.
    QString out;
    // The sign goes before any leading literal. For -0.001 under "0.00" the digits are all 0, so
    // the text is "0,00".
    if (aMinus && !allZero) out += u'-';
    quote = QChar();
    seenPoint = false;
    int intSeen = 0, decSeen = 0;
    for (const QChar c : aSection) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
            if (!fracDigits.isEmpty()) out += aSettings.DecimalSeparator;
        } else if (c == u',' && !seenPoint) {
            // grouping only
        } else if (IsPlaceholder(c)) {
            if (seenPoint) {
                if (decSeen < fracDigits.size()) out += QChar::fromLatin1(fracDigits[decSeen]);
                ++decSeen;
            } else {
                if (thousands) {
                    // Grouped text no longer matches the placeholders one to one, so the first one
                    // writes it whole and the others write nothing.
                    if (intSeen == 0) out += intText;
                } else {
                    // Digits right-aligned on the placeholders; the first
                    // placeholder takes any excess.
                    const int offset = static_cast<int>(intDigits.size()) - intPlaceholders;
                    // "00-00" with 12345 has offset 1: the first placeholder writes "12" and the
                    // others one digit each, giving "123-45".
                    if (intSeen == 0 && offset > 0) {
                        out += intText.left(offset + 1);
                    } else {
                        const int index = intSeen + offset;
                        if (index >= 0 && index < intText.size()) out += intText[index];
                    }
                }
                ++intSeen;
            }
        } else {
            out += c;
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// Reading date-times

struct TReader {
    const QString& Text;
    int Pos = 0;

    void SkipBlanks() {
        while (Pos < Text.size() && Text[Pos].isSpace()) ++Pos;
    }
    bool AtEnd() const { return Pos >= Text.size(); }
    bool Take(QChar c) {
        if (Pos < Text.size() && Text[Pos] == c) {
            ++Pos;
            return true;
        }
        return false;
    }
    // Digits only; aDigits receives how many were read.
    bool Number(int& aValue, int& aDigits) {
        aValue = 0;
        aDigits = 0;
        while (Pos < Text.size() && Text[Pos] >= u'0' && Text[Pos] <= u'9') {
            // Nine digits at most, as 999999999 still fits an int; a tenth makes the read fail
            // instead of overflowing.
            if (aDigits >= 9) return false;
            aValue = aValue * 10 + (Text[Pos].unicode() - u'0');
            ++aDigits;
            ++Pos;
        }
        return aDigits > 0;
    }
};

// Takes 0 to 99 and gives a year from 50 before the current one to 49 after it. In 2025, 74
// becomes 2074, while 75 would be 50 years ahead and becomes 1975.
int WindowYear(int aTwoDigits) {
    const int current = TDateTime::Now().Year();
    int year = current - current % 100 + aTwoDigits;
    if (year < current - 50) year += 100;
    else if (year >= current + 50) year -= 100;
    return year;
}

// Hours and minutes are required, seconds and a fraction optional. Reading stops after the last
// part found, so callers must check for text that follows. aMs is set only on success.
bool ReadTime(TReader& r, const TFormatSettings& aSettings, int& aMs) {
    int h, n, s = 0, z = 0, digits;
    if (!r.Number(h, digits) || !r.Take(aSettings.TimeSeparator) || !r.Number(n, digits)) return false;
    if (r.Take(aSettings.TimeSeparator)) {
        if (!r.Number(s, digits)) return false;
        if (r.Take(u'.') || r.Take(aSettings.DecimalSeparator)) {
            if (!r.Number(z, digits) || digits > 3) return false;
            // The digits are a fraction, not a count: ".5" is 500 ms and ".05" is 50.
            for (int k = digits; k < 3; ++k) z *= 10;
        }
    }
    if (h > 23 || n > 59 || s > 59) return false;
    // 01:02:03.5 gives 3723500; the limits above keep the result below 86400000, one day.
    aMs = ((h * 60 + n) * 60 + s) * 1000 + z;
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------

TFormatSettings::TFormatSettings()
    : ShortMonthNames{"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"},
      LongMonthNames{"janeiro", "fevereiro", "março", "abril", "maio", "junho",
                     "julho", "agosto", "setembro", "outubro", "novembro", "dezembro"},
      ShortDayNames{"dom", "seg", "ter", "qua", "qui", "sex", "sáb"},
      LongDayNames{"domingo", "segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira",
                   "sábado"} {}

TFormatSettings TFormatSettings::PtPT() { return TFormatSettings(); }

TFormatSettings TFormatSettings::Global() {
    QMutexLocker lock(&GlobalMutex());
    auto& slot = GlobalSlot();
    if (!slot) slot = TFormatSettings();
    // The copy is made before the lock is released, so later changes by other threads do not reach
    // the caller.
    return *slot;
}

void TFormatSettings::SetGlobal(const TFormatSettings& aSettings) {
    QMutexLocker lock(&GlobalMutex());
    GlobalSlot() = aSettings;
}

QString TFormatSettings::FixedText(double aValue, int aDecimals, const TFormatSettings& aSettings) {
    // The format has no comma, hence no thousands separator. With aDecimals at zero or below it
    // stays "0", a whole number.
    QString format = QStringLiteral("0");
    if (aDecimals > 0) format += QLatin1Char('.') + QString(aDecimals, QLatin1Char('0'));
    return FormatFloat(format, aValue, aSettings);
}

QLocale TFormatSettings::NumberLocale(const TFormatSettings& aSettings) {
    // Only the decimal separator counts: a comma selects Portuguese, anything else the C locale
    // with its point.
    QLocale locale = aSettings.DecimalSeparator == u',' ? QLocale(QLocale::Portuguese, QLocale::Portugal) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// Empties the slot instead of storing defaults; the next Global() builds them.
void TFormatSettings::ResetGlobal() {
    QMutexLocker lock(&GlobalMutex());
    GlobalSlot().reset();
}

QString TFormatSettings::FormatDateTime(const QString& aFormat, const TDateTime& aValue,
                                        const TFormatSettings& aSettings) {
    QString out;
    AppendDateTime(out, aFormat, aValue, aSettings, 0);
    return out;
}

QString TFormatSettings::FormatFloat(const QString& aFormat, double aValue, const TFormatSettings& aSettings) {
    if (std::isnan(aValue)) return QStringLiteral("NAN");
    if (std::isinf(aValue)) return aValue > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (aFormat.isEmpty()) return FloatToStr(aValue, aSettings);
    const QStringList sections = SplitSections(aFormat);
    const double absValue = std::fabs(aValue);
    // A negative section gets the value without a sign, since it brings its own: -5 under
    // "0.00;(0.00)" is "(5,00)". If that section is empty, the first one is used and writes the
    // minus.
    if (aValue < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return ApplySection(sections[1], absValue, false, aSettings);
    // The value is tested before rounding, so 0.001 under "0.00;;-" uses the first section and
    // gives "0,00".
    if (aValue == 0 && sections.size() >= 3 && !sections[2].isEmpty())
        return ApplySection(sections[2], absValue, false, aSettings);
    return ApplySection(sections[0], absValue, aValue < 0, aSettings);
}

QString TFormatSettings::PercentText(double aValue, const TFormatSettings& aSettings) {
    return FloatToStr(aValue, aSettings) + QLatin1Char('%');
}

QString TFormatSettings::FloatToStr(double aValue, const TFormatSettings& aSettings) {
    if (std::isnan(aValue)) return QStringLiteral("NAN");
    if (std::isinf(aValue)) return aValue > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (aValue == 0) return QStringLiteral("0");
    const TDecimal d = ToDecimal(std::fabs(aValue));
    QByteArray digits = d.Digits;
    while (digits.size() > 1 && digits.endsWith('0')) digits.chop(1);
    QString out = aValue < 0 ? QStringLiteral("-") : QString();
    // Plain notation covers 0.00001, with exponent -5, up to values of 15 integer digits. Beyond
    // that the exponent is written: 0.000001 is "1E-6" and 1E15 is "1E15".
    if (d.Exponent >= 15 || d.Exponent < -5) {
        out += QChar::fromLatin1(digits[0]);
        if (digits.size() > 1) out += aSettings.DecimalSeparator + QString::fromLatin1(digits.mid(1));
        out += u'E' + QString::number(d.Exponent);
        return out;
    }
    if (d.Exponent < 0) {
        out += u'0';
        out += aSettings.DecimalSeparator;
        out += QString(-d.Exponent - 1, u'0') + QString::fromLatin1(digits);
        return out;
    }
    const int intCount = d.Exponent + 1;
    QByteArray intPart = digits.left(intCount);
    // Puts back integer zeros lost in the trimming above: 1500 was cut to "15" but needs 4 places.
    if (intPart.size() < intCount) intPart += QByteArray(intCount - intPart.size(), '0');
    out += QString::fromLatin1(intPart);
    if (digits.size() > intCount) out += aSettings.DecimalSeparator + QString::fromLatin1(digits.mid(intCount));
    return out;
}

bool TFormatSettings::TryStrToDateTime(const QString& aText, TDateTime& aValue, const TFormatSettings& aSettings) {
    const QString text = aText.trimmed();
    TReader r{text};
    if (r.AtEnd()) return false;

    // A time alone?
    {
        // A separate reader, so r is still at the start if the text turns out to be a date. Once a
        // time separator follows the first number, the text counts as a time and a mistake in it
        // is final.
        TReader probe{text};
        int v, digits;
        probe.Number(v, digits);
        if (digits > 0 && probe.Take(aSettings.TimeSeparator)) {
            int ms;
            TReader t{text};
            if (!ReadTime(t, aSettings, ms)) return false;
            t.SkipBlanks();
            if (!t.AtEnd()) return false;
            aValue = TDateTime::FromMs(ms);
            return true;
        }
    }

    int values[3], digitCounts[3], count = 0;
    while (count < 3) {
        if (!r.Number(values[count], digitCounts[count])) return false;
        ++count;
        if (!r.Take(aSettings.DateSeparator)) break;
    }
    if (count < 2) return false;

    // Order of day, month and year from the short date format.
    QString order;
    // Keeps the first appearance of each letter: "dd/MM/yyyy" gives DMY and "yyyy-MM-dd" gives
    // YMD.
    for (const QChar c : aSettings.ShortDateFormat) {
        const QChar u = AsciiUpper(c);
        if ((u == u'D' || u == u'M' || u == u'Y') && !order.contains(u)) order += u;
    }
    if (order.size() != 3) order = QStringLiteral("DMY");
    // yearDigits starts at 4 so that the current year, filled in for a missing one, skips
    // WindowYear.
    int day = 0, month = 0, year = 0, yearDigits = 4;
    if (count == 3) {
        for (int k = 0; k < 3; ++k) {
            if (order[k] == u'D') day = values[k];
            else if (order[k] == u'M') month = values[k];
            else {
                year = values[k];
                yearDigits = digitCounts[k];
            }
        }
    } else {
        // Day and month in their order; this year.
        const bool dayFirst = order.indexOf(u'D') < order.indexOf(u'M');
        day = dayFirst ? values[0] : values[1];
        month = dayFirst ? values[1] : values[0];
        year = TDateTime::Now().Year();
    }
    // The number of digits typed decides, not the value: "24" is placed near the current year,
    // "0024" is the year 24.
    if (yearDigits <= 2) year = WindowYear(year);
    const QDate date(year, month, day);
    // QDate knows the month lengths, so 30/02, or 29/02 outside a leap year, fails here.
    if (!date.isValid() || year < 1) return false;

    int ms = 0;
    r.SkipBlanks();
    if (!r.AtEnd()) {
        if (!ReadTime(r, aSettings, ms)) return false;
        r.SkipBlanks();
        if (!r.AtEnd()) return false;
    }
    aValue = TDateTime::FromDate(date).AddMs(ms);
    return true;
}

TDateTime TFormatSettings::StrToDateTime(const QString& aText, const TFormatSettings& aSettings) {
    TDateTime value;
    if (!TryStrToDateTime(aText, value, aSettings))
        throw EConvertError(QStringLiteral("\"%1\" não é uma data e hora válida").arg(aText));
    return value;
}
