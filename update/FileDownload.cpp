/*
 * Downloads one file from the update server in several byte ranges at once. StartDownload first
 * sends two requests without a body, one to learn whether ranges are served and one for the size,
 * then creates the target at full size and runs one TDownloadThread per non-empty segment. Each
 * thread opens the file itself and writes only its own range, after checking that the answer is
 * that range. Progress runs from the curl callbacks through ReceiveThreadDataEvent to the progress
 * callback, which may thus be called from several threads at once. Since the file has its full
 * size from the start, only the returned result tells whether it is complete.
 */
#include "FileDownload.h"

#include "Sys.Exceptions.h"

#include <QDir>
#include <QFile>

#include "Sys.Curl.h"

#include <mutex>

namespace {

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
using CurlPtr = std::unique_ptr<CURL, CurlDeleter>;

// Gives a handle that is never null, or throws. The global initialisation must happen once before
// any handle is made, and the download threads come through here too, hence call_once.
CurlPtr newCurl() {
    static std::once_flag init;
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CurlPtr c(curl_easy_init());
    if (!c) throw EUpdateServerError(QStringLiteral("Não foi possível iniciar o pedido HTTP."));
    return c;
}

// Header lines of the last answer (a new status line starts a new answer).
struct HeaderLines {
    QList<QByteArray> lines;
    // Only the first colon splits a line, so a value may contain more of them. Names match in any
    // case: "accept-ranges: bytes" answers "Accept-Ranges" with "bytes". A missing header and one
    // without a value both give an empty result.
    QByteArray value(const QByteArray& aName) const {
        for (const QByteArray& line : lines) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().compare(aName, Qt::CaseInsensitive) == 0)
                return line.mid(colon + 1).trimmed();
        }
        return {};
    }
};

// curl hands over one header line at a time without a terminating zero, so the length must come
// from the two counts. Returning anything but the full count would make curl abort the request.
size_t collectHeader(char* aData, size_t aSize, size_t aCount, void* aTarget) {
    auto* h = static_cast<HeaderLines*>(aTarget);
    const QByteArray line = QByteArray(aData, static_cast<qsizetype>(aSize * aCount)).trimmed();
    if (line.startsWith("HTTP/")) h->lines.clear();
    else if (!line.isEmpty()) h->lines.append(line);
    return aSize * aCount;
}

// Without a write callback curl prints body data to standard output.
size_t discardBody(char*, size_t aSize, size_t aCount, void*) { return aSize * aCount; }

struct HeadAnswer {
    long status = 0;
    // Stays negative when the server names no length.
    qint64 contentLength = -1;
    HeaderLines headers;
};

// Asks for the headers only. A null aRange asks about the whole file. A failed transfer throws,
// but an HTTP status is handed back for the caller to judge.
HeadAnswer head(CURL* aCurl, const QString& aUrl, const char* aRange, const TUpdateHttpTimeouts& aTimeouts) {
    // One handle serves both requests of StartDownload. The reset drops the earlier range and the
    // pointers into the earlier call's locals, while curl keeps its open connections.
    curl_easy_reset(aCurl);
    SetupUpdateServerCurl(aCurl, aUrl, aTimeouts);
    HeadAnswer answer;
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(aCurl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(aCurl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(aCurl, CURLOPT_RANGE, aRange);
    curl_easy_setopt(aCurl, CURLOPT_HEADERFUNCTION, &collectHeader);
    curl_easy_setopt(aCurl, CURLOPT_HEADERDATA, &answer.headers);
    curl_easy_setopt(aCurl, CURLOPT_WRITEFUNCTION, &discardBody);
    const CURLcode rc = curl_easy_perform(aCurl);
    // curl doesn't fill the buffer for every failure; when it is empty, the general text of the
    // code is used.
    if (rc != CURLE_OK)
        throw EUpdateServerError(QStringLiteral("Falha no pedido a %1: %2")
                                     .arg(aUrl, QString::fromUtf8(error[0] ? error : curl_easy_strerror(rc))));
    curl_easy_getinfo(aCurl, CURLINFO_RESPONSE_CODE, &answer.status);
    curl_off_t length = -1;
    curl_easy_getinfo(aCurl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    answer.contentLength = length;
    return answer;
}

QString statusError(long aStatus, const QString& aUrl) {
    return QStringLiteral("O servidor de atualizações respondeu %1 a %2.").arg(aStatus).arg(aUrl);
}

}  // namespace

// ---------------------------------------------------------------------------

TDownloadThread::TDownloadThread(const QString& URL, const QString& FileName, qint32 ThreadNo, qint64 StartPoint,
                                 qint64 EndPoint, qint64 FileSize, const std::atomic_bool& PCancelDownload,
                                 const TUpdateHttpTimeouts& aTimeouts)
    : FURL(URL),
      FFileName(FileName),
      FStartPoint(StartPoint),
      FEndPoint(EndPoint),
      FFileSize(FileSize),
      FThreadNo(ThreadNo),
      FCancelDownload(PCancelDownload),
      FTimeouts(aTimeouts) {}

// Average bytes per second since the thread's start: 524288 bytes in 250 ms give 2097152.
// Multiplying first keeps the precision that the integer division would lose. A zero time gives 0
// instead of a division by zero.
qint64 TDownloadThread::CalcSpeed(qint64 aReadCount, qint64 aElapsedMs) {
    if (aReadCount <= 0 || aElapsedMs <= 0) return 0;
    return aReadCount * 1000 / aElapsedMs;
}

size_t TDownloadThread::OnHeader(char* aData, size_t aSize, size_t aCount, void* aSelf) {
    auto* self = static_cast<TDownloadThread*>(aSelf);
    const QByteArray line = QByteArray(aData, static_cast<qsizetype>(aSize * aCount)).trimmed();
    // A new status line begins a new answer, so a range named by an earlier one (a redirect, say)
    // must not count for it.
    if (line.startsWith("HTTP/")) self->FContentRange.clear();
    else if (line.left(14).compare("Content-Range:", Qt::CaseInsensitive) == 0)
        self->FContentRange = line.mid(14).trimmed();
    return aSize * aCount;
}

// The answer must be the range asked for: a 206 whose Content-Range names
// exactly this segment of a file of the announced size. Anything else (a
// whole file, an error page) never reaches the file.
bool TDownloadThread::CheckAnswer() {
    long status = 0;
    curl_easy_getinfo(static_cast<CURL*>(FCurl), CURLINFO_RESPONSE_CODE, &status);
    if (status != 206) {
        FErrorText = statusError(status, FURL);
        return false;
    }
    // For bytes 250 to 499 of a 1000-byte file this is "bytes 250-499/", and what follows must be
    // "1000", or "*" when the server doesn't state the total.
    const QByteArray expected = "bytes " + QByteArray::number(FStartPoint) + '-' + QByteArray::number(FEndPoint) + '/';
    // Taken before the prefix is compared, which does no harm: mid() past the end gives an empty
    // text, and total counts only when the prefix matches.
    const QByteArray total = FContentRange.mid(expected.size());
    if (!FContentRange.startsWith(expected) || (total != "*" && total != QByteArray::number(FFileSize))) {
        FErrorText = QStringLiteral("O servidor de atualizações enviou o intervalo \"%1\" em vez de \"%2\".")
                         .arg(QString::fromLatin1(FContentRange), QString::fromLatin1(expected + QByteArray::number(FFileSize)));
        return false;
    }
    return true;
}

// Returning 0 for a block makes curl end the transfer with a write error. The real reason is left
// in FErrorText or FAborted, which Execute looks at before curl's own code.
size_t TDownloadThread::OnData(char* aData, size_t aSize, size_t aCount, void* aSelf) {
    auto* self = static_cast<TDownloadThread*>(aSelf);
    const auto n = static_cast<qint64>(aSize * aCount);
    // Done once, on the first block, when the headers are complete and nothing has been written
    // yet.
    if (!self->FAnswerChecked) {
        if (!self->CheckAnswer()) return 0;
        self->FAnswerChecked = true;
    }
    // Both ends belong to the segment: 250 to 499 is 250 bytes.
    const qint64 expected = self->FEndPoint - self->FStartPoint + 1;
    // Checked before the write, since surplus bytes would land in the next segment's part of the
    // file.
    if (self->FReadCount + n > expected) {
        self->FErrorText = QStringLiteral("O servidor de atualizações enviou mais dados do que os pedidos.");
        return 0;
    }
    if (self->FFile->write(aData, n) != n) {
        self->FErrorText = QStringLiteral("Não foi possível escrever no ficheiro \"%1\".").arg(self->FFileName);
        return 0;
    }
    self->FReadCount += n;
    if (self->FOnThreadData) {
        curl_off_t length = -1;
        curl_easy_getinfo(static_cast<CURL*>(self->FCurl), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        bool abort = false;
        self->FOnThreadData(self, self->FThreadNo, CalcSpeed(self->FReadCount, self->FTimeStart.elapsed()), length,
                            self->FReadCount, abort);
        // A stop asked for by the listener is kept apart from an error, so that StartDownload
        // reports it as cancelled.
        if (abort) {
            self->FAborted = true;
            return 0;
        }
    }
    return aSize * aCount;
}

// Also runs while no data arrives, so a cancel is honoured on a stalled server.
int TDownloadThread::OnTransferInfo(void* aSelf, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* self = static_cast<TDownloadThread*>(aSelf);
    // Any result but 0 makes curl end the transfer.
    if (self->FCancelDownload.load()) {
        self->FAborted = true;
        return 1;
    }
    return 0;
}

// Leaves the outcome in FSucceeded, FAborted and FErrorText, which StartDownload reads after
// waiting for the thread. Standard exceptions end here as an error text, so they don't leave the
// thread.
void TDownloadThread::Execute() {
    try {
        CurlPtr curl = newCurl();
        // FCurl and FFile only borrow locals of this method, for the callbacks that run inside
        // curl_easy_perform.
        FCurl = curl.get();
        QFile file(FFileName);
        // The file already has its full size: open it without truncating.
        if (!file.open(QIODevice::ReadWrite) || !file.seek(FStartPoint)) {
            FErrorText = QStringLiteral("Não foi possível abrir o ficheiro \"%1\".").arg(FFileName);
            return;
        }
        FFile = &file;
        FTimeStart.start();

        TUpdateHttpTimeouts timeouts = FTimeouts;
        timeouts.TotalMs = 0;  // a large file may take long; the low-speed limit ends a dead transfer
        SetupUpdateServerCurl(curl.get(), FURL, timeouts);
        const QByteArray range = QByteArray::number(FStartPoint) + '-' + QByteArray::number(FEndPoint);
        char error[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(curl.get(), CURLOPT_RANGE, range.constData());
        curl_easy_setopt(curl.get(), CURLOPT_HEADERFUNCTION, &TDownloadThread::OnHeader);
        curl_easy_setopt(curl.get(), CURLOPT_HEADERDATA, this);
        curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &TDownloadThread::OnData);
        curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, this);
        // curl leaves progress reports off by default; without this OnTransferInfo would never be
        // called and a stalled transfer couldn't be cancelled.
        curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, &TDownloadThread::OnTransferInfo);
        curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, this);
        const CURLcode rc = curl_easy_perform(curl.get());

        // QFile buffers its writes, so a full disk may show only here, after OnData has accepted
        // the data.
        if (!file.flush()) FErrorText = QStringLiteral("Não foi possível escrever no ficheiro \"%1\".").arg(FFileName);
        file.close();
        FFile = nullptr;
        FCurl = nullptr;
        // The order matters: a stop from one of the callbacks also makes rc an error, and curl's
        // general text would hide the cancel or the more exact reason.
        if (FAborted) return;
        if (!FErrorText.isEmpty()) return;
        if (rc != CURLE_OK) {
            FErrorText = QStringLiteral("Falha no pedido a %1: %2")
                             .arg(FURL, QString::fromUtf8(error[0] ? error : curl_easy_strerror(rc)));
            return;
        }
        // An answer without a body never passed the check in OnData.
        if (!FAnswerChecked && !CheckAnswer()) return;
        // A transfer can end without a curl error and still be short, so success needs the exact
        // byte count.
        const qint64 expected = FEndPoint - FStartPoint + 1;
        if (FReadCount != expected) {
            FErrorText = QStringLiteral("O servidor de atualizações enviou %1 de %2 bytes.").arg(FReadCount).arg(expected);
            return;
        }
        FSucceeded = true;
    } catch (const std::exception& e) {
        FErrorText = QString::fromUtf8(e.what());
    }
}

// ---------------------------------------------------------------------------

TFileDownload::TFileDownload(TProgressCallback aOnProgress, std::atomic_bool& PCancelDownload)
    : FOnProgress(std::move(aOnProgress)), FCancelDownload(PCancelDownload) {}

// Both ends are inclusive, and each segment ends just before the next one starts, so there are no
// gaps or overlaps. 10 bytes in 4 parts give 0-1, 2-4, 5-6 and 7-9. With fewer bytes than parts
// some come out empty, with the end before the start: 2 bytes in 4 parts give 0 to -1, 0-0, 1 to 0
// and 1-1.
std::pair<qint64, qint64> TFileDownload::SegmentRange(qint64 aSize, int aCount, int aIndex) {
    return {aSize * aIndex / aCount, aSize * (aIndex + 1) / aCount - 1};
}

// Rounded down to whole units, so a speed below 1024 bytes per second shows as 0.
QString TFileDownload::SpeedText(qint64 aSpeed) { return QStringLiteral("%1 KB/s").arg(aSpeed / 1024); }

void TFileDownload::Report(qint64 aMax, qint64 aPosition, const QString& aText) {
    if (FOnProgress) FOnProgress(aMax, aPosition, aText);
}

void TFileDownload::ReceiveThreadDataEvent(TDownloadThread* Sender, qint32 ThreadNo, qint64 ASpeed,
                                           qint64 AContentLength, qint64 AReadCount, bool& Abort) {
    if (Abort) return;
    // This is the flag given to the constructor, while OnTransferInfo watches the one given to
    // StartDownload; either of them stops a thread.
    Abort = FCancelDownload.load();
    if (Abort) return;
    qint64 position = 0;
    if (FReadCounts) {
        // AReadCount is the thread's running total, so it replaces the slot's value instead of
        // being added. Each thread writes only its own slot, and the atomics let the others sum
        // them without a lock.
        FReadCounts[ThreadNo].store(AReadCount);
        for (int i = 0; i < FSegmentCount; ++i) position += FReadCounts[i].load();
    }
    // The position covers all segments, but the speed is that of the reporting thread alone.
    Report(0, position, SpeedText(ASpeed));
}

// Blocks until every started segment has ended. Missing range support, a cancel and a closing
// window come back as results; other failures throw.
TDownloadResult TFileDownload::StartDownload(const QString& PLocalPatch, const QString& PFileName,
                                             const QString& PURL, std::atomic_bool& PClosingForm,
                                             std::atomic_bool& PAllowFormClose, std::atomic_bool& PCancelDownload) {
    bool clearStatus = true;
    // Whatever happens below, the window may close afterwards and its status is cleared.
    struct Finally {
        TFileDownload* self;
        std::atomic_bool& allow;
        bool& clear;
        // Locals are destroyed in reverse order, so on every way out segments has waited for its
        // threads before this allows the window to close.
        ~Finally() {
            allow.store(true);
            if (clear) self->Report(0, 0, QString());
        }
    } finally{this, PAllowFormClose, clearStatus};

    if (PLocalPatch.isEmpty() || !QDir().mkpath(PLocalPatch))
        throw EInOutError(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(PLocalPatch));
    if (!IsSafeFileName(PFileName))
        throw EArgumentError(QStringLiteral("O nome de ficheiro \"%1\" não é válido.").arg(PFileName));
    FTargetPath = QDir(PLocalPatch).filePath(PFileName);

    CurlPtr curl = newCurl();
    Report(0, 0, QStringLiteral("File location = ") + QDir::toNativeSeparators(FTargetPath) +
                     QStringLiteral("  Downloading ") + PURL + QStringLiteral(" ..."));

    // Two bytes are enough to see whether the server answers a range with 206.
    const HeadAnswer probe = head(curl.get(), PURL, "0-1", FTimeouts);
    if (probe.status < 200 || probe.status > 299) throw EUpdateServerError(statusError(probe.status, PURL));
    const QByteArray acceptRanges = probe.headers.value("Accept-Ranges");
    // A plain 200 passes as well if Accept-Ranges names something other than "none"; each thread
    // still insists on a 206 for its own segment.
    const bool ranges = probe.status == 206 || (!acceptRanges.isEmpty() && acceptRanges.toLower() != "none");
    if (!ranges) {
        clearStatus = false;  // the message stays in the status text
        Report(0, 0, QStringLiteral("Server has NOT resume download feature"));
        return TDownloadResult::NoRangeSupport;
    }

    // Asked again without a range, because the length in a partial answer is that of the part, not
    // of the file.
    const HeadAnswer info = head(curl.get(), PURL, nullptr, FTimeouts);
    if (info.status != 200) throw EUpdateServerError(statusError(info.status, PURL));
    const qint64 size = info.contentLength;
    if (size < 0)
        throw EUpdateServerError(QStringLiteral("O servidor de atualizações não indicou o tamanho de %1.").arg(PURL));

    {
        // The file gets its full size so that each thread can seek to its start. The block closes
        // it before the threads open it themselves.
        QFile file(FTargetPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !file.resize(size))
            throw EInOutError(QStringLiteral("Não foi possível criar o ficheiro \"%1\".").arg(FTargetPath));
    }

    // Threads are always waited for before they are freed, also on an exception.
    struct Segments {
        std::vector<std::unique_ptr<TDownloadThread>> list;
        ~Segments() {
            for (auto& t : list) t->wait();
        }
    } segments;

    // Must be in place before any thread starts, since the threads index it by their number.
    FReadCounts = std::make_unique<std::atomic<qint64>[]>(static_cast<size_t>(FSegmentCount));
    for (int i = 0; i < FSegmentCount; ++i) FReadCounts[i].store(0);

    Report(size, 0, QString());
    bool closed = false;
    for (int i = 0; i < FSegmentCount; ++i) {
        if (PClosingForm.load()) {
            closed = true;
            break;
        }
        const auto [start, end] = SegmentRange(size, FSegmentCount, i);
        if (end < start) continue;  // an empty file, or fewer bytes than segments
        // The number is the segment's index, not its place in the list, so skipped segments leave
        // holes: a 2-byte file in 4 segments runs threads 1 and 3.
        auto thread =
            std::make_unique<TDownloadThread>(PURL, FTargetPath, i, start, end, size, PCancelDownload, FTimeouts);
        // Capturing this is sound because StartDownload doesn't return before its threads have
        // ended.
        thread->FOnThreadData = [this](TDownloadThread* s, qint32 n, qint64 sp, qint64 cl, qint64 rc, bool& ab) {
            ReceiveThreadDataEvent(s, n, sp, cl, rc, ab);
        };
        segments.list.push_back(std::move(thread));
    }
    Report(0, 0, QString());
    for (auto& t : segments.list) t->start();
    // The results are read only after this loop, when no thread changes them any more.
    for (auto& t : segments.list) t->wait();

    bool cancelled = false;
    QString error;
    // A cancel in one segment outweighs errors in others; of several errors the first in segment
    // order is kept.
    for (auto& t : segments.list) {
        if (t->Aborted()) cancelled = true;
        else if (!t->Succeeded() && error.isEmpty()) error = t->ErrorText();
    }
    if (cancelled) return TDownloadResult::Cancelled;
    if (!error.isEmpty()) {
        // A segment may fail for another reason just as the user cancels; that counts as
        // cancelled, not as an error to show.
        if (PCancelDownload.load()) return TDownloadResult::Cancelled;
        throw EUpdateServerError(error);
    }
    if (closed) return TDownloadResult::Closed;
    return TDownloadResult::Completed;
}
