// The drink machine's card list as the server keeps it (a ";" delimited
// text), read as the cards screen and the stand-in's save read it. Input:
// the text (UTF-8). Every entry read is trimmed and not empty; the list
// written again reads back to the same entries.

#include "Fuzz.Targets.h"

#include "Sys.DelimitedList.h"

namespace Fuzz {

int CardList(const uint8_t* aData, size_t aSize) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(aData), qsizetype(aSize));
    const QStringList cards = DelimitedList::Read(text);
    for (const QString& c : cards) Require(!c.isEmpty() && c == c.trimmed(), "an entry is trimmed and not empty", c);
    const QString written = DelimitedList::Write(cards);
    Require(DelimitedList::Read(written) == cards, "the list written reads back to the same entries", written);
    return 0;
}

}  // namespace Fuzz
