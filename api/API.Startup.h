#pragma once
// The start of the desktop program: the start-up configuration with the
// report server's start-up login in place. The main window calls this once
// while it is created, before anything opens the settings file.

class TAPIStartup {
public:
    // Installs the report start-up login as the configuration's hook, then
    // runs the start-up configuration (identity, server path, report login).
    static void SetAppConfig();
};
