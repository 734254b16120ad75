#pragma once
// The report session: one per process. It makes a new report connection for
// every report call and fires the authentication event on it. Its login keys
// (section "APP") are shared with the application-server login session: both
// read and write the same keys of the same settings file.

#include "Rest.Report.Connection.h"
#include "SysVarConfig.h"

#include <QMutex>
#include <QString>

#include <functional>
#include <memory>

struct TClassMeta;
class TSysReportConnection;

class TSysReportConnection : public TSysVarConfig {
public:
    // Fired on every new report connection; the handler may replace or empty
    // the connection variable. Nested: the application session has its own.
    using TAuthentication =
        std::function<void(std::unique_ptr<TRestReportConnection>& PRestReportInstance, TSysReportConnection* ASender)>;

    static inline const QString Section = QStringLiteral("APP");

    static TSysReportConnection& GetReportInstance();

    TAuthentication OnAuthentication() const;
    void SetOnAuthentication(TAuthentication v);
    QString RestReportSessionId() const;
    void SetRestReportSessionId(const QString& v);
    QString Login() const;
    void SetLogin(const QString& v);  // writes APP/Login
    // The MD5 digest of the password, never the password itself; kept in
    // memory only, never in the settings file.
    QString Password() const;
    void SetPassword(const QString& v);  // keeps the digest of v
    bool IsLogged() const;
    void SetIsLogged(bool v);  // writes APP/IsSplashOk
    qint32 EntityId() const;
    void SetEntityId(qint32 v);
    qint32 UserXId() const;
    void SetUserXId(qint32 v);
    QString Name() const;
    void SetName(const QString& v);
    // The message of the stored code; EConvertError when the code is not an integer.
    QString ErrorMessage() const;
    QString ErrorCode() const;
    void SetErrorMessage(const QString& aCode);
    const TClassMeta* EntityType() const;
    void SetEntityType(const TClassMeta* v);
    bool ChangePasswordNextLogin() const;
    void SetChangePasswordNextLogin(bool v);

    // A new report connection carrying the session id, after the
    // authentication event ran on it. The caller owns it.
    std::unique_ptr<TRestReportConnection> RestReportInitialize();
    std::unique_ptr<TRestReportConnection> RestReportInitialize(int aReadTimeout);
    std::unique_ptr<TRestReportConnection> RestReportInitialize(bool DoAuthenticationEvent);

    // The report server's test call on a connection without the event; false on any error.
    bool TestReportConnection();
    // Whether a TCP connection to the host and port opens within 3 s.
    bool TestReportConnection(const QString& AHostName, int APort);

    // Keeps a password digest as given.
    void CopyPassword(const QString& aValue);
    // Does nothing: the report server keeps no session that could be ended.
    void DeleteReportSession(TRestReportConnection* PRestReportInstance);

    // The start state of a new process, then the APP keys read again (tests).
    void ResetForTests();

    static QString MessageOfCode(int aCode);

private:
    TSysReportConnection();
    void LoadStartState();
    void ForgetStoredDigest() const;
    std::unique_ptr<TRestReportConnection> Initialize(int aReadTimeout, bool aDoAuthenticationEvent);

    mutable QMutex FMutex;
    TAuthentication FOnAuthentication;
    QString FRestReportSessionId;
    QString FLogin;
    QString FPassword;
    bool FIsLogged = false;
    qint32 FEntityId = -1;
    qint32 FUserXId = -1;
    QString FName;
    QString FErrorMessage;
    const TClassMeta* FEntityType = nullptr;
    bool FChangePasswordNextLogin = true;
};
