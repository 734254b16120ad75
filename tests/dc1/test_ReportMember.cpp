// The report data client of a member's documents and the report operation.

#include "DB.Client.Report.Member.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Dc1TestEnv.h"
#include "FakeHttpServer.h"
#include "Sys.Exceptions.h"
#include "Sys.InitApp.h"
#include "Sys.Report.Connection.h"
#include "SysVarRestConnection.h"

#include <gtest/gtest.h>

using namespace Dc1Test;

namespace {

// Runs the report data client against a fake HTTP server in the place of a local report server.
// One test makes two operations in a row and checks that both responses stay readable and how the
// inputs were written into the request; the other makes opening the connection fail in two ways.
// Each canned answer wraps one report response whose id tells the calls apart. The connection
// settings and the report connection are shared by the whole process, so the fixture sets them up
// anew for each test.
QByteArray ReportAnswer(int aId) {
    return R"({"result":[{"$type":"DB.Schema.Report.TReportResponse","$id":1,"FId":)" + QByteArray::number(aId) +
           R"(,"FSuccess":true,"FMessageX":"pronto"}]})";
}

class DcReportMember : public ::testing::Test {
protected:
    void SetUp() override {
        TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
        // Comes first because the settings below are derived from the port of the running server.
        ASSERT_TRUE(Server.Start());
        auto& rest = TSysVarRestConnection::GetInstance();
        rest.SetHost(QStringLiteral("127.0.0.1"));
        // A local report server listens on the port after the application server's.
        rest.SetPort(Server.Port() - 1);
        rest.SetProtocol(QStringLiteral("http"));
        rest.SetUserNameGymId(QStringLiteral("1234"));
        // Selects the local case, in which the report port follows from the application port: with
        // the fake server on 50001, the setting above is 50000.
        rest.SetConnectedCloud(false);
        TSysReportConnection::GetReportInstance().ResetForTests();
    }
    // The connection object outlives the fixture, and one test installs authentication callbacks
    // on it that must not reach the next test.
    void TearDown() override { TSysReportConnection::GetReportInstance().ResetForTests(); }

    FakeHttpServer Server;
};

TEST_F(DcReportMember, ResponsesLiveWithTheClientAndTextsAreEncoded) {
    // Answers are taken in the order they are queued: id 1 goes to GetAdhesionContract, id 2 to
    // SignClubAttach.
    Server.Enqueue(FakeHttpResponse::Text(200, ReportAnswer(1), "application/json"));
    Server.Enqueue(FakeHttpResponse::Text(200, ReportAnswer(2), "application/json"));
    // Owns the entities passed in and must outlive the calls; the plan list only refers to its
    // item.
    TObjectArena arena;
    TDBList<TEnt_Pro> plans;
    plans.Add(arena.Make<TEnt_Pro>());
    TMember* member = arena.Make<TMember>();
    // Has a '%' like the user name below, to show that only the plain text argument is changed:
    // "Ana 50%" arrives as "Ana 50 ", "Rui 100%" stays.
    member->SetName(QStringLiteral("Rui 100%"));
    TCompany* company = arena.Make<TCompany>();
    TContrac* contrac = arena.Make<TContrac>();

    // Keeps the responses it returns, so the raw pointers below are valid only while it exists.
    TDBClientReportMember client;
    TReportResponse* first = client.GetAdhesionContract(plans, member, company, TDateTime::EncodeDateTime(2025, 3, 1),
                                                        QStringLiteral("Ana 50%"), 2, 1);
    TReportResponse* second = client.SignClubAttach(contrac);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Id(), 1);  // still valid after the next operation
    EXPECT_EQ(second->Id(), 2);
    EXPECT_EQ(first->MessageX(), QStringLiteral("pronto"));

    const auto requests = Server.Requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].Method, QByteArray("POST"));
    const QStringList path = PathSegments(requests[0]);
    ASSERT_GE(path.size(), 2);
    EXPECT_EQ(path[0], QStringLiteral("TSMReportMemberAdhesionContract"));
    EXPECT_EQ(MethodOf(requests[0]), QStringLiteral("GetMemberAdhesionContract"));
    // The inputs after the first JSON value travel in the body: the user name
    // encoded, the entities as they are.
    const QByteArray body = requests[0].Body;
    EXPECT_TRUE(body.contains("\"Ana 50 \"")) << body.toStdString();
    EXPECT_FALSE(body.contains("Ana 50%")) << body.toStdString();
    EXPECT_TRUE(body.contains("Rui 100%")) << body.toStdString();
    EXPECT_EQ(MethodOf(requests[1]), QStringLiteral("SignClubAttach"));
}

TEST_F(DcReportMember, AConnectionThatCannotBeOpenedSendsNothing) {
    // An exception from the callback must pass through the operation to the caller with its type
    // unchanged.
    TSysReportConnection::GetReportInstance().SetOnAuthentication(
        [](std::unique_ptr<TRestReportConnection>&, TSysReportConnection*) {
            throw EConfigError(QStringLiteral("Sessão de relatórios recusada"));
        });
    TDBClientReportMember client;
    TObjectArena arena;
    EXPECT_THROW(client.GetSignedAdhesionContract(arena.Make<TContrac>(), arena.Make<TCompany>()), EConfigError);
    // The callback gets the connection by reference and empties it without raising. The operation
    // must notice that no connection is left and raise ESysError itself.
    TSysReportConnection::GetReportInstance().SetOnAuthentication(
        [](std::unique_ptr<TRestReportConnection>& c, TSysReportConnection*) { c.reset(); });
    EXPECT_THROW(client.SignClubAttach(arena.Make<TContrac>()), ESysError);
    // Covers both failed calls, as the count is not reset between them.
    EXPECT_EQ(Server.RequestCount(), 0);
}

}  // namespace
