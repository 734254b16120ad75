// The cash desk with a day of 20,000 movements on the stand-in server (in
// process, on loopback): how long the day's summary takes to be answered,
// how long from the answer to the list filled and painted, and 50 tickets
// queued at once from 50 threads through the receipt printer's queue (a
// capturing printer): printed in the order queued, none lost. Prints its
// figures and fails when one misses its goal (the answer, cold after a
// restart of the server and again, 300 ms; the list 100 ms from the answer)
// or a ticket is lost or out of its order. Run by hand (not a CTest suite):
//   bench/cash-day.sh [build-dir] [runs]

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
#include "DataClientStandIn.h"

#include "DB.Client.AccCash.h"
#include "DB.Client.AccMov.h"
#include "Frame.CashMovements.h"
#include "Print.Base.h"
#include "Print.Queue.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.CashMovements.h"

#include <QElapsedTimer>
#include <QListView>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kMovements = 20000;
constexpr int kTickets = 50;

// Today's movements of the till, by the manager and the salesman, in the
// first three mechanisms.
void AddMovements(TVantorService& aService, qint64 aTill) {
    QSqlDatabase db = aService.Store().Database();
    QSqlQuery q(db);
    auto first = [&](const QString& aSql) {
        q.exec(aSql);
        return q.next() ? q.value(0).toLongLong() : 0;
    };
    const qint64 manager = first(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = 'gestor@demo.vantor'"));
    const qint64 sales = first(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = 'comercial@demo.vantor'"));
    const qint64 mech = first(QStringLiteral("SELECT min(\"Id\") FROM \"PayMech\""));
    const qint64 base = first(QStringLiteral("SELECT coalesce(max(\"Id\"), 0) FROM \"AccMov\"")) + 1;
    const qint64 day = TDateTime::Today().Ms();
    const QString sql = QStringLiteral(
                            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                            "INSERT INTO main.\"AccMov\" (\"Id\", \"Credit\", \"Debit\", \"Received\", \"AccMovTypeId\", \"Description\", "
                            "\"Movement\", \"RecVersion\", \"AccountId\", \"PayMechId\", \"PaymentId\", \"UserXId\") "
                            "SELECT %2 + i, CASE WHEN i % 4 IN (0, 2) THEN 1.25 + i % 50 ELSE 0 END, "
                            "CASE WHEN i % 4 IN (1, 3) THEN 0.5 + i % 7 ELSE 0 END, 0, i % 4, 'Movimento ' || i, "
                            "%3 + (i * 4000) % 86000000, %3, %4, %5 + i % 3, NULL, CASE WHEN i % 2 = 0 THEN %6 ELSE %7 END FROM n")
                            .arg(kMovements - 1)
                            .arg(base)
                            .arg(day)
                            .arg(aTill)
                            .arg(mech)
                            .arg(manager)
                            .arg(sales);
    db.transaction();
    QSqlQuery ins(db);
    if (!ins.exec(sql)) std::fprintf(stderr, "insert: %s\n", qPrintable(ins.lastError().text()));
    db.commit();
}

// A printer that keeps what it was sent.
struct TCaptured {
    std::mutex Mutex;
    std::vector<QByteArray> Jobs;
};

class TCapturePrinter : public iRawPrinter {
public:
    explicit TCapturePrinter(TCaptured& aOut) : FOut(aOut) {}
    QString Name() const override { return QStringLiteral("bench"); }
    bool StartDoc(const QString&) override {
        FBytes.clear();
        return true;
    }
    qint64 Write(const QByteArray& aBytes) override {
        FBytes += aBytes;
        return aBytes.size();
    }
    bool EndDoc() override {
        std::lock_guard lock(FOut.Mutex);
        FOut.Jobs.push_back(FBytes);
        return true;
    }
    QString ErrorString() const override { return {}; }

private:
    TCaptured& FOut;
    QByteArray FBytes;
};

class CashDayBench : public DCTest::TStandInFixture {};

TEST_F(CashDayBench, ADayOfTwentyThousandMovements) {
    FrameworkTest::UseDemoCompanyAndClub();
    const auto& s = TSysVarSettingsVantor::GetInstance();
    TDBClientAccCash tills;
    const TAccCash* till = tills.GetAccCash(s.CompanyId(), qint32(TSysConnection::GetInstance().UserXId()), s.ClubId());
    ASSERT_NE(till, nullptr);
    const qint64 tillId = till->Id();
    RunOnServer([tillId](TVantorService& aService) { AddMovements(aService, tillId); });

    const int runs = Bench::Runs("CASH_BENCH_RUNS");
    Bench::TReport report(QStringLiteral("Cash day: %1 movements today, 2 users, 3 mechanisms, 4 kinds; %2 runs").arg(kMovements).arg(runs));
    const QString cold = QStringLiteral("the day's summary answered, cold (the server just started): request to decoded extract"),
                  warm = QStringLiteral("the day's summary answered again: request to decoded extract"),
                  fills = QStringLiteral("the list filled and painted after the answer"),
                  loads = QStringLiteral("the panel's whole load, request to painted list");
    report.Goal(cold, 300);
    report.Goal(warm, 300);
    report.Goal(fills, 100);
    report.Goal(loads, 0);
    // The answer: the data client's call, request to decoded extract.
    for (int rep = 0; rep < runs; ++rep) {
        RestartServer();
        for (const QString& f : {cold, warm}) {
            const auto list = report.Time(f, [&] {
                return TDBClientAccMov().GetAccMovViewSummary(TDateTime::Today(), TDateTime::Today(), qint32(tillId), -9999999, 0, -9999999, 1);
            });
            report.Count(QStringLiteral("extracts of the day's summary"), 1, list ? list->Count() : -1);
        }
    }
    // From the answer to the list painted: the panel's own load, whose
    // done step fills the list, and the fill alone.
    TFrameCashMovements panel(nullptr, {}, {});
    panel.resize(1366, 768);
    panel.show();
    for (int rep = 0; rep < runs; ++rep) {
        bool done = false;
        QElapsedTimer t;
        t.start();
        panel.ViewModel()->LoadDay(TDateTime::Today(), QStringLiteral("Movimentos - "), [&](const QString&) { done = true; });
        ASSERT_GE(BenchTurnUntil(t, [&] { return done; }), 0);
        QPixmap shot(panel.lbCashMov->size());
        panel.lbCashMov->render(&shot);
        report.Add(loads, Bench::Ms(t));
        // The fill alone: the rows from the extract, the model reset and the paint.
        report.Time(fills, [&] {
            const TCashListFill f = FillCashList(panel.ViewModel()->AccMovViewList(), QStringLiteral("Caixa"), QStringLiteral("Movimentos - "),
                                                 QStringLiteral("EUR"));
            panel.ViewModel()->ListModel()->SetRows(f.Rows);
            panel.lbCashMov->render(&shot);
        });
    }

    // 50 tickets from 50 threads through the one queue.
    TCaptured captured;
    TReceiptPrintQueue::Instance().SetOpener([&captured](const QString&) { return std::make_unique<TCapturePrinter>(captured); });
    std::vector<int> queuedOrder;
    std::mutex orderMutex;
    std::vector<std::thread> threads;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kTickets; ++i) {
        threads.emplace_back([i, &queuedOrder, &orderMutex] {
            // One after another into the queue, every job slower than the gap.
            std::this_thread::sleep_for(std::chrono::milliseconds(2 * i));
            {
                std::lock_guard lock(orderMutex);
                queuedOrder.push_back(i);
            }
            TReceiptPrintQueue::Instance().Run(QStringLiteral("Default"), [i](iRawPrinter& aPrinter) {
                TPrintBase base;
                base.InitializeDocumentPrint(QStringLiteral("Ticket"), aPrinter);
                base.Header(QStringLiteral("Ginásio Demo"), aPrinter);
                base.CommandPrint(QStringLiteral("TALAO %1\r\n").arg(i, 3, 10, QLatin1Char('0')), aPrinter);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                base.Footer(QStringLiteral("gestor"), TDateTime::Now(), 24, 24, aPrinter);
                base.CloseDocumentPrint(QStringLiteral("Ticket"), aPrinter);
            });
        });
    }
    for (std::thread& th : threads) th.join();
    const double queueMs = double(t.nsecsElapsed()) / 1e6;
    TReceiptPrintQueue::Instance().ResetOpener();
    int inOrder = 0;
    for (std::size_t k = 0; k < captured.Jobs.size() && k < queuedOrder.size(); ++k)
        if (captured.Jobs[k].contains(QStringLiteral("TALAO %1").arg(queuedOrder[k], 3, 10, QLatin1Char('0')).toLatin1())) ++inOrder;
    report.Note(QStringLiteral("%1 tickets queued from %1 threads in %2 ms").arg(kTickets).arg(queueMs, 0, 'f', 0));
    report.Count(QStringLiteral("tickets printed"), kTickets, qint64(captured.Jobs.size()));
    report.Count(QStringLiteral("tickets printed in the order queued"), kTickets, inOrder);
    EXPECT_TRUE(report.Finish());
}

}  // namespace
