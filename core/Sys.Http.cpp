/*
 * Runs one HTTP request through curl and returns the answer, or streams a download into a file.
 * HttpPerform sets up a handle, with CollectBody taking the pieces of the body and WatchTransfer
 * reporting progress and asking about a cancel, and turns curl's failures into exceptions. With a
 * cancel flag the transfer goes through PerformWatched. HttpDownloadToFile calls HttpPerform with
 * a sink that writes to disk. The helper structures point into the request and at local variables,
 * so they hold for one call.
 */
#include "Sys.Http.h"

#include <QSaveFile>
#include <QUrl>

#include "Sys.Curl.h"
#include "Sys.Net.h"

#include <cstring>
#include <memory>
#include <mutex>

namespace {

struct TSink {
    QByteArray* Body;
    qsizetype Max;
    const std::function<bool(const char*, qsizetype)>* Pieces = nullptr;
    qsizetype Received = 0;
};

// The limit is tested before a piece is taken: with Max 10 and 8 bytes received, a piece of 4 is
// refused whole.
size_t CollectBody(char* aData, size_t aSize, size_t aCount, void* aTarget) {
    auto* sink = static_cast<TSink*>(aTarget);
    const size_t n = aSize * aCount;
    // A write error stops curl: too much, or the caller's sink refused.
    if (sink->Received + qsizetype(n) > sink->Max) return 0;
    sink->Received += qsizetype(n);
    if (sink->Pieces) return (*sink->Pieces)(aData, qsizetype(n)) ? n : 0;
    sink->Body->append(aData, qsizetype(n));
    return n;
}

struct TWatch {
    const std::atomic_bool* Cancel = nullptr;
    const std::function<void(qint64, qint64)>* Progress = nullptr;
};

// curl asks at least once a second, also while nothing arrives.
int WatchTransfer(void* aWatch, curl_off_t aTotal, curl_off_t aNow, curl_off_t, curl_off_t) {
    const auto* w = static_cast<const TWatch*>(aWatch);
    if (w->Progress) (*w->Progress)(qint64(aNow), aTotal > 0 ? qint64(aTotal) : -1);
    return w->Cancel && w->Cancel->load() ? 1 : 0;
}

// With a cancel flag the transfer runs in a multi handle polled every 100 ms,
// so a cancel is seen at once also while nothing arrives (curl calls the
// progress callback only about once a second then). Such a call does not
// leave its connection open for the next one.
CURLcode PerformWatched(CURL* aHandle, const std::atomic_bool& aCancel) {
    CURLM* multi = curl_multi_init();
    // Without a multi handle the call blocks, and a cancel is then noticed by WatchTransfer alone.
    if (!multi) return curl_easy_perform(aHandle);
    curl_multi_add_handle(multi, aHandle);
    CURLcode result = CURLE_OK;
    int running = 1;
    while (true) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
        // The transfer's own result is a message in the multi handle, so it is read before the
        // easy handle is removed. Because this test precedes the one on the flag, a finished
        // transfer counts as finished even if a cancel has just come.
        if (running == 0) {
            int left = 0;
            while (CURLMsg* m = curl_multi_info_read(multi, &left))
                if (m->msg == CURLMSG_DONE && m->easy_handle == aHandle) result = m->data.result;
            break;
        }
        if (aCancel.load()) {
            // The same code that curl gives when WatchTransfer stops it, so HttpPerform treats
            // both ways of cancelling alike.
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        if (curl_multi_poll(multi, nullptr, 0, 100, nullptr) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
    }
    curl_multi_remove_handle(multi, aHandle);
    curl_multi_cleanup(multi);
    return result;
}

struct TCurlDeleter {
    void operator()(CURL* aCurl) const { curl_easy_cleanup(aCurl); }
};

// curl keeps a pointer to the list, so it must live through the transfer; the destructor also
// frees it when an exception leaves HttpPerform.
struct THeaderList {
    curl_slist* List = nullptr;
    ~THeaderList() { curl_slist_free_all(List); }
};

}  // namespace

// https passes for any host, http only for one that IsLoopbackHost accepts. A text without a
// scheme or a host fails.
bool IsHttpsOrLoopbackUrl(const QString& aUrl) {
    const QUrl url(aUrl.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()) return false;
    return scheme == u"https" || (scheme == u"http" && TSysNet::IsLoopbackHost(url.host()));
}

// data() detaches from shared copies first, so the zeros go to this object's buffer and other
// copies keep their content.
void WipeBytes(QByteArray& aBytes) {
    if (!aBytes.isEmpty()) std::memset(aBytes.data(), 0, size_t(aBytes.size()));
    aBytes.clear();
}

void WipeText(QString& aText) {
    aText.fill(QChar(u'\0'));
    aText.clear();
}

// An answer with any HTTP status is returned, 404 as well as 200; exceptions stand for requests
// that failed or were cancelled. A handle passed in stays the caller's to free.
THttpResponse HttpPerform(const THttpRequest& aRequest, CURL* aHandle) {
    static std::once_flag init;
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    std::unique_ptr<CURL, TCurlDeleter> own;
    CURL* h = aHandle;
    if (h) {
        curl_easy_reset(h);  // keeps the open connection
    } else {
        own.reset(curl_easy_init());
        h = own.get();
    }
    if (!h) throw EHttpError(QStringLiteral("Não foi possível iniciar o pedido HTTP."));

    THeaderList headers;
    for (const QByteArray& line : aRequest.Headers) headers.List = curl_slist_append(headers.List, line.constData());

    THttpResponse answer;
    TSink sink{&answer.Body, aRequest.MaxAnswer, aRequest.Sink ? &aRequest.Sink : nullptr};
    TWatch watch{aRequest.Cancel, aRequest.Progress ? &aRequest.Progress : nullptr};
    char error[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(h, CURLOPT_URL, aRequest.Url.constData());
    curl_easy_setopt(h, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, aRequest.ConnectTimeoutMs);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, aRequest.TimeoutMs);
    // With no total time limit, a transfer that stays below 1 byte per second for StallSeconds is
    // ended instead.
    if (aRequest.TimeoutMs == 0 && aRequest.StallSeconds > 0) {
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, aRequest.StallSeconds);
    }
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    if (headers.List) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.List);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &CollectBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    if (aRequest.Cancel && aRequest.Cancel->load()) throw EHttpCancelled(QStringLiteral("O pedido foi cancelado."));
    if (watch.Cancel || watch.Progress) {
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &WatchTransfer);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, &watch);
    }
    if (aRequest.Verb == THttpRequest::TVerb::Post) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        // curl does not copy the body, so it must stay unchanged until the transfer ends. The
        // explicit size lets it contain zero bytes.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, aRequest.Body.constData());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(aRequest.Body.size()));
    } else {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }
    const CURLcode rc = aRequest.Cancel ? PerformWatched(h, *aRequest.Cancel) : curl_easy_perform(h);
    // A kept handle must not point at this call's headers, buffers or sink.
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, nullptr);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, nullptr);
    if (rc == CURLE_ABORTED_BY_CALLBACK && aRequest.Cancel && aRequest.Cancel->load())
        throw EHttpCancelled(QStringLiteral("O pedido foi cancelado."));
    // The buffer has the detailed text if curl wrote one; otherwise the general text of the code
    // serves.
    if (rc != CURLE_OK)
        throw EHttpError(error[0] ? QString::fromUtf8(error) : QString::fromUtf8(curl_easy_strerror(rc)));
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &answer.Status);
    return answer;
}

// QSaveFile writes to a temporary file and replaces the target in commit(), so a failed, cancelled
// or non-200 download leaves an existing file as it was.
THttpResponse HttpDownloadToFile(const THttpRequest& aRequest, const QString& aFileName) {
    QSaveFile file(aFileName);
    if (!file.open(QIODevice::WriteOnly)) throw EHttpError(QStringLiteral("Não foi possível gravar o ficheiro: %1").arg(file.errorString()));
    THttpRequest request = aRequest;
    request.Verb = THttpRequest::TVerb::Get;
    bool writeFailed = false;
    request.Sink = [&file, &writeFailed](const char* aData, qsizetype aSize) {
        // A refused piece comes back from HttpPerform as an ordinary curl write error; the flag
        // lets the catch block report the file's error instead.
        writeFailed = file.write(aData, aSize) != aSize;
        return !writeFailed;
    };
    THttpResponse answer;
    try {
        answer = HttpPerform(request);
    } catch (const EHttpError&) {
        file.cancelWriting();
        if (writeFailed) throw EHttpError(QStringLiteral("Não foi possível gravar o ficheiro: %1").arg(file.errorString()));
        throw;
    }
    // The body of such an answer also went to the temporary file, so the returned Body is empty.
    if (answer.Status != 200) {
        file.cancelWriting();
        return answer;
    }
    if (!file.commit()) throw EHttpError(QStringLiteral("Não foi possível gravar o ficheiro: %1").arg(file.errorString()));
    return answer;
}
