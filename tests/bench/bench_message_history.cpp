// The SMS list of the message history with 100,000 SMS in one month,
// against the stand-in server (in process, on loopback). Prints figures; run
// by hand, not a CTest suite:
//   bench/message-history-bench.sh [build-dir] [runs]
// - the stand-in's answer to the month (goal 1 s);
// - from the answer to the first rows painted (goal 200 ms);
// - the recipient filter applied to every row (goal 100 ms).

#include "../ui/framework/FrameworkTestUtil.h"
#include "BenchGuiHold.h"
#include "DataClientStandIn.h"

#include "Frame.SMS.Search.h"
#include "Frame.SearchParts.h"
#include "Grid.View.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.TaskRunner.h"
#include "Ui.Widgets.h"
#include "ViewModel.SMS.Search.h"

#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kMhBenchRows = 100000;
constexpr qint64 kMhFirstId = 80000000;

double MhBenchMedian(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void MhBenchPrint(const char* aWhat, const std::vector<double>& aMs, double aGoal) {
    const double worst = aMs.empty() ? 0 : *std::max_element(aMs.begin(), aMs.end());
    std::printf("%-52s median %7.1f ms  worst %7.1f ms  (goal %.0f ms, %zu runs)\n", aWhat, MhBenchMedian(aMs), worst, aGoal, aMs.size());
}

class MessageHistoryBench : public DCTest::TStandInFixture {};

TEST_F(MessageHistoryBench, SmsOfAMonthOf100000) {
    const int runs = qMax(1, qEnvironmentVariableIntValue("MESSAGE_HISTORY_BENCH_RUNS"));
    FrameworkTest::UseDemoCompanyAndClub();
    const TDateTime first = TDateTime::EncodeDateTime(2030, 3, 1);
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        const qint64 member = ServerKit::FirstKey(st, QStringLiteral("SELECT MIN(\"Id\") FROM \"Member\""));
        const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) ").arg(kMhBenchRows);
        // Spread over the month's 31 days, to the demo's members in turn.
        st.Run(numbers + QStringLiteral("INSERT INTO \"Mailing\" (\"Id\", \"SendIn\", \"SendUntil\", \"SentIn\", \"MailingStatusId\", \"RecVersion\", "
                                        "\"EntityId\", \"UserXId\", \"ClubId\") SELECT %1 + n.i, ? + (n.i * 26784) , NULL, NULL, n.i % 7, ?, ?, NULL, NULL FROM n")
                             .arg(kMhFirstId),
               {first.Ms(), first.Ms(), member})
            .finish();
        st.Run(numbers + QStringLiteral("INSERT INTO \"Sms\" (\"Id\", \"SmsMessage\", \"SmsMessage2\", \"CellPhone\", \"CellPhone2\", \"ReturnMessage\", \"EventId\") "
                                        "SELECT %1 + n.i, 'x', 'Mensagem ' || n.i, '9', '91' || (1000000 + n.i), NULL, NULL FROM n")
                             .arg(kMhFirstId))
            .finish();
        st.Commit();
    });
    std::printf("seed: %d SMS in %.0f ms\n", kMhBenchRows, double(seed.elapsed()));

    std::vector<double> answers, painted, filtered, held;
    TBenchGuiHold hold;
    for (int run = 0; run < runs; ++run) {
        TFrameFilterParams p;
        p.StartDate = first;
        p.EndDate = first.AddDays(30);
        p.ClubId = -9999999;
        p.EntityId = -9999999;
        TFrameSMSSearch list(nullptr, nullptr, p, false);
        list.resize(1366, 768);
        list.show();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(240000));
        QElapsedTimer clock;
        clock.start();
        hold.Start();
        int resets = 0;
        auto c = QObject::connect(list.ViewModel()->Model(), &QAbstractItemModel::modelReset, &list, [&] { ++resets; });
        list.mtvFilter->btnResults()->click();
        const qint64 answered = BenchTurnUntil(clock, [&] { return resets > 0 && TTaskRunner::Outstanding() == 0; });
        ASSERT_GE(answered, 0) << "no answer";
        list.grdData->grab();
        const qint64 paintedAt = clock.nsecsElapsed();
        QObject::disconnect(c);
        EXPECT_GE(list.ViewModel()->GetCountSMS(), kMhBenchRows);
        answers.push_back(double(answered) / 1e6);
        painted.push_back(double(paintedAt - answered) / 1e6);
        QElapsedTimer f;
        f.start();
        list.ViewModel()->ApplyFilterDescription(QStringLiteral("91%99"));
        filtered.push_back(double(f.nsecsElapsed()) / 1e6);
        held.push_back(hold.Stop());
    }
    MhBenchPrint("asked to answered (query, transfer, decode)", answers, 1000);
    MhBenchPrint("answered to first rows painted", painted, 200);
    MhBenchPrint("recipient filter over every row", filtered, 100);
    MhBenchPrint("GUI thread held at most", held, 50);
}

}  // namespace
