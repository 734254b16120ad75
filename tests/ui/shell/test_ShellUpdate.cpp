// The program's own update check against a loopback update server: the beta
// list, the index and this program's section of it, the version compare;
// and the installer, opened only when it is the one the index published.

#include "FakeUpdateServer.h"
#include "Shell.Update.h"
#include "Sys.InitApp.h"
#include "SysVarRestConnection.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class ShellUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
        TShellUpdate::SetBaseUrl(FServer.BaseUrl());
        // The lambda holds this fixture's pointer, so it must be removed in TearDown before the
        // fixture is destroyed. Returning true reports a successful launch.
        TShellUpdate::SetInstallerLauncher([this](const QString& aPath) {
            FLaunched << aPath;
            return true;
        });
    }
    void TearDown() override {
        TShellUpdate::SetBaseUrl(QString());
        TShellUpdate::SetInstallerLauncher(nullptr);
        auto& app = TSysInitApp::GetInstance();
        app.SetNewUpdateAvailable(false);
        app.SetUpdateFileName(QString());
        app.SetUpdateFilePath(QString());
    }
    // The foreign section comes first with 9.9.9, so a reader that ignored section names would
    // report an update in each case. aExtra is appended last and therefore belongs to aSection.
    QByteArray Index(const QByteArray& aVersion, const QByteArray& aSection = "R7XVantor", const QByteArray& aExtra = "") const {
        return "[OtherApp]\nAppVersion=9.9.9\n[" + aSection + "]\nAppName=Vantor\nAppFileName=VantorSetup.exe\nAppFilePath=" +
               FServer.BaseUrl().toUtf8() + "/files/\nAppVersion=" + aVersion + "\n" + aExtra;
    }
    bool Check(QString* aMessage = nullptr) {
        QString message;
        const bool newer = TShellUpdate::CheckForUpdate(QStringLiteral("CLUBE7"), message);
        if (aMessage) *aMessage = message;
        return newer;
    }

    FakeUpdateServer FServer;
    QStringList FLaunched;
};

TEST_F(ShellUpdate, OnlyANewerReleaseOfThisProgramCounts) {
    struct TCase {
        const char* Version;
        bool Newer;
    };
    // Parts compare from the left as numbers: 4.0.999 is older than 4.1.161 because 0 < 1 settles
    // it before 999 is looked at. Versions without exactly three numeric parts count as not newer,
    // even 4.1.161.2.
    const TCase cases[] = {{"4.1.161", false}, {"4.1.162", true}, {"4.2.0", true},  {"5.0.0", true},
                           {"4.0.999", false}, {"4.1", false},    {"4.1.x", false}, {"4.1.161.2", false}};
    FServer.SetFile("/Beta.txt", "");
    for (const TCase& c : cases) {
        FServer.SetFile("/Freshet.ini", Index(c.Version));
        QString message;
        EXPECT_EQ(Check(&message), c.Newer) << c.Version;
        // Older versions follow newer ones in the table, so this also proves that a later check
        // takes the flag back down.
        EXPECT_EQ(TSysInitApp::GetInstance().NewUpdateAvailable(), c.Newer) << c.Version;
        if (c.Newer) {
            EXPECT_EQ(message, QStringLiteral("Vantor New Update Available.")) << c.Version;
        }
    }
    EXPECT_EQ(TSysInitApp::GetInstance().UpdateFileName(), QStringLiteral("VantorSetup.exe"));
    EXPECT_EQ(TSysInitApp::GetInstance().UpdateFilePath(), FServer.BaseUrl() + QStringLiteral("/files/"));
}

TEST_F(ShellUpdate, TheBetaListAndTheIndexDecideWhoUpdates) {
    struct TCase {
        const char* Name;
        QByteArray Beta;
        QByteArray Index;
        bool Newer;
    };
    // An empty beta list leaves the channel open, while an enabled one admits only the codes it
    // lists. CLUBE77 contains CLUBE7, so the code must match a whole line, not part of one.
    const TCase cases[] = {
        {"open channel", "", Index("4.2.0"), true},
        {"restricted, listed", "Enabled=True\nCLUBE7\n", Index("4.2.0"), true},
        {"restricted in lower case, not listed", "enabled=true\nOUTRO\n", Index("4.2.0"), false},
        {"restricted, only a longer code", "Enabled=True\nCLUBE77\n", Index("4.2.0"), false},
        {"no section of this program", "", Index("4.2.0", "R7XOther"), false},
        {"empty index", "", "", false},
    };
    for (const TCase& c : cases) {
        FServer.SetFile("/Beta.txt", c.Beta);
        FServer.SetFile("/Freshet.ini", c.Index);
        EXPECT_EQ(Check(), c.Newer) << c.Name;
    }
    // A beta list that cannot be fetched is not the same as an empty one: 4.2.0 is on offer, yet
    // the check answers no and gives a message.
    FServer.Remove("/Beta.txt");
    FServer.SetFile("/Freshet.ini", Index("4.2.0"));
    QString message;
    EXPECT_FALSE(Check(&message));
    EXPECT_FALSE(message.isEmpty());
}

TEST_F(ShellUpdate, TheInstallerOpensOnlyWhenItIsThePublishedOne) {
    const QByteArray installer = QByteArray("instalador ") + QByteArray(64 * 1024, 'x');
    const QByteArray sha = QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex();
    FServer.SetFile("/Beta.txt", "");
    FServer.SetFile("/files/VantorSetup.exe", installer);

    FServer.SetFile("/Freshet.ini", Index("4.2.0", "R7XVantor", "AppFileSHA256=" + sha + "\n"));
    ASSERT_TRUE(Check());
    QString message;
    ASSERT_TRUE(TShellUpdate::DownloadAndRunInstaller(message)) << message.toStdString();
    ASSERT_EQ(FLaunched.size(), 1);
    // Compares the bytes of the file handed to the launcher, not just its name.
    EXPECT_EQ(TestSupport::ReadFileBytes(FLaunched[0]), installer);

    struct TCase {
        const char* Name;
        QByteArray Extra;
        QByteArray File;
    };
    const TCase refused[] = {
        {"another digest", "AppFileSHA256=" + QByteArray(64, 'a') + "\n", "/files/VantorSetup.exe"},
        {"no digest", "", "/files/VantorSetup.exe"},
        {"missing on the server", "AppFileSHA256=" + sha + "\n", "/files/Missing.exe"},
    };
    for (const TCase& c : refused) {
        FServer.SetFile("/Freshet.ini", Index("4.2.0", "R7XVantor", c.Extra));
        ASSERT_TRUE(Check()) << c.Name;
        // Index always names VantorSetup.exe and Check runs on every pass, so the missing name is
        // set after it. The digest is right in this case, leaving the absent file as the reason to
        // refuse.
        if (c.File != "/files/VantorSetup.exe") TSysInitApp::GetInstance().SetUpdateFileName(QStringLiteral("Missing.exe"));
        FLaunched.clear();
        EXPECT_FALSE(TShellUpdate::DownloadAndRunInstaller(message)) << c.Name;
        EXPECT_FALSE(message.isEmpty()) << c.Name;
        EXPECT_TRUE(FLaunched.isEmpty()) << c.Name;
    }
    // A name from the index never leaves the application folder.
    TSysInitApp::GetInstance().SetUpdateFileName(QStringLiteral("../VantorSetup.exe"));
    EXPECT_FALSE(TShellUpdate::DownloadAndRunInstaller(message));
    EXPECT_TRUE(FLaunched.isEmpty());
}

}  // namespace
