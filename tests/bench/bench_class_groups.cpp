// The class-group dashboards over 500 weekly slots of 30 members each,
// against the stand-in server (in process, on loopback). Prints figures;
// run by hand, not a CTest suite:
//   bench/class-groups-bench.sh [build-dir] [runs]
// - the summary of the 500 slots, asked to answered and to rows painted (goal 500 ms);
// - the detail of their 15,000 enrolments, the same (goal 500 ms).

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

constexpr int kGroupsBenchSlots = 500;
constexpr int kGroupsBenchMembers = 30;
constexpr qint64 kGroupsBenchSlot = 64000000;
constexpr qint64 kGroupsBenchEnrolment = 65000000;

class ClassGroupsBench : public DCTest::TStandInFixture {};

// One load from "Ver resultados": asked to answered, asked to painted.
void GroupsBenchLoad(TDashboardListFrame& aList, std::vector<double>& aAnswered, std::vector<double>& aPainted, int aAtLeast) {
    const DashBench::TDashBenchLoad load = DashBench::DashBenchLoad(aList, aAtLeast);
    ASSERT_GE(load.Answered, 0) << "no answer";
    aAnswered.push_back(load.Answered);
    aPainted.push_back(load.Painted);
}

TEST_F(ClassGroupsBench, FiveHundredSlotsOfThirtyMembers) {
    const int runs = qMax(1, qEnvironmentVariableIntValue("CLASS_GROUPS_BENCH_RUNS"));
    FrameworkTest::UseDemoCompanyAndClub();
    const qint64 club = TSysVarSettingsVantor::GetInstance().ClubId();
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        const qint64 slot = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"SchClas\" WHERE \"ClassDtId\" IS NOT NULL ORDER BY \"Id\""));
        const qint64 enrolment = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"SchCEnt\" ORDER BY \"Id\""));
        const QList<qint64> groups = ServerKit::AllKeys(st, QStringLiteral("SELECT \"Id\" FROM \"ClassDt\" ORDER BY \"Id\""));
        const QList<qint64> members = ServerKit::AllKeys(st, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\""));
        ASSERT_TRUE(slot > 0 && enrolment > 0 && !groups.isEmpty() && members.size() >= kGroupsBenchMembers);
        QString group = QStringLiteral("CASE n.i % %1").arg(groups.size());
        for (int i = 0; i < groups.size(); ++i) group += QStringLiteral(" WHEN %1 THEN %2").arg(i).arg(groups[i]);
        group += QStringLiteral(" END");
        DashBench::DashBenchCopy(st, {QStringLiteral("SchClas")}, slot,
                                 {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kGroupsBenchSlot)},
                                  {QStringLiteral("DayWkId"), QStringLiteral("1 + n.i % 7")},
                                  {QStringLiteral("Enabled"), QStringLiteral("1")},
                                  {QStringLiteral("ClassStart"), QStringLiteral("%1 + (n.i % 14) * 3600000").arg(TDateTime::FromTime(7, 0).Ms())},
                                  {QStringLiteral("Availability"), QString::number(kGroupsBenchMembers)},
                                  {QStringLiteral("ClassDtId"), group},
                                  {QStringLiteral("ClubId"), QString::number(club)}},
                                 kGroupsBenchSlots);
        QString member = QStringLiteral("CASE n.i % %1").arg(members.size());
        for (int i = 0; i < members.size(); ++i) member += QStringLiteral(" WHEN %1 THEN %2").arg(i).arg(members[i]);
        member += QStringLiteral(" END");
        DashBench::DashBenchCopy(st, {QStringLiteral("SchCEnt")}, enrolment,
                                 {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kGroupsBenchEnrolment)},
                                  {QStringLiteral("SchClasId"), QStringLiteral("%1 + n.i / %2").arg(kGroupsBenchSlot).arg(kGroupsBenchMembers)},
                                  {QStringLiteral("EntityId"), member}},
                                 kGroupsBenchSlots * kGroupsBenchMembers);
        st.Commit();
    });
    std::printf("seed: %d slots, %d enrolments in %.0f ms\n", kGroupsBenchSlots, kGroupsBenchSlots * kGroupsBenchMembers, double(seed.elapsed()));

    TFrameClassDtDashboardSummary summary(nullptr, {});
    summary.resize(1366, 768);
    summary.show();
    ASSERT_TRUE(FrameworkTest::WaitForTasks(120000));
    std::vector<double> slotsAnswered, slotsPainted;
    for (int run = 0; run < runs; ++run) GroupsBenchLoad(summary, slotsAnswered, slotsPainted, kGroupsBenchSlots);
    DashBench::DashBenchPrint("500 slots: asked to answered", slotsAnswered, 500);
    DashBench::DashBenchPrint("500 slots: asked to rows painted", slotsPainted, 500);

    TFrameClassDtDashboard detail(nullptr, {}, nullptr, {});
    detail.resize(1366, 768);
    detail.show();
    ASSERT_TRUE(FrameworkTest::WaitForTasks(120000));
    std::vector<double> membersAnswered, membersPainted;
    for (int run = 0; run < runs; ++run)
        GroupsBenchLoad(detail, membersAnswered, membersPainted, kGroupsBenchSlots * kGroupsBenchMembers);
    DashBench::DashBenchPrint("their 15,000 members: asked to answered", membersAnswered, 500);
    DashBench::DashBenchPrint("their 15,000 members: asked to rows painted", membersPainted, 500);
}

}  // namespace
