// The member notes of the dashboard lists, in the seed's week: every kind of
// note (internal, phone, SMS, e-mail, in person, pending product, missing
// documents) by two writers, and blocks of entries and of class bookings,
// some in force (dated today or before) and some still to come, a few notes
// of the week before. The customers' pending documents come from the
// document history and the settlements seeded before; the suppliers' are
// made here, due and not yet due. Pending products of several members and
// products in both clubs (one already delivered); the recurring discounts,
// billing holders, class presences and receipts are the billing, schedules
// and document history seeds'.

#include "Server.Seed.h"
#include "Server.AreaKit.h"
#include "Server.Store.h"

#include "DB.Schema.h"
#include "Server.Settlement.h"

using namespace ServerKit;

VANTOR_SERVER_SEED(DashboardLists) {
    // Only in the demo company: the suites' small company counts its notes.
    if (aStore.Count(TMember::StaticMeta) < 100) return;
    TObjectArena arena;
    const QList<qint64> members = AllKeys(aStore, QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m WHERE m.\"MemberStatusId\" = 1 "
                                                                 "ORDER BY m.\"Id\" LIMIT 12"));
    const QList<qint64> users = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"EntityId\" IS NOT NULL ORDER BY \"Id\" LIMIT 2"));
    const qint64 club = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\""));
    if (members.size() < 8 || club == 0) return;

    const TDateTime now = aStore.Now();
    const QDate today = now.Date();
    const TDateTime monday = TDateTime::FromDate(today.addDays(1 - today.dayOfWeek()));
    auto writer = [&](int aIndex) -> qint64 { return users.isEmpty() ? 0 : users[aIndex % users.size()]; };
    auto ownerOf = [&](qint64 aUser) {
        return aUser ? FirstKey(aStore, QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"Id\" = ?"), {aUser}) : 0;
    };
    auto fill = [&](TNotify* n, qint64 aMember, int aType, int aAction, const TDateTime& aCreated, const TDateTime& aDate,
                    const QString& aText, int aWriter) {
        n->SetNotifTpId(aType);
        n->SetStNotifId(int(TStNotif::stnRead));
        n->SetNotifyDate(aDate);
        n->SetCreated(aCreated);
        n->SetDescription(aText);
        n->SetEntityActionId(aAction);
        n->SetPush(0);
        n->SetCustomized(0);
        n->SetRecVersion(now);
        n->SetEntityId(Ref<TEntity>(arena, aMember));
        const qint64 user = writer(aWriter);
        if (user) n->SetUserXId(Ref<TUserX>(arena, user));
        if (const qint64 owner = ownerOf(user)) n->SetEntityIdOw(Ref<TEntity>(arena, owner));
        n->SetClubId(Ref<TClub>(arena, club));
        Saved(aStore, n);
    };
    struct TSeedNote {
        int Member;
        int Action;   // TEntityAction
        int Day;      // from Monday of the week before the seed's
        const char* Text;
    };
    const TSeedNote notes[] = {
        {0, 5, 0, "Pediu para mudar de horário"},
        {1, 3, 0, "Ligou a perguntar pelas aulas de pilates"},
        {2, 1, 1, "SMS de boas-vindas enviado"},
        {3, 2, 1, "Enviado o regulamento por email"},
        {4, 4, 2, "Veio à receção tratar da renovação"},
        {5, 6, 2, "Toalha por levantar"},
        {6, 7, 3, "Falta o atestado médico"},
        {7, 5, 4, "Prefere ser contactado ao fim do dia"},
        {0, 3, 5, "Confirmou a presença na avaliação"},
        {1, 5, -3, "Nota da semana anterior"},
    };
    int i = 0;
    // The week's notes are those of the seven days up to the seed's (its
    // Monday morning has none yet), the week before's a week earlier.
    for (const TSeedNote& s : notes) {
        const TDateTime created = monday.AddDays(s.Day - 7).AddHours(10 + s.Day);
        fill(arena.Make<TNotify>(), members[s.Member % members.size()], 1, s.Action, created, created, S(s.Text), i++);
    }
    // Blocks: in force since earlier in the week or today, and still to come.
    struct TSeedBlock {
        int Member;
        bool Classes;  // bookings (10), else entries (5)
        int DayFromToday;
        const char* Text;
    };
    const TSeedBlock blocks[] = {
        {2, false, -2, "Entradas bloqueadas: quota em atraso"},
        {3, false, 0, "Entradas bloqueadas até regularizar"},
        {4, false, 2, "Bloqueio de entradas agendado"},
        {5, true, -1, "Reservas de aulas bloqueadas"},
        {6, true, 0, "Reservas bloqueadas por faltas"},
        {7, true, 3, "Bloqueio de reservas agendado"},
    };
    for (const TSeedBlock& b : blocks) {
        const TDateTime created = TDateTime::FromDate(today).AddDays(qMin(0, b.DayFromToday)).AddHours(9);
        const TDateTime date = TDateTime::FromDate(today).AddDays(b.DayFromToday).AddHours(8);
        TNotify* n = b.Classes ? static_cast<TNotify*>(arena.Make<TNotSchC>()) : static_cast<TNotify*>(arena.Make<TNotAcc>());
        if (auto* sc = dynamic_cast<TNotSchC*>(n)) sc->SetEndNotify(date.AddDays(7));
        if (auto* ac = dynamic_cast<TNotAcc*>(n)) ac->SetEndNotify(date.AddDays(7));
        fill(n, members[b.Member % members.size()], b.Classes ? 10 : 5, 5, created, date, S(b.Text), i++);
    }

    // Products still to deliver, this year, in both clubs; one delivered.
    const QList<qint64> clubs = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\" LIMIT 2"));
    const QList<qint64> products =
        AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"Id\" IN (SELECT \"Id\" FROM \"OthProd\") "
                                       "AND \"Enabled\" = 1 ORDER BY \"ProductCode\" LIMIT 4"));
    if (!products.isEmpty() && !users.isEmpty()) {
        struct TSeedPending {
            int Member, Product, Club;
            double Quantity, Price;
            int DaysAgo, Status;
        };
        const TSeedPending pending[] = {{4, 0, 0, 2, 3.5, 4, 0},  {4, 1, 0, 1, 12.9, 11, 0}, {5, 2, 0, 3, 2.5, 6, 0},
                                        {6, 3, 1, 1, 19.99, 2, 0}, {7, 0, 1, 5, 1.25, 8, 0}, {7, 2, 1, 2, 4.75, 5, 1}};
        int k = 0;
        for (const TSeedPending& p : pending) {
            auto* row = arena.Make<TPenProd>();
            row->SetQuantity(p.Quantity);
            row->SetUnitPrice(p.Price);
            row->SetPenProdStatusId(p.Status);
            row->SetDeliveryDate(TDateTime::FromDate(today).AddDays(-p.DaysAgo).AddHours(11));
            row->SetGuid(QStringLiteral("{DA5B0A2D-1000-4000-8000-%1}").arg(++k, 12, 10, QLatin1Char('0')));
            row->SetRecVersion(now);
            row->SetUserXId(Ref<TUserX>(arena, users[0]));
            row->SetMemberId(Ref<TMember>(arena, members[p.Member % members.size()]));
            row->SetOthProdId(Ref<TOthProd>(arena, products[p.Product % products.size()]));
            row->SetClubId(Ref<TClub>(arena, clubs[p.Club % clubs.size()]));
            aStore.Save(row);
        }
    }

    // Class presences of the month with the plan that gave them access: a
    // paid quota of a plan of classes for members present without one.
    const qint64 plan = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"PerProd\" ORDER BY COALESCE(\"ClassTicketNr\", 0) DESC, \"Id\""));
    if (plan > 0) {
        const TDateTime monthStart = TDateTime::FromDate(QDate(today.year(), today.month(), 1));
        const TDateTime monthEnd = TDateTime::FromDate(QDate(today.year(), today.month(), 1).addMonths(1).addDays(-1));
        const QList<qint64> present = AllKeys(
            aStore,
            QStringLiteral("SELECT DISTINCT p.\"EntityId\" FROM \"DaiClaP\" p JOIN \"DaiCla\" d ON d.\"Id\" = p.\"DaiClaId\" "
                           "JOIN \"Member\" m ON m.\"Id\" = p.\"EntityId\" WHERE p.\"Canceled\" = 0 AND p.\"ConfirmedTicket\" IN (2, 3) "
                           "AND d.\"ClassStart\" >= ? AND d.\"ClassStart\" < ? AND NOT EXISTS (SELECT 1 FROM \"PerPay\" q "
                           "WHERE q.\"MemberId\" = p.\"EntityId\" AND q.\"PerProdId\" IS NOT NULL AND q.\"PPStateId\" <> 4 "
                           "AND q.\"BeginDate\" <= d.\"ClassStart\" AND q.\"EndDate\" + 86400000 > d.\"ClassStart\")"),
            {monthStart.Ms(), monthEnd.AddDays(1).Ms()});
        const double price = FirstKey(aStore, QStringLiteral("SELECT CAST(ROUND(\"SalePrice\" * 100) AS INTEGER) FROM \"Product\" WHERE \"Id\" = ?"),
                                      {plan}) / 100.0;
        for (qint64 member : present) {
            auto* q = arena.Make<TPerPay>();
            q->SetBeginDate(monthStart);
            q->SetEndDate(monthEnd);
            q->SetPPStateId(int(TPPState::ppsPaid));
            q->SetDebit(price);
            q->SetCredit(price);
            q->SetRemarks(S("Aulas do mês"));
            // The month's plan, not renewed: this is its last quota.
            q->SetEnt_ProId(Ref<TEnt_Pro>(arena, SeedPlanRecord(aStore, member, plan, monthStart.Date(), monthEnd.Date())));
            q->SetEndOfAgreement(1);
            q->SetRecVersion(now);
            q->SetMemberId(Ref<TMember>(arena, member));
            q->SetEntityId(Ref<TEntity>(arena, member));
            q->SetPerProdId(Ref<TPerProd>(arena, plan));
            q->SetProductId(Ref<TProduct>(arena, plan));
            aStore.Save(q);
        }
    }

    // Suppliers' invoices not paid: one already due, one due next month.
    const qint64 series = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = 'C1'"));
    const QList<qint64> suppliers = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"Supplie\" ORDER BY \"Id\" LIMIT 2"));
    if (series <= 0) return;
    int serial = 0;
    for (qint64 supplier : suppliers)
        for (int due : {-6, 25}) {
            ServerSettlement::TSaleRequest r;
            r.TypeCode = QStringLiteral("VFT");
            r.DocSctId = series;
            r.EntityId = supplier;
            r.UserXId = writer(0);
            r.DueDays = due;
            r.Guid = QStringLiteral("{DA5B0A2D-0000-4000-8000-%1}").arg(++serial, 12, 10, QLatin1Char('0'));
            ServerSettlement::TSaleLine l;
            l.Description = due < 0 ? S("Material de limpeza") : S("Manutenção de equipamentos");
            l.UnitPriceWithTax = due < 0 ? 184.5 : 369.0;
            r.Lines << l;
            ServerSettlement::IssueSale(aStore, r);
        }
}
