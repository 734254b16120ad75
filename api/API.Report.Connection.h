#pragma once
// The report login run once at start: it installs its handler on the report
// session, opens one report connection (so the handler runs) and, when freed,
// removes the handler and marks the session logged out.

#include "DB.SchemaEnum.h"
#include "Rest.Report.Connection.h"

#include <QString>
#include <memory>

class TSysReportConnection;

class TAPIReportConnection {
public:
    // The deployment setting that holds the report system password.
    static inline const QString SystemPasswordKey = QStringLiteral("ReportSystemPassword");
    static inline const QString SystemUserName = QStringLiteral("SystemReport");

    TAPIReportConnection(TModuleId aModuleId, int aMajorVersion, int aMinorVersion, int aReleaseVersion,
                         const QString& aAPIUrlPath, const QString& aUserName, const QString& aPassword);
    // Records the application identity first.
    TAPIReportConnection(TModuleId aModuleId, int aMajorVersion, int aMinorVersion, int aReleaseVersion,
                         const QString& aAPIUrlPath, const QString& aUserName, const QString& aPassword,
                         bool aIsHashPassword);
    ~TAPIReportConnection();
    TAPIReportConnection(const TAPIReportConnection&) = delete;
    TAPIReportConnection& operator=(const TAPIReportConnection&) = delete;

    QString SysUserName() const { return FSysUserName; }
    void SetSysUserName(const QString& v) { FSysUserName = v; }
    QString SysPassword() const { return FSysPassword; }
    void SetSysPassword(const QString& v) { FSysPassword = v; }
    bool IsHashPassword() const { return FIsHashPassword; }
    void SetIsHashPassword(bool v) { FIsHashPassword = v; }

    void Authentication(std::unique_ptr<TRestReportConnection>& PRestReportInstance, TSysReportConnection* ASender);
    bool IsConnectedToServer() const;

    // The start-up login of the program: system user, the deployment's report
    // password; made and freed at once.
    static void StartupLogin(const QString& aAPIUrlPath);

    std::unique_ptr<TRestReportConnection> FRestReportInstance;

private:
    void Open();

    QString FSysUserName;
    QString FSysPassword;  // never logged
    bool FIsHashPassword = false;
};
