// The beta check against a loopback update server.

#include "FakeUpdateServer.h"
#include "QEN.UpdateV2.h"

#include <gtest/gtest.h>

namespace {

TUpdateHttpTimeouts shortTimeouts() {
    TUpdateHttpTimeouts t;
    t.ConnectMs = 2000;
    t.TotalMs = 5000;
    t.LowSpeedSeconds = 5;
    return t;
}

TEST(BetaAccess, FollowsTheListServed) {
    FakeUpdateServer server;
    const struct {
        const char* list;
        const char* account;
        TBetaAccess expected;
    } cases[] = {
        {"", "ABC123", TBetaAccess::Allowed},
        {"Enabled=True\r\nABC123\r\n", "ABC123", TBetaAccess::Allowed},
        {"Enabled=True\r\nABC123\r\n", "XYZ9", TBetaAccess::Refused},
        {"enabled=true\nABC123\n", "XYZ9", TBetaAccess::Refused},
        {"Enabled=True\nABC123\n", "BC12", TBetaAccess::Refused},
        {"\xEF\xBB\xBF" "Enabled=True\nABC123\n", "ABC123", TBetaAccess::Allowed},
    };
    for (const auto& c : cases) {
        server.SetFile("/Beta.txt", c.list);
        server.ClearRequests();
        const TBetaCheck check = CheckBetaAccess(server.BaseUrl() + "/", c.account, shortTimeouts());
        EXPECT_EQ(check.Access, c.expected) << c.list << " / " << c.account;
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests[0].Method, "GET");
        EXPECT_EQ(requests[0].Path, "/Beta.txt");
    }
}

TEST(BetaAccess, EmptyAccountIsRefusedWithoutARequest) {
    FakeUpdateServer server;
    server.SetFile("/Beta.txt", "");
    EXPECT_EQ(CheckBetaAccess(server.BaseUrl(), "  ", shortTimeouts()).Access, TBetaAccess::Refused);
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST(BetaAccess, RedirectIsNotFollowedAndItsTextIsKept) {
    FakeUpdateServer server;
    server.SetAnswer("/Beta.txt", 302, "Servidor em manutenção",
                     {{"Location", server.BaseUrl().toUtf8() + "/Elsewhere.txt"}});
    server.SetFile("/Elsewhere.txt", "");
    const TBetaCheck check = CheckBetaAccess(server.BaseUrl(), "ABC123", shortTimeouts());
    EXPECT_EQ(check.Access, TBetaAccess::Redirected);
    EXPECT_EQ(check.RedirectText, QString::fromUtf8("Servidor em manutenção"));
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST(BetaAccess, ServerErrorsAndUnreachableServersRaise) {
    FakeUpdateServer server;
    server.SetAnswer("/Beta.txt", 500, "<html>boom</html>");
    EXPECT_THROW(CheckBetaAccess(server.BaseUrl(), "ABC123", shortTimeouts()), EUpdateServerError);
    server.Remove("/Beta.txt");  // 404
    EXPECT_THROW(CheckBetaAccess(server.BaseUrl(), "ABC123", shortTimeouts()), EUpdateServerError);

    quint16 closedPort = 0;
    {
        FakeUpdateServer gone;
        closedPort = gone.Port();
    }
    EXPECT_THROW(CheckBetaAccess(QString("http://127.0.0.1:%1").arg(closedPort), "ABC123", shortTimeouts()),
                 EUpdateServerError);
}

TEST(BetaAccess, PlainHttpToAnOutsideHostIsRefusedBeforeAnyRequest) {
    EXPECT_THROW(CheckBetaAccess("http://updates.example.com", "ABC123", shortTimeouts()), EConfigError);
}

}  // namespace
