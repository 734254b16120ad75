#pragma once
// The photo cache of the process: photos (rows of the server table Photo, each
// with a row version) kept in memory by id and on disk, one file per photo and
// version, so that a photo is fetched from the server once per version.
//
// Files live in the user's cache folder, in a folder of the signed-in account
// (made of the account code, with anything but letters, digits, "-" and "_"
// replaced), readable by the user only. A file is named by the id and the row
// version: "1234_2024.03.05.14.07.09", no extension, the picture's bytes.
//
// Used from the screens' workers and from the GUI thread at once: one lock
// guards the two dictionaries; reading files and asking the server run
// outside it. Two threads asking for the same photo and version share one
// read or fetch. The GUI thread asks with aCacheOnly (no server call).
//
// Failures are silent: GetPhoto answers false, GetPhotoFast a null image, and
// the caller shows its default picture.

#include "Sys.DateTime.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TSysVarPhotoControl {
public:
    static TSysVarPhotoControl& GetInstance();
    ~TSysVarPhotoControl();

    // "<id>_<yyyy.mm.dd.hh.nn.ss>".
    static QString GetPhotoFileName(qint64 PhotoID, const TDateTime& RecVersion);
    // The part before the first "_" as a number; 0 for an empty name.
    // EConvertError when it is not a whole number.
    static qint64 GetPhotoID(const QString& PhotoName);
    // The part after the first "_" read back as a date-time (milliseconds 0);
    // zero for an empty name. EConvertError when it is not six numbers of a
    // valid date and time.
    static TDateTime GetPhotoRecVersion(const QString& PhotoName);

    // Makes sure the memory holds that photo in that version (to the second):
    // from its file, else (unless aCacheOnly) from the server. True on success
    // or when there is nothing to load; false when anything failed.
    bool GetPhoto(qint64 PhotoID, const TDateTime& RecVersion, bool aCacheOnly);
    bool GetPhoto(const QString& PhotoName, bool aCacheOnly);
    // The decoded picture of the id: the one held, whatever its version, else
    // loaded as GetPhoto loads; a null image when there is none. Images are
    // shared copies: the caller may keep them.
    QImage GetPhotoFast(qint64 PhotoID, const TDateTime& RecVersion, bool aCacheOnly);

    // The picture held for the id and its version; false when none is held.
    bool CopyPhoto(qint64 aPhotoId, QByteArray& aPhoto, TDateTime* aRecVersion = nullptr) const;
    bool HasPhoto(qint64 aPhotoId) const;
    int PhotoCount() const;
    // Forgets the memory entry (not the decoded image, not the files): the
    // next display reads the picture again.
    void RemoveFromPhotoList(qint64 aPhotoId);
    // Empties the memory entries; the decoded images stay.
    void ClearPhotoList();
    // Forgets the photos everywhere: memory, decoded images and every file of
    // every version. After a person's data was anonymised, with the ids of the
    // person's photos.
    void RemovePhotos(const QList<qint64>& aPhotoIds);

    // The account's cache folder, made when missing (owner only); empty when
    // it cannot be made.
    QString Folder() const;
    // The folder name of an account code.
    static QString AccountFolderName(const QString& aAccountCode);

    // What the server gives for an id: none when it has no such row.
    struct TFetchedPhoto {
        qint64 Id = 0;
        TDateTime RecVersion;
        QByteArray Photo;
    };
    using TFetch = std::function<std::optional<TFetchedPhoto>(qint64 aPhotoId)>;
    // Tests: the folder that stands for the user's cache folder (empty: the
    // user's own), and the fetch (empty: the photo data client).
    void SetBaseFolder(const QString& aFolder);
    void SetFetch(TFetch aFetch);
    // Tests: empty memory, default folder and fetch.
    void ResetForTests();

private:
    TSysVarPhotoControl();
    struct TImpl;
    std::unique_ptr<TImpl> F;
};
