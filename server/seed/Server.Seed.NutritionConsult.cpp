// Demo data of the nutritionist's consultations: for the members with meal
// plans (but the activity tab's demo member), coming nutrition assessments
// (event types 3 and 11) with the nutritionist, after the seed's month so
// that the agenda's own demo stays as it is, and an open nutrition task
// each; and a contracted plan without end of agreement for the first of
// them that has none.

#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include "DB.Schema.h"

#include <QSqlQuery>

#include <algorithm>

using namespace ServerKit;

VANTOR_SERVER_SEED(NutritionConsult) {
    TObjectArena arena;
    const qint64 club = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\""));
    const qint64 nutrio = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = ?"), {S("Diana Nutricionista")});
    const QList<qint64> members = AllKeys(
        aStore, QStringLiteral("SELECT DISTINCT p.\"MemberId\" FROM \"NutPMbr\" p JOIN \"Custom\" c ON c.\"Id\" = p.\"MemberId\" "
                               "WHERE c.\"CustomCod\" <> 'S00004' ORDER BY p.\"MemberId\" LIMIT 12"));
    if (club == 0 || nutrio == 0 || members.isEmpty()) return;
    const qint64 taskType =
        FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"EventTp\" WHERE \"EventCategoryId\" = 5 ORDER BY \"Id\""));

    const TDateTime now = aStore.Now();
    const TDateTime today = now.DatePart();
    for (int i = 0; i < members.size(); ++i) {
        const qint64 member = members.at(i);
        // The first consultation (type 11) of every other member, then a
        // follow-up (type 3) a month later; both from February on.
        const bool first = i % 2 == 0;
        const TDateTime start = today.AddDays(30 + i * 2).AddHours(9 + i % 6).AddMinutes(i % 2 ? 30 : 0);
        for (int k = 0; k < 2; ++k) {
            auto* e = arena.Make<TEvent>();
            const bool isFirst = first && k == 0;
            e->SetTitle(isFirst ? S("Primeira consulta de nutrição") : S("Consulta de nutrição"));
            const TDateTime at = start.AddDays(k * 28);
            e->SetStartEvent(at);
            e->SetEndEvent(at.AddMinutes(45));
            e->SetDuration(45);
            e->SetEventTypeId(isFirst ? 11 : 3);
            e->SetClubId(Ref<TClub>(arena, club));
            e->SetMemberId(Ref<TMember>(arena, member));
            e->SetEntityIdOw(Ref<TEntity>(arena, nutrio));
            e->SetCreated(now);
            aStore.Save(e);
        }

        auto* t = arena.Make<TTaskX>();
        t->SetDescription(first ? S("Pedir análises antes da consulta") : QString());
        t->SetCreated(std::min(today.AddHours(10), now));
        t->SetDeadline(today.AddDays(33 + i * 2));
        t->SetTaskXStatusId(int(TTaskXStatus::tstOpen));
        t->SetTaskStatusId(0);
        t->SetTaskXVersion(1);
        t->SetRecVersion(now);
        t->SetClubId(Ref<TClub>(arena, club));
        if (taskType) t->SetEventTpId(Ref<TEventTp>(arena, taskType));
        t->SetEntityIdAT(Ref<TEntity>(arena, nutrio));
        t->SetEntityIdOw(Ref<TEntity>(arena, nutrio));
        t->SetEntityIdRB(Ref<TEntity>(arena, member));
        aStore.Save(t);
    }

    // A plan without end of agreement, in force, for a member with a meal
    // plan that holds none.
    const qint64 plan = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'LIVRE-1'"));
    if (plan == 0) return;
    for (qint64 member : members) {
        if (FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Ent_Pro\" WHERE \"MemberId\" = ? AND \"EndOfAgreement\" IS NULL"),
                     {member}))
            return;
    }
    auto* memberRef = LoadAs<TMember>(aStore, members.front(), arena);
    if (!memberRef) return;
    auto* held = arena.Make<TEnt_Pro>();
    held->SetStartOfAgreement(today.AddDays(-60));
    held->SetGuid(QStringLiteral("{6F1C2D3E-0A4B-4C5D-8E9F-00000000C0A1}"));
    held->SetCreatedIn(now);
    held->SetMemberId(memberRef);
    held->SetEntityId(memberRef);
    held->SetPerProdId(LoadAs<TPerProd>(aStore, plan, arena));
    held->SetProductId(held->PerProdId());
    aStore.Save(held);
}
