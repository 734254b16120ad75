#include "Shell.Settings.h"

#include "Sys.Connection.h"
#include "Sys.Net.h"
#include "Sys.VarSettingsVantor.h"
#include "SysVarRestConnection.h"


QString TShellSettings::InternetProbeHost() {
    auto& s = TSysVarSettingsVantor::GetInstance();
    return s.GetValue(s.ModuleSection(), QStringLiteral("InternetProbeHost"), QStringLiteral("www.google.com")).trimmed();
}

int TShellSettings::InternetProbePort() {
    auto& s = TSysVarSettingsVantor::GetInstance();
    return s.GetValue(s.ModuleSection(), QStringLiteral("InternetProbePort"), 80);
}

bool TShellSettings::IsLoopbackHost(const QString& aHost) {
    return TSysNet::IsLoopbackHost(aHost.trimmed());
}

bool TShellSettings::InternetAnswers() {
    if (IsLoopbackHost(TSysVarRestConnection::GetInstance().Host())) return true;
    return TSysConnection::TestConnection(InternetProbeHost(), InternetProbePort());
}
