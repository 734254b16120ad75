#pragma once
// Date, time and number formats of the desktop, and the formatters that use
// them. The process-wide settings stand for the desktop's regional options and
// default to a Portuguese desktop; tests may replace them.
//
// Date-time format letters (case-insensitive): d dd ddd dddd (ddddd = short
// date), m mm mmm mmmm (m right after an hour means minutes), yy yyyy, h hh,
// n nn, s ss, z zzz; "/" is the date separator and ":" the time separator of
// the settings; text in "..." or '...' is copied; any other character is copied.
//
// Number formats: sections "positive;negative;zero", "0" a digit always
// written, "#" a digit written when significant, "." the decimal point, ","
// anywhere before the point asks for thousands separators; text in quotes and
// other characters are copied. Values are taken to 15 significant digits and
// rounded half away from zero.

#include "Sys.DateTime.h"

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>

class TFormatSettings {
public:
    // A Portuguese desktop.
    TFormatSettings();

    QChar DecimalSeparator = u',';
    QChar ThousandSeparator = u' ';
    QChar DateSeparator = u'/';
    QString ShortDateFormat = QStringLiteral("dd/MM/yyyy");
    QChar TimeSeparator = u':';
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QStringList ShortMonthNames;  // 12, January first
    QStringList LongMonthNames;   // 12
    QStringList ShortDayNames;    // 7, Sunday first
    QStringList LongDayNames;     // 7

    // Formats built for the locale "pt-PT".
    static TFormatSettings PtPT();

    // The process-wide settings (a copy; safe from any thread).
    static TFormatSettings Global();
    static void SetGlobal(const TFormatSettings& aSettings);
    static void ResetGlobal();

    // Formatters and readers (see above).
    static QString FormatDateTime(const QString& aFormat, const TDateTime& aValue,
                                  const TFormatSettings& aSettings = Global());
    static QString FormatFloat(const QString& aFormat, double aValue, const TFormatSettings& aSettings = Global());
    // aValue with aDecimals decimals, the decimal separator and no thousands
    // separator: money and quantities on screen ("239,40").
    static QString FixedText(double aValue, int aDecimals = 2, const TFormatSettings& aSettings = Global());
    // Shortest general form with up to 15 significant digits ("1234,5", "1E20").
    static QString FloatToStr(double aValue, const TFormatSettings& aSettings = Global());
    // A tax or discount rate as documents show it, on screen and printed ("6%", "6,5%").
    static QString PercentText(double aValue, const TFormatSettings& aSettings = Global());
    // A date in the order of ShortDateFormat with DateSeparator, optionally
    // followed by a time "h:n[:s[.z]]"; or a time alone. Two-digit years fall
    // within 50 years of the current one; a missing year is the current one.
    // EConvertError on a malformed text.
    static TDateTime StrToDateTime(const QString& aText, const TFormatSettings& aSettings = Global());
    static bool TryStrToDateTime(const QString& aText, TDateTime& aValue,
                                 const TFormatSettings& aSettings = Global());
    // A locale that writes and reads numbers with these settings' decimal
    // separator and no thousands separator, for what takes its numbers from
    // QLocale (the number editors).
    static QLocale NumberLocale(const TFormatSettings& aSettings = Global());
};

// Replaces the process-wide settings for one scope (tests).
class TFormatSettingsScope {
public:
    explicit TFormatSettingsScope(const TFormatSettings& aSettings) : FSaved(TFormatSettings::Global()) {
        TFormatSettings::SetGlobal(aSettings);
    }
    ~TFormatSettingsScope() { TFormatSettings::SetGlobal(FSaved); }
    TFormatSettingsScope(const TFormatSettingsScope&) = delete;
    TFormatSettingsScope& operator=(const TFormatSettingsScope&) = delete;

private:
    TFormatSettings FSaved;
};
