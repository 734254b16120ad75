/*
 * Works out a member's activity figures: entries, group classes, last dates and whether the newest
 * dated record is still valid. Some functions return SQL text to be placed in a larger query, and
 * LastEntry and LatestValid run that same text for one member, so both uses follow one rule.
 * FillActivity gathers the figures into a dashboard view.
 */
#include "Server.MemberFigures.h"

#include "Server.AreaKit.h"
#include "Server.ClassDashboard.h"
#include "Server.MemberCard.h"
#include "Server.PlanStatus.h"
#include "Server.Store.h"

#include "DB.Schema.Views.h"

namespace MemberFigures {

namespace {

QString FiguresQuoted(const char* aName) { return QStringLiteral("\"%1\"").arg(QLatin1StringView(aName)); }

}  // namespace

// aMember goes into the text as it is, so it must be an SQL expression: a column or "?". It
// appears twice, so a "?" needs the key bound twice, as LastEntry does. Moments after aNowMs are
// left out: with entries at 500 and 900, a LastCheckIn of 600 and now at 800, the result is 600.
QString LastEntrySql(const QString& aMember, qint64 aNowMs) {
    // The effective entries by member and time: one step down the index.
    return QStringLiteral("(SELECT MAX(t.v) FROM (SELECT MAX(le.\"CheckIn\") AS v FROM \"AccReq\" le WHERE le.\"ValidAccess\" = 1 "
                          "AND le.\"EntityId\" = %1 AND le.\"CheckIn\" <= %2 UNION ALL SELECT lm.\"LastCheckIn\" FROM \"Entity\" lm "
                          "WHERE lm.\"Id\" = %1 AND lm.\"LastCheckIn\" <= %2) t)")
        .arg(aMember)
        .arg(aNowMs);
}

TDateTime LastEntry(TServerStore& aStore, qint64 aMember) {
    return TDateTime::FromMs(
        ServerKit::FirstKey(aStore, QStringLiteral("SELECT ") + LastEntrySql(QStringLiteral("?"), ServerKit::NowOf(aStore).Ms()),
                            {aMember, aMember}));
}

int Entries(TServerStore& aStore, qint64 aMember, const TDateTime& aFrom, const TDateTime& aTo) {
    const qint64 from = aFrom.DatePart().Ms();
    // The last millisecond of the closing day, since BETWEEN includes both ends. The same day
    // given twice covers that whole day, and a reversed range counts 0.
    const qint64 to = aTo.DatePart().AddMs(TDateTime::MsPerDay - 1).Ms();
    if (to < from) return 0;
    return int(ServerKit::FirstKey(aStore,
                                   QStringLiteral("SELECT COUNT(*) FROM \"AccReq\" WHERE \"ValidAccess\" = 1 AND \"EntityId\" = ? "
                                                  "AND \"CheckIn\" BETWEEN ? AND ?"),
                                   {aMember, from, to}));
}

int GroupClasses(TServerStore& aStore, qint64 aMember, const TDateTime& aFrom, const TDateTime& aTo) {
    return ClassDashboard::MemberMadeBookings(aStore, aMember, aFrom, aTo);
}

// The range limits only the two counts. The last entry, last class and payment state are as of
// now, so they can lie outside it.
void FillActivity(TServerStore& aStore, qint64 aMember, const TDateTime& aFrom, const TDateTime& aTo, TMemberDashboardView& aView) {
    aView.SetAccReqCount(Entries(aStore, aMember, aFrom, aTo));
    aView.SetLastAccReq(LastEntry(aStore, aMember));
    aView.SetDaiClaPCount(GroupClasses(aStore, aMember, aFrom, aTo));
    aView.SetLastDaiClaP(TDateTime::FromMs(ServerKit::FirstKey(
        aStore, QStringLiteral("SELECT MAX(\"TicketDate\") FROM \"DaiClaP\" WHERE \"EntityId\" = ? AND \"TicketDate\" <= ?"),
        {aMember, ServerKit::NowOf(aStore).Ms()})));
    aView.SetPaymentOk(ServerMemberCard::PaymentOk(aStore, aMember));
}

// The Id settles records of the same date, so the choice is always the same one. A member without
// records gives NULL.
QString LatestDueSql(const TDatedRecord& aKind, const QString& aMember) {
    // The member's records by date (and key, the index's last column), newest first.
    return QStringLiteral("(SELECT ld.%2 FROM %1 ld WHERE ld.\"MemberId\" = %4 ORDER BY ld.%3 DESC, ld.\"Id\" DESC LIMIT 1)")
        .arg(FiguresQuoted(aKind.Table), FiguresQuoted(aKind.Due), FiguresQuoted(aKind.Date), aMember);
}

// The same order as LatestDueSql, written as a condition on a row of the outer query. Of records 7
// and 9 on one date, only 9 passes, as (date, 9) is greater than (date, 7).
QString IsLatestSql(const TDatedRecord& aKind, const QString& aAlias) {
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 nw WHERE nw.\"MemberId\" = %2.\"MemberId\" AND (nw.%3, nw.\"Id\") > (%2.%3, %2.\"Id\"))")
        .arg(FiguresQuoted(aKind.Table), aAlias, FiguresQuoted(aKind.Date));
}

bool LatestValid(TServerStore& aStore, const TDatedRecord& aKind, qint64 aMember, qint64 aNowMs) {
    // Starts with the member's key, for the placeholder in LatestDueSql; the list is bound as it
    // stands after NotExpiredCondition.
    QVariantList values{aMember};
    const QString notExpired = ServerPlanStatus::NotExpiredCondition(LatestDueSql(aKind, QStringLiteral("?")), aNowMs, values);
    return ServerKit::FirstKey(aStore, QStringLiteral("SELECT ") + notExpired, values) != 0;
}

}  // namespace MemberFigures
