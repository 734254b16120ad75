// The cash desk with a day of 20,000 movements on the stand-in server (in
// process, on loopback): how long the day's summary takes to be answered,
// how long from the answer to the list filled and painted, and 50 tickets
// queued at once from 50 threads through the receipt printer's queue (a
// capturing printer): printed in the order queued, none lost. Prints the
// figures; the goals are 300 ms for the answer and 100 ms for the list.
// Run by hand (not a CTest suite):
//   bench/cash-day.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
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

#include <algorithm>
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
                            "INSERT INTO \"AccMov\" (\"Id\", \"Credit\", \"Debit\", \"Received\", \"AccMovTypeId\", \"Description\", "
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

double Median(std::vector<double> aTimes) {
    std::sort(aTimes.begin(), aTimes.end());
    return aTimes[aTimes.size() / 2];
}

class CashDayBench : public DCTest::TStandInFixture {};

TEST_F(CashDayBench, ADayOfTwentyThousandMovements) {
    FrameworkTest::UseDemoCompanyAndClub();
    const auto& s = TSysVarSettingsVantor::GetInstance();
    TDBClientAccCash tills;
    const TAccCash* till = tills.GetAccCash(s.CompanyId(), qint32(TSysConnection::GetInstance().UserXId()), s.ClubId());
    ASSERT_NE(till, nullptr);
    const qint64 tillId = till->Id();
    RunOnServer([tillId](TVantorService& aService) { AddMovements(aService, tillId); });

    std::printf("cash day: %d movements today, 2 users, 3 mechanisms, 4 kinds\n", kMovements);
    // The answer: the data client's call, request to decoded extract.
    std::vector<double> answers;
    for (int rep = 0; rep < 7; ++rep) {
        TDBClientAccMov client;
        QElapsedTimer t;
        t.start();
        const auto list = client.GetAccMovViewSummary(TDateTime::Today(), TDateTime::Today(), qint32(tillId), -9999999, 0, -9999999, 1);
        answers.push_back(double(t.nsecsElapsed()) / 1e6);
        ASSERT_TRUE(list && list->Count() == 1);
    }
    // From the answer to the list painted: the panel's own load, whose
    // done step fills the list; its time less the answer's.
    TFrameCashMovements panel(nullptr, {}, {});
    panel.resize(1366, 768);
    panel.show();
    std::vector<double> fills;
    std::vector<double> loads;
    for (int rep = 0; rep < 7; ++rep) {
        bool done = false;
        QElapsedTimer t;
        t.start();
        panel.ViewModel()->LoadDay(TDateTime::Today(), QStringLiteral("Movimentos - "), [&](const QString&) { done = true; });
        while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const double loaded = double(t.nsecsElapsed()) / 1e6;
        QElapsedTimer paint;
        paint.start();
        QPixmap shot(panel.lbCashMov->size());
        panel.lbCashMov->render(&shot);
        loads.push_back(loaded + double(paint.nsecsElapsed()) / 1e6);
        // The fill alone: the rows from the extract, the model reset and the paint.
        QElapsedTimer fill;
        fill.start();
        const TCashListFill f = FillCashList(panel.ViewModel()->AccMovViewList(), QStringLiteral("Caixa"), QStringLiteral("Movimentos - "),
                                             QStringLiteral("EUR"));
        panel.ViewModel()->ListModel()->SetRows(f.Rows);
        panel.lbCashMov->render(&shot);
        fills.push_back(double(fill.nsecsElapsed()) / 1e6);
    }
    std::printf("  summary answered (request to decoded extract): median %.1f ms, worst %.1f ms (goal 300)\n", Median(answers),
                *std::max_element(answers.begin(), answers.end()));
    std::printf("  list filled and painted after the answer: median %.2f ms, worst %.2f ms (goal 100)\n", Median(fills),
                *std::max_element(fills.begin(), fills.end()));
    std::printf("  the panel's whole load, request to painted list: median %.1f ms\n", Median(loads));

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
    std::printf("  %d tickets queued from %d threads: %zu printed, %d in the order queued, %.0f ms in all\n", kTickets, kTickets,
                captured.Jobs.size(), inOrder, queueMs);
    EXPECT_EQ(int(captured.Jobs.size()), kTickets);
    EXPECT_EQ(inOrder, kTickets);
    std::fflush(stdout);
}

}  // namespace
