// Every operation of the group-class, agenda and dashboard data clients
// against the server's method catalogue: the method exists, receives what the
// operation sends, kind by kind, and answers what the operation decodes.

#include "DB.Client.Group4.h"
#include "DataClientCatalogue.h"

#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

#define DC4_CLASS(C) &C::ClientClass(),
const std::vector<const TDBClientClass*> kGroup4 = {VANTOR_DBCLIENTS_GROUP4(DC4_CLASS)};
#undef DC4_CLASS

TEST(DC4Catalogue, EveryOperationMatchesItsServerMethod) {
    for (const TDBClientClass* cls : kGroup4) ASSERT_FALSE(cls->Ops.empty()) << cls->Name;
    // GetTEvent sends the same request as Get and reads the answer as the entity.
    const DCTest::TCatalogueWalk walk =
        DCTest::ExpectOperationsFitCatalogue(kGroup4, {"TDBClientCalendarEvent.GetTEvent"});
    // No operation of these clients waits longer or shorter than the standard call.
    EXPECT_TRUE(walk.Timeouts.empty());
}

TEST(DC4Catalogue, RegistryFindsAndMakesEveryClass) { DCTest::ExpectRegistryMakesEveryClass(kGroup4); }

// The dashboard hands most answers to the caller and keeps the rest: the
// client-owned queries are exactly these (the member lists of the coverage
// and risk queries, two class summaries, the hour snapshots, the detailed
// task lists and the member notes).
TEST(DC4Catalogue, DashboardOwnersAreTheCallerExceptForTheKeptQueries) {
    const QSet<QString> kept = {
        "GetMemberWithoutWorkout", "GetMemberExpiredWorkout", "GetMemberValidWorkout", "GetMemberWithoutAssessment",
        "GetMemberExpiredAssessment", "GetMemberValidAssessment", "GetMembersWithoutNutritionPlan",
        "GetMembersExpiredNutritionPlan", "GetMembersValidNutritionPlan", "GetMembersWithoutNutritionAssessment",
        "GetMembersExpiredNutritionAssessment", "GetMembersValidNutritionAssessment", "GetCancellationRiskDashBoard",
        "GetAllTrainersCancellationRiskDashboard", "GetMembersWithVeryHighCancellationRisk",
        "GetMembersWithHighCancellationRisk", "GetMembersWithModerateCancellationRisk",
        "GetMembersWithLowCancellationRisk", "GetClassesDashboardSummary", "GetTrainersDashboardSummary",
        "GetScheduledNow", "GetAccessNow", "GetTaskXDashboardDetailed", "GetTaskXDashboardDetailed_V2",
        "GetProspecDashboardTaskXByEntityTypeIdRB", "GetNotifyDashboard"};
    const QSet<QString> scalars = {"GetCountStatusMembersForMobileView", "GetProspecDashboadGlobalCVR"};
    const TDBClientClass& cls = TDBClientDashBoard::ClientClass();
    EXPECT_EQ(cls.Ops.size(), std::size_t(84));
    for (const TDBClientOp* op : cls.Ops) {
        const QString name = QLatin1String(op->Name);
        SCOPED_TRACE(op->Name);
        if (scalars.contains(name))
            EXPECT_EQ(op->Result, TDBResultKind::Scalar);
        else if (kept.contains(name))
            EXPECT_TRUE(op->Result == TDBResultKind::Object || op->Result == TDBResultKind::List);
        else
            EXPECT_TRUE(op->Result == TDBResultKind::CallerObject || op->Result == TDBResultKind::CallerList);
        // No dashboard query encodes a text.
        for (const TDBClientParam& p : op->Params) EXPECT_FALSE(p.Encoded) << p.Name;
    }
    for (const QString& name : kept + scalars) EXPECT_NE(cls.FindOp(name), nullptr) << name.toStdString();
}

}  // namespace
