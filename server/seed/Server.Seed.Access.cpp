// The access demo: a zone per area of the clubs, devices of several types
// with their checks and weekly hours (one weekday with two windows), and the
// notes of a few members (comments, entry blocks open and completed,
// open-ended and bounded, a booking block) and of a prospect. The zones,
// first devices and predefined notes are the reference tables'.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

using namespace ServerKit;

namespace {

TDateTime AccessSeedTime(int aHour, int aMinute, int aSecond = 0) { return TDateTime::FromTime(aHour, aMinute, aSecond); }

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
}
