/*
 * Checks how the settings singleton refreshes itself from a server, reads the account switches,
 * and derives letters and colours. A scripted server is plugged into the singleton: a test sets
 * its answers, calls the settings, then looks at the resulting values and at the log of requests.
 * A refresh compares versions before it asks for the list, and takes over the new version once the
 * copy has worked. The singleton and the ini file outlive a test, so the fixture clears both
 * before and after it.
 */
#include "Sys.Exceptions.h"
#include "Sys.InitApp.h"
#include "Sys.VarSettingsVantor.h"
#include "TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using TSetting = TSysVarSettingsVantor::TServerSetting;

// The server's settings as a test scripts them; counts what was asked.
class ScriptedServer : public TSysVarSettingsVantor::ISettingsServer {
public:
    TDateTime Version = TDateTime::EncodeDateTime(2024, 5, 1, 8, 9, 10);
    // An empty list is an answer with no settings in it; nullopt stands for no answer at all,
    // which NoListWritesNothing sets up.
    std::optional<QList<TSetting>> All = QList<TSetting>{};
    std::optional<QList<TSetting>> System = QList<TSetting>{};
    bool FailAll = false;
    // Requests in call order, as kind and argument, for example "all:R7XVantor". The entry is
    // added before the answer or the throw, so a failed call is logged too.
    QStringList Asked;

    TDateTime GetMaxRecVersion(const QString& aModule) override {
        Asked << QStringLiteral("version:") + aModule;
        return Version;
    }
    std::optional<QList<TSetting>> GetAll(const QString& aSection) override {
        Asked << QStringLiteral("all:") + aSection;
        if (FailAll) throw ESysError(QStringLiteral("sem ligação"));
        return All;
    }
    std::optional<QList<TSetting>> GetSystemSetting(const QString& aModule) override {
        Asked << QStringLiteral("system:") + aModule;
        return System;
    }
};

class ServerSettings : public ::testing::Test {
protected:
    void SetUp() override {
        TSysInitApp::GetInstance().ResetForTests();
        TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, "");
        QFile::remove(TSysVarConfig::IniFileName());
        Settings().ResetForTests();
        // Comes after the reset, so that the settings start from their initial state with this
        // test's server in place.
        Settings().SetSettingsServer(FServer);
    }
    void TearDown() override {
        Settings().ResetForTests();
        QFile::remove(TSysVarConfig::IniFileName());
        TestSupport::RestoreIdentity();
    }
    static TSysVarSettingsVantor& Settings() { return TSysVarSettingsVantor::GetInstance(); }

    // Shared with the settings, so a test can still change the answers and read the log through
    // its own pointer. GoogleTest builds a new fixture for each test, so the log starts empty.
    std::shared_ptr<ScriptedServer> FServer = std::make_shared<ScriptedServer>();
};

TEST_F(ServerSettings, VersionIsTheNewestChangeOfTheModule) {
    EXPECT_EQ(Settings().GetRecVersionR7XOffice(), QStringLiteral("2024.05.01.08.09.10"));
    // Comparing the whole log also proves that asking for the version fetches no list.
    EXPECT_EQ(FServer->Asked, QStringList{QStringLiteral("version:R7XVantor")});
}

TEST_F(ServerSettings, SameVersionCopiesNothing) {
    Settings().SetRecVersion(QStringLiteral("2024.05.01.08.09.10"));
    // The server offers 30, so an IdleTime still at its default of 15 shows that nothing was
    // copied.
    FServer->All = QList<TSetting>{{QStringLiteral("IdleTime"), QStringLiteral("30")}};
    EXPECT_FALSE(Settings().RefreshServerSettings());
    EXPECT_FALSE(FServer->Asked.contains(QStringLiteral("all:R7XVantor")));
    EXPECT_EQ(Settings().IdleTime(), 15);
}

TEST_F(ServerSettings, NewVersionCopiesAndReloadsButForcedKeysStay) {
    // Both keys arrive from the server, but MultiTab is a forced key: the 0 is overridden and it
    // still reads true, while IdleTime becomes 30.
    FServer->All = QList<TSetting>{{QStringLiteral("IdleTime"), QStringLiteral("30")},
                                   {QStringLiteral("MultiTab"), QStringLiteral("0")}};
    EXPECT_TRUE(Settings().RefreshServerSettings());
    EXPECT_EQ(Settings().IdleTime(), 30);
    EXPECT_TRUE(Settings().MultiTab());
    EXPECT_EQ(Settings().RecVersion(), QStringLiteral("2024.05.01.08.09.10"));
}

TEST_F(ServerSettings, FailedCopyKeepsTheOldVersionSoItIsTriedAgain) {
    Settings().SetRecVersion(QStringLiteral("2020.01.01.00.00.00"));
    FServer->FailAll = true;
    EXPECT_THROW(Settings().RefreshServerSettings(), ESysError);
    // Were the new version stored before the copy succeeded, the second refresh would find equal
    // versions, return false and leave IdleTime at 15.
    EXPECT_EQ(Settings().RecVersion(), QStringLiteral("2020.01.01.00.00.00"));
    FServer->FailAll = false;
    FServer->All = QList<TSetting>{{QStringLiteral("IdleTime"), QStringLiteral("20")}};
    EXPECT_TRUE(Settings().RefreshServerSettings());
    EXPECT_EQ(Settings().IdleTime(), 20);
}

TEST_F(ServerSettings, NoListWritesNothing) {
    FServer->All.reset();
    Settings().GetSettings();
    EXPECT_EQ(Settings().IdleTime(), 15);
}

TEST_F(ServerSettings, AccountSwitches) {
    struct Case {
        const char* Name;
        QList<TSetting> List;
        bool Brevo;
        int Advance;
        bool AddSignature;
        bool AI;
    };
    // The rows share one settings object, so their order matters: "signature off" expects 60 again
    // right after "advance 15", which proves that a switch missing from the list returns to its
    // start value. Only "1" turns Brevo on here, and AIEnabled is the key that sets EnableAI().
    const Case cases[] = {
        {"nothing held", {}, false, 60, true, false},
        {"brevo 1", {{"EnableBrevo", "1"}}, true, 60, true, false},
        {"brevo 2 is off", {{"EnableBrevo", "2"}}, false, 60, true, false},
        {"advance 15", {{"EventAdvanceNotify", "15"}}, false, 15, true, false},
        {"signature off", {{"RequiresADDsignature", "0"}}, false, 60, false, false},
        {"ai key name", {{"AIEnabled", "1"}, {"EnableAI", "0"}}, false, 60, true, true},
        {"later wins", {{"EnableBrevo", "1"}, {"EnableBrevo", "0"}}, false, 60, true, false},
        {"keys are case-sensitive", {{"enablebrevo", "1"}}, false, 60, true, false},
        {"not a number keeps the start value and goes on",
         {{"EnableBrevo", "x"}, {"EventAdvanceNotify", "abc"}, {"AIEnabled", "1"}}, false, 60, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FServer->System = c.List;
        Settings().GetSystemSetting();
        EXPECT_EQ(Settings().EnableBrevo(), c.Brevo);
        EXPECT_EQ(Settings().EventAdvanceNotify(), c.Advance);
        EXPECT_EQ(Settings().RequiresADDsignature(), c.AddSignature);
        EXPECT_EQ(Settings().EnableAI(), c.AI);
        EXPECT_TRUE(Settings().NPSEnabled());
    }
    // The switches are asked for under the module name SrcAPI, not under the program's own
    // R7XVantor.
    EXPECT_TRUE(FServer->Asked.contains(QStringLiteral("system:SrcAPI")));
}

TEST_F(ServerSettings, MaxRowsKeepTheirValueWhenAbsent) {
    FServer->System = QList<TSetting>{{QStringLiteral("MemberImportMaxRows"), QStringLiteral("500")}};
    Settings().GetSystemSetting();
    // The second answer lacks the key, yet 500 stays. Row limits differ in this from the account
    // switches, which fall back to their start values.
    FServer->System = QList<TSetting>{};
    Settings().GetSystemSetting();
    EXPECT_EQ(Settings().MemberImportMaxRows(), 500);
}

TEST_F(ServerSettings, WithoutModuleNameEveryReadRaises) {
    TSysInitApp::GetInstance().ResetForTests();
    Settings().ResetForTests();
    Settings().SetSettingsServer(FServer);
    // The test needs an empty module section; if the reset leaves a name in place, there is
    // nothing to check.
    if (!Settings().ModuleSection().isEmpty()) GTEST_SKIP() << "the identity keeps a module name";
    EXPECT_THROW(Settings().GetSystemSetting(), ESysError);
    EXPECT_THROW(Settings().GetSettings(), ESysError);
    EXPECT_THROW(Settings().GetRecVersionR7XOffice(), ESysError);
}

// Exactly two words give both initials; one word or three give the first two letters of the name.
// The double space in "ana  silva" makes it fall under the second rule, and "é" keeps its case
// while "c" is raised.
TEST(SettingsLetters, FirstLastLetter) {
    const struct {
        const char* Name;
        const char* Letters;
    } cases[] = {
        {"Ana Silva", "AS"}, {"ana", "AN"}, {"Ana Maria Silva", "AN"}, {"   ", ""}, {"", ""},
        {"a", "A"}, {"ana  silva", "AN"}, {"élio costa", "éC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TSysVarSettingsVantor::GetFirstLastLetter(QString::fromUtf8(c.Name)), QString::fromUtf8(c.Letters))
            << c.Name;
    }
}

// One or two capital letters select a colour, and letters may share one, as A and N do. A small
// letter, a digit, an empty text or three letters give the grey 0xFF939393.
TEST(SettingsLetters, Colors) {
    const struct {
        const char* Value;
        quint32 Color;
    } cases[] = {
        {"A", 0xFF1ACAE2u}, {"N", 0xFF1ACAE2u}, {"Z", 0xFFE2711Au}, {"AB", 0xFF578875u},
        {"A1", 0xFF939393u}, {"a", 0xFF939393u}, {"", 0xFF939393u}, {"ABC", 0xFF939393u},
    };
    for (const auto& c : cases) EXPECT_EQ(TSysVarSettingsVantor::GetColor(QString::fromUtf8(c.Value)), c.Color) << c.Value;
}

TEST(SettingsLetters, ShadeOrTint) {
    EXPECT_EQ(TSysVarSettingsVantor::ShadeOrTintColor(0x80102030u, 0), 0x80102030u);
    // Towards white: c + trunc(0.5 * (255 - c)); alpha kept.
    EXPECT_EQ(TSysVarSettingsVantor::ShadeOrTintColor(0x80000000u, 0.5), 0x807F7F7Fu);
    // Towards black: c + trunc(-0.5 * c).
    EXPECT_EQ(TSysVarSettingsVantor::ShadeOrTintColor(0xFFFF8001u, -0.5), 0xFF804001u);
}

}  // namespace
