#include "SysLog.h"

#include "Sys.DateTime.h"
#include "Sys.Exceptions.h"
#include "Sys.FormatSettings.h"
#include "Sys.InitApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString fileDate(const TDateTime& aNow) { return aNow.Date().toString(QStringLiteral("yyyyMMdd")); }

}  // namespace

TSysLog& TSysLog::GetInstance() {
    static TSysLog instance;
    instance.FDateTimeForFileName = fileDate(TDateTime::Now());
    return instance;
}

bool TSysLog::Passes(TLogSave aConfigured, TLogLevel aLevel) {
    const int level = static_cast<int>(aLevel);
    switch (aConfigured) {
        case TLogSave::LSaveLowDetail: return level == 0;
        case TLogSave::LSaveHighDetail: return level == 0 || level == 1;
        case TLogSave::LSaveDebugMode: return true;
        default: return false;
    }
}

void TSysLog::Log(const QString& LogStr, TLogLevel SLogLevel, bool AppProgressView) {
    if (!Passes(TSysVarLogs::GetInstance().Log(), SLogLevel)) return;
    if (OnLog) OnLog(this, LogStr, SLogLevel, AppProgressView);
    if (AppProgressView) return;

    // One reading of the clock for the line and for the file it goes to.
    const TDateTime now = TDateTime::Now();
    FDateTimeForFileName = fileDate(now);
    const TFormatSettings format = TFormatSettings::Global();
    const QString stamp =
        TFormatSettings::FormatDateTime(format.ShortDateFormat + u' ' + format.LongTimeFormat, now, format);
    WriteLine(QStringLiteral("%1.%2 - %3").arg(stamp).arg(now.Millisecond()).arg(LogStr));
}

QString TSysLog::LogFolder() { return QDir(GetAppFolder()).filePath(QStringLiteral("Log")); }

QString TSysLog::LogFileName() const {
    const QString program = QCoreApplication::instance()
                                ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                                : QStringLiteral("Doorwell");
    return QDir(LogFolder()).filePath(FDateTimeForFileName + u'-' + program + QStringLiteral(".log"));
}

void TSysLog::WriteLine(const QString& aLine) const {
    const QString folder = LogFolder();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        throw EInOutError(QStringLiteral("Não foi possivel criar o directório, ") + folder);
    QFile file(LogFileName());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw EInOutError(QStringLiteral("Não foi possível escrever no ficheiro de registo %1: %2")
                              .arg(file.fileName(), file.errorString()));
    const QByteArray bytes = (aLine + QStringLiteral("\r\n")).toLocal8Bit();
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw EInOutError(QStringLiteral("Não foi possível escrever no ficheiro de registo %1: %2")
                              .arg(file.fileName(), file.errorString()));
}
