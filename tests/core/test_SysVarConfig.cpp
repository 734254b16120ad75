/*
 * Checks typed settings kept in an INI file: values are read and written through TSysVarConfig and
 * compared with the raw bytes on disk or with values planted through a separate TIniFile. The
 * fixture gives the program an identity, which decides where the file lies, and then deletes the
 * file, so its tests start with nothing stored. Reading is not passive: a missing key gets the
 * caller's default written to the file. The later tests cover the file's place and the scope that
 * lets one thread reuse a single read of it.
 */
#include "Sys.Exceptions.h"
#include "Sys.InitApp.h"
#include "SysVarConfig.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <thread>

namespace {

class SettingsFile : public ::testing::Test {
protected:
    // The order matters: IniFileName depends on the identity, so removing the file before
    // SetAppInfo would delete at another path and leave old values in place.
    void SetUp() override {
        TSysInitApp::GetInstance().ResetForTests();
        TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, "/api/x.dll");
        QFile::remove(TSysVarConfig::IniFileName());
    }
    void TearDown() override { TestSupport::RestoreIdentity(); }

    // Reads the disk directly, so a value held only in memory cannot satisfy a check.
    QByteArray fileText() const { return TestSupport::ReadFileBytes(TSysVarConfig::IniFileName()); }
    TSysVarConfig cfg;
};

}  // namespace

TEST_F(SettingsFile, MissingKeyWritesItsDefault) {
    EXPECT_EQ(cfg.GetValue("RestConnection", "Port", 443), 443);
    EXPECT_TRUE(fileText().contains("[RestConnection]\nPort=443\n"));
    EXPECT_EQ(cfg.GetValue("S", "Name", "Vantor"), "Vantor");
    EXPECT_EQ(cfg.GetValue("S", "Flag", true), true);
    EXPECT_TRUE(fileText().contains("Flag=1"));
}

TEST_F(SettingsFile, ExistingKeyIsNeverRewritten) {
    // "abc" is no integer, so the read answers 443, yet the stored text must stay: a default is
    // written for a missing key, not for an unreadable one.
    TIniFile(TSysVarConfig::IniFileName()).WriteString("S", "Port", "abc");
    EXPECT_EQ(cfg.GetValue("S", "Port", 443), 443);
    EXPECT_TRUE(fileText().contains("Port=abc"));
}

TEST_F(SettingsFile, BooleanForms) {
    // The text is read as a number and any non-zero value here means true: "2" and "0x10" (16) do.
    // "yes" is not a number, so the default passed in, false, comes back.
    struct Case {
        const char* stored;
        bool read;  // default false
    } cases[] = {{"1", true}, {"0", false}, {"2", true}, {"yes", false}, {"0x10", true}};
    for (const Case& c : cases) {
        TIniFile(TSysVarConfig::IniFileName()).WriteString("S", "B", c.stored);
        EXPECT_EQ(cfg.GetValue("S", "B", false), c.read) << c.stored;
    }
    cfg.SetValue("S", "B", true);
    EXPECT_TRUE(fileText().contains("B=1"));
    cfg.SetValue("S", "B", false);
    EXPECT_TRUE(fileText().contains("B=0"));
}

TEST_F(SettingsFile, IntegerReadsHexadecimal) {
    // 0x1F is 1 * 16 + 15 = 31.
    TIniFile(TSysVarConfig::IniFileName()).WriteString("S", "I", "0x1F");
    EXPECT_EQ(cfg.GetValue("S", "I", 0), 31);
}

TEST_F(SettingsFile, CardinalKeepsThirtyTwoBitsAndRefusesText) {
    // 4000000000 is above the signed 32-bit maximum of 2147483647, so a detour through int would
    // spoil it.
    EXPECT_EQ(cfg.GetValueCardinal("S", "C", 4000000000u), 4000000000u);
    // 4294967297 is 2^32 + 1; keeping the low 32 bits leaves 1.
    TIniFile(TSysVarConfig::IniFileName()).WriteString("S", "C", "4294967297");
    EXPECT_EQ(cfg.GetValueCardinal("S", "C", 0), 1u);
    // Unlike the integer read, which falls back to its default, this one throws on text that is
    // not a number.
    TIniFile(TSysVarConfig::IniFileName()).WriteString("S", "C", "x1");
    EXPECT_THROW(cfg.GetValueCardinal("S", "C", 0), EConvertError);
}

TEST_F(SettingsFile, RealDateAndTimeRoundTripAndFallBackOnBadText) {
    cfg.SetValue("S", "R", 12.375);
    EXPECT_DOUBLE_EQ(cfg.GetValue("S", "R", 0.0), 12.375);
    // A decimal comma is accepted as well as a point.
    TIniFile(TSysVarConfig::IniFileName()).WriteString("S", "R", "1,5");
    EXPECT_DOUBLE_EQ(cfg.GetValue("S", "R", 0.0), 1.5);
    TIniFile(TSysVarConfig::IniFileName()).WriteString("S", "R", "nope");
    EXPECT_DOUBLE_EQ(cfg.GetValue("S", "R", 2.5), 2.5);

    const TDateTime day = TDateTime::FromDate(2024, 3, 1);
    cfg.SetValueDate("S", "D", day);
    EXPECT_EQ(cfg.GetValueDate("S", "D", TDateTime()), day);
    const TDateTime time = TDateTime::FromTime(10, 20, 30);
    cfg.SetValueTime("S", "T", time);
    EXPECT_EQ(cfg.GetValueTime("S", "T", TDateTime()), time);
    // Neither the hour nor the minute is in range, so the caller's default is returned.
    TIniFile(TSysVarConfig::IniFileName()).WriteString("S", "T", "25:99");
    EXPECT_EQ(cfg.GetValueTime("S", "T", time), time);
}

TEST_F(SettingsFile, StringListUsesSemicolonsAndKeepsGivenListWhenBlank) {
    // The items hold a space, the separator itself and a quote, so joining them with plain
    // semicolons would not read back as the same four. The first read stores the list; the second
    // passes another default, which shows the answer was parsed from the file.
    const QStringList given{"a", "b c", "d;e", "f\"g"};
    EXPECT_EQ(cfg.GetValue("S", "L", given), given);
    EXPECT_EQ(cfg.GetValue("S", "L", QStringList{"other"}), given);
    TIniFile(TSysVarConfig::IniFileName()).WriteString("S", "L", "  ");
    EXPECT_EQ(cfg.GetValue("S", "L", QStringList{"kept"}), QStringList{"kept"});
    cfg.SetValue("S", "L2", QStringList{"x", "y"});
    EXPECT_TRUE(fileText().contains("L2=x;y"));
}

// Runs without the fixture, whose SetUp would set the identity before the first check. It
// therefore restores the identity itself.
TEST(SettingsFilePlace, BesideTheExecutableUntilTheIdentityIsSet) {
    TSysInitApp::GetInstance().ResetForTests();
    const QString exeName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    EXPECT_EQ(TSysVarConfig::IniFileName(), QDir(QCoreApplication::applicationDirPath()).filePath(exeName + ".ini"));
    TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, "");
    EXPECT_EQ(TSysVarConfig::IniFileName(),
              QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("QEN/R7XVantor/" + exeName + ".ini"));
    TestSupport::RestoreIdentity();
}

// Inside a scope the reads of this thread share one file as it was at the
// first of them; writes still reach the disk at once and keep what others wrote.
TEST_F(SettingsFile, ScopeSharesOneReadOfTheFileOnItsThread) {
    cfg.SetValue("S", "A", "before");
    {
        // The named object keeps the scope open until the block closes. The first read inside it
        // takes the copy of the file that later reads share.
        const TSysVarConfig::TFileScope scope;
        EXPECT_EQ(cfg.GetValue("S", "A", "x"), "before");
        // Another writer changes the file: this scope keeps what it read...
        TIniFile(TSysVarConfig::IniFileName()).WriteString("S", "A", "outside");
        EXPECT_EQ(cfg.GetValue("S", "A", "x"), "before");
        {
            // Ending the inner scope must not discard the outer one's copy, hence the same read
            // again after this block.
            const TSysVarConfig::TFileScope inner;  // nested: still the outer one's file
            EXPECT_EQ(cfg.GetValue("S", "A", "x"), "before");
        }
        EXPECT_EQ(cfg.GetValue("S", "A", "x"), "before");
        // ...while another thread reads the file as it is.
        QString otherThread;
        // The join comes before the comparison, so the other thread has finished writing the
        // string.
        std::thread([&] { otherThread = cfg.GetValue("S", "A", "x"); }).join();
        EXPECT_EQ(otherThread, "outside");
        // A write in the scope is on disk at once, is read back in the scope
        // and keeps the other writer's keys.
        TIniFile(TSysVarConfig::IniFileName()).WriteString("S", "Other", "kept");
        // The scope's copy was read before "Other" existed, so writing that copy out whole would
        // erase the key. The write has to merge into the current file.
        cfg.SetValue("S", "B", 7);
        EXPECT_TRUE(fileText().contains("B=7"));
        EXPECT_TRUE(fileText().contains("Other=kept"));
        EXPECT_EQ(cfg.GetValue("S", "B", 0), 7);
        // A missing key's default is written through the scope's file too.
        EXPECT_EQ(cfg.GetValue("S", "New", 5), 5);
        EXPECT_TRUE(fileText().contains("New=5"));
        cfg.DeleteValue("S", "New");
        EXPECT_FALSE(fileText().contains("New=5"));
    }
    // Once it ends, every read opens the file again.
    EXPECT_EQ(cfg.GetValue("S", "A", "x"), "outside");
    // A key lost during the scope would show up here as the default "x".
    EXPECT_EQ(cfg.GetValue("S", "Other", "x"), "kept");
}
