// The self-check's invariants of what the demo bills and teaches: quotas
// of one period of their plan each, nothing billed to a cancelled member
// after her cancellation nor inside a suspension, no payment link waiting
// for what is no longer owed, agenda categories and class groups
// once, bookings within their classes' places, classes given by trainers
// who still work here.

#include "Server.SeedCheck.h"

#include "Server.AreaKit.h"
#include "Server.ClassCalendar.h"
#include "Server.Follows.h"
#include "Server.PerPayRules.h"
#include "Server.SeedCheck.Tally.h"
#include "Server.Store.h"

#include "DB.SchemaEnum.h"

#include <QDate>
#include <QHash>

namespace SeedCheck {

namespace {

// The names a table holds more than once (trimmed, case and accents as
// typed): the first of them, its rows, and how many names repeat.
std::optional<TFault> DemoCheckOnce(TServerStore& aStore, const QString& aInvariant, const QString& aTable, const QString& aColumn,
                                    const QString& aWhat) {
    // The grouping folds case and outer spaces, so "Yoga" and "yoga " are one name, and rows whose
    // name is NULL fall into one group too. COUNT(*) OVER () runs after HAVING and before LIMIT,
    // so the single row read still carries the number of repeated names. With "Yoga" in rows 4 and
    // 9 and "Pilates" in 5, 7 and 8, it gives Yoga, 2, "4, 9" and 2. Table and column go into the
    // text unescaped, so callers must pass fixed names.
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT TRIM(\"%2\"), COUNT(*), GROUP_CONCAT(\"Id\", ', '), COUNT(*) OVER () FROM \"%1\" "
                                                  "GROUP BY LOWER(TRIM(\"%2\")) HAVING COUNT(*) > 1 ORDER BY MIN(\"Id\") LIMIT 1")
                                   .arg(aTable, aColumn));
    if (!q.Next()) return std::nullopt;
    return TFault{aInvariant, QStringLiteral("%1 \"%2\" is %3 #%4 (%5 times)%6")
                                  .arg(aWhat, q.Text(0), aTable, q.Text(2))
                                  .arg(q.Int(1))
                                  .arg(CountText(q.Int(3)))};
}

}  // namespace

// Compares the stored end of each quota that names a product with the end its product's period
// gives, counted from the quota's own first day. A mismatch is a fault unless the quota is the
// cheaper, shorter first one of its plan record.
std::optional<TFault> QuotasSpanTheirPeriods(TServerStore& aStore) {
    // The periods by product key, filled as the quotas are read, so that a product billed in many
    // quotas has its period worked out once.
    QHash<qint64, ServerPerPay::TPlanPeriod> periods;
    // The first quota of each member plan may be shorter: a pro-rata start.
    QHash<qint64, qint64> firstBegin;
    {
        // The earliest begin of each plan record, in stored milliseconds. The pro-rata test
        // compares it for equality with a quota's own begin, so both must stay in the raw stored
        // form.
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"Ent_ProId\", MIN(\"BeginDate\") FROM \"PerPay\" WHERE \"Ent_ProId\" IS NOT NULL "
                                                      "GROUP BY \"Ent_ProId\""));
        while (q.Next()) firstBegin.insert(q.Int(0), q.Int(1));
    }
    TFaultTally faults(QStringLiteral("quotas span their plans' periods"));
    // The left joins keep a quota whose customer or product row is missing; its codes then show as
    // empty text. The person is the quota's MemberId, or its EntityId where that is NULL.
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT q.\"Id\", q.\"PerProdId\", q.\"BeginDate\", q.\"EndDate\", COALESCE(q.\"Ent_ProId\", 0), "
                                                  "COALESCE(c.\"CustomCod\", ''), COALESCE(p.\"ProductCode\", ''), q.\"Debit\" FROM \"PerPay\" q "
                                                  "LEFT JOIN \"Custom\" c ON c.\"Id\" = COALESCE(q.\"MemberId\", q.\"EntityId\") "
                                                  "LEFT JOIN \"Product\" p ON p.\"Id\" = q.\"PerProdId\" "
                                                  "WHERE q.\"PerProdId\" IS NOT NULL ORDER BY q.\"Id\""));
    while (q.Next()) {
        const qint64 plan = q.Int(1);
        auto it = periods.constFind(plan);
        // An invalid period is stored as well, so a product without one is not looked up again for
        // its next quota.
        if (it == periods.cend()) it = periods.insert(plan, ServerPerPay::PlanPeriodOf(aStore, plan));
        // Without a valid period there is no expected end to compare with, so such a quota passes.
        if (!it->Valid()) continue;
        const QDate begin = TDateTime::FromMs(q.Int(2)).Date(), end = TDateTime::FromMs(q.Int(3)).Date();
        // Quotas end on an inclusive day: when Next gives 1 April for a begin of 1 March, the
        // expected end is 31 March.
        const QDate last = it->Next(begin).addDays(-1);
        if (end == last) continue;
        // Zero stands for a quota without a plan record. It can't be a pro-rata start, so it has
        // to span a whole period. For the others, take a price of 30 and a first quota from 15 to
        // 31 March where 14 April was expected: at 16.50 it passes, at the full 30 it is a fault.
        // The 0.005 keeps rounding noise in the stored amount from passing as a lower price.
        const qint64 entPro = q.Int(4);
        // Pro rata: the plan's first quota, shorter and cheaper than a whole period.
        const bool proRata = entPro > 0 && firstBegin.value(entPro) == q.Int(2) && end >= begin && end < last && q.Value(7).toDouble() + 0.005 < it->Price;
        if (proRata) continue;
        // The text is built from the query's current row through references, so it must be made
        // before the next call of Next. Both end days count in the span: 1 to 31 March is 30 days
        // apart and reads as 31.
        faults.Offends([&] {
            return QStringLiteral("quota #%1 of %2 (%3) from %4 to %5 spans %6 days; its plan bills %7, to %8")
                .arg(q.Int(0))
                .arg(q.Text(5), q.Text(6), DayText(q.Int(2)), DayText(q.Int(3)))
                .arg(begin.daysTo(end) + 1)
                .arg(it->Text(), DayText(last));
        });
    }
    return faults.Result();
}

// Both queries below continue the same FROM fragment, which gives at most one row per member: her
// latest status period, the higher Id winning when two start together, and then only if it is a
// cancellation. A member cancelled on 1 March and enrolled again on 1 June has a later period and
// is left out.
std::optional<TFault> CancelledMembersBillNothing(TServerStore& aStore) {
    // Each member whose last period is a cancellation (in effect or
    // scheduled), from its first day.
    const QString cancelled = QStringLiteral(
        "(SELECT s.\"MemberId\" AS \"Member\", s.\"StartStatus\" AS \"Since\" FROM \"MbrStat\" s WHERE s.\"MemberStatusId\" = 4 "
        "AND NOT EXISTS (SELECT 1 FROM \"MbrStat\" l WHERE l.\"MemberId\" = s.\"MemberId\" AND (l.\"StartStatus\" > s.\"StartStatus\" "
        "OR (l.\"StartStatus\" = s.\"StartStatus\" AND l.\"Id\" > s.\"Id\")))) c JOIN \"Custom\" cu ON cu.\"Id\" = c.\"Member\"");
    TFaultTally faults(QStringLiteral("cancelled members bill nothing after their cancellation"));
    {
        // A plan offends if it is not cancelled and has no end, or one after the cancellation, or
        // if it is cancelled from a later moment than the member. One that ends exactly when the
        // cancellation starts passes, since the comparisons are strict.
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT cu.\"CustomCod\", c.\"Since\", p.\"Id\", COALESCE(pr.\"ProductCode\", ''), "
                                                      "COALESCE(p.\"Canceled\", 0), p.\"CanceledIn\", p.\"EndOfAgreement\" FROM ") +
                                           cancelled +
                                           QStringLiteral(" JOIN \"Ent_Pro\" p ON p.\"MemberId\" = c.\"Member\" LEFT JOIN \"Product\" pr ON pr.\"Id\" = p.\"PerProdId\" "
                                                          "WHERE (COALESCE(p.\"Canceled\", 0) = 0 AND (p.\"EndOfAgreement\" IS NULL OR p.\"EndOfAgreement\" > c.\"Since\")) "
                                                          "OR (COALESCE(p.\"Canceled\", 0) <> 0 AND p.\"CanceledIn\" > c.\"Since\") ORDER BY cu.\"CustomCod\", p.\"Id\""));
        while (q.Next())
            faults.Offends([&] {
                // Follows the two branches of the WHERE: a cancelled plan shows its cancellation
                // day, the others show their end, or "running" when that is NULL.
                const QString how = q.Int(4) != 0      ? QStringLiteral("cancelled only from %1").arg(DayText(q.Int(5)))
                                    : q.IsNull(6) ? QStringLiteral("running")
                                                  : QStringLiteral("running to %1").arg(DayText(q.Int(6)));
                return QStringLiteral("member %1, cancelled from %2, has plan #%3 (%4) %5").arg(q.Text(0), DayText(q.Int(1))).arg(q.Int(2)).arg(q.Text(3), how);
            });
    }
    // Tests the quota's end, not its begin: a pending quota from 1 to 31 March offends when the
    // cancellation starts on 15 March, though it began before it. Quotas in other states are not
    // looked at, so what was already paid may reach past the cancellation.
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT cu.\"CustomCod\", c.\"Since\", pp.\"Id\", pp.\"BeginDate\", pp.\"EndDate\" FROM ") + cancelled +
                                       QStringLiteral(" JOIN \"PerPay\" pp ON COALESCE(pp.\"MemberId\", pp.\"EntityId\") = c.\"Member\" WHERE pp.\"PPStateId\" = ? "
                                                      "AND pp.\"EndDate\" >= c.\"Since\" ORDER BY cu.\"CustomCod\", pp.\"BeginDate\""),
                   {int(TPPState::ppsUnpaid)});
    while (q.Next())
        faults.Offends([&] {
            return QStringLiteral("member %1, cancelled from %2, has pending quota #%3 from %4 to %5")
                .arg(q.Text(0), DayText(q.Int(1)))
                .arg(q.Int(2))
                .arg(DayText(q.Int(3)), DayText(q.Int(4)));
        });
    return faults.Result();
}

// Looks at the day a pending quota begins. A quota that began before the suspension and runs into
// it is not reported, unlike the cancellation check, which goes by the end. The inner join on the
// suspension's key drops the quotas that no suspension holds.
std::optional<TFault> SuspendedMembersBillNothing(TServerStore& aStore) {
    TFaultTally faults(QStringLiteral("no pending quota begins inside a suspension"));
    TServerStore::TQuery q(aStore,
                           QStringLiteral("SELECT COALESCE(cu.\"CustomCod\", ''), pp.\"Id\", pp.\"BeginDate\", s.\"StartStatus\", s.\"EndStatus\" FROM \"PerPay\" pp "
                                          "JOIN \"MbrStat\" s ON s.\"Id\" = %1 LEFT JOIN \"Custom\" cu ON cu.\"Id\" = s.\"MemberId\" "
                                          "WHERE pp.\"PPStateId\" = ? ORDER BY 1, pp.\"BeginDate\"")
                               .arg(ServerFollows::SuspensionHolding(QStringLiteral("COALESCE(pp.\"MemberId\", pp.\"EntityId\")"),
                                                                     QStringLiteral("pp.\"BeginDate\""))),
                           {int(TPPState::ppsUnpaid)});
    while (q.Next())
        faults.Offends([&] {
            return QStringLiteral("member %1, suspended from %2 to %3, has pending quota #%4 from %5")
                .arg(q.Text(0), DayText(q.Int(3)), DayText(q.Int(4)))
                .arg(q.Int(1))
                .arg(DayText(q.Int(2)));
        });
    return faults.Result();
}

// The sum counts the link's quotas that are still payable, and zero makes the fault. A waiting
// link over three quotas with one still owed passes; it offends once none of the three is. The
// inner joins leave out links without any quota.
std::optional<TFault> PayLinksEndWithTheirQuotas(TServerStore& aStore) {
    TFaultTally faults(QStringLiteral("payment links end with their quotas"));
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT m.\"Id\", GROUP_CONCAT(i.\"PerPayId\", ', ') FROM \"MBPay\" m JOIN \"MBPayIt\" i ON i.\"MBPayId\" = m.\"Id\" "
                                                  "JOIN \"PerPay\" pp ON pp.\"Id\" = i.\"PerPayId\" WHERE m.\"MBPayStatusId\" = ? GROUP BY m.\"Id\" "
                                                  "HAVING SUM(%1) = 0 ORDER BY m.\"Id\"")
                                       .arg(ServerFollows::PayableQuota(QStringLiteral("pp"))),
                           {int(TMBPayStatus::mbpsWaitsPayment)});
    while (q.Next())
        faults.Offends([&] { return QStringLiteral("payment link MBP%1 waits for payment of quotas no longer owed (%2)").arg(q.Int(0)).arg(q.Text(1)); });
    return faults.Result();
}

// One fault stands for all such quotas of a member code and product code, with their count and
// earliest begin, so twelve loose months make one line. Any remark that is not blank exempts a
// quota.
std::optional<TFault> PlanQuotasHaveTheirRecord(TServerStore& aStore) {
    // A loose quota of a plan's product says what it is in its remarks.
    TFaultTally faults(QStringLiteral("quotas billed by a plan belong to its record"));
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT COALESCE(c.\"CustomCod\", ''), COALESCE(p.\"ProductCode\", ''), COUNT(*), MIN(q.\"BeginDate\") "
                                                  "FROM \"PerPay\" q LEFT JOIN \"Custom\" c ON c.\"Id\" = COALESCE(q.\"MemberId\", q.\"EntityId\") "
                                                  "LEFT JOIN \"Product\" p ON p.\"Id\" = q.\"PerProdId\" WHERE q.\"PerProdId\" IS NOT NULL "
                                                  "AND q.\"Ent_ProId\" IS NULL AND TRIM(COALESCE(q.\"Remarks\", '')) = '' GROUP BY 1, 2 ORDER BY 1, 2"));
    while (q.Next())
        faults.Offends([&] {
            return QStringLiteral("member %1 has %2 quotas of plan %3 from %4 without the plan's record").arg(q.Text(0)).arg(q.Int(2)).arg(q.Text(1), DayText(q.Int(3)));
        });
    return faults.Result();
}

// The whole table is compared, with no filter on a row's state, so a repeated title counts
// whatever else its rows hold.
std::optional<TFault> AgendaCategoriesOnce(TServerStore& aStore) {
    return DemoCheckOnce(aStore, QStringLiteral("agenda categories once"), QStringLiteral("EventTp"), QStringLiteral("Title"),
                         QStringLiteral("agenda category"));
}

std::optional<TFault> ClassGroupsOnce(TServerStore& aStore) {
    return DemoCheckOnce(aStore, QStringLiteral("class groups once"), QStringLiteral("ClassDt"), QStringLiteral("Description"),
                         QStringLiteral("class group"));
}

// Two separate rules: a person holds at most one live booking in a class, and a class that is not
// cancelled has no more places taken than it offers.
std::optional<TFault> ClassesWithinTheirPlaces(TServerStore& aStore) {
    TFaultTally faults(QStringLiteral("classes within their places"));
    // Names a class for the fault texts with a query of its own per call, which is why it is
    // called only inside them. If the row is not found, the key alone names the class.
    const auto name = [&](qint64 aDaiClaId) {
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT COALESCE(x.\"Description\", ''), d.\"ClassStart\" FROM \"DaiCla\" d "
                                                      "LEFT JOIN \"ClassX\" x ON x.\"Id\" = d.\"ClassXId\" WHERE d.\"Id\" = ?"),
                               {aDaiClaId});
        return q.Next() ? QStringLiteral("class day #%1 (%2 on %3)")
                              .arg(aDaiClaId)
                              .arg(q.Text(0), TDateTime::FromMs(q.Int(1)).ToQDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm")))
                        : QStringLiteral("class day #%1").arg(aDaiClaId);
    };
    {
        // Bookings with a guest name are left out, so several guests booked under the same person
        // key are not taken for one person booked twice.
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT p.\"DaiClaId\", p.\"EntityId\", COUNT(*), GROUP_CONCAT(p.\"Id\", ', ') FROM \"DaiClaP\" p "
                                                      "WHERE COALESCE(p.\"GuestName\", '') = '' AND %1 GROUP BY 1, 2 HAVING COUNT(*) > 1 ORDER BY 1, 2")
                                           .arg(QLatin1String(ClassCalendar::kLiveBooking)));
        while (q.Next())
            faults.Offends([&] {
                return QStringLiteral("%1: person #%2 holds %3 bookings (%4)").arg(name(q.Int(0))).arg(q.Int(1)).arg(q.Int(2)).arg(q.Text(3));
            });
    }
    QList<ClassCalendar::TClass> classes;
    {
        // The keys are read into a list before the classes are loaded one by one. A NULL in
        // Canceled counts as not cancelled.
        const QList<qint64> ids = ServerKit::AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"DaiCla\" WHERE COALESCE(\"Canceled\", 0) = 0 ORDER BY \"Id\""));
        // A key that yields no stored class is skipped, so the list may be shorter than the keys;
        // later steps must index by this list.
        for (qint64 id : ids)
            if (const std::optional<ClassCalendar::TClass> c = ClassCalendar::StoredClass(aStore, id)) classes << *c;
    }
    // Asked for all classes at once; the loop below relies on one result per class, in the same
    // order.
    const QList<ClassCalendar::TTaken> taken = ClassCalendar::Taken(aStore, classes);
    // A full class is fine: 20 taken of 20 passes, 21 of 20 is a fault.
    for (qsizetype i = 0; i < classes.size(); ++i)
        if (taken.at(i).Total() > classes.at(i).Availability)
            faults.Offends([&] {
                return QStringLiteral("%1: %2 places taken of %3").arg(name(classes.at(i).DaiClaId)).arg(taken.at(i).Total()).arg(classes.at(i).Availability);
            });
    return faults.Result();
}

// Joins active schedules, which have no date, with uncancelled classes from the start of today, so
// a class given earlier today still counts. The descending order puts schedules before daily
// classes, and the first row becomes the example while the window count keeps the total. A class
// or schedule without a trainer's row drops out at the inner join.
std::optional<TFault> TrainersWhoTeachWork(TServerStore& aStore, const TDateTime& aNow) {
    // An active schedule, or a class from today on, of a trainer who left.
    TServerStore::TQuery q(aStore,
                           QStringLiteral("SELECT w.\"Kind\", w.\"Id\", e.\"Name\", w.\"At\", COUNT(*) OVER () FROM ("
                                          "SELECT 'schedule' AS \"Kind\", s.\"Id\", s.\"TrainerId\", NULL AS \"At\" FROM \"SchClas\" s "
                                          "WHERE s.\"Enabled\" <> 0 "
                                          "UNION ALL SELECT 'daily class', d.\"Id\", d.\"TrainerId\", d.\"ClassStart\" FROM \"DaiCla\" d "
                                          "WHERE COALESCE(d.\"Canceled\", 0) = 0 AND d.\"ClassStart\" >= ?) w "
                                          "JOIN \"Entity\" e ON e.\"Id\" = w.\"TrainerId\" WHERE COALESCE(e.\"Disabled\", 0) <> 0 "
                                          "ORDER BY w.\"Kind\" DESC, w.\"Id\" LIMIT 1"),
                           {aNow.DatePart().Ms()});
    if (!q.Next()) return std::nullopt;
    // Only a daily class has a start; for a schedule the column is NULL and the text leaves the
    // date out.
    const QString when = q.IsNull(3) ? QString() : QStringLiteral(" on %1").arg(DayText(q.Int(3)));
    return TFault{QStringLiteral("trainers who teach work here"),
                  QStringLiteral("%1 #%2%3 is given by %4, who is inactive%5").arg(q.Text(0)).arg(q.Int(1)).arg(when, q.Text(2), CountText(q.Int(4)))};
}

}  // namespace SeedCheck
