/*
 * Sorts plans by their end of validity, once in memory and once as SQL text with bound values.
 * Both forms must keep the same boundaries, or a list's filter and the state it shows would
 * disagree.
 */
#include "Server.PlanStatus.h"

namespace ServerPlanStatus {

TWorkoutAssigned StatusOf(qint64 aEndMs, qint64 aNowMs) { return StatusOf(aEndMs, aNowMs, kWillExpireMs); }

TWorkoutAssigned StatusOf(qint64 aEndMs, qint64 aNowMs, qint64 aWillExpireMs) {
    // With now 1000 and a window of 500, an end of 999 is expired, 1000 and 1500 will expire, and
    // 1501 is valid.
    if (aEndMs < aNowMs) return TWorkoutAssigned::waExpiredWorkout;
    if (aEndMs <= aNowMs + aWillExpireMs) return TWorkoutAssigned::waWillExpireWorkout;
    return TWorkoutAssigned::waValidWorkout;
}

QString Condition(const QString& aEndColumn, TWorkoutAssigned aStatus, qint64 aNowMs, QVariantList& aValues) {
    return Condition(aEndColumn, aStatus, aNowMs, kWillExpireMs, aValues);
}

QString Condition(const QString& aEndColumn, TWorkoutAssigned aStatus, qint64 aNowMs, qint64 aWillExpireMs, QVariantList& aValues) {
    switch (aStatus) {
        case TWorkoutAssigned::waExpiredWorkout:
            aValues << aNowMs;
            return aEndColumn + QStringLiteral(" < ?");
        case TWorkoutAssigned::waWillExpireWorkout:
            // BETWEEN includes both ends, as StatusOf does; the values follow the order of the
            // placeholders.
            aValues << aNowMs << aNowMs + aWillExpireMs;
            return aEndColumn + QStringLiteral(" BETWEEN ? AND ?");
        case TWorkoutAssigned::waValidWorkout:
            aValues << aNowMs + aWillExpireMs;
            return aEndColumn + QStringLiteral(" > ?");
        // No placeholder here, so nothing is appended.
        default: return QStringLiteral("0");
    }
}

QString NotExpiredCondition(const QString& aEndColumn, qint64 aNowMs, QVariantList& aValues) {
    aValues << aNowMs;
    return aEndColumn + QStringLiteral(" >= ?");
}

}  // namespace ServerPlanStatus
