// The agenda's tasks and their notes in the seed's month (outside the seed's
// week, which the agenda's own demo fills): tasks of the
// restricted categories (assessments, plans, nutrition, PT sessions) beside
// free ones, open, done, cancelled and scheduled, some past their deadline,
// some with notes; and more appointments of the staff in the same month.

#include "Server.Seed.h"
#include "Server.AreaKit.h"
#include "Server.Store.h"

#include "DB.Schema.h"

#include <QSqlQuery>

#include <algorithm>

using namespace ServerKit;

namespace seed_task_notes {

// The type of a category by its title, made when the demo has none (two
// types of one title would read as one in every list).
qint64 SeedTaskType(TServerStore& aStore, TObjectArena& aArena, int aCategory, const char* aTitle, const char* aColor) {
    if (const qint64 found = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"EventTp\" WHERE \"Title\" = ? AND \"EventCategoryId\" = ? ORDER BY \"Id\""),
                                      {S(aTitle), aCategory}))
        return found;
    auto* t = aArena.Make<TEventTp>();
    t->SetTitle(S(aTitle));
    t->SetEventColor(QString::fromLatin1(aColor));
    t->SetEventCategoryId(aCategory);
    t->SetEnabled(1);
    return aStore.Save(t);
}

}  // namespace seed_task_notes

VANTOR_SERVER_SEED(TaskNotes) {
    using namespace seed_task_notes;
    TObjectArena arena;
    const qint64 club = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\""));
    const QList<qint64> staff =
        AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"EntityTypeId\" BETWEEN 4 AND 7 ORDER BY \"Id\" LIMIT 4"));
    // S00004 is the member activity tab's demo member (the tracking demo
    // gives it its tasks); the others take these.
    const QList<qint64> members = AllKeys(
        aStore, QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" "
                               "WHERE c.\"CustomCod\" <> 'S00004' ORDER BY m.\"Id\" LIMIT 8"));
    const QList<qint64> prospects = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"Prospec\" ORDER BY \"Id\" LIMIT 4"));
    const qint64 user = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\""));
    if (club == 0 || staff.isEmpty() || members.isEmpty()) return;

    const int categories[] = {1, 2, 4, 5, 6, 9};
    const char* titles[] = {"Primeira avaliação física", "Reavaliação física", "Primeira consulta de nutrição",
                            "Consulta de nutrição", "Plano de nutrição", "Sessão PT"};
    const char* colors[] = {"#FF1E88E5", "#FF3949AB", "#FF43A047", "#FF7CB342", "#FF00897B", "#FFE53935"};
    QList<qint64> types;
    for (int i = 0; i < 6; ++i) types << SeedTaskType(aStore, arena, categories[i], titles[i], colors[i]);
    // Free tasks about someone take the demo's plain follow-up type (no
    // category); those about nobody stay without a type.
    const qint64 plainType = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"EventTp\" WHERE \"Title\" = 'Follow-up'"));

    const TDateTime now = aStore.Now();
    const TDateTime today = now.DatePart();
    struct TSeedTask {
        const char* Description;
        int Day;       // from the seed's day
        int Type;      // index into types; -1: no category
        int State;     // TTaskXStatus
        int Who;       // index into staff; -1: nobody
        int Regarding; // >= 0 member index, <= -2 prospect (-2 - index), -1 none
        const char* Note;
    };
    const TSeedTask tasks[] = {
        {"Marcar primeira avaliação", -6, 0, 0, 0, 0, "Cliente pediu para ligar depois das 18h."},
        {"Reavaliação trimestral", -2, 1, 0, 0, 1, nullptr},
        {"Reavaliação trimestral", -3, 1, 1, 0, 2, "Avaliação feita, resultados enviados."},
        {"Primeira consulta de nutrição", 0, 2, 0, 1, 3, nullptr},
        {"Consulta de acompanhamento", 1, 3, 3, 1, 4, nullptr},
        {"Entregar plano de nutrição", 2, 4, 0, 1, 0, "Falta a análise de sangue."},
        {"Sessão de PT", 0, 5, 0, 2, 5, nullptr},
        {"Sessão de PT", -1, 5, 1, 2, 6, nullptr},
        {"Sessão de PT cancelada", 3, 5, 2, 2, 7, "O cliente está doente."},
        {"Ligar a saber da lesão", -4, -1, 0, 3, 1, nullptr},
        {"Enviar proposta de renovação", 4, -1, 0, 3, 2, nullptr},
        {"Confirmar pagamento em atraso", -8, -1, 1, 3, 3, "Pagamento confirmado por telefone."},
        {"Preparar reunião de equipa", 6, -1, 0, -1, -1, nullptr},
        {"Rever horários de janeiro", 8, -1, 3, -1, -1, nullptr},
        {"Ligar para agendar visita", 0, -1, 0, 3, -2, nullptr},
        {"Enviar tabela de preços", 5, -1, 0, 3, -3, "Interessado no plano anual."},
        {"Cancelar visita", -5, -1, 2, 3, -4, nullptr},
        {"Boas-vindas ao novo sócio", 10, -1, 0, 0, 4, nullptr},
        {"Avaliação de regresso", 12, 0, 0, 0, 5, nullptr},
        {"Renovar plano de nutrição", 18, 4, 0, 1, 6, nullptr},
    };
    for (TSeedTask s : tasks) {
        // The seed's week (5 to 11 January) keeps the agenda's own tasks alone.
        if (s.Day >= 0 && s.Day <= 6) s.Day += 7;
        auto* t = arena.Make<TTaskX>();
        t->SetDescription(S(s.Description));
        t->SetCreated(today.AddDays(std::min(s.Day, 0) - 7).AddHours(10));
        t->SetDeadline(today.AddDays(s.Day));
        t->SetTaskXStatusId(s.State);
        t->SetTaskStatusId(s.State == int(TTaskXStatus::tstDone) ? 1 : 0);
        // Done on its day, or by now for one due later.
        if (s.State == int(TTaskXStatus::tstDone)) t->SetDone(std::min(today.AddDays(s.Day).AddHours(16), now));
        if (s.State == int(TTaskXStatus::tstScheduled)) t->SetScheduled(today.AddDays(s.Day).AddHours(11));
        t->SetTaskXVersion(1);
        t->SetRecVersion(now);
        t->SetClubId(Ref<TClub>(arena, club));
        if (s.Type >= 0) t->SetEventTpId(Ref<TEventTp>(arena, types[s.Type]));
        else if (s.Regarding != -1 && plainType) t->SetEventTpId(Ref<TEventTp>(arena, plainType));
        if (s.Who >= 0) t->SetEntityIdAT(Ref<TEntity>(arena, staff[s.Who % staff.size()]));
        if (s.Regarding >= 0) t->SetEntityIdRB(Ref<TEntity>(arena, members[s.Regarding % members.size()]));
        if (s.Regarding <= -2 && !prospects.isEmpty())
            t->SetEntityIdRB(Ref<TEntity>(arena, prospects[(-2 - s.Regarding) % prospects.size()]));
        t->SetEntityIdOw(Ref<TEntity>(arena, staff.front()));
        if (s.Note) {
            auto* n = arena.Make<TTaskItm>();
            n->SetComment(S(s.Note));
            n->SetCreated(today.AddDays(std::min(s.Day, 0) - 1).AddHours(12));
            if (user) n->SetUserXId(Ref<TUserX>(arena, user));
            t->TaskItmList().AddObject(n);
        }
        aStore.Save(t);
    }

    // Appointments of the staff over the seed's month.
    const TDateTime first = SeedDate(aStore, 2026, 1, 1);
    // Outside the seed's week, which holds the agenda's own appointments.
    for (int i = 0; i < 40; ++i) {
        const int day = i % 24;
        const TDateTime start = first.AddDays(day < 4 ? day : 11 + (day - 4)).AddHours(8 + (i * 3) % 11).AddMinutes(i % 2 ? 30 : 0);
        auto* e = arena.Make<TEvent>();
        e->SetTitle(i % 4 == 0 ? S("Avaliação física") : i % 4 == 1 ? S("Sessão de PT") : i % 4 == 2 ? S("Consulta de nutrição")
                                                                                                       : S("Acompanhamento"));
        e->SetStartEvent(start);
        e->SetEndEvent(start.AddMinutes(i % 3 == 0 ? 60 : 45));
        e->SetDuration(i % 3 == 0 ? 60 : 45);
        e->SetEventTypeId(i % 3 == 0 ? 1 : 4);
        e->SetClubId(Ref<TClub>(arena, club));
        e->SetMemberId(Ref<TMember>(arena, members[i % members.size()]));
        e->SetEntityIdOw(Ref<TEntity>(arena, staff[i % staff.size()]));
        e->SetCreated(now);
        aStore.Save(e);
    }
}
