// The message centre's members tab with 100,000 active members, against the
// stand-in server (in process, on loopback). Prints figures; run by hand,
// not a CTest suite:
//   bench/message-centre-bench.sh [build-dir] [runs]
// - the stand-in's answer to the tab's query (goal 2 s);
// - from the answer to the first rows painted (goal 300 ms);
// - every row ticked by the header box and handed to the sending panel
//   (goal 1 s).

#include "../ui/framework/FrameworkTestUtil.h"
#include "BenchGuiHold.h"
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

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kMcBenchRows = 100000;
constexpr qint64 kMcFirstId = 70000000;

double McBenchMedian(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void McBenchPrint(const char* aWhat, const std::vector<double>& aMs, double aGoal) {
    const double worst = aMs.empty() ? 0 : *std::max_element(aMs.begin(), aMs.end());
    std::printf("%-52s median %7.1f ms  worst %7.1f ms  (goal %.0f ms, %zu runs)\n", aWhat, McBenchMedian(aMs), worst, aGoal, aMs.size());
}

// kMcBenchRows copies of a template member in each of its tables, the key
// and the code varied (one statement a table).
void McBenchCopy(TServerStore& aStore, const QStringList& aTables, qint64 aTemplate) {
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) ").arg(kMcBenchRows);
    for (const QString& table : aTables) {
        QStringList columns, values;
        QSqlQuery& info = aStore.Run(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table), {});
        while (info.next()) {
            const QString c = info.value(1).toString();
            columns << QStringLiteral("\"%1\"").arg(c);
            if (c == QLatin1String("Id")) values << QStringLiteral("%1 + n.i").arg(kMcFirstId);
            else if (c == QLatin1String("CustomCod")) values << QStringLiteral("'B' || (100000 + n.i)");
            else if (c == QLatin1String("Name")) values << QStringLiteral("'Cliente ' || n.i");
            else if (c == QLatin1String("MemberStatusId")) values << QStringLiteral("1");
            else if (c == QLatin1String("Guid")) values << QStringLiteral("'mc-bench-' || n.i");
            else values << QStringLiteral("t.\"%1\"").arg(c);
        }
        info.finish();
        aStore.Run(QStringLiteral("INSERT INTO \"%1\" (%2) %3 SELECT %4 FROM n, \"%1\" t WHERE t.\"Id\" = ?")
                       .arg(table, columns.join(QLatin1Char(',')), numbers, values.join(QLatin1Char(','))),
                   {aTemplate})
            .finish();
    }
}

class MessageCentreBench : public DCTest::TStandInFixture {};

TEST_F(MessageCentreBench, MembersTabOf100000) {
    const int runs = qMax(1, qEnvironmentVariableIntValue("MESSAGE_CENTRE_BENCH_RUNS"));
    FrameworkTest::UseDemoCompanyAndClub();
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
    std::printf("seed: %d active members in %.0f ms\n", kMcBenchRows, double(seed.elapsed()));
    TSysVarSettingsVantor::GetInstance().SetEnableBrevo(true);

    std::vector<double> answers, painted, handed, held;
    TBenchGuiHold hold;
    for (int run = 0; run < runs; ++run) {
        TFrameMessageCenterMembers members(nullptr, {}, {});
        members.resize(1366, 768);
        members.show();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(240000));
        members.ViewModel()->SetClubEnumBinding(-9999999, QStringLiteral("Todos"));
        QElapsedTimer clock;
        clock.start();
        hold.Start();
        int resets = 0;
        auto c = QObject::connect(members.ViewModel()->adsData(), &QAbstractItemModel::modelReset, &members, [&] { ++resets; });
        members.mtvFilter->btnResults()->click();
        const qint64 answered = BenchTurnUntil(clock, [&] { return resets > 1 && TTaskRunner::Outstanding() == 0; });
        ASSERT_GE(answered, 0) << "no answer";
        members.grdData->grab();
        const qint64 paintedAt = clock.nsecsElapsed();
        QObject::disconnect(c);
        EXPECT_GE(members.ViewModel()->RowCount(), kMcBenchRows);
        answers.push_back(double(answered) / 1e6);
        painted.push_back(double(paintedAt - answered) / 1e6);
        QElapsedTimer h;
        h.start();
        members.grdData->Header()->ToggleAll(0);
        members.btnSelected->click();
        members.lbiSendPush->click();
        handed.push_back(double(h.nsecsElapsed()) / 1e6);
        held.push_back(hold.Stop());
        EXPECT_EQ(members.ViewModel()->GetCountSelected(), members.ViewModel()->RowCount());
        ASSERT_TRUE(FrameworkTest::WaitForTasks(240000));
    }
    McBenchPrint("asked to answered (query, transfer, decode, order)", answers, 2000);
    McBenchPrint("answered to first rows painted", painted, 300);
    McBenchPrint("every row ticked and handed to the panel", handed, 1000);
    McBenchPrint("GUI thread held at most", held, 50);
}

}  // namespace
