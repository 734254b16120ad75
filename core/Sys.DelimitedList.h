#pragma once
// A list of short texts kept as one delimited text (the drink machine reads
// its authorised cards this way): ";" between entries, an entry holding a
// blank, a control character, a ";" or a double quote written inside double
// quotes with inner quotes doubled.
//
// Reading splits only at a ";" outside quotes (blanks stay inside an entry),
// trims each entry and drops the empty ones.

#include <QString>
#include <QStringList>

namespace DelimitedList {

QStringList Read(const QString& aText);
QString Write(const QStringList& aEntries);

}  // namespace DelimitedList
