// Every operation of these data clients against the server's method
// catalogue: the method exists, the values reach it in number and kind, the
// result is read as the catalogue says; and the registry knows every class.

#include "DB.Client.Engine.h"
#include "DB.Client.Group6.h"
#include "Rest.Routes.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

std::vector<const TDBClientClass*> Group6Classes() {
#define DC6_ENTRY(C) &C::ClientClass(),
    return {VANTOR_DBCLIENTS_GROUP6(DC6_ENTRY)};
#undef DC6_ENTRY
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

std::string_view ClassPart(std::string_view aQualified) {
    const auto dot = aQualified.rfind('.');
    return dot == std::string_view::npos ? aQualified : aQualified.substr(dot + 1);
}

TEST(DC6Catalogue, EveryOperationMatchesItsServerMethod) {
    for (const TDBClientClass* c : Group6Classes()) {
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
                    ASSERT_GE(s.Arg, 0) << where;
                    ASSERT_LT(std::size_t(s.Arg), op->Params.size()) << where;
                    sent.push_back(KindOf(op->Params[std::size_t(s.Arg)].Kind));
                }
            ASSERT_EQ(sent.size(), route->ParamCount) << where;
            for (std::size_t i = 0; i < sent.size(); ++i)
                EXPECT_EQ(sent[i], route->Params[i].Kind) << where << " #" << i;
            for (const TDBClientParam& p : op->Params)
                if (p.Encoded) {
                    EXPECT_EQ(p.Kind, TDBArgKind::String) << where << " " << p.Name;
                }
            EXPECT_EQ(op->TimeoutMs, 240000) << where;
            switch (op->Result) {
            case TDBResultKind::Scalar: EXPECT_NE(route->Result.Kind, TRestKind::JSON) << where; break;
            case TDBResultKind::List:
            case TDBResultKind::CallerList:
                ASSERT_EQ(route->Result.Kind, TRestKind::JSON) << where;
                EXPECT_TRUE(route->Result.List) << where;
                break;
            case TDBResultKind::None: ADD_FAILURE() << where << " reads no answer"; break;
            default:
                ASSERT_EQ(route->Result.Kind, TRestKind::JSON) << where;
                EXPECT_FALSE(route->Result.List) << where;
                break;
            }
            if (op->ResultClass && route->Result.Kind == TRestKind::JSON) {
                EXPECT_EQ(ClassPart(route->Result.ContentClass), std::string_view(op->ResultClass->Name)) << where;
            }
        }
        for (const TDBClientOp* op : c->Ops) EXPECT_EQ(c->FindOp(QString::fromLatin1(op->Name)), op) << c->Name;
    }
}

TEST(DC6Catalogue, RegistryCreatesEveryClassByName) {
    for (const TDBClientClass* c : Group6Classes()) {
        const TDBClientClass* found = TDBClientRegistry::Find(QString::fromLatin1(c->Name));
        ASSERT_EQ(found, c) << c->Name;
        EXPECT_NE(found->Create(), nullptr) << c->Name;
    }
}

}  // namespace
