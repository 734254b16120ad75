#pragma once
// Waiting for a job of the server (a SAF-T generation, a step of a
// direct-debit run): a screen asks every interval whether the job still
// runs and goes on once it does not. It stops asking after MaxPollFailures
// questions in a row went unanswered (GaveUp with the last error), when told
// to (a "Cancelar" on the wait layer), and with its owner (a closed screen).
// QtCore only: view models and frames both use it.

#include <QObject>
#include <QString>

#include <functional>

class QTimer;

class TServerPoll : public QObject {
    Q_OBJECT
public:
    // Questions asked in a row without an answer before polling gives up.
    static constexpr int MaxPollFailures = 6;
    using TAnswer = std::function<void(bool aRunning)>;
    using TFailed = std::function<void(const QString& aText)>;
    // Asks the server once; calls exactly one of the two (or neither, when
    // the question was dropped).
    using TAsk = std::function<void(TAnswer aAnswer, TFailed aFailed)>;

    // aTimerName: the object name of the timer (tests find it and shorten it).
    TServerPoll(QObject* aParent, const QString& aTimerName, int aIntervalMs, TAsk aAsk);
    ~TServerPoll() override;

    QTimer* Timer() const { return FTimer; }
    // Starts waiting: the first question after one interval. A wait already
    // under way is replaced (its continuation never runs).
    void Start(std::function<void()> aWhenIdle);
    // Asks once, now: aIdle when the job does not run; when it runs,
    // aWaiting, then the wait (Start) with aAgain once it ended; aFailed when
    // the question got no answer.
    void Ask(std::function<void()> aWaiting, std::function<void()> aAgain, std::function<void()> aIdle, TFailed aFailed);
    // Stops waiting; an answer still on its way is dropped.
    void Stop();
    bool IsWaiting() const { return FWaiting; }
    int Failures() const { return FFailures; }

signals:
    // Polling stopped after MaxPollFailures failures in a row: the last error.
    void GaveUp(const QString& aLastError);

private:
    void Tick();
    QTimer* FTimer;
    TAsk FAsk;
    std::function<void()> FWhenIdle;
    bool FWaiting = false;
    int FFailures = 0;
    quint64 FRound = 0;  // answers of an earlier round are dropped
};
