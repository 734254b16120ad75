// The photo cache: names of its files, what it reads or fetches and when,
// the files it keeps (private, one version per photo), several threads at
// once, and the photos the stand-in server serves.

#include "DB.Client.Photo.h"
#include "DataClientStandIn.h"
#include "FrameworkTestUtil.h"
#include "Sys.Exceptions.h"
#include "Sys.ImageCodec.h"
#include "Sys.VarPhoto.Control.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Month, day, minute and second have one digit each, so the file name tests also show the padding
// with zeros.
const TDateTime kV1 = TDateTime::EncodeDateTime(2024, 3, 5, 14, 7, 9, 0);
const TDateTime kV2 = TDateTime::EncodeDateTime(2024, 6, 1, 8, 0, 0, 0);

// PNG bytes of one plain colour. Tests that compare bytes tell pictures apart by colour; those
// that look at decoded images use the size.
QByteArray Picture(QRgb aColor, int aWidth = 20, int aHeight = 20) {
    QImage image(aWidth, aHeight, QImage::Format_ARGB32);
    image.fill(aColor);
    return TImageCodec::Encode(image, "PNG");
}

// The cache on a folder of the test's own, with a server stand-in whose
// answers and calls the test sees.
class PhotoCacheTest : public ::testing::Test {
protected:
    // The cache is a single instance for the whole program, so it is emptied before it gets this
    // test's folder and fetch function.
    void SetUp() override {
        ASSERT_TRUE(FBase.isValid());
        Cache().ResetForTests();
        Cache().SetBaseFolder(FBase.path());
        Cache().SetFetch([this](qint64 aId) -> std::optional<TSysVarPhotoControl::TFetchedPhoto> {
            // Counted before the gate, so a fetch that is being held there already shows in the
            // count.
            ++Fetches;
            // With the gate on, the fetch reports that it has begun and then blocks until the test
            // lets it go, which keeps it open for as long as the test needs.
            if (Gate) {
                Entered.release();
                Release.acquire();
            }
            // No value means the server has no such photo. A row without a picture is a different
            // case: an entry with empty bytes.
            if (!Server.contains(aId)) return std::nullopt;
            return Server.value(aId);
        });
    }
    void TearDown() override { Cache().ResetForTests(); }

    static TSysVarPhotoControl& Cache() { return TSysVarPhotoControl::GetInstance(); }
    // Where the cache should keep this version. The folder is asked for on each call because it
    // depends on the base folder set in SetUp.
    QString FileOf(qint64 aId, const TDateTime& aVersion) const {
        return QDir(Cache().Folder()).filePath(TSysVarPhotoControl::GetPhotoFileName(aId, aVersion));
    }
    // A second call for the same id replaces the first, so the server knows one version of a photo
    // at a time. The table has no lock: fill it before starting threads.
    void Serve(qint64 aId, const TDateTime& aVersion, const QByteArray& aBytes) {
        Server.insert(aId, {aId, aVersion, aBytes});
    }
    // Puts a file in the folder behind the cache's back. QFile creates no folders, so the tests
    // let the cache keep a photo first. The assertion only leaves this helper, not the test that
    // called it.
    void WriteFile(qint64 aId, const TDateTime& aVersion, const QByteArray& aBytes) const {
        QFile f(FileOf(aId, aVersion));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aBytes);
    }

    QTemporaryDir FBase;
    QHash<qint64, TSysVarPhotoControl::TFetchedPhoto> Server;
    // Atomic because the fetch function also runs on the threads a test starts.
    std::atomic<int> Fetches{0};
    // A plain bool is enough as long as it is set before the threads start and left alone while
    // they run.
    bool Gate = false;
    QSemaphore Entered;
    QSemaphore Release;
};

}  // namespace

TEST(PhotoCacheNamesTest, FileNamesAndTheirParts) {
    EXPECT_EQ(TSysVarPhotoControl::GetPhotoFileName(1234, kV1), QStringLiteral("1234_2024.03.05.14.07.09"));
    // Milliseconds are not part of the name.
    EXPECT_EQ(TSysVarPhotoControl::GetPhotoFileName(7, kV1.AddMs(999)), QStringLiteral("7_2024.03.05.14.07.09"));
    EXPECT_EQ(TSysVarPhotoControl::GetPhotoID(QStringLiteral("1234_2024.03.05.14.07.09")), 1234);
    // The version comes back whole only because kV1 has no milliseconds; the name would lose them.
    EXPECT_EQ(TSysVarPhotoControl::GetPhotoRecVersion(QStringLiteral("1234_2024.03.05.14.07.09")), kV1);
    // An empty name is no error: it reads as id 0 and a zero version, where a malformed one
    // throws.
    EXPECT_EQ(TSysVarPhotoControl::GetPhotoID(QString()), 0);
    EXPECT_TRUE(TSysVarPhotoControl::GetPhotoRecVersion(QString()).IsZero());

    struct TBad {
        const char* Name;
        // Says which of the two readers must throw, as each one judges only its own part of the
        // name.
        bool BadId;  // else the version is what fails
    };
    const TBad bad[] = {
        {"abc_2024.03.05.14.07.09", true},
        {"12x_2024.03.05.14.07.09", true},
        {"1234", false},                     // no "_": no version either
        {"1234_2024.03.05", false},          // too few parts
        {"1234_2024.13.05.14.07.09", false}, // no 13th month
        {"1234_2024.03.05.25.00.00", false}, // no 25th hour
        {"1234_2024.03.05.14.07.xx", false},
    };
    for (const TBad& b : bad) {
        const QString name = QString::fromLatin1(b.Name);
        if (b.BadId) EXPECT_THROW(TSysVarPhotoControl::GetPhotoID(name), EConvertError) << b.Name;
        else EXPECT_THROW(TSysVarPhotoControl::GetPhotoRecVersion(name), EConvertError) << b.Name;
    }
}

TEST(PhotoCacheNamesTest, AccountCodesMakeSafeFolderNames) {
    // After trimming, each character other than a plain letter, digit, hyphen or underscore
    // becomes one underscore: the six characters of "../../" give six, so no code can climb out of
    // the base folder. A code with nothing left gets "defaultdata".
    const std::pair<const char*, const char*> cases[] = {
        {"CLUB01", "CLUB01"},
        {"gym-norte_2", "gym-norte_2"},
        {"../../etc", "______etc"},
        {"a/b\\c:d", "a_b_c_d"},
        {" Gym 1 ", "Gym_1"},
        {"Ginásio", "Gin_sio"},
        {"", "defaultdata"},
        {"   ", "defaultdata"},
    };
    // The code is decoded as UTF-8 so that "á" is one character and gives one underscore; read as
    // Latin-1 its two bytes would give two.
    for (const auto& [code, folder] : cases)
        EXPECT_EQ(TSysVarPhotoControl::AccountFolderName(QString::fromUtf8(code)), QString::fromLatin1(folder)) << code;
}

TEST_F(PhotoCacheTest, BadNamesFailAndEmptyNamesHaveNothingToLoad) {
    // Here the malformed name comes back as false, not as the EConvertError that the name readers
    // throw.
    EXPECT_FALSE(Cache().GetPhoto(QStringLiteral("1234"), false));
    EXPECT_FALSE(Cache().GetPhoto(QStringLiteral("abc_2024.03.05.14.07.09"), false));
    // True means that nothing went wrong, not that a photo is held: a blank name and id 0 simply
    // have nothing to load.
    EXPECT_TRUE(Cache().GetPhoto(QStringLiteral("   "), false));
    EXPECT_TRUE(Cache().GetPhoto(QStringLiteral("0_2024.03.05.14.07.09"), false));
    EXPECT_EQ(Fetches, 0);
    EXPECT_EQ(Cache().PhotoCount(), 0);
}

TEST_F(PhotoCacheTest, AFetchedPhotoIsKeptInMemoryAndInAPrivateFile) {
    const QByteArray red = Picture(0xFFFF0000);
    Serve(1234, kV1, red);
    ASSERT_TRUE(Cache().GetPhoto(1234, kV1, false));
    ASSERT_TRUE(Cache().GetPhoto(1234, kV1, false));
    EXPECT_EQ(Fetches, 1) << "the second ask is answered from memory";

    QByteArray held;
    TDateTime version;
    ASSERT_TRUE(Cache().CopyPhoto(1234, held, &version));
    EXPECT_EQ(held, red);
    EXPECT_EQ(version, kV1);

    const QFileInfo file(FileOf(1234, kV1));
    ASSERT_TRUE(file.exists());
    EXPECT_EQ(file.fileName(), QStringLiteral("1234_2024.03.05.14.07.09"));
    // Qt also reports what the current user may do, in bits of its own, so only these nine are
    // compared.
    const QFile::Permissions modes = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                     QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                     QFile::ExeOther;
    EXPECT_EQ(file.permissions() & modes, QFile::ReadOwner | QFile::WriteOwner) << "0600";
    const QFileInfo folder(Cache().Folder());
    // The folder needs the execute bit as well, since without it the owner could not open the
    // files inside.
    EXPECT_EQ(folder.permissions() & modes, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) << "0700";

    // After the memory is emptied, the file answers.
    Cache().ClearPhotoList();
    // The server would still answer, so it is the unchanged count that shows the file was used.
    ASSERT_TRUE(Cache().GetPhoto(1234, kV1, false));
    EXPECT_EQ(Fetches, 1);
    ASSERT_TRUE(Cache().CopyPhoto(1234, held));
    EXPECT_EQ(held, red);
}

TEST_F(PhotoCacheTest, TwoThreadsAskingForTheSamePhotoShareOneFetch) {
    Serve(55, kV1, Picture(0xFF00FF00));
    Gate = true;
    std::atomic<int> ok{0};
    auto ask = [&] {
        if (Cache().GetPhoto(55, kV1, false)) ++ok;
    };
    std::unique_ptr<QThread> first(QThread::create(ask));
    first->start();
    // Waits until the first thread is inside the fetch; otherwise the second could get there first
    // and the test would prove nothing.
    Entered.acquire();  // the first fetch is under way
    std::unique_ptr<QThread> second(QThread::create(ask));
    second->start();
    // Gives the second thread time to reach the cache. If it is slower than this the test still
    // passes, because it then finds the photo in memory.
    QThread::msleep(50);  // the second is waiting for it, not fetching
    EXPECT_EQ(Fetches, 1);
    // One release lets one fetch through. A second fetch would stay at the gate and its thread
    // would fail the wait of ten seconds below.
    Release.release();
    ASSERT_TRUE(first->wait(10000));
    ASSERT_TRUE(second->wait(10000));
    EXPECT_EQ(ok, 2);
    EXPECT_EQ(Fetches, 1);
    EXPECT_TRUE(Cache().HasPhoto(55));
}

TEST_F(PhotoCacheTest, ANewerVersionIsReloadedAndReplacesTheOlderFile) {
    Serve(9, kV1, Picture(0xFFFF0000));
    ASSERT_TRUE(Cache().GetPhoto(9, kV1, false));
    // Another photo whose id starts alike keeps its file.
    Serve(90, kV1, Picture(0xFF0000FF));
    // Both names start with "9", so older files have to be matched by the whole id; a search by
    // the bare digit would delete this one.
    ASSERT_TRUE(Cache().GetPhoto(90, kV1, false));

    const QByteArray blue = Picture(0xFF0000FF);
    Serve(9, kV2, blue);
    ASSERT_TRUE(Cache().GetPhoto(9, kV2, false));
    // One fetch each for 9 and 90 in the first version, and one for 9 in the second, whose version
    // differs from the one held.
    EXPECT_EQ(Fetches, 3);
    QByteArray held;
    TDateTime version;
    ASSERT_TRUE(Cache().CopyPhoto(9, held, &version));
    EXPECT_EQ(held, blue);
    EXPECT_EQ(version, kV2);
    EXPECT_TRUE(QFileInfo::exists(FileOf(9, kV2)));
    EXPECT_FALSE(QFileInfo::exists(FileOf(9, kV1))) << "the older version's file is removed";
    EXPECT_TRUE(QFileInfo::exists(FileOf(90, kV1)));
}

TEST_F(PhotoCacheTest, AVersionWhoseFileIsThereIsReadNotFetched) {
    Serve(9, kV1, Picture(0xFFFF0000));
    ASSERT_TRUE(Cache().GetPhoto(9, kV1, false));
    const QByteArray green = Picture(0xFF00FF00);
    // The server still has only the red first version, so green bytes can only come from this
    // file.
    WriteFile(9, kV2, green);
    ASSERT_TRUE(Cache().GetPhoto(9, kV2, false));
    EXPECT_EQ(Fetches, 1);
    QByteArray held;
    ASSERT_TRUE(Cache().CopyPhoto(9, held));
    EXPECT_EQ(held, green);
}

TEST_F(PhotoCacheTest, CacheOnlyNeverFetches) {
    Serve(3, kV1, Picture(0xFFFF0000));
    // With the last argument true, finding nothing is still a success; HasPhoto tells whether
    // there is a photo.
    EXPECT_TRUE(Cache().GetPhoto(3, kV1, true));
    EXPECT_FALSE(Cache().HasPhoto(3));
    EXPECT_TRUE(Cache().GetPhotoFast(3, kV1, true).isNull());
    EXPECT_EQ(Fetches, 0);
}

TEST_F(PhotoCacheTest, EmptyOrMissingPicturesAddNothing) {
    Serve(4, kV1, QByteArray());
    EXPECT_TRUE(Cache().GetPhoto(4, kV1, false));
    EXPECT_TRUE(Cache().GetPhoto(5, kV1, false));  // the server has no row 5
    EXPECT_FALSE(Cache().HasPhoto(4));
    EXPECT_FALSE(Cache().HasPhoto(5));
    EXPECT_FALSE(QFileInfo::exists(FileOf(4, kV1)));
    // Not even an empty file may be left, since it would later be taken for a kept photo.
    EXPECT_TRUE(QDir(Cache().Folder()).isEmpty());
}

TEST_F(PhotoCacheTest, AFailingServerMakesGetPhotoFalse) {
    Cache().SetFetch([](qint64) -> std::optional<TSysVarPhotoControl::TFetchedPhoto> {
        // An exception from the fetch is turned into false, unlike a photo the server does not
        // have, which gives true.
        throw ESysError(QStringLiteral("sem ligação"));
    });
    EXPECT_FALSE(Cache().GetPhoto(6, kV1, false));
    EXPECT_TRUE(Cache().GetPhotoFast(6, kV1, false).isNull());
}

TEST_F(PhotoCacheTest, FastImagesStayWhateverTheVersionAndCorruptFilesGo) {
    Serve(11, kV1, Picture(0xFFFF0000, 30, 10));
    const QImage first = Cache().GetPhotoFast(11, kV1, false);
    ASSERT_EQ(first.size(), QSize(30, 10));
    Serve(11, kV2, Picture(0xFF0000FF, 8, 8));
    // Decoded images are looked up by id alone, so asking for kV2 returns the 30 by 10 image of
    // kV1 without a fetch.
    const QImage again = Cache().GetPhotoFast(11, kV2, false);
    EXPECT_EQ(again.size(), QSize(30, 10)) << "the decoded image is not refreshed";
    EXPECT_EQ(Fetches, 1);

    WriteFile(12, kV1, QByteArray("not a picture"));
    // Asked from the cache only, so no fetch can hide what happens to the bad file.
    EXPECT_TRUE(Cache().GetPhotoFast(12, kV1, true).isNull());
    EXPECT_FALSE(QFileInfo::exists(FileOf(12, kV1))) << "a file that does not decode is removed";
}

TEST_F(PhotoCacheTest, RemovedPhotosLeaveNoTrace) {
    Serve(21, kV2, Picture(0xFFFF0000));
    Serve(210, kV1, Picture(0xFF00FF00));
    ASSERT_TRUE(Cache().GetPhoto(21, kV2, false));
    // The decoded image is kept apart from the bytes, so both are filled here for the removal to
    // clear.
    ASSERT_FALSE(Cache().GetPhotoFast(21, kV2, false).isNull());
    ASSERT_TRUE(Cache().GetPhoto(210, kV1, false));
    // Written after the loads, because fetching kV2 would have removed an older file already
    // there.
    WriteFile(21, kV1, Picture(0xFF000000));  // an older version left behind

    Cache().RemovePhotos({21});
    EXPECT_FALSE(Cache().HasPhoto(21));
    EXPECT_FALSE(QFileInfo::exists(FileOf(21, kV1)));
    EXPECT_FALSE(QFileInfo::exists(FileOf(21, kV2)));
    // Cache only again: the server still serves 21, and a normal ask would bring it back.
    EXPECT_TRUE(Cache().GetPhotoFast(21, kV2, true).isNull()) << "nor the decoded image";
    EXPECT_TRUE(Cache().HasPhoto(210));
    EXPECT_TRUE(QFileInfo::exists(FileOf(210, kV1)));
}

// The stand-in server serves the demo photos; the cache fetches them with
// the photo data client.
class PhotoCacheServerTest : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        DCTest::TStandInFixture::SetUp();
        ASSERT_TRUE(FBase.isValid());
        // This fixture sets no fetch function of its own, so the cache goes through its normal way
        // to the server started just above.
        TSysVarPhotoControl::GetInstance().ResetForTests();
        TSysVarPhotoControl::GetInstance().SetBaseFolder(FBase.path());
    }
    void TearDown() override {
        // The cache is emptied while the server is still there, in the reverse order of SetUp.
        TSysVarPhotoControl::GetInstance().ResetForTests();
        DCTest::TStandInFixture::TearDown();
    }
    QTemporaryDir FBase;
};

TEST_F(PhotoCacheServerTest, DemoPhotosComeFromTheServer) {
    TDBClientPhoto client;
    const auto photos = client.GetAll();
    ASSERT_TRUE(photos);
    ASSERT_FALSE(photos->IsEmpty()) << "the demo company has photos";
    const TPhoto* first = photos->At(0);
    auto& cache = TSysVarPhotoControl::GetInstance();
    // The id and version from the list are what the cache needs; together they also make the file
    // name checked below.
    ASSERT_TRUE(cache.GetPhoto(first->Id(), first->RecVersion(), false));
    QByteArray bytes;
    ASSERT_TRUE(cache.CopyPhoto(first->Id(), bytes));
    EXPECT_FALSE(TImageCodec::Decode(bytes).isNull());
    EXPECT_TRUE(QFileInfo::exists(
        QDir(cache.Folder()).filePath(TSysVarPhotoControl::GetPhotoFileName(first->Id(), first->RecVersion()))));
    // A photo the server does not have is no failure, and adds nothing.
    EXPECT_TRUE(cache.GetPhoto(987654, first->RecVersion(), false));
    EXPECT_FALSE(cache.HasPhoto(987654));
}
