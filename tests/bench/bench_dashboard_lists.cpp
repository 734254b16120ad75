// The dashboard lists with big answers, against the stand-in server (in
// process, on loopback). Prints figures; run by hand, not a CTest suite:
//   bench/dashboard-lists-bench.sh [build-dir] [runs]
// - "Notas de Clientes" over 100,000 notes of a year; "Documentos
//   Pendentes - Clientes" over 100,000 pending documents: the answer (goal
//   500 ms), from the answer to the first rows painted (goal 200 ms), a
//   grouping and a sort by a column (goal 300 ms), and the GUI thread's
//   longest hold meanwhile, a 1 ms timer's gaps (goal 50 ms).

#include "DashboardBench.h"
#include "DataClientStandIn.h"

#include "DB.Schema.Views.h"
#include "Frame.Notify.Dashboard.h"
#include "Frame.PendingDocument.Dashboard.h"
#include "Frame.SearchParts.h"
#include "Ui.Widgets.h"
#include "Grid.View.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Notify.Dashboard.h"
#include "ViewModel.PendingDocument.Dashboard.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace DashBench;

class DashboardListsBench : public DCTest::TStandInFixture {};

TEST_F(DashboardListsBench, NotesAndPendingDocumentsOf100000) {
    const int runs = qMax(1, qEnvironmentVariableIntValue("DASHBOARD_BENCH_RUNS"));
    FrameworkTest::UseDemoCompanyAndClub();
    const TDateTime yearStart = TDateTime::FromDate(QDate(2025, 1, 1));
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        TObjectArena arena;
        const qint64 member = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1"));
        st.Run(QStringLiteral("UPDATE \"Member\" SET \"MemberStatusId\" = 1 WHERE \"Id\" = ?"), {member}).finish();
        auto* n = arena.Make<TNotify>();
        n->SetNotifTpId(1);
        n->SetStNotifId(1);
        n->SetCreated(yearStart);
        n->SetNotifyDate(yearStart);
        n->SetDescription(QStringLiteral("Nota de referência"));
        n->SetEntityActionId(5);
        n->SetRecVersion(yearStart);
        n->SetEntityId(ServerKit::Ref<TEntity>(arena, member));
        n->SetClubId(ServerKit::Ref<TClub>(arena, TSysVarSettingsVantor::GetInstance().ClubId()));
        const qint64 note = st.Save(n);
        const QString when = QStringLiteral("%1 + (n.i % 365) * 86400000 + (n.i % 600) * 60000").arg(yearStart.Ms());
        DashBenchCopy(st, {QStringLiteral("Notify")}, note,
                      {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kFirstBenchId)},
                       {QStringLiteral("Created"), when},
                       {QStringLiteral("NotifyDate"), when},
                       {QStringLiteral("NotifTpId"), QStringLiteral("CASE n.i % 10 WHEN 0 THEN 5 WHEN 1 THEN 10 ELSE 1 END")},
                       {QStringLiteral("EntityActionId"), QStringLiteral("1 + n.i % 7")},
                       {QStringLiteral("Description"), QStringLiteral("'Nota ' || n.i")}});
        // Pending documents: copies of an open invoice with its current-account entry.
        const qint64 invoice = ServerKit::FirstKey(
            st, QStringLiteral("SELECT d.\"Id\" FROM \"Documen\" d JOIN \"Invoice\" i ON i.\"Id\" = d.\"Id\" JOIN \"CurAcct\" a "
                               "ON a.\"DocumenId\" = d.\"Id\" WHERE a.\"PendingDebit\" > 0 ORDER BY d.\"Id\" LIMIT 1"));
        if (invoice > 0) {
            const QString gross = QStringLiteral("round(5 + (n.i * 37 % 4000) / 10.0 + (n.i % 3) * 0.005, 3)");
            DashBenchCopy(st, {QStringLiteral("Documen"), QStringLiteral("Invoice")}, invoice,
                          {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kFirstBenchId)},
                           {QStringLiteral("DocumentNo"), QStringLiteral("'FT BENCH/' || (n.i + 1)")},
                           {QStringLiteral("DocumentNr"), QStringLiteral("6000000 + n.i")},
                           {QStringLiteral("Guid"), QStringLiteral("'dash-bench-' || n.i")},
                           {QStringLiteral("GrossTotal"), gross},
                           {QStringLiteral("PayLimit"), QStringLiteral("%1 + (n.i % 365) * 86400000").arg(yearStart.Ms())}});
            const qint64 entry = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"CurAcct\" WHERE \"DocumenId\" = ?"), {invoice});
            DashBenchCopy(st, {QStringLiteral("CurAcct")}, entry,
                          {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kFirstBenchId)},
                           {QStringLiteral("DocumenId"), QStringLiteral("%1 + n.i").arg(kFirstBenchId)},
                           {QStringLiteral("PendingDebit"), QStringLiteral("round(1 + (n.i * 13 % 900) / 10.0, 2)")}});
        }
        st.Commit();
    });
    std::printf("seed: %d notes of 2025 and %d pending documents in %.0f ms\n", kBenchRows, kBenchRows, double(seed.elapsed()));

    DashBench::TDashBenchFigures figures;
    for (int run = 0; run < runs; ++run) {
        TFrameFilterParams p;
        p.StartDate = yearStart;
        p.EndDate = TDateTime::FromDate(QDate(2025, 12, 31)).AddMs(TDateTime::MsPerDay - 1000);
        p.ShowCreateDate = true;
        p.ClubId = TSysVarSettingsVantor::GetInstance().ClubId();
        p.ClubName = TSysVarSettingsVantor::GetInstance().ClubName();
        TFrameNotifyDashboard notes(nullptr, nullptr, {}, p, {});
        notes.resize(1366, 768);
        notes.show();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(120000));
        figures.Measure(notes, kBenchRows, {QStringLiteral("Description"), [](const TDBObject& a, const TDBObject& b) {
                    return DashboardList::CompareText(static_cast<const TNotifyDashboardView&>(a).Description(),
                                                      static_cast<const TNotifyDashboardView&>(b).Description()) < 0;
                }});
        TFramePendingDocumentDashboard documents(nullptr, nullptr, QStringLiteral("TCustom"), {});
        documents.resize(1366, 768);
        documents.show();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(120000));
        documents.ViewModel()->SetClub(-9999999, QStringLiteral("Todos"));
        figures.Measure(documents, kBenchRows, {QStringLiteral("DocumentNo"), [](const TDBObject& a, const TDBObject& b) {
                    return DashboardList::CompareText(static_cast<const TPendingDocumenView&>(a).DocumentNo(),
                                                      static_cast<const TPendingDocumenView&>(b).DocumentNo()) < 0;
                }});
    }
    figures.Print();
}

}  // namespace
