// The receipt printer's queue: jobs from many threads reach the printer one
// at a time, whole and in the order queued; a failing job neither blocks
// the ones after it nor is reported as printed.

#include "Print.Queue.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// What all printers of one test write to. Mutex guards Bytes and Opened; the two atomics are used
// without it.
struct TPaper {
    std::mutex Mutex;
    QByteArray Bytes;
    QStringList Opened;
    std::atomic<int> OpenJobs{0};
    std::atomic<bool> Overlapped{false};
};

class TQueuePrinter : public iRawPrinter {
public:
    TQueuePrinter(TPaper& aPaper, QString aName) : FPaper(aPaper), FName(std::move(aName)) {}
    QString Name() const override { return FName; }
    bool StartDoc(const QString&) override {
        // fetch_add returns the count before the increment. If a second job starts before the
        // first EndDoc it gets 1, and Overlapped then stays true for the rest of the test.
        if (FPaper.OpenJobs.fetch_add(1) != 0) FPaper.Overlapped = true;
        return true;
    }
    qint64 Write(const QByteArray& aBytes) override {
        // Locks a single write, not the whole job: the array stays intact under concurrent calls,
        // yet mixed jobs would still show.
        std::lock_guard lock(FPaper.Mutex);
        FPaper.Bytes += aBytes;
        return aBytes.size();
    }
    bool EndDoc() override {
        FPaper.OpenJobs.fetch_sub(1);
        return true;
    }
    QString ErrorString() const override { return {}; }

private:
    TPaper& FPaper;
    QString FName;
};

class PrintQueue : public ::testing::Test {
protected:
    void SetUp() override {
        TReceiptPrintQueue::Instance().SetOpener([this](const QString& aName) -> std::unique_ptr<iRawPrinter> {
            {
                std::lock_guard lock(Paper.Mutex);
                Paper.Opened << aName;
            }
            // The name is recorded first, so a printer that cannot be opened still appears in
            // Opened. The null makes Run throw EPrintError.
            if (aName == QLatin1String("Avariada")) return nullptr;
            return std::make_unique<TQueuePrinter>(Paper, aName);
        });
    }
    // The opener captures this fixture while the queue is a shared instance, so it must be dropped
    // before the fixture is destroyed.
    void TearDown() override { TReceiptPrintQueue::Instance().ResetOpener(); }

    static void Ticket(iRawPrinter& aPrinter, int aNumber) {
        aPrinter.StartDoc(QStringLiteral("Talão"));
        // Written in pieces with a yield between them: a queue that let two
        // jobs run at once would interleave them.
        const QByteArray text = QByteArray::number(aNumber).rightJustified(3, '0');
        for (char c : text) {
            aPrinter.Write(QByteArray(1, c));
            std::this_thread::yield();
        }
        aPrinter.Write("|");
        aPrinter.EndDoc();
    }

    TPaper Paper;
};

TEST_F(PrintQueue, JobsFromOneThreadPrintWholeAndInOrder) {
    for (int i = 0; i < 50; ++i)
        TReceiptPrintQueue::Instance().Run(QStringLiteral("Talões"), [i](iRawPrinter& p) { Ticket(p, i); });
    QByteArray expected;
    for (int i = 0; i < 50; ++i) expected += QByteArray::number(i).rightJustified(3, '0') + '|';
    // Read without the lock, which relies on Run returning only once its job has ended.
    EXPECT_EQ(Paper.Bytes, expected);
    EXPECT_FALSE(Paper.Overlapped);
}

TEST_F(PrintQueue, ConcurrentJobsNeverMixAndNoneIsLost) {
    std::vector<std::thread> threads;
    for (int i = 0; i < 50; ++i)
        threads.emplace_back([i] {
            TReceiptPrintQueue::Instance().Run(QStringLiteral("Talões"), [i](iRawPrinter& p) { Ticket(p, i); });
        });
    // All threads must finish before Paper is read. Their order is not fixed, so the test counts
    // distinct tickets instead of comparing a sequence.
    for (auto& t : threads) t.join();
    EXPECT_FALSE(Paper.Overlapped);
    const QList<QByteArray> tickets = Paper.Bytes.split('|');
    ASSERT_EQ(tickets.size(), 51); // the last piece after the final bar is empty
    // Leaves out the empty last piece, which would make 51. Fifty pieces with fifty distinct
    // values means none was lost or printed twice.
    QSet<QByteArray> seen(tickets.begin(), tickets.end() - 1);
    EXPECT_EQ(seen.size(), 50);
}

TEST_F(PrintQueue, AFailingJobIsReportedAndTheNextStillPrints) {
    EXPECT_THROW(TReceiptPrintQueue::Instance().Run(QStringLiteral("Avariada"), [](iRawPrinter&) {}), EPrintError);
    // An exception thrown inside the job reaches the caller of Run.
    EXPECT_THROW(TReceiptPrintQueue::Instance().Run(QStringLiteral("Talões"),
                                                    [](iRawPrinter&) { throw EPrintError(QStringLiteral("sem papel")); }),
                 EPrintError);
    TReceiptPrintQueue::Instance().Run(QStringLiteral("Talões"), [](iRawPrinter& p) { Ticket(p, 7); });
    EXPECT_EQ(Paper.Bytes, QByteArray("007|"));
    // Each Run opens its printer anew, also after a failure, so "Talões" appears twice.
    EXPECT_EQ(Paper.Opened, (QStringList{"Avariada", "Talões", "Talões"}));
}

} // namespace
