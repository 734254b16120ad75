#pragma once
// The text forms of the server call protocol: path values, the date-time text,
// the host, and the reading of date-times in answers. Pure functions, so the
// byte-exact rules can be checked without a server.

#include "Sys.DateTime.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace RestWire {

// UTF-8 bytes of the text; bytes outside "!".."~" and the characters
// blank # % . / : ? \ ^ ` { | } become "%XX" (upper-case hex).
QByteArray PercentEncode(QStringView aText);
// The same, but "." is kept (host names).
QByteArray PercentEncodeHost(QStringView aHost);

// "2024-03-01.0", "2024-03-01 14:05:09.120", "2024-03-01 14:05:09.5":
// the time only when the day has one, then always "." and the milliseconds
// without leading zeros.
QString DateTimeText(TDateTime aValue);

// Reads a date-time of an answer: year-month-day with "-", optionally a blank
// (or "T") and hours:minutes[:seconds[.fraction]]; a time alone is accepted
// too; the empty text is zero. False when the text is not such a date-time.
bool TryParseDateTime(QStringView aText, TDateTime& aValue);

}  // namespace RestWire
