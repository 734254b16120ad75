// The leads dashboard's year: prospects created over the last twelve months
// in every stage, open, won (three of them made members) and lost with a
// reason, from the acquisition sources the prospects' seed made and two of
// its own, with every hot-lead rating, the two salesmen and none, next
// contacts past, today and ahead, and follow-up tasks open and done.
// Names are "Lead <n> <surname>", so tests can tell these rows apart.

#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include "DB.Schema.h"

#include <algorithm>

using namespace ServerKit;

namespace {

qint64 LeadsSeedReason(TServerStore& aStore, TObjectArena&, const QString& aTitle, TMemberStatusReason aKind) {
    return SeedReason(aStore, aTitle, int(aKind));
}

}  // namespace

VANTOR_SERVER_SEED(LeadsDashboard) {
    TObjectArena arena;
    const qint64 club = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Club\" WHERE \"Name\" = ?"), {QStringLiteral("Clube Centro")});
    if (club <= 0) return;
    const QList<qint64> salesmen = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"SaleMan\" ORDER BY \"Id\" LIMIT 2"));
    const qint64 owner = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = ?"), {QStringLiteral("Helena Gestora")});
    const qint64 followUp = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"EventTp\" WHERE \"EventCategoryId\" = ? AND \"Enabled\" = 1"),
                                     {int(TEventCategory::ecFollowUpProspect)});
    using R = TMemberStatusReason;
    const QList<qint64> sources = {
        LeadsSeedReason(aStore, arena, QStringLiteral("Website"), R::msrLeadingSource),
        LeadsSeedReason(aStore, arena, QStringLiteral("Redes sociais"), R::msrLeadingSource),
        LeadsSeedReason(aStore, arena, QStringLiteral("Recomendação de sócio"), R::msrLeadingSource),
        LeadsSeedReason(aStore, arena, QStringLiteral("Passagem pelo clube"), R::msrLeadingSource),
        LeadsSeedReason(aStore, arena, QStringLiteral("Campanha de rádio"), R::msrLeadingSource),
        LeadsSeedReason(aStore, arena, QStringLiteral("Parceria empresarial"), R::msrLeadingSource),
    };
    const QList<qint64> losses = {
        LeadsSeedReason(aStore, arena, QStringLiteral("Preço"), R::msrCancelationReason),
        LeadsSeedReason(aStore, arena, QStringLiteral("Localização"), R::msrCancelationReason),
        LeadsSeedReason(aStore, arena, QStringLiteral("Horário"), R::msrCancelationReason),
        LeadsSeedReason(aStore, arena, QStringLiteral("Escolheu outro ginásio"), R::msrCancelationReason),
    };
    // Members not yet linked to a prospect: three won deals became them (the
    // last of the clients tab's members: the demo's base members are other
    // lists' examples of a member without a lead).
    const QList<qint64> members = AllKeys(aStore, QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" "
                                                                 "WHERE m.\"ProspecId\" IS NULL AND c.\"CustomCod\" LIKE 'CD%' "
                                                                 "ORDER BY m.\"Id\" DESC LIMIT 3"));

    // The leads list's import of prospects is switched on in the demo.
    if (aStore.Keys(TSetting::StaticMeta, QStringLiteral("\"KeyField\" = ?"), {QStringLiteral("RidoriVeruzuZozove")}, 1).isEmpty()) {
        auto* s = arena.Make<TSetting>();
        s->SetKeySection(QStringLiteral("Vantor"));
        s->SetKeyField(QStringLiteral("RidoriVeruzuZozove"));
        s->SetKeyValue(QStringLiteral("1"));
        s->SetKeyValueType(0);
        s->SetEditableByUser(0);
        aStore.Save(s);
    }

    static const char* const surnames[] = {"Silva", "Santos", "Ferreira", "Pereira", "Costa", "Rodrigues", "Martins", "Gomes",
                                           "Ribeiro", "Marques", "Fonseca", "Teixeira"};
    const TDateTime now = aStore.Now();
    const TDateTime today = now.DatePart();
    int converted = 0;
    for (int i = 0; i < 84; ++i) {
        // A spread over the year: every fourth day back, some days twice.
        const int daysAgo = (i * 29) % 360 + 1;
        const int status = i % 5 == 3 ? int(TProspectStatus::psWin) : i % 5 == 4 ? int(TProspectStatus::psLost) : int(TProspectStatus::psOpen);
        auto* p = arena.Make<TProspec>();
        p->SetName(QStringLiteral("Lead %1 %2").arg(i + 1).arg(S(surnames[i % 12])));
        p->SetEntityTypeId(int(TEntityType::etProspec));
        p->SetEntityCreatedDate(today.AddDays(-daysAgo).AddHours(9 + i % 9));
        p->SetClubId(Ref<TClub>(arena, club));
        p->SetCellPhone(QStringLiteral("96%1").arg(7000000 + i, 7, 10, QLatin1Char('0')));
        p->SetEmail(QStringLiteral("lead%1@exemplo.pt").arg(i + 1));
        p->SetDataProcessingAuth(1);
        p->SetMarketingPromotionsAuth(i % 3 == 0 ? 0 : 1);
        p->SetProspectStatusId(status);
        p->SetProspectStageId(i % 7);
        p->SetHotLeadId(i % 4);
        // Closed deals close a few days after their creation (some in the period, some before it).
        const int closedAgo = qMax(0, daysAgo - 3 - i % 20);
        p->SetLastActivity(std::min(today.AddDays(-(status == int(TProspectStatus::psOpen) ? daysAgo / 2 : closedAgo)).AddHours(15), now));
        if (i % 6 != 5) p->SetStatusRIdS(Ref<TStatusR>(arena, sources[i % sources.size()]));
        if (status == int(TProspectStatus::psLost)) p->SetStatusRIdC(Ref<TStatusR>(arena, losses[i % losses.size()]));
        if (!salesmen.isEmpty() && i % 4 != 2) p->SetSalemanId(Ref<TSaleMan>(arena, salesmen[i % salesmen.size()]));
        // Next contacts: yesterday, today, ahead, long ago, or none.
        if (status == int(TProspectStatus::psOpen) && i % 3 != 1) {
            static const int offsets[] = {-1, 0, 3, 10, -20, 0};
            p->SetNextAction(today.AddDays(offsets[i % 6]).AddHours(10 + i % 5));
        }
        if (status == int(TProspectStatus::psWin) && converted < members.size()) p->SetCustomId(Ref<TCustom>(arena, members[converted]));
        const qint64 id = aStore.Save(p);
        if (p->CustomId()) {
            aStore.Run(QStringLiteral("UPDATE main.\"Member\" SET \"ProspecId\" = ? WHERE \"Id\" = ?"), {id, members[converted]}).finish();
            ++converted;
        }
        // Follow-up tasks of open deals: open ones ahead, done ones behind, none
        // in the seed's week (the agenda's own).
        if (status == int(TProspectStatus::psOpen) && i % 2 == 0) {
            const bool done = i % 4 == 0;
            auto* t = arena.Make<TTaskX>();
            t->SetCreated(today.AddDays(-daysAgo));
            t->SetDeadline(today.AddDays(done ? -(i % 30) - 1 : i % 20 + 7).AddHours(11));
            t->SetDescription(done ? QStringLiteral("Contacto de acompanhamento feito") : QStringLiteral("Ligar para acompanhar o negócio"));
            t->SetTaskStatusId(done ? 1 : 0);
            t->SetTaskXStatusId(done ? int(TTaskXStatus::tstDone) : int(TTaskXStatus::tstOpen));
            if (done) t->SetDone(t->Deadline());
            t->SetTaskXVersion(1);
            t->SetRecVersion(now);
            t->SetClubId(Ref<TClub>(arena, club));
            t->SetEntityIdRB(Ref<TEntity>(arena, id));
            if (p->SalemanId()) t->SetEntityIdAT(Ref<TEntity>(arena, TServerStore::KeyOf(p->SalemanId())));
            if (owner > 0) t->SetEntityIdOw(Ref<TEntity>(arena, owner));
            if (followUp > 0) t->SetEventTpId(Ref<TEventTp>(arena, followUp));
            aStore.Save(t);
        }
    }
}
