#pragma once
// What every bench shares: how many runs it makes (at least five), its
// figures, each named by what it timed and judged on its own runs (the
// median, or the worst for a goal of "never more than"), exact counts of
// what it set up, and the verdict: a figure over its goal, a count that is
// not the one seeded or a condition that does not hold fails the bench,
// which then exits non-zero. Also the GUI thread's longest hold and a turn
// of the event loop until something holds.
//
//   Bench::TReport report("Notas de Clientes, 100,000 notes of 4,000 members");
//   report.Goal("notes: cold open, asked to answered", 500);
//   for (int run = 0; run < Bench::Runs(); ++run) report.Add("notes: cold open, asked to answered", Load());
//   report.Count("notes: rows of the answer", 100000, rows);
//   return report.Finish() ? 0 : 1;            // EXPECT_TRUE(report.Finish()) in a GoogleTest bench

#include <QCoreApplication>
#include <ctime>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace Bench {

constexpr int kMinRuns = 5;

// The runs asked for in aEnv (BENCH_RUNS when it is not set), at least five:
// a median of fewer says little on a shared machine.
inline int Runs(const char* aEnv = "BENCH_RUNS") {
    int asked = qEnvironmentVariableIntValue(aEnv);
    if (asked <= 0) asked = qEnvironmentVariableIntValue("BENCH_RUNS");
    return std::max(kMinRuns, asked);
}

inline double Ms(const QElapsedTimer& aTimer) { return double(aTimer.nsecsElapsed()) / 1e6; }

inline double Median(std::vector<double> aValues) {
    if (aValues.empty()) return 0;
    std::sort(aValues.begin(), aValues.end());
    const size_t n = aValues.size();
    return n % 2 ? aValues[n / 2] : (aValues[n / 2 - 1] + aValues[n / 2]) / 2;
}

inline double Worst(const std::vector<double>& aValues) {
    return aValues.empty() ? 0 : *std::max_element(aValues.begin(), aValues.end());
}

// The value aPercent of the runs are at or under (nearest rank).
inline double Centile(std::vector<double> aValues, double aPercent) {
    if (aValues.empty()) return 0;
    std::sort(aValues.begin(), aValues.end());
    const size_t rank = size_t(std::max(1.0, std::ceil(aPercent / 100.0 * double(aValues.size()))));
    return aValues[std::min(aValues.size(), rank) - 1];
}

// The cores the process may run on and the machine's load, for the figures'
// heading: a figure means little without them.
inline QString Conditions() {
    int cores = 0;
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) cores = CPU_COUNT(&set);
#endif
    QString load;
    QFile file(QStringLiteral("/proc/loadavg"));
    if (file.open(QIODevice::ReadOnly)) load = QString::fromLatin1(file.readLine()).section(QLatin1Char(' '), 0, 2);
    return QStringLiteral("%1 core(s) allowed, load average %2").arg(cores > 0 ? QString::number(cores) : QStringLiteral("?"),
                                                                    load.isEmpty() ? QStringLiteral("?") : load);
}

// How a figure's goal is judged: on the median of its runs, on the worst (a
// goal that must hold every time, such as the GUI thread's hold), or on the
// 95th centile (the frames of a drag: a few late ones in hundreds pass).
enum class TOn { Median, Worst, Centile95 };

inline double Judged(const std::vector<double>& aRuns, TOn aOn) {
    switch (aOn) {
    case TOn::Median: return Median(aRuns);
    case TOn::Worst: return Worst(aRuns);
    case TOn::Centile95: return Centile(aRuns, 95);
    }
    return 0;
}

inline QString JudgedName(TOn aOn) {
    switch (aOn) {
    case TOn::Median: return QStringLiteral("median");
    case TOn::Worst: return QStringLiteral("worst");
    case TOn::Centile95: return QStringLiteral("95th centile");
    }
    return QString();
}

class TReport {
public:
    explicit TReport(const QString& aTitle) {
        std::printf("%s\n(%s)\n", qPrintable(aTitle), qPrintable(Conditions()));
        std::fflush(stdout);
    }

    // The goal of a figure in ms (printed and judged); a figure without one
    // is printed only.
    void Goal(const QString& aWhat, double aGoalMs, TOn aOn = TOn::Median) {
        TFigure& f = Figure(aWhat);
        f.Goal = aGoalMs;
        f.On = aOn;
    }
    // A figure with no goal (printed only), named ahead of its runs so that
    // the figures print in the order they are declared.
    void Declare(const QString& aWhat) { Figure(aWhat); }
    // One run of a figure, in ms.
    void Add(const QString& aWhat, double aMs) { Figure(aWhat).Runs.push_back(aMs); }
    // Times aWork as one run of aWhat and gives back what it returned.
    template <typename F>
    auto Time(const QString& aWhat, F&& aWork) {
        QElapsedTimer t;
        t.start();
        if constexpr (std::is_void_v<decltype(aWork())>) {
            aWork();
            Add(aWhat, Ms(t));
        } else {
            auto result = aWork();
            Add(aWhat, Ms(t));
            return result;
        }
    }
    // An exact count: what the bench set up must come back whole (a short
    // answer times less work than the figure says). Printed once per
    // description, failed at the first miss.
    bool Count(const QString& aWhat, qint64 aExpected, qint64 aGot) {
        if (aGot != aExpected) {
            Fail(QStringLiteral("%1: %2, expected %3").arg(aWhat).arg(aGot).arg(aExpected));
            return false;
        }
        if (!FCounted.contains(aWhat)) {
            FCounted << aWhat;
            FLines << QStringLiteral("  %1: %2").arg(aWhat).arg(aGot);
        }
        return true;
    }
    // A condition of the bench (an answer came; a second run adds nothing).
    bool Check(bool aOk, const QString& aWhat) {
        if (!aOk) Fail(aWhat);
        return aOk;
    }
    // A line of what the bench set up or found, printed at once.
    void Note(const QString& aText) {
        std::printf("%s\n", qPrintable(aText));
        std::fflush(stdout);
    }
    bool Failed() const { return !FFailures.isEmpty(); }

    // Prints every figure (what it timed, median, worst, runs, goal) and what
    // failed; true when every goal, count and condition held.
    bool Finish() {
        for (const TFigure& f : FFigures) {
            QString verdict = QStringLiteral("no goal");
            if (f.Goal > 0) {
                const double judged = Judged(f.Runs, f.On);
                const bool over = f.Runs.empty() || judged > f.Goal;
                const bool few = f.Runs.size() < size_t(kMinRuns);
                const QString on = f.On == TOn::Centile95 ? QStringLiteral("%1 (%2 ms)").arg(JudgedName(f.On)).arg(judged, 0, 'f', 1) : JudgedName(f.On);
                verdict = QStringLiteral("goal %1 ms on the %2: %3")
                              .arg(f.Goal, 0, 'f', 0)
                              .arg(on, over ? QStringLiteral("OVER") : few ? QStringLiteral("TOO FEW RUNS") : QStringLiteral("ok"));
                if (f.Runs.empty()) Fail(QStringLiteral("%1: never measured").arg(f.What));
                else if (over) Fail(QStringLiteral("%1: %2 %3 ms, over its goal of %4 ms")
                                        .arg(f.What, JudgedName(f.On))
                                        .arg(judged, 0, 'f', 1)
                                        .arg(f.Goal, 0, 'f', 0));
                else if (few) Fail(QStringLiteral("%1: %2 runs, fewer than %3").arg(f.What).arg(f.Runs.size()).arg(kMinRuns));
            }
            std::printf("  %-64s median %8.2f ms  worst %8.2f ms  (%zu runs; %s)\n", qPrintable(f.What), Median(f.Runs), Worst(f.Runs),
                        f.Runs.size(), qPrintable(verdict));
        }
        for (const QString& line : FLines) std::printf("%s\n", qPrintable(line));
        if (FFailures.isEmpty()) {
            std::printf("bench: every goal met, every count exact\n");
        } else {
            for (const QString& failure : FFailures) std::printf("FAILED: %s\n", qPrintable(failure));
        }
        std::fflush(stdout);
        return FFailures.isEmpty();
    }

private:
    struct TFigure {
        QString What;
        double Goal = 0;
        TOn On = TOn::Median;
        std::vector<double> Runs;
    };
    TFigure& Figure(const QString& aWhat) {
        for (TFigure& f : FFigures)
            if (f.What == aWhat) return f;
        FFigures.push_back({aWhat, 0, TOn::Median, {}});
        return FFigures.back();
    }
    void Fail(const QString& aWhat) {
        if (!FFailures.contains(aWhat)) FFailures << aWhat;
    }
    std::vector<TFigure> FFigures;
    QStringList FCounted, FLines, FFailures;
};

}  // namespace Bench

// The GUI thread's longest hold: the most CPU time it spent between two
// ticks of a 1 ms timer, i.e. the longest it worked without its event loop
// turning (events, a paint, the bench's own steps). CPU time, not the gap
// itself: pinned to one core with the stand-in's threads, the gap also
// holds the server's turns and the loop's own sleeps, which are not the
// GUI thread's work.
class TBenchGuiHold {
public:
    TBenchGuiHold() {
        FBeat.setInterval(1);
        FBeat.setTimerType(Qt::PreciseTimer);
        QObject::connect(&FBeat, &QTimer::timeout, [this] {
            const double now = ThreadCpuMs();
            FLongest = std::max(FLongest, now - FLast);
            FLast = now;
        });
    }
    void Start() {
        FLongest = 0;
        FLast = ThreadCpuMs();
        FBeat.start();
    }
    double Stop() {
        FBeat.stop();
        FLongest = std::max(FLongest, ThreadCpuMs() - FLast);
        return FLongest;
    }

private:
    static double ThreadCpuMs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }
    QTimer FBeat;
    double FLast = 0;
    double FLongest = 0;
};

// Turns the event loop until aDone, sleeping between events as the
// program's loop does (a loop that spins takes the core from the server and
// the workers when the bench is pinned to one; a 1 ms beat bounds how late
// aDone is seen); false when aLimitMs passed first.
inline bool BenchWaitUntil(const std::function<bool()>& aDone, qint64 aLimitMs = 120000) {
    QElapsedTimer clock;
    clock.start();
    QTimer beat;
    beat.setInterval(1);
    beat.start();
    while (!aDone()) {
        if (clock.elapsed() > aLimitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Turns the event loop until aDone; returns the time (of aClock) at which
// the turn that made it true began (the answer was not there before it),
// or -1 after two minutes. Between events the loop sleeps, as the program's
// does: a loop that spins takes the core from the server and the workers
// when the bench is pinned to one. A 1 ms beat bounds how late a turn ends.
inline qint64 BenchTurnUntil(const QElapsedTimer& aClock, const std::function<bool()>& aDone) {
    QTimer beat;
    beat.setInterval(1);
    beat.start();
    for (;;) {
        const qint64 before = aClock.nsecsElapsed();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (aDone()) return before;
        if (aClock.elapsed() > 120000) return -1;
    }
}
