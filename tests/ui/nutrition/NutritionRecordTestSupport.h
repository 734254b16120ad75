#pragma once
// What the tests of the member's nutrition record share: the stand-in
// signed in as the demo manager with the demo company and club, and a host
// that keeps every edit state an editor reports.

#include "DB.Schema.h"

#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "DB.Client.Member.h"
#include "iView.Refresh.h"

#include <QList>
#include <QWidget>

#include <gtest/gtest.h>

namespace NutritionRecordTest {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

// The record's part as an editor sees it: told every edit state.
class TRecordStateHost : public QWidget, public iObserver {
public:
    void Update(TStateObj aStateObj) override { States << aStateObj; }
    QList<TStateObj> States;
};

class TRecordStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks());
        TStandInFixture::TearDown();
    }
    // A demo member by code (lives with the fixture's client).
    TMember* DemoMember(const char* aCode) { return FMembers.GetByCustomerCode(QString::fromLatin1(aCode), true); }

private:
    TDBClientMember FMembers;
};

}  // namespace NutritionRecordTest
