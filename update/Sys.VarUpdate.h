#pragma once
// The update program's view of the update server: where its downloads go and
// whether the index holds a newer release of an application.

#include "QEN.UpdateV2.h"
#include "SysVarConfig.h"

#include <QString>
#include <memory>

class TSysVarUpdate : public TSysVarConfig {
public:
    // Made on the first call, after the program recorded its module.
    static TSysVarUpdate& GetInstance();

    // The index section last read.
    TVarUpdate& NewFreshet() { return *FNewFreshet; }
    // The folder of the downloads, followed by the separator. It is not the
    // folder of the settings file, so the index never takes its place.
    const QString& FileLocation() const { return FFileLocation; }
    // The downloaded index.
    QString IndexFileName() const { return FFileLocation + cUpdateIndexFile; }

    // Reads the section aAppName of the downloaded index into NewFreshet; the
    // need flag is set when its version is newer than aAppVersion.
    void NeedToUpdate(const QString& aAppName, QString& aMessage, bool& aNeed, const QString& aAppVersion);

private:
    TSysVarUpdate();

    std::unique_ptr<TVarUpdate> FNewFreshet;
    QString FFileLocation;
};
