#pragma once
// What every classes suite against the stand-in starts from: the demo
// company and its first club in the settings, and what a test changes put
// back after it (the club and company, the session's denied screens, the
// client clock), once its jobs have ended. The seed's day is Monday
// 5 January 2026; SeedNow() is 10:15 of it.

#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "Sys.Connection.h"
#include "Sys.DateTime.h"
#include "Sys.VarSettingsVantor.h"

#include <gtest/gtest.h>

namespace ClassesTest {

inline TDateTime SeedNow() { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); }

class TClassesStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        FClubId = settings.ClubId();
        FCompanyId = settings.CompanyId();
        FDenied = TSysConnection::GetInstance().DeniedRolesUI();
        FrameworkTest::UseDemoCompanyAndClub();
    }
    void TearDown() override {
        EXPECT_TRUE(FrameworkTest::WaitForTasks(20000));
        TDateTime::SetClock({});
        TSysConnection::GetInstance().SetDeniedRolesUI(FDenied);
        auto& settings = TSysVarSettingsVantor::GetInstance();
        settings.SetClubId(FClubId);
        settings.SetCompanyId(FCompanyId);
        TStandInFixture::TearDown();
    }
    // The client clock (and the stand-in's, which runs in this process) at the seed's day, 10:15.
    static void HoldSeedClock() { TDateTime::SetClock([] { return SeedNow(); }); }

    int FClubId = 0;
    int FCompanyId = 0;
    QString FDenied;
};

}  // namespace ClassesTest
