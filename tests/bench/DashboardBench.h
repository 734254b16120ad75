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
#include "Server.Store.h"
#include "Sys.TaskRunner.h"
#include "Ui.Widgets.h"
#include "ViewModel.DashboardList.h"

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

struct TDashBenchFigures {
    std::vector<double> answers, painted, grouped, sorted, held;
    TBenchGuiHold hold;

    // One load of aList from "Ver resultados", at least aAtLeast rows, then a
    // grouping and a sort by aSort.
    void Measure(TDashboardListFrame& aList, int aAtLeast, const TDashboardSortColumn& aSort) {
        QElapsedTimer clock;
        clock.start();
        hold.Start();
        int resets = 0;
        auto c = QObject::connect(aList.ListViewModel()->Rows(), &QAbstractItemModel::modelReset, &aList, [&] { ++resets; });
        aList.mtvFilter->btnResults()->click();
        const qint64 answered = BenchTurnUntil(clock, [&] { return resets > 0 && TTaskRunner::Outstanding() == 0; });
        ASSERT_GE(answered, 0) << "no answer";
        aList.grdData->grab();
        const qint64 paintedAt = clock.nsecsElapsed();
        QObject::disconnect(c);
        EXPECT_GE(aList.ListViewModel()->RowCount(), aAtLeast);
        answers.push_back(double(answered) / 1e6);
        painted.push_back(double(paintedAt - answered) / 1e6);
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
