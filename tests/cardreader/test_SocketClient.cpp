#include "CardReaderTestUtil.h"
#include "FakeGateway.h"
#include "Gat.Config.h"
#include "QEN.Command.h"
#include "Sys.Socket.Client.h"
#include "SysLog.h"
#include "SysVarLogs.h"
#include "TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using CardReaderTest::Spin;
using CardReaderTest::WaitFor;

namespace {

constexpr char kStx = '\x02';
constexpr char kEtx = '\x03';

void pointConfigAt(quint16 aPort) {
    CardReaderTest::UseTempAppFolder();
    TGatConfig& config = TGatConfig::GetInstance();
    config.SetProto(QStringLiteral("tcp"));
    config.SetAddrClientQEN(QStringLiteral("127.0.0.1"));
    config.SetPortQEN(QString::number(aPort));
    config.SetConnectTimeoutQEN(QStringLiteral("3000"));
}

// The lines handed over, and whether the connection was reported lost.
struct Client {
    std::vector<std::string> lines;
    QStringList lost;
    std::unique_ptr<TSysSocketClient> socket;

    Client() {
        socket = std::make_unique<TSysSocketClient>();
        socket->OnJSONReceived = [this](QObject*, const QString& line) { lines.push_back(line.toStdString()); };
        socket->OnConnectionLost = [this](QObject*, const QString& reason) { lost << reason; };
    }
};

struct ChunkCase {
    const char* name;
    std::vector<FakeGateway::Step> steps;
    bool closeAfter;
    std::vector<std::string> expected;
};

std::string socketFrame(const std::string& aBody) { return kStx + aBody + kEtx; }
QByteArray bytes(const std::string& s) { return QByteArray::fromStdString(s); }

const std::string kA = socketFrame(R"({"Caption":"QEN_CardReaderRequest","cardNumber":"1"})");
const std::string kB = socketFrame(R"({"Caption":"QEN_CardReaderRequest","cardNumber":"2"})");
const std::string kAtLimit = kStx + std::string(TSysSocketClient::LineLimit - 1, 'x') + kEtx;
const std::string kOverLimit = kStx + std::string(TSysSocketClient::LineLimit, 'x') + kEtx;

std::vector<ChunkCase> chunkCases() {
    return {
        {"TwoFramesInOneWrite", {{bytes(kA + kB), 0}}, false, {kA, kB}},
        {"FrameSplitOverTwoWrites", {{bytes(kA.substr(0, 20)), 0}, {bytes(kA.substr(20)), 150}}, false, {kA}},
        {"EtxInItsOwnWrite", {{bytes(kA.substr(0, kA.size() - 1)), 0}, {QByteArray(1, kEtx), 150}}, false, {kA}},
        {"FrameAndHalfThenRest",
         {{bytes(kA + kB.substr(0, 5)), 0}, {bytes(kB.substr(5)), 150}},
         false,
         {kA, kB}},
        {"LineAtTheLimitIsKept", {{bytes(kAtLimit), 0}, {bytes(kA), 100}}, false, {kAtLimit, kA}},
        {"LongerLineIsDropped", {{bytes(kOverLimit), 0}, {bytes(kA), 100}}, false, {kA}},
        {"JunkWithoutEtxIsDroppedAndReadingGoesOn",
         {{QByteArray(70000, 'j'), 0}, {bytes(kA), 150}},
         false,
         {kA}},
        {"JunkAndFrameInOneWrite", {{QByteArray(70000, 'j') + bytes(kA), 0}}, false, {kA}},
        {"OverlongLineAndFrameInOneWrite", {{bytes(kOverLimit + kA), 0}}, false, {kA}},
        {"JunkInSeveralWritesThenFrame",
         {{QByteArray(40000, 'j'), 0}, {QByteArray(40000, 'j'), 50}, {bytes("jjj" + kA), 100}},
         false,
         {kA}},
        {"RestAfterLastEtxComesWithTheClose", {{bytes(kA + kB.substr(0, kB.size() - 1)), 0}}, true,
         {kA, kB.substr(0, kB.size() - 1)}},
    };
}

void PrintTo(const ChunkCase& c, std::ostream* os) { *os << c.name; }

class SocketChunking : public ::testing::TestWithParam<ChunkCase> {};

TEST_P(SocketChunking, HandsOverEachCompleteLine) {
    const ChunkCase& c = GetParam();
    FakeGateway gateway;
    ASSERT_TRUE(gateway.Listen());
    gateway.SetScript(c.steps);
    gateway.SetCloseAfterScript(c.closeAfter);
    pointConfigAt(gateway.Port());

    Client client;
    ASSERT_TRUE(WaitFor([&] { return gateway.ScriptDone() && client.lines.size() >= c.expected.size(); }, 5000));
    Spin(100);
    ASSERT_EQ(client.lines.size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_EQ(client.lines[i].size(), c.expected[i].size()) << "line " << i;
        EXPECT_TRUE(client.lines[i] == c.expected[i]) << "line " << i;
    }
    if (c.closeAfter) {
        ASSERT_TRUE(WaitFor([&] { return !client.lost.isEmpty(); }, 3000));
    } else {
        EXPECT_TRUE(client.lost.isEmpty()) << client.lost.join(u';').toStdString();
    }
    EXPECT_TRUE(gateway.Received().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Chunks, SocketChunking, ::testing::ValuesIn(chunkCases()),
                         [](const auto& info) { return std::string(info.param.name); });

QByteArray todaysLog() {
    return TestSupport::ReadFileBytes(TSysLog::GetInstance().LogFileName());
}

TEST(SocketClient, RefusedConnectionIsReportedOnceAndLogged) {
    quint16 port = 0;
    {
        FakeGateway closed;
        ASSERT_TRUE(closed.Listen());
        port = closed.Port();
        closed.Close();
    }
    pointConfigAt(port);
    TSysVarLogs::GetInstance().SetLog(TLogSave::LSaveLowDetail);
    Client client;
    ASSERT_TRUE(WaitFor([&] { return !client.lost.isEmpty(); }, 3000));
    Spin(100);
    EXPECT_EQ(client.lost.size(), 1);
    EXPECT_FALSE(client.socket->IsConnected());
    EXPECT_TRUE(todaysLog().contains(QStringLiteral("Sem ligação ao serviço do leitor de cartões").toLocal8Bit()))
        << todaysLog().constData();
}

TEST(SocketClient, UnusableSettingsStopTheServiceAndAreReported) {
    const struct {
        const char* proto;
        const char* port;
    } cases[] = {{"udp", "8240"}, {"tcp", "porta"}, {"tcp", "70000"}};
    TSysVarLogs::GetInstance().SetLog(TLogSave::LSaveLowDetail);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.proto) + " " + c.port);
        pointConfigAt(1);
        TGatConfig::GetInstance().SetProto(QString::fromLatin1(c.proto));
        TGatConfig::GetInstance().SetPortQEN(QString::fromLatin1(c.port));
        Client client;
        // Reported from the event loop, after the owner has set its handlers.
        EXPECT_TRUE(client.lost.isEmpty());
        ASSERT_TRUE(WaitFor([&] { return !client.lost.isEmpty(); }, 1000));
        EXPECT_TRUE(client.lost.front().startsWith(QStringLiteral("Service Stop:"))) << client.lost.front().toStdString();
        EXPECT_TRUE(todaysLog().contains((QStringLiteral(" - ") + client.lost.front()).toLocal8Bit()));
    }
}

TEST(SocketClient, FrameWithUnconvertibleValueIsLoggedAndTheNextOneCounts) {
    FakeGateway gateway;
    ASSERT_TRUE(gateway.Listen());
    gateway.SetScript({{bytes(socketFrame(R"({"Caption":"QEN_CardReaderRequest","cardNumber":5})")), 0},
                       {bytes(socketFrame(R"({"Caption":"QEN_CardReaderRequest","cardNumber":"6"})")), 100}});
    pointConfigAt(gateway.Port());
    TSysVarLogs::GetInstance().SetLog(TLogSave::LSaveLowDetail);

    TQENCommand cmd;
    QStringList cards;
    cmd.onQEN_CardReaderRequest = [&](QObject*, const QString& card, const QString&) { cards << card; };
    TSysSocketClient socket;
    socket.OnJSONReceived = [&](QObject* s, const QString& line) { cmd.CommandInterpreter(s, line); };
    ASSERT_TRUE(WaitFor([&] { return !cards.isEmpty(); }, 5000));
    EXPECT_EQ(cards, QStringList{QStringLiteral("6")});
    EXPECT_TRUE(todaysLog().contains(QStringLiteral("Comando do serviço ignorado: ").toLocal8Bit() +
                                     QByteArray("Valor inv")))
        << todaysLog().constData();
}

}  // namespace
