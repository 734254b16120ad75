#include "Sys.VarUpdate.h"

#include "Sys.Exceptions.h"
#include "Sys.InitApp.h"

#include <QDir>

TSysVarUpdate& TSysVarUpdate::GetInstance() {
    static TSysVarUpdate instance;
    return instance;
}

TSysVarUpdate::TSysVarUpdate() : FNewFreshet(std::make_unique<TVarUpdate>()) {
    const QString folder = GetDataFolder(QStringLiteral("Download"));
    if (folder.isEmpty()) throw EInOutError(QStringLiteral("Não foi possível criar a pasta das transferências."));
    FFileLocation = QDir(folder).absolutePath() + u'/';
}

void TSysVarUpdate::NeedToUpdate(const QString& aAppName, QString& aMessage, bool& aNeed,
                                 const QString& aAppVersion) {
    ReadUpdateIndex(IndexFileName(), aAppName, *FNewFreshet);
    aNeed = !IsVersionCurrent(FNewFreshet->AppVersion, aAppVersion);
    aMessage = FNewFreshet->AppName +
               (aNeed ? QStringLiteral(" new Update Available.") : QStringLiteral(" is Already Updated."));
}
