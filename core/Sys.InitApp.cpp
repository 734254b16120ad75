#include "Sys.InitApp.h"

#include "Sys.Exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QSysInfo>

namespace {

struct ModuleInfo {
    const char* name;
    bool ownFolder;
};

// Indexed by the module's ordinal; modules past the end have no code name.
constexpr ModuleInfo kModules[] = {
    {"P5W", false},        {"R7X", true},         {"H4L", true},       {"D6Q", true},
    {"J3U", true},         {"E8Y", true},         {"SrcAPI", false},   {"SrcRep", false},
    {"J3ULite", true},     {"SrcUpd", true},      {"J3UPhoto", true},  {"ZQW", true},
    {"", false},           {"", false},           {"SAFT", false},     {"R7XOffice", true},
    {"R7XVantor", true},   {"SrcJ3U", false},     {"J3UCloud", true},  {"TovuMember", true},
    {"TovuTrainer", true},
};
constexpr int kModuleCount = sizeof(kModules) / sizeof(kModules[0]);

int architectureCode() {
    const QString arch = QSysInfo::currentCpuArchitecture();
    if (arch == QLatin1String("x86_64")) return 1;
    if (arch == QLatin1String("arm")) return 2;
    if (arch == QLatin1String("arm64")) return 3;
    return 0;
}

int platformCode() {
#if defined(Q_OS_WIN)
    return 0;
#elif defined(Q_OS_MACOS)
    return 1;
#elif defined(Q_OS_IOS)
    return 2;
#elif defined(Q_OS_ANDROID)
    return 3;
#else
    return 5;
#endif
}

QString ensureFolder(const QString& aPath) {
    if (aPath.isEmpty()) return QString();
    if (QDir(aPath).exists() || QDir().mkpath(aPath)) return QDir::cleanPath(aPath);
    return QString();
}

QString executableFolder() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

}  // namespace

TSysInitApp& TSysInitApp::GetInstance() {
    static TSysInitApp instance;
    return instance;
}

TSysInitApp::TSysInitApp() { ResetForTests(); }

void TSysInitApp::ResetForTests() {
    FAppName.clear();
    FUrlPath.clear();
    FAppVer = TAppVer();
    FAppVer.SetModuleId(0);
    FAppVer.SetMajor(0);
    FAppVer.SetMinor(0);
    FAppVer.SetReleaseX(0);
    FOSVer = TOSVer();
    FillOSVer();
    QMutexLocker lock(&FUpdateMutex);
    FUpdateFilePath.clear();
    FUpdateFileName.clear();
    FUpdateIsMandatory = false;
    FUpdateMessage.clear();
    FNewUpdateAvailable = false;
}

void TSysInitApp::FillOSVer() {
    FOSVer.SetArchitecture(architectureCode());
    FOSVer.SetPlatform(platformCode());
    const QStringList version = QSysInfo::productVersion().split(u'.');
    FOSVer.SetMajor(version.value(0).toInt());
    FOSVer.SetMinor(version.value(1).toInt());
    // the kernel's release stands for the build number
    const QStringList kernel = QSysInfo::kernelVersion().split(QRegularExpression(QStringLiteral("[.-]")));
    FOSVer.SetBuild(kernel.value(2).toInt());
    FOSVer.SetName(QSysInfo::prettyProductName().left(30));
    FOSVer.SetServicePackMajor(0);
    FOSVer.SetServicePackMinor(0);
}

QString TSysInitApp::UpdateFilePath() const {
    QMutexLocker lock(&FUpdateMutex);
    return FUpdateFilePath;
}
void TSysInitApp::SetUpdateFilePath(const QString& v) {
    QMutexLocker lock(&FUpdateMutex);
    FUpdateFilePath = v;
}
QString TSysInitApp::UpdateFileName() const {
    QMutexLocker lock(&FUpdateMutex);
    return FUpdateFileName;
}
void TSysInitApp::SetUpdateFileName(const QString& v) {
    QMutexLocker lock(&FUpdateMutex);
    FUpdateFileName = v;
}
bool TSysInitApp::UpdateIsMandatory() const {
    QMutexLocker lock(&FUpdateMutex);
    return FUpdateIsMandatory;
}
void TSysInitApp::SetUpdateIsMandatory(bool v) {
    QMutexLocker lock(&FUpdateMutex);
    FUpdateIsMandatory = v;
}
QString TSysInitApp::UpdateMessage() const {
    QMutexLocker lock(&FUpdateMutex);
    return FUpdateMessage;
}
void TSysInitApp::SetUpdateMessage(const QString& v) {
    QMutexLocker lock(&FUpdateMutex);
    FUpdateMessage = v;
}
bool TSysInitApp::NewUpdateAvailable() const {
    QMutexLocker lock(&FUpdateMutex);
    return FNewUpdateAvailable;
}
void TSysInitApp::SetNewUpdateAvailable(bool v) {
    QMutexLocker lock(&FUpdateMutex);
    FNewUpdateAvailable = v;
}

void TSysInitApp::SetAppInfo(TModuleId aModuleId, int aMajorVersion, int aMinorVersion, int aReleaseVersion,
                             const QString& aAPIUrlPath) {
    FAppVer = TAppVer();
    FAppVer.SetId(0);
    FAppVer.SetModuleId(static_cast<int>(aModuleId));
    FAppVer.SetMajor(aMajorVersion);
    FAppVer.SetMinor(aMinorVersion);
    FAppVer.SetReleaseX(aReleaseVersion);
    FUrlPath = aAPIUrlPath;
    FAppName = GetModuleIdName(aModuleId);
}

QString TSysInitApp::GetModuleIdName(TModuleId aModuleId) {
    const int v = static_cast<int>(aModuleId);
    if (v < 0 || v >= kModuleCount) return QString();
    return QString::fromLatin1(kModules[v].name);
}

QString TSysInitApp::GetFullAppVersion() const {
    return QStringLiteral("%1.%2.%3")
        .arg(FAppVer.Major().ValueOrDefault())
        .arg(FAppVer.Minor().ValueOrDefault())
        .arg(FAppVer.ReleaseX().ValueOrDefault());
}

QString TSysInitApp::GetAppVersionInfo() const {
    // "/api54.0saWIN/..." split at "/" gives "", "api54.0saWIN", ...
    const QString second = FUrlPath.split(u'/').value(1);
    return QStringLiteral("v%1 %2").arg(GetFullAppVersion(), second);
}

QString GetRootFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) return QString();
    return ensureFolder(QDir(base).filePath(QStringLiteral("QEN")));
}

bool IsAppModule(int aModuleValue) {
    return aModuleValue >= 0 && aModuleValue < kModuleCount && kModules[aModuleValue].ownFolder;
}

QString GetAppFolder() {
    const TSysInitApp& app = TSysInitApp::GetInstance();
    if (IsAppModule(app.AppVer().ModuleId().ValueOrDefault())) {
        const QString root = GetRootFolder();
        if (root.isEmpty()) return QString();
        return ensureFolder(QDir(root).filePath(app.AppName()));
    }
    return executableFolder();
}

QString GetDataFolder(const QString& aSubFolder) {
    const QString app = GetAppFolder();
    if (app.isEmpty()) return QString();
    return ensureFolder(QDir(app).filePath(aSubFolder.isEmpty() ? QStringLiteral("defaultdata") : aSubFolder));
}

QString GetDataFileName(const QString& aSubFolder, const QString& aFileName) {
    const QString folder = GetDataFolder(aSubFolder);
    // An empty folder would put the file in the working folder: refuse instead.
    if (folder.isEmpty())
        throw EInOutError(QStringLiteral("Não foi possível criar a pasta de dados \"%1\".")
                              .arg(aSubFolder.isEmpty() ? QStringLiteral("defaultdata") : aSubFolder));
    return QDir(folder).filePath(aFileName);
}

QString GetAppFileVersion() {
    const QString v = QCoreApplication::instance() ? QCoreApplication::applicationVersion() : QString();
    const QStringList parts = v.split(u'.');
    if (v.isEmpty() || parts.size() > 4) return QStringLiteral("?");
    QStringList out;
    for (int i = 0; i < 4; ++i) {
        bool ok = true;
        const int n = i < parts.size() ? parts[i].toInt(&ok) : 0;
        if (!ok || n < 0 || n > 0xFFFF) return QStringLiteral("?");
        out << QString::number(n);
    }
    return out.join(u'.');
}
