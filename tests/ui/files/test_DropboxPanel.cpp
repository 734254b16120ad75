// The cloud folder panel as the hosts make it (the program's maker), against
// the stand-in server (the club's settings) and the cloud-storage stand-in:
// the list of the member's section, other clubs' files shown disabled, the
// upload, the download saved and its temporary file gone, the delete after
// the question, and a club without an account.

#include "../ScreenStandIn.h"

#include "FilesTestSupport.h"

#include "FakeCloudStorage.h"
#include "Frame.Dropbox.h"
#include "Frame.MyDialog.h"
#include "Grid.View.h"
#include "Ui.Widgets.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Dropbox.h"
#include "iDropboxPanel.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

using FrameworkTest::PopupText;

class DropboxPanelFlow : public ScreenTest::TScreenStandIn {
protected:
    void SetUp() override {
        TScreenStandIn::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
        // Remembered because one test switches to another club; TearDown puts this one back.
        FClub = TSysVarSettingsVantor::GetInstance().ClubId();
        ASSERT_TRUE(FFake.Start());
        // The storage has to know the token before a panel asks it for access.
        FFake.AcceptRefreshToken(QStringLiteral("demo-cloud-refresh-0000"));
        // Five files, of which the list may show two: Ficha.pdf of this club and Outro.pdf of
        // another club, both in the member's section. Velho.pdf lies in a subfolder, Geral.pdf in
        // a folder that is not a club's, and Alheio.pdf belongs to another member.
        const QString member = QStringLiteral("/QENDropbox/Club%1/7-S0007/Comercial/").arg(FClub);
        FFake.AddFile(member + QStringLiteral("Ficha.pdf"), "%PDF-ficha");
        FFake.AddFile(member + QStringLiteral("antigos/Velho.pdf"), "%PDF-velho");
        FFake.AddFile(QStringLiteral("/QENDropbox/Club99999/7-S0007/Comercial/Outro.pdf"), "%PDF-outro");
        FFake.AddFile(QStringLiteral("/QENDropbox/Geral/7-S0007/Comercial/Geral.pdf"), "%PDF-geral");
        FFake.AddFile(QStringLiteral("/QENDropbox/Club%1/8-S0008/Comercial/Alheio.pdf").arg(FClub), "%PDF-alheio");
    }
    void TearDown() override {
        FHost.reset();
        TSysVarSettingsVantor::GetInstance().SetClubId(FClub);
        TScreenStandIn::TearDown();
    }
    TFrameDropbox* Open(const QString& aFolder = DropboxPanel::CommercialFolder) {
        FHost = std::make_unique<QWidget>();
        FHost->resize(1000, 640);
        iDropboxPanel* made = DropboxPanel::Make(FHost.get(), aFolder);
        auto* panel = dynamic_cast<TFrameDropbox*>(made);
        EXPECT_TRUE(panel);
        if (!panel) return nullptr;
        TDropboxEndpoints e;
        e.AuthorizeUrl = e.ApiUrl = e.ContentUrl = e.RelayUrl = FFake.BaseUrl();
        e.AppKey = QString::fromLatin1(FakeCloudStorage::kAppKey);
        panel->ViewModel()->SetEndpoints(e);
        const qint64 club = FClub;
        // Only the demo club is permitted, which makes the other club's file a denied one. The id
        // is captured as a copy, so the function does not depend on the fixture.
        panel->ViewModel()->SetClubPermission([club](qint64 aClub) { return aClub == club; });
        panel->resize(1000, 640);
        FHost->show();
        return panel;
    }
    static bool Done(TFrameDropbox* aPanel, const std::function<void()>& aAction) { return FilesTest::DoneAfter(aPanel, aAction); }
    QStringList Names(TFrameDropbox* aPanel) {
        QStringList out;
        for (int i = 0; i < aPanel->ViewModel()->FileCount(); ++i) out << aPanel->ViewModel()->File(i)->FileName();
        return out;
    }
    qint64 FClub = 0;
    FakeCloudStorage FFake;
    std::unique_ptr<QWidget> FHost;
    QTemporaryDir FDir;
};

}  // namespace

TEST_F(DropboxPanelFlow, ListsTheSectionAndShowsOtherClubsDisabled) {
    TFrameDropbox* panel = Open();
    ASSERT_TRUE(panel);
    QAbstractItemModelTester tester(panel->ViewModel()->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(panel->lblNotice()->text(), TFrameDropbox::Notice);
    ASSERT_TRUE(Done(panel, [&] { panel->RefreshFrame(QStringLiteral("7"), QStringLiteral("S0007")); }));
    QStringList names = Names(panel);
    // Sorted here because this test does not check the order of the list.
    names.sort();
    EXPECT_EQ(names, (QStringList{"Ficha.pdf", "Outro.pdf"}));
    EXPECT_TRUE(panel->Background()->isEnabled());
    EXPECT_TRUE(panel->grdData()->isEnabled());
    int other = -1;
    // The row is found by its name, since its place in the list is not fixed.
    for (int i = 0; i < panel->ViewModel()->FileCount(); ++i)
        if (panel->ViewModel()->File(i)->FileName() == QLatin1String("Outro.pdf")) other = i;
    ASSERT_GE(other, 0);
    EXPECT_FALSE(panel->ViewModel()->File(other)->HasPermitions());
    // The row can still be clicked, but the click gives the refusal text.
    panel->grdData()->ClickLink(other, QStringLiteral("download"));
    EXPECT_EQ(PopupText(*panel, TfrFrame::TBasePopup::Info), TViewModelDropbox::DeniedText);
    // Only the root, the club folders and the member's section were asked, never recursively.
    for (const FakeHttpRequest& r : FFake.Requests())
        if (r.Target == "/2/files/list_folder") {
            EXPECT_TRUE(r.Body.contains("\"recursive\":false")) << r.Body.constData();
        }
}

TEST_F(DropboxPanelFlow, UploadDownloadAndDeleteAsAUserClicks) {
    TFrameDropbox* panel = Open();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(Done(panel, [&] { panel->RefreshFrame(QStringLiteral("7"), QStringLiteral("S0007")); }));
    // Upload a file whose name exists: stored under a new name.
    const QString local = FDir.filePath(QStringLiteral("Ficha.pdf"));
    {
        // The same name as the stored file with other bytes, so a file that was overwritten could
        // be told from one that was kept. The block closes it before the upload reads it.
        QFile f(local);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-nova");
    }
    panel->SetOpenPicker([local] { return local; });
    ASSERT_TRUE(Done(panel, [&] { panel->btnAdd()->click(); }));
    // The two files listed before and the new one.
    ASSERT_TRUE(FrameworkTest::WaitUntil([&] { return panel->ViewModel()->FileCount() == 3; }));
    // The new bytes are under the new name and the old file still has its own, so the upload
    // replaced nothing.
    EXPECT_EQ(FFake.FileBytes(QStringLiteral("/QENDropbox/Club%1/7-S0007/Comercial/Ficha (1).pdf").arg(FClub)), QByteArray("%PDF-nova"));
    EXPECT_EQ(FFake.FileBytes(QStringLiteral("/QENDropbox/Club%1/7-S0007/Comercial/Ficha.pdf").arg(FClub)), QByteArray("%PDF-ficha"));

    // Download: the dialog proposes the base name; the copy lands and the temporary file goes.
    int row = -1;
    for (int i = 0; i < panel->ViewModel()->FileCount(); ++i)
        if (panel->ViewModel()->File(i)->FileName() == QLatin1String("Ficha.pdf")) row = i;
    ASSERT_GE(row, 0);
    QString proposed;
    const QString target = FDir.filePath(QStringLiteral("guardado.pdf"));
    // The picker stays set on the panel after this step. The name it writes to is a local of the
    // whole test and so remains valid until another picker takes its place.
    panel->SetSavePicker([&proposed, target](const QString& aProposed) {
        proposed = aProposed;
        return target;
    });
    // The system's temporary folder is shared and may already contain such files, so the check is
    // that the list is unchanged and not that it is empty.
    const QStringList tempsBefore = QDir(QDir::tempPath()).entryList({QStringLiteral("vantor-cloud-*")});
    ASSERT_TRUE(Done(panel, [&] { panel->grdData()->ClickLink(row, QStringLiteral("download")); }));
    EXPECT_EQ(proposed, QStringLiteral("Ficha.pdf"));
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("%PDF-ficha"));
    // The temporary file may go only after the operation has reported its end, so the remaining
    // tasks are waited for first.
    EXPECT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(QDir(QDir::tempPath()).entryList({QStringLiteral("vantor-cloud-*")}), tempsBefore);

    // A cancelled save leaves no temporary file either.
    panel->SetSavePicker([](const QString&) { return QString(); });
    // The panel is disabled while an operation runs, so the next click has to wait until it is
    // enabled again.
    ASSERT_TRUE(FrameworkTest::WaitUntil([&] { return panel->Background()->isEnabled(); }));
    int permitted = -1;
    for (int i = 0; i < panel->ViewModel()->FileCount(); ++i)
        if (panel->ViewModel()->File(i)->HasPermitions()) permitted = i;
    ASSERT_GE(permitted, 0);
    ASSERT_TRUE(Done(panel, [&] { panel->grdData()->ClickLink(permitted, QStringLiteral("download")); }));
    EXPECT_EQ(QDir(QDir::tempPath()).entryList({QStringLiteral("vantor-cloud-*")}), tempsBefore);

    // Delete: the question first, then the file goes.
    ASSERT_TRUE(FrameworkTest::WaitUntil([&] { return panel->Background()->isEnabled(); }));
    for (int i = 0; i < panel->ViewModel()->FileCount(); ++i)
        if (panel->ViewModel()->File(i)->FileName() == QLatin1String("Ficha (1).pdf")) row = i;
    // This click only opens the question; the delete starts with the button in it.
    panel->grdData()->ClickLink(row, QStringLiteral("delete"));
    ASSERT_TRUE(panel->IsQuestionOpen());
    TFrameMyDialog* question = nullptr;
    // A panel can hold several dialogs, so the right one is known by the text of its first button.
    for (TFrameMyDialog* d : panel->findChildren<TFrameMyDialog*>())
        if (d->btn1->text() == QLatin1String("Sim, apagar ficheiro")) question = d;
    ASSERT_TRUE(question);
    // The panel keeps the full path in lower case, although the file was stored with capitals.
    EXPECT_EQ(panel->FileNameToDelete(), QStringLiteral("/qendropbox/club%1/7-s0007/comercial/ficha (1).pdf").arg(FClub));
    ASSERT_TRUE(Done(panel, [&] { question->btn1->click(); }));
    ASSERT_TRUE(FrameworkTest::WaitUntil([&] { return panel->ViewModel()->FileCount() == 2; }));
    EXPECT_FALSE(FFake.Exists(QStringLiteral("/QENDropbox/Club%1/7-S0007/Comercial/Ficha (1).pdf").arg(FClub)));
}

TEST_F(DropboxPanelFlow, ClubWithoutAccountShowsTheHelpAndStaysDisabled) {
    // The next club after the demo one. Without such a club MIN gives null, which reads as 0 and
    // stops the test below.
    const qint64 second = Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\" WHERE \"Id\" > ?"), {FClub}).toLongLong();
    ASSERT_GT(second, 0);
    // Set before the panel is made, so the whole flow runs as the second club.
    TSysVarSettingsVantor::GetInstance().SetClubId(int(second));
    TFrameDropbox* panel = Open(DropboxPanel::NutritionistFolder);
    ASSERT_TRUE(panel);
    // OperationDone also comes when there is no account to ask, so the wait ends here too.
    ASSERT_TRUE(Done(panel, [&] { panel->RefreshFrame(QStringLiteral("7"), QStringLiteral("S0007")); }));
    EXPECT_EQ(PopupText(*panel, TfrFrame::TBasePopup::Help), TViewModelDropbox::HelpText);
    EXPECT_FALSE(panel->Background()->isEnabled());
    EXPECT_EQ(panel->ViewModel()->FileCount(), 0);
    // The missing account is noticed before any request is made to the storage.
    EXPECT_EQ(FFake.Http().RequestCount(), 0);
}

TEST_F(DropboxPanelFlow, EmptySectionListsNothingAndThe429TextReachesTheUser) {
    // The files of SetUp are all in the commercial section, so this member has nothing in the
    // trainer's one.
    TFrameDropbox* panel = Open(DropboxPanel::TrainerFolder);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(Done(panel, [&] { panel->RefreshFrame(QStringLiteral("7"), QStringLiteral("S0007")); }));
    EXPECT_EQ(panel->ViewModel()->FileCount(), 0);
    // Only the grid is disabled for an empty section. The panel itself stays enabled, unlike for a
    // club without an account.
    EXPECT_FALSE(panel->grdData()->isEnabled());
    EXPECT_TRUE(panel->Background()->isEnabled());
    // Makes the next listing fail with status 429. The operation still ends, and the popup's text
    // has the number filled in.
    FFake.Inject("/2/files/list_folder", 429);
    ASSERT_TRUE(Done(panel, [&] { panel->RefreshFrame(QStringLiteral("7"), QStringLiteral("S0007")); }));
    EXPECT_EQ(PopupText(*panel, TfrFrame::TBasePopup::Info), TDropboxAPI::Text::ListHttp.arg(429));
}
