#pragma once
// What the dashboard list benches share: many copies of a template row made
// by one statement a table, the figures printed, and one load of a list
// measured (the answer, the first rows painted, a grouping and a sort, the
// GUI thread's longest hold).

#include "../ui/framework/FrameworkTestUtil.h"
#include "BenchGuiHold.h"

#include "Frame.DashboardList.h"
#include "DB.Meta.h"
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
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace DashBench {

constexpr int kBenchRows = 100000;
constexpr qint64 kFirstBenchId = 60000000;

inline double DashBenchMedian(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

inline void DashBenchPrint(const char* aWhat, const std::vector<double>& aMs, double aGoal) {
    const double worst = aMs.empty() ? 0 : *std::max_element(aMs.begin(), aMs.end());
    std::printf("%-52s median %7.1f ms  worst %7.1f ms  (goal %.0f ms, %zu runs)\n", aWhat, DashBenchMedian(aMs), worst, aGoal, aMs.size());
}

// aCount copies of a template row of each table, the columns that tell
// rows apart varied (one statement a table).
inline void DashBenchCopy(TServerStore& aStore, const QStringList& aTables, qint64 aTemplate, const QHash<QString, QString>& aVaried,
                          int aCount = kBenchRows) {
    const QString numbers =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) ").arg(aCount);
    for (const QString& table : aTables) {
        QStringList columns, values;
        QSqlQuery& info = aStore.Run(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table), {});
        while (info.next()) {
            const QString c = info.value(1).toString();
            columns << QStringLiteral("\"%1\"").arg(c);
            values << aVaried.value(table + QLatin1Char('.') + c, aVaried.value(c, QStringLiteral("t.\"%1\"").arg(c)));
        }
        info.finish();
        aStore.Run(QStringLiteral("INSERT INTO \"%1\" (%2) %3 SELECT %4 FROM n, \"%1\" t WHERE t.\"Id\" = ?")
                       .arg(table, columns.join(QLatin1Char(',')), numbers, values.join(QLatin1Char(','))),
                   {aTemplate})
            .finish();
    }
}

// aCount copies of a stored record of aClass: the table of the class and of
// each of its bases, the root first (a subclass row's key must find its base
// row at once; only the links between records wait for the commit).
inline void DashBenchCopyRecord(TServerStore& aStore, QStringView aClass, qint64 aTemplate, const QHash<QString, QString>& aVaried,
                                int aCount = kBenchRows) {
    QStringList tables;
    for (const TClassMeta* c = TServerStore::FindEntityClass(aClass); c; c = c->Base) tables.prepend(QString::fromLatin1(c->Table));
    ASSERT_FALSE(tables.isEmpty()) << "no stored class " << aClass.toString().toStdString();
    DashBenchCopy(aStore, tables, aTemplate, aVaried, aCount);
}

// "CASE aOf % n WHEN 0 THEN id0 ...": generated rows spread over aIds.
inline QString DashBenchCase(const QString& aOf, const QList<qint64>& aIds) {
    QString c = QStringLiteral("CASE %1 % %2").arg(aOf).arg(aIds.size());
    for (int i = 0; i < aIds.size(); ++i) c += QStringLiteral(" WHEN %1 THEN %2").arg(i).arg(aIds[i]);
    return c + QStringLiteral(" END");
}

// The store's first schedule, class and booking of a club (the templates of
// the class benches' copies), with modalities, trainers and members to spread
// the copies over.
struct TDashBenchClassKeys {
    qint64 Schedule = 0, Daily = 0, Booking = 0;
    QList<qint64> Modalities, Trainers, Members;
    bool Valid() const { return Schedule > 0 && Daily > 0 && Booking > 0 && !Modalities.isEmpty() && !Trainers.isEmpty() && !Members.isEmpty(); }
};
inline TDashBenchClassKeys DashBenchClassKeys(TServerStore& aStore, qint64 aClub) {
    TDashBenchClassKeys k;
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
struct TDashBenchSeason {
    int Schedules = 0, Days = 0;
    QDate First;
    qint64 ScheduleBase = 0, DailyBase = 0;
    int Availability = 0;
};
inline void DashBenchSeedSeason(TServerStore& aStore, qint64 aClub, const TDashBenchClassKeys& aKeys, const TDashBenchSeason& aSeason) {
    const QString hour = QStringLiteral("((n.i % %1) % 14) * 3600000").arg(aSeason.Schedules);
    const QString seats = QString::number(aSeason.Availability);
    DashBenchCopy(aStore, {QStringLiteral("SchClas")}, aKeys.Schedule,
                  {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(aSeason.ScheduleBase)},
                   {QStringLiteral("DayWkId"), QStringLiteral("0")},
                   {QStringLiteral("Enabled"), QStringLiteral("1")},
                   {QStringLiteral("ClassStart"), QStringLiteral("%1 + %2").arg(TDateTime::FromTime(7, 0).Ms()).arg(hour)},
                   {QStringLiteral("ClassEnd"), QStringLiteral("%1 + %2").arg(TDateTime::FromTime(7, 50).Ms()).arg(hour)},
                   {QStringLiteral("Availability"), seats},
                   {QStringLiteral("ClassXId"), DashBenchCase(QStringLiteral("n.i"), aKeys.Modalities)},
                   {QStringLiteral("TrainerId"), DashBenchCase(QStringLiteral("n.i"), aKeys.Trainers)},
                   {QStringLiteral("ClubId"), QString::number(aClub)}},
                  aSeason.Schedules);
    const QString day = QStringLiteral("(%1 + (n.i / %2) * 86400000)").arg(TDateTime::FromDate(aSeason.First).Ms()).arg(aSeason.Schedules);
    const QString k = QStringLiteral("(n.i % %1)").arg(aSeason.Schedules);
    DashBenchCopy(aStore, {QStringLiteral("DaiCla")}, aKeys.Daily,
                  {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(aSeason.DailyBase)},
                   {QStringLiteral("SchClasId"), QStringLiteral("%1 + %2").arg(aSeason.ScheduleBase).arg(k)},
                   {QStringLiteral("ClassStart"), QStringLiteral("%1 + 25200000 + (%2 % 14) * 3600000").arg(day, k)},
                   {QStringLiteral("ClassEnd"), QStringLiteral("%1 + 28200000 + (%2 % 14) * 3600000").arg(day, k)},
                   {QStringLiteral("Canceled"), QStringLiteral("0")},
                   {QStringLiteral("Substitution"), QStringLiteral("0")},
                   {QStringLiteral("Availability"), seats},
                   {QStringLiteral("ClassXId"), DashBenchCase(k, aKeys.Modalities)},
                   {QStringLiteral("TrainerId"), DashBenchCase(k, aKeys.Trainers)},
                   {QStringLiteral("ClubId"), QString::number(aClub)}},
                  aSeason.Schedules * aSeason.Days);
}

// One load of aList from "Ver resultados" (at least aAtLeast rows): asked to
// answered and asked to the first rows painted, in ms (-1 when no answer came).
struct TDashBenchLoad {
    double Answered = -1, Painted = -1;
};
inline TDashBenchLoad DashBenchLoad(TDashboardListFrame& aList, int aAtLeast) {
    QElapsedTimer clock;
    clock.start();
    int resets = 0;
    auto c = QObject::connect(aList.ListViewModel()->Rows(), &QAbstractItemModel::modelReset, &aList, [&] { ++resets; });
    aList.mtvFilter->btnResults()->click();
    const qint64 answered = BenchTurnUntil(clock, [&] { return resets > 0 && TTaskRunner::Outstanding() == 0; });
    QObject::disconnect(c);
    if (answered < 0) return {};
    aList.grdData->grab();
    const qint64 painted = clock.nsecsElapsed();
    EXPECT_GE(aList.ListViewModel()->RowCount(), aAtLeast);
    return {double(answered) / 1e6, double(painted) / 1e6};
}

struct TDashBenchFigures {
    std::vector<double> answers, painted, grouped, sorted, held;
    TBenchGuiHold hold;

    // One load of aList from "Ver resultados", at least aAtLeast rows, then a
    // grouping and a sort by aSort.
    void Measure(TDashboardListFrame& aList, int aAtLeast, const TDashboardSortColumn& aSort) {
        hold.Start();
        const TDashBenchLoad load = DashBenchLoad(aList, aAtLeast);
        ASSERT_GE(load.Answered, 0) << "no answer";
        answers.push_back(load.Answered);
        painted.push_back(load.Painted - load.Answered);
        // Grouped, then back; then a sort by a column.
        QElapsedTimer g;
        g.start();
        aList.grdData->SetGrouping({QStringLiteral("%d"), QStringLiteral("%.2f"), false, true, true, QString()});
        aList.grdData->grab();
        aList.grdData->ClearGrouping();
        grouped.push_back(double(g.nsecsElapsed()) / 1e6);
        aList.ListViewModel()->SetSortTable({aSort});
        QElapsedTimer so;
        so.start();
        aList.ListViewModel()->SortByColumn(aSort.Field);
        aList.grdData->grab();
        sorted.push_back(double(so.nsecsElapsed()) / 1e6);
        held.push_back(hold.Stop());
    }
    void Print() const {
        DashBenchPrint("asked to answered (query, transfer, decode, sort)", answers, 500);
        DashBenchPrint("answered to first rows painted", painted, 200);
        DashBenchPrint("grouping shown and cleared", grouped, 300);
        DashBenchPrint("a sort by a column to rows painted", sorted, 300);
        DashBenchPrint("GUI thread held at most", held, 50);
    }
};

}  // namespace DashBench
