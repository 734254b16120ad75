#pragma once
// A loopback stand-in of the cloud file-storage service and of the maker's
// OAuth relay, on one port:
//   - the authorisation page GET /oauth2/authorize: checks the application
//     key and the S256 challenge, then redirects at once (302) to the
//     redirect_uri with a new code and the state;
//   - the token endpoint POST /oauth2/token: the code for tokens (the
//     verifier's S256 must match the challenge) and renewals by refresh
//     token; the relay is this fake, so the code also reaches the relay at
//     once, as if the browser had followed the redirect;
//   - the files API: list_folder (paged by cursor, 409 for a missing
//     folder), list_folder/continue, create_folder_v2, delete_v2, and on
//     the content paths download and upload (mode "add" with autorename
//     only; another mode is refused with 400);
//   - the relay's two paths: the provider's callback and the desktop's poll.
// Answers can be injected per path (a status and a body, used once).
// Paths are compared without regard to letter case, as the service does.

#include "FakeHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

class FakeCloudStorage {
public:
    static inline const QByteArray kAppKey = "vantorfakeapp01";
    static inline const QByteArray kRelayCallback = "/OAuth2V1.0/OAuth2.dll/datasnap/rest/TSMOAuth2/OAuth2Callback";
    static inline const QByteArray kRelayPoll = "/OAuth2V1.0/OAuth2.dll/datasnap/rest/TSMOAuth2/GetOAuth2Code/";

    FakeCloudStorage();
    // The server's thread ends before the state its answers read goes.
    ~FakeCloudStorage() { FServer.Stop(); }
    bool Start(quint16 aPort = 0);
    void Stop() { FServer.Stop(); }
    // "http://127.0.0.1:<port>" (no trailing "/").
    QString BaseUrl() const;
    FakeHttpServer& Http() { return FServer; }

    // The deployment settings that point a client at this fake (one line
    // "Key=value" each).
    QStringList DeploymentLines() const;

    // A refresh token the service accepts (the seed's, or a test's).
    void AcceptRefreshToken(const QString& aToken);
    // Every access token issued so far stops working (answers 401).
    void ExpireAccessTokens();
    // The relay never receives the code (the authorisation page answers
    // without redirecting): a poll keeps getting the empty answer.
    void SetAuthorisationNeverCompletes(bool aNever);
    // Entries per page of a listing.
    void SetPageSize(int aEntries);

    // The next request on aPath ("/2/files/upload", ...) gets this answer.
    void Inject(const QByteArray& aPath, int aStatus, const QByteArray& aBody = "{}");
    // An error answer whose "error_summary" starts with aSummary (409).
    void InjectSummary(const QByteArray& aPath, const QString& aSummary);

    // The account's content.
    void AddFolder(const QString& aPath);
    void AddFile(const QString& aPath, const QByteArray& aBytes);
    bool Exists(const QString& aPath) const;
    QByteArray FileBytes(const QString& aPath) const;
    // Every path below aFolder (display form), sorted.
    QStringList PathsUnder(const QString& aFolder) const;

    // How many requests each path received.
    int Count(const QByteArray& aPath) const;
    QList<FakeHttpRequest> Requests() const { return FServer.Requests(); }
    void ClearRequests();

private:
    struct TEntry {
        QString Display;
        QString Id;
        bool Folder = false;
        QByteArray Bytes;
    };
    struct TInjected {
        int Status;
        QByteArray Body;
    };
    FakeHttpResponse Handle(const FakeHttpRequest& aRequest);
    FakeHttpResponse Authorize(const FakeHttpRequest& aRequest);
    FakeHttpResponse Token(const FakeHttpRequest& aRequest);
    FakeHttpResponse List(const QString& aPath, bool aRecursive);
    bool Authorised(const FakeHttpRequest& aRequest) const;
    void AddFolderLocked(const QString& aPath);
    void AddFileLocked(const QString& aPath, const QByteArray& aBytes);
    QString Resolve(const QString& aPathOrId) const;
    QByteArray EntryJson(const TEntry& aEntry) const;
    QByteArray Page(const QStringList& aKeys, int aFrom);

    FakeHttpServer FServer;
    mutable QMutex FMutex;
    QMap<QString, TEntry> FEntries;  // by lower-case path
    QHash<QString, QString> FIds;    // id -> lower-case path
    QHash<QByteArray, QList<TInjected>> FInjected;
    QHash<QByteArray, int> FCounts;
    QSet<QString> FRefreshTokens;
    QSet<QString> FAccessTokens;
    QHash<QString, QString> FChallengeOfCode;  // code -> challenge
    QHash<QString, QString> FRedirectOfCode;
    QHash<QString, QString> FRelayCodes;       // state -> code
    QHash<QString, QStringList> FCursors;       // cursor -> the whole listing's keys
    int FPageSize = 500;
    int FNext = 1;
    bool FNeverCompletes = false;
};
