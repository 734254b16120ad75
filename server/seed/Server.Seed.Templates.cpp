// Demo data of the message templates beside the messaging seed's SMS and
// push templates: an SMS of two segments, automatic-notification templates
// for every recipient kind ("Manager" too), accented e-mail templates (one
// holding the old editor's font tag), task templates with and without a
// category and one without a title, and an automation whose actions use an
// SMS template and a task template.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include <QStringEncoder>

using namespace ServerKit;

namespace {

// An e-mail body as the editor stores it: UTF-16 little-endian.
QByteArray TemplatSeedBody(const QString& aHtml) {
    // The encoder gets no flag asking for a byte order mark, so the stored bytes begin with the
    // text itself: "<" becomes 3C 00.
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
    // The call yields a lazy object that refers to the encoder; the encoding happens in the
    // conversion to QByteArray, while the encoder is still alive. Keeping that object in an auto
    // variable and returning it later would not be the same.
    return encoder(aHtml);
}

// Fills the columns that the SMS, notification, e-mail and task templates share. It is a template
// function, so a row class needs only these six setters and no common base. It doesn't save: the
// caller adds the columns of its own kind first.
template <typename T>
void TemplatSeedBase(T* aRow, TDateTime aNow, TTypeStaff aStaff) {
    aRow->SetAdvance(0);
    aRow->SetTypeStaffId(int(aStaff));
    aRow->SetTemplatTypeId(0);
    aRow->SetEnabled(1);
    aRow->SetEditableByUser(1);
    aRow->SetRecVersion(aNow);
}

}  // namespace

VANTOR_SERVER_SEED(Templates) {
    TObjectArena arena;
    // Read once, so that all rows of this seed carry the same version time.
    const TDateTime now = aStore.Now();

    auto* twoSegments = arena.Make<TTeSms>();
    TemplatSeedBase(twoSegments, now, TTypeStaff::ttsNone);
    twoSegments->SetTitle(S("Renovacao anual"));
    // As written the text has 173 characters, 20 of them the placeholder, which is above the 160
    // that a single GSM SMS holds. It has no accents on purpose of length: a letter such as ã is
    // outside the GSM alphabet and would cut a segment to 70 characters.
    twoSegments->SetSmsMessage(S("Ola {{Entity.FirstName}}, a sua inscricao anual termina este mes. Renove ate dia 30 e "
                                 "ganhe um mes gratis de aulas de grupo e uma avaliacao fisica. Fale connosco na rececao."));
    twoSegments->SetSendIn(now);
    twoSegments->SetSendUntil(now.AddDays(1));
    // Must stay 0: the birthday lookup further down takes the lowest key among the SMS templates
    // where this is 1.
    twoSegments->SetUsedByTrigger(0);
    aStore.Save(twoSegments);

    const struct {
        TTypeStaff Staff;
        const char* Title;
        const char* Text;
    } notifs[] = {
        {TTypeStaff::ttsNone, "Plano a terminar", "O seu plano de treino termina esta semana."},
        {TTypeStaff::ttsSaleMan, "Cliente ausente", "Um cliente da sua carteira não vem ao clube há 14 dias."},
        {TTypeStaff::ttsNutrio, "Consulta marcada", "Tem uma nova consulta de nutrição marcada."},
        {TTypeStaff::ttsTrainer, "Avaliação vencida", "A avaliação física de um cliente venceu."},
        {TTypeStaff::ttsManager, "Resumo do dia", "O resumo diário do clube está disponível."},
    };
    // One notification per recipient kind; a new kind needs just another line in the table above.
    for (const auto& n : notifs) {
        auto* row = arena.Make<TTeNotif>();
        TemplatSeedBase(row, now, n.Staff);
        row->SetTitle(S(n.Title));
        row->SetNotifyMessage(S(n.Text));
        row->SetNotifTpId(0);
        aStore.Save(row);
    }

    const struct {
        const char* Title;
        const char* Subject;
        const char* Html;
    } emails[] = {
        {"Boas-vindas", "Bem-vindo ao {{Club.Name}}, {{Entity.FirstName}}!",
         "<!DOCTYPE html><html><body><p>Olá {{Entity.FirstName}},</p><p>Obrigado pela sua inscrição. A equipa do "
         "{{Club.Name}} está à sua espera.</p><p>Contacto: {{Club.Contact}} · {{Club.Email}}</p></body></html>"},
        {"Credenciais da app", "As suas credenciais de acesso",
         "<!DOCTYPE html><html><body><font face=\"consolas, verdana, arial\"><p>Utilizador: {{UserX.Email}}</p>"
         "<p>Senha provisória: {{UserX.Password}}</p><p>Código do clube: {{GymID}}</p></font></body></html>"},
        {"Recuperação de senha", "Recuperação da sua senha",
         "<!DOCTYPE html><html><body><p>O seu PIN de recuperação é {{UserX.RecoverPass}}.</p>"
         "<p>Não partilhe este código.</p></body></html>"},
    };
    for (const auto& e : emails) {
        auto* row = arena.Make<TTeEmail>();
        TemplatSeedBase(row, now, TTypeStaff::ttsNone);
        row->SetTitle(S(e.Title));
        row->SetSubject(S(e.Subject));
        // Only the body goes through the UTF-16 encoding; title and subject are set as plain
        // strings.
        row->SetBody(TemplatSeedBody(S(e.Html)));
        row->SetSendIn(now);
        aStore.Save(row);
    }

    // The key may turn out not positive when no task type is enabled; the task loop tests for that
    // before linking.
    const qint64 category = FirstKey(aStore, QStringLiteral("SELECT MIN(\"Id\") FROM \"EventTp\" WHERE \"Id\" > 0 AND \"Enabled\" = 1"));
    const struct {
        const char* Title;  // null: none
        bool Category;
        TTypeStaff Staff;
        int Hours;
    } tasks[] = {
        {"Ligar ao cliente ausente", true, TTypeStaff::ttsSaleMan, 48},
        {"Rever plano de treino", true, TTypeStaff::ttsTrainer, 50},
        {"Confirmar dados de faturação", false, TTypeStaff::ttsNone, 24},
        {nullptr, false, TTypeStaff::ttsManager, 72},
    };
    // Key of the first task template saved, kept for the automation's second action. Reordering
    // the table above changes which template that is.
    qint64 firstTask = 0;
    for (const auto& t : tasks) {
        auto* row = arena.Make<TTeTaskX>();
        TemplatSeedBase(row, now, t.Staff);
        // A null title gives an empty TNullable, so the row holds no description at all, which
        // differs from an empty string.
        row->SetDescription(t.Title ? TNullable<QString>(S(t.Title)) : TNullable<QString>());
        row->SetTaskStatusId(0);
        row->SetTaskTypeId(0);
        row->SetDeadLineTime(t.Hours);
        // Both conditions count: the row must ask for a category and one must exist. Otherwise the
        // link is left unset and the template is still saved.
        if (t.Category && category > 0) row->SetEventTpId(Ref<TEventTp>(arena, category));
        const qint64 id = aStore.Save(row);
        if (!firstTask) firstTask = id;
    }

    // The automation of the birthday SMS (the messaging seed's automation template) and a task.
    const qint64 birthday = FirstKey(aStore, QStringLiteral("SELECT MIN(\"Id\") FROM \"TeSms\" WHERE \"UsedByTrigger\" = 1"));
    auto* cron = arena.Make<TCron>();
    cron->SetTriggerXId(int(TTriggerXId::tiBirthday));
    cron->SetTitle(S("Aniversários"));
    cron->SetDescription(S("Parabéns aos clientes no dia de anos"));
    cron->SetEventPlan(QStringLiteral(""));
    cron->SetEditableByUser(0);
    cron->SetEnabled(1);
    cron->SetNrOfDays(0);
    cron->SetRecversion(now);
    // Saved before its actions, because each of them refers to the automation by this key.
    const qint64 cronId = aStore.Save(cron);
    const std::pair<qint64, TCronAction> actions[] = {{birthday, TCronAction::cacSms}, {firstTask, TCronAction::cacTask}};
    for (const auto& [templat, action] : actions) {
        // A missing template drops its own action only. With no birthday SMS, for example, the
        // automation is left with the task action alone.
        if (templat <= 0) continue;
        auto* act = arena.Make<TCronAct>();
        act->SetCronActionId(int(action));
        act->SetEnabled(1);
        act->SetRecVersion(now);
        act->SetCronId(Ref<TCron>(arena, cronId));
        // The action owns its template (a cascade): it is saved again whole, not as a bare key.
        act->SetTemplatId(LoadAs<TTemplat>(aStore, templat, arena));
        aStore.Save(act);
    }
}
