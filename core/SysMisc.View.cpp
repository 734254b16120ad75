/*
 * Turns loosely typed QVariant values into bool, integer, real, text and date-time values, with
 * strict range and format checks. The public readers first sort out null, then pass the value to
 * one converter per target type, which branches on the stored meta type and ends in CastError when
 * no branch fits. Plain and nullable readers share these converters and differ in what null
 * becomes. The last function is separate and sorts a creation date into an age band.
 */
#include "SysMisc.View.h"

#include "Sys.Exceptions.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QMetaType>
#include <QTime>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Being noreturn lets the converters end with this call and no return value after it.
[[noreturn]] void CastError(const QVariant& aValue, const char* aTarget) {
    throw EConvertError(QStringLiteral("Não é possível converter o valor \"%1\" (%2) para %3.")
                            .arg(aValue.toString(), QString::fromLatin1(aValue.typeName()),
                                 QString::fromLatin1(aTarget)));
}

// Bool is left out on purpose of the list: the number converters test it beforehand, and in
// TryDateTime a bool falls through to "no date-time".
bool IsIntegerType(int aType) {
    switch (aType) {
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
        case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
            return true;
        default:
            return false;
    }
}

bool IsRealType(int aType) { return aType == QMetaType::Double || aType == QMetaType::Float; }

bool IsTextType(int aType) {
    return aType == QMetaType::QString || aType == QMetaType::QByteArray || aType == QMetaType::QChar;
}

// Decimal text with "." or "," as the separator, blanks around allowed.
bool ParseReal(const QString& aText, double& aValue) {
    QString t = aText.trimmed();
    if (t.isEmpty()) return false;
    // The comma becomes a point, so "1,5" reads as 1.5. Thousands separators aren't understood:
    // "1.234,5" turns into "1.234.5" and fails, and "1.234" is a little over one.
    t.replace(u',', u'.');
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    // aValue is written only on success. The finite test also turns away texts such as "inf" and
    // "nan", which the parser can accept.
    if (ok && std::isfinite(v)) aValue = v;
    return ok && std::isfinite(v);
}

double ToReal(const QVariant& aValue) {
    const int type = aValue.metaType().id();
    if (type == QMetaType::Bool) return aValue.toBool() ? 1.0 : 0.0;
    if (IsIntegerType(type) || IsRealType(type)) return aValue.toDouble();
    if (IsTextType(type)) {
        double v = 0;
        if (ParseReal(aValue.toString(), v)) return v;
    }
    CastError(aValue, "número real");
}

// aValue serves only the error text; the number that is checked is aWhole.
qint32 CheckedInt(const QVariant& aValue, qint64 aWhole) {
    if (aWhole < std::numeric_limits<qint32>::min() || aWhole > std::numeric_limits<qint32>::max())
        CastError(aValue, "inteiro");
    return static_cast<qint32>(aWhole);
}

// Reals are rounded half to even.
qint32 RoundedInt(const QVariant& aValue, double aReal) {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range is tested after
    // rounding, so 2147483647.4 still fits.
    const double r = std::nearbyint(aReal);
    // Must come before the cast, because casting an out-of-range or non-finite double to an
    // integer is undefined in C++.
    if (!std::isfinite(r) || r < std::numeric_limits<qint32>::min() || r > std::numeric_limits<qint32>::max())
        CastError(aValue, "inteiro");
    return static_cast<qint32>(r);
}

qint32 ToInt(const QVariant& aValue) {
    const int type = aValue.metaType().id();
    if (type == QMetaType::Bool) return aValue.toBool() ? 1 : 0;
    // Unsigned 64-bit values are compared as unsigned. Read as signed, 18446744073709551615 would
    // turn into -1 and pass the range check.
    if (type == QMetaType::ULongLong || type == QMetaType::ULong) {
        const quint64 u = aValue.toULongLong();
        if (u > static_cast<quint64>(std::numeric_limits<qint32>::max())) CastError(aValue, "inteiro");
        return static_cast<qint32>(u);
    }
    if (IsIntegerType(type)) return CheckedInt(aValue, aValue.toLongLong());
    if (IsRealType(type)) return RoundedInt(aValue, aValue.toDouble());
    if (IsTextType(type)) {
        const QString text = aValue.toString().trimmed();
        bool ok = false;
        // Whole numbers are tried first, so "3000000000" ends in the range error without passing
        // through a double. "12,6" isn't whole, goes on to ParseReal and is rounded to 13.
        const qint64 whole = text.toLongLong(&ok);
        if (ok) return CheckedInt(aValue, whole);
        double real = 0;
        if (ParseReal(text, real)) return RoundedInt(aValue, real);
    }
    CastError(aValue, "inteiro");
}

bool ToBool(const QVariant& aValue) {
    const int type = aValue.metaType().id();
    if (type == QMetaType::Bool) return aValue.toBool();
    if (IsIntegerType(type)) return aValue.toLongLong() != 0;
    if (IsRealType(type)) return aValue.toDouble() != 0.0;
    if (IsTextType(type)) {
        const QString text = aValue.toString().trimmed();
        if (text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) return true;
        if (text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) return false;
        double v = 0;
        // Numeric text follows the rule for numbers: "0,0" is false and "2" is true. Other words
        // raise the error.
        if (ParseReal(text, v)) return v != 0.0;
    }
    CastError(aValue, "booleano");
}

QString ToStr(const QVariant& aValue) {
    const int type = aValue.metaType().id();
    // The hours run from 00 to 23, since the format has no AM/PM mark, and milliseconds are
    // dropped.
    if (type == QMetaType::QDateTime) return aValue.toDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
    if (type == QMetaType::QDate) return aValue.toDate().toString(QStringLiteral("dd-MM-yyyy"));
    if (type == QMetaType::QTime) return aValue.toTime().toString(QStringLiteral("hh:mm:ss"));
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 reads "0.3". From 1e15 upwards the
    // text switches to exponent form.
    if (type == QMetaType::Double || type == QMetaType::Float)
        return QString::number(aValue.toDouble(), 'g', 15);
    if (aValue.canConvert<QString>()) return aValue.toString();
    CastError(aValue, "texto");
}

// Nothing when the value is no date-time.
std::optional<TDateTime> TryDateTime(const QVariant& aValue) {
    const int type = aValue.metaType().id();
    if (type == QMetaType::QDateTime) {
        const QDateTime dt = aValue.toDateTime();
        return dt.isValid() ? std::optional(TDateTime::FromQDateTime(dt)) : std::nullopt;
    }
    if (type == QMetaType::QDate) {
        const QDate d = aValue.toDate();
        return d.isValid() ? std::optional(TDateTime::FromDate(d)) : std::nullopt;
    }
    if (type == QMetaType::QTime) {
        const QTime t = aValue.toTime();
        return t.isValid() ? std::optional(TDateTime::FromTime(t)) : std::nullopt;
    }
    if (IsIntegerType(type) || IsRealType(type)) {
        // The day-fraction form of a date-time.
        const double days = aValue.toDouble();
        // The bound, about 8,200 years either way, and the finite test keep absurd numbers away
        // from FromDays.
        return std::isfinite(days) && std::fabs(days) < 3.0e6 ? std::optional(TDateTime::FromDays(days)) : std::nullopt;
    }
    if (IsTextType(type)) {
        const QString text = aValue.toString().trimmed();
        static const char* const kForms[] = {
            "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss",
            "yyyy-MM-dd",              "dd-MM-yyyy HH:mm:ss", "dd-MM-yyyy",               "dd/MM/yyyy HH:mm:ss",
            "dd/MM/yyyy",              "HH:mm:ss",            "HH:mm",
        };
        // The first form that fits the whole text wins. "05-03-2024" fails the year-first forms
        // and is read by "dd-MM-yyyy" as 5 March. A new form needs a place where no earlier one
        // takes its texts.
        for (const char* form : kForms) {
            const QString f = QString::fromLatin1(form);
            // A form without a year holds only a time. It goes through QTime, because QDateTime
            // would fill in a default date of 1 January 1900.
            if (!f.contains(u'y')) {
                const QTime t = QTime::fromString(text, f);
                if (t.isValid()) return TDateTime::FromTime(t);
                continue;
            }
            const QDateTime dt = QDateTime::fromString(text, f);
            if (dt.isValid()) return TDateTime::FromQDateTime(dt);
        }
    }
    return std::nullopt;
}

}  // namespace

bool TView::IsNullValue(const QVariant& aValue) { return !aValue.isValid() || aValue.isNull(); }

bool TView::GetFieldBool(const QVariant& aValue) { return IsNullValue(aValue) ? false : ToBool(aValue); }

QString TView::GetFieldStr(const QVariant& aValue) { return IsNullValue(aValue) ? QString() : ToStr(aValue); }

qint32 TView::GetFieldInt(const QVariant& aValue) { return IsNullValue(aValue) ? 0 : ToInt(aValue); }

double TView::GetFieldDouble(const QVariant& aValue) { return IsNullValue(aValue) ? 0.0 : ToReal(aValue); }

TDateTime TView::GetFieldDateTime(const QVariant& aValue) {
    // Text that can't be read as a date gives the same zero value as null. Callers that must tell
    // the two apart use the nullable reader, which raises an error.
    return IsNullValue(aValue) ? TDateTime() : TryDateTime(aValue).value_or(TDateTime());
}

TNullable<bool> TView::GetFieldNullableBool(const QVariant& aValue) {
    if (IsNullValue(aValue)) return {};
    return ToBool(aValue);
}

TNullable<qint32> TView::GetFieldNullableInt(const QVariant& aValue) {
    if (IsNullValue(aValue)) return {};
    return ToInt(aValue);
}

TNullable<double> TView::GetFieldNullableDouble(const QVariant& aValue) {
    if (IsNullValue(aValue)) return {};
    return ToReal(aValue);
}

TNullable<TDateTime> TView::GetFieldNullableDateTime(const QVariant& aValue) {
    if (IsNullValue(aValue)) return {};
    const std::optional<TDateTime> value = TryDateTime(aValue);
    if (!value) CastError(aValue, "data/hora");
    return *value;
}

TNullable<QString> TView::GetFieldNullableStr(const QVariant& aValue) {
    if (IsNullValue(aValue)) return {};
    return ToStr(aValue);
}

TIsNewMemberStatus GetIsNewMemberStatus(const TDateTime& aEntityCreatedDate) {
    // Whole days between the two moments, whichever comes first.
    const qint64 span = TDateTime::Now().Ms() - aEntityCreatedDate.Ms();
    // The division drops the part of a day: 30 days and 23 hours count as 30 and stay in the first
    // band. A creation date in the future is measured by its distance too.
    const qint64 days = (span < 0 ? -span : span) / TDateTime::MsPerDay;
    if (days <= 30) return TIsNewMemberStatus::inmsOneMonth;
    if (days <= 60) return TIsNewMemberStatus::inmsTwoMonths;
    if (days <= 90) return TIsNewMemberStatus::inmsThreeMonths;
    return TIsNewMemberStatus::inmsNone;
}
