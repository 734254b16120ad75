// Every operation of these data clients against the server's method
// catalogue (the method exists, the values reach it in number and kind, the
// result is read as the catalogue gives it), the time-outs, and the shape of
// the operations that screens call by name.

#include "DB.Client.Group5.h"
#include "DB.Client.Engine.h"
#include "Rest.Routes.h"

#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

namespace {

std::vector<const TDBClientClass*> Group5Classes() {
#define DC5_ENTRY(C) &C::ClientClass(),
    return {VANTOR_DBCLIENTS_GROUP5(DC5_ENTRY)};
#undef DC5_ENTRY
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
    if (std::holds_alternative<qint32>(aConstant)) return TRestKind::Int32;
    if (std::holds_alternative<bool>(aConstant)) return TRestKind::Boolean;
    if (std::holds_alternative<QString>(aConstant)) return TRestKind::String;
    if (std::holds_alternative<TDateTime>(aConstant)) return TRestKind::DateTime;
    return TRestKind::JSON;
}

std::string_view ClassPart(std::string_view aQualified) {
    const auto dot = aQualified.rfind('.');
    return dot == std::string_view::npos ? aQualified : aQualified.substr(dot + 1);
}

TEST(DC5Catalogue, EveryOperationMatchesItsServerMethod) {
    const auto classes = Group5Classes();
    ASSERT_EQ(classes.size(), 55u);
    for (const TDBClientClass* c : classes) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(QString::fromLatin1(c->ServerClass), QStringLiteral("TSM") + QString::fromLatin1(c->Name).mid(9))
            << c->Name;
        for (const TDBClientOp* op : c->Ops) {
            const std::string where = std::string(c->Name) + "." + op->Name;
            const char* method = op->ServerMethod ? op->ServerMethod : op->Name;
            const TRestRoute* route = FindRestRoute(op->ServerClass ? op->ServerClass : c->ServerClass, method);
            ASSERT_NE(route, nullptr) << where;
            std::vector<TRestKind> sent;
            if (op->Sends.empty()) {
                for (const TDBClientParam& p : op->Params) sent.push_back(KindOf(p.Kind));
            } else {
                for (const TDBClientSend& s : op->Sends) {
                    if (s.Arg < 0) {
                        sent.push_back(KindOf(s.Constant));
                        continue;
                    }
                    ASSERT_LT(std::size_t(s.Arg), op->Params.size()) << where;
                    sent.push_back(KindOf(op->Params[std::size_t(s.Arg)].Kind));
                }
            }
            ASSERT_EQ(sent.size(), route->ParamCount) << where;
            for (std::size_t i = 0; i < sent.size(); ++i)
                EXPECT_EQ(sent[i], route->Params[i].Kind) << where << " #" << i;
            for (const TDBClientParam& p : op->Params)
                if (p.Encoded) {
                    EXPECT_EQ(p.Kind, TDBArgKind::String) << where << " " << p.Name;
                }

            const std::string_view content = route->Result.ContentClass;
            switch (op->Result) {
            case TDBResultKind::Scalar: EXPECT_NE(route->Result.Kind, TRestKind::JSON) << where; break;
            case TDBResultKind::Response:
                EXPECT_EQ(ClassPart(content), "TSysResponseTest") << where;
                EXPECT_FALSE(route->Result.List) << where;
                break;
            case TDBResultKind::Object:
            case TDBResultKind::CallerObject:
            case TDBResultKind::List:
            case TDBResultKind::CallerList: {
                const bool list = op->Result == TDBResultKind::List || op->Result == TDBResultKind::CallerList;
                ASSERT_EQ(route->Result.Kind, TRestKind::JSON) << where;
                EXPECT_EQ(route->Result.List, list) << where;
                ASSERT_NE(op->ResultClass, nullptr) << where;
                const QString name = op->ResultClass->ClassName();
                if (*route->Result.ContentOf)  // a paged response: the row type is in the class name
                    EXPECT_TRUE(name.contains(QString::fromLatin1(ClassPart(route->Result.ContentOf)))) << where;
                else
                    EXPECT_EQ(name.toStdString(), std::string(ClassPart(content))) << where;
                break;
            }
            default: ADD_FAILURE() << where << ": unexpected result kind";
            }
        }
    }
}

TEST(DC5Catalogue, LongRunningOperationsAskForTheirOwnTimeouts) {
    const std::map<std::string, int> longer = {
        {"TDBClientCron.GetAll", 74000},
        {"TDBClientTriggerX.Execute", 7200000},
        {"TDBClientWktPMbr.ImportWktPMbr", 3600000},
        {"TDBClientFAsst.ImportFAsst", 3600000},
    };
    int found = 0;
    for (const TDBClientClass* c : Group5Classes())
        for (const TDBClientOp* op : c->Ops) {
            const std::string where = std::string(c->Name) + "." + op->Name;
            const auto it = longer.find(where);
            if (it != longer.end()) ++found;
            EXPECT_EQ(op->TimeoutMs, it == longer.end() ? 240000 : it->second) << where;
        }
    EXPECT_EQ(found, int(longer.size()));
}

// The generic lookups create a client by name and call operations by name
// with a fixed number of values; absent operations must stay absent.
TEST(DC5Catalogue, OperationsCalledByNameHaveTheirShape) {
    struct TShape {
        const char* Client;
        const char* Op;
        int Params;  // -1: the client has no such operation
    };
    const TShape shapes[] = {
        {"TDBClientCountry", "Get", 2},          {"TDBClientCountry", "GetAll", 1},
        {"TDBClientPayMech", "Get", 1},          {"TDBClientCompany", "Get", 3},
        {"TDBClientCompany", "SaveUpdate", 2},   {"TDBClientCompany", "Delete", -1},
        {"TDBClientDiscoun", "GetAll", 2},       {"TDBClientStatusR", "GetAll", 2},
        {"TDBClientBank", "GetByDescription", -1},
        {"TDBClientEventTp", "GetAllForEdit", 1}, {"TDBClientEventTp", "GetAllForEditForProspec", 0},
        {"TDBClientProdGT", "GetByDescription", 1}, {"TDBClientWhouse", "GetByDescription", 1},
        {"TDBClientOccupat", "Delete", -1},      {"TDBClientCron", "Delete", -1},
        {"TDBClientFaQuest", "GetAll", -1},      {"TDBClientAccZone", "GetByDescription", 1},
        {"TDBClientAccDev", "Get", 2},           {"TDBClientAccDev", "GetByDescription", -1},
        {"TDBClientAccReq", "SaveUpdate", -1},   {"TDBClientAccReq", "GetAllForDashBoard", 11},
        {"TDBClientNutMTyp", "Get", 1},          {"TDBClientNutTStd", "Get", 2},
        {"TDBClientNutMTyp", "GetByDescription", 1}, {"TDBClientNutTStd", "GetByDescription", 2},
        {"TDBClientNutPStd", "GetByDescription", 2}, {"TDBClientNutFeed", "GetByDescription", 2},
        {"TDBClientWktPMbr", "ImportWktPMbr", 2}, {"TDBClientFAsst", "GetCountAllFAsst", 12},
    };
    for (const TShape& s : shapes) {
        SCOPED_TRACE(std::string(s.Client) + "." + s.Op);
        const TDBClientClass* c = TDBClientRegistry::Find(QString::fromLatin1(s.Client));
        ASSERT_NE(c, nullptr);
        const TDBClientOp* op = c->FindOp(QString::fromLatin1(s.Op));
        if (s.Params < 0) {
            EXPECT_EQ(op, nullptr);
            continue;
        }
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(int(op->Params.size()), s.Params);
    }
}

TEST(DC5Catalogue, TheRegistryMakesEveryClientOfTheGroup) {
    for (const TDBClientClass* c : Group5Classes()) {
        const TDBClientClass* found = TDBClientRegistry::Find(QString::fromLatin1(c->Name));
        ASSERT_EQ(found, c) << c->Name;
        EXPECT_NE(found->Create(), nullptr) << c->Name;
    }
}

}  // namespace
