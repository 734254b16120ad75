/*
 * Feeds the class lists into a mapping setup, makes an explorer built from it the default, and
 * finds entity classes by name. Both functions that set the default start from an empty setup, so
 * nothing carries over from an earlier registration.
 */
#include "DB.Schema.Register.h"

#include "DB.Schema.Classes.h"

void TDBSchemaRegister::RegisterEntityClassesTable(TMappingSetup& ASetup) {
    for (const TClassMeta* meta : SchemaEntityClasses()) ASetup.RegisterClass(*meta);
}

void TDBSchemaRegister::RegisterEntityClassesView(TMappingSetup& ASetup) {
    for (const TClassMeta* meta : SchemaViewClasses()) ASetup.RegisterClass(*meta);
}

void TDBSchemaRegister::RegisterEntityClasses() {
    TMappingSetup setup;
    RegisterEntityClassesTable(setup);
    RegisterEntityClassesView(setup);
    TMappingExplorer::SetDefault(std::make_shared<const TMappingExplorer>(setup));
}

void TDBSchemaRegister::RegisterEntityClassesStruct() {
    TMappingSetup setup;
    RegisterEntityClassesTable(setup);
    TMappingExplorer::SetDefault(std::make_shared<const TMappingExplorer>(setup));
}

// Searches the entity list itself, not the default explorer, so it works before any registration.
// A view record's name gives null, as an empty or unknown one does.
const TClassMeta* TDBSchemaRegister::GetRegisterClass(const QString& pClassName) {
    if (pClassName.isEmpty()) return nullptr;
    const QString wanted = pClassName.toUpper();
    for (const TClassMeta* meta : SchemaEntityClasses())
        if (QString::fromLatin1(meta->Name).toUpper() == wanted) return meta;
    return nullptr;
}
