// The update-server format: version comparison, beta list, index reading and
// the address policy.

#include "QEN.UpdateV2.h"
#include "Sys.IniFile.h"
#include "TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

#include <ostream>

namespace {

struct VersionCase {
    const char* index;
    const char* running;
    bool current;
};

void PrintTo(const VersionCase& c, std::ostream* os) { *os << '"' << c.index << "\" vs \"" << c.running << '"'; }

class VersionComparison : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionComparison, DecidesWhetherTheIndexIsNewer) {
    const VersionCase& c = GetParam();
    EXPECT_EQ(IsVersionCurrent(c.index, c.running), c.current) << c.index << " against " << c.running;
}

INSTANTIATE_TEST_SUITE_P(
    Table, VersionComparison,
    ::testing::Values(
        VersionCase{"4.1.161", "4.1.161", true},    // same release
        VersionCase{"4.1.162", "4.1.161", false},   // third part greater
        VersionCase{"4.2.0", "4.1.161", false},     // second part decides before the third
        VersionCase{"5.0.0", "4.1.161", false},     // first part decides
        VersionCase{"4.10.0", "4.9.0", false},      // numbers, not texts
        VersionCase{"4.9.0", "4.10.0", true},
        VersionCase{"4.0.999", "4.1.161", true},    // older second part wins over a larger third
        VersionCase{"3.9.999", "4.1.161", true},
        VersionCase{"4.1.161.5", "4.1.161", true},  // part counts differ
        VersionCase{"4.1.162.0", "4.1.161.9", false},  // a fourth part is not compared
        VersionCase{"4.1.161.9", "4.1.161.0", true},
        VersionCase{"4.1", "4.1.161", true},
        VersionCase{"4.2", "4.1", true},            // fewer than three parts never ask for an update
        VersionCase{"", "4.1.161", true},           // no section in the index
        VersionCase{"4.1.x", "4.1.161", true},      // not a number
        VersionCase{"5.0.x", "4.1.161", true},      // a bad part anywhere makes it current
        VersionCase{"4.1.162", "4.1.x", true},
        VersionCase{"4.1. 162", "4.1.161", true},
        VersionCase{"4.1.+162", "4.1.161", true},
        VersionCase{"4.1.0162", "4.1.161", false}));  // leading zeros are still the number

struct BetaCase {
    const char* list;
    const char* account;
    bool allowed;
};

void PrintTo(const BetaCase& c, std::ostream* os) { *os << "account \"" << c.account << '"'; }

class BetaList : public ::testing::TestWithParam<BetaCase> {};

TEST_P(BetaList, AllowsTheAccountOrNot) {
    const BetaCase& c = GetParam();
    EXPECT_EQ(BetaListAllows(QString::fromUtf8(c.list), c.account), c.allowed)
        << "list \"" << c.list << "\" account \"" << c.account << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Table, BetaList,
    ::testing::Values(
        BetaCase{"", "ABC123", true},                                // no marker: everyone
        BetaCase{"ABC123\nXYZ9", "QQQ1", true},                       // codes without the marker restrict nothing
        BetaCase{"Enabled=True\nABC123\nXYZ9", "ABC123", true},
        BetaCase{"Enabled=True\nABC123\nXYZ9", "XYZ9", true},
        BetaCase{"Enabled=True\nABC123\nXYZ9", "QQQ1", false},
        BetaCase{"enabled=true\nABC123", "QQQ1", false},              // the marker in any case restricts
        BetaCase{"ENABLED=TRUE\r\nABC123\r\n", "ABC123", true},
        BetaCase{"Enabled=False\nABC123", "QQQ1", true},
        BetaCase{"Enabled=True\nABC123", "BC12", false},              // part of a longer code
        BetaCase{"Enabled=True\nABC123", "ABC12", false},
        BetaCase{"Enabled=True\nABC123;XYZ9, K-7", "K-7", true},     // other separators
        BetaCase{"Enabled=True\nABC123", "abc123", false},            // codes compare exactly
        BetaCase{"Enabled=True\nABC123", " ABC123 ", true},           // blanks around the argument
        BetaCase{"Enabled=True\nABC123", "True", false},            // the marker names no account
        BetaCase{"Enabled=True\nABC123", "", false},
        BetaCase{"ABC123", "", false}));                              // an empty account never passes

TEST(UpdateIndex, ReadsTheSectionOfTheApplication) {
    const QString path = TestSupport::MakeTempDir("index") + "/Freshet.ini";
    TestSupport::WriteFileBytes(path,
                                "[R7X]\nAppName=Gym Desk\nAppFileName=Setup.exe\nAppFilePath=https://u.example/f/\n"
                                "AppVersion= 4.1.162 \nMaxServerVersion=9\nMinServerVersion=1\n"
                                "AppFileSHA256=ab12\n[H4L]\nAppVersion=9.9.9\n");
    TVarUpdate u;
    u.AppVersion = "old";
    ASSERT_TRUE(ReadUpdateIndex(path, "r7x", u));  // sections match without regard to case
    EXPECT_EQ(u.SectionName, "r7x");
    EXPECT_EQ(u.AppName, "Gym Desk");
    EXPECT_EQ(u.AppFileName, "Setup.exe");
    EXPECT_EQ(u.AppFilePath, "https://u.example/f/");
    EXPECT_EQ(u.AppVersion, "4.1.162");
    EXPECT_EQ(u.MaxServerVersion, "9");
    EXPECT_EQ(u.MinServerVersion, "1");
    EXPECT_EQ(u.AppFileSHA256, "ab12");
}

TEST(UpdateIndex, MissingSectionLeavesEveryValueEmpty) {
    const QString path = TestSupport::MakeTempDir("index") + "/Freshet.ini";
    TestSupport::WriteFileBytes(path, "[H4L]\nAppName=Other\nAppVersion=9.9.9\n");
    TVarUpdate u;
    u.AppName = "stale";
    u.AppVersion = "9.9.9";
    EXPECT_FALSE(ReadUpdateIndex(path, "R7X", u));
    EXPECT_TRUE(u.AppName.isEmpty());
    EXPECT_TRUE(u.AppVersion.isEmpty());
    EXPECT_TRUE(IsVersionCurrent(u.AppVersion, "1.2.3"));

    EXPECT_FALSE(ReadUpdateIndex(path + ".missing", "R7X", u));
}

TEST(UpdateIndex, MissingKeysAreAddedEmptyToTheSavedCopy) {
    const QString path = TestSupport::MakeTempDir("index") + "/Freshet.ini";
    TestSupport::WriteFileBytes(path, "[R7X]\nAppVersion=4.1.162\n");
    TVarUpdate u;
    ASSERT_TRUE(ReadUpdateIndex(path, "R7X", u));
    EXPECT_EQ(u.AppVersion, "4.1.162");
    EXPECT_TRUE(u.AppFileName.isEmpty());
    TIniFile ini(path);
    for (const char* key : {"AppName", "AppFileName", "AppFilePath", "MaxServerVersion", "MinServerVersion"})
        EXPECT_TRUE(ini.ValueExists("R7X", key)) << key;
    EXPECT_EQ(ini.ReadString("R7X", "AppVersion", ""), "4.1.162");
}

TEST(UpdateServerAddress, OnlyHttpsOrLoopbackHttpIsAccepted) {
    const struct {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://updates.example.com", true},
        {"https://updates.example.com/qen/", true},
        {"http://127.0.0.1:8080", true},
        {"http://localhost:1234/x", true},
        {"http://[::1]:99", true},
        {"http://updates.example.com", false},
        {"http://127.0.0.1.example.com", false},
        {"ftp://updates.example.com", false},
        {"file:///etc/passwd", false},
        {"updates.example.com", false},
        {"", false},
    };
    for (const auto& c : cases) {
        if (c.ok) EXPECT_NO_THROW(CheckUpdateServerUrl(c.url)) << c.url;
        else EXPECT_THROW(CheckUpdateServerUrl(c.url), EConfigError) << c.url;
    }
}

TEST(InstallerFile, NamesThatLeaveTheFolderAreRefused) {
    const struct {
        const char* name;
        bool safe;
    } cases[] = {
        {"Setup_4.1.162.exe", true}, {"setup file.msi", true}, {"", false},        {".", false},
        {"..", false},               {"../evil.exe", false},   {"a/b.exe", false}, {"a\\b.exe", false},
        {"C:evil.exe", false},       {"/tmp/x", false},        {"a\nb", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSafeFileName(c.name), c.safe) << c.name;
}

TEST(InstallerFile, DigestMustMatchTheWholeFile) {
    const QString path = TestSupport::MakeTempDir("digest") + "/setup.exe";
    TestSupport::WriteFileBytes(path, "abc");
    // SHA-256 of "abc".
    const QString digest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    EXPECT_EQ(FileSha256(path), digest);
    EXPECT_TRUE(FileMatchesSha256(path, digest));
    EXPECT_TRUE(FileMatchesSha256(path, " " + digest.toUpper() + " "));
    EXPECT_FALSE(FileMatchesSha256(path, QString(digest).replace(0, 1, "c")));
    EXPECT_FALSE(FileMatchesSha256(path, digest.left(63)));
    EXPECT_FALSE(FileMatchesSha256(path, ""));
    TestSupport::WriteFileBytes(path, "abd");
    EXPECT_FALSE(FileMatchesSha256(path, digest));
    EXPECT_THROW(FileSha256(path + ".missing"), EInOutError);
}

TEST(UpdateText, ByteOrderMarkSelectsTheEncoding) {
    EXPECT_EQ(DecodeUpdateText("Enabled=True\nA\xC3\x87" "1"), QString::fromUtf8("Enabled=True\nAÇ1"));
    EXPECT_EQ(DecodeUpdateText("\xEF\xBB\xBF" "ABC"), "ABC");
    EXPECT_EQ(DecodeUpdateText(QByteArray("\xFF\xFE" "A\0B\0", 6)), "AB");
}

}  // namespace
