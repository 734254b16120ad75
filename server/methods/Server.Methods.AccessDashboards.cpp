// The access tab of the dashboard centre and its detail screens: entries
// per day or per day and hour, the weekly average and the number of entries
// of each member, and the members absent for a range of days or who never
// came. Entries are the effective passages (ValidAccess 1); "today" is the
// store's clock, and days are whole calendar days, whatever the time a
// passage carries. The rules are written in docs/access.md.

#include "Server.AccessDoor.h"
#include "Server.AreaKit.h"
#include "Server.Filter.h"
#include "Server.Methods.h"

#include "DB.Schema.Views.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace ServerKit;

namespace {

constexpr qint64 kAdDay = TDateTime::MsPerDay;
constexpr qint64 kAdHour = 3600000;

// An id filter that names one record: 0 and -9999999 take every one.
bool AdGiven(qint64 aId) { return aId > 0 && aId != kAll; }

const QString kAdBadRange = QStringLiteral("O número de dias inicial é superior ao final.");
const QString kAdBadDates = QStringLiteral("Datas inválidas.");

// "Seg" .. "Dom" for Monday .. Sunday.
QString AdWeekDay(const TDateTime& aDay) {
    static const char* const kNames[] = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom"};
    return QString::fromUtf8(kNames[aDay.Date().dayOfWeek() - 1]);
}

// The passages' club: the one asked, or (all) the clubs of the company.
void AdClubOfPassage(qint64 aClub, qint64 aCompany, QStringList& aWhere, QVariantList& aValues) {
    if (AdGiven(aClub)) {
        aWhere << QStringLiteral("r.\"ClubId\" = ?");
        aValues << aClub;
    } else if (AdGiven(aCompany)) {
        aWhere << QStringLiteral("r.\"ClubId\" IN (SELECT \"Id\" FROM \"Club\" WHERE \"CompanyId\" = ?)");
        aValues << aCompany;
    }
}

QString AdClubName(TServerStore& aStore, qint64 aClub) {
    if (!AdGiven(aClub)) return QStringLiteral("Todos");
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"), {aClub});
    const QString name = q.next() ? q.value(0).toString() : QString();
    q.finish();
    return name;
}

// ------------------------------------------------------------ entries per day

// One bucket: the day (or the hour) with its entries and how many were men
// and women.
struct TAdBucket {
    qint64 Start = 0;
    int Total = 0, Male = 0, Female = 0;
};

int AdShare(int aPart, int aTotal) { return aTotal > 0 ? int(std::lround(100.0 * aPart / aTotal)) : 0; }

// Args: club, zone, entry device, movement, start, end, view (0 per day, 1
// per hour), distinct days. Buckets with entries only, in time order. The
// entries are the customers' (the list a bar opens shows "Clientes"), on the
// access list's own row filter.
QByteArray AdEntriesPerDay(TCallContext& c) {
    const qint64 club = c.Arg(0).Int;
    QStringList where;
    QVariantList values;
    AccessDoor::TPassageFilter filter;
    filter.Club = club;
    filter.Zone = c.Arg(1).Int;
    filter.Device = c.Arg(2).Int;
    filter.Movement = c.Arg(3).Int;
    filter.Start = c.Arg(4).Dt;
    filter.End = c.Arg(5).Dt;
    filter.EntityType = int(TEntityType::etMember);
    AccessDoor::PassageConditions(filter, where, values);
    const bool perHour = c.Arg(6).Int == 1;
    const bool distinctDays = c.Arg(7).Bool;

    QList<TAdBucket> buckets;
    QHash<qint64, int> bucketOf;
    // With distinct days a person counts once a day, in the hour of the day's first entry.
    QSet<QPair<qint64, qint64>> seen;
    QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT r.\"CheckIn\", r.\"EntityId\", m.\"GenderId\" FROM \"AccReq\" r "
                                              "LEFT JOIN \"Entity\" e ON e.\"Id\" = r.\"EntityId\" LEFT JOIN \"Member\" m ON m.\"Id\" = r.\"EntityId\" "
                                              "WHERE %1 ORDER BY r.\"CheckIn\", r.\"Id\"")
                                   .arg(where.join(QStringLiteral(" AND "))),
                               values);
    while (q.next()) {
        const qint64 at = q.value(0).toLongLong();
        const qint64 day = at - at % kAdDay;
        if (distinctDays && !q.value(1).isNull()) {
            const auto key = qMakePair(q.value(1).toLongLong(), day);
            if (seen.contains(key)) continue;
            seen.insert(key);
        }
        const qint64 bucketStart = perHour ? at - at % kAdHour : day;
        auto found = bucketOf.constFind(bucketStart);
        if (found == bucketOf.cend()) {
            found = bucketOf.insert(bucketStart, int(buckets.size()));
            buckets.append(TAdBucket{bucketStart});
        }
        TAdBucket& b = buckets[*found];
        ++b.Total;
        if (!q.value(2).isNull()) {
            if (q.value(2).toInt() == int(TGender::Male)) ++b.Male;
            if (q.value(2).toInt() == int(TGender::Female)) ++b.Female;
        }
    }
    q.finish();

    const QString clubName = AdClubName(c.Store, club);
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (const TAdBucket& b : buckets) {
        auto* v = arena.Make<TAccessEntriesPerDayView>();
        const TDateTime at = TDateTime::FromMs(b.Start);
        v->SetCheckIn(at);
        v->SetWeekDay(AdWeekDay(at));
        v->SetTotalCheckIn(b.Total);
        v->SetMale(AdShare(b.Male, b.Total));
        v->SetFemale(AdShare(b.Female, b.Total));
        v->SetClubId(int(AdGiven(club) ? club : kAll));
        v->SetClubName(clubName);
        rows << v;
    }
    return JsonOfList(rows);
}

// ------------------------------------------------------------ entries per member

struct TAdMemberEntries {
    qint64 Id = 0;
    QString Name, Code, CellPhone, Email;
    bool Consent = false;
    int Entries = 0;
};

// Args: club, company, start, end, records, tag names, tag operator, tag
// exclusion, distinct days. The members with entries in the period, in key order.
QList<TAdMemberEntries> AdEntriesPerMember(TCallContext& c) {
    QStringList where;
    QVariantList values;
    where << QStringLiteral("r.\"ValidAccess\" = 1");
    AdClubOfPassage(c.Arg(0).Int, c.Arg(1).Int, where, values);
    where << QStringLiteral("r.\"CheckIn\" >= ? AND r.\"CheckIn\" <= ?");
    values << c.Arg(2).Dt.Ms() << c.Arg(3).Dt.Ms();
    const QString tags = TagFilterCondition(QStringLiteral("e.\"TagNames\""), c.Arg(5).Text, c.Arg(6).Int, c.Arg(7).Bool, values);
    if (!tags.isEmpty()) where << tags;
    const QString counted = c.Arg(8).Bool ? QStringLiteral("COUNT(DISTINCT r.\"CheckIn\" / %1)").arg(kAdDay) : QStringLiteral("COUNT(*)");
    QSqlQuery& q = c.Store.Run(
        QStringLiteral("SELECT m.\"Id\", e.\"Name\", COALESCE(cu.\"CustomCod\", ''), COALESCE(e.\"CellPhone\", ''), COALESCE(e.\"Email\", ''), "
                       "COALESCE(e.\"MarketingPromotionsAuth\", 0), %1 FROM \"AccReq\" r JOIN \"Member\" m ON m.\"Id\" = r.\"EntityId\" "
                       "JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = m.\"Id\" WHERE %2 "
                       "GROUP BY m.\"Id\" ORDER BY m.\"Id\"")
            .arg(counted, where.join(QStringLiteral(" AND "))),
        values);
    QList<TAdMemberEntries> out;
    while (q.next()) {
        out.append(TAdMemberEntries{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                    q.value(4).toString(), q.value(5).toInt() == 1, q.value(6).toInt()});
    }
    q.finish();
    return out;
}

// -9999999 (or any number below 1) keeps every row.
template <typename T>
void AdKeepFirst(QList<T>& aRows, qint64 aRecords) {
    if (aRecords > 0 && aRecords < aRows.size()) aRows.resize(aRecords);
}

QByteArray AdCountByEntity(TCallContext& c) {
    QList<TAdMemberEntries> members = AdEntriesPerMember(c);
    std::stable_sort(members.begin(), members.end(), [](const TAdMemberEntries& a, const TAdMemberEntries& b) {
        if (a.Entries != b.Entries) return a.Entries > b.Entries;
        return a.Name < b.Name;
    });
    AdKeepFirst(members, c.Arg(4).Int);
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (const TAdMemberEntries& m : members) {
        auto* v = arena.Make<TAccessCountByEntity>();
        v->SetEntityId(int(m.Id));
        v->SetEntityName(m.Name);
        v->SetCustomCod(m.Code);
        v->SetCellPhone(m.CellPhone);
        v->SetEmail(m.Email);
        v->SetAccessCount(m.Entries);
        v->SetMarketingPromotionsAuth(m.Consent);
        rows << v;
    }
    return JsonOfList(rows);
}

QString AdLevel(double aAverage) {
    if (aAverage < 1) return QStringLiteral("Menos de 1 por semana");
    if (aAverage < 3) return QStringLiteral("1 a 2 por semana");
    return QStringLiteral("3 ou mais por semana");
}

// Entries over the weeks of the period: its calendar days, both ends
// included, over 7; to two decimals.
QByteArray AdWeekAverage(TCallContext& c) {
    const qint64 days = c.Arg(3).Dt.DayIndex() - c.Arg(2).Dt.DayIndex() + 1;
    if (days < 1) throw BadRequest(kAdBadDates);
    const double weeks = double(days) / 7.0;
    struct TAverage {
        TAdMemberEntries Member;
        double Average;
    };
    QList<TAverage> averages;
    for (const TAdMemberEntries& m : AdEntriesPerMember(c)) averages.append(TAverage{m, std::round(m.Entries / weeks * 100.0) / 100.0});
    std::stable_sort(averages.begin(), averages.end(), [](const TAverage& a, const TAverage& b) {
        if (a.Average != b.Average) return a.Average > b.Average;
        return a.Member.Name < b.Member.Name;
    });
    AdKeepFirst(averages, c.Arg(4).Int);
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (const TAverage& a : averages) {
        auto* v = arena.Make<TAccessWeekAverageByEntity>();
        v->SetEntityId(int(a.Member.Id));
        v->SetEntityName(a.Member.Name);
        v->SetCustomCod(a.Member.Code);
        v->SetCellPhone(a.Member.CellPhone);
        v->SetEmail(a.Member.Email);
        v->SetAccessAverage(a.Average);
        v->SetMarketingPromotionsAuth(a.Member.Consent);
        v->SetLevel(AdLevel(a.Average));
        rows << v;
    }
    return JsonOfList(rows);
}

// ------------------------------------------------------------ absences

// Which members an absence query takes.
struct TAdAbsence {
    qint64 Entity = kAll;
    qint64 Club = kAll;
    qint64 Company = kAll;
    qint64 Status = kAll;
    bool Sleepers = false;  // never entered; else the range below
    int From = 0, To = 0;   // days before today, both included; To 0: no upper bound
    QString TagNames;
    qint64 TagOperator = 1;
    bool TagExclude = false;
};

// The SQL of the members an absence query takes, each with its last
// effective entry ("AdLast", a look-up per member on the passages' index):
// aColumns of it, with aJoins, in aOrder. The lists' rows and the tab's
// counts are both made with it.
QString AdAbsenceSql(const TAdAbsence& aAsk, qint64 aToday, const QString& aColumns, const QString& aJoins, const QString& aOrder,
                     QVariantList& aValues) {
    if (!aAsk.Sleepers && aAsk.To != 0 && aAsk.From > aAsk.To) throw BadRequest(kAdBadRange);
    QStringList where;
    where << QStringLiteral("e.\"EntityTypeId\" = ?");
    aValues << int(TEntityType::etMember);
    if (AdGiven(aAsk.Entity)) {
        where << QStringLiteral("m.\"Id\" = ?");
        aValues << aAsk.Entity;
    }
    if (AdGiven(aAsk.Status)) {
        where << QStringLiteral("m.\"MemberStatusId\" = ?");
        aValues << aAsk.Status;
    }
    if (AdGiven(aAsk.Club)) {
        where << QStringLiteral("e.\"ClubId\" = ?");
        aValues << aAsk.Club;
    } else if (AdGiven(aAsk.Company)) {
        where << QStringLiteral("(e.\"ClubId\" IS NULL OR e.\"ClubId\" IN (SELECT \"Id\" FROM \"Club\" WHERE \"CompanyId\" = ?))");
        aValues << aAsk.Company;
    }
    const QString tags = TagFilterCondition(QStringLiteral("e.\"TagNames\""), aAsk.TagNames, aAsk.TagOperator, aAsk.TagExclude, aValues);
    if (!tags.isEmpty()) where << tags;
    const QString daysAway = QStringLiteral("(%1 - AdLast / %2)").arg(aToday).arg(kAdDay);
    if (aAsk.Sleepers) {
        where << QStringLiteral("AdLast IS NULL");
    } else {
        where << QStringLiteral("AdLast IS NOT NULL AND %1 >= ?").arg(daysAway);
        aValues << aAsk.From;
        if (aAsk.To != 0) {
            where << QStringLiteral("%1 <= ?").arg(daysAway);
            aValues << aAsk.To;
        }
    }
    return QStringLiteral("SELECT %1 FROM (SELECT m.*, (SELECT MAX(r.\"CheckIn\") FROM \"AccReq\" r WHERE r.\"ValidAccess\" = 1 "
                          "AND r.\"EntityId\" = m.\"Id\") AS AdLast FROM \"Member\" m) m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                          "LEFT JOIN \"Custom\" cu ON cu.\"Id\" = m.\"Id\" %2 WHERE %3 %4")
        .arg(aColumns, aJoins, where.join(QStringLiteral(" AND ")), aOrder);
}

// The members of the query with their last effective entry, in code order.
QList<TAccessAbsencesView*> AdAbsentMembers(TServerStore& aStore, const TAdAbsence& aAsk, TObjectArena& aArena) {
    const qint64 today = aStore.Now().DayIndex();
    QVariantList values;
    const QString sql = AdAbsenceSql(
        aAsk, today,
        QStringLiteral("m.\"Id\", e.\"Name\", COALESCE(cu.\"CustomCod\", ''), COALESCE(e.\"Email\", ''), COALESCE(e.\"CellPhone\", ''), "
                       "COALESCE(e.\"Phone\", ''), COALESCE(e.\"Phone2\", ''), m.\"GenderId\", COALESCE(m.\"MemberStatusId\", 0), "
                       "COALESCE(e.\"EntityCreatedDate\", 0), COALESCE(m.\"TrainerId\", 0), COALESCE(tr.\"Name\", ''), COALESCE(e.\"ClubId\", 0), "
                       "COALESCE(cl.\"Name\", ''), COALESCE(e.\"TagNames\", ''), COALESCE(pp.\"Description\", ''), "
                       "COALESCE(e.\"MarketingPromotionsAuth\", 0), AdLast"),
        QStringLiteral("LEFT JOIN \"Entity\" tr ON tr.\"Id\" = m.\"TrainerId\" LEFT JOIN \"Club\" cl ON cl.\"Id\" = e.\"ClubId\" "
                       "LEFT JOIN \"Product\" pp ON pp.\"Id\" = e.\"PerProdIdA\""),
        QStringLiteral("ORDER BY cu.\"CustomCod\", m.\"Id\""),
        values);
    QSqlQuery& q = aStore.Run(sql, values);
    QList<TAccessAbsencesView*> rows;
    while (q.next()) {
        auto* v = aArena.Make<TAccessAbsencesView>();
        v->SetMemberId(q.value(0).toInt());
        v->SetMemberName(q.value(1).toString());
        v->SetCustomCod(q.value(2).toString());
        v->SetEmail(q.value(3).toString());
        v->SetCellPhone(q.value(4).toString());
        v->SetPhone(q.value(5).toString());
        v->SetPhone2(q.value(6).toString());
        // The contact shown: the mobile, else the other phones.
        QString contact = q.value(4).toString();
        if (contact.isEmpty()) contact = q.value(5).toString();
        if (contact.isEmpty()) contact = q.value(6).toString();
        v->SetContact(contact);
        const bool known = !q.value(7).isNull();
        v->SetMale(known && q.value(7).toInt() == int(TGender::Male) ? 1 : 0);
        v->SetFemale(known && q.value(7).toInt() == int(TGender::Female) ? 1 : 0);
        v->SetMemberStatusId(q.value(8).toInt());
        v->SetEntityCreatedDate(TDateTime::FromMs(q.value(9).toLongLong()));
        v->SetTrainerId(q.value(10).toInt());
        v->SetTrainerName(q.value(11).toString());
        v->SetClubId(q.value(12).toInt());
        v->SetClubName(q.value(13).toString());
        v->SetTagNames(q.value(14).toString());
        v->SetPerProdIdADesc(q.value(15).toString());
        v->SetMarketingPromotionsAuth(q.value(16).toInt());
        if (!q.value(17).isNull()) {
            const qint64 last = q.value(17).toLongLong();
            v->SetLastCheckIn(TDateTime::FromMs(last));
            v->SetAbsenceDays(int(today - last / kAdDay));
        }
        rows << v;
    }
    q.finish();
    return rows;
}

QByteArray AdAbsenceJson(TServerStore& aStore, const TAdAbsence& aAsk) {
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (TAccessAbsencesView* v : AdAbsentMembers(aStore, aAsk, arena)) rows << v;
    return JsonOfList(rows);
}

// Args: person, club, company, status, from, to, tag names, operator, exclusion.
QByteArray AdAbsencesBetween(TCallContext& c) {
    TAdAbsence ask{c.Arg(0).Int, c.Arg(1).Int, c.Arg(2).Int, c.Arg(3).Int, false, int(c.Arg(4).Int), int(c.Arg(5).Int),
                   c.Arg(6).Text, c.Arg(7).Int, c.Arg(8).Bool};
    return AdAbsenceJson(c.Store, ask);
}

// Args: person, club, company, status, tag names, operator, exclusion.
QByteArray AdAbsencesSleepers(TCallContext& c) {
    TAdAbsence ask{c.Arg(0).Int, c.Arg(1).Int, c.Arg(2).Int, c.Arg(3).Int, true, 0, 0, c.Arg(4).Text, c.Arg(5).Int, c.Arg(6).Bool};
    return AdAbsenceJson(c.Store, ask);
}

// The tab's figures for a club: today's entries, and the active members
// absent 7 to 14 and 15 to 30 days (the rows the absence list shows for
// those ranges).
QByteArray AdAbsenceSummary(TCallContext& c) {
    const qint64 club = c.Arg(0).Int, company = c.Arg(1).Int;
    QStringList where;
    QVariantList values;
    where << QStringLiteral("r.\"ValidAccess\" = 1");
    AdClubOfPassage(club, company, where, values);
    const TDateTime today = c.Store.Now().DatePart();
    where << QStringLiteral("r.\"CheckIn\" >= ? AND r.\"CheckIn\" < ?");
    values << today.Ms() << today.AddDays(1).Ms();
    QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT COUNT(*) FROM \"AccReq\" r WHERE %1").arg(where.join(QStringLiteral(" AND "))), values);
    const int entries = q.next() ? q.value(0).toInt() : 0;
    q.finish();
    // Both ranges in one pass over the active members absent 7 to 30 days.
    TAdAbsence ask;
    ask.Club = club;
    ask.Company = company;
    ask.Status = kStateActive;
    ask.From = 7;
    ask.To = 30;
    const qint64 day = c.Store.Now().DayIndex();
    const QString away = QStringLiteral("(%1 - AdLast / %2)").arg(day).arg(kAdDay);
    QVariantList counted;
    QSqlQuery& a = c.Store.Run(AdAbsenceSql(ask, day,
                                            QStringLiteral("COALESCE(SUM(CASE WHEN %1 <= 14 THEN 1 ELSE 0 END), 0), "
                                                           "COALESCE(SUM(CASE WHEN %1 >= 15 THEN 1 ELSE 0 END), 0)")
                                                .arg(away),
                                            QString(), QString(), counted),
                               counted);
    const bool got = a.next();
    const int absent7 = got ? a.value(0).toInt() : 0, absent14 = got ? a.value(1).toInt() : 0;
    a.finish();
    TObjectArena arena;
    auto* s = arena.Make<TAccessAbsenceViewSummary>();
    s->SetAccessCount(entries);
    s->SetAbsenceCount7(absent7);
    s->SetAbsenceCount14(absent14);
    return JsonOf(s);
}

}  // namespace

VANTOR_SERVER_METHODS(AccessDashboards) {
    using A = TAccessRule;
    aMethods.Read("TSMAccReq.GetAccessAbsenceViewSummary", A::BackOffice(), &AdAbsenceSummary);
    aMethods.Read("TSMAccReq.GetAccessEntriesPerDayView", A::BackOffice(), &AdEntriesPerDay);
    aMethods.Read("TSMAccReq.GetAccessWeekAverageByEntity", A::BackOffice(), &AdWeekAverage);
    aMethods.Read("TSMAccReq.GetAccessCountByEntity", A::BackOffice(), &AdCountByEntity);
    aMethods.Read("TSMAccReq.GetAccessAbsencesViewBetween", A::BackOffice(), &AdAbsencesBetween);
    aMethods.Read("TSMAccReq.GetAccessAbsencesViewBetweenSleepers", A::BackOffice(), &AdAbsencesSleepers);
}
