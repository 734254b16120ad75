/*
 * Builds the SQL text of two triggers on "PerPay" and of the conditions they share; nothing here
 * runs a statement. The insert trigger puts a new unpaid quota on standby when a suspension covers
 * its first day, and records the period that did so. The update trigger cancels waiting "MBPay"
 * rows once none of their quotas is payable. The first one's change of "PPStateId" is itself an
 * update the second listens to. The first also writes to "MbrStatKept", so the statement from
 * TableStatements has to run before quotas are inserted.
 */
#include "Server.Follows.h"

#include "Server.MemberState.h"

#include "DB.SchemaEnum.h"

namespace ServerFollows {

namespace {

// These values are written into the trigger text as plain numbers, so triggers already in a
// database keep the old ones if an enumeration changes, until they are created again.
constexpr int kUnpaid = int(TPPState::ppsUnpaid);
constexpr int kPaid = int(TPPState::ppsPaid);
constexpr int kStandby = int(TPPState::ppsStandby);
constexpr int kAuthorized = int(TPPState::ppsAuthorized);
constexpr int kCancel = int(TPPState::ppsCancel);
constexpr int kLinkWaits = int(TMBPayStatus::mbpsWaitsPayment);
constexpr int kLinkCanceled = int(TMBPayStatus::mbpsCanceled);

// A date-time column's day (whole milliseconds since 1899-12-30, as stored).
QString DayOf(const QString& aColumn) { return QStringLiteral("((%1 / 86400000) * 86400000)").arg(aColumn); }

// The member's suspension holding the day the new quota begins.
QString SuspensionOfNewQuota() {
    // A quota without a "MemberId" is looked up by its "EntityId".
    return SuspensionHolding(QStringLiteral("COALESCE(NEW.\"MemberId\", NEW.\"EntityId\")"), QStringLiteral("NEW.\"BeginDate\""));
}

// "dd-mm-yyyy" of a stored date-time.
QString SqlDayText(const QString& aColumn) {
    // 2209161600 is the seconds in the 25569 days from 1899-12-30 to 1970-01-01: a stored
    // 2209161600000 becomes 0 and reads "01-01-1970".
    return QStringLiteral("strftime('%d-%m-%Y', %1 / 1000 - 2209161600, 'unixepoch')").arg(aColumn);
}

}  // namespace

QString SuspensionHolding(const QString& aMember, const QString& aDate) {
    // Compares whole days: a date of 90000000 falls on day 86400000, so a period holds it when it
    // starts before 172800000 and ends at 86400000 or later. Of overlapping periods the latest
    // start wins.
    return QStringLiteral("(SELECT s.\"Id\" FROM \"MbrStat\" s WHERE s.\"MemberId\" = %1 AND s.\"MemberStatusId\" = %2 "
                          "AND s.\"StartStatus\" < %3 + 86400000 AND s.\"EndStatus\" >= %3 ORDER BY s.\"StartStatus\" DESC LIMIT 1)")
        .arg(aMember)
        .arg(ServerMemberState::kStateSuspended)
        .arg(DayOf(aDate));
}

QString PayableQuota(const QString& q) {
    // With a debit of 30, a credit of 10 and no discount, 20 is owed and the quota is payable.
    // Rounding to cents keeps a tiny floating-point remainder from counting as debt.
    return QStringLiteral("(%1.\"PPStateId\" = %2 AND ROUND(%1.\"Debit\" - COALESCE(%1.\"Credit\", 0) - COALESCE(%1.\"DiscountPerPay\", 0), 2) > 0)")
        .arg(q)
        .arg(kUnpaid);
}

QStringList TableStatements() { return {ServerMemberState::KeptTableStatement()}; }

QList<TTrigger> Triggers() {
    QList<TTrigger> out;
    // Runs after the insert, when NEW."Id" is settled. Both statements test for the suspension
    // themselves, so a quota outside one writes no kept row and stays unpaid.
    out << TTrigger{QStringLiteral("Follow_PerPay_Suspension"),
                    QStringLiteral("CREATE TRIGGER \"Follow_PerPay_Suspension\" AFTER INSERT ON \"PerPay\" WHEN NEW.\"PPStateId\" = %1 BEGIN "
                                   "INSERT OR REPLACE INTO \"MbrStatKept\" (\"PeriodId\", \"Kind\", \"RefId\", \"Row\") "
                                   "SELECT (%2), %3, NEW.\"Id\", NULL WHERE (%2) IS NOT NULL; "
                                   "UPDATE \"PerPay\" SET \"PPStateId\" = %4 WHERE \"Id\" = NEW.\"Id\" AND (%2) IS NOT NULL; END")
                        .arg(kUnpaid)
                        .arg(SuspensionOfNewQuota())
                        .arg(ServerMemberState::kKeptSuspendedQuota)
                        .arg(kStandby)};
    // The reason names the quota whose change ended the link.
    const QString reason =
        QStringLiteral("'A quota de ' || %1 || CASE NEW.\"PPStateId\" WHEN %2 THEN ' foi liquidada.' WHEN %3 THEN ' foi suspensa.' "
                       "WHEN %4 THEN ' foi autorizada.' WHEN %5 THEN ' foi cancelada.' ELSE ' já não tem valor em dívida.' END")
            .arg(SqlDayText(QStringLiteral("NEW.\"BeginDate\"")))
            .arg(kPaid)
            .arg(kStandby)
            .arg(kAuthorized)
            .arg(kCancel);
    // For a link holding two quotas, settling the first leaves it waiting because the second is
    // still payable; settling the second cancels it. Links in another status are not touched.
    out << TTrigger{QStringLiteral("Follow_PerPay_PayLinks"),
                    QStringLiteral("CREATE TRIGGER \"Follow_PerPay_PayLinks\" AFTER UPDATE OF \"PPStateId\", \"Debit\", \"Credit\", \"DiscountPerPay\" "
                                   "ON \"PerPay\" WHEN NOT %1 BEGIN "
                                   "UPDATE \"MBPay\" SET \"MBPayStatusId\" = %2, \"ErrorMessage\" = %3 WHERE \"MBPayStatusId\" = %4 "
                                   "AND \"Id\" IN (SELECT i.\"MBPayId\" FROM \"MBPayIt\" i WHERE i.\"PerPayId\" = NEW.\"Id\") "
                                   "AND NOT EXISTS (SELECT 1 FROM \"MBPayIt\" j JOIN \"PerPay\" q ON q.\"Id\" = j.\"PerPayId\" "
                                   "WHERE j.\"MBPayId\" = \"MBPay\".\"Id\" AND %5); END")
                        .arg(PayableQuota(QStringLiteral("NEW")))
                        .arg(kLinkCanceled)
                        .arg(reason)
                        .arg(kLinkWaits)
                        .arg(PayableQuota(QStringLiteral("q")))};
    return out;
}

}  // namespace ServerFollows
