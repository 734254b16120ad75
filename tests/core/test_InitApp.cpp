/*
 * Checks the module the program runs as, and the version texts, folders and data file names that
 * follow from it. That identity sits in one process-wide TSysInitApp object, so the fixture resets
 * it before each test and calls RestoreIdentity afterwards. SetAppInfo switches the module within
 * a test, and the free folder functions, which take no module, must then answer for the new one.
 */
#include "Sys.Exceptions.h"
#include "Sys.InitApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {
class Identity : public ::testing::Test {
protected:
    // Gives the blank state that VersionTexts relies on: version 0.0.0, no name, module 0.
    void SetUp() override { TSysInitApp::GetInstance().ResetForTests(); }
    // The instance outlives the test, so a module set here would otherwise stay in force for later
    // tests.
    void TearDown() override { TestSupport::RestoreIdentity(); }
    TSysInitApp& app = TSysInitApp::GetInstance();
};
}  // namespace

TEST_F(Identity, ModuleCodeNames) {
    struct Case {
        TModuleId id;
        const char* name;
        // Expected from IsAppModule. FoldersFollowTheModule shows the effect: R7XVantor gets a
        // folder under the root, SAFT stays beside the executable.
        bool ownFolder;
    } cases[] = {
        {TModuleId::P5W, "P5W", false},          {TModuleId::R7X, "R7X", true},
        {TModuleId::SrcAPI, "SrcAPI", false},    {TModuleId::SrcUpd, "SrcUpd", true},
        {TModuleId::SrcSMS, "", false},          {TModuleId::SrcTrigger, "", false},
        {TModuleId::SAFT, "SAFT", false},        {TModuleId::R7XVantor, "R7XVantor", true},
        {TModuleId::SrcJ3U, "SrcJ3U", false},    {TModuleId::TovuTrainer, "TovuTrainer", true},
        {TModuleId::SrcQuiv, "", false},         {static_cast<TModuleId>(99), "", false},
    };
    // An id without a name gives an empty text, not an error, even for 99, a bare number cast to
    // the enumeration.
    for (const Case& c : cases) {
        EXPECT_EQ(TSysInitApp::GetModuleIdName(c.id), QString(c.name)) << static_cast<int>(c.id);
        EXPECT_EQ(IsAppModule(static_cast<int>(c.id)), c.ownFolder) << static_cast<int>(c.id);
    }
}

TEST_F(Identity, VersionTexts) {
    EXPECT_EQ(app.GetFullAppVersion(), "0.0.0");
    EXPECT_TRUE(app.AppName().isEmpty());
    EXPECT_EQ(app.AppVer().ModuleId().Value(), 0);
    app.SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, "/api54.0saWIN/QEN_ServerISAPI.dll");
    EXPECT_EQ(app.AppName(), "R7XVantor");
    EXPECT_EQ(app.AppVer().ModuleId().Value(), 16);
    EXPECT_EQ(app.GetFullAppVersion(), "4.1.161");
    // Only the part between the slashes of the last argument reaches this text.
    EXPECT_EQ(app.GetAppVersionInfo(), "v4.1.161 api54.0saWIN");
    app.SetAppInfo(TModuleId::SrcUpd, 1, 2, 3, "noslash");
    EXPECT_EQ(app.AppName(), "SrcUpd");
    // With no slash that part is empty, but the blank after the version stays.
    EXPECT_EQ(app.GetAppVersionInfo(), "v1.2.3 ");
}

TEST_F(Identity, OperatingSystemIsFilled) {
    EXPECT_EQ(app.OSVer().Id(), 0);
    EXPECT_EQ(app.OSVer().Platform().ValueOrDefault(), 5);
    EXPECT_TRUE(app.OSVer().Architecture().HasValue());
    // The name depends on the machine, so only its length is checked.
    EXPECT_LE(app.OSVer().Name().ValueOrDefault().size(), 30);
}

TEST_F(Identity, FoldersFollowTheModule) {
    const QString exeDir = QCoreApplication::applicationDirPath();
    EXPECT_EQ(GetAppFolder(), exeDir);
    // XDG_CONFIG_HOME must be set for this test; when empty, the expected root would be a relative
    // path.
    const QString root = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("QEN");
    EXPECT_EQ(GetRootFolder(), root);
    app.SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, "");
    EXPECT_EQ(GetAppFolder(), root + "/R7XVantor");
    EXPECT_EQ(GetDataFolder(""), root + "/R7XVantor/defaultdata");
    EXPECT_EQ(GetDataFolder("ABC"), root + "/R7XVantor/ABC");
    // GetDataFolder must create the folder, not merely name it.
    EXPECT_TRUE(QFileInfo(root + "/R7XVantor/ABC").isDir());
    EXPECT_EQ(GetDataFileName("ABC", "users.json"), root + "/R7XVantor/ABC/users.json");
    app.SetAppInfo(TModuleId::SAFT, 1, 0, 0, "");
    EXPECT_EQ(GetAppFolder(), exeDir);
}

TEST_F(Identity, DataFileInAFolderThatCannotBeMadeIsAnError) {
    app.SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, "");
    // A plain file where the parent folder should be makes blocked/sub impossible to create,
    // whatever rights the user has.
    const QString blocker = GetAppFolder() + "/blocked";
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(GetDataFolder("blocked/sub").isEmpty());
    EXPECT_THROW(GetDataFileName("blocked/sub", "x.txt"), EInOutError);
}

TEST_F(Identity, FileVersion) {
    // The version belongs to the process's one QCoreApplication, so it is put back at the end.
    // EXPECT carries on after a failure, so that line is still reached.
    const QString saved = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion("4.1.161");
    // Three parts are filled up to four with a zero.
    EXPECT_EQ(GetAppFileVersion(), "4.1.161.0");
    QCoreApplication::setApplicationVersion("");
    EXPECT_EQ(GetAppFileVersion(), "?");
    QCoreApplication::setApplicationVersion("4.x");
    EXPECT_EQ(GetAppFileVersion(), "?");
    QCoreApplication::setApplicationVersion(saved);
}
