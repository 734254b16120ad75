// The leads dashboard: open deals by stage, closed deals won and lost, deals
// and conversion rate by recruiting source and by salesman, the global rate,
// and the list of leads behind any of these figures. Every figure is a count
// of the rows the list gives for the same filter: one reader of the stored
// prospects serves them all.
//
// One rule per date field (the period is whole days, the end day included):
// creation reads the prospect's creation date, next contact its next planned
// contact, "no next contact" the prospects without one (the period is not
// read), last change its last activity. Open deals count by creation, won and
// lost deals by their last change (the day the deal closed).
// CVR = won ÷ (open + won + lost) × 100, 0 when there is no deal.

#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "EnumHelper.h"
#include "Server.AreaKit.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include <QHash>

#include <algorithm>

using namespace ServerKit;

namespace {

// The screen whose access rule guards every method registered at the end.
constexpr quint16 kLeadsDashScreen = 995;
// How many groups remain when the caller asks for the top ones only.
constexpr int kLeadsDashTop = 10;

// The filter of the list; the figures set only some of it.
struct TLeadsDashFilter {
    // Only the day of each counts; LeadsDashPeriod drops the time.
    TDateTime Begin, End;
    // With pdNone no date condition is written and the period is ignored.
    int DateField = int(TProspectDate::pdNone);
    // A company of 0 means no company condition, while the other ids use kAll for that, because 0
    // has a meaning of its own in LeadsDashIdFilter.
    qint64 Company = 0, Club = kAll, SaleMan = kAll;
    qint64 Status = kAll, Stage = kAll, HotLead = kAll, Source = kAll, Reason = kAll;
};

// One prospect as read by LeadsDashRead. In a short read only Id, SourceId, SaleManId and Stage
// are filled; the other fields keep their defaults, so code that counts must not rely on them.
struct TLeadsDashRow {
    qint64 Id = 0;
    QString Name;
    TDateTime Created, LastActivity, NextAction;
    QString Phone, Phone2, CellPhone, Email, Address, PostalCode, City;
    qint64 ClubId = 0;
    QString ClubName;
    // 0 also stands for a NULL column, since a null value converts to 0; the groups use it as the
    // key for "none".
    qint64 SourceId = 0, ReasonId = 0, SaleManId = 0, CustomId = 0;
    QString SourceTitle, ReasonTitle, SaleManName, CustomCod;
    int Status = 0, Stage = 0, HotLead = 0;
};

// A filter on an id column: "Todos" reads every row, 0 the rows without one.
void LeadsDashIdFilter(QStringList& aWhere, QVariantList& aValues, const QString& aColumn, qint64 aId) {
    // Tested first, so that kAll cannot fall into the branch for ids of 0 or less, whatever its
    // value is.
    if (aId == kAll) return;
    if (aId <= 0) {
        // This condition has no placeholder, so nothing may be added to the values here.
        aWhere << QStringLiteral("(%1 IS NULL OR %1 <= 0)").arg(aColumn);
        return;
    }
    // Placeholders are matched by position: a "?" and its value have to be added together, or
    // every later value shifts by one.
    aWhere << QStringLiteral("%1 = ?").arg(aColumn);
    aValues << aId;
}

// The period's bounds: from the start day's midnight to the end of the end day.
QPair<qint64, qint64> LeadsDashPeriod(const TLeadsDashFilter& f) {
    // The end is exclusive. For 1 to 3 March the bounds are 1 March 00:00 and 4 March 00:00, so
    // the last millisecond of 3 March is in and midnight of the 4th is out.
    return {f.Begin.DatePart().Ms(), f.End.DatePart().AddDays(1).Ms()};
}

// aFull: every column of the list; else only what the figures count by (the
// same rows: the filter is one).
QList<TLeadsDashRow> LeadsDashRead(TServerStore& aStore, const TLeadsDashFilter& f, bool aFull = true) {
    // The two lists grow in step, one value for each "?" in the order the conditions are written.
    // The text is then shared by the short and the full query, which is what keeps the figures
    // equal to the list.
    QStringList where;
    QVariantList values;
    // The company is reached through the club. A prospect whose entity has no club passes for any
    // company, which needs the LEFT JOIN on "Club" in both queries: an inner join would drop it.
    if (f.Company > 0) {
        where << QStringLiteral("(c.\"CompanyId\" = ? OR e.\"ClubId\" IS NULL)");
        values << f.Company;
    }
    if (f.Club != kAll) {
        where << QStringLiteral("e.\"ClubId\" = ?");
        values << f.Club;
    }
    // Salesman, source and reason accept 0 for "none", so a list asked with 0 finds the rows that
    // the groups count under key 0.
    LeadsDashIdFilter(where, values, QStringLiteral("p.\"SalemanId\""), f.SaleMan);
    LeadsDashIdFilter(where, values, QStringLiteral("p.\"StatusRIdS\""), f.Source);
    LeadsDashIdFilter(where, values, QStringLiteral("p.\"StatusRIdC\""), f.Reason);
    // These three are compared as they come, 0 included, because 0 is a real value here:
    // LeadsDashByStage counts a stage 0. The column names are fixed literals; only the values come
    // from the caller, and those are bound.
    for (const auto& [column, value] : {std::pair{"ProspectStatusId", f.Status}, {"ProspectStageId", f.Stage}, {"HotLeadId", f.HotLead}})
        if (value != kAll) {
            where << QStringLiteral("p.\"%1\" = ?").arg(QString::fromLatin1(column));
            values << value;
        }
    const QPair<qint64, qint64> bounds = LeadsDashPeriod(f);
    const qint64 from = bounds.first, to = bounds.second;
    // A NULL date satisfies neither comparison, so a prospect without that date is left out of any
    // period on it.
    auto period = [&](const QString& aColumn) {
        where << QStringLiteral("%1 >= ? AND %1 < ?").arg(aColumn);
        values << from << to;
    };
    // pdNone and values without a case add no condition, so rows of any date are read.
    switch (TProspectDate(f.DateField)) {
    case TProspectDate::pdCreatedDate: period(QStringLiteral("e.\"EntityCreatedDate\"")); break;
    case TProspectDate::pdNextActionDate: period(QStringLiteral("p.\"NextAction\"")); break;
    // A stored 0 counts as no next contact, just as NULL does.
    case TProspectDate::pdEmptyNextActionDate: where << QStringLiteral("(p.\"NextAction\" IS NULL OR p.\"NextAction\" = 0)"); break;
    case TProspectDate::pdLastActivityDate: period(QStringLiteral("p.\"LastActivity\"")); break;
    default: break;
    }
    const QString whereText = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    QList<TLeadsDashRow> rows;
    // The short read keeps the inner join on "Entity" and the join on "Club", since the conditions
    // use both. The further joins of the full query are LEFT JOINs on an "Id", which add columns
    // and not rows as long as that id is unique. There is no ORDER BY: the callers only count or
    // sort the groups themselves.
    if (!aFull) {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT p.\"Id\", p.\"StatusRIdS\", p.\"SalemanId\", p.\"ProspectStageId\" FROM \"Prospec\" p "
                                                 "JOIN \"Entity\" e ON e.\"Id\" = p.\"Id\" LEFT JOIN \"Club\" c ON c.\"Id\" = e.\"ClubId\"") +
                                      whereText,
                                  values);
        while (q.next()) {
            TLeadsDashRow r;
            r.Id = q.value(0).toLongLong();
            r.SourceId = q.value(1).toLongLong();
            r.SaleManId = q.value(2).toLongLong();
            r.Stage = q.value(3).toInt();
            rows << r;
        }
        q.finish();
        return rows;
    }
    // The order of the columns is the contract with the loop below, which reads them by index from
    // 0 to 24; a column put in the middle shifts all those after it. "Entity" is joined twice, as
    // e for the prospect and as s for the salesman.
    const QString sql = QStringLiteral(
        "SELECT p.\"Id\", e.\"Name\", e.\"EntityCreatedDate\", e.\"Phone\", e.\"Phone2\", e.\"CellPhone\", e.\"Email\","
        " a.\"AddressDetail\", a.\"PostalCode\", a.\"City\", e.\"ClubId\", c.\"Name\","
        " p.\"StatusRIdS\", rs.\"Title\", p.\"StatusRIdC\", rc.\"Title\", p.\"SalemanId\", s.\"Name\", p.\"CustomId\", cu.\"CustomCod\","
        " p.\"ProspectStatusId\", p.\"ProspectStageId\", p.\"HotLeadId\", p.\"LastActivity\", p.\"NextAction\""
        " FROM \"Prospec\" p JOIN \"Entity\" e ON e.\"Id\" = p.\"Id\""
        " LEFT JOIN \"Club\" c ON c.\"Id\" = e.\"ClubId\""
        " LEFT JOIN \"Address\" a ON a.\"Id\" = e.\"AddressIdBi\""
        " LEFT JOIN \"StatusR\" rs ON rs.\"Id\" = p.\"StatusRIdS\""
        " LEFT JOIN \"StatusR\" rc ON rc.\"Id\" = p.\"StatusRIdC\""
        " LEFT JOIN \"Entity\" s ON s.\"Id\" = p.\"SalemanId\""
        " LEFT JOIN \"Custom\" cu ON cu.\"Id\" = p.\"CustomId\"") +
                        whereText + QStringLiteral(" ORDER BY p.\"Id\"");
    QSqlQuery& q = aStore.Run(sql, values);
    // NULL becomes a default TDateTime instead of being converted to the moment of 0 milliseconds.
    auto ms = [&q](int i) { return q.value(i).isNull() ? TDateTime() : TDateTime::FromMs(q.value(i).toLongLong()); };
    while (q.next()) {
        TLeadsDashRow r;
        r.Id = q.value(0).toLongLong();
        r.Name = q.value(1).toString();
        r.Created = ms(2);
        r.Phone = q.value(3).toString();
        r.Phone2 = q.value(4).toString();
        r.CellPhone = q.value(5).toString();
        r.Email = q.value(6).toString();
        r.Address = q.value(7).toString();
        r.PostalCode = q.value(8).toString();
        r.City = q.value(9).toString();
        r.ClubId = q.value(10).toLongLong();
        r.ClubName = q.value(11).toString();
        r.SourceId = q.value(12).toLongLong();
        r.SourceTitle = q.value(13).toString();
        r.ReasonId = q.value(14).toLongLong();
        r.ReasonTitle = q.value(15).toString();
        r.SaleManId = q.value(16).toLongLong();
        r.SaleManName = q.value(17).toString();
        r.CustomId = q.value(18).toLongLong();
        r.CustomCod = q.value(19).toString();
        r.Status = q.value(20).toInt();
        r.Stage = q.value(21).toInt();
        r.HotLead = q.value(22).toInt();
        r.LastActivity = ms(23);
        r.NextAction = ms(24);
        rows << r;
    }
    q.finish();
    return rows;
}

// Compares days, not times: from 5 March 18:00 to 5 March 09:00 is accepted and reads the whole of
// that day.
void LeadsDashCheckPeriod(const TLeadsDashFilter& f) {
    if (f.Begin.DatePart() > f.End.DatePart()) throw BadRequest(QStringLiteral("O período selecionado não é válido."));
}

// A club that is not stored is refused rather than answered with nothing.
void LeadsDashCheckClub(TServerStore& aStore, const TLeadsDashFilter& f) {
    // kAll and ids of 0 or less pass without a lookup; only a positive id has to be stored.
    if (f.Club != kAll && f.Club > 0 && !aStore.ClassOf(TClub::StaticMeta, f.Club)) throw BadRequest(QStringLiteral("O clube escolhido não existe."));
}

// The filter of the figures' first five arguments (period, company, club, salesman).
TLeadsDashFilter LeadsDashScope(TCallContext& c) {
    // Leaves the date field at pdNone and status, stage, source and reason at kAll for the caller
    // to set. It does not check the period: each figure calls LeadsDashCheckPeriod right after, so
    // an unknown club is reported before a bad period.
    TLeadsDashFilter f;
    f.Begin = c.Arg(0).Dt;
    f.End = c.Arg(1).Dt;
    f.Company = c.Arg(2).Int;
    f.Club = c.Arg(3).Int;
    f.SaleMan = c.Arg(4).Int;
    LeadsDashCheckClub(c.Store, f);
    return f;
}

// The open deals created in the period, and the deals won and lost whose last change falls in it.
struct TLeadsDashDeals {
    // Each list is read for a single status, so no deal is in two of them and their sizes can be
    // added.
    QList<TLeadsDashRow> Open, Won, Lost;
};

// The filter is a copy, so the status and date field set here do not reach the caller, and
// whatever the caller had in them is overwritten. The rest of the scope applies to all three
// reads. A deal created in January and won in March counts as won in March and not at all in
// January, where it is no longer open.
TLeadsDashDeals LeadsDashDealsOf(TServerStore& aStore, TLeadsDashFilter f) {
    TLeadsDashDeals d;
    f.Status = int(TProspectStatus::psOpen);
    f.DateField = int(TProspectDate::pdCreatedDate);
    d.Open = LeadsDashRead(aStore, f, false);
    // Has to be set before the next two reads: closed deals count by last activity, not by
    // creation.
    f.DateField = int(TProspectDate::pdLastActivityDate);
    f.Status = int(TProspectStatus::psWin);
    d.Won = LeadsDashRead(aStore, f, false);
    f.Status = int(TProspectStatus::psLost);
    d.Lost = LeadsDashRead(aStore, f, false);
    return d;
}

// With 5 open, 3 won and 2 lost the total is 10 and the result 30.0. The conversion to double
// comes before the division, so fractions are kept, and the test on the total avoids dividing by
// zero.
double LeadsDashCVR(qint64 aOpen, qint64 aWon, qint64 aLost) {
    const qint64 total = aOpen + aWon + aLost;
    return total > 0 ? double(aWon) * 100.0 / double(total) : 0.0;
}

QByteArray LeadsDashByStage(TCallContext& c) {
    TLeadsDashFilter f = LeadsDashScope(c);
    LeadsDashCheckPeriod(f);
    // The status is the caller's choice, kAll for every status. Whatever it is, deals count here
    // by creation date, unlike the won and lost deals of LeadsDashDealsOf.
    f.Status = c.Arg(5).Int;
    f.DateField = int(TProspectDate::pdCreatedDate);
    // One counter for each value from 0 to psgQueuing, indexed by the stage itself. A stage
    // numbered above psgQueuing would need this bound moved, or it is not counted.
    QList<int> counts(int(TProspectStage::psgQueuing) + 1, 0);
    for (const TLeadsDashRow& r : LeadsDashRead(c.Store, f, false))
        if (r.Stage >= 0 && r.Stage < counts.size()) ++counts[r.Stage];
    // The arena makes the objects and the list holds plain pointers to them, so the JSON has to be
    // built while the arena is still in scope. The other lists of this dashboard follow the same
    // pattern.
    TObjectArena arena;
    QList<TDBObject*> out;
    // Every stage gets an entry, in numeric order, even when its count is 0.
    for (int stage = 0; stage < counts.size(); ++stage) {
        auto* v = arena.Make<TProspecDashboard>();
        v->SetTypeId(stage);
        v->SetTypeDescription(TEnumTranslator::Translate(TProspectStage(stage)));
        v->SetCountProspec(counts[stage]);
        out << v;
    }
    return JsonOfList(out);
}

QByteArray LeadsDashClosed(TCallContext& c) {
    TLeadsDashFilter f = LeadsDashScope(c);
    LeadsDashCheckPeriod(f);
    const TLeadsDashDeals d = LeadsDashDealsOf(c.Store, f);
    TObjectArena arena;
    QList<TDBObject*> out;
    // Always two entries, won first, also when a count is 0.
    for (const auto& [status, count] :
         {std::pair{TProspectStatus::psWin, d.Won.size()}, std::pair{TProspectStatus::psLost, d.Lost.size()}}) {
        auto* v = arena.Make<TProspecDashboard>();
        v->SetTypeId(int(status));
        v->SetTypeDescription(status == TProspectStatus::psWin ? QStringLiteral("Ganhos") : QStringLiteral("Perdidos"));
        v->SetCountProspec(int(count));
        out << v;
    }
    return JsonOfList(out);
}

// Open, won and lost deals per key (a source or a salesman; 0 for none).
struct TLeadsDashGroup {
    // Key is what the rows are grouped by, and goes out as the entry's type id.
    qint64 Key = 0;
    QString Title;
    qint64 Open = 0, Won = 0, Lost = 0;
    qint64 Total() const { return Open + Won + Lost; }
};

// The text of a row's first column (a title of a group), or empty.
QString LeadsDashText(TServerStore& aStore, const QString& aSql, qint64 aId) {
    // The text is copied out before the query is finished. An id without a row gives an empty
    // title, and its group is still shown.
    QSqlQuery& q = aStore.Run(aSql, {aId});
    const QString text = q.next() ? q.value(0).toString() : QString();
    q.finish();
    return text;
}

// Groups by aKeyOf (a source or a salesman, 0 for none), each titled once by aTitleOf.
template <typename TKeyOf, typename TTitleOf>
QList<TLeadsDashGroup> LeadsDashGroups(const TLeadsDashDeals& d, TKeyOf aKeyOf, TTitleOf aTitleOf, const QString& aNone, bool aTop) {
    // Maps a key to its position in the list. A position stays valid when the list grows and moves
    // its elements; a pointer to a group would not.
    QHash<qint64, int> at;
    QList<TLeadsDashGroup> groups;
    // The pointer to member picks which of the three counts this pass raises, so one loop serves
    // open, won and lost.
    auto add = [&](const QList<TLeadsDashRow>& aRows, qint64 TLeadsDashGroup::*aCount) {
        for (const TLeadsDashRow& r : aRows) {
            const qint64 key = aKeyOf(r);
            auto it = at.find(key);
            // The title is looked up when a key first appears, so there is one query per group and
            // not one per row. Rows with keys 7, 0, 7 make two groups: aTitleOf runs once, for 7,
            // and key 0 takes aNone. The three counts start at 0.
            if (it == at.end()) {
                it = at.insert(key, int(groups.size()));
                groups << TLeadsDashGroup{key, key > 0 ? aTitleOf(key) : aNone};
            }
            ++(groups[*it].*aCount);
        }
    };
    // The passes share the same groups, so a source or salesman with lost deals only still gets
    // its entry.
    add(d.Open, &TLeadsDashGroup::Open);
    add(d.Won, &TLeadsDashGroup::Won);
    add(d.Lost, &TLeadsDashGroup::Lost);
    // The largest first; ties by title, then key, so the order is stable.
    std::sort(groups.begin(), groups.end(), [](const TLeadsDashGroup& a, const TLeadsDashGroup& b) {
        if (a.Total() != b.Total()) return a.Total() > b.Total();
        if (a.Title != b.Title) return a.Title.localeAwareCompare(b.Title) < 0;
        return a.Key < b.Key;
    });
    // Cut after the sort, so the groups with the most deals remain. The others are dropped, not
    // added up into a remainder, so the counts shown may sum to less than the global figures.
    if (aTop && groups.size() > kLeadsDashTop) groups = groups.mid(0, kLeadsDashTop);
    return groups;
}

QByteArray LeadsDashBySource(TCallContext& c) {
    TLeadsDashFilter f = LeadsDashScope(c);
    LeadsDashCheckPeriod(f);
    const TLeadsDashDeals d = LeadsDashDealsOf(c.Store, f);
    // The title query can use the store freely here: the deals are already in memory and their
    // queries finished.
    const auto groups = LeadsDashGroups(
        d, [](const TLeadsDashRow& r) { return r.SourceId; },
        [&c](qint64 aId) { return LeadsDashText(c.Store, QStringLiteral("SELECT \"Title\" FROM \"StatusR\" WHERE \"Id\" = ?"), aId); },
        QStringLiteral("Sem fonte de angariação"), c.Arg(5).Bool);
    TObjectArena arena;
    QList<TDBObject*> out;
    for (const TLeadsDashGroup& g : groups) {
        auto* v = arena.Make<TProspecDashboardStatusRCVR>();
        v->SetTypeId(int(g.Key));
        v->SetTypeDescription(g.Title);
        // Here CountProspec is the number of open deals, while the salesman list puts the total in
        // the same field. The order of the entries follows the total in both.
        v->SetCountProspec(int(g.Open));
        v->SetTotalOpenProspec(g.Open);
        v->SetTotalWinProspec(g.Won);
        v->SetTotalLostProspec(g.Lost);
        v->SetCVR(LeadsDashCVR(g.Open, g.Won, g.Lost));
        out << v;
    }
    return JsonOfList(out);
}

QByteArray LeadsDashBySaleMan(TCallContext& c) {
    TLeadsDashFilter f = LeadsDashScope(c);
    LeadsDashCheckPeriod(f);
    const TLeadsDashDeals d = LeadsDashDealsOf(c.Store, f);
    // The group of deals without a salesman gets an empty title, where the source list has a text
    // for it. Names come from "Entity", since a salesman's id is an entity id.
    const auto groups = LeadsDashGroups(
        d, [](const TLeadsDashRow& r) { return r.SaleManId; },
        [&c](qint64 aId) { return LeadsDashText(c.Store, QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), aId); }, QString(),
        c.Arg(5).Bool);
    TObjectArena arena;
    QList<TDBObject*> out;
    for (const TLeadsDashGroup& g : groups) {
        auto* v = arena.Make<TProspecDashboardSaleManCVR>();
        v->SetTypeId(int(g.Key));
        v->SetTypeDescription(g.Title);
        // The total of open, won and lost, not the open deals alone as in the source list.
        v->SetCountProspec(int(g.Total()));
        v->SetTotalOpenProspec(g.Open);
        v->SetTotalWinProspec(g.Won);
        v->SetTotalLostProspec(g.Lost);
        v->SetCVR(LeadsDashCVR(g.Open, g.Won, g.Lost));
        // Key 0 has no salesman to look up. The photo takes one more query per group, at most ten
        // when only the top is asked for.
        if (g.Key > 0) {
            QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT s.\"PhotoId\", ph.\"RecVersion\" FROM \"SaleMan\" s LEFT JOIN \"Photo\" ph "
                                                      "ON ph.\"Id\" = s.\"PhotoId\" WHERE s.\"Id\" = ?"),
                                       {g.Key});
            // Without a photo both fields stay at their defaults. The version is read together
            // with the id, from the joined "Photo" row.
            if (q.next() && !q.value(0).isNull()) {
                v->SetPhotoId(q.value(0).toLongLong());
                v->SetPhotoRV(TDateTime::FromMs(q.value(1).toLongLong()));
            }
            q.finish();
        }
        out << v;
    }
    return JsonOfList(out);
}

QByteArray LeadsDashGlobalCVR(TCallContext& c) {
    TLeadsDashFilter f = LeadsDashScope(c);
    LeadsDashCheckPeriod(f);
    const TLeadsDashDeals d = LeadsDashDealsOf(c.Store, f);
    // The answer is a bare number with six decimals and a point whatever the locale: 3 won of 10
    // deals gives 30.000000. It comes from the whole lists, so it does not depend on any cut to
    // the top groups.
    return QByteArray::number(LeadsDashCVR(d.Open.size(), d.Won.size(), d.Lost.size()), 'f', 6);
}

// The date field sits at argument 2, so company, club and salesman come one place later than in
// the figures. To list the deals behind a won or lost count, the caller has to pass that status
// with the last activity date; for open deals, the open status with the creation date.
QByteArray LeadsDashDetail(TCallContext& c) {
    TLeadsDashFilter f;
    f.Begin = c.Arg(0).Dt;
    f.End = c.Arg(1).Dt;
    f.DateField = int(c.Arg(2).Int);
    f.Company = c.Arg(3).Int;
    f.Club = c.Arg(4).Int;
    f.SaleMan = c.Arg(5).Int;
    f.Status = c.Arg(6).Int;
    f.Stage = c.Arg(7).Int;
    f.HotLead = c.Arg(8).Int;
    f.Source = c.Arg(9).Int;
    f.Reason = c.Arg(10).Int;
    LeadsDashCheckClub(c.Store, f);
    // The period is checked only when it may be read: with no date field, or with "no next
    // contact", an inverted period is accepted.
    if (f.DateField != int(TProspectDate::pdNone) && f.DateField != int(TProspectDate::pdEmptyNextActionDate)) LeadsDashCheckPeriod(f);
    TObjectArena arena;
    QList<TDBObject*> out;
    // The full read, in order of prospect id.
    for (const TLeadsDashRow& r : LeadsDashRead(c.Store, f)) {
        auto* v = arena.Make<TProspecDashboardDetail>();
        v->SetId(qint32(r.Id));
        v->SetName(r.Name);
        v->SetEntityCreatedDate(r.Created);
        v->SetPhone(r.Phone);
        v->SetPhone2(r.Phone2);
        v->SetCellPhone(r.CellPhone);
        v->SetEmail(r.Email);
        v->SetAddressDetail(r.Address);
        v->SetPostalCode(r.PostalCode);
        v->SetCity(r.City);
        v->SetClubId(qint32(r.ClubId));
        v->SetClubName(r.ClubName);
        v->SetStatusRIdS(qint32(r.SourceId));
        v->SetStatusRSDesc(r.SourceTitle);
        v->SetStatusRIdC(qint32(r.ReasonId));
        v->SetStatusRCDesc(r.ReasonTitle);
        v->SetSalemanId(qint32(r.SaleManId));
        v->SetSalemanName(r.SaleManName);
        v->SetCustomId(qint32(r.CustomId));
        v->SetCustomCod(r.CustomCod);
        v->SetProspectStatusId(r.Status);
        v->SetProspectStageId(r.Stage);
        v->SetHotLeadId(r.HotLead);
        v->SetLastActivity(r.LastActivity);
        v->SetNextAction(r.NextAction);
        out << v;
    }
    return JsonOfList(out);
}

}  // namespace

VANTOR_SERVER_METHODS(LeadsDashboard) {
    using A = TAccessRule;
    // The figures take the same first five arguments. The sixth is the status for the stages and
    // the top-only flag for sources and salesmen; the closed and global figures read no sixth.
    aMethods.Read("TSMDashBoard.GetProspecDashboadByProspectStage", A::Screen(kLeadsDashScreen), &LeadsDashByStage);
    aMethods.Read("TSMDashBoard.GetProspecDashboadByStatusClosed", A::Screen(kLeadsDashScreen), &LeadsDashClosed);
    aMethods.Read("TSMDashBoard.GetProspecDashboadByStatusRCVR", A::Screen(kLeadsDashScreen), &LeadsDashBySource);
    aMethods.Read("TSMDashBoard.GetProspecDashboadBySaleManCVR", A::Screen(kLeadsDashScreen), &LeadsDashBySaleMan);
    aMethods.Read("TSMDashBoard.GetProspecDashboadGlobalCVR", A::Screen(kLeadsDashScreen), &LeadsDashGlobalCVR);
    aMethods.Read("TSMDashBoard.GetProspecDashboadDetail", A::Screen(kLeadsDashScreen), &LeadsDashDetail);
}
