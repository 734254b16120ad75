#pragma once
// The data-client tests against the loopback stand-in of the application
// server, with the login session pointed at it.

#include "DC2Fake.h"

#include "Rest.Connection.h"
#include "Sys.Connection.h"
#include "Sys.InitApp.h"
#include "SysVarRestConnection.h"

#include <QMutex>
#include <QMutexLocker>

#include <gtest/gtest.h>

#include <vector>

namespace DC2Test {

// Points the connection settings at a fake, puts the session back to a fresh
// state and records the time-out every operation asks its connection for.
class TDataClientFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
        auto& rest = TSysVarRestConnection::GetInstance();
        rest.SetHost(QStringLiteral("127.0.0.1"));
        rest.SetPort(Fake.Port());
        rest.SetProtocol(QStringLiteral("http"));
        rest.SetUserNameGymId(QStringLiteral("1234"));
        rest.SetConnectedCloud(false);
        TSysConnection::GetInstance().ResetForTests();
        SetDBConnectionFactory([this](int aTimeoutMs) {
            {
                QMutexLocker lock(&FTimeoutMutex);
                FTimeouts.push_back(aTimeoutMs);
            }
            return TSysConnection::GetInstance().RestInitialize(aTimeoutMs);
        });
    }
    void TearDown() override {
        SetDBConnectionFactory(nullptr);
        TSysConnection::GetInstance().ResetForTests();
    }
    std::vector<int> Timeouts() {
        QMutexLocker lock(&FTimeoutMutex);
        return FTimeouts;
    }
    void ClearRecords() {
        Fake.Clear();
        QMutexLocker lock(&FTimeoutMutex);
        FTimeouts.clear();
    }

    TFakeServer Fake;

private:
    QMutex FTimeoutMutex;
    std::vector<int> FTimeouts;
};

}  // namespace DC2Test
