#pragma once
// Data client of the server's sign-in class. It works on the connection
// module it is given, so that the sign-in and the caller's next call share the
// connection (and the session id the sign-in brings). The returned user lives
// as long as this data client.

#include "DB.Client.h"
#include "DB.Schema.h"
#include "DB.Schema.View.Client.h"

#include <QStringList>
#include <functional>

class TDBClientAuth : public TDBClient {
public:
    using TDBClient::TDBClient;

    // "Authentication2": the desktop program's sign-in.
    TUserX* Authentication(const QString& UserEmail, const QString& UserPassword, bool Hash, bool Detailed);
    // "Authentication3", with multiple devices allowed.
    TUserX* Authentication(const QString& UserEmail, const QString& UserPassword, bool Hash, bool Detailed,
                           const QString& aToken, const QString& aDeviceID, bool aCustomized);
    // "Authentication4": every input a scalar.
    TUserX* AuthenticationMobile(const QString& aUserEmail, const QString& aUserPassword, bool aHash, bool aDetailed,
                                 const QString& aToken, const QString& aDeviceID, bool aCustomized,
                                 bool aAllowMultipleDevAuth);

    // The client's version records as the sign-in sends them.
    TJSONValue EncodeOSVersion(const TOSVer& aOSVer);
    TJSONValue EncodeAppVersion(const TAppVer& aAppVer);

    // The program that looks for a newer release of the family's other
    // applications, and how it is started (tests replace the starter).
    using TProcessStarter = std::function<bool(const QString& aProgram, const QStringList& aArguments)>;
    static void SetProcessStarter(TProcessStarter aStarter);
    static QString UpdateProgramPath();
    static bool StartsUpdateProgram(const QString& aModuleName);

private:
    TULogin* SendAndDecode(const std::function<TJSONValue()>& aCall);
    TUserX* UserOf(TULogin* aLogin) const;
    void StartUpdateProgram();
};
