#pragma once
// What the screen benchmarks share: the GUI thread's longest hold (the
// longest gap between ticks of a 1 ms timer) and a turn of the event loop
// until something holds.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <functional>

class TBenchGuiHold {
public:
    TBenchGuiHold() {
        FBeat.setInterval(1);
        QObject::connect(&FBeat, &QTimer::timeout, [this] {
            FLongest = std::max(FLongest, double(FTick.nsecsElapsed()) / 1e6);
            FTick.restart();
        });
    }
    void Start() {
        FLongest = 0;
        FTick.start();
        FBeat.start();
    }
    double Stop() {
        FBeat.stop();
        return FLongest;
    }

private:
    QTimer FBeat;
    QElapsedTimer FTick;
    double FLongest = 0;
};

// Turns the event loop until aDone; returns the time (of aClock) at which
// the turn that made it true began (the answer was not there before it),
// or -1 after two minutes.
inline qint64 BenchTurnUntil(const QElapsedTimer& aClock, const std::function<bool()>& aDone) {
    for (;;) {
        const qint64 before = aClock.nsecsElapsed();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (aDone()) return before;
        if (aClock.elapsed() > 120000) return -1;
    }
}
