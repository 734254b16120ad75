#include "Server.PlanStatus.h"

namespace ServerPlanStatus {

TWorkoutAssigned StatusOf(qint64 aEndMs, qint64 aNowMs) {
    if (aEndMs < aNowMs) return TWorkoutAssigned::waExpiredWorkout;
    if (aEndMs <= aNowMs + kWillExpireMs) return TWorkoutAssigned::waWillExpireWorkout;
    return TWorkoutAssigned::waValidWorkout;
}

QString Condition(const QString& aEndColumn, TWorkoutAssigned aStatus, qint64 aNowMs, QVariantList& aValues) {
    switch (aStatus) {
        case TWorkoutAssigned::waExpiredWorkout:
            aValues << aNowMs;
            return aEndColumn + QStringLiteral(" < ?");
        case TWorkoutAssigned::waWillExpireWorkout:
            aValues << aNowMs << aNowMs + kWillExpireMs;
            return aEndColumn + QStringLiteral(" BETWEEN ? AND ?");
        case TWorkoutAssigned::waValidWorkout:
            aValues << aNowMs + kWillExpireMs;
            return aEndColumn + QStringLiteral(" > ?");
        default: return QStringLiteral("0");
    }
}

QString NotExpiredCondition(const QString& aEndColumn, qint64 aNowMs, QVariantList& aValues) {
    aValues << aNowMs;
    return aEndColumn + QStringLiteral(" >= ?");
}

}  // namespace ServerPlanStatus
