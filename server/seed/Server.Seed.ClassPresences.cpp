// The bookings analysis's demo rows, over the classes dashboard's four
// weeks: problems recorded on the refused attempts and on a few bookings,
// the staff login that registered half of them (the others came from the
// app), and guests booked on the guests' party beside those brought by a
// member.

#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include "DB.Schema.h"

using namespace ServerKit;

namespace {

// The classes dashboard seed's own modalities.
const char* const kPresencesSeedClasses =
    "SELECT d.\"Id\" FROM \"DaiCla\" d JOIN \"ClassX\" x ON x.\"Id\" = d.\"ClassXId\" WHERE d.\"Canceled\" = 0 AND d.\"ClassStart\" < ? "
    "AND x.\"Description\" IN ('Ioga', 'Ritmo Latino', 'Aqua Fitness Kids', 'Spin Class', 'Combate Cardio')";

// The party guests are booked on (the bookings' own, made here when missing).
qint64 PresencesGuestParty(TServerStore& aStore) {
    const QString guid = QStringLiteral("{VANTOR-CLASS-GUEST}");
    const qint64 found = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Guid\" = ?"), {guid});
    if (found) return found;
    TObjectArena arena;
    auto* e = arena.Make<TEntity>();
    e->SetName(S("Convidado"));
    e->SetGuid(guid);
    e->SetDisabled(1);
    e->SetEntityCreatedDate(aStore.Now());
    e->SetRecVersion(aStore.Now());
    return aStore.Save(e);
}

}  // namespace

VANTOR_SERVER_SEED(ClassPresences) {
    const qint64 seedDay = aStore.Now().DatePart().AddDays(1).Ms();
    const QList<qint64> classes = AllKeys(aStore, QString::fromLatin1(kPresencesSeedClasses) + QStringLiteral(" ORDER BY d.\"ClassStart\", d.\"Id\""),
                                          {seedDay});
    if (classes.isEmpty()) return;
    QStringList ids;
    for (qint64 id : classes) ids << QString::number(id);
    const QString inClasses = QStringLiteral("\"DaiClaId\" IN (%1)").arg(ids.join(QLatin1Char(',')));

    // Attempts refused for a full class; every third also in debt.
    aStore.Run(QStringLiteral("UPDATE main.\"DaiClaP\" SET \"AvailabilityExceeded\" = 1, \"Unpaid\" = CASE WHEN \"Id\" % 3 = 0 THEN 1 ELSE 0 END "
                              "WHERE %1 AND \"Canceled\" = 0 AND \"ValidTicket\" = 0")
                   .arg(inClasses));
    // A few bookings let through with a remark: late, or a warning of the plan.
    aStore.Run(QStringLiteral("UPDATE main.\"DaiClaP\" SET \"ToleranceExceeded\" = 1 WHERE %1 AND \"Canceled\" = 0 AND \"ValidTicket\" <> 0 "
                              "AND \"Id\" % 23 = 0")
                   .arg(inClasses));
    aStore.Run(QStringLiteral("UPDATE main.\"DaiClaP\" SET \"Warning\" = 1, \"OutOfSchedule\" = 1 WHERE %1 AND \"Canceled\" = 0 AND \"ValidTicket\" <> 0 "
                              "AND \"Id\" % 29 = 0")
                   .arg(inClasses));
    // Half registered at the desk by the first staff login, the rest from the app.
    const qint64 login = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"Disabled\" = 0 ORDER BY \"Id\" LIMIT 1"));
    if (login > 0)
        aStore.Run(QStringLiteral("UPDATE main.\"DaiClaP\" SET \"UserXId\" = ? WHERE %1 AND \"Id\" % 2 = 0").arg(inClasses), {login});

    // Guests booked on the guests' party, two a class, in the last classes held with places.
    const qint64 party = PresencesGuestParty(aStore);
    const char* const guests[] = {"Ana Convidada", "Joana Visitante", "Carlos Amigo"};
    TObjectArena arena;
    int n = 0;
    for (int c = int(classes.size()) - 1; c >= 0 && n < 3; --c) {
        const qint64 start = FirstKey(aStore, QStringLiteral("SELECT \"ClassStart\" FROM \"DaiCla\" WHERE \"Id\" = ?"), {classes[c]});
        for (int g = 0; g < 2 && n < 3; ++g, ++n) {
            // A guest takes a place as any booking does: none past the class's.
            if (!SeedBookingFits(aStore, classes[c], 0)) break;
            auto* p = arena.Make<TDaiClaP>();
            p->SetTicketDate(TDateTime::FromMs(start).AddDays(-1).AddMinutes(n * 7));
            p->SetValidTicket(1);
            p->SetCanceled(0);
            p->SetConfirmedTicket(n == 0 ? int(TConfirmedTicket::ctkStaff) : int(TConfirmedTicket::ctkNotConfirmed));
            p->SetNeedConfirmation(0);
            p->SetMemberScoreSubmitted(0);
            p->SetGuestName(S(guests[n]));
            p->SetEntityId(Ref<TEntity>(arena, party));
            p->SetDaiClaId(Ref<TDaiCla>(arena, classes[c]));
            if (login > 0) p->SetUserXId(Ref<TUserX>(arena, login));
            p->SetRecVersion(aStore.Now());
            aStore.Save(p);
        }
    }
}
