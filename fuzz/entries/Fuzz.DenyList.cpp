// A login's list of denied screens or clubs as a save sends it, read as the
// checks and the save read it. Input: the text (UTF-8). A list kept reads
// as the text it came from, is kept again unchanged, and holds each id once;
// a list refused cannot be read whole and denies every id.

#include "Fuzz.Targets.h"

#include "Sys.VarPermissions.h"

#include <QRegularExpression>

namespace Fuzz {

int DenyList(const uint8_t* aData, size_t aSize) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(aData), qsizetype(aSize));
    const TDeniedIds ids = TSysVarPermissions::DeniedIds(text);
    for (const qint64 id : ids.Ids()) Require(id > 0 && TSysVarPermissions::IsDenied(text, id), "an id read is positive and denied", text);
    // A list read in part denies everything; one read whole names an id, or is blank.
    Require(ids.DeniesEvery() != TSysVarPermissions::ReadableDenyList(text), "a list not read whole denies every id", text);
    Require(!ids.DeniesEvery() || ids.Ids().isEmpty(), "a list that denies every id names none", text);
    const std::optional<QString> kept = TSysVarPermissions::CanonicalDenyList(text);
    if (!kept) {
        Require(ids.DeniesEvery(), "a list refused denies every id", text);
        static const QRegularExpression number(QStringLiteral("[0-9]+"));
        for (auto it = number.globalMatch(text); it.hasNext();) {
            QString digits = it.next().captured();
            while (digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
            // A number past what a key holds names no record.
            if (digits.isEmpty() || digits.size() > 18) continue;
            Require(ids.Contains(digits.toLongLong()), "a list refused denies every number in it", text);
        }
        return 0;
    }
    Require(TSysVarPermissions::DeniedIds(*kept) == ids, "a kept list reads as its text", text);
    Require(TSysVarPermissions::CanonicalDenyList(*kept) == kept, "a kept list is kept unchanged", *kept);
    Require(!ids.DeniesEvery(), "a kept list is read whole", *kept);
    Require(kept->count(QLatin1Char('#')) == ids.Ids().size(), "a kept list holds each id once", *kept);
    return 0;
}

}  // namespace Fuzz
