// Doorwell: takes one card number from the access-control gateway and writes
// it to the file named on the command line ("Card.txt" beside the program
// when none is given).

#include "View.CardReader.h"

#include "Sys.Exceptions.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const QString output = QCoreApplication::arguments().value(1);
    try {
        TForm1 form(output);
        QObject::connect(&form, &TForm1::Closed, &app, [](int code) { QCoreApplication::exit(code); });
        form.show();
        return app.exec();
    } catch (const ESysError& e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return ceStartFailed;
}
