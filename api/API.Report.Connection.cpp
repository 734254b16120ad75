/*
 * Opens a report connection through the session object that GetReportInstance shares and logs it
 * in. Open installs Authentication as the session's handler and then asks for the connection; the
 * handler fills the session's login state from the stored user name and password. The destructor
 * undoes this, so the login state lasts no longer than the object that made it.
 */
#include "API.Report.Connection.h"

#include "DB.Client.Report.Auth.h"
#include "DB.Schema.h"
#include "Sys.Deployment.h"
#include "Sys.InitApp.h"
#include "Sys.Report.Connection.h"
#include "SysVarConfig.h"

namespace {
// Marks the session as taken over by the system login.
constexpr qint32 kSystemEntityId = -1987321;
}  // namespace

// Leaves the application identity as it is: the module, version and path arguments are ignored,
// and the password counts as plain text.
TAPIReportConnection::TAPIReportConnection(TModuleId /*aModuleId*/, int /*aMajorVersion*/, int /*aMinorVersion*/,
                                           int /*aReleaseVersion*/, const QString& /*aAPIUrlPath*/,
                                           const QString& aUserName, const QString& aPassword)
    : FSysUserName(aUserName), FSysPassword(aPassword), FIsHashPassword(false) {
    Open();
}

TAPIReportConnection::TAPIReportConnection(TModuleId aModuleId, int aMajorVersion, int aMinorVersion,
                                           int aReleaseVersion, const QString& aAPIUrlPath, const QString& aUserName,
                                           const QString& aPassword, bool aIsHashPassword)
    : FSysUserName(aUserName), FSysPassword(aPassword), FIsHashPassword(aIsHashPassword) {
    // Must come before Open, which already starts the connection.
    TSysInitApp::GetInstance().SetAppInfo(aModuleId, aMajorVersion, aMinorVersion, aReleaseVersion, aAPIUrlPath);
    Open();
}

void TAPIReportConnection::Open() {
    auto& session = TSysReportConnection::GetReportInstance();
    session.SetOnAuthentication(
        [this](std::unique_ptr<TRestReportConnection>& aInstance, TSysReportConnection* aSender) {
            Authentication(aInstance, aSender);
        });
    try {
        FRestReportInstance = session.RestReportInitialize();
    } catch (...) {
        // The handler points at this object, which will not exist.
        session.SetOnAuthentication(nullptr);
        throw;
    }
}

TAPIReportConnection::~TAPIReportConnection() {
    // The connection goes first, while the handler is still in place; then the shared session
    // forgets this object.
    FRestReportInstance.reset();
    auto& session = TSysReportConnection::GetReportInstance();
    session.SetOnAuthentication(nullptr);
    session.SetIsLogged(false);
}

bool TAPIReportConnection::IsConnectedToServer() const { return TSysReportConnection::GetReportInstance().IsLogged(); }

void TAPIReportConnection::Authentication(std::unique_ptr<TRestReportConnection>& PRestReportInstance,
                                          TSysReportConnection* ASender) {
    auto& session = ASender ? *ASender : TSysReportConnection::GetReportInstance();
    try {
        if (!PRestReportInstance) return;
        TDSRestConnection* connection = PRestReportInstance->DSRestReportConnection1();
        // A session already logged in lends its id to the new connection, with no second login.
        if (session.IsLogged()) {
            connection->SetSessionID(session.RestReportSessionId());
            return;
        }
        TDBClientReportAuth auth(PRestReportInstance.get());
        // The old state is wiped before the attempt, so a refused or throwing login leaves no
        // earlier id or user behind.
        session.SetRestReportSessionId(QString());
        session.SetIsLogged(false);
        session.SetEntityId(kSystemEntityId);
        session.SetName(QString());
        session.SetLogin(QString());
        session.SetPassword(QString());
        if (auth.Authentication(FSysUserName, FSysPassword, FIsHashPassword, false)) {
            session.SetRestReportSessionId(connection->SessionID());
            session.SetIsLogged(true);
        }
    } catch (...) {
        // The half-opened connection is freed here, so the caller is not left holding one whose
        // login threw.
        PRestReportInstance.reset();
        throw;
    }
}

void TAPIReportConnection::StartupLogin(const QString& aAPIUrlPath) {
    // The login's settings reads and writes share one read of the file.
    const TSysVarConfig::TFileScope settings;
    // The password is never sent (the report login sends nothing), so a
    // deployment without it still starts.
    const QString password = TSysDeployment::GetInstance().Value(SystemPasswordKey);
    // These seven arguments choose the constructor that records no identity. The object lives to
    // the closing brace, where its destructor logs the session out.
    TAPIReportConnection login(TModuleId::R7XVantor, 0, 0, 0, aAPIUrlPath, SystemUserName, password);
}
