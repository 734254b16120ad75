/*
 * Writes text, host names and date-times in the exact forms the server calls use, and reads
 * date-times back from answers. Both escaping functions share one byte loop and differ only in how
 * they treat the dot. The functions take their whole input as arguments and keep no results
 * between calls.
 */
#include "Rest.Wire.h"

#include <QRegularExpression>

namespace RestWire {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

QByteArray Encode(QStringView aText, bool aKeepDot) {
    const QByteArray utf8 = aText.toUtf8();
    QByteArray out;
    // A byte grows to three characters at most, so the buffer is not enlarged inside the loop.
    out.reserve(utf8.size() * 3);
    for (const char ch : utf8) {
        // Where char is signed, bytes above 0x7F are negative and would index outside kHex.
        // Unsigned, "é" (bytes C3 A9) becomes "%C3%A9".
        const auto b = static_cast<unsigned char>(ch);
        bool escape = b < 0x21 || b > 0x7E;
        if (!escape) {
            switch (b) {
            case '#': case '%': case '/': case ':': case '?': case '\\':
            case '^': case '`': case '{': case '|': case '}':
                escape = true;
                break;
            case '.':
                escape = !aKeepDot;
                break;
            default:
                break;
            }
        }
        if (escape) {
            out.append('%');
            out.append(kHex[b >> 4]);
            out.append(kHex[b & 0xF]);
        } else {
            out.append(char(b));
        }
    }
    return out;
}

}  // namespace

QByteArray PercentEncode(QStringView aText) { return Encode(aText, false); }

QByteArray PercentEncodeHost(QStringView aHost) { return Encode(aHost, true); }

QString DateTimeText(TDateTime aValue) {
    const QDate d = aValue.Date();
    const int ms = aValue.MsOfDay();
    QString out = QStringLiteral("%1-%2-%3")
                      .arg(d.year(), 4, 10, QLatin1Char('0'))
                      .arg(d.month(), 2, 10, QLatin1Char('0'))
                      .arg(d.day(), 2, 10, QLatin1Char('0'));
    // The value 50709120 gives 14:05:09 here, and its remaining 120 ms are added below.
    if (ms != 0) {
        out += QStringLiteral(" %1:%2:%3")
                   .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
                   .arg((ms / 60000) % 60, 2, 10, QLatin1Char('0'))
                   .arg((ms / 1000) % 60, 2, 10, QLatin1Char('0'));
    }
    out += QLatin1Char('.');
    out += QString::number(ms % 1000);
    return out;
}

bool TryParseDateTime(QStringView aText, TDateTime& aValue) {
    const QStringView text = aText.trimmed();
    if (text.isEmpty()) {
        aValue = TDateTime();
        return true;
    }
    // The inner "^" lets a time stand alone: "14:05" fills only groups 4 and 5. A fraction needs
    // seconds before it.
    static const QRegularExpression re(QStringLiteral(
        R"(^(?:(\d{1,4})-(\d{1,2})-(\d{1,2}))?(?:(?:^|[ T])(\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.(\d{1,9}))?)?)?$)"));
    const auto m = re.match(text);
    if (!m.hasMatch() || (m.capturedView(1).isEmpty() && m.capturedView(4).isEmpty())) return false;

    // A time without a date is placed on this day.
    QDate date(1899, 12, 30);
    if (!m.capturedView(1).isEmpty()) {
        date = QDate(m.capturedView(1).toInt(), m.capturedView(2).toInt(), m.capturedView(3).toInt());
        // The pattern checks digits only, so "2024-02-30" gets this far and is refused here.
        if (!date.isValid()) return false;
    }
    int h = 0, mi = 0, s = 0, ms = 0;
    if (!m.capturedView(4).isEmpty()) {
        h = m.capturedView(4).toInt();
        mi = m.capturedView(5).toInt();
        s = m.capturedView(6).isEmpty() ? 0 : m.capturedView(6).toInt();
        // Further digits are cut, not rounded: ".9999" gives 999 ms, so the fraction never carries
        // into the seconds.
        const QStringView frac = m.capturedView(7);
        if (!frac.isEmpty()) {
            // A fraction of a second: ".5" is 500 ms, ".120" is 120 ms.
            const QString digits = (frac.toString() + QStringLiteral("000")).left(3);
            ms = digits.toInt();
        }
        if (h > 23 || mi > 59 || s > 59) return false;
    }
    // Assigned only after every check, so a false return leaves the caller's value untouched.
    aValue = TDateTime::EncodeDateTime(date.year(), date.month(), date.day(), h, mi, s, ms);
    return true;
}

}  // namespace RestWire
