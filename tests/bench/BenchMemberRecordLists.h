#pragma once
// What the benches of the club-wide lists of members' records share: copies
// of a row by SQL, the club's members in turn (or skewed) for copied rows,
// and one list measured: a page of 50 and its count at the first (cold,
// the server just started, and again), a middle and the last page and by
// state, each page and the total exact, and the grid bound and painted
// after the answer.

#include "Bench.h"
#include "BenchSeed.h"
#include "Grid.View.h"
#include "ViewModel.MemberRecordList.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace BenchLists {

// aCount copies of the row of aTable that aSourceWhere picks ("ORDER BY
// \"Id\" LIMIT 1", "WHERE \"Id\" = 7"), keys from aBase on, every column as
// stored but those given (SQL over n.i, the copy's number).
inline void CopyRows(QSqlDatabase& db, const QString& aTable, const QString& aSourceWhere, qint64 aBase, int aCount,
                     const std::map<QString, QString>& aColumns) {
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(aTable));
    QStringList names, values;
    while (q.next()) {
        const QString name = q.value(1).toString();
        names << QStringLiteral("\"%1\"").arg(name);
        const auto it = aColumns.find(name);
        values << (name == QLatin1String("Id") ? QStringLiteral("%1 + n.i").arg(aBase)
                   : it != aColumns.end()       ? it->second
                                                : QStringLiteral("t.\"%1\"").arg(name));
    }
    QSqlQuery ins(db);
    const QString sql = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) INSERT INTO main.\"%2\" (%3) "
                                       "SELECT %4 FROM n, (SELECT * FROM \"%2\" %5) t")
                            .arg(aCount - 1)
                            .arg(aTable, names.join(QLatin1Char(',')), values.join(QLatin1Char(',')), aSourceWhere);
    if (!ins.exec(sql)) std::fprintf(stderr, "%s: %s\n", qPrintable(aTable), qPrintable(ins.lastError().text()));
}

// The members aSql lists (one key a row) for copy n.i: in turn, or skewed
// (a few with many records, most with few).
inline QString MemberOfCopy(QSqlDatabase& db, const QString& aSql, bool aSkewed = false) {
    QSqlQuery q(db);
    q.exec(aSql);
    QList<qint64> members;
    while (q.next()) members << q.value(0).toLongLong();
    if (members.isEmpty()) return QStringLiteral("NULL");
    return BenchSeed::Case(aSkewed ? BenchSeed::Skewed(QStringLiteral("n.i"), members.size()) : QStringLiteral("n.i"), members);
}

// The list of aVM (all clubs and staff): pages at the start (cold, after
// aRestart, and again), middle and end, by state (aAboutToExpire: that
// state's first page too), painted; aTotal: the records every state holds.
template <class TVM>
void MeasureList(Bench::TReport& aReport, TVM& vm, const QString& aName, qint64 aTotal, bool aAboutToExpire, const std::function<void()>& aRestart,
                 int aRuns) {
    vm.SetClub(TVM::kAll, QStringLiteral("Todos"));
    vm.SetStaff(TVM::kAll, QStringLiteral("Todos"));
    vm.SetStatus(TVM::kAll);
    TDataGrid grid;
    grid.resize(1366, 600);
    grid.SetGridModel(vm.Model());
    grid.show();
    const qint32 total = TVM::GetList(vm.BuildQuery(MemberRecordList::TFilterMode::State, {}, {}, QString(), 50, 1, QString(), 0)).Total;
    aReport.Count(aName + QStringLiteral(": records of every state"), aTotal, total);
    const int pages = (total + 49) / 50;
    struct TCase {
        const char* Name;
        qint64 State;
        int Page;
        bool Cold;
    };
    std::vector<TCase> cases{{"all, first page, cold (the server just started)", TVM::kAll, 1, true},
                             {"all, first page again", TVM::kAll, 1, false},
                             {"all, middle page", TVM::kAll, pages / 2, false},
                             {"all, last page", TVM::kAll, pages, false},
                             {"valid, first page", 2, 1, false},
                             {"expired, page 500", 1, 500, false}};
    if (aAboutToExpire) cases.push_back({"about to expire, first page", 3, 1, false});
    for (const auto& c : cases) {
        const QString pageCount = QStringLiteral("%1, %2: a page of 50 and its count").arg(aName, QLatin1String(c.Name));
        const QString painted = QStringLiteral("%1, %2: bound and painted").arg(aName, QLatin1String(c.Name));
        aReport.Goal(pageCount, 100);
        aReport.Goal(painted, 100);
        vm.SetStatus(c.State);
        const auto q = vm.BuildQuery(MemberRecordList::TFilterMode::State, {}, {}, QString(), 50, c.Page, QString(), 0);
        for (int rep = 0; rep < aRuns; ++rep) {
            if (c.Cold) aRestart();
            QElapsedTimer t;
            t.start();
            typename TVM::TPage page = TVM::GetList(q);
            aReport.Add(pageCount, Bench::Ms(t));
            // Every page full but the last of its state.
            const qint64 expected = page.Total <= 0 ? 0 : std::clamp<qint64>(qint64(page.Total) - qint64(c.Page - 1) * 50, 0, 50);
            aReport.Count(QStringLiteral("%1, %2: rows of the page").arg(aName, QLatin1String(c.Name)), expected, page.Rows ? page.Rows->Count() : 0);
            t.restart();
            vm.SetPage(std::move(page));
            QPixmap shot(grid.size());
            grid.render(&shot);
            aReport.Add(painted, Bench::Ms(t));
        }
    }
}

}  // namespace BenchLists
