// The gallery program: renders every registered shot into PNG files (see
// Gallery.h and scripts/gallery.sh).

#include "Gallery.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return TGallery::Run(app.arguments());
}
