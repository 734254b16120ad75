#pragma once
// The physical assessment and questionnaire suites: a host that records the
// edit states an editor reports, the seeded rows they work on (a member with
// assessments, a trainer), and a member held as the training page holds it.

#include "../MemberRecordTestSupport.h"
#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Sys.Connection.h"
#include "Sys.DateTime.h"
#include "iView.Refresh.h"

#include <QList>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace AssessmentsTest {

using FrameworkTest::PopupText;
using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

// The training page as an editor sees it: it hears the edit states.
using TTestHost = MemberRecordTest::TEditStateHost;
using MemberRecordTest::THeldMember;

class TAssessmentsStandIn : public DCTest::TStandInFixture {
protected:
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks(20000));
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        TDateTime::SetClock({});
        TStandInFixture::TearDown();
    }
    static qint64 Key(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toLongLong(); }
    // A seeded member with physical assessments (the one with the most).
    static qint64 MemberWithAssessments() {
        return Key(QStringLiteral("SELECT \"MemberId\" FROM \"FAsst\" GROUP BY \"MemberId\" ORDER BY count(*) DESC, \"MemberId\" LIMIT 1"));
    }
    // A seeded member with a nutrition assessment.
    static qint64 MemberWithNutrition() {
        return Key(QStringLiteral("SELECT \"MemberId\" FROM \"NutAsst\" ORDER BY \"MemberId\" LIMIT 1"));
    }
    // A member of its own, with gender and birthday and nothing else (the
    // seeded ones all have assessments or questionnaires).
    static qint64 FreshMember(const QString& aName) { return DCTest::NewBareMember(aName); }
    static qint64 AnyTrainer() { return Key(QStringLiteral("SELECT \"Id\" FROM \"Trainer\" ORDER BY \"Id\" LIMIT 1")); }
    static THeldMember Hold(qint64 aMemberId) { return MemberRecordTest::HoldMember(aMemberId); }
};

}  // namespace AssessmentsTest
