/*
 * Stores the login records of an account as a JSON file and turns them into the short entries a
 * login screen shows. AddToFront and Remove both read the whole file, change the list of pointers
 * and write everything back. The records Read returns are tied to the codec inside the returned
 * list, so the pointers in Users must not be used after that list is gone.
 */
#include "Shell.UserCache.h"

#include "DB.JsonSerializer.h"
#include "Sys.Exceptions.h"
#include "Sys.InitApp.h"
#include "SysMisc.h"

#include <QFile>

// Defined here because the unique_ptr member needs the complete TDBJsonSerializer, which the
// header only declares.
TUserCacheList::TUserCacheList() = default;
TUserCacheList::~TUserCacheList() = default;
TUserCacheList::TUserCacheList(TUserCacheList&&) noexcept = default;
TUserCacheList& TUserCacheList::operator=(TUserCacheList&&) noexcept = default;

QString TUserCache::AccountFolder(const QString& aAccountCode) {
    QString folder;
    // The test below 128 is needed because isLetterOrNumber also accepts accented letters. For
    // example " ab/1é " is trimmed and becomes "ab_1_"; only a code that is empty after trimming
    // gets the default folder.
    for (const QChar c : aAccountCode.trimmed())
        folder += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'_' ? c : QChar(u'_');
    return folder.isEmpty() ? QStringLiteral("defaultdata") : folder;
}

QString TUserCache::FileName(const QString& aAccountCode) {
    return GetDataFileName(AccountFolder(aAccountCode), QStringLiteral("useroffline"));
}

TUserCacheList TUserCache::Read(const QString& aFile) {
    TUserCacheList list;
    if (!QFile::exists(aFile)) return list;
    const QString text = TSysMisc::StringFromFile(aFile);
    list.FCodec = std::make_unique<TDBJsonSerializer>(false);
    auto users = list.FCodec->FromJsonList<TUserX>(TJSONValue(text.toUtf8()), true);
    // Raising here also keeps AddToFront from taking an undecodable file for an empty list and
    // writing over it.
    if (!users) throw EConvertError(QStringLiteral("O ficheiro \"%1\" não contém uma lista de utilizadores.").arg(aFile));
    // Null entries are dropped, so the other methods can use each pointer in Users unchecked.
    for (TUserX* user : *users)
        if (user) list.Users << user;
    return list;
}

void TUserCache::Write(const QString& aFile, const QList<TUserX*>& aUsers) {
    TDBList<TUserX> list;
    // The fields are cleared on the caller's own records, not on copies: after AddToFront the
    // passed user has lost its password too.
    for (TUserX* user : aUsers) {
        // Nothing that opens an account is kept on this computer.
        user->SetUserPassword(QString());
        user->SetRecoveryPass(TNullable<QString>());
        user->SetRecoveryDateTime(TNullable<TDateTime>());
        list.Add(user);
    }
    TDBJsonSerializer codec(false);
    const TJSONValue json = codec.ToJson(list);
    TSysMisc::StringToFile(QString::fromUtf8(json.Text()), aFile);
    QFile::setPermissions(aFile, QFile::ReadOwner | QFile::WriteOwner);
}

void TUserCache::AddToFront(const QString& aFile, TUserX& aUser) {
    // Has to stay alive until Write returns, since the remaining pointers lead to its records.
    // With ids 7, 3, 9 in the file and a user of id 3, the result is 3, 7, 9.
    TUserCacheList cached = Read(aFile);
    for (qsizetype i = 0; i < cached.Users.size(); ++i)
        if (cached.Users[i]->Id() == aUser.Id()) {
            cached.Users.removeAt(i);
            break;
        }
    cached.Users.prepend(&aUser);
    Write(aFile, cached.Users);
}

bool TUserCache::Remove(const QString& aFile, qint64 aId) {
    if (!QFile::exists(aFile)) return false;
    TUserCacheList cached = Read(aFile);
    for (qsizetype i = 0; i < cached.Users.size(); ++i)
        if (cached.Users[i]->Id() == aId) {
            cached.Users.removeAt(i);
            break;
        }
    Write(aFile, cached.Users);
    // True means that the file existed, even when no entry had the id.
    return true;
}

QList<TSavedUser> TUserCache::SavedUsers(const TUserCacheList& aList) {
    QList<TSavedUser> saved;
    for (const TUserX* user : aList.Users) {
        if (user->UserName().isEmpty()) continue;
        TSavedUser s;
        s.Id = user->Id();
        // A person reads the staff member's name; the login name stands in
        // only for an entry that came without it.
        const TEntity* person = user->EntityId();
        s.UserName = person && !person->Name().trimmed().isEmpty() ? person->Name() : user->UserName();
        s.UserEmail = user->UserEmail();
        if (const TEntity* entity = person) {
            if (const TPhoto* photo = entity->EntityPhotoId()) {
                s.PhotoId = photo->Id();
                s.PhotoVersion = photo->RecVersion();
            } else {
                // A link that came as a descriptor still names the photo.
                s.PhotoId = entity->GetEntityPhotoIdKey().toLongLong();
            }
        }
        saved << s;
    }
    return saved;
}
