/*
 * Keeps photos by id in two memory lists, one of bytes and one of decoded images, in front of a
 * folder of cache files per account and a fetch from the server. A request looks in its list, then
 * for the file named after id and version, and then, unless it is cache only, fetches the photo,
 * writes the file and fills the list. One mutex guards the lists and settings but is free during
 * file reads and fetches; threads that want the same key meanwhile share one load.
 */
#include "Sys.VarPhoto.Control.h"

#include "DB.Client.Photo.h"
#include "Sys.Exceptions.h"
#include "Sys.ImageCodec.h"
#include "Sys.InitApp.h"
#include "SysVarRestConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>

#include <condition_variable>
#include <mutex>

namespace {

constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// The owner needs the execute bit on a folder to reach the files in it.
constexpr QFileDevice::Permissions kOwnerFolder = kOwnerFile | QFileDevice::ExeOwner;

// File names hold whole seconds, so a version read from a name has lost its milliseconds:
// 10:20:30.700 and 10:20:30.000 must count as the same.
bool SameSecond(const TDateTime& a, const TDateTime& b) { return a.Ms() / 1000 == b.Ms() / 1000; }

std::optional<TSysVarPhotoControl::TFetchedPhoto> FetchFromServer(qint64 aPhotoId) {
    // The client takes a 32-bit id. Anything outside 1 to 2147483647 counts as not found instead
    // of being cut by the cast below.
    if (aPhotoId <= 0 || aPhotoId > std::numeric_limits<qint32>::max()) return std::nullopt;
    TDBClientPhoto client;
    const TPhoto* photo = client.Get(qint32(aPhotoId));
    if (!photo) return std::nullopt;
    return TSysVarPhotoControl::TFetchedPhoto{photo->Id(), photo->RecVersion(), photo->Photo()};
}

}  // namespace

struct TSysVarPhotoControl::TImpl {
    // One read or fetch that several threads asked for at once: the first
    // does it, the others wait for its outcome.
    struct TLoad {
        bool Done = false;
        bool Ok = false;
    };
    mutable std::mutex Lock;
    std::condition_variable LoadDone;
    // GetPhoto changes these objects in place under Lock, so readers copy the bytes out under Lock
    // too.
    QHash<qint64, std::shared_ptr<TPhoto>> PhotoList;
    QHash<qint64, QImage> PhotoFastList;
    QHash<QString, std::shared_ptr<TLoad>> Loading;
    QString BaseFolder;
    TFetch Fetch;

    // Runs aWork once for every thread that asks for aKey meanwhile.
    bool Shared(const QString& aKey, const std::function<bool()>& aWork) {
        std::unique_lock guard(Lock);
        if (auto it = Loading.constFind(aKey); it != Loading.cend()) {
            // The waiter needs its own reference: the entry has left Loading by the time it wakes.
            const std::shared_ptr<TLoad> load = it.value();
            LoadDone.wait(guard, [&load] { return load->Done; });
            return load->Ok;
        }
        auto load = std::make_shared<TLoad>();
        Loading.insert(aKey, load);
        // The work takes Lock itself (Folder, FetchPhoto, PutPhoto), and a std::mutex locked twice
        // by one thread would deadlock.
        guard.unlock();
        bool ok = false;
        // An exception must not skip the steps below: the key would stay in Loading and its
        // waiters would sleep on. It counts as a failed load.
        try {
            ok = aWork();
        } catch (...) {
            ok = false;
        }
        guard.lock();
        load->Done = true;
        load->Ok = ok;
        // No outcome is remembered for later callers; the next request for the key runs its work
        // anew, so a failed load can be tried again.
        Loading.remove(aKey);
        // One condition serves all keys, so everyone is woken and each waiter checks its own load.
        LoadDone.notify_all();
        return ok;
    }

    std::optional<TFetchedPhoto> FetchPhoto(qint64 aPhotoId) {
        // The function is copied under the lock and called outside it, so a slow fetch does not
        // hold up readers of the lists. One given to SetFetch takes the server's place.
        TFetch fetch;
        {
            std::lock_guard guard(Lock);
            fetch = Fetch;
        }
        return fetch ? fetch(aPhotoId) : FetchFromServer(aPhotoId);
    }

    void PutPhoto(qint64 aId, const TDateTime& aVersion, const QByteArray& aBytes) {
        auto photo = std::make_shared<TPhoto>();
        photo->SetId(aId);
        photo->SetRecVersion(aVersion);
        photo->SetPhoto(aBytes);
        std::lock_guard guard(Lock);
        PhotoList.insert(aId, std::move(photo));
    }
};

TSysVarPhotoControl& TSysVarPhotoControl::GetInstance() {
    static TSysVarPhotoControl instance;
    return instance;
}

TSysVarPhotoControl::TSysVarPhotoControl() : F(std::make_unique<TImpl>()) {}
TSysVarPhotoControl::~TSysVarPhotoControl() = default;

// Id 42 at 5 March 2024, 07:08:09 gives "42_2024.03.05.07.08.09". GetPhotoID and
// GetPhotoRecVersion read this form back, so the three must change together.
QString TSysVarPhotoControl::GetPhotoFileName(qint64 PhotoID, const TDateTime& RecVersion) {
    return QString::asprintf("%lld_%04d.%02d.%02d.%02d.%02d.%02d", static_cast<long long>(PhotoID), RecVersion.Year(),
                             RecVersion.Month(), RecVersion.Day(), RecVersion.Hour(), RecVersion.Minute(),
                             RecVersion.Second());
}

// Takes the text before the first underscore, or the whole name when there is none. An empty name
// gives 0, which GetPhoto treats as no photo; text that is not a number throws.
qint64 TSysVarPhotoControl::GetPhotoID(const QString& PhotoName) {
    if (PhotoName.isEmpty()) return 0;
    const QString part = PhotoName.section(QLatin1Char('_'), 0, 0);
    bool ok = false;
    const qint64 id = part.trimmed().toLongLong(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(part));
    return id;
}

TDateTime TSysVarPhotoControl::GetPhotoRecVersion(const QString& PhotoName) {
    if (PhotoName.isEmpty()) return TDateTime();
    const int sep = PhotoName.indexOf(QLatin1Char('_'));
    const QStringList parts = PhotoName.mid(sep + 1).split(QLatin1Char('.'));
    int v[6] = {};
    // Exactly six numbers are needed: a name ending in ".jpg" has seven parts and throws, and so
    // does 2024.02.30.00.00.00, as there is no such day.
    bool valid = parts.size() == 6;
    for (int i = 0; valid && i < 6; ++i) v[i] = parts[i].toInt(&valid);
    if (!valid || !QDate::isValid(v[0], v[1], v[2]) || !QTime::isValid(v[3], v[4], v[5]))
        throw EConvertError(QStringLiteral("'%1' is not a valid photo version").arg(PhotoName));
    return TDateTime::EncodeDateTime(v[0], v[1], v[2], v[3], v[4], v[5]);
}

// Only ASCII letters, digits, "-" and "_" stay, so the code cannot add a path level: " gym/12 "
// becomes "gym_12".
QString TSysVarPhotoControl::AccountFolderName(const QString& aAccountCode) {
    QString name;
    for (const QChar c : aAccountCode.trimmed()) {
        const bool keep = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                          c == u'-' || c == u'_';
        name += keep ? c : QLatin1Char('_');
    }
    return name.isEmpty() ? QStringLiteral("defaultdata") : name;
}

// An empty result means there is no usable folder; the callers then go on without cache files.
QString TSysVarPhotoControl::Folder() const {
    QString base;
    {
        std::lock_guard guard(F->Lock);
        base = F->BaseFolder;
    }
    if (base.isEmpty()) {
        base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        if (base.isEmpty()) return QString();
        QString app = TSysInitApp::GetInstance().AppName();
        if (app.isEmpty()) app = QStringLiteral("Vantor");
        base = QDir(base).filePath(QStringLiteral("QEN/") + app + QStringLiteral("/Photos"));
    }
    // The account is read at every call, so after a change of account the next request uses that
    // account's folder. It lies below a folder given to SetBaseFolder as well.
    const QString folder =
        QDir(base).filePath(AccountFolderName(TSysVarRestConnection::GetInstance().UserNameGymId()));
    if (!QDir().mkpath(folder)) return QString();
    QFile::setPermissions(folder, kOwnerFolder);
    return folder;
}

namespace {

// Writes the picture of one version (owner only) and removes the files of
// the photo's older versions.
void StoreFile(const QString& aFolder, qint64 aId, const TDateTime& aVersion, const QByteArray& aBytes) {
    // Storing is best effort: a failure only means that no cache file is there next time, as the
    // caller still has the bytes.
    if (aFolder.isEmpty() || aBytes.isEmpty()) return;
    const QString name = TSysVarPhotoControl::GetPhotoFileName(aId, aVersion);
    // QSaveFile writes to a temporary file and puts it in place at commit, so a reader does not
    // meet half a picture under this name.
    QSaveFile file(QDir(aFolder).filePath(name));
    if (!file.open(QIODevice::WriteOnly)) return;
    file.setPermissions(kOwnerFile);
    if (file.write(aBytes) != aBytes.size() || !file.commit()) return;
    QFile::setPermissions(file.fileName(), kOwnerFile);
    const QDir dir(aFolder);
    // The underscore keeps photo 4 from matching the files of photo 42.
    const QString prefix = QString::number(aId) + QLatin1Char('_');
    for (const QString& other : dir.entryList({prefix + QLatin1Char('*')}, QDir::Files)) {
        // The version test alone would not spare the new file: its name reads back without
        // milliseconds and can seem older than aVersion.
        if (other == name) continue;
        try {
            if (TSysVarPhotoControl::GetPhotoRecVersion(other) < aVersion) QFile::remove(dir.filePath(other));
        } catch (const EConvertError&) {
            // not one of ours
        }
    }
}

// The bytes of a cache file; an unreadable or empty file is removed and
// counts as missing.
std::optional<QByteArray> ReadFile(const QString& aPath) {
    if (!QFileInfo::exists(aPath)) return std::nullopt;
    QFile file(aPath);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    if (bytes.isEmpty()) {
        // Windows does not remove a file that is still open.
        file.close();
        QFile::remove(aPath);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

bool TSysVarPhotoControl::GetPhoto(qint64 PhotoID, const TDateTime& RecVersion, bool aCacheOnly) {
    return GetPhoto(GetPhotoFileName(PhotoID, RecVersion), aCacheOnly);
}

// True means that nothing failed, not that a photo is there: a blank name, id 0, a cache-only miss
// and a photo the server lacks all give true. CopyPhoto tells whether bytes arrived. A malformed
// name, an unreadable cache file or an exception gives false.
bool TSysVarPhotoControl::GetPhoto(const QString& PhotoName, bool aCacheOnly) {
    const QString name = PhotoName.trimmed();
    if (name.isEmpty()) return true;
    try {
        const qint64 id = GetPhotoID(name);
        if (id == 0) return true;
        const TDateTime version = GetPhotoRecVersion(name);
        {
            std::lock_guard guard(F->Lock);
            if (const auto it = F->PhotoList.constFind(id); it != F->PhotoList.cend()) {
                if (SameSecond(it.value()->RecVersion(), version)) return true;
                // The bytes of another version go at once, but the entry stays until PutPhoto
                // replaces it; meanwhile HasPhoto is true and CopyPhoto hands out empty bytes.
                it.value()->SetPhoto(QByteArray());
            }
        }
        // The prefix keeps the two kinds of request apart: one that may fetch must not join a
        // cache-only load and end with its miss. GetPhotoFast has its own prefixes because it
        // fills the other list.
        const QString key = (aCacheOnly ? QStringLiteral("c:") : QStringLiteral("s:")) + name;
        return F->Shared(key, [&]() -> bool {
            const QString folder = Folder();
            if (!folder.isEmpty()) {
                const QString path = QDir(folder).filePath(name);
                if (QFileInfo::exists(path)) {
                    const std::optional<QByteArray> bytes = ReadFile(path);
                    // ReadFile has removed the bad file, so this call fails and the next one can
                    // go on to the server.
                    if (!bytes) return false;
                    F->PutPhoto(id, version, *bytes);
                    return true;
                }
            }
            if (aCacheOnly) return true;
            const std::optional<TFetchedPhoto> fetched = F->FetchPhoto(id);
            if (!fetched || fetched->Photo.isEmpty()) return true;
            // The fetched version counts, not the one asked for: if the server holds a newer one,
            // file and list entry carry that.
            StoreFile(folder, fetched->Id, fetched->RecVersion, fetched->Photo);
            F->PutPhoto(fetched->Id, fetched->RecVersion, fetched->Photo);
            return true;
        });
    } catch (...) {
        return false;
    }
}

// Gives a null image when there is none. The outcome of Shared is not used: the list tells at the
// end, also for threads that only waited for another's load.
QImage TSysVarPhotoControl::GetPhotoFast(qint64 PhotoID, const TDateTime& RecVersion, bool aCacheOnly) {
    auto held = [this, PhotoID] {
        std::lock_guard guard(F->Lock);
        return F->PhotoFastList.value(PhotoID);
    };
    if (const QImage image = held(); !image.isNull()) return image;
    const QString name = GetPhotoFileName(PhotoID, RecVersion);
    F->Shared((aCacheOnly ? QStringLiteral("fc:") : QStringLiteral("fs:")) + name, [&]() -> bool {
        auto add = [this, PhotoID](const QImage& aImage) {
            std::lock_guard guard(F->Lock);
            F->PhotoFastList.insert(PhotoID, aImage);
        };
        const QString folder = Folder();
        const QString path = folder.isEmpty() ? QString() : QDir(folder).filePath(name);
        if (!path.isEmpty() && QFileInfo::exists(path)) {
            const std::optional<QByteArray> bytes = ReadFile(path);
            const QImage image = bytes ? TImageCodec::Decode(*bytes) : QImage();
            if (image.isNull()) {
                // A file that does not decode would block each later request for this version, so
                // it goes and the next request can fetch.
                QFile::remove(path);
                return false;
            }
            add(image);
            return true;
        }
        if (aCacheOnly) return true;
        const std::optional<TFetchedPhoto> fetched = F->FetchPhoto(PhotoID);
        if (!fetched || fetched->Photo.isEmpty()) return true;
        // Decoding comes before storing, so bytes that are no picture do not become a cache file
        // here.
        const QImage image = TImageCodec::Decode(fetched->Photo);
        if (image.isNull()) return false;
        StoreFile(folder, fetched->Id, fetched->RecVersion, fetched->Photo);
        add(image);
        return true;
    });
    return held();
}

// When the photo is not in the list, both outputs keep their values. Neither the files nor the
// server are asked.
bool TSysVarPhotoControl::CopyPhoto(qint64 aPhotoId, QByteArray& aPhoto, TDateTime* aRecVersion) const {
    std::lock_guard guard(F->Lock);
    const auto it = F->PhotoList.constFind(aPhotoId);
    if (it == F->PhotoList.cend()) return false;
    aPhoto = it.value()->Photo();
    if (aRecVersion) *aRecVersion = it.value()->RecVersion();
    return true;
}

bool TSysVarPhotoControl::HasPhoto(qint64 aPhotoId) const {
    std::lock_guard guard(F->Lock);
    return F->PhotoList.contains(aPhotoId);
}

int TSysVarPhotoControl::PhotoCount() const {
    std::lock_guard guard(F->Lock);
    return int(F->PhotoList.size());
}

// Drops only the bytes in memory; the decoded image and the cache file stay. RemovePhotos clears
// all three.
void TSysVarPhotoControl::RemoveFromPhotoList(qint64 aPhotoId) {
    std::lock_guard guard(F->Lock);
    F->PhotoList.remove(aPhotoId);
}

void TSysVarPhotoControl::ClearPhotoList() {
    std::lock_guard guard(F->Lock);
    F->PhotoList.clear();
}

void TSysVarPhotoControl::RemovePhotos(const QList<qint64>& aPhotoIds) {
    {
        std::lock_guard guard(F->Lock);
        for (const qint64 id : aPhotoIds) {
            F->PhotoList.remove(id);
            F->PhotoFastList.remove(id);
        }
    }
    // Folder takes the lock itself, so the block above has to end first.
    const QString folder = Folder();
    if (folder.isEmpty()) return;
    const QDir dir(folder);
    for (const qint64 id : aPhotoIds) {
        // Ids of 0 or less leave the lists above but have no files to look for.
        if (id <= 0) continue;
        for (const QString& file : dir.entryList({QString::number(id) + QStringLiteral("_*")}, QDir::Files)) {
            try {
                if (GetPhotoID(file) == id) QFile::remove(dir.filePath(file));
            } catch (const EConvertError&) {
            }
        }
    }
}

// Takes effect at the next call of Folder; files in the previous place are not moved. An empty
// name brings back the standard cache location.
void TSysVarPhotoControl::SetBaseFolder(const QString& aFolder) {
    std::lock_guard guard(F->Lock);
    F->BaseFolder = aFolder;
}

void TSysVarPhotoControl::SetFetch(TFetch aFetch) {
    std::lock_guard guard(F->Lock);
    F->Fetch = std::move(aFetch);
}

// Loading is left alone, since its entries belong to threads still inside Shared. Cache files stay
// on disk.
void TSysVarPhotoControl::ResetForTests() {
    std::lock_guard guard(F->Lock);
    F->PhotoList.clear();
    F->PhotoFastList.clear();
    F->BaseFolder.clear();
    F->Fetch = nullptr;
}
