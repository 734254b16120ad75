/*
 * Reads the update index, compares versions, checks installer digests and asks the update server
 * whether an account may have a release. CheckBetaAccess joins the address, fetches the list
 * through UpdateServerGet, decodes it and leaves the decision to BetaListAllows. Requests made
 * here get their options from SetupUpdateServerCurl, which checks the address again whatever its
 * source. Apart from the one-time start of curl no state is kept between calls.
 */
#include "QEN.UpdateV2.h"

#include "Sys.Deployment.h"
#include "Sys.Http.h"
#include "Sys.IniFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringDecoder>

#include <mutex>

void TVarUpdate::Clear() {
    AppName.clear();
    AppFileName.clear();
    AppFilePath.clear();
    AppVersion.clear();
    MaxServerVersion.clear();
    MinServerVersion.clear();
    AppFileSHA256.clear();
}

namespace {

// A version part: decimal digits only, so "+1", " 1" or "1x" are no numbers.
bool parsePart(const QString& aText, qint64& aValue) {
    // Eighteen digits always fit a qint64, so the conversion below cannot overflow.
    if (aText.isEmpty() || aText.size() > 18) return false;
    for (const QChar c : aText)
        if (c < u'0' || c > u'9') return false;
    aValue = aText.toLongLong();
    return true;
}

bool isCodeChar(QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u'_'; }

}  // namespace

bool IsVersionCurrent(const QString& aIndexVersion, const QString& aRunningVersion) {
    const QStringList index = aIndexVersion.split(u'.');
    const QStringList running = aRunningVersion.split(u'.');
    if (index.size() != running.size() || index.size() < 3) return true;
    qint64 v[3], w[3];
    for (int i = 0; i < 3; ++i)
        if (!parsePart(index[i], v[i]) || !parsePart(running[i], w[i])) return true;
    for (int i = 0; i < 3; ++i) {
        // The first differing part decides, and as a number: index 4.10.0 is newer than a running
        // 4.9.7 because 10 exceeds 9, although "10" sorts before "9" as text.
        if (v[i] > w[i]) return false;
        if (v[i] < w[i]) return true;
    }
    return true;
}

bool HasBetaMarker(const QString& aBetaText) {
    // The marker may stand anywhere in the text but must have no blanks around the equals sign.
    return aBetaText.contains(QStringLiteral("Enabled=True"), Qt::CaseInsensitive);
}

bool BetaListAllows(const QString& aBetaText, const QString& aAccountCode) {
    const QString code = aAccountCode.trimmed();
    if (code.isEmpty()) return false;
    if (!HasBetaMarker(aBetaText)) return true;
    // Codes are runs of letters, digits, "-" and "_": a code inside a longer
    // one is not a match, nor is a word of the marker itself.
    QString text = aBetaText;
    // A blank takes the marker's place so that codes touching it do not join: "A1Enabled=TrueB2"
    // yields the codes A1 and B2.
    text.replace(QStringLiteral("Enabled=True"), QStringLiteral(" "), Qt::CaseInsensitive);
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && !isCodeChar(text[i])) ++i;
        const qsizetype start = i;
        while (i < n && isCodeChar(text[i])) ++i;
        // The start check skips the empty run left when the text ends in separators. The
        // comparison is case-sensitive, and an account code holding any other character, such as
        // "A.1", can never match.
        if (i > start && QStringView(text).mid(start, i - start) == code) return true;
    }
    return false;
}

void ReadIndexValue(TIniFile& aIni, const QString& aSection, const QString& aKey, QString& aValue) {
    if (!aIni.ValueExists(aSection, aKey)) {
        // The saved copy lists every key the program reads; a copy that cannot
        // be written is still read.
        try {
            aIni.WriteString(aSection, aKey, QString());
        } catch (const ESysError&) {
        }
    }
    // Read even after a failed write; the default then gives the same empty value.
    aValue = aIni.ReadString(aSection, aKey, QString());
}

bool ReadUpdateIndex(const QString& aIndexPath, const QString& aSection, TVarUpdate& aUpdate) {
    aUpdate.Clear();
    if (aSection.isEmpty() || !QFile::exists(aIndexPath)) return false;
    TIniFile ini(aIndexPath);
    // Leaving here keeps ReadIndexValue, which writes missing keys, from touching an unknown
    // section. SectionName then still holds what the caller had in it, next to the emptied values.
    if (!ini.SectionExists(aSection)) return false;
    aUpdate.SectionName = aSection;
    ReadIndexValue(ini, aSection, QStringLiteral("AppName"), aUpdate.AppName);
    ReadIndexValue(ini, aSection, QStringLiteral("AppFileName"), aUpdate.AppFileName);
    ReadIndexValue(ini, aSection, QStringLiteral("AppFilePath"), aUpdate.AppFilePath);
    ReadIndexValue(ini, aSection, QStringLiteral("AppVersion"), aUpdate.AppVersion);
    ReadIndexValue(ini, aSection, QStringLiteral("MaxServerVersion"), aUpdate.MaxServerVersion);
    ReadIndexValue(ini, aSection, QStringLiteral("MinServerVersion"), aUpdate.MinServerVersion);
    ReadIndexValue(ini, aSection, QStringLiteral("AppFileSHA256"), aUpdate.AppFileSHA256);
    // The two server version limits are not in this list and stay as read.
    for (QString* v : {&aUpdate.AppName, &aUpdate.AppFileName, &aUpdate.AppFilePath, &aUpdate.AppVersion,
                       &aUpdate.AppFileSHA256})
        *v = v->trimmed();
    return true;
}

bool IsSafeFileName(const QString& aFileName) {
    if (aFileName.isEmpty() || aFileName == u"." || aFileName == u"..") return false;
    // Refuses path separators, the colon of a Windows drive or stream, and control characters.
    // "setup.exe" passes, "..\setup.exe" fails on its backslash.
    for (const QChar c : aFileName)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20) return false;
    return true;
}

QString FileSha256(const QString& aFilePath) {
    QFile f(aFilePath);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Não foi possível ler o ficheiro \"%1\".").arg(aFilePath));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Hashes straight from the open file, so a large installer need not be held in memory; false
    // means that reading failed before the end.
    if (!hash.addData(&f))
        throw EInOutError(QStringLiteral("Não foi possível ler o ficheiro \"%1\".").arg(aFilePath));
    return QString::fromLatin1(hash.result().toHex());
}

bool FileMatchesSha256(const QString& aFilePath, const QString& aExpectedHex) {
    QString expected = aExpectedHex.trimmed().toLower();
    expected.remove(u' ');
    // A SHA-256 digest is 32 bytes, hence 64 hex digits. Any other length is refused before the
    // file is opened; with a well-formed digest an unreadable file raises EInOutError instead of
    // giving false.
    if (expected.size() != 64) return false;
    return FileSha256(aFilePath) == expected;
}

QString DecodeUpdateText(const QByteArray& aBytes) {
    // No value comes back when the data has no byte-order mark, and UTF-8 is then used.
    const auto encoding = QStringConverter::encodingForData(aBytes);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    return decoder(aBytes);
}

void CheckUpdateServerUrl(const QString& aUrl) {
    if (!IsHttpsOrLoopbackUrl(aUrl))
        throw EConfigError(QStringLiteral("O endereço \"%1\" do servidor de atualizações não é válido: "
                                          "é preciso um endereço https.")
                               .arg(aUrl));
}

QString UpdateServerBaseUrl() {
    QString base = TSysDeployment::GetInstance().Required(cUpdateServerUrlKey).trimmed();
    while (base.endsWith(u'/')) base.chop(1);
    // Checked here so that a wrong setting shows up before any request is built from it.
    CheckUpdateServerUrl(base);
    return base;
}

QString UpdateServerFileUrl(const QString& aBaseUrl, const QString& aFileName) {
    QString base = aBaseUrl;
    while (base.endsWith(u'/')) base.chop(1);
    // The name is appended as it is, without percent-encoding.
    return base + u'/' + aFileName;
}

void SetupUpdateServerCurl(CURL* aCurl, const QString& aUrl, const TUpdateHttpTimeouts& aTimeouts) {
    CheckUpdateServerUrl(aUrl);
    const QByteArray url = aUrl.toUtf8();
    curl_easy_setopt(aCurl, CURLOPT_URL, url.constData());  // copied by curl
    // Keeps curl from collapsing "/./" and "/../" in the path, so the address sent is the one that
    // was checked.
    curl_easy_setopt(aCurl, CURLOPT_PATH_AS_IS, 1L);
    // Without this curl may use signals for time-outs in name lookup, which disturbs programs with
    // several threads.
    curl_easy_setopt(aCurl, CURLOPT_NOSIGNAL, 1L);
    // A redirect target would not have passed CheckUpdateServerUrl. The 301 or 302 comes back as a
    // status instead, which CheckBetaAccess relies on.
    curl_easy_setopt(aCurl, CURLOPT_FOLLOWLOCATION, 0L);
    // Plain http has to stay allowed for loopback hosts; the address check above confines it to
    // them.
    curl_easy_setopt(aCurl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(aCurl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name.
    curl_easy_setopt(aCurl, CURLOPT_SSL_VERIFYHOST, 2L);
    // curl_easy_setopt is variadic and reads a long for this option, hence the cast here and the L
    // suffixes around it.
    curl_easy_setopt(aCurl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(aCurl, CURLOPT_CONNECTTIMEOUT_MS, aTimeouts.ConnectMs);
    curl_easy_setopt(aCurl, CURLOPT_TIMEOUT_MS, aTimeouts.TotalMs);
    // Works together with the time below: both are needed for a stalled transfer to be dropped
    // when there is no total time-out.
    curl_easy_setopt(aCurl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(aCurl, CURLOPT_LOW_SPEED_TIME, aTimeouts.LowSpeedSeconds);
}

namespace {

// The beta list and the index are small; anything larger is not one of them.
constexpr qsizetype kMaxTextBody = 4 * 1024 * 1024;

// curl calls this once for each piece received, so the limit applies to the sum: a body of exactly
// 4 MiB is accepted, one byte more is not. Returning any count other than the one offered makes
// the transfer fail.
size_t appendBody(char* aData, size_t aSize, size_t aCount, void* aTarget) {
    auto* body = static_cast<QByteArray*>(aTarget);
    const auto n = static_cast<qsizetype>(aSize * aCount);
    if (body->size() + n > kMaxTextBody) return 0;  // curl stops with a write error
    body->append(aData, n);
    return aSize * aCount;
}

// Lets unique_ptr release the handle on every way out, including the exceptions thrown while the
// request is set up or performed.
struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

}  // namespace

TUpdateHttpAnswer UpdateServerGet(const QString& aUrl, const TUpdateHttpTimeouts& aTimeouts) {
    static std::once_flag init;
    // The global start must precede the first handle and is not thread-safe in every curl build,
    // so call_once runs it a single time.
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) throw EUpdateServerError(QStringLiteral("Não foi possível iniciar o pedido HTTP."));
    SetupUpdateServerCurl(curl.get(), aUrl, aTimeouts);
    TUpdateHttpAnswer answer;
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &appendBody);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer.Body);
    const CURLcode rc = curl_easy_perform(curl.get());
    // The buffer starts zeroed, so an empty first byte means that curl left no detail and the
    // general text for the code is used. An HTTP error status such as 404 does not come this way,
    // as curl counts that transfer as done.
    if (rc != CURLE_OK)
        throw EUpdateServerError(QStringLiteral("Falha no pedido a %1: %2")
                                     .arg(aUrl, QString::fromUtf8(error[0] ? error : curl_easy_strerror(rc))));
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &answer.Status);
    return answer;
}

TBetaCheck CheckBetaAccess(const QString& aBaseUrl, const QString& aAccountCode,
                           const TUpdateHttpTimeouts& aTimeouts) {
    TBetaCheck result;
    // The result starts as Refused, which is what a blank account code gets.
    if (aAccountCode.trimmed().isEmpty()) return result;
    const QString url = UpdateServerFileUrl(aBaseUrl, cBetaListFile);
    const TUpdateHttpAnswer answer = UpdateServerGet(url, aTimeouts);
    // Other redirect codes, such as 307, fall through to the exception below.
    if (answer.Status == 301 || answer.Status == 302) {
        result.Access = TBetaAccess::Redirected;
        result.RedirectText = DecodeUpdateText(answer.Body);
        return result;
    }
    if (answer.Status != 200)
        throw EUpdateServerError(QStringLiteral("O servidor de atualizações respondeu %1 a %2.")
                                     .arg(answer.Status)
                                     .arg(url));
    // Reached only with status 200, so a server error is never taken for an unrestricted list.
    result.Access = BetaListAllows(DecodeUpdateText(answer.Body), aAccountCode) ? TBetaAccess::Allowed
                                                                                 : TBetaAccess::Refused;
    return result;
}
