// Demo data of the automations: a birthday SMS at 09:00, a task for the
// trainer after 14 days' absence, a push to new members (a data trigger),
// an SMS for unpaid quotas, one stopped (no actions), one users may not
// edit, one with an e-mail and one whose task template has no title; and
// members of their own that each of them finds on the seed's day.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Automation.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include <QStringEncoder>

using namespace ServerKit;

namespace {

// Writes the automations as TCron rows and, before them, five members whose birthday, entries or
// joining date are counted from the store's clock, so the triggers have someone to match whatever
// the date. An automation is saved before its action because the action needs its key. Its
// template starts in AutoSeedTemplat with the shared defaults, is completed by the sms or task
// lambda or inline, and is then saved and linked by own. One arena holds the objects made here for
// the whole run.
template <typename T>
T* AutoSeedTemplat(TObjectArena& aArena, const TDateTime& aNow, TTypeStaff aStaff) {
    auto* t = aArena.Make<T>();
    t->SetAdvance(0);
    t->SetTypeStaffId(int(aStaff));
    t->SetTemplatTypeId(0);
    t->SetEnabled(1);
    t->SetEditableByUser(0);
    t->SetRecVersion(aNow);
    return t;
}

}  // namespace

VANTOR_SERVER_SEED(Automation) {
    TObjectArena arena;
    const TDateTime now = aStore.Now();
    const TDateTime today = now.DatePart();
    // Stands ahead of the early return below, so it runs even in a database that gets no demo
    // rows.
    TAutomationRunner::EnsureTables(aStore);
    const qint64 club = FirstKey(aStore, QStringLiteral("SELECT e.\"ClubId\" FROM \"Entity\" e JOIN \"Custom\" c ON c.\"Id\" = e.\"Id\" "
                                                        "WHERE c.\"CustomCod\" = 'S00001'"));
    // Customer S00001 lends its payment term, payment mechanism and country to the new members.
    // Without it or its club nothing can be filled in, and the seed returns before saving a
    // member.
    auto* model = LoadAs<TMember>(aStore, FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00001'")), arena);
    const qint64 trainer = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = ?"), {S("Bruno Treinador")});
    const qint64 category = FirstKey(aStore, QStringLiteral("SELECT MIN(\"Id\") FROM \"EventTp\" WHERE \"Id\" > 0 AND \"Enabled\" = 1"));
    // The zone is read from this same device, so an entry's door and zone agree. Door, trainer and
    // category are optional: without them the entries, the trainer reference or the task's
    // category are left out and the rest is still made.
    const qint64 door = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"AccDev\" ORDER BY \"Id\""));
    const qint64 zone = FirstKey(aStore, QStringLiteral("SELECT \"AccZoneId\" FROM \"AccDev\" WHERE \"Id\" = ?"), {door});
    if (club <= 0 || !model) return;

    // The members: a birthday today, absences of 7, 14 and 56 days, one who joined this morning.
    struct TAutoSeedMember {
        const char* Name;
        bool Birthday;
        int AbsentDays;   // 0: no entry
        int JoinedHours;  // >0: joined this many hours before the seed's time
    };
    const TAutoSeedMember people[] = {
        {"Alice Aniversariante", true, 0, 0},
        {"Bruno Ausente Catorze", false, 14, 0},
        {"Carla Recém-Inscrita", false, 0, 1},
        {"Duarte Ausente Sete", false, 7, 0},
        {"Elsa Ausente Oito Semanas", false, 56, 0},
    };
    int n = 0;
    for (const TAutoSeedMember& p : people) {
        ++n;
        auto* m = arena.Make<TMember>();
        m->SetName(S(p.Name));
        m->SetEntityTypeId(int(TEntityType::etMember));
        // Carla joins one hour before the seed's time. The others join 400 days back, well before
        // the longest absence of 56 days, so no entry comes before its member's joining.
        const TDateTime joined = p.JoinedHours > 0 ? now.AddHours(-p.JoinedHours) : today.AddDays(-400);
        m->SetEntityCreatedDate(joined);
        m->SetMailMechanism(0);
        m->SetClubId(Ref<TClub>(arena, club));
        m->SetPayTermId(model->PayTermId());
        m->SetPayMechId(model->PayMechId());
        m->SetCountryId(model->CountryId());
        m->SetEmail(QStringLiteral("automatismo%1@exemplo.pt").arg(n));
        // The step of 13 keeps the numbers distinct at nine digits: n = 1 gives 967300013 and n =
        // 5 gives 967300065.
        m->SetCellPhone(QStringLiteral("96%1").arg(7300000 + n * 13));
        m->SetMarketingPromotionsAuth(1);
        m->SetDataProcessingAuth(1);
        m->SetCustomCod(QStringLiteral("AUT%1").arg(n, 3, 10, QLatin1Char('0')));
        m->SetGenderId(SeedGenderOfName(m->Name()));
        // 1988 is a leap year, so a seed run on 29 February still makes a valid date.
        if (p.Birthday) m->SetBirthday(TDateTime::FromDate(QDate(1988, today.Month(), today.Day())));
        if (trainer > 0) m->SetTrainerId(Ref<TTrainer>(arena, trainer));
        // The member is saved first because the states and the entry below refer to its key.
        Saved(aStore, m);
        SeedMemberStates(aStore, m->Id(), {SeedSubscribed(joined)});
        if (p.AbsentDays > 0 && door > 0) {
            auto* r = arena.Make<TAccReq>();
            // Counted from midnight, not from the current time: 14 days' absence gives an entry at
            // 18:00 fourteen dates ago and, with the 55 minutes below, an exit at 18:55.
            const TDateTime at = today.AddDays(-p.AbsentDays).AddHours(18);
            // An 8 and the member's key padded to nine digits: key 1234 gives 8000001234. The key
            // makes the number differ from member to member.
            r->SetCardNumber(QStringLiteral("8%1").arg(m->Id(), 9, 10, QLatin1Char('0')));
            r->SetCheckIn(at);
            r->SetCheckOut(at.AddMinutes(55));
            r->SetBlockCheckIn(0);
            r->SetBlockCheckOut(0);
            r->SetValidAccess(1);
            r->SetRecVersion(now);
            r->SetEntityId(Ref<TEntity>(arena, m->Id()));
            r->SetClubId(Ref<TClub>(arena, club));
            r->SetAccZoneId(Ref<TAccZone>(arena, zone));
            r->SetAccDevIdIn(Ref<TAccDev>(arena, door));
            r->SetAccDevIdOut(Ref<TAccDev>(arena, door));
            aStore.Save(r);
        }
    }

    // Returns the key of the saved automation, which own and AddAction need. A plan begins with
    // second, minute and hour, so "0 30 9 * * * *" is 09:30 each day.
    auto cron = [&](TTriggerXId aTrigger, const char* aTitle, const char* aDescription, const char* aPlan, TCronEnabled aEnabled,
                    bool aEditable) {
        auto* c = arena.Make<TCron>();
        c->SetTriggerXId(int(aTrigger));
        c->SetTitle(S(aTitle));
        c->SetDescription(S(aDescription));
        c->SetEventPlan(S(aPlan));
        c->SetEditableByUser(aEditable ? 1 : 0);
        c->SetEnabled(int(aEnabled));
        c->SetNrOfDays(0);
        c->SetRecversion(now);
        return aStore.Save(c);
    };
    // Saves the template as it stands, so it must be complete before the call. The true passed on
    // marks a template made for this automation alone; the risk automation below passes false for
    // one it shares.
    auto own = [&](qint64 aCron, TCronAction aKind, TTemplat* aTemplat) {
        const qint64 t = aStore.Save(aTemplat);
        TAutomationRunner::AddAction(aStore, aCron, int(aKind), t, true, now);
    };
    auto sms = [&](const char* aText) {
        auto* t = AutoSeedTemplat<TTeSms>(arena, now, TTypeStaff::ttsNone);
        t->SetTitle(QStringLiteral("."));
        t->SetSmsMessage(S(aText));
        // The sending window is 09:00 to 21:00, set on the date of the seed.
        t->SetSendIn(today.AddHours(9));
        t->SetSendUntil(today.AddHours(21));
        t->SetUsedByTrigger(1);
        return t;
    };
    auto task = [&](const char* aTitle, TTypeStaff aStaff, int aHours) {
        auto* t = AutoSeedTemplat<TTeTaskX>(arena, now, aStaff);
        // A null title becomes a null description, not an empty text, and S is not called on a
        // null pointer. The eight-week automation at the end relies on this.
        t->SetDescription(aTitle ? TNullable<QString>(S(aTitle)) : TNullable<QString>());
        t->SetTaskStatusId(0);
        t->SetTaskTypeId(0);
        t->SetDeadLineTime(aHours);
        if (category > 0) t->SetEventTpId(Ref<TEventTp>(arena, category));
        return t;
    };

    const qint64 birthday = cron(TTriggerXId::tiBirthday, "Parabéns por SMS", "todos os dias às 09:00, para os clientes que fazem anos",
                                 "0 0 9 * * * *", TCronEnabled::ceTimeTrigger, true);
    own(birthday, TCronAction::cacSms, sms("Parabens {{Entity.FirstName}}! A equipa do {{Club.Name}} deseja-lhe um feliz aniversario."));

    const qint64 absent14 = cron(TTriggerXId::tiAbsent14Days, "Ausência de 14 dias",
                                 "todos os dias às 09:30, para os clientes sem entradas há 14 dias", "0 30 9 * * * *",
                                 TCronEnabled::ceTimeTrigger, true);
    own(absent14, TCronAction::cacTask, task("Ligar ao cliente ausente há 14 dias", TTypeStaff::ttsTrainer, 48));

    // The plan is empty because this one fires on a change of data and has no hour to keep.
    const qint64 welcome = cron(TTriggerXId::tiMemberSubscribe, "Boas-vindas na app", "sempre que um novo cliente se inscreve", "",
                                TCronEnabled::ceOnDataTrigger, true);
    {
        auto* t = AutoSeedTemplat<TTeNotif>(arena, now, TTypeStaff::ttsNone);
        t->SetTitle(QStringLiteral("."));
        t->SetNotifyMessage(S("Bem-vindo ao clube, {{Entity.FirstName}}! Marque já a sua primeira aula."));
        t->SetNotifTpId(0);
        own(welcome, TCronAction::cacNotify, t);
    }

    // The 1-5 in the sixth field limits the plan to Monday to Friday, at 11:00.
    const qint64 unpaid = cron(TTriggerXId::tiMembersUnpaidPerPay, "Quotas em atraso", "nos dias úteis às 11:00, para os clientes com quotas em atraso",
                               "0 0 11 * * 1-5 *", TCronEnabled::ceTimeTrigger, true);
    own(unpaid, TCronAction::cacSms, sms("Ola {{Entity.FirstName}}, tem quotas por regularizar. Passe pela rececao ou pague na app."));

    // Stopped: no actions.
    cron(TTriggerXId::tiAbsent28Days, "Ausência de 28 dias", "todos os dias às 09:00, para os clientes sem entradas há 28 dias", "0 0 9 * * * *",
         TCronEnabled::ceTimeTrigger, true);

    // Not the users' to edit; its task template is the templates screen's own.
    const qint64 risk = cron(TTriggerXId::tiUpdateCancellationRisk, "Risco de cancelamento", "todas as noites às 03:00", "0 0 3 * * * *",
                             TCronEnabled::ceTimeTrigger, false);
    // Takes the template with the lowest key and saves none of its own, hence AddAction directly
    // and not own. With no positive key the automation stays without an action.
    if (const qint64 t = FirstKey(aStore, QStringLiteral("SELECT MIN(\"Id\") FROM \"TeTaskX\"")); t > 0)
        TAutomationRunner::AddAction(aStore, risk, int(TCronAction::cacTask), t, false, now);

    const qint64 absent7 = cron(TTriggerXId::tiAbsent7Days, "Sentimos a sua falta", "todos os dias às 09:00, para os clientes sem entradas há 7 dias",
                                "0 0 9 * * * *", TCronEnabled::ceTimeTrigger, true);
    {
        auto* t = AutoSeedTemplat<TTeEmail>(arena, now, TTypeStaff::ttsNone);
        t->SetTitle(S("Sentimos a sua falta"));
        t->SetSubject(S("Sentimos a sua falta, {{Entity.FirstName}}"));
        // The body is stored as UTF-16LE bytes, not as text: "<" becomes 3C 00. No byte order mark
        // is asked for, so a reader has to know the encoding.
        QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
        t->SetBody(encoder(S("<!DOCTYPE html><html><body><p>Olá {{Entity.FirstName}},</p><p>Há uma semana que não o vemos no "
                             "{{Club.Name}}. Esperamos por si!</p></body></html>")));
        t->SetSendIn(now);
        own(absent7, TCronAction::cacEmail, t);
    }

    const qint64 absent56 = cron(TTriggerXId::tiAbsent56Days, "Ausência de 8 semanas",
                                 "todos os dias às 09:00, para os clientes sem entradas há 56 dias", "0 0 9 * * * *",
                                 TCronEnabled::ceTimeTrigger, true);
    // The null pointer leaves the task without a title; the deadline is 24 hours, against 48 for
    // the 14-day one.
    own(absent56, TCronAction::cacTask, task(nullptr, TTypeStaff::ttsNone, 24));
}
