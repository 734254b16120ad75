#pragma once
// What the files area's panel suites share: an action a user takes on a
// panel, and the wait for the job it started to end (the panel's
// OperationDone signal).

#include <QSignalSpy>

#include <functional>

namespace FilesTest {

template <typename TPanel>
bool DoneAfter(TPanel* aPanel, const std::function<void()>& aAction) {
    QSignalSpy done(aPanel, &TPanel::OperationDone);
    aAction();
    return done.count() > 0 || done.wait(60000);
}

}  // namespace FilesTest
