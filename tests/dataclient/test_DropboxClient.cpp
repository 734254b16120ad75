// The cloud-storage client: the PKCE pieces and the authorisation address,
// the request bodies, the answers' readers, the size texts, and every
// operation against the loopback stand-in of the service and its relay.

#include "FakeCloudStorage.h"
#include "Sys.Dropbox.Connect.h"
#include "Sys.Dropbox.h"
#include "Sys.Http.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// The authorisation page, the files API, the content host and the relay all point to one loopback
// server, which tells the calls apart by their paths.
TDropboxEndpoints DropboxTestEndpoints(const FakeCloudStorage& aFake) {
    TDropboxEndpoints e;
    e.AuthorizeUrl = e.ApiUrl = e.ContentUrl = e.RelayUrl = aFake.BaseUrl();
    e.AppKey = QString::fromLatin1(FakeCloudStorage::kAppKey);
    return e;
}

// Splits a posted form into its fields, so a test can ask for one by name without depending on
// their order.
QUrlQuery DropboxFormOf(const QByteArray& aBody) { return QUrlQuery(QString::fromUtf8(aBody)); }

class DropboxClient : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test talks to a server that
        // did not start.
        ASSERT_TRUE(FFake.Start());
        FFake.AcceptRefreshToken(QStringLiteral("refresh-club-1"));
    }
    // The client begins with a refresh token and no access token, so its first operation has to
    // renew before it can do anything else. An empty token gives a client that is not configured.
    std::unique_ptr<TDropboxAPI> Client(const QString& aToken = QStringLiteral("refresh-club-1")) {
        return std::make_unique<TDropboxAPI>(aToken, DropboxTestEndpoints(FFake));
    }
    // The file object closes when the function returns, so the bytes are on disk before the caller
    // uses the path. EXPECT is used since ASSERT cannot stand in a function that returns a value.
    QString LocalFile(const QString& aName, const QByteArray& aBytes) {
        const QString path = FDir.filePath(aName);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aBytes);
        return path;
    }
    FakeCloudStorage FFake;
    QTemporaryDir FDir;
};

}  // namespace

TEST(DropboxPkce, VerifierAlphabetLengthAndChallenge) {
    // The verifier is random, so a single sample could miss a character outside the alphabet.
    for (int i = 0; i < 50; ++i) {
        const QString v = TDropboxAPI::NewCodeVerifier();
        ASSERT_EQ(v.size(), 43);
        for (const QChar c : v) ASSERT_TRUE(TDropboxAPI::VerifierAlphabet.contains(c)) << v.toStdString();
    }
    // RFC 7636's example pair.
    EXPECT_EQ(TDropboxAPI::CodeChallengeOf(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
              QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
    const QString c = TDropboxAPI::CodeChallengeOf(TDropboxAPI::NewCodeVerifier());
    // The challenge is a SHA-256 digest in Base64: 256 bits at 6 bits a character need 43
    // characters. The usual padding would make it 44, so this also shows that the padding is
    // dropped.
    EXPECT_EQ(c.size(), 43);
    // These three characters belong to ordinary Base64 and have a meaning of their own in an
    // address, so the URL form must not contain them.
    EXPECT_FALSE(c.contains(u'=') || c.contains(u'+') || c.contains(u'/'));
}

TEST(DropboxPkce, AuthorisationAddressParametersInOrderAndEncoded) {
    TDropboxEndpoints e;
    // Unlike in the fixture, the hosts differ here, so the checks can tell that the page comes
    // from the authorisation host and the callback from the relay.
    e.AuthorizeUrl = QStringLiteral("https://auth.example");
    e.ApiUrl = e.ContentUrl = QStringLiteral("https://api.example");
    e.RelayUrl = QStringLiteral("https://relay.example");
    e.AppKey = QStringLiteral("abc123def456ghi");
    // No refresh token is needed to build the address, as this is the step that leads to one.
    TDropboxAPI api(QString(), e);
    // The call also creates the verifier, the challenge and the state. The accessors must
    // therefore be read after it, to get the values that went into this address.
    const QString url = api.GetAuthUrl();
    ASSERT_TRUE(url.startsWith(QStringLiteral("https://auth.example/oauth2/authorize?")));
    const QString query = url.mid(url.indexOf(u'?') + 1);
    QStringList names;
    // Splitting at "&" and "=" is reliable because the values are percent-encoded and cannot
    // contain either sign raw.
    for (const QString& pair : query.split(u'&')) names << pair.section(u'=', 0, 0);
    EXPECT_EQ(names, (QStringList{"response_type", "force_reapprove", "client_id", "redirect_uri", "state", "code_challenge",
                                  "code_challenge_method", "token_access_type", "scope"}));
    // Percent-encoded: no blank, no raw ":" or "/" in a value.
    EXPECT_FALSE(query.contains(u' '));
    // The scopes are one value separated by blanks, and a blank must be written as "%20" and not
    // as "+".
    EXPECT_TRUE(query.contains(QStringLiteral("scope=files.metadata.read%20files.content.write%20files.content.read")));
    EXPECT_TRUE(query.contains(QStringLiteral(
        "redirect_uri=https%3A%2F%2Frelay.example%2FOAuth2V1.0%2FOAuth2.dll%2Fdatasnap%2Frest%2FTSMOAuth2%2FOAuth2Callback")));
    const QUrlQuery q(query);
    EXPECT_EQ(q.queryItemValue(QStringLiteral("code_challenge")), api.CodeChallenge());
    // The page gets just the challenge. The verifier stays in the client until the code is
    // exchanged, so the two must belong together.
    EXPECT_EQ(api.CodeChallenge(), TDropboxAPI::CodeChallengeOf(api.CodeVerifier()));
    // The state is the client's session id. The relay files the code under it, and the client
    // later asks for the code by the same id.
    EXPECT_EQ(q.queryItemValue(QStringLiteral("state")), api.SessionId());
    EXPECT_EQ(api.SessionId().size(), 36);
    EXPECT_EQ(api.SessionId(), api.SessionId().toUpper());
    EXPECT_EQ(q.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("token_access_type")), QStringLiteral("offline"));
    // A new authorisation replaces the pair and the state.
    const QString first = api.CodeVerifier();
    // Called for its effect alone, with the returned address ignored.
    api.GetAuthUrl();
    EXPECT_NE(api.CodeVerifier(), first);
}

TEST(DropboxBodies, JsonFromTheWriterEscapedAscii) {
    const QString path = QStringLiteral("/QENDropbox/Club1/7-S\"007/Comercial/Relatório ação.pdf");
    EXPECT_EQ(TDropboxAPI::ListBody(path, true),
              QByteArray("{\"path\":\"/QENDropbox/Club1/7-S\\\"007/Comercial/Relat\\u00F3rio a\\u00E7\\u00E3o.pdf\",\"recursive\":true}"));
    // "add" with autorename lets the service pick a new name when the target exists, so an upload
    // does not overwrite a file.
    EXPECT_EQ(TDropboxAPI::UploadArg(path),
              QByteArray("{\"path\":\"/QENDropbox/Club1/7-S\\\"007/Comercial/Relat\\u00F3rio a\\u00E7\\u00E3o.pdf\",\"mode\":\"add\","
                         "\"autorename\":true}"));
    EXPECT_EQ(TDropboxAPI::PathBody(QStringLiteral("a\"b")), QByteArray("{\"path\":\"a\\\"b\"}"));
    // Renaming is off for folders, because a second folder under another name would not be the one
    // the caller asked for.
    EXPECT_EQ(TDropboxAPI::CreateFolderBody(QStringLiteral("/x")), QByteArray("{\"path\":\"/x\",\"autorename\":false}"));
    EXPECT_EQ(TDropboxAPI::ContinueBody(QStringLiteral("c1")), QByteArray("{\"cursor\":\"c1\"}"));
    // The cast makes the test independent of whether char is signed: a byte such as 0xC3 is read
    // as 195 and not as a negative number.
    for (const QByteArray& b : {TDropboxAPI::ListBody(path, false), TDropboxAPI::UploadArg(path)})
        for (const char ch : b) ASSERT_TRUE(static_cast<unsigned char>(ch) >= 32 && static_cast<unsigned char>(ch) < 128);
}

// A code is returned just for status 200 and an object whose "result" is an array starting with a
// string. The other rows each break one of these conditions or carry an empty code. The result is
// empty in both situations, so a caller cannot tell "no code yet" from an unusable answer.
TEST(DropboxAnswers, RelayCodeTable) {
    struct TCase {
        long Status;
        QByteArray Body;
        QString Code;
    };
    const TCase cases[] = {
        {200, "{\"result\":[\"abc\"]}", "abc"},
        {200, "{\"result\":[\"\"]}", ""},
        {200, "{\"result\":[]}", ""},
        {200, "{\"result\":\"abc\"}", ""},
        {200, "[\"abc\"]", ""},
        {200, "not json", ""},
        {500, "{\"result\":[\"abc\"]}", ""},
        {200, "{\"result\":[5]}", ""},
    };
    for (const TCase& c : cases) EXPECT_EQ(TDropboxAPI::RelayCode(c.Status, c.Body), c.Code) << c.Body.constData();
}

// Malformed pages are reported through the return value, with the output list left empty, so
// callers need no exception handling for them.
TEST(DropboxAnswers, ListPageMissingMemberIsAParseFailureNotAnException) {
    TDP_File_InfoList out;
    QString cursor;
    bool more = false;
    // One file and one folder, to show that folders are skipped: the page has two entries and the
    // list gets one.
    const QByteArray good =
        "{\"entries\":[{\".tag\":\"file\",\"id\":\"id:1\",\"name\":\"a.pdf\",\"path_lower\":\"/a.pdf\",\"path_display\":\"/A.pdf\","
        "\"size\":1536},{\".tag\":\"folder\",\"id\":\"id:2\",\"name\":\"F\",\"path_lower\":\"/f\",\"path_display\":\"/F\"}],"
        "\"cursor\":\"c9\",\"has_more\":true}";
    ASSERT_TRUE(TDropboxAPI::ParseListPage(good, out, false, cursor, more));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->FileName(), QStringLiteral("a.pdf"));
    EXPECT_EQ(out[0]->PathDisplay(), QStringLiteral("/A.pdf"));
    EXPECT_EQ(out[0]->FileSize(), 1536);
    EXPECT_FALSE(out[0]->HasPermitions());
    EXPECT_EQ(cursor, QStringLiteral("c9"));
    EXPECT_TRUE(more);
    // In order: a file entry without its id and paths, a page that promises more but has no
    // cursor, a page without entries, an array in place of the object, and an empty body.
    for (const QByteArray& bad : {QByteArray("{\"entries\":[{\".tag\":\"file\",\"name\":\"a\"}],\"has_more\":false}"),
                                  QByteArray("{\"entries\":[],\"has_more\":true}"), QByteArray("{\"has_more\":false}"),
                                  QByteArray("[]"), QByteArray("")}) {
        // A new list per bad page, so an entry left behind by one could not be blamed on the next.
        TDP_File_InfoList none;
        EXPECT_FALSE(TDropboxAPI::ParseListPage(bad, none, true, cursor, more)) << bad.constData();
        EXPECT_TRUE(none.empty());
    }
}

TEST(DropboxSizes, FormatContentLengthExamples) {
    // A default-constructed QLocale is the current default, which makes this a copy to restore at
    // the end.
    const QLocale before;
    // The decimal comma in the expected texts comes from the locale, so it is fixed here and not
    // left to the machine.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    EXPECT_EQ(TDropboxAPI::FormatContentLength(512), QStringLiteral("512B"));
    // The step to the next unit comes after the boundary: exactly 1024 is still shown in bytes,
    // while 1025 / 1024 = 1.0009 is shown as "1,00KB".
    EXPECT_EQ(TDropboxAPI::FormatContentLength(1024), QStringLiteral("1024B"));
    EXPECT_EQ(TDropboxAPI::FormatContentLength(1025), QStringLiteral("1,00KB"));
    EXPECT_EQ(TDropboxAPI::FormatContentLength(1536), QStringLiteral("1,50KB"));
    EXPECT_EQ(TDropboxAPI::FormatContentLength(5 * 1048576), QStringLiteral("5,00MB"));
    // The 64-bit constant is needed because 3 * 1073741824 = 3221225472 does not fit in a 32-bit
    // int.
    EXPECT_EQ(TDropboxAPI::FormatContentLength(Q_INT64_C(3) * 1073741824), QStringLiteral("3,00GB"));
    // One byte above 1024 GB, where the texts end and the result is empty.
    EXPECT_EQ(TDropboxAPI::FormatContentLength(Q_INT64_C(1099511627777)), QString());
    // The default locale belongs to the whole process. The checks above are EXPECTs, which do not
    // return early, so this line is reached even when one fails.
    QLocale::setDefault(before);
}

// A client without a refresh token must stop before the network. The operations report this
// through noConfig, while CreateFolder has just its return value for it.
TEST_F(DropboxClient, WithoutRefreshTokenNothingIsSent) {
    auto api = Client(QString());
    QString msg;
    bool missing = false, noConfig = false;
    EXPECT_TRUE(api->ListFiles(QStringLiteral("/QENDropBox"), msg, missing, noConfig)->empty());
    EXPECT_TRUE(missing && noConfig);
    // Cleared before the next call, so that the flag seen afterwards was set by that call and is
    // not left from the one before.
    noConfig = false;
    EXPECT_TRUE(api->DownloadFile(QStringLiteral("id:1"), msg, noConfig).isEmpty());
    EXPECT_TRUE(noConfig);
    noConfig = false;
    // The local file really exists, so the refusal comes from the missing token and not from the
    // file check.
    EXPECT_FALSE(api->UploadFile(LocalFile("a.pdf", "%PDF-1"), QString(), QStringLiteral("/x/a.pdf"), msg, noConfig));
    EXPECT_TRUE(noConfig);
    noConfig = false;
    EXPECT_FALSE(api->DeleteFile(QStringLiteral("/x"), msg, noConfig));
    EXPECT_TRUE(noConfig);
    EXPECT_FALSE(api->CreateFolder(QStringLiteral("/x")));
    EXPECT_EQ(FFake.Http().RequestCount(), 0);
}

// Runs the whole sign-in: the page is opened, the relay receives the code, the client polls for
// it, exchanges it for a refresh token and reports through Finished. The token is then tried on a
// real listing.
TEST_F(DropboxClient, ConnectEndToEndThroughTheRelay) {
    QStringList opened;
    // The browser: the authorisation page redirects at once to the relay's
    // callback, which the browser follows.
    const auto browser = [&opened](const QString& aUrl) {
        opened << aUrl;
        THttpRequest page;
        page.Url = aUrl.toUtf8();
        const THttpResponse a = HttpPerform(page);
        // ASSERT_EQ leaves just the lambda and not the test, and it is allowed here because the
        // lambda returns nothing.
        ASSERT_EQ(a.Status, 302);
    };
    // The poll's bound and the wait only end a broken run: a loaded machine
    // may take seconds for the round trips.
    TDropboxConnect connect(browser, DropboxTestEndpoints(FFake), nullptr, 20, 120000);
    // Attached before Start, so that a signal sent early could not be missed.
    QSignalSpy done(&connect, &TDropboxConnect::Finished);
    connect.Start();
    // Checked straight after Start, before any event loop runs: the page is opened within the call
    // itself.
    ASSERT_EQ(opened.size(), 1);
    // The wait is longer than the poll's bound of 120000, so an authorisation that gives up still
    // reports its own text before the spy stops waiting.
    ASSERT_TRUE(done.wait(150000));
    // Finished carries the refresh token first and the text for the user second.
    const QString token = done.first().at(0).toString();
    EXPECT_TRUE(token.startsWith(QStringLiteral("refresh"))) << token.toStdString();
    EXPECT_EQ(done.first().at(1).toString(), TDropboxAPI::Text::Connected);
    // The code went with the verifier whose S256 the page was given.
    bool exchanged = false;
    for (const FakeHttpRequest& r : FFake.Requests())
        if (r.Target == "/oauth2/token" && r.Body.contains("grant_type=authorization_code")) {
            exchanged = true;
            const QUrlQuery form(QString::fromUtf8(r.Body));
            EXPECT_FALSE(form.queryItemValue(QStringLiteral("code_verifier")).isEmpty());
            // With PKCE the verifier takes the place of a secret, so none may be sent.
            EXPECT_FALSE(r.Body.contains("client_secret"));
        }
    EXPECT_TRUE(exchanged);
    EXPECT_GE(FFake.Count(FakeCloudStorage::kRelayPoll), 1);
    // The token works for the files API.
    FFake.AddFile(QStringLiteral("/c/a.pdf"), "x");
    TDropboxAPI api(token, DropboxTestEndpoints(FFake));
    QString msg;
    bool missing = false, noConfig = false;
    EXPECT_EQ(api.ListFiles(QStringLiteral("/c"), msg, missing, noConfig)->size(), 1u);
}

TEST_F(DropboxClient, BoundedPollGivesUpWithATryAgainText) {
    FFake.SetAuthorisationNeverCompletes(true);
    int opened = 0;
    // A step of 20 and a bound of 300 leave room for about 15 polls. The count below asks for just
    // two, since a loaded machine may manage far fewer.
    TDropboxConnect connect([&opened](const QString&) { ++opened; }, DropboxTestEndpoints(FFake), nullptr, 20, 300);
    QSignalSpy done(&connect, &TDropboxConnect::Finished);
    connect.Start();
    ASSERT_TRUE(done.wait(120000));
    // An empty token is how giving up is told apart from success, and the text then says what
    // happened.
    EXPECT_EQ(done.first().at(0).toString(), QString());
    EXPECT_EQ(done.first().at(1).toString(), TDropboxAPI::Text::NotCompleted);
    // The object must be idle once it has reported, otherwise Start could not be used again.
    EXPECT_FALSE(connect.IsRunning());
    EXPECT_GE(FFake.Count(FakeCloudStorage::kRelayPoll), 2);
    // Trying again starts a new authorisation.
    connect.Start();
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(connect.IsRunning());
    // The second authorisation would never complete either, so it is ended here and not left to
    // run into its bound.
    connect.Stop();
}

TEST_F(DropboxClient, ListsWithPagingAndCreatesAMissingFolder) {
    // Five files at two a page give pages of 2, 2 and 1: one list_folder call and two continue
    // calls.
    FFake.SetPageSize(2);
    for (int i = 0; i < 5; ++i) FFake.AddFile(QStringLiteral("/QENDropbox/Club1/7-S7/Comercial/f%1.pdf").arg(i), "x");
    auto api = Client();
    QString msg;
    bool missing = false, noConfig = false;
    // The listing starts at the top folder while the files lie three levels below, so it must be
    // recursive. The path is also spelt "/QENDropBox" against "/QENDropbox" above, so letter case
    // must not matter.
    auto files = api->ListFiles(QStringLiteral("/QENDropBox"), msg, missing, noConfig);
    EXPECT_TRUE(msg.isEmpty()) << msg.toStdString();
    EXPECT_EQ(files->size(), 5u);
    EXPECT_GE(FFake.Count("/2/files/list_folder/continue"), 2);
    // No request carried an empty bearer: the first one renewed first.
    for (const FakeHttpRequest& r : FFake.Requests()) EXPECT_NE(r.Header("Authorization"), "Bearer ");
    // The first request of a new client has to be the renewal, as it holds no access token yet.
    const FakeHttpRequest renew = FFake.Requests().first();
    EXPECT_EQ(renew.Target, "/oauth2/token");
    EXPECT_EQ(DropboxFormOf(renew.Body).queryItemValue(QStringLiteral("grant_type")), QStringLiteral("refresh_token"));
    EXPECT_FALSE(renew.Body.contains("client_secret"));

    // A folder that does not exist is made and listed empty.
    files = api->ListFiles(QStringLiteral("/QENDropBox/Nova"), msg, missing, noConfig);
    EXPECT_TRUE(msg.isEmpty());
    EXPECT_TRUE(files->empty());
    EXPECT_TRUE(FFake.Exists(QStringLiteral("/QENDropBox/Nova")));
    // Exactly one folder was created over both listings, so the first, whose folder exists, did
    // not try to create it.
    EXPECT_EQ(FFake.Count("/2/files/create_folder_v2"), 1);
}

TEST_F(DropboxClient, RenewsOnceAfter401AndRetries) {
    FFake.AddFile(QStringLiteral("/r/a.pdf"), "bytes");
    auto api = Client();
    QString msg;
    bool missing = false, noConfig = false;
    // Done for its effect: it makes the client fetch an access token, which the next line then
    // makes invalid.
    api->ListFiles(QStringLiteral("/r"), msg, missing, noConfig);
    FFake.ExpireAccessTokens();
    // Drops the requests of the preparation, so the counts below belong to the deletion alone.
    FFake.ClearRequests();
    EXPECT_TRUE(api->DeleteFile(QStringLiteral("/r/a.pdf"), msg, noConfig));
    EXPECT_EQ(msg, TDropboxAPI::Text::DeleteOk);
    // The sequence is delete with 401, one renewal, then delete again with success: two deletions
    // sent and one token request. The caller sees just the success.
    EXPECT_EQ(FFake.Count("/2/files/delete_v2"), 2);
    EXPECT_EQ(FFake.Count("/oauth2/token"), 1);
    EXPECT_FALSE(FFake.Exists(QStringLiteral("/r/a.pdf")));
}

// Uploading to a path that exists must keep both files: the old bytes stay under "a.pdf" and the
// new ones go to "a (1).pdf".
TEST_F(DropboxClient, UploadAddsUnderANewNameAndNeverReplaces) {
    FFake.AddFile(QStringLiteral("/QENDropbox/Club1/7-S7/Comercial/a.pdf"), "old");
    auto api = Client();
    QString msg;
    bool noConfig = false;
    ASSERT_TRUE(api->UploadFile(LocalFile("a.pdf", "new"), QString(), QStringLiteral("/QENDropbox/Club1/7-S7/Comercial/a.pdf"), msg,
                                noConfig));
    EXPECT_EQ(msg, TDropboxAPI::Text::UploadOk);
    EXPECT_EQ(FFake.FileBytes(QStringLiteral("/QENDropbox/Club1/7-S7/Comercial/a.pdf")), QByteArray("old"));
    EXPECT_EQ(FFake.FileBytes(QStringLiteral("/QENDropbox/Club1/7-S7/Comercial/a (1).pdf")), QByteArray("new"));
    // Copied before the next upload is tried, so it is the request of the successful one.
    const FakeHttpRequest sent = FFake.Requests().last();
    EXPECT_EQ(sent.Header("Content-Type"), "application/octet-stream");
    EXPECT_TRUE(sent.Header("Dropbox-API-Arg").contains("\"mode\":\"add\",\"autorename\":true"));
    // A missing local file has a text of its own, so the user is not told that the service failed.
    EXPECT_FALSE(api->UploadFile(FDir.filePath("missing.pdf"), QString(), QStringLiteral("/x/m.pdf"), msg, noConfig));
    EXPECT_EQ(msg, TDropboxAPI::Text::NoLocalFile);
}

// Answers are injected to walk through the texts of each operation. The same status can mean
// different things: 409 on an upload depends on the body, while on a download it means that the
// folder is gone.
TEST_F(DropboxClient, StatusToMessageTables) {
    FFake.AddFile(QStringLiteral("/d/a.pdf"), "bytes");
    auto api = Client();
    QString msg;
    bool noConfig = false, missing = false;
    const QString local = LocalFile("up.pdf", "x");
    struct TUpload {
        int Status;
        QByteArray Body;
        QString Text;
    };
    const TUpload uploads[] = {
        {429, "{}", TDropboxAPI::Text::Busy},
        {500, "{}", TDropboxAPI::Text::UploadError},
        {409, "{\"error_summary\":\"path/payload_too_large/..\"}", TDropboxAPI::Text::TooLarge},
        {409, "{\"error_summary\":\"path/insufficient_space/..\"}", TDropboxAPI::Text::NoSpace},
    };
    for (const TUpload& u : uploads) {
        FFake.Inject("/2/files/upload", u.Status, u.Body);
        EXPECT_FALSE(api->UploadFile(local, QString(), QStringLiteral("/d/up.pdf"), msg, noConfig));
        EXPECT_EQ(msg, u.Text) << u.Status;
    }
    // Queued twice because the first 401 just leads to a renewal and a second try. The error text
    // appears when that try is refused as well.
    FFake.Inject("/2/files/upload", 401);
    FFake.Inject("/2/files/upload", 401);
    EXPECT_FALSE(api->UploadFile(local, QString(), QStringLiteral("/d/up.pdf"), msg, noConfig));
    EXPECT_EQ(msg, TDropboxAPI::Text::AuthError);

    const std::pair<int, QString> downloads[] = {{409, TDropboxAPI::Text::FolderGone},
                                                 {429, TDropboxAPI::Text::Busy},
                                                 {503, TDropboxAPI::Text::DownloadHttp.arg(503)}};
    for (const auto& d : downloads) {
        FFake.Inject("/2/files/download", d.first);
        EXPECT_TRUE(api->DownloadFile(QStringLiteral("/d/a.pdf"), msg, noConfig).isEmpty());
        EXPECT_EQ(msg, d.second);
    }
    const std::pair<int, QString> deletes[] = {{429, TDropboxAPI::Text::Busy}, {500, TDropboxAPI::Text::DeleteError}};
    for (const auto& d : deletes) {
        FFake.Inject("/2/files/delete_v2", d.first);
        EXPECT_FALSE(api->DeleteFile(QStringLiteral("/d/a.pdf"), msg, noConfig));
        EXPECT_EQ(msg, d.second);
    }
    const std::pair<int, QString> lists[] = {{500, TDropboxAPI::Text::ListHttp.arg(500)}};
    for (const auto& l : lists) {
        FFake.Inject("/2/files/list_folder", l.first);
        EXPECT_TRUE(api->ListFiles(QStringLiteral("/d"), msg, missing, noConfig)->empty());
        EXPECT_EQ(msg, l.second);
    }
    // Status 200 with an entry that lacks its members: the failure of ParseListPage must reach the
    // user as a text, with an empty list.
    FFake.Inject("/2/files/list_folder", 200, "{\"entries\":[{\".tag\":\"file\"}],\"has_more\":false}");
    EXPECT_TRUE(api->ListFiles(QStringLiteral("/d"), msg, missing, noConfig)->empty());
    EXPECT_EQ(msg, TDropboxAPI::Text::ParseError);
}

TEST_F(DropboxClient, DownloadSavedThenTheTemporaryFileIsTheCallers) {
    // Quotes and an accented letter in the name check that the download does not depend on it, as
    // the file is fetched by its id.
    FFake.AddFile(QStringLiteral("/d/Relatório \"final\".pdf"), "%PDF-1.4 data");
    auto api = Client();
    QString msg;
    bool missing = false, noConfig = false;
    auto files = api->ListFiles(QStringLiteral("/d"), msg, missing, noConfig);
    ASSERT_EQ(files->size(), 1u);
    // The returned path names a temporary file that now belongs to the caller, who has to remove
    // it.
    const QString temp = api->DownloadFile(files->front()->FileId(), msg, noConfig);
    ASSERT_FALSE(temp.isEmpty());
    EXPECT_EQ(msg, TDropboxAPI::Text::DownloadOk);
    QFile f(temp);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.4 data"));
    // Closed before it is removed, because Windows does not delete a file that is still open.
    f.close();
    QFile::remove(temp);
    // A failed download leaves no temporary file behind.
    const QStringList before = QDir(QDir::tempPath()).entryList({QStringLiteral("vantor-cloud-*")});
    FFake.Inject("/2/files/download", 500);
    EXPECT_TRUE(api->DownloadFile(files->front()->FileId(), msg, noConfig).isEmpty());
    EXPECT_EQ(QDir(QDir::tempPath()).entryList({QStringLiteral("vantor-cloud-*")}), before);
}

TEST_F(DropboxClient, TransportFailureOfADownloadIsItsMessage) {
    auto api = Client();
    // The client already has its address, so the request goes out to a port where nothing answers
    // any more.
    FFake.Stop();
    QString msg;
    bool noConfig = false;
    EXPECT_TRUE(api->DownloadFile(QStringLiteral("/x"), msg, noConfig).isEmpty());
    // Only the start is compared, as the rest is the detail added for the particular failure.
    EXPECT_TRUE(msg.startsWith(TDropboxAPI::Text::TransferError)) << msg.toStdString();
}

// Plays the relay's part by hand, without TDropboxConnect: the code must be found under the state
// that GetAuthUrl created, and under no condition before the callback came.
TEST_F(DropboxClient, RelayCallbackKeepsTheCodeUnderTheState) {
    TDropboxAPI api(QString(), DropboxTestEndpoints(FFake));
    api.GetAuthUrl();
    // False is the normal answer while the user is still on the page, so it means "ask again" and
    // not an error.
    EXPECT_FALSE(api.CheckServer());
    THttpRequest callback;
    // Shaped like the redirect that ends the authorisation, with the code and the state in the
    // query. The state is the client's own, otherwise its poll would not find the code.
    callback.Url = (FFake.BaseUrl() + QString::fromLatin1(FakeCloudStorage::kRelayCallback) + QStringLiteral("?code=xyz&state=") +
                    api.SessionId())
                       .toUtf8();
    EXPECT_EQ(HttpPerform(callback).Status, 200);
    EXPECT_TRUE(api.CheckServer());
    // The code is kept in the client once CheckServer has answered true, so it must be read after
    // that call.
    EXPECT_EQ(api.Code(), QStringLiteral("xyz"));
}
