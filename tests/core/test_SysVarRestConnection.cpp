/*
 * Checks how the connection settings are loaded from the "RestConnection" section, completed with
 * defaults and adjusted, and what is written back. The settings object is a process-wide singleton
 * that outlives each test, so deleting the file is not enough: every test calls Load to bring the
 * object in line with the file. Values planted in the file must therefore come before Load, while
 * the setters used afterwards act on both object and file.
 */
#include "Sys.InitApp.h"
#include "SysVarRestConnection.h"
#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class RestSettings : public ::testing::Test {
protected:
    void SetUp() override {
        TSysInitApp::GetInstance().ResetForTests();
        TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, "");
        QFile::remove(TSysVarConfig::IniFileName());
    }
    void TearDown() override {
        // Deleted while the test identity is still set, because the file's path depends on it.
        QFile::remove(TSysVarConfig::IniFileName());
        TestSupport::RestoreIdentity();
    }
    // A new reader for each call, so no check relies on one opened before a later write.
    TIniFile file() const { return TIniFile(TSysVarConfig::IniFileName()); }
    TSysVarRestConnection& rest = TSysVarRestConnection::GetInstance();
};

}  // namespace

TEST_F(RestSettings, EmptyFileFillsWithDefaults) {
    rest.Load();
    const TIniFile ini = file();
    // The comparison covers the order of the keys as well as their names.
    EXPECT_EQ(ini.ReadSection("RestConnection"),
              (QStringList{"Connection", "Context", "Host", "Port", "Protocol", "UserName", "ConnectedCloud", "UrlPath"}));
    EXPECT_EQ(ini.ReadString("RestConnection", "Port", ""), "443");
    EXPECT_EQ(ini.ReadString("RestConnection", "Protocol", ""), "https");
    EXPECT_EQ(ini.ReadString("RestConnection", "ConnectedCloud", ""), "1");
    EXPECT_EQ(rest.Connection(), "Keep-Alive");
    EXPECT_EQ(rest.Context(), "datasnap/");
    EXPECT_EQ(rest.UrlPath(), "/datasnap/QEN_ServerISAPI.dll");
    EXPECT_TRUE(rest.Host().isEmpty());  // no account code yet
}

TEST_F(RestSettings, UrlPathOfTheIdentityWinsAndIsNotWritten) {
    // SetUp gave an empty path; this one has a value, so it takes the place of the default and the
    // file gets no "UrlPath" key.
    TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, "/api54.0saWIN/QEN_ServerISAPI.dll");
    rest.Load();
    EXPECT_EQ(rest.UrlPath(), "/api54.0saWIN/QEN_ServerISAPI.dll");
    EXPECT_FALSE(file().ValueExists("RestConnection", "UrlPath"));
}

TEST_F(RestSettings, CloudHostFollowsTheAccountCode) {
    rest.Load();
    // The host is put together from the code, "ABC" giving "ABC-api.test.invalid", while the
    // stored Host stays empty. Storing it would tie the next code to the old host.
    rest.SetUserNameGymId("ABC");
    EXPECT_EQ(rest.Host(), "ABC-api.test.invalid");
    // The default "x" tells an empty stored value from a missing key.
    EXPECT_EQ(file().ReadString("RestConnection", "Host", "x"), "");
    rest.SetUserNameGymId("XYZ");
    EXPECT_EQ(rest.Host(), "XYZ-api.test.invalid");
    EXPECT_EQ(file().ReadString("RestConnection", "UserName", ""), "XYZ");
}

TEST_F(RestSettings, LocalHostIsUsedAsStored) {
    // A stored host wins over one derived from the account code, even with a code present and the
    // cloud flag left at its default.
    file().WriteString("RestConnection", "Host", "192.168.1.10");
    file().WriteString("RestConnection", "Port", "8080");
    file().WriteString("RestConnection", "Protocol", "http");
    file().WriteString("RestConnection", "UserName", "ABC");
    rest.Load();
    EXPECT_EQ(rest.Host(), "192.168.1.10");
    EXPECT_EQ(rest.Port(), 8080);
    EXPECT_EQ(rest.Protocol(), "http");
}

TEST_F(RestSettings, LegacyHostMovesToHttpsOn443) {
    // This host name overrides the stored port and protocol, and the corrected pair goes back to
    // the file.
    file().WriteString("RestConnection", "Host", "legacy2.test.invalid");
    file().WriteString("RestConnection", "Port", "8080");
    file().WriteString("RestConnection", "Protocol", "http");
    rest.Load();
    EXPECT_EQ(rest.Port(), 443);
    EXPECT_EQ(rest.Protocol(), "https");
    EXPECT_EQ(file().ReadString("RestConnection", "Port", ""), "443");
    EXPECT_EQ(file().ReadString("RestConnection", "Protocol", ""), "https");
}

TEST_F(RestSettings, PasswordIsRebuiltAndNeverStored) {
    rest.Load();
    rest.SetUserNameGymId("ABC");
    // The password is a constant prefix followed by the current account code, so changing the code
    // changes it at once.
    EXPECT_EQ(rest.Password(), "Tst_pxABC");
    rest.SetUserNameGymId("Q1");
    EXPECT_EQ(rest.Password(), "Tst_pxQ1");
    // Searching the raw bytes for the prefix finds the password under any key name.
    EXPECT_FALSE(TestSupport::ReadFileBytes(TSysVarConfig::IniFileName()).contains("Tst_px"));
}

TEST_F(RestSettings, BadPortReadsAsDefault) {
    file().WriteString("RestConnection", "Port", "abc");
    rest.Load();
    EXPECT_EQ(rest.Port(), 443);
}
