// Every operation of these data clients against the server's method
// catalogue (the method exists, the values reach it in number and kind, the
// result is read as the catalogue gives it), the time-outs, and the shape of
// the operations that screens call by name.

#include "DB.Client.Group5.h"
#include "DataClientCatalogue.h"

#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

std::vector<const TDBClientClass*> Group5Classes() {
#define DC5_ENTRY(C) &C::ClientClass(),
    return {VANTOR_DBCLIENTS_GROUP5(DC5_ENTRY)};
#undef DC5_ENTRY
}

TEST(DC5Catalogue, EveryOperationMatchesItsServerMethod) {
    const auto classes = Group5Classes();
    ASSERT_EQ(classes.size(), 55u);
    for (const TDBClientClass* c : classes)
        EXPECT_EQ(QString::fromLatin1(c->ServerClass), QStringLiteral("TSM") + QString::fromLatin1(c->Name).mid(9))
            << c->Name;
    DCTest::ExpectOperationsFitCatalogue(classes);
}

TEST(DC5Catalogue, LongRunningOperationsAskForTheirOwnTimeouts) {
    const std::map<std::string, int> longer = {
        {"TDBClientCron.GetAll", 74000},
        {"TDBClientTriggerX.Execute", 7200000},
        {"TDBClientWktPMbr.ImportWktPMbr", 3600000},
        {"TDBClientFAsst.ImportFAsst", 3600000},
    };
    EXPECT_EQ(DCTest::ExpectOperationsFitCatalogue(Group5Classes()).Timeouts, longer);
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

TEST(DC5Catalogue, TheRegistryMakesEveryClientOfTheGroup) { DCTest::ExpectRegistryMakesEveryClass(Group5Classes()); }

}  // namespace
