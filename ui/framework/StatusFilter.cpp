#include "StatusFilter.h"

#include <QDate>

namespace StatusFilter {

namespace {

constexpr qint32 Id(TWorkoutAssigned aValue) { return qint32(aValue); }

TDateTime AddMonthsKeepingTime(TDateTime aValue, int aMonths) {
    return TDateTime::FromDateTime(aValue.Date().addMonths(aMonths), aValue.Time());
}

}  // namespace

QList<TStatusFilterItem> Items(bool aWithoutPlan) {
    QList<TStatusFilterItem> items{{kAllId, Text(kAllId)},
                                   {Id(TWorkoutAssigned::waExpiredWorkout), Text(Id(TWorkoutAssigned::waExpiredWorkout))},
                                   {Id(TWorkoutAssigned::waWillExpireWorkout), Text(Id(TWorkoutAssigned::waWillExpireWorkout))},
                                   {Id(TWorkoutAssigned::waValidWorkout), Text(Id(TWorkoutAssigned::waValidWorkout))}};
    if (aWithoutPlan) items.append({Id(TWorkoutAssigned::waWithoutWorkout), Text(Id(TWorkoutAssigned::waWithoutWorkout))});
    return items;
}

QString Text(qint32 aId) {
    if (aId == kAllId) return QStringLiteral("Todos");
    switch (TWorkoutAssigned(aId)) {
        case TWorkoutAssigned::waWithoutWorkout: return QStringLiteral("Sem plano");
        case TWorkoutAssigned::waExpiredWorkout: return QStringLiteral("Expirado");
        case TWorkoutAssigned::waValidWorkout: return QStringLiteral("Válido");
        case TWorkoutAssigned::waWillExpireWorkout: return QStringLiteral("A expirar");
        default: return QString();
    }
}

TStatusWindow Window(qint32 aId, TDateTime aNow) {
    const TDateTime noBound = AddMonthsKeepingTime(aNow, kNoBoundMonths);
    const TDateTime soon = aNow.AddHours(kWillExpireHours);
    switch (aId) {
        case Id(TWorkoutAssigned::waExpiredWorkout): return {TDateTime(), aNow};
        case Id(TWorkoutAssigned::waValidWorkout): return {soon, noBound};
        case Id(TWorkoutAssigned::waWillExpireWorkout): return {aNow, soon};
        case Id(TWorkoutAssigned::waWithoutWorkout): return {TDateTime(), TDateTime()};
        default: return {TDateTime(), noBound};
    }
}

}  // namespace StatusFilter
