// The plans area's long lists, measured on the GUI thread after the answer
// has arrived: 2,000 plans filled into the plan wizard, the wizard's list
// filtered per keystroke, and a member with 1,000 pending products shown in
// the pending tab, each in new screens nine times (five at least). Goals:
// 100 ms and 150 ms on the medians, 16 ms a keystroke on the 95th centile;
// the lists hold every plan and every pending product, or the bench exits
// non-zero. Run by hand:
//   bench/plans-lists [build-dir]

#include "Bench.h"
#include "DB.Schema.h"
#include "Frame.PenProdSearch.h"
#include "Frame.PerProdWizard.SearchV2.h"
#include "Grid.View.h"
#include "PenProdDecor.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.PenProdSearch.h"
#include "ViewModel.PerProdWizard.SearchV2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>

#include <algorithm>

namespace {

// Two builders make the test data in an arena, and main hands it to the view models of real
// frames, timing each fill together with a forced repaint. Each run builds its data before the
// clock starts and checks the row counts after it stops, so neither weighs on the figures. Plan
// names follow from their index alone, which lets main work out how many plans a filter must leave
// without asking the list under test.
const char* const kWords[] = {"Mensalidade", "Anual", "Trimestral", "Manhãs", "Noites", "Família", "Sénior", "Júnior", "Pilates", "Natação"};

// The last digit picks the first word and the tens digit the second: 41 gives "Anual Noites 41". A
// pair of words comes back every 100 indexes, so 2,000 plans hold each pair 20 times.
QString PlanName(int aIndex) {
    return QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(kWords[aIndex % 10]), QString::fromUtf8(kWords[(aIndex / 10) % 10])).arg(aIndex);
}

// Keys start at 1 and prices run from 10 to 59. The list comes back as a unique_ptr because main
// moves it into the wizard's view model.
std::unique_ptr<TDBList<TPerProd>> Plans(TObjectArena& aArena, int aCount) {
    auto list = std::make_unique<TDBList<TPerProd>>();
    for (int i = 0; i < aCount; ++i) {
        auto* p = aArena.Make<TPerProd>();
        p->SetId(i + 1);
        p->SetDescription(PlanName(i));
        p->SetSalePrice(10 + i % 50);
        list->Add(p);
    }
    return list;
}

// The rows share one user, but each has its own product. Index 8, for example, gives key 9,
// quantity 1 + 8 % 3 = 3 and unit price 1.25 * (1 + 8 % 7) = 2.50.
std::shared_ptr<TDBList<TPenProd>> Pending(TObjectArena& aArena, int aCount) {
    auto list = std::make_shared<TDBList<TPenProd>>();
    auto* user = aArena.Make<TUserX>();
    user->SetUserName(QStringLiteral("gestor"));
    for (int i = 0; i < aCount; ++i) {
        auto* product = aArena.Make<TOthProd>();
        product->SetProductCode(QStringLiteral("P%1").arg(i));
        product->SetDescription(QStringLiteral("Produto de balcão %1").arg(i));
        auto* p = aArena.Make<TPenProd>();
        p->SetId(i + 1);
        p->SetQuantity(1 + i % 3);
        p->SetUnitPrice(1.25 * (1 + i % 7));
        p->SetOthProdId(product);
        p->SetUserXId(user);
        list->Add(p);
    }
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TSysVarSettingsVantor::GetInstance().SetCurrencyCode(QStringLiteral("EUR"));
    const int runs = std::max(9, Bench::Runs());
    Bench::TReport report(QStringLiteral("plans area's long lists, %1 runs").arg(runs));
    const QString fill = QStringLiteral("2,000 plans filled into the wizard");
    const QString key = QStringLiteral("wizard list filtered per keystroke (18 a run)");
    const QString pending = QStringLiteral("1,000 pending products shown");
    report.Goal(fill, 100);
    report.Goal(key, 16, Bench::TOn::Centile95);
    report.Goal(pending, 150);
    for (int run = 0; run < runs; ++run) {
        TFramePerProdWizardSearchV2 w(nullptr, {}, {}, {}, {}, {}, nullptr);
        w.resize(620, 560);
        w.show();
        // Handles the events of showing the frame now, so that they don't fall into the first
        // timed fill.
        QApplication::processEvents();
        TObjectArena arena;
        auto plans = Plans(arena, 2000);
        report.Time(fill, [&] {
            w.ViewModel()->SetLists(nullptr, std::move(plans), nullptr, std::make_unique<TDBList<TPack>>());
            w.lbPerProd->setCurrentIndex(w.ViewModel()->pbsPerProd()->index(0));
            // repaint() paints at once, where update() would only queue the painting and leave it
            // out of the time.
            w.repaint();
        });
        report.Count(QStringLiteral("plans in the wizard's list"), 2000, w.ViewModel()->pbsPerProd()->rowCount());
        QString typed;
        // Nine keys typed here and nine erased below make the 18 samples a run. The text is in
        // lower case while the names are capitalised, so the filter has to ignore case.
        for (const char* c : {"a", "n", "u", "a", "l", " ", "n", "o", "i"}) {
            typed += QString::fromLatin1(c);
            report.Time(key, [&] {
                w.edSearchPerProd->setText(typed);
                w.repaint();
            });
        }
        // The plans whose name holds what was typed ("Anual Noites ...").
        int holding = 0;
        // With "anual noi" typed, only indexes ending in 41 match, which makes 20 plans.
        for (int i = 0; i < 2000; ++i) holding += PlanName(i).contains(typed, Qt::CaseInsensitive) ? 1 : 0;
        report.Count(QStringLiteral("plans of the filter \"%1\"").arg(typed), holding, w.ViewModel()->pbsPerProd()->rowCount());
        for (int i = 0; i < 9; ++i) {
            // The ninth chop leaves an empty text, which must bring all 2,000 plans back.
            typed.chop(1);
            report.Time(key, [&] {
                w.edSearchPerProd->setText(typed);
                w.repaint();
            });
        }
        report.Count(QStringLiteral("plans in the wizard's list, the filter erased"), 2000, w.ViewModel()->pbsPerProd()->rowCount());
    }
    for (int run = 0; run < runs; ++run) {
        TFramePenProdSearch f(nullptr, {});
        f.InitFrame();
        f.resize(1200, 700);
        f.show();
        QApplication::processEvents();
        TObjectArena arena;
        auto rows = Pending(arena, 1000);
        report.Time(pending, [&] {
            f.ViewModel()->SetPenProdList(nullptr, rows);
            f.lblInfoHtml->setText(f.ViewModel()->InfoHtml(QStringLiteral("EUR")));
            f.grdData->setEnabled(true);
            f.grdData->SelectFirstRow();
            f.repaint();
        });
        report.Count(QStringLiteral("pending products in the grid"), 1000, f.grdData->GridModel()->RowCount());
    }
    return report.Finish() ? 0 : 1;
}
