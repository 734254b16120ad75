/*
 * Turns date-times and byte arrays into the texts of the entity JSON and back. WriteDateTimeText
 * makes the one text form that the appending and QString variants build on, and TextToDateTime
 * checks digits, calendar and clock before it computes the day number. The base 64 pair shares a
 * single alphabet, from which the decoding table is built at compile time, so the two directions
 * cannot drift apart.
 */
#include "DB.Json.Format.h"

#include "Sys.Exceptions.h"

#include <array>
#include <cstdio>

namespace DBJsonFormat {

namespace {

// The place of a character is its value: "0" is 0, "A" is 10, "a" is 36, "+" is 62 and "/" is 63.
// Standard base 64 starts with the letters, so its decoders give other bytes for the same text.
constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";

constexpr std::array<qint8, 256> MakeDecodeTable() {
    std::array<qint8, 256> t{};
    // Characters outside the alphabet stay at -1, "=" among them, which is how DecodeBase64
    // refuses a "=" inside the text.
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<qint8>(i);
    return t;
}
constexpr auto kDecode = MakeDecodeTable();

// For 0 to 99, with a leading zero: 7 gives "07".
inline void Put2(char*& p, int v) {
    *p++ = char('0' + v / 10);
    *p++ = char('0' + v % 10);
}

[[noreturn]] void BadDateTime(std::string_view aText) {
    throw EConvertError(QStringLiteral("'%1' is not a valid date and time")
                            .arg(QString::fromUtf8(aText.data(), static_cast<qsizetype>(aText.size()))));
}

// Reads exactly aDigits decimal digits at aPos.
bool ReadDigits(std::string_view s, size_t& aPos, int aDigits, int& aOut) {
    // On failure neither aPos nor aOut has changed, as both are set after the last digit was read.
    if (aPos + static_cast<size_t>(aDigits) > s.size()) return false;
    int v = 0;
    for (int i = 0; i < aDigits; ++i) {
        const char c = s[aPos + static_cast<size_t>(i)];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    aPos += static_cast<size_t>(aDigits);
    aOut = v;
    return true;
}

// Hours and minutes must be there. "09:05:07.5" gives 500 ms; a fourth digit after the point is
// left unread, and TextToDateTime then refuses the text for not ending there.
bool ReadTime(std::string_view s, size_t& pos, int& h, int& n, int& sec, int& ms) {
    h = n = sec = ms = 0;
    if (!ReadDigits(s, pos, 2, h) || pos >= s.size() || s[pos] != ':') return false;
    ++pos;
    if (!ReadDigits(s, pos, 2, n)) return false;
    if (pos < s.size() && s[pos] == ':') {
        ++pos;
        if (!ReadDigits(s, pos, 2, sec)) return false;
        if (pos < s.size() && s[pos] == '.') {
            ++pos;
            // One to three digits of milliseconds.
            int digits = 0;
            while (pos < s.size() && digits < 3 && s[pos] >= '0' && s[pos] <= '9') {
                ms = ms * 10 + (s[pos] - '0');
                ++pos;
                ++digits;
            }
            if (digits == 0) return false;
            for (int i = digits; i < 3; ++i) ms *= 10;
        }
    }
    return h < 24 && n < 60 && sec < 60;
}

// Days from 1899-12-30 to a valid date of years 1 to 9999 in the proleptic
// Gregorian calendar, without going through QDate (whose calendar lookup
// costs more than the rest of the reading).
qint64 DaysFromEpoch(int y, int m, int d) {
    // Years are counted from March, so that a leap day is the last day of its year. 1899-12-30
    // gives era 4, year 299 of the era and day 304, in all 584388 + 109511 = 693899, which is the
    // constant taken off, so the result is 0.
    y -= m <= 2;
    const qint64 era = y / 400;
    const qint64 yoe = y - era * 400;
    const qint64 doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    constexpr qint64 kEpochFromCivil = 693899;  // 1899-12-30 counted from 0000-03-01
    return era * 146097 + doe - kEpochFromCivil;
}

}  // namespace

char* WriteDateTimeText(char* aOut, TDateTime aValue) {
    if (aValue.IsZero()) return aOut;
    char* p = aOut;
    const qint64 day = aValue.DayIndex();
    // A time of day of 34507250 ms gives 09:35:07.250. No terminating zero is part of the text;
    // the returned end alone marks its length.
    const int msOfDay = aValue.MsOfDay();
    if (day != 0) {
        int y = 0, m = 0, d = 0;
        aValue.Date().getDate(&y, &m, &d);  // one calendar conversion for all three parts
        if (y < 0 || y > 9999) {
            p += std::snprintf(p, 8, "%04d", y);
        } else {
            Put2(p, y / 100);
            Put2(p, y % 100);
        }
        *p++ = '-';
        Put2(p, m);
        *p++ = '-';
        Put2(p, d);
        if (msOfDay == 0) return p;
        *p++ = ' ';
    }
    Put2(p, msOfDay / 3600000);
    *p++ = ':';
    Put2(p, (msOfDay / 60000) % 60);
    *p++ = ':';
    Put2(p, (msOfDay / 1000) % 60);
    *p++ = '.';
    const int ms = msOfDay % 1000;
    *p++ = char('0' + ms / 100);
    Put2(p, ms % 100);
    return p;
}

void AppendDateTimeText(QByteArray& aOut, TDateTime aValue) {
    char buf[MaxDateTimeText];
    aOut.append(buf, WriteDateTimeText(buf, aValue) - buf);
}

QString DateTimeToText(TDateTime aValue) {
    QByteArray out;
    AppendDateTimeText(out, aValue);
    return QString::fromLatin1(out);
}

TDateTime TextToDateTime(std::string_view s) {
    if (s.empty()) return TDateTime();
    size_t pos = 0;
    int h = 0, n = 0, sec = 0, ms = 0;
    // Time alone: "hh:nn..." (a date starts with four digits and "-").
    if (s.size() >= 3 && s[2] == ':') {
        if (!ReadTime(s, pos, h, n, sec, ms) || pos != s.size()) BadDateTime(s);
        return TDateTime::FromTime(h, n, sec, ms);
    }
    int y = 0, m = 0, d = 0;
    if (!ReadDigits(s, pos, 4, y) || pos >= s.size() || s[pos] != '-') BadDateTime(s);
    ++pos;
    if (!ReadDigits(s, pos, 2, m) || pos >= s.size() || s[pos] != '-') BadDateTime(s);
    ++pos;
    if (!ReadDigits(s, pos, 2, d)) BadDateTime(s);
    // Must come before DaysFromEpoch, which does no checking: it would turn 30 February into a day
    // of March.
    if (!QDate::isValid(y, m, d)) BadDateTime(s);
    if (pos < s.size()) {
        if (s[pos] != ' ' && s[pos] != 'T') BadDateTime(s);
        ++pos;
        if (!ReadTime(s, pos, h, n, sec, ms) || pos != s.size()) BadDateTime(s);
    }
    // Days before 1899-12-30 are negative while the time still counts forwards, so noon of
    // 1899-12-29 lies half a day below zero.
    return TDateTime::FromMs(DaysFromEpoch(y, m, d) * TDateTime::MsPerDay + TDateTime::FromTime(h, n, sec, ms).Ms());
}

TDateTime TextToDateTime(const QString& aText) {
    const QByteArray utf8 = aText.toUtf8();
    return TextToDateTime(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

QByteArray EncodeBase64(const QByteArray& aBytes) {
    const qsizetype n = aBytes.size();
    if (n == 0) return QByteArray();
    const auto* in = reinterpret_cast<const unsigned char*>(aBytes.constData());
    QByteArray out;
    // A started group of three bytes takes four characters: 5 bytes need 8.
    out.reserve((n + 2) / 3 * 4);
    qsizetype i = 0;
    for (; i + 3 <= n; i += 3) {
        // The bytes 1, 2, 3 make 0x010203, cut into 0, 16, 8 and 3, which is "0G83".
        const quint32 v = (quint32(in[i]) << 16) | (quint32(in[i + 1]) << 8) | in[i + 2];
        const char chunk[4] = {kAlphabet[(v >> 18) & 63], kAlphabet[(v >> 12) & 63], kAlphabet[(v >> 6) & 63],
                               kAlphabet[v & 63]};
        out.append(chunk, 4);
    }
    const qsizetype rest = n - i;
    if (rest == 1) {
        const quint32 v = quint32(in[i]) << 16;
        out.append(kAlphabet[(v >> 18) & 63]);
        out.append(kAlphabet[(v >> 12) & 63]);
        out.append("==", 2);
    } else if (rest == 2) {
        const quint32 v = (quint32(in[i]) << 16) | (quint32(in[i + 1]) << 8);
        out.append(kAlphabet[(v >> 18) & 63]);
        out.append(kAlphabet[(v >> 12) & 63]);
        out.append(kAlphabet[(v >> 6) & 63]);
        out.append('=');
    }
    return out;
}

std::optional<QByteArray> DecodeBase64(std::string_view aText) {
    if (aText.size() % 4 != 0) return std::nullopt;
    size_t pads = 0;
    // Counting stops at three, enough to tell that there are too many.
    for (size_t i = aText.size(); i > 0 && pads < 3 && aText[i - 1] == '='; --i) ++pads;
    if (pads > 2) return std::nullopt;
    const size_t length = aText.size() - pads;
    QByteArray out;
    out.reserve(static_cast<qsizetype>(length * 3 / 4));
    quint32 acc = 0;
    int bits = 0;
    for (size_t i = 0; i < length; ++i) {
        const int v = kDecode[static_cast<unsigned char>(aText[i])];
        if (v < 0) return std::nullopt;
        // "/m==" gives 63, then 63 * 64 + 48 = 4080 with 12 bits; the upper 8 are the byte 255 and
        // the 4 left over are dropped. Bits already used are shifted out at the top and need no
        // clearing.
        acc = (acc << 6) | static_cast<quint32>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.append(char((acc >> bits) & 0xFF));
        }
    }
    return out;
}

}  // namespace DBJsonFormat
