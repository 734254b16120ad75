#pragma once
// One HTTP request to an outside web service over libcurl, with the transport
// rules every such client shares: the URL sent as given, TLS peer and host
// verified, no signals, no redirects, time-outs, a bounded answer.
// The clients of the outside services (translation, e-mail marketing, SMS
// gateway) build their requests on it.

#include "Sys.Exceptions.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>

// Same declaration as <curl/curl.h>, so callers need not include it.
typedef void CURL;

// A transport failure (no connection, TLS, time-out, answer too large).
VANTOR_DECLARE_ERROR(EHttpError, ESysError)
// The request was given up because its cancel flag was set.
VANTOR_DECLARE_ERROR(EHttpCancelled, EHttpError)

struct THttpRequest {
    enum class TVerb { Get, Post };
    TVerb Verb = TVerb::Get;
    QByteArray Url;
    // Whole header lines, "Name: value".
    QList<QByteArray> Headers;
    QByteArray Body;  // sent with a POST
    long ConnectTimeoutMs = 15000;
    long TimeoutMs = 60000;
    qsizetype MaxAnswer = 32 * 1024 * 1024;
    // When set (from any thread) the transfer stops within about a second
    // and HttpPerform throws EHttpCancelled; it must outlive the call.
    const std::atomic_bool* Cancel = nullptr;
    // With TimeoutMs 0 (no limit on the whole transfer, a large download):
    // a transfer that receives nothing for this long fails.
    long StallSeconds = 60;
    // When set, the answer's body goes here piece by piece instead of into
    // the response (MaxAnswer still bounds it); false stops the transfer.
    std::function<bool(const char* aData, qsizetype aSize)> Sink;
    // When set, told on the calling thread while the answer arrives: the
    // body's bytes received and its whole size (-1 while unknown).
    std::function<void(qint64 aReceived, qint64 aTotal)> Progress;
};

struct THttpResponse {
    long Status = 0;
    QByteArray Body;
};

// Runs the request on aHandle (reset first, so that its open connection is
// kept) or on a handle of its own when aHandle is null. Any status is
// returned; EHttpError carries curl's reason on a transport failure.
THttpResponse HttpPerform(const THttpRequest& aRequest, CURL* aHandle = nullptr);

// A GET whose answer's body is saved as aFileName, replaced only once it
// arrived whole with status 200 (any other status keeps the file that was
// there and is returned with an empty body). EHttpError on a transport
// failure or when the file cannot be written, EHttpCancelled when cancelled.
THttpResponse HttpDownloadToFile(const THttpRequest& aRequest, const QString& aFileName);

// True for a valid https address, or a plain http one whose host is a
// loopback address, so that nothing secret crosses a network in clear.
bool IsHttpsOrLoopbackUrl(const QString& aUrl);

// Overwrites the bytes before they are freed (keys and passwords).
void WipeBytes(QByteArray& aBytes);
void WipeText(QString& aText);
