#include "DB.Client.Auth.h"

#include "DB.Schema.Views.h"
#include "Rest.Connection.h"
#include "Rest.Proxy.TSMAuth.h"
#include "Sys.Connection.h"
#include "Sys.Deployment.h"
#include "Sys.InitApp.h"
#include "SysVarRestConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>

namespace {
const QString kUpdateFirstLine = QStringLiteral("Uma nova versão está disponível.");

QMutex gStarterMutex;
TDBClientAuth::TProcessStarter gStarter;

// The client's identity records travel as the model's generated records, so
// their wire form is the codec's, like every other record's.
void copyTo(const TOSVer& aOS, TOSVerRecord& r) {
    r.SetId(aOS.Id());
    r.SetArchitecture(aOS.Architecture());
    r.SetBuild(aOS.Build());
    r.SetMajor(aOS.Major());
    r.SetMinor(aOS.Minor());
    r.SetName(aOS.Name());
    r.SetPlatform(aOS.Platform());
    r.SetServicePackMajor(aOS.ServicePackMajor());
    r.SetServicePackMinor(aOS.ServicePackMinor());
}

void copyTo(const TAppVer& aApp, TAppVerRecord& r) {
    r.SetId(aApp.Id());
    r.SetModuleId(aApp.ModuleId());
    r.SetMajor(aApp.Major());
    r.SetMinor(aApp.Minor());
    r.SetReleaseX(aApp.ReleaseX());
}

bool versionExpires(const TULogin* aLogin) {
    return aLogin->VersionExpiresOn().HasValue() && aLogin->VersionExpiresOn().Value().Ms() > 0;
}

bool versionExpired(const TULogin* aLogin) { return !(TDateTime::Now() < aLogin->VersionExpiresOn().Value()); }

QString kindText(const TULogin* aLogin) { return QString::number(aLogin->MessageKind().ValueOr(0)); }
}  // namespace

TJSONValue TDBClientAuth::EncodeOSVersion(const TOSVer& aOSVer) {
    TOSVerRecord record;
    copyTo(aOSVer, record);
    return Serializer()->ToJson(&record);
}

TJSONValue TDBClientAuth::EncodeAppVersion(const TAppVer& aAppVer) {
    TAppVerRecord record;
    copyTo(aAppVer, record);
    return Serializer()->ToJson(&record);
}

TULogin* TDBClientAuth::SendAndDecode(const std::function<TJSONValue()>& aCall) {
    if (!RestInstance()) throw EArgumentError(QStringLiteral("A autenticação precisa de uma ligação ao servidor."));
    // Until an answer arrives the result reads as "no network".
    TSysConnection::GetInstance().SetErrorMessage(QStringLiteral("-1"));
    const TJSONValue answer = aCall();
    return Serializer()->FromJson<TULogin>(answer);
}

TUserX* TDBClientAuth::UserOf(TULogin* aLogin) const {
    return aLogin->MessageKind().ValueOr(-1) == 0 ? aLogin->UserXId() : nullptr;
}

TUserX* TDBClientAuth::Authentication(const QString& UserEmail, const QString& UserPassword, bool Hash,
                                      bool Detailed) {
    auto& app = TSysInitApp::GetInstance();
    TULogin* login = SendAndDecode([&] {
        const TJSONValue os = EncodeOSVersion(app.OSVer());
        const TJSONValue ver = EncodeAppVersion(app.AppVer());
        return RestInstance()->SMAuthClient()->Authentication2(EncodeStringParameter(UserEmail),
                                                               EncodeStringParameter(UserPassword), Hash, Detailed,
                                                               os, ver);
    });
    if (!login) return nullptr;
    TUserX* user = UserOf(login);

    app.SetUpdateIsMandatory(false);
    app.SetUpdateMessage(kUpdateFirstLine + QStringLiteral("\r\nDescarregar nova versão e instalar?"));
    if (versionExpires(login)) {
        app.SetNewUpdateAvailable(true);
        if (versionExpired(login)) app.SetUpdateIsMandatory(true);
        app.SetUpdateMessage(kUpdateFirstLine + QStringLiteral("\r\nDescarregar nova versão e instalar."));
    } else {
        app.SetNewUpdateAvailable(false);
    }
    TSysConnection::GetInstance().SetErrorMessage(kindText(login));
    if (!user) return nullptr;
    if (StartsUpdateProgram(app.AppName())) StartUpdateProgram();
    return user;
}

TUserX* TDBClientAuth::Authentication(const QString& UserEmail, const QString& UserPassword, bool Hash,
                                      bool Detailed, const QString& aToken, const QString& aDeviceID,
                                      bool aCustomized) {
    auto& app = TSysInitApp::GetInstance();
    TULogin* login = SendAndDecode([&] {
        const TJSONValue os = EncodeOSVersion(app.OSVer());
        const TJSONValue ver = EncodeAppVersion(app.AppVer());
        return RestInstance()->SMAuthClient()->Authentication3(EncodeStringParameter(UserEmail),
                                                               EncodeStringParameter(UserPassword), Hash, Detailed,
                                                               os, ver, aToken, aDeviceID, aCustomized, true);
    });
    if (!login) return nullptr;
    TUserX* user = UserOf(login);
    const bool expires = versionExpires(login);
    app.SetNewUpdateAvailable(expires);
    app.SetUpdateIsMandatory(expires && versionExpired(login));
    TSysConnection::GetInstance().SetErrorMessage(kindText(login));
    return user;
}

TUserX* TDBClientAuth::AuthenticationMobile(const QString& aUserEmail, const QString& aUserPassword, bool aHash,
                                            bool aDetailed, const QString& aToken, const QString& aDeviceID,
                                            bool aCustomized, bool aAllowMultipleDevAuth) {
    auto& deployment = TSysDeployment::GetInstance();
    for (const char* key : {"AppStoreReviewerLogin1", "AppStoreReviewerLogin2"}) {
        const QString reviewer = deployment.Value(QString::fromLatin1(key)).trimmed();
        if (!reviewer.isEmpty() && aUserEmail.compare(reviewer, Qt::CaseInsensitive) == 0) aAllowMultipleDevAuth = true;
    }
    auto& app = TSysInitApp::GetInstance();
    TULogin* login = SendAndDecode([&] {
        const TOSVer& os = app.OSVer();
        const TAppVer& ver = app.AppVer();
        return RestInstance()->SMAuthClient()->Authentication4(
            EncodeStringParameter(aUserEmail), EncodeStringParameter(aUserPassword), aHash, aDetailed,
            os.Architecture().ValueOr(0), os.Build().ValueOr(0), os.Major().ValueOr(0), os.Minor().ValueOr(0),
            os.Platform().ValueOr(0), os.ServicePackMajor().ValueOr(0), os.ServicePackMinor().ValueOr(0),
            os.Name().ValueOr(QString()), ver.ModuleId().ValueOr(0), ver.Major().ValueOr(0), ver.Minor().ValueOr(0),
            ver.ReleaseX().ValueOr(0), aToken, aDeviceID, aCustomized, aAllowMultipleDevAuth);
    });
    if (!login) return nullptr;
    TUserX* user = UserOf(login);
    const bool expires = versionExpires(login);
    app.SetNewUpdateAvailable(expires);
    app.SetUpdateIsMandatory(expires && versionExpired(login));
    TSysConnection::GetInstance().SetErrorMessage(kindText(login));
    return user;
}

// ---- the family's update program ----------------------------------------------

void TDBClientAuth::SetProcessStarter(TProcessStarter aStarter) {
    QMutexLocker lock(&gStarterMutex);
    gStarter = std::move(aStarter);
}

QString TDBClientAuth::UpdateProgramPath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Update/Freshet"));
}

bool TDBClientAuth::StartsUpdateProgram(const QString& aModuleName) {
    static const QStringList own = {QStringLiteral("H4L"), QStringLiteral("R7XOffice"), QStringLiteral("R7XVantor"),
                                    QStringLiteral("J3UCloud")};
    return !own.contains(aModuleName);
}

void TDBClientAuth::StartUpdateProgram() {
    // Never lets the sign-in fail.
    try {
        const auto& app = TSysInitApp::GetInstance();
        const QStringList args = {app.AppName(), app.GetFullAppVersion(),
                                  TSysVarRestConnection::GetInstance().UserNameGymId()};
        TProcessStarter starter;
        {
            QMutexLocker lock(&gStarterMutex);
            starter = gStarter;
        }
        if (starter)
            starter(UpdateProgramPath(), args);
        else
            QProcess::startDetached(UpdateProgramPath(), args);
    } catch (...) {
    }
}
