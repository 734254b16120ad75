// The products list with 100,000 products in 3,000 sub-families on the
// stand-in server (in process, on loopback): how long the server takes to
// answer a page of 1,000 (the request to the rows on the GUI thread, and the
// server's own part), how long the page takes to be painted once it is
// there, and how long the sub-families filter takes to apply, each case its
// own figures (median and worst of five runs at least; goals 300 ms, 200 ms
// and 50 ms on the medians). The pages hold their 1,000 rows of every
// product stored, the filters every sub-family of the bench they match, or
// the bench fails. Run by hand (not a CTest suite):
//   bench/products-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
#include "BenchSeed.h"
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
#include <QSqlQuery>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

namespace {

// The test seeds the server's store, then drives two real frames against it: the sub-families
// list, filtered in the client, and the products list, asked for page by page. Seeding has to come
// first, since both frames read what it stored. TAdded carries its results to the checks: the
// first sub-family key tells the bench's rows from the demo's, and the product total is what the
// unfiltered cases must report. Expected counts are worked out apart from the view models, so a
// fast but incomplete answer fails.
constexpr int kProducts = 100000;
constexpr int kGroups = 3000;

// A word's position is the remainder that selects it in the seeding SQL, and the text case relies
// on each word naming a tenth of the products. The words are pasted between single quotes there,
// so none may contain one.
const char* const kWords[] = {"Água", "Chá", "Proteína", "Toalha", "Sumo", "Barra", "Garrafa", "Luvas", "Cinto", "Óculos"};

// Returns the first column of the first row, or 0 when there is no row or the value is NULL, as
// max() gives on an empty table. The query is held by reference from the store, so it is finished
// before returning.
qint64 BenchKey(TServerStore& aStore, const QString& aSql) {
    QSqlQuery& q = aStore.Run(aSql, {});
    const qint64 key = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return key;
}

// Without case or accents, as the sub-families filter compares.
QString BenchFolded(const QString& aText) {
    QString out;
    // Form D splits "í" into "i" and a combining accent, and dropping the accent makes
    // "Subfamília" and "subfamilia" equal.
    for (const QChar c : aText.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) out += c.toLower();
    return out;
}

// What AddProducts made: its sub-families' first key, and every product
// stored (the demo's and the bench's).
struct TAdded {
    // Sub-families with this key or a higher one are the bench's; the demo's all lie below it.
    qint64 GroupBase = 0;
    qint64 Products = 0;
};

// 3,000 sub-families over the demo's families, then 100,000 copies of a demo
// product spread over them, each sold in the first club.
TAdded AddProducts(TVantorService& aService) {
    TServerStore& store = aService.Store();
    TAdded added;
    // This and the keys below are read before anything is copied, so they describe the demo's rows
    // alone.
    added.GroupBase = BenchKey(store, QStringLiteral("SELECT max(\"Id\") FROM \"ProdGrp\"")) + 1000;
    const qint64 firstFamily = BenchKey(store, QStringLiteral("SELECT min(\"Id\") FROM \"ProdGT\""));
    // Counts families by their key range, which takes the keys to have no gaps. Keys 3 to 7 give 5
    // families, and row 12 then goes to family 3 + 12 % 5 = 5.
    const qint64 families = BenchKey(store, QStringLiteral("SELECT max(\"Id\") FROM \"ProdGT\"")) - firstFamily + 1;
    const qint64 model = BenchKey(
        store, QStringLiteral("SELECT p.\"Id\" FROM \"Product\" p JOIN \"OthProd\" o ON o.\"Id\" = p.\"Id\" WHERE p.\"ProductCode\" = 'AGUA50'"));
    const qint64 base = BenchKey(store, QStringLiteral("SELECT max(\"Id\") FROM \"Product\"")) + 1000;
    const qint64 club = BenchKey(store, QStringLiteral("SELECT min(\"Id\") FROM \"Club\""));
    const qint64 rowBase = BenchKey(store, QStringLiteral("SELECT max(\"Id\") FROM \"ProdClu\"")) + 1;
    const qint64 groupModel = BenchKey(store, QStringLiteral("SELECT min(\"Id\") FROM \"ProdGrp\""));
    const qint64 soldModel = BenchKey(store, QStringLiteral("SELECT min(\"Id\") FROM \"ProdClu\""));
    QString whens;
    for (int w = 0; w < int(std::size(kWords)); ++w) whens += QStringLiteral(" WHEN %1 THEN '%2'").arg(w).arg(QString::fromUtf8(kWords[w]));

    store.Begin();
    // Sub-families go in before the products that refer to them, and products before their club
    // rows. All three copies share one transaction.
    BenchSeed::Copy(store, {QStringLiteral("ProdGrp")}, groupModel,
                    {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(added.GroupBase)},
                     {QStringLiteral("Description"), QStringLiteral("'Subfamília ' || n.i")},
                     {QStringLiteral("RecVersion"), QStringLiteral("0")},
                     {QStringLiteral("ProdGTId"), QStringLiteral("%1 + n.i % %2").arg(firstFamily).arg(families)}},
                    kGroups);
    const QString id = QStringLiteral("%1 + n.i").arg(base);
    // Row 3042 becomes code B103042, named "Proteína 3042", in sub-family GroupBase + 42. Both
    // tables take the same key, as an OthProd row is joined to its Product by Id. The space after
    // SQL's % matters: written as "%10", it would be a place marker to arg().
    BenchSeed::Copy(store, {QStringLiteral("Product"), QStringLiteral("OthProd")}, model,
                    {{QStringLiteral("Id"), id},
                     {QStringLiteral("Product.ProductCode"), QStringLiteral("'B' || (100000 + n.i)")},
                     {QStringLiteral("Product.Description"), QStringLiteral("(CASE n.i % 10 %1 END) || ' ' || n.i").arg(whens)},
                     {QStringLiteral("Product.ProdGrpId"), QStringLiteral("%1 + n.i % %2").arg(added.GroupBase).arg(kGroups)}},
                    kProducts);
    // Uses the same key expression as the products, so row n.i here sells product n.i.
    BenchSeed::Copy(store, {QStringLiteral("ProdClu")}, soldModel,
                    {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(rowBase)},
                     {QStringLiteral("RecVersion"), QStringLiteral("0")},
                     {QStringLiteral("ProductId"), id},
                     {QStringLiteral("ClubId"), QString::number(club)}},
                    kProducts);
    store.Commit();
    added.Products = BenchKey(store, QStringLiteral("SELECT COUNT(*) FROM \"OthProd\""));
    return added;
}

// Keeps fractions of a millisecond, which elapsed() would cut off: 2,500,000 ns gives 2.5.
double MsOf(const QElapsedTimer& aTimer) { return double(aTimer.nsecsElapsed()) / 1e6; }

class ProductsBench : public DCTest::TStandInFixture {};

TEST_F(ProductsBench, PagesOfAThousandOutOfAHundredThousand) {
    FrameworkTest::UseDemoCompanyAndClub();
    QElapsedTimer timer;
    timer.start();
    TAdded added;
    // The result is read straight after, so this call must not return before the seeding is done.
    RunOnServer([&added](TVantorService& s) { added = AddProducts(s); });
    const int runs = Bench::Runs();
    Bench::TReport report(QStringLiteral("products list, %1 products added in %2 sub-families (%3 ms), 1,000 rows a page, %4 runs")
                              .arg(kProducts)
                              .arg(kGroups)
                              .arg(MsOf(timer), 0, 'f', 0)
                              .arg(runs));

    // The sub-families: the filter over the 3,000 read.
    TFrameProdGTGprSearch families(nullptr, nullptr, {});
    families.resize(1366, 768);
    families.show();
    families.tcProdGTGrp->setCurrentIndex(1);
    // The sub-families arrive through background tasks; counting before they end would find too
    // few.
    FrameworkTest::WaitForTasks(60000);
    TViewModelProdGTGrpSearch* groups = families.ViewModel();
    // Leaves the demo's sub-families out, since the expected figures cover only the bench's.
    auto benchGroups = [&] {
        int n = 0;
        for (int i = 0; i < groups->ProdGrpCount(); ++i) n += groups->ProdGrpAt(i)->Id() >= added.GroupBase ? 1 : 0;
        return n;
    };
    report.Count(QStringLiteral("sub-families of the bench read"), kGroups, benchGroups());
    const QString filter = QStringLiteral("sub-families filter applied and painted");
    report.Goal(filter, 50);
    for (int rep = 0; rep < runs; ++rep) {
        // The texts narrow, change accents, clear the filter and match digits alone. "subfamilia
        // 1" must leave 1,111 (1, 10 to 19, 100 to 199, 1000 to 1999), "subfamília 12" 111, the
        // empty text all 3,000 and "2999" just one.
        for (const char* typed : {"s", "su", "sub", "subf", "subfamilia 1", "subfamília 12", "", "2999"}) {
            const QString text = QString::fromUtf8(typed);
            report.Time(filter, [&] {
                groups->FilterProdGrp(text);
                families.grdProdGrp->ApplyFieldSizes();
                QPixmap shot(families.size());
                // Rendering into a pixmap paints within the timed block instead of waiting for the
                // event loop.
                families.render(&shot);
            });
            int matching = 0;
            for (int g = 0; g < kGroups; ++g) matching += BenchFolded(QStringLiteral("Subfamília %1").arg(g)).contains(BenchFolded(text)) ? 1 : 0;
            report.Count(QStringLiteral("sub-families of the bench for \"%1\"").arg(text), matching, benchGroups());
        }
    }

    TFrameOthProdAndPerProdSearch list(nullptr, nullptr, QStringLiteral("TOthProd"), {}, {}, true);
    list.resize(1366, 768);
    list.show();
    QApplication::processEvents();
    TViewModelOthProdAndPerProdSearch* vm = list.ViewModel();
    struct TCase {
        const char* Name;
        TViewModelOthProdAndPerProdSearch::TFilter Filter;
        int Bench;  // the bench's products it holds; -1: every product stored
    };
    TViewModelOthProdAndPerProdSearch::TFilter first;
    // The expected total counts every OthProd row whatever its state, so inactive products must be
    // asked for too.
    first.IncludeInactive = true;
    TViewModelOthProdAndPerProdSearch::TFilter later = first;
    // Pages count from 0, so index 50 is page 51 and starts after 50,000 rows.
    later.PageIndex = 50;
    TViewModelOthProdAndPerProdSearch::TFilter byFamily = first;
    byFamily.SortCode = 2;
    TViewModelOthProdAndPerProdSearch::TFilter text = first;
    text.Text = QStringLiteral("proteína");
    TViewModelOthProdAndPerProdSearch::TFilter club = first;
    // The bench's products are sold in the club with the lowest key, so the expected count needs
    // the settings to name that club.
    club.ClubId = TSysVarSettingsVantor::GetInstance().ClubId();
    const TCase cases[] = {{"first page, by designation", first, -1},
                           {"page 51", later, -1},
                           {"by family, sub-family, designation", byFamily, -1},
                           {"one club", club, kProducts},
                           {"a text", text, kProducts / 10}};
    bool cold = true;
    for (const TCase& c : cases) {
        const QString name = QString::fromUtf8(c.Name);
        const QString answer = name + QStringLiteral(": request to the rows on the GUI thread");
        const QString paint = name + QStringLiteral(": rows to the page painted");
        report.Goal(answer, 300);
        report.Goal(paint, 200);
        for (int rep = 0; rep < runs; ++rep) {
            QElapsedTimer t;
            t.start();
            bool done = false;
            QString error;
            double answered = 0;
            vm->GetAllByGenericFilter(c.Filter, [&](const QString& e) {
                error = e;
                // Taken inside the callback, so the time the waiting loop needs to notice the
                // answer isn't counted.
                answered = MsOf(t);
                done = true;
            });
            BenchWaitUntil([&] { return done; });
            report.Check(error.isEmpty(), name + QStringLiteral(": answered (%1)").arg(error));
            report.Time(paint, [&] {
                list.grdProducts->ApplyFieldSizes();
                list.grdProducts->SelectFirstRow();
                QPixmap shot(list.size());
                list.render(&shot);
            });
            report.Add(answer, answered);
            if (cold) report.Note(QStringLiteral("  the first page after the products were added (cold): %1 ms").arg(answered, 0, 'f', 1));
            cold = false;
            // Unfiltered cases must match the stored total exactly. The others are only held to a
            // minimum, because demo products may match as well.
            if (c.Bench < 0) report.Count(name + QStringLiteral(": products counted (every one stored)"), added.Products, vm->ListTotal());
            else report.Check(vm->ListTotal() >= c.Bench, name + QStringLiteral(": %1 counted, at least the bench's %2").arg(vm->ListTotal()).arg(c.Bench));
            const int page = c.Filter.PageIndex;
            const int perPage = TViewModelOthProdAndPerProdSearch::PageSize;
            // A last page may be short and a page past the end is empty: on page index 50, a total
            // of 50,300 leaves 300 rows, and one of 10,000 gives 0 rather than a negative number.
            report.Count(name + QStringLiteral(": rows of the page"), std::max(0, std::min(perPage, vm->ListTotal() - page * perPage)),
                         qint64(vm->Rows().size()));
        }
        report.Note(QStringLiteral(" %1: %2 rows, %3 in all").arg(name).arg(vm->Rows().size()).arg(vm->ListTotal()));
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
