#pragma once
// The mapping setup (classes registered at start-up, in order) and the mapping
// explorer built from it (read-only lookups shared by every thread). One
// explorer is the process-wide default that the codec reads.

#include "DB.Meta.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

class TMappingSetup {
public:
    // Registers a class once; a second registration of the same class is ignored.
    void RegisterClass(const TClassMeta& aMeta);
    const std::vector<const TClassMeta*>& Classes() const { return FClasses; }
    bool Contains(const TClassMeta& aMeta) const;

private:
    std::vector<const TClassMeta*> FClasses;
};

class TMappingExplorer {
public:
    explicit TMappingExplorer(const TMappingSetup& aSetup);

    // The class named by a "$type" text ("DB.Schema.TMember"), or null.
    const TClassMeta* FindByQualifiedName(QStringView aQualifiedName) const;
    // The class of that name without unit ("TMember"), or null.
    const TClassMeta* FindByName(QStringView aClassName) const;
    const std::vector<const TClassMeta*>& Classes() const { return FClasses; }
    // A new object of the class named by a "$type" text, or null when the
    // class is not registered.
    std::unique_ptr<TDBObject> CreateByQualifiedName(QStringView aQualifiedName) const;

    // The process-wide default explorer; an empty one until a registration
    // installs its own. Callers keep the pointer for the work at hand, so
    // replacing the default never pulls an explorer from under a reader.
    static std::shared_ptr<const TMappingExplorer> Default();
    static void SetDefault(std::shared_ptr<const TMappingExplorer> aExplorer);

private:
    std::vector<const TClassMeta*> FClasses;
    QHash<QString, const TClassMeta*> FByQualifiedName;
    QHash<QString, const TClassMeta*> FByName;
};
