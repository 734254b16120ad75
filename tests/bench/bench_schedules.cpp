// The weekly timetable with 2,000 schedules in one club, on the stand-in
// server in process: how long the list is answered, how long from the
// answer to the planner laid out and painted, and how long the class
// calendar takes to give that club's day. Prints the figures; the goals are
// 200 ms from the answer to the painted planner and 50 ms for the day; then
// the trainer's daily classes answered for that day and for a day of 2,000
// more schedules (goal 50 ms).
// Run by hand (not a CTest suite):
//   bench/schedules-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "DB.Client.DaiCla.h"
#include "DB.Client.SchClas.h"
#include "Frame.SchClaSearchV2.h"
#include "Planner.View.h"
#include "Server.AreaKit.h"
#include "Server.ClassCalendar.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.SchClasSearchV2.h"

#include <QElapsedTimer>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSchedules = 2000;

double SchBenchMedian(std::vector<double> aTimes) {
    std::sort(aTimes.begin(), aTimes.end());
    return aTimes[aTimes.size() / 2];
}

// 2,000 active schedules of the first club in the demo season, spread over
// the week (or all on one weekday, 1 = Sunday) and the day, in every studio,
// modality and trainer of the demo.
void SchBenchAdd(TVantorService& aService, qint64& aClub, qint64& aSeason, int aWeekday = 0) {
    using namespace ServerKit;
    TServerStore& store = aService.Store();
    TObjectArena arena;
    aClub = FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"Club\" WHERE \"Name\" = 'Clube Centro'"));
    aSeason = FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"Season\" WHERE \"Description\" = 'Época 2025/2026'"));
    const QList<qint64> studios = store.Keys(TStudio::StaticMeta);
    const QList<qint64> modalities = store.Keys(TClassX::StaticMeta);
    const QList<qint64> trainers = store.Keys(TTrainer::StaticMeta);
    store.Begin();
    for (int i = 0; i < kSchedules; ++i) {
        auto* s = arena.Make<TSchClas>();
        const int minute = (i * 7) % (23 * 60);
        s->SetDayWkId(aWeekday > 0 ? aWeekday : 1 + i % 7);
        s->SetClassStart(TDateTime::FromTime(minute / 60, minute % 60));
        s->SetClassEnd(TDateTime::FromTime(minute / 60, minute % 60).AddMinutes(45));
        s->SetAvailability(20);
        s->SetEnabled(1);
        s->SetTrainerId(Ref<TTrainer>(arena, trainers[i % trainers.size()]));
        s->SetStudioId(Ref<TStudio>(arena, studios[i % studios.size()]));
        s->SetSeasonId(Ref<TSeason>(arena, aSeason));
        s->SetClassXId(Ref<TClassX>(arena, modalities[i % modalities.size()]));
        s->SetClubId(Ref<TClub>(arena, aClub));
        store.Save(s);
    }
    store.Commit();
}

class SchedulesBench : public DCTest::TStandInFixture {};

TEST_F(SchedulesBench, TwoThousandSchedulesInOneClub) {
    FrameworkTest::UseDemoCompanyAndClub();
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
    qint64 club = 0, season = 0;
    RunOnServer([&](TVantorService& aService) { SchBenchAdd(aService, club, season); });
    TSysVarSettingsVantor::GetInstance().SetClubId(int(club));
    std::printf("timetable: %d more schedules in one club\n", kSchedules);

    // The answer: the data client's call, request to decoded list.
    std::vector<double> answers;
    int count = 0;
    for (int rep = 0; rep < 7; ++rep) {
        TDBClientSchClas client;
        QElapsedTimer t;
        t.start();
        const auto list = client.GetAllSchClas(qint32(club), qint32(season), -9999999, -9999999, -9999999, true, true, -9999999, -9999999,
                                               -9999999, -9999999);
        answers.push_back(double(t.nsecsElapsed()) / 1e6);
        count = list ? int(list->Count()) : 0;
    }
    std::printf("  list answered (request to decoded list, %d schedules): median %.1f ms, worst %.1f ms\n", count,
                SchBenchMedian(answers), *std::max_element(answers.begin(), answers.end()));

    // From the answer to the planner painted: the layout of the answer, then a paint.
    TFrameSchClaSearchV2 screen(nullptr, {});
    screen.resize(1366, 768);
    screen.show();
    ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
    std::vector<double> painted;
    for (int rep = 0; rep < 7; ++rep) {
        screen.RefreshFrame();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
        QElapsedTimer paint;
        paint.start();
        QPixmap shot(screen.plnSchClas()->size());
        screen.plnSchClas()->render(&shot);
        painted.push_back(screen.ViewModel()->LastFillMs() + double(paint.nsecsElapsed()) / 1e6);
    }
    std::printf("  planner laid out and painted after the answer (%d items): median %.1f ms, worst %.1f ms (goal 200)\n",
                screen.ViewModel()->Planner()->ItemCount(), SchBenchMedian(painted), *std::max_element(painted.begin(), painted.end()));

    // The class calendar: the club's day, on the server's connection.
    std::vector<double> days;
    int classes = 0;
    RunOnServer([&](TVantorService& aService) {
        for (int rep = 0; rep < 9; ++rep) {
            QElapsedTimer t;
            t.start();
            classes = int(ClassCalendar::Classes(aService.Store(), club, QDate(2026, 1, 7), QDate(2026, 1, 7)).size());
            days.push_back(double(t.nsecsElapsed()) / 1e6);
        }
    });
    std::printf("  class calendar, the club's day (%d classes): median %.2f ms, worst %.2f ms (goal 50)\n", classes, SchBenchMedian(days),
                *std::max_element(days.begin(), days.end()));

    // The trainer's daily classes (the stand-in's answer, request to decoded
    // list) of that day, then of a day that holds 2,000 more schedules.
    auto dailyClasses = [&](const char* aWhat, const QDate& aDay) {
        const qint32 trainer = qint32(Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"Trainer\"")).toLongLong());
        for (const qint32 who : {qint32(-9999999), trainer}) {
            std::vector<double> times;
            int rows = 0;
            for (int rep = 0; rep < 9; ++rep) {
                TDBClientDaiCla client;
                QElapsedTimer t;
                t.start();
                const auto list = client.GetDailyClassesByTrainer2(TDateTime::FromDate(aDay), qint32(club), who, -9999999);
                times.push_back(double(t.nsecsElapsed()) / 1e6);
                rows = list ? int(list->Count()) : 0;
            }
            std::printf("  trainer's daily classes, %s, %s (%d classes): median %.1f ms, worst %.1f ms (goal 50)\n", aWhat,
                        who > 0 ? "one trainer" : "every trainer", rows, SchBenchMedian(times),
                        *std::max_element(times.begin(), times.end()));
        }
    };
    dailyClasses("the club's Wednesday", QDate(2026, 1, 7));
    RunOnServer([&](TVantorService& aService) { SchBenchAdd(aService, club, season, 4); });
    dailyClasses("that Wednesday with 2,000 more schedules", QDate(2026, 1, 7));
    TDateTime::SetClock({});
}

}  // namespace
