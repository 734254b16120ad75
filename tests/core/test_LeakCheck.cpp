// The suite's leak suppressions hide only leaks that are not ours: a
// thumbnail that our image code made and nobody freed is reported, with our
// code in its allocation stack, while the same program without the planted
// leak ends cleanly (Qt's own start-up allocations stay quiet).

#include "TestPaths.h"
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

struct TProbeRun {
    int ExitCode = -1;
    QString Output;
};

TProbeRun RunProbe(const QString& aMode) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The slow unwinder walks through Qt's frames (built without frame
    // pointers), so the stacks the suppressions are matched against reach our
    // code below them, as they would with any entry naming a Qt library.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               QStringLiteral("detect_leaks=1:halt_on_error=1:exitcode=23:fast_unwind_on_malloc=0"));
    env.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=" VANTOR_LSAN_SUPPRESSIONS));
    // Clang's sanitizers share one exit code: the test run's UBSan setting would
    // override the one above.
    env.remove(QStringLiteral("UBSAN_OPTIONS"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(VANTOR_LEAK_PROBE), {aMode});
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

TEST(LeakCheck, APlantedLeakInOurImageCodeIsReportedAndNothingElse) {
    if (!VANTOR_LEAK_CHECKED) GTEST_SKIP() << "built without the sanitizers";
    const struct {
        const char* Mode;
        int ExitCode;
        bool Reported;
    } cases[] = {{"clean", 0, false}, {"leak", 23, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Mode);
        const TProbeRun run = RunProbe(QString::fromLatin1(c.Mode));
        EXPECT_TRUE(run.Output.contains(QStringLiteral("thumbnail 32x24"))) << run.Output.toStdString();
        EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Output.toStdString();
        EXPECT_EQ(run.Output.contains(QStringLiteral("LeakSanitizer")), c.Reported) << run.Output.toStdString();
        // The pixels were allocated inside our image code.
        EXPECT_EQ(run.Output.contains(QStringLiteral("TImageResize::CreateThumbnail")), c.Reported)
            << run.Output.toStdString();
    }
}

}  // namespace
