/*
 * Holds the Deployment section of an ini file in memory and answers lookups from that copy. Keys
 * and values sit in two lists matched by index, and both are replaced together under the mutex
 * when the file is loaded again. Later edits to the file show only after Reload or SetFileName.
 */
#include "Sys.Deployment.h"

#include "Sys.Exceptions.h"
#include "Sys.IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

namespace {
const QString kSection = QStringLiteral("Deployment");

QString defaultFileName() {
    // The environment variable wins. Without an application object the program's directory is not
    // available, so the current directory stands in.
    const QString env = qEnvironmentVariable("VANTOR_DEPLOYMENT_FILE");
    if (!env.isEmpty()) return env;
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(dir).filePath(QStringLiteral("deployment.ini"));
}
}  // namespace

TSysDeployment& TSysDeployment::GetInstance() {
    static TSysDeployment instance;
    return instance;
}

TSysDeployment::TSysDeployment() {
    QMutexLocker lock(&FMutex);
    FFileName = defaultFileName();
    LoadLocked();
}

// The caller must hold FMutex. The lists are cleared first, so a missing file leaves no settings
// rather than the old ones.
void TSysDeployment::LoadLocked() {
    FKeys.clear();
    FValues.clear();
    if (!QFileInfo::exists(FFileName)) return;
    const TIniFile ini(FFileName);
    for (const QString& key : ini.ReadSection(kSection)) {
        FKeys << key;
        FValues << ini.ReadString(kSection, key, QString());
    }
}

QString TSysDeployment::FileName() const {
    QMutexLocker lock(&FMutex);
    return FFileName;
}

QString TSysDeployment::Value(const QString& aKey) const {
    QMutexLocker lock(&FMutex);
    // Case is ignored and the first match wins; an unknown key gives the same empty string as an
    // empty value.
    for (qsizetype i = 0; i < FKeys.size(); ++i)
        if (FKeys[i].compare(aKey, Qt::CaseInsensitive) == 0) return FValues[i];
    return QString();
}

QString TSysDeployment::Required(const QString& aKey) const {
    // Takes no lock of its own, since Value and FileName each do. A key present with an empty
    // value also counts as missing.
    const QString v = Value(aKey);
    if (v.isEmpty())
        throw EConfigError(QStringLiteral("Falta a definição \"%1\" no ficheiro de implementação \"%2\".")
                               .arg(aKey, FileName()));
    return v;
}

QStringList TSysDeployment::LegacyHosts() const {
    QStringList hosts;
    for (const char* key : {"LegacyHost1", "LegacyHost2"}) {
        const QString v = Value(QString::fromLatin1(key));
        if (!v.isEmpty()) hosts << v;
    }
    return hosts;
}

void TSysDeployment::Reload() {
    QMutexLocker lock(&FMutex);
    // Works the name out afresh, so one given through SetFileName is dropped.
    FFileName = defaultFileName();
    LoadLocked();
}

void TSysDeployment::SetFileName(const QString& aFileName) {
    QMutexLocker lock(&FMutex);
    FFileName = aFileName;
    LoadLocked();
}

bool TSysDeployment::IsSupportLogin(const QString& aLogin) const {
    const QString support = Value(QStringLiteral("SupportLogin")).trimmed();
    // With no support login configured nothing matches, not even an empty login.
    return !support.isEmpty() && aLogin.trimmed().compare(support, Qt::CaseInsensitive) == 0;
}
