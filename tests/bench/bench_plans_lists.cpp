// The plans area's long lists, measured on the GUI thread after the answer
// has arrived: 2,000 plans filled into the plan wizard, the wizard's list
// filtered per keystroke, and a member with 1,000 pending products shown in
// the pending tab. Prints the figures in milliseconds (median and worst of
// several runs); the goals are 100 ms, 16 ms and 150 ms. Run by hand:
//   bench/plans-lists [build-dir]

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
#include <cstdio>
#include <vector>

namespace {

const char* const kWords[] = {"Mensalidade", "Anual", "Trimestral", "Manhãs", "Noites", "Família", "Sénior", "Júnior", "Pilates", "Natação"};

std::unique_ptr<TDBList<TPerProd>> Plans(TObjectArena& aArena, int aCount) {
    auto list = std::make_unique<TDBList<TPerProd>>();
    for (int i = 0; i < aCount; ++i) {
        auto* p = aArena.Make<TPerProd>();
        p->SetId(i + 1);
        p->SetDescription(QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(kWords[i % 10]), QString::fromUtf8(kWords[(i / 10) % 10])).arg(i));
        p->SetSalePrice(10 + i % 50);
        list->Add(p);
    }
    return list;
}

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

struct TFigure {
    std::vector<double> Ms;
    void Add(const QElapsedTimer& aTimer) { Ms.push_back(aTimer.nsecsElapsed() / 1e6); }
    void Print(const char* aName, double aGoal) {
        std::sort(Ms.begin(), Ms.end());
        std::printf("%-40s median %6.2f ms  90%% %6.2f ms  worst %6.2f ms  (goal %.0f ms, %zu samples)\n", aName, Ms[Ms.size() / 2],
                    Ms[Ms.size() * 9 / 10], Ms.back(), aGoal, Ms.size());
    }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TSysVarSettingsVantor::GetInstance().SetCurrencyCode(QStringLiteral("EUR"));
    constexpr int kRuns = 9;

    TFigure fill;
    TFigure key;
    for (int run = 0; run < kRuns; ++run) {
        TFramePerProdWizardSearchV2 w(nullptr, {}, {}, {}, {}, {}, nullptr);
        w.resize(620, 560);
        w.show();
        QApplication::processEvents();
        TObjectArena arena;
        auto plans = Plans(arena, 2000);
        QElapsedTimer t;
        t.start();
        w.ViewModel()->SetLists(nullptr, std::move(plans), nullptr, std::make_unique<TDBList<TPack>>());
        w.lbPerProd->setCurrentIndex(w.ViewModel()->pbsPerProd()->index(0));
        w.repaint();
        fill.Add(t);
        QString typed;
        for (const char* c : {"m", "e", "n", "s", "a", "l", " ", "a", "n"}) {
            typed += QString::fromLatin1(c);
            QElapsedTimer k;
            k.start();
            w.edSearchPerProd->setText(typed);
            w.repaint();
            key.Add(k);
        }
        for (int i = 0; i < 9; ++i) {
            typed.chop(1);
            QElapsedTimer k;
            k.start();
            w.edSearchPerProd->setText(typed);
            w.repaint();
            key.Add(k);
        }
    }
    fill.Print("2,000 plans filled into the wizard", 100);
    key.Print("wizard list filtered per keystroke", 16);

    TFigure pending;
    for (int run = 0; run < kRuns; ++run) {
        TFramePenProdSearch f(nullptr, {});
        f.InitFrame();
        f.resize(1200, 700);
        f.show();
        QApplication::processEvents();
        TObjectArena arena;
        auto rows = Pending(arena, 1000);
        QElapsedTimer t;
        t.start();
        f.ViewModel()->SetPenProdList(nullptr, rows);
        f.lblInfoHtml->setText(f.ViewModel()->InfoHtml(QStringLiteral("EUR")));
        f.grdData->setEnabled(true);
        f.grdData->SelectFirstRow();
        f.repaint();
        pending.Add(t);
    }
    pending.Print("1,000 pending products shown", 150);
    return 0;
}
