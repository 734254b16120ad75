/*
 * Repeats one asynchronous question on a single-shot timer until the answer is that the job no
 * longer runs, then calls the stored continuation. Start and Stop raise a round number that each
 * timed question carries along, so an answer to an earlier wait changes nothing. Ask puts the same
 * question at once, outside the rounds, and enters the timed wait through Start when the job runs.
 */
#include "Sys.ServerPoll.h"

#include <QPointer>
#include <QTimer>

TServerPoll::TServerPoll(QObject* aParent, const QString& aTimerName, int aIntervalMs, TAsk aAsk)
    : QObject(aParent), FTimer(new QTimer(this)), FAsk(std::move(aAsk)) {
    FTimer->setObjectName(aTimerName);
    FTimer->setInterval(aIntervalMs);
    // The timer stops at its tick and starts again only to ask again.
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, &TServerPoll::Tick);
}

TServerPoll::~TServerPoll() { ++FRound; }

void TServerPoll::Start(std::function<void()> aWhenIdle) {
    ++FRound;
    FWhenIdle = std::move(aWhenIdle);
    FWaiting = true;
    FFailures = 0;
    FTimer->start();
}

void TServerPoll::Ask(std::function<void()> aWaiting, std::function<void()> aAgain, std::function<void()> aIdle, TFailed aFailed) {
    if (!FAsk) return;
    QPointer<TServerPoll> self(this);
    FAsk(
        [self, aWaiting = std::move(aWaiting), aAgain = std::move(aAgain), aIdle = std::move(aIdle)](bool aRunning) {
            if (!self) return;
            if (!aRunning) {
                if (aIdle) aIdle();
                return;
            }
            if (aWaiting) aWaiting();
            self->Start(aAgain);
        },
        [self, aFailed = std::move(aFailed)](const QString& aText) {
            if (self && aFailed) aFailed(aText);
        });
}

void TServerPoll::Stop() {
    ++FRound;
    FWaiting = false;
    FTimer->stop();
}

void TServerPoll::Tick() {
    FTimer->stop();
    if (!FWaiting || !FAsk) return;
    const quint64 round = FRound;
    QPointer<TServerPoll> self(this);
    FAsk(
        [self, round](bool aRunning) {
            if (!self || self->FRound != round || !self->FWaiting) return;
            // An answer ends the row of failures: five failures, one answer and five more failures
            // do not give up.
            self->FFailures = 0;
            if (aRunning) {
                self->FTimer->start();
                return;
            }
            // The wait is closed and the continuation moved out before it is called, so that it
            // may call Start itself without its new wait being overwritten here.
            self->FWaiting = false;
            std::function<void()> then = std::move(self->FWhenIdle);
            self->FWhenIdle = nullptr;
            if (then) then();
        },
        [self, round](const QString& aText) {
            if (!self || self->FRound != round || !self->FWaiting) return;
            if (++self->FFailures >= MaxPollFailures) {
                // The server does not answer: stop asking and say why.
                self->Stop();
                emit self->GaveUp(aText);
                return;
            }
            self->FTimer->start();
        });
}
