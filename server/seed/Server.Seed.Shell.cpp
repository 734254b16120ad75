// Logins that show the sign-in's own cases: a manager kept to one club and a
// trainer who must choose a new password at the next sign-in.

#include "DB.Schema.h"
#include "Server.Seed.h"
#include "Server.Store.h"
#include "Sys.VarPermissions.h"
#include "SysEncryptation.h"

// Loads the clubs, orders them by Id, and gives two new people of the first club a login each.
// Each person is saved before the login that points at them, so control runs from person to login
// in a nested call. The manager's login carries a token of the second club as its denied list; the
// trainer's has a null list and the change-password flag set to 1. Both logins share one password
// digest.
VANTOR_SERVER_SEED(Shell) {
    TObjectArena arena;
    QList<TClub*> clubs;
    for (TDBObject* o : aStore.LoadAll(TClub::StaticMeta, arena, QString(), {})) clubs << static_cast<TClub*>(o);
    // Sorting fixes which club is clubs[0], the home of both people, and which is clubs[1], the
    // one denied, whatever order the load gives.
    std::sort(clubs.begin(), clubs.end(), [](const TClub* a, const TClub* b) { return a->Id() < b->Id(); });
    // clubs[1] is read below, so with one club or none neither login is made.
    if (clubs.size() < 2) return;
    const QString digest = TSysEncryptation::MD5(DemoCompanyPassword());

    auto person = [&](TEntity* aEntity, const QString& aName, TEntityType aType) {
        aEntity->SetName(aName);
        aEntity->SetEntityTypeId(int(aType));
        aEntity->SetEntityCreatedDate(aStore.Now());
        aEntity->SetMailMechanism(0);
        aEntity->SetClubId(clubs[0]);
        aStore.Save(aEntity);
        return aEntity;
    };
    auto login = [&](TEntity* aEntity, const QString& aEmail, const QString& aRole, int aChangePassword,
                     const TNullable<QString>& aDeniedClubs) {
        auto* u = arena.Make<TUserX>();
        u->SetUserName(aEmail.section(QLatin1Char('@'), 0, 0));
        u->SetUserEmail(aEmail);
        u->SetUserPassword(digest);
        u->SetUserRole(aRole);
        u->SetChangePasswordNextLogin(aChangePassword);
        u->SetDisabled(0);
        u->SetDeniedClubsUI(aDeniedClubs);
        u->SetEntityId(aEntity);
        aStore.Save(u);
    };
    login(person(arena.Make<TManager>(), QStringLiteral("Gabriela Receção"), TEntityType::etManager),
          QStringLiteral("rececao@demo.vantor"), QStringLiteral("manager"), 0,
          TNullable<QString>(TSysVarPermissions::MakeToken(clubs[1]->Id())));
    login(person(arena.Make<TTrainer>(), QStringLiteral("Isabel Renovação"), TEntityType::etTrainer),
          QStringLiteral("renovar@demo.vantor"), QStringLiteral("trainer"), 1, TNullable<QString>());
}
