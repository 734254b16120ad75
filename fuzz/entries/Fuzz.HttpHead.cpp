// The stand-in server's HTTP front on a request (ParseHttpHead, and a
// chunked body through TChunkedReader) and the request log's form of its
// path (LoggedPath). A head is served only when its body is framed one way
// and its path decodes; a chunked body is read the same whether it arrives
// whole or in two pieces, and only in its strict form; what the log keeps of
// a path never shows a secret or guarded parameter's value, nor a value
// shaped like an IBAN or a card number.

#include "Fuzz.Targets.h"

#include "Rest.ReportRoutes.h"
#include "Rest.Routes.h"
#include "Server.Http.h"

#include <algorithm>
#include <string_view>

namespace Fuzz {

namespace {

constexpr int kMaxUrl = 16 * 1024;
constexpr qint64 kMaxBody = qint64(32) * 1024 * 1024;
// A small limit for the bodies, so that the fuzzer reaches it.
constexpr qint64 kMaxChunked = 4096;

// How many header lines of the head carry the name (as the client wrote it, any case).
int HeaderLines(const QByteArray& aHead, const QByteArray& aName) {
    int n = 0;
    const QList<QByteArray> lines = aHead.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon > 0 && lines.at(i).left(colon).trimmed().toLower() == aName) ++n;
    }
    return n;
}

void CheckLogged(const QByteArray& aPath, bool aReport) {
    const QByteArray logged = LoggedPath(aPath, aReport);
    Require(LoggedPath(logged, aReport) == logged, "the log's form of a path is its own form", QString::fromLatin1(aPath.left(200)));
    static const QByteArray kMarker = "/datasnap/rest/";
    const qsizetype at = logged.indexOf(kMarker);
    const QList<QByteArray> all = logged.split('/');
    for (const QByteArray& segment : all)
        Require(segment == "***" || !GuardedShape(QByteArray::fromPercentEncoding(segment)), "no IBAN or card number reaches the log",
                QString::fromLatin1(logged.left(200)));
    if (at < 0) return;
    const QList<QByteArray> raw = logged.mid(at + kMarker.size()).split('/');
    if (raw.size() < 3) return;
    const QByteArray cls = QByteArray::fromPercentEncoding(raw.at(0));
    QByteArray method = QByteArray::fromPercentEncoding(raw.at(1));
    if (method.size() >= 2 && method.startsWith('"') && method.endsWith('"')) method = method.mid(1, method.size() - 2);
    const std::string_view c(cls.constData(), size_t(cls.size())), m(method.constData(), size_t(method.size()));
    const TRestRoute* route = aReport ? FindReportRestRoute(c, m) : FindRestRoute(c, m);
    for (qsizetype i = 2; i < raw.size(); ++i) {
        const std::size_t param = std::size_t(i - 2);
        const bool secret = !route || param >= route->ParamCount || route->Params[param].Secret || GuardedParamName(route->Params[param].Name);
        Require(!secret || raw.at(i).isEmpty() || raw.at(i) == "***", "no secret value reaches the log", QString::fromLatin1(logged.left(200)));
    }
}

struct TChunkedResult {
    TChunkedReader::TResult Result;
    QByteArray Body;
    qsizetype End;
    int Refusal;
};

TChunkedResult ReadChunked(const QByteArray& aBytes, qsizetype aFirstPiece) {
    TChunkedReader reader;
    TChunkedReader::TResult r = TChunkedReader::TResult::More;
    if (aFirstPiece < aBytes.size()) r = reader.Read(aBytes.left(aFirstPiece), kMaxChunked);
    if (r == TChunkedReader::TResult::More) r = reader.Read(aBytes, kMaxChunked);
    return {r, reader.Body(), reader.End(), reader.Refusal()};
}

// The body's chunks: each size line hexadecimal digits (an extension after
// ";"), each chunk's data followed by CRLF, as the reader was to take them.
bool StrictChunks(const QByteArray& aBytes, qsizetype aEnd, QByteArray& aBody) {
    qsizetype at = 0;
    for (;;) {
        const qsizetype lineEnd = aBytes.indexOf("\r\n", at);
        if (lineEnd < 0 || lineEnd >= aEnd) return false;
        const QByteArray line = aBytes.mid(at, lineEnd - at);
        const QByteArray size = line.left(line.indexOf(';') < 0 ? line.size() : line.indexOf(';'));
        if (size.isEmpty()) return false;
        for (const char ch : size)
            if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F'))) return false;
        bool ok = false;
        const qint64 n = size.toLongLong(&ok, 16);
        if (!ok) return false;
        if (n == 0) return true;
        if (aBytes.mid(lineEnd + 2 + n, 2) != "\r\n") return false;
        aBody += aBytes.mid(lineEnd + 2, n);
        at = lineEnd + 2 + n + 2;
    }
}

void CheckChunked(const QByteArray& aBytes, uint8_t aSplit) {
    const TChunkedResult whole = ReadChunked(aBytes, aBytes.size());
    static const int kStatuses[] = {400, 413, 431};
    if (whole.Result == TChunkedReader::TResult::Refused)
        Require(std::find(std::begin(kStatuses), std::end(kStatuses), whole.Refusal) != std::end(kStatuses), "a known refusal of a body",
                QString::number(whole.Refusal));
    // In two pieces: the same answer.
    const TChunkedResult pieces = ReadChunked(aBytes, qsizetype(aBytes.size() * aSplit / 256));
    Require(pieces.Result == whole.Result && pieces.Refusal == whole.Refusal, "a body reads the same in pieces as whole",
            QString::fromLatin1(aBytes.left(200).toHex()));
    if (whole.Result != TChunkedReader::TResult::Done) return;
    Require(pieces.Body == whole.Body && pieces.End == whole.End, "a body reads the same in pieces as whole");
    Require(whole.End > 0 && whole.End <= aBytes.size() && whole.Body.size() <= kMaxChunked, "a body within its bytes and the limit");
    QByteArray strict;
    Require(StrictChunks(aBytes, whole.End, strict) && strict == whole.Body, "a body read is strictly chunked",
            QString::fromLatin1(aBytes.left(200).toHex()));
    // Its own chunked form reads back to it.
    const QByteArray again = (whole.Body.isEmpty() ? QByteArray() : QByteArray::number(whole.Body.size(), 16) + "\r\n" + whole.Body + "\r\n") + "0\r\n\r\n";
    const TChunkedResult back = ReadChunked(again, again.size());
    Require(back.Result == TChunkedReader::TResult::Done && back.Body == whole.Body && back.End == again.size(), "a body's own form reads back");
}

}  // namespace

int HttpHead(const uint8_t* aData, size_t aSize) {
    TInput in{aData, aSize};
    const uint8_t flags = in.Byte();
    const bool report = flags & 1;
    QByteArray head = in.Rest();
    QByteArray body;
    if (const qsizetype end = head.indexOf("\r\n\r\n"); end >= 0) {
        body = head.mid(end + 4);
        head.truncate(end);
    }
    const THttpHead h = ParseHttpHead(head, kMaxUrl, kMaxBody);
    static const int kStatuses[] = {0, 400, 413, 414, 501};
    Require(std::find(std::begin(kStatuses), std::end(kStatuses), h.Refusal) != std::end(kStatuses), "a known refusal",
            QString::number(h.Refusal));
    if (h.Refusal) {
        Require(!h.RefusalText.isEmpty(), "a refusal says why");
        return 0;
    }
    const int lengths = HeaderLines(head, "content-length"), codings = HeaderLines(head, "transfer-encoding");
    Require(lengths <= 1 && codings <= 1 && !(lengths && codings), "a body framed two ways is refused", QString::fromLatin1(head.left(300)));
    Require(!codings || h.Chunked, "a coding other than chunks is refused", QString::fromLatin1(head.left(300)));
    Require(WellFormedPath(h.Path), "a served path decodes", QString::fromLatin1(h.Path.left(200)));
    Require(!h.Path.contains('?'), "a served path has no query");
    Require(h.Length >= 0 && h.Length <= kMaxBody && (!h.Chunked || h.Length == 0), "one length within the limit");
    Require(h.Verb == "GET" || h.Verb == "POST" || h.Verb == "PUT" || h.Verb == "DELETE" || h.Verb == "OTHER", "a known verb");
    CheckLogged(h.Path, report);
    // The body after the head, read as the front reads it.
    if (h.Chunked) CheckChunked(body, uint8_t(flags & 0xFE));
    return 0;
}

}  // namespace Fuzz
