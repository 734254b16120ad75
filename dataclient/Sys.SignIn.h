#pragma once
// The sign-in of the login session. Installed as the session's authentication
// handler, it gives every new connection the session id when signed in, and
// otherwise signs in on that very connection with the stored login and
// password digest and fills the session from the answer. Sign-ins are
// serialised: connections made at once while signed out cause one sign-in.

#include "Sys.Connection.h"

#include <QMutex>
#include <QString>
#include <functional>
#include <memory>

class TRestConnection;
class TUserX;

class TSysSignIn {
public:
    using TOnUserLogin = std::function<void(TUserX* aUser)>;
    using TNewVersionAvailable = std::function<void()>;
    // Whether the update server has a newer release for the account.
    using TUpdateCheck = std::function<bool(const QString& aAccountCode)>;
    // The photo cache's file name of a photo (id and version).
    using TPhotoFileName = std::function<QString(qint64 aPhotoId, TDateTime aVersion)>;

    static TSysSignIn& GetInstance();

    // Makes this the session's authentication handler.
    void Install();

    // What the shell fills in: called after a staff member signed in, when a
    // newer release exists, how to check for it and where photos are cached.
    void SetOnUserLogin(TOnUserLogin aCallback);
    void SetNewVersionAvailable(TNewVersionAvailable aCallback);
    void SetUpdateCheck(TUpdateCheck aCheck);
    void SetPhotoFileName(TPhotoFileName aFileName);

    // The authentication handler.
    void UserAuthentication(std::unique_ptr<TRestConnection>& PRestInstance, TSysConnection* ASender);

    // Signs in on the connection and fills the session. A refusal is not an
    // error: the session stays signed out with the result code in
    // ErrorMessage and EntityId -1987321. An error resets the session and
    // goes on to the caller.
    void RefreshAuthentication(TRestConnection& aRestInstance, const TOnUserLogin& aOnUserLogin,
                               const TNewVersionAvailable& aNewVersionAvailable);

    static bool IsStaffClass(const QString& aClassName);

private:
    TSysSignIn() = default;
    static void ResetToSignedOut(TSysConnection& aSession);

    QMutex FSignInMutex;  // one sign-in at a time
    mutable QMutex FMutex;
    TOnUserLogin FOnUserLogin;
    TNewVersionAvailable FNewVersionAvailable;
    TUpdateCheck FUpdateCheck;
    TPhotoFileName FPhotoFileName;
};
