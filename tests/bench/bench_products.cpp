// The products list with 100,000 products in 3,000 sub-families on the
// stand-in server (in process, on loopback): how long the server takes to
// answer a page of 1,000 (the request to the rows on the GUI thread, and the
// server's own part), how long the page takes to be painted once it is
// there, and how long the sub-families filter takes to apply. Prints the
// figures in milliseconds; the goals are 300 ms, 200 ms and 50 ms. Run by
// hand (not a CTest suite):
//   bench/products-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "Frame.OthProdAndPerProdSearch.h"
#include "Frame.ProdGTGrp.Search.h"
#include "Grid.View.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.TaskRunner.h"
#include "ViewModel.OthProdAndPerProd.Search.h"
#include "ViewModel.ProdGTGrp.Search.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kProducts = 100000;
constexpr int kGroups = 3000;

const char* const kWords[] = {"Água", "Chá", "Proteína", "Toalha", "Sumo", "Barra", "Garrafa", "Luvas", "Cinto", "Óculos"};

QStringList BenchColumns(QSqlDatabase& aDb, const QString& aTable) {
    QStringList out;
    QSqlQuery q(aDb);
    q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(aTable));
    while (q.next()) out << q.value(1).toString();
    return out;
}

void BenchExec(QSqlDatabase& aDb, const QString& aSql, const QVariantList& aValues = {}) {
    QSqlQuery q(aDb);
    q.prepare(aSql);
    for (const QVariant& v : aValues) q.addBindValue(v);
    if (!q.exec()) std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
}

// 3,000 sub-families over the demo's families, then 100,000 copies of a demo
// product spread over them, each sold in the first club.
void AddProducts(TVantorService& aService) {
    QSqlDatabase db = aService.Store().Database();
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT max(\"Id\") FROM \"ProdGrp\""));
    q.next();
    const qint64 groupBase = q.value(0).toLongLong() + 1000;
    q.exec(QStringLiteral("SELECT min(\"Id\"), max(\"Id\") FROM \"ProdGT\""));
    q.next();
    const qint64 firstFamily = q.value(0).toLongLong();
    const qint64 families = q.value(1).toLongLong() - firstFamily + 1;
    q.exec(QStringLiteral("SELECT p.\"Id\" FROM \"Product\" p JOIN \"OthProd\" o ON o.\"Id\" = p.\"Id\" WHERE p.\"ProductCode\" = 'AGUA50'"));
    q.next();
    const qint64 model = q.value(0).toLongLong();
    q.exec(QStringLiteral("SELECT max(\"Id\") FROM \"Product\""));
    q.next();
    const qint64 base = q.value(0).toLongLong() + 1000;
    q.exec(QStringLiteral("SELECT min(\"Id\") FROM \"Club\""));
    q.next();
    const qint64 club = q.value(0).toLongLong();
    q.exec(QStringLiteral("SELECT max(\"Id\") FROM \"ProdClu\""));
    q.next();
    const qint64 rowBase = q.value(0).toLongLong() + 1;
    QStringList words;
    for (const char* w : kWords) words << QStringLiteral("'%1'").arg(QString::fromUtf8(w));

    db.transaction();
    BenchExec(db, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                 "INSERT INTO \"ProdGrp\" (\"Id\", \"Description\", \"RecVersion\", \"ProdGTId\") "
                                 "SELECT %2 + n.i, 'Subfamília ' || n.i, 0, %3 + n.i % %4 FROM n")
                      .arg(kGroups - 1)
                      .arg(groupBase)
                      .arg(firstFamily)
                      .arg(families));
    auto copy = [&](const QString& aTable, const QHash<QString, QString>& aValues) {
        const QStringList cols = BenchColumns(db, aTable);
        QStringList values, quoted;
        for (const QString& c : cols) {
            values << aValues.value(c, QStringLiteral("t.\"%1\"").arg(c));
            quoted << QStringLiteral("\"%1\"").arg(c);
        }
        BenchExec(db, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                     "INSERT INTO \"%2\" (%3) SELECT %4 FROM n, \"%2\" t WHERE t.\"Id\" = %5")
                          .arg(kProducts - 1)
                          .arg(aTable, quoted.join(QLatin1Char(',')), values.join(QLatin1Char(',')))
                          .arg(model));
    };
    const QString id = QStringLiteral("%1 + n.i").arg(base);
    copy(QStringLiteral("Product"),
         {{QStringLiteral("Id"), id},
          {QStringLiteral("ProductCode"), QStringLiteral("'B' || (100000 + n.i)")},
          {QStringLiteral("Description"),
           QStringLiteral("(CASE n.i % 10 %1 END) || ' ' || n.i").arg([&] {
               QString whens;
               for (int w = 0; w < words.size(); ++w) whens += QStringLiteral(" WHEN %1 THEN %2").arg(w).arg(words[w]);
               return whens;
           }())},
          {QStringLiteral("ProdGrpId"), QStringLiteral("%1 + n.i % %2").arg(groupBase).arg(kGroups)}});
    copy(QStringLiteral("OthProd"), {{QStringLiteral("Id"), id}});
    BenchExec(db, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                 "INSERT INTO \"ProdClu\" (\"Id\", \"RecVersion\", \"ProductId\", \"ClubId\") "
                                 "SELECT %4 + n.i, 0, %2 + n.i, %3 FROM n")
                      .arg(kProducts - 1)
                      .arg(base)
                      .arg(club)
                      .arg(rowBase));
    db.commit();
}

struct TFigure {
    std::vector<double> Ms;
    void Add(double aMs) { Ms.push_back(aMs); }
    void Print(const char* aName, double aGoal) {
        std::sort(Ms.begin(), Ms.end());
        std::printf("  %-46s median %7.1f  worst %7.1f ms  (goal %.0f ms, %zu runs)\n", aName, Ms[Ms.size() / 2], Ms.back(), aGoal,
                    Ms.size());
    }
};

double MsOf(const QElapsedTimer& aTimer) { return double(aTimer.nsecsElapsed()) / 1e6; }

class ProductsBench : public DCTest::TStandInFixture {};

TEST_F(ProductsBench, PagesOfAThousandOutOfAHundredThousand) {
    FrameworkTest::UseDemoCompanyAndClub();
    QElapsedTimer added;
    added.start();
    RunOnServer([](TVantorService& s) { AddProducts(s); });
    std::printf("products list, %d products added in %d sub-families (%.0f ms), 1,000 rows a page\n", kProducts, kGroups, MsOf(added));
    std::fflush(stdout);

    // The sub-families: the filter over the 3,000 read.
    TFrameProdGTGprSearch families(nullptr, nullptr, {});
    families.resize(1366, 768);
    families.show();
    families.tcProdGTGrp->setCurrentIndex(1);
    FrameworkTest::WaitForTasks(60000);
    std::printf(" sub-families: %d read\n", families.ViewModel()->ProdGrpCount());
    TFigure filter;
    for (const char* typed : {"s", "su", "sub", "subf", "subfamilia 1", "subfamília 12", "", "2999"}) {
        QElapsedTimer t;
        t.start();
        families.ViewModel()->FilterProdGrp(QString::fromUtf8(typed));
        families.grdProdGrp->ApplyFieldSizes();
        QPixmap shot(families.size());
        families.render(&shot);
        filter.Add(MsOf(t));
    }
    filter.Print("sub-families filter applied and painted", 50);

    TFrameOthProdAndPerProdSearch list(nullptr, nullptr, QStringLiteral("TOthProd"), {}, {}, true);
    list.resize(1366, 768);
    list.show();
    QApplication::processEvents();
    TViewModelOthProdAndPerProdSearch* vm = list.ViewModel();
    struct TCase {
        const char* Name;
        TViewModelOthProdAndPerProdSearch::TFilter Filter;
    };
    TViewModelOthProdAndPerProdSearch::TFilter first;
    first.IncludeInactive = true;
    TViewModelOthProdAndPerProdSearch::TFilter later = first;
    later.PageIndex = 50;
    TViewModelOthProdAndPerProdSearch::TFilter byFamily = first;
    byFamily.SortCode = 2;
    TViewModelOthProdAndPerProdSearch::TFilter text = first;
    text.Text = QStringLiteral("proteína");
    TViewModelOthProdAndPerProdSearch::TFilter club = first;
    club.ClubId = TSysVarSettingsVantor::GetInstance().ClubId();
    const TCase cases[] = {{"first page, by designation", first},
                           {"page 51", later},
                           {"by family, sub-family, designation", byFamily},
                           {"one club", club},
                           {"a text", text}};
    for (const TCase& c : cases) {
        TFigure answer, paint;
        int rows = 0;
        for (int rep = 0; rep < 3; ++rep) {
            QElapsedTimer t;
            t.start();
            bool done = false;
            double answered = 0;
            vm->GetAllByGenericFilter(c.Filter, [&](const QString& e) {
                if (!e.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(e));
                answered = MsOf(t);
                done = true;
            });
            // Sleeps between events as the program's loop does (a spinning
            // loop takes the pinned core from the server's threads); the
            // 1 ms beat bounds the lateness.
            QTimer beat;
            beat.setInterval(1);
            beat.start();
            while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            QElapsedTimer p;
            p.start();
            list.grdProducts->ApplyFieldSizes();
            list.grdProducts->SelectFirstRow();
            QPixmap shot(list.size());
            list.render(&shot);
            paint.Add(MsOf(p));
            answer.Add(answered);
            rows = int(vm->Rows().size());
        }
        std::printf(" %s (%d rows, %d in all)\n", c.Name, rows, vm->ListTotal());
        std::fflush(stdout);
        answer.Print("request to the rows on the GUI thread", 300);
        paint.Print("rows to the page painted", 200);
    }

    std::fflush(stdout);
}

}  // namespace
