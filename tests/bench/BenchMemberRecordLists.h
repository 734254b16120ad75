#pragma once
// What the benches of the club-wide lists of members' records share: the
// figures' line, the demo's members in turn for copied rows, and one list
// measured (a page of 50 and its count at the first, a middle and the last
// page and by state, and the grid bound and painted after the answer).

#include "Grid.View.h"
#include "ViewModel.MemberRecordList.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace BenchLists {

inline double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

inline void Line(const char* aName, std::vector<double> aTimes) {
    std::sort(aTimes.begin(), aTimes.end());
    std::printf("  %-34s min %7.1f  median %7.1f  max %7.1f\n", aName, aTimes.front(), aTimes[aTimes.size() / 2], aTimes.back());
}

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
    const QString sql = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) INSERT INTO \"%2\" (%3) "
                                       "SELECT %4 FROM n, (SELECT * FROM \"%2\" %5) t")
                            .arg(aCount - 1)
                            .arg(aTable, names.join(QLatin1Char(',')), values.join(QLatin1Char(',')), aSourceWhere);
    if (!ins.exec(sql)) std::fprintf(stderr, "%s: %s\n", qPrintable(aTable), qPrintable(ins.lastError().text()));
}

// The members aSql lists (one key a row), in turn by the copy's number n.i.
inline QString MemberOfCopy(QSqlDatabase& db, const QString& aSql) {
    QSqlQuery q(db);
    q.exec(aSql);
    QStringList members;
    while (q.next()) members << q.value(0).toString();
    QString member = QStringLiteral("CASE n.i % %1").arg(members.size());
    for (int i = 0; i < members.size(); ++i) member += QStringLiteral(" WHEN %1 THEN %2").arg(i).arg(members[i]);
    return member + QStringLiteral(" END");
}

// The list of aVM (all clubs and staff): pages at the start, middle and end,
// by state (aAboutToExpire: that state's first page too), painted.
template <class TVM>
void MeasureList(TVM& vm, const char* aName, const char* aRecords, bool aAboutToExpire) {
    vm.SetClub(TVM::kAll, QStringLiteral("Todos"));
    vm.SetStaff(TVM::kAll, QStringLiteral("Todos"));
    vm.SetStatus(TVM::kAll);
    TDataGrid grid;
    grid.resize(1366, 600);
    grid.SetGridModel(vm.Model());
    grid.show();
    const qint32 total = TVM::GetList(vm.BuildQuery(MemberRecordList::TFilterMode::State, {}, {}, QString(), 50, 1, QString(), 0)).Total;
    const int pages = (total + 49) / 50;
    std::printf("%s, %d %s (ms; 7 runs each)\n", aName, total, aRecords);
    struct TCase {
        const char* Name;
        qint64 State;
        int Page;
    };
    std::vector<TCase> cases{{"all, first page", TVM::kAll, 1},
                             {"all, middle page", TVM::kAll, pages / 2},
                             {"all, last page", TVM::kAll, pages},
                             {"valid, first page", 2, 1},
                             {"expired, page 500", 1, 500}};
    if (aAboutToExpire) cases.push_back({"about to expire, first page", 3, 1});
    for (const auto& c : cases) {
        vm.SetStatus(c.State);
        const auto q = vm.BuildQuery(MemberRecordList::TFilterMode::State, {}, {}, QString(), 50, c.Page, QString(), 0);
        std::vector<double> pageCount, paint;
        for (int rep = 0; rep < 7; ++rep) {
            QElapsedTimer t;
            t.start();
            typename TVM::TPage page = TVM::GetList(q);
            pageCount.push_back(Ms(t));
            t.restart();
            vm.SetPage(std::move(page));
            QPixmap shot(grid.size());
            grid.render(&shot);
            paint.push_back(Ms(t));
        }
        std::printf(" %s (%lld rows of %d)\n", c.Name, qlonglong(vm.Rows().size()), vm.Total());
        Line("page and count", pageCount);
        Line("bound and painted", paint);
    }
}

}  // namespace BenchLists
