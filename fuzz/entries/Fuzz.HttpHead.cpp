// The stand-in server's HTTP front on a request head (ParseHttpHead) and the
// request log's form of its path (LoggedPath). A head is served only when
// its body is framed one way and its path decodes; what the log keeps of a
// known method never shows a secret parameter's value.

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
        const bool secret = !route || param >= route->ParamCount || route->Params[param].Secret;
        Require(!secret || raw.at(i).isEmpty() || raw.at(i) == "***", "no secret value reaches the log", QString::fromLatin1(logged.left(200)));
    }
}

}  // namespace

int HttpHead(const uint8_t* aData, size_t aSize) {
    TInput in{aData, aSize};
    const bool report = in.Byte() & 1;
    QByteArray head = in.Rest();
    if (const qsizetype end = head.indexOf("\r\n\r\n"); end >= 0) head.truncate(end);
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
    Require(WellFormedPath(h.Path), "a served path decodes", QString::fromLatin1(h.Path.left(200)));
    Require(!h.Path.contains('?'), "a served path has no query");
    Require(h.Length >= 0 && h.Length <= kMaxBody && (!h.Chunked || h.Length == 0), "one length within the limit");
    Require(h.Verb == "GET" || h.Verb == "POST" || h.Verb == "PUT" || h.Verb == "DELETE" || h.Verb == "OTHER", "a known verb");
    CheckLogged(h.Path, report);
    return 0;
}

}  // namespace Fuzz
