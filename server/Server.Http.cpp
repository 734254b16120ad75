#include "Server.Http.h"

#include "Server.Filter.h"
#include "Server.ReadGuard.h"
#include "Server.Service.h"

#include "Rest.ReportRoutes.h"
#include "Rest.Routes.h"

#include <QByteArrayView>
#include <QRegularExpression>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <deque>
#include <map>
#include <string_view>
#include <vector>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/socket.h>
#endif


namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A header name: letters, digits and !#$%&'*+-.^_`|~ (RFC 9110's token).
bool IsToken(const QByteArray& aName) {
    static const QByteArray kMarks = "!#$%&'*+-.^_`|~";
    for (const char c : aName)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || kMarks.contains(c))) return false;
    return true;
}

THttpHead Refused(int aStatus, const QString& aText) {
    THttpHead h;
    h.Refusal = aStatus;
    h.RefusalText = aText;
    return h;
}

QString BadHeaderText() { return QStringLiteral("Cabeçalhos do pedido inválidos."); }
QString BadBodyText() { return QStringLiteral("Corpo do pedido inválido."); }
QString TooLargeText(qint64 aMax) { return QStringLiteral("Corpo do pedido demasiado grande (máximo %1 bytes).").arg(aMax); }

// A header (or trailer) line without its CRLF. Whatever one reader takes for
// a header and another does not is refused: a folded line, a bare CR (a line
// end to some), a NUL, a name that is not a token ("Content-Length : 5"), a
// line without a name.
bool WellFormedHeaderLine(const QByteArray& aLine) {
    if (aLine.startsWith(' ') || aLine.startsWith('\t') || aLine.contains('\r') || aLine.contains('\n') || aLine.contains('\0')) return false;
    const qsizetype colon = aLine.indexOf(':');
    return colon > 0 && IsToken(aLine.left(colon));
}

// Whether the bytes of a line not ended yet may still become a good
// trailer: no control character but the CR of its CRLF, not folded.
bool TrailerMayGoOn(QByteArray aSeen) {
    if (aSeen.endsWith('\r')) aSeen.chop(1);
    return !aSeen.startsWith(' ') && !aSeen.startsWith('\t') && !aSeen.contains('\r') && !aSeen.contains('\n') && !aSeen.contains('\0');
}

// Longest size line of a chunk (digits and extension) and most trailer bytes.
constexpr qsizetype kMaxChunkLine = 1024;
constexpr qsizetype kMaxTrailerBytes = 64 * 1024;

}  // namespace

TChunkedReader::TResult TChunkedReader::Refuse(int aStatus, const QString& aText) {
    FRefusal = aStatus;
    FRefusalText = aText;
    return TResult::Refused;
}

TChunkedReader::TResult TChunkedReader::Read(const QByteArray& aBuffer, qint64 aMaxBodyBytes) {
    if (FRefusal) return TResult::Refused;
    if (FEnd) return TResult::Done;
    // Each refusal follows from the bytes up to the first one at fault, so a
    // body refused as it arrives is refused the same way whole.
    for (;;) {
        // The size line, at most kMaxChunkLine bytes; one not ended yet is
        // judged by what it shows so far.
        const qsizetype lineEnd = aBuffer.indexOf("\r\n", FAt);
        const qsizetype seenEnd = lineEnd < 0 ? aBuffer.size() : lineEnd;
        QByteArray line = aBuffer.mid(FAt, qMin(seenEnd - FAt, kMaxChunkLine + 1));
        if (lineEnd < 0 && line.endsWith('\r')) line.chop(1);  // its LF on the way
        qsizetype digits = 0;
        while (digits < line.size() && IsHex(line.at(digits))) ++digits;
        // Leading zeros are allowed; no size this large is.
        qsizetype first = 0;
        while (first < digits && line.at(first) == '0') ++first;
        if (digits - first > 15) return Refuse(413, TooLargeText(aMaxBodyBytes));
        const qint64 size = digits > first ? line.mid(first, digits - first).toLongLong(nullptr, 16) : 0;
        if (qint64(FBody.size()) + size > aMaxBodyBytes) return Refuse(413, TooLargeText(aMaxBodyBytes));
        // "0x2", "+2", "2 " and an empty size are no sizes; only ";" starts an extension.
        if (digits < line.size() && (digits == 0 || line.at(digits) != ';')) return Refuse(400, BadBodyText());
        for (qsizetype i = digits; i < line.size(); ++i) {
            const uchar c = uchar(line.at(i));
            if ((c < 0x20 && c != '\t') || c == 0x7F) return Refuse(400, BadBodyText());
        }
        if (line.size() > kMaxChunkLine) return Refuse(400, BadBodyText());
        if (lineEnd < 0) return TResult::More;
        if (digits == 0) return Refuse(400, BadBodyText());
        const qsizetype data = lineEnd + 2;
        if (size == 0) {
            // The last chunk, then trailer lines up to an empty one, within
            // kMaxTrailerBytes (read again whole each time: they are few).
            const QByteArray window = aBuffer.left(data + kMaxTrailerBytes + 2);
            const bool full = window.size() == data + kMaxTrailerBytes + 2;
            qsizetype at = data;
            for (;;) {
                const qsizetype end = window.indexOf("\r\n", at);
                if (end < 0) {
                    if (!TrailerMayGoOn(window.mid(at))) return Refuse(400, BadHeaderText());
                    if (full) return Refuse(431, QStringLiteral("Cabeçalhos do pedido demasiado longos."));
                    return TResult::More;
                }
                const QByteArray trailer = window.mid(at, end - at);
                if (trailer.isEmpty()) {
                    FEnd = end + 2;
                    return TResult::Done;
                }
                if (!WellFormedHeaderLine(trailer)) return Refuse(400, BadHeaderText());
                at = end + 2;
            }
        }
        // The data is followed by CRLF: whatever else stands there is refused as it arrives.
        const qsizetype available = aBuffer.size() - data;
        if (available > size && aBuffer.at(data + size) != '\r') return Refuse(400, BadBodyText());
        if (available > size + 1 && aBuffer.at(data + size + 1) != '\n') return Refuse(400, BadBodyText());
        if (available < size + 2) return TResult::More;
        FBody += aBuffer.mid(data, size);
        FAt = data + size + 2;
    }
}

bool WellFormedPath(const QByteArray& aPath) {
    QByteArray decoded;
    decoded.reserve(aPath.size());
    for (qsizetype i = 0; i < aPath.size(); ++i) {
        const char ch = aPath.at(i);
        if (ch != '%') {
            decoded += ch;
            continue;
        }
        if (i + 2 >= aPath.size() || !IsHex(aPath.at(i + 1)) || !IsHex(aPath.at(i + 2))) return false;
        decoded += char(QByteArray::fromHex(aPath.mid(i + 1, 2)).at(0));
        i += 2;
    }
    for (const char ch : decoded)
        if ((uchar(ch) < 0x20) || ch == 0x7F) return false;
    return QByteArrayView(decoded).isValidUtf8();
}

THttpHead ParseHttpHead(const QByteArray& aHead, int aMaxUrlBytes, qint64 aMaxBodyBytes) {
    const QList<QByteArray> lines = aHead.split('\n');
    const QList<QByteArray> start = lines.first().trimmed().split(' ');
    if (start.size() != 3 || !start.at(2).startsWith("HTTP/1.")) return Refused(400, QStringLiteral("Pedido HTTP inválido."));
    QByteArray target = start.at(1);
    if (target.size() > aMaxUrlBytes) return Refused(414, QStringLiteral("Endereço do pedido demasiado longo."));
    // An absolute target keeps only its path; the query is not part of a call.
    if (target.startsWith("http://") || target.startsWith("https://")) {
        const qsizetype slash = target.indexOf('/', target.indexOf("//") + 2);
        target = slash < 0 ? QByteArray("/") : target.mid(slash);
    }
    if (const qsizetype query = target.indexOf('?'); query >= 0) target.truncate(query);
    if (!WellFormedPath(target)) return Refused(400, QStringLiteral("Endereço do pedido inválido."));

    THttpHead h;
    const QByteArray verb = start.at(0);
    h.Verb = verb == "GET" || verb == "POST" || verb == "PUT" || verb == "DELETE" ? verb : QByteArray("OTHER");
    h.Path = target;
    const bool http10 = start.at(2) == "HTTP/1.0";
    h.KeepAlive = !http10;
    QByteArray length, encoding, expect;
    int lengths = 0, encodings = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r')) line.chop(1);
        if (!WellFormedHeaderLine(line)) return Refused(400, BadHeaderText());
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "authorization") h.Authorization = value;
        else if (name == "pragma") h.Pragma = value;
        else if (name == "content-length") {
            length = value;
            ++lengths;
        } else if (name == "transfer-encoding") {
            encoding = value.toLower();
            ++encodings;
        } else if (name == "expect") expect = value.toLower();
        else if (name == "connection") {
            const QByteArray v = value.toLower();
            if (v.contains("close")) h.KeepAlive = false;
            else if (v.contains("keep-alive")) h.KeepAlive = true;
        }
    }
    // A body framed two ways is read one way here and another way by
    // whatever stood between: the request behind it would be smuggled.
    if (lengths > 1) return Refused(400, QStringLiteral("O pedido indica mais do que um tamanho do corpo."));
    if (encodings > 1 || (encodings && lengths))
        return Refused(400, QStringLiteral("O pedido indica o tamanho do corpo e a codificação por partes."));
    if (encodings && http10) return Refused(400, QStringLiteral("Codificação do corpo não suportada em HTTP/1.0."));
    // Chunks are the one coding read here; any other ("identity" included,
    // which some readers take for no coding at all) is not served.
    if (encodings) {
        if (encoding != "chunked") return Refused(501, QStringLiteral("Codificação do corpo não suportada."));
        h.Chunked = true;
    } else if (lengths) {
        bool ok = !length.isEmpty() && length.size() <= 18;
        for (const char ch : length) ok = ok && ch >= '0' && ch <= '9';
        if (!ok) return Refused(400, QStringLiteral("Tamanho do corpo inválido."));
        h.Length = length.toLongLong();
        if (h.Length > aMaxBodyBytes)
            return Refused(413, TooLargeText(aMaxBodyBytes));
    }
    h.ExpectContinue = expect == "100-continue";
    return h;
}

bool GuardedParamName(std::string_view aName) {
    // The name's words: "aTaxPayerNumber" is a, tax, payer, number; "aATPass" a, at, pass.
    QList<QByteArray> words;
    QByteArray word;
    for (std::size_t i = 0; i < aName.size(); ++i) {
        const char c = aName[i];
        const bool upper = c >= 'A' && c <= 'Z';
        const bool lowerBefore = i > 0 && ((aName[i - 1] >= 'a' && aName[i - 1] <= 'z') || (aName[i - 1] >= '0' && aName[i - 1] <= '9'));
        const bool upperBefore = i > 0 && aName[i - 1] >= 'A' && aName[i - 1] <= 'Z';
        const bool lowerAfter = i + 1 < aName.size() && aName[i + 1] >= 'a' && aName[i + 1] <= 'z';
        if (c == '_' || c == '-') {
            if (!word.isEmpty()) words << std::exchange(word, {});
            continue;
        }
        if (upper && !word.isEmpty() && (lowerBefore || (upperBefore && lowerAfter))) words << std::exchange(word, {});
        word += char(upper ? c - 'A' + 'a' : c);
    }
    if (!word.isEmpty()) words << word;
    static const QList<QByteArray> kWords = {"iban", "bic", "swift", "mandate", "card", "pin", "pass", "password", "passwd",
                                            "pwd", "nif", "nipc", "vat", "token", "secret", "cvv"};
    for (const QByteArray& w : words)
        if (kWords.contains(w)) return true;
    const QByteArray whole = words.join();
    for (const char* joined : {"taxpayer", "taxnumber", "apikey", "cardnumber", "password"})
        if (whole.contains(joined)) return true;
    return false;
}

namespace {

bool Digits(const QByteArray& aText, qsizetype aAt, qsizetype aCount) {
    if (aAt < 0 || aAt + aCount > aText.size()) return false;
    for (qsizetype i = aAt; i < aAt + aCount; ++i)
        if (aText.at(i) < '0' || aText.at(i) > '9') return false;
    return true;
}

// The text with its dates ("2026-01-31") and times ("23:59", "23:59:59.0")
// cut out (a NUL in their place): left in, the separators dropped, they
// would join into a long run of digits.
QByteArray WithoutDatesAndTimes(const QByteArray& aText) {
    QByteArray out;
    out.reserve(aText.size());
    for (qsizetype i = 0; i < aText.size();) {
        const bool startsRun = i == 0 || aText.at(i - 1) < '0' || aText.at(i - 1) > '9';
        if (startsRun && Digits(aText, i, 4) && aText.mid(i + 4, 1) == "-" && Digits(aText, i + 5, 2) && aText.mid(i + 7, 1) == "-" &&
            Digits(aText, i + 8, 2) && !Digits(aText, i + 10, 1)) {
            out += '\0';
            i += 10;
            continue;
        }
        const qsizetype hour = Digits(aText, i, 2) ? 2 : Digits(aText, i, 1) ? 1 : 0;
        if (startsRun && hour && aText.mid(i + hour, 1) == ":" && Digits(aText, i + hour + 1, 2) && !Digits(aText, i + hour + 3, 1)) {
            qsizetype end = i + hour + 3;
            if (aText.mid(end, 1) == ":" && Digits(aText, end + 1, 2)) end += 3;
            if (aText.mid(end, 1) == "." && Digits(aText, end + 1, 1))
                for (++end; Digits(aText, end, 1);) ++end;
            out += '\0';
            i = end;
            continue;
        }
        out += aText.at(i++);
    }
    return out;
}

// The letters and digits of a value as the shapes read them: written as
// people write them ("PT50 0035 …", "PT50.0035.…", "213-456-788",
// "213/456/788", "213_456_788", "213+456+788", "213,456,788"), every
// separator that is no letter or digit is left out; a digit of another
// script reads as its ASCII digit; a date, a time or a letter of another
// script stays a break ("_").
QByteArray ShapeCharacters(const QByteArray& aValue) {
    QByteArray v;
    v.reserve(aValue.size());
    const QByteArray text = WithoutDatesAndTimes(aValue);
    for (qsizetype i = 0; i < text.size();) {
        const char c = text.at(i);
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            v += c;
            ++i;
            continue;
        }
        if (c == '\0') {
            v += '_';
            ++i;
            continue;
        }
        if (uchar(c) < 0x80) {
            ++i;
            continue;
        }
        // One character of another script (its UTF-8 bytes).
        qsizetype n = 1;
        while (i + n < text.size() && (uchar(text.at(i + n)) & 0xC0) == 0x80) ++n;
        const QList<uint> code = QString::fromUtf8(text.mid(i, n)).toUcs4();
        i += n;
        // Digits past the first plane too (the mathematical 𝟐𝟏𝟑).
        const int digit = code.size() == 1 ? QChar::digitValue(char32_t(code.first())) : -1;
        if (digit >= 0 && digit <= 9) v += char('0' + digit);
        else if (!code.isEmpty() && (QChar::isLetterOrNumber(char32_t(code.first())) || code.first() > 0xFFFF)) v += '_';
    }
    return v;
}

}  // namespace

bool GuardedShape(const QByteArray& aValue) {
    const QByteArray v = ShapeCharacters(aValue);
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    auto alnum = [&](char c) { return digit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    int run = 0;
    for (qsizetype i = 0; i < v.size(); ++i) {
        run = digit(v.at(i)) ? run + 1 : 0;
        if (run >= 9) return true;  // a card number, a NIF, an account number
        // An IBAN: country letters, check digits and 11 to 30 letters or digits.
        if (i + 15 <= v.size() && letter(v.at(i)) && letter(v.at(i + 1)) && digit(v.at(i + 2)) && digit(v.at(i + 3)) &&
            (i == 0 || !alnum(v.at(i - 1)))) {
            qsizetype n = 0;
            while (i + 4 + n < v.size() && alnum(v.at(i + 4 + n))) ++n;
            if (n >= 11 && n <= 30) return true;
        }
    }
    return false;
}

bool IdentityCardShape(const QByteArray& aValue) {
    // The civil number (7 or 8 digits), then the card's check digit, its
    // two letters and last check: "12345678", "12345678 9 ZZ4".
    static const QRegularExpression card(QStringLiteral("^[0-9]{7,9}([A-Za-z]{2}[0-9A-Za-z])?$"));
    return card.match(QString::fromLatin1(ShapeCharacters(aValue))).hasMatch();
}

QByteArray LoggedText(const QByteArray& aText) {
    // Word by word (runs between blanks and marks that never join one); a
    // word's own separators ("509,999,990", "509/999/990") stay in it.
    QByteArray out;
    QByteArray word;
    auto flush = [&] {
        out += GuardedShape(word) ? QByteArray("***") : word;
        word.clear();
    };
    for (const char c : aText) {
        if (c == ' ' || c == '"' || c == '\'' || c == ':' || c == '(' || c == ')' || c == '\n' || c == '\t') {
            flush();
            out += c;
        } else {
            word += c;
        }
    }
    flush();
    return out;
}

namespace {

// Whether a generic search's text (its inputs as sent) is matched against a
// guarded column: a person's bank data or card and a login's e-mail (the
// read guard's), or a column whose name says so (a tax number). An ordinal
// that is no number or names no column is taken for one.
bool SearchesGuardedColumn(const TRestRoute& aRoute, const QList<QByteArray>& aInputs) {
    const TGenericSearchText t = GenericSearchTextOf(aRoute);
    if (t.TextParam < 0) return false;
    int ordinal = -1;
    if (t.ColumnParam >= 0 && t.ColumnParam < aInputs.size()) {
        const QByteArray sent = QByteArray::fromPercentEncoding(aInputs.at(t.ColumnParam)).trimmed();
        bool ok = sent.isEmpty();
        if (!ok) ordinal = sent.toInt(&ok);
        if (!ok) return true;
    }
    const QStringList columns = GenericSearchColumns(aRoute, ordinal);
    if (columns.isEmpty()) return true;
    for (const QString& column : columns) {
        const QByteArray name = column.section(QLatin1Char('.'), -1).toLatin1();
        if (GuardedParamName(std::string_view(name.constData(), size_t(name.size())))) return true;
        if (column.contains(QLatin1Char('.')) || !t.Class) continue;
        for (const ServerReadGuard::TGuardedField& g : ServerReadGuard::GuardedFields())
            if (t.Class->InheritsFrom(QLatin1String(g.Class)) && QLatin1String(g.Field).mid(1) == column) return true;
    }
    return false;
}

}  // namespace

QByteArray LoggedPath(const QByteArray& aPath, bool aReportServer) {
    static const QByteArray kArchive = "/arquivo/";
    if (aReportServer && aPath.startsWith(kArchive)) return kArchive + "***";
    static const QByteArray kMarker = "/datasnap/rest/";
    auto shaped = [](const QByteArray& aSegment) { return GuardedShape(QByteArray::fromPercentEncoding(aSegment)); };
    // Any path, and the part before the calls' marker: its segments by their shape.
    auto byShape = [&](const QByteArray& aPart) {
        QList<QByteArray> segments = aPart.split('/');
        for (QByteArray& segment : segments)
            if (shaped(segment)) segment = "***";
        return segments.join('/');
    };
    const qsizetype at = aPath.indexOf(kMarker);
    if (at < 0) return byShape(aPath);
    QList<QByteArray> raw = aPath.mid(at + kMarker.size()).split('/');
    const QByteArray head = byShape(aPath.left(at)) + kMarker;
    if (raw.size() < 2) return head + byShape(raw.join('/'));
    for (qsizetype i = 0; i < 2; ++i)
        if (shaped(raw.at(i))) raw[i] = "***";
    const QByteArray cls = QByteArray::fromPercentEncoding(raw.at(0));
    QByteArray method = QByteArray::fromPercentEncoding(raw.at(1));
    if (method.size() >= 2 && method.startsWith('"') && method.endsWith('"')) method = method.mid(1, method.size() - 2);
    const std::string_view c(cls.constData(), size_t(cls.size())), m(method.constData(), size_t(method.size()));
    const TRestRoute* route = aReportServer ? FindReportRestRoute(c, m) : FindRestRoute(c, m);
    const int searchText = route && SearchesGuardedColumn(*route, raw.mid(2)) ? GenericSearchTextOf(*route).TextParam : -1;
    // A search of people by a text shaped like an identity card's number
    // (whatever the column: a card typed where a phone goes) is masked too.
    const TGenericSearchText search = route ? GenericSearchTextOf(*route) : TGenericSearchText{};
    const bool ofPeople = search.Class && search.Class->InheritsFrom(QLatin1String("TEntity"));
    QByteArray out = head + raw.at(0) + '/' + raw.at(1);
    for (qsizetype i = 2; i < raw.size(); ++i) {
        const std::size_t param = std::size_t(i - 2);
        const bool guarded = !route || param >= route->ParamCount || route->Params[param].Secret ||
                             GuardedParamName(route->Params[param].Name) || int(param) == searchText || shaped(raw.at(i)) ||
                             (ofPeople && int(param) == search.TextParam && IdentityCardShape(QByteArray::fromPercentEncoding(raw.at(i))));
        out += '/' + (guarded && !raw.at(i).isEmpty() ? QByteArray("***") : raw.at(i));
    }
    return out;
}

namespace {

// Request line and headers together.
constexpr qsizetype kMaxHeadBytes = 64 * 1024;
// After a refusal the answer is sent and the sending side closed (the client
// reads the answer, then the end); what the client still sends is read and
// dropped for a while, so that closing never resets the connection under an
// answer it has not read yet. Then the connection goes, whatever remains.
constexpr int kDrainMs = 3000;

// The cores the process may run on (taskset, containers), not those of the machine.
int CoresAllowed() {
#ifdef Q_OS_LINUX
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
#endif
    return QThread::idealThreadCount();
}

constexpr int kListenBacklog = 1024;

// A request holding more than this is large: past the bound of all
// requests' bytes it is refused as it grows.
constexpr qint64 kLargeRequestBytes = 256 * 1024;

// Answers from this size on are written apart from their head.
constexpr qsizetype kSeparateBodyBytes = qsizetype(1) << 20;

QByteArray Reason(int aStatus) {
    switch (aStatus) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Threads that run calls, each with its own database connection. The first
// opens it before any call comes (a database that cannot be opened stops
// the start); the others when a call finds every open one busy: opening a
// connection costs its temporary objects, and most servers of a test never
// need more than one.
class TWorkerPool {
public:
    TWorkerPool(TVantorService& aService, int aThreads) {
        for (int i = 0; i < aThreads; ++i) {
            std::unique_ptr<QThread> t(QThread::create([this, &aService, i] { Run(aService, i == 0); }));
            t->start();
            FThreads.push_back(std::move(t));
        }
        QMutexLocker lock(&FMutex);
        while (aThreads > 0 && !FFirstDone) FWake.wait(&FMutex);
    }

    ~TWorkerPool() {
        {
            QMutexLocker lock(&FMutex);
            FStop = true;
            FJobs.clear();
            FLater.clear();
        }
        FWake.wakeAll();
        FWakeClosed.wakeAll();
        for (auto& t : FThreads) t->wait();
    }

    QString Error() const {
        QMutexLocker lock(&FMutex);
        return FError;
    }

    // A call of a client that has sent more behind it (it pipelines) waits
    // behind the calls of those that wait for each answer: one that reads
    // its answers is served first, whatever many pipelining clients ask.
    void Post(std::function<void()> aJob, bool aBehind) {
        QMutexLocker lock(&FMutex);
        (aBehind ? FLater : FJobs).push_back(std::move(aJob));
        if (FIdleOpen > 0) FWake.wakeOne();
        else FWakeClosed.wakeOne();
    }

private:
    void Run(TVantorService& aService, bool aFirst) {
        if (!aFirst) {
            QMutexLocker lock(&FMutex);
            while (!FStop && !(FFirstOpened && Pending() && FIdleOpen == 0)) FWakeClosed.wait(&FMutex);
            if (FStop) return;
        }
        std::unique_ptr<TVantorService::TWorkerConnection> connection;
        try {
            connection = std::make_unique<TVantorService::TWorkerConnection>(aService);
        } catch (const std::exception& e) {
            QMutexLocker lock(&FMutex);
            if (FError.isEmpty()) FError = QString::fromUtf8(e.what());
        }
        if (aFirst) {
            QMutexLocker lock(&FMutex);
            FFirstDone = true;
            FFirstOpened = connection != nullptr;
            FWake.wakeAll();
        }
        if (!connection) return;
        for (;;) {
            std::function<void()> job;
            {
                QMutexLocker lock(&FMutex);
                ++FIdleOpen;
                while (!FStop && !Pending()) FWake.wait(&FMutex);
                --FIdleOpen;
                if (FStop) return;
                std::deque<std::function<void()>>& from = FJobs.empty() ? FLater : FJobs;
                job = std::move(from.front());
                from.pop_front();
                // More waiting than open workers idle: one more opens.
                if (Pending() && FIdleOpen == 0) FWakeClosed.wakeOne();
            }
            job();
        }
    }

    mutable QMutex FMutex;
    QWaitCondition FWake;        // the workers with a connection
    QWaitCondition FWakeClosed;  // the ones yet to open theirs
    bool Pending() const { return !FJobs.empty() || !FLater.empty(); }
    std::deque<std::function<void()>> FJobs;
    std::deque<std::function<void()>> FLater;  // of clients that pipeline
    bool FStop = false;
    bool FFirstDone = false;
    bool FFirstOpened = false;
    int FIdleOpen = 0;
    QString FError;
    std::vector<std::unique_ptr<QThread>> FThreads;
};

class THttpFront;

// The request log of --request-log: one line per answer. Paths lose their
// secrets (LoggedPath); headers, bodies sent and session ids are never written.
class TRequestLog {
public:
    explicit TRequestLog(const QString& aFile) {
        if (aFile.isEmpty()) return;
        FFile.setFileName(aFile);
        if (!FFile.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    }
    void Write(int aStatus, const QByteArray& aVerb, const QByteArray& aPath, bool aReportServer, const QByteArray& aBody) {
        if (!FFile.isOpen()) return;
        QByteArray line = QByteArray::number(aStatus) + '\t' + aVerb + '\t' + LoggedPath(aPath, aReportServer).left(300);
        if (aStatus >= 400) line += '\t' + LoggedText(aBody.left(1000).replace('\n', ' ')).left(200);
        QMutexLocker lock(&FMutex);
        FFile.write(line + '\n');
        FFile.flush();
    }

private:
    QMutex FMutex;
    QFile FFile;
};

// One client connection: reads a request whole (within the limits), hands
// it to the front, writes the answer, and so on while it is kept alive.
// While it waits for a request (idle, or one not arrived whole) the front
// counts it against the caps of waiting connections.
class THttpConnection : public QObject {
public:
    THttpConnection(THttpFront& aFront, quint64 aId, qintptr aDescriptor, const TServerOptions& aOptions);
    void Start();
    // Refuses the connection before reading anything of it (503, the text).
    void TurnAway(const QString& aText) { Refuse(503, aText); }
    void Answer(const TServerReply& aReply);
    void Close();
    const QString& Client() const { return FClient; }
    quint64 WaitingSince() const { return FWaitingSince; }
    void SetWaitingSince(quint64 aSeq) { FWaitingSince = aSeq; }

private:
    void Write(const TServerReply& aReply);
    // Full: its answers unsent past the bound, it reads nothing until the client has read.
    enum class TState { Head, Body, Chunks, Busy, Full, Draining, Closed };

    void Read();
    void Parse();
    bool ParseHead();
    bool ParseChunks();
    void Complete(QByteArray aBody);
    void Refuse(int aStatus, const QString& aText);
    void EndSending();
    void ArmTimer();
    void Written();
    void GoOn();
    void CountUnsent();
    // Whether it runs nothing more for now: its client has not taken its
    // answers down to the bound (aResume: half of it), or, with all the
    // connections' unsent answers past theirs, not taken them all yet.
    bool HoldsBack(bool aResume) const;
    void HoldBack();
    // Tells the front what it holds of its client's requests now.
    void CountRequest();

    THttpFront& FFront;
    quint64 FId;
    const TServerOptions& FOptions;
    QTcpSocket* FSocket;
    QString FClient;
    quint64 FWaitingSince = 0;  // the front's count when it began to wait; 0: not waiting
    QTimer FTimer;
    TState FState = TState::Head;
    QByteArray FBuffer;
    TServerRequest FRequest;
    qint64 FLength = 0;
    qint64 FDrained = 0;
    TChunkedReader FChunks;
    bool FKeepAlive = true;
    bool FRequestStarted = false;
    bool FGone = false;
    bool FSendingEnded = false;
    qint64 FUnsentCounted = 0;  // what the front's count of unsent bytes holds of this connection's
    qint64 FRunningBody = 0;     // the body of its call running
    qint64 FRequestCounted = 0;  // what the front's count of request bytes holds of this connection's
};

class THttpFront : public QTcpServer {
public:
    enum class TRole { Application, Report };
    struct TCounts {
        std::atomic<quint64>& Delayed;
        std::atomic<int>& Held;
        std::atomic<qint64>& Unsent;
        std::atomic<int>& HeldBack;
        std::atomic<qint64>& PeakUnsent;
        std::atomic<quint64>& Calls;
        std::atomic<qint64>& RequestBytes;
    };
    THttpFront(TVantorService& aService, TRole aRole, TWorkerPool& aPool, const TServerOptions& aOptions, TRequestLog& aLog, TCounts aCounts)
        : FService(aService), FRole(aRole), FPool(aPool), FOptions(aOptions), FLog(aLog), FDelayed(aCounts.Delayed), FHeld(aCounts.Held),
          FUnsent(aCounts.Unsent), FHeldBack(aCounts.HeldBack), FPeakUnsent(aCounts.PeakUnsent), FCalls(aCounts.Calls),
          FRequestBytes(aCounts.RequestBytes) {}

    // A whole request of a connection: run on a worker, answered on this
    // thread (when the service asks, later: no worker waits for that).
    void Dispatch(quint64 aId, TServerRequest aRequest, bool aBehind) {
        ++FCalls;
        FPool.Post([this, aId, request = std::move(aRequest)] {
            TServerReply reply = Serve(request);
            FLog.Write(reply.Status, request.Verb, request.Path, FRole == TRole::Report, reply.Body);
            QMetaObject::invokeMethod(this, [this, aId, reply = std::move(reply)] {
                if (reply.DelayMs <= 0) {
                    Deliver(aId, reply);
                    return;
                }
                ++FDelayed;
                ++FHeld;
                QTimer::singleShot(std::chrono::milliseconds(reply.DelayMs), Qt::PreciseTimer, this, [this, aId, reply] {
                    --FHeld;
                    Deliver(aId, reply);
                });
            }, Qt::QueuedConnection);
        }, aBehind);
    }

    void LogRefusal(int aStatus, const QByteArray& aVerb, const QByteArray& aPath, const QByteArray& aBody) {
        FLog.Write(aStatus, aVerb, aPath, FRole == TRole::Report, aBody);
    }

    // A connection that waits for a request from now on, or no longer does.
    // Past a cap, the one waiting longest is closed, of its client first.
    void StartsWaiting(THttpConnection* aConnection) {
        if (aConnection->WaitingSince()) return;
        const quint64 seq = ++FWaitingSeq;
        aConnection->SetWaitingSince(seq);
        FWaiting.emplace(seq, aConnection);
        std::map<quint64, THttpConnection*>& mine = FWaitingByClient[aConnection->Client()];
        mine.emplace(seq, aConnection);
        while (int(mine.size()) > qMax(1, FOptions.MaxIdlePerClient)) mine.begin()->second->Close();
        while (int(FWaiting.size()) > qMax(1, FOptions.MaxIdleConnections)) FWaiting.begin()->second->Close();
    }
    void StopsWaiting(THttpConnection* aConnection) {
        const quint64 seq = aConnection->WaitingSince();
        if (!seq) return;
        aConnection->SetWaitingSince(0);
        FWaiting.erase(seq);
        const auto client = FWaitingByClient.find(aConnection->Client());
        if (client == FWaitingByClient.end()) return;
        client->erase(seq);
        if (client->empty()) FWaitingByClient.erase(client);
    }

    void Forget(quint64 aId, const QString& aClient) {
        FConnections.remove(aId);
        if (!FCounted.remove(aId)) return;
        const auto mine = FOpenByClient.find(aClient);
        if (mine != FOpenByClient.end() && --*mine <= 0) FOpenByClient.erase(mine);
    }
    bool OverUnsentBound() const { return FUnsent.load() > FOptions.MaxUnsentBytes; }
    void CountRequest(qint64 aChange) { FRequestBytes += aChange; }
    bool OverRequestBound() const { return FRequestBytes.load() > FOptions.MaxRequestBytes; }
    void CountUnsent(qint64 aChange) {
        const qint64 now = FUnsent += aChange;
        // Only this thread counts; a test's reset may lower the peak meanwhile.
        for (qint64 peak = FPeakUnsent.load(); now > peak && !FPeakUnsent.compare_exchange_weak(peak, now);) {
        }
    }
    void CountHeldBack(int aChange) { FHeldBack += aChange; }

protected:
    void incomingConnection(qintptr aDescriptor) override {
        const quint64 id = ++FNextId;
        auto* connection = new THttpConnection(*this, id, aDescriptor, FOptions);
        FConnections.insert(id, connection);
        // Past a cap of open connections a new one is refused whole (those
        // open go on); one refused counts for none while it drains.
        int& mine = FOpenByClient[connection->Client()];
        if (FCounted.size() >= qMax(1, FOptions.MaxConnections) || mine >= qMax(1, FOptions.MaxConnectionsPerClient)) {
            if (mine == 0) FOpenByClient.remove(connection->Client());
            connection->TurnAway(FCounted.size() >= qMax(1, FOptions.MaxConnections)
                                     ? QStringLiteral("O servidor tem demasiadas ligações abertas; tente de novo dentro de momentos.")
                                     : QStringLiteral("Há demasiadas ligações abertas deste endereço; tente de novo dentro de momentos."));
            return;
        }
        ++mine;
        FCounted.insert(id);
        connection->Start();
    }

private:
    TServerReply Serve(const TServerRequest& r) const {
        if (FRole == TRole::Report) return FService.HandleReport(r);
        if (!r.Path.contains("/datasnap/") && r.Verb == "GET") return FService.HandleUpdateFile(r.Path);
        return FService.Handle(r);
    }

    void Deliver(quint64 aId, const TServerReply& aReply) {
        // The client may have gone meanwhile.
        if (THttpConnection* c = FConnections.value(aId)) c->Answer(aReply);
    }

    TVantorService& FService;
    TRole FRole;
    TWorkerPool& FPool;
    const TServerOptions& FOptions;
    TRequestLog& FLog;
    std::atomic<quint64>& FDelayed;
    std::atomic<int>& FHeld;
    std::atomic<qint64>& FUnsent;
    std::atomic<int>& FHeldBack;
    std::atomic<qint64>& FPeakUnsent;
    std::atomic<quint64>& FCalls;
    std::atomic<qint64>& FRequestBytes;
    QHash<quint64, THttpConnection*> FConnections;
    // The connections the caps of open ones count (all but those refused), and by client.
    QSet<quint64> FCounted;
    QHash<QString, int> FOpenByClient;
    quint64 FNextId = 0;
    // The connections waiting for a request, longest first: all, and by client.
    std::map<quint64, THttpConnection*> FWaiting;
    QHash<QString, std::map<quint64, THttpConnection*>> FWaitingByClient;
    quint64 FWaitingSeq = 0;
};

// The address a client's connections are counted under (an IPv4 address
// mapped into IPv6 as itself).
QString ClientAddress(const QHostAddress& aAddress) {
    bool v4 = false;
    const quint32 ip = aAddress.toIPv4Address(&v4);
    return v4 ? QHostAddress(ip).toString() : aAddress.toString();
}

THttpConnection::THttpConnection(THttpFront& aFront, quint64 aId, qintptr aDescriptor, const TServerOptions& aOptions)
    : QObject(&aFront), FFront(aFront), FId(aId), FOptions(aOptions), FSocket(new QTcpSocket(this)) {
    FSocket->setSocketDescriptor(aDescriptor);
    FSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    FClient = ClientAddress(FSocket->peerAddress());
    // What is not read yet stays with the client (TCP holds it back): a
    // connection holds at most this and what it had read before its call.
    FSocket->setReadBufferSize(64 * 1024);
    FTimer.setSingleShot(true);
    QObject::connect(&FTimer, &QTimer::timeout, this, [this] {
        // A client that reads nothing of its answers is as idle as one that sends nothing.
        if (FState == TState::Draining || FState == TState::Full || !FRequestStarted) Close();
        else Refuse(408, QStringLiteral("O pedido não chegou completo a tempo."));
    });
    QObject::connect(FSocket, &QTcpSocket::readyRead, this, [this] { Read(); });
    QObject::connect(FSocket, &QTcpSocket::disconnected, this, [this] { Close(); });
    QObject::connect(FSocket, &QTcpSocket::bytesWritten, this, [this] { Written(); });
}

void THttpConnection::Start() {
    ArmTimer();
    FFront.StartsWaiting(this);
    if (FState != TState::Closed) Read();
}

void THttpConnection::ArmTimer() {
    if (FState == TState::Busy || FState == TState::Closed) {
        FTimer.stop();
        return;
    }
    if (FState == TState::Draining) FTimer.start(kDrainMs);
    else if (FState == TState::Full) FTimer.start(FOptions.IdleSeconds * 1000);
    else if (FRequestStarted) FTimer.start(FOptions.RequestSeconds * 1000);
    else FTimer.start(FOptions.IdleSeconds * 1000);
}

void THttpConnection::Read() {
    // Read once the answer is out (and, past the bound, taken by the client).
    if (FState == TState::Busy || FState == TState::Full || FState == TState::Closed) return;
    // A request that comes while the answers of all are past their bound
    // and this client has not taken its own waits for it to take them.
    if (FState == TState::Head && FBuffer.isEmpty() && FSocket->bytesAvailable() > 0 && HoldsBack(false)) {
        HoldBack();
        return;
    }
    const QByteArray data = FSocket->readAll();
    if (FState == TState::Draining) {
        FDrained += data.size();
        return;
    }
    if (data.isEmpty()) return;
    FBuffer += data;
    CountRequest();
    // Past the bound of all, a large request is refused as it grows; the
    // small ones (most calls) go on.
    if (FFront.OverRequestBound() && FRequestCounted > kLargeRequestBytes) {
        Refuse(503, QStringLiteral("O servidor está a receber demasiados dados; tente de novo dentro de momentos."));
        return;
    }
    if (!FRequestStarted) {
        // The time-out counts from a request's first byte, not from its last.
        FRequestStarted = true;
        ArmTimer();
    }
    Parse();
}

void THttpConnection::Parse() {
    if (FState == TState::Head && !ParseHead()) return;
    if (FState == TState::Body && FBuffer.size() >= FLength) Complete(FBuffer.left(FLength));
    else if (FState == TState::Chunks) ParseChunks();
}

// False while the head is incomplete or when the request was refused.
bool THttpConnection::ParseHead() {
    const qsizetype end = FBuffer.indexOf("\r\n\r\n");
    const qsizetype firstLine = FBuffer.indexOf("\r\n");
    if (firstLine < 0 ? FBuffer.size() > FOptions.MaxUrlBytes + 32 : firstLine > FOptions.MaxUrlBytes + 32) {
        Refuse(414, QStringLiteral("Endereço do pedido demasiado longo."));
        return false;
    }
    if (end < 0) {
        if (FBuffer.size() > kMaxHeadBytes) Refuse(431, QStringLiteral("Cabeçalhos do pedido demasiado longos."));
        return false;
    }
    if (end > kMaxHeadBytes) {
        Refuse(431, QStringLiteral("Cabeçalhos do pedido demasiado longos."));
        return false;
    }
    const THttpHead head = ParseHttpHead(FBuffer.left(end), FOptions.MaxUrlBytes, FOptions.MaxBodyBytes);
    if (head.Refusal) {
        Refuse(head.Refusal, head.RefusalText);
        return false;
    }
    FBuffer.remove(0, end + 4);
    FRequest = TServerRequest();
    FRequest.Verb = head.Verb;
    FRequest.Path = head.Path;
    FRequest.Authorization = head.Authorization;
    FRequest.Pragma = head.Pragma;
    FRequest.Peer = FClient;
    FKeepAlive = head.KeepAlive;
    if (head.Chunked) {
        FState = TState::Chunks;
        FChunks.Reset();
    } else {
        FLength = head.Length;
        FState = TState::Body;
    }
    if (head.ExpectContinue && (FState == TState::Chunks || FLength > FBuffer.size())) FSocket->write("HTTP/1.1 100 Continue\r\n\r\n");
    return true;
}

bool THttpConnection::ParseChunks() {
    switch (FChunks.Read(FBuffer, FOptions.MaxBodyBytes)) {
    case TChunkedReader::TResult::More: return false;
    case TChunkedReader::TResult::Refused: Refuse(FChunks.Refusal(), FChunks.RefusalText()); return false;
    case TChunkedReader::TResult::Done: break;
    }
    FBuffer.remove(0, FChunks.End());
    QByteArray body = FChunks.Body();
    FChunks.Reset();
    Complete(std::move(body));
    return true;
}

void THttpConnection::Complete(QByteArray aBody) {
    if (FState == TState::Body) FBuffer.remove(0, FLength);
    FRequest.Body = std::move(aBody);
    FState = TState::Busy;
    FRequestStarted = false;
    FFront.StopsWaiting(this);
    ArmTimer();
    const bool behind = !FBuffer.isEmpty() || FSocket->bytesAvailable() > 0;
    FRunningBody = FRequest.Body.size();
    CountRequest();
    FFront.Dispatch(FId, std::move(FRequest), behind);
}

void THttpConnection::Write(const TServerReply& aReply) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(aReply.Status) + ' ' + Reason(aReply.Status) + "\r\nContent-Type: " +
                      aReply.ContentType + "\r\nContent-Length: " + QByteArray::number(aReply.Body.size()) + "\r\n";
    if (!aReply.Pragma.isEmpty()) head += "Pragma: " + aReply.Pragma + "\r\n";
    if (!FKeepAlive) head += "Connection: close\r\n";
    head += "\r\n";
    // A small answer goes in one write with its head; a big one is handed to
    // the socket as it is (shared, not copied): its head, sent first without
    // delay, costs nothing beside it.
    if (aReply.Body.size() < kSeparateBodyBytes) {
        FSocket->write(head + aReply.Body);
    } else {
        FSocket->write(head);
        FSocket->write(aReply.Body);
    }
    CountUnsent();
}

void THttpConnection::CountUnsent() {
    const qint64 now = FGone ? 0 : FSocket->bytesToWrite();
    FFront.CountUnsent(now - FUnsentCounted);
    FUnsentCounted = now;
}

void THttpConnection::CountRequest() {
    const qint64 now = FGone ? 0 : FBuffer.size() + FChunks.Body().size() + FRunningBody;
    FFront.CountRequest(now - FRequestCounted);
    FRequestCounted = now;
}

bool THttpConnection::HoldsBack(bool aResume) const {
    const qint64 unsent = FSocket->bytesToWrite();
    return unsent > (aResume ? kMaxUnsentAnswerBytes / 2 : kMaxUnsentAnswerBytes) || (unsent > 0 && FFront.OverUnsentBound());
}

void THttpConnection::Written() {
    CountUnsent();
    EndSending();
    if (FState != TState::Full) return;
    if (HoldsBack(true)) {
        ArmTimer();  // the client reads: its idle time starts again
        return;
    }
    FFront.CountHeldBack(-1);
    GoOn();
}

void THttpConnection::Answer(const TServerReply& aReply) {
    if (FState != TState::Busy) return;
    FRunningBody = 0;
    CountRequest();
    Write(aReply);
    if (!FKeepAlive) {
        FState = TState::Closed;
        FTimer.stop();
        FSocket->disconnectFromHost();
        return;
    }
    if (HoldsBack(false)) {
        HoldBack();
        return;
    }
    GoOn();
}

// Nothing more is read or run for this client until it has read;
// meanwhile it counts as waiting (the caps hold its connections).
void THttpConnection::HoldBack() {
    FState = TState::Full;
    FFront.CountHeldBack(1);
    ArmTimer();
    FFront.StartsWaiting(this);
}

// The next request: one sent behind the last, or bytes the socket held back.
void THttpConnection::GoOn() {
    FState = TState::Head;
    FRequestStarted = !FBuffer.isEmpty();
    ArmTimer();
    FFront.StartsWaiting(this);
    if (FState == TState::Closed) return;
    if (!FBuffer.isEmpty()) Parse();
    if (FState == TState::Head) Read();
}

// Answers an unreadable or unacceptable request and ends the connection.
void THttpConnection::Refuse(int aStatus, const QString& aText) {
    TServerReply r;
    r.Status = aStatus;
    r.Body = "{\"error\":" + JsonString(aText) + '}';
    // The refused request's verb and path: its head's once read (the buffer
    // holds its body then), else what arrived of its request line.
    if (FState == TState::Body || FState == TState::Chunks) {
        FFront.LogRefusal(aStatus, FRequest.Verb, FRequest.Path, r.Body);
    } else {
        const QByteArray line = FBuffer.left(FBuffer.indexOf('\n') < 0 ? 400 : FBuffer.indexOf('\n')).trimmed();
        const QList<QByteArray> parts = line.split(' ');
        QByteArray path = parts.value(1);
        if (const qsizetype query = path.indexOf('?'); query >= 0) path.truncate(query);
        FFront.LogRefusal(aStatus, parts.value(0), path, r.Body);
    }
    FKeepAlive = false;
    FBuffer.clear();
    FChunks.Reset();
    CountRequest();
    Write(r);
    FState = TState::Draining;
    FFront.StopsWaiting(this);
    FDrained = 0;
    ArmTimer();
    EndSending();
}

// Once the answer is out, the sending side ends (the client sees the end
// after the answer); reading goes on while draining.
void THttpConnection::EndSending() {
    if (FSendingEnded || FState != TState::Draining) return;
    FSocket->flush();
    if (FSocket->bytesToWrite() > 0) return;  // again when the rest is written
    FSendingEnded = true;
    ::shutdown(int(FSocket->socketDescriptor()), SHUT_WR);
}

void THttpConnection::Close() {
    if (FGone) return;
    FGone = true;
    if (FState == TState::Full) FFront.CountHeldBack(-1);
    FState = TState::Closed;
    CountUnsent();
    CountRequest();
    FTimer.stop();
    FFront.StopsWaiting(this);
    FSocket->abort();
    FFront.Forget(FId, FClient);
    deleteLater();
}

}  // namespace

TVantorServerThread::TVantorServerThread(TServerOptions aOptions) : FOptions(std::move(aOptions)) {}

TVantorServerThread::~TVantorServerThread() { Stop(); }

bool TVantorServerThread::StartAndWait(QString* aError) {
    start();
    QMutexLocker lock(&FMutex);
    while (!FDone) FReady.wait(&FMutex);
    if (aError) *aError = FError;
    return FOk;
}

void TVantorServerThread::Stop() {
    if (isRunning()) {
        quit();
        wait();
    }
}

quint16 TVantorServerThread::Port() const {
    QMutexLocker lock(&FMutex);
    return FPort;
}

quint16 TVantorServerThread::ReportPort() const {
    QMutexLocker lock(&FMutex);
    return FReportPort;
}

void TVantorServerThread::RunOnServer(const std::function<void(TVantorService&)>& aWork) {
    QObject* context = nullptr;
    {
        QMutexLocker lock(&FMutex);
        context = FContext;
    }
    if (!context) return;
    QMetaObject::invokeMethod(context, [this, &aWork] { aWork(*FService); }, Qt::BlockingQueuedConnection);
}

void TVantorServerThread::run() {
    auto report = [this](bool aOk, const QString& aError, quint16 aPort, quint16 aReportPort, QObject* aContext) {
        QMutexLocker lock(&FMutex);
        FOk = aOk;
        FError = aError;
        FPort = aPort;
        FReportPort = aReportPort;
        FContext = aContext;
        FDone = true;
        FReady.wakeAll();
    };
    std::unique_ptr<TVantorService> service;
    try {
        service = std::make_unique<TVantorService>(FOptions);
    } catch (const std::exception& e) {
        report(false, QString::fromUtf8(e.what()), 0, 0, nullptr);
        return;
    }
    FService = service.get();
    const int workers = FOptions.Workers > 0 ? FOptions.Workers : qMax(2, CoresAllowed());
    // The pools go before the fronts (their last answers are posted to them).
    auto appPool = std::make_unique<TWorkerPool>(*service, workers);
    auto reportPool = std::make_unique<TWorkerPool>(*service, FOptions.Report ? 2 : 0);
    if (const QString error = appPool->Error() + reportPool->Error(); !error.isEmpty()) {
        report(false, error, 0, 0, nullptr);
        return;
    }
    QObject context;
    TRequestLog requestLog(FOptions.RequestLog);
    const THttpFront::TCounts counts{FDelayed, FHeld, FUnsent, FHeldBack, FPeakUnsent, FCalls, FRequestBytes};
    // The report server sits on the next port. With an ephemeral port the
    // pair is tried again when that next port is taken.
    std::unique_ptr<THttpFront> app;
    std::unique_ptr<THttpFront> reportFront;
    quint16 port = 0, reportPort = 0;
    // Under many connections the next port is often a client's: a bind
    // costs little, so the pair is sought until it is found.
    const int attempts = FOptions.Port == 0 && FOptions.Report ? 500 : 1;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        reportFront.reset();
        app = std::make_unique<THttpFront>(*service, THttpFront::TRole::Application, *appPool, FOptions, requestLog, counts);
        // Connections arriving faster than a turn of this thread wait in the
        // system's queue rather than be turned away.
        app->setListenBacklogSize(kListenBacklog);
        port = app->listen(FOptions.Address, FOptions.Port) ? app->serverPort() : 0;
        if (!port || !FOptions.Report || port == 65535) break;
        reportFront = std::make_unique<THttpFront>(*service, THttpFront::TRole::Report, *reportPool, FOptions, requestLog, counts);
        reportFront->setListenBacklogSize(kListenBacklog);
        if (reportFront->listen(FOptions.Address, quint16(port + 1))) {
            reportPort = reportFront->serverPort();
            break;
        }
    }
    if (!port) {
        report(false, QStringLiteral("Não foi possível escutar em %1:%2.").arg(FOptions.Address.toString()).arg(FOptions.Port), 0, 0, nullptr);
        return;
    }
    if (!reportPort) reportFront.reset();
    service->SetReportPort(reportPort);
    report(true, QString(), port, reportPort, &context);
    exec();
    {
        QMutexLocker lock(&FMutex);
        FContext = nullptr;
    }
    appPool.reset();
    reportPool.reset();
    reportFront.reset();
    app.reset();
    FService = nullptr;
}
