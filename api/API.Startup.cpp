#include "API.Startup.h"

#include "API.Report.Connection.h"
#include "Rest.Report.Connection.h"
#include "Sys.VersionInfo.h"

void TAPIStartup::SetAppConfig() {
    // The configuration lives in core, which cannot reach the report layer:
    // the program's start hands it the login.
    TSysVersionInfo::SetReportStartupLogin(
        [] { TAPIReportConnection::StartupLogin(TRestReportConnection::CloudReportUrlPath); });
    TSysVersionInfo::SetAppConfig();
}
