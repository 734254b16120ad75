// Demo data of the message centre: members in every status pair (active,
// cancelled and suspended with their reasons, with adhesion sources), with
// staff links, tags and marketing consent, birthdays spread over the year
// (a few in the seed's week, one on 1 January) and one without a birthday;
// and enough lost prospects with a reason to fill more than one page, with
// some open ones without salesman, reason or club.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

using namespace ServerKit;

namespace {

qint64 McKey(TServerStore& aStore, const QString& aSql, const QVariantList& aValues = {}) { return FirstKey(aStore, aSql, aValues); }

}  // namespace

VANTOR_SERVER_SEED(MessageCentre) {
    TObjectArena arena;
    const TDateTime now = aStore.Now();
    const TDateTime today = now.DatePart();
    const qint64 club = McKey(aStore, QStringLiteral("SELECT e.\"ClubId\" FROM \"Entity\" e JOIN \"Custom\" c ON c.\"Id\" = e.\"Id\" "
                                                     "WHERE c.\"CustomCod\" = 'S00001'"));
    const QString byName = QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = ?");
    const qint64 trainer = McKey(aStore, byName, {S("Bruno Treinador")});
    const qint64 nutrio = McKey(aStore, byName, {S("Diana Nutricionista")});
    const qint64 saleman = McKey(aStore, byName, {S("Eduardo Comercial")});
    auto reason = [&](const char* aTitle) {
        return McKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"StatusR\" WHERE \"Title\" = ?"), {S(aTitle)});
    };
    // The first member lends its payment terms, method and country.
    auto* model = LoadAs<TMember>(aStore, McKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00001'")), arena);
    if (club <= 0 || !model) return;

    struct TMcMember {
        const char* Name;
        int Status;         // 1 active, 3 suspended, 4 cancelled
        int SinceDays;      // the current state began this many days ago
        const char* Reason; // of the current state
        int Staff;          // 0 none, 1 trainer, 2 nutritionist, 3 salesman
        const char* Tags;
        int BirthdayShift;  // days from the seed's day (of some year); 999 none; 1000 on 1 January
        int Consent;
    };
    const TMcMember members[] = {
        {"Adriana Campos", 1, 40, "Recomendação de amigo", 1, "#OURO;#MANHA;", 0, 1},
        {"Bernardo Dias", 1, 400, "Redes sociais", 3, "#OURO;", 2, 1},
        {"Cecília Brandão", 1, 800, "Passagem na rua", 2, "#MANHA;", 5, 0},
        {"Daniel Esteves", 1, 15, nullptr, 0, nullptr, 30, 1},
        {"Estela Figueira", 1, 120, "Redes sociais", 1, "#NOVO;", 1000, 1},
        {"Frederico Gaspar", 3, 20, "Lesão", 1, "#OURO;", 90, 1},
        {"Gabriela Horta", 3, 60, "Férias", 0, "#MANHA;#NOVO;", 150, 1},
        {"Henrique Ilhéu", 3, 10, "Gravidez", 2, nullptr, 210, 0},
        {"Isabel Jardim", 3, 300, "Lesão", 3, "#OURO;#NOVO;", -3, 1},
        {"Joaquim Leal", 4, 45, "Motivos financeiros", 1, "#NOVO;", 260, 1},
        {"Leonor Macedo", 4, 200, "Mudança de residência", 0, nullptr, 320, 0},
        {"Manuel Neves", 4, 700, "Falta de tempo", 3, "#OURO;", -1, 1},
        {"Natália Ornelas", 1, 3, "Recomendação de amigo", 0, nullptr, 999, 1},
    };
    int n = 0;
    for (const TMcMember& r : members) {
        ++n;
        auto* m = arena.Make<TMember>();
        m->SetName(S(r.Name));
        m->SetEntityTypeId(int(TEntityType::etMember));
        m->SetEntityCreatedDate(today.AddDays(-r.SinceDays - 30));
        m->SetMailMechanism(0);
        m->SetClubId(Ref<TClub>(arena, club));
        m->SetPayTermId(model->PayTermId());
        m->SetPayMechId(model->PayMechId());
        m->SetCountryId(model->CountryId());
        m->SetEmail(QStringLiteral("contactos%1@exemplo.pt").arg(n));
        m->SetCellPhone(QStringLiteral("96%1").arg(7100000 + n * 17));
        m->SetMarketingPromotionsAuth(r.Consent);
        m->SetDataProcessingAuth(1);
        m->SetCustomCod(QStringLiteral("MC%1").arg(n, 3, 10, QLatin1Char('0')));
        m->SetGenderId(SeedGenderOfName(m->Name()));
        if (r.Tags) m->SetTagNames(S(r.Tags));
        if (r.BirthdayShift == 1000) {
            m->SetBirthday(TDateTime::FromDate(QDate(1990, 1, 1)));
        } else if (r.BirthdayShift != 999) {
            const QDate day = today.AddDays(r.BirthdayShift).Date();
            m->SetBirthday(TDateTime::FromDate(QDate(1975 + n, day.month(), std::min(day.day(), 28))));
        }
        if (r.Staff == 1) m->SetTrainerId(Ref<TTrainer>(arena, trainer));
        if (r.Staff == 2) m->SetNutrioId(Ref<TNutrio>(arena, nutrio));
        if (r.Staff == 3) m->SetSaleManId(Ref<TSaleMan>(arena, saleman));
        Saved(aStore, m);
        // The history: joined (with its source) and, for the others, the
        // current state with its reason (a suspension runs three years on yet).
        const TDateTime since = today.AddDays(-r.SinceDays);
        QList<TSeedStatus> changes;
        if (r.Status == 1) {
            changes << SeedSubscribed(since, r.Reason ? reason(r.Reason) : 0);
        } else {
            changes << SeedSubscribed(since.AddDays(-200), reason("Recomendação de amigo"));
            if (r.Status == 3) changes << SeedSuspended(since, today.AddDays(3 * 365), r.Reason ? reason(r.Reason) : 0);
            else changes << SeedCancelled(since, r.Reason ? reason(r.Reason) : 0);
        }
        SeedMemberStates(aStore, m->Id(), changes);
    }

    // Lost prospects with a reason, more than a page of them, and open ones
    // without salesman, reason or club.
    const qint64 loss = reason("Motivos financeiros");
    for (int i = 1; i <= 60; ++i) {
        auto* p = arena.Make<TProspec>();
        p->SetName(QStringLiteral("Perdido %1").arg(i, 2, 10, QLatin1Char('0')));
        p->SetEntityTypeId(int(TEntityType::etProspec));
        p->SetEntityCreatedDate(today.AddDays(-i));
        p->SetClubId(Ref<TClub>(arena, club));
        p->SetCellPhone(QStringLiteral("92%1").arg(8100000 + i * 7));
        p->SetEmail(QStringLiteral("perdido%1@exemplo.pt").arg(i));
        p->SetProspectStatusId(int(TProspectStatus::psLost));
        p->SetProspectStageId(int(TProspectStage::psgNegotiating));
        p->SetHotLeadId(i % 4);
        p->SetDataProcessingAuth(1);
        p->SetStatusRIdC(Ref<TStatusR>(arena, loss));
        if (i % 3 == 0) p->SetSalemanId(Ref<TSaleMan>(arena, saleman));
        Saved(aStore, p);
    }
    for (const TProspectStage stage : {TProspectStage::psgNew, TProspectStage::psgFollowup, TProspectStage::psgSleeper}) {
        auto* p = arena.Make<TProspec>();
        p->SetName(QStringLiteral("Sem comercial %1").arg(int(stage)));
        p->SetEntityTypeId(int(TEntityType::etProspec));
        p->SetEntityCreatedDate(today.AddDays(-2));
        p->SetCellPhone(QStringLiteral("93%1").arg(8200000 + int(stage)));
        p->SetProspectStatusId(int(TProspectStatus::psOpen));
        p->SetProspectStageId(int(stage));
        Saved(aStore, p);
    }
}
