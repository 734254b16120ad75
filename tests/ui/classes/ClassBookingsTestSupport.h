#pragma once
// The bookings screens against the stand-in server: the settings point at
// the demo company and club, the seed's rows are found by SQL, popups are
// read as the user reads them, and the clock stands at the seed's day.

#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "Frame.MyDialog.h"
#include "Frame.h"
#include "Sys.Connection.h"
#include "Sys.DateTime.h"
#include "Sys.VarSettingsVantor.h"

#include <gtest/gtest.h>

namespace ClassBookingsTest {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;
using TPopup = TfrFrame::TBasePopup;

inline QString PopupText(const TfrFrame& aFrame, TPopup aPopup) {
    return aFrame.IsPopupOpen(aPopup) && aFrame.Dialog(aPopup) ? aFrame.Dialog(aPopup)->MessageInfo() : QString();
}

class TBookingsStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks());
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        TDateTime::SetClock({});
        TStandInFixture::TearDown();
    }
    static qint64 Id(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toLongLong(); }
};

}  // namespace ClassBookingsTest
