// Every operation of these data clients against the server's method
// catalogue (the method exists, the values reach it in number and kind, the
// answer is read as the catalogue says), the few time-outs and encoded texts
// that differ from the rule, and the registry's view of the classes.

#include "DB.Client.Group3.h"
#include "DataClientCatalogue.h"

#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

std::vector<const TDBClientClass*> Group3Classes() {
#define DC3_ENTRY(C) &C::ClientClass(),
    return {VANTOR_DBCLIENTS_GROUP3(DC3_ENTRY)};
#undef DC3_ENTRY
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
    const auto classes = Group3Classes();
    ASSERT_EQ(classes.size(), 20u);
    const DCTest::TCatalogueWalk walk = DCTest::ExpectOperationsFitCatalogue(classes);
    EXPECT_EQ(walk.Encoded, encoded);
    EXPECT_EQ(walk.Timeouts, longer);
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
    DCTest::ExpectRegistryMakesEveryClass(Group3Classes());
}

}  // namespace
