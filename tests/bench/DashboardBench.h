#pragma once
// What the dashboard benches share beyond Bench.h and BenchSeed.h: the
// seeding of a club's schedules and classes, one load of a list frame from
// "Ver resultados" (asked to answered, answered to the first rows painted,
// the rows and groups it shows), and the runs of one list timed apart: each
// a new frame on a server started afresh (the cold answer), then a reload,
// then the other grouping of a list that groups, with the GUI thread's
// longest hold over the run.

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
#include "BenchSeed.h"

#include "Frame.DashboardList.h"
#include "Frame.SearchParts.h"
#include "Grid.View.h"
#include "Server.AreaKit.h"
#include "Server.Store.h"
#include "Sys.DateTime.h"
#include "Sys.TaskRunner.h"
#include "Ui.Widgets.h"
#include "ViewModel.DashboardList.h"

#include <QDate>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace DashBench {

// The store's first schedule, class and booking of a club (the templates of
// the class benches' copies), with modalities, trainers and members to spread
// the copies over.
struct TClassKeys {
    qint64 Schedule = 0, Daily = 0, Booking = 0;
    QList<qint64> Modalities, Trainers, Members;
    bool Valid() const { return Schedule > 0 && Daily > 0 && Booking > 0 && !Modalities.isEmpty() && !Trainers.isEmpty() && !Members.isEmpty(); }
};
inline TClassKeys ClassKeys(TServerStore& aStore, qint64 aClub) {
    TClassKeys k;
    k.Schedule = ServerKit::FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"SchClas\" WHERE \"ClubId\" = ? ORDER BY \"Id\""), {aClub});
    k.Daily = ServerKit::FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DaiCla\" ORDER BY \"Id\""));
    k.Booking = ServerKit::FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DaiClaP\" ORDER BY \"Id\""));
    k.Modalities = ServerKit::AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"ClassX\" ORDER BY \"Id\" LIMIT 8"));
    k.Trainers = ServerKit::AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"Trainer\" ORDER BY \"Id\" LIMIT 7"));
    k.Members = ServerKit::AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 200"));
    return k;
}

// aSchedules every-day schedules of a club, one start an hour from 07:00,
// and their classes on each of aDays days from aFirst (keys from the bases on).
struct TSeason {
    int Schedules = 0, Days = 0;
    QDate First;
    qint64 ScheduleBase = 0, DailyBase = 0;
    int Availability = 0;
};
inline void SeedSeason(TServerStore& aStore, qint64 aClub, const TClassKeys& aKeys, const TSeason& aSeason) {
    const QString hour = QStringLiteral("((n.i % %1) % 14) * 3600000").arg(aSeason.Schedules);
    const QString seats = QString::number(aSeason.Availability);
    BenchSeed::Copy(aStore, {QStringLiteral("SchClas")}, aKeys.Schedule,
                    {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(aSeason.ScheduleBase)},
                     {QStringLiteral("DayWkId"), QStringLiteral("0")},
                     {QStringLiteral("Enabled"), QStringLiteral("1")},
                     {QStringLiteral("ClassStart"), QStringLiteral("%1 + %2").arg(TDateTime::FromTime(7, 0).Ms()).arg(hour)},
                     {QStringLiteral("ClassEnd"), QStringLiteral("%1 + %2").arg(TDateTime::FromTime(7, 50).Ms()).arg(hour)},
                     {QStringLiteral("Availability"), seats},
                     {QStringLiteral("ClassXId"), BenchSeed::Case(QStringLiteral("n.i"), aKeys.Modalities)},
                     {QStringLiteral("TrainerId"), BenchSeed::Case(QStringLiteral("n.i"), aKeys.Trainers)},
                     {QStringLiteral("ClubId"), QString::number(aClub)}},
                    aSeason.Schedules);
    const QString day = QStringLiteral("(%1 + (n.i / %2) * 86400000)").arg(TDateTime::FromDate(aSeason.First).Ms()).arg(aSeason.Schedules);
    const QString k = QStringLiteral("(n.i % %1)").arg(aSeason.Schedules);
    BenchSeed::Copy(aStore, {QStringLiteral("DaiCla")}, aKeys.Daily,
                    {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(aSeason.DailyBase)},
                     {QStringLiteral("SchClasId"), QStringLiteral("%1 + %2").arg(aSeason.ScheduleBase).arg(k)},
                     {QStringLiteral("ClassStart"), QStringLiteral("%1 + 25200000 + (%2 % 14) * 3600000").arg(day, k)},
                     {QStringLiteral("ClassEnd"), QStringLiteral("%1 + 28200000 + (%2 % 14) * 3600000").arg(day, k)},
                     {QStringLiteral("Canceled"), QStringLiteral("0")},
                     {QStringLiteral("Substitution"), QStringLiteral("0")},
                     {QStringLiteral("Availability"), seats},
                     {QStringLiteral("ClassXId"), BenchSeed::Case(k, aKeys.Modalities)},
                     {QStringLiteral("TrainerId"), BenchSeed::Case(k, aKeys.Trainers)},
                     {QStringLiteral("ClubId"), QString::number(aClub)}},
                    aSeason.Schedules * aSeason.Days);
}

// One load of a list from "Ver resultados": asked to answered and asked to
// the first rows painted, in ms (-1 when no answer came), and what it shows.
struct TLoad {
    double Answered = -1, Painted = -1;
    int Rows = 0;
    int Groups = 0;  // 0: flat
};
inline TLoad Load(TDashboardListFrame& aList) {
    QElapsedTimer clock;
    clock.start();
    int resets = 0;
    auto c = QObject::connect(aList.ListViewModel()->Rows(), &QAbstractItemModel::modelReset, &aList, [&] { ++resets; });
    aList.mtvFilter->btnResults()->click();
    const qint64 answered = BenchTurnUntil(clock, [&] { return resets > 0 && TTaskRunner::Outstanding() == 0; });
    QObject::disconnect(c);
    if (answered < 0) return {};
    aList.grdData->grab();
    TLoad load;
    load.Answered = double(answered) / 1e6;
    load.Painted = Bench::Ms(clock);
    load.Rows = aList.ListViewModel()->RowCount();
    load.Groups = aList.IsGrouped() ? aList.grdData->GroupModel()->GroupCount() : 0;
    return load;
}

// One list of a bench.
struct TList {
    QString Name;  // the figures' first words: "notes"
    // A new frame of the list (the driver shows it at 1366x768 and waits for
    // its opening load).
    std::function<std::unique_ptr<TDashboardListFrame>()> Open;
    // The bench's filters set as a user sets them, before "Ver resultados".
    std::function<void(TDashboardListFrame&)> Filter;
    qint64 Rows = 0;  // what the filters hold, exactly
    // A list that groups: its loads as the screen makes them (GroupedFirst:
    // grouped), then one the other way; Grouping sets the choice.
    std::function<void(TDashboardListFrame&, bool aGrouped)> Grouping;
    QString GroupedBy;  // "Cliente"
    qint64 Groups = 0;  // the groups its rows make, exactly
    // Or the groups counted from the rows shown, as the list groups them;
    // with no Grouping, a list that is always grouped (GroupedBy).
    std::function<qint64(TDashboardListFrame&)> GroupsOf;
    bool GroupedFirst = true;
    // A list that sorts by a click on a caption: the column clicked after
    // the reload (-1: none) and its caption, for the figure's name.
    int SortColumn = -1;
    QString SortCaption;
    // Said of a list that neither groups nor sorts by a click, so that no
    // figure stands for what the screen does not do.
    QString Flat;
};

// What a list holds now with aFilter (the demo's rows, before a bench adds
// its own): a new frame's load. Its rows and groups.
inline TLoad RowsNow(const std::function<std::unique_ptr<TDashboardListFrame>()>& aOpen, const std::function<void(TDashboardListFrame&)>& aFilter) {
    std::unique_ptr<TDashboardListFrame> f = aOpen();
    f->show();
    EXPECT_TRUE(FrameworkTest::WaitForTasks(120000));
    if (aFilter) aFilter(*f);
    return Load(*f);
}

// The goals of the dashboard lists, in ms.
struct TGoals {
    double Answer = 500, Painted = 200, Sort = 300, Hold = 50;
};

// aRuns runs of aList: each a new frame (its opening load of the screen's
// own defaults done), the server restarted, the bench's filters set; then
// the cold load, a reload and, for a list that groups, a reload the other
// way, each figure of its own; the rows (and groups) of every load exact;
// the GUI thread's longest hold over the three.
// DASHBOARD_BENCH_ONLY=<name> measures that list alone (to profile it).
inline void Measure(Bench::TReport& aReport, const TList& aList, int aRuns, const std::function<void()>& aRestart, const TGoals& aGoals = {}) {
    if (const QString only = qEnvironmentVariable("DASHBOARD_BENCH_ONLY"); !only.isEmpty() && only != aList.Name) return;
    const bool alwaysGrouped = !aList.Grouping && aList.GroupsOf;
    const QString shown = aList.Grouping ? (aList.GroupedFirst ? QStringLiteral(" (grouped by %1)").arg(aList.GroupedBy) : QStringLiteral(" (flat)"))
                          : alwaysGrouped ? QStringLiteral(" (grouped by %1)").arg(aList.GroupedBy)
                                          : QString();
    const QString other = aList.Grouping ? (aList.GroupedFirst ? QStringLiteral("flat") : QStringLiteral("grouped by %1").arg(aList.GroupedBy))
                                         : QString();
    const QString coldAnswer = QStringLiteral("%1: cold open%2, asked to answered").arg(aList.Name, shown);
    const QString coldPaint = QStringLiteral("%1: cold open%2, answered to first rows painted").arg(aList.Name, shown);
    const QString warmAnswer = QStringLiteral("%1: reload%2, asked to answered").arg(aList.Name, shown);
    const QString warmPaint = QStringLiteral("%1: reload%2, answered to first rows painted").arg(aList.Name, shown);
    const QString otherAnswer = QStringLiteral("%1: reload %2, asked to answered").arg(aList.Name, other);
    const QString otherPaint = QStringLiteral("%1: reload %2, answered to first rows painted").arg(aList.Name, other);
    const QString sorted = QStringLiteral("%1: a click on \"%2\" to rows sorted and painted").arg(aList.Name, aList.SortCaption);
    const QString held = QStringLiteral("%1: GUI thread's longest hold over a run").arg(aList.Name);
    aReport.Goal(coldAnswer, aGoals.Answer);
    aReport.Goal(coldPaint, aGoals.Painted);
    aReport.Goal(warmAnswer, aGoals.Answer);
    aReport.Goal(warmPaint, aGoals.Painted);
    if (aList.Grouping) {
        aReport.Goal(otherAnswer, aGoals.Answer);
        aReport.Goal(otherPaint, aGoals.Painted);
    }
    if (aList.SortColumn >= 0) aReport.Goal(sorted, aGoals.Sort);
    aReport.Goal(held, aGoals.Hold, Bench::TOn::Worst);
    if (!aList.Flat.isEmpty()) aReport.Note(QStringLiteral("%1: %2").arg(aList.Name, aList.Flat));

    auto timed = [&](TDashboardListFrame& aFrame, const QString& aAnswer, const QString& aPaint, bool aGrouped) {
        const TLoad load = Load(aFrame);
        if (!aReport.Check(load.Answered >= 0, aAnswer + QStringLiteral(": no answer"))) return false;
        aReport.Add(aAnswer, load.Answered);
        aReport.Add(aPaint, load.Painted - load.Answered);
        aReport.Count(QStringLiteral("%1: rows of every load").arg(aList.Name), aList.Rows, load.Rows);
        if (aList.Grouping || alwaysGrouped) {
            const qint64 groups = aGrouped ? (aList.GroupsOf ? aList.GroupsOf(aFrame) : aList.Groups) : 0;
            aReport.Check(!aGrouped || groups > 1, QStringLiteral("%1: grouped by %2 into several groups").arg(aList.Name, aList.GroupedBy));
            aReport.Count(aGrouped ? QStringLiteral("%1: groups by %2 of every grouped load").arg(aList.Name, aList.GroupedBy)
                                   : QStringLiteral("%1: groups of every flat load").arg(aList.Name),
                          groups, load.Groups);
        }
        return true;
    };
    for (int run = 0; run < aRuns; ++run) {
        std::unique_ptr<TDashboardListFrame> frame = aList.Open();
        frame->resize(1366, 768);
        frame->show();
        if (!aReport.Check(FrameworkTest::WaitForTasks(120000), aList.Name + QStringLiteral(": the opening load never ended"))) return;
        aRestart();
        aList.Filter(*frame);
        if (aList.Grouping) aList.Grouping(*frame, aList.GroupedFirst);
        TBenchGuiHold hold;
        hold.Start();
        const bool grouped = alwaysGrouped || aList.GroupedFirst;
        bool ok = timed(*frame, coldAnswer, coldPaint, grouped) && timed(*frame, warmAnswer, warmPaint, grouped);
        if (ok && aList.SortColumn >= 0) {
            ok = aReport.Check(frame->grdData->IsSortEnabled(), aList.Name + QStringLiteral(": the screen sorts by no click"));
            if (ok) {
                QElapsedTimer t;
                t.start();
                frame->grdData->ClickHeader(aList.SortColumn);
                // A sort that runs as a task comes back through the loop.
                if (TTaskRunner::Outstanding() > 0) BenchTurnUntil(t, [] { return TTaskRunner::Outstanding() == 0; });
                frame->grdData->grab();
                aReport.Add(sorted, Bench::Ms(t));
            }
        }
        if (ok && aList.Grouping) {
            aList.Grouping(*frame, !aList.GroupedFirst);
            ok = timed(*frame, otherAnswer, otherPaint, !aList.GroupedFirst);
        }
        aReport.Add(held, hold.Stop());
        if (!ok) return;
    }
}

}  // namespace DashBench
