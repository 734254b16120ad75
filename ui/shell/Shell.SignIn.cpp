#include "Shell.SignIn.h"

#include "DB.Meta.h"
#include "DB.Schema.h"
#include "Shell.Photos.h"
#include "Shell.Update.h"
#include "Shell.UserCache.h"
#include "Sys.Connection.h"
#include "Sys.Deployment.h"
#include "Sys.InitApp.h"
#include "Sys.SignIn.h"
#include "Sys.VarSettingsVantor.Club.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "SysVarRestConnection.h"

#include <QFile>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThreadPool>

// The main window's relay as the sign-in threads see it: posting happens
// under the lock, and the relay's destructor clears it under the same lock,
// so nothing is posted to a relay that has gone (posted events die with it).
struct TShellSignIn::TTarget {
    QMutex Mutex;
    TShellSignIn* Relay = nullptr;

    template <typename F>
    void Post(F aStep) {
        QMutexLocker lock(&Mutex);
        if (Relay) QMetaObject::invokeMethod(Relay, std::move(aStep), Qt::QueuedConnection);
    }
};

namespace {

// aSignedIn: the person is in (a login that must still choose its password
// is not: the header names nobody until it signs in with the new one).
void refreshInfoEntity(const std::shared_ptr<TShellSignIn::TTarget>& aTarget, bool aSignedIn);

void onUserLogin(const std::shared_ptr<TShellSignIn::TTarget>& aTarget, TUserX* aUser) {
    // A login that must still choose its password has not signed in yet: it
    // is saved once it signs in with the new one.
    const bool signedIn = !aUser || aUser->ChangePasswordNextLogin() == 0;
    if (aUser && signedIn) TShellSignIn::UpdateUserCache(*aUser);
    refreshInfoEntity(aTarget, signedIn);
    const bool search = TSysVarPermissions::HasRolesUIPermission(50);
    aTarget->Post([t = aTarget.get(), search] {
        if (t->Relay) emit t->Relay->SearchControlsVisible(search);
    });
}

void refreshInfoEntity(const std::shared_ptr<TShellSignIn::TTarget>& aTarget, bool aSignedIn) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    try {
        settings.RefreshServerSettings();
    } catch (...) {
    }
    aTarget->Post([t = aTarget.get()] {
        if (t->Relay) emit t->Relay->HeaderReset();
    });
    auto& session = TSysConnection::GetInstance();
    const QString name = aSignedIn ? session.Name() : QString();
    auto showStaff = [aTarget, name](const QImage& aPhoto) {
        aTarget->Post([t = aTarget.get(), name, aPhoto] {
            if (t->Relay) emit t->Relay->StaffShown(name, aPhoto);
        });
    };
    if (!session.IsLogged()) {
        showStaff(QImage());
        return;
    }
    if (aSignedIn && session.EntityId() != TSysConnection::NoEntityId) {
        const QString photo = settings.EntityPhotoId();
        if (!photo.isEmpty()) {
            QThreadPool::globalInstance()->start([photo, showStaff] {
                showStaff(TShellPhotos::Square(TShellPhotos::FetchByName(photo, false), 96));
            });
        } else {
            showStaff(QImage());
        }
    }
    try {
        settings.GetSystemSetting();
    } catch (...) {
    }
    const TClassMeta* type = session.EntityType();
    const QString entityClass = type ? QString::fromLatin1(type->Name) : QString();
    aTarget->Post([t = aTarget.get(), entityClass] {
        if (t->Relay) emit t->Relay->ShortcutsChanged(entityClass);
    });
}

}  // namespace

TShellSignIn::TShellSignIn(QObject* aParent) : QObject(aParent), FTarget(std::make_shared<TTarget>()) {
    FTarget->Relay = this;
}

TShellSignIn::~TShellSignIn() {
    {
        QMutexLocker lock(&FTarget->Mutex);
        FTarget->Relay = nullptr;
    }
    auto& signIn = TSysSignIn::GetInstance();
    signIn.SetOnUserLogin(nullptr);
    signIn.SetNewVersionAvailable(nullptr);
}

void TShellSignIn::Install() {
    // The server's settings are read after every sign-in.
    InstallSettingsServerOfDataClients();
    auto& signIn = TSysSignIn::GetInstance();
    signIn.Install();
    std::shared_ptr<TTarget> target = FTarget;
    signIn.SetOnUserLogin([target](TUserX* aUser) { onUserLogin(target, aUser); });
    signIn.SetNewVersionAvailable([target] {
        target->Post([t = target.get()] {
            if (t->Relay) emit t->Relay->NewVersionAvailable();
        });
    });
    signIn.SetUpdateCheck([](const QString& aAccount) {
        QString message;
        return TShellUpdate::CheckForUpdate(aAccount, message);
    });
    signIn.SetPhotoFileName([](qint64 aId, TDateTime aVersion) { return TShellPhotos::FileName(aId, aVersion); });
}

bool TShellSignIn::IsSupportLogin(const QString& aEmail) {
    return TSysDeployment::GetInstance().IsSupportLogin(aEmail);
}

void TShellSignIn::UpdateUserCache(TUserX& aUser) {
    if (IsSupportLogin(aUser.UserEmail())) return;
    QString file;
    try {
        file = TUserCache::FileName(TSysVarRestConnection::GetInstance().UserNameGymId());
        TUserCache::AddToFront(file, aUser);
        return;
    } catch (...) {
    }
    if (file.isEmpty()) return;
    try {
        // The file could not be read: it starts again with this user.
        TUserCache::Write(file, {&aUser});
    } catch (...) {
    }
}
