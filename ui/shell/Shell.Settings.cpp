/*
 * Reads the probe's host and port from the settings, with defaults, and tests a connection to them
 * unless the program's server is on this machine. Neither value is kept here between calls.
 */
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

bool TShellSettings::InternetAnswers() {
    if (TSysNet::IsLoopbackHost(TSysVarRestConnection::GetInstance().Host().trimmed())) return true;
    return TSysConnection::TestConnection(InternetProbeHost(), InternetProbePort());
}
