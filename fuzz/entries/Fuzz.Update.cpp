// The update index as the update program reads it, and the comparison of
// versions. Input: the running version (a line), the section to read (a
// line, also the account code of the beta list), then the index's bytes.

#include "Fuzz.Targets.h"

#include "QEN.UpdateV2.h"

#include <QDir>
#include <QFile>

namespace Fuzz {

int Update(const uint8_t* aData, size_t aSize) {
    TInput in{aData, aSize};
    const QString running = QString::fromUtf8(in.Line());
    const QString section = QString::fromUtf8(in.Line());
    const QByteArray index = in.Rest();

    const QString folder = ScratchDir() + QStringLiteral("/Download");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/Freshet.ini");
    {
        QFile f(path);
        Require(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(index) == index.size(),
                "the scratch file is written");
    }
    TVarUpdate update;
    bool found = false;
    try {
        found = ReadUpdateIndex(path, section, update);
    } catch (const ESysError&) {
        return 0;
    }
    if (!found)
        Require(update.AppName.isEmpty() && update.AppVersion.isEmpty() && update.AppFileName.isEmpty() &&
                    update.AppFileSHA256.isEmpty(),
                "a missing section reads as nothing");

    const QString version = update.AppVersion;
    Require(IsVersionCurrent(version, version), "a version is current against itself", version);
    Require(IsVersionCurrent(version, running) || IsVersionCurrent(running, version),
            "of two versions, at most one is newer", version + QStringLiteral(" / ") + running);

    if (IsSafeFileName(update.AppFileName)) {
        const QString target = QDir::cleanPath(folder + u'/' + update.AppFileName);
        Require(QFileInfo(target).absolutePath() == QFileInfo(folder).absoluteFilePath(),
                "a safe installer name stays in the download folder", update.AppFileName);
    }
    const QString beta = DecodeUpdateText(index);
    const bool allowed = BetaListAllows(beta, section);
    Require(!allowed || !section.trimmed().isEmpty(), "an empty account code never passes the beta list");
    return 0;
}

}  // namespace Fuzz
