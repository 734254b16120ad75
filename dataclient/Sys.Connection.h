#pragma once
// The program's login session; every application-server connection module is
// made here and nowhere else. Every new module carries the session id and is
// handed to the authentication handler, which either leaves the session id in it or
// signs in on it (the first call after the login screen stored a login, and
// any call after the session was lost).
//
// The session is read and written from many threads (screens call the server
// from background tasks): every field is guarded by one lock and getters
// return copies.

#include "DB.Object.h"
#include "SysVarConfig.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <functional>
#include <memory>

class TClub;
class TRestConnection;
class TSysConnection;
struct TClassMeta;

// The handler may replace or empty the module it is given.
using TAuthentication = std::function<void(std::unique_ptr<TRestConnection>& PRestInstance, TSysConnection* ASender)>;

// The session's own copies of the account's clubs (each with a copy of its
// company and club set); immutable once made, so readers may keep it.
struct TSessionClubList {
    TObjectArena Arena;
    QList<TClub*> Clubs;
};
using TClubListPtr = std::shared_ptr<const TSessionClubList>;

// A club answer of the server: the clubs and the arena they live in.
struct TClubListAnswer {
    TObjectArena Arena;
    QList<const TClub*> Clubs;
};

class TSysConnection : public TSysVarConfig {
public:
    static constexpr qint64 NoEntityId = -1987321;
    static constexpr qint32 NoCompanyId = -9999999;
    static constexpr int DefaultReadTimeout = 240000;
    static inline const QString SectionApp = QStringLiteral("APP");

    static TSysConnection& GetInstance();
    ~TSysConnection() override;

    TAuthentication OnAuthentication() const;
    void SetOnAuthentication(TAuthentication aHandler);

    QString RestSessionId() const;
    void SetRestSessionId(const QString& v);
    QString Login() const;
    void SetLogin(const QString& v);
    // The signed-in login is the support login of the deployment.
    bool IsSupportLogin() const;
    // The password's digest, kept in memory only (never in the settings file);
    // the setter takes the clear password and keeps only its digest.
    QString Password() const;
    void SetPassword(const QString& v);
    void SetPasswordNoEncript(const QString& v);
    void CopyPassword(const QString& aValue);
    bool IsLogged() const;
    void SetIsLogged(bool v);
    qint64 EntityId() const;
    void SetEntityId(qint64 v);
    qint64 UserXId() const;
    void SetUserXId(qint64 v);
    QString UserXRole() const;
    void SetUserXRole(const QString& v);
    QString UserXDeniedClubsUI() const;
    void SetUserXDeniedClubsUI(const QString& v);
    // A blank list becomes the fixed list of the role; a role the system does
    // not know is denied every screen.
    QString DeniedRolesUI() const;
    void SetDeniedRolesUI(const QString& v);
    QString DeniedClubsUI() const;
    void SetDeniedClubsUI(const QString& Value, qint32 aCompanyId);
    qint32 EntityTypeId() const;
    void SetEntityTypeId(qint32 v);
    QString Name() const;
    void SetName(const QString& v);
    // The signed-in login's user name (what a record's "Criado por" shows).
    QString UserXName() const;
    void SetUserXName(const QString& v);
    // The text of the last sign-in's result code; EConvertError when the code
    // is not an integer (before any sign-in attempt).
    QString ErrorMessage() const;
    QString ErrorMessageCode() const;
    void SetErrorMessage(const QString& aCode);
    static QString MessageOfCode(int aCode);
    const TClassMeta* EntityType() const;
    void SetEntityType(const TClassMeta* v);
    bool ChangePasswordNextLogin() const;
    void SetChangePasswordNextLogin(bool v);

    TClubListPtr ClubList() const;
    // Replaces the club copies with fresh ones (all clubs of the account from
    // the server, or from the source installed) and then works out the
    // effective club deny list again.
    void LoadClubList();
    // Copies the answer's clubs; exposed for the club source and for tests.
    void LoadClubList(const TClubListAnswer& aAnswer);
    using TClubListSource = std::function<TClubListAnswer()>;
    void SetClubListSource(TClubListSource aSource);

    std::unique_ptr<TRestConnection> RestInitialize();
    std::unique_ptr<TRestConnection> RestInitialize(int aReadTimeout);
    std::unique_ptr<TRestConnection> RestInitialize(bool DoAuthenticationEvent);

    // The server's test request on a module without session id and event.
    bool TestConnection();
    // Whether a TCP connection to the host and port opens within 3 s.
    static bool TestConnection(const QString& AHostName, int APort);

    // Ends the server session; any error is swallowed.
    void DeleteSession(std::unique_ptr<TRestConnection>& PRestInstance);
    // Signs the login out at once: nothing of it stays in the session but
    // the login's name. Its server session ends in the background, on a
    // connection that carries it (not a new sign-in).
    void SignOut();

    // Tests: back to the state of a fresh process (settings file left alone).
    void ResetForTests();

protected:
    TSysConnection();
    virtual void DoAuthentication(std::unique_ptr<TRestConnection>& PRestInstance);
    void FreeClubList();

private:
    std::unique_ptr<TRestConnection> MakeConnection(int aReadTimeout, bool aDoAuthentication);
    QString DeniedClubsLocked(const QString& Value, qint32 aCompanyId) const;
    void InitFields();
    // Removes a digest that an older version left in the settings file.
    void ForgetStoredDigest() const;

    mutable QMutex FMutex;
    TAuthentication FOnAuthentication;
    QString FRestSessionId;
    QString FLogin;
    QString FPassword;
    bool FIsLogged = false;
    qint64 FEntityId = NoEntityId;
    qint64 FUserXId = -1;
    QString FUserXRole;
    QString FUserXDeniedClubsUI;
    QString FDeniedRolesUI;
    QString FDeniedClubsUI;
    qint32 FDeniedClubsCompanyId = NoCompanyId;
    qint32 FEntityTypeId = 0;
    TClubListPtr FClubList;
    TClubListSource FClubListSource;
    QString FName;
    QString FUserXName;
    QString FErrorMessage;
    const TClassMeta* FEntityType = nullptr;
    bool FChangePasswordNextLogin = true;
};
