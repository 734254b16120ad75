// The clubs of a company of 200, on the stand-in server in process,
// offscreen at 1366x768: the club list (the generic search the settings
// menu opens) painted after its answer (goal 200 ms), and a club whose logo
// is 1 MB opened in its editor and painted (goal 300 ms); the club list's
// answer alone, cold (the server just started) and again. Prints its
// figures and fails when one misses its goal or a club is missing. Run by
// hand (not a CTest suite):
//   bench/club-editor-bench.sh [build-dir] [runs]

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
#include "DataClientStandIn.h"
#include "Sys.TaskRunner.h"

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

#include <cstdio>

namespace {

constexpr int kClubBenchCount = 200;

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

    const int runs = Bench::Runs("CLUB_EDITOR_BENCH_RUNS");
    Bench::TReport report(QStringLiteral("Clubs: a company of 200 clubs and a 1 MB logo, %1 runs").arg(runs));
    const QString cold = QStringLiteral("the club list's answer alone, cold (the server just started)"),
                  warm = QStringLiteral("the club list's answer alone, again"),
                  painted = QStringLiteral("the club list (generic search): from its answer to it painted"),
                  opened = QStringLiteral("the club with a 1 MB logo: opened in its editor and painted");
    report.Goal(cold, 0);
    report.Goal(warm, 0);
    report.Goal(painted, 200);
    report.Goal(opened, 300);
    for (int run = 0; run < runs; ++run) {
        RestartServer();
        for (const QString& f : {cold, warm}) {
            TDBClientClub client; // the answer's clubs are the client's
            const auto list = report.Time(f, [&] { return client.GetAll(false); });
            report.Count(QStringLiteral("clubs answered"), kClubBenchCount, list ? list->Count() : -1);
        }
    }
    for (int run = 0; run < runs; ++run) {
        QWidget page;
        page.resize(1366, 768);
        QElapsedTimer t;
        t.start();
        TFrameGenericSearchV2 frame(&page, nullptr, QStringLiteral("TClub"), TSearchType::ClubAndCompany, {}, {});
        frame.resize(1366, 768);
        page.show();
        // The turn that brought the answer began after it came.
        const qint64 answered = BenchTurnUntil(t, [] { return TTaskRunner::Outstanding() == 0; });
        ASSERT_GE(answered, 0);
        QPixmap shot(page.size());
        page.render(&shot);
        report.Add(painted, Bench::Ms(t) - double(answered) / 1e6);
        report.Count(QStringLiteral("clubs listed"), kClubBenchCount, frame.ViewModel()->DataListCount());
    }
    for (int run = 0; run < runs; ++run) {
        QWidget page;
        page.resize(1366, 768);
        TClub given;
        given.SetId(first);
        QElapsedTimer t;
        t.start();
        TFrameClubCRUD frame(&page, &given, nullptr);
        frame.resize(1366, 768);
        page.show();
        ASSERT_GE(BenchTurnUntil(t, [] { return TTaskRunner::Outstanding() == 0; }), 0);
        QPixmap shot(page.size());
        page.render(&shot);
        report.Add(opened, Bench::Ms(t));
        report.Check(frame.RecordId() == first, QStringLiteral("the club opened"));
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
