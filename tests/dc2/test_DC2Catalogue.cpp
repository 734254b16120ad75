// Every operation of these data clients against the server's method
// catalogue: the method exists, the values reach it in number and kind, the
// result is read as the catalogue says, and the registry finds the classes.

#include "DB.Client.Group2.h"
#include "DB.Client.Engine.h"
#include "Rest.Routes.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

std::vector<const TDBClientClass*> Group2Classes() {
#define DC2_ENTRY(C) &C::ClientClass(),
    return {VANTOR_DBCLIENTS_GROUP2(DC2_ENTRY)};
#undef DC2_ENTRY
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

// The class part of a unit-qualified name ("DB.Schema.TClub" gives "TClub").
std::string_view ClassPart(std::string_view aQualified) {
    const auto dot = aQualified.rfind('.');
    return dot == std::string_view::npos ? aQualified : aQualified.substr(dot + 1);
}

TEST(DC2Catalogue, EveryOperationMatchesItsServerMethod) {
    const auto classes = Group2Classes();
    ASSERT_EQ(classes.size(), 22u);
    for (const TDBClientClass* c : classes) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(QString::fromLatin1(c->ServerClass), QStringLiteral("TSM") + QString::fromLatin1(c->Name).mid(9))
            << c->Name;
        for (const TDBClientOp* op : c->Ops) {
            const std::string where = std::string(c->Name) + "." + op->Name;
            const char* serverClass = op->ServerClass ? op->ServerClass : c->ServerClass;
            const char* method = op->ServerMethod ? op->ServerMethod : op->Name;
            const TRestRoute* route = FindRestRoute(serverClass, method);
            ASSERT_NE(route, nullptr) << where;
            // What reaches the server, in the server's order.
            std::vector<TRestKind> sent;
            if (op->Sends.empty())
                for (const TDBClientParam& p : op->Params) sent.push_back(KindOf(p.Kind));
            else
                for (const TDBClientSend& s : op->Sends) {
                    ASSERT_GE(s.Arg, 0) << where;  // no constants in these clients
                    ASSERT_LT(std::size_t(s.Arg), op->Params.size()) << where;
                    sent.push_back(KindOf(op->Params[std::size_t(s.Arg)].Kind));
                }
            ASSERT_EQ(sent.size(), route->ParamCount) << where;
            for (std::size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(sent[i], route->Params[i].Kind) << where << " #" << i;
            for (const TDBClientParam& p : op->Params)
                if (p.Encoded) EXPECT_EQ(p.Kind, TDBArgKind::String) << where << " " << p.Name;
            EXPECT_EQ(op->TimeoutMs, 240000) << where;

            // The result as the catalogue gives it.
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
            if (op->ResultClass && route->Result.Kind == TRestKind::JSON)
                EXPECT_EQ(ClassPart(route->Result.ContentClass), std::string_view(op->ResultClass->Name)) << where;
        }
        // Names are unique within a class: screens call them by name.
        for (const TDBClientOp* op : c->Ops) EXPECT_EQ(c->FindOp(QString::fromLatin1(op->Name)), op) << c->Name;
    }
}

TEST(DC2Catalogue, RegistryCreatesEveryClassByName) {
    for (const TDBClientClass* c : Group2Classes()) {
        const TDBClientClass* found = TDBClientRegistry::Find(QString::fromLatin1(c->Name));
        ASSERT_EQ(found, c) << c->Name;
        const std::unique_ptr<TDBClient> client = found->Create();
        EXPECT_NE(client, nullptr) << c->Name;
    }
    EXPECT_EQ(TDBClientRegistry::Find(QStringLiteral("TDBClientprodgrp")), nullptr);
}

}  // namespace
