#pragma once
// What the self-check's invariants share: the first record that breaks one
// and how many do, and how a day and that count are written.

#include "Server.SeedCheck.h"
#include "Sys.DateTime.h"

#include <QDate>
#include <QString>

#include <optional>
#include <utility>

namespace SeedCheck {

// " (N such)" after the first offender, when it is not the only one.
inline QString CountText(qint64 aCount) { return aCount > 1 ? QStringLiteral(" (%1 such)").arg(aCount) : QString(); }

inline QString DayText(const QDate& aDay) { return aDay.toString(QStringLiteral("dd-MM-yyyy")); }
inline QString DayText(qint64 aMs) { return DayText(TDateTime::FromMs(aMs).Date()); }

// The offenders of one invariant: the first is described (its text made
// only then), the others counted.
class TFaultTally {
public:
    explicit TFaultTally(QString aInvariant) : FInvariant(std::move(aInvariant)) {}

    template <typename TRecord>
    void Offends(TRecord&& aRecord) {
        if (FCount++ == 0) FFirst = std::forward<TRecord>(aRecord)();
    }
    // None when nothing offended.
    std::optional<TFault> Result() const {
        if (FCount == 0) return std::nullopt;
        return TFault{FInvariant, FFirst + CountText(FCount)};
    }

private:
    QString FInvariant;
    QString FFirst;
    qint64 FCount = 0;
};

}  // namespace SeedCheck
