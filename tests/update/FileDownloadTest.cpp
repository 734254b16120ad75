// The ranged download against a loopback update server, with its misbehaviours.

#include "FakeUpdateServer.h"
#include "FileDownload.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Misbehaviour = FakeUpdateServer::TMisbehaviour;

struct Progress {
    qint64 max;
    qint64 position;
    QString text;
};

struct DownloadRun {
    std::optional<TDownloadResult> result;
    QString error;
    QList<Progress> calls;
    bool allowClose = false;
    QString path;
};

struct Options {
    int segments = 1;
    bool closing = false;
    // Called with every progress report; may set the cancel flag.
    std::function<void(const Progress&, std::atomic_bool& cancel)> onProgress;
};

DownloadRun download(const QString& aFolder, const QString& aUrl, const Options& aOptions = {}) {
    DownloadRun run;
    QMutex mutex;
    std::atomic_bool cancel{false}, closing{aOptions.closing}, allow{false};
    TFileDownload d(
        [&](qint64 max, qint64 pos, const QString& text) {
            const Progress p{max, pos, text};
            {
                QMutexLocker lock(&mutex);
                run.calls.append(p);
            }
            if (aOptions.onProgress) aOptions.onProgress(p, cancel);
        },
        cancel);
    d.SetSegmentCount(aOptions.segments);
    TUpdateHttpTimeouts t;
    t.ConnectMs = 2000;
    t.TotalMs = 5000;
    t.LowSpeedSeconds = 5;
    d.SetTimeouts(t);
    try {
        run.result = d.StartDownload(aFolder, "setup.bin", aUrl, closing, allow, cancel);
    } catch (const ESysError& e) {
        run.error = e.Message();
    }
    run.allowClose = allow;
    run.path = QDir(aFolder).filePath("setup.bin");
    return run;
}

QByteArray payload(int aSize) {
    QByteArray b;
    for (int i = 0; i < aSize; ++i) b.append(char('A' + (i * 7) % 26));
    return b;
}

TEST(FileDownload, RangeCheckThenSizeThenOneRangedGetForTheWholeFile) {
    FakeUpdateServer server;
    server.SetFile("/files/setup.bin", "0123456789");
    const QString folder = TestSupport::MakeTempDir("dl") + "/sub/folder";  // missing parents are made
    const QString url = server.BaseUrl() + "/files/setup.bin";
    const DownloadRun run = download(folder, url);

    ASSERT_TRUE(run.result) << run.error.toStdString();
    EXPECT_EQ(*run.result, TDownloadResult::Completed);
    EXPECT_TRUE(run.allowClose);
    EXPECT_EQ(TestSupport::ReadFileBytes(run.path), "0123456789");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].Method, "HEAD");
    EXPECT_EQ(requests[0].Range, "bytes=0-1");
    EXPECT_EQ(requests[1].Method, "HEAD");
    EXPECT_EQ(requests[1].Range, "");
    EXPECT_EQ(requests[2].Method, "GET");
    EXPECT_EQ(requests[2].Range, "bytes=0-9");  // inclusive end: the last byte, not one past it
    for (const auto& r : requests) EXPECT_EQ(r.Path, "/files/setup.bin");

    ASSERT_FALSE(run.calls.isEmpty());
    EXPECT_EQ(run.calls.first().text,
              "File location = " + QDir::toNativeSeparators(run.path) + "  Downloading " + url + " ...");
    EXPECT_TRUE(std::any_of(run.calls.begin(), run.calls.end(), [](const Progress& p) { return p.max == 10; }));
    const auto speed = std::find_if(run.calls.begin(), run.calls.end(),
                                    [](const Progress& p) { return p.text.endsWith(" KB/s"); });
    ASSERT_NE(speed, run.calls.end());
    EXPECT_EQ(speed->position, 10);
    EXPECT_TRUE(QRegularExpression("^\\d+ KB/s$").match(speed->text).hasMatch()) << speed->text.toStdString();
    EXPECT_EQ(run.calls.last().text, "");
    EXPECT_EQ(run.calls.last().max, 0);
}

TEST(FileDownload, SegmentsCoverTheFileExactly) {
    EXPECT_EQ(TFileDownload::SegmentRange(10, 1, 0), std::make_pair(qint64(0), qint64(9)));
    EXPECT_EQ(TFileDownload::SegmentRange(10, 3, 0), std::make_pair(qint64(0), qint64(2)));
    EXPECT_EQ(TFileDownload::SegmentRange(10, 3, 1), std::make_pair(qint64(3), qint64(5)));
    EXPECT_EQ(TFileDownload::SegmentRange(10, 3, 2), std::make_pair(qint64(6), qint64(9)));

    FakeUpdateServer server;
    const struct {
        int size;
        int segments;
    } cases[] = {{10, 3}, {1000, 4}, {3, 5}, {100003, 7}};
    for (const auto& c : cases) {
        const QByteArray body = payload(c.size);
        server.SetFile("/f.bin", body);
        server.ClearRequests();
        Options o;
        o.segments = c.segments;
        const DownloadRun run = download(TestSupport::MakeTempDir("seg"), server.BaseUrl() + "/f.bin", o);
        ASSERT_TRUE(run.result) << run.error.toStdString();
        EXPECT_EQ(*run.result, TDownloadResult::Completed);
        EXPECT_EQ(TestSupport::ReadFileBytes(run.path), body) << c.size << "/" << c.segments;
        // The ranged GETs, in order, join up without gap or overlap.
        QList<std::pair<qint64, qint64>> ranges;
        for (const auto& r : server.Requests()) {
            if (r.Method != "GET") continue;
            const auto m = QRegularExpression("^bytes=(\\d+)-(\\d+)$").match(QString::fromLatin1(r.Range));
            ASSERT_TRUE(m.hasMatch()) << r.Range.toStdString();
            ranges.append({m.captured(1).toLongLong(), m.captured(2).toLongLong()});
        }
        std::sort(ranges.begin(), ranges.end());
        qint64 next = 0;
        for (const auto& r : ranges) {
            EXPECT_EQ(r.first, next);
            next = r.second + 1;
        }
        EXPECT_EQ(next, c.size);
        // The progress ends at the whole size, summed over the segments.
        qint64 last = 0;
        for (const auto& p : run.calls) last = std::max(last, p.position);
        EXPECT_EQ(last, c.size);
    }
}

TEST(FileDownload, ServerWithoutRangesDownloadsNothing) {
    FakeUpdateServer server;
    server.SetFile("/f.bin", "0123456789", Misbehaviour::NoRanges);
    const DownloadRun run = download(TestSupport::MakeTempDir("noranges"), server.BaseUrl() + "/f.bin");
    ASSERT_TRUE(run.result) << run.error.toStdString();
    EXPECT_EQ(*run.result, TDownloadResult::NoRangeSupport);
    EXPECT_TRUE(run.allowClose);
    EXPECT_FALSE(QFile::exists(run.path));
    EXPECT_EQ(run.calls.last().text, "Server has NOT resume download feature");
    for (const auto& r : server.Requests()) EXPECT_EQ(r.Method, "HEAD");
}

// Every answer that is not exactly the range asked for fails the download,
// and no byte of it lands in the file.
TEST(FileDownload, WrongAnswersFailTheDownload) {
    const struct {
        const char* name;
        Misbehaviour misbehaviour;
        bool served;
    } cases[] = {
        {"cut body", Misbehaviour::ShortBody, true},
        {"error page on GET", Misbehaviour::ErrorOnGet, true},
        {"whole file instead of the range", Misbehaviour::IgnoreRangeOnGet, true},
        {"no Content-Length", Misbehaviour::NoContentLength, true},
        {"404", Misbehaviour::None, false},
    };
    FakeUpdateServer server;
    const QByteArray body = payload(4000);
    for (const auto& c : cases) {
        if (c.served) server.SetFile("/f.bin", body, c.misbehaviour);
        else server.Remove("/f.bin");
        const DownloadRun run = download(TestSupport::MakeTempDir("bad"), server.BaseUrl() + "/f.bin");
        EXPECT_FALSE(run.result) << c.name;
        EXPECT_FALSE(run.error.isEmpty()) << c.name;
        EXPECT_TRUE(run.allowClose) << c.name;
        const QByteArray got = TestSupport::ReadFileBytes(run.path);
        EXPECT_NE(got, body) << c.name;
        EXPECT_FALSE(got.contains("<html>")) << c.name;
    }
}

TEST(FileDownload, CancelStopsTheTransferAndKeepsTheFileAtFullLength) {
    FakeUpdateServer server;
    const QByteArray body = payload(40000);
    server.SetFile("/f.bin", body, Misbehaviour::Slow);
    server.SetSlow(500, 10);  // about 0.8 s for the whole body
    Options o;
    o.onProgress = [](const Progress& p, std::atomic_bool& cancel) {
        if (p.position >= 2000) cancel = true;
    };
    const DownloadRun run = download(TestSupport::MakeTempDir("cancel"), server.BaseUrl() + "/f.bin", o);
    ASSERT_TRUE(run.result) << run.error.toStdString();
    EXPECT_EQ(*run.result, TDownloadResult::Cancelled);
    EXPECT_TRUE(run.allowClose);
    const QByteArray got = TestSupport::ReadFileBytes(run.path);
    ASSERT_EQ(got.size(), body.size());
    qint64 received = 0;
    while (received < got.size() && got[received] == body[received]) ++received;
    EXPECT_GE(received, 2000);
    EXPECT_LT(received, body.size());
    EXPECT_EQ(got.mid(received).count('\0'), got.size() - received);  // the rest is zero-filled
}

TEST(FileDownload, ClosingBeforeTheSegmentsStartFetchesNothing) {
    FakeUpdateServer server;
    server.SetFile("/f.bin", "0123456789");
    Options o;
    o.closing = true;
    const DownloadRun run = download(TestSupport::MakeTempDir("closing"), server.BaseUrl() + "/f.bin", o);
    ASSERT_TRUE(run.result) << run.error.toStdString();
    EXPECT_EQ(*run.result, TDownloadResult::Closed);
    EXPECT_TRUE(run.allowClose);
    for (const auto& r : server.Requests()) EXPECT_EQ(r.Method, "HEAD");
}

TEST(FileDownload, AFolderThatCannotBeMadeIsAnErrorAndTheWindowMayStillClose) {
    const QString blocker = TestSupport::MakeTempDir("blocked") + "/file";
    TestSupport::WriteFileBytes(blocker, "x");
    const DownloadRun run = download(blocker + "/sub", "http://127.0.0.1:9/f.bin");
    EXPECT_FALSE(run.result);
    EXPECT_TRUE(run.error.contains(blocker)) << run.error.toStdString();
    EXPECT_TRUE(run.allowClose);
}

TEST(FileDownload, AnEarlierFileIsReplacedWhole) {
    FakeUpdateServer server;
    server.SetFile("/f.bin", "new");
    const QString folder = TestSupport::MakeTempDir("replace");
    TestSupport::WriteFileBytes(folder + "/setup.bin", "an older and longer file");
    const DownloadRun run = download(folder, server.BaseUrl() + "/f.bin");
    ASSERT_TRUE(run.result) << run.error.toStdString();
    EXPECT_EQ(TestSupport::ReadFileBytes(run.path), "new");
}

TEST(DownloadSpeed, BytesPerSecondAndItsText) {
    const struct {
        qint64 read;
        qint64 ms;
        qint64 speed;
        const char* text;
    } cases[] = {
        {0, 0, 0, "0 KB/s"},
        {5000, 0, 0, "0 KB/s"},      // first data within the start millisecond
        {0, 250, 0, "0 KB/s"},
        {1023, 1000, 1023, "0 KB/s"},  // integer division by 1024
        {1024, 1000, 1024, "1 KB/s"},
        {10240, 500, 20480, "20 KB/s"},
        {3000000000LL, 1000, 3000000000LL, "2929687 KB/s"},  // beyond 32 bits
    };
    for (const auto& c : cases) {
        const qint64 speed = TDownloadThread::CalcSpeed(c.read, c.ms);
        EXPECT_EQ(speed, c.speed) << c.read << " in " << c.ms;
        EXPECT_EQ(TFileDownload::SpeedText(speed), c.text);
    }
}

}  // namespace
