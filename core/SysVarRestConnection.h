#pragma once
// Where the application server is and how the client presents itself to it,
// backed by section "RestConnection" of the settings file. The account code
// (UserNameGymId) is the HTTP Basic user, derives the transport password and,
// on the cloud, the host name.

#include "SysVarConfig.h"

#include <QMutex>
#include <QString>

class TSysVarRestConnection : public TSysVarConfig {
public:
    static TSysVarRestConnection& GetInstance();

    static inline const QString Section = QStringLiteral("RestConnection");

    QString Connection() const;
    void SetConnection(const QString& v);
    QString Context() const;
    void SetContext(const QString& v);
    // The effective host: empty without an account code; the account code, "-"
    // and the cloud's host name when the stored host is empty or the cloud's;
    // otherwise the stored host.
    QString Host();
    QString StoredHost() const;
    void SetHost(const QString& v);
    int Port() const;
    void SetPort(int v);
    QString Protocol() const;
    void SetProtocol(const QString& v);
    QString UserNameGymId() const;
    void SetUserNameGymId(const QString& v);
    // The HTTP Basic password: the deployment's prefix and the account code.
    // Never written to the file.
    QString Password() const;
    QString UrlPath() const;
    void SetUrlPath(const QString& v);
    bool ConnectedCloud() const;
    void SetConnectedCloud(bool v);

    void SetValue(const QString& vSection, const QString& vKey, const QString& vValue);
    void SetValueInteger(const QString& vSection, const QString& vKey, int vValue);
    void SetValueBoolean(const QString& vSection, const QString& vKey, bool vValue);

    // Reads the file again, as the first GetInstance does (tests).
    void Load();

private:
    TSysVarRestConnection() = default;
    void RebuildPassword();

    mutable QMutex FMutex;
    QString FConnection;
    QString FContext;
    QString FHost;
    int FPort = 443;
    QString FProtocol;
    QString FUserNameGymId;
    QString FPassword;
    QString FUrlPath;
    bool FConnectedCloud = true;
};
