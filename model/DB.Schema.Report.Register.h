#pragma once
// Registration of the report server's request and answer records.

#include "DB.Mapping.h"

class TDBSchemaReportRegister {
public:
    // TReportResponse, then TReportRequest.
    static void RegisterEntityClassesView(TMappingSetup& aSetup);
    // Builds a fresh setup with those two and makes it the default explorer.
    static void RegisterEntityClasses();
};
