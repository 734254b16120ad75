#pragma once
// Registration of the report server's request and answer records.

#include "DB.Mapping.h"

class TDBSchemaReportRegister {
public:
    // TReportResponse, then TReportRequest.
    static void RegisterEntityClassesView(TMappingSetup& aSetup);
    // A new setup with those two, made the default explorer.
    static void RegisterEntityClasses();
};
