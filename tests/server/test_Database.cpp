// The database file of the stand-in server holds password digests: it and
// the files SQLite keeps beside it are its owner's alone.

#include "Server.Store.h"

#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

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

// vcontains folds case over the whole of Unicode; its quick byte-wise
// ways give the same answers as the folding.
TEST(ServerDatabase, ContainsFoldsCaseOverUnicode) {
    const QString file = TestSupport::MakeTempDir(QStringLiteral("contains-db")) + QStringLiteral("/new.db");
    TServerStore store(file);
    struct TCase {
        QVariant Text;
        QString Part;
        int Holds;
    };
    const TCase cases[] = {
        {QStringLiteral("João Silva"), QStringLiteral("silva"), 1},   {QStringLiteral("JOÃO SILVA"), QStringLiteral("joão"), 1},
        {QStringLiteral("Conceição"), QStringLiteral("CEIÇ"), 1},      {QStringLiteral("Conceição"), QStringLiteral("ceic"), 0},
        {QStringLiteral("Maria Sílva"), QStringLiteral("silva"), 0},  {QStringLiteral("Ana Sousa"), QStringLiteral("silva"), 0},
        {QStringLiteral("Zé \u212Aelvin"), QStringLiteral("kel"), 1}, {QStringLiteral("Zé Kelvin"), QStringLiteral("kel"), 1},
        {QVariant(), QStringLiteral("a"), 0},                          {QStringLiteral("abc"), QStringLiteral(""), 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toString().toStdString() + " / " + c.Part.toStdString());
        QSqlQuery& q = store.Run(QStringLiteral("SELECT vcontains(?, ?)"), {c.Text, c.Part});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), c.Holds);
        q.finish();
    }
}

}  // namespace
