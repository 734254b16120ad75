// The class videos screen's video list with 5,000 videos, offscreen at
// 1366 x 768: from the answer to the first painted screen (the rows wrapped,
// the grid model reset, the grid laid out and painted), and ticking every
// row with the header's box and counting the ticks. Run by hand:
//   bench/class-videos-bench.sh [build-dir] [runs]
// It prints each figure's median and worst and fails when one misses its
// goal (200 ms and 50 ms; each run a new list, the first a cold one) or a
// tick is missing.

#include "Bench.h"
#include "DB.Schema.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "ViewModel.Archive.Search.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// An answer of aCount videos in three categories, owned by its arena.
std::shared_ptr<TDBList<TArchive>> VideosAnswer(int aCount, std::shared_ptr<TObjectArena>& aOwner) {
    aOwner = std::make_shared<TObjectArena>();
    auto list = std::make_shared<TDBList<TArchive>>();
    TArchGrp* groups[3];
    const char* const titles[] = {"Aulas de grupo", "Treino em casa", "Nutrição"};
    for (int g = 0; g < 3; ++g) {
        groups[g] = aOwner->Make<TArchGrp>();
        groups[g]->SetId(g + 1);
        groups[g]->SetTitle(QString::fromUtf8(titles[g]));
    }
    for (int i = 0; i < aCount; ++i) {
        auto* a = aOwner->Make<TArchive>();
        a->SetId(i + 1);
        a->SetTitle(QStringLiteral("Professora %1").arg(i));
        a->SetTitle2(QStringLiteral("Aula de %1 min").arg(15 + i % 45));
        a->SetLink(QStringLiteral("https://videos.exemplo.pt/aula-%1?parte=%2").arg(i).arg(i % 7));
        a->SetPubDate(TDateTime::EncodeDateTime(2026, 1, 5).AddDays(-(i % 400)));
        a->SetArchGrpId(groups[i % 3]);
        list->AddObject(a);
    }
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runs = std::max(Bench::Runs("CLASS_VIDEOS_BENCH_RUNS"), argc > 1 ? atoi(argv[1]) : 0);
    constexpr int kVideos = 5000;
    Bench::TReport report(QStringLiteral("Class videos: 5,000 videos, %1 runs").arg(runs));
    const QString painted = QStringLiteral("a new list: the answer to the first painted screen"),
                  ticked = QStringLiteral("every row ticked and counted");
    report.Goal(painted, 200);
    report.Goal(ticked, 50);
    for (int r = 0; r < runs; ++r) {
        TViewModelArchiveSearch vm;
        TDataGrid grid;
        grid.resize(1366, 700);
        grid.SetGridModel(vm.Model());
        grid.ApplyFieldSizes();
        grid.show();
        std::shared_ptr<TObjectArena> owner;
        auto answer = VideosAnswer(kVideos, owner);
        QPixmap shot;
        report.Time(painted, [&] {
            vm.ShowRows(answer, owner);
            grid.SelectFirstRow();
            shot = grid.grab();
        });
        report.Check(!shot.isNull(), QStringLiteral("the screen painted"));
        const int count = report.Time(ticked, [&] {
            grid.Header()->ToggleAll(0);
            return vm.GetCountSelected();
        });
        report.Count(QStringLiteral("rows ticked"), kVideos, count);
    }
    return report.Finish() ? 0 : 1;
}
