// Demo data of the clients dashboard: a few hundred members of the first
// club (codes CD001 ...) with two years of status history (registrations,
// re-registrations, suspensions with their ends, cancellations, some on the
// first or last day of a month), effective entries that make live members,
// sleepers and low users, unpaid quotas of one to five months, ages and
// genders across the groups and last NPS answers of every level. Their
// status rows carry reasons of the three kinds; some have an address, a
// card, a preferred plan, a salesman or a nutritionist (the members-by-status
// list's columns and groupings).

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.MemberStatusFilter.h"
#include "Server.Seed.h"
#include "Server.Store.h"

using namespace ServerKit;

namespace {

constexpr int kClientsSeedMembers = 240;

// A period of the history, in days from today (negative: before).
struct TClientsSeedPeriod {
    int State;
    QDate Start;
    QDate End;  // null: open
    TMemberRegistration Kind;
};

QDate ClientsSeedFirstOf(const QDate& aToday, int aMonthsBack) {
    const QDate d = aToday.addMonths(-aMonthsBack);
    return QDate(d.year(), d.month(), 1);
}

// The history of member i: eight shapes, their dates spread over two years.
QList<TClientsSeedPeriod> ClientsSeedHistory(int i, const QDate& aToday) {
    using MemberStatusFilter::kActive;
    using MemberStatusFilter::kCancelled;
    using MemberStatusFilter::kSuspended;
    const int spread = (i * 37) % 700;  // days
    const QDate joined = aToday.addDays(-30 - spread);
    QList<TClientsSeedPeriod> h;
    switch (i % 8) {
    case 0:  // active since joining
        h << TClientsSeedPeriod{kActive, joined, {}, TMemberRegistration::mrNew};
        break;
    case 1: {  // joined, cancelled, joined again
        const QDate cancel = joined.addDays(std::max(10, spread / 3));
        const QDate back = cancel.addDays(20 + i % 40);
        h << TClientsSeedPeriod{kActive, joined, cancel, TMemberRegistration::mrNew};
        h << TClientsSeedPeriod{kCancelled, cancel, back, TMemberRegistration::mrRenew};
        if (back < aToday) h << TClientsSeedPeriod{kActive, back, {}, TMemberRegistration::mrRenew};
        break;
    }
    case 2: {  // a suspension long over
        const QDate begin = joined.addDays(std::max(5, spread / 2));
        const QDate end = begin.addDays(14 + i % 30);
        h << TClientsSeedPeriod{kActive, joined, begin, TMemberRegistration::mrNew};
        h << TClientsSeedPeriod{kSuspended, begin, end, TMemberRegistration::mrStandBy};
        h << TClientsSeedPeriod{kActive, end.addDays(1), {}, TMemberRegistration::mrRenew};
        break;
    }
    case 3: {  // suspended now, until next month
        const QDate begin = aToday.addDays(-(i % 50) - 1);
        const QDate end = aToday.addDays(20 + i % 30);
        h << TClientsSeedPeriod{kActive, joined.addDays(-60), begin, TMemberRegistration::mrNew};
        h << TClientsSeedPeriod{kSuspended, begin, end, TMemberRegistration::mrStandBy};
        h << TClientsSeedPeriod{kActive, end.addDays(1), {}, TMemberRegistration::mrRenew};
        break;
    }
    case 4: {  // cancelled
        const QDate cancel = joined.addDays(std::max(15, spread / 2));
        h << TClientsSeedPeriod{kActive, joined, cancel, TMemberRegistration::mrNew};
        h << TClientsSeedPeriod{kCancelled, cancel, {}, TMemberRegistration::mrRenew};
        break;
    }
    case 5:  // joined on the first day of a month
        h << TClientsSeedPeriod{kActive, ClientsSeedFirstOf(aToday, 1 + (i / 8) % 23), {}, TMemberRegistration::mrNew};
        break;
    case 6: {  // cancelled on the last day of a month
        const QDate first = ClientsSeedFirstOf(aToday, 2 + (i / 8) % 20);
        const QDate cancel = first.addMonths(1).addDays(-1);
        h << TClientsSeedPeriod{kActive, first.addMonths(-3), cancel, TMemberRegistration::mrNew};
        h << TClientsSeedPeriod{kCancelled, cancel, {}, TMemberRegistration::mrRenew};
        break;
    }
    default: {  // a suspension ending on a month's last day, back on the first
        const QDate first = ClientsSeedFirstOf(aToday, 1 + (i / 8) % 20);
        const QDate end = first.addDays(-1);
        const QDate begin = end.addDays(-20);
        h << TClientsSeedPeriod{kActive, begin.addMonths(-4), begin, TMemberRegistration::mrNew};
        h << TClientsSeedPeriod{kSuspended, begin, end, TMemberRegistration::mrStandBy};
        h << TClientsSeedPeriod{kActive, first, {}, TMemberRegistration::mrRenew};
        break;
    }
    }
    return h;
}

}  // namespace

VANTOR_SERVER_SEED(ClientsDashboard) {
    TObjectArena arena;
    const TDateTime now = aStore.Now();
    const QDate today = now.Date();
    const qint64 club = FirstKey(aStore, QStringLiteral("SELECT e.\"ClubId\" FROM \"Entity\" e JOIN \"Custom\" c ON c.\"Id\" = e.\"Id\" "
                                                        "WHERE c.\"CustomCod\" = 'S00001'"));
    auto* model = LoadAs<TMember>(aStore, FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00001'")), arena);
    const qint64 question = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"SurQues\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 trainer = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = ?"), {S("Bruno Treinador")});
    if (club <= 0 || !model) return;
    // Reasons by kind (leading source, cancellation, suspension), as the members' seed made them.
    QList<qint64> reasons[3];
    for (int k = 0; k < 3; ++k)
        reasons[k] = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"StatusR\" WHERE \"MemberStatusReasonId\" = ? ORDER BY \"Id\""), {k});
    const QList<qint64> plans = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"PerProd\" ORDER BY \"Id\" LIMIT 4"));
    const qint64 monthly = FirstKey(aStore, QStringLiteral("SELECT p.\"Id\" FROM \"Product\" p JOIN \"PerProd\" pp ON pp.\"Id\" = p.\"Id\" "
                                                           "JOIN \"Period\" pe ON pe.\"Id\" = pp.\"PeriodId\" WHERE p.\"ClubId\" = ? "
                                                           "AND pe.\"MonthNumber\" = 1 AND COALESCE(pp.\"PackSessionNr\", 0) = 0 ORDER BY p.\"Id\" LIMIT 1"),
                                          {club});
    const qint64 saleman = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"EntityTypeId\" = 4 ORDER BY \"Id\""));
    const qint64 nutrio = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"EntityTypeId\" = 6 ORDER BY \"Id\""));
    static const char* const streets[][3] = {{"Rua Augusta, 10", "1100-053", "Lisboa"}, {"Avenida da Boavista, 200", "4100-119", "Porto"},
                                             {"Rua Ferreira Borges, 5", "3000-179", "Coimbra"}, {"Largo do Município, 1", "2710-437", "Sintra"}};

    static const char* const names[] = {"Alves", "Barros", "Correia", "Duarte", "Esteves", "Faria", "Gomes", "Henriques",
                                        "Jesus", "Lopes", "Matos", "Nunes", "Oliveira", "Pires", "Quintas", "Rocha"};
    static const char* const first[] = {"Ana", "Bruno", "Carla", "David", "Elsa", "Filipe", "Graça", "Hugo", "Inês", "João", "Luísa", "Marco"};
    for (int i = 0; i < kClientsSeedMembers; ++i) {
        const QList<TClientsSeedPeriod> history = ClientsSeedHistory(i, today);

        auto* m = arena.Make<TMember>();
        m->SetName(QStringLiteral("%1 %2 %3").arg(S(first[SeedFirstNameIndex(i, 12)]), S(names[(i / 12) % 16])).arg(i + 1));
        m->SetEntityTypeId(int(TEntityType::etMember));
        m->SetEntityCreatedDate(TDateTime::FromDate(history.first().Start));
        m->SetMailMechanism(0);
        m->SetClubId(Ref<TClub>(arena, club));
        m->SetPayTermId(model->PayTermId());
        m->SetPayMechId(model->PayMechId());
        m->SetCountryId(model->CountryId());
        m->SetDataProcessingAuth(1);
        m->SetMarketingPromotionsAuth(i % 3 == 0 ? 0 : 1);
        m->SetEmail(QStringLiteral("painel%1@exemplo.pt").arg(i + 1));
        m->SetCellPhone(QStringLiteral("93%1").arg(7200000 + i * 13));
        m->SetCustomCod(QStringLiteral("CD%1").arg(i + 1, 3, 10, QLatin1Char('0')));
        m->SetGenderId(i % 7 == 6 ? 2 : SeedGenderOfName(m->Name()));
        // Ages from 8 to 80; a few without a birthday.
        if (i % 23 != 22) m->SetBirthday(TDateTime::FromDate(QDate(today.year() - (8 + (i * 13) % 73), 1 + i % 12, 1 + i % 28)));
        if (i % 4 == 0) m->SetTagNames(QStringLiteral("#OURO;"));
        else if (i % 4 == 1) m->SetTagNames(QStringLiteral("#MANHA;#NOVO;"));
        if (i % 5 == 0 && trainer > 0) m->SetTrainerId(Ref<TTrainer>(arena, trainer));
        if (i % 3 == 1 && saleman > 0) m->SetSaleManId(Ref<TSaleMan>(arena, saleman));
        if (i % 7 == 2 && nutrio > 0) m->SetNutrioId(Ref<TNutrio>(arena, nutrio));
        if (!plans.isEmpty() && i % 5 != 4) m->SetPerProdIdA(Ref<TPerProd>(arena, plans.at(i % plans.size())));
        if (i % 3 == 0) {
            auto* address = arena.Make<TAddress>();
            address->SetAddressDetail(S(streets[i % 4][0]));
            address->SetPostalCode(S(streets[i % 4][1]));
            address->SetCity(S(streets[i % 4][2]));
            address->SetRecVersion(now);
            m->SetAddressIdBi(address);
        }
        Saved(aStore, m);
        if (i % 10 == 0) {
            auto* card = arena.Make<TIdent>();
            card->SetCardNumber(QStringLiteral("CD9%1").arg(i + 1, 5, 10, QLatin1Char('0')));
            card->SetCheckFingerPrint(0);
            card->SetSponsor(0);
            card->SetEntityId(Ref<TEntity>(arena, m->Id()));
            card->SetRecVersion(now);
            aStore.Save(card);
        }

        // The history through the member-state operations: the joining, then
        // each change (a suspension brings its return with it). Joins carry a
        // leading source, cancellations and suspensions their reason; every
        // fourth member none.
        QList<TSeedStatus> changes;
        for (qsizetype k = 0; k < history.size(); ++k) {
            const TClientsSeedPeriod& p = history.at(k);
            const int kind = p.State == MemberStatusFilter::kCancelled ? 1 : p.State == MemberStatusFilter::kSuspended ? 2 : 0;
            const bool join = kind != 0 || p.Kind == TMemberRegistration::mrNew || i % 2 == 0;
            const qint64 reason = join && i % 4 != 3 && !reasons[kind].isEmpty() ? reasons[kind].at(i % reasons[kind].size()) : 0;
            TSeedStatus c;
            c.From = TDateTime::FromDate(p.Start);
            c.Reason = reason;
            if (k == 0) c.Kind = TSeedStatus::Subscribe;
            else if (p.State == MemberStatusFilter::kCancelled) c.Kind = TSeedStatus::Cancel;
            else if (p.State == MemberStatusFilter::kSuspended) {
                c.Kind = TSeedStatus::StandBy;
                c.To = TDateTime::FromDate(p.End);
                ++k;  // the return after it
            } else c.Kind = TSeedStatus::Enable;
            changes << c;
        }
        // What comes before the first cancellation now; the cancellation and
        // what follows it once the member's quotas are made, so that the
        // cancel ends them as the server's does.
        qsizetype cancelAt = 0;
        while (cancelAt < changes.size() && changes.at(cancelAt).Kind != TSeedStatus::Cancel) ++cancelAt;
        SeedMemberStates(aStore, m->Id(), changes.mid(0, cancelAt));

        // Entries: none, 2 in the last month (a low user), 10, one 45 days ago, one 90 days ago.
        QList<int> entryDays;
        switch (i % 5) {
        case 1: entryDays = {3, 17}; break;
        case 2: for (int d = 1; d <= 28; d += 3) entryDays << d; break;
        case 3: entryDays = {45}; break;
        case 4: entryDays = {90}; break;
        default: break;
        }
        for (int d : entryDays) {
            auto* a = arena.Make<TAccReq>();
            a->SetCheckIn(now.DatePart().AddDays(-d).AddHours(8 + i % 12));
            a->SetBlockCheckIn(0);
            a->SetValidAccess(1);
            a->SetEntityId(Ref<TEntity>(arena, m->Id()));
            a->SetClubId(Ref<TClub>(arena, club));
            a->SetRecVersion(now);
            aStore.Save(a);
        }

        // Quotas: none; a paid one running now; or unpaid ones of one to five
        // months. Each of the club's monthly plan, which the member holds
        // from her first quota on.
        auto quota = [&](const QDate& aBegin, TPPState aState) {
            auto* q = arena.Make<TPerPay>();
            q->SetBeginDate(TDateTime::FromDate(aBegin));
            q->SetEndDate(TDateTime::FromDate(aBegin.addMonths(1).addDays(-1)));
            q->SetPPStateId(int(aState));
            q->SetDebit(35.0);
            q->SetCredit(aState == TPPState::ppsPaid ? 35.0 : 0.0);
            q->SetDiscount(0);
            q->SetDiscountPerPay(0);
            q->SetEndOfAgreement(0);
            q->SetExcludedDirectDebit(0);
            q->SetRemarks(S("Mensalidade"));
            q->SetRecVersion(now);
            q->SetMemberId(Ref<TMember>(arena, m->Id()));
            q->SetEntityId(Ref<TEntity>(arena, m->Id()));
            if (monthly > 0) {
                q->SetPerProdId(Ref<TPerProd>(arena, monthly));
                q->SetProductId(Ref<TProduct>(arena, monthly));
                q->SetEnt_ProId(Ref<TEnt_Pro>(arena, SeedPlanRecord(aStore, m->Id(), monthly, aBegin)));
            }
            aStore.Save(q);
        };
        const int debt = i % 6;
        if (debt == 1) {
            quota(today.addDays(-10), TPPState::ppsPaid);
        } else if (debt >= 2) {
            const int months = debt - 1 + (i % 12 >= 6 ? 1 : 0);  // 1 to 5
            for (int k = months; k >= 0; --k) quota(today.addMonths(-k).addDays(-3), k == 0 && i % 2 ? TPPState::ppsPaid : TPPState::ppsUnpaid);
        }
        SeedMemberStates(aStore, m->Id(), changes.mid(cancelAt));

        // NPS answers: none, a detractor, a passive, a promoter, or a promoter then a detractor (the last counts).
        if (question > 0 && i % 5 != 0) {
            QList<QPair<int, int>> answers;  // score, days ago
            switch (i % 5) {
            case 1: answers = {{3, 40}}; break;
            case 2: answers = {{7, 20}}; break;
            case 3: answers = {{10, 15}}; break;
            default: answers = {{9, 200}, {5, 10}}; break;
            }
            for (const auto& [score, days] : answers) {
                auto* r = arena.Make<TSurResp>();
                r->SetCreated(now.AddDays(-days));
                r->SetSubmitted(now.AddDays(-days));
                r->SetScore(score);
                r->SetSubmittedTypeId(0);
                r->SetRecVersion(now);
                r->SetSurQuesId(Ref<TSurQues>(arena, question));
                r->SetMemberId(Ref<TMember>(arena, m->Id()));
                aStore.Save(r);
            }
        }
    }
}
