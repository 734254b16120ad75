/*
 * Keeps one hash of screen entries by name, which registrars fill through Register and Find and
 * Names read.
 */
#include "Screen.Factory.h"

#include <QDebug>
#include <QHash>

namespace {
// Filled by static registrars before main; read on the GUI thread afterwards.
QHash<QString, TScreenEntry>& entries() {
    // Built on first use, so a registrar in another source file can run first whatever the order
    // of static initialisation.
    static QHash<QString, TScreenEntry> map;
    return map;
}
}  // namespace

void TScreenFactory::Register(TScreenEntry aEntry) {
    if (aEntry.Screen.isEmpty() || !aEntry.Make) {
        qWarning().noquote() << "Screen registration without a name or a constructor ignored:" << aEntry.Screen;
        return;
    }
    if (entries().contains(aEntry.Screen))
        qWarning().noquote() << "Screen" << aEntry.Screen << "registered twice; the later registration holds";
    // The key is a copy, independent of the entry handed over in the next call.
    const QString name = aEntry.Screen;
    entries().insert(name, std::move(aEntry));
}

const TScreenEntry* TScreenFactory::Find(const QString& aScreen) {
    const auto it = entries().constFind(aScreen);
    // Points into the hash: a later Register may leave it dangling.
    return it == entries().constEnd() ? nullptr : &it.value();
}

QStringList TScreenFactory::Names() {
    QStringList names = entries().keys();
    names.sort();
    return names;
}
