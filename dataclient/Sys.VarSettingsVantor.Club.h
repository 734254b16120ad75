#pragma once
// The data layer's half of the program settings: the club copy
// (TSysVarSettingsVantor::LoadClubInfo is defined with it) and the reader of
// the server's settings through the settings data client.

// Points the program settings at the server through the data clients; the
// login flow calls it once at start.
void InstallSettingsServerOfDataClients();
