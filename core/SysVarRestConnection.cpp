/*
 * Holds the server connection settings in memory behind one mutex. Load fills the fields through
 * the same setters that callers use; those for host, port, protocol, account code and cloud flag
 * also write the settings file, while connection, context and URL path change in memory only. The
 * password is rebuilt at each change of the account code, the cloud host when Host() is called.
 * Setters that write the file do so before they lock FMutex, which guards just the fields.
 */
#include "SysVarRestConnection.h"

#include "Sys.Deployment.h"
#include "Sys.InitApp.h"

#include <QMutexLocker>

TSysVarRestConnection& TSysVarRestConnection::GetInstance() {
    // Made before it loads, so anything asking for it during the load gets this object.
    static TSysVarRestConnection* instance = [] {
        static TSysVarRestConnection obj;
        obj.Load();
        return &obj;
    }();
    return *instance;
}

void TSysVarRestConnection::Load() {
    // Lives until Load returns, so the setters' write-backs share the open file too. FMutex is not
    // held here: each setter locks it, and a QMutex is not recursive.
    const TFileScope file;
    AppName = TSysInitApp::GetInstance().AppName();
    SetConnection(GetValue(Section, QStringLiteral("Connection"), QStringLiteral("Keep-Alive")));
    SetContext(GetValue(Section, QStringLiteral("Context"), QStringLiteral("datasnap/")));
    SetHost(GetValue(Section, QStringLiteral("Host"), QString()));
    // Must run before the port and protocol are read below: the setters replace both keys in the
    // file, and those reads then return the new values. A former host stored with port 8080 and
    // http loads as 443 and https.
    if (TSysDeployment::GetInstance().LegacyHosts().contains(StoredHost())) {
        // Former servers moved to https on 443.
        SetPort(443);
        SetProtocol(QStringLiteral("https"));
    }
    SetPort(GetValue(Section, QStringLiteral("Port"), 443));
    SetProtocol(GetValue(Section, QStringLiteral("Protocol"), QStringLiteral("https")));
    SetUserNameGymId(GetValue(Section, QStringLiteral("UserName"), QString()));
    SetConnectedCloud(GetValue(Section, QStringLiteral("ConnectedCloud"), true));
    RebuildPassword();
    // When the program brings its own path, the file's key is not read, so its default is not
    // written either.
    const QString appPath = TSysInitApp::GetInstance().UrlPath();
    SetUrlPath(!appPath.isEmpty() ? appPath
                                  : GetValue(Section, QStringLiteral("UrlPath"),
                                             QStringLiteral("/datasnap/QEN_ServerISAPI.dll")));
}

QString TSysVarRestConnection::Connection() const {
    QMutexLocker l(&FMutex);
    return FConnection;
}
void TSysVarRestConnection::SetConnection(const QString& v) {
    QMutexLocker l(&FMutex);
    FConnection = v;
}
QString TSysVarRestConnection::Context() const {
    QMutexLocker l(&FMutex);
    return FContext;
}
void TSysVarRestConnection::SetContext(const QString& v) {
    QMutexLocker l(&FMutex);
    FContext = v;
}

QString TSysVarRestConnection::Host() {
    QMutexLocker l(&FMutex);
    if (FUserNameGymId.isEmpty()) return QString();
    const QString cloud = TSysDeployment::GetInstance().Value(QStringLiteral("DefaultApiHost"));
    // The check for an empty setting is needed because contains() is true for an empty string,
    // which would replace any stored host. With code G1 and cloud host H the result is G1-H; after
    // a change to G2 the field still contains H, so the next call gives G2-H.
    if (FHost.isEmpty() || (!cloud.isEmpty() && FHost.contains(cloud))) {
        // Remembered in memory only, so a later change of account code rebuilds it.
        FHost = FUserNameGymId + u'-' + TSysDeployment::GetInstance().DefaultApiHost();
    }
    return FHost;
}

QString TSysVarRestConnection::StoredHost() const {
    QMutexLocker l(&FMutex);
    return FHost;
}

void TSysVarRestConnection::SetHost(const QString& v) {
    SetValue(Section, QStringLiteral("Host"), v);
    QMutexLocker l(&FMutex);
    FHost = v;
}

int TSysVarRestConnection::Port() const {
    QMutexLocker l(&FMutex);
    return FPort;
}
void TSysVarRestConnection::SetPort(int v) {
    SetValueInteger(Section, QStringLiteral("Port"), v);
    QMutexLocker l(&FMutex);
    FPort = v;
}

QString TSysVarRestConnection::Protocol() const {
    QMutexLocker l(&FMutex);
    return FProtocol;
}
void TSysVarRestConnection::SetProtocol(const QString& v) {
    SetValue(Section, QStringLiteral("Protocol"), v);
    QMutexLocker l(&FMutex);
    FProtocol = v;
}

QString TSysVarRestConnection::UserNameGymId() const {
    QMutexLocker l(&FMutex);
    return FUserNameGymId;
}
void TSysVarRestConnection::SetUserNameGymId(const QString& v) {
    SetValue(Section, QStringLiteral("UserName"), v);
    {
        // The inner block releases FMutex before RebuildPassword locks it again; holding it across
        // that call would deadlock.
        QMutexLocker l(&FMutex);
        FUserNameGymId = v;
    }
    RebuildPassword();
}

void TSysVarRestConnection::RebuildPassword() {
    // Without a deployment file there is no prefix; the first request then fails
    // with the server's refusal instead of the program refusing to start.
    const QString prefix = TSysDeployment::GetInstance().Value(QStringLiteral("TransportPasswordPrefix"));
    QMutexLocker l(&FMutex);
    FPassword = prefix + FUserNameGymId;
}

QString TSysVarRestConnection::Password() const {
    QMutexLocker l(&FMutex);
    return FPassword;
}

QString TSysVarRestConnection::UrlPath() const {
    QMutexLocker l(&FMutex);
    return FUrlPath;
}
void TSysVarRestConnection::SetUrlPath(const QString& v) {
    QMutexLocker l(&FMutex);
    FUrlPath = v;
}

bool TSysVarRestConnection::ConnectedCloud() const {
    QMutexLocker l(&FMutex);
    return FConnectedCloud;
}
void TSysVarRestConnection::SetConnectedCloud(bool v) {
    SetValueBoolean(Section, QStringLiteral("ConnectedCloud"), v);
    QMutexLocker l(&FMutex);
    FConnectedCloud = v;
}

void TSysVarRestConnection::SetValue(const QString& vSection, const QString& vKey, const QString& vValue) {
    // Without the class name this would call itself without end. Declaring SetValue here also
    // hides the base's overloads, so the two methods below name the base as well.
    TSysVarConfig::SetValue(vSection, vKey, vValue);
}
void TSysVarRestConnection::SetValueInteger(const QString& vSection, const QString& vKey, int vValue) {
    TSysVarConfig::SetValue(vSection, vKey, vValue);
}
void TSysVarRestConnection::SetValueBoolean(const QString& vSection, const QString& vKey, bool vValue) {
    TSysVarConfig::SetValue(vSection, vKey, vValue);
}
