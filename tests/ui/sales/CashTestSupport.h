#pragma once
// The cash desk's tests against the stand-in: the demo company and club in
// the settings, a sign-in as another demo login, and SQL on the server's
// own connection where a test needs to look behind the screens.

#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"

#include <QVariant>

#include <gtest/gtest.h>

namespace CashTest {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

class TCashStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks());
        TStandInFixture::TearDown();
    }

    // The session signs in again as another demo login.
    static void SignInAs(const QString& aLogin);
};

}  // namespace CashTest
