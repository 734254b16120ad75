// The leads dashboard with a big year, against the stand-in server (in
// process, on loopback). Prints its figures and fails when one misses its
// goal; run by hand, not a CTest suite:
//   bench/leads-bench.sh [build-dir] [runs]
// - 100,000 prospects created over one year: each query of the tab (goal
//   500 ms); the leads list of the 50,000 open ones: a cold open (a new
//   frame, the server just started) and a reload, flat, asked to answered
//   (goal 500 ms) and answered to the first rows painted (goal 200 ms); a
//   reload grouped by stage (seven stages), the same goals, its groups as its
//   rows make them; the rows exact; the GUI thread's longest hold (goal 50 ms).

#include "DB.Schema.h"
#include "DashboardBench.h"
#include "DataClientStandIn.h"

#include "DB.Client.DashBoard.h"
#include "Dashboard.Leads.Rules.h"
#include "Frame.DashboardCenter.Prospects.DetailsV2.h"
#include "ViewModel.DashboardCenter.ProspectsDetailsV2.h"

#include <QSet>
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Sys.VarSettingsVantor.h"

namespace {

constexpr int kLeadsBenchRows = 100000;
constexpr qint64 kLeadsBenchFirstId = 80000000;
constexpr int kLeadsByStage = int(TGroupColumnsDashboardProspectDetail::gcdpdProspectStage);

class LeadsDashboardBench : public DCTest::TStandInFixture {};

TEST_F(LeadsDashboardBench, AYearOf100000Prospects) {
    const int runs = Bench::Runs("DASHBOARD_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
    const QDate first(2032, 1, 1);
    const qint64 firstMs = TDateTime::FromDate(first).Ms();
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        const qint64 model = ServerKit::FirstKey(st, QStringLiteral("SELECT min(\"Id\") FROM \"Prospec\""));
        const qint64 salesman = ServerKit::FirstKey(st, QStringLiteral("SELECT min(\"Id\") FROM \"SaleMan\""));
        // Every other prospect is open (50,000), the rest won or lost; seven stages, a salesman or none.
        const QString id = QStringLiteral("%1 + n.i").arg(kLeadsBenchFirstId);
        BenchSeed::Copy(st, {QStringLiteral("Entity"), QStringLiteral("Prospec")}, model,
                      {{QStringLiteral("Id"), id},
                       {QStringLiteral("Entity.Name"), BenchSeed::PersonName(QStringLiteral("n.i"))},
                       {QStringLiteral("Entity.Guid"), QStringLiteral("NULL")},
                       {QStringLiteral("Entity.EntityCreatedDate"), QStringLiteral("%1 + (n.i % 364) * 86400000").arg(firstMs)},
                       {QStringLiteral("Prospec.ProspectStatusId"), QStringLiteral("CASE WHEN n.i % 2 = 0 THEN 0 ELSE 1 + n.i % 4 / 2 END")},
                       {QStringLiteral("Prospec.ProspectStageId"), QStringLiteral("n.i % 7")},
                       {QStringLiteral("Prospec.HotLeadId"), QStringLiteral("n.i % 4")},
                       {QStringLiteral("Prospec.LastActivity"), QStringLiteral("%1 + (n.i % 364) * 86400000").arg(firstMs)},
                       {QStringLiteral("Prospec.SalemanId"), QStringLiteral("CASE WHEN n.i % 3 = 0 THEN NULL ELSE %1 END").arg(salesman)},
                       {QStringLiteral("Prospec.CustomId"), QStringLiteral("NULL")}},
                      kLeadsBenchRows);
        st.Commit();
    });
    ASSERT_FALSE(HasFatalFailure());

    Bench::TReport report(QStringLiteral("Leads tab: a year of 100,000 prospects, %1 runs").arg(runs));
    report.Note(QStringLiteral("seed: %1 prospects over %2 in %3 ms").arg(kLeadsBenchRows).arg(first.year()).arg(seed.elapsed()));
    const TDateTime begin = TDateTime::FromDate(first), end = TDateTime::FromDate(first.addDays(364));
    const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    const qint32 all = -9999999;
    const QString stage = QStringLiteral("tab: open deals by stage (100,000 prospects), asked to answered"),
                  closed = QStringLiteral("tab: closed deals won and lost, asked to answered"),
                  sources = QStringLiteral("tab: deals by source (top ten), asked to answered"),
                  salesmen = QStringLiteral("tab: deals by salesman (top ten), asked to answered"),
                  global = QStringLiteral("tab: global rate, asked to answered");
    for (const QString& f : {stage, closed, sources, salesmen, global}) report.Goal(f, 500);
    for (int run = 0; run < runs; ++run) {
        TDBClientDashBoard c;
        report.Check(bool(report.Time(stage, [&] { return c.GetProspecDashboadByProspectStage(begin, end, company, all, all, 0); })), stage);
        report.Check(bool(report.Time(closed, [&] { return c.GetProspecDashboadByStatusClosed(begin, end, company, all, all); })), closed);
        report.Check(bool(report.Time(sources, [&] { return c.GetProspecDashboadByStatusRCVR(begin, end, company, all, all, true); })), sources);
        report.Check(bool(report.Time(salesmen, [&] { return c.GetProspecDashboadBySaleManCVR(begin, end, company, all, all, true); })), salesmen);
        report.Time(global, [&] { c.GetProspecDashboadGlobalCVR(begin, end, company, all, all); });
    }

    // The list of the open ones.
    DashBench::TList list;
    list.Name = QStringLiteral("open leads");
    list.Open = [&] {
        TFrameFilterParams p = LeadsDashboardRules::StageClickRecord(
            LeadsDashboardRules::StageRecord(LeadsDashboardRules::TabRecord(begin, end, all, QStringLiteral("Todos"), all, QStringLiteral("Todos"))),
            all, QStringLiteral("Todos"));
        p.GroupColumnsDashboardProspectDetailId = 0;
        return std::unique_ptr<TDashboardListFrame>(new TFrameDashboardCenterProspectsDetailsV2(nullptr, {}, p, {}));
    };
    list.Filter = [](TDashboardListFrame&) {};
    list.Rows = kLeadsBenchRows / 2;
    list.GroupedFirst = false;
    list.GroupedBy = QStringLiteral("Etapa");
    list.Grouping = [](TDashboardListFrame& aFrame, bool aGrouped) {
        const int group = aGrouped ? kLeadsByStage : 0;
        aFrame.ListViewModel()->SetBinding(TViewModelDashboardCenterProspectsDetailsV2::GroupBy, group,
                                           TEnumTranslator::Translate(TGroupColumnsDashboardProspectDetail(group)),
                                           QStringLiteral("TGroupColumnsDashboardProspectDetail"));
    };
    list.GroupsOf = [](TDashboardListFrame& aFrame) {
        QSet<QString> stages;
        for (const TDBObject* r : aFrame.ListViewModel()->Rows()->RowList())
            stages.insert(TViewModelDashboardCenterProspectsDetailsV2::GroupText(static_cast<const TProspecDashboardDetail&>(*r), kLeadsByStage));
        return qint64(stages.size());
    };
    DashBench::Measure(report, list, runs, [] { RestartServer(); });
    EXPECT_TRUE(report.Finish());
}

}  // namespace
