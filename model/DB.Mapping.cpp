/*
 * Collects registered classes in order and finds them by name through two hashes filled once in
 * the explorer's constructor. The explorer copies the setup's list, so a class registered later
 * does not reach an explorer already built. The process-wide default sits in one slot behind a
 * mutex, and readers leave with their own shared pointer.
 */
#include "DB.Mapping.h"

#include <QMutex>
#include <QMutexLocker>
#include <algorithm>

void TMappingSetup::RegisterClass(const TClassMeta& aMeta) {
    // Sameness is the address of the metadata, not the name, so two classes of one name are both
    // kept.
    if (!Contains(aMeta)) FClasses.push_back(&aMeta);
}

bool TMappingSetup::Contains(const TClassMeta& aMeta) const {
    return std::find(FClasses.begin(), FClasses.end(), &aMeta) != FClasses.end();
}

TMappingExplorer::TMappingExplorer(const TMappingSetup& aSetup) : FClasses(aSetup.Classes()) {
    FByQualifiedName.reserve(static_cast<qsizetype>(FClasses.size()));
    FByName.reserve(static_cast<qsizetype>(FClasses.size()));
    for (const TClassMeta* meta : FClasses) {
        FByQualifiedName.insert(meta->QualifiedName(), meta);
        // Two units may hold classes of one name; the first registered wins
        // the short-name lookup, the qualified lookup tells them apart.
        if (!FByName.contains(meta->ClassName())) FByName.insert(meta->ClassName(), meta);
    }
}

const TClassMeta* TMappingExplorer::FindByQualifiedName(QStringView aQualifiedName) const {
    return FByQualifiedName.value(aQualifiedName.toString(), nullptr);
}

const TClassMeta* TMappingExplorer::FindByName(QStringView aClassName) const {
    return FByName.value(aClassName.toString(), nullptr);
}

std::unique_ptr<TDBObject> TMappingExplorer::CreateByQualifiedName(QStringView aQualifiedName) const {
    const TClassMeta* meta = FindByQualifiedName(aQualifiedName);
    // A registered class without a Create function gives null too, just like an unknown name.
    if (!meta || !meta->Create) return nullptr;
    return meta->Create();
}

namespace {
QMutex gDefaultMutex;
std::shared_ptr<const TMappingExplorer>& DefaultSlot() {
    static std::shared_ptr<const TMappingExplorer> slot =
        std::make_shared<const TMappingExplorer>(TMappingSetup());
    return slot;
}
}  // namespace

std::shared_ptr<const TMappingExplorer> TMappingExplorer::Default() {
    QMutexLocker lock(&gDefaultMutex);
    return DefaultSlot();
}

void TMappingExplorer::SetDefault(std::shared_ptr<const TMappingExplorer> aExplorer) {
    QMutexLocker lock(&gDefaultMutex);
    // Null puts an empty explorer in the slot, so Default never returns a null pointer and its
    // callers can look up at once.
    DefaultSlot() = aExplorer ? std::move(aExplorer) : std::make_shared<const TMappingExplorer>(TMappingSetup());
}
