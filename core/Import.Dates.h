#pragma once
// The date cells of the import files (members, assessments): one reader, so
// that a file reads the same in every import.

#include "Sys.DateTime.h"

#include <QString>

class TImportDates {
public:
    TImportDates() = delete;

    // The mapping options, and the dates that stand for them in a row.
    static inline const QString SkipText = QStringLiteral("Não importar");
    static inline const QString DefaultText = QStringLiteral("Usar valor predefinido");
    static constexpr double DefaultDate = -1.25;
    static constexpr double SkipDate = -2.25;

    // Text to date: the two option texts give their marker dates; otherwise
    // day/month/year (or year-month-day when the first group has four
    // digits), any non-digit separating the groups, a time after the date
    // ignored, a two-digit year within the hundred years ending aThisYear
    // (0: this year). Blank: no date (0). False, with no date, when the text
    // holds no calendar date.
    static bool ReadDate(const QString& aText, TDateTime& aDate, int aThisYear = 0);
};
