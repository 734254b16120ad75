// The club's own people as their editors show them, and the members of the
// client wallets. Staff of every kind with a photo and a card (and a login
// where the kind has them): an inactive salesman, a nutritionist not offered
// in the agenda, the coordinating trainer marked manager. Wallet members
// coded W0001 on, in the first club: one per follow-up state of the training
// plan and of the assessment, one without interest, one without a
// professional, one suspended, one a personal-training client, and the same
// states for the nutritionist's plan.

#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include "DB.Schema.h"
#include "SysEncryptation.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <functional>

using namespace ServerKit;

namespace {

TPhoto* WalletSeedPhoto(TObjectArena& aArena, TServerStore& aStore, const QColor& aColor) { return SeedPortraitPhoto(aStore, aArena, aColor, 120); }

qint64 WalletSeedKey(TServerStore& aStore, const QString& aSql, const QVariantList& aValues = {}) { return FirstKey(aStore, aSql, aValues); }

}  // namespace

// Makes the staff first and the wallet members after, because the members refer to the
// nutritionist made here. It also leans on rows already in the store: a club, the trainer's login
// and the member coded S00001, so it has to run after the seeds that make those.
VANTOR_SERVER_SEED(StaffWallets) {
    TObjectArena arena;
    const qint64 club = WalletSeedKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\" LIMIT 1"));
    if (club <= 0) return;
    // The follow-up states are read against the calls' own clock.
    const qint64 now = TDateTime::Now().Ms();
    // One day in milliseconds, 24 * 3600 * 1000. It must stay 64-bit: 120 * day is 10368000000,
    // beyond a 32-bit int.
    const qint64 day = 86400000LL;
    const QString digest = TSysEncryptation::MD5(DemoCompanyPassword());

    // The staff: a photo and a card each, a login where the kind has one.
    auto person = [&](TEntity* e, const char* aName, const char* aEmail, const char* aPhone, int aType, qint32 aDisabled,
                      qint32 aCalendar, const QColor& aColour, const char* aCard, const char* aRole) {
        e->SetName(QString::fromUtf8(aName));
        e->SetEmail(QString::fromUtf8(aEmail));
        e->SetCellPhone(QString::fromUtf8(aPhone));
        e->SetEntityTypeId(aType);
        e->SetEntityCreatedDate(aStore.Now());
        e->SetMailMechanism(0);
        e->SetDisabled(aDisabled);
        e->SetCalendarAvailable(aCalendar);
        e->SetClubId(Ref<TClub>(arena, club));
        // The shared fields go in through TEntity, while the photo and the save use the concrete
        // type, so a second, generic step takes the same object again. The outer parameters it
        // needs are captured by value because the outer call has returned by the time it runs; the
        // arena, store and digest outlive both and stay references.
        return [&, e, aColour, aCard, aRole, aEmail, aDisabled](auto* aTyped) {
            aTyped->SetPhotoId(WalletSeedPhoto(arena, aStore, aColour));
            // The person is saved before the card and the login, which both point at them.
            const qint64 id = aStore.Save(aTyped);
            auto* card = arena.Make<TIdent>();
            card->SetCardNumber(QString::fromLatin1(aCard));
            card->SetEntityId(e);
            aStore.Save(card);
            // A null role means a kind without a login, as for the cleaner below; the photo and
            // card are still made.
            if (aRole) {
                auto* u = arena.Make<TUserX>();
                // The part before the @ sign, cut to 20 characters; marta.nutricao has 14 and
                // stays whole.
                u->SetUserName(QString::fromUtf8(aEmail).section(QLatin1Char('@'), 0, 0).left(20));
                u->SetUserEmail(QString::fromUtf8(aEmail));
                u->SetUserPassword(digest);
                u->SetUserRole(QString::fromLatin1(aRole));
                u->SetChangePasswordNextLogin(0);
                // The login follows the person's own flag, so the inactive salesman gets a
                // disabled login as well.
                u->SetDisabled(aDisabled);
                u->SetEntityId(e);
                aStore.Save(u);
            }
            return id;
        };
    };
    auto* nutrio = arena.Make<TNutrio>();
    person(nutrio, "Marta Nutrição", "marta.nutricao@demo.vantor", "912000301", int(TEntityType::etNutrio), 0, 0, QColor(0x43, 0xA0, 0x47),
           "STF-N-0301", "nutrio")(nutrio);
    auto* salesman = arena.Make<TSaleMan>();
    person(salesman, "Rui Vendas Inativo", "rui.vendas@demo.vantor", "912000302", int(TEntityType::etSaleman), 1, 1,
           QColor(0x8E, 0x24, 0xAA), "STF-S-0302", "saleman")(salesman);
    auto* cleaner = arena.Make<TStaff>();
    person(cleaner, "Teresa Manutenção", "teresa.manutencao@demo.vantor", "912000303", int(TEntityType::etStaff), 0, 0,
           QColor(0x6D, 0x4C, 0x41), "STF-F-0303", nullptr)(cleaner);
    // The coordinating trainer is a manager too.
    if (const qint64 coordinator = WalletSeedKey(aStore, QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = ?"),
                                                 {QStringLiteral("coordenador@demo.vantor")});
        coordinator > 0)
        aStore.Run(QStringLiteral("UPDATE main.\"Trainer\" SET \"Manager\" = 1 WHERE \"Id\" = ?"), {coordinator}).finish();

    // The wallet members.
    const qint64 trainer = WalletSeedKey(aStore, QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = ?"),
                                         {QStringLiteral("treinador@demo.vantor")});
    const qint64 model = WalletSeedKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00001'"));
    auto* like = model > 0 ? static_cast<TMember*>(aStore.Load(TMember::StaticMeta, model, arena)) : nullptr;
    // Without the model member or the trainer no wallet member is made, but the staff saved above
    // remain.
    if (!like || trainer <= 0) return;
    // Read only after the nutritionist's save above, as the members and their food plans refer to
    // this key.
    const qint64 nutrioId = nutrio->Id();
    // One row per wallet member. The day counts are relative to now: positive lies ahead, negative
    // is past, and 0 means that no record is made, so 0 cannot stand for a plan ending today.
    struct TWalletSeedMember {
        const char* Name;
        int Status;       // 1 active, 3 suspended
        // Also decides the nutritionist: a row with false gets neither professional.
        bool Trainer;     // the trainer's (else without one)
        int WorkoutEnd;   // days from now of the plan's end; 0: no plan
        // Days from now to the next assessment, by the same rule; the assessment itself is always
        // dated 100 days back.
        int AssessmentNext;
        // Independent of the plan: the row that sets it still has a plan with 30 days left.
        bool NoWorkout;
        bool PTClient;
        int NutPlanEnd;   // the nutritionist's plan
        // Each tag starts with # and ends with a semicolon; an empty text means no tags.
        const char* Tags;
    };
    // The position of a row gives its number n, and from it the code, phone, birthday, weight and
    // Guids. Add new rows at the end, or the later members change identity.
    const TWalletSeedMember kMembers[] = {
        {"Ana Carteira Válida", 1, true, 60, 90, false, true, 60, "#OURO;"},
        {"Bruno Carteira A Expirar", 1, true, 3, 5, false, false, 4, ""},
        {"Carla Carteira Expirada", 1, true, -10, -20, false, false, -12, "#OURO;#NOVO;"},
        {"Duarte Carteira Expirado Antes", 1, true, -60, -90, false, false, -70, ""},
        {"Elsa Carteira Sem Plano", 1, true, 0, 0, false, false, 0, "#NOVO;"},
        {"Fábio Carteira Sem Interesse", 1, true, 30, 30, true, false, 30, ""},
        {"Graça Carteira Sem Professor", 1, false, -5, 0, false, false, 0, ""},
        {"Hugo Carteira Suspenso", 3, true, -15, -15, false, false, -15, ""},
    };
    int n = 0;
    for (const TWalletSeedMember& w : kMembers) {
        ++n;
        auto* m = arena.Make<TMember>();
        m->SetName(QString::fromUtf8(w.Name));
        m->SetEntityTypeId(int(TEntityType::etMember));
        // Row 1 was created 101 days ago and row 8 108 days ago, so the suspended member's
        // subscription starts well before the suspension of 30 days ago.
        m->SetEntityCreatedDate(TDateTime::FromMs(now - qint64(100 + n) * day));
        m->SetMailMechanism(0);
        m->SetClubId(Ref<TClub>(arena, club));
        m->SetEmail(QStringLiteral("carteira%1@exemplo.pt").arg(n));
        // Seven fixed digits and n padded to two, nine in all; from row 100 on the number would
        // grow to ten.
        m->SetCellPhone(QStringLiteral("9661000%1").arg(n, 2, 10, QLatin1Char('0')));
        m->SetDataProcessingAuth(TNullable<qint32>(1));
        // Odd rows agree to marketing and even rows do not, so both answers occur.
        m->SetMarketingPromotionsAuth(TNullable<qint32>(n % 2 == 1 ? 1 : 0));
        m->SetTagNames(QString::fromUtf8(w.Tags));
        // Payment term, payment mechanism and country are taken from the model member, so they
        // point at rows the store already has.
        m->SetPayTermId(like->PayTermId());
        m->SetPayMechId(like->PayMechId());
        m->SetCountryId(like->CountryId());
        m->SetCustomCod(QStringLiteral("W%1").arg(n, 4, 10, QLatin1Char('0')));
        // What the training page and the consultation need of a member.
        m->SetGenderId(TNullable<qint64>(SeedGenderOfName(m->Name())));
        // Row 3 is born on 3 March 1983. The day is n itself, which holds for up to 31 rows.
        m->SetBirthday(TNullable<TDateTime>(TDateTime::FromDate(1980 + n, 3, n)));
        m->SetNoWorkout(w.NoWorkout ? 1 : 0);
        if (w.Trainer) {
            m->SetTrainerId(Ref<TTrainer>(arena, trainer));
            m->SetNutrioId(Ref<TNutrio>(arena, nutrioId));
        }
        // The statuses below are entered by key, so the member has to be saved first.
        const qint64 member = aStore.Save(m);
        // Members since the record was made; the suspended one for a month
        // either side of today. Entered at the calls' clock too.
        QList<TSeedStatus> states{SeedSubscribed(m->EntityCreatedDate().DatePart())};
        if (w.Status == 3) states << SeedSuspended(TDateTime::FromMs(now - 30 * day), TDateTime::FromMs(now + 30 * day));
        // The store's clock is copied, replaced by one fixed at now while the statuses are
        // entered, and put back straight after. The record versions below read aStore.Now() and so
        // use the store's own clock again.
        const std::function<TDateTime()> clock = aStore.Clock();
        aStore.SetClock([now] { return TDateTime::FromMs(now); });
        SeedMemberStates(aStore, member, states);
        aStore.SetClock(clock);
        // With -10 the plan ended ten days ago; with 3 it has three days left. The start is fixed
        // at 120 days ago, so an offset must stay above -120 for the end to follow the start.
        if (w.WorkoutEnd != 0) {
            auto* plan = arena.Make<TWktPMbr>();
            plan->SetTitle(QStringLiteral("Plano da carteira"));
            // The n of the row fills the last twelve digits, and the second group differs by
            // record: 0000 here, 0001 for the assessment, 0002 for the food plan. One member's
            // three records therefore never share a Guid.
            plan->SetGuid(QStringLiteral("{5EED0111-0000-4000-8000-%1}").arg(n, 12, 10, QLatin1Char('0')));
            plan->SetRecVersion(aStore.Now());
            plan->SetWorkoutDate(TDateTime::FromMs(now - 120 * day));
            plan->SetStartValidity(TDateTime::FromMs(now - 120 * day));
            plan->SetEndValidity(TDateTime::FromMs(now + qint64(w.WorkoutEnd) * day));
            plan->SetMemberId(m);
            // The plan names the trainer even where the member has none, as in row 7, whose plan
            // ended five days ago.
            plan->SetTrainerId(Ref<TTrainer>(arena, trainer));
            aStore.Save(plan);
        }
        if (w.AssessmentNext != 0) {
            auto* a = arena.Make<TFAsst>();
            a->SetFitAsstDate(TDateTime::FromMs(now - 100 * day));
            // Must fall after the assessment of 100 days ago; the lowest offset, -90, puts it ten
            // days later.
            a->SetNextFitAsstDate(TDateTime::FromMs(now + qint64(w.AssessmentNext) * day));
            a->SetMemberId(m);
            a->SetTrainerId(Ref<TTrainer>(arena, trainer));
            auto* measures = arena.Make<TFaMeasu>();
            // Row 3 weighs 73, so the weights differ from member to member while the height is the
            // same.
            measures->SetWeight(70 + n);
            measures->SetHeight(1.70);
            a->SetFaMeasuId(measures);
            auto* quest = arena.Make<TFaQuest>();
            quest->SetCreated(TDateTime::FromMs(now - 100 * day));
            quest->SetRecVersion(aStore.Now());
            quest->SetMemberId(m);
            quest->SetTrainerId(Ref<TTrainer>(arena, trainer));
            quest->SetFitnessLevel(1);
            // The questionnaire is saved on its own before the assessment takes it as its
            // reference.
            aStore.Save(quest);
            a->SetFaQuestId(quest);
            a->SetGuid(QStringLiteral("{5EED0111-0001-4000-8000-%1}").arg(n, 12, 10, QLatin1Char('0')));
            a->SetRecVersion(aStore.Now());
            aStore.Save(a);
        }
        // Same day rule as the training plan. The row without a nutritionist has 0 here, so each
        // food plan belongs to a member who has one.
        if (w.NutPlanEnd != 0) {
            auto* p = arena.Make<TNutPMbr>();
            p->SetTitle(QStringLiteral("Plano alimentar da carteira"));
            p->SetGuid(QStringLiteral("{5EED0111-0002-4000-8000-%1}").arg(n, 12, 10, QLatin1Char('0')));
            p->SetRecVersion(aStore.Now());
            p->SetNutrioId(Ref<TNutrio>(arena, nutrioId));
            p->SetNutriotionPlanDate(TDateTime::FromMs(now - 120 * day));
            p->SetStartValidity(TDateTime::FromMs(now - 120 * day));
            p->SetEndValidity(TDateTime::FromMs(now + qint64(w.NutPlanEnd) * day));
            p->SetMemberId(m);
            aStore.Save(p);
        }
        // A single session, scheduled seven days ago and tied to the member, is what the flag
        // adds; only the first row sets it.
        if (w.PTClient) {
            auto* s = arena.Make<TSessioX>();
            s->SetCreated(TDateTime::FromMs(now - 7 * day));
            s->SetScheduling(TDateTime::FromMs(now - 7 * day));
            s->SetMemberId(m);
            aStore.Save(s);
        }
    }
}
