#include "Module.Loader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct TModuleLoaderState {
    QMutex Mutex;
    QString Folder;
    // By file path: a module loaded once is never unloaded (its code may
    // still run in widgets and threads it made).
    QHash<QString, const void*> Tables;
};

TModuleLoaderState& ModuleLoaderState() {
    static TModuleLoaderState state;
    return state;
}

}  // namespace

QString TModuleLoader::Folder() {
    TModuleLoaderState& s = ModuleLoaderState();
    QMutexLocker lock(&s.Mutex);
    if (!s.Folder.isEmpty()) return s.Folder;
    return QCoreApplication::applicationDirPath();
}

void TModuleLoader::SetFolder(const QString& aFolder) {
    TModuleLoaderState& s = ModuleLoaderState();
    QMutexLocker lock(&s.Mutex);
    s.Folder = aFolder;
}

QString TModuleLoader::FilePath(const QString& aName) {
    return Folder() + QStringLiteral("/vantor-module-") + aName + QStringLiteral(".so");
}

QString TModuleLoader::VersionError(const QString& aName) {
    return QStringLiteral("O módulo \"%1\" (%2) é de outra versão do programa. Reinstale o programa.")
        .arg(aName, FilePath(aName));
}

const void* TModuleLoader::Entry(const QString& aName, QString* aError) {
    const QString path = FilePath(aName);
    TModuleLoaderState& s = ModuleLoaderState();
    QMutexLocker lock(&s.Mutex);
    if (const auto it = s.Tables.constFind(path); it != s.Tables.cend()) return *it;
    if (!QFileInfo::exists(path)) {
        if (aError)
            *aError = QStringLiteral("Falta o módulo \"%1\" do programa (%2): esta função não está disponível. "
                                     "Reinstale o programa.")
                          .arg(aName, path);
        return nullptr;
    }
    QLibrary library(path);
    if (!library.load()) {
        if (aError)
            *aError = QStringLiteral("Não foi possível carregar o módulo \"%1\" do programa: %2")
                          .arg(aName, library.errorString());
        return nullptr;
    }
    using TEntry = const void* (*)();
    const QByteArray symbol = "vantor_module_" + aName.toLatin1();
    auto entry = reinterpret_cast<TEntry>(library.resolve(symbol.constData()));
    const void* table = entry ? entry() : nullptr;
    if (!table) {
        if (aError) *aError = VersionError(aName);
        return nullptr;
    }
    s.Tables.insert(path, table);
    return table;
}
