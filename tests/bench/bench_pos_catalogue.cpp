// The point of sale's catalogue and lines, offscreen at 1366 x 768, without a
// server: 5,000 products in 100 groups (10 types of 10 groups) handed to the
// product picker as the server's answer, timed until the first group's
// buttons are painted; a switch of group until its buttons are painted; and a
// product line added to a document of 300 lines, its recalculation included.
// Run by hand (bench/pos-catalogue.sh):
//   QT_QPA_PLATFORM=offscreen bench_pos_catalogue [repetitions]
// The median and the worst of nine runs each (five at least). Goals: 200,
// 50, 10 ms on the medians; each group must show its 50 products and the
// document its 301 lines, or the bench exits non-zero.

#include "../ui/sales/SalesMemoryInvoice.h"
#include "Bench.h"
#include "Document.Invoice.h"
#include "Frame.ProductSearch.h"
#include "ViewModel.ProductSearch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace {

struct TCatalogue {
    TObjectArena Arena;
    TDBList<TOthProd> List;
};

std::shared_ptr<TCatalogue> MakeCatalogue(int aProducts, int aTypes, int aGroupsPerType) {
    auto c = std::make_shared<TCatalogue>();
    std::vector<TProdGrp*> groups;
    for (int t = 0; t < aTypes; ++t) {
        auto* type = c->Arena.Make<TProdGT>();
        type->SetId(t + 1);
        type->SetDescription(QStringLiteral("Família %1").arg(t + 1, 2, 10, QLatin1Char('0')));
        for (int g = 0; g < aGroupsPerType; ++g) {
            auto* group = c->Arena.Make<TProdGrp>();
            group->SetId(1000 + t * aGroupsPerType + g);
            group->SetDescription(QStringLiteral("Grupo %1.%2").arg(t + 1).arg(g + 1));
            group->SetProdGTId(type);
            groups.push_back(group);
        }
    }
    for (int i = 0; i < aProducts; ++i) {
        auto* p = c->Arena.Make<TOthProd>();
        p->SetId(100000 + i);
        p->SetProductCode(QStringLiteral("P%1").arg(i));
        p->SetDescription(QStringLiteral("Produto de teste número %1").arg(i));
        p->SetSalePrice(1 + i % 50);
        p->SetEnabled(1);
        p->SetProdGrpId(groups[std::size_t(i) % groups.size()]);
        c->List.Add(p);
    }
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runs = std::max(Bench::Runs(), argc > 1 ? atoi(argv[1]) : 9);
    Bench::TReport report(QStringLiteral("point of sale's catalogue and lines, offscreen at 1366 x 768, %1 runs").arg(runs));
    const QString load = QStringLiteral("catalogue of 5,000 answered -> first group painted");
    const QString swap = QStringLiteral("group switched -> its buttons painted");
    const QString add = QStringLiteral("line added to 300 lines, recalculated");
    report.Goal(load, 200);
    report.Goal(swap, 50);
    report.Goal(add, 10);
    for (int r = 0; r < runs; ++r) {
        const auto catalogue = MakeCatalogue(5000, 10, 10);
        TFrameProductSearch picker;
        picker.resize(1366, 768);
        picker.show();
        QCoreApplication::processEvents();

        report.Time(load, [&] {
            picker.ViewModel()->SetCatalogue(catalogue, &catalogue->List);
            picker.repaint();
        });
        report.Count(QStringLiteral("product buttons of the first group"), 50, picker.ProductButtons().size());

        QCoreApplication::processEvents();
        QToolButton* other = picker.ProdGrpButtons().value(5);
        if (!report.Check(other != nullptr, QStringLiteral("a sixth group button"))) break;
        report.Time(swap, [&] {
            other->click();
            picker.repaint();
        });
        report.Count(QStringLiteral("product buttons of the sixth group"), 50, picker.ProductButtons().size());
        QCoreApplication::processEvents();
    }

    for (int r = 0; r < runs; ++r) {
        auto data = std::make_shared<SalesTest::TMemoryInvoice>();
        data->Builder.Tax(1, 23);
        data->Type<TInvSeCu>(40, QStringLiteral("FR"), 0)->SetVATIncluded(1);
        TDocumentInvoice engine(data);
        auto* sale = data->Arena.Make<TInvoice>();
        engine.PrepareNewInvoice(*sale, 30, 40, nullptr);
        TTax* tax = data->Builder.Taxes().At(0);
        auto product = [&](int aId) {
            auto* p = data->Make<TOthProd>(aId);
            p->SetProductCode(QStringLiteral("P%1").arg(aId));
            p->SetDescription(QStringLiteral("Produto %1").arg(aId));
            p->SetPriceWithTax(1);
            p->SetTaxId(tax);
            auto* sold = data->Make<TProdClu>(aId);
            sold->SetClubId(data->SeriesClub);
            p->ProdCluList().Add(sold);
            return p;
        };
        for (int i = 0; i < 300; ++i) {
            qint32 index = 0;
            engine.AddItemToInvoice(*sale, product(i + 1), index, 1 + i % 20, 1, QString(), true);
        }
        TOthProd* next = product(999);
        qint32 index = 0;
        report.Time(add, [&] { engine.AddItemToInvoice(*sale, next, index, 9.5, 2, QString(), true); });
        report.Count(QStringLiteral("lines of the document"), 301, sale->InvItemList().Count());
    }
    return report.Finish() ? 0 : 1;
}
