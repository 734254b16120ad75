/*
 * Puts the report answer and request records into a fresh mapping setup and makes an explorer of
 * just those two the default.
 */
#include "DB.Schema.Report.Register.h"

#include "DB.Schema.Views.h"

#include <memory>

void TDBSchemaReportRegister::RegisterEntityClassesView(TMappingSetup& aSetup) {
    aSetup.RegisterClass(TReportResponse::StaticMeta);
    aSetup.RegisterClass(TReportRequest::StaticMeta);
}

void TDBSchemaReportRegister::RegisterEntityClasses() {
    TMappingSetup setup;
    RegisterEntityClassesView(setup);
    TMappingExplorer::SetDefault(std::make_shared<const TMappingExplorer>(setup));
}
