#pragma once
// Ranged download of one file from the update server: the target file is
// created at its full size and every segment is fetched by a thread of its own
// that writes straight into its part of the file.

#include "QEN.UpdateV2.h"

#include <QElapsedTimer>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

// (maximum, position, text): a maximum above 0 sets the progress maximum, the
// position is taken when it is beyond the current one, the text replaces the
// status text. Called on the download's own threads: the receiver moves it to
// its thread.
using TProgressCallback = std::function<void(qint64 aMax, qint64 aPosition, const QString& aText)>;

class QFile;
class TDownloadThread;
using TDownloadThreadDataEvent = std::function<void(TDownloadThread* Sender, qint32 ThreadNo, qint64 ASpeed,
                                                    qint64 AContentLength, qint64 AReadCount, bool& Abort)>;

enum class TDownloadResult {
    Completed,       // every byte of the announced size arrived
    NoRangeSupport,  // nothing downloaded
    Cancelled,       // the cancel flag stopped it; the file is incomplete
    Closed,          // the window closed before every segment was started
};

// One byte range of the file.
class TDownloadThread : public QThread {
public:
    TDownloadThread(const QString& URL, const QString& FileName, qint32 ThreadNo, qint64 StartPoint,
                    qint64 EndPoint, qint64 FileSize, const std::atomic_bool& PCancelDownload,
                    const TUpdateHttpTimeouts& aTimeouts);

    TDownloadThreadDataEvent FOnThreadData;

    qint32 ThreadNo() const { return FThreadNo; }
    // After the thread ended: whether the whole range arrived, and why not.
    bool Succeeded() const { return FSucceeded; }
    bool Aborted() const { return FAborted; }
    const QString& ErrorText() const { return FErrorText; }

    // Bytes per second; 0 before any byte or any millisecond.
    static qint64 CalcSpeed(qint64 aReadCount, qint64 aElapsedMs);

protected:
    void run() override { Execute(); }
    void Execute();

private:
    static size_t OnHeader(char* aData, size_t aSize, size_t aCount, void* aSelf);
    static size_t OnData(char* aData, size_t aSize, size_t aCount, void* aSelf);
    static int OnTransferInfo(void* aSelf, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    bool CheckAnswer();

    QString FURL;
    QString FFileName;
    qint64 FStartPoint;
    qint64 FEndPoint;
    qint64 FFileSize;
    qint32 FThreadNo;
    QElapsedTimer FTimeStart;
    const std::atomic_bool& FCancelDownload;
    TUpdateHttpTimeouts FTimeouts;

    // State of the transfer, touched by curl's callbacks on this thread only.
    void* FCurl = nullptr;
    QFile* FFile = nullptr;
    QByteArray FContentRange;
    bool FAnswerChecked = false;
    qint64 FReadCount = 0;
    bool FSucceeded = false;
    bool FAborted = false;
    QString FErrorText;
};

class TFileDownload {
public:
    static constexpr int cSegmentCount = 1;

    TFileDownload(TProgressCallback aOnProgress, std::atomic_bool& PCancelDownload);

    // Downloads PURL into PFileName of the folder PLocalPatch (created when
    // missing). Sets PAllowFormClose when it ends, whatever the outcome.
    // Raises on every failure (folder, server answers, short or wrong
    // segments, disk); a file it returns Completed for holds every byte.
    TDownloadResult StartDownload(const QString& PLocalPatch, const QString& PFileName, const QString& PURL,
                                  std::atomic_bool& PClosingForm, std::atomic_bool& PAllowFormClose,
                                  std::atomic_bool& PCancelDownload);

    // Segment i of n covers [i*size/n, (i+1)*size/n - 1].
    static std::pair<qint64, qint64> SegmentRange(qint64 aSize, int aCount, int aIndex);
    // "%d KB/s" of the speed divided by 1024.
    static QString SpeedText(qint64 aSpeed);

    void SetSegmentCount(int aCount) { FSegmentCount = aCount < 1 ? 1 : aCount; }
    void SetTimeouts(const TUpdateHttpTimeouts& aTimeouts) { FTimeouts = aTimeouts; }
    const QString& TargetPath() const { return FTargetPath; }

private:
    void ReceiveThreadDataEvent(TDownloadThread* Sender, qint32 ThreadNo, qint64 ASpeed, qint64 AContentLength,
                                qint64 AReadCount, bool& Abort);
    void Report(qint64 aMax, qint64 aPosition, const QString& aText);

    TProgressCallback FOnProgress;
    std::atomic_bool& FCancelDownload;
    int FSegmentCount = cSegmentCount;
    TUpdateHttpTimeouts FTimeouts;
    QString FTargetPath;
    // Bytes read per segment, summed for the progress position.
    std::unique_ptr<std::atomic<qint64>[]> FReadCounts;
};
