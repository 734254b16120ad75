/*
 * Gives the process a private folder tree, environment variables that point into it, a deployment
 * file and an offscreen application object. PrepareProcess has to run before any code that looks
 * up those folders or the deployment file. The message filter goes in last, so warnings during the
 * setup itself are still printed.
 */
#include "FuzzProcess.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QtGlobal>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Fuzz {

namespace {
// Warnings about odd inputs (names with a NUL, ...) are what fuzzing brings;
// printing each would slow the run down. Fatal messages still end it.
void QuietMessages(QtMsgType aType, const QMessageLogContext&, const QString& aMessage) {
    if (aType == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(aMessage));
        std::abort();
    }
}
}  // namespace

void PrepareProcess(int* argc, char*** argv) {
    // Static, so the folders last until the process exits and are then removed.
    static QTemporaryDir root;
    const QByteArray path = root.path().toLocal8Bit();
    for (const char* sub : {"/config", "/data", "/cache", "/home", "/runtime"}) QDir().mkpath(root.path() + sub);
    QFile::setPermissions(root.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", path + "/config");
    qputenv("XDG_DATA_HOME", path + "/data");
    qputenv("XDG_CACHE_HOME", path + "/cache");
    qputenv("HOME", path + "/home");
    qputenv("XDG_RUNTIME_DIR", path + "/runtime");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString deployment = root.path() + "/deployment.ini";
    QFile f(deployment);
    if (f.open(QIODevice::WriteOnly))
        f.write("[Deployment]\n"
                "TransportPasswordPrefix=Fuz_px\n"
                "PasswordSalt=FuzzSaltFuzzSaltFuzzSaltFuzzSalt\n"
                "DefaultApiHost=api.fuzz.invalid\n"
                "LegacyHost1=legacy1.fuzz.invalid\n"
                "LegacyHost2=legacy2.fuzz.invalid\n");
    f.close();
    qputenv("VANTOR_DEPLOYMENT_FILE", deployment.toLocal8Bit());
    // Qt picks its platform plugin while this object is built, so QT_QPA_PLATFORM must be set by
    // now.
    static std::unique_ptr<QGuiApplication> app(new QGuiApplication(*argc, *argv));
    qInstallMessageHandler(&QuietMessages);
}

}  // namespace Fuzz
