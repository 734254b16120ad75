/*
 * Gives each test a fresh pair of local servers and cleared sessions. SetUp starts the servers,
 * points the shared REST settings at the application server, resets both sessions and installs a
 * connection factory that notes each requested time-out. TearDown removes the factory and resets
 * the sessions again.
 */
#include "DC3TestEnv.h"

#include "Rest.Connection.h"
#include "Sys.Connection.h"
#include "Sys.InitApp.h"
#include "SysVarRestConnection.h"

namespace DC3Test {

void ResetAppSession() { TSysConnection::GetInstance().ResetForTests(); }

void TDataClientFixture::SetUp() {
    // The report server must sit on the port after the application server's.
    bool started = false;
    for (int attempt = 0; attempt < 20 && !started; ++attempt) {
        if (!Report.Start()) continue;
        // With the report server on 50001 the application server must get 50000. If that port is
        // taken, the report server is stopped and the pair is tried again, up to 20 times.
        const quint16 reportPort = Report.Port();
        if (reportPort > 1 && App.Start(quint16(reportPort - 1)))
            started = true;
        else
            Report.Stop();
    }
    ASSERT_TRUE(started) << "no pair of free loopback ports";

    TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
    auto& rest = TSysVarRestConnection::GetInstance();
    rest.SetHost(QStringLiteral("127.0.0.1"));
    rest.SetPort(App.Port());
    rest.SetProtocol(QStringLiteral("http"));
    rest.SetUserNameGymId(QStringLiteral("1234"));
    rest.SetConnectedCloud(false);
    ResetAppSession();
    ResetReportSession();
    SetDBConnectionFactory([this](int aTimeoutMs) {
        {
            QMutexLocker lock(&FTimeoutMutex);
            FTimeouts.push_back(aTimeoutMs);
        }
        return TSysConnection::GetInstance().RestInitialize(aTimeoutMs);
    });
}

void TDataClientFixture::TearDown() {
    // The factory captures this, so it has to be gone before the fixture is destroyed.
    SetDBConnectionFactory(nullptr);
    ResetAppSession();
    ResetReportSession();
}

}  // namespace DC3Test
