#pragma once
// The users who signed in on this computer, per account code: one file
// "useroffline" in the account's data folder holding a JSON array of login
// records (with their staff entity and its photo link), the most recent
// sign-in first, one entry per login id, never with a password. The text is
// kept as UTF-16 code units; every character outside ASCII is escaped.

#include "DB.Schema.h"

#include <QList>
#include <QString>

#include <memory>

class TDBJsonSerializer;

// What a saved-user button shows.
struct TSavedUser {
    qint64 Id = 0;
    QString UserName;  // the person's name (the login name when the entry has none)
    QString UserEmail;
    qint64 PhotoId = 0;       // 0: the staff entity has no photo
    TDateTime PhotoVersion;
};

// A decoded cache: the records live as long as this object.
class TUserCacheList {
public:
    TUserCacheList();
    ~TUserCacheList();
    TUserCacheList(TUserCacheList&&) noexcept;
    TUserCacheList& operator=(TUserCacheList&&) noexcept;
    QList<TUserX*> Users;

private:
    friend class TUserCache;
    std::unique_ptr<TDBJsonSerializer> FCodec;
};

class TUserCache {
public:
    TUserCache() = delete;

    // The file of an account code; the code becomes a plain folder name
    // (anything but letters, digits, "-" and "_" is replaced), so that no
    // code can point outside the data folder. EInOutError without a folder.
    static QString FileName(const QString& aAccountCode);
    static QString AccountFolder(const QString& aAccountCode);

    // The records of the file; none when it does not exist. Raises when the
    // file cannot be read or decoded.
    static TUserCacheList Read(const QString& aFile);
    // Writes the records (their passwords and recovery data left out),
    // replacing the file, readable by its owner only.
    static void Write(const QString& aFile, const QList<TUserX*>& aUsers);
    // The user first, without an earlier entry of the same id.
    static void AddToFront(const QString& aFile, TUserX& aUser);
    // Removes the first entry of that id and writes the rest back; false
    // when the file does not exist.
    static bool Remove(const QString& aFile, qint64 aId);

    // What the login frame shows of the records, skipping those without a login name.
    static QList<TSavedUser> SavedUsers(const TUserCacheList& aList);
};
