#pragma once
// What the questionnaire and food diary suites share: a host that records
// the edit states an editor reports, a member held as the nutrition record
// holds it, the seeded rows they work on and the signed-in user made a
// nutritionist for a test.

#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"
#include "NutritionTestSupport.h"

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Sys.Connection.h"
#include "Sys.DateTime.h"
#include "iView.Refresh.h"

#include <QList>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace NutritionRecordsTest {

using FrameworkTest::PopupText;
using FrameworkTest::WaitForTasks;

using TTestHost = NutritionTest::TEditStateHost;
using NutritionTest::TAsNutritionist;
using NutritionTest::THeldMember;

class TNutritionRecordsStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks(20000));
        TDateTime::SetClock({});
        TStandInFixture::TearDown();
    }
    static qint64 Key(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toLongLong(); }
    // A seeded member with questionnaires and food diaries (the one with most diaries).
    static qint64 MemberWithRecords() {
        return Key(QStringLiteral("SELECT \"MemberId\" FROM \"NutHabi\" GROUP BY \"MemberId\" ORDER BY count(*) DESC, \"MemberId\" LIMIT 1"));
    }
    // A member without questionnaires or diaries: the demo's last member,
    // its seeded ones taken away.
    static qint64 MemberWithoutRecords() {
        const qint64 member = Key(QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" DESC LIMIT 1"));
        Exec(QStringLiteral("DELETE FROM main.\"NutHItm\" WHERE \"NutHabiId\" IN (SELECT \"Id\" FROM \"NutHabi\" WHERE \"MemberId\" = ?)"),
             {member});
        Exec(QStringLiteral("DELETE FROM main.\"NutHabi\" WHERE \"MemberId\" = ?"), {member});
        Exec(QStringLiteral("DELETE FROM main.\"NutQues\" WHERE \"MemberId\" = ?"), {member});
        return member;
    }
    static qint64 AnyNutrio() { return Key(QStringLiteral("SELECT \"Id\" FROM \"Nutrio\" ORDER BY \"Id\" LIMIT 1")); }
    static THeldMember Hold(qint64 aMemberId) { return MemberRecordTest::HoldMember(aMemberId); }
};

}  // namespace NutritionRecordsTest
