// Freshet: installs a newer release of one application of the family.
// Command line: the application's module name, its version, the account code.

#include "View.Main.Freshet.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TViewMainFreshet window(app.arguments().mid(1));
#ifdef VANTOR_FRESHET_TEST_BUILD
    // The test build only: a recording program stands in for the desktop.
    window.SetLauncher(qEnvironmentVariable("FRESHET_LAUNCHER"));
#endif
    window.show();
    return app.exec();
}
