// Loopback addresses and the TCP probe on the system's sockets.

#include "Sys.Net.h"

#include <gtest/gtest.h>

#include <QTcpServer>

namespace {

// The host has to be bare: a leading space or the brackets of a URL make it no loopback host. An
// IPv4 address mapped into IPv6 is judged by its IPv4 part.
TEST(SysNet, LoopbackHosts) {
    struct TCase {
        const char* Host;
        bool Loopback;
    } const cases[] = {
        {"localhost", true},        {"LocalHost", true},         {"127.0.0.1", true},
        {"127.255.0.9", true},      {"::1", true},               {"0:0:0:0:0:0:0:1", true},
        {"::ffff:127.0.0.1", true}, {"128.0.0.1", false},        {"10.0.0.1", false},
        {"::2", false},             {"::ffff:10.0.0.1", false},  {"localhost.example.pt", false},
        {"127.0.0.1.example", false}, {"", false},             {" 127.0.0.1", false},
        {"[::1]", false},
    };
    for (const TCase& c : cases) EXPECT_EQ(TSysNet::IsLoopbackHost(QString::fromLatin1(c.Host)), c.Loopback) << c.Host;
}

TEST(SysNet, TheProbeFindsAListeningPortByNameOrAddress) {
    QTcpServer listener;
    // No port is given, so the system picks a free one. No accept is needed either, as the system
    // completes connections to a listening socket by itself.
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    EXPECT_TRUE(TSysNet::TcpConnects(QStringLiteral("127.0.0.1"), listener.serverPort(), 3000));
    EXPECT_TRUE(TSysNet::TcpConnects(QStringLiteral("localhost"), listener.serverPort(), 3000)) << "the name is looked up";
    // Kept before closing, because serverPort gives 0 once the listener is closed.
    const quint16 port = listener.serverPort();
    listener.close();
    EXPECT_FALSE(TSysNet::TcpConnects(QStringLiteral("127.0.0.1"), port, 3000));
    // Past the highest port, 65535. Cut to 16 bits it would be 4464, a different port.
    EXPECT_FALSE(TSysNet::TcpConnects(QStringLiteral("127.0.0.1"), 70000, 3000));
}

}  // namespace
