#include "Server.MemberStatusMonths.h"

#include <algorithm>
#include <vector>

namespace MemberStatusFilter {

TMembersStatusFilter MonthFigureFilter(int aFigure) {
    using F = TMembersStatusFilter;
    static constexpr F filters[mfFigureCount] = {F::msfFirstRegistration,   F::msfRegistration,       F::msfAllStandbyMembers,
                                                 F::msfStandByRegistration, F::msfAllCanceledMembers, F::msfAllActiveMembers};
    return filters[aFigure];
}

QList<TMonthFigures> CountMonths(const QList<TMemberFacts>& aFacts, const QDate& aFirst, int aMonths, const TDateTime& aNow) {
    QList<TMonthFigures> out(std::max(aMonths, 0), TMonthFigures{});
    if (aMonths <= 0) return out;
    const QDate first(aFirst.year(), aFirst.month(), 1);
    // Month k runs from bounds[k] to bounds[k + 1] - 1.
    std::vector<qint64> bounds(std::size_t(aMonths) + 1);
    for (int k = 0; k <= aMonths; ++k) bounds[std::size_t(k)] = TDateTime::FromDate(first.addMonths(k)).Ms();
    const qint64 now = aNow.Ms();
    auto monthOf = [&](qint64 aAt) {
        if (aAt < bounds.front() || aAt >= bounds.back()) return -1;
        return int(std::upper_bound(bounds.begin(), bounds.end(), aAt) - bounds.begin()) - 1;
    };
    // A member counts once in a month's figure however many of its periods
    // fall in the month: the last member counted, by figure and month.
    std::vector<qsizetype> counted(std::size_t(aMonths) * mfFigureCount, -1);
    qsizetype who = 0;
    auto count = [&](int aFigure, qint64 aAt) {
        const int k = monthOf(aAt);
        if (k < 0) return;
        qsizetype& last = counted[std::size_t(k) * mfFigureCount + std::size_t(aFigure)];
        if (last == who) return;
        last = who;
        ++out[k][aFigure];
    };
    for (who = 0; who < aFacts.size(); ++who) {
        const TMemberFacts& f = aFacts.at(who);
        const QList<TPeriod>& h = f.History;
        bool firstActive = true;
        for (qsizetype i = 0; i < h.size(); ++i) {
            const TPeriod& p = h.at(i);
            const qint64 start = p.Start.Ms();
            if (p.State == kActive) {
                // Only the first active period is the first registration, whenever it began.
                if (firstActive && start <= now) count(mfFirstRegistration, start);
                firstActive = false;
                if (i > 0 && h.at(i - 1).State == kCancelled && start <= now) count(mfRegistration, start);
            } else if (p.State == kCancelled) {
                if (start <= now) count(mfCancelled, start);
            } else if (p.State == kSuspended) {
                if (!p.End.IsZero() && p.End.Ms() <= now) count(mfSuspensionEnded, p.End.Ms());
            }
        }
        // The state at each month's end (now for the month under way, the
        // member's own column; a month not begun counts none).
        qsizetype inEffect = -1;
        for (int k = 0; k < aMonths && bounds[std::size_t(k)] <= now; ++k) {
            const qint64 end = bounds[std::size_t(k) + 1] - 1;
            int state = f.State;
            if (end < now) {
                while (inEffect + 1 < h.size() && h.at(inEffect + 1).Start.Ms() <= end) ++inEffect;
                state = inEffect < 0 ? 0 : h.at(inEffect).State;
            }
            if (state == kActive) ++out[k][mfActiveAtEnd];
            else if (state == kSuspended) ++out[k][mfSuspendedAtEnd];
        }
    }
    return out;
}

}  // namespace MemberStatusFilter
