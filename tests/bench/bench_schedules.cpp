// The weekly timetable with 2,000 schedules in one club, on the stand-in
// server in process: how long the list is answered, how long from the
// answer to the planner laid out and painted, and how long the class
// calendar takes to give that club's day; then the trainer's daily classes
// answered for that day and for a day of 2,000 more schedules. Each figure
// is the median and worst of seven or nine runs; goals 200 ms from the
// answer to the painted planner, 50 ms the day, 50 ms the daily classes.
// Every list must hold what it held before the bench plus every schedule it
// added there, or the bench fails.
// Run by hand (not a CTest suite):
//   bench/schedules-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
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

namespace {

constexpr int kSchedules = 2000;

// 2,000 active schedules of the first club in the demo season, spread over
// the week (or all on one weekday, 1 = Sunday) and the day, in every studio,
// modality and trainer of the demo (schedule i of trainer i % trainers, in
// key order; their count in aTrainers).
constexpr int kWednesday = 4;

bool SchBenchOn(int aIndex, int aWeekday, int aDay) { return (aWeekday > 0 ? aWeekday : 1 + aIndex % 7) == aDay; }

void SchBenchAdd(TVantorService& aService, qint64& aClub, qint64& aSeason, int& aTrainers, int aWeekday = 0) {
    using namespace ServerKit;
    TServerStore& store = aService.Store();
    TObjectArena arena;
    aClub = FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"Club\" WHERE \"Name\" = 'Clube Centro'"));
    aSeason = FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"Season\" WHERE \"Description\" = 'Época 2025/2026'"));
    const QList<qint64> studios = store.Keys(TStudio::StaticMeta);
    const QList<qint64> modalities = store.Keys(TClassX::StaticMeta);
    QList<qint64> trainers = store.Keys(TTrainer::StaticMeta);
    std::sort(trainers.begin(), trainers.end());
    aTrainers = int(trainers.size());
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
    const QDate wednesday(2026, 1, 7);
    const qint32 trainer = qint32(Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"Trainer\"")).toLongLong());
    qint64 club = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Club\" WHERE \"Name\" = 'Clube Centro'")).toLongLong();
    qint64 season = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Season\" WHERE \"Description\" = 'Época 2025/2026'")).toLongLong();
    auto listed = [&] {
        TDBClientSchClas client;
        const auto list = client.GetAllSchClas(qint32(club), qint32(season), -9999999, -9999999, -9999999, true, true, -9999999, -9999999,
                                               -9999999, -9999999);
        return list ? int(list->Count()) : -1;
    };
    auto ofTheDay = [&] {
        int classes = 0;
        RunOnServer([&](TVantorService& aService) { classes = int(ClassCalendar::Classes(aService.Store(), club, wednesday, wednesday).size()); });
        return classes;
    };
    auto daily = [&](qint32 aWho) {
        TDBClientDaiCla client;
        const auto list = client.GetDailyClassesByTrainer2(TDateTime::FromDate(wednesday), qint32(club), aWho, -9999999);
        return list ? int(list->Count()) : -1;
    };
    // What the demo holds before the bench adds its schedules.
    const int listedBefore = listed(), dayBefore = ofTheDay(), dailyBefore = daily(-9999999), dailyOfOneBefore = daily(trainer);
    int trainers = 1;
    RunOnServer([&](TVantorService& aService) { SchBenchAdd(aService, club, season, trainers); });
    TSysVarSettingsVantor::GetInstance().SetClubId(int(club));
    int added = 0, addedOfOne = 0;
    for (int i = 0; i < kSchedules; ++i)
        if (SchBenchOn(i, 0, kWednesday)) {
            ++added;
            addedOfOne += i % trainers == 0 ? 1 : 0;
        }
    const int runs = std::max(7, Bench::Runs());
    Bench::TReport report(QStringLiteral("timetable: %1 more schedules in one club, %2 runs").arg(kSchedules).arg(runs));

    // The answer: the data client's call, request to decoded list.
    const QString answer = QStringLiteral("list answered, request to decoded list");
    report.Declare(answer);
    for (int rep = 0; rep < runs; ++rep) {
        const int count = report.Time(answer, listed);
        report.Count(QStringLiteral("schedules listed: the demo's and the bench's"), listedBefore + kSchedules, count);
    }

    // From the answer to the planner painted: the layout of the answer, then a paint.
    TFrameSchClaSearchV2 screen(nullptr, {});
    screen.resize(1366, 768);
    screen.show();
    ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
    const QString painted = QStringLiteral("planner laid out and painted after the answer");
    report.Goal(painted, 200);
    for (int rep = 0; rep < runs; ++rep) {
        screen.RefreshFrame();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
        QElapsedTimer paint;
        paint.start();
        QPixmap shot(screen.plnSchClas()->size());
        screen.plnSchClas()->render(&shot);
        report.Add(painted, screen.ViewModel()->LastFillMs() + Bench::Ms(paint));
        report.Count(QStringLiteral("planner items, one a schedule"), listedBefore + kSchedules, screen.ViewModel()->Planner()->ItemCount());
    }

    // The class calendar: the club's day, on the server's connection.
    const QString day = QStringLiteral("class calendar, the club's Wednesday");
    report.Goal(day, 50);
    RunOnServer([&](TVantorService& aService) {
        for (int rep = 0; rep < std::max(9, runs); ++rep) {
            const int classes = report.Time(day, [&] { return int(ClassCalendar::Classes(aService.Store(), club, wednesday, wednesday).size()); });
            report.Count(QStringLiteral("classes of the club's Wednesday"), dayBefore + added, classes);
        }
    });

    // The trainer's daily classes (the stand-in's answer, request to decoded
    // list) of that day, then of a day that holds 2,000 more schedules.
    auto dailyClasses = [&](const QString& aWhat, int aEvery, int aOfOne) {
        for (const qint32 who : {qint32(-9999999), trainer}) {
            const QString figure = QStringLiteral("trainer's daily classes, %1, %2").arg(aWhat, who > 0 ? QStringLiteral("one trainer") : QStringLiteral("every trainer"));
            report.Goal(figure, 50);
            for (int rep = 0; rep < std::max(9, runs); ++rep) {
                const int rows = report.Time(figure, [&] { return daily(who); });
                report.Count(figure + QStringLiteral(": classes"), who > 0 ? aOfOne : aEvery, rows);
            }
        }
    };
    dailyClasses(QStringLiteral("the club's Wednesday"), dailyBefore + added, dailyOfOneBefore + addedOfOne);
    RunOnServer([&](TVantorService& aService) { SchBenchAdd(aService, club, season, trainers, kWednesday); });
    int ofOneMore = 0;
    for (int i = 0; i < kSchedules; ++i) ofOneMore += i % trainers == 0 ? 1 : 0;
    dailyClasses(QStringLiteral("that Wednesday with 2,000 more schedules"), dailyBefore + added + kSchedules, dailyOfOneBefore + addedOfOne + ofOneMore);
    TDateTime::SetClock({});
    EXPECT_TRUE(report.Finish());
}

}  // namespace
