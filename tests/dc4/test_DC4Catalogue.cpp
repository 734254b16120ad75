// Every operation of the group-class, agenda and dashboard data clients
// against the server's method catalogue: the method exists, receives what the
// operation sends, kind by kind, and answers what the operation decodes.

#include "DB.Client.Group4.h"
#include "DB.Meta.h"
#include "Rest.Routes.h"

#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

#define DC4_CLASS(C) &C::ClientClass(),
const std::vector<const TDBClientClass*> kGroup4 = {VANTOR_DBCLIENTS_GROUP4(DC4_CLASS)};
#undef DC4_CLASS

TRestKind KindOf(TDBArgKind aKind) {
    switch (aKind) {
    case TDBArgKind::Int32: return TRestKind::Int32;
    case TDBArgKind::Int64: return TRestKind::Int64;
    case TDBArgKind::Boolean: return TRestKind::Boolean;
    case TDBArgKind::Double: return TRestKind::Double;
    case TDBArgKind::DateTime: return TRestKind::DateTime;
    case TDBArgKind::String: return TRestKind::String;
    default: return TRestKind::JSON;
    }
}

TRestKind KindOf(const TDBClientValue& aConstant) {
    if (std::holds_alternative<qint32>(aConstant)) return TRestKind::Int32;
    if (std::holds_alternative<qint64>(aConstant)) return TRestKind::Int64;
    if (std::holds_alternative<bool>(aConstant)) return TRestKind::Boolean;
    if (std::holds_alternative<double>(aConstant)) return TRestKind::Double;
    if (std::holds_alternative<TDateTime>(aConstant)) return TRestKind::DateTime;
    if (std::holds_alternative<QString>(aConstant)) return TRestKind::String;
    return TRestKind::JSON;
}

// The catalogue names "DB.Schema.View.TResponseForMobile" of
// "DB.Schema.View.TDaiClaPView"; the model's class of that instance is
// "TResponseForMobile<...TObjectList<DB.Schema.View.TDaiClaPView>>".
bool SameClass(const TClassMeta& aMeta, const TRestRouteValue& aRoute) {
    const std::string qualified = aMeta.QualifiedName().toStdString();
    if (!*aRoute.ContentOf) return qualified == aRoute.ContentClass;
    const std::string_view content(aRoute.ContentClass);
    const std::string_view generic = content.substr(content.rfind('.') + 1);
    const std::string_view name(aMeta.Name);
    return name.starts_with(std::string(generic) + "<") && name.find(aRoute.ContentOf) != std::string_view::npos;
}

TEST(DC4Catalogue, EveryOperationMatchesItsServerMethod) {
    for (const TDBClientClass* cls : kGroup4) {
        ASSERT_FALSE(cls->Ops.empty()) << cls->Name;
        QSet<QString> names;
        for (const TDBClientOp* op : cls->Ops) {
            SCOPED_TRACE(std::string(cls->Name) + "." + op->Name);
            EXPECT_FALSE(names.contains(QLatin1String(op->Name))) << "listed twice";
            names.insert(QLatin1String(op->Name));
            const char* serverClass = op->ServerClass ? op->ServerClass : cls->ServerClass;
            const char* method = op->ServerMethod ? op->ServerMethod : op->Name;
            const TRestRoute* route = FindRestRoute(serverClass, method);
            ASSERT_NE(route, nullptr) << serverClass << "." << method << " is not in the catalogue";

            std::vector<TRestKind> sent;
            if (op->Sends.empty())
                for (const TDBClientParam& p : op->Params) sent.push_back(KindOf(p.Kind));
            else
                for (const TDBClientSend& s : op->Sends)
                    sent.push_back(s.Arg >= 0 ? KindOf(op->Params.at(std::size_t(s.Arg)).Kind) : KindOf(s.Constant));
            ASSERT_EQ(sent.size(), route->ParamCount);
            for (std::size_t i = 0; i < sent.size(); ++i)
                EXPECT_EQ(sent[i], route->Params[i].Kind) << "server parameter " << route->Params[i].Name;
            for (const TDBClientParam& p : op->Params) {
                if (p.Encoded) {
                    EXPECT_EQ(p.Kind, TDBArgKind::String) << p.Name;
                }
            }

            switch (op->Result) {
            case TDBResultKind::Scalar: EXPECT_NE(route->Result.Kind, TRestKind::JSON); break;
            case TDBResultKind::Response:
                EXPECT_EQ(std::string_view(route->Result.ContentClass), "Sys.Response.Test.TSysResponseTest");
                break;
            case TDBResultKind::Object:
            case TDBResultKind::CallerObject:
            case TDBResultKind::List:
            case TDBResultKind::CallerList: {
                ASSERT_NE(op->ResultClass, nullptr);
                const bool list = op->Result == TDBResultKind::List || op->Result == TDBResultKind::CallerList;
                EXPECT_EQ(route->Result.List, list);
                // GetTEvent sends the same request as Get and reads the answer as the entity.
                const bool readsAsEntity = std::string_view(op->Name) == "GetTEvent";
                EXPECT_TRUE(readsAsEntity || SameClass(*op->ResultClass, route->Result))
                    << op->ResultClass->Name << " vs " << route->Result.ContentClass << " of " << route->Result.ContentOf;
                break;
            }
            default: ADD_FAILURE() << "unexpected result kind";
            }
            // No operation of these clients waits longer or shorter than the standard call.
            EXPECT_EQ(op->TimeoutMs, 240000);
        }
    }
}

TEST(DC4Catalogue, RegistryFindsAndMakesEveryClass) {
    for (const TDBClientClass* cls : kGroup4) {
        SCOPED_TRACE(cls->Name);
        EXPECT_EQ(TDBClientRegistry::Find(QLatin1String(cls->Name)), cls);
        EXPECT_NE(cls->Create(), nullptr);
    }
}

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
