// The access demo: a zone per area of the clubs, devices of several types
// with their checks and weekly hours (one weekday with two windows), and the
// notes of a few members (comments, entry blocks open and completed,
// open-ended and bounded, a booking block) and of a prospect. The zones,
// first devices and predefined notes are the reference tables'.

#include "DB.Schema.h"
#include "Server.AccessDoor.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"
#include "SysEncryptation.h"

#include <functional>

using namespace ServerKit;

namespace {

TDateTime AccessSeedTime(int aHour, int aMinute, int aSecond = 0) { return TDateTime::FromTime(aHour, aMinute, aSecond); }

// The demo's card of a person.
QString AccessSeedCard(qint64 aEntity) { return QStringLiteral("8%1").arg(aEntity, 9, 10, QLatin1Char('0')); }

// Months of passages of members and staff, as the door answers them: the
// main door and the studio door in and out, the reception reader (which
// checks plans) of late, the spa reader out of hours now and then, unknown
// cards and a device nobody installed. The
// reasons the door never checks (fingerprint, capacity, wrong reader) are
// written as a device would report them.
void SeedAccessPassages(TServerStore& aStore, TObjectArena& aArena, const TDateTime& aNow) {
    const TDateTime today = aNow.DatePart();
    const qint64 firstClub = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\""));
    const qint64 studioZone = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"AccZone\" WHERE \"Description\" = ?"), {S("Estúdio")});

    const qint64 gymZone = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"AccZone\" WHERE \"Description\" = ?"), {S("Ginásio")});
    // A door of the demo's own reads, with entry and exit prefixes.
    auto makeDoor = [&](const char* aName, qint64 aZone, const char* aIp, const std::function<void(TAccDev&)>& aChecks) {
        auto* door = aArena.Make<TAccDev>();
        door->SetDeviceName(S(aName));
        door->SetDeviceType(QStringLiteral("InnerQR"));
        door->SetRemoteLocation(QString::fromLatin1(aIp));
        door->SetProtocol(1);
        door->SetPort(5001);
        door->SetEnabled(1);
        door->SetValidAccessId(2);
        door->SetRelayInput(1);
        door->SetRelayOutput(2);
        door->SetRelayTimer(30);
        door->SetDataCardConvId(1);
        door->SetDataCardCount(10);
        door->SetMsgBlock(QStringLiteral("Acesso negado"));
        door->SetPrefixIn(QStringLiteral("E"));
        door->SetPrefixOut(QStringLiteral("S"));
        door->SetAccZoneId(Ref<TAccZone>(aArena, aZone));
        if (firstClub > 0) door->SetClubId(Ref<TClub>(aArena, firstClub));
        door->SetRecVersion(aNow);
        aChecks(*door);
        return aStore.Save(door);
    };
    // The main door: cards and blocks, in and out.
    const qint64 mainDoor = makeDoor("Porta principal", gymZone, "192.168.1.41", [](TAccDev& d) {
        d.SetBlockInvalidCardIn(1);
        d.SetBlockWarningIn(1);
        d.SetCheckWarning(1);
        d.SetBlockWarningOut(1);
    });
    // The studio door: its zone, someone inside, on weekdays' hours.
    const qint64 studio = makeDoor("Acesso ao estúdio", studioZone, "192.168.1.40", [](TAccDev& d) {
        d.SetBlockInvalidCardIn(1);
        d.SetBlockZoneDeniedIn(1);
        d.SetCheckAccessZone(1);
        d.SetBlockIfNoValidAccess(1);
        d.SetBlockInvalidScheduleOut(1);
        d.SetCheckSchedule(1);
    });
    for (int day = 2; day <= 6; ++day) {
        auto* row = aArena.Make<TSchADev>();
        row->SetDayWkId(day);
        row->SetScheduleStart(AccessSeedTime(8, 0));
        row->SetScheduleEnd(AccessSeedTime(21, 0));
        row->SetRecVersion(aNow);
        row->SetAccDevId(Ref<TAccDev>(aArena, studio));
        aStore.Save(row);
    }

    // The member of the activity tab's demo keeps the entries made for it.
    // Those who come every day are members the door lets in (active, or of
    // no state); a suspended and a cancelled one try now and then below.
    const QList<qint64> members = AllKeys(aStore, QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" "
                                                                 "WHERE c.\"CustomCod\" <> 'S00004' AND COALESCE(m.\"MemberStatusId\", 0) IN (0, 1) "
                                                                 "ORDER BY EXISTS (SELECT 1 FROM \"Ent_Pro\" ep WHERE ep.\"EntityId\" = m.\"Id\" "
                                                                 "AND COALESCE(ep.\"Canceled\", 0) = 0) DESC, m.\"Id\" LIMIT 12"));
    const QList<qint64> voided = AllKeys(aStore, QStringLiteral("SELECT MIN(m.\"Id\") FROM \"Member\" m JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" "
                                                                "WHERE c.\"CustomCod\" LIKE 'S%' AND m.\"MemberStatusId\" IN (3, 4) "
                                                                "GROUP BY m.\"MemberStatusId\" ORDER BY m.\"MemberStatusId\""));
    const QList<qint64> staff =
        AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"EntityTypeId\" IN (4, 5, 6, 7, 8) ORDER BY \"Id\" LIMIT 3"));
    QList<qint64> people = members;
    people << staff;
    const QList<qint64> cardHolders = people + voided;
    for (qint64 person : cardHolders) {
        auto* card = aArena.Make<TIdent>();
        card->SetCardNumber(AccessSeedCard(person));
        card->SetSponsor(person == people.last() ? 1 : 0);
        card->SetEntityId(Ref<TEntity>(aArena, person));
        card->SetRecVersion(aNow);
        aStore.Save(card);
    }
    // Half the members may use the studio.
    for (int i = 0; i < members.size(); i += 2) {
        auto* zone = aArena.Make<TAZ_Ent>();
        zone->SetAccZoneId(Ref<TAccZone>(aArena, studioZone));
        zone->SetEntityId(Ref<TEntity>(aArena, members[i]));
        zone->SetRecVersion(aNow);
        aStore.Save(zone);
    }

    const QString reception = S("Leitor QR receção");
    const QString turnstile = S("Torniquete entrada");
    const QString spa = S("Leitor biométrico spa");
    const QString main = QString::number(mainDoor);
    const QString studioKey = QString::number(studio);
    // What the door read by now: a read later today has not happened.
    auto pass = [&aStore, &aNow](const QString& aCard, const QString& aDevice, const TDateTime& aAt, int aPassBack = 0) {
        if (aAt > aNow) return;
        AccessDoor::TCardRead read;
        read.CardNumber = aCard;
        read.Device = aDevice;
        read.PassBackSeconds = aPassBack;
        AccessDoor::Pass(aStore, read, aAt);
    };
    for (int day = -120; day <= 0; ++day) {
        const TDateTime date = today.AddDays(day);
        for (int i = 0; i < people.size(); ++i) {
            const qint64 person = people[i];
            const int seed = int((person * 7 + day * 3) % 11 + 11) % 11;
            if (seed > 5) continue;  // not every day
            const QString card = AccessSeedCard(person);
            const TDateTime in = date.AddHours(7 + (seed * 2 + i) % 14).AddMinutes((i * 17 + seed * 5) % 60);
            if (day == 0 && in > aNow) continue;
            const TDateTime out = in.AddMinutes(70 + seed * 9);
            const bool outByNow = day < 0 || out <= aNow;
            pass(QStringLiteral("E") + card, main, in);
            // In the studio and back out now and then; out by the main door most days.
            if (seed % 3 == 0) {
                pass(QStringLiteral("E") + card, studioKey, in.AddMinutes(10));
                pass(QStringLiteral("S") + card, studioKey, in.AddMinutes(55));
            }
            if (seed != 4 && outByNow) pass(QStringLiteral("S") + card, main, out);
            // The reception reader checks plans: the last weeks' reads.
            if (day > -15 && seed == 2) pass(QStringLiteral("E") + card, reception, in.AddMinutes(2));
            // A late try at the spa, past its hours; a second read at once at the turnstile.
            if (seed == 5 && day % 4 == 0) pass(card, spa, date.AddHours(23).AddMinutes(10));
            if (seed == 1 && day % 9 == 0) {
                pass(card, turnstile, in.AddMinutes(1), 60);
                pass(card, turnstile, in.AddMinutes(1).AddSeconds(20), 60);
            }
        }
        // A card nobody holds, at the studio door and the turnstile; a device nobody installed.
        if (day % 5 == 0) {
            pass(QStringLiteral("E0009990001"), studioKey, date.AddHours(18).AddMinutes(3));
            pass(QStringLiteral("0009990002"), turnstile, date.AddHours(19).AddMinutes(41));
        }
        if (day % 17 == 0 && !members.isEmpty()) pass(AccessSeedCard(members.first()), S("Leitor desconhecido"), date.AddHours(12));
        // The suspended and the cancelled member at the main door: refused.
        if (day % 7 == 0)
            for (qint64 person : voided) pass(QStringLiteral("E") + AccessSeedCard(person), main, date.AddHours(18).AddMinutes(20));
    }

    // The reasons a device reports of its own.
    if (members.size() >= 3) {
        struct TReported {
            int Member, DaysAgo;
            void (TAccReq::*Set)(const TNullable<qint32>&);
        };
        const qint64 turnstileId = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"AccDev\" WHERE \"DeviceName\" = ?"), {turnstile});
        for (const TReported& r : {TReported{0, 3, &TAccReq::SetFingerPrintFailed}, TReported{1, 8, &TAccReq::SetCapacityExceeded},
                                   TReported{2, 15, &TAccReq::SetReverseAccess}}) {
            auto* a = aArena.Make<TAccReq>();
            a->SetCardNumber(AccessSeedCard(members[r.Member]));
            a->SetCheckIn(today.AddDays(-r.DaysAgo).AddHours(18).AddMinutes(30));
            a->SetBlockCheckIn(1);
            (a->*r.Set)(1);
            a->SetValidAccess(0);
            a->SetEntityId(Ref<TEntity>(aArena, members[r.Member]));
            a->SetAccDevIdIn(Ref<TAccDev>(aArena, turnstileId));
            if (firstClub > 0) a->SetClubId(Ref<TClub>(aArena, firstClub));
            a->SetRecVersion(aNow);
            aStore.Save(a);
        }
    }
}

}  // namespace

VANTOR_SERVER_SEED(Access) {
    TObjectArena arena;
    const TDateTime now = NowOf(aStore);
    const TDateTime today = now.DatePart();
    const qint64 firstClub = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\""));

    for (const char* name : {"Balneários", "Estúdio"}) {
        auto* z = arena.Make<TAccZone>();
        z->SetDescription(S(name));
        z->SetRecVersion(now);
        aStore.Save(z);
    }
    const qint64 gym = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"AccZone\" WHERE \"Description\" = ?"), {S("Ginásio")});
    const qint64 spa = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"AccZone\" WHERE \"Description\" = ?"), {S("Spa")});

    // Devices of other types, with their checks; a stored 2 reads as ticked.
    struct TDevice {
        const char* Name;
        const char* Type;
        int Protocol;
        qint64 Zone;
        int CheckSchedule;
        int BlockWarningIn;
        int BlockUnpaidIn;
        int Display;
    };
    const TDevice devices[] = {
        {"Leitor biométrico spa", "BioMax2", 1, spa, 1, 1, 2, 1},
        {"Porta de serviço", "RS232Remote", 2, gym, 0, 0, 0, 0},
        {"Leitor QR receção", "InnerQR", 1, gym, 1, 1, 1, 1},
    };
    for (const TDevice& d : devices) {
        auto* dev = arena.Make<TAccDev>();
        dev->SetDeviceName(S(d.Name));
        dev->SetDeviceType(S(d.Type));
        dev->SetRemoteLocation(QStringLiteral("192.168.1.3%1").arg(int(&d - devices)));
        dev->SetProtocol(d.Protocol);
        if (d.Protocol == 2) {
            dev->SetComPort(QStringLiteral("COM3"));
            dev->SetBaudRate(QStringLiteral("9600"));
            dev->SetStopBits(QStringLiteral("1"));
            dev->SetDataBits(QStringLiteral("8"));
            dev->SetParity(QStringLiteral("None"));
        } else {
            dev->SetPort(5001);
        }
        dev->SetEnabled(1);
        dev->SetValidAccessId(2);
        dev->SetCheckSchedule(d.CheckSchedule);
        dev->SetBlockWarningIn(d.BlockWarningIn);
        dev->SetCheckWarning(d.BlockWarningIn);
        dev->SetBlockUnpaidIn(d.BlockUnpaidIn);
        dev->SetDisplay(d.Display);
        dev->SetRelayInput(1);
        dev->SetRelayOutput(2);
        dev->SetRelayTimer(30);
        dev->SetDataCardConvId(1);
        dev->SetDataCardCount(10);
        dev->SetMsgBlock(QStringLiteral("Acesso negado"));
        dev->SetMsgValidAccessId(QStringLiteral("Bem-vindo"));
        dev->SetPrefixIn(QStringLiteral("E"));
        dev->SetPrefixOut(QStringLiteral("S"));
        dev->SetAccZoneId(Ref<TAccZone>(arena, d.Zone));
        if (firstClub > 0) dev->SetClubId(Ref<TClub>(arena, firstClub));
        dev->SetRecVersion(now);
        aStore.Save(dev);
    }

    // Weekly hours: the spa reader on weekdays, two windows on Saturday;
    // the first turnstile mornings and evenings on Monday.
    struct TWindow {
        const char* Device;
        int Day;  // 1 Sunday .. 7 Saturday
        int FromHour, FromMinute, ToHour, ToMinute;
    };
    const TWindow windows[] = {
        {"Leitor biométrico spa", 2, 7, 0, 22, 0}, {"Leitor biométrico spa", 3, 7, 0, 22, 0},
        {"Leitor biométrico spa", 4, 7, 0, 22, 0}, {"Leitor biométrico spa", 5, 7, 0, 22, 0},
        {"Leitor biométrico spa", 6, 7, 0, 21, 0}, {"Leitor biométrico spa", 7, 9, 0, 13, 0},
        {"Leitor biométrico spa", 7, 15, 0, 19, 30}, {"Torniquete entrada", 2, 6, 30, 12, 0},
        {"Torniquete entrada", 2, 16, 0, 23, 0},
    };
    for (const TWindow& w : windows) {
        const qint64 device = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"AccDev\" WHERE \"DeviceName\" = ?"), {S(w.Device)});
        if (device <= 0) continue;
        auto* row = arena.Make<TSchADev>();
        row->SetDayWkId(w.Day);
        row->SetScheduleStart(AccessSeedTime(w.FromHour, w.FromMinute));
        row->SetScheduleEnd(AccessSeedTime(w.ToHour, w.ToMinute));
        row->SetRecVersion(now);
        row->SetAccDevId(Ref<TAccDev>(arena, device));
        aStore.Save(row);
    }

    // The notes, written by the manager.
    const qint64 manager = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserRole\" = 'manager' ORDER BY \"Id\""));
    const QList<qint64> members = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 3"));
    const qint64 warning = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Warning\" ORDER BY \"Id\""));
    enum class TKind { Comment, Entry, Booking };
    struct TNote {
        int Member;  // index into members
        TKind Kind;
        int DaysAgo;
        int Action;  // TEntityAction
        int State;   // 0 open, 1 completed
        int EndInDays;  // blocks: -1 open-ended
        bool Warning;
        const char* Text;
    };
    const TNote notes[] = {
        {0, TKind::Comment, 20, 5, 1, 0, false, "Pediu informação sobre o plano familiar"},
        {0, TKind::Comment, 6, 3, 0, 0, false, "Ligar a confirmar a avaliação física"},
        {0, TKind::Entry, 4, 5, 0, -1, true, "Entregar atestado médico"},
        {0, TKind::Entry, 40, 5, 1, 10, false, "Quotas em atraso regularizadas"},
        {0, TKind::Booking, 2, 4, 0, 14, false, "Faltou a três aulas seguidas"},
        {1, TKind::Comment, 3, 2, 0, 0, false, "Enviado o regulamento por email"},
        {1, TKind::Entry, 1, 5, 0, 30, false, "Cartão extraviado: acesso suspenso"},
        {2, TKind::Comment, 10, 4, 0, 0, false, "Quer mudar para o horário da manhã"},
    };
    for (const TNote& n : notes) {
        if (n.Member >= members.size()) continue;
        TNotify* note = nullptr;
        const TDateTime created = today.AddDays(-n.DaysAgo).AddHours(10);
        switch (n.Kind) {
        case TKind::Comment:
            note = arena.Make<TNotify>();
            note->SetNotifTpId(6);
            note->SetNotifyDate(created);
            break;
        case TKind::Entry: {
            auto* block = arena.Make<TNotAcc>();
            block->SetNotifTpId(5);
            if (n.EndInDays >= 0) block->SetEndNotify(created.DatePart().AddDays(n.EndInDays));
            if (n.Warning && warning > 0) block->SetWarningId(Ref<TWarning>(arena, warning));
            note = block;
            note->SetNotifyDate(created.DatePart());
            break;
        }
        case TKind::Booking: {
            auto* block = arena.Make<TNotSchC>();
            block->SetNotifTpId(10);
            block->SetEndNotify(created.DatePart().AddDays(n.EndInDays));
            note = block;
            note->SetNotifyDate(created.DatePart());
            break;
        }
        }
        note->SetStNotifId(n.State);
        note->SetCreated(created);
        note->SetDescription(S(n.Text));
        note->SetEntityActionId(n.Action);
        note->SetEntityId(Ref<TEntity>(arena, members[n.Member]));
        if (manager > 0) note->SetUserXId(Ref<TUserX>(arena, manager));
        note->SetRecVersion(now);
        aStore.Save(note);
    }

    // A prospect's comments.
    const qint64 prospect = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Prospec\" ORDER BY \"Id\" DESC"));
    if (prospect > 0) {
        for (const auto& [days, action, text] : std::initializer_list<std::tuple<int, int, const char*>>{
                 {5, 3, "Interessado nas aulas de grupo"}, {1, 2, "Enviada a tabela de preços"}}) {
            auto* c = arena.Make<TNotify>();
            c->SetNotifTpId(6);
            c->SetStNotifId(0);
            c->SetCreated(today.AddDays(-days).AddHours(15));
            c->SetNotifyDate(c->Created());
            c->SetDescription(S(text));
            c->SetEntityActionId(action);
            c->SetEntityId(Ref<TEntity>(arena, prospect));
            if (manager > 0) c->SetUserXId(Ref<TUserX>(arena, manager));
            c->SetRecVersion(now);
            aStore.Save(c);
        }
    }

    SeedAccessPassages(aStore, arena, now);

    // The login the door's gateway signs in with (the deployment names it
    // in AccessGatewayLogins): of no person, so it reaches nothing else.
    auto* gateway = arena.Make<TUserX>();
    gateway->SetUserName(QStringLiteral("porta"));
    gateway->SetUserEmail(S(kDemoAccessGatewayLogin));
    gateway->SetUserPassword(TSysEncryptation::MD5(DemoCompanyPassword()));
    gateway->SetUserRole(QStringLiteral("gateway"));
    gateway->SetChangePasswordNextLogin(0);
    gateway->SetDisabled(0);
    aStore.Save(gateway);
}
