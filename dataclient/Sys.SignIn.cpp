#include "Sys.SignIn.h"

#include "DB.Client.Auth.h"
#include "DB.Meta.h"
#include "DB.Schema.h"
#include "Rest.Connection.h"
#include "Sys.VarSettingsVantor.h"
#include "SysEncryptation.h"
#include "SysVarRestConnection.h"

#include <QMutexLocker>
#include <QThreadPool>

TSysSignIn& TSysSignIn::GetInstance() {
    static TSysSignIn instance;
    return instance;
}

void TSysSignIn::Install() {
    TSysConnection::GetInstance().SetOnAuthentication(
        [this](std::unique_ptr<TRestConnection>& aModule, TSysConnection* aSender) {
            UserAuthentication(aModule, aSender);
        });
}

void TSysSignIn::SetOnUserLogin(TOnUserLogin aCallback) {
    QMutexLocker lock(&FMutex);
    FOnUserLogin = std::move(aCallback);
}

void TSysSignIn::SetNewVersionAvailable(TNewVersionAvailable aCallback) {
    QMutexLocker lock(&FMutex);
    FNewVersionAvailable = std::move(aCallback);
}

void TSysSignIn::SetUpdateCheck(TUpdateCheck aCheck) {
    QMutexLocker lock(&FMutex);
    FUpdateCheck = std::move(aCheck);
}

void TSysSignIn::SetPhotoFileName(TPhotoFileName aFileName) {
    QMutexLocker lock(&FMutex);
    FPhotoFileName = std::move(aFileName);
}

bool TSysSignIn::IsStaffClass(const QString& aClassName) {
    static const QStringList staff = {QStringLiteral("TStaff"), QStringLiteral("TManager"), QStringLiteral("TNutrio"),
                                      QStringLiteral("TTrainer"), QStringLiteral("TSaleMan")};
    return staff.contains(aClassName);
}

void TSysSignIn::UserAuthentication(std::unique_ptr<TRestConnection>& PRestInstance, TSysConnection* ASender) {
    TSysConnection& session = ASender ? *ASender : TSysConnection::GetInstance();
    auto carrySession = [&] {
        if (PRestInstance) PRestInstance->DSRestConnection1()->SetSessionID(session.RestSessionId());
    };
    if (session.IsLogged()) {
        carrySession();
        return;
    }
    QMutexLocker signIn(&FSignInMutex);
    // Another connection may have signed in while this one waited.
    if (session.IsLogged()) {
        carrySession();
        return;
    }
    // Signed out (or not signed in yet): without the login's credentials no
    // call signs in by itself; it goes without a session (the login form's
    // club list), and no attempt the server must refuse is sent (the
    // sign-in log keeps only what a person tried).
    if (session.Login().trimmed().isEmpty() || session.Password().isEmpty()) {
        carrySession();
        return;
    }
    TOnUserLogin onLogin;
    TNewVersionAvailable newVersion;
    {
        QMutexLocker lock(&FMutex);
        onLogin = FOnUserLogin;
        newVersion = FNewVersionAvailable;
    }
    if (PRestInstance) {
        RefreshAuthentication(*PRestInstance, onLogin, newVersion);
        return;
    }
    auto own = session.RestInitialize(false);
    RefreshAuthentication(*own, onLogin, newVersion);
}

void TSysSignIn::ResetToSignedOut(TSysConnection& aSession) {
    aSession.SetIsLogged(false);
    aSession.SetRestSessionId(QString());
    aSession.SetEntityId(TSysConnection::NoEntityId);
    aSession.SetName(QString());
    aSession.SetUserXName(QString());
    aSession.SetEntityType(nullptr);
    aSession.SetEntityTypeId(4);
    aSession.SetChangePasswordNextLogin(true);
    aSession.SetUserXId(-1);
    // Nothing of an earlier user's rights survives.
    aSession.SetUserXRole(QString());
    aSession.SetUserXDeniedClubsUI(QString());
    aSession.SetDeniedRolesUI(QString());
    aSession.SetDeniedClubsUI(QString(), TSysConnection::NoCompanyId);
    TSysVarSettingsVantor::GetInstance().SetEntityPhotoId(QString());
}

void TSysSignIn::RefreshAuthentication(TRestConnection& aRestInstance, const TOnUserLogin& aOnUserLogin,
                                       const TNewVersionAvailable& aNewVersionAvailable) {
    TSysConnection& session = TSysConnection::GetInstance();
    const QString login = session.Login();
    const QString digest = session.Password();
    ResetToSignedOut(session);

    TDBClientAuth auth(&aRestInstance);
    TUserX* user = nullptr;
    try {
        const QString userPassword = TSysEncryptation::MD5WithPassForEncrypt(digest);
        user = auth.Authentication(login, userPassword, true, true);
    } catch (...) {
        ResetToSignedOut(session);
        throw;
    }

    TEntity* entity = user ? user->EntityId() : nullptr;
    if (entity && IsStaffClass(QString::fromLatin1(entity->ClassMeta().Name))) {
        session.SetUserXId(user->Id());
        session.SetUserXName(user->UserName());
        session.SetUserXRole(user->UserRole());
        session.SetDeniedRolesUI(user->DeniedRolesUI().ValueOr(QString()));
        session.SetUserXDeniedClubsUI(user->DeniedClubsUI().ValueOr(QString()));
        session.SetDeniedClubsUI(user->DeniedClubsUI().ValueOr(QString()),
                                 TSysVarSettingsVantor::GetInstance().CompanyId());
        session.SetRestSessionId(aRestInstance.DSRestConnection1()->SessionID());
        session.SetIsLogged(true);
        session.SetEntityId(entity->Id());
        session.SetName(entity->Name());
        session.SetEntityType(&entity->ClassMeta());
        session.SetEntityTypeId(entity->EntityTypeId());
        session.SetChangePasswordNextLogin(user->ChangePasswordNextLogin() != 0);

        TPhotoFileName photoFileName;
        TUpdateCheck updateCheck;
        {
            QMutexLocker lock(&FMutex);
            photoFileName = FPhotoFileName;
            updateCheck = FUpdateCheck;
        }
        QString photo;
        if (const TPhoto* p = entity->EntityPhotoId(); p && photoFileName) photo = photoFileName(p->Id(), p->RecVersion());
        TSysVarSettingsVantor::GetInstance().SetEntityPhotoId(photo);

        if (aOnUserLogin) aOnUserLogin(user);
        if (aNewVersionAvailable && updateCheck) {
            const QString account = TSysVarRestConnection::GetInstance().UserNameGymId();
            QThreadPool::globalInstance()->start([updateCheck, aNewVersionAvailable, account] {
                try {
                    if (updateCheck(account)) aNewVersionAvailable();
                } catch (...) {
                }
            });
        }
        return;
    }
    // A linked entity that is not staff may not run the program.
    if (entity) session.SetErrorMessage(QStringLiteral("7"));
    // Refused: nothing counts as signed in and the refusing answer's session is not kept.
    ResetToSignedOut(session);
    aRestInstance.DSRestConnection1()->SetSessionID(QString());
}
