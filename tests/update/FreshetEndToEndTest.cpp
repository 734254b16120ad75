// The Freshet program (offscreen, its test build) against a loopback update
// server, with a recording launcher in place of the desktop's file opener.

#include "TestPaths.h"
#include "FakeUpdateServer.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QByteArray kInstaller = QByteArray("MZ installer of release 4.1.162 ").repeated(300);

QString sha256(const QByteArray& aBytes) {
    return QString::fromLatin1(QCryptographicHash::hash(aBytes, QCryptographicHash::Sha256).toHex());
}

class FreshetRun : public ::testing::Test {
protected:
    void SetUp() override {
        FRoot = TestSupport::MakeTempDir("freshet");
        TestSupport::WriteFileBytes(FRoot + "/deployment.ini",
                                    "[Deployment]\nUpdateServerUrl=" + FServer.BaseUrl().toUtf8() + "/\n");
        // The launcher records the path it was given and the bytes it found there.
        FLauncher = FRoot + "/launcher.sh";
        TestSupport::WriteFileBytes(FLauncher,
                                    "#!/bin/sh\n"
                                    "cat \"$1\" > \"" + FRoot.toUtf8() + "/launched.bytes\"\n"
                                    "printf '%s' \"$1\" > \"" + FRoot.toUtf8() + "/launched.tmp\"\n"
                                    "mv \"" + FRoot.toUtf8() + "/launched.tmp\" \"" + FRoot.toUtf8() + "/launched.path\"\n");
        QFile::setPermissions(FLauncher, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        FServer.SetFile("/Beta.txt", "");
        FServer.SetFile("/files/Setup_R7X.exe", kInstaller);
    }

    void SetIndex(const QString& aVersion, const QString& aDigest) {
        QByteArray ini = "[H4L]\nAppName=Other\nAppVersion=9.9.9\n[R7X]\nAppName=Gym Desk\n"
                         "AppFileName=Setup_R7X.exe\n";
        ini += "AppFilePath=" + FServer.BaseUrl().toUtf8() + "/files/\n";
        ini += "AppVersion=" + aVersion.toUtf8() + "\n";
        if (!aDigest.isEmpty()) ini += "AppFileSHA256=" + aDigest.toUtf8() + "\n";
        FServer.SetFile("/Freshet.ini", ini);
    }

    QString DownloadFolder() const { return FRoot + "/config/QEN/SrcUpd/Download"; }

    void Start(const QStringList& aArgs) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", FRoot + "/config");
        env.insert("XDG_DATA_HOME", FRoot + "/data");
        env.insert("XDG_CACHE_HOME", FRoot + "/cache");
        env.insert("VANTOR_DEPLOYMENT_FILE", FRoot + "/deployment.ini");
        env.insert("FRESHET_LAUNCHER", FLauncher);
        FProcess.setProcessEnvironment(env);
        FProcess.setProcessChannelMode(QProcess::MergedChannels);
        FProcess.start(QStringLiteral(VANTOR_FRESHET_TEST_BUILD_PROGRAM), aArgs);
        ASSERT_TRUE(FProcess.waitForStarted(10000)) << FProcess.errorString().toStdString();
    }

    // Waits for the program to end by itself; false on a time-out.
    bool Ends() {
        const bool ended = FProcess.waitForFinished(30000);
        FOutput += FProcess.readAll();
        return ended && FProcess.exitStatus() == QProcess::NormalExit && FProcess.exitCode() == 0;
    }

    // Waits until the window's log shows aLine (the program stays open).
    bool Shows(const QString& aLine) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 30000) {
            FOutput += FProcess.readAll();
            if (QString::fromUtf8(FOutput).contains(aLine)) return true;
            if (FProcess.state() == QProcess::NotRunning) return false;
            FProcess.waitForReadyRead(200);
        }
        return false;
    }

    bool StillRunningAfter(int aMs) { return !FProcess.waitForFinished(aMs) && FProcess.state() == QProcess::Running; }

    // The detached launcher may finish a moment after Freshet.
    QString LaunchedPath() {
        for (int i = 0; i < 100 && !QFile::exists(FRoot + "/launched.path"); ++i) QThread::msleep(50);
        return QString::fromUtf8(TestSupport::ReadFileBytes(FRoot + "/launched.path"));
    }
    bool Launched() const { return QFile::exists(FRoot + "/launched.path"); }

    QList<QByteArray> InstallerGets() const {
        QList<QByteArray> out;
        for (const auto& r : FServer.Requests())
            if (r.Path == "/files/Setup_R7X.exe" && r.Method == "GET") out.append(r.Range);
        return out;
    }

    void TearDown() override {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished(5000);
        }
        if (HasFailure()) std::cerr << "Freshet output:\n" << FOutput.toStdString() << std::endl;
    }

    std::string Output() const { return FOutput.toStdString(); }

    FakeUpdateServer FServer;
    QString FRoot;
    QString FLauncher;
    QProcess FProcess;
    QByteArray FOutput;
};

// The launcher seam is compiled into the test build only: the shipped program
// holds no trace of the variable, so its environment cannot choose the
// program that opens an installer. The test build is the control that the
// name would be found.
TEST(FreshetBuilds, OnlyTheTestBuildKnowsTheLauncherVariable) {
    const struct {
        const char* Program;
        bool Knows;
    } cases[] = {{VANTOR_FRESHET_RELEASE, false}, {VANTOR_FRESHET_TEST_BUILD_PROGRAM, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Program);
        const QByteArray program = TestSupport::ReadFileBytes(QString::fromUtf8(c.Program));
        ASSERT_FALSE(program.isEmpty());
        EXPECT_EQ(program.contains("FRESHET_LAUNCHER"), c.Knows);
    }
}

TEST_F(FreshetRun, UpToDateEndsWithoutDownloading) {
    SetIndex("4.1.161", sha256(kInstaller));
    Start({"R7X", "4.1.161", "ABC123"});
    ASSERT_TRUE(Ends());
    EXPECT_NE(Output().find("R7X 4.1.161 ABC123"), std::string::npos);
    EXPECT_NE(Output().find("A aplicação já esta actualizada"), std::string::npos);
    EXPECT_TRUE(InstallerGets().isEmpty());
    EXPECT_FALSE(Launched());
    // The index was fetched by range into the download folder, apart from the settings file.
    bool indexGet = false;
    for (const auto& r : FServer.Requests())
        if (r.Path == "/Freshet.ini" && r.Method == "GET") indexGet = r.Range.startsWith("bytes=0-");
    EXPECT_TRUE(indexGet);
    EXPECT_TRUE(QFile::exists(DownloadFolder() + "/Freshet.ini"));
}

TEST_F(FreshetRun, NewerAndAllowedOpensTheCheckedInstallerAndEnds) {
    FServer.SetFile("/Beta.txt", "Enabled=True\nXYZ9\nABC123\n");
    SetIndex("4.1.162", sha256(kInstaller).toUpper());
    Start({"R7X", "4.1.161", "ABC123"});
    ASSERT_TRUE(Ends());
    EXPECT_NE(Output().find("Transferência terminada."), std::string::npos);
    const QString expected = DownloadFolder() + "/Setup_R7X.exe";
    EXPECT_EQ(QFileInfo(LaunchedPath()).canonicalFilePath(), QFileInfo(expected).canonicalFilePath());
    EXPECT_EQ(TestSupport::ReadFileBytes(FRoot + "/launched.bytes"), kInstaller);
    EXPECT_EQ(InstallerGets(), QList<QByteArray>{"bytes=0-" + QByteArray::number(kInstaller.size() - 1)});
}

TEST_F(FreshetRun, NewerButRefusedByTheBetaListEndsWithoutDownloading) {
    const char* lists[] = {"Enabled=True\nXYZ9\n", "enabled=true\nXABC1234\n"};
    for (const char* list : lists) {
        FServer.SetFile("/Beta.txt", list);
        FServer.ClearRequests();
        SetIndex("4.2.0", sha256(kInstaller));
        Start({"R7X", "4.1.161", "ABC123"});
        ASSERT_TRUE(Ends()) << list;
        EXPECT_NE(Output().find("Nova actualização encontrada."), std::string::npos);
        EXPECT_TRUE(InstallerGets().isEmpty()) << list;
        EXPECT_FALSE(Launched()) << list;
        FOutput.clear();
    }
}

TEST_F(FreshetRun, EmptyAccountAnnouncesTheReleaseWithoutAskingTheBetaList) {
    SetIndex("4.2.0", sha256(kInstaller));
    Start({"R7X", "4.1.161"});
    ASSERT_TRUE(Ends());
    EXPECT_NE(Output().find("Nova actualização encontrada."), std::string::npos);
    for (const auto& r : FServer.Requests()) EXPECT_NE(r.Path, "/Beta.txt");
    EXPECT_TRUE(InstallerGets().isEmpty());
    EXPECT_FALSE(Launched());
}

// A downloaded installer that does not match the index's digest, or has none,
// is left where it is and not opened; the window says why and stays.
TEST_F(FreshetRun, UncheckedInstallerIsNotOpened) {
    const struct {
        QString digest;
        const char* reason;
    } cases[] = {
        {sha256(kInstaller + "tampered"), "não corresponde"},
        {QString(), "não indica"},
    };
    for (const auto& c : cases) {
        SetIndex("4.1.162", c.digest);
        FOutput.clear();
        Start({"R7X", "4.1.161", "ABC123"});
        ASSERT_TRUE(Shows(QString::fromUtf8(c.reason))) << Output();
        EXPECT_TRUE(Shows("O ficheiro está em: " + QDir::toNativeSeparators(DownloadFolder()))) << Output();
        EXPECT_TRUE(StillRunningAfter(300));
        EXPECT_FALSE(Launched());
        EXPECT_EQ(TestSupport::ReadFileBytes(DownloadFolder() + "/Setup_R7X.exe"), kInstaller);
        FProcess.kill();
        FProcess.waitForFinished(5000);
    }
}

TEST_F(FreshetRun, CutInstallerDownloadIsReportedAndNotOpened) {
    FServer.SetFile("/files/Setup_R7X.exe", kInstaller, FakeUpdateServer::TMisbehaviour::ShortBody);
    SetIndex("4.1.162", sha256(kInstaller));
    Start({"R7X", "4.1.161", "ABC123"});
    ASSERT_TRUE(Shows("Por favor tente mais tarde.")) << Output();
    EXPECT_TRUE(StillRunningAfter(300));
    EXPECT_FALSE(Launched());
}

// An index left by an earlier run must not decide when the new one cannot be had.
TEST_F(FreshetRun, StaleIndexDecidesNothing) {
    QDir().mkpath(DownloadFolder());
    TestSupport::WriteFileBytes(DownloadFolder() + "/Freshet.ini",
                                "[R7X]\nAppName=Gym Desk\nAppFileName=Setup_R7X.exe\nAppFilePath=" +
                                    FServer.BaseUrl().toUtf8() + "/files/\nAppVersion=9.0.0\nAppFileSHA256=" +
                                    sha256(kInstaller).toUtf8() + "\n");
    FServer.Remove("/Freshet.ini");
    Start({"R7X", "4.1.161", "ABC123"});
    ASSERT_TRUE(Shows("Por favor tente mais tarde.")) << Output();
    EXPECT_TRUE(StillRunningAfter(300));
    EXPECT_TRUE(InstallerGets().isEmpty());
    EXPECT_FALSE(QFile::exists(DownloadFolder() + "/Freshet.ini"));
}

TEST_F(FreshetRun, BetaListServerErrorStopsTheCheck) {
    FServer.SetAnswer("/Beta.txt", 500, "<html>boom</html>");
    SetIndex("4.1.162", sha256(kInstaller));
    Start({"R7X", "4.1.161", "ABC123"});
    ASSERT_TRUE(Shows("Por favor tente mais tarde.")) << Output();
    EXPECT_TRUE(StillRunningAfter(300));
    for (const auto& r : FServer.Requests()) EXPECT_NE(r.Path, "/Freshet.ini");
}

}  // namespace
