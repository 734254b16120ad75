// The program's scripted sign-in (used by the start-up benchmark and the
// screenshots): it signs in through the layer and quits once the workspace
// painted, also when no tab opens and the club's photo takes its place.

#include "TestPaths.h"
#include "DataClientStandIn.h"
#include "SysVarRestConnection.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace {

struct TRun {
    bool Finished = false;
    int ExitCode = -1;
    QString Out, Err;
};

class ShellScriptedSignIn : public DCTest::TStandInFixture {
protected:
    static TRun SignIn(const QByteArray& aPassword) {
        QProcess vantor;
        vantor.setProgram(QStringLiteral(VANTOR_PROGRAM));
        vantor.setArguments({QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                             QString::number(ServerPort()), QStringLiteral("--protocol"), QStringLiteral("http"),
                             QStringLiteral("--account"), TSysVarRestConnection::GetInstance().UserNameGymId(),
                             QStringLiteral("--sign-in"), Login(), QStringLiteral("--quit-after-sign-in")});
        // The program quits in the middle of its work (replies, pool jobs);
        // what it leaves then is not this test's matter, and a leak report
        // would turn its exit status into the sanitizer's.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        vantor.setProcessEnvironment(env);
        vantor.start();
        TRun run;
        if (!vantor.waitForStarted(10000)) return run;
        vantor.write(aPassword + '\n');
        vantor.closeWriteChannel();
        run.Finished = vantor.waitForFinished(90000);
        if (!run.Finished) {
            vantor.kill();
            vantor.waitForFinished(5000);
        }
        run.ExitCode = vantor.exitCode();
        run.Out = QString::fromLocal8Bit(vantor.readAllStandardOutput());
        run.Err = QString::fromLocal8Bit(vantor.readAllStandardError());
        return run;
    }
};

TEST_F(ShellScriptedSignIn, SignsInAndQuitsOnceTheWorkspacePainted) {
    const TRun run = SignIn("demo");
    ASSERT_TRUE(run.Finished) << "still running: " << run.Out.toStdString() << run.Err.toStdString();
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.contains(QStringLiteral("sign-in-started "))) << run.Out.toStdString();
    EXPECT_TRUE(run.Out.contains(QStringLiteral("workspace-shown "))) << run.Out.toStdString();
}

TEST_F(ShellScriptedSignIn, AWrongPasswordEndsWithTheLayersMessage) {
    const TRun run = SignIn("not-the-password");
    ASSERT_TRUE(run.Finished) << run.Out.toStdString() << run.Err.toStdString();
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("sign-in message: "))) << run.Err.toStdString();
    EXPECT_FALSE(run.Out.contains(QStringLiteral("workspace-shown")));
}

}  // namespace
