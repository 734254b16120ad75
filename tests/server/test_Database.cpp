// The database file of the stand-in server holds password digests: it and
// the files SQLite keeps beside it are its owner's alone.

#include "Server.Store.h"

#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(ServerDatabase, FileAndItsWalArePrivateWhateverTheUmask) {
    const mode_t before = ::umask(022);
    const QString file = TestSupport::MakeTempDir(QStringLiteral("private-db")) + QStringLiteral("/new.db");
    {
        TServerStore store(file);
        ASSERT_TRUE(store.IsNew());
        for (const char* suffix : {"", "-wal", "-shm"}) {
            SCOPED_TRACE(suffix);
            const QString path = file + QString::fromLatin1(suffix);
            ASSERT_TRUE(QFileInfo::exists(path));
            const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                              QFile::WriteOther | QFile::ExeOther;
            EXPECT_EQ(QFile::permissions(path) & others, QFile::Permissions());
            EXPECT_TRUE(QFile::permissions(path) & QFile::WriteOwner);
        }
    }
    ::umask(before);
}

}  // namespace
