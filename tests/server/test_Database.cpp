// The database file of the stand-in server holds password digests: it and
// the files SQLite keeps beside it are its owner's alone.

#include "Server.Store.h"

#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <thread>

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
TEST(ServerDatabase, ContainsFoldsCaseOverUnicodeAndIgnoresAccents) {
    const QString file = TestSupport::MakeTempDir(QStringLiteral("contains-db")) + QStringLiteral("/new.db");
    TServerStore store(file);
    struct TCase {
        QVariant Text;
        QString Part;
        int Holds;
    };
    const TCase cases[] = {
        {QStringLiteral("João Silva"), QStringLiteral("silva"), 1},   {QStringLiteral("JOÃO SILVA"), QStringLiteral("joão"), 1},
        {QStringLiteral("Conceição"), QStringLiteral("CEIÇ"), 1},      {QStringLiteral("Ana Sousa"), QStringLiteral("silva"), 0},
        {QStringLiteral("Zé \u212Aelvin"), QStringLiteral("kel"), 1}, {QStringLiteral("Zé Kelvin"), QStringLiteral("kel"), 1},
        {QVariant(), QStringLiteral("a"), 0},                          {QStringLiteral("abc"), QStringLiteral(""), 1},
        // Accents (those the drop-downs drop) on either side count for nothing.
        {QStringLiteral("Gonçalves"), QStringLiteral("goncalves"), 1}, {QStringLiteral("João Silva"), QStringLiteral("joao silva"), 1},
        {QStringLiteral("Conceição"), QStringLiteral("ceic"), 1},      {QStringLiteral("Maria Sílva"), QStringLiteral("SILVA"), 1},
        {QStringLiteral("Proteina 5"), QStringLiteral("proteína"), 1}, {QStringLiteral("PROTEÍNA 5"), QStringLiteral("proteína"), 1},
        {QStringLiteral("Jose"), QStringLiteral("é"), 1},              {QStringLiteral("Gonçalo"), QStringLiteral("goncalves"), 0},
        // A letter the fold keeps (ñ) is no plain letter; its part beyond
        // ASCII against an ASCII text is held only where it folds into ASCII.
        {QStringLiteral("Nunes"), QStringLiteral("ñ"), 0},            {QStringLiteral("Peña"), QStringLiteral("pena"), 0},
        {QStringLiteral("Peña Gonçalves"), QStringLiteral("GONCALVES"), 1}, {QStringLiteral("Peña Gonçalves"), QStringLiteral("ña g"), 1},
        {QStringLiteral("Peña Gonçalves"), QStringLiteral("a gon"), 1}, {QStringLiteral("Peña Gonçalves"), QStringLiteral("n\u0303a"), 0},
        {QStringLiteral("kelvin"), QStringLiteral("\u212A"), 1},      {QStringLiteral("Kelvin"), QStringLiteral("\u212Ael"), 1},
        {QVariant(), QStringLiteral("é"), 0},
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

namespace {

// Readers that always have one read open (each holds its snapshot a
// moment, the two overlap) while a writer commits far past the log's
// limit: the log is restarted all the same, and nobody's work is lost.
TEST(ServerDatabase, WalRestartsUnderSteadyReads) {
    const qint64 before = TServerStore::WalLimit();
    constexpr qint64 kLimit = 1024 * 1024;
    TServerStore::SetWalLimit(kLimit);
    const QString file = TestSupport::MakeTempDir(QStringLiteral("wal-db")) + QStringLiteral("/soak.db");
    TServerStore owner(file);
    owner.Begin();
    owner.Run(QStringLiteral("CREATE TABLE \"Soak\" (\"Id\" INTEGER PRIMARY KEY, \"Body\" BLOB NOT NULL)")).finish();
    owner.Commit();

    std::atomic<bool> writing{true};
    std::atomic<int> readFailures{0}, reads{0}, backwards{0};
    auto reader = [&](int aOffsetMs) {
        TServerStore store(file, TServerStore::TOpen::Worker);
        std::this_thread::sleep_for(std::chrono::milliseconds(aOffsetMs));
        qint64 last = 0;
        while (writing) {
            try {
                store.Begin(false);
                qint64 count = 0;
                {
                    TServerStore::TQuery q(store, QStringLiteral("SELECT COUNT(*) FROM \"Soak\""));
                    if (q.Next()) count = q.Int(0);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(3));
                store.Commit();
                if (count < last) ++backwards;
                last = count;
                ++reads;
            } catch (const EStoreError&) {
                ++readFailures;
                store.Rollback();
            }
        }
    };
    std::thread a(reader, 0), b(reader, 1);

    constexpr int kRows = 3000;
    const QByteArray body(1500, 'x');
    qint64 largestWal = 0, lastWal = 0;
    int restarts = 0;
    {
        TServerStore writer(file, TServerStore::TOpen::Worker);
        for (int i = 1; i <= kRows; ++i) {
            writer.Begin();
            writer.Run(QStringLiteral("INSERT INTO main.\"Soak\" (\"Id\", \"Body\") VALUES (?, ?)"), {i, body}).finish();
            writer.Commit();
            const qint64 wal = QFileInfo(file + QStringLiteral("-wal")).size();
            if (wal < lastWal) ++restarts;
            largestWal = qMax(largestWal, wal);
            lastWal = wal;
        }
    }
    writing = false;
    a.join();
    b.join();
    TServerStore::SetWalLimit(before);

    // Without the restart the log would hold every frame: some 25 MB. A
    // restart that finds a read stalled (a loaded machine) waits a second
    // before it tries again, so the log may pass the limit by that much.
    EXPECT_GE(restarts, 3);
    EXPECT_LE(largestWal, 8 * kLimit);
    EXPECT_GT(reads.load(), 20);
    EXPECT_EQ(readFailures.load(), 0);
    EXPECT_EQ(backwards.load(), 0);
    TServerStore check(file, TServerStore::TOpen::Worker);
    check.Begin(false);
    TServerStore::TQuery q(check, QStringLiteral("SELECT COUNT(*), SUM(LENGTH(\"Body\")) FROM \"Soak\""));
    ASSERT_TRUE(q.Next());
    EXPECT_EQ(q.Int(0), kRows);
    EXPECT_EQ(q.Int(1), qint64(kRows) * body.size());
}

}  // namespace
