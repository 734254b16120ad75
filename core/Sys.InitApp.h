#pragma once
// The program's identity (module, version, operating system, server URL path)
// and the folders derived from it.

#include "DB.Schema.View.Client.h"
#include "DB.SchemaEnum.h"

#include <QMutex>
#include <QString>

class TSysInitApp {
public:
    static TSysInitApp& GetInstance();

    const QString& AppName() const { return FAppName; }
    const TOSVer& OSVer() const { return FOSVer; }
    const TAppVer& AppVer() const { return FAppVer; }
    const QString& UrlPath() const { return FUrlPath; }

    QString UpdateFilePath() const;
    void SetUpdateFilePath(const QString& v);
    QString UpdateFileName() const;
    void SetUpdateFileName(const QString& v);
    bool UpdateIsMandatory() const;
    void SetUpdateIsMandatory(bool v);
    QString UpdateMessage() const;
    void SetUpdateMessage(const QString& v);
    bool NewUpdateAvailable() const;
    void SetNewUpdateAvailable(bool v);

    void SetAppInfo(TModuleId aModuleId, int aMajorVersion, int aMinorVersion, int aReleaseVersion,
                    const QString& aAPIUrlPath);
    static QString GetModuleIdName(TModuleId aModuleId);
    QString GetFullAppVersion() const;
    QString GetAppVersionInfo() const;

    // Tests: back to the state of a fresh process.
    void ResetForTests();

private:
    TSysInitApp();
    void FillOSVer();

    QString FAppName;
    TOSVer FOSVer;
    TAppVer FAppVer;
    QString FUrlPath;
    mutable QMutex FUpdateMutex;  // the update fields are written by the sign-in thread
    QString FUpdateFilePath;
    QString FUpdateFileName;
    bool FUpdateIsMandatory = false;
    QString FUpdateMessage;
    bool FNewUpdateAvailable = false;
};

// The user's roaming application-data folder (the configuration folder here)
// joined with "QEN"; created when missing, empty when it cannot be.
QString GetRootFolder();
// True for the modules that keep their files under the root folder.
bool IsAppModule(int aModuleValue);
// The root folder joined with the module's code name for application modules,
// otherwise the executable's folder; empty when it cannot be created.
QString GetAppFolder();
// GetAppFolder joined with the sub folder ("defaultdata" when empty); created.
QString GetDataFolder(const QString& aSubFolder);
// The data folder of the sub folder joined with the file name; empty when the
// folder cannot be made.
QString GetDataFileName(const QString& aSubFolder, const QString& aFileName);
// "major.minor.release.build" of the running executable, "?" when unknown.
QString GetAppFileVersion();
