// The gallery program: renders every registered shot into PNG files (see
// Gallery.h and scripts/gallery.sh).

#include "Gallery.h"
#include "Sys.QtTranslations.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Qt's own texts as the program shows them.
    QtTranslations::Install(app);
    return TGallery::Run(app.arguments());
}
