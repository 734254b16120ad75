// End to end: the real Doorwell program, offscreen, against the fake gateway.
// Each test runs a copy of the program in its own folder, so its settings
// file, log folder and "Card.txt" are its own.

#include "CardReaderTestUtil.h"
#include "FakeGateway.h"
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

using CardReaderTest::WaitFor;

namespace {

// Runs the program as a child process while a fake gateway in the test plays a script of writes to
// it, then judges the run by its exit code, the output file, the log and what the gateway
// received. The gateway must listen before the settings are written, since its port goes into
// them, and needs its script before the program starts. DoorwellRun holds the folder and starts
// the program; RunResult carries back what can be known only as it ends.
constexpr int kRunTimeoutMs = 20000;

// An exit code of -1 means the program did not start, ran out of time or crashed, so a test that
// expects an orderly failure checks for neither 0 nor -1. The time since the last write also stays
// -1 when no gateway is passed.
struct RunResult {
    bool finished = false;
    int exitCode = -1;
    qint64 msAfterLastWrite = -1;  // from the gateway's last write to the exit
    QByteArray stderrText;
};

// A constructor cannot report failure, so each test asserts copied before it goes on.
class DoorwellRun {
public:
    explicit DoorwellRun(const QString& aName) {
        FFolder = TestSupport::MakeTempDir(aName);
        FProgram = QDir(FFolder).filePath(QStringLiteral("Doorwell"));
        const QString built = QDir(TestSupport::BinDir()).filePath(QStringLiteral("Doorwell"));
        // True only if both steps succeed; the owner's execute permission is added so that the
        // copy can be started.
        copied = QFile::copy(built, FProgram) &&
                 QFile::setPermissions(FProgram, QFile::permissions(built) | QFileDevice::ExeOwner);
    }

    // Writes just the connection's keys and leaves the others for the program to fill in. Lines in
    // aExtra follow the last key, so without a section header of their own they belong to
    // [QEN_GAT].
    void WriteSettings(quint16 aPort, const QByteArray& aExtra = {}) const {
        TestSupport::WriteFileBytes(IniPath(), "[QEN_GAT]\r\nAddrClientQEN=127.0.0.1\r\nPortQEN=" +
                                                   QByteArray::number(aPort) +
                                                   "\r\nConnectTimeoutQEN=3000\r\n" + aExtra);
    }

    RunResult Run(const QStringList& aArgs, const FakeGateway* aGateway) const {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(FFolder);
        process.start(FProgram, aArgs);
        RunResult r;
        if (!process.waitForStarted(5000)) return r;
        // Polls through WaitFor rather than blocking in waitForFinished, so this thread's event
        // loop keeps turning for the gateway while the program runs.
        r.finished = WaitFor([&] { return process.state() == QProcess::NotRunning; }, kRunTimeoutMs);
        // Taken as soon as the end is seen, before any kill and its wait of up to 2 seconds could
        // add to it.
        if (aGateway) r.msAfterLastWrite = aGateway->MsSinceLastWrite();
        if (!r.finished) {
            process.kill();
            process.waitForFinished(2000);
            return r;
        }
        // After a crash exitCode() has no valid value, so -1 is given instead.
        r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        r.stderrText = process.readAllStandardError();
        return r;
    }

    QString Path(const QString& aName) const { return QDir(FFolder).filePath(aName); }
    QString IniPath() const { return Path(QStringLiteral("Doorwell.ini")); }
    // Joins every file in the log folder. A missing folder gives an empty text, so a search in it
    // fails the expectation instead of stopping the test.
    QByteArray LogText() const {
        QByteArray all;
        for (const QFileInfo& f : QDir(Path(QStringLiteral("Log"))).entryInfoList(QDir::Files))
            all += TestSupport::ReadFileBytes(f.absoluteFilePath());
        return all;
    }
    // Sorted by name, QDir's default, so a test can compare the whole list; folders such as Log
    // are left out.
    QStringList Files() const { return QDir(FFolder).entryList(QDir::Files); }

    bool copied = false;

private:
    QString FFolder;
    QString FProgram;
};

QByteArray card(const QByteArray& aNumber) { return FakeGateway::CardFrame(aNumber); }

TEST(Doorwell, CardReadWritesTheNumberAndEndsASecondLater) {
    FakeGateway gateway;
    ASSERT_TRUE(gateway.Listen());
    gateway.SetScript({{card("0004521987"), 300}});
    DoorwellRun run(QStringLiteral("card"));
    ASSERT_TRUE(run.copied);
    run.WriteSettings(gateway.Port());
    const QString out = run.Path(QStringLiteral("numero.txt"));
    // An older, longer file is replaced whole.
    TestSupport::WriteFileBytes(out, "99999999999999\r\nresto\r\n");

    const RunResult r = run.Run({out}, &gateway);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.stderrText.constData();
    // The new content is 12 bytes and the old was 23, so writing over it without truncating would
    // leave 11 old bytes behind. The leading zeros show that the number is kept as text.
    EXPECT_EQ(TestSupport::ReadFileBytes(out), QByteArray("0004521987\r\n"));
    // The program stays about a second after the card; 900 ms leaves 100 ms for timing
    // differences.
    EXPECT_GE(r.msAfterLastWrite, 900);
    EXPECT_TRUE(gateway.Received().isEmpty()) << gateway.Received().toHex().constData();
    EXPECT_EQ(gateway.ConnectionCount(), 1);
    // No temporary file is left behind.
    EXPECT_EQ(run.Files(), (QStringList{"Doorwell", "Doorwell.ini", "numero.txt"}));
}

TEST(Doorwell, WithoutArgumentWritesCardTxtBesideTheProgram) {
    FakeGateway gateway;
    ASSERT_TRUE(gateway.Listen());
    gateway.SetScript({{card("77"), 200}});
    DoorwellRun run(QStringLiteral("noarg"));
    ASSERT_TRUE(run.copied);
    run.WriteSettings(gateway.Port());
    const RunResult r = run.Run({}, &gateway);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.stderrText.constData();
    EXPECT_EQ(TestSupport::ReadFileBytes(run.Path(QStringLiteral("Card.txt"))), QByteArray("77\r\n"));
}

// The name serves as the test's name and its folder's, so it must be unique and hold only letters,
// digits or underscores.
struct ScriptCase {
    const char* name;
    std::vector<FakeGateway::Step> steps;
    QByteArray expected;  // the output file
};

QByteArray gatewayFrame(const QByteArray& aJson) { return FakeGateway::Frame(aJson); }

std::vector<ScriptCase> scriptCases() {
    // Follows the inputs that must be ignored: had the program accepted one carrying 111, the file
    // would hold 111 instead of 222.
    const QByteArray good = card("222");
    // Sent as its first 15 bytes and then the rest, so the program has to keep the first part
    // until the second arrives.
    const QByteArray split = card("333");
    return {
        {"LowerCaseCaption",
         {{gatewayFrame(R"({"caption":"QEN_CardReaderRequest","cardNumber":"111","uniqueDeveceId":"G"})"), 200}},
         "111\r\n"},
        {"UnknownCaptionGivesNothing",
         {{gatewayFrame(R"({"Caption":"QEN_CardRead","cardNumber":"111"})"), 200}, {good, 200}},
         "222\r\n"},
        {"OtherCommandGivesNothing",
         {{gatewayFrame(R"({"Caption":"QEN_ForceDoorOpenWithCard","cardNumber":"111","forceAccess":1})"), 200}, {good, 200}},
         "222\r\n"},
        {"FrameWithoutStxGivesNothing",
         {{R"({"Caption":"QEN_CardReaderRequest","cardNumber":"111"})" "\x03", 200}, {good, 200}},
         "222\r\n"},
        {"NonJsonGivesNothing", {{gatewayFrame("cardNumber=111"), 200}, {good, 200}}, "222\r\n"},
        {"JunkGivesNothing", {{QByteArray(70000, '1'), 200}, {good, 200}}, "222\r\n"},
        {"UnconvertibleValueGivesNothing",
         {{gatewayFrame(R"({"Caption":"QEN_CardReaderRequest","cardNumber":111})"), 200}, {good, 200}},
         "222\r\n"},
        {"TwoFramesInOneWriteFirstWins", {{card("111") + good, 200}}, "111\r\n"},
        {"OneFrameInTwoWrites", {{split.left(15), 200}, {split.mid(15), 200}}, "333\r\n"},
        {"EmptyNumberThenGoodOne", {{card(""), 200}, {good, 300}}, "222\r\n"},
        {"NumberWithLineBreakIsNoReading",
         {{gatewayFrame(R"({"Caption":"QEN_CardReaderRequest","cardNumber":"1\r\n2"})"), 200}, {good, 300}},
         "222\r\n"},
    };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in ScriptCase's namespace;
// without it a failure would print the struct's raw bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class DoorwellScripts : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(DoorwellScripts, WritesOnlyTheGoodCard) {
    const ScriptCase& c = GetParam();
    FakeGateway gateway;
    ASSERT_TRUE(gateway.Listen());
    gateway.SetScript(c.steps);
    DoorwellRun run(QString::fromLatin1(c.name));
    ASSERT_TRUE(run.copied);
    run.WriteSettings(gateway.Port());
    const QString out = run.Path(QStringLiteral("out.txt"));

    const RunResult r = run.Run({out}, &gateway);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.stderrText.constData();
    EXPECT_EQ(TestSupport::ReadFileBytes(out), c.expected);
    EXPECT_TRUE(gateway.ScriptDone());
    EXPECT_TRUE(gateway.Received().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Scripts, DoorwellScripts, ::testing::ValuesIn(scriptCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Doorwell, RefusedConnectionEndsWithoutAFileAndFillsTheSettings) {
    quint16 port = 0;
    {
        // Listening and closing again yields a port that was just free and now has no listener, so
        // the connection is refused.
        FakeGateway closed;
        ASSERT_TRUE(closed.Listen());
        port = closed.Port();
        closed.Close();
    }
    DoorwellRun run(QStringLiteral("refused"));
    ASSERT_TRUE(run.copied);
    run.WriteSettings(port);
    const QString out = run.Path(QStringLiteral("out.txt"));

    QElapsedTimer timer;
    timer.start();
    const RunResult r = run.Run({out}, nullptr);
    ASSERT_TRUE(r.finished);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_GE(timer.elapsed(), 900);  // the message stays up for a moment
    EXPECT_FALSE(QFile::exists(out));
    // The text sought is plain ASCII, so it matches whether the log is in UTF-8 or Latin-1.
    EXPECT_TRUE(run.LogText().contains("Sem liga")) << run.LogText().constData();

    // First start: every key is in the file with its default.
    const QByteArray ini = TestSupport::ReadFileBytes(run.IniPath());
    // WriteSettings wrote none of these, so the program must have added them. They are matched as
    // substrings: order does not matter, and UniqueDeviceId= passes with any value.
    for (const char* line : {"Proto=tcp", "PortGAT=8238", "AddrGAT=localhost", "ClientNameGAT=QEN",
                             "AddrServerQEN=0.0.0.0", "[CardReader]", "UniqueDeviceId=", "[Logs]", "Log=1"})
        EXPECT_TRUE(ini.contains(line)) << line << "\n" << ini.constData();
}

TEST(Doorwell, GatewayClosingWithoutACardEndsWithoutAFile) {
    FakeGateway gateway;
    ASSERT_TRUE(gateway.Listen());
    // A well-formed frame with another caption, so the program has received data but no card when
    // the connection closes.
    gateway.SetScript({{gatewayFrame(R"({"Caption":"QEN_AccessRequest","accessRequestId":5})"), 200}});
    gateway.SetCloseAfterScript(true);
    DoorwellRun run(QStringLiteral("closed"));
    ASSERT_TRUE(run.copied);
    run.WriteSettings(gateway.Port());
    const QString out = run.Path(QStringLiteral("out.txt"));
    const RunResult r = run.Run({out}, &gateway);
    ASSERT_TRUE(r.finished);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.exitCode, -1);
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_TRUE(run.LogText().contains("fechou a liga")) << run.LogText().constData();
}

TEST(Doorwell, OutputThatCannotBeWrittenEndsNonZeroWithoutAFile) {
    FakeGateway gateway;
    ASSERT_TRUE(gateway.Listen());
    gateway.SetScript({{card("12"), 200}});
    DoorwellRun run(QStringLiteral("unwritable"));
    ASSERT_TRUE(run.copied);
    run.WriteSettings(gateway.Port());
    // The folder nao-existe is never made, so the card is read but the file cannot be created.
    const QString out = run.Path(QStringLiteral("nao-existe/out.txt"));
    const RunResult r = run.Run({out}, &gateway);
    ASSERT_TRUE(r.finished);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.exitCode, -1);
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_TRUE(run.LogText().contains("out.txt")) << run.LogText().constData();
}

}  // namespace
