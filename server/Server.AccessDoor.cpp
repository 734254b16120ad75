#include "Server.AccessDoor.h"

#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Server.AreaKit.h"
#include "Server.MemberState.h"
#include "Server.PerPayRules.h"
#include "Server.Store.h"

#include <QSet>
#include <QSqlQuery>

using namespace ServerKit;

namespace AccessDoor {

namespace {

constexpr qint64 kEntryBlock = 5;

struct TDoor {
    qint64 Id = 0;
    bool Enabled = false;
    int Mode = 0;  // TValidAccess
    bool BlockUnpaid = false, BlockEntries = false, BlockPlanHoursIn = false, BlockHoursOut = false;
    bool BlockZone = false, BlockCard = false, BlockWarningIn = false, BlockWarningOut = false, BlockNotInside = false;
    bool JustCheckIn = false, CheckSchedule = false, CheckZone = false, CheckInside = false, CheckWarning = false;
    QString PrefixIn, PrefixOut;
    qint64 Zone = 0, Club = 0;
};

struct TDoorPlan {
    qint64 PerProd = 0;
    int AccType = int(TAccType::AtNone);  // the period its entries are counted over
    int AccessNumber = 0;                 // entries allowed in it: -1 free, 0 none (as unset)
    int Tolerance = 0;
    bool HasHours = false;
    TDateTime Start;  // the member plan's start
};

bool On(const QVariant& aValue) { return aValue.toLongLong() != 0; }

TDoor DoorOf(TServerStore& aStore, const QString& aDevice) {
    TDoor d;
    bool numeric = false;
    const qint64 key = aDevice.trimmed().toLongLong(&numeric);
    QSqlQuery& q = aStore.Run(
        QStringLiteral("SELECT \"Id\", \"Enabled\", \"ValidAccessId\", \"BlockUnpaidIn\", \"BlockEntryExceededIn\", \"BlockInvalidScheduleIn\", "
                       "\"BlockInvalidScheduleOut\", \"BlockZoneDeniedIn\", \"BlockInvalidCardIn\", \"BlockWarningIn\", \"BlockWarningOut\", "
                       "\"BlockIfNoValidAccess\", \"JustCheckIn\", \"CheckSchedule\", \"CheckAccessZone\", \"CheckValidAccess\", \"CheckWarning\", "
                       "\"PrefixIn\", \"PrefixOut\", \"AccZoneId\", \"ClubId\" FROM \"AccDev\" WHERE %1 ORDER BY \"Id\" LIMIT 1")
            .arg(numeric ? QStringLiteral("\"Id\" = ?") : QStringLiteral("\"DeviceName\" = ?")),
        {numeric ? QVariant(key) : QVariant(aDevice)});
    if (q.next()) {
        d.Id = q.value(0).toLongLong();
        d.Enabled = On(q.value(1));
        d.Mode = q.value(2).toInt();
        d.BlockUnpaid = On(q.value(3));
        d.BlockEntries = On(q.value(4));
        d.BlockPlanHoursIn = On(q.value(5));
        d.BlockHoursOut = On(q.value(6));
        d.BlockZone = On(q.value(7));
        d.BlockCard = On(q.value(8));
        d.BlockWarningIn = On(q.value(9));
        d.BlockWarningOut = On(q.value(10));
        d.BlockNotInside = On(q.value(11));
        d.JustCheckIn = On(q.value(12));
        d.CheckSchedule = On(q.value(13));
        d.CheckZone = On(q.value(14));
        d.CheckInside = On(q.value(15));
        d.CheckWarning = On(q.value(16));
        d.PrefixIn = q.value(17).toString();
        d.PrefixOut = q.value(18).toString();
        d.Zone = q.value(19).toLongLong();
        d.Club = q.value(20).toLongLong();
    }
    q.finish();
    return d;
}

bool Within(TServerStore& aStore, const QString& aSql, qint64 aOwner, const TDateTime& aAt, bool* aHasRows) {
    const qint64 second = aAt.MsOfDay() / 1000;
    bool any = false, inside = false;
    QSqlQuery& q = aStore.Run(aSql, {aOwner});
    while (q.next()) {
        any = true;
        if (q.value(0).toInt() != WeekdayOf(aAt)) continue;
        const qint64 from = (q.value(1).toLongLong() % TDateTime::MsPerDay) / 1000;
        const qint64 to = (q.value(2).toLongLong() % TDateTime::MsPerDay) / 1000;
        if (second >= from && second <= to) inside = true;
    }
    q.finish();
    if (aHasRows) *aHasRows = any;
    return inside;
}

// The device's own weekly hours: a device without any window has none to keep.
bool DeviceOpen(TServerStore& aStore, qint64 aDevice, const TDateTime& aAt) {
    bool rows = false;
    const bool inside = Within(aStore,
                               QStringLiteral("SELECT s.\"DayWkId\", s.\"ScheduleStart\", s.\"ScheduleEnd\" FROM \"SchADev\" d JOIN \"Schedul\" s "
                                              "ON s.\"Id\" = d.\"Id\" WHERE d.\"AccDevId\" = ?"),
                               aDevice, aAt, &rows);
    return !rows || inside;
}

bool PlanOpen(TServerStore& aStore, qint64 aPerProd, const TDateTime& aAt) {
    bool rows = false;
    const bool inside = Within(aStore,
                               QStringLiteral("SELECT s.\"DayWkId\", s.\"ScheduleStart\", s.\"ScheduleEnd\" FROM \"SchPPro\" p JOIN \"Schedul\" s "
                                              "ON s.\"Id\" = p.\"Id\" WHERE p.\"PerProdId\" = ?"),
                               aPerProd, aAt, &rows);
    return !rows || inside;
}

// The member's plan in force at aAt (the latest begun); none: PerProd 0.
TDoorPlan DoorPlanOf(TServerStore& aStore, qint64 aEntity, const TDateTime& aAt) {
    TDoorPlan p;
    QSqlQuery& q = aStore.Run(
        QStringLiteral("SELECT ep.\"PerProdId\", COALESCE(pp.\"AccessNumber\", 0), pp.\"PaymentTolerance\", "
                       "EXISTS (SELECT 1 FROM \"SchPPro\" s WHERE s.\"PerProdId\" = ep.\"PerProdId\"), pp.\"AccTypeId\", ep.\"StartOfAgreement\" "
                       "FROM \"Ent_Pro\" ep JOIN \"PerProd\" pp ON pp.\"Id\" = ep.\"PerProdId\" "
                       "WHERE (ep.\"EntityId\" = ? OR ep.\"MemberId\" = ?) AND ep.\"StartOfAgreement\" <= ? "
                       "AND (ep.\"EndOfAgreement\" IS NULL OR ep.\"EndOfAgreement\" >= ?) AND COALESCE(ep.\"Canceled\", 0) = 0 "
                       "ORDER BY ep.\"StartOfAgreement\" DESC, ep.\"Id\" DESC LIMIT 1"),
        {aEntity, aEntity, aAt.Ms(), aAt.DatePart().Ms()});
    if (q.next()) {
        p.PerProd = q.value(0).toLongLong();
        p.AccessNumber = q.value(1).toInt();
        p.Tolerance = q.value(2).toInt();
        p.HasHours = On(q.value(3));
        p.AccType = q.value(4).toInt();
        p.Start = TDateTime::FromMs(q.value(5).toLongLong());
    }
    q.finish();
    return p;
}

// The member's state at the passage lets no contract stand: suspended,
// cancelled, or pending without a plan in force. The history decides (a
// suspension ends, or is undone, without waiting for the change of day);
// a member without one, its stored state.
bool ContractVoid(TServerStore& aStore, qint64 aMember, const TDoorPlan& aPlan, const TDateTime& aAt) {
    const int stored = int(FirstKey(aStore, QStringLiteral("SELECT COALESCE(\"MemberStatusId\", 0) FROM \"Member\" WHERE \"Id\" = ?"), {aMember}));
    switch (ServerMemberState::StateAt(aStore, aMember, aAt, stored)) {
    case ServerMemberState::kStateSuspended:
    case kStateCancelled: return true;
    case ServerMemberState::kStatePending: return aPlan.PerProd == 0;
    default: return false;
    }
}

// Owes something of a quota begun before the plan's tolerance: by what is
// still owed (the quota list's own rule), so a quota discounted to nothing
// owes nothing whatever its state.
bool Unpaid(TServerStore& aStore, qint64 aEntity, const TDoorPlan& aPlan, const TDateTime& aAt) {
    const TDateTime due = aAt.DatePart().AddDays(-qMax(0, aPlan.Tolerance));
    // The operand of an IN: the person's key, a number.
    const QHash<qint64, qint64> owed = ServerPerPay::PendingCentsOfMembers(aStore, QStringLiteral("(%1)").arg(aEntity), due.Ms() + 1);
    return owed.value(aEntity) > 0;
}

// Where the plan's entries are counted from at aAt: the day, the week (from
// Monday), the month, or the plan's whole subscription for a free period.
TDateTime EntriesFrom(const TDoorPlan& aPlan, const TDateTime& aAt) {
    switch (TAccType(aPlan.AccType)) {
    case TAccType::AtDaily: return aAt.DatePart();
    case TAccType::AtWeekly: return aAt.DatePart().AddDays(1 - aAt.Date().dayOfWeek());
    case TAccType::AtMonthly: return TDateTime::FromDate(aAt.Year(), aAt.Month(), 1);
    default: return aPlan.Start.DatePart();
    }
}

// The valid entries of the plan's period before aAt (once a day when asked).
int EntriesOfPeriod(TServerStore& aStore, qint64 aEntity, const TDoorPlan& aPlan, const TDateTime& aAt, bool aDistinctDays) {
    const QString counted = aDistinctDays ? QStringLiteral("COUNT(DISTINCT \"CheckIn\" / %1)").arg(TDateTime::MsPerDay) : QStringLiteral("COUNT(*)");
    return int(FirstKey(aStore,
                        QStringLiteral("SELECT %1 FROM \"AccReq\" WHERE \"EntityId\" = ? AND \"ValidAccess\" = 1 AND \"CheckIn\" >= ? AND \"CheckIn\" < ?")
                            .arg(counted),
                        {aEntity, EntriesFrom(aPlan, aAt).Ms(), aAt.Ms()}));
}

// The plan lets no more entries in: one that allows none (no period, or 0
// entries), or one whose period's entries are used up; -1 is free.
bool EntriesExceeded(const TDoorPlan& aPlan, int aDone) {
    if (aPlan.AccType == int(TAccType::AtNone)) return true;
    if (aPlan.AccessNumber < 0) return false;
    return aDone >= aPlan.AccessNumber;
}

bool ZoneAllowed(TServerStore& aStore, qint64 aEntity, const TDoorPlan& aPlan, qint64 aZone) {
    return FirstKey(aStore,
                    QStringLiteral("SELECT EXISTS (SELECT 1 FROM \"AZ_Ent\" WHERE \"EntityId\" = ? AND \"AccZoneId\" = ?) "
                                   "OR EXISTS (SELECT 1 FROM \"AZ_Prod\" WHERE \"ProductId\" = ? AND \"AccZoneId\" = ?)"),
                    {aEntity, aZone, aPlan.PerProd, aZone}) != 0;
}

// An entry block in force: open, begun, not ended before the day.
bool Blocked(TServerStore& aStore, qint64 aEntity, const TDateTime& aAt) {
    return FirstKey(aStore,
                    QStringLiteral("SELECT COUNT(*) FROM \"Notify\" n JOIN \"NotAcc\" a ON a.\"Id\" = n.\"Id\" WHERE n.\"EntityId\" = ? "
                                   "AND n.\"NotifTpId\" = ? AND n.\"StNotifId\" = 0 AND n.\"NotifyDate\" <= ? "
                                   "AND (a.\"EndNotify\" IS NULL OR a.\"EndNotify\" = 0 OR a.\"EndNotify\" >= ?)"),
                    {aEntity, kEntryBlock, aAt.Ms(), aAt.DatePart().Ms()}) > 0;
}

// The person's passage of the day in the club that let them in and has no
// exit yet; of one zone when aZone is not negative.
qint64 OpenPassage(TServerStore& aStore, qint64 aEntity, qint64 aClub, const TDateTime& aAt, qint64 aZone = -1) {
    QVariantList values{aEntity, aClub, aAt.DatePart().Ms(), aAt.Ms()};
    QString zone;
    if (aZone >= 0) {
        zone = QStringLiteral(" AND COALESCE(\"AccZoneId\", 0) = ?");
        values << aZone;
    }
    return FirstKey(aStore,
                    QStringLiteral("SELECT \"Id\" FROM \"AccReq\" WHERE \"EntityId\" = ? AND COALESCE(\"ClubId\", 0) = ? AND \"CheckIn\" >= ? "
                                   "AND \"CheckIn\" <= ? AND \"BlockCheckIn\" = 0 AND \"CheckOut\" IS NULL%1 ORDER BY \"CheckIn\" DESC, \"Id\" DESC LIMIT 1")
                        .arg(zone),
                    values);
}

bool PassBack(TServerStore& aStore, const QString& aCard, qint64 aDevice, int aSeconds, const TDateTime& aAt) {
    if (aSeconds <= 0) return false;
    return FirstKey(aStore,
                    QStringLiteral("SELECT COUNT(*) FROM \"AccReq\" WHERE \"CardNumber\" = ? AND \"AccDevIdIn\" = ? AND \"CheckIn\" > ? AND \"CheckIn\" <= ?"),
                    {aCard, aDevice, aAt.AddSeconds(-aSeconds).Ms(), aAt.Ms()}) > 0;
}

}  // namespace

int WeekdayOf(const TDateTime& aAt) { return aAt.Date().dayOfWeek() % 7 + 1; }

QString CardRefusal(const QString& aCard) {
    if (aCard.isEmpty()) return QStringLiteral("Número de cartão em falta.");
    if (aCard.size() > kCardLength) return QStringLiteral("Número de cartão inválido: mais de %1 caracteres.").arg(kCardLength);
    for (const QChar c : aCard)
        if (!(c.unicode() < 128 && c.isLetterOrNumber())) return QStringLiteral("Número de cartão inválido: só pode ter letras e algarismos.");
    return QString();
}

QString MovementCondition(qint64 aFilter) {
    switch (aFilter) {
    case 0:
    case -9999999: return QString();
    case 1: return QStringLiteral("r.\"ValidAccess\" = 1");
    case 2: return QStringLiteral("r.\"ValidAccess\" = 1 AND r.\"CheckOut\" IS NULL");
    case 3: return QStringLiteral("r.\"ValidAccess\" = 1 AND r.\"CheckOut\" IS NOT NULL");
    case 4: return QStringLiteral("r.\"BlockCheckIn\" = 0");
    case 5: return QStringLiteral("(r.\"BlockCheckIn\" = 1 OR COALESCE(r.\"BlockCheckOut\", 0) = 1)");
    default: throw BadRequest(QStringLiteral("Filtro de acessos desconhecido: %1").arg(aFilter));
    }
}

void PassageConditions(const TPassageFilter& aFilter, QStringList& aWhere, QVariantList& aValues) {
    auto byId = [&](qint64 aId, const char* aColumn) {
        if (aId <= 0 || aId == -9999999) return;
        aWhere << QStringLiteral("r.\"%1\" = ?").arg(QLatin1String(aColumn));
        aValues << aId;
    };
    byId(aFilter.Club, "ClubId");
    byId(aFilter.Zone, "AccZoneId");
    byId(aFilter.Device, "AccDevIdIn");
    byId(aFilter.Person, "EntityId");
    aWhere << QStringLiteral("r.\"CheckIn\" >= ? AND r.\"CheckIn\" <= ?");
    aValues << aFilter.Start.Ms() << aFilter.End.Ms();
    if (const QString movement = MovementCondition(aFilter.Movement); !movement.isEmpty()) aWhere << movement;
    if (aFilter.EntityType >= 0) {
        aWhere << QStringLiteral("e.\"EntityTypeId\" = ?");
        aValues << aFilter.EntityType;
    }
}

qint64 Pass(TServerStore& aStore, const TCardRead& aRead, const TDateTime& aAt) {
    TObjectArena arena;
    const TDoor door = DoorOf(aStore, aRead.Device);

    // The prefix says an entry or an exit read; the card is what follows it.
    QString card = aRead.CardNumber.trimmed();
    bool exit = false;
    if (!door.PrefixOut.isEmpty() && card.startsWith(door.PrefixOut)) {
        exit = !door.JustCheckIn;
        card = card.mid(door.PrefixOut.size());
    } else if (!door.PrefixIn.isEmpty() && card.startsWith(door.PrefixIn)) {
        card = card.mid(door.PrefixIn.size());
    }
    // A read that is no card number is refused before anything is written.
    if (const QString refusal = CardRefusal(card); !refusal.isEmpty()) throw BadRequest(refusal);

    qint64 entity = 0;
    int sponsor = 0;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"EntityId\", \"Sponsor\", \"BeginExpire\" FROM \"Ident\" WHERE \"CardNumber\" = ?"), {card});
        if (q.next()) {
            // A card past its expiry is no card.
            const bool expired = !q.value(2).isNull() && q.value(2).toLongLong() != 0 && q.value(2).toLongLong() <= aAt.Ms();
            if (!expired) {
                entity = q.value(0).toLongLong();
                sponsor = q.value(1).toInt();
            }
        }
        q.finish();
    }
    const bool member = entity > 0 && FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"Member\" WHERE \"Id\" = ?"), {entity}) > 0;
    const TDoorPlan plan = member ? DoorPlanOf(aStore, entity, aAt) : TDoorPlan();
    const bool doorOk = door.Id > 0 && door.Enabled;

    // An exit read closes the person's open passage of the day in the device's zone.
    const qint64 open = exit && entity > 0 ? OpenPassage(aStore, entity, door.Club, aAt, door.Zone) : 0;
    if (exit && open > 0) {
        auto* r = LoadAs<TAccReq>(aStore, open, arena);
        bool refused = !doorOk;
        if (!doorOk) r->SetInvalidDevice(1);
        if (doorOk && door.BlockHoursOut && !DeviceOpen(aStore, door.Id, aAt)) {
            r->SetInvalidScheduleCheckOut(1);
            refused = true;
        }
        if (doorOk && door.BlockWarningOut && Blocked(aStore, entity, aAt)) {
            r->SetWarningOut(1);
            refused = true;
        }
        if (aRead.Force) refused = false;
        r->SetBlockCheckOut(refused ? 1 : 0);
        if (!refused) {
            r->SetCheckOut(aAt);
            r->SetAccDevIdOut(Ref<TAccDev>(arena, door.Id));
        }
        return aStore.Save(r);
    }

    auto* r = arena.Make<TAccReq>();
    r->SetCardNumber(card);
    r->SetCheckIn(aAt);
    r->SetRecVersion(aStore.Now());
    r->SetAccDevIdIn(Ref<TAccDev>(arena, door.Id));
    r->SetAccZoneId(Ref<TAccZone>(arena, door.Zone));
    r->SetClubId(Ref<TClub>(arena, door.Club));
    r->SetEntityId(Ref<TEntity>(arena, entity));
    r->SetPerProdId(Ref<TPerProd>(arena, plan.PerProd));
    if (entity > 0) r->SetSponsor(sponsor);
    bool refused = false;
    using TReasonSetter = void (TAccReq::*)(const TNullable<qint32>&);
    auto fail = [&refused](TReasonSetter aSet, TAccReq* aRow, bool aBlocks) {
        (aRow->*aSet)(1);
        if (aBlocks) refused = true;
    };
    if (exit) {
        // An exit of someone who is not inside.
        r->SetCheckOut(aAt);
        r->SetAccDevIdOut(Ref<TAccDev>(arena, door.Id));
        if (!doorOk) fail(&TAccReq::SetInvalidDevice, r, true);
        else fail(&TAccReq::SetNoValidAccess, r, door.BlockNotInside);
        if (entity == 0 && doorOk && door.BlockCard) fail(&TAccReq::SetInvalidCard, r, true);
        const bool blocked = refused && !aRead.Force;
        r->SetBlockCheckIn(0);
        r->SetBlockCheckOut(blocked ? 1 : 0);
        r->SetValidAccess(0);
        return aStore.Save(r);
    }

    if (!doorOk) {
        fail(&TAccReq::SetInvalidDevice, r, true);
    } else if (entity == 0) {
        if (door.BlockCard) fail(&TAccReq::SetInvalidCard, r, true);
        if (door.CheckSchedule && !DeviceOpen(aStore, door.Id, aAt)) fail(&TAccReq::SetInvalidScheduleCheckIn, r, true);
    } else {
        // Every device refuses a member whose state voids the contract; a
        // device that checks a plan refuses a member without one.
        const bool plansChecked = door.BlockUnpaid || door.BlockEntries || door.BlockPlanHoursIn;
        if (member && (ContractVoid(aStore, entity, plan, aAt) || (plansChecked && plan.PerProd == 0)))
            fail(&TAccReq::SetInvalidContract, r, true);
        if (member && plan.PerProd > 0) {
            const int done = EntriesOfPeriod(aStore, entity, plan, aAt, aRead.DistinctDays);
            r->SetDoneAccess(done);
            r->SetAllowedAccess(plan.AccessNumber);
            if (door.BlockUnpaid && Unpaid(aStore, entity, plan, aAt)) fail(&TAccReq::SetUnpaidCheckIn, r, true);
            if (door.BlockEntries && EntriesExceeded(plan, done)) fail(&TAccReq::SetEntryExceededCheckIn, r, true);
            if (door.BlockPlanHoursIn && plan.HasHours && !PlanOpen(aStore, plan.PerProd, aAt))
                fail(&TAccReq::SetInvalidScheduleCheckIn, r, true);
        }
        if (door.CheckSchedule && !DeviceOpen(aStore, door.Id, aAt)) fail(&TAccReq::SetInvalidScheduleCheckIn, r, true);
        if ((door.CheckZone || door.BlockZone) && !ZoneAllowed(aStore, entity, plan, door.Zone))
            fail(&TAccReq::SetZoneDeniedCheckIn, r, door.BlockZone);
        if ((door.CheckWarning || door.BlockWarningIn) && Blocked(aStore, entity, aAt)) fail(&TAccReq::SetWarning, r, door.BlockWarningIn);
        if ((door.CheckInside || door.BlockNotInside) && OpenPassage(aStore, entity, door.Club, aAt) == 0)
            fail(&TAccReq::SetNoValidAccess, r, door.BlockNotInside);
        if (PassBack(aStore, card, door.Id, aRead.PassBackSeconds, aAt)) fail(&TAccReq::SetPassBackTimer, r, true);
    }
    const bool blocked = refused && !aRead.Force;
    r->SetBlockCheckIn(blocked ? 1 : 0);
    // The mode says whether the passage counts as an entry: never, always, or when let through.
    const int mode = doorOk ? door.Mode : int(TValidAccess::Never);
    const bool counted = mode == int(TValidAccess::Always) || (mode == int(TValidAccess::AccessOK) && !blocked);
    r->SetValidAccess(counted ? 1 : 0);
    if (door.JustCheckIn && doorOk) {
        r->SetCheckOut(aAt);
        r->SetAccDevIdOut(Ref<TAccDev>(arena, door.Id));
    }
    // The last entry is the latest passage the door counted: a forced
    // passage at an unknown device, or one a door never counts, is none.
    if (entity > 0 && counted)
        aStore.Run(QStringLiteral("UPDATE main.\"Entity\" SET \"LastCheckIn\" = ? WHERE \"Id\" = ? AND COALESCE(\"LastCheckIn\", 0) < ?"),
                   {aAt.Ms(), entity, aAt.Ms()}).finish();
    return aStore.Save(r);
}

}  // namespace AccessDoor
