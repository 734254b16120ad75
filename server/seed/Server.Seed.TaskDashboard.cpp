// The tasks dashboard's month: tasks of every state and category (and some
// without one) over the seed's month outside the seed's week, which the
// agenda fills; open and scheduled ones before and after the seed's day,
// done ones in time and late, cancelled ones; responsibles with a photo and
// without, and tasks of nobody. About no one: the members' and prospects'
// activity lists keep their own tasks.

#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include "DB.Schema.h"

#include <algorithm>

using namespace ServerKit;

VANTOR_SERVER_SEED(TaskDashboard) {
    TObjectArena arena;
    const QList<qint64> clubs = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\" LIMIT 2"));
    const QList<qint64> staff =
        AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"EntityTypeId\" BETWEEN 4 AND 7 AND \"Disabled\" = 0 ORDER BY \"Id\""));
    const QList<qint64> types = AllKeys(
        aStore, QStringLiteral("SELECT \"Id\" FROM \"EventTp\" WHERE \"EventCategoryId\" IN (0, 1, 2, 4, 5, 6, 9) AND \"Enabled\" = 1 ORDER BY \"Id\" LIMIT 7"));
    if (clubs.isEmpty() || staff.isEmpty()) return;

    const TDateTime now = aStore.Now();
    const QDate seedDay = now.Date();
    const QDate first(seedDay.year(), seedDay.month(), 1);
    const int days = first.daysInMonth();
    static const char* const descriptions[] = {"Ligar ao cliente", "Confirmar marcação", "Rever plano de treino", "Enviar proposta",
                                               "Preparar avaliação", "Acompanhamento mensal", "Atualizar ficha", "Marcar consulta"};
    for (int i = 0; i < 40; ++i) {
        int day = 1 + (i * 11) % days;
        // The seed's week is the agenda's.
        const int fromSeed = int(seedDay.daysTo(first.addDays(day - 1)));
        if (fromSeed >= 0 && fromSeed <= 6) day = day > 7 ? day - 7 : day + 7;
        if (day > days) day = days;
        const TDateTime deadline = TDateTime::FromDate(first.addDays(day - 1)).AddHours(9 + i % 9);
        const int state = i % 4 == 0 ? int(TTaskXStatus::tstDone)
                          : i % 7 == 3 ? int(TTaskXStatus::tstCanceled)
                          : i % 5 == 2 ? int(TTaskXStatus::tstScheduled)
                                       : int(TTaskXStatus::tstOpen);
        auto* t = arena.Make<TTaskX>();
        t->SetDescription(S(descriptions[i % 8]));
        // Written some days before its deadline, by now at the latest.
        t->SetCreated(std::min(deadline.AddDays(-(3 + i % 6)), now));
        t->SetDeadline(deadline);
        t->SetTaskXStatusId(state);
        t->SetTaskStatusId(state == int(TTaskXStatus::tstDone) ? 1 : 0);
        // Every other done task is done two days late; one due later was done early, by now.
        if (state == int(TTaskXStatus::tstDone)) t->SetDone(std::min(deadline.AddDays(i % 8 == 0 ? 2 : 0).AddHours(1), now));
        if (state == int(TTaskXStatus::tstScheduled)) t->SetScheduled(deadline.AddHours(2));
        t->SetTaskXVersion(1);
        t->SetRecVersion(now);
        t->SetClubId(Ref<TClub>(arena, clubs[i % 3 == 2 ? clubs.size() - 1 : 0]));
        if (!types.isEmpty() && i % 9 != 4) t->SetEventTpId(Ref<TEventTp>(arena, types[i % types.size()]));
        if (i % 6 != 5) t->SetEntityIdAT(Ref<TEntity>(arena, staff[i % staff.size()]));
        t->SetEntityIdOw(Ref<TEntity>(arena, staff.front()));
        aStore.Save(t);
    }
}
