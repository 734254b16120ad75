#pragma once
// The program's daily log: "Log/<yyyymmdd>-<program>.log" in the settings
// folder, one line per message: "<short date> <long time>.<ms> - <message>".

#include "SysVarLogs.h"

#include <QObject>
#include <QString>
#include <functional>

// The level of one message.
enum class TLogLevel : int {
    LLevelLowDetail = 0,
    LLevelHighDetail = 1,
    LLevelDebugMode = 2,
};

using TLogEvent = std::function<void(QObject* Sender, const QString& LogStr, TLogLevel SLogLevel, bool AppView)>;

class TSysLog : public QObject {
    Q_OBJECT
public:
    // Also moves the file name on to today's date.
    static TSysLog& GetInstance();

    // Filters by the configured level, fires OnLog and, unless
    // AppProgressView, appends the line to the day's file. EInOutError when
    // the folder or the file cannot be written.
    void Log(const QString& LogStr, TLogLevel SLogLevel, bool AppProgressView = false);

    // Whether a message of this level is logged under the configured level.
    static bool Passes(TLogSave aConfigured, TLogLevel aLevel);

    TLogEvent OnLog;

    const QString& DateTimeForFileName() const { return FDateTimeForFileName; }
    // The folder of the log files and the file of the current date.
    static QString LogFolder();
    QString LogFileName() const;

private:
    TSysLog() = default;
    void WriteLine(const QString& aLine) const;

    QString FDateTimeForFileName;
};
