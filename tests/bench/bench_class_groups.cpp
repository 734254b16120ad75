// The class-group dashboards over 500 weekly slots of 30 members each,
// against the stand-in server (in process, on loopback). Prints its figures
// and fails when one misses its goal; run by hand, not a CTest suite:
//   bench/class-analyses-bench.sh [build-dir] [runs]
// - the summary of the 500 slots and the detail of their 15,000
//   enrolments, each: a cold open (a new frame, the server just started)
//   and a reload, asked to answered (goal 500 ms) and answered to the first
//   rows painted (goal 200 ms), the rows exact, the GUI thread's longest
//   hold (goal 50 ms).

#include "DashboardBench.h"
#include "DataClientStandIn.h"

#include "DB.Schema.Views.h"
#include "Frame.ClassDt.Dashboard.h"
#include "Frame.ClassDt.DashboardSummary.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Sys.VarSettingsVantor.h"

#include <QCheckBox>

namespace {

// Counts the rows both dashboards already show, copies one stored slot and one enrolment into 500
// and 15,000 new rows, then has DashBench::Measure check each dashboard against its old count plus
// the seeded rows. The order matters: the counts come before the seeding, and the slots before the
// enrolments that point to them. The two lists share the seeded store and the restart step.
constexpr int kGroupsBenchSlots = 500;
constexpr int kGroupsBenchMembers = 30;
// Seeded slots and enrolments take their Ids upwards from these two bases. The 500 slots stay far
// below the enrolments' base, and both bases must lie clear of the Ids already stored.
constexpr qint64 kGroupsBenchSlot = 64000000;
constexpr qint64 kGroupsBenchEnrolment = 65000000;

class ClassGroupsBench : public DCTest::TStandInFixture {};

TEST_F(ClassGroupsBench, FiveHundredSlotsOfThirtyMembers) {
    const int runs = Bench::Runs("CLASS_GROUPS_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
    const qint64 club = TSysVarSettingsVantor::GetInstance().ClubId();
    // Factories rather than frames, so that whoever measures can open a new frame whenever a cold
    // one is needed.
    auto openSummary = [] { return std::unique_ptr<TDashboardListFrame>(new TFrameClassDtDashboardSummary(nullptr, {})); };
    auto openDetail = [] { return std::unique_ptr<TDashboardListFrame>(new TFrameClassDtDashboard(nullptr, {}, nullptr, {})); };
    // Taken before the seeding, because the demo data may have rows of its own: 12 slots here
    // would make 512 the expected count later.
    const int slotsBefore = DashBench::RowsNow(openSummary, {}).Rows, membersBefore = DashBench::RowsNow(openDetail, {}).Rows;
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        // The lowest Id with a ClassDtId becomes the pattern row for the slots.
        const qint64 slot = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"SchClas\" WHERE \"ClassDtId\" IS NOT NULL ORDER BY \"Id\""));
        const qint64 enrolment = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"SchCEnt\" ORDER BY \"Id\""));
        const QList<qint64> groups = ServerKit::AllKeys(st, QStringLiteral("SELECT \"Id\" FROM \"ClassDt\" ORDER BY \"Id\""));
        const QList<qint64> members = ServerKit::AllKeys(st, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\""));
        // Without a pattern row, a group or enough members the seeding can't go on. Thirty members
        // are the least that let a slot's enrolments all differ.
        ASSERT_TRUE(slot > 0 && enrolment > 0 && !groups.isEmpty() && members.size() >= kGroupsBenchMembers);
        const QString group = BenchSeed::Case(QStringLiteral("n.i"), groups);
        // Weekdays run from 1 to 7 and starts from 7:00 to 20:00 by the hour: n.i = 20 gives day 7
        // at 13:00. The space in "n.i % 14" matters, as QString::arg would take "%14" for a place
        // marker.
        BenchSeed::Copy(st, {QStringLiteral("SchClas")}, slot,
                                 {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kGroupsBenchSlot)},
                                  {QStringLiteral("DayWkId"), QStringLiteral("1 + n.i % 7")},
                                  {QStringLiteral("Enabled"), QStringLiteral("1")},
                                  {QStringLiteral("ClassStart"), QStringLiteral("%1 + (n.i % 14) * 3600000").arg(TDateTime::FromTime(7, 0).Ms())},
                                  {QStringLiteral("Availability"), QString::number(kGroupsBenchMembers)},
                                  {QStringLiteral("ClassDtId"), group},
                                  {QStringLiteral("ClubId"), QString::number(club)}},
                                 kGroupsBenchSlots);
        const QString member = BenchSeed::Case(QStringLiteral("n.i"), members);
        // Integer division fills the slots in turn: n.i 0 to 29 go to slot 64000000, 30 to 59 to
        // 64000001, and 14,999 to 64000499, the last one.
        BenchSeed::Copy(st, {QStringLiteral("SchCEnt")}, enrolment,
                                 {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kGroupsBenchEnrolment)},
                                  {QStringLiteral("SchClasId"), QStringLiteral("%1 + n.i / %2").arg(kGroupsBenchSlot).arg(kGroupsBenchMembers)},
                                  {QStringLiteral("EntityId"), member}},
                                 kGroupsBenchSlots * kGroupsBenchMembers);
        st.Commit();
    });
    // An ASSERT inside the lambda leaves just the lambda, so the test has to stop here itself or
    // it would measure a half-seeded store.
    ASSERT_FALSE(HasFatalFailure());

    Bench::TReport report(QStringLiteral("Class groups: %1 slots of %2 members, %3 runs each").arg(kGroupsBenchSlots).arg(kGroupsBenchMembers).arg(runs));
    report.Note(QStringLiteral("seed: %1 slots, %2 enrolments in %3 ms").arg(kGroupsBenchSlots).arg(kGroupsBenchSlots * kGroupsBenchMembers).arg(seed.elapsed()));
    auto restart = [] { RestartServer(); };
    DashBench::TList slotList;
    slotList.Name = QStringLiteral("slots");
    slotList.Open = openSummary;
    // The filter is left as the frame sets it, as the counts before the seeding were taken that
    // way too.
    slotList.Filter = [](TDashboardListFrame&) {};
    slotList.Rows = slotsBefore + kGroupsBenchSlots;
    DashBench::Measure(report, slotList, runs, restart);
    DashBench::TList enrolled;
    enrolled.Name = QStringLiteral("their members");
    enrolled.Open = openDetail;
    enrolled.Filter = [](TDashboardListFrame&) {};
    // One row per enrolment, not per slot: 500 * 30 = 15,000 on top of those counted before.
    enrolled.Rows = membersBefore + kGroupsBenchSlots * kGroupsBenchMembers;
    DashBench::Measure(report, enrolled, runs, restart);
    EXPECT_TRUE(report.Finish());
}

}  // namespace
