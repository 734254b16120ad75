// The clubs of a company of 200, on the stand-in server in process,
// offscreen at 1366x768: the club list (the generic search the settings
// menu opens) painted after its answer (goal 200 ms), and a club whose logo
// is 1 MB opened in its editor and painted (goal 300 ms). Prints the
// figures. Run by hand (not a CTest suite):
//   bench/club-editor-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "DB.Client.Club.h"
#include "DB.Schema.h"
#include "Frame.Club.CRUD.h"
#include "Frame.Generic.SearchV2.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "ViewModel.Generic.SearchV2.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kClubBenchCount = 200;

double ClubBenchMedian(std::vector<double> aTimes) {
    std::sort(aTimes.begin(), aTimes.end());
    return aTimes[aTimes.size() / 2];
}

// Clubs up to 200 in the first company; the first one's logo 1 MB.
qint64 ClubBenchAdd(TVantorService& aService) {
    using namespace ServerKit;
    TServerStore& store = aService.Store();
    TObjectArena arena;
    const qint64 company = FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"Company\" ORDER BY \"Id\""));
    const qint64 first = FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\""));
    const int have = int(store.Keys(TClub::StaticMeta).size());
    store.Begin();
    for (int i = have; i < kClubBenchCount; ++i) {
        auto* c = arena.Make<TClub>();
        c->SetName(QStringLiteral("Clube %1").arg(i + 1, 3, 10, QLatin1Char('0')));
        c->SetEnabled(1);
        c->SetRecVersion(TDateTime::Now());
        c->SetCompanyId(Ref<TCompany>(arena, company));
        c->SetClubSetId(arena.Make<TClubSet>());
        store.Save(c);
    }
    auto* club = LoadAs<TClub>(store, first, arena);
    QByteArray logo(1024 * 1024, '\0');
    for (char& b : logo) b = char(QRandomGenerator::global()->bounded(256));
    auto* photo = arena.Make<TPhoto>();
    photo->SetPhoto(logo);
    store.Save(photo);
    club->ClubSetId()->SetPhotoId(photo);
    store.Save(club->ClubSetId());
    store.Commit();
    return first;
}

class ClubEditorBench : public DCTest::TStandInFixture {};

TEST_F(ClubEditorBench, TwoHundredClubsAndABigLogo) {
    qint64 first = 0;
    RunOnServer([&](TVantorService& aService) { first = ClubBenchAdd(aService); });

    std::vector<double> answers;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer t;
        t.start();
        TDBClientClub client;
        const auto list = client.GetAll(false);
        answers.push_back(t.nsecsElapsed() / 1e6);
        ASSERT_TRUE(list && list->Count() >= kClubBenchCount);
    }
    std::vector<double> lists;
    for (int run = 0; run < 5; ++run) {
        QWidget page;
        page.resize(1366, 768);
        QElapsedTimer t;
        t.start();
        TFrameGenericSearchV2 frame(&page, nullptr, QStringLiteral("TClub"), TSearchType::ClubAndCompany, {}, {});
        frame.resize(1366, 768);
        page.show();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
        QPixmap shot(page.size());
        page.render(&shot);
        lists.push_back(t.nsecsElapsed() / 1e6);
        ASSERT_GE(frame.ViewModel()->DataListCount(), kClubBenchCount);
    }
    std::printf("club list of %d: answer median %.1f ms, painted %.1f ms after it (goal 200 ms)\n", kClubBenchCount,
                ClubBenchMedian(answers), std::max(0.0, ClubBenchMedian(lists) - ClubBenchMedian(answers)));

    std::vector<double> opened;
    for (int run = 0; run < 5; ++run) {
        QWidget page;
        page.resize(1366, 768);
        TClub given;
        given.SetId(first);
        QElapsedTimer t;
        t.start();
        TFrameClubCRUD frame(&page, &given, nullptr);
        frame.resize(1366, 768);
        page.show();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
        QPixmap shot(page.size());
        page.render(&shot);
        opened.push_back(t.nsecsElapsed() / 1e6);
        ASSERT_EQ(frame.RecordId(), first);
    }
    std::printf("club with a 1 MB logo: opened and painted median %.1f ms (goal 300 ms)\n", ClubBenchMedian(opened));
}

}  // namespace
