// An empty 1366x768 main window that prints "floor-painted <ms since the
// epoch>" once it is first painted and then ends: what the program's own
// start is measured against. It reports the paint the way the program does
// (from the event loop right after the paint event), so both figures mean
// the same thing.

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

namespace {

class TFloorPaint : public QObject {
protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
        if (aEvent->type() == QEvent::Paint && !FDone) {
            FDone = true;
            QTimer::singleShot(0, qApp, [] {
                std::printf("floor-painted %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(aWatched, aEvent);
    }

private:
    bool FDone = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TFloorPaint watch;
    app.installEventFilter(&watch);
    QMainWindow window;
    window.resize(1366, 768);
#ifdef FLOOR_WITH_TEXT
    window.setCentralWidget(new QLabel(QStringLiteral("Introduza o ID do seu clube"), &window));
#endif
    window.show();
    return app.exec();
}
