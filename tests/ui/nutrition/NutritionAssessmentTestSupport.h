#pragma once
// The nutrition assessment suites: a host that records the edit states the
// editor reports (as the nutrition record does), the seeded members they
// work on, a member held as the record holds it, and a session that acts as
// a nutritionist.

#include "DB.Client.Member.h"
#include "DB.Schema.h"

#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"
#include "NutritionTestSupport.h"

#include "Sys.Connection.h"
#include "Sys.DateTime.h"
#include "iView.Refresh.h"

#include <QList>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace NutritionAssessmentTest {

using FrameworkTest::PopupText;
using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

using TNutAsstHost = NutritionTest::TEditStateHost;
using NutritionTest::TAsNutritionist;
using NutritionTest::THeldMember;

class TNutAsstStandIn : public DCTest::TStandInFixture {
protected:
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks(20000));
        TDateTime::SetClock({});
        TStandInFixture::TearDown();
    }
    static qint64 Key(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toLongLong(); }
    static qint64 Member(const char* aCode) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {QString::fromLatin1(aCode)});
    }
    // The seeded member with the most nutrition assessments.
    static qint64 MemberWithNutAssts() {
        return Key(QStringLiteral("SELECT \"MemberId\" FROM \"NutAsst\" GROUP BY \"MemberId\" "
                                  "ORDER BY count(*) DESC, \"MemberId\" LIMIT 1"));
    }
    // A seeded member with both physical and nutrition assessments.
    static qint64 MemberWithBothKinds() {
        return Key(QStringLiteral("SELECT \"MemberId\" FROM \"NutAsst\" WHERE \"MemberId\" IN (SELECT \"MemberId\" FROM \"FAsst\") "
                                  "GROUP BY \"MemberId\" ORDER BY count(*) DESC, \"MemberId\" LIMIT 1"));
    }
    static qint64 Nutritionist() {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = ?"), {QStringLiteral("Diana Nutricionista")});
    }
    static THeldMember Hold(qint64 aMemberId) { return MemberRecordTest::HoldMember(aMemberId); }
};

}  // namespace NutritionAssessmentTest
