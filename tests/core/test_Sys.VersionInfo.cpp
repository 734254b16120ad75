/*
 * Checks that a random draw picks one of four server paths and that SetAppConfig fills the
 * TSysInitApp singleton with name, version, module id and path. The random source and the report
 * login are replaceable hooks in static state. The fixture's TearDown therefore clears both hooks
 * and restores the identity, so that nothing a test sets reaches the next one.
 */
#include "Sys.InitApp.h"
#include "Sys.VersionInfo.h"
#include "TestSupport.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class SysVersionInfo : public ::testing::Test {
protected:
    void TearDown() override {
        TSysVersionInfo::SetRandomSource(nullptr);
        TSysVersionInfo::SetReportStartupLogin(nullptr);
        TestSupport::RestoreIdentity();
    }
};

TEST_F(SysVersionInfo, DrawPicksOneOfFourServerPaths) {
    struct Case {
        int Draw;
        const char* Pool;
    };
    // The rows sit on both sides of each band edge: 250 still gives "sa", 251 already "sb".
    const Case cases[] = {{0, "sa"},   {250, "sa"}, {251, "sb"}, {500, "sb"}, {501, "sc"},
                          {750, "sc"}, {751, "sd"}, {999, "sd"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Draw);
        EXPECT_EQ(TSysVersionInfo::UrlPathForDraw(c.Draw),
                  QStringLiteral("/api54.0%1WIN/QEN_ServerISAPI.dll").arg(QLatin1String(c.Pool)));
    }
}

TEST_F(SysVersionInfo, SetAppConfigFixesIdentityPathAndRunsReportLogin) {
    // 600 falls in the band from 501 to 750, hence the "sc" path expected below.
    TSysVersionInfo::SetRandomSource([] { return 600; });
    int reportLogins = 0;
    QString appNameDuringReportLogin;
    TSysVersionInfo::SetReportStartupLogin([&] {
        ++reportLogins;
        appNameDuringReportLogin = TSysInitApp::GetInstance().AppName();
    });

    TSysVersionInfo::SetAppConfig();

    auto& app = TSysInitApp::GetInstance();
    EXPECT_EQ(app.AppName(), "R7XVantor");
    EXPECT_EQ(app.GetFullAppVersion(), "4.1.161");
    EXPECT_EQ(app.AppVer().ModuleId().Value(), 16);
    EXPECT_EQ(app.UrlPath(), "/api54.0scWIN/QEN_ServerISAPI.dll");
    EXPECT_EQ(reportLogins, 1);
    EXPECT_EQ(appNameDuringReportLogin, "R7XVantor");  // the report login sees the identity
    EXPECT_EQ(QDir::cleanPath(GetAppFolder()),
              QDir::cleanPath(TestSupport::TempRoot() + "/config/QEN/R7XVantor"));
}

TEST_F(SysVersionInfo, DefaultDrawStaysInsideTheFourPaths) {
    // No source is set here, so the built-in draw runs; twenty rounds only sample it.
    for (int i = 0; i < 20; ++i) {
        TSysVersionInfo::SetAppConfig();
        EXPECT_TRUE(TSysInitApp::GetInstance().UrlPath().contains(
            QRegularExpression(QStringLiteral("^/api54\\.0s[abcd]WIN/QEN_ServerISAPI\\.dll$"))));
    }
}

}  // namespace
