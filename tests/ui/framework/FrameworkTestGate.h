#pragma once
// A gate that holds server-side work (a call, a job) until the test opens it.
// Its state is shared with every hook it hands out: a thread woken by Open()
// may still be leaving the wait when the gate itself is gone.

#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

#include <functional>
#include <memory>

namespace FrameworkTest {

class TGate {
public:
    TGate() : F(std::make_shared<TState>()) {}
    ~TGate() { Open(); }
    TGate(const TGate&) = delete;
    TGate& operator=(const TGate&) = delete;

    // What the held work runs at its start: it waits there until Open().
    std::function<void()> Hook() const {
        return [state = F] {
            QMutexLocker lock(&state->Mutex);
            ++state->Waiting;
            while (!state->Open) state->Opened.wait(&state->Mutex);
        };
    }
    void Open() {
        QMutexLocker lock(&F->Mutex);
        F->Open = true;
        F->Opened.wakeAll();
    }
    int Waiting() const {
        QMutexLocker lock(&F->Mutex);
        return F->Waiting;
    }

private:
    struct TState {
        QMutex Mutex;
        QWaitCondition Opened;
        bool Open = false;
        int Waiting = 0;
    };
    std::shared_ptr<TState> F;
};

}  // namespace FrameworkTest
