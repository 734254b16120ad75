#pragma once
// The configured log level, key "Log" of section "Logs" (default 1).

#include <QString>

// Values outside 0..3 may come from the file; they log nothing.
enum class TLogSave : int {
    LSaveOFF = 0,
    LSaveLowDetail = 1,
    LSaveHighDetail = 2,
    LSaveDebugMode = 3,
};

class TSysVarLogs {
public:
    static TSysVarLogs& GetInstance();

    // Reads the level from the file and writes it back, so the key exists.
    void Load();

    TLogSave Log() const { return FLog; }
    // In memory only: the file keeps what the user configured.
    void SetLog(TLogSave v) { FLog = v; }

private:
    TSysVarLogs();

    TLogSave FLog = TLogSave::LSaveLowDetail;
};
