#include "Shell.Photos.h"

#include "DB.Client.Photo.h"
#include "Image.Resize.h"
#include "Shell.UserCache.h"
#include "Sys.InitApp.h"
#include "SysVarRestConnection.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

namespace {
QMutex gSourceMutex;
TShellPhotos::TSource gSource;

QString photoPath(const QString& aName) {
    const QString account = TSysVarRestConnection::GetInstance().UserNameGymId();
    return GetDataFileName(TUserCache::AccountFolder(account), aName);
}

QByteArray diskOrServer(qint64 aPhotoId, const TDateTime& aVersion, bool aCacheOnly) {
    if (aPhotoId <= 0) return {};
    const QString path = photoPath(TShellPhotos::FileName(aPhotoId, aVersion));
    QFile file(path);
    if (file.exists()) {
        if (file.open(QIODevice::ReadOnly)) return file.readAll();
        return {};
    }
    if (aCacheOnly) return {};
    TDBClientPhoto client;
    const TPhoto* photo = client.Get(qint32(aPhotoId));
    if (!photo || photo->Photo().isEmpty()) return {};
    const QByteArray bytes = photo->Photo();
    QSaveFile out(photoPath(TShellPhotos::FileName(photo->Id(), photo->RecVersion())));
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit())
        QFile::setPermissions(out.fileName(), QFile::ReadOwner | QFile::WriteOwner);
    return bytes;
}
}  // namespace

QString TShellPhotos::FileName(qint64 aPhotoId, const TDateTime& aVersion) {
    return QStringLiteral("%1_%2").arg(aPhotoId).arg(aVersion.ToQDateTime().toString(QStringLiteral("yyyy.MM.dd.hh.mm.ss")));
}

qint64 TShellPhotos::IdOf(const QString& aName) {
    bool ok = false;
    const qint64 id = aName.trimmed().section(QLatin1Char('_'), 0, 0).toLongLong(&ok);
    return ok ? id : 0;
}

TDateTime TShellPhotos::VersionOf(const QString& aName) {
    const QString text = aName.trimmed().section(QLatin1Char('_'), 1);
    const QDateTime d = QDateTime::fromString(text, QStringLiteral("yyyy.MM.dd.hh.mm.ss"));
    return d.isValid() ? TDateTime::FromQDateTime(d) : TDateTime();
}

QByteArray TShellPhotos::Fetch(qint64 aPhotoId, const TDateTime& aVersion, bool aCacheOnly) {
    TSource source;
    {
        QMutexLocker lock(&gSourceMutex);
        source = gSource;
    }
    try {
        return source ? source(aPhotoId, aVersion, aCacheOnly) : diskOrServer(aPhotoId, aVersion, aCacheOnly);
    } catch (...) {
        // A photo that cannot be had shows the generic picture.
        return {};
    }
}

QByteArray TShellPhotos::FetchByName(const QString& aName, bool aCacheOnly) {
    return Fetch(IdOf(aName), VersionOf(aName), aCacheOnly);
}

void TShellPhotos::SetSource(TSource aSource) {
    QMutexLocker lock(&gSourceMutex);
    gSource = std::move(aSource);
}

QImage TShellPhotos::Square(const QByteArray& aBytes, int aSize) {
    const QImage source = QImage::fromData(aBytes);
    if (source.isNull()) return {};
    QImage square;
    TImageResize::CreateSquareThumbnail(source, square, aSize);
    return square;
}
