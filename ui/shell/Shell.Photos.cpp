/*
 * Fetches pictures as raw bytes from a replaceable source, by default the photo cache, and cuts
 * them to square thumbnails. IdOf and VersionOf take apart the name that FileName builds, and
 * FetchByName passes both parts to Fetch. The mutex guards the source that SetSource and Fetch
 * share.
 */
#include "Shell.Photos.h"

#include "Image.Resize.h"
#include "Sys.VarPhoto.Control.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex gSourceMutex;
TShellPhotos::TSource gSource;

// The program's photo cache: memory, the account's cache folder, then the server.
QByteArray photoCache(qint64 aPhotoId, const TDateTime& aVersion, bool aCacheOnly) {
    if (aPhotoId <= 0) return {};
    TSysVarPhotoControl& cache = TSysVarPhotoControl::GetInstance();
    // GetPhoto only says whether the cache holds the photo; the bytes come from CopyPhoto, whose
    // failure also gives an empty result.
    if (!cache.GetPhoto(aPhotoId, aVersion, aCacheOnly)) return {};
    QByteArray bytes;
    return cache.CopyPhoto(aPhotoId, bytes) ? bytes : QByteArray();
}
}  // namespace

QString TShellPhotos::FileName(qint64 aPhotoId, const TDateTime& aVersion) {
    return TSysVarPhotoControl::GetPhotoFileName(aPhotoId, aVersion);
}

qint64 TShellPhotos::IdOf(const QString& aName) {
    bool ok = false;
    // "57_2024.03.05.10.20.30" gives 57, and so does a bare "57"; "abc" gives 0, which photoCache
    // answers with no picture.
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
        // Only the copy is made under the lock; the source runs outside it, so a slow fetch blocks
        // neither SetSource nor other fetches.
        QMutexLocker lock(&gSourceMutex);
        source = gSource;
    }
    try {
        return source ? source(aPhotoId, aVersion, aCacheOnly) : photoCache(aPhotoId, aVersion, aCacheOnly);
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
