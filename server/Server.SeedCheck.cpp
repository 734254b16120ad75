/*
 * Runs a set of consistency checks over a store's rows and reports what breaks them as faults. Run
 * calls the checks in a fixed order and gathers at most one fault from each. Most of the checks
 * shown here feed a TFaultTally, which describes the first offending record and counts the rest;
 * NothingAfterNow instead stops at the first table and column that offends. Checks that depend on
 * time take the caller's moment as now, so one run judges them all against the same instant.
 * LoopbackGet is a small HTTP probe that returns a status code, or 0 on failure.
 */
#include "Server.SeedCheck.h"

#include "Server.AreaKit.h"
#include "Server.MemberState.h"
#include "Server.SeedCheck.Tally.h"
#include "Server.Signing.h"
#include "Server.Store.h"
#include "methods/Server.Methods.Saft.h"

#include "DB.SchemaEnum.h"
#include "SysMisc.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTcpSocket>
#include <QUrl>

#include <cmath>
#include <map>
#include <tuple>

using namespace ServerKit;

namespace SeedCheck {

namespace {

// The value of Member.MemberStatusId that marks staff. StatusColumnIsHistory skips members holding
// it, as their state does not come from status periods.
constexpr int kStaffMember = 99;

// Written to the minute, so two different moments can read the same in a fault: 10:00:10 and
// 10:00:40 both show as 10:00.
QString SeedCheckMoment(qint64 aMs) { return TDateTime::FromMs(aMs).ToQDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm")); }

// Rounds to the nearest cent instead of truncating, because a decimal amount is seldom exact as a
// double: 19.99 * 100 comes out just under 1999, which a plain cast would turn into 1998. Sums and
// comparisons are then exact integers.
qint64 SeedCheckCents(double aValue) { return std::llround(aValue * 100.0); }

// The columns of a table; empty when it does not exist.
QSet<QString> SeedCheckColumns(TServerStore& aStore, const QString& aTable) {
    // An absent table gives no rows here rather than an error, which is what lets callers use one
    // lookup for both a missing table and a missing column.
    QSet<QString> out;
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"name\" FROM pragma_table_info(?)"), {aTable});
    while (q.Next()) out.insert(q.Text(0));
    return out;
}

// A moment that happened, read from a table's rows: the column (or an SQL
// expression over the row "t"), what it records, the rows it applies to,
// and who the row is about (an expression giving a code), when known.
struct THappened {
    // Plain literals, pasted into SQL as they stand by SeedCheckAfterNow; they must therefore be
    // valid SQLite text. Where and Who refer to the row through the alias "t".
    const char* Table;
    const char* Column;
    const char* What;
    // Left null when the entry applies to the whole table. The null becomes an empty QString in
    // NothingAfterNow, and SeedCheckAfterNow then leaves the condition out.
    const char* Where = nullptr;
    // Left null when nobody can be named; the query then selects NULL in its place and the fault
    // text drops the " of ..." part.
    const char* Who = nullptr;
};

// Built by joining adjacent string literals, so the argument has to be a literal too. The subquery
// is tied to the outer row "t" and gives NULL when no Custom row has that Id, in which case the
// fault is told without a code.
#define SEED_CHECK_MEMBER(column) "(SELECT c.\"CustomCod\" FROM \"Custom\" c WHERE c.\"Id\" = t.\"" column "\")"

// Tried from top to bottom, and the first entry with an offender ends the check, so the order
// decides which fault is reported. An entry whose table or Column is absent is skipped. Columns
// used inside Where and Who are not looked up, so they must exist wherever the Column does. A
// Column beginning with "(" is taken as an SQL expression instead of a name.
const THappened kHappened[] = {
    {"AccReq", "CheckIn", "passage", nullptr, SEED_CHECK_MEMBER("EntityId")},
    {"AccReq", "CheckOut", "passage out", nullptr, SEED_CHECK_MEMBER("EntityId")},
    {"Entity", "LastCheckIn", "last entry", nullptr, SEED_CHECK_MEMBER("Id")},
    {"Entity", "EntityCreatedDate", "record created", nullptr, SEED_CHECK_MEMBER("Id")},
    {"ULogin", "RecVersion", "sign-in"},
    {"MbrStat", "Created", "status change entered", nullptr, SEED_CHECK_MEMBER("MemberId")},
    {"Documen", "DocumentDate", "document issued", nullptr, "t.\"DocumentNo\""},
    {"Documen", "SystemEntry", "document entered", nullptr, "t.\"DocumentNo\""},
    {"Documen", "StatusDateTime", "document's status changed", nullptr, "t.\"DocumentNo\""},
    {"DocSeq", "DocumentDate", "numbering's last document"},
    {"AccMov", "Movement", "cash movement"},
    {"Event", "Created", "appointment made"},
    {"Event", "StartEvent", "appointment done or missed", "t.\"EventStatusId\" IN (1, 5)"},
    {"SessioX", "Created", "session booked"},
    {"SessioX", "DoneDate", "session done"},
    {"SessioX", "Scheduling", "session done", "t.\"SessioXStatusId\" = 1"},
    {"TaskX", "Created", "task written"},
    {"TaskX", "Done", "task done"},
    {"TaskItm", "Created", "task note written"},
    {"FAsst", "FitAsstDate", "assessment made"},
    {"FaQuest", "Created", "questionnaire answered"},
    {"SurQues", "Created", "survey written"},
    {"SurResp", "Created", "survey sent"},
    {"SurResp", "Submitted", "survey answered"},
    {"Audit", "Created", "change audited"},
    {"CronLog", "Executed", "automation run"},
    {"Debit", "Processing", "direct-debit run made"},
    {"Debit", "CreatedIn", "direct-debit run made"},
    {"Debit", "CanceledIn", "direct-debit run cancelled"},
    {"Debit", "RequestedCollection", "direct debit answered before its collection day",
     "EXISTS (SELECT 1 FROM \"DebResp\" r WHERE r.\"DebitId\" = t.\"Id\")"},
    {"Saft", "ArchiveExtracted", "digital archive made"},
    {"Saft", "EndDate", "SAF-T file of a period not over", "t.\"ExtractStateId\" = 2"},
    {"Ent_Pro", "CreatedIn", "plan given", nullptr, SEED_CHECK_MEMBER("MemberId")},
    {"PerPay", "Changed", "quota changed", nullptr, SEED_CHECK_MEMBER("MemberId")},
    {"MBPay", "RequestTimestamp", "payment asked"},
    {"MBPay", "PaymentTimeStamp", "payment made"},
    {"Contrac", "AcceptedIn", "contract accepted"},
    {"Contrac", "SentIn", "contract sent"},
    {"Notify", "Created", "message written"},
    {"Mailing", "SentIn", "message sent"},
    {"ChatEnt", "LastActivity", "chat's last message"},
    {"ChatMsg", "Created", "chat message sent"},
    {"NutPMbr", "NutriotionPlanDate", "meal plan made", nullptr, SEED_CHECK_MEMBER("MemberId")},
    {"WktPMbr", "WorkoutDate", "workout plan made", nullptr, SEED_CHECK_MEMBER("MemberId")},
    {"NutAsst", "NutAsstDate", "nutrition assessment made"},
    {"NutQues", "NutQuestDate", "nutrition questionnaire answered"},
    {"NutHabi", "NutHabiDate", "eating habits recorded"},
    {"Member", "SurveyLastSubmitted", "survey answered", nullptr, SEED_CHECK_MEMBER("Id")},
    {"Prospec", "LastActivity", "prospect's last activity"},
    {"DaiClaP", "TicketDate", "class booked"},
    {"DaiClaW", "TicketDate", "waiting list joined"},
    // A presence is the staff's confirmation (the member's own may come before the class).
    {"DaiClaP", "(SELECT d.\"ClassStart\" FROM \"DaiCla\" d WHERE d.\"Id\" = t.\"DaiClaId\")", "presence confirmed in a class",
     "t.\"ConfirmedTicket\" IN (2, 3) AND t.\"Canceled\" = 0"},
};

#undef SEED_CHECK_MEMBER

// Looks in one table for values later than now and describes the earliest of them, with the lowest
// Id on a tie. A value equal to now passes, and a NULL value never matches because its comparison
// is NULL. The fault also carries the count of matching rows.
std::optional<TFault> SeedCheckAfterNow(TServerStore& aStore, const QString& aTable, const QString& aValue, const QString& aWhat,
                                        const QString& aWhere, const QString& aWho, const TDateTime& aNow) {
    // The same FROM and WHERE serve both the row search and the count, so the two cannot drift
    // apart. The extra condition is put in parentheses so that an OR inside it could not escape
    // the test against now.
    const QString from = QStringLiteral(" FROM \"%1\" t WHERE %2 > ?%3").arg(aTable, aValue, aWhere.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(aWhere));
    // Result columns are Id, value, who and count, read below by position. The text in "from"
    // appears twice, once in the counting subquery and once in the main query, which is why now is
    // bound twice. The subquery has its own "t", so it counts over the whole table and not just
    // the current row.
    TServerStore::TQuery q(aStore,
                           QStringLiteral("SELECT t.\"Id\", %1, %2, (SELECT COUNT(*)%3)").arg(aValue, aWho.isEmpty() ? QStringLiteral("NULL") : aWho, from) +
                               from + QStringLiteral(" ORDER BY %1, t.\"Id\" LIMIT 1").arg(aValue),
                           {aNow.Ms(), aNow.Ms()});
    if (!q.Next()) return std::nullopt;
    // Both a missing code and a blank one leave the person out of the text.
    const QString who = q.IsNull(2) || q.Text(2).isEmpty() ? QString() : QStringLiteral(" of %1").arg(q.Text(2));
    // The last five texts go in through one arg call, which replaces them in a single pass: a
    // percent sign followed by a digit inside a stored code is not mistaken for a placeholder.
    return TFault{QStringLiteral("nothing happened after now"),
                  QStringLiteral("%1 #%2%3: %4 on %5, after now (%6)%7")
                      .arg(aTable)
                      .arg(q.Int(0))
                      .arg(who, aWhat, SeedCheckMoment(q.Int(1)), SeedCheckMoment(aNow.Ms()), CountText(q.Int(3)))};
}

}  // namespace

// Works in two passes. The listed moments come first because their faults say what happened and,
// where known, to whom; the sweep over RecVersion then catches rows in tables or columns the list
// does not name. It returns at the first column that offends, so the count in the fault covers
// that column alone.
std::optional<TFault> NothingAfterNow(TServerStore& aStore, const TDateTime& aNow) {
    // Column sets are kept per table, since several entries share a table and the second pass asks
    // about the same tables again.
    QHash<QString, QSet<QString>> columns;
    auto has = [&](const QString& aTable, const QString& aColumn) {
        // A table is looked up once even when it does not exist: its empty set is stored as well,
        // and the answer for it is then false for each column.
        auto it = columns.find(aTable);
        if (it == columns.end()) it = columns.insert(aTable, SeedCheckColumns(aStore, aTable));
        return it->contains(aColumn);
    };
    for (const THappened& h : kHappened) {
        const QString table = QString::fromLatin1(h.Table), column = QString::fromLatin1(h.Column);
        // Expressions in kHappened are written as a parenthesised subquery, and that first
        // character is the sole sign that tells them from column names.
        const bool expression = column.startsWith(QLatin1Char('('));
        // An expression has no column name to look up, so the presence of "Id" stands for the
        // presence of the table. Without this test a store lacking the table would make the query
        // fail.
        if (!has(table, expression ? QStringLiteral("Id") : column)) continue;
        // A plain name is quoted and tied to "t"; an expression already refers to "t" itself and
        // goes in unchanged.
        const QString value = expression ? column : QStringLiteral("t.\"%1\"").arg(column);
        if (auto f = SeedCheckAfterNow(aStore, table, value, QString::fromLatin1(h.What), QString::fromLatin1(h.Where), QString::fromLatin1(h.Who),
                                       aNow))
            return f;
    }
    // Any row written after now, whatever it records.
    QStringList tables;
    {
        // The names are gathered in a scope of their own so that this query is finished before the
        // sweep opens others on the same store. Sorting by name makes the first fault found the
        // same from run to run.
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"name\" FROM sqlite_master WHERE \"type\" = 'table' ORDER BY \"name\""));
        while (q.Next()) tables << q.Text(0);
    }
    // Both columns are needed: RecVersion is the value compared, and Id is selected and used to
    // break ties.
    for (const QString& t : tables)
        if (has(t, QStringLiteral("RecVersion")) && has(t, QStringLiteral("Id")))
            if (auto f = SeedCheckAfterNow(aStore, t, QStringLiteral("t.\"RecVersion\""), QStringLiteral("row written"), QString(), QString(), aNow))
                return f;
    return std::nullopt;
}

// Compares each entity's stored last entry with the latest valid passage recorded for it up to
// now. A passage dated after now is left out of the maximum, so it does not count as the latest
// one here.
std::optional<TFault> LastEntriesArePassages(TServerStore& aStore, const TDateTime& aNow) {
    TFaultTally faults(QStringLiteral("last entries are passages"));
    // Missing values become 0 on both sides, so an entity with neither a stored entry nor a
    // passage is equal and passes, while one that has just one of the two is returned. SQLite lets
    // the WHERE clause use the alias Latest; the comparison is done there, so each row read is an
    // offender.
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT e.\"Id\", COALESCE(c.\"CustomCod\", ''), COALESCE(e.\"LastCheckIn\", 0), "
                                                 "COALESCE((SELECT MAX(a.\"CheckIn\") FROM \"AccReq\" a WHERE a.\"EntityId\" = e.\"Id\" "
                                                 "AND a.\"ValidAccess\" = 1 AND a.\"CheckIn\" <= ?), 0) AS Latest FROM \"Entity\" e "
                                                 "LEFT JOIN \"Custom\" c ON c.\"Id\" = e.\"Id\" WHERE COALESCE(e.\"LastCheckIn\", 0) <> Latest "
                                                 "ORDER BY e.\"Id\""),
                           {aNow.Ms()});
    while (q.Next()) {
        // 0 stands for no moment at all and is written as "none", not as a date.
        const qint64 stored = q.Int(2), latest = q.Int(3);
        // Offends calls the lambda at once or not at all, so reading the query's current row from
        // inside it is sound.
        faults.Offends([&] {
            return QStringLiteral("person #%1 %2: last entry %3, latest passage %4")
                .arg(q.Int(0))
                .arg(q.Text(1), stored ? SeedCheckMoment(stored) : QStringLiteral("none"), latest ? SeedCheckMoment(latest) : QStringLiteral("none"));
        });
    }
    return faults.Result();
}

// Compares the state stored on the member with the one StateAt works out for now from the status
// periods. The column is a copy of what the history says, and this check finds where the two have
// parted.
std::optional<TFault> StatusColumnIsHistory(TServerStore& aStore, const TDateTime& aNow) {
    struct TMember {
        qint64 Id;
        int Column;
        QString Code;
    };
    // Read in full before the loop, so the member query is closed by the time StateAt is called
    // with the same store.
    QList<TMember> members;
    {
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT m.\"Id\", COALESCE(m.\"MemberStatusId\", 0), COALESCE(c.\"CustomCod\", '') FROM \"Member\" m "
                                                     "LEFT JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" ORDER BY m.\"Id\""));
        while (q.Next()) members << TMember{q.Int(0), int(q.Int(1)), q.Text(2)};
    }
    TFaultTally faults(QStringLiteral("status column is the history"));
    for (const TMember& m : members) {
        // No period, no state: every state a member is in was entered. A
        // member of the staff is marked so on its record, not by a history.
        if (m.Column == kStaffMember) continue;
        // The 0 given here matches the COALESCE in the query above: a member with a NULL column is
        // compared as 0.
        const int periods = ServerMemberState::StateAt(aStore, m.Id, aNow, 0);
        if (periods == m.Column) continue;
        faults.Offends([&] {
            return QStringLiteral("member #%1 %2: its column says %3, its status periods %4 on %5")
                .arg(m.Id)
                .arg(m.Code)
                .arg(m.Column)
                .arg(periods)
                .arg(SeedCheckMoment(aNow.Ms()));
        });
    }
    return faults.Result();
}

// Looks at members who are pending now or whose history began as pending; others are passed over.
// A pending member must have a plan that is not cancelled and a first quota that does not yet let
// them in. One who moved from pending to active must have a settled first quota that had begun by
// the day of the move.
std::optional<TFault> StatesFollowPayments(TServerStore& aStore, const TDateTime& aNow) {
    using namespace ServerMemberState;
    struct TRow {
        int State;
        TDateTime Start;
    };
    // Filled in order of start, with Id breaking ties, so each list runs from oldest to newest.
    // The tests on first() and on the row before depend on that order.
    QHash<qint64, QList<TRow>> histories;
    {
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"MemberId\", \"MemberStatusId\", \"StartStatus\" FROM \"MbrStat\" "
                                                     "ORDER BY \"MemberId\", \"StartStatus\", \"Id\""));
        while (q.Next()) histories[q.Int(0)] << TRow{int(q.Int(1)), TDateTime::FromMs(q.Int(2))};
    }
    struct TMember {
        qint64 Id;
        int Column;
        QString Code;
        // Plans given to the member and not cancelled; a NULL in Canceled counts as not cancelled.
        qint64 Plans;
    };
    QList<TMember> members;
    {
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT m.\"Id\", COALESCE(m.\"MemberStatusId\", 0), COALESCE(c.\"CustomCod\", ''), "
                                                     "(SELECT COUNT(*) FROM \"Ent_Pro\" p WHERE p.\"MemberId\" = m.\"Id\" AND COALESCE(p.\"Canceled\", 0) = 0) "
                                                     "FROM \"Member\" m LEFT JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" ORDER BY m.\"Id\""));
        while (q.Next()) members << TMember{q.Int(0), int(q.Int(1)), q.Text(2), q.Int(3)};
    }
    auto day = [](const TDateTime& aDay) { return DayText(aDay.Date()); };
    TFaultTally faults(QStringLiteral("states follow plans and payments"));
    for (const TMember& m : members) {
        // A member without history rows gets an empty list here, which the next line tests before
        // it calls first().
        const QList<TRow> history = histories.value(m.Id);
        const bool subscribedWithPlan = !history.isEmpty() && history.first().State == kStatePending;
        // Members who neither wait nor began by waiting are left before the first quota is looked
        // up for them.
        if (m.Column != kStatePending && !subscribedWithPlan) continue;
        const TFirstQuota quota = FirstQuotaOf(aStore, m.Id);
        QString why;
        // The missing plan is tested first, so a pending member without one gets that reason
        // whatever the quota says. A pending member who passes both tests can still reach the
        // third branch, if an earlier wait ended in activation.
        if (m.Column == kStatePending && m.Plans == 0) why = QStringLiteral("pending with no plan to wait for");
        else if (m.Column == kStatePending && FirstQuotaLetsIn(quota, aNow))
            why = QStringLiteral("pending, though its first quota (#%1, from %2) is settled").arg(quota.Id).arg(day(quota.Begin));
        else if (subscribedWithPlan) {
            // The move from pending to active.
            for (qsizetype i = 1; i < history.size(); ++i) {
                const TRow& r = history.at(i);
                // Looks for an active row directly after a pending one; a pending row followed by
                // some other state is not such a move.
                if (r.State != kStateActive || history.at(i - 1).State != kStatePending) continue;
                // Comparing whole days lets the quota begin later on the day of activation. With
                // activation on the 10th, a quota beginning on the 10th passes and one beginning
                // on the 15th is a fault. A quota Id of 0 is handled like an unsettled quota.
                if (quota.Id == 0 || !quota.Settled)
                    why = QStringLiteral("active from %1, its first quota not settled").arg(day(r.Start));
                else if (quota.Begin.DatePart() > r.Start.DatePart())
                    why = QStringLiteral("active from %1, before its first quota began (%2)").arg(day(r.Start), day(quota.Begin));
                // The first quota concerns the first activation, so later moves from pending to
                // active are not judged.
                break;
            }
        }
        if (why.isEmpty()) continue;
        faults.Offends([&] { return QStringLiteral("member #%1 %2: %3").arg(m.Id).arg(m.Code, why); });
    }
    return faults.Result();
}

// Puts the stored stock and the sum of document movements side by side for each product and
// warehouse. A pair found on one side has 0 on the other, so stock with no documents behind it and
// movements with no stock row both show up, unless the figure is itself 0.
std::optional<TFault> StockIsDocuments(TServerStore& aStore) {
    // In thousandths: the quantities are whole or a few decimals.
    auto units = [](double aValue) { return std::llround(aValue * 1000.0); };
    std::map<std::pair<qint64, qint64>, std::pair<qint64, qint64>> stock;  // (product, warehouse) -> (stored, documents)
    {
        // Added and not assigned, so several rows for the same product and warehouse count
        // together.
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"ProductId\", \"WhouseId\", COALESCE(\"Stock\", 0) FROM \"Prod_Wh\""));
        while (q.Next()) stock[{q.Int(0), q.Int(1)}].first += units(q.Value(2).toDouble());
    }
    {
        // The inventory's own sum: the moving lines of documents in force.
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT i.\"ProductId\", i.\"WhouseId\", SUM(i.\"MoveStock\" * i.\"Quantity\") FROM \"InvItem\" i "
                                                     "JOIN \"Documen\" d ON d.\"Id\" = i.\"InvoiceId\" JOIN \"Product\" p ON p.\"Id\" = i.\"ProductId\" "
                                                     "WHERE i.\"MoveStock\" <> 0 AND p.\"StockInOut\" = 1 AND d.\"StatusId\" <> ? AND i.\"WhouseId\" IS NOT NULL "
                                                     "GROUP BY i.\"ProductId\", i.\"WhouseId\""),
                               {int(TDocumentStatus::dsCanceled)});
        while (q.Next()) stock[{q.Int(0), q.Int(1)}].second += units(q.Value(2).toDouble());
    }
    TFaultTally faults(QStringLiteral("stock is its documents"));
    // The map is sorted by product and then warehouse, so the lowest pair at odds is the one
    // described.
    for (const auto& [key, figures] : stock) {
        if (figures.first == figures.second) continue;
        // The bindings are captured by name because a structured binding is not an ordinary
        // variable that a default capture is sure to take. The product code is queried inside the
        // lambda, so it costs one lookup however many pairs are at odds.
        faults.Offends([&, &key = key, &figures = figures] {
            QString code;
            TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"ProductCode\" FROM \"Product\" WHERE \"Id\" = ?"), {key.first});
            if (q.Next()) code = q.Text(0);
            return QStringLiteral("product #%1 %2 in warehouse #%3: %4 in stock, its documents %5")
                .arg(key.first)
                .arg(code)
                .arg(key.second)
                .arg(double(figures.first) / 1000.0)
                .arg(double(figures.second) / 1000.0);
        });
    }
    return faults.Result();
}

// Checks three equalities for each document that has an Invoice row: lines against net, tax rows
// against tax, and net plus tax against gross. Amounts are rounded to cents one by one before they
// are summed, so three lines of 0.333 make 0.99 and not 1.00.
std::optional<TFault> DocumentsAddUp(TServerStore& aStore) {
    // Each line to the cent, as the printed document and the SAF-T file show it.
    struct TDoc {
        QString No;
        qint64 Net = 0, Tax = 0, Gross = 0, Lines = 0, TaxRows = 0;
        // Tells a document without tax rows from one whose rows sum to 0. The former is not tested
        // against its tax amount.
        bool HasTaxRows = false;
    };
    std::map<qint64, TDoc> docs;
    {
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT d.\"Id\", d.\"DocumentNo\", d.\"NetTotal\", d.\"TaxAmount\", d.\"GrossTotal\" FROM \"Documen\" d "
                                                     "JOIN \"Invoice\" v ON v.\"Id\" = d.\"Id\""));
        // The initializer stops at Gross; the line and tax sums start at 0 from their defaults and
        // are filled by the two queries that follow, which is why this one must run first.
        while (q.Next())
            docs[q.Int(0)] = TDoc{q.Text(1), SeedCheckCents(q.Value(2).toDouble()), SeedCheckCents(q.Value(3).toDouble()),
                                  SeedCheckCents(q.Value(4).toDouble())};
    }
    {
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"InvoiceId\", \"NetTotal\" FROM \"InvItem\""));
        while (q.Next()) {
            // Uses find and not the index operator, which would add an empty document for a line
            // whose document was not loaded above.
            const auto it = docs.find(q.Int(0));
            if (it != docs.end()) it->second.Lines += SeedCheckCents(q.Value(1).toDouble());
        }
    }
    {
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"DocumenId\", \"TaxAmount\" FROM \"DocTax\""));
        while (q.Next()) {
            const auto it = docs.find(q.Int(0));
            if (it == docs.end()) continue;
            it->second.TaxRows += SeedCheckCents(q.Value(1).toDouble());
            it->second.HasTaxRows = true;
        }
    }
    auto money = [](qint64 aCents) { return QString::number(double(aCents) / 100.0, 'f', 2); };
    TFaultTally faults(QStringLiteral("documents add up"));
    for (const auto& [id, d] : docs) {
        QString why;
        // Just the first inequality that fails is told, so a document counts once in the tally
        // even when several are broken.
        if (d.Lines != d.Net) why = QStringLiteral("its lines sum to %1, its net total is %2").arg(money(d.Lines), money(d.Net));
        else if (d.HasTaxRows && d.TaxRows != d.Tax) why = QStringLiteral("its tax rows sum to %1, its tax is %2").arg(money(d.TaxRows), money(d.Tax));
        else if (d.Net + d.Tax != d.Gross) why = QStringLiteral("net %1 and tax %2 against a gross total of %3").arg(money(d.Net), money(d.Tax), money(d.Gross));
        if (why.isEmpty()) continue;
        faults.Offends([&, &id = id, &d = d] { return QStringLiteral("document #%1 %2: %3").arg(id).arg(d.No, why); });
    }
    return faults.Result();
}

// Verifies signatures as a chain: the text signed for a document includes the hash of the one
// before it in the same numbering, so documents have to be visited in number order. The first in
// each numbering is verified with an empty previous hash.
std::optional<TFault> SignaturesVerify(TServerStore& aStore) {
    const QByteArray key = ServerSigning::PublicKeyPem(aStore);
    struct TSigned {
        qint64 Id;
        QString No;
        TDateTime Date, Entry;
        double Gross;
        QString Hash;
    };
    // Each numbering in its order: type, series, and year when the series restarts.
    std::map<std::tuple<qint64, qint64, int>, std::map<int, TSigned>> numberings;
    {
        TServerStore::TQuery q(aStore,
                               QStringLiteral("SELECT d.\"Id\", d.\"DocumentNo\", d.\"DocumentDate\", d.\"SystemEntry\", d.\"GrossTotal\", h.\"Hash\", d.\"DocSettId\", "
                                              "d.\"DocSctId\", CASE WHEN s.\"RestartEveryYear\" = 1 THEN d.\"DocumentYear\" ELSE 0 END, d.\"DocumentNr\" "
                                              "FROM \"Documen\" d JOIN \"Invoice\" v ON v.\"Id\" = d.\"Id\" JOIN \"InvHash\" h ON h.\"Id\" = v.\"InvHashId\" "
                                              "JOIN \"DocSct\" s ON s.\"Id\" = d.\"DocSctId\" WHERE h.\"HashControl\" = '1'"));
        while (q.Next())
            numberings[{q.Int(6), q.Int(7), int(q.Int(8))}][int(q.Int(9))] =
                TSigned{q.Int(0), q.Text(1), TDateTime::FromMs(q.Int(2)), TDateTime::FromMs(q.Int(3)), q.Value(4).toDouble(), q.Text(5)};
    }
    TFaultTally faults(QStringLiteral("signatures verify"));
    for (const auto& [numbering, documents] : numberings) {
        QString previous;
        for (const auto& [number, d] : documents) {
            // Without a key nothing can be verified, so each document in the chains counts as an
            // offender and the text names the missing key as the cause.
            const bool verifies = !key.isEmpty() && ServerSigning::Verify(key, ServerSigning::SignedText(d.Date, d.Entry, d.No, d.Gross, previous), d.Hash);
            // Set before the continue below, and from the stored hash whether or not it verified:
            // the next document is judged against what is stored for its predecessor.
            previous = d.Hash;
            if (verifies) continue;
            faults.Offends([&, &d = d] {
                return key.isEmpty() ? QStringLiteral("document #%1 %2: the database has no signing key").arg(d.Id).arg(d.No)
                                     : QStringLiteral("document #%1 %2: its signature does not verify").arg(d.Id).arg(d.No);
            });
        }
    }
    return faults.Result();
}

// Checks that a run holds what its state implies: quotas, prepared debits, a request file with as
// many debits as items, a collection day and an answer. Cancelled runs are not judged. The tests
// form one chain, so a run is reported with the first thing found wrong.
std::optional<TFault> RunsMatchTheirFiles(TServerStore& aStore) {
    using S = TDebitState;
    TFaultTally faults(QStringLiteral("runs match their files"));
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT b.\"Id\", COALESCE(b.\"Description\", ''), b.\"DebitStateId\", COALESCE(b.\"RequestFile\", ''), "
                                                 "(SELECT COUNT(*) FROM \"DebItmD\" l WHERE l.\"DebitId\" = b.\"Id\"), "
                                                 "(SELECT COUNT(*) FROM \"DebItem\" i WHERE i.\"DebitId\" = b.\"Id\"), "
                                                 "(SELECT COUNT(*) FROM \"DebResp\" r WHERE r.\"DebitId\" = b.\"Id\"), b.\"RequestedCollection\" "
                                                 "FROM \"Debit\" b ORDER BY b.\"Id\""));
    while (q.Next()) {
        const S state = S(q.Int(2));
        const QByteArray request = q.Value(3).toByteArray();
        // Three separate counts: "lines" are the quotas put in the run, "items" the debits
        // prepared from them, and "answers" the answer files received.
        const qint64 lines = q.Int(4), items = q.Int(5), answers = q.Int(6);
        // Each state in "answered" is also in "exported"; dtsWaitingReturn is the one that is
        // exported and still without an answer. A new state beyond export has to be added here, or
        // its request file would be reported as held too early.
        const bool exported = state == S::dtsWaitingReturn || state == S::dtsWaitingInvoice || state == S::dtsDone || state == S::dtsDoneWithUnlocked;
        const bool answered = state == S::dtsWaitingInvoice || state == S::dtsDone || state == S::dtsDoneWithUnlocked;
        QString why;
        if (state == S::dtsCanceled) continue;
        // Order matters: an empty request file is caught before its debits are counted, so it gets
        // its own message. The count searches for the opening tag, which the closing tag does not
        // match, so each debit counts once. A file with 11 such tags in a run of 12 items is
        // reported as 11 debits for 12 items.
        if (state == S::dtsNone) why = QStringLiteral("it has no state");
        else if (lines == 0) why = QStringLiteral("it holds no quota");
        else if (state != S::dtsPrepare && items == 0) why = QStringLiteral("it was prepared and holds no debit");
        else if (exported && request.isEmpty()) why = QStringLiteral("it went to the bank with no request file");
        else if (exported && request.count("<DrctDbtTxInf>") != items)
            why = QStringLiteral("its request file holds %1 debits for %2 items").arg(request.count("<DrctDbtTxInf>")).arg(items);
        else if (exported && q.IsNull(7)) why = QStringLiteral("it went to the bank with no collection day");
        else if (!exported && !request.isEmpty()) why = QStringLiteral("it holds a request file before it was exported");
        else if (answered && answers == 0) why = QStringLiteral("it was answered with no answer file");
        else if (!answered && answers > 0) why = QStringLiteral("it holds an answer file while it waits for one");
        if (why.isEmpty()) continue;
        faults.Offends([&] { return QStringLiteral("direct-debit run #%1 \"%2\" in state %3: %4").arg(q.Int(0)).arg(q.Text(1)).arg(int(state)).arg(why); });
    }
    return faults.Result();
}

// Two parts share one tally: company customers without a number, then each kept number that
// TaxNumberRefusal gives a reason against. A missing number therefore comes before a refused one,
// and the count adds up both.
std::optional<TFault> TaxNumbersAreValid(TServerStore& aStore) {
    using H = TSysMisc::TTaxNumberHolder;
    struct TKept {
        const char* What;  // the record, %1 its key
        H Holder;
        // The loop reads these three columns by position, so a new entry must select them in this
        // order.
        QString Sql;       // key, number, country code
    };
    // The person, prospect and document customer queries leave blank numbers out. The company and
    // issuer ones do not, so a blank there is put to TaxNumberRefusal as well. A record without a
    // country passes an empty country code.
    const TKept kept[] = {
        {"person #%1", H::Record,
         QStringLiteral("SELECT d.\"Id\", d.\"TaxPayerNumber\", COALESCE(c.\"CountryCode\", '') FROM \"EntDoc\" d "
                        "LEFT JOIN \"Country\" c ON c.\"Id\" = d.\"CountryId\" WHERE COALESCE(d.\"TaxPayerNumber\", '') <> '' ORDER BY d.\"Id\"")},
        {"prospect #%1", H::Record,
         QStringLiteral("SELECT p.\"Id\", p.\"TaxPayerNumber\", COALESCE(c.\"CountryCode\", '') FROM \"Prospec\" p "
                        "LEFT JOIN \"Country\" c ON c.\"Id\" = p.\"CountryId\" WHERE COALESCE(p.\"TaxPayerNumber\", '') <> '' ORDER BY p.\"Id\"")},
        {"company #%1", H::Record,
         QStringLiteral("SELECT o.\"Id\", o.\"TaxRegistrationNr\", COALESCE(c.\"CountryCode\", '') FROM \"Company\" o "
                        "LEFT JOIN \"Country\" c ON c.\"Id\" = o.\"CountryId\" ORDER BY o.\"Id\"")},
        {"document #%1, its customer's or supplier's", H::Document,
         QStringLiteral("SELECT d.\"Id\", d.\"TaxRegistrationNr\", COALESCE(c.\"CountryCode\", '') FROM \"Documen\" d "
                        "LEFT JOIN \"Country\" c ON c.\"Id\" = d.\"CountryIdE\" WHERE COALESCE(d.\"TaxRegistrationNr\", '') <> '' ORDER BY d.\"Id\"")},
        {"document #%1, its issuer's", H::Record,
         QStringLiteral("SELECT d.\"Id\", d.\"CompanyTaxRegistrationNr\", COALESCE(c.\"CountryCode\", '') FROM \"Documen\" d "
                        "LEFT JOIN \"Company\" o ON o.\"Id\" = d.\"CompanyId\" LEFT JOIN \"Country\" c ON c.\"Id\" = o.\"CountryId\" "
                        "ORDER BY d.\"Id\"")},
    };
    TFaultTally faults(QStringLiteral("tax numbers are valid"));
    // A company customer bills under its NIF: one without it is a fault of the data.
    {
        // The LEFT JOIN keeps customers that have no EntDoc row at all, and TRIM makes a number of
        // nothing but spaces count as missing.
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT n.\"Id\" FROM \"Enterpr\" n LEFT JOIN \"EntDoc\" d ON d.\"Id\" = n.\"Id\" "
                                                      "WHERE TRIM(COALESCE(d.\"TaxPayerNumber\", '')) = '' ORDER BY n.\"Id\""));
        while (q.Next()) faults.Offends([&] { return QStringLiteral("company customer #%1: it has no NIF").arg(q.Int(0)); });
    }
    for (const TKept& k : kept) {
        TServerStore::TQuery q(aStore, k.Sql);
        while (q.Next()) {
            // An empty answer means the number was accepted; otherwise the text is the reason,
            // shown as it is in the fault.
            const QString refusal = TSysMisc::TaxNumberRefusal(q.Text(1), q.Text(2), k.Holder);
            if (refusal.isEmpty()) continue;
            // The reason is appended after the key is filled in, so a percent sign within it is
            // not read as a placeholder.
            faults.Offends([&] { return QString::fromLatin1(k.What).arg(q.Int(0)) + QStringLiteral(": ") + refusal; });
        }
    }
    return faults.Result();
}

// Tests each link from the cheapest question to the dearest: its form, its server, its file on
// disk, and last the answer it gets over HTTP. A link that fails one test is not put to the next,
// so a request goes out just for links whose file exists.
std::optional<TFault> ArchiveLinksAnswer(TServerStore& aStore, const TContext& aContext) {
    // Host and port are compared as parsed. A port left out reads as -1, so a link that spells out
    // port 80 differs from a base address that leaves it implied.
    const QUrl server(aContext.ReportBaseUrl);
    // With no files folder set this stays empty, and a link that passes the earlier tests is then
    // reported as having no file.
    const QString folder =
        aContext.FilesFolder.isEmpty() ? QString() : QDir(aContext.FilesFolder).filePath(ServerSaft::ArchiveFolderName);
    TFaultTally faults(QStringLiteral("archive links answer"));
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"Id\", COALESCE(\"ArchiveLink\", '') FROM \"Saft\" WHERE \"ArchiveStateId\" = 2 ORDER BY \"Id\""));
    while (q.Next()) {
        const QString link = q.Text(1);
        const QUrl url(link, QUrl::StrictMode);
        // The last segment of the path. Since the path must equal the prefix plus this name, a
        // link with a further folder is refused: "/arquivo/a/b.zip" gives "b.zip", and
        // "/arquivo/b.zip" is not the same path. A path ending in a slash gives an empty name,
        // also refused.
        const QString name = url.path().section(QLatin1Char('/'), -1);
        QString why;
        if (!url.isValid() || url.path() != QStringLiteral("/arquivo/") + name || name.isEmpty()) why = QStringLiteral("its link \"%1\" is no archive's").arg(link);
        else if (url.host() != server.host() || url.port() != server.port())
            why = QStringLiteral("its link %1 is not the running report server's (%2)").arg(link, aContext.ReportBaseUrl);
        else if (folder.isEmpty() || !QFileInfo(QDir(folder).filePath(name)).isFile()) why = QStringLiteral("its file %1 does not exist").arg(name);
        else if (aContext.Fetch) {
            // Its address alone opens nothing: a GET without the account's
            // credentials and a session is answered 401 (the file is served
            // on a session whose login holds the archive's permission).
            if (const int status = aContext.Fetch(link); status != 401)
                why = QStringLiteral("its link %1 answers %2 without a session (not 401)").arg(link).arg(status);
        }
        if (why.isEmpty()) continue;
        faults.Offends([&] { return QStringLiteral("digital archive of SAF-T #%1: %2").arg(q.Int(0)).arg(why); });
    }
    return faults.Result();
}

// The faults come in the order of the list below, one at most for each check. An empty list means
// that no check found a fault.
QList<TFault> Run(TServerStore& aStore, const TContext& aContext) {
    QList<TFault> out;
    // The braced list is built in full, from left to right, before the loop starts. A fault in one
    // check therefore does not keep the later ones from running.
    for (std::optional<TFault> f : {NothingAfterNow(aStore, aContext.Now), LastEntriesArePassages(aStore, aContext.Now),
                                    StatusColumnIsHistory(aStore, aContext.Now),
                                    StatesFollowPayments(aStore, aContext.Now), StockIsDocuments(aStore),
                                    DocumentsAddUp(aStore), SignaturesVerify(aStore), RunsMatchTheirFiles(aStore), TaxNumbersAreValid(aStore),
                                    ArchiveLinksAnswer(aStore, aContext), QuotasSpanTheirPeriods(aStore), CancelledMembersBillNothing(aStore),
                                    SuspendedMembersBillNothing(aStore), PayLinksEndWithTheirQuotas(aStore), PlanQuotasHaveTheirRecord(aStore),
                                    AgendaCategoriesOnce(aStore),
                                    ClassGroupsOnce(aStore), ClassesWithinTheirPlaces(aStore), TrainersWhoTeachWork(aStore, aContext.Now)})
        if (f) out << *f;
    return out;
}

// Sends one GET and returns the status code of the answer. 0 stands for no usable answer: a bad
// address, no connection, a failed write or an unreadable status line. The wait applies to each
// step separately, so a call can take several times aWaitMs.
int LoopbackGet(const QString& aUrl, int aWaitMs) {
    const QUrl url(aUrl, QUrl::StrictMode);
    // The port has to be written in the address, since port() gives -1 when it is left out.
    // Schemes other than plain http are refused because the socket below speaks no TLS.
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.port() <= 0) return 0;
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port()));
    if (!socket.waitForConnected(aWaitMs)) return 0;
    // The request carries no credentials and no cookie, so what comes back is the answer given to
    // a caller without a session.
    socket.write("GET " + url.path(QUrl::FullyEncoded).toLatin1() + " HTTP/1.1\r\nHost: " + url.host().toLatin1() + "\r\nConnection: close\r\n\r\n");
    if (!socket.waitForBytesWritten(aWaitMs)) return 0;
    // Collected until the first line is complete, as it can arrive in pieces. The loop also ends
    // when a wait times out or the connection closes.
    QByteArray head;
    while (!head.contains("\r\n") && socket.waitForReadyRead(aWaitMs)) head += socket.readAll();
    // "HTTP/1.1 401 Unauthorized" splits at the spaces, and the second piece gives 401. A piece
    // that is not a number converts to 0, the same value as a failure.
    const QList<QByteArray> status = head.left(head.indexOf("\r\n")).split(' ');
    return status.size() > 1 ? status.at(1).toInt() : 0;
}

}  // namespace SeedCheck
