#pragma once
// Text forms of the entity JSON: date-times and the digits-first base 64 of
// byte arrays and blobs.

#include "Sys.DateTime.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>

namespace DBJsonFormat {

// "" for zero, "yyyy-mm-dd" without time of day, "hh:nn:ss.zzz" without a date
// part, otherwise "yyyy-mm-dd hh:nn:ss.zzz".
QString DateTimeToText(TDateTime aValue);
// Appends the same text, in ASCII, to a buffer.
void AppendDateTimeText(QByteArray& aOut, TDateTime aValue);
// Writes the same text at aOut, which has room for MaxDateTimeText bytes;
// returns the end.
constexpr int MaxDateTimeText = 32;
char* WriteDateTimeText(char* aOut, TDateTime aValue);
// Reads the forms above ("" is zero; seconds and milliseconds may be left
// out). EConvertError for anything else.
TDateTime TextToDateTime(std::string_view aText);
TDateTime TextToDateTime(const QString& aText);

// Six bits per character over "0-9A-Za-z+/", "==" or "=" after a last partial group.
QByteArray EncodeBase64(const QByteArray& aBytes);
// The bytes of a text in the form EncodeBase64 writes: groups of four
// characters of the alphabet, the last with at most two "=" (the bits a
// last partial group leaves over are padding).
// Nullopt for any other text (a length that is no multiple of four, a
// character outside the alphabet, a "=" inside): read in part it would keep
// less than was sent.
std::optional<QByteArray> DecodeBase64(std::string_view aText);

}  // namespace DBJsonFormat
