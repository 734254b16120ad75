#pragma once
// Registration of the entity classes and view records with a mapping setup,
// and the lookup of an entity class by name.

#include "DB.Mapping.h"

#include <QString>

class TDBSchemaRegister {
public:
    // The entity classes, in their registration order.
    static void RegisterEntityClassesTable(TMappingSetup& ASetup);
    // The view records and the response record, in their registration order.
    static void RegisterEntityClassesView(TMappingSetup& ASetup);
    // A new setup with the tables and then the views, made the default explorer.
    static void RegisterEntityClasses();
    // The same with the tables only.
    static void RegisterEntityClassesStruct();
    // The registered entity class of that name without regard to case, or null.
    static const TClassMeta* GetRegisterClass(const QString& pClassName);
};
