#include "DB.Client.Auth.h"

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

#include <type_traits>

namespace {
const QString kUpdateFirstLine = QStringLiteral("Uma nova versão está disponível.");

QMutex gStarterMutex;
TDBClientAuth::TProcessStarter gStarter;

// Hand encoding of the version records for as long as they have no entity
// metadata; keys and order are the ones the codec writes.
void writeNInt(TJsonWriter& w, const char* aKey, const TNullable<int>& v) {
    w.KeyUtf8(aKey);
    v.IsNull() ? w.Null() : w.Int(v.Value());
}

template <typename TRecord>
TJSONValue encodeRecord(TDBClient& aClient, const TRecord& aRecord) {
    if constexpr (std::is_base_of_v<TDBObject, TRecord>) {
        return aClient.Serializer()->ToJson(&aRecord);
    } else if constexpr (std::is_same_v<TRecord, TOSVer>) {
        QByteArray out;
        TJsonWriter w(out);
        w.BeginObject();
        w.KeyUtf8("$type");
        w.StringUtf8("DB.Schema.View.TOSVer");
        w.KeyUtf8("$id");
        w.Int(1);
        w.KeyUtf8("FId");
        w.Int(aRecord.Id());
        writeNInt(w, "FArchitecture", aRecord.Architecture());
        writeNInt(w, "FBuild", aRecord.Build());
        writeNInt(w, "FMajor", aRecord.Major());
        writeNInt(w, "FMinor", aRecord.Minor());
        w.KeyUtf8("FName");
        aRecord.Name().IsNull() ? w.Null() : w.String(aRecord.Name().Value());
        writeNInt(w, "FPlatform", aRecord.Platform());
        writeNInt(w, "FServicePackMajor", aRecord.ServicePackMajor());
        writeNInt(w, "FServicePackMinor", aRecord.ServicePackMinor());
        w.EndObject();
        return TJSONValue(out);
    } else {
        QByteArray out;
        TJsonWriter w(out);
        w.BeginObject();
        w.KeyUtf8("$type");
        w.StringUtf8("DB.Schema.View.TAppVer");
        w.KeyUtf8("$id");
        w.Int(1);
        w.KeyUtf8("FId");
        w.Int(aRecord.Id());
        writeNInt(w, "FModuleId", aRecord.ModuleId());
        writeNInt(w, "FMajor", aRecord.Major());
        writeNInt(w, "FMinor", aRecord.Minor());
        writeNInt(w, "FReleaseX", aRecord.ReleaseX());
        w.EndObject();
        return TJSONValue(out);
    }
}

bool versionExpires(const TULogin* aLogin) {
    return aLogin->VersionExpiresOn().HasValue() && aLogin->VersionExpiresOn().Value().Ms() > 0;
}

bool versionExpired(const TULogin* aLogin) { return !(TDateTime::Now() < aLogin->VersionExpiresOn().Value()); }

QString kindText(const TULogin* aLogin) { return QString::number(aLogin->MessageKind().ValueOr(0)); }
}  // namespace

TJSONValue TDBClientAuth::EncodeOSVersion(const TOSVer& aOSVer) { return encodeRecord(*this, aOSVer); }

TJSONValue TDBClientAuth::EncodeAppVersion(const TAppVer& aAppVer) { return encodeRecord(*this, aAppVer); }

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
