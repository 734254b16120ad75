// Demo data of messaging: SMS templates (one disabled, one an automation's),
// app-notification templates, the clubs' SMS gateway login (the demo account
// of the gateway stand-in) and the first club's marketing key, and a few
// members whose contacts are invalid or missing, with and without marketing
// consent.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

using namespace ServerKit;

VANTOR_SERVER_SEED(Messaging) {
    TObjectArena arena;
    const TDateTime now = aStore.Now();
    struct TSmsTemplate {
        const char* Title;
        const char* Text;
        int Enabled;
        int UsedByTrigger;
    };
    const TSmsTemplate sms[] = {
        {"Boas-vindas", "Ola {{Entity.FirstName}}, bem-vindo ao clube! Estamos a sua espera.", 1, 0},
        {"Aula cancelada", "A aula de hoje foi cancelada. Pedimos desculpa pelo incomodo.", 1, 0},
        {"Quota em atraso", "{{Entity.FirstName}} {{Entity.LastName}}, tem uma quota por regularizar. Obrigado.", 1, 0},
        {"Promocao verao", "Campanha de verao: inscricao gratuita ate ao fim do mes.", 0, 0},
        {"Aniversario", "Parabens {{Entity.FirstName}}! Tem uma aula oferecida esta semana.", 1, 1},
    };
    for (const TSmsTemplate& t : sms) {
        auto* row = arena.Make<TTeSms>();
        row->SetAdvance(0);
        row->SetTypeStaffId(int(TTypeStaff::ttsManager));
        row->SetTemplatTypeId(2);
        row->SetEnabled(t.Enabled);
        row->SetEditableByUser(1);
        row->SetTitle(S(t.Title));
        row->SetSmsMessage(S(t.Text));
        row->SetSendIn(now);
        row->SetSendUntil(now.AddDays(1));
        row->SetUsedByTrigger(t.UsedByTrigger);
        row->SetRecVersion(now);
        aStore.Save(row);
    }
    const std::pair<const char*, const char*> pushes[] = {
        {"Nova aula", "Temos uma nova aula no horario. Reserve ja na app!"},
        {"Clube fechado", "O clube estara fechado no proximo feriado."},
    };
    for (const auto& [title, text] : pushes) {
        auto* row = arena.Make<TTePush>();
        row->SetAdvance(0);
        row->SetTypeStaffId(int(TTypeStaff::ttsManager));
        row->SetTemplatTypeId(3);
        row->SetEnabled(1);
        row->SetEditableByUser(1);
        row->SetTitle(S(title));
        row->SetPushMessage(S(text));
        row->SetSendIn(now);
        row->SetSendUntil(now.AddDays(1));
        row->SetRecVersion(now);
        aStore.Save(row);
    }

    // The clubs send through the SMS gateway stand-in's demo account (one
    // account of the company); the first club exports to the marketing fake.
    const QList<qint64> clubs = aStore.Keys(TClub::StaticMeta);
    for (qsizetype i = 0; i < clubs.size(); ++i)
        if (auto* club = LoadAs<TClub>(aStore, clubs.at(i), arena))
            if (TClubSet* set = club->ClubSetId()) {
                set->SetSMSUserName(S("demo-sms"));
                set->SetSMSPassword(S("demo-sms-pass"));
                if (i == 0) set->SetBrevoAPIKey(S("brevo-test-key"));
                aStore.Save(set);
            }

    // The last members of the list: contacts the sending panel sorts out.
    const QList<qint64> members = aStore.Keys(TMember::StaticMeta);
    struct TContactCase {
        const char* CellPhone;  // null: none
        const char* Email;      // null: none
        int Consent;
    };
    const TContactCase cases[] = {
        {"912345678", "consentiu@exemplo.pt", 1}, {"919876543", "tambem.consentiu@exemplo.pt", 1},
        {"12345", "email-invalido", 1},           {nullptr, nullptr, 0},
        {"961234567", "sem.consentimento@exemplo.pt", 0},
    };
    const int n = int(std::size(cases));
    for (int i = 0; i < n && members.size() >= 20; ++i) {
        auto* m = LoadAs<TMember>(aStore, members.at(members.size() - n + i), arena);
        if (!m) continue;
        const TContactCase& c = cases[i];
        m->SetCellPhone(c.CellPhone ? TNullable<QString>(S(c.CellPhone)) : TNullable<QString>());
        m->SetEmail(c.Email ? TNullable<QString>(S(c.Email)) : TNullable<QString>());
        m->SetMarketingPromotionsAuth(c.Consent);
        aStore.Save(m);
    }
}
