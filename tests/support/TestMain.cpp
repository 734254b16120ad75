// Test main of every suite: a private temporary tree stands in for the user's
// folders, and a deployment file with test values stands in for the real one.

#include "TestPaths.h"
#include "Sys.Deployment.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

// The suites' leak suppressions; an LSAN_OPTIONS of the caller replaces them.
// (Set here, not by CTest: a test's environment holds one variable only when
// it comes through test discovery.)
extern "C" const char* __lsan_default_options() { return "suppressions=" VANTOR_LSAN_SUPPRESSIONS; }

int main(int argc, char** argv) {
    QTemporaryDir tmp;
    const QByteArray root = tmp.path().toLocal8Bit();
    qputenv("VANTOR_TEST_TMP", root);
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    qputenv("HOME", root + "/home");
    qputenv("XDG_RUNTIME_DIR", root + "/runtime");
    QDir().mkpath(tmp.path() + "/home");
    QDir().mkpath(tmp.path() + "/runtime");
    QFile::setPermissions(tmp.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    const QString deployment = tmp.path() + "/deployment.ini";
    {
        QFile f(deployment);
        if (f.open(QIODevice::WriteOnly)) {
            f.write("[Deployment]\n"
                    "TransportPasswordPrefix=Tst_px\n"
                    "PasswordSalt=TestSaltTestSaltTestSaltTestSalt\n"
                    "DefaultApiHost=api.test.invalid\n"
                    "LegacyHost1=legacy1.test.invalid\n"
                    "LegacyHost2=legacy2.test.invalid\n"
                    "AccessGatewayLogins=porta@demo.vantor\n");
        }
    }
    qputenv("VANTOR_DEPLOYMENT_FILE", deployment.toLocal8Bit());

    QApplication app(argc, argv);
    // Settings files of an unidentified program sit beside the executable,
    // which parallel test processes share: give every process the desktop
    // program's identity, whose files live in the private tree above.
    TestSupport::RestoreIdentity();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
