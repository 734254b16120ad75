/*
 * Gives the suites their temporary folders, file helpers, object numbers, cached files and
 * temporary deployment settings. Private files go under the root named by VANTOR_TEST_TMP, while
 * cached ones sit beside the build, where several processes share them under a lock file. A cached
 * file's name carries the build's time and the day, so a change of either leads to a new one.
 * CopySharedFile builds on SharedFile to give a test a copy it may change.
 */
#include "TestSupport.h"

#include "Sys.Deployment.h"
#include "Sys.InitApp.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QUuid>
#include <QVariant>

#include <algorithm>

#include <link.h>

namespace TestSupport {

quint64 ObjectId(const QObject* aObject) {
    if (!aObject) return 0;
    static quint64 last = 0;
    // A dynamic property dies with its object, so a new object never inherits it.
    static const char* const kName = "_vantor_test_object_id";
    // The number is stored on the object itself, so a const object has to be written to on its
    // first call; later calls read it back. Counting starts at 1, which keeps 0 for null.
    auto* object = const_cast<QObject*>(aObject);
    const QVariant known = object->property(kName);
    if (known.isValid()) return known.toULongLong();
    object->setProperty(kName, ++last);
    return last;
}

QString TempRoot() { return QString::fromLocal8Bit(qgetenv("VANTOR_TEST_TMP")); }

QString MakeTempDir(const QString& aName) {
    // Eight hexadecimal digits of a random identifier keep repeated calls with the same name in
    // separate folders.
    const QString path = TempRoot() + "/" + aName + "-" + QUuid::createUuid().toString(QUuid::Id128).left(8);
    QDir().mkpath(path);
    return path;
}

QByteArray ReadFileBytes(const QString& aPath) {
    QFile f(aPath);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void WriteFileBytes(const QString& aPath, const QByteArray& aBytes) {
    QFile f(aPath);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(aBytes);
}

void RestoreIdentity() {
    TSysInitApp::GetInstance().ResetForTests();
    TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
}

QString BinDir() { return QCoreApplication::applicationDirPath(); }

namespace {

// The newest of the test program and the project's libraries it loaded: a
// change of the stand-in's code in a shared library leaves the program's own
// file as it was.
qint64 BuildStamp() {
    // Root ends in a slash so that a neighbour such as build-old does not pass for build. Newest
    // starts from the program's own file, because the loader commonly lists the main program with
    // an empty name, which the walk skips.
    struct TWalk {
        QString Root;
        qint64 Newest = 0;
    } walk{QDir(BinDir() + QStringLiteral("/..")).canonicalPath() + QLatin1Char('/'),
           QFileInfo(QCoreApplication::applicationFilePath()).lastModified().toMSecsSinceEpoch()};
    dl_iterate_phdr(
        [](dl_phdr_info* aInfo, size_t, void* aData) {
            // The callback captures nothing, as a C function pointer requires, so its state
            // arrives through aData.
            auto& w = *static_cast<TWalk*>(aData);
            const QString path = QString::fromLocal8Bit(aInfo->dlpi_name);
            if (!path.isEmpty() && QFileInfo(path).canonicalFilePath().startsWith(w.Root))
                w.Newest = std::max(w.Newest, QFileInfo(path).lastModified().toMSecsSinceEpoch());
            // Zero continues the walk; another value would end it at this library.
            return 0;
        },
        &walk);
    return walk.Newest;
}

}  // namespace

QString SharedFile(const QString& aKey, const std::function<void(const QString& aPath)>& aMake) {
    // Beside the build's programs: every test process of one run sees it,
    // whatever private tree it was given.
    const QString dir = BinDir() + QStringLiteral("/../test-cache");
    if (!QDir().mkpath(dir)) return {};
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString stem = aKey + QLatin1Char('-') + program.fileName();
    // The day too: what a file holds may depend on the day it was made (the
    // demo's series are registered for the current year as it starts).
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString path = QStringLiteral("%1/%2-%3-%4").arg(dir, stem).arg(BuildStamp()).arg(day);
    QLockFile lock(path + QStringLiteral(".lock"));
    // With 0 a lock is not taken for stale by its age, so a slow maker keeps it while the others
    // wait.
    lock.setStaleLockTime(0);
    if (!lock.lock()) return {};
    // Looked up only under the lock: a process that waited for the maker finds the finished file
    // here and does not make it again.
    if (QFileInfo::exists(path)) return path;
    // Older builds' copies go.
    for (const QFileInfo& old : QDir(dir).entryInfoList({stem + QStringLiteral("-*")}, QDir::Files))
        if (!old.fileName().endsWith(QLatin1String(".lock"))) QFile::remove(old.filePath());
    // Made under another name and renamed when complete, so a maker that fails halfway leaves
    // nothing at path that a later call would accept.
    const QString making = path + QStringLiteral(".new");
    QFile::remove(making);
    aMake(making);
    if (!QFileInfo::exists(making) || !QFile::rename(making, path)) return {};
    // What the maker left beside it goes with it.
    const QString makingName = QFileInfo(making).fileName();
    // Only the .new part drops out of the name: a file X.new.key beside X.new becomes X.key.
    for (const QFileInfo& beside : QDir(dir).entryInfoList({makingName + QStringLiteral(".*")}, QDir::Files))
        QFile::rename(beside.filePath(), path + beside.fileName().mid(makingName.size()));
    return path;
}

bool CopySharedFile(const QString& aKey, const QString& aTo, const std::function<void(const QString& aPath)>& aMake) {
    const QString made = SharedFile(aKey, aMake);
    if (made.isEmpty()) return false;
    const QFileInfo info(made);
    QStringList copies{made};
    for (const QFileInfo& beside : info.dir().entryInfoList({info.fileName() + QStringLiteral(".*")}, QDir::Files))
        if (!beside.fileName().endsWith(QLatin1String(".lock")) && !beside.fileName().endsWith(QLatin1String(".new")))
            copies << beside.filePath();
    for (const QString& from : copies) {
        // The suffix carries over to the new name: with made /c/X and aTo /t/db, /c/X.key is
        // copied to /t/db.key.
        const QString to = aTo + from.mid(made.size());
        // QFile::copy does not overwrite, so an earlier copy has to go first.
        QFile::remove(to);
        if (!QFile::copy(from, to)) return false;
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    }
    return true;
}

// Remembers the current file name, then writes a merged copy to a new folder and switches to it;
// the original file is not changed.
TDeploymentScope::TDeploymentScope(const QList<QPair<QByteArray, QByteArray>>& aValues)
    : FSaved(TSysDeployment::GetInstance().FileName()) {
    QByteArray content;
    for (const QByteArray& line : ReadFileBytes(FSaved).split('\n')) {
        bool replaced = false;
        // The equals sign is part of the match, so replacing LegacyHost does not drop the line of
        // LegacyHost1.
        for (const auto& [key, value] : aValues) replaced = replaced || line.startsWith(key + '=');
        if (!replaced && !line.trimmed().isEmpty()) content += line + '\n';
    }
    // A missing or empty original gives no section line, and the keys need one above them.
    if (!content.startsWith("[Deployment]")) content.prepend("[Deployment]\n");
    for (const auto& [key, value] : aValues) content += key + '=' + value + '\n';
    const QString file = MakeTempDir(QStringLiteral("deployment")) + QStringLiteral("/deployment.ini");
    WriteFileBytes(file, content);
    TSysDeployment::GetInstance().SetFileName(file);
}

// Puts back the name found at construction, so nested scopes must end in reverse order.
TDeploymentScope::~TDeploymentScope() { TSysDeployment::GetInstance().SetFileName(FSaved); }

}  // namespace TestSupport
