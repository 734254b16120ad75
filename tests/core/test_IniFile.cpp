#include "Sys.Exceptions.h"
#include "Sys.IniFile.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace {
QString freshIni() { return QDir(TestSupport::MakeTempDir("ini")).filePath("t.ini"); }
}  // namespace

TEST(IniFile, SectionsAndKeysIgnoreCaseAndKeepValuesAsWritten) {
    const QString path = freshIni();
    TIniFile ini(path);
    ini.WriteString("RestConnection", "Host", "a,b \\c \"q\"");
    ini.WriteString("restconnection", "HOST", "x=y, z");
    TIniFile again(path);
    EXPECT_EQ(again.ReadString("RESTCONNECTION", "host", "d"), "x=y, z");
    EXPECT_EQ(again.ReadSections(), QStringList{"RestConnection"});
    EXPECT_EQ(again.ReadSection("RestConnection"), QStringList{"Host"});
    EXPECT_EQ(TestSupport::ReadFileBytes(path), QByteArray("[RestConnection]\nHost=x=y, z\n\n"));
}

TEST(IniFile, KeepsOrderAndAccentedText) {
    const QString path = freshIni();
    TIniFile ini(path);
    ini.WriteString("B", "z", "1");
    ini.WriteString("A", "y", "Ação");
    ini.WriteString("B", "a", "2");
    TIniFile again(path);
    EXPECT_EQ(again.ReadSections(), (QStringList{"B", "A"}));
    EXPECT_EQ(again.ReadSection("B"), (QStringList{"z", "a"}));
    EXPECT_EQ(again.ReadString("A", "y", ""), "Ação");
}

TEST(IniFile, IntegerAndBooleanReads) {
    struct Case {
        const char* text;
        int asInt;    // default 7
        bool asBool;  // default false
    } cases[] = {
        {"443", 443, true}, {"0x1F", 31, true}, {"0X1f", 31, true}, {"-12", -12, true},
        {"0", 0, false},    {"2", 2, true},     {"abc", 7, false},  {"yes", 7, false},
        {"", 7, false},     {"12abc", 7, false},
    };
    const QString path = freshIni();
    TIniFile ini(path);
    for (const Case& c : cases) {
        ini.WriteString("S", "k", c.text);
        EXPECT_EQ(ini.ReadInteger("S", "k", 7), c.asInt) << c.text;
        EXPECT_EQ(ini.ReadBool("S", "k", false), c.asBool) << c.text;
    }
    EXPECT_EQ(ini.ReadInteger("S", "missing", 9), 9);
}

TEST(IniFile, ReadsHandWrittenFilesWithBomBlanksAndComments) {
    const QString path = freshIni();
    TestSupport::WriteFileBytes(path, "\xEF\xBB\xBF; comment\r\n[ App ]\r\n  Key = value with blanks  \r\nKey=second\r\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("app", "key", "d"), "value with blanks");
}

TEST(IniFile, EveryNewObjectReadsTheFileAsItIsNow) {
    // One text after another on the same path, no time between them, most of
    // the same length: each object sees the text written last.
    struct Case {
        const char* text;
        const char* k;  // [A] k, default "d"
        const char* j;  // [A] j, default "d"
    } cases[] = {
        {"[A]\nk=1\n", "1", "d"},
        {"[A]\nk=2\n", "2", "d"},
        {"[A]\nK=3\n", "3", "d"},
        {"[B]\nk=4\n", "d", "d"},
        {"[A]\nk=2\n", "2", "d"},
        // The first of two keys that differ only in case wins; a section
        // named again goes on where it left off.
        {"[A]\nk=5\nK=6\n[B]\nj=0\n[a]\nj=7\nk=8\n", "5", "7"},
    };
    const QString path = freshIni();
    for (const Case& c : cases) {
        TestSupport::WriteFileBytes(path, c.text);
        const TIniFile ini(path);
        EXPECT_EQ(ini.ReadString("A", "k", "d"), c.k) << c.text;
        EXPECT_EQ(ini.ReadString("A", "j", "d"), c.j) << c.text;
    }
    // A write of one object is what the next object reads.
    TIniFile writer(path);
    writer.WriteString("A", "k", "9");
    EXPECT_EQ(TIniFile(path).ReadString("a", "K", "d"), "9");
    EXPECT_EQ(TIniFile(path).ReadSection("A"), (QStringList{"k", "j"}));
}

// Objects on one path share what they read; a write changes the writer's
// copy and the file, never what another object already holds.
TEST(IniFile, AnObjectKeepsTheFileAsItWasWhenMade) {
    const QString path = freshIni();
    TestSupport::WriteFileBytes(path, "[S]\nk=1\n");
    TIniFile a(path);
    const TIniFile b(path);
    a.WriteString("S", "k", "2");
    a.WriteString("S", "new", "3");
    EXPECT_EQ(a.ReadString("S", "k", ""), "2");
    EXPECT_EQ(b.ReadString("S", "k", ""), "1");
    EXPECT_FALSE(b.ValueExists("S", "new"));
    const TIniFile c(path);
    EXPECT_EQ(c.ReadString("S", "k", ""), "2");
    EXPECT_EQ(c.ReadString("S", "new", ""), "3");
}

// A new object sees a change made outside at once, though the change keeps
// the size, puts the modification time back, or swaps in another file: right
// after a read, and after the file had been left alone long enough for a new
// object to take it as unchanged without reading it.
TEST(IniFile, AnOutsideChangeIsSeenByTheNextObject) {
    auto mtimeOf = [](const QString& aPath) {
        struct stat info {};
        ::stat(QFile::encodeName(aPath).constData(), &info);
        return info.st_mtim;
    };
    auto setMtime = [](const QString& aPath, const timespec& aTime) {
        const timespec times[2] = {aTime, aTime};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(aPath).constData(), times, 0), 0);
    };
    struct Case {
        const char* change;
        std::function<void(const QString&)> apply;
        const char* k;  // [A] k afterwards, default "d"
    };
    const Case cases[] = {
        {"same size, written in place", [](const QString& p) { TestSupport::WriteFileBytes(p, "[A]\nk=2\n"); }, "2"},
        {"same size, modification time put back",
         [&](const QString& p) {
             const timespec before = mtimeOf(p);
             TestSupport::WriteFileBytes(p, "[A]\nk=3\n");
             setMtime(p, before);
         },
         "3"},
        {"another file of the same size and time moved in",
         [&](const QString& p) {
             const QString other = p + ".new";
             TestSupport::WriteFileBytes(other, "[A]\nk=4\n");
             setMtime(other, mtimeOf(p));
             ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(p).constData()), 0);
         },
         "4"},
        {"longer", [](const QString& p) { TestSupport::WriteFileBytes(p, "[A]\nk=55\n"); }, "55"},
        {"removed", [](const QString& p) { QFile::remove(p); }, "d"},
    };
    for (const bool settled : {false, true}) {
        std::vector<QString> paths;
        for (size_t i = 0; i < std::size(cases); ++i) {
            paths.push_back(freshIni());
            TestSupport::WriteFileBytes(paths.back(), "[A]\nk=1\n");
        }
        if (settled) std::this_thread::sleep_for(TIniFile::SettleTime + std::chrono::milliseconds(200));
        for (size_t i = 0; i < std::size(cases); ++i) {
            const char* when = settled ? "settled" : "fresh";
            ASSERT_EQ(TIniFile(paths[i]).ReadString("A", "k", "d"), "1") << cases[i].change << ", " << when;
            cases[i].apply(paths[i]);
            EXPECT_EQ(TIniFile(paths[i]).ReadString("A", "k", "d"), cases[i].k) << cases[i].change << ", " << when;
            // and it is the file as written again that the next one reads
            TestSupport::WriteFileBytes(paths[i], "[A]\nk=1\n");
            EXPECT_EQ(TIniFile(paths[i]).ReadString("A", "k", "d"), "1") << cases[i].change << ", " << when;
        }
    }
}

TEST(IniFile, TwoObjectsOnOneFileDoNotLoseEachOthersKeys) {
    const QString path = freshIni();
    TIniFile a(path);
    TIniFile b(path);
    a.WriteString("S", "one", "1");
    b.WriteString("S", "two", "2");  // b loaded before a wrote
    TIniFile c(path);
    EXPECT_EQ(c.ReadString("S", "one", ""), "1");
    EXPECT_EQ(c.ReadString("S", "two", ""), "2");
}

TEST(IniFile, ConcurrentWritersKeepEveryKey) {
    const QString path = freshIni();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&path, t] {
            for (int i = 0; i < 25; ++i) TIniFile(path).WriteInteger("S", QString("k%1_%2").arg(t).arg(i), i);
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(TIniFile(path).ReadSection("S").size(), 100);
}

TEST(IniFile, LineBreaksInValuesCannotSplitTheEntry) {
    const QString path = freshIni();
    TIniFile(path).WriteString("S", "k", "a\r\n[Evil]\nx=1");
    TIniFile ini(path);
    EXPECT_FALSE(ini.SectionExists("Evil"));
    EXPECT_EQ(ini.ReadString("S", "k", ""), "a  [Evil] x=1");
}

TEST(IniFile, DeleteKeyAndEraseSection) {
    const QString path = freshIni();
    TIniFile ini(path);
    ini.WriteString("A", "k1", "1");
    ini.WriteString("A", "k2", "2");
    ini.WriteString("B", "k", "3");
    ini.DeleteKey("a", "K1");
    ini.EraseSection("b");
    TIniFile again(path);
    EXPECT_EQ(again.ReadSection("A"), QStringList{"k2"});
    EXPECT_FALSE(again.SectionExists("B"));
}

// The program's start writes its settings again each time: a write that
// changes nothing must leave the file alone (no replacement, no disk flush),
// while any change, or a file in another form, is still written.
TEST(IniFile, WritesThatChangeNothingLeaveTheFileAlone) {
    const QString path = freshIni();
    TIniFile ini(path);
    ini.WriteString("A", "k", "1");
    ini.WriteInteger("A", "n", 7);
    const QDateTime old = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    auto age = [&] {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    };
    auto modified = [&] { return QFileInfo(path).lastModified().toUTC(); };
    const QByteArray before = TestSupport::ReadFileBytes(path);

    age();
    ini.WriteString("a", "K", "1");
    ini.WriteInteger("A", "n", 7);
    ini.DeleteKey("A", "missing");
    ini.EraseSection("Missing");
    EXPECT_EQ(modified(), old);
    EXPECT_EQ(TestSupport::ReadFileBytes(path), before);

    ini.WriteString("A", "k", "2");
    EXPECT_NE(modified(), old);
    EXPECT_EQ(TestSupport::ReadFileBytes(path), QByteArray("[A]\nk=2\nn=7\n\n"));

    // Same values, other form (a comment, no blank line): written in the usual form.
    TestSupport::WriteFileBytes(path, "; note\n[A]\nk=2\nn=7\n");
    age();
    ini.WriteString("A", "k", "2");
    EXPECT_NE(modified(), old);
    EXPECT_EQ(TestSupport::ReadFileBytes(path), QByteArray("[A]\nk=2\nn=7\n\n"));

    // A missing file is created even by a write that adds nothing.
    QFile::remove(path);
    ini.DeleteKey("A", "k");
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST(IniFile, UnwritableFileAndEmptyNameAreErrors) {
    EXPECT_THROW(TIniFile{QString()}, EInOutError);
    const QString dir = TestSupport::MakeTempDir("ro");
    // a plain file where the folder should be
    TestSupport::WriteFileBytes(QDir(dir).filePath("blocker"), "x");
    TIniFile ini(QDir(dir).filePath("blocker/t.ini"));
    EXPECT_THROW(ini.WriteString("S", "k", "v"), EInOutError);
    // a folder in place of the file cannot be read
    QDir(dir).mkpath("folder.ini");
    EXPECT_THROW(TIniFile{QDir(dir).filePath("folder.ini")}, EInOutError);
}

namespace {

// Values that fuzzing found to break the integer reader, named by the fault.
TEST(IniFile, FuzzFaultsOfTheIntegerReader) {
    struct Case {
        const char* fault;
        const char* text;
        int expected;
    } cases[] = {
        {"negated hexadecimal minimum overflowed", "-0x80000000", std::numeric_limits<int>::min()},
        {"negated hexadecimal: the sign negates the 32 bits", "-0xFFFFFFFF", 1},
        {"negated hexadecimal next to the minimum", "-0x7FFFFFFF", -2147483647},
    };
    const QString path = freshIni();
    TIniFile ini(path);
    for (const Case& c : cases) {
        int value = 0;
        EXPECT_TRUE(TIniFile::TryParseInteger(c.text, value)) << c.fault;
        EXPECT_EQ(value, c.expected) << c.fault;
        ini.WriteString("S", "k", c.text);
        EXPECT_EQ(ini.ReadInteger("S", "k", 7), c.expected) << c.fault;
    }
}

}  // namespace
