// A few operations of these data clients against the local stand-in server,
// signed in as a demo user: lists come back as lists and rows that do not
// exist as none.

#include "DB.Client.Group3.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Rest.Connection.h"
#include "Server.Http.h"
#include "Server.Service.h"
#include "Sys.Connection.h"
#include "Sys.InitApp.h"
#include "Sys.SignIn.h"
#include "SysVarRestConnection.h"
#include "TestSupport.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace {

class DC3StandIn : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TServerOptions o;
        o.Port = 0;
        o.Account = QStringLiteral("1234");
        o.Database = TestSupport::MakeTempDir(QStringLiteral("dc3-server")) + QStringLiteral("/demo.db");
        o.DemoMembers = 4;
        o.Report = false;
        gServer = std::make_unique<TVantorServerThread>(o);
        QString error;
        ASSERT_TRUE(gServer->StartAndWait(&error)) << error.toStdString();
    }
    static void TearDownTestSuite() {
        if (gServer) gServer->Stop();
        gServer.reset();
    }
    void SetUp() override {
        ASSERT_NE(gServer, nullptr);
        TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
        auto& rest = TSysVarRestConnection::GetInstance();
        rest.SetHost(QStringLiteral("127.0.0.1"));
        rest.SetPort(gServer->Port());
        rest.SetProtocol(QStringLiteral("http"));
        rest.SetUserNameGymId(QStringLiteral("1234"));
        rest.SetConnectedCloud(false);
        auto& session = TSysConnection::GetInstance();
        session.ResetForTests();
        TSysSignIn::GetInstance().Install();
        session.SetLogin(QStringLiteral("gestor@demo.vantor"));
        session.SetPassword(TVantorService::DemoPassword());
        const std::unique_ptr<TRestConnection> first = session.RestInitialize();
        ASSERT_TRUE(session.IsLogged());
    }
    void TearDown() override {
        TSysConnection::GetInstance().ResetForTests();
        TSysSignIn::GetInstance().SetOnUserLogin(nullptr);
    }

    static inline std::unique_ptr<TVantorServerThread> gServer;
};

TEST_F(DC3StandIn, ListsComeBackAndMissingRowsAreNone) {
    TDBClientDocSett docSett;
    EXPECT_NE(docSett.GetAll(), nullptr);
    TDBClientDocScSt docScSt;
    EXPECT_EQ(docScSt.Get(987654), nullptr);
    TDBClientAccount account;
    EXPECT_NE(account.GetAll(false), nullptr);
    TDBClientAccCash cash;
    EXPECT_EQ(cash.GetAccCashDescription(987654), QString());
    TDBClientPerPay perPay;
    EXPECT_NE(perPay.GetAll(false), nullptr);
    TDBClientSaft saft;
    EXPECT_EQ(saft.GetById(987654), nullptr);
    TDBClientSalesReport sales;
    EXPECT_NE(sales.GetAllProductsAndPlans(false), nullptr);
    TDBClientProd_Wh stock;
    EXPECT_NE(stock.GetAll(), nullptr);
    TDBClientDebit debit;
    EXPECT_EQ(debit.Get(987654, false), nullptr);
}

}  // namespace
