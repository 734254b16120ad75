// The program's start: the start-up configuration run through the entry the
// main window calls, with the report start-up login that production code
// installs (no hook of the test's own).

#include "API.Startup.h"
#include "RecordingServer.h"
#include "Sys.InitApp.h"
#include "Sys.Report.Connection.h"
#include "SysEncryptation.h"
#include "SysVarConfig.h"
#include "SysVarRestConnection.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

const QString kApp = QStringLiteral("APP");

QString IniValue(const QString& aKey) {
    return TSysVarConfig::GetIniFile()->ReadString(kApp, aKey, QStringLiteral("<missing>"));
}

class Startup : public ::testing::Test {
protected:
    void TearDown() override {
        TSysReportConnection::GetReportInstance().ResetForTests();
        TestSupport::RestoreIdentity();
    }
};

TEST_F(Startup, TheProgramsStartRunsTheReportStartupLogin) {
    TRecordingServer server;
    auto& rc = TSysVarRestConnection::GetInstance();
    rc.SetHost(QStringLiteral("127.0.0.1"));
    rc.SetProtocol(QStringLiteral("http"));
    rc.SetPort(server.Port());
    rc.SetConnectedCloud(true);

    // The settings file of the program as the last run left it: a signed-in user.
    TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
    {
        auto ini = TSysVarConfig::GetIniFile();
        ini->WriteString(kApp, QStringLiteral("Login"), QStringLiteral("ana@clube.pt"));
        ini->WriteString(kApp, QStringLiteral("EntityId"), QStringLiteral("77"));
        ini->WriteString(kApp, QStringLiteral("IsSplashOk"), QStringLiteral("1"));
    }
    auto& report = TSysReportConnection::GetReportInstance();
    report.ResetForTests();
    ASSERT_EQ(report.Login(), QStringLiteral("ana@clube.pt"));

    TAPIStartup::SetAppConfig();

    auto& app = TSysInitApp::GetInstance();
    EXPECT_EQ(app.AppName(), QStringLiteral("R7XVantor"));
    EXPECT_TRUE(app.UrlPath().startsWith(QStringLiteral("/api54.0s")));
    // The report login took the session over and left it logged out.
    EXPECT_EQ(IniValue(QStringLiteral("Login")), QString());
    EXPECT_EQ(IniValue(QStringLiteral("IsSplashOk")), QStringLiteral("0"));
    EXPECT_EQ(IniValue(QStringLiteral("Password")), QStringLiteral("<missing>"));
    EXPECT_EQ(report.Login(), QString());
    EXPECT_EQ(report.EntityId(), -1987321);
    EXPECT_FALSE(report.IsLogged());
    EXPECT_FALSE(report.OnAuthentication());
    EXPECT_TRUE(server.Requests().isEmpty());
}

}  // namespace
