/*
 * Talks to the cloud storage over HTTPS: it obtains the tokens through a browser authorisation and
 * a relay, then lists, downloads, uploads and deletes files with them. An authorisation runs in a
 * fixed order on one object: GetAuthUrl creates the secrets, CheckServer fetches the code from the
 * relay, and GetTokens exchanges it for the refresh token. File operations need only the refresh
 * token; they derive a short-lived access token from it and renew that once when the server
 * answers 400 or 401. Requests share one curl handle, request bodies go through the project's JSON
 * writer, and answers are read with simdjson.
 */
#include "Sys.Dropbox.h"

#include "DB.Client.Club.h"
#include "DB.Schema.h"
#include "Sys.Curl.h"
#include "Sys.Deployment.h"
#include "Sys.Http.h"
#include "Sys.JsonWriter.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QDir>
#include <QUrl>
#include <QUuid>

#include <simdjson.h>

#include <initializer_list>
#include <optional>

namespace {

const QString kRelayCallback = QStringLiteral("/OAuth2V1.0/OAuth2.dll/datasnap/rest/TSMOAuth2/OAuth2Callback");
const QString kRelayPoll = QStringLiteral("/OAuth2V1.0/OAuth2.dll/datasnap/rest/TSMOAuth2/GetOAuth2Code/");
// The relay's answer while no code has arrived, compared byte for byte in RelayCode before any
// parsing.
const QByteArray kRelayEmpty = QByteArrayLiteral("{\"result\":[\"\"]}");
const QString kNotConfigured = QStringLiteral(
    "Armazenamento na nuvem não configurado. Indique os endereços nas definições \"Dropbox...\" do ficheiro deployment.ini.");
const QString kBadAddress = QStringLiteral("O endereço do armazenamento na nuvem não é válido (tem de usar HTTPS).");

// Paths are appended with their own leading slash, so a base must not end in one: "base//" becomes
// "base", and "base" + "/oauth2/token" then has a single slash. A value made only of slashes ends
// up empty and counts as not configured.
QString Trimmed(QString aUrl) {
    aUrl = aUrl.trimmed();
    while (aUrl.endsWith(u'/')) aUrl.chop(1);
    return aUrl;
}

// Makes an owned copy. The views simdjson hands out point into the parser's buffers and die with
// the TJsonDoc.
QString Utf8(std::string_view aText) { return QString::fromUtf8(aText.data(), qsizetype(aText.size())); }

// A parsed JSON document over padded bytes; null root when not JSON.
struct TJsonDoc {
    // Root refers to memory owned by Parser, so an element, array or view taken from Root must not
    // be used after this object is gone.
    simdjson::dom::parser Parser;
    simdjson::dom::element Root;
    bool Ok = false;
    explicit TJsonDoc(const QByteArray& aBody) {
        // simdjson reads a little past the end of its input; this overload copies the bytes into a
        // padded buffer when needed, so a plain QByteArray will do.
        Ok = Parser.parse(aBody.constData(), size_t(aBody.size())).get(Root) == simdjson::SUCCESS;
    }
    bool IsObject() const { return Ok && Root.is_object(); }
};

// One member of a request's JSON object: a text, or a flag when set.
struct TDropboxMember {
    const char* Key;
    QString Text;
    // When set, even to false, the flag is written and Text is ignored. {"recursive", {}, false}
    // therefore gives the JSON value false, not an empty string.
    std::optional<bool> Flag = std::nullopt;
};

// The object through the project's writer (escaped, ASCII), members in order.
QByteArray DropboxObject(std::initializer_list<TDropboxMember> aMembers) {
    QByteArray out;
    TJsonWriter w(out);
    w.BeginObject();
    for (const TDropboxMember& m : aMembers) {
        w.Key(QLatin1StringView(m.Key));
        if (m.Flag) w.Bool(*m.Flag);
        else w.String(m.Text);
    }
    w.EndObject();
    return out;
}

// Returns false for a missing key, a value that is not a string, or a parent that is not an
// object, and leaves aOut untouched in those cases.
bool TextOf(simdjson::dom::element aObject, const char* aKey, QString& aOut) {
    std::string_view s;
    if (aObject[aKey].get_string().get(s) != simdjson::SUCCESS) return false;
    aOut = Utf8(s);
    return true;
}

}  // namespace

// ------------------------------------------------------------ endpoints --

TDropboxEndpoints TDropboxEndpoints::FromDeployment() {
    const TSysDeployment& d = TSysDeployment::GetInstance();
    TDropboxEndpoints e;
    e.AuthorizeUrl = Trimmed(d.Value(QStringLiteral("DropboxAuthorizeUrl")));
    e.ApiUrl = Trimmed(d.Value(QStringLiteral("DropboxApiUrl")));
    e.ContentUrl = Trimmed(d.Value(QStringLiteral("DropboxContentUrl")));
    e.RelayUrl = Trimmed(d.Value(QStringLiteral("DropboxRelayUrl")));
    e.AppKey = d.Value(QStringLiteral("DropboxAppKey")).trimmed();
    return e;
}

// Empty when the settings are usable, otherwise the text for the user. Missing values are looked
// for first, so one empty address gives the "not configured" text even if another address is
// invalid. The operations call this before sending, which keeps tokens from going to an address
// that is neither HTTPS nor loopback.
QString TDropboxEndpoints::Problem() const {
    for (const QString* url : {&AuthorizeUrl, &ApiUrl, &ContentUrl, &RelayUrl})
        if (url->isEmpty()) return kNotConfigured;
    if (AppKey.isEmpty()) return kNotConfigured;
    for (const QString* url : {&AuthorizeUrl, &ApiUrl, &ContentUrl, &RelayUrl})
        if (!IsHttpsOrLoopbackUrl(*url)) return kBadAddress;
    return {};
}

// ------------------------------------------------------------------ http --

// One handle for the requests of this client (one operation at a time).
struct TDropboxAPI::THttp {
    CURL* Handle = nullptr;
    THttp() : Handle(curl_easy_init()) {}
    ~THttp() {
        if (Handle) curl_easy_cleanup(Handle);
    }
    // Used for short token requests and whole-file uploads alike, hence the long limit of 300000
    // ms (5 minutes). An answer may hold up to 32 MiB unless the caller says otherwise;
    // DownloadFile builds its own request because it needs a larger cap and more time.
    THttpResponse Post(const QByteArray& aUrl, QList<QByteArray> aHeaders, const QByteArray& aBody,
                       qsizetype aMaxAnswer = 32 * 1024 * 1024) {
        THttpRequest r;
        r.Verb = THttpRequest::TVerb::Post;
        r.Url = aUrl;
        r.Headers = std::move(aHeaders);
        r.Body = aBody;
        r.MaxAnswer = aMaxAnswer;
        r.TimeoutMs = 300000;
        return Run(r);
    }
    THttpResponse Get(const QByteArray& aUrl, QList<QByteArray> aHeaders = {}) {
        THttpRequest r;
        r.Url = aUrl;
        r.Headers = std::move(aHeaders);
        // A relay poll should fail quickly: 30000 ms is 30 seconds, against 5 minutes for a Post.
        r.TimeoutMs = 30000;
        return Run(r);
    }
    THttpResponse Run(THttpRequest& r) {
        // Clears the request's headers and body, which can carry tokens, when Run is left, also by
        // an exception. A request is therefore spent after one Run, and a retry must build a new
        // one.
        struct TWipe {
            THttpRequest& R;
            ~TWipe() {
                for (QByteArray& h : R.Headers) WipeBytes(h);
                WipeBytes(R.Body);
            }
        } wipe{r};
        return HttpPerform(r, Handle);
    }
};

// ---------------------------------------------------------------- client --

TDropboxAPI::TDropboxAPI(const QString& aRefreshToken, TDropboxEndpoints aEndpoints)
    : FEndpoints(std::move(aEndpoints)), FHttp(std::make_unique<THttp>()) {
    if (!aRefreshToken.isEmpty()) FRefreshToken = aRefreshToken;
}

TDropboxAPI::~TDropboxAPI() {
    WipeText(FAccessToken);
    WipeText(FRefreshToken);
    WipeText(FCode);
    WipeText(FCodeVerifier);
}

std::unique_ptr<TDropboxAPI> TDropboxAPI::ForClub(qint32 aClubId, TDropboxEndpoints aEndpoints) {
    // An unknown club, or one without settings, is not an error here: the client is made with an
    // empty token, and the operations report that through aNoConfig.
    TDBClientClub clubs;
    TClub* club = clubs.Get(aClubId, true);
    TClubSet* settings = club ? club->ClubSetId() : nullptr;
    QString token = settings ? settings->DropBoxRefreshToken().ValueOrDefault() : QString();
    // The token is taken out of the loaded settings object, so that only the client goes on
    // holding it. Nothing is saved to the server here.
    if (settings) settings->SetDropBoxRefreshToken(TNullable<QString>());
    auto api = std::make_unique<TDropboxAPI>(token, std::move(aEndpoints));
    WipeText(token);
    return api;
}

QByteArray TDropboxAPI::Url(const QString& aBase, const char* aPath) const { return aBase.toUtf8() + aPath; }

QString TDropboxAPI::CallbackUrl() const { return FEndpoints.RelayUrl + kRelayCallback; }

QString TDropboxAPI::NewCodeVerifier() {
    QString out;
    out.reserve(VerifierLength);
    auto* random = QRandomGenerator::system();
    // The system generator is cryptographically secure, which the verifier needs because it is the
    // secret that proves who began the authorisation. bounded() excludes its upper limit, so the
    // index stays inside the alphabet.
    for (int i = 0; i < VerifierLength; ++i) out += VerifierAlphabet.at(int(random->bounded(quint32(VerifierAlphabet.size()))));
    return out;
}

// The S256 challenge of PKCE: the browser address carries only this hash, and the verifier itself
// is sent later in TokenBody. A SHA-256 digest has 32 bytes, which gives 43 characters of URL-safe
// Base64 once the padding is dropped.
QString TDropboxAPI::CodeChallengeOf(const QString& aVerifier) {
    const QByteArray digest = QCryptographicHash::hash(aVerifier.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Encodes everything outside the unreserved characters, so a value cannot break the form or query
// it is put into: "a b&c" becomes "a%20b%26c".
QByteArray TDropboxAPI::FormValue(const QString& aText) { return QUrl::toPercentEncoding(aText); }

// Each call starts a new authorisation with a new verifier and session id and forgets an earlier
// code. CheckServer and GetTokens must then run on this same object, since another one would not
// know these values.
QString TDropboxAPI::GetAuthUrl() {
    FCodeVerifier = NewCodeVerifier();
    FCodeChallenge = CodeChallengeOf(FCodeVerifier);
    FSessionId = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    FCode.clear();
    QByteArray q;
    const auto add = [&q](const char* aName, const QString& aValue) {
        if (!q.isEmpty()) q += '&';
        q += aName;
        q += '=';
        q += FormValue(aValue);
    };
    add("response_type", QStringLiteral("code"));
    add("force_reapprove", QStringLiteral("true"));
    add("client_id", FEndpoints.AppKey);
    add("redirect_uri", CallbackUrl());
    // The session id travels as the state value, and CheckServer later asks the relay for the code
    // under the same id.
    add("state", FSessionId);
    add("code_challenge", FCodeChallenge);
    add("code_challenge_method", QStringLiteral("S256"));
    add("token_access_type", QStringLiteral("offline"));
    add("scope", Scope);
    return FEndpoints.AuthorizeUrl + QStringLiteral("/oauth2/authorize?") + QString::fromLatin1(q);
}

// Gives the code, or an empty text for anything else: another status, no code yet, a body that is
// not JSON, or a "result" that is not an array. For {"result":["abc"]} it returns "abc".
QString TDropboxAPI::RelayCode(long aStatus, const QByteArray& aBody) {
    if (aStatus != 200 || aBody == kRelayEmpty) return {};
    TJsonDoc doc(aBody);
    if (!doc.IsObject()) return {};
    simdjson::dom::array result;
    if (doc.Root["result"].get_array().get(result) != simdjson::SUCCESS) return {};
    // Only the first element matters, so the loop always returns on its first pass; an empty array
    // falls through to the empty result.
    for (simdjson::dom::element first : result) {
        std::string_view code;
        if (first.get_string().get(code) != simdjson::SUCCESS) return {};
        return Utf8(code);
    }
    return {};
}

// False means "not yet" as well as "failed": network errors and exceptions are swallowed so that a
// caller can simply ask again. On true, the code is kept in FCode for GetTokens.
bool TDropboxAPI::CheckServer() {
    try {
        if (FSessionId.isEmpty() || !FEndpoints.Problem().isEmpty()) return false;
        const THttpResponse a = FHttp->Get(FEndpoints.RelayUrl.toUtf8() + kRelayPoll.toUtf8() + FormValue(FSessionId));
        const QString code = RelayCode(a.Status, a.Body);
        if (code.isEmpty()) return false;
        FCode = code;
        return true;
    } catch (...) {
        return false;
    }
}

QString TDropboxAPI::TokenMember(const QByteArray& aBody, const char* aMember) {
    TJsonDoc doc(aBody);
    QString out;
    if (!doc.IsObject() || !TextOf(doc.Root, aMember, out)) return {};
    return out;
}

// The redirect address must equal the one sent in GetAuthUrl, which is why both take it from
// CallbackUrl. The verifier must be the one whose hash was sent there.
QByteArray TDropboxAPI::TokenBody() const {
    return "code=" + FormValue(FCode) + "&grant_type=authorization_code&client_id=" + FormValue(FEndpoints.AppKey) +
           "&redirect_uri=" + FormValue(CallbackUrl()) + "&code_verifier=" + FormValue(FCodeVerifier);
}

QByteArray TDropboxAPI::RenewBody() const {
    return "grant_type=refresh_token&refresh_token=" + FormValue(FRefreshToken) + "&client_id=" + FormValue(FEndpoints.AppKey);
}

// Needs a code stored by CheckServer. Returns the refresh token and keeps it in this client too;
// on failure it returns an empty text with the reason in aErrorMsg. Exceptions are not caught
// here.
QString TDropboxAPI::GetTokens(QString& aErrorMsg) {
    aErrorMsg.clear();
    if (const QString problem = FEndpoints.Problem(); !problem.isEmpty()) {
        aErrorMsg = problem;
        return {};
    }
    const THttpResponse a = FHttp->Post(Url(FEndpoints.ApiUrl, "/oauth2/token"),
                                        {"Content-Type: application/x-www-form-urlencoded"}, TokenBody());
    const QString token = a.Status == 200 ? TokenMember(a.Body, "refresh_token") : QString();
    if (token.isEmpty()) {
        aErrorMsg = Text::AuthError;
        return {};
    }
    FRefreshToken = token;
    // An authorisation code can be exchanged only once, so it has no further use.
    WipeText(FCode);
    return token;
}

// The old access token is dropped before the request, so after a failed renewal no stale token is
// left to be sent. Success requires both status 200 and a non-empty "access_token".
bool TDropboxAPI::RenewAccessToken() {
    WipeText(FAccessToken);
    if (!HasToken()) return false;
    const THttpResponse a = FHttp->Post(Url(FEndpoints.ApiUrl, "/oauth2/token"),
                                        {"Content-Type: application/x-www-form-urlencoded"}, RenewBody());
    if (a.Status == 200) FAccessToken = TokenMember(a.Body, "access_token");
    return !FAccessToken.isEmpty();
}

// ---------------------------------------------------------------- bodies --

QByteArray TDropboxAPI::PathBody(const QString& aPath) { return DropboxObject({{"path", aPath}}); }

QByteArray TDropboxAPI::ListBody(const QString& aPath, bool aRecursive) {
    return DropboxObject({{"path", aPath}, {"recursive", {}, aRecursive}});
}

QByteArray TDropboxAPI::ContinueBody(const QString& aCursor) { return DropboxObject({{"cursor", aCursor}}); }

// This JSON travels in a request header, not in the body, so it relies on the writer's ASCII
// output for names with accents. Mode "add" with autorename keeps an existing file and stores the
// new one under a changed name.
QByteArray TDropboxAPI::UploadArg(const QString& aPath) {
    return DropboxObject({{"path", aPath}, {"mode", QStringLiteral("add")}, {"autorename", {}, true}});
}

QByteArray TDropboxAPI::CreateFolderBody(const QString& aPath) {
    return DropboxObject({{"path", aPath}, {"autorename", {}, false}});
}

// --------------------------------------------------------------- answers --

bool TDropboxAPI::ParseListPage(const QByteArray& aBody, TDP_File_InfoList& aOut, bool aFolders, QString& aCursor,
                                bool& aHasMore) {
    // A page is taken whole or not at all: entries are collected in a local list, and aOut,
    // aCursor and aHasMore change only once everything has parsed. Entries are appended to aOut,
    // so successive pages add up.
    TJsonDoc doc(aBody);
    if (!doc.IsObject()) return false;
    simdjson::dom::array entries;
    if (doc.Root["entries"].get_array().get(entries) != simdjson::SUCCESS) return false;
    bool more = false;
    if (doc.Root["has_more"].get_bool().get(more) != simdjson::SUCCESS) return false;
    QString cursor;
    // The cursor is required only when another page follows; on the last page aCursor becomes
    // empty.
    if (more && !TextOf(doc.Root, "cursor", cursor)) return false;
    TDP_File_InfoList page;
    for (simdjson::dom::element e : entries) {
        std::string_view tag;
        if (e[".tag"].get_string().get(tag) != simdjson::SUCCESS) return false;
        const bool folder = tag == "folder";
        // Skips folders when they are not wanted, and other kinds such as deleted entries, before
        // their fields are read, so a field missing there does not fail the page.
        if (tag != "file" && !(folder && aFolders)) continue;
        auto info = std::make_unique<TDP_File_Info>();
        QString id, name, lower, display;
        if (!TextOf(e, "id", id) || !TextOf(e, "name", name) || !TextOf(e, "path_lower", lower) ||
            !TextOf(e, "path_display", display))
            return false;
        qint64 size = 0;
        if (!folder) {
            int64_t n = 0;
            uint64_t u = 0;
            // A number above the signed 64-bit range fails the first read and is then read
            // unsigned and capped at INT64_MAX. A file without an integer size fails the page; a
            // folder keeps size 0.
            if (e["size"].get_int64().get(n) == simdjson::SUCCESS) size = n;
            else if (e["size"].get_uint64().get(u) == simdjson::SUCCESS) size = qint64(qMin<uint64_t>(u, uint64_t(INT64_MAX)));
            else return false;
        }
        info->SetFileId(id);
        info->SetFileName(name);
        info->SetPath(lower);
        info->SetPathDisplay(display);
        info->SetFileSize(size);
        info->SetIsFolder(folder);
        page.push_back(std::move(info));
    }
    for (auto& p : page) aOut.push_back(std::move(p));
    aCursor = cursor;
    aHasMore = more;
    return true;
}

QString TDropboxAPI::ErrorSummary(const QByteArray& aBody) {
    TJsonDoc doc(aBody);
    QString out;
    if (!doc.IsObject() || !TextOf(doc.Root, "error_summary", out)) return {};
    return out;
}

// ------------------------------------------------------------ operations --

std::unique_ptr<TDP_File_InfoList> TDropboxAPI::ListFiles(const QString& aDropboxPath, QString& aErrorMsg, bool& aMissingToken,
                                                          bool& aNoConfig, bool aRecursive) {
    // Passes true for aCreateMissing, so listing a folder that does not exist creates it and
    // normally gives an empty list.
    auto out = ListFolder(aDropboxPath, aErrorMsg, aMissingToken, aNoConfig, aRecursive, true);
    std::erase_if(*out, [](const std::unique_ptr<TDP_File_Info>& e) { return e->IsFolder(); });
    return out;
}

std::unique_ptr<TDP_File_InfoList> TDropboxAPI::ListFolder(const QString& aDropboxPath, QString& aErrorMsg, bool& aMissingToken,
                                                           bool& aNoConfig, bool aRecursive, bool aCreateMissing) {
    // The result is never null; an empty list may mean an empty folder or a failure, so callers
    // must look at aErrorMsg and the two flags. A missing refresh token sets both flags and leaves
    // the message empty.
    aErrorMsg.clear();
    aMissingToken = false;
    aNoConfig = false;
    auto out = std::make_unique<TDP_File_InfoList>();
    if (!HasToken()) {
        aMissingToken = true;
        aNoConfig = true;
        return out;
    }
    if (const QString problem = FEndpoints.Problem(); !problem.isEmpty()) {
        aErrorMsg = problem;
        return out;
    }
    // No request with an empty bearer: a new client renews first.
    if (FAccessToken.isEmpty() && !RenewAccessToken()) {
        aErrorMsg = Text::RenewError;
        return out;
    }
    QString cursor;
    bool first = true;
    for (;;) {
        const QByteArray url = Url(FEndpoints.ApiUrl, first ? "/2/files/list_folder" : "/2/files/list_folder/continue");
        const QByteArray body = first ? ListBody(aDropboxPath, aRecursive) : ContinueBody(cursor);
        THttpResponse a;
        // Each page gets two attempts. For example, a 401 on the first try leads to attempt 2,
        // which renews the access token and sends the same body again; a second 401 ends with
        // ListAuthError. Failures from here on clear the list, so entries of earlier pages are
        // never returned as if complete.
        for (int attempt = 1;; ++attempt) {
            if (attempt == 2 && !RenewAccessToken()) {
                aErrorMsg = Text::RenewError;
                out->clear();
                return out;
            }
            a = FHttp->Post(url, {"Authorization: Bearer " + FAccessToken.toUtf8(), "Content-Type: application/json"}, body);
            // On the first page 409 is taken as a missing folder. Without aCreateMissing that is
            // an empty list and no error; otherwise the folder is created and the same request is
            // sent once more. On later pages 409 falls through to the general HTTP error.
            if (first && a.Status == 409) {
                if (!aCreateMissing) return out;
                if (!CreateFolder(aDropboxPath)) {
                    aErrorMsg = Text::CreateError;
                    return out;
                }
                // The header is built again because CreateFolder may have renewed the access
                // token.
                a = FHttp->Post(url, {"Authorization: Bearer " + FAccessToken.toUtf8(), "Content-Type: application/json"}, body);
                if (a.Status != 200) {
                    aErrorMsg = Text::ListAfterCreate;
                    return out;
                }
            }
            if (a.Status == 200) break;
            if (a.Status == 400 || a.Status == 401) {
                if (attempt == 2) {
                    aErrorMsg = Text::ListAuthError;
                    out->clear();
                    return out;
                }
                continue;
            }
            aErrorMsg = Text::ListHttp.arg(a.Status);
            out->clear();
            return out;
        }
        bool more = false;
        if (!ParseListPage(a.Body, *out, true, cursor, more)) {
            aErrorMsg = Text::ParseError;
            out->clear();
            return out;
        }
        if (!more) break;
        first = false;
    }
    return out;
}

// Returns the path of a local temporary file, or an empty text on failure. aErrorMsg is filled on
// success too, so callers must judge by the path.
QString TDropboxAPI::DownloadFile(const QString& aDropboxPath, QString& aErrorMsg, bool& aNoConfig) {
    aErrorMsg.clear();
    aNoConfig = false;
    if (!HasToken()) {
        aNoConfig = true;
        return {};
    }
    if (const QString problem = FEndpoints.Problem(); !problem.isEmpty()) {
        aErrorMsg = problem;
        return {};
    }
    try {
        if (FAccessToken.isEmpty() && !RenewAccessToken()) {
            aErrorMsg = Text::RenewError;
            return {};
        }
        for (int attempt = 1; attempt <= 2; ++attempt) {
            if (attempt == 2 && !RenewAccessToken()) {
                aErrorMsg = Text::RenewError;
                return {};
            }
            THttpRequest r;
            r.Verb = THttpRequest::TVerb::Post;
            r.Url = Url(FEndpoints.ContentUrl, "/2/files/download");
            r.Headers << "Authorization: Bearer " + FAccessToken.toUtf8() << "Dropbox-API-Arg: " + PathBody(aDropboxPath);
            r.MaxAnswer = kMaxDownload;
            r.TimeoutMs = 600000;
            const THttpResponse a = FHttp->Run(r);
            switch (a.Status) {
            case 200: {
                QTemporaryFile file(QDir::tempPath() + QStringLiteral("/vantor-cloud-XXXXXX"));
                // The file still removes itself at this point, so a failed or partial write leaves
                // nothing behind. After setAutoRemove(false) it stays on disk, and deleting it is
                // up to the caller.
                if (!file.open() || file.write(a.Body) != a.Body.size() || !file.flush()) {
                    aErrorMsg = Text::TransferError + file.errorString();
                    return {};
                }
                file.setAutoRemove(false);
                aErrorMsg = Text::DownloadOk;
                return file.fileName();
            }
            case 409: aErrorMsg = Text::FolderGone; return {};
            case 429: aErrorMsg = Text::Busy; return {};
            case 400:
            case 401:
                if (attempt == 2) aErrorMsg = Text::AuthError;
                // Inside the switch this continues the for loop: the first 400 or 401 leads to a
                // renewal, the second ends the loop and returns an empty path.
                continue;
            default: aErrorMsg = Text::DownloadHttp.arg(a.Status); return {};
            }
        }
    } catch (const std::exception& e) {
        aErrorMsg = Text::TransferError + QString::fromUtf8(e.what());
    }
    return {};
}

// The second parameter is ignored; the target is aDropBoxFileName alone. As in DownloadFile,
// aErrorMsg also carries the success text, so the return value decides.
bool TDropboxAPI::UploadFile(const QString& aFilePath, const QString&, const QString& aDropBoxFileName, QString& aErrorMsg,
                             bool& aNoConfig) {
    aErrorMsg.clear();
    aNoConfig = false;
    if (!HasToken()) {
        aNoConfig = true;
        return false;
    }
    QFile local(aFilePath);
    if (!local.exists()) {
        aErrorMsg = Text::NoLocalFile;
        return false;
    }
    if (const QString problem = FEndpoints.Problem(); !problem.isEmpty()) {
        aErrorMsg = problem;
        return false;
    }
    if (!local.open(QIODevice::ReadOnly)) {
        aErrorMsg = Text::UploadError;
        return false;
    }
    // The whole file is held in memory, and the same bytes are sent again if the token has to be
    // renewed.
    const QByteArray bytes = local.readAll();
    local.close();
    if (FAccessToken.isEmpty() && !RenewAccessToken()) {
        aErrorMsg = Text::RenewError;
        return false;
    }
    for (int attempt = 1; attempt <= 2; ++attempt) {
        if (attempt == 2 && !RenewAccessToken()) {
            aErrorMsg = Text::RenewError;
            return false;
        }
        const THttpResponse a = FHttp->Post(Url(FEndpoints.ContentUrl, "/2/files/upload"),
                                            {"Authorization: Bearer " + FAccessToken.toUtf8(),
                                             "Dropbox-API-Arg: " + UploadArg(aDropBoxFileName),
                                             "Content-Type: application/octet-stream"},
                                            bytes);
        if (a.Status == 400 || a.Status == 401) {
            if (attempt == 2) aErrorMsg = Text::AuthError;
            continue;
        }
        if (a.Status == 200) {
            aErrorMsg = Text::UploadOk;
            return true;
        }
        aErrorMsg = a.Status == 429 ? Text::Busy : Text::UploadError;
        // The server's own reason, when it is one of these two, replaces the text chosen from the
        // status: a 409 whose summary contains "insufficient_space" reports NoSpace instead of
        // UploadError.
        const QString summary = ErrorSummary(a.Body);
        if (summary.contains(QLatin1String("payload_too_large"))) aErrorMsg = Text::TooLarge;
        else if (summary.contains(QLatin1String("insufficient_space"))) aErrorMsg = Text::NoSpace;
        return false;
    }
    return false;
}

bool TDropboxAPI::DeleteFile(const QString& aDropboxPath, QString& aErrorMsg, bool& aNoConfig) {
    aErrorMsg.clear();
    aNoConfig = false;
    if (!HasToken()) {
        aNoConfig = true;
        return false;
    }
    if (const QString problem = FEndpoints.Problem(); !problem.isEmpty()) {
        aErrorMsg = problem;
        return false;
    }
    if (FAccessToken.isEmpty() && !RenewAccessToken()) {
        aErrorMsg = Text::DeleteRenewError;
        return false;
    }
    // Same pattern as the upload: only 400 and 401 lead to a renewal and a second try, and any
    // other failure ends at once.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        if (attempt == 2 && !RenewAccessToken()) {
            aErrorMsg = Text::DeleteRenewError;
            return false;
        }
        const THttpResponse a = FHttp->Post(Url(FEndpoints.ApiUrl, "/2/files/delete_v2"),
                                            {"Authorization: Bearer " + FAccessToken.toUtf8(), "Content-Type: application/json"},
                                            PathBody(aDropboxPath));
        if (a.Status == 200) {
            aErrorMsg = Text::DeleteOk;
            return true;
        }
        if (a.Status == 400 || a.Status == 401) {
            if (attempt == 2) aErrorMsg = Text::DeleteAuthError;
            continue;
        }
        aErrorMsg = a.Status == 429 ? Text::Busy : Text::DeleteError;
        return false;
    }
    return false;
}

bool TDropboxAPI::CreateFolder(const QString& aDropBoxFolder) {
    if (!HasToken() || !FEndpoints.Problem().isEmpty()) return false;
    if (FAccessToken.isEmpty() && !RenewAccessToken()) return false;
    // Reads FAccessToken when called, so the second send uses the renewed token.
    const auto send = [&] {
        return FHttp->Post(Url(FEndpoints.ApiUrl, "/2/files/create_folder_v2"),
                           {"Authorization: Bearer " + FAccessToken.toUtf8(), "Content-Type: application/json"},
                           CreateFolderBody(aDropBoxFolder));
    };
    THttpResponse a = send();
    if (a.Status == 200) return true;
    // Only an authorisation failure is worth a second try. Other answers, including a conflict
    // with an existing folder, count as not created.
    if (a.Status != 400 && a.Status != 401) return false;
    if (!RenewAccessToken()) return false;
    return send().Status == 200;
}

// The limits are inclusive, so a value on a limit stays in the smaller unit: 1024 gives "1024B"
// and 1048576 gives 1024.00 with "KB", while 1536 gives 1.50 with "KB". The decimal sign follows
// the locale, and group separators are removed. Above 1099511627776 bytes (1024 GB) the result is
// empty.
QString TDropboxAPI::FormatContentLength(qint64 aContentLength) {
    const QLocale locale;
    const auto scaled = [&locale](double aValue, const char* aUnit) {
        return locale.toString(aValue, 'f', 2).remove(locale.groupSeparator()) + QLatin1String(aUnit);
    };
    if (aContentLength <= 1024) return QString::number(aContentLength) + QStringLiteral("B");
    if (aContentLength <= 1048576) return scaled(double(aContentLength) / 1024.0, "KB");
    if (aContentLength <= 1073741824) return scaled(double(aContentLength) / 1048576.0, "MB");
    if (aContentLength <= Q_INT64_C(1099511627776)) return scaled(double(aContentLength) / 1073741824.0, "GB");
    return {};
}
