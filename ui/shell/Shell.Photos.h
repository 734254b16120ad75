#pragma once
// The staff photos the shell shows (the signed-in person, the saved users of
// the login frame), from the program's photo cache, which keeps them on disk
// per photo and version so that they show before anyone signs in. Tests
// replace the source.

#include "Sys.DateTime.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

class TShellPhotos {
public:
    TShellPhotos() = delete;

    // "<id>_<yyyy.MM.dd.hh.mm.ss>" of a photo and its version.
    static QString FileName(qint64 aPhotoId, const TDateTime& aVersion);
    // The id and version a file name holds; 0 and a zero date when it holds none.
    static qint64 IdOf(const QString& aName);
    static TDateTime VersionOf(const QString& aName);

    // The picture of a photo: from the cache's memory or disk copy, else
    // (unless aCacheOnly) from the server. Empty when there is none or
    // anything failed. Any thread.
    using TSource = std::function<QByteArray(qint64 aPhotoId, const TDateTime& aVersion, bool aCacheOnly)>;
    static QByteArray Fetch(qint64 aPhotoId, const TDateTime& aVersion, bool aCacheOnly);
    static QByteArray FetchByName(const QString& aName, bool aCacheOnly);
    // Tests replace the source; empty restores the photo cache.
    static void SetSource(TSource aSource);

    // A centred square of aSize pixels (null for bytes that are no picture).
    static QImage Square(const QByteArray& aBytes, int aSize);
};
