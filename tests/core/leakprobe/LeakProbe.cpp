// A small program for the leak check of the test suite: it makes thumbnails
// with our image code and, when asked, keeps one alive past the end on
// purpose. Run under LeakSanitizer with the suite's suppressions, the kept
// thumbnail must be reported with our image code in its allocation stack.
//
//   leak_probe clean | leak

#include "Image.Resize.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

QImage Source() {
    QImage src(64, 48, QImage::Format_RGB32);
    src.fill(QColor(20, 120, 200));
    return src;
}

// Keeps a thumbnail without an owner: its pixels, made inside our image code,
// are never freed.
__attribute__((noinline)) void PlantImageLeak() {
    auto* kept = new QImage(TImageResize::CreateThumbnail(Source()));
    std::printf("planted %dx%d\n", kept->width(), kept->height());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const bool leak = argc > 1 && std::strcmp(argv[1], "leak") == 0;
    QGuiApplication app(argc, argv);
    // Run from the event loop, as screen code runs.
    QTimer::singleShot(0, &app, [&] {
        const QImage fine = TImageResize::CreateThumbnail(Source());
        std::printf("thumbnail %dx%d\n", fine.width(), fine.height());
        std::fflush(stdout);
        if (leak) PlantImageLeak();
        app.quit();
    });
    return app.exec();
}
