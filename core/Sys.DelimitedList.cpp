/*
 * Splits a delimited text into entries and joins entries back into one. Write quotes whatever Read
 * would otherwise split or trim at a blank, but Read trims after removing the quotes, so outer
 * blanks and empty entries do not survive a round trip.
 */
#include "Sys.DelimitedList.h"

namespace DelimitedList {

QStringList Read(const QString& aText) {
    QStringList out;
    QString current;
    bool quoted = false;
    auto flush = [&] {
        const QString entry = current.trimmed();
        if (!entry.isEmpty()) out << entry;
        current.clear();
    };
    for (qsizetype i = 0; i < aText.size(); ++i) {
        const QChar ch = aText.at(i);
        if (quoted) {
            if (ch == u'"') {
                // Inside quotes a pair stands for one quote and its second half is skipped; a lone
                // one closes. So "a""b;c" reads as the single entry a"b;c.
                if (i + 1 < aText.size() && aText.at(i + 1) == u'"') {
                    current += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                current += ch;
            }
        } else if (ch == u'"') {
            // Quotes may open in the middle of an entry: a"b;c"d gives ab;cd.
            quoted = true;
        } else if (ch == u';') {
            flush();
        } else {
            current += ch;
        }
    }
    // The last entry has no ";" after it; text left in an unclosed quote is also kept here.
    flush();
    return out;
}

QString Write(const QStringList& aEntries) {
    QStringList parts;
    parts.reserve(aEntries.size());
    for (const QString& e : aEntries) {
        bool quote = e.isEmpty();
        for (QChar ch : e)
            if (ch <= u' ' || ch == u';' || ch == u'"') {
                quote = true;
                break;
            }
        if (!quote) {
            parts << e;
            continue;
        }
        QString q = e;
        q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        parts << QLatin1Char('"') + q + QLatin1Char('"');
    }
    return parts.join(QLatin1Char(';'));
}

}  // namespace DelimitedList
