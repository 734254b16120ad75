/*
 * Answers OAuth, relay and file-storage requests out of in-memory tables that a test fills and
 * inspects. A request reaches Handle on the HTTP server's thread, which counts its path, serves an
 * injected answer if one waits, and otherwise goes on to Authorize, Token, List or its own
 * branches. Test-side methods that touch the tables take FMutex, as Handle does; the private
 * helpers take no lock and expect it held. One counter, FNext, numbers ids, codes, tokens and
 * cursors alike. Start has to succeed before BaseUrl or DeploymentLines give a usable port.
 */
#include "FakeCloudStorage.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QUrl>
#include <QUrlQuery>

namespace {

QString Lower(const QString& aPath) { return aPath.toLower(); }

// "/a/b.txt" gives "/a". A top-level "/a" and a text without a slash both give an empty string,
// which stands for the root and ends the recursion in AddFolderLocked.
QString Parent(const QString& aPath) {
    const qsizetype slash = aPath.lastIndexOf(u'/');
    return slash <= 0 ? QString() : aPath.left(slash);
}

QString NameOf(const QString& aPath) { return aPath.mid(aPath.lastIndexOf(u'/') + 1); }

// Lets Qt do the quoting and escaping: the text is wrapped as {"v":"a/b"}, 11 bytes, then the 5
// bytes before the value and the closing brace are cut off, which leaves "a/b" with its quotes.
QByteArray JsonText(const QString& aText) {
    QJsonObject o{{QStringLiteral("v"), aText}};
    const QByteArray doc = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return doc.mid(5, doc.size() - 6);
}

FakeHttpResponse Json(int aStatus, const QByteArray& aBody) {
    FakeHttpResponse r = FakeHttpResponse::Text(aStatus, aBody, "application/json");
    return r;
}

FakeHttpResponse Summary(const QString& aSummary) {
    return Json(409, "{\"error_summary\":" + JsonText(aSummary) + ",\"error\":{}}");
}

QJsonObject ObjectOf(const QByteArray& aJson) { return QJsonDocument::fromJson(aJson).object(); }

// The root "/" becomes the empty string, the form in which Resolve and List know it.
QString NormalPath(QString aPath) {
    while (aPath.endsWith(u'/')) aPath.chop(1);
    return aPath;
}

}  // namespace

FakeCloudStorage::FakeCloudStorage() {
    // With a handler set, the HTTP server leaves its own queue and default answer aside, so every
    // reply comes from Handle.
    FServer.SetHandler([this](const FakeHttpRequest& r) { return Handle(r); });
}

bool FakeCloudStorage::Start(quint16 aPort) { return FServer.Start(aPort); }

QString FakeCloudStorage::BaseUrl() const {
    QString base = FServer.BaseUrl();
    while (base.endsWith(u'/')) base.chop(1);
    return base;
}

QStringList FakeCloudStorage::DeploymentLines() const {
    const QString base = BaseUrl();
    // The roles can share one base because Handle tells them apart by path alone.
    return {QStringLiteral("DropboxAuthorizeUrl=") + base, QStringLiteral("DropboxApiUrl=") + base,
            QStringLiteral("DropboxContentUrl=") + base, QStringLiteral("DropboxRelayUrl=") + base,
            QStringLiteral("DropboxAppKey=") + QString::fromLatin1(kAppKey)};
}

void FakeCloudStorage::AcceptRefreshToken(const QString& aToken) {
    QMutexLocker lock(&FMutex);
    FRefreshTokens.insert(aToken);
}

void FakeCloudStorage::ExpireAccessTokens() {
    QMutexLocker lock(&FMutex);
    // Refresh tokens stay, so a client that gets the 401 can still renew through Token.
    FAccessTokens.clear();
}

void FakeCloudStorage::SetAuthorisationNeverCompletes(bool aNever) {
    QMutexLocker lock(&FMutex);
    FNeverCompletes = aNever;
}

void FakeCloudStorage::SetPageSize(int aEntries) {
    QMutexLocker lock(&FMutex);
    // At least 1: with 0, Page would return no entries, report more to come and store the same
    // keys under a new cursor without end.
    FPageSize = qMax(1, aEntries);
}

void FakeCloudStorage::Inject(const QByteArray& aPath, int aStatus, const QByteArray& aBody) {
    QMutexLocker lock(&FMutex);
    // Answers for one path queue up and are used in the order given. The key has to equal what
    // Handle counts: the path without its query, and for a relay poll kRelayPoll without the
    // state.
    FInjected[aPath].append({aStatus, aBody});
}

void FakeCloudStorage::InjectSummary(const QByteArray& aPath, const QString& aSummary) {
    // Takes no lock here, because Inject locks FMutex itself and the mutex is not recursive.
    Inject(aPath, 409, "{\"error_summary\":" + JsonText(aSummary) + ",\"error\":{}}");
}

void FakeCloudStorage::AddFolder(const QString& aPath) {
    QMutexLocker lock(&FMutex);
    AddFolderLocked(aPath);
}

void FakeCloudStorage::AddFile(const QString& aPath, const QByteArray& aBytes) {
    QMutexLocker lock(&FMutex);
    AddFileLocked(aPath, aBytes);
}

// Creates missing parents first: "/A/B" in an empty store adds "/A" as id:fold1, then "/B" below
// it as id:fold2. A path already present, in whatever letter case, keeps its entry, id and display
// form.
void FakeCloudStorage::AddFolderLocked(const QString& aPath) {
    const QString path = NormalPath(aPath);
    if (path.isEmpty() || FEntries.contains(Lower(path))) return;
    AddFolderLocked(Parent(path));
    TEntry e;
    e.Display = path;
    e.Folder = true;
    e.Id = QStringLiteral("id:fold%1").arg(FNext++);
    FIds.insert(e.Id, Lower(path));
    FEntries.insert(Lower(path), e);
}

void FakeCloudStorage::AddFileLocked(const QString& aPath, const QByteArray& aBytes) {
    AddFolderLocked(Parent(aPath));
    TEntry e;
    // A parent's letter case is the one that made it first.
    const QString parent = Parent(aPath);
    // With "/Docs" stored, adding "/docs/x.txt" shows as "/Docs/x.txt" while its key stays
    // "/docs/x.txt".
    e.Display = (parent.isEmpty() ? QString() : FEntries.value(Lower(parent)).Display) + u'/' + NameOf(aPath);
    e.Bytes = aBytes;
    e.Id = QStringLiteral("id:file%1").arg(FNext++);
    FIds.insert(e.Id, Lower(aPath));
    FEntries.insert(Lower(aPath), e);
}

bool FakeCloudStorage::Exists(const QString& aPath) const {
    QMutexLocker lock(&FMutex);
    return FEntries.contains(Lower(NormalPath(aPath)));
}

QByteArray FakeCloudStorage::FileBytes(const QString& aPath) const {
    QMutexLocker lock(&FMutex);
    // A missing path gives empty bytes, the same as an empty file; Exists tells the two apart.
    return FEntries.value(Lower(aPath)).Bytes;
}

QStringList FakeCloudStorage::PathsUnder(const QString& aFolder) const {
    QMutexLocker lock(&FMutex);
    // The closing slash keeps the folder itself and a sibling such as "/docs2" out of the result
    // for "/docs".
    const QString prefix = Lower(NormalPath(aFolder)) + u'/';
    QStringList out;
    for (auto it = FEntries.cbegin(); it != FEntries.cend(); ++it)
        if (it.key().startsWith(prefix)) out << it->Display;
    // The map is ordered by lower-case key; this sorts by the display form, where capitals come
    // before small letters.
    out.sort();
    return out;
}

int FakeCloudStorage::Count(const QByteArray& aPath) const {
    QMutexLocker lock(&FMutex);
    // Counts requests that got an injected answer or a 401 as well, and is 0 for a path not yet
    // asked for.
    return FCounts.value(aPath);
}

void FakeCloudStorage::ClearRequests() {
    FServer.ClearRequests();
    QMutexLocker lock(&FMutex);
    FCounts.clear();
}

// Turns either form of address into a key of FEntries. An empty result can mean the root or an
// unknown id, so delete and download test for it before they use the key.
QString FakeCloudStorage::Resolve(const QString& aPathOrId) const {
    if (aPathOrId.startsWith(QLatin1String("id:"))) return FIds.value(aPathOrId);
    return Lower(NormalPath(aPathOrId));
}

bool FakeCloudStorage::Authorised(const FakeHttpRequest& aRequest) const {
    const QByteArray auth = aRequest.Header("Authorization");
    if (!auth.startsWith("Bearer ")) return false;
    // Skips the 7 characters of "Bearer ". A token stays valid until ExpireAccessTokens; the
    // lifetime Token announces is not measured.
    return FAccessTokens.contains(QString::fromUtf8(auth.mid(7)));
}

QByteArray FakeCloudStorage::EntryJson(const TEntry& aEntry) const {
    QByteArray out = "{\".tag\":" + QByteArray(aEntry.Folder ? "\"folder\"" : "\"file\"") + ",\"name\":" + JsonText(NameOf(aEntry.Display)) +
                     ",\"path_lower\":" + JsonText(Lower(aEntry.Display)) + ",\"path_display\":" + JsonText(aEntry.Display) +
                     ",\"id\":" + JsonText(aEntry.Id);
    if (!aEntry.Folder) out += ",\"size\":" + QByteArray::number(aEntry.Bytes.size()) + ",\"is_downloadable\":true";
    return out + '}';
}

// Builds one page and parks the keys that remain under a new cursor. With 5 keys and a page size
// of 2, the first page shows keys 0 and 1 and stores 2 to 4, the next stores key 4, and the third
// reports has_more false.
QByteArray FakeCloudStorage::Page(const QStringList& aKeys, int aFrom) {
    // Adds in qsizetype, so a very large page size cannot overflow int.
    const int end = int(qMin<qsizetype>(aKeys.size(), qsizetype(aFrom) + FPageSize));
    QByteArray out = "{\"entries\":[";
    for (int i = aFrom; i < end; ++i) {
        if (i > aFrom) out += ',';
        out += EntryJson(FEntries.value(aKeys.at(i)));
    }
    const bool more = end < aKeys.size();
    const QString cursor = QStringLiteral("cursor%1").arg(FNext++);
    if (more) {
        // The last page names a cursor too, but it is not stored: continuing with it gets the
        // "reset" error.
        FCursors.insert(cursor, aKeys.mid(end));
    }
    out += "],\"cursor\":" + JsonText(cursor) + ",\"has_more\":" + (more ? "true" : "false") + '}';
    return out;
}

FakeHttpResponse FakeCloudStorage::List(const QString& aPath, bool aRecursive) {
    const QString folder = Resolve(aPath);
    // The root has no entry of its own, so it is exempt from the lookup. A path that names a file
    // is answered like a missing one.
    if (!folder.isEmpty() && (!FEntries.contains(folder) || !FEntries.value(folder).Folder))
        return Summary(QStringLiteral("path/not_found/.."));
    const QString prefix = folder + u'/';
    QStringList keys;
    // Keys are sorted, so those sharing the prefix lie next to one another and the walk can stop
    // at the first that differs.
    for (auto it = FEntries.lowerBound(prefix); it != FEntries.cend() && it.key().startsWith(prefix); ++it)
        if (aRecursive || !it.key().mid(prefix.size()).contains(u'/')) keys << it.key();
    return Json(200, Page(keys, 0));
}

FakeHttpResponse FakeCloudStorage::Authorize(const FakeHttpRequest& aRequest) {
    // The query stays encoded until it is split, so an encoded "&" or "=" inside a value, as in a
    // redirect_uri, does not break it apart.
    const QUrlQuery q(QUrl(QString::fromUtf8(aRequest.Target)).query(QUrl::FullyEncoded));
    const auto value = [&q](const char* aName) { return q.queryItemValue(QString::fromLatin1(aName), QUrl::FullyDecoded); };
    // An S256 challenge is 32 hash bytes in unpadded base64url, which makes 43 characters.
    if (value("client_id") != QString::fromLatin1(kAppKey) || value("response_type") != QLatin1String("code") ||
        value("code_challenge_method") != QLatin1String("S256") || value("code_challenge").size() != 43 ||
        value("state").isEmpty() || value("redirect_uri").isEmpty())
        return FakeHttpResponse::Text(400, "invalid authorisation request");
    // Comes after the checks, so a malformed request gets its 400 in this mode too.
    if (FNeverCompletes) return FakeHttpResponse::Text(200, "<html>waiting</html>", "text/html");
    const QString code = QStringLiteral("code%1").arg(FNext++);
    // Token later compares the verifier and the redirect_uri with these two values.
    FChallengeOfCode.insert(code, value("code_challenge"));
    FRedirectOfCode.insert(code, value("redirect_uri"));
    FakeHttpResponse r = FakeHttpResponse::Text(302, "");
    QUrl redirect(value("redirect_uri"));
    QUrlQuery back;
    back.addQueryItem(QStringLiteral("code"), code);
    back.addQueryItem(QStringLiteral("state"), value("state"));
    // Replaces whatever query the redirect_uri carried.
    redirect.setQuery(back);
    r.Headers.append({"Location", redirect.toEncoded()});
    // The relay is this fake: the code is kept as the browser's visit of the
    // callback would keep it (a test's browser does not follow redirects).
    if (redirect.path().toUtf8() == kRelayCallback) FRelayCodes.insert(value("state"), code);
    return r;
}

FakeHttpResponse FakeCloudStorage::Token(const FakeHttpRequest& aRequest) {
    const QUrlQuery form(QString::fromUtf8(aRequest.Body));
    const auto value = [&form](const char* aName) {
        return form.queryItemValue(QString::fromLatin1(aName), QUrl::FullyDecoded);
    };
    if (value("client_id") != QString::fromLatin1(kAppKey)) return Json(400, "{\"error\":\"invalid_client\"}");
    const QString grant = value("grant_type");
    if (grant == QLatin1String("authorization_code")) {
        const QString code = value("code");
        if (!FChallengeOfCode.contains(code)) return Json(400, "{\"error\":\"invalid_grant\"}");
        // Hashes the verifier the way the client made its challenge, in unpadded base64url, so the
        // two texts can be compared directly.
        const QByteArray s256 =
            QCryptographicHash::hash(value("code_verifier").toUtf8(), QCryptographicHash::Sha256)
                .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        if (QString::fromLatin1(s256) != FChallengeOfCode.value(code) || value("redirect_uri") != FRedirectOfCode.value(code))
            return Json(400, "{\"error\":\"invalid_grant\"}");
        // A code is good for one successful exchange. A failed attempt returns earlier and leaves
        // it usable.
        FChallengeOfCode.remove(code);
        const QString refresh = QStringLiteral("refresh%1").arg(FNext++);
        const QString access = QStringLiteral("access%1").arg(FNext++);
        FRefreshTokens.insert(refresh);
        FAccessTokens.insert(access);
        return Json(200, "{\"access_token\":" + JsonText(access) + ",\"token_type\":\"bearer\",\"expires_in\":14400,"
                         "\"refresh_token\":" + JsonText(refresh) + "}");
    }
    if (grant == QLatin1String("refresh_token")) {
        if (!FRefreshTokens.contains(value("refresh_token"))) return Json(400, "{\"error\":\"invalid_grant\"}");
        // A renewal issues just a new access token: the refresh token stays valid, and so do
        // access tokens issued before.
        const QString access = QStringLiteral("access%1").arg(FNext++);
        FAccessTokens.insert(access);
        return Json(200, "{\"access_token\":" + JsonText(access) + ",\"token_type\":\"bearer\",\"expires_in\":14400}");
    }
    return Json(400, "{\"error\":\"unsupported_grant_type\"}");
}

FakeHttpResponse FakeCloudStorage::Handle(const FakeHttpRequest& aRequest) {
    // Held for the whole answer. Calling a public method that locks, such as AddFile, from here
    // would deadlock, hence the Locked variants.
    QMutexLocker lock(&FMutex);
    QByteArray path = aRequest.Target;
    if (const qsizetype q = path.indexOf('?'); q >= 0) path = path.left(q);
    // A poll carries its state in the path; folding them all into kRelayPoll lets a test count and
    // inject without knowing the state.
    const QByteArray counted = path.startsWith(kRelayPoll) ? kRelayPoll : path;
    ++FCounts[counted];
    // Comes before routing and authorisation, so an injected answer needs no token and the request
    // changes nothing in the store. A used-up list stays in the table empty, hence the second
    // test.
    if (auto it = FInjected.find(counted); it != FInjected.end() && !it->isEmpty()) {
        const TInjected injected = it->takeFirst();
        return Json(injected.Status, injected.Body);
    }
    if (path == "/oauth2/authorize") return Authorize(aRequest);
    if (path == "/oauth2/token") return Token(aRequest);
    if (path == kRelayCallback) {
        const QUrlQuery q(QUrl(QString::fromUtf8(aRequest.Target)).query(QUrl::FullyEncoded));
        FRelayCodes.insert(q.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded),
                           q.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded));
        return FakeHttpResponse::Text(200, "<html>Pode fechar esta janela.</html>", "text/html");
    }
    if (path.startsWith(kRelayPoll)) {
        const QString state = QUrl::fromPercentEncoding(path.mid(kRelayPoll.size()));
        // An unknown state yields an empty text in "result". Reading does not remove the code, so
        // a repeated poll gets it again.
        return Json(200, "{\"result\":[" + JsonText(FRelayCodes.value(state)) + "]}");
    }
    if (!path.startsWith("/2/")) return FakeHttpResponse::Text(404, "not found");
    if (!Authorised(aRequest)) return Json(401, "{\"error_summary\":\"expired_access_token/..\",\"error\":{}}");

    const bool content = path == "/2/files/download" || path == "/2/files/upload";
    // Download and upload carry their arguments in a header, since the body is for the file's
    // bytes; the other calls send them as the JSON body.
    const QJsonObject args = ObjectOf(content ? aRequest.Header("Dropbox-API-Arg") : aRequest.Body);
    if (args.isEmpty()) return Json(400, "{\"error\":\"bad arguments\"}");
    if (path == "/2/files/list_folder")
        return List(args.value(QStringLiteral("path")).toString(), args.value(QStringLiteral("recursive")).toBool());
    if (path == "/2/files/list_folder/continue") {
        const QString cursor = args.value(QStringLiteral("cursor")).toString();
        if (!FCursors.contains(cursor)) return Summary(QStringLiteral("reset/.."));
        // Taking the cursor out makes it single-use; the page returned names a fresh one if keys
        // remain.
        return Json(200, Page(FCursors.take(cursor), 0));
    }
    const QString target = args.value(QStringLiteral("path")).toString();
    if (path == "/2/files/create_folder_v2") {
        // A file of that name counts as a conflict as well as a folder.
        if (FEntries.contains(Resolve(target))) return Summary(QStringLiteral("path/conflict/folder/.."));
        AddFolderLocked(NormalPath(target));
        const TEntry e = FEntries.value(Resolve(target));
        return Json(200, "{\"metadata\":" + EntryJson(e) + "}");
    }
    if (path == "/2/files/delete_v2") {
        const QString key = Resolve(target);
        if (key.isEmpty() || !FEntries.contains(key)) return Summary(QStringLiteral("path_lookup/not_found/.."));
        // Copied before the loop, because the answer describes an entry that is erased by then.
        const TEntry e = FEntries.value(key);
        // Scans the whole map because a folder and its content need not be adjacent: "/docs-old"
        // sorts between "/docs" and "/docs/a".
        for (auto it = FEntries.begin(); it != FEntries.end();) {
            if (it.key() == key || it.key().startsWith(key + u'/')) {
                // Without this the id would still resolve to a path that is gone.
                FIds.remove(it->Id);
                it = FEntries.erase(it);
            } else {
                ++it;
            }
        }
        return Json(200, "{\"metadata\":" + EntryJson(e) + "}");
    }
    if (path == "/2/files/download") {
        const QString key = Resolve(target);
        if (key.isEmpty() || !FEntries.contains(key) || FEntries.value(key).Folder)
            return Summary(QStringLiteral("path/not_found/.."));
        const TEntry e = FEntries.value(key);
        FakeHttpResponse r = FakeHttpResponse::Text(200, e.Bytes, "application/octet-stream");
        // The body is the file itself, so its metadata travels in a header.
        r.Headers.append({"Dropbox-API-Result", EntryJson(e)});
        return r;
    }
    if (path == "/2/files/upload") {
        // Nothing stored is ever replaced.
        if (args.value(QStringLiteral("mode")).toString() != QLatin1String("add") ||
            !args.value(QStringLiteral("autorename")).toBool())
            return Json(400, "{\"error\":\"only mode add with autorename\"}");
        QString dest = NormalPath(target);
        if (Parent(dest).isEmpty() && !dest.startsWith(u'/')) return Json(400, "{\"error\":\"bad path\"}");
        if (FEntries.contains(Lower(dest))) {
            const QString name = NameOf(dest);
            // The number goes before the last extension: a taken "/docs/a.txt" becomes "/docs/a
            // (1).txt", then "(2)" and so on. A leading dot is no extension, so ".env" becomes
            // ".env (1)".
            const qsizetype dot = name.lastIndexOf(u'.');
            const QString stem = dot > 0 ? name.left(dot) : name;
            const QString ext = dot > 0 ? name.mid(dot) : QString();
            for (int n = 1;; ++n) {
                const QString candidate = Parent(dest) + u'/' + stem + QStringLiteral(" (%1)").arg(n) + ext;
                if (!FEntries.contains(Lower(candidate))) {
                    dest = candidate;
                    break;
                }
            }
        }
        AddFileLocked(dest, aRequest.Body);
        // Looks the entry up by the final name, so the client learns of a rename from the answer.
        return Json(200, EntryJson(FEntries.value(Lower(dest))));
    }
    return FakeHttpResponse::Text(404, "not found");
}
