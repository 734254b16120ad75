#include "Sys.JsonWriter.h"

#include "Sys.Exceptions.h"

#include <charconv>
#include <cmath>

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

inline void AppendUnitEscape(QByteArray& aOut, char16_t aUnit) {
    const char buf[6] = {'\\', 'u', kHex[(aUnit >> 12) & 0xF], kHex[(aUnit >> 8) & 0xF],
                         kHex[(aUnit >> 4) & 0xF], kHex[aUnit & 0xF]};
    aOut.append(buf, 6);
}

// Writes one code unit below 128; false when it needs no escape.
inline bool AppendAsciiEscape(QByteArray& aOut, char16_t c) {
    switch (c) {
    case u'"': aOut.append("\\\"", 2); return true;
    case u'\\': aOut.append("\\\\", 2); return true;
    case u'\b': aOut.append("\\b", 2); return true;
    case u'\t': aOut.append("\\t", 2); return true;
    case u'\n': aOut.append("\\n", 2); return true;
    case u'\f': aOut.append("\\f", 2); return true;
    case u'\r': aOut.append("\\r", 2); return true;
    default:
        if (c < 0x20) {
            AppendUnitEscape(aOut, c);
            return true;
        }
        return false;
    }
}

inline void AppendCodePoint(QByteArray& aOut, char32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        AppendUnitEscape(aOut, char16_t(0xD800 + (cp >> 10)));
        AppendUnitEscape(aOut, char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
        AppendUnitEscape(aOut, char16_t(cp));
    }
}

}  // namespace

void TJsonWriter::Separate() {
    if (FOut.size() == FStart) return;
    const char last = FOut.back();
    if (last != '{' && last != '[' && last != ':') FOut.append(',');
}

void TJsonWriter::BeginObject() {
    Separate();
    FOut.append('{');
}

void TJsonWriter::BeginArray() {
    Separate();
    FOut.append('[');
}

void TJsonWriter::Key(QStringView aName) {
    Separate();
    AppendString(FOut, aName);
    FOut.append(':');
}

void TJsonWriter::Key(QLatin1StringView aName) {
    Separate();
    FOut.append('"');
    for (const char ch : aName) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80)
            AppendUnitEscape(FOut, c);
        else if (!AppendAsciiEscape(FOut, c))
            FOut.append(char(c));
    }
    FOut.append("\":", 2);
}

void TJsonWriter::KeyUtf8(std::string_view aUtf8) {
    Separate();
    AppendUtf8String(FOut, aUtf8);
    FOut.append(':');
}

void TJsonWriter::String(QStringView aText) {
    Separate();
    AppendString(FOut, aText);
}

void TJsonWriter::StringUtf8(std::string_view aUtf8) {
    Separate();
    AppendUtf8String(FOut, aUtf8);
}

void TJsonWriter::Int(qint64 aValue) {
    Separate();
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, aValue);
    FOut.append(buf, r.ptr - buf);
}

void TJsonWriter::UInt(quint64 aValue) {
    Separate();
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, aValue);
    FOut.append(buf, r.ptr - buf);
}

void TJsonWriter::Double(double aValue) {
    Separate();
    AppendDouble(FOut, aValue);
}

void TJsonWriter::Bool(bool aValue) {
    Separate();
    if (aValue)
        FOut.append("true", 4);
    else
        FOut.append("false", 5);
}

void TJsonWriter::Null() {
    Separate();
    FOut.append("null", 4);
}

void TJsonWriter::Raw(QByteArrayView aJson) {
    Separate();
    FOut.append(aJson.data(), aJson.size());
}

void TJsonWriter::AppendString(QByteArray& aOut, QStringView aText) {
    aOut.reserve(aOut.size() + aText.size() + 2);
    aOut.append('"');
    for (const QChar qc : aText) {
        const char16_t c = qc.unicode();
        if (c >= 0x80) {
            AppendUnitEscape(aOut, c);
        } else if (!AppendAsciiEscape(aOut, c)) {
            aOut.append(char(c));
        }
    }
    aOut.append('"');
}

void TJsonWriter::AppendUtf8String(QByteArray& aOut, std::string_view aUtf8) {
    aOut.reserve(aOut.size() + qsizetype(aUtf8.size()) + 2);
    aOut.append('"');
    const auto* p = reinterpret_cast<const unsigned char*>(aUtf8.data());
    const auto* end = p + aUtf8.size();
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            if (!AppendAsciiEscape(aOut, b)) aOut.append(char(b));
            ++p;
            continue;
        }
        // Multi-byte sequence; anything malformed becomes U+FFFD and we move on
        // by one byte, as a lenient decoder does.
        int len = 0;
        char32_t cp = 0;
        if ((b & 0xE0) == 0xC0) {
            len = 2;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4;
            cp = b & 0x07;
        }
        bool ok = len > 0 && end - p >= len;
        for (int i = 1; ok && i < len; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (p[i] & 0x3F);
        }
        if (ok) {
            static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
            ok = cp >= kMin[len] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (!ok) {
            AppendUnitEscape(aOut, 0xFFFD);
            ++p;
            continue;
        }
        AppendCodePoint(aOut, cp);
        p += len;
    }
    aOut.append('"');
}

namespace {

// The general float text of a finite value at aOut (room for 32 bytes).
char* WriteGeneralFloat(char* aOut, double aValue) {
    if (aValue == 0) aValue = 0;  // no "-0"
    char buf[40];
    // %.15g semantics: exponent form when the exponent is below -4 or reaches 15.
    const auto r = std::to_chars(buf, buf + sizeof buf, aValue, std::chars_format::general, 15);
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p) *aOut++ = *p;
    if (p < r.ptr) {
        // "e+20" -> "E20", "e-05" -> "E-5"
        *aOut++ = 'E';
        ++p;
        if (*p == '-') *aOut++ = '-';
        if (*p == '+' || *p == '-') ++p;
        while (p + 1 < r.ptr && *p == '0') ++p;
        while (p < r.ptr) *aOut++ = *p++;
    }
    return aOut;
}

}  // namespace

QByteArray TJsonWriter::GeneralFloatText(double aValue) {
    if (std::isnan(aValue)) return QByteArrayLiteral("NAN");
    if (std::isinf(aValue)) return aValue > 0 ? QByteArrayLiteral("INF") : QByteArrayLiteral("-INF");
    char buf[MaxDoubleText];
    return QByteArray(buf, WriteGeneralFloat(buf, aValue) - buf);
}

char* TJsonWriter::WriteDouble(char* aOut, double aValue) {
    if (!std::isfinite(aValue))
        throw EConvertError(QStringLiteral("Valor numérico inválido para JSON: %1")
                                .arg(QString::fromLatin1(GeneralFloatText(aValue))));
    char* const start = aOut;
    char* const end = WriteGeneralFloat(aOut, aValue);
    // A JSON double always shows a "." or an exponent.
    for (const char* p = start; p < end; ++p)
        if (*p == '.' || *p == 'E') return end;
    end[0] = '.';
    end[1] = '0';
    return end + 2;
}

void TJsonWriter::AppendDouble(QByteArray& aOut, double aValue) {
    char buf[MaxDoubleText];
    aOut.append(buf, WriteDouble(buf, aValue) - buf);
}
