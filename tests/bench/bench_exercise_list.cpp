// The exercise library's grid with 20,000 exercises on the stand-in server
// (in process): from a page's answer to the grid painted at 1366 x 768, at
// the first, a middle and the last page, with the row photos already in the
// grid's pictures (the photo cache warm: every row of the added exercises
// has a photo). The answer is fetched first (untimed); the figure is the
// GUI thread's part: the rows applied as the screen applies them, the title
// and page bar, and a full paint of the grid. Each page is its own figure
// (median and worst of nine runs at least, goal 150 ms on the median), its
// rows counted exactly; a miss fails the bench. Run by hand (not a CTest
// suite):
//   bench/exercise-list-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
#include "DataClientStandIn.h"

#include "DB.Schema.Views.h"
#include "Frame.PageNavigation.h"
#include "Frame.Wkt.Search.h"
#include "Grid.View.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "ViewModel.Wkt.Search.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kExercises = 20000;

// Exercises up to kExercises written straight into the tables, each with
// muscle tags and one of the demo's exercise photos.
void ExListAdd(TVantorService& aService) {
    QSqlDatabase db = aService.Store().Database();
    QSqlQuery q(db);
    auto scalar = [&](const QString& aSql) {
        q.exec(aSql);
        return q.next() ? q.value(0).toLongLong() : 0;
    };
    const qint64 have = scalar(QStringLiteral("SELECT COUNT(*) FROM \"Wkt\""));
    const qint64 base = scalar(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"Wkt\"")) + 1;
    const qint64 linkBase = scalar(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"WktPhot\"")) + 1;
    const qint64 rec = scalar(QStringLiteral("SELECT MAX(\"RecVersion\") FROM \"Wkt\""));
    QList<qint64> photos;
    q.exec(QStringLiteral("SELECT DISTINCT \"PhotoId\" FROM \"WktPhot\" ORDER BY 1"));
    while (q.next()) photos << q.value(0).toLongLong();
    const qint64 count = kExercises - have;
    if (count <= 0 || photos.isEmpty()) return;
    QString photo = QStringLiteral("CASE n.i % %1").arg(photos.size());
    for (int i = 0; i < photos.size(); ++i) photo += QStringLiteral(" WHEN %1 THEN %2").arg(i).arg(photos[i]);
    photo += QStringLiteral(" END");
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count - 1);
    auto run = [&](const QString& aSql) {
        QSqlQuery ins(db);
        if (!ins.exec(aSql)) std::fprintf(stderr, "%s\n", qPrintable(ins.lastError().text()));
    };
    db.transaction();
    run(numbers + QStringLiteral("INSERT INTO main.\"Wkt\" (\"Id\", \"Description\", \"ShortDesc\", \"Comments\", \"RestBetweenSet\", "
                                 "\"WktTypeId\", \"MuscGrpId\", \"LinkVideo\", \"WorkoutBasedOnId\", \"TagNames\", \"RecVersion\") "
                                 "SELECT %1 + n.i, (CASE n.i % 5 WHEN 0 THEN 'Supino ' WHEN 1 THEN 'Remada ' WHEN 2 THEN 'Agachamento ' "
                                 "WHEN 3 THEN 'Prancha ' ELSE 'Extensão ' END) || printf('%05d', n.i), 'M' || (n.i % 40), 'Execução', "
                                 "60.0, n.i % 6, n.i % 9, NULL, n.i % 3, CASE n.i % 3 WHEN 0 THEN '#PEITO;' WHEN 1 THEN "
                                 "'#PEITO;#BRACOS;' ELSE '#PERNAS;#GLUTEOS;' END, %2 FROM n")
                      .arg(base)
                      .arg(rec));
    run(numbers + QStringLiteral("INSERT INTO main.\"WktPhot\" (\"Id\", \"PhotoId\", \"WktId\") SELECT %1 + n.i, %2, %3 + n.i FROM n")
                      .arg(linkBase)
                      .arg(photo)
                      .arg(base));
    run(QStringLiteral("UPDATE main.\"Sequences\" SET \"Value\" = (SELECT MAX(\"Id\") FROM \"Wkt\") WHERE \"Name\" = 'Id_Wkt'"));
    run(QStringLiteral("UPDATE main.\"Sequences\" SET \"Value\" = (SELECT MAX(\"Id\") FROM \"WktPhot\") WHERE \"Name\" = 'Id_WktPhot'"));
    db.commit();
}

class ExerciseListBench : public DCTest::TStandInFixture {};

TEST_F(ExerciseListBench, PagePaintedAfterItsAnswer) {
    FrameworkTest::UseDemoCompanyAndClub();
    RunOnServer([](TVantorService& s) { ExListAdd(s); });
    TFrameWktSearch screen(nullptr, nullptr, {}, false);
    screen.resize(1366, 768);
    screen.show();
    ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
    TViewModelWktSearch* vm = screen.ViewModel();
    TWktSearchModel* model = vm->adsWkt();
    TWktSearchArgs args = screen.SearchArgs();
    const int total = TViewModelWktSearch::Search(args).Total;
    const int lastPage = std::max(0, (total - 1) / TViewModelWktSearch::PageSize);
    const int runs = std::max(9, Bench::Runs());
    Bench::TReport report(QStringLiteral("exercise list, %1 exercises, grid of %2x%3, %4 runs a page")
                              .arg(total)
                              .arg(screen.grdData->width())
                              .arg(screen.grdData->height())
                              .arg(runs));
    report.Count(QStringLiteral("exercises the search counts"), kExercises, total);
    const struct {
        const char* Name;
        int Page;
    } pages[] = {{"first page", 0}, {"middle page", lastPage / 2}, {"last page", lastPage}};
    for (const auto& p : pages) {
        args.PageIndex = p.Page;
        // The page once through the screen: its photos reach the grid's pictures.
        screen.LoadPage(args);
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
        int photos = 0;
        for (const TWktView* r : model->Rows())
            if (r->PhotoId() != 0 && !TDataGrid::Picture(WktSearchText::PhotoFileName(*r)).isNull()) ++photos;
        const QString figure = QStringLiteral("%1: answer applied, grid painted").arg(QLatin1String(p.Name));
        report.Goal(figure, 150);
        report.Check(photos > 0, QStringLiteral("%1: the photos of its rows in the grid's pictures").arg(QLatin1String(p.Name)));
        std::vector<double> painted;
        for (int rep = 0; rep < runs; ++rep) {
            // The answer comes from the worker (untimed); from the rows applied to the grid painted: the screen applies
            // an answer in one turn of the event loop, and the next turn paints.
            QElapsedTimer t;
            bool started = false;
            const auto connection = QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, [&] {
                if (model->RowCount() == 0 || started) return;
                started = true;
                t.start();
                QTimer::singleShot(0, [&] {
                    QPixmap shot(screen.grdData->size());
                    screen.grdData->render(&shot);
                    painted.push_back(double(t.nsecsElapsed()) / 1e6);
                });
            });
            const size_t before = painted.size();
            screen.LoadPage(args);
            ASSERT_TRUE(FrameworkTest::WaitUntil([&] { return painted.size() > before; }, 60000));
            QObject::disconnect(connection);
            ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
        }
        for (double ms : painted) report.Add(figure, ms);
        const int rows = p.Page == lastPage ? total - lastPage * TViewModelWktSearch::PageSize : TViewModelWktSearch::PageSize;
        report.Count(QStringLiteral("%1: rows (page %2)").arg(QLatin1String(p.Name)).arg(p.Page + 1), rows, model->RowCount());
        report.Note(QStringLiteral(" %1: %2 rows, %3 with their photo shown").arg(QLatin1String(p.Name)).arg(model->RowCount()).arg(photos));
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
