// The class videos screen's video list with 5,000 videos, offscreen at
// 1366 x 768: from the answer to the first painted screen (the rows wrapped,
// the grid model reset, the grid laid out and painted), and ticking every
// row with the header's box and counting the ticks. Run by hand:
//   QT_QPA_PLATFORM=offscreen bench_class_videos [repetitions]
// It prints the medians in milliseconds; the goals are 200 and 50.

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

double Median(std::vector<double> aValues) {
    std::sort(aValues.begin(), aValues.end());
    return aValues[aValues.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    constexpr int kVideos = 5000;
    std::vector<double> painted, ticked;
    for (int r = 0; r < runs; ++r) {
        TViewModelArchiveSearch vm;
        TDataGrid grid;
        grid.resize(1366, 700);
        grid.SetGridModel(vm.Model());
        grid.ApplyFieldSizes();
        grid.show();
        std::shared_ptr<TObjectArena> owner;
        auto answer = VideosAnswer(kVideos, owner);
        QElapsedTimer t;
        t.start();
        vm.ShowRows(answer, owner);
        grid.SelectFirstRow();
        QPixmap shot = grid.grab();
        painted.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        grid.Header()->ToggleAll(0);
        const int count = vm.GetCountSelected();
        ticked.push_back(double(t.nsecsElapsed()) / 1e6);
        if (count != kVideos || shot.isNull()) {
            std::printf("unexpected: %d ticked of %d\n", count, kVideos);
            return 1;
        }
    }
    std::printf("class videos, %d videos, median of %d runs:\n", kVideos, runs);
    std::printf("  answer to first painted screen: %.1f ms (goal 200)\n", Median(painted));
    std::printf("  every row ticked and counted:   %.1f ms (goal 50)\n", Median(ticked));
    return 0;
}
