// The contract templates of both clubs (active, inactive and offered online)
// and the first club's cloud-storage account. Its refresh token is the demo
// stand-in's (harmless: nothing reaches a real service without the
// deployment's cloud settings); the second club has no account.

#include "Server.AreaKit.h"
#include "Server.Report.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include "DB.Schema.h"

using namespace ServerKit;

namespace {

void SeedTemplate(TServerStore& aStore, TObjectArena& aArena, TClub* aClub, const QString& aTitle, const QString& aFile,
                  int aEnabled, int aOnline) {
    auto* t = aArena.Make<TAttach>();
    t->SetDescription(aTitle);
    t->SetFileName(aFile);
    t->SetFileAttach(ReportPdf(aTitle, {{QStringLiteral("Clube"), aClub->Name(), {}}}));
    t->SetEnabled(aEnabled);
    t->SetOnline(aOnline);
    t->SetClubId(aClub);
    aStore.Save(t);
}

}  // namespace

VANTOR_SERVER_SEED(ContractTemplates) {
    TObjectArena arena;
    const QList<qint64> clubs = aStore.Keys(TClub::StaticMeta);
    if (clubs.isEmpty()) return;
    if (auto* first = LoadAs<TClub>(aStore, clubs[0], arena)) {
        SeedTemplate(aStore, arena, first, S("Contrato de adesão online"), S("Contrato_adesao_online.pdf"), 1, 1);
        SeedTemplate(aStore, arena, first, S("Regulamento (online, inativo)"), S("Regulamento_2023.pdf"), 0, 1);
        if (TClubSet* set = first->ClubSetId()) {
            set->SetDropBoxRefreshToken(S("demo-cloud-refresh-0000"));
            aStore.Save(set);
        }
    }
    if (clubs.size() < 2) return;
    if (auto* second = LoadAs<TClub>(aStore, clubs[1], arena)) {
        SeedTemplate(aStore, arena, second, S("Contrato de adesão"), S("Contrato_adesao.pdf"), 1, 0);
        SeedTemplate(aStore, arena, second, S("Termo de responsabilidade"), S("Termo_responsabilidade.pdf"), 1, 1);
        SeedTemplate(aStore, arena, second, S("Regras da piscina (antigo)"), S("Regras_piscina_2022.pdf"), 0, 0);
        if (TClubSet* set = second->ClubSetId()) {
            set->SetDropBoxRefreshToken(TNullable<QString>());
            aStore.Save(set);
        }
    }
}
