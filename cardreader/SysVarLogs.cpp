/*
 * Keeps the configured log level in one shared object, which reads it from the settings file when
 * GetInstance is first called.
 */
#include "SysVarLogs.h"

#include "SysVarConfig.h"

TSysVarLogs& TSysVarLogs::GetInstance() {
    static TSysVarLogs instance;
    return instance;
}

TSysVarLogs::TSysVarLogs() { Load(); }

void TSysVarLogs::Load() {
    const QString section = QStringLiteral("Logs");
    const QString key = QStringLiteral("Log");
    const TSysVarConfig config;
    const int level = config.GetValue(section, key, 1);
    config.SetValue(section, key, level);
    FLog = static_cast<TLogSave>(level);
}
