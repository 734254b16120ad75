// Demo data of the PT sessions tab and list: three trainers of their own
// ("Ana Maria Silva", "Rui", "Carlos Mendes") with members of their own
// (code series PTS), most of them with a PT pack begun over the fourteen
// months up to the seed's day and some given up; monthly quotas paid and
// unpaid, with and without discounts, the other club's pack (with customer
// discount) for members of a discount group; sessions in every state (given,
// cancelled, to schedule, booked ahead, booked and not yet confirmed), a few
// without trainer and a few without quota. The other club's pack gives the
// customer discount (members of the discount group pay less per session). Some members of each trainer
// have no PT at all (the penetration rate).

#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include <algorithm>

using namespace ServerKit;

namespace {

// Builds trainers and members by cloning existing rows, then gives most members a PT pack with
// monthly quotas, sessions and calendar events. A clone takes one new key and uses it in every
// table listed, since the tables of an entity share their Id; columns without a value given are
// copied from the source. Each level is saved before the next, because pack, quota, session and
// event refer to each other by key. Remainders of the member index and of a running session number
// choose every state, so the same day gives the same picture.
qint64 PTSeedClone(TServerStore& aStore, const QStringList& aTables, qint64 aFrom, const QHash<QString, QHash<QString, QVariant>>& aValues,
                   const TClassMeta& aSequence) {
    const qint64 id = aStore.NextKey(aSequence);
    for (const QString& t : aTables) CloneRow(aStore, t, aFrom, id, aValues.value(t));
    return id;
}

}  // namespace

VANTOR_SERVER_SEED(PTSessions) {
    const TDateTime now = aStore.Now();
    const QDate today = now.Date();
    const TDateTime day = now.DatePart();
    // This member is the template for all the new ones, and its club is the club of everything
    // cloned here.
    const qint64 sourceMember = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00003'"));
    const qint64 sourceTrainer = FirstKey(aStore, QStringLiteral("SELECT t.\"Id\" FROM \"Trainer\" t ORDER BY t.\"Id\" LIMIT 1"));
    const qint64 club = FirstKey(aStore, QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?"), {sourceMember});
    const qint64 pack = FirstKey(aStore, QStringLiteral("SELECT pp.\"Id\" FROM \"PerProd\" pp JOIN \"Product\" p ON p.\"Id\" = pp.\"Id\" "
                                                        "WHERE pp.\"PackSessionNr\" > 0 AND p.\"ClubId\" = ? ORDER BY pp.\"Id\" LIMIT 1"),
                                 {club});
    const qint64 user = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1"));
    // Not part of the check below: without an event type the sessions are still made, but none
    // gets a calendar event.
    const qint64 ptType = FirstKey(aStore, QStringLiteral("SELECT MIN(\"Id\") FROM \"EventTp\" WHERE \"EventCategoryId\" = 9 AND \"Enabled\" = 1"));
    // Nothing has been written yet at this point, so leaving here, or at the check for the second
    // pack, changes no data.
    if (sourceMember == 0 || sourceTrainer == 0 || club == 0 || pack == 0) return;

    // The other club's pack of 10 gives the customer discount (the catalogue keeps its count of plans).
    const qint64 packDiscount = FirstKey(aStore, QStringLiteral("SELECT pp.\"Id\" FROM \"PerProd\" pp JOIN \"Product\" p ON p.\"Id\" = pp.\"Id\" "
                                                                "WHERE pp.\"PackSessionNr\" > 0 AND pp.\"Id\" <> ? ORDER BY pp.\"Id\" LIMIT 1"),
                                         {pack});
    if (packDiscount == 0) return;
    // Marks the product itself, so the discount holds for everyone on that pack and not only for
    // the members made here.
    aStore.Run(QStringLiteral("UPDATE main.\"Product\" SET \"CustomerDiscount\" = 1 WHERE \"Id\" = ?"), {packDiscount}).finish();
    qint64 discountGroup = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Discoun\" WHERE \"Description\" = ?"), {S("PT Família 10%")});
    TObjectArena arena;
    // A group of this description is used again if it exists; otherwise Save gives the key of the
    // new one.
    if (discountGroup == 0) {
        auto* d = arena.Make<TDiscoun>();
        d->SetDescription(S("PT Família 10%"));
        d->SetDiscountPerc(10);
        d->SetEnabled(1);
        d->SetRecVersion(now);
        d->SetSingleDiscount(0);
        d->SetDiscountValue(0);
        d->SetMinActiveMembers(0);
        discountGroup = aStore.Save(d);
    }

    const char* const trainerNames[] = {"Ana Maria Silva", "Rui", "Carlos Mendes"};
    QList<qint64> trainers;
    for (const char* name : trainerNames)
        trainers << PTSeedClone(aStore, {QStringLiteral("Entity"), QStringLiteral("Trainer")}, sourceTrainer,
                                {{QStringLiteral("Entity"),
                                  {{QStringLiteral("Name"), S(name)}, {QStringLiteral("Email"), QVariant()}, {QStringLiteral("Guid"), QVariant()},
                                   {QStringLiteral("EntityPhotoId"), QVariant()}, {QStringLiteral("EntityPhotoIdTN"), QVariant()},
                                   {QStringLiteral("AddressIdBi"), QVariant()}, {QStringLiteral("AddressIdST"), QVariant()},
                                   {QStringLiteral("ClubId"), club}}},
                                 {QStringLiteral("Trainer"), {{QStringLiteral("PhotoId"), QVariant()}}}},
                                TEntity::StaticMeta);

    const char* const memberNames[] = {"Beatriz Lopes", "Duarte Nunes", "Filipa Rocha", "Gonçalo Pires", "Helena Matos", "Ivo Correia",
                                       "Joana Faria", "Luís Teixeira", "Marta Cardoso", "Nuno Ribeiro", "Olga Pinto", "Paulo Sousa",
                                       "Rita Vaz", "Sérgio Lima", "Teresa Moura", "Vasco Reis", "Xavier Gomes", "Zélia Costa",
                                       "Álvaro Dinis", "Carla Alves"};
    // Taken from the array, so a name can be added there alone; but the rule for trainers below
    // counts on 18 members having one.
    const int memberCount = int(sizeof(memberNames) / sizeof(memberNames[0]));
    // Books one session in the calendar and returns the key of the event. The member is set twice,
    // as member and as entity, and the trainer is the owner. The session must be saved already, as
    // its key is stored here.
    auto event = [&](qint64 aMember, qint64 aTrainer, qint64 aSession, TDateTime aStart, int aMinutes) {
        auto* e = arena.Make<TEvent>();
        e->SetTitle(S("Sessão PT"));
        e->SetStartEvent(aStart);
        e->SetEndEvent(aStart.AddMinutes(aMinutes));
        e->SetDuration(aMinutes);
        e->SetEventVersion(1);
        e->SetClubId(Ref<TClub>(arena, club));
        e->SetMemberId(Ref<TMember>(arena, aMember));
        e->SetEntityIdRB(Ref<TEntity>(arena, aMember));
        e->SetEntityIdOw(Ref<TEntity>(arena, aTrainer));
        e->SetEventTpId(Ref<TEventTp>(arena, ptType));
        e->SetSessioXId(Ref<TSessioX>(arena, aSession));
        e->SetUserXId(Ref<TUserX>(arena, user));
        e->SetCreated(now);
        e->SetRecVersion(now);
        return aStore.Save(e);
    };

    // Runs on over all quotas and members and never starts again, so that hours and states do not
    // repeat in each month. Adding a member or a session in the middle shifts the states of all
    // later ones.
    int sessionNo = 0;
    for (int n = 0; n < memberCount; ++n) {
        // Six members per trainer, the last two of no trainer.
        const qint64 trainer = n < 18 ? trainers.at(n / 6) : 0;
        // The first four of each trainer's six members have PT, and so do the two without trainer:
        // 14 of the 20.
        const bool withPT = n >= 18 || n % 6 < 4;
        // Holds for members 1, 6, 11 and 16, but 11 and 16 have no PT, so only 1 and 6 take the
        // discount pack.
        const bool discounted = n % 5 == 1;
        const qint64 member = PTSeedClone(
            aStore, {QStringLiteral("Entity"), QStringLiteral("EntDoc"), QStringLiteral("Custom"), QStringLiteral("Member")}, sourceMember,
            {{QStringLiteral("Entity"),
              {{QStringLiteral("Name"), S(memberNames[n])},
               {QStringLiteral("Email"), QStringLiteral("pts%1@exemplo.pt").arg(n + 1)},
               {QStringLiteral("CellPhone"), QStringLiteral("91%1").arg(7000000 + n * 1371, 7, 10, QLatin1Char('0'))},
               {QStringLiteral("Guid"), QVariant()}, {QStringLiteral("EntityPhotoId"), QVariant()},
               {QStringLiteral("EntityPhotoIdTN"), QVariant()}, {QStringLiteral("AddressIdBi"), QVariant()},
               {QStringLiteral("AddressIdST"), QVariant()}, {QStringLiteral("TagNames"), QVariant()},
               {QStringLiteral("MarketingPromotionsAuth"), n % 3 == 0 ? QVariant() : QVariant(1)}, {QStringLiteral("ClubId"), club}}},
             {QStringLiteral("EntDoc"),
              {{QStringLiteral("TaxPayerNumber"), QVariant()}, {QStringLiteral("IBAN"), QVariant()},
               {QStringLiteral("MandateIdentification"), QVariant()}, {QStringLiteral("DiscounId"), discounted ? QVariant(discountGroup) : QVariant()}}},
             {QStringLiteral("Custom"), {{QStringLiteral("CustomCod"), QStringLiteral("PTS%1").arg(n + 1, 3, 10, QLatin1Char('0'))}}},
             {QStringLiteral("Member"),
              {{QStringLiteral("TrainerId"), trainer > 0 ? QVariant(trainer) : QVariant()},
               {QStringLiteral("GenderId"), SeedGenderOfName(S(memberNames[n]))},
               {QStringLiteral("MemberStatusId"), 0}, {QStringLiteral("IdentityCard"), QVariant()},
               {QStringLiteral("PhotoId"), QVariant()}, {QStringLiteral("PhotoIdTN"), QVariant()}, {QStringLiteral("ProspecId"), QVariant()}}}},
            TEntity::StaticMeta);
        // Members since before their packs; every seventh cancelled of late,
        // as the server cancels one: after its pack, which the cancel ends.
        SeedMemberStates(aStore, member, {SeedSubscribed(TDateTime::FromDate(QDate(today.year(), today.month(), 1).addMonths(-14)))});
        // True for members 6 and 13, who leave 16 and 23 days before the seed's day.
        const bool leaves = n % 7 == 6;
        // Kept as a function to be called at the end of the member's turn: the cancel must find
        // the pack already saved in order to end it. Each way out of the loop body has to call it.
        const auto leave = [&] {
            if (leaves) SeedMemberStates(aStore, member, {SeedCancelled(TDateTime::FromDate(today.addDays(-10 - n)))});
        };
        if (!withPT) {
            leave();
            continue;
        }

        // The pack began between 13 months and this month; a few were given up.
        const qint64 plan = discounted ? packDiscount : pack;
        const double price = 250.0;
        const int packSessions = 10;
        const int minutes = discounted ? 45 : 60;
        // Member 3 starts 12 months before this month, on the 4th. The day lies between the 1st
        // and the 9th, which every month has, so adding months later never moves it.
        const QDate start = QDate(today.year(), today.month(), 1).addMonths(-13 + (n * 5) % 14).addDays(n % 9);
        // Giving up needs at least two months of pack, so that some quotas exist before the end.
        const bool dropped = n % 4 == 3 && start.addMonths(2) <= today;
        // Two to four months and three days after the start. This can still lie ahead: member 19
        // starts two months back and would give up after three, so the date is compared with today
        // again below, and that pack stays running.
        const QDate cancelled = dropped ? start.addMonths(2 + n % 3).addDays(3) : QDate();
        auto* ep = arena.Make<TEnt_Pro>();
        ep->SetStartOfAgreement(TDateTime::FromDate(start));
        ep->SetCreatedIn(TDateTime::FromDate(start));
        // The key of the member is unique and each member has at most one pack here, so the GUID
        // is unique too.
        ep->SetGuid(QStringLiteral("{5EED0970-0000-4000-8000-%1}").arg(member, 12, 10, QLatin1Char('0')));
        if (dropped && cancelled <= today) {
            ep->SetCanceled(1);
            ep->SetCanceledIn(TDateTime::FromDate(cancelled));
            ep->SetEndOfAgreement(TDateTime::FromDate(cancelled));
            ep->SetUserXIdCa(Ref<TUserX>(arena, user));
        }
        ep->SetRecVersion(now);
        ep->SetExcludedDirectDebit(0);
        ep->SetMemberId(Ref<TMember>(arena, member));
        // Entity and member are the same person under one key, so the same value serves both
        // links; product and pack work likewise.
        ep->SetEntityId(Ref<TEntity>(arena, member));
        ep->SetPerProdId(Ref<TPerProd>(arena, plan));
        ep->SetProductId(Ref<TProduct>(arena, plan));
        ep->SetUserXIdCr(Ref<TUserX>(arena, user));
        const qint64 entPro = aStore.Save(ep);
        // Quotas are launched up to the day of giving up, or up to today for a running pack.
        const QDate last = dropped && cancelled <= today ? cancelled : today;

        int month = 0;
        // One quota a month, the last one beginning on or before the final day. The counter month
        // serves only to vary payment and discounts.
        for (QDate begin = start; begin <= last; begin = begin.addMonths(1), ++month) {
            // The quota whose month has not ended yet. It is always unpaid, and its second session
            // is treated apart below.
            const bool current = begin.addMonths(1) > today;
            // Besides the current quota, a third one (month 2, 6, 10) stays unpaid if it began
            // less than three months ago. In a pack begun a little over three months ago, months 0
            // and 1 are paid, 2 and 3 are not. Older debts do not occur.
            const bool paid = !current && !(month % 4 == 2 && begin.addMonths(3) > today);
            auto* q = arena.Make<TPerPay>();
            q->SetBeginDate(TDateTime::FromDate(begin));
            q->SetEndDate(TDateTime::FromDate(begin.addMonths(1).addDays(-1)));
            q->SetPPStateId(paid ? int(TPPState::ppsPaid) : int(TPPState::ppsUnpaid));
            // The two discounts follow different remainders, so a quota can have none, one or
            // both. Both meet when n + month is a multiple of 12: a paid quota then credits 250 -
            // 20 - 30 = 200.
            const double perPay = (n + month) % 3 == 0 ? 20.0 : 0.0;
            const double discount = (n + month) % 4 == 0 ? 30.0 : 0.0;
            q->SetDebit(price);
            q->SetDiscountPerPay(perPay);
            q->SetDiscount(discount);
            // Price less both discounts when paid, zero otherwise; the debit stays at the full
            // price in either case.
            q->SetCredit(paid ? price - perPay - discount : 0);
            if (paid) {
                q->SetChanged(std::min(TDateTime::FromDate(begin.addDays(1)), now));
                q->SetUserXId(Ref<TUserX>(arena, user));
            }
            q->SetRecVersion(now);
            q->SetEndOfAgreement(0);
            q->SetExcludedDirectDebit(0);
            q->SetEnt_ProId(Ref<TEnt_Pro>(arena, entPro));
            q->SetEntityId(Ref<TEntity>(arena, member));
            q->SetMemberId(Ref<TMember>(arena, member));
            q->SetProductId(Ref<TProduct>(arena, plan));
            q->SetPerProdId(Ref<TPerProd>(arena, plan));
            if (trainer > 0) q->SetTrainerId(Ref<TTrainer>(arena, trainer));
            // Saved before its sessions, which need this key.
            const qint64 quota = aStore.Save(q);

            // Four sessions of the quota's pack a month.
            for (int k = 0; k < 4 && k < packSessions; ++k, ++sessionNo) {
                // Sessions fall 3, 9, 15 and 21 days after the quota begins, so they stay inside
                // its month, at full hours from 8:00 to 17:00. Session number 12, if third in its
                // quota, is on day 15 at 10:00.
                const TDateTime at = TDateTime::FromDate(begin).AddDays(3 + k * 6).AddHours(8 + (sessionNo % 10));
                auto* s = arena.Make<TSessioX>();
                s->SetCreated(TDateTime::FromDate(begin));
                s->SetScheduling(TDateTime::FromDate(begin));
                s->SetSessionTime(minutes);
                s->SetMemberId(Ref<TMember>(arena, member));
                s->SetPerPayId(Ref<TPerPay>(arena, quota));
                // One session in eleven was nobody's.
                const qint64 owner = sessionNo % 11 == 5 ? 0 : trainer;
                // The owner stays unset for the sessions of nobody and for all those of the two
                // members without trainer.
                if (owner > 0) s->SetEntityIdOw(Ref<TEntity>(arena, owner));
                s->SetRecVersion(now);
                qint64 status = qint64(TSessioXStatus::ssOpen);
                bool booked = false;
                // The limit is midnight, so a session of today counts as ahead even if its hour
                // has passed. Among past ones the cancelled are chosen first: numbers 4, 13 and 22
                // are cancelled and get no event, while 7 and 20 are booked but stay open. A done
                // session is also booked, so it has its event.
                if (at < day) {
                    // The past: given, some cancelled, a few booked and never confirmed.
                    if (sessionNo % 9 == 4) status = qint64(TSessioXStatus::ssCanceled);
                    else if (sessionNo % 13 == 7 || (current && k == 1)) booked = true;
                    else status = qint64(TSessioXStatus::ssDone), booked = true;
                } else {
                    // Ahead: booked or still to book.
                    booked = k % 2 == 0;
                }
                s->SetSessioXStatusId(status);
                if (status == qint64(TSessioXStatus::ssDone)) {
                    // Done when the session ends, not when it starts.
                    s->SetDoneDate(at.AddMinutes(minutes));
                    s->SetUserXId(Ref<TUserX>(arena, user));
                }
                const qint64 session = aStore.Save(s);
                if (booked && ptType > 0) {
                    // An event is given an owner even when the session has none; the first trainer
                    // stands in.
                    const qint64 e = event(member, owner > 0 ? owner : trainers.first(), session, at, minutes);
                    // Session and event point to each other, and neither key exists before its row
                    // is saved. So the session is saved first, then the event with the session's
                    // key, and the link back is written last.
                    aStore.Run(QStringLiteral("UPDATE main.\"SessioX\" SET \"EventId\" = ? WHERE \"Id\" = ?"), {e, session}).finish();
                }
            }
        }
        // After the pack, its quotas and sessions, for the reason given where it is defined.
        leave();
    }

    // Sessions without quota: given as a courtesy, and one still to book.
    const QList<qint64> courtesy = AllKeys(
        aStore, QStringLiteral("SELECT c.\"Id\" FROM \"Custom\" c WHERE c.\"CustomCod\" IN ('PTS001', 'PTS008', 'PTS013') ORDER BY c.\"CustomCod\""));
    // The codes come in order and belong to members of the first, second and third trainer, so
    // index i picks each member's own trainer. A fourth code would run past the list of trainers.
    for (int i = 0; i < courtesy.size(); ++i) {
        auto* s = arena.Make<TSessioX>();
        // The three are created 3, 12 and 21 days ago.
        const TDateTime created = day.AddDays(-3 - i * 9);
        s->SetCreated(created);
        s->SetScheduling(created);
        s->SetSessionTime(30);
        s->SetMemberId(Ref<TMember>(arena, courtesy[i]));
        s->SetEntityIdOw(Ref<TEntity>(arena, trainers.at(i)));
        s->SetRemarks(S("Sessão de cortesia"));
        s->SetRecVersion(now);
        // The third one, of PTS013, is the one still to book; the other two are done at 18:00 on
        // the day they were created.
        s->SetSessioXStatusId(i == 2 ? qint64(TSessioXStatus::ssOpen) : qint64(TSessioXStatus::ssDone));
        if (i != 2) {
            s->SetDoneDate(created.AddHours(18));
            s->SetUserXId(Ref<TUserX>(arena, user));
        }
        aStore.Save(s);
    }
}
