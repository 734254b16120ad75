#pragma once
// The state of a member's plan (workout, meal plan, assessment) from its end
// of validity, as the lists and the member's activity counters show it:
// "Expirado" once the end has passed, "A expirar" while it falls within the
// next 168 hours, "Válido" later. One rule for every reader, so a plan the
// list calls valid is one the activity tab counts.

#include "EnumHelper.h"

#include <QString>
#include <QVariantList>

namespace ServerPlanStatus {

// 168 hours: the warning window before a plan expires.
constexpr qint64 kWillExpireMs = 168LL * 3600 * 1000;

// The state at aNowMs of a plan whose validity ends at aEndMs.
TWorkoutAssigned StatusOf(qint64 aEndMs, qint64 aNowMs);
// The same with a warning window of its own (the client wallets ask for
// "will expire within N days").
TWorkoutAssigned StatusOf(qint64 aEndMs, qint64 aNowMs, qint64 aWillExpireMs);

// An SQL condition on the end-of-validity column aEndColumn (already quoted
// and qualified as the query needs it) selecting the plans in aStatus at
// aNowMs; its values are appended to aValues in order. waWithoutWorkout and
// the other states match nothing (a plan never has that state).
QString Condition(const QString& aEndColumn, TWorkoutAssigned aStatus, qint64 aNowMs, QVariantList& aValues);
QString Condition(const QString& aEndColumn, TWorkoutAssigned aStatus, qint64 aNowMs, qint64 aWillExpireMs, QVariantList& aValues);

// The condition for "still running" (valid or about to expire) at aNowMs.
QString NotExpiredCondition(const QString& aEndColumn, qint64 aNowMs, QVariantList& aValues);

}  // namespace ServerPlanStatus
