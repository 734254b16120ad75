// The class-group dashboards: the weekly slots that belong to a class group
// with their places and the members enrolled in each, and the enrolments of
// the same slots one row each with the member's contacts, last booking, last
// entry, overdue debt, preferred plan and status. Both answers read one
// selection of slots, so a slot's count equals its rows in the detail.
//
// Staff without "Ver turmas de qualquer professor" see only the slots they
// teach, whatever trainer they ask for.

#include "Enum.Translator.h"
#include "Server.AreaKit.h"
#include "Server.Methods.h"
#include "Server.PerPayRules.h"
#include "Sys.VarPermissions.h"

#include <QHash>
#include <QSet>

using namespace ServerKit;

namespace {

constexpr quint16 kClassGroupsScreen = 945;
constexpr quint16 kClassGroupsAnyTrainer = 946;
// A trainer id no slot has: the filter of a caller who may see none.
constexpr qint64 kClassGroupsNobody = -1;

// ClassGroupsFilterOf builds this with the caller's trainer limit already applied, and
// ClassGroupsWhere trusts it as it stands. Code that fills one in another way has to apply that
// limit itself.
struct TClassGroupsFilter {
    qint64 ClubId = kAll, SeasonId = kAll, TrainerId = kAll, StudioId = kAll, ClassXId = kAll, ClassDtId = kAll, DayWkId = kAll;
    bool EnabledOnly = true;
};

// Zero and negative ids mean no restriction. kClassGroupsNobody is negative too, so this test
// alone would turn "none" into "all"; ClassGroupsWhere checks for it separately.
bool ClassGroupsAll(qint64 aId) { return aId <= 0; }

// The staff member the caller's login stands for, as stored now.
qint64 ClassGroupsCaller(TCallContext& c) {
    if (!c.Session) return 0;
    // The link in UserX wins over the one the session holds, so a change made after login counts.
    // A null or zero link falls back to the session's EntityId, and without a session the answer
    // is 0, which the filter treats as nobody.
    const qint64 stored =
        FirstKey(c.Store, QStringLiteral("SELECT COALESCE(\"EntityId\", 0) FROM \"UserX\" WHERE \"Id\" = ?"), {c.Session->UserXId});
    return stored > 0 ? stored : c.Session->EntityId;
}

// The arguments in the calls' order: club, season, trainer, studio,
// modality, class group, weekday (-9999999 or 0: every day), active only.
TClassGroupsFilter ClassGroupsFilterOf(TCallContext& c) {
    RequireScreen(c, kClassGroupsScreen);
    TClassGroupsFilter f;
    f.ClubId = c.Arg(0).Int;
    f.SeasonId = c.Arg(1).Int;
    f.TrainerId = c.Arg(2).Int;
    f.StudioId = c.Arg(3).Int;
    f.ClassXId = c.Arg(4).Int;
    f.ClassDtId = c.Arg(5).Int;
    f.DayWkId = c.Arg(6).Int;
    // The flag is accepted either as a non-zero number or as a boolean.
    f.EnabledOnly = c.Arg(7).Int != 0 || c.Arg(7).Bool;
    // Only values above 7 are refused; zero and negative ones already mean every day.
    if (!ClassGroupsAll(f.DayWkId) && f.DayWkId > 7) throw BadRequest(QStringLiteral("Dia da semana desconhecido."));
    // The right is tested by its absence from the denied roles: a caller sees other trainers'
    // slots unless 946 is denied to them.
    const bool anyTrainer =
        !TSysVarPermissions::IsDenied(TSysVarPermissions::EffectiveDeniedRolesUI(c.DeniedRolesUI(), c.Role()), kClassGroupsAnyTrainer);
    if (!anyTrainer) {
        // For a caller whose id is 12, asking for 0 or 12 gives 12, and asking for 15 gives
        // kClassGroupsNobody. A caller with no staff id gets kClassGroupsNobody whatever was
        // asked, never an open filter.
        const qint64 self = ClassGroupsCaller(c);
        // Another trainer's slots are not the caller's to see: none match.
        f.TrainerId = (ClassGroupsAll(f.TrainerId) || f.TrainerId == self) && self > 0 ? self : kClassGroupsNobody;
    }
    return f;
}

// The slots' condition, its values appended in order.
QString ClassGroupsWhere(const TClassGroupsFilter& f, QVariantList& aValues) {
    // This first condition is unconditional, so the joined text is never empty and can follow
    // WHERE directly.
    QStringList where{QStringLiteral("s.\"ClassDtId\" IS NOT NULL")};
    // Adds a condition and its value together, which keeps the placeholders and aValues in the
    // same order. The column name goes into the SQL text, so it must be a literal from this code;
    // the id is bound.
    const auto id = [&](const char* aColumn, qint64 aId) {
        // kClassGroupsNobody is let through on purpose: it becomes "TrainerId" = -1, which matches
        // no slot, where skipping it would show every trainer's.
        if (ClassGroupsAll(aId) && aId != kClassGroupsNobody) return;
        where << QStringLiteral("s.\"%1\" = ?").arg(QLatin1String(aColumn));
        aValues << aId;
    };
    id("ClubId", f.ClubId);
    id("SeasonId", f.SeasonId);
    id("TrainerId", f.TrainerId);
    id("StudioId", f.StudioId);
    id("ClassXId", f.ClassXId);
    id("ClassDtId", f.ClassDtId);
    // The weekday does not use the helper above, so here -1 means every day like any other value
    // up to 0.
    if (!ClassGroupsAll(f.DayWkId)) {
        where << QStringLiteral("s.\"DayWkId\" = ?");
        aValues << f.DayWkId;
    }
    if (f.EnabledOnly) where << QStringLiteral("s.\"Enabled\" = 1");
    return where.join(QStringLiteral(" AND "));
}

// Both queries and ClassGroupsWhere rely on these aliases, so renaming one means changing all
// three. The class group is an inner join; the others are left joins, so a slot with no trainer or
// studio still appears. The trailing space matters because more SQL is appended.
const QString kClassGroupsSlotJoins = QStringLiteral(
    "FROM \"SchClas\" s JOIN \"ClassDt\" g ON g.\"Id\" = s.\"ClassDtId\" LEFT JOIN \"ClassX\" x ON x.\"Id\" = s.\"ClassXId\" "
    "LEFT JOIN \"Entity\" t ON t.\"Id\" = s.\"TrainerId\" LEFT JOIN \"Season\" se ON se.\"Id\" = s.\"SeasonId\" "
    "LEFT JOIN \"Club\" cl ON cl.\"Id\" = s.\"ClubId\" LEFT JOIN \"Studio\" st ON st.\"Id\" = s.\"StudioId\" ");

// A weekday outside 1 to 7 gives an empty text, which keeps an odd stored value away from the enum
// cast.
QString ClassGroupsDay(qint64 aDayWkId) {
    return aDayWkId >= 1 && aDayWkId <= 7 ? TEnumTranslator::Translate(TDayOfWeekX(int(aDayWkId))) : QString();
}

QByteArray ClassGroupsSlots(TCallContext& c) {
    const TClassGroupsFilter f = ClassGroupsFilterOf(c);
    QVariantList values;
    const QString where = ClassGroupsWhere(f, values);
    // The enrolments are counted per slot in a subquery before the join, so a slot stays one row,
    // and one without enrolments shows 0. The loop reads columns by position: a change to the
    // SELECT list must be matched there. The only placeholders are those of the shared condition,
    // in the order of values.
    TServerStore::TQuery q(
        c.Store,
        QStringLiteral("SELECT s.\"Id\", s.\"DayWkId\", s.\"ClassStart\", COALESCE(g.\"ShortDesc\", ''), COALESCE(g.\"Description\", ''), "
                       "COALESCE(x.\"Description\", ''), COALESCE(t.\"Name\", ''), COALESCE(se.\"Description\", ''), COALESCE(cl.\"Name\", ''), "
                       "COALESCE(st.\"Description\", ''), s.\"Availability\", COALESCE(n.Enrolled, 0), s.\"ClubId\", s.\"ClassXId\", "
                       "s.\"TrainerId\", s.\"SeasonId\", s.\"StudioId\", s.\"ClassDtId\", s.\"Enabled\" ") +
            kClassGroupsSlotJoins +
            QStringLiteral("LEFT JOIN (SELECT \"SchClasId\" AS Slot, COUNT(*) AS Enrolled FROM \"SchCEnt\" GROUP BY \"SchClasId\") n "
                           "ON n.Slot = s.\"Id\" WHERE ") +
            where + QStringLiteral(" ORDER BY g.\"Description\", s.\"DayWkId\", s.\"ClassStart\", s.\"Id\""),
        values);
    TObjectArena arena;
    QList<TDBObject*> rows;
    while (q.Next()) {
        auto* r = arena.Make<TSchCEntSubscribersDetailed>();
        r->SetSchClasId(qint32(q.Int(0)));
        r->SetDayOfTheWeekId(qint32(q.Int(1)));
        r->SetDayOfTheWeek(ClassGroupsDay(q.Int(1)));
        r->SetClassStart(TDateTime::FromMs(q.Int(2)));
        r->SetClassDtShortDesc(q.Value(3).toString());
        r->SetClassDtDescription(q.Value(4).toString());
        r->SetClassXDescription(q.Value(5).toString());
        r->SetTrainerName(q.Value(6).toString());
        r->SetSeasonDescription(q.Value(7).toString());
        r->SetClubName(q.Value(8).toString());
        r->SetStudioDescription(q.Value(9).toString());
        r->SetAvailability(qint32(q.Int(10)));
        r->SetNrOfSubscribers(qint32(q.Int(11)));
        r->SetClubId(qint32(q.Int(12)));
        r->SetClassXId(qint32(q.Int(13)));
        r->SetTrainerId(qint32(q.Int(14)));
        r->SetSeasonId(qint32(q.Int(15)));
        r->SetStudioId(qint32(q.Int(16)));
        r->SetClassDtId(qint32(q.Int(17)));
        r->SetEnabled(q.Int(18) == 1);
        rows << r;
    }
    return JsonOfList(rows);
}

// What each member owes: the pending amount of the unpaid quotas begun by
// today, the member's discount applied where the plan gives it (the
// quotas' own rule), in cents.
QHash<qint64, qint64> ClassGroupsDebts(TCallContext& c, const QSet<qint64>& aMembers) {
    QHash<qint64, qint64> cents;
    // With no enrolment selected there is nothing to look up, so the query is spared.
    if (aMembers.isEmpty()) return cents;
    // The cutoff is the midnight that ends today: at 15:30 on 14 May it is 15 May 00:00.
    const qint64 tomorrow = NowOf(c.Store).DatePart().AddDays(1).Ms();
    // One call covers everyone enrolled in any slot; the loop below keeps only the members of this
    // selection. Members without an entry are simply absent from the result.
    const QHash<qint64, qint64> all =
        ServerPerPay::PendingCentsOfMembers(c.Store, QStringLiteral("(SELECT \"EntityId\" FROM \"SchCEnt\")"), tomorrow);
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        if (aMembers.contains(it.key())) cents.insert(it.key(), it.value());
    return cents;
}

// Works in two passes: the first reads the rows and collects their members, the second adds the
// debts, which are fetched once for all of them.
QByteArray ClassGroupsEnrolments(TCallContext& c) {
    const TClassGroupsFilter f = ClassGroupsFilterOf(c);
    QVariantList values;
    const QString where = ClassGroupsWhere(f, values);
    // Last entry and last booking are reduced to one row per member before joining, so they cannot
    // multiply the enrolments. The entry is the latest valid check-in, or the member's own
    // LastCheckIn when there is none. The booking leaves out cancelled ones and those with a guest
    // name, and takes the latest class start, which may lie in the future.
    TServerStore::TQuery q(
        c.Store,
        QStringLiteral("SELECT e.\"Id\", COALESCE(g.\"ShortDesc\", ''), COALESCE(g.\"Description\", ''), s.\"DayWkId\", s.\"ClassStart\", "
                       "COALESCE(x.\"Description\", ''), COALESCE(se.\"Description\", ''), COALESCE(st.\"Description\", ''), COALESCE(t.\"Name\", ''), "
                       "COALESCE(cu.\"CustomCod\", ''), e.\"EntityId\", COALESCE(me.\"Name\", ''), me.\"CellPhone\", me.\"Phone\", me.\"Phone2\", "
                       "me.\"Email\", COALESCE(me.\"MarketingPromotionsAuth\", 0), COALESCE(ac.Last, me.\"LastCheckIn\"), m.\"Birthday\", "
                       "m.\"GenderId\", COALESCE(m.\"MemberStatusId\", 0), pp.\"Description\", bk.Last ") +
            kClassGroupsSlotJoins +
            QStringLiteral("JOIN \"SchCEnt\" e ON e.\"SchClasId\" = s.\"Id\" JOIN \"Entity\" me ON me.\"Id\" = e.\"EntityId\" "
                           "LEFT JOIN \"Member\" m ON m.\"Id\" = e.\"EntityId\" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = e.\"EntityId\" "
                           "LEFT JOIN \"Product\" pp ON pp.\"Id\" = me.\"PerProdIdA\" "
                           "LEFT JOIN (SELECT \"EntityId\" AS Who, MAX(\"CheckIn\") AS Last FROM \"AccReq\" WHERE \"ValidAccess\" = 1 "
                           "GROUP BY \"EntityId\") ac ON ac.Who = e.\"EntityId\" "
                           "LEFT JOIN (SELECT p.\"EntityId\" AS Who, MAX(d.\"ClassStart\") AS Last FROM \"DaiClaP\" p JOIN \"DaiCla\" d "
                           "ON d.\"Id\" = p.\"DaiClaId\" WHERE COALESCE(p.\"Canceled\", 0) = 0 AND COALESCE(p.\"GuestName\", '') = '' "
                           "GROUP BY p.\"EntityId\") bk ON bk.Who = e.\"EntityId\" WHERE ") +
            where + QStringLiteral(" ORDER BY g.\"Description\", s.\"DayWkId\", s.\"ClassStart\", s.\"Id\", me.\"Name\", e.\"Id\""),
        values);
    TObjectArena arena;
    QList<TSchCEntDetailView*> rows;
    QSet<qint64> members;
    // Keeps a null contact distinct from an empty one, which a plain toString would merge.
    const auto text = [&q](int aColumn) { return q.IsNull(aColumn) ? TNullable<QString>() : TNullable<QString>(q.Value(aColumn).toString()); };
    while (q.Next()) {
        auto* r = arena.Make<TSchCEntDetailView>();
        r->SetId(qint32(q.Int(0)));
        r->SetClassDtShortDesc(q.Value(1).toString());
        r->SetClassDtDescription(q.Value(2).toString());
        r->SetDayWkId(qint32(q.Int(3)));
        r->SetClassStart(TDateTime::FromMs(q.Int(4)));
        r->SetClassXDescription(q.Value(5).toString());
        r->SetSeasonDescription(q.Value(6).toString());
        r->SetStudioDescription(q.Value(7).toString());
        r->SetTrainerName(q.Value(8).toString());
        r->SetCustomCod(q.Value(9).toString());
        r->SetMemberId(qint32(q.Int(10)));
        r->SetMemberName(q.Value(11).toString());
        r->SetCellphone(text(12));
        r->SetPhone(text(13));
        r->SetPhone2(text(14));
        r->SetEmail(text(15));
        r->SetMarketingPromotionsAuth(q.Int(16) != 0);
        // Null and 0 both count as no date and leave the field unset; 0 would otherwise show as a
        // real moment. Birthday and last booking follow the same rule.
        if (!q.IsNull(17) && q.Int(17) != 0) r->SetLastCheckIn(TDateTime::FromMs(q.Int(17)));
        if (!q.IsNull(18) && q.Int(18) != 0) r->SetBirthday(TDateTime::FromMs(q.Int(18)));
        // An unknown gender is sent as -1, so it stays distinct from a stored 0.
        r->SetGenderId(q.IsNull(19) ? -1 : qint32(q.Int(19)));
        r->SetMemberStatusId(qint32(q.Int(20)));
        if (!q.IsNull(21)) r->SetPerProdDescription(q.Value(21).toString());
        if (!q.IsNull(22) && q.Int(22) != 0) r->SetLastDaiClaP(TDateTime::FromMs(q.Int(22)));
        members.insert(q.Int(10));
        rows << r;
    }
    // Must follow the loop, which fills members. Somebody enrolled in three slots is in the set
    // once, yet each of the three rows gets the full debt, so adding up the column would count it
    // three times.
    const QHash<qint64, qint64> debts = ClassGroupsDebts(c, members);
    QList<TDBObject*> out;
    for (TSchCEntDetailView* r : rows) {
        const auto it = debts.constFind(r->MemberId());
        // Cents become units only here: 12345 is sent as 123.45. A member with no entry, or with
        // 0, keeps the total unset.
        if (it != debts.cend() && *it != 0) r->SetLatePaymentTotal(double(*it) / 100.0);
        out << r;
    }
    return JsonOfList(out);
}

}  // namespace

VANTOR_SERVER_METHODS(ClassGroups) {
    using A = TAccessRule;
    // The side menu's "Turmas" asks 945 alone; so do its calls.
    const A screen = A::Screen(kClassGroupsScreen);
    aMethods.Read("TSMDashBoard.GetSchCEntSubscribersNumber", screen, &ClassGroupsSlots);
    aMethods.Read("TSMDashBoard.GetSchCEntSubscribersView", screen, &ClassGroupsEnrolments);
}
