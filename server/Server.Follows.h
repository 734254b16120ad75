#pragma once
// What follows a quota's write, whoever writes it (a method, a renewal, a
// seed, an import, a statement of its own): triggers of the database, kept
// with the tables, so that no writer can leave the dependent records behind.
//
// - A quota made pending whose period begins on a day of one of its
//   member's suspensions is suspended with it, as the suspension itself
//   suspends the quotas it finds (kept with the suspension's period, so
//   that undoing the suspension makes it pending again).
// - A payment link waiting for payment ends (cancelled, its reason in
//   ErrorMessage) once none of the quotas it holds is still payable:
//   settled, authorised, suspended, cancelled, or owing nothing.
//
// A quota moved to another period follows the suspensions through
// ServerMemberState::FollowSuspension, the one operation that moves quotas.

#include <QList>
#include <QString>

namespace ServerFollows {

struct TTrigger {
    QString Name;
    QString Sql;  // the whole CREATE TRIGGER statement
};
// The triggers, with the tables they need made first.
QStringList TableStatements();
QList<TTrigger> Triggers();

// The key of the member's suspension that holds the day a date-time column
// falls on (both days of a suspension included), as ServerMemberState::
// SuspensionOn finds it: a scalar sub-query, NULL when none. aMember and
// aDate are SQL expressions.
QString SuspensionHolding(const QString& aMember, const QString& aDate);

// The condition, over a quota q, of a quota a payment link may still be paid for.
QString PayableQuota(const QString& aQuota);

}  // namespace ServerFollows
