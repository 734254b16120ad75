// The message centre's members tab with 100,000 active members, against the
// stand-in server (in process, on loopback). Prints its figures and fails
// when one misses its goal; run by hand, not a CTest suite:
//   bench/message-centre-bench.sh [build-dir] [runs]
// - the tab's list of all clubs: a cold load (the server just started) and a
//   reload, asked to answered (goal 2 s) and answered to the first rows
//   painted (goal 300 ms), every active member listed;
// - every row ticked by the header box and handed to the sending panel
//   (goal 1 s); the GUI thread's longest hold over a run (goal 50 ms).

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
#include "BenchSeed.h"
#include "DataClientStandIn.h"

#include "DB.Schema.h"
#include "Frame.MessageCenter.Members.h"
#include "Frame.SearchParts.h"
#include "Frame.SendMailing.h"
#include "Grid.View.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Widgets.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlQuery>

namespace {

constexpr int kMcBenchRows = 100000;
constexpr qint64 kMcFirstId = 70000000;

// kMcBenchRows copies of a template member in each of its tables, the key
// and the code varied (one statement a table).
void McBenchCopy(TServerStore& aStore, const QStringList& aTables, qint64 aTemplate) {
    BenchSeed::Copy(aStore, aTables, aTemplate,
                    {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(kMcFirstId)},
                     {QStringLiteral("CustomCod"), QStringLiteral("'B' || (100000 + n.i)")},
                     {QStringLiteral("Name"), BenchSeed::PersonName(QStringLiteral("n.i"))},
                     {QStringLiteral("MemberStatusId"), QStringLiteral("1")},
                     {QStringLiteral("Guid"), QStringLiteral("'mc-bench-' || n.i")}},
                    kMcBenchRows);
}

class MessageCentreBench : public DCTest::TStandInFixture {};

TEST_F(MessageCentreBench, MembersTabOf100000) {
    const int runs = Bench::Runs("MESSAGE_CENTRE_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
    TSysVarSettingsVantor::GetInstance().SetEnableBrevo(true);
    // One load of the tab of all clubs: asked to answered, to the first rows painted (-1: none).
    auto load = [](TFrameMessageCenterMembers& aTab) -> std::pair<double, double> {
        QElapsedTimer clock;
        clock.start();
        int resets = 0;
        auto c = QObject::connect(aTab.ViewModel()->adsData(), &QAbstractItemModel::modelReset, &aTab, [&] { ++resets; });
        aTab.mtvFilter->btnResults()->click();
        const qint64 answered = BenchTurnUntil(clock, [&] { return resets > 1 && TTaskRunner::Outstanding() == 0; });
        QObject::disconnect(c);
        if (answered < 0) return {-1, -1};
        aTab.grdData->grab();
        return {double(answered) / 1e6, Bench::Ms(clock)};
    };
    auto open = [] {
        auto tab = std::make_unique<TFrameMessageCenterMembers>(nullptr, TFrameMessageCenterMembers::TFrameShortcut{}, std::function<void(int)>{});
        tab->resize(1366, 768);
        tab->show();
        EXPECT_TRUE(FrameworkTest::WaitForTasks(240000));
        tab->ViewModel()->SetClubEnumBinding(-9999999, QStringLiteral("Todos"));
        return tab;
    };
    int before = 0;
    {
        auto tab = open();
        load(*tab);
        before = tab->ViewModel()->RowCount();
    }
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        const qint64 member = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"Member\" WHERE \"MemberStatusId\" = 1 ORDER BY \"Id\" LIMIT 1"));
        QStringList tables;
        for (const char* t : {"Entity", "EntDoc", "Custom", "Member"}) {
            QSqlQuery q(st.Database());
            if (q.exec(QStringLiteral("SELECT 1 FROM \"%1\" WHERE \"Id\" = %2").arg(QLatin1String(t)).arg(member)) && q.next())
                tables << QLatin1String(t);
        }
        McBenchCopy(st, tables, member);
        st.Commit();
    });

    Bench::TReport report(QStringLiteral("Message centre: the members tab of 100,000 active members, %1 runs").arg(runs));
    report.Note(QStringLiteral("seed: %1 active members in %2 ms").arg(kMcBenchRows).arg(seed.elapsed()));
    const QString coldAnswer = QStringLiteral("members: cold load, asked to answered (query, transfer, decode, order)"),
                  coldPaint = QStringLiteral("members: cold load, answered to first rows painted"),
                  warmAnswer = QStringLiteral("members: reload, asked to answered (query, transfer, decode, order)"),
                  warmPaint = QStringLiteral("members: reload, answered to first rows painted"),
                  handed = QStringLiteral("members: every row ticked and handed to the panel"),
                  held = QStringLiteral("members: GUI thread's longest hold over a run");
    report.Goal(coldAnswer, 2000);
    report.Goal(coldPaint, 300);
    report.Goal(warmAnswer, 2000);
    report.Goal(warmPaint, 300);
    report.Goal(handed, 1000);
    report.Goal(held, 50, Bench::TOn::Worst);
    TBenchGuiHold hold;
    for (int run = 0; run < runs; ++run) {
        auto members = open();
        RestartServer();
        hold.Start();
        for (int n = 0; n < 2; ++n) {
            const auto [answered, painted] = load(*members);
            ASSERT_GE(answered, 0) << "no answer";
            report.Add(n == 0 ? coldAnswer : warmAnswer, answered);
            report.Add(n == 0 ? coldPaint : warmPaint, painted - answered);
            report.Count(QStringLiteral("members: rows of every load"), before + kMcBenchRows, members->ViewModel()->RowCount());
        }
        report.Time(handed, [&] {
            members->grdData->Header()->ToggleAll(0);
            members->btnSelected->click();
            members->lbiSendPush->click();
        });
        report.Add(held, hold.Stop());
        report.Count(QStringLiteral("members: rows ticked"), members->ViewModel()->RowCount(), members->ViewModel()->GetCountSelected());
        ASSERT_TRUE(FrameworkTest::WaitForTasks(240000));
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
