// Every operation of these data clients against the server's method
// catalogue (the method exists, the values reach it in number and kind, the
// answer is read as the catalogue says), the few time-outs and encoded texts
// that differ from the rule, and the registry's view of the classes.

#include "DB.Client.Engine.h"
#include "DB.Client.Group3.h"
#include "Rest.Routes.h"

#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace {

std::vector<const TDBClientClass*> Group3Classes() {
#define DC3_ENTRY(C) &C::ClientClass(),
    return {VANTOR_DBCLIENTS_GROUP3(DC3_ENTRY)};
#undef DC3_ENTRY
}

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
    switch (aConstant.index()) {
    case 1: return TRestKind::Int32;
    case 2: return TRestKind::Int64;
    case 3: return TRestKind::Boolean;
    case 4: return TRestKind::Double;
    case 5: return TRestKind::DateTime;
    case 6: return TRestKind::String;
    default: return TRestKind::JSON;
    }
}

std::string_view ClassPart(std::string_view aQualified) {
    const auto dot = aQualified.rfind('.');
    return dot == std::string_view::npos ? aQualified : aQualified.substr(dot + 1);
}

TEST(DC3Catalogue, EveryOperationMatchesItsServerMethod) {
    // The operations that wait longer than the usual 240000 ms.
    const std::map<std::string, int> longer{{"TDBClientMBPay.SendPayLinkForDebItm", 720000},
                                            {"TDBClientMBPay.CheckPayLinkForDebItm", 720000},
                                            {"TDBClientMBPay.SendPayLinkForPerPay", 720000},
                                            {"TDBClientMBPay.CheckPayLinkForPerPay", 720000},
                                            {"TDBClientDirectDebit.PrePrepare", 720000},
                                            {"TDBClientSaft.GenerateSAFTFile", 7200000},
                                            {"TDBClientStock.GetInventoryXML", 7200000}};
    // The only texts whose "%" is sent as a blank.
    const std::set<std::string> encoded{"TDBClientDocumen.GetCustomSearchList.aEntityFilterText",
                                        "TDBClientDocumen.GetSuplieSearchList.aEntityFilterText",
                                        "TDBClientSupplie.GetByName.aName"};
    std::set<std::string> encodedSeen;
    std::map<std::string, int> longerSeen;

    const auto classes = Group3Classes();
    ASSERT_EQ(classes.size(), 20u);
    for (const TDBClientClass* c : classes) {
        ASSERT_NE(c, nullptr);
        for (const TDBClientOp* op : c->Ops) {
            const std::string where = std::string(c->Name) + "." + op->Name;
            const char* serverClass = op->ServerClass ? op->ServerClass : c->ServerClass;
            const char* method = op->ServerMethod ? op->ServerMethod : op->Name;
            const TRestRoute* route = FindRestRoute(serverClass, method);
            ASSERT_NE(route, nullptr) << where;

            std::vector<TRestKind> sent;
            if (op->Sends.empty())
                for (const TDBClientParam& p : op->Params) sent.push_back(KindOf(p.Kind));
            else
                for (const TDBClientSend& s : op->Sends) {
                    if (s.Arg < 0) {
                        sent.push_back(KindOf(s.Constant));
                        continue;
                    }
                    ASSERT_LT(std::size_t(s.Arg), op->Params.size()) << where;
                    sent.push_back(KindOf(op->Params[std::size_t(s.Arg)].Kind));
                }
            ASSERT_EQ(sent.size(), route->ParamCount) << where;
            for (std::size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(sent[i], route->Params[i].Kind) << where << " #" << i;

            for (const TDBClientParam& p : op->Params)
                if (p.Encoded) {
                    EXPECT_EQ(p.Kind, TDBArgKind::String) << where;
                    encodedSeen.insert(where + "." + p.Name);
                }
            if (op->TimeoutMs != 240000) longerSeen[where] = op->TimeoutMs;

            switch (op->Result) {
            case TDBResultKind::Scalar: EXPECT_NE(route->Result.Kind, TRestKind::JSON) << where; break;
            case TDBResultKind::Object:
            case TDBResultKind::CallerObject:
            case TDBResultKind::Response:
            case TDBResultKind::ResponseIntf:
                ASSERT_EQ(route->Result.Kind, TRestKind::JSON) << where;
                EXPECT_FALSE(route->Result.List) << where;
                break;
            case TDBResultKind::List:
            case TDBResultKind::CallerList:
                ASSERT_EQ(route->Result.Kind, TRestKind::JSON) << where;
                EXPECT_TRUE(route->Result.List) << where;
                break;
            case TDBResultKind::None: ADD_FAILURE() << where << " reads no answer"; break;
            }
            if (op->ResultClass && route->Result.Kind == TRestKind::JSON) {
                EXPECT_EQ(ClassPart(route->Result.ContentClass), std::string_view(op->ResultClass->Name)) << where;
            }
        }
        for (const TDBClientOp* op : c->Ops) EXPECT_EQ(c->FindOp(QString::fromLatin1(op->Name)), op) << c->Name;
    }
    EXPECT_EQ(encodedSeen, encoded);
    EXPECT_EQ(longerSeen, longer);
}

// The lookups create these clients by name and call these operations by name.
TEST(DC3Catalogue, LookupOperationsAreFoundByName) {
    const struct {
        const char* Client;
        std::vector<const char*> Ops;
    } lookups[] = {
        {"TDBClientDocSct", {"Get", "GetAll", "GetAllByCompanyAndClub", "GetAllEnabledDocSct"}},
        {"TDBClientDocSett", {"Get", "GetAll", "GetAllEnable", "GetDocsForSales", "GetDocsForSupplie"}},
        {"TDBClientDocScSt", {"Get", "GetDocScStForSales", "GetDocScStForSalesDD"}},
        {"TDBClientSupplie", {"GetAll", "GetAllView", "GetAllViewByStatus"}},
    };
    for (const auto& l : lookups) {
        const TDBClientClass* c = TDBClientRegistry::Find(QString::fromLatin1(l.Client));
        ASSERT_NE(c, nullptr) << l.Client;
        EXPECT_NE(c->Create(), nullptr) << l.Client;
        for (const char* op : l.Ops) EXPECT_NE(c->FindOp(QString::fromLatin1(op)), nullptr) << l.Client << "." << op;
    }
    // One parameter only: the club goes as a constant.
    EXPECT_EQ(TDBClientRegistry::Find(QStringLiteral("TDBClientDocSct"))->FindOp(QStringLiteral("GetAll"))->Params.size(), 1u);
    for (const TDBClientClass* c : Group3Classes()) EXPECT_EQ(TDBClientRegistry::Find(QString::fromLatin1(c->Name)), c);
}

}  // namespace
