#include "CardReaderTestUtil.h"
#include "Sys.DateTime.h"
#include "Sys.Exceptions.h"
#include "Sys.InitApp.h"
#include "SysLog.h"
#include "SysVarConfig.h"
#include "SysVarLogs.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class SysLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        CardReaderTest::UseTempAppFolder();
        QDir(TSysLog::LogFolder()).removeRecursively();
        QFile::remove(TSysLog::LogFolder());
        TSysLog::GetInstance().OnLog = nullptr;
    }
    void TearDown() override {
        TDateTime::SetClock({});
        TSysLog::GetInstance().OnLog = nullptr;
        QFile::remove(TSysLog::LogFolder());
    }
};

struct LevelCase {
    int configured;
    TLogLevel level;
    bool passes;
};

const LevelCase kLevels[] = {
    {0, TLogLevel::LLevelLowDetail, false},  {0, TLogLevel::LLevelHighDetail, false},
    {0, TLogLevel::LLevelDebugMode, false},  {1, TLogLevel::LLevelLowDetail, true},
    {1, TLogLevel::LLevelHighDetail, false}, {1, TLogLevel::LLevelDebugMode, false},
    {2, TLogLevel::LLevelLowDetail, true},   {2, TLogLevel::LLevelHighDetail, true},
    {2, TLogLevel::LLevelDebugMode, false},  {3, TLogLevel::LLevelLowDetail, true},
    {3, TLogLevel::LLevelHighDetail, true},  {3, TLogLevel::LLevelDebugMode, true},
    {4, TLogLevel::LLevelLowDetail, false},  {-1, TLogLevel::LLevelLowDetail, false},
};

TEST_F(SysLogTest, LevelFilter) {
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE(testing::Message() << "Log=" << c.configured << " level=" << static_cast<int>(c.level));
        TSysVarLogs::GetInstance().SetLog(static_cast<TLogSave>(c.configured));
        int fired = 0;
        TSysLog& log = TSysLog::GetInstance();
        log.OnLog = [&](QObject* s, const QString& text, TLogLevel level, bool appView) {
            ++fired;
            EXPECT_EQ(s, &log);
            EXPECT_EQ(text, QStringLiteral("mensagem"));
            EXPECT_EQ(level, c.level);
            EXPECT_FALSE(appView);
        };
        log.Log(QStringLiteral("mensagem"), c.level, false);
        EXPECT_EQ(fired, c.passes ? 1 : 0);
        const QByteArray written = TestSupport::ReadFileBytes(log.LogFileName());
        EXPECT_EQ(written.endsWith(" - mensagem\r\n"), c.passes) << written.constData();
        QFile::remove(log.LogFileName());
    }
}

TEST_F(SysLogTest, ProgressViewMessageOnlyFiresTheEvent) {
    TSysVarLogs::GetInstance().SetLog(TLogSave::LSaveDebugMode);
    TSysLog& log = TSysLog::GetInstance();
    bool appView = false;
    log.OnLog = [&](QObject*, const QString&, TLogLevel, bool aAppView) { appView = aAppView; };
    log.Log(QStringLiteral("progresso"), TLogLevel::LLevelLowDetail, true);
    EXPECT_TRUE(appView);
    EXPECT_FALSE(QFile::exists(log.LogFileName()));
}

TEST_F(SysLogTest, LinesFollowTheClockAcrossMidnight) {
    TSysVarLogs::GetInstance().SetLog(TLogSave::LSaveLowDetail);
    TDateTime now = TDateTime::EncodeDateTime(2024, 2, 29, 23, 59, 59, 999);
    TDateTime::SetClock([&] { return now; });
    TSysLog::GetInstance().Log(QStringLiteral("antes"), TLogLevel::LLevelLowDetail);
    now = TDateTime::EncodeDateTime(2024, 3, 1, 0, 0, 0, 1);
    TSysLog::GetInstance().Log(QStringLiteral("depois"), TLogLevel::LLevelLowDetail);
    now = now.AddMs(47);
    TSysLog::GetInstance().Log(QStringLiteral("ação"), TLogLevel::LLevelLowDetail);

    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const QString folder = QDir(GetAppFolder()).filePath(QStringLiteral("Log"));
    const QByteArray first = TestSupport::ReadFileBytes(folder + "/20240229-" + program + ".log");
    const QByteArray second = TestSupport::ReadFileBytes(folder + "/20240301-" + program + ".log");

    // One line each, the milliseconds without leading zeros, the desktop's
    // short date and long time.
    EXPECT_EQ(first, QByteArray("29/02/2024 23:59:59.999 - antes\r\n"));
    EXPECT_EQ(second, QByteArray("01/03/2024 00:00:00.1 - depois\r\n01/03/2024 00:00:00.48 - ") +
                          QStringLiteral("ação").toLocal8Bit() + "\r\n");
}

TEST_F(SysLogTest, FolderThatCannotBeCreatedRaises) {
    TSysVarLogs::GetInstance().SetLog(TLogSave::LSaveLowDetail);
    // A file where the folder should be.
    TestSupport::WriteFileBytes(TSysLog::LogFolder(), "x");
    try {
        TSysLog::GetInstance().Log(QStringLiteral("perdida"), TLogLevel::LLevelLowDetail);
        FAIL() << "no exception";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não foi possivel criar o directório, ") + TSysLog::LogFolder());
    }
}

TEST_F(SysLogTest, LevelIsReadFromTheSettingsAndWrittenBack) {
    const TSysVarConfig config;
    // Missing key: the default 1, and the key is in the file afterwards.
    TSysVarConfig::GetIniFile()->DeleteKey(QStringLiteral("Logs"), QStringLiteral("Log"));
    TSysVarLogs::GetInstance().Load();
    EXPECT_EQ(TSysVarLogs::GetInstance().Log(), TLogSave::LSaveLowDetail);
    EXPECT_EQ(TSysVarConfig::GetIniFile()->ReadString(QStringLiteral("Logs"), QStringLiteral("Log"), QString()),
              QStringLiteral("1"));
    // An out-of-range level is kept, and logs nothing.
    config.SetValue(QStringLiteral("Logs"), QStringLiteral("Log"), 9);
    TSysVarLogs::GetInstance().Load();
    EXPECT_EQ(static_cast<int>(TSysVarLogs::GetInstance().Log()), 9);
    int fired = 0;
    TSysLog::GetInstance().OnLog = [&](QObject*, const QString&, TLogLevel, bool) { ++fired; };
    TSysLog::GetInstance().Log(QStringLiteral("x"), TLogLevel::LLevelLowDetail);
    EXPECT_EQ(fired, 0);
}

}  // namespace
