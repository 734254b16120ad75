// Logins of every kind of person and the sign-in attempts of the last days:
// a cleaner's login, a second (never used) login of the trainer, stored
// permission lists for the salesman and the trainer who is a manager, and
// attempts of every result, from several applications, systems and versions
// (one without version data).

#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Server.Seed.h"
#include "Server.Store.h"
#include "Sys.VarPermissions.h"
#include "SysEncryptation.h"

#include <QSqlQuery>

namespace {

qint64 StaffSeedUserId(TServerStore& aStore, const char* aEmail) {
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {QString::fromUtf8(aEmail)});
    const qint64 id = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return id;
}

struct TStaffSeedAttempt {
    const char* Email;
    TULoginMessage Kind;
    TModuleId Module;
    const char* OS;      // nullptr: the client sent no version data
    int Platform;        // 0 Windows, 1 macOS, 2 iOS, 3 Android
    int Architecture;
    int OSMajor, OSMinor, OSBuild;
    int Major, Minor, ReleaseX;
};

const TStaffSeedAttempt kStaffSeedAttempts[] = {
    {"gestor@demo.vantor", TULoginMessage::ulmAuthOK, TModuleId::R7XVantor, "Windows", 0, 1, 10, 0, 19045, 4, 1, 161},
    {"gestor@demo.vantor", TULoginMessage::ulmWrongUserOrPass, TModuleId::R7XVantor, "Windows", 0, 1, 10, 0, 19045, 4, 1, 161},
    {"treinador@demo.vantor", TULoginMessage::ulmAuthOK, TModuleId::TovuTrainer, "Android", 3, 3, 14, 0, 0, 2, 3, 12},
    {"treinador@demo.vantor", TULoginMessage::ulmAuthOK, TModuleId::R7XVantor, "Windows", 0, 1, 11, 0, 22631, 4, 1, 20},
    {"coordenador@demo.vantor", TULoginMessage::ulmAuthOK, TModuleId::R7XVantor, "macOS", 1, 3, 14, 5, 0, 4, 1, 161},
    {"nutricionista@demo.vantor", TULoginMessage::ulmAuthOK, TModuleId::R7XVantor, "Windows", 0, 0, 10, 0, 19044, 4, 0, 98},
    {"comercial@demo.vantor", TULoginMessage::ulmAuthOK, TModuleId::R7XVantor, "Windows", 0, 1, 10, 0, 19045, 4, 1, 161},
    {"inativo@demo.vantor", TULoginMessage::ulmUserDisabled, TModuleId::R7XVantor, "Windows", 0, 1, 10, 0, 19045, 4, 1, 161},
    {"socio@demo.vantor", TULoginMessage::ulmAuthOK, TModuleId::TovuMember, "iOS", 2, 3, 17, 4, 0, 3, 0, 7},
    {"socio@demo.vantor", TULoginMessage::ulmInvalidClassType, TModuleId::R7XVantor, "Windows", 0, 1, 10, 0, 19045, 4, 1, 161},
    {"socio.devedor@demo.vantor", TULoginMessage::ulmUnpaidMember, TModuleId::TovuMember, "Android", 3, 2, 12, 0, 0, 3, 0, 7},
    {"socio.termos@demo.vantor", TULoginMessage::ulmInvalidUserTermAndConditions, TModuleId::TovuMember, "iOS", 2, 3, 16, 7, 0, 3, 0, 5},
    {"treinador@demo.vantor", TULoginMessage::ulmInvalidClassTypeMember, TModuleId::TovuMember, "Android", 3, 3, 13, 0, 0, 3, 0, 7},
    {"limpeza@demo.vantor", TULoginMessage::ulmInvalidClassTypeStaff, TModuleId::TovuTrainer, "Android", 3, 3, 13, 0, 0, 2, 3, 12},
    {"socio@demo.vantor", TULoginMessage::ulmInvalidClassTypeTrainer, TModuleId::TovuTrainer, "iOS", 2, 3, 17, 4, 0, 2, 3, 12},
    {"socio@demo.vantor", TULoginMessage::ulmMoreThenOneDeviceActive, TModuleId::TovuMember, "Android", 3, 7, 14, 0, 0, 3, 0, 7},
    {"desconhecido@exemplo.pt", TULoginMessage::ulmWrongUserOrPass, TModuleId::J3U, "Windows", 0, 1, 6, 1, 7601, 8, 2, 3},
    {"gestor@demo.vantor", TULoginMessage::ulmAuthOK, TModuleId::SrcAPI, "Linux", 4, 1, 6, 1, 0, 1, 0, 0},
    {"Gestor@Demo.Vantor", TULoginMessage::ulmWrongUserOrPass, TModuleId::R7XVantor, nullptr, 0, 0, 0, 0, 0, 0, 0, 0},
};

}  // namespace

VANTOR_SERVER_SEED(Staff) {
    TObjectArena arena;
    QList<TClub*> clubs;
    for (TDBObject* o : aStore.LoadAll(TClub::StaticMeta, arena, QString(), {})) clubs << static_cast<TClub*>(o);
    std::sort(clubs.begin(), clubs.end(), [](const TClub* a, const TClub* b) { return a->Id() < b->Id(); });
    if (clubs.isEmpty()) return;
    const QString digest = TSysEncryptation::MD5(DemoCompanyPassword());
    auto login = [&](TEntity* aEntity, const QString& aEmail, const QString& aRole) {
        auto* u = arena.Make<TUserX>();
        // The person's name, as a login saved without one gets it (an e-mail is not everyone's to read).
        u->SetUserName(aEntity->Name().left(20).trimmed());
        u->SetUserEmail(aEmail);
        u->SetUserPassword(digest);
        u->SetUserRole(aRole);
        u->SetChangePasswordNextLogin(0);
        u->SetDisabled(0);
        u->SetEntityId(aEntity);
        aStore.Save(u);
    };

    // A cleaner with a login (staff members have no permissions of their own).
    auto* cleaner = arena.Make<TStaff>();
    cleaner->SetName(QStringLiteral("Fernando Limpeza"));
    cleaner->SetEntityTypeId(int(TEntityType::etStaff));
    cleaner->SetEntityCreatedDate(aStore.Now());
    cleaner->SetMailMechanism(0);
    cleaner->SetClubId(clubs[0]);
    aStore.Save(cleaner);
    login(cleaner, QStringLiteral("limpeza@demo.vantor"), QStringLiteral("staff"));

    // The trainer's second login, never used (it may be deleted).
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = ?"),
                              {QStringLiteral("treinador@demo.vantor")});
    const qint64 trainerId = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    if (TDBObject* trainer = trainerId ? aStore.Load(TEntity::StaticMeta, trainerId, arena) : nullptr)
        login(static_cast<TEntity*>(trainer), QStringLiteral("bruno.app@demo.vantor"), QStringLiteral("trainer"));

    // Stored permission lists (in the form a save keeps them): the salesman
    // may not see the cash, the head trainer the documents.
    const auto kept = [](const QString& aList) { return TSysVarPermissions::CanonicalDenyList(aList).value_or(QString()); };
    aStore.Run(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = ?"),
               {kept(TSysVarPermissions::DeniedRoleUISaleman() + TSysVarPermissions::MakeToken(900)), QStringLiteral("comercial@demo.vantor")})
        .finish();
    aStore.Run(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = ?"),
               {kept(TSysVarPermissions::DeniedRoleUITrainerManager() + TSysVarPermissions::MakeToken(1010)),
                QStringLiteral("coordenador@demo.vantor")})
        .finish();

    // The attempts, spread over the last six days (newest first in the table above).
    const qint64 now = aStore.Now().Ms();
    int i = 0;
    for (const TStaffSeedAttempt& a : kStaffSeedAttempts) {
        auto* l = arena.Make<TULogin>();
        l->SetUserEmail(TNullable<QString>(QString::fromUtf8(a.Email)));
        l->SetMessageKind(TNullable<qint32>(int(a.Kind)));
        if (a.OS) {
            l->SetModuleId(TNullable<qint32>(int(a.Module)));
            l->SetOSName(TNullable<QString>(QString::fromUtf8(a.OS)));
            l->SetOSPlatform(TNullable<qint32>(a.Platform));
            l->SetOSArchitecture(TNullable<qint32>(a.Architecture));
            l->SetOSMajor(TNullable<qint32>(a.OSMajor));
            l->SetOSMinor(TNullable<qint32>(a.OSMinor));
            l->SetOSBuild(TNullable<qint32>(a.OSBuild));
            l->SetOSServicePackMajor(TNullable<qint32>(0));
            l->SetOSServicePackMinor(TNullable<qint32>(0));
            l->SetMajor(TNullable<qint32>(a.Major));
            l->SetMinor(TNullable<qint32>(a.Minor));
            l->SetReleaseX(TNullable<qint32>(a.ReleaseX));
        }
        const qint64 userId = StaffSeedUserId(aStore, a.Email);
        if (userId) {
            if (TDBObject* u = aStore.Load(TUserX::StaticMeta, userId, arena)) l->SetUserXId(static_cast<TUserX*>(u));
        }
        const qint64 id = aStore.Save(l);
        // Today's first, then one a few hours apart back over the days before.
        const qint64 at = now - qint64(i) * 5 * 3600000 - qint64(i % 3) * 60000;
        aStore.Run(QStringLiteral("UPDATE main.\"ULogin\" SET \"RecVersion\" = ? WHERE \"Id\" = ?"), {at, id}).finish();
        ++i;
    }
}
