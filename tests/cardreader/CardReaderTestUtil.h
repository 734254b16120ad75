#pragma once
// Shared by the card-reader tests.

#include "DB.SchemaEnum.h"
#include "Sys.InitApp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <functional>

namespace CardReaderTest {

// The program keeps its files beside the executable; in-process tests move
// them into the per-process temporary tree instead of the build's bin folder.
inline void UseTempAppFolder() { TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7X, 1, 0, 0, QString()); }

// Runs the event loop until the condition holds or the time is up.
inline bool WaitFor(const std::function<bool()>& aCondition, int aTimeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!aCondition()) {
        if (timer.elapsed() > aTimeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// Runs the event loop for a while (to see that nothing more happens).
inline void Spin(int aMs) {
    WaitFor([] { return false; }, aMs);
}

}  // namespace CardReaderTest
