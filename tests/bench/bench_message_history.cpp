// The SMS list of the message history with 100,000 SMS in one month to
// 20,000 members, against the stand-in server (in process, on loopback).
// Prints its figures and fails when one misses its goal; run by hand, not a
// CTest suite:
//   bench/message-history-bench.sh [build-dir] [runs]
// - the month: a cold load (a new frame, the server just started) and a
//   reload, asked to answered (goal 1 s) and answered to the first rows
//   painted (goal 200 ms), every SMS listed;
// - the recipient filter applied to every row (goal 100 ms); the GUI
//   thread's longest hold over a run (goal 50 ms).

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
#include "BenchSeed.h"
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

namespace {

constexpr int kMhBenchRows = 100000;
constexpr qint64 kMhFirstId = 80000000;
constexpr int kMhMembers = 20000;

class MessageHistoryBench : public DCTest::TStandInFixture {};

TEST_F(MessageHistoryBench, SmsOfAMonthOf100000) {
    const int runs = Bench::Runs("MESSAGE_HISTORY_BENCH_RUNS");
    FrameworkTest::UseDemoCompanyAndClub();
    const TDateTime first = TDateTime::EncodeDateTime(2030, 3, 1);
    QElapsedTimer seed;
    seed.start();
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        const BenchSeed::TMembers m = BenchSeed::Members(st, kMhMembers, BenchSeed::kFirstId, TDateTime::Now().Ms());
        const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) ").arg(kMhBenchRows);
        // Spread over the month's 31 days, to the members, a few of them often.
        st.Run(numbers + QStringLiteral("INSERT INTO main.\"Mailing\" (\"Id\", \"SendIn\", \"SendUntil\", \"SentIn\", \"MailingStatusId\", \"RecVersion\", "
                                        "\"EntityId\", \"UserXId\", \"ClubId\") SELECT %1 + n.i, ? + (n.i * 26784) , NULL, NULL, n.i % 7, ?, %2, NULL, NULL FROM n")
                             .arg(kMhFirstId)
                             .arg(m.KeyOf(BenchSeed::Skewed(QStringLiteral("n.i"), kMhMembers))),
               {first.Ms(), first.Ms()})
            .finish();
        st.Run(numbers + QStringLiteral("INSERT INTO main.\"Sms\" (\"Id\", \"SmsMessage\", \"SmsMessage2\", \"CellPhone\", \"CellPhone2\", \"ReturnMessage\", \"EventId\") "
                                        "SELECT %1 + n.i, 'x', 'Mensagem ' || n.i, '9', '91' || (1000000 + n.i), NULL, NULL FROM n")
                             .arg(kMhFirstId))
            .finish();
        st.Commit();
    });

    Bench::TReport report(QStringLiteral("Message history: a month of 100,000 SMS, %1 runs").arg(runs));
    report.Note(QStringLiteral("seed: %1 SMS to %2 members in %3 ms").arg(kMhBenchRows).arg(kMhMembers).arg(seed.elapsed()));
    const QString coldAnswer = QStringLiteral("SMS: cold load, asked to answered (query, transfer, decode)"),
                  coldPaint = QStringLiteral("SMS: cold load, answered to first rows painted"),
                  warmAnswer = QStringLiteral("SMS: reload, asked to answered (query, transfer, decode)"),
                  warmPaint = QStringLiteral("SMS: reload, answered to first rows painted"),
                  filtered = QStringLiteral("SMS: the recipient filter over every row"), held = QStringLiteral("SMS: GUI thread's longest hold over a run");
    report.Goal(coldAnswer, 1000);
    report.Goal(coldPaint, 200);
    report.Goal(warmAnswer, 1000);
    report.Goal(warmPaint, 200);
    report.Goal(filtered, 100);
    report.Goal(held, 50, Bench::TOn::Worst);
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
        RestartServer();
        hold.Start();
        for (int n = 0; n < 2; ++n) {
            QElapsedTimer clock;
            clock.start();
            int resets = 0;
            auto c = QObject::connect(list.ViewModel()->Model(), &QAbstractItemModel::modelReset, &list, [&] { ++resets; });
            list.mtvFilter->btnResults()->click();
            const qint64 answered = BenchTurnUntil(clock, [&] { return resets > 0 && TTaskRunner::Outstanding() == 0; });
            QObject::disconnect(c);
            ASSERT_GE(answered, 0) << "no answer";
            list.grdData->grab();
            report.Add(n == 0 ? coldAnswer : warmAnswer, double(answered) / 1e6);
            report.Add(n == 0 ? coldPaint : warmPaint, Bench::Ms(clock) - double(answered) / 1e6);
            report.Count(QStringLiteral("SMS: of every load"), kMhBenchRows, list.ViewModel()->GetCountSMS());
        }
        report.Time(filtered, [&] { list.ViewModel()->ApplyFilterDescription(QStringLiteral("91%99")); });
        report.Add(held, hold.Stop());
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
